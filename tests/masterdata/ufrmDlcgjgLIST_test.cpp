// Purchase-price class lists against centrald: overwrite and merge imports through the shared price-sheet
// importer, the empty price cell, the row-numbered refusals and the row limit; the ABC class dialog's
// uniqueness and the rename carried into every table that names a class.
#include "forms/base/uPriceSheetImport.h"
#include "forms/base/ufrmBaseVouch.h"
#include "masterdata/ufrmABCEdit.h"
#include "masterdata/ufrmABCList.h"
#include "masterdata/ufrmDlcgjgLIST.h"
#include "platform/workbook/XlsxWriter.h"

#include "tests/masterdata/MasterdataFixture.h"
#include "tests/masterdata/PriceSheetFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

using testsupport::SheetRow;

class PriceListTest : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        loginAs(u"0"_s, u"999"_s, u"admin888"_s);
    }
    // Each case rewrites the whole sheet before its upload, so no rows are carried over from an
    // earlier case.
    void writeSheet(const std::vector<SheetRow>& rows) { sheet_.write(rows); }
    QString list(const char* classId)
    {
        // Gives one class's list as code=price pairs, sorted by product code and joined by commas.
        // A class with no rows compares equal to an empty string, which is what the header-only
        // overwrite case expects.
        return scalar(QStringLiteral("select group_concat(cpbm || '=' || jg, ',') from (select * from dcjgmx where jgid='%1' "
                                     "order by cpbm)").arg(QLatin1String(classId)));
    }

    testsupport::PriceSheetFile sheet_;
};

TEST_F(PriceListTest, OverwriteAndMergeImportsLeaveTheListAsTheSheetSays)
{
    // The cases run in order against class 7501, and each starts from the list the one before it
    // left. For example, the header-only overwrite empties the list, so the next case overwrites
    // an empty list and is asked nothing.
    struct Case {
        const char* name;
        bool overwrite;
        std::vector<SheetRow> rows;
        QStringList boxes;
        const char* list7501;
    } cases[] = {
        {"merge changes listed rows in the file, adds new ones, keeps the rest", false,
         {{"B2001", "1999.5"}, {"S1001", ""}}, {u"导入成功"_s}, "B2001=1999.5,C3001=280,S1001=0"},
        {"overwrite with a header only empties the list", true, {}, {u"导入数据将清除当前表单数据，是否继续"_s, u"导入成功"_s}, ""},
        {"an empty list is overwritten without a question", true, {{"A5001", "120"}}, {u"导入成功"_s}, "A5001=120"},
        {"repeated and unknown codes are refused by row", false,
         {{"B2001", "1"}, {"X999", "2"}, {"B2001", "3"}},
         {u"第3行产品编码不存在:X999\r\n第4行产品编码重复:B2001"_s}, "A5001=120"},
        {"a price that is no number names its row", false, {{"B2001", "1"}, {"C3001", "abc"}}, {}, "A5001=120"},
    };
    auto page = OpenPage<TfrmDlcgjgLIST>();
    EXPECT_EQ(page->edtDcjgid->currentData().toString(), u"7501"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page->QueryData();
        writeSheet(c.rows);
        page->chk_overwrite->setChecked(c.overwrite);
        MessageRecorder boxes;
        // Only an overwrite of a list that still has rows asks for confirmation, so a yes is
        // queued only then. An empty list is overwritten without a question.
        if (c.overwrite && page->rsData->RecordCount() > 0)
            boxes.answer({true});
        page->btnUploadClick();
        // The non-numeric price case fixes only the start of its one message. The sheet header is
        // row 1, so C3001, the second data row, is row 3. The same numbering puts X999 on row 3
        // and the repeated B2001 on row 4.
        if (c.boxes.isEmpty()) {
            ASSERT_EQ(boxes.texts().size(), 1);
            EXPECT_TRUE(boxes.texts().value(0).startsWith(u"第3行"_s)) << boxes.texts().value(0).toStdString();
        } else {
            EXPECT_EQ(boxes.texts(), c.boxes);
        }
        // A merge sets B2001, stores the empty S1001 price as 0 and keeps C3001. Every refused
        // import leaves the list as the case before it left it.
        EXPECT_EQ(list("7501"), QString::fromLatin1(c.list7501));
    }
    EXPECT_EQ(list("7502"), u"B2001=2000"_s);  // another class untouched
    // The staging rows for dealer 0 are gone after every import, whether it succeeded or was
    // refused.
    EXPECT_EQ(scalar("select count(*) from cpjg_imp where did='0'"), u"0"_s);
}

