// The stock lists: the edit window for edit and delete, the delete batch and its stock, and the opening
// stock's list of headers without lines.
#include "stock/ufrmDbdList.h"
#include "stock/ufrmPddList.h"
#include "stock/ufrmQCKCList.h"
#include "tests/stock/StockFixture.h"

class StockListTest : public StockTest {};

TEST_F(StockListTest, EditWindowForEditAndDelete) {
    // The cases bracket each edit window by one day, once for an inside session and once for the
    // shorter window of an outside session. A header with tbk3 set is refused whatever its date.
    struct Case {
        const char* rq;
        bool outWarehouse;
        int tbk3;
        int mode;         // the editor's mode after "修改"
        QString editText;  // the warning before it
        QString deleteText;  // the refusal of "删除"; empty: deleted
    } cases[] = {
        {"2026-11-01", false, 0, 1, "", ""},
        {"2026-10-31", false, 0, 2, "超过修改时限不能修改\r\n", "单据日期超过修改时限不能删除\r\n"},
        {"2026-12-15", true, 0, 1, "", ""},
        {"2026-12-14", true, 0, 2, "超过修改时限不能修改\r\n", "单据日期超过修改时限不能删除\r\n"},
        {"2026-12-01", false, 1, 2, "单据已经同步到财务系统，不能修改。\r\n", "单据已经同步到财务系统，不能删除。\r\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rq) + (c.outWarehouse ? " outside" : "") + (c.tbk3 ? " synced" : ""));
        const QString id = QStringLiteral("W%1").arg(++n);
        exec(QStringLiteral("insert into pdd (id, did, rq, bm, tbk3) values ('%1', '200', '%2 00:00:00', 'PDDW%1', %3)")
                 .arg(id, QString::fromLatin1(c.rq))
                 .arg(c.tbk3));
        // The global must be set before the list opens, and it is cleared at the end of each pass.
        IsOutWarehouse = c.outWarehouse;
        auto page = OpenList<TfrmPddList>();
        // The start date is widened so every inserted header falls inside the query.
        page->edtRq1->SetDate(QDate(2026, 10, 1));
        page->QueryData();
        ASSERT_TRUE(SelectRow(*page->rsData, id));
        int mode = -1;
        // The script takes the modal editor, records its Mode and rejects it, so opening for edit
        // never saves anything.
        ModalScript script([&](QDialog& d) {
            mode = static_cast<TfrmBaseVouch&>(d).Mode;
            return int(QDialog::Rejected);
        });
        MessageRecorder boxes;
        page->btnEditClick();
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(boxes.texts(), c.editText.isEmpty() ? QStringList{} : QStringList{c.editText});
        boxes.clear();
        ASSERT_TRUE(SelectRow(*page->rsData, id));
        // Only a deletable case answers the question with yes. A refused case shows its refusal in
        // place of the question.
        if (c.deleteText.isEmpty()) boxes.answer({true});
        page->btnDelClick();
        // Whether the delete is refused or confirmed, exactly one box appears.
        EXPECT_EQ(boxes.boxes().size(), 1u);
        if (!c.deleteText.isEmpty()) {
            EXPECT_EQ(boxes.single().text, c.deleteText);
        }
        EXPECT_EQ(scalar("select count(*) from pdd where id = '" + id + "'"), c.deleteText.isEmpty() ? "0" : "1");
        IsOutWarehouse = false;
    }
}

TEST_F(StockListTest, DeletesLeaveTheStockOfTheFormula) {
    struct Case {
        // Each factory hands back its list as the common base type, so one loop drives all three
        // lists.
        std::function<std::unique_ptr<TfrmStockDocList>()> open;
        const char* id;
    } cases[] = {
        {[] { return std::unique_ptr<TfrmStockDocList>(OpenList<TfrmPddList>().release()); }, "17011"},
        {[] { return std::unique_ptr<TfrmStockDocList>(OpenList<TfrmDbdList>().release()); }, "17021"},
        {[] { return std::unique_ptr<TfrmStockDocList>(OpenList<TfrmQCKCList>().release()); }, "17003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto page = c.open();
        ASSERT_TRUE(SelectRow(*page->rsData, c.id));
        MessageRecorder boxes;
        boxes.answer({true});
        page->btnDelClick();
        EXPECT_FALSE(SelectRow(*page->rsData, c.id));
        expectStockOfFormula();
    }
    // Deleting the demo stocktake, transfer and opening stock brings this product and batch in
    // warehouse 12 to zero.
    EXPECT_EQ(kc("12", "C3001", "C2406"), 0);
}

TEST_F(StockListTest, OpeningStockListShowsAHeaderWithoutLines) {
    // This header has no lines, so its line count is 0, yet the list still shows it and deletes
    // it.
    exec("insert into qczb (id, did, rq, lx, bm) values ('E1', '200', '2026-12-10 00:00:00', 1, 'QCKC20261210001')");
    auto page = OpenList<TfrmQCKCList>();
    ASSERT_TRUE(SelectRow(*page->rsData, "E1"));
    EXPECT_EQ(page->rsData->FieldByName(u"jls").AsInteger(), 0);
    MessageRecorder boxes;
    boxes.answer({true});
    page->btnDelClick();
    EXPECT_EQ(scalar("select count(*) from qczb where id = 'E1'"), "0");
}

TEST_F(StockListTest, ABatchWithoutItsStockRequestIsCaught) {
    // The comparison with the formula sees a document that reached the tables without a recalculation.
    exec("insert into pddmx (id, ndyf, pddid, did, xh, ckid, cpbm, ph, sl, sjsl, pysl, pksl) "
         "values ('X1', 202612, '17011', '200', 2, '12', 'C3001', 'C2406', 0, 5, 5, 0)");
    EXPECT_NE(testsupport::StoredKc(*server, "200"), testsupport::FormulaKc(*server, "200"));
}
