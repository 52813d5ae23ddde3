// The five record books of ZIVAR against centrald (server clock 2026-12-15): each book's create, edit,
// delete and date filter through its own list and editor; the verdict never chosen; the scrap note's lines;
// the two stored layouts and the list prints with their footers.
#include "common/uGridPrint.h"
#include "stock/ufrmBfdList.h"
#include "stock/ufrmCkfhjlList.h"
#include "stock/ufrmRkdList.h"
#include "stock/ufrmRkysdList.h"
#include "stock/ufrmYhjcjlList.h"
#include "tests/stock/StockFixture.h"

#include <QFileInfo>
#include <QRadioButton>

// The base fixture logs in as JXS01. This one resets the session and logs in as ZIVAR, so the
// books and their prints use that company.
class RecordBookTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        ResetSession();
        login("ZIVAR", "999", "123456");
    }
    // Runs Handler with every editor it opens shown (FormShow), changed by Fill and saved.
    QStringList withEditor(const std::function<void()>& Handler, const std::function<void(TfrmRecordBookEdit&)>& Fill) {
        // Every modal the handler opens is shown, changed by Fill and saved with Button1. Its
        // result is returned as the dialog's answer, so the list continues as after a real save.
        ModalScript script([&](QDialog& d) {
            auto& f = dynamic_cast<TfrmRecordBookEdit&>(d);
            f.FormShow();
            Fill(f);
            f.Button1Click();
            return d.result();
        });
        // The recorder exists before Handler runs, so the boxes raised during the save are the
        // ones returned.
        MessageRecorder boxes;
        Handler();
        return boxes.texts();
    }
    static void setText(TfrmRecordBookEdit& f, const QString& column, const QString& text) {
        // Control maps a column name to its edit control; a missing control fails the test here
        // instead of crashing later.
        auto* e = qobject_cast<TRzCustomEdit*>(f.Control(column));
        ASSERT_TRUE(e) << column.toStdString();
        e->setText(text);
    }
    static QString text(TfrmRecordBookEdit& f, const QString& column) {
        auto* e = qobject_cast<TRzCustomEdit*>(f.Control(column));
        return e ? e->text() : QString();
    }
    // capture sends every prepared report into printed and returns the previous output, which each
    // test restores afterwards.
    std::vector<report::PreparedReport> printed;
    ReportOutput capture() {
        return SetReportOutput([this](const report::PreparedReport& rep, bool) { printed.push_back(rep); });
    }
};

