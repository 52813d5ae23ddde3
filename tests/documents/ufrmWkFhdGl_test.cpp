// The outside-warehouse shipment page against centrald: it opens empty, lists one warehouse's shipments,
// and its discount commands with their refusals, up to the sales note the server procedure makes.
#include "controls/RzBtnEdt.h"
#include "documents/ufrmFhdEditJg.h"
#include "documents/ufrmWkFhdGl.h"

#include <QComboBox>
#include "tests/documents/OrderFixture.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

// Outside warehouse 100 (under the head office) ships to dealer 200 and hospital Y1: F1 has a line partly
// returned, F2 is discounted with 4 - 1 returned of Q3 and 2 of Q1 still open, F3 finished but reversed by
// R3, F4 holds only lines of another company, F5 a plain shipment, H1 to the hospital.
const char* const kData = R"(
insert into dealer (id, did, bm, mc, wkbz) values ('0', '0', '0', 'HO', 0), ('100', '0', 'WK01', '外库', 1),
  ('200', '0', 'D', '经销商', 0);
insert into yy (id, mc) values ('Y1', '人民医院');
insert into ck (id, did, mc) values ('C1', '100', '外库仓');
insert into cp (id, bm, mc, cplb, jg) values ('1', 'Q1', '钻头', '器械产品', 100), ('3', 'Q3', '开口器', '器械产品', 50);
insert into fhd (id, bm, lx, rq, did, did2, hzbz, yhbz, yhwcbz, xsqrbz, chfhdid, shrid, zdrid) values
  ('F1', 'FHD1', 1, '2026-12-15 00:00:00', '100', '200', 0, 0, 0, 0, null, 'R', '8603'),
  ('F2', 'FHD2', 1, '2026-12-15 00:00:00', '100', '200', 0, 1, 0, 0, null, null, '8603'),
  ('F3', 'FHD3', 1, '2026-12-15 00:00:00', '100', '200', 0, 1, 1, 0, null, null, '8603'),
  ('R3', 'FHD3-R', 1, '2026-12-15 00:00:00', '100', '200', 1, 0, 0, 0, 'F3', null, '8603'),
  ('F4', 'FHD4', 1, '2026-12-15 00:00:00', '100', '200', 0, 0, 0, 0, null, null, '8603'),
  ('F5', 'FHD5', 1, '2026-12-15 00:00:00', '100', '200', 0, 0, 0, 0, null, null, '8603'),
  ('H1', 'FHD6', 2, '2026-12-15 00:00:00', '100', 'Y1', 0, 0, 0, 0, null, null, '8603');
insert into fhdmx (id, fhdid, did, did2, xh, ckid, cpbm, ph, sl, fksl, xssl, jg, ssjg, xyjg, jgyh) values
  ('M1', 'F1', '100', '200', 1, 'C1', 'Q1', 'P1', 5, 1, 0, 100, 100, 100, 0),
  ('M2', 'F2', '100', '200', 1, 'C1', 'Q3', 'P3', 4, 1, 0, 50, 45, 50, 5),
  ('M3', 'F2', '100', '200', 2, 'C1', 'Q1', 'P1', 2, 0, 0, 100, 100, 100, 0),
  ('M4', 'F3', '100', '200', 1, 'C1', 'Q1', 'P1', 1, 0, 0, 100, 100, 100, 0),
  ('M5', 'R3', '100', '200', 1, 'C1', 'Q1', 'P1', -1, 0, 0, 100, 100, 100, 0),
  ('M6', 'F4', '999', '200', 1, 'C1', 'Q1', 'P1', 1, 0, 0, 100, 100, 100, 0),
  ('M7', 'F5', '100', '200', 1, 'C1', 'Q1', 'P1', 1, 0, 0, 100, 100, 100, 0),
  ('M8', 'H1', '100', 'Y1', 1, 'C1', 'Q1', 'P1', 1, 0, 0, 100, 100, 100, 0);
)";

