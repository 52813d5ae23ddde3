// Product ABC classes and ABC price entries against centrald: the client-side filters with the class cascade,
// the first class assignment filling cpabc, the class dialog read once, and the price entry checks and saves.
#include "masterdata/ufrmCPABCJGEdit.h"
#include "masterdata/ufrmCPABCJG_LIST.h"
#include "masterdata/ufrmCPabcEdit.h"
#include "masterdata/ufrmCpABC_LIST.h"

#include "tests/masterdata/MasterdataFixture.h"
#include "tests/masterdata/RegionTestSupport.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

class CpAbcTest : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        // A live product without a cpabc row, one deleted product and one without a code.
        exec(u"insert into cp (id, did, bm, mc, dl, xl, gg, xh, jg, scbz) values ('7', '0', 'S1003', '脊柱横连', '脊柱', "
             "'连接棒', '10mm', 'CR-10', 450, 0)"_s);
        exec(u"insert into cp (id, did, bm, mc, dl, xl, jg, scbz) values ('8', '0', 'S1009', '停用螺钉', '脊柱', '螺钉', 1, 1)"_s);
        loginAs(u"0"_s, u"999"_s, u"admin888"_s);
    }
};

TEST_F(CpAbcTest, FiltersCombineOnTheClientAndTheSmallClassesFollowTheLargeOne)
{
    auto page = OpenPage<TfrmCpABC_LIST>();
    // Only live products are listed, sorted by code. S1003 appears even though it has no cpabc
    // row.
    EXPECT_EQ(ColumnOf(*page->rsData, u"bm"), (QStringList{u"A5001"_s, u"B2001"_s, u"C3001"_s, u"K6001"_s, u"KIT-B01"_s,
                                                            u"KIT-S01"_s, u"S1001"_s, u"S1002"_s, u"S1003"_s}));
    EXPECT_EQ(page->edtABC->count(), 5);  // 全部, 空白, A, B, C
    struct Case {
        const char* name;
        QString code, productName, dl, xl, abc;
        QStringList shown;
    } cases[] = {
        {"nothing chosen", {}, {}, u"全部"_s, u"全部"_s, u"全部"_s, {u"A5001"_s, u"B2001"_s, u"C3001"_s, u"K6001"_s, u"KIT-B01"_s, u"KIT-S01"_s, u"S1001"_s, u"S1002"_s, u"S1003"_s}},
        {"code and large class", u"3"_s, {}, u"创伤"_s, u"全部"_s, u"全部"_s, {u"C3001"_s}},
        {"large and small class", {}, {}, u"脊柱"_s, u"连接棒"_s, u"全部"_s, {u"S1002"_s, u"S1003"_s}},
        {"a class", {}, {}, u"全部"_s, u"全部"_s, u"B"_s, {u"B2001"_s, u"C3001"_s, u"KIT-B01"_s}},
        {"空白 alone", {}, {}, u"全部"_s, u"全部"_s, u"空白"_s, {u"K6001"_s, u"S1003"_s}},
        {"空白 keeps the large class", {}, {}, u"脊柱"_s, u"全部"_s, u"空白"_s, {u"S1003"_s}},
        {"空白 keeps the code", u"K"_s, {}, u"全部"_s, u"全部"_s, u"空白"_s, {u"K6001"_s}},
        {"name part", {}, u"螺钉"_s, u"全部"_s, u"全部"_s, u"全部"_s, {u"C3001"_s, u"KIT-S01"_s, u"S1001"_s}},
        {"a quote in the name finds nothing and breaks nothing", {}, u"O'B"_s, u"全部"_s, u"全部"_s, u"全部"_s, {}},
    };
    // Every case sets all five filters, so no case depends on the one before it. The filters apply
    // as each value changes, with no query button.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder boxes;
        page->edtCpbm->setText(c.code);
        page->edtCpmc->setText(c.productName);
        // The large class is set before the small one because the small-class list is filled from
        // the chosen large class.
        page->edtDl->setCurrentText(c.dl);
        page->edtXl->setCurrentText(c.xl);
        page->edtABC->setCurrentText(c.abc);
        EXPECT_EQ(ColumnOf(*page->rsData, u"bm"), c.shown);
        // A quote in the name filter must not raise an error box at any step.
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
    }
    // Changing the large class offers its small classes and drops the old choice from the filter too.
    page->edtCpmc->clear();
    page->edtABC->setCurrentText(u"全部"_s);
    page->edtDl->setCurrentText(u"脊柱"_s);
    page->edtXl->setCurrentText(u"螺钉"_s);
    EXPECT_EQ(ColumnOf(*page->rsData, u"bm"), QStringList{u"S1001"_s});
    // 创伤 also has a 螺钉 small class, yet all three 创伤 products show. This means the small class
    // went back to 全部 instead of being matched again.
    page->edtDl->setCurrentText(u"创伤"_s);
    QStringList small;
    for (int i = 0; i < page->edtXl->count(); ++i)
        small << page->edtXl->itemText(i);
    EXPECT_EQ(small, (QStringList{u"全部"_s, u"接骨板"_s, u"螺钉"_s, u"套装"_s}));
    EXPECT_EQ(ColumnOf(*page->rsData, u"bm"), (QStringList{u"B2001"_s, u"C3001"_s, u"KIT-B01"_s}));
}

