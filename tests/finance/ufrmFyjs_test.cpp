// The fee-sheet lists against centrald: the dealer's new sheet numbers, the state changes of both lists with
// their messages, the review dialog, the one-click print and the approval forms, and the report pages.
#include "finance/ufrmFyjs.h"
#include "finance/ufrmFyjsEdit.h"
#include "finance/ufrmFyjscx.h"

#include "common/uGridPrint.h"
#include "controls/RzBtnEdt.h"
#include "tests/finance/FinanceFixture.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

class FyjsListTest : public FinanceTest {
protected:
    void TearDown() override
    {
        // The report hook is cleared, so a capture lambda holding this fixture is not called by
        // later tests.
        SetReportOutput({});
        FinanceTest::TearDown();
    }
    template <class Page>
    std::unique_ptr<Page> openPage()
    {
        // Each page is initialized before use, as the tests query its rsData straight after
        // opening it.
        auto p = std::make_unique<Page>();
        p->initialize();
        return p;
    }
    static QStringList column(data::DataSet& d, const char16_t* field)
    {
        // This reads one field across all records by index, without moving the data set's cursor.
        QStringList v;
        for (int r = 0; r < d.RecordCount(); ++r)
            v << d.StringAt(r, d.FieldIndex(field));
        return v;
    }
    static void moveTo(data::DataSet& d, const QString& bm)
    {
        // The cursor is left on the first record whose bm matches; if none matches, the test is
        // failed with that bm.
        for (d.First(); !d.Eof(); d.Next())
            if (d.FieldByName(u"bm").AsString() == bm)
                return;
        FAIL() << bm.toStdString();
    }
    QString state(const char* id)
    {
        // The state reads as "shzt|shyj|scbz", with nulls shown as empty, for example "1||0" for a
        // sheet sent for review with no comment.
        return scalar(u"select ifnull(shzt,'') || '|' || ifnull(shyj,'') || '|' || scbz from fyjs where id='%1'"_s.arg(QString::fromLatin1(id)));
    }
    // Every prepared report the pages send, with whether it went to the preview.
    std::vector<std::pair<report::PreparedReport, bool>> sent;
    void capture()
    {
        // Reports are recorded instead of being shown. Each entry keeps whether it was meant for
        // the preview.
        SetReportOutput([this](const report::PreparedReport& r, bool preview) { sent.emplace_back(r, preview); });
    }
};

}  // namespace

TEST_F(FyjsListTest, NewSheetsAreNumberedPerMonthFromTheServerDate)
{
    loginJxs01();
    // With dealer 200's sheets removed, each month's numbering starts at 01.
    exec(u"delete from fyjs where did='200'"_s);
    DealerCode = u"D01"_s;
    auto page = openPage<TfrmFyjs>();
    struct Case {
        QDate date;
        const char* bm;
    } cases[] = {{QDate(2020, 7, 15), "D01-20-07-01"}, {QDate(2020, 7, 20), "D01-20-07-02"}, {QDate(2020, 8, 1), "D01-20-08-01"}};
    for (const Case& c : cases) {
        MessageRecorder boxes;
        ModalScript script([&](QDialog& d) {
            auto& dlg = dynamic_cast<TfrmFyjsNew&>(d);
            EXPECT_EQ(dlg.edtRQ->Date(), QDate(2026, 12, 14));  // the server's date
            dlg.edtRQ->SetDate(c.date);
            dlg.Button1Click();
            return dlg.result();
        });
        page->btnNewClick();
        EXPECT_EQ(boxes.texts(), QStringList{u"新增成功"_s});
        EXPECT_EQ(scalar(u"select count(*) from fyjs where did='200' and bm='%1' and czymc='杭州管理员' and scbz=0"_s.arg(QString::fromLatin1(c.bm))),
                  u"1"_s);
    }
    // After the rename, July's highest number is 99, so the next July sheet would need 100.
    exec(u"update fyjs set bm='D01-20-07-99' where bm='D01-20-07-02'"_s);
    MessageRecorder boxes;
    ModalScript script([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmFyjsNew&>(d);
        dlg.edtRQ->SetDate(QDate(2020, 7, 28));
        dlg.Button1Click();
        return dlg.result();
    });
    page->btnNewClick();
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_NE(boxes.texts().front(), u"新增成功"_s);  // the hundredth sheet of a month is refused
    // The refused sheet is not stored, so July still has exactly two sheets.
    EXPECT_EQ(scalar(u"select count(*) from fyjs where did='200' and bm like 'D01-20-07-%'"_s), u"2"_s);
}