// Before each test the fixture starts the server at 2026-12-15 10:00, loads kData and the
// dictionary copy for company 0, opens a back-office session of the head office, and builds and
// initializes the page.
class WkFhdGlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed server clock makes the page's default date and the date inside the sales-note
        // number (XSD20261215) predictable.
        server = StartOrderServer(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        server->exec("mirovell", QString::fromUtf8(kData));
        server->exec("mirovell", CopyDictSql("0"));
        OrderSession();
        DealerId = QStringLiteral("0");
        IsBackOffice = true;
        // ServerTime is set to the server's start time, which the first test reads back as
        // edtRq1's default date.
        ServerTime = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
        page = std::make_unique<TfrmWkFhdGl>();
        // initialize runs only after the session globals above are in place.
        page->initialize();
    }
    void TearDown() override {
        // Teardown runs in reverse of setup, so the page is destroyed while the session and server
        // still exist, and the server is stopped last.
        page.reset();
        ResetSession();
        server.reset();
    }
    // Selects warehouse 100 by both id and caption before querying. Without an id, QueryData shows
    // only the prompt 请选择外库, as the first test checks.
    void query() {
        page->edtKh->SetSID(QStringLiteral("100"));
        page->edtKh->setText(QStringLiteral("外库"));
        page->QueryData();
    }
    // Walks every row from the first and joins "id yhlx" pairs with ", ", for example "F2 优惠-申请中".
    // This leaves the cursor at Eof, so callers must Locate again before acting on a row.
    QString listed() {
        QStringList ids;
        for (page->rsData->First(); !page->rsData->Eof(); page->rsData->Next())
            ids << page->rsData->FieldByName(u"id").AsString() + u' ' + page->rsData->FieldByName(u"yhlx").AsString();
        return ids.join(QStringLiteral(", "));
    }
    using Handler = void (TfrmWkFhdGl::*)();
    // Moves to the shipment by id, queues the answers for confirmation boxes in order, calls the
    // handler through the member pointer, and returns every box text joined with "|". A failed
    // Locate is reported with the id, but the handler still runs on the current row. Example:
    // answers {true} confirm the first question, giving "确认设置为优惠发货单？|设置完成".
    QString run(Handler h, const char* id, std::initializer_list<bool> answers = {}) {
        EXPECT_TRUE(page->rsData->Locate({"id"}, {QString::fromLatin1(id)})) << id;
        MessageRecorder boxes;
        boxes.answer(answers);
        (page.get()->*h)();
        return boxes.texts().join(u'|');
    }
    // count(*) counts sales-note lines, not notes. Each line is "bm:cpbm=sl" in line order. With
    // no lines, coalesce leaves an empty list after the space, giving "0 ".
    QString notes(const char* fhd) {
        return server->scalar("mirovell", QStringLiteral("select count(*) || ' ' || coalesce(group_concat(l, ' '), '') from (select x.bm "
                                                         "|| ':' || m.cpbm || '=' || m.sl l from xsd x join xsdmx m on m.xsdid = x.id "
                                                         "where x.fhdid='%1' order by m.xh)")
                                              .arg(QLatin1String(fhd)));
    }

    std::unique_ptr<testsupport::CentraldInstance> server;
    std::unique_ptr<TfrmWkFhdGl> page;
};