// Each book has its list, its table, its date column, a text column and the object name that
// column's editor must carry.
TEST_F(RecordBookTest, EachBookCreatesEditsDeletesAndFiltersByItsDate) {
    struct Book {
        std::function<std::unique_ptr<TfrmRecordBookList>()> open;
        const char* table;
        const char* dateColumn;
        const char* textColumn;
        const char* editor;
    } books[] = {
        {[] { return OpenList<TfrmRkysdList>(); }, "rkysd", "dhrq", "cpmc", "edtcpmc"},
        {[] { return OpenList<TfrmBfdList>(); }, "bfd", "rq", "cpmc", "edtcpmc"},
        {[] { return OpenList<TfrmCkfhjlList>(); }, "ckfhjl", "rq", "ddbh", "edtDdbh"},
        {[] { return OpenList<TfrmRkdList>(); }, "rkd", "rq", "cpmc", "edtCpmc"},
        {[] { return OpenList<TfrmYhjcjlList>(); }, "yhjcjl", "rq", "pm", "edtPm"},
    };
    for (const Book& b : books) {
        SCOPED_TRACE(b.table);
        const QString table = QString::fromLatin1(b.table), date = QString::fromLatin1(b.dateColumn),
                      column = QString::fromLatin1(b.textColumn);
        auto page = b.open();
        const int demoRows = page->rsData->RecordCount();
        ASSERT_GT(demoRows, 0);
        // The default range is the server clock's month, 1 to 31 December 2026.
        EXPECT_EQ(page->edtRq1->Date(), QDate(2026, 12, 1));
        EXPECT_EQ(page->edtRq2->Date(), QDate(2026, 12, 31));

        // New: the typed text and the date as a date; exactly one row.
        EXPECT_EQ(withEditor([&] { page->btnNewClick(); },
                             [&](TfrmRecordBookEdit& f) {
                                 EXPECT_EQ(f.Control(column)->objectName(), QString::fromLatin1(b.editor));
                                 setText(f, column, "新记录 'x'");
                                 setText(f, date, "2026-12-31");
                             }),
                  QStringList{"保存成功"});
        // The stored text keeps its quotes, which the query doubles to match them.
        EXPECT_EQ(scalar("select count(*) from " + table + " where " + column + " = '新记录 ''x'''"), "1");
        EXPECT_EQ(scalar("select " + date + " from " + table + " where " + column + " = '新记录 ''x'''"), "2026-12-31 00:00:00");
        // The last day of the range is listed, the day after is not.
        ASSERT_EQ(page->rsData->RecordCount(), demoRows + 1);
        const QString id = scalar("select id from " + table + " where " + column + " = '新记录 ''x'''");
        // Moving the end to the 30th drops the row dated the 31st, which shows that the 31st is
        // included only because of the end date.
        page->edtRq2->SetDate(QDate(2026, 12, 30));
        page->QueryData();
        EXPECT_FALSE(SelectRow(*page->rsData, id));
        page->edtRq2->SetDate(QDate(2026, 12, 31));
        page->QueryData();

        // Edit: the stored values come back into the controls; an emptied date is stored as NULL.
        ASSERT_TRUE(SelectRow(*page->rsData, id));
        EXPECT_EQ(withEditor([&] { page->btnEditClick(); },
                             [&](TfrmRecordBookEdit& f) {
                                 EXPECT_EQ(text(f, column), "新记录 'x'");
                                 EXPECT_EQ(text(f, date), "2026-12-31");
                                 setText(f, column, "改过");
                                 setText(f, date, "");
                             }),
                  QStringList{"保存成功"});
        // coalesce shows the NULL date as null.
        EXPECT_EQ(scalar("select " + column + " || '/' || coalesce(" + date + ", 'null') from " + table + " where id = '" + id + "'"),
                  "改过/null");
        // The count is unchanged, so the edit updated the row instead of adding another.
        EXPECT_EQ(scalar("select count(*) from " + table), QString::number(demoRows + 1));

        // A record without date shows only with both ends of the range open.
        page->edtRq1->setText(QString());
        page->edtRq2->setText(QString());
        page->QueryData();
        ASSERT_TRUE(SelectRow(*page->rsData, id));
        MessageRecorder boxes;
        // The first confirmation is answered no and the row stays; the row is selected again
        // before the second delete, which is answered yes.
        boxes.answer({false, true});
        page->btnDelClick();
        EXPECT_EQ(scalar("select count(*) from " + table + " where id = '" + id + "'"), "1");
        ASSERT_TRUE(SelectRow(*page->rsData, id));
        page->btnDelClick();
        EXPECT_EQ(boxes.texts(), (QStringList{"确认要删除该单据吗？", "确认要删除该单据吗？"}));
        EXPECT_EQ(scalar("select count(*) from " + table + " where id = '" + id + "'"), "0");
    }
}