TEST_F(FyjsListTest, TheDealerPageFiltersByStateAndRefusesWhatTheStateForbids)
{
    loginJxs01();
    auto page = openPage<TfrmFyjs>();
    EXPECT_EQ(column(*page->rsData, u"bm"), (QStringList{u"JXS01-26-12-01"_s, u"JXS01-26-12-02"_s, u"JXS01-26-12-03"_s}));
    struct Filter {
        int index;
        QStringList bm;
    } filters[] = {{3, {u"JXS01-26-12-01"_s, u"JXS01-26-12-03"_s}}, {2, {u"JXS01-26-12-02"_s}}, {1, {}}};
    for (const Filter& f : filters) {
        page->edtzt->setCurrentIndex(f.index);
        page->QueryData();
        EXPECT_EQ(column(*page->rsData, u"bm"), f.bm) << f.index;
    }
    page->edtzt->setCurrentIndex(0);
    page->QueryData();
    struct Case {
        const char* bm;
        void (TfrmFyjs::*action)();
        std::initializer_list<bool> answers;
        QStringList messages;
        const char* id;
        // The cases run in order on shared rows. The declined send leaves 9604 returned with its
        // comment; the accepted one moves it to 1 and keeps the comment; and the delete only sets
        // scbz on 9602.
        const char* after;
    } cases[] = {
        {"JXS01-26-12-02", &TfrmFyjs::BtnSsClick, {}, {u"已经送审"_s}, "9603", "1||0"},
        {"JXS01-26-12-02", &TfrmFyjs::btnDelClick, {}, {u"已经送审，不能删除"_s}, "9603", "1||0"},
        {"JXS01-26-12-03", &TfrmFyjs::BtnSsClick, {false}, {u"是否确认送审?"_s}, "9604", "-1|审核不通过，退回修改|0"},
        {"JXS01-26-12-03", &TfrmFyjs::BtnSsClick, {true}, {u"是否确认送审?"_s}, "9604", "1|审核不通过，退回修改|0"},
        {"JXS01-26-12-01", &TfrmFyjs::btnDelClick, {true}, {u"将删除经结算单所有数据!\r是否确认?"_s}, "9602", "0||1"},
    };
    for (const Case& c : cases) {
        moveTo(*page->rsData, QString::fromLatin1(c.bm));
        MessageRecorder boxes;
        boxes.answer(c.answers);
        (page.get()->*c.action)();
        EXPECT_EQ(boxes.texts(), c.messages) << c.bm;
        EXPECT_EQ(state(c.id), QString::fromUtf8(c.after)) << c.bm;
    }
    EXPECT_EQ(scalar(u"select count(*) from ssgtmx where jsid='9602'"_s), u"4"_s);  // a deleted sheet keeps its rows
    // Once 9604 is reviewed, the edit button warns and then opens the editor read-only in mode 2.
    exec(u"update fyjs set shzt=2 where id='9604'"_s);
    page->QueryData();
    moveTo(*page->rsData, u"JXS01-26-12-03"_s);
    MessageRecorder boxes;
    ModalScript script([](QDialog& d) {
        EXPECT_EQ(dynamic_cast<TfrmFyjsEdit&>(d).Mode, 2);
        return int(QDialog::Rejected);
    });
    page->btnEditClick();
    EXPECT_EQ(boxes.texts(), QStringList{u"已经审核，不能修改"_s});
}