TEST_F(WkFhdGlTest, OpensEmptyAndListsOneWarehouse) {
    // Opening the page runs no query, so the grid has no data until QueryData.
    EXPECT_FALSE(page->rsData->Active());
    EXPECT_EQ(page->edtRq1->Date(), QDate(2026, 12, 15));
    {
        MessageRecorder boxes;
        page->QueryData();
        EXPECT_EQ(boxes.texts().join(u'|'), QStringLiteral("请选择外库"));
    }
    query();
    // F4 is missing because its only line belongs to company 999. H1, the hospital shipment, is
    // listed. F2 (yhbz 1, yhwcbz 0) is 申请中, F3 (both flags 1) is 已完成, and rows without yhbz are
    // 正常.
    EXPECT_EQ(listed(), QStringLiteral("F1 正常, F2 优惠-申请中, F3 优惠-已完成, R3 正常, F5 正常, H1 正常"));
    // Index 2 of the kind box keeps only the discounts still in application.
    page->edtLx->setCurrentIndex(2);
    page->QueryData();
    EXPECT_EQ(listed(), QStringLiteral("F2 优惠-申请中"));
    // jehj sums sl times ssjg over the full quantities, 4×45 + 2×100 = 380, with M2's returned
    // unit still included. xyjehj uses xyjg: 4×50 + 2×100 = 400.
    EXPECT_EQ(page->rsData->FieldByName(u"jehj").AsFloat(), 380);
    EXPECT_EQ(page->rsData->FieldByName(u"xyjehj").AsFloat(), 400);
    // Clicking the grid loads the lines of the current row, and F2 has M2 and M3.
    page->grdCellClick();
    EXPECT_EQ(page->rsDatamx->RecordCount(), 2);
}

// Every refusal comes before any question. F1, the one shipment whose line has fksl, is refused as
// returned. R3 with hzbz 1 is refused as red. F2 already has yhbz 1. Only F5 asks, and it is then
// flagged and logged once in xtrz.
TEST_F(WkFhdGlTest, MarkingAsDiscounted) {
    query();
    EXPECT_EQ(run(&TfrmWkFhdGl::BtnOKClick, "F1"), QStringLiteral("该发货单已经返库"));
    EXPECT_EQ(run(&TfrmWkFhdGl::BtnOKClick, "R3"), QStringLiteral("该发货单为红字发货单不能设置优惠"));
    EXPECT_EQ(run(&TfrmWkFhdGl::BtnOKClick, "F2"), QStringLiteral("该发货单已经设置为优惠发货单"));
    EXPECT_EQ(run(&TfrmWkFhdGl::BtnOKClick, "F5", {true}), QStringLiteral("确认设置为优惠发货单？|设置完成"));
    EXPECT_EQ(server->scalar("mirovell", "select yhbz from fhd where id='F5'"), QStringLiteral("1"));
    EXPECT_EQ(server->scalar("mirovell", "select count(*) from xtrz where cz='设置优惠发货单' and dyid='F5'"), QStringLiteral("1"));
    // No OA approval exists in this data, so editing the now-discounted F5 is refused. F1 without
    // yhbz is refused earlier, for not being discounted.
    EXPECT_EQ(run(&TfrmWkFhdGl::btnEditClick, "F5"), QStringLiteral("OA没有完成审批不能修改"));
    EXPECT_EQ(run(&TfrmWkFhdGl::btnEditClick, "F1"), QStringLiteral("请先设置该发货单为优惠发货单"));
}