TEST_F(CpAbcTest, TheFirstAssignmentFillsCpabcAndTheDialogKeepsItsClassList)
{
    // With cpabc empty, the first assignment has no row to update.
    exec(u"delete from cpabc"_s);
    auto page = OpenPage<TfrmCpABC_LIST>();
    page->edtDl->setCurrentText(u"创伤"_s);
    MoveToRow(*page->rsData, u"bm", u"C3001"_s);
    MessageRecorder boxes;
    {
        ModalScript script([](QDialog& d) {
            auto& e = dynamic_cast<TfrmCPabcEdit&>(d);
            EXPECT_EQ(e.edtCPBM->text(), u"C3001"_s);
            EXPECT_EQ(e.edtXL->text(), u"螺钉"_s);
            EXPECT_EQ(e.edtGG->text(), u"4.0x30mm"_s);
            // Index -1 means no class is preselected for a product without one.
            EXPECT_EQ(e.edtABC->currentIndex(), -1);
            // The refusal leaves the result at 0 and the dialog open, so the same script can go on
            // to choose B.
            e.Button1Click();  // no class yet: refused, the dialog stays
            EXPECT_EQ(e.result(), 0);
            e.edtABC->setCurrentText(u"B"_s);
            e.Button1Click();
            return e.result();
        });
        page->btnEditClick();
    }
    EXPECT_EQ(boxes.texts(), QStringList{u"ABC类别不能为空"_s});
    // A row for every product code, deleted ones included; only the chosen one has a class.
    EXPECT_EQ(scalar(u"select count(*) from cpabc"_s), scalar(u"select count(*) from cp where length(bm)>0"_s));
    EXPECT_EQ(scalar(u"select count(*) from cpabc where cpbm='S1009'"_s), u"1"_s);
    EXPECT_EQ(scalar(u"select group_concat(cpbm) from cpabc where abc is not null"_s), u"C3001"_s);
    EXPECT_EQ(scalar(u"select abc from cpabc where cpbm='C3001'"_s), u"B"_s);
    // The log line records bmc CP and the product code as dyid.
    EXPECT_EQ(scalar(u"select bmc || ':' || dyid from xtrz where cz='修改产品ABC类别'"_s), u"CP:C3001"_s);
    // The list was queried again under the same filter.
    EXPECT_EQ(ColumnOf(*page->rsData, u"abc"), (QStringList{QString(), u"B"_s, QString()}));

    // A class added now is not offered: the dialog read its list when it was created.
    exec(u"insert into abc (bm, mc, bz) values ('04', 'D', '')"_s);
    MoveToRow(*page->rsData, u"bm", u"C3001"_s);
    {
        ModalScript script([](QDialog& d) {
            auto& e = dynamic_cast<TfrmCPabcEdit&>(d);
            EXPECT_EQ(e.edtABC->currentText(), u"B"_s);  // the current class preselected
            EXPECT_EQ(e.edtABC->findText(u"D"_s), -1);
            e.edtABC->setCurrentText(u"C"_s);
            e.Button1Click();
            return e.result();
        });
        page->btnEditClick();
    }
    EXPECT_EQ(scalar(u"select abc from cpabc where cpbm='C3001'"_s), u"C"_s);
    EXPECT_EQ(page->edtABC->findText(u"D"_s), -1);
}