TEST_F(FyjsListTest, TheBackOfficeReviewsUndoesAndReturns)
{
    loginHeadOffice();
    auto page = openPage<TfrmJxsFyjsList>();
    EXPECT_EQ(column(*page->rsData, u"bm"),
              (QStringList{u"JXS01-26-12-01"_s, u"JXS01-26-12-02"_s, u"JXS01-26-12-03"_s, u"WK01-26-12-01"_s, u"WK01-26-12-02"_s}));
    moveTo(*page->rsData, u"JXS01-26-12-01"_s);
    EXPECT_EQ(page->rsData->FieldByName(u"bgf1").AsInteger(), 20);
    // The review dialog: a choice is asked for; the comment follows the radio unless typed by hand.
    for (bool pass : {false, true}) {
        moveTo(*page->rsData, u"JXS01-26-12-02"_s);
        MessageRecorder boxes;
        ModalScript script([&](QDialog& d) {
            auto& dlg = dynamic_cast<TfrmFyjsSh&>(d);
            // The first OK click, before any radio is chosen, gives the 请选择 message. Each radio
            // click then rewrites the comment to match.
            dlg.RzButton1Click();
            dlg.shbtg->setChecked(true);
            dlg.shbtgClick();
            EXPECT_EQ(dlg.edtShyj->toPlainText(), u"审核不通过，退回修改"_s);
            if (pass) {
                dlg.shtg->setChecked(true);
                dlg.shtgClick();
                EXPECT_EQ(dlg.edtShyj->toPlainText(), u"审核通过"_s);
            }
            dlg.RzButton1Click();
            return dlg.result();
        });
        page->BtnShClick();
        EXPECT_EQ(boxes.texts(), (QStringList{u"请选择审核通过或审核不通过"_s, u"审核成功"_s}));
        EXPECT_EQ(state("9603"), pass ? u"2|审核通过|0"_s : u"-1|审核不通过，退回修改|0"_s);
        // The reviewer's name and the server's date are stored with either outcome.
        EXPECT_EQ(scalar(u"select shr || '|' || substr(shrq, 1, 10) from fyjs where id='9603'"_s), u"总部管理员|2026-12-14"_s);
    }
    struct Case {
        const char* bm;
        void (TfrmJxsFyjsList::*action)();
        std::initializer_list<bool> answers;
        QStringList messages;
        const char* id;
        const char* after;
    } cases[] = {
        {"JXS01-26-12-02", &TfrmJxsFyjsList::BtnLeftClick, {}, {u"先撤消审核"_s}, "9603", "2|审核通过|0"},
        {"JXS01-26-12-02", &TfrmJxsFyjsList::BtnCxshClick, {true}, {u"确认撤消审核?"_s, u"撤消成功"_s}, "9603", "1||0"},
        {"JXS01-26-12-02", &TfrmJxsFyjsList::BtnCxshClick, {}, {u"还没有审核"_s}, "9603", "1||0"},
        {"JXS01-26-12-02", &TfrmJxsFyjsList::BtnLeftClick, {true}, {u"确认退回?"_s, u"退回成功"_s}, "9603", "0||0"},
        {"JXS01-26-12-01", &TfrmJxsFyjsList::BtnLeftClick, {false}, {u"确认退回?"_s}, "9602", "0||0"},
    };
    for (const Case& c : cases) {
        moveTo(*page->rsData, QString::fromLatin1(c.bm));
        MessageRecorder boxes;
        boxes.answer(c.answers);
        (page.get()->*c.action)();
        EXPECT_EQ(boxes.texts(), c.messages) << c.bm;
        EXPECT_EQ(state(c.id), QString::fromUtf8(c.after)) << c.bm;
    }
}