// Confirming a sale before finishing is refused. Finishing then creates the note from the open
// quantities: Q3 4 - 1 returned = 3 and Q1 2, so xsslsum 5 and jesum 3×45 + 2×100 = 335. The
// number joins dealer code WK01, the server date and sequence 001, and xsny is 202612.
TEST_F(WkFhdGlTest, FinishingMakesOneSalesNoteOfTheOpenQuantity) {
    query();
    EXPECT_EQ(run(&TfrmWkFhdGl::RzToolButton2Click, "F2"), QStringLiteral("请先设置优惠完成"));
    EXPECT_EQ(run(&TfrmWkFhdGl::RzToolButton1Click, "F2", {true}), QStringLiteral("确认设置为优惠完成？|设置完成"));
    EXPECT_EQ(notes("F2"), QStringLiteral("2 WK01-XSD20261215001:Q3=3 WK01-XSD20261215001:Q1=2"));
    EXPECT_EQ(server->scalar("mirovell", "select yhwcbz || ' ' || xsqrbz || ' ' || xsdbm || ' ' || xsslsum || ' ' || xsny || ' ' || "
                                         "(xsdid = (select id from xsd where fhdid='F2')) from fhd where id='F2'"),
              QStringLiteral("1 1 WK01-XSD20261215001 5 202612 1"));
    EXPECT_EQ(server->scalar("mirovell", "select group_concat(xssl, ' ') from (select xssl from fhdmx where fhdid='F2' order by xh)"),
              QStringLiteral("3 2"));
    EXPECT_EQ(server->scalar("mirovell", "select slsum || ' ' || jesum || ' ' || did2 || ' ' || lx from xsd where fhdid='F2'"),
              QStringLiteral("5 335 200 1"));
    // After finishing, confirming, cancelling and finishing again are each refused with their own
    // message.
    EXPECT_EQ(run(&TfrmWkFhdGl::RzToolButton2Click, "F2"), QStringLiteral("该单据已经做过销售确认"));
    EXPECT_EQ(run(&TfrmWkFhdGl::RzToolButton3Click, "F2"), QStringLiteral("该单据已经做过销售确认，不能取消"));
    EXPECT_EQ(run(&TfrmWkFhdGl::RzToolButton1Click, "F2"), QStringLiteral("已经完成了"));
    // A second call of the procedure leaves the note as it is.
    data::Query q;
    q.SQL = QStringList{QStringLiteral("{call qxrt.sc_xsd_from_yhfhd('F2')}")};
    WebDbTool->ExecSql(q);
    EXPECT_EQ(notes("F2"), QStringLiteral("2 WK01-XSD20261215001:Q3=3 WK01-XSD20261215001:Q1=2"));
    EXPECT_EQ(run(&TfrmWkFhdGl::BtnOKClick, "F2"), QStringLiteral("该发货单已经设置为优惠发货单"));
}

// Setting yhwcbz directly lets the confirm command pass its finished check, so it asks once and
// creates the same note that finishing does. The final count shows the second confirm created no
// further xsd row anywhere.
TEST_F(WkFhdGlTest, ConfirmingAFinishedShipmentMakesItsNoteOnce) {
    query();
    server->exec("mirovell", "update fhd set yhwcbz=1 where id='F2'");
    EXPECT_EQ(run(&TfrmWkFhdGl::RzToolButton2Click, "F2", {true}), QStringLiteral("确定生成销售单？|销售确认完成"));
    EXPECT_EQ(notes("F2"), QStringLiteral("2 WK01-XSD20261215001:Q3=3 WK01-XSD20261215001:Q1=2"));
    EXPECT_EQ(run(&TfrmWkFhdGl::RzToolButton2Click, "F2"), QStringLiteral("该单据已经做过销售确认"));
    EXPECT_EQ(server->scalar("mirovell", "select count(*) from xsd"), QStringLiteral("1"));
}

TEST_F(WkFhdGlTest, ReversedShipmentNamesTheRedNumber) {
    query();
    // F3 is named by R3 through chfhdid, so both cancel and confirm are refused with R3's code
    // FHD3-R, and F3 keeps yhwcbz 1.
    EXPECT_EQ(run(&TfrmWkFhdGl::RzToolButton3Click, "F3"), QStringLiteral("该发货单已经被冲红，冲红单号为:FHD3-R"));
    EXPECT_EQ(run(&TfrmWkFhdGl::RzToolButton2Click, "F3"), QStringLiteral("该发货单已经被冲红，冲红单号为:FHD3-R"));
    // F2 is discounted but not finished, so cancelling is refused for that reason.
    EXPECT_EQ(run(&TfrmWkFhdGl::RzToolButton3Click, "F2"), QStringLiteral("没有设置优惠完成"));
    EXPECT_EQ(server->scalar("mirovell", "select yhwcbz from fhd where id='F3'"), QStringLiteral("1"));
    // The red document gave the goods back: the procedure sells nothing of a reversed shipment.
    data::Query q;
    q.SQL = QStringList{QStringLiteral("{call qxrt.sc_xsd_from_yhfhd('F3')}")};
    WebDbTool->ExecSql(q);
    // The procedure created no note lines for F3, and the next query shows its flags, xsdid and
    // line xssl stay unset.
    EXPECT_EQ(notes("F3"), QStringLiteral("0 "));
    EXPECT_EQ(server->scalar("mirovell", "select coalesce(xsqrbz, 0) || ' ' || coalesce(xsdid, '-') || ' ' || coalesce(xssl, 0) "
                                         "from fhd join fhdmx on fhdmx.fhdid = fhd.id where fhd.id='F3'"),
              QStringLiteral("0 - 0"));
}