// A new acceptance with no verdict chosen stores jyjg -1 and a null arrival date. Choosing the
// second radio button stores 1.
TEST_F(RecordBookTest, InboundAcceptanceVerdictAndItsStoredLayout) {
    auto page = OpenList<TfrmRkysdList>();
    withEditor([&] { page->btnNewClick(); }, [&](TfrmRecordBookEdit& f) {
        EXPECT_EQ(f.lblgs->text(), "ZIVAR医疗器械有限公司");
        setText(f, "cpmc", "未判定");
        setText(f, "hgsl", "12");
    });
    withEditor([&] { page->btnNewClick(); }, [&](TfrmRecordBookEdit& f) {
        setText(f, "cpmc", "已判定");
        f.Control("jyjg")->findChildren<QRadioButton*>().at(1)->setChecked(true);
    });
    EXPECT_EQ(scalar("select jyjg || '/' || hgsl || '/' || coalesce(dhrq, 'null') from rkysd where cpmc = '未判定'"), "-1/12/null");
    EXPECT_EQ(scalar("select jyjg from rkysd where cpmc = '已判定'"), "1");

    // The preview and the print both go to printed, in that order, for the two demo rows.
    ASSERT_TRUE(SelectRow(*page->rsData, "42201"));
    const ReportOutput old = capture();
    page->BtnPrintPreviewClick();
    ASSERT_TRUE(SelectRow(*page->rsData, "42202"));
    page->BtnPrintClick();
    SetReportOutput(old);
    ASSERT_EQ(printed.size(), 2u);
    const QStringList accepted = printed[0].Texts(0), open = printed[1].Texts(0);
    for (const char* t : {"ZIVAR医疗器械有限公司", "产品入库验收单", "锁定加压接骨板", "LCP-6孔", "依据《JY-ME-03》工作程序", "无破损、无污染",
                          "合格", "审核：王审核", "验收：李验收"})
        EXPECT_TRUE(accepted.contains(QString::fromUtf8(t))) << t << " in " << accepted.join('|').toStdString();
    EXPECT_TRUE(open.contains("不合格")) << open.join('|').toStdString();  // jyjg -1
    const QString pdf = tmp.filePath("rkysd.pdf");
    // Writing the PDF must produce a file of more than 1000 bytes.
    ASSERT_TRUE(printed[1].WritePdf(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

// On save the scrap note's lines are replaced by the editor's lines, so the deleted line is gone
// and the appended one is stored. A new note stores its line under its new id, and a delete
// removes both the note and its lines.
TEST_F(RecordBookTest, ScrapNoteLinesAreReplacedOnSaveAndGoWithTheNote) {
    auto page = OpenList<TfrmBfdList>();
    ASSERT_TRUE(SelectRow(*page->rsData, "42301"));
    withEditor([&] { page->btnEditClick(); }, [&](TfrmRecordBookEdit& f) {
        ASSERT_EQ(f.tblmx->RecordCount(), 2);
        f.tblmx->SetRecNo(1);
        f.tblmx->Delete();  // the line removed in the editor is gone after the save
        f.tblmx->Append();
        f.tblmx->FieldByName(u"ggxh").SetString("LCP-10孔");
        f.tblmx->FieldByName(u"bfsl").SetString("3");
        f.tblmx->Post();
    });
    // The lines are ordered by ggxh before they are joined, so the expected text does not depend
    // on row order.
    EXPECT_EQ(scalar("select group_concat(ggxh || ':' || bfsl, ',') from (select * from bfdmx where zbid = '42301' order by ggxh)"),
              "LCP-10孔:3,LCP-8孔:2");

    withEditor([&] { page->btnNewClick(); }, [&](TfrmRecordBookEdit& f) {
        setText(f, "bh", "BF002");
        setText(f, "rq", "2026-12-20");
        f.tblmx->Append();
        f.tblmx->FieldByName(u"ggxh").SetString("新规格");
    });
    const QString id = scalar("select id from bfd where bh = 'BF002'");
    EXPECT_EQ(scalar("select ggxh from bfdmx where zbid = '" + id + "'"), "新规格");

    ASSERT_TRUE(SelectRow(*page->rsData, "42301"));
    const ReportOutput old = capture();
    page->BtnPrintPreviewClick();
    SetReportOutput(old);
    ASSERT_EQ(printed.size(), 1u);
    const QStringList texts = printed[0].Texts(0);
    for (const char* t : {"ZIVAR医疗器械有限公司", "报废单", "编号：BF001", "产品名称：锁定加压接骨板", "批号：B2405", "LCP-10孔", "超过有效期"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t << " in " << texts.join('|').toStdString();
    ASSERT_TRUE(printed[0].WritePdf(tmp.filePath("bfd.pdf")));

    ASSERT_TRUE(SelectRow(*page->rsData, id));
    MessageRecorder boxes;
    // One confirmation is answered yes.
    boxes.answer({true});
    page->btnDelClick();
    EXPECT_EQ(scalar("select count(*) from bfd where id = '" + id + "'"), "0");
    EXPECT_EQ(scalar("select count(*) from bfdmx where zbid = '" + id + "'"), "0");
}

// The prints of three list pages carry the company name, the book's title and its footer.
TEST_F(RecordBookTest, ListPrintsCarryTheCompanyAndTheBooksFooter) {
    struct Case {
        std::function<std::unique_ptr<TfrmRecordBookList>()> open;
        const char* title;
        const char* footer;
    } cases[] = {
        {[] { return OpenList<TfrmCkfhjlList>(); }, "出库复核记录", "4.存在其他异常情况的产品"},
        {[] { return OpenList<TfrmRkdList>(); }, "入库单", "入库人____________________经办人______________________"},
        {[] { return OpenList<TfrmYhjcjlList>(); }, "养护检查记录", "审核日期______________________"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        printed.clear();
        auto page = c.open();
        EXPECT_EQ(page->lblgs->text(), "ZIVAR医疗器械有限公司");
        const ReportOutput old = capture();
        // The preview is started through the page's button, as a user would start it.
        page->PrintPreview->click();
        SetReportOutput(old);
        ASSERT_EQ(printed.size(), 1u);
        const QString all = printed[0].Texts(0).join('|');
        for (const char* t : {"ZIVAR医疗器械有限公司", c.title, c.footer})
            EXPECT_TRUE(all.contains(QString::fromUtf8(t))) << t << " in " << all.toStdString();
        ASSERT_TRUE(printed[0].WritePdf(tmp.filePath(QString::fromUtf8(c.title) + ".pdf")));
    }
}
