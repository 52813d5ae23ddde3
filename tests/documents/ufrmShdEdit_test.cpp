// The receipt editor end to end against centrald: ship then receive, return or return to stock, with the
// running columns and the stock checked; receipts without a source; the head-level outside warehouse's
// confirmation; the acceptance voucher and its removal with the receipt.
#include "tests/documents/ufrmShdEditFixture.h"

#include "common/uGridPrint.h"
#include "platform/report/Report.h"

namespace {

using ShdEdit = ShdEditFixture;

// The stock baseline is read after the shipment and the switch to JXS01, so the +3 checked below
// comes from the receipt alone and not from the head office's goods-out.
TEST_F(ShdEdit, ShipThenReceive) {
    login("0");
    const QString fhd = ship(1, "200", "JXS01", {{"10", "S1001", "P2401", 3}});
    login("JXS01");
    const QString before = kc("200", "12", "S1001");
    MessageRecorder boxes;
    TfrmShdEdit& f = openReceipt(1);
    EXPECT_EQ(f.windowTitle(), "收货单");
    EXPECT_EQ(f.lblkh->text(), "供货商");
    // takeShipment loads the picker's SQL for the logged-in dealer and returns false when the
    // shipment is not offered; the ASSERT stops here because every later check reads the lines the
    // pick fills.
    ASSERT_TRUE(takeShipment(fhd));
    ASSERT_EQ(f.tbldtl->RecordCount(), 1);
    EXPECT_EQ(f.tbldtl->FieldByName(u"sl").AsInteger(), 3);
    EXPECT_EQ(f.tbldtl->FieldByName(u"ckid").AsString(), "12");
    EXPECT_EQ(f.tbldtl->FieldByName(u"PP").AsString(), "Belmira");
    // The supplier is filled from the shipment itself, whose sender is the head office logged in
    // as "0" when ship ran.
    EXPECT_EQ(f.edtKh->SID(), "0");
    f.btnSaveClick();
    ASSERT_EQ(boxes.texts(), QStringList{"保存成功"});
    // The receipt is found through its fhdid link, so only the receipt made from this shipment is
    // checked.
    const QString shd = scalar("select id from shd where fhdid='" + fhd + "'");
    const QString bm = scalar("select bm from shd where id='" + shd + "'");
    // Only the prefix is compared: the login code, "SHD" and the server's yyyyMMdd date, with
    // whatever suffix follows left open.
    EXPECT_TRUE(bm.startsWith("JXS01-SHD" + ServerTime.toString("yyyyMMdd"))) << bm.toStdString();
    // group_concat over every line of the shipment gives "3" because the single shipped line was
    // received whole.
    EXPECT_EQ(scalar("select group_concat(yssl) from fhdmx where fhdid='" + fhd + "'"), "3");
    // The receipt's id, number and date and the received total are written back onto the shipment
    // head; joining them with '/' checks all five in one query.
    EXPECT_EQ(scalar("select buyer_shdid || '/' || buyer_shdbm || '/' || date(buyer_shdrq) || '/' || date(shdrq) || '/' || "
                     "ysslsum from fhd where id='" + fhd + "'"),
              shd + "/" + bm + "/" + ServerTime.toString("yyyy-MM-dd") + "/" + ServerTime.toString("yyyy-MM-dd") + "/3");
    // slsum 3 is the received quantity, lx 1 and fhdlx 1 follow the editor and the shipment kind
    // used here, and did2 "0" is the sender.
    EXPECT_EQ(scalar("select slsum || '/' || lx || '/' || did2 || '/' || fhdlx from shd where id='" + shd + "'"), "3/1/0/1");
    EXPECT_EQ(kc("200", "12", "S1001").toInt(), before.toInt() + 3);
    // A fully received shipment drops out of the picker, so it cannot be picked into a second
    // receipt.
    EXPECT_FALSE(takeShipment(fhd));
    // The next receipt starts from a clean form dated by the server.
    EXPECT_TRUE(f.tbldtl->IsEmpty());
    EXPECT_EQ(f.edtRq->Date(), ServerTime.date());
}

// Each row runs the same ship-then-return path: a kind-1 shipment to 201 returned with lx 2 under
// prefix XSTH, and a kind-2 shipment to 7001 returned with lx 3 under prefix FKD.
TEST_F(ShdEdit, SalesReturnAndReturnToStock) {
    login("JXS01");
    struct Row {
        int kind;       // of the shipment
        const char *to, *code;
        int lx;
        const char* prefix;
    };
    for (const Row& r : {Row{1, "201", "JXS02", 2, "XSTH"}, Row{2, "7001", "YY01", 3, "FKD"}}) {
        // The baseline is read again on each pass, so the second row's checks do not depend on the
        // first row's stock moves.
        const QString before = kc("200", "12", "C3001");
        const QString fhd = ship(r.kind, r.to, r.code, {{"12", "C3001", "C2406", 2, "2029-05-31", "/"}});
        EXPECT_EQ(kc("200", "12", "C3001").toInt(), before.toInt() - 2) << r.lx;
        MessageRecorder boxes;
        // prepareReturn copies every open line of the shipment with sl set to its shipped
        // quantity, so the return covers the whole shipment of 2.
        TfrmShdEdit& f = prepareReturn(r.lx, fhd);
        EXPECT_EQ(f.lblTitle->text(), ShdTitle(r.lx));
        // The source shipment cannot be changed, since the return was prepared from that one
        // shipment.
        EXPECT_TRUE(f.edtFhd->isReadOnly());
        ASSERT_EQ(f.tbldtl->RecordCount(), 1);
        EXPECT_EQ(f.tbldtl->FieldByName(u"ckid").AsString(), "12");
        f.btnSaveClick();
        ASSERT_EQ(boxes.texts(), QStringList{"保存成功"}) << r.lx;
        const QString shd = scalar("select id from shd where fhdid='" + fhd + "'");
        const QString bm = scalar("select bm from shd where id='" + shd + "'");
        EXPECT_TRUE(bm.startsWith("JXS01-" + QString::fromLatin1(r.prefix) + ServerTime.toString("yyyyMMdd")));
        // Returns write fksl on the shipment lines, not yssl as a receipt does.
        EXPECT_EQ(scalar("select group_concat(fksl) from fhdmx where fhdid='" + fhd + "'"), "2");
        // fkny is the server month as yyyyMM and fkslsum the returned total of 2.
        EXPECT_EQ(scalar("select fkdid || '/' || fkdbm || '/' || fkny || '/' || fkslsum from fhd where id='" + fhd + "'"),
                  shd + "/" + bm + "/" + ServerTime.toString("yyyyMM") + "/2");
        // The stock is back where it started: minus 2 at shipment, plus 2 at return.
        EXPECT_EQ(kc("200", "12", "C3001"), before) << r.lx;

        // A second return of the same shipment is refused and writes nothing.
        boxes.clear();
        // The second editor replaces the first in receipt; a line of 1 is appended by hand and the
        // save is still refused, leaving a single shd row for the shipment.
        TfrmShdEdit& again = prepareReturn(r.lx, fhd);
        again.tbldtl->Append();
        again.tbldtl->FieldByName(u"ckid").SetString("12");
        again.tbldtl->FieldByName(u"cpbm").SetString("C3001");
        again.tbldtl->FieldByName(u"ph").SetString("C2406");
        again.tbldtl->FieldByName(u"sl").SetInteger(1);
        again.tbldtl->Post();
        again.btnSaveClick();
        EXPECT_EQ(boxes.texts(), QStringList{"该发货单已经返库\r"});
        EXPECT_EQ(scalar("select count(*) from shd where fhdid='" + fhd + "'"), "1");
        // The refusal leaves the save button enabled.
        EXPECT_TRUE(again.btnSave->isEnabled());
    }
}

// Receipts with no source shipment: the supplier is set by hand and the lines come from a barcode
// sheet; the same editor saves twice.
TEST_F(ShdEdit, ReceiptsWithoutSourceArePricedAndTwoSaveInARow) {
    login("JXS01");
    const QString before = kc("200", "12", "C3001");
    MessageRecorder boxes;
    TfrmShdEdit& f = openReceipt(1);
    // Supplier and import are repeated on each pass because a save leaves the form cleared for the
    // next receipt.
    for (int n = 0; n < 2; ++n) {
        f.edtKh->SetSID("0");
        f.edtKh->SetMC(QStringLiteral("总部"));
        // The sheet holds two barcode rows with quantities 2 and 1; chooseFile makes it the file
        // the import asks for.
        chooseFile(writeSheet("r.xlsx", {{"6903001000018", "2"}, {"6901001000011", "1"}}));
        f.btnImport_txmClick();
        ASSERT_EQ(f.tbldtl->RecordCount(), 2) << n;
        EXPECT_EQ(f.tbldtl->FieldByName(u"ckid").AsString(), "12");
        f.btnSaveClick();
        EXPECT_EQ(f.edtRq->Date(), ServerTime.date()) << n;
    }
    EXPECT_EQ(boxes.texts(), (QStringList{"保存成功", "保存成功"}));
    // Two saves made two receipts with distinct numbers, both with no fhdid and dated from the
    // server's today.
    EXPECT_EQ(scalar("select count(*) || '/' || count(distinct bm) from shd where did='200' and lx=1 and fhdid is null and "
                     "rq>=date(ora_sysdate())"),
              "2/2");
    const QString last = f.VoucherId;
    // Ordered by xh, each line shows cpbm, jg and ssjg; fhdmxid is null, shown as '-', since no
    // shipment line stands behind it.
    EXPECT_EQ(scalar("select group_concat(cpbm || ':' || jg || '/' || ssjg || '/' || coalesce(fhdmxid, '-'), ' ') from "
                     "(select * from shdmx where shdid='" + last + "' order by xh)"),
              "C3001:320/288/- S1001:1280/1088/-");
    // jesum is the sum of quantity times ssjg: 2 × 288 + 1 × 1088 = 1664.
    EXPECT_EQ(scalar("select jesum from shd where id='" + last + "'"), "1664");
    // C3001 came in 2 per receipt over two receipts, so +4.
    EXPECT_EQ(kc("200", "12", "C3001").toInt(), before.toInt() + 4);
}

// WK01's dealer has DealerYsdbz set, which brings in the confirmation by scan and the acceptance
// voucher.
TEST_F(ShdEdit, HeadLevelOutsideWarehouseConfirmsEveryLine) {
    login("WK01");
    ASSERT_TRUE(DealerYsdbz);
    // The shipment line gets a barcode so the scans below have something to match.
    exec("update fhdmx set txm='6901001000011' where id='20316'");
    const QString before = kc("100", "11", "S1001");
    MessageRecorder boxes;
    TfrmShdEdit& f = openReceipt(1);
    EXPECT_FALSE(f.btnImport_txm->isVisibleTo(&f));
    ASSERT_TRUE(takeShipment("20306"));
    ASSERT_EQ(f.tbldtl->RecordCount(), 1);
    // With this flag the line arrives unconfirmed: sl 0 and the shipped 10 kept in fhsl.
    EXPECT_EQ(f.tbldtl->FieldByName(u"sl").AsInteger(), 0);
    EXPECT_EQ(f.tbldtl->FieldByName(u"fhsl").AsInteger(), 10);
    const auto& cols = f.grdmx->Columns();
    const int sl = f.grdmx->ColumnOfField(u"sl");
    // ColumnOfField indexes into Columns, so sl must be at least 1 for the column before it to be
    // read.
    ASSERT_GT(sl, 0);
    EXPECT_EQ(cols[size_t(sl) - 1].FieldName, "fhsl");
    // The shipped quantity is shown directly left of the quantity being confirmed.
    EXPECT_EQ(cols[size_t(sl)].Title, "收货数量");

    f.edtYsry->SetSID("R1");
    f.edtYsry->SetMC(QStringLiteral("验收员甲"));
    f.btnSaveClick();
    EXPECT_EQ(boxes.texts(), QStringList{"第1行，收货数量不正确\r"});

    // Scanning one barcode twice confirms the open quantity once; an unknown barcode changes nothing.
    for (int n = 0; n < 2; ++n) {
        f.edtTXM->setText("6901001000011");
        f.edtTXMKeyPress();
        EXPECT_EQ(f.lblScanInfo->text(), "扫码确认成功");
        EXPECT_EQ(f.lblScanInfo->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }
    // Both scans reported success, but the quantity stops at the shipped 10 instead of rising to
    // 20.
    EXPECT_EQ(f.tbldtl->FieldByName(u"sl").AsInteger(), 10);
    // A barcode not on any line of this receipt leaves the lines untouched and turns the message
    // red.
    f.edtTXM->setText("6900000000000");
    f.edtTXMKeyPress();
    EXPECT_EQ(f.lblScanInfo->text(), "本单据未找到此条码");
    EXPECT_EQ(f.lblScanInfo->palette().color(QPalette::WindowText), QColor(Qt::red));

    boxes.clear();
    f.btnSaveClick();
    ASSERT_EQ(boxes.texts(), QStringList{"保存成功"});
    // The inspector's name is saved to the local config under "ysr", which is why the editor still
    // shows it after the save.
    EXPECT_EQ(ReadConfig(QStringLiteral("ysr")), QStringLiteral("验收员甲"));
    const QString shd = scalar("select buyer_shdid from fhd where id='20306'");
    EXPECT_EQ(scalar("select ysry from shd where id='" + shd + "'"), QStringLiteral("验收员甲"));
    EXPECT_EQ(kc("100", "11", "S1001").toInt(), before.toInt() + 10);
    // The server made the acceptance voucher; the next receipt of the editor keeps the inspector.
    EXPECT_EQ(scalar("select jysl from fhdmx where id='20316'"), "10");
    // One acceptance line for the receipt, marked 合格 with all 10 passed.
    EXPECT_EQ(scalar("select count(*) || '/' || min(ysjg) || '/' || sum(hgsl) from ysdmx where ysdid in (select id from ysd "
                     "where shdid='" + shd + "')"),
              "1/合格/10");
    EXPECT_EQ(f.edtYsry->text(), QStringLiteral("验收员甲"));

    // Deleting the receipt takes the voucher and the accepted quantity back with it.
    data::Query del;
    // The delete goes straight through the same SQL builder the list uses, with the receipt,
    // dealer and source shipment.
    del.SQL = ShdDeleteSql({shd, DealerId, 1, "20306", ""});
    WebDbTool->ExecSql(del);
    EXPECT_EQ(scalar("select count(*) from ysd where shdid='" + shd + "'"), "0");
    EXPECT_EQ(scalar("select count(*) from ysdmx where fhdid='20306'"), "0");
    // Both the accepted and the received quantities go back to 0, so the shipment is open again.
    EXPECT_EQ(scalar("select coalesce(jysl, 0) || '/' || coalesce(yssl, 0) from fhdmx where id='20316'"), "0/0");
    // The shipment head's link to the receipt is cleared as well.
    EXPECT_EQ(scalar("select coalesce(buyer_shdid, '-') from fhd where id='20306'"), "-");
}

TEST_F(ShdEdit, AllReceivedByButtonAndReceiptChecks) {
    login("WK01");
    MessageRecorder boxes;
    TfrmShdEdit& f = openReceipt(1);
    ASSERT_TRUE(takeShipment("20306"));
    // btnShuo sets sl to the full open quantity, 10, in one click, without scanning.
    f.btnShuoClick();
    EXPECT_EQ(f.tbldtl->FieldByName(u"sl").AsInteger(), 10);
    f.edtYsry->clear();
    // Text and lookup are both cleared so no inspector id is left behind the empty box.
    f.edtYsry->ClearLookup();
    f.btnSaveClick();
    EXPECT_EQ(boxes.texts(), QStringList{" 验收人员不能为空\r"});
    EXPECT_TRUE(f.btnSave->isEnabled());
    // The refused save wrote nothing: no receipt exists for the shipment.
    EXPECT_EQ(scalar("select count(*) from shd where fhdid='20306'"), "0");
}

TEST_F(ShdEdit, ViewModeLoadsTheSavedReceipt) {
    login("JXS02");
    MessageRecorder boxes;
    // Mode 2 with receipt 20401 opens the saved receipt read-only.
    TfrmShdEdit& f = openReceipt(1, 2, "20401");
    EXPECT_EQ(f.edtFhd->SID(), "20302");
    EXPECT_EQ(f.edtKh->SID(), "0");
    EXPECT_EQ(f.tbldtl->RecordCount(), 3);
    // Both the all-received button and save are disabled, and the load raised no message.
    EXPECT_FALSE(f.btnShuo->isEnabled());
    EXPECT_FALSE(f.btnSave->isEnabled());
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(ShdEdit, PrintsTheMakerFieldsAboveTheSignedGrid) {
    InstallSettings s = Settings();
    s.MakerName = QStringLiteral("Orvane医疗科技有限公司");
    s.ProductionLicenceNo = QStringLiteral("浙食药监械生产许20150001号");
    // The maker's name and licence are installed before login so the printout can take them from
    // the settings.
    SetSettings(s);
    login("JXS02");
    MessageRecorder boxes;
    TfrmShdEdit& fresh = openReceipt(1);
    fresh.btnPrintClick();
    // An unsaved receipt has nothing to print and is refused.
    EXPECT_EQ(boxes.texts(), QStringList{"先保存再打印"});
    // The unsaved editor is dropped before the saved receipt is opened into the same member.
    receipt.reset();

    QStringList texts;
    bool previewed = false;
    // SetReportOutput returns the previous handler; it is put back right after the preview so
    // later printing is unaffected.
    auto old = SetReportOutput([&](const report::PreparedReport& rep, bool preview) {
        // Only the texts of the first page are kept.
        texts = rep.Texts(0);
        previewed = preview;
    });
    TfrmShdEdit& f = openReceipt(1, 2, "20401");
    f.btnPrintPreviewClick();
    SetReportOutput(old);
    EXPECT_TRUE(previewed);
    const QString all = texts.join(u'|');
    EXPECT_TRUE(all.contains(QStringLiteral("收货单号：") + f.edtBm->text())) << all.toStdString();
    // Maker name and licence number share one printed line, separated by spaces.
    EXPECT_TRUE(all.contains(QStringLiteral("生产企业:Orvane医疗科技有限公司        生产许可证号：浙食药监械生产许20150001号")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("供货商："))) << all.toStdString();
}

}  // namespace