// The demo's outside warehouse WK03 as the head office sees it: today's shipments in every discount state.
class WkFhdGlDemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The second argument of StartOrderServer is true and no time is given. The demo login as
        // company 0 must return an empty result.
        server = StartOrderServer(QDateTime(), true);
        ASSERT_EQ(testsupport::LoginAs(*server, QStringLiteral("0"), QStringLiteral("999"), QStringLiteral("admin888")), QString());
        // ServerTime is read only after login, and demo numbers carry this day, as in
        // WK03-FHD<yyyyMMdd><seq>.
        day = ServerTime.toString(QStringLiteral("yyyyMMdd"));
        page = std::make_unique<TfrmWkFhdGl>();
        page->initialize();
        // Warehouse 120 is selected and queried once here, so every test starts on its filled
        // list.
        page->edtKh->SetSID(QStringLiteral("120"));
        page->edtKh->setText(QStringLiteral("华南外库"));
        page->QueryData();
    }
    void TearDown() override {
        // Tests replace the dialog hook, so it is restored first. The page, the session and the
        // server then go in that order.
        TfrmPriceEditDialog::ShowDialog = savedDialog;
        page.reset();
        ResetSession();
        server.reset();
    }
    // Shipment WK03-FHD<day>Seq on the current row.
    QString run(void (TfrmWkFhdGl::*h)(), const char* seq, std::initializer_list<bool> answers = {}) {
        // Shipments are found by their number, built by number(), not by their ids.
        EXPECT_TRUE(page->rsData->Locate({"bm"}, {number("FHD", seq)})) << seq;
        MessageRecorder boxes;
        boxes.answer(answers);
        (page.get()->*h)();
        return boxes.texts().join(u'|');
    }
    // Example: number("XSD", "002") gives "WK03-XSD" + day + "002".
    QString number(const char* kind, const char* seq) const {
        return QStringLiteral("WK03-") + QLatin1String(kind) + day + QLatin1String(seq);
    }
    QString scalar(const QString& sql) { return server->scalar("mirovell", sql); }

    std::unique_ptr<testsupport::CentraldInstance> server;
    std::unique_ptr<TfrmWkFhdGl> page;
    QString day;
    // The hook is captured when the fixture is built, before any test replaces it.
    std::function<void(TfrmPriceEditDialog&)> savedDialog = TfrmPriceEditDialog::ShowDialog;
};

TEST_F(WkFhdGlDemoTest, ListsTheWarehousesShipmentsOfTheDayWithTheirStockBooked) {
    QStringList rows;
    for (page->rsData->First(); !page->rsData->Eof(); page->rsData->Next())
        rows << page->rsData->FieldByName(u"bm2").AsString().right(3) + u' ' + page->rsData->FieldByName(u"yhlx").AsString() + u' ' +
                    page->rsData->FieldByName(u"khmc").AsString();
    EXPECT_EQ(rows.join(u','), QStringLiteral("001 正常 广州骨科专科医院,002 优惠-申请中 广州骨科专科医院,003 优惠-已完成 广州骨科专科医院,"
                                              "004 正常 广州骨科专科医院,005 优惠-已完成 广州骨科专科医院,006 优惠-已完成 广州骨科专科医院"));
    // Opening stock less what left, plus the unused screw returned and the reversed shipment's goods.
    EXPECT_EQ(scalar("select group_concat(k, ' ') from (select cpbm || '=' || sl k from kc where did='120' order by cpbm)"),
              QStringLiteral("B2001=7 C3001=21 S1001=14"));
}

