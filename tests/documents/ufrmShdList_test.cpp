// The receipt, return and purchase-return lists against centrald: the month range, the receipt's delete
// with the rollback of the shipment and of a linked consignment receipt, its refusals, the return list's
// kinds and the purchase return's delete.
#include "tests/documents/FhdListFixture.h"

#include "documents/ShdSql.h"
#include "documents/ufrmCgThdList.h"
#include "documents/ufrmShdEdit.h"
#include "documents/ufrmShdList.h"
#include "documents/ufrmXsThdList.h"

namespace {

// Pages are owned by pages and cleared in TearDown before the base fixture's own teardown.
class ShdList : public FhdListFixture {
protected:
    // JXS02 received shipment 20302 with receipt 20401 on the first of the month.
    void buyer() {
        loginAs("JXS02", "999", "jxs2002");
        // Links receipt 20401's lines to shipment lines, sets each line's lx to 1 and sets ny to
        // the receipt's year and month as one yyyyMM integer.
        exec("update shdmx set fhdmxid='20312' where id='20411'; update shdmx set fhdmxid='20318' where id in ('20412', '20413');"
             "update shdmx set lx=1 where shdid='20401';"
             "update shd set ny=cast(strftime('%Y%m', rq) as integer) where id='20401'");
        // The clock is moved to the receipt's own date, so the list's default month shows it and
        // the edit window is open.
        at(QDate::fromString(scalar("select date(rq) from shd where id='20401'"), Qt::ISODate));
    }
    template <class T>
    T& open() {
        auto* p = new T();
        // The page is owned by pages before initialize runs.
        pages.emplace_back(p);
        p->initialize();
        return *p;
    }
    std::vector<std::unique_ptr<QWidget>> pages;
    void TearDown() override {
        pages.clear();
        FhdListFixture::TearDown();
    }
};

TEST_F(ShdList, DeletingAReceiptRollsTheShipmentBackWithItsConsignmentReceipt) {
    buyer();
    // Adds consignment receipt 40301 with jckcbz 1 and one line of 1 copied from 20411, then links
    // it from 20401 through jckcshdid.
    exec("insert into shd (id, bm, lx, rq, ny, did, did2, jckcbz) select '40301', 'JC1', 1, rq, ny, did, did2, 1 from shd where id='20401';"
         "insert into shdmx (id, shdid, did, xh, ckid, cpbm, ph, sl, ndyf, lx) select '40302', '40301', did, 1, ckid, cpbm, ph, 1, ndyf, 1 "
         "from shdmx where id='20411';"
         "update shd set jckcshdid='40301' where id='20401'");
    // Stock is recalculated before the baseline so the -9 compares against settled figures.
    recalc("201");
    const int before = kc("201", "201FHCK");
    TfrmShdList& f = open<TfrmShdList>();
    EXPECT_EQ(f.edtnd->itemText(0), "2015");
    // The year list runs from 2015 to the server's current year, and the month starts on the
    // server's month.
    EXPECT_EQ(f.edtnd->itemText(f.edtnd->count() - 1), QString::number(ServerTime.date().year()));
    EXPECT_EQ(f.edtyf->currentData().toInt(), ServerTime.date().month());
    ASSERT_TRUE(f.rsData->Locate({"id"}, {QString("20401")}));
    EXPECT_EQ(f.rsData->FieldByName(u"sl").AsInteger(), 12);
    MessageRecorder boxes;
    boxes.answer({true});
    f.btnDelClick();
    EXPECT_EQ(boxes.texts(), QStringList{"确认要删除该单据吗？"});
    // The two counts are joined as text, so "00" means both are zero.
    EXPECT_EQ(scalar("select count(*) from shd where id in ('20401', '40301')") + scalar("select count(*) from shdmx where shdid in ('20401', '40301')"),
              "00");
    // Both shipment lines, in xh order, have their received quantity set back to 0.
    EXPECT_EQ(scalar("select group_concat(yssl) from (select yssl from fhdmx where fhdid='20302' order by xh)"), "0,0");
    EXPECT_EQ(scalar("select coalesce(buyer_shdid, '-') || '/' || coalesce(shdrq, '-') || '/' || ysslsum from fhd where id='20302'"), "-/-/0");
    EXPECT_EQ(kc("201", "201FHCK"), before - 9);  // both receipts' S1001
    data::Query picker;
    picker.SQL = QStringList{ShdShipmentPickerSql("201")};
    WebDbTool->OpenSql(picker);
    // The rolled-back shipment is offered again in dealer 201's picker.
    EXPECT_TRUE(picker.Locate({"id"}, {QString("20302")}));
    EXPECT_TRUE(f.btnDel->isEnabled());
}

// The cases run in order and share state: the second moves the clock a day on and the third keeps
// that clock and adds tbk3, so its message carries both reasons.
TEST_F(ShdList, ReceiptDeleteRefusalsAndTheReadOnlyEdit) {
    buyer();
    exec("insert into shd (id, bm, lx, rq, ny, did, did2, jckcbz) select '40311', 'JC2', 1, rq, ny, did, did2, 1 from shd where id='20401';"
         "insert into shdmx (id, shdid, did, xh, ckid, cpbm, ph, sl, ndyf, lx) select '40312', '40311', did, 1, ckid, cpbm, ph, 1, ndyf, 1 "
         "from shdmx where id='20411'");
    TfrmShdList& f = open<TfrmShdList>();
    struct Case {
        const char* id;
        std::function<void()> before;
        QString error;
    };
    for (const Case& c : {Case{"40311", [] {}, "代销库收货单系统自动生成,不能删除\r\n"},
                          Case{"20401", [this] { at(ServerTime.date().addDays(1)); }, "单据日期超过修改时限\r\n"},
                          Case{"20401", [this] { exec("update shd set tbk3=1 where id='20401'"); }, "单据日期超过修改时限\r\n已经同步到k3系统,不能删除\r\n"}}) {
        c.before();
        f.QueryData();
        ASSERT_TRUE(f.rsData->Locate({"id"}, {QString(c.id)}));
        MessageRecorder boxes;
        f.btnDelClick();
        EXPECT_EQ(boxes.single().text, c.error) << c.id;
        // Each refused delete leaves the receipt in place.
        EXPECT_EQ(scalar("select count(*) from shd where id='" + QString(c.id) + "'"), "1");
    }
    std::vector<int> modes;
    // The script records the editor's Mode and rejects the dialog instead of showing it.
    ModalScript script([&](QDialog& d) {
        if (auto* e = qobject_cast<TfrmShdEdit*>(&d)) modes.push_back(e->Mode);
        return int(QDialog::Rejected);
    });
    MessageRecorder boxes;
    // The current row is still 20401 from the last case, so the warning names both the no-edit
    // rule and the tbk3 flag.
    f.btnEditClick();
    EXPECT_EQ(boxes.single().text, "收货单禁止修改，可以删除后重新录入\r\n已经同同步到k3,不能修改\r\n");
    // After the warning the receipt still opens, read-only in mode 2.
    EXPECT_EQ(modes, std::vector<int>{2});
}

TEST_F(ShdList, ReturnListShowsBothKindsByNumberAndADealerFilterHidesHospitalReturns) {
    headOffice();
    at({2026, 6, 10});
    // Two returns: R-B with lx 2, hzbz 1 and source shipment 20302; R-A with lx 3, hzbz 0 and no
    // source.
    exec("insert into shd (id, bm, lx, rq, did, did2, fhdid, hzbz) values ('40321', 'R-B', 2, '2026-06-10', '0', '201', '20302', 1),"
         " ('40322', 'R-A', 3, '2026-06-09', '0', '7003', null, 0);"
         "insert into shdmx (id, shdid, did, xh, ckid, cpbm, ph, sl, ssjg, lx) values ('40323', '40321', '0', 1, '10', 'S1001', 'P2401', 1, 100, 2),"
         " ('40324', '40322', '0', 1, '10', 'S1001', 'P2401', 2, 100, 3)");
    TfrmXsThdList& f = open<TfrmXsThdList>();
    // The head office's return list has no delete.
    EXPECT_FALSE(f.btnDel->isVisibleTo(&f));
    f.edtRq1->SetDate({2026, 6, 1});
    f.edtRq2->SetDate({2026, 6, 30});
    f.QueryData();
    QStringList numbers;
    for (f.rsData->First(); !f.rsData->Eof(); f.rsData->Next()) numbers << f.rsData->FieldByName(u"bm").AsString();
    // Rows come ordered by number, so R-A precedes R-B though R-B is dated later.
    EXPECT_EQ(numbers, (QStringList{"R-A", "R-B"}));
    ASSERT_TRUE(f.rsData->Locate({"id"}, {QString("40321")}));
    // jehj 100 is quantity 1 × ssjg 100.
    EXPECT_EQ(f.rsData->FieldByName(u"jehj").AsString(), "100");
    std::vector<std::pair<int, int>> opened;
    ModalScript script([&](QDialog& d) {
        if (auto* e = qobject_cast<TfrmFhdEdit*>(&d)) opened.emplace_back(e->Lx, e->Mode);
        return int(QDialog::Rejected);
    });
    // N2Click on 40321 opens its source shipment in a kind-1 editor in view mode 2.
    f.N2Click();
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{1, 2}}));
    f.edtKh->SetSID("201");
    f.edtKh->setText("JXS02");
    f.QueryData();
    // With the dealer set to 201 only one of the two returns is left.
    EXPECT_EQ(f.rsData->RecordCount(), 1);
}

