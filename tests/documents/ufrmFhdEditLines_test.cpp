// Line entry of the goods-out editor and its dialogs: the barcode and consumption imports, the scan partner,
// the new-line defaults, the return-request picker, the transfer-taker and return-line pickers and the
// ten-tick prompt.
#include "tests/documents/ufrmFhdEditFixture.h"

#include "documents/ufrmSelectDhrxx.h"
#include "documents/ufrmWkFhdTip10s.h"
#include "forms/base/ufrmSelectFhcp.h"

namespace {

using FhdLines = FhdEditFixture;

// Makes n identical rows of one barcode with quantity 1, placed under writeSheet's header row.
std::vector<QStringList> Barcodes(int n) {
    return std::vector<QStringList>(size_t(n), QStringList{"6903001000018", "1"});
}

TEST_F(FhdLines, BarcodeImportKeepsTheRowLimitAndNamesTheRowsItDrops) {
    login("JXS01");
    MessageRecorder boxes;
    TfrmFhdEdit& f = open(4);
    // 2001 data rows load with no box, and the first line takes warehouse 12 and its storage text
    // from the product.
    chooseFile(writeSheet("2001.xlsx", Barcodes(2001)));
    f.btnImport_txmClick();
    EXPECT_EQ(boxes.texts(), QStringList{});
    ASSERT_EQ(f.tbldtl->RecordCount(), 2001);
    EXPECT_EQ(f.tbldtl->FieldByName(u"ckid").AsString(), "12");
    EXPECT_EQ(f.tbldtl->FieldByName(u"cctj").AsString(), QStringLiteral("见说明书"));

    // Queues a yes for the question the import asks once lines exist. A sheet of 2002 rows is then
    // refused with its count, and the 2001 lines stay.
    boxes.answer({true});
    chooseFile(writeSheet("2002.xlsx", Barcodes(2002)));
    f.btnImport_txmClick();
    EXPECT_EQ(boxes.texts().last(), QStringLiteral("错误:最大行数2002>2000行"));
    EXPECT_EQ(f.tbldtl->RecordCount(), 2001);

    boxes.clear();
    boxes.answer({true});
    // A sheet with only the header row is refused in the same way and leaves the lines unchanged.
    chooseFile(writeSheet("empty.xlsx", {}));
    f.btnImport_txmClick();
    EXPECT_EQ(boxes.texts().last(), QStringLiteral("导入文件没有数据行，表单未改变"));
    EXPECT_EQ(f.tbldtl->RecordCount(), 2001);

    boxes.clear();
    boxes.answer({true});
    // The known barcode keeps its quantity of 2 and replaces the earlier lines. The unknown
    // barcode is dropped and named as 第2行 in a second box, after the question.
    chooseFile(writeSheet("mixed.xlsx", {{"6903001000018", "2"}, {"6900000000000", "1"}}));
    f.btnImport_txmClick();
    ASSERT_EQ(f.tbldtl->RecordCount(), 1);
    EXPECT_EQ(f.tbldtl->FieldByName(u"sl").AsInteger(), 2);
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_TRUE(boxes.texts()[1].contains("第2行 条码6900000000000")) << boxes.texts()[1].toStdString();
}

TEST_F(FhdLines, ConsumptionImportStopsAtAnEmptyBatchAndSendsNothing) {
    login("JXS02");
    MessageRecorder boxes;
    TfrmFhdEdit& f = open(6);
    // Counts the server log before the import, so the requests made by the failed import can be
    // measured.
    const int requests = int(server->logLines().size());
    // The fourth data row has no batch and is reported as 第5行, so this import counts the header as
    // row 1. Nothing reaches imp_ph and no line is added.
    chooseFile(writeSheet("dx.xlsx", {{"B2001", "B2405", "1"}, {"B2001", "B2405", "1"}, {"B2001", "B2405", "1"},
                                      {"B2001", "", "1"}}));
    f.btnDxImpClick();
    EXPECT_EQ(boxes.texts(), QStringList{"第5行，批号不能为空"});
    EXPECT_EQ(scalar("select count(*) from imp_ph"), "0");
    // Only the batch id was drawn.
    EXPECT_LE(int(server->logLines().size()) - requests, 1);
    EXPECT_TRUE(f.tbldtl->IsEmpty());

    boxes.clear();
    // The unknown product Z9999 is dropped without a box, yet imp_ph ends with two rows for dealer
    // 201 and kind JCKCXH.
    chooseFile(writeSheet("dx2.xlsx", {{"B2001", "B2405", "2"}, {"Z9999", "X", "1"}}));
    f.btnDxImpClick();
    EXPECT_EQ(boxes.texts(), QStringList{});
    ASSERT_EQ(f.tbldtl->RecordCount(), 1);
    EXPECT_EQ(f.tbldtl->FieldByName(u"ckid").AsString(), "201JCKC");
    EXPECT_EQ(f.tbldtl->FieldByName(u"sl").AsInteger(), 2);
    EXPECT_EQ(scalar("select count(*) from imp_ph where did='201' and lx='JCKCXH'"), "2");

    // Zero consumption empties the lines.
    f.chkDxLsb->setChecked(true);
    // The click handler runs after the box is set, as a user's click would.
    f.chkDxLsbClick();
    EXPECT_TRUE(f.tbldtl->IsEmpty());
}

TEST_F(FhdLines, ScanNeedsTheCounterPartyAndNewLinesTakeTheDefaults) {
    // The licence number is installed before the form opens, so new lines can copy it.
    InstallSettings s = Settings();
    s.TradingLicenceNo = QStringLiteral("浙食药监械经营许20150001号");
    SetSettings(s);
    login("JXS01");
    MessageRecorder boxes;
    TfrmFhdEdit& f = open(2);
    f.edtTXM->setText("6903001000018");
    // On a kind 2 form with no customer chosen, the scan is refused with a box.
    f.edtTXMKeyPress();
    EXPECT_EQ(boxes.texts(), QStringList{"请先选择经销商"});
    addLine({"12", "S1001", "P2401", 1});
    // The second line has its code in lower case. xh numbers the lines in entry order, and each
    // line gets its own pp.
    addLine({"12", "s1001", "P2401", 1});
    f.tbldtl->First();
    EXPECT_EQ(f.tbldtl->FieldByName(u"pp").AsString(), "Belmira");
    EXPECT_EQ(f.tbldtl->FieldByName(u"xh").AsInteger(), 1);
    // JYXKZH is checked only where the detail table has that field.
    if (f.tbldtl->FindField(u"JYXKZH")) {
        EXPECT_EQ(f.tbldtl->FieldByName(u"JYXKZH").AsString(), s.TradingLicenceNo);
    }
    f.tbldtl->Next();
    EXPECT_EQ(f.tbldtl->FieldByName(u"pp").AsString(), "Orvane");
    EXPECT_EQ(f.tbldtl->FieldByName(u"xh").AsInteger(), 2);
}

TEST_F(FhdLines, ReturnRequestPickerOffersEachAcceptedRequestOnce) {
    login("JXS02");
    data::Query q;
    // With no current document, the picker for JXS02 offers only request 20203.
    q.SQL = QStringList{FhdReturnRequestPickerSql(DealerId, QString())};
    WebDbTool->OpenSql(q);
    QStringList ids;
    for (int r = 0; r < q.RecordCount(); ++r) ids << q.StringAt(r, q.FieldIndex(u"id"));
    // 20201 applied only, 20202 returned by a live purchase return, 20204 reversed.
    EXPECT_EQ(ids, QStringList{"20203"});
    // Passing document 20304 widens the list to two rows.
    q.SQL = QStringList{FhdReturnRequestPickerSql(DealerId, "20304")};
    WebDbTool->OpenSql(q);
    EXPECT_EQ(q.RecordCount(), 2);
}

TEST_F(FhdLines, TransferTakerPickerListsTheLiveTakersOfTheCustomer) {
    login("JXS01");
    MessageRecorder boxes;
    // For dealer 200 the picker holds two takers. For dealer 201, confirming without a choice
    // raises a box.
    TfrmSelectDhrxx p;
    p.DealerId = "200";
    p.FormShow();
    EXPECT_EQ(p.rsData.RecordCount(), 2);
    p.DealerId = "201";
    p.FormShow();
    p.btnOkClick();
    EXPECT_EQ(boxes.texts(), QStringList{"请选择调货人信息"});
}

TEST_F(FhdLines, ReturnLinePickerChecksTheQuantities) {
    login("JXS02");
    MessageRecorder boxes;
    TfrmSelectFhcp p;
    // Shipment 20303 has one line with 2 shipped. OK refuses first an empty quantity, then a
    // quantity of 3, which is above the 2 shipped.
    p.FhdId = "20303";
    p.FormShow();
    ASSERT_EQ(p.tblmain->RecordCount(), 1);
    EXPECT_EQ(p.tblmain->FieldByName(u"fhsl").AsInteger(), 2);
    boxes.answer({true});
    p.btnOkClick();
    EXPECT_EQ(boxes.texts().last(), QStringLiteral("选择录入返货数量"));
    p.tblmain->Edit();
    p.tblmain->FieldByName(u"sl").SetInteger(3);
    p.tblmain->Post();
    boxes.answer({true});
    p.btnOkClick();
    EXPECT_EQ(boxes.texts().last(), QStringLiteral("返库数量不能大于发货数量"));
    // btnAll asks twice. Both yes answers fill the quantity with the shipped 2, and OK then
    // accepts.
    boxes.answer({true, true});
    p.btnAllClick();
    EXPECT_EQ(p.tblmain->FieldByName(u"sl").AsInteger(), 2);
    p.btnOkClick();
    EXPECT_EQ(p.result(), QDialog::Accepted);
}

TEST_F(FhdLines, MismatchPromptEnablesItsConfirmationAfterTenTicks) {
    TfrmWkFhdTip10s tip;
    // Stopping the timer lets the loop drive each tick by calling the handler directly.
    tip.Timer1->stop();
    EXPECT_FALSE(tip.btnOk->isEnabled());
    EXPECT_TRUE(tip.btnCancel->isEnabled());
    QStringList shown;
    // Ticks one to nine show the countdown from 9 down to 1. The tenth tick hides the label and
    // enables OK, while Cancel is enabled from the start.
    for (int i = 0; i < 10; ++i) {
        tip.Timer1Timer();
        if (!tip.lblTime->isHidden()) shown << tip.lblTime->text();
        EXPECT_EQ(tip.btnOk->isEnabled(), i == 9) << i;
    }
    EXPECT_EQ(shown, (QStringList{"9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_TRUE(tip.lblTime->isHidden());
}

}  // namespace