TEST_F(WkFhdGlDemoTest, DiscountWorkflowOnTheDemoShipments) {
    // 004 is refused as returned and 003 as already discounted. Editing 003 is refused because its
    // sale is confirmed. 005 is refused in both commands, naming its reversal 006.
    EXPECT_EQ(run(&TfrmWkFhdGl::BtnOKClick, "004"), QStringLiteral("该发货单已经返库"));
    EXPECT_EQ(run(&TfrmWkFhdGl::BtnOKClick, "003"), QStringLiteral("该发货单已经设置为优惠发货单"));
    EXPECT_EQ(run(&TfrmWkFhdGl::btnEditClick, "003"), QStringLiteral("该发货单已经确认销售不能修改"));
    EXPECT_EQ(run(&TfrmWkFhdGl::RzToolButton3Click, "005"), QStringLiteral("该发货单已经被冲红，冲红单号为:") + number("FHD", "006"));
    EXPECT_EQ(run(&TfrmWkFhdGl::RzToolButton2Click, "005"), QStringLiteral("该发货单已经被冲红，冲红单号为:") + number("FHD", "006"));

    // 修改价格 on the open discounted shipment: its OA approval of 10 % priced in full.
    QString approval;
    // In place of showing the dialog, this hook opens it, records the heading, the OA method and
    // the amount, enters a discount of 10, applies it and saves. A failed save prints the boxes
    // recorded inside the hook.
    TfrmPriceEditDialog::ShowDialog = [&](TfrmPriceEditDialog& d) {
        d.FormShow();
        approval = d.lbldjhm->text() + u' ' + d.edtOajsfs->text() + u' ' + d.edtOayhje->text();
        d.edtJGYH->setValue(10);
        d.Button1Click();
        MessageRecorder boxes;
        EXPECT_TRUE(d.BtnSaveAllClick()) << boxes.texts().join(u'|').toStdString();
    };
    // The empty result means the edit command raises no box of its own.
    EXPECT_EQ(run(&TfrmWkFhdGl::btnEditClick, "002"), QString());
    EXPECT_EQ(approval, QStringLiteral("发货单号：") + number("FHD", "002") + QStringLiteral(" 按折扣计算 630.00"));

    EXPECT_EQ(run(&TfrmWkFhdGl::RzToolButton1Click, "002", {true}), QStringLiteral("确认设置为优惠完成？|设置完成"));
    // The query is keyed by shipment id 49222 and gives the number of distinct notes followed by
    // every line as "bm:cpbm=sl@ssjg".
    const QString notes = QStringLiteral("select count(distinct x.id) || ' ' || group_concat(x.bm || ':' || m.cpbm || '=' || m.sl || '@' || m.ssjg, ' ') "
                                         "from xsd x join xsdmx m on m.xsdid = x.id where x.fhdid='49222'");
    // One note with B2001 2 at 2115 and C3001 5 at 288. Its number shares the day and sequence 002
    // of the shipment.
    const QString expected = QStringLiteral("1 %1:B2001=2@2115 %1:C3001=5@288").arg(number("XSD", "002"));
    EXPECT_EQ(scalar(notes), expected);
    EXPECT_EQ(run(&TfrmWkFhdGl::RzToolButton2Click, "002"), QStringLiteral("该单据已经做过销售确认"));
    data::Query again;
    again.SQL = QStringList{QStringLiteral("{call qxrt.sc_xsd_from_yhfhd('49222')}")};
    // Running the procedure again leaves the note unchanged.
    WebDbTool->ExecSql(again);
    EXPECT_EQ(scalar(notes), expected);
    // Warehouse 120 ends with two notes: the one made here and one other.
    EXPECT_EQ(scalar("select count(*) from xsd where did='120'"), QStringLiteral("2"));
}

}  // namespace