TEST_F(FyjsListTest, OneClickPrintHasFiveSectionsWithTheirSums)
{
    loginJxs01();
    auto page = openPage<TfrmFyjs>();
    capture();
    moveTo(*page->rsData, u"JXS01-26-12-01"_s);
    {
        MessageRecorder boxes;
        boxes.answer({true});
        page->BtnPrintPreviewClick();
        EXPECT_EQ(boxes.texts(), QStringList{u"该结算单还没有审核！\r是否确认打印？"_s});
    }
    // Confirming the question sends exactly one five-page report, and it goes to the preview.
    ASSERT_EQ(sent.size(), 1u);
    const report::PreparedReport& rep = sent[0].first;
    EXPECT_TRUE(sent[0].second);
    ASSERT_EQ(rep.PageCount(), 5);
    const char* titles[] = {"医疗器械技术、推广、服务费用汇总表", "推广服务实施记录表", "信息收集、病人教育、账务核对情况表",
                            "跟台服务、内勤辅助服务、商品送销清返服务明细表", "手术跟台服务明细表"};
    for (int p = 0; p < 5; ++p) {
        const QStringList t = rep.Texts(p);
        EXPECT_TRUE(t.contains(QString::fromUtf8(titles[p]))) << p;
        EXPECT_TRUE(t.contains(u"结算单号:JXS01-26-12-01"_s)) << p;
        EXPECT_TRUE(t.contains(u"申请日期:2026-12-03"_s)) << p;
    }
    EXPECT_TRUE(rep.Texts(0).contains(u"1010"_s));   // the Subtotal row's total
    EXPECT_TRUE(rep.Texts(1).contains(u"300"_s));    // promotion sum
    EXPECT_TRUE(rep.Texts(4).contains(u"6130"_s));   // invoice amounts
    EXPECT_TRUE(rep.Texts(4).contains(u"5"_s));      // quantities
    QTemporaryDir dir;
    EXPECT_TRUE(rep.WritePdf(dir.filePath(u"sheet.pdf"_s)));

    // A reviewed sheet prints without the question.
    loginAs(u"WK01"_s, u"999"_s, u"wk2026"_s);
    auto wk = openPage<TfrmFyjs>();
    moveTo(*wk->rsData, u"WK01-26-12-01"_s);
    MessageRecorder boxes;
    wk->BtnPrintPreviewClick();
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(FyjsListTest, TheApprovalFormCarriesTheRowsFiguresAndPrintAllAsksOnce)
{
    loginHeadOffice();
    auto page = openPage<TfrmJxsFyjsList>();
    capture();
    moveTo(*page->rsData, u"WK01-26-12-01"_s);
    // For the current record, the approval form carries the sheet number, parties, figures and
    // signature lines on its first page.
    page->ApprovalForm(true);
    ASSERT_EQ(sent.size(), 1u);
    const QStringList t = sent[0].first.Texts(0);
    for (const char* s : {"两票制地区技术推广服务费用结算审批表", "结算单号  WK01-26-12-01", "配送商  华东外库",
                          "服务商  华东医疗服务有限公司", "本期发生额  163.20", "本期开票额  660.00", "本期结余  -496.80",
                          "王五", "财务总监审批："})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    MessageRecorder boxes;
    boxes.answer({true});
    page->BtnPrintClick();
    EXPECT_EQ(boxes.texts(), QStringList{u"是否确定打印全部?"_s});
    // Print all asks once, then sends one report per listed record, none of them to the preview.
    // The last report is for the list's last sheet.
    ASSERT_EQ(sent.size(), 1u + size_t(page->rsData->RecordCount()));
    EXPECT_FALSE(sent.back().second);
    EXPECT_TRUE(sent.back().first.Texts(0).contains(u"结算单号  WK01-26-12-02"_s));
}

TEST_F(FyjsListTest, TheSheetReportsAskForASheetAndListPatientsWithFollowUpRows)
{
    loginJxs01();
    auto cx1 = openPage<TfrmFyjscx1>();
    {
        MessageRecorder boxes;
        cx1->QueryData();
        // The query refuses to run until a sheet has been chosen.
        EXPECT_EQ(boxes.texts(), QStringList{u"请首先选择结算单"_s});
    }
    cx1->edtJsdh->SetSID(u"9602"_s);
    cx1->QueryData();
    EXPECT_EQ(column(*cx1->rsData, u"br"), (QStringList{u"张三"_s, u"李四"_s}));  // never the Subtotal row
    auto cx2 = openPage<TfrmFyjsCx2>();
    cx2->edtJsdh->SetSID(u"9602"_s);
    cx2->QueryData();
    // Cx2 lists a gtfy value for each patient row of sheet 9602.
    EXPECT_EQ(column(*cx2->rsData, u"gtfy"), (QStringList{u"100"_s, u"150"_s}));
}
