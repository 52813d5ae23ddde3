// The opening-stock voucher against centrald: numbers, mode 1 after the first save, prices, scan, the
// refusal of an empty voucher and view mode.
#include "stock/ufrmQckc.h"
#include "tests/stock/StockFixture.h"

class QckcTest : public StockTest {};

TEST_F(QckcTest, FirstSaveNumbersTheVoucherAndLaterSavesUpdateIt) {
    // A consignment voucher of the day holds 001 of the same sequence.
    exec("insert into qczb (id, did, rq, lx, bm, zt) values ('K1', '200', '2026-12-15 00:00:00', 2, 'QCKC20261215001', 1)");
    auto f = OpenStockEditor<TfrmQckc>();
    MessageRecorder boxes;
    addLine(*f, {{"cpbm", "C3001"}, {"ph", "C2406"}, {"sl", 3}});
    // The first save draws the number and switches the editor to mode 1, so the second save below
    // rewrites the same header and its lines.
    f->btnSaveClick();
    ASSERT_EQ(boxes.texts(), QStringList{"保存成功"});
    EXPECT_EQ(f->edtBm->text(), "QCKC20261215002");
    EXPECT_EQ(f->Mode, 1);
    addLine(*f, {{"cpbm", "B2001"}, {"ph", "B2405"}, {"sl", 1}});
    f->btnSaveClick();
    EXPECT_EQ(scalar("select count(*) from qczb where did = '200' and bm like 'QCKC20261215%'"), "2");
    EXPECT_EQ(scalar("select count(*) from qckc where zbid = '" + f->VoucherId + "'"), "2");
    // The log holds exactly one insert entry, then one update entry, in id order.
    EXPECT_EQ(scalar("select group_concat(cz, ',') from (select cz from xtrz where bmc = 'qczb' order by id)"),
              "新增期初库存,修改期初库存");
    // C3001 takes the company price, B2001 the price class's; the lines typed without a price.
    EXPECT_EQ(scalar("select group_concat(cpbm || '=' || jg, ',') from (select cpbm, jg from qckc where zbid = '" +
                     f->VoucherId + "' order by xh)"),
              "C3001=300,B2001=2100");
    EXPECT_EQ(f->lblRc->text(), "记录数:2");
    // Checks that the stored stock still agrees with the stock the formula derives from the
    // documents, as in the batch test of the list file.
    expectStockOfFormula();
}

TEST_F(QckcTest, EmptyVoucherIsRefused) {
    auto f = OpenStockEditor<TfrmQckc>();
    MessageRecorder boxes;
    // A voucher with no lines is refused in a single box before any number is drawn, so no header
    // of the day exists afterwards.
    f->btnSaveClick();
    EXPECT_EQ(boxes.single().text, "产品不能为空");
    EXPECT_EQ(scalar("select count(*) from qczb where did = '200' and bm like 'QCKC20261215%'"), "0");
}

TEST_F(QckcTest, ScanMatchesProductBatchAndSerial) {
    auto f = OpenStockEditor<TfrmQckc>();
    MessageRecorder boxes;
    for (const char* barcode : {"6903001000018", "6903001000018", "6901001000011", "6901001000011", "6999999999999"}) {
        f->edtTXM->setText(barcode);
        f->edtTXMKeyPress();
    }
    EXPECT_EQ(f->tbldtl->RecordCount(), 2);
    f->tbldtl->SetRecNo(1);
    EXPECT_EQ(f->tbldtl->FieldByName(u"sl").AsInteger(), 2);
    EXPECT_EQ(boxes.single().text, "该条码产品已经存在");
    EXPECT_EQ(f->lblScanInfo->text(), "条码不存在");
}

TEST_F(QckcTest, ViewModeLoadsTheVoucherReadOnly) {
    // Mode 2 with an id loads an existing voucher. The grid is read-only and both save and import
    // are disabled.
    auto f = OpenStockEditor<TfrmQckc>(2, "17003");
    EXPECT_EQ(f->tbldtl->RecordCount(), 5);
    EXPECT_TRUE(f->grdmx->ReadOnly());
    EXPECT_FALSE(f->btnSave->isEnabled());
    EXPECT_FALSE(f->btnImp1->isEnabled());
    EXPECT_EQ(f->lblRc->text(), "记录数:5");
}