TEST_F(ShdList, PurchaseReturnDeleteWithinTheWindowRecalculatesTheStock) {
    loginAs("JXS02", "999", "jxs2002");
    at({2026, 6, 10});
    recalc("201");
    const int before = kc("201", "201FHCK");
    // This is the list fixture's own ship helper, making purchase return 40331; the shipping store
    // 201FHCK drops by 1.
    ship("40331", "201", "200", "201FHCK", 1, 3);
    ASSERT_EQ(kc("201", "201FHCK"), before - 1);
    TfrmCgThdList& f = open<TfrmCgThdList>();
    EXPECT_EQ(f.lblTitle->text(), "采购退货单管理");
    {
        // A return flagged tbk3 is refused; the flag is cleared again inside the block so later
        // steps are not affected.
        exec("update fhd set tbk3=1 where id='40331'");
        ASSERT_TRUE(f.rsData->Locate({"id"}, {QString("40331")}));
        MessageRecorder boxes;
        f.btnDelClick();
        EXPECT_EQ(boxes.single().text, "单据已经同步到财务系统，不能删除。\r\n");
        exec("update fhd set tbk3=0 where id='40331'");
    }
    {
        // With the clock at the later date the delete is past its window; the clock is then set
        // back to a date the window still allows.
        at({2026, 8, 10});
        f.QueryData();
        ASSERT_TRUE(f.rsData->Locate({"id"}, {QString("40331")}));
        MessageRecorder boxes;
        f.btnDelClick();
        EXPECT_EQ(boxes.single().text, "超过修改时限不能删除\r\n");
        at({2026, 7, 31});
    }
    f.QueryData();
    ASSERT_TRUE(f.rsData->Locate({"id"}, {QString("40331")}));
    MessageRecorder boxes;
    boxes.answer({true});
    f.btnDelClick();
    EXPECT_EQ(boxes.texts(), QStringList{"确认要删除该退货单吗？"});
    // "00": neither the return head nor its lines remain.
    EXPECT_EQ(scalar("select count(*) from fhd where id='40331'") + scalar("select count(*) from fhdmx where fhdid='40331'"), "00");
    // The deleted return's 1 goes back to the store, restoring the baseline.
    EXPECT_EQ(kc("201", "201FHCK"), before);
    // The delete leaves one log row naming the return.
    EXPECT_EQ(scalar("select count(*) from xtrz where cz='删除采购退货单' and dyid='40331'"), "1");
}

}  // namespace