// Every failing check is appended to one warning, in a fixed order. The discount is judged after
// rounding to two decimals: 0.004 gives 0 and is refused, while 0.005 gives 0.01 and is accepted.
// Text made of blanks counts as filled.
TEST_F(CpAbcTest, PriceEntryChecksRunTogetherInOneWarning)
{
    struct Case {
        const char* name;
        CpAbcJgRecord record;
        QString warning;  // empty: accepted
    } cases[] = {
        {"three fields missing", {{}, {}, {}, {}, 0.9}, u"价格编码不能为空！价格名称不能为空！ABC分类不能为空！"_s},
        {"everything missing", {{}, {}, {}, {}, 0}, u"价格编码不能为空！价格名称不能为空！ABC分类不能为空！折扣不能为0"_s},
        {"0.004 rounds to 0", {{}, u"JG09"_s, u"测试价"_s, u"C"_s, 0.004}, u"折扣不能为0"_s},
        {"0.005 rounds to 0.01", {{}, u"JG09"_s, u"测试价"_s, u"C"_s, 0.005}, {}},
        {"blanks count as text", {{}, u" "_s, u" "_s, u"A"_s, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog for each case, so no field or result carries over.
        TfrmCPABCJGEdit dlg;
        dlg.edtBM->setText(c.record.Bm);
        dlg.edtMc->setText(c.record.Mc);
        dlg.edtABC->setCurrentText(c.record.Abc);
        dlg.edtZK->SetValue(c.record.Zk);
        MessageRecorder boxes;
        dlg.btnOkClick();
        EXPECT_EQ(boxes.texts(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
        // An accepted entry closes with Accepted. A refused one leaves the result at 0.
        EXPECT_EQ(dlg.result(), c.warning.isEmpty() ? int(QDialog::Accepted) : 0);
    }
}

TEST_F(CpAbcTest, PriceEntriesAreAddedChangedAndDeleted)
{
    auto page = OpenPage<TfrmCPABCJG_LIST>();
    // The log count is taken first so the test can show that no price-entry action writes a log
    // line.
    const QString logLines = scalar(u"select count(*) from xtrz"_s);
    EXPECT_EQ(ColumnOf(*page->rsData, u"bm"), (QStringList{u"JG01"_s, u"JG02"_s}));
    {
        ModalScript script([](QDialog& d) {
            auto& e = dynamic_cast<TfrmCPABCJGEdit&>(d);
            EXPECT_EQ(e.edtBM->text(), QString());
            e.SetRecord({{}, u"JG03"_s, u"工具类'特价"_s, u"C"_s, 0.75});
            e.btnOkClick();
            return e.result();
        });
        page->btnNewClick();
    }
    EXPECT_EQ(scalar(u"select mc || '|' || abc || '|' || zk from cpabcjg where bm='JG03'"_s), u"工具类'特价|C|0.75"_s);
    // The id is assigned on save, since the record passed to SetRecord left it empty.
    EXPECT_NE(scalar(u"select id from cpabcjg where bm='JG03'"_s), QString());
    MoveToRow(*page->rsData, u"bm", u"JG02"_s);
    {
        ModalScript script([](QDialog& d) {
            auto& e = dynamic_cast<TfrmCPABCJGEdit&>(d);
            EXPECT_EQ(e.edtMc->text(), u"常规类标准价"_s);
            EXPECT_EQ(e.edtABC->currentText(), u"B"_s);
            // The discount is shown with two decimals.
            EXPECT_EQ(e.edtZK->text(), u"0.90"_s);
            e.edtZK->SetValue(0.8);
            e.edtABC->setCurrentText(u"A"_s);
            e.btnOkClick();
            return e.result();
        });
        page->btnEditClick();
    }
    // JG02 is the entry with id 7402.
    EXPECT_EQ(scalar(u"select abc || '|' || zk from cpabcjg where id='7402'"_s), u"A|0.8"_s);
    MoveToRow(*page->rsData, u"bm", u"JG01"_s);
    {
        MessageRecorder boxes;
        // Answering No deletes nothing, so the list still holds three entries.
        boxes.answer({false});
        page->btnDeleteClick();
        EXPECT_EQ(boxes.texts(), QStringList{u"是否确认要删除该价格？"_s});
    }
    EXPECT_EQ(page->rsData->RecordCount(), 3);
    MoveToRow(*page->rsData, u"bm", u"JG01"_s);
    {
        MessageRecorder boxes;
        boxes.answer({true});
        page->btnDeleteClick();
    }
    // After a confirmed delete the list is reloaded without JG01.
    EXPECT_EQ(ColumnOf(*page->rsData, u"bm"), (QStringList{u"JG02"_s, u"JG03"_s}));
    EXPECT_EQ(scalar(u"select count(*) from xtrz"_s), logLines);  // no log lines for price entries
}

}  // namespace