TEST_F(PriceListTest, TheSheetMayHoldAtMost5001DataRows)
{
    struct Case {
        int lastRow;
        QString error;
    } cases[] = {{5001, QString()}, {5002, u"错误:最大行数5002>5000行"_s}};
    for (const Case& c : cases) {
        workbook::Sheet sheet;
        for (int r = 1; r <= c.lastRow; ++r)
            sheet.setCell(r, 0, workbook::Cell{workbook::CellKind::Text, u"B2001"_s, 0});
        const PriceSheetRead read = ReadPriceSheet(sheet);
        EXPECT_EQ(read.Error, c.error) << c.lastRow;
        // A refused sheet returns no rows at all, not the first 5000.
        EXPECT_EQ(int(read.Rows.size()), c.error.isEmpty() ? c.lastRow : 0);
    }
}

TEST_F(PriceListTest, AbcClassesStayUniqueAndARenameKeepsDiscountsAndProductClasses)
{
    // The fixture has three ABC classes before the dialog runs.
    auto page = OpenPage<TfrmABCList>();
    EXPECT_EQ(page->rsData->RecordCount(), 3);
    struct Case {
        int mode;
        const char* oldCode;
        const char* bm;
        const char* mc;
        QString box;
    } cases[] = {
        {0, "", "", "D", u"编码不能为空"_s},
        {0, "", "04", "", u"名称不能为空"_s},
        {0, "", "01", "D", u"该编码已经存在"_s},
        {0, "", "04", "B", u"该名称已经存在"_s},
        {1, "01", "02", "A", u"该编码已经存在"_s},
        {1, "01", "01", "A", u"保存成功"_s},  // its own code and name pass
        {1, "01", "01", "A1", u"保存成功"_s},
    };
    // The products of class A are counted before the cases run, because the last case renames A to
    // A1 and the count must move with it.
    const QString productsOfA = scalar("select count(*) from cpabc where abc='A'");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bm);
        TfrmABCEdit dlg;
        // The mode 0 cases carry no old code, so 01 and B clash with existing classes. The mode 1
        // cases edit class 01: its own code and name pass, but 02 belongs to another class.
        dlg.Mode = uint8_t(c.mode);
        dlg.OldCode = QString::fromLatin1(c.oldCode);
        dlg.edtBm->setText(QString::fromLatin1(c.bm));
        dlg.edtMc->setText(QString::fromLatin1(c.mc));
        MessageRecorder boxes;
        dlg.btnOkClick();
        EXPECT_EQ(boxes.texts(), QStringList{c.box});
    }
    // After the rename the products, the dealer 200 discount, the second discount table and the
    // class prices all name A1, and no product is left under A.
    EXPECT_EQ(scalar("select count(*) from cpabc where abc='A1'"), productsOfA);
    EXPECT_NE(productsOfA, u"0"_s);
    EXPECT_EQ(scalar("select count(*) from dealer_abczk where did='200' and abc='A1'"), u"1"_s);
    EXPECT_EQ(scalar("select count(*) from dealer_abczk2 where abc='A1'"), u"1"_s);
    EXPECT_EQ(scalar("select count(*) from cpabcjg where abc='A1'"), u"1"_s);
    EXPECT_EQ(scalar("select count(*) from cpabc where abc='A'"), u"0"_s);
}

}  // namespace
