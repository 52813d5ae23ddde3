// The loss-report list of JXS02 against centrald: only its kind-4 documents, the goods-out editor opened
// through the registry, read-only outside the edit window, and deletes refused there and once synced.
#include "forms/base/uFrameRegistry.h"
#include "stock/ufrmBsdList.h"
#include "tests/stock/StockFixture.h"

// Each test starts from a fresh session as JXS02, and TfrmFhdEdit is registered as a lambda that
// records every open request in opened.
class BsdListTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        ResetSession();
        login("JXS02", "999", "jxs2002");
        RegisterDocumentEditor("TfrmFhdEdit", [this](int lx, int mode, const QString& id) {
            // Each request is recorded as kind/mode/id, so "4/1/20305" is kind 4, mode 1, document
            // 20305, and a new document with no id gives "4/0/".
            opened << QStringLiteral("%1/%2/%3").arg(lx).arg(mode).arg(id);
        });
    }
    // act runs a handler against row 20305 and returns the texts of every box shown while it runs;
    // the answers go to the handler's questions in order.
    QStringList act(TfrmBsdList& page, void (TfrmBsdList::*handler)(), std::initializer_list<bool> answers = {}) {
        // The page is queried again first, so changes made with exec since the last query, such as
        // a moved date or a changed flag, are what the handler sees.
        page.QueryData();
        EXPECT_TRUE(SelectRow(*page.rsData, "20305"));
        // The recorder is created after the query, so only the boxes raised by the handler are
        // collected.
        MessageRecorder boxes;
        boxes.answer(answers);
        (page.*handler)();
        return boxes.texts();
    }
    QStringList opened;
};

TEST_F(BsdListTest, ListsOnlyTheCompanysLossReports) {
    // Another kind of JXS02 and another company's loss report in the same month stay out.
    exec("insert into fhd (id, bm, lx, rq, did) values ('42901', 'JXS01-BSD20261202001', 4, '2026-12-02 00:00:00', '200')");
    auto page = OpenList<TfrmBsdList>();
    // The inserted row is kind 4 but belongs to company 200, so a single remaining row shows that
    // the company filter holds.
    ASSERT_EQ(page->rsData->RecordCount(), 1);
    EXPECT_EQ(page->rsData->FieldByName(u"id").AsString(), "20305");
    EXPECT_EQ(page->lblTitle->text(), "报损单");
}

TEST_F(BsdListTest, EditsInsideTheWindowAndOnlyViewsBeforeIt) {
    auto page = OpenList<TfrmBsdList>();
    EXPECT_EQ(act(*page, &TfrmBsdList::btnEditClick), QStringList{});
    EXPECT_EQ(act(*page, &TfrmBsdList::btnNewClick), QStringList{});
    EXPECT_EQ(opened, (QStringList{"4/1/20305", "4/0/"}));

    // With the document dated 2026-10-31 and the list starting on October 1, the row is still
    // listed but lies outside the edit window: edit opens it in mode 2 after the refusal, and
    // delete leaves its line in place.
    exec("update fhd set rq = '2026-10-31 00:00:00' where id = '20305'");
    page->edtRq1->SetDate(QDate(2026, 10, 1));
    EXPECT_EQ(act(*page, &TfrmBsdList::btnEditClick), QStringList{"超过修改时限不能修改\r\n"});
    EXPECT_EQ(opened.last(), "4/2/20305");
    EXPECT_EQ(act(*page, &TfrmBsdList::btnDelClick), QStringList{"超过修改时限不能删除\r\n"});
    EXPECT_EQ(scalar("select count(*) from fhdmx where fhdid = '20305'"), "1");
}

TEST_F(BsdListTest, DeletesAfterTheQuestionUnlessSynced) {
    auto page = OpenList<TfrmBsdList>();
    // tbk3 = 1 makes the delete refuse before any question is asked. Answering no to the question
    // keeps the document, and answering yes removes the header and its lines, writes one log row
    // and empties the list.
    exec("update fhd set tbk3 = 1 where id = '20305'");
    EXPECT_EQ(act(*page, &TfrmBsdList::btnDelClick), QStringList{"单据已经同步到财务系统，不能删除。\r\n"});
    exec("update fhd set tbk3 = 0 where id = '20305'");
    EXPECT_EQ(act(*page, &TfrmBsdList::btnDelClick, {false}), QStringList{"确认要删除该单据吗？"});
    EXPECT_EQ(scalar("select count(*) from fhd where id = '20305'"), "1");
    EXPECT_EQ(act(*page, &TfrmBsdList::btnDelClick, {true}), QStringList{"确认要删除该单据吗？"});
    EXPECT_EQ(scalar("select count(*) from fhd where id = '20305'"), "0");
    EXPECT_EQ(scalar("select count(*) from fhdmx where fhdid = '20305'"), "0");
    EXPECT_EQ(scalar("select count(*) from xtrz where cz = '删除报损单' and dyid = '20305'"), "1");
    EXPECT_EQ(page->rsData->RecordCount(), 0);
    expectStockOfFormula("201");
}
