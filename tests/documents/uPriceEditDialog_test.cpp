// The price dialogs against centrald: the whole-document percentage, the two products that never carry a
// discount, the save against the OA amount, the refusals at save, and the Excel update.
#include "controls/RzEdit.h"
#include "documents/ufrmDdEditJg.h"
#include "documents/ufrmFhdEditJg.h"
#include "tests/documents/DeviceOrderFixture.h"
#include "tests/support/MessageRecorder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Order D (open discount) and shipment F, each with a line of 0.125, one of the undiscounted product and
// one of 2 x 50.
const char* const kData = R"(
insert into dealer (id, did, bm, mc, wkbz) values ('100', '0', 'WK', '外库', 1), ('200', '0', 'D', 'D', 0);
insert into ck (id, did, mc) values ('C1', '100', '外库仓');
insert into cp (id, bm, mc, cplb, jg) values ('1', 'Q1', '钻头', '器械产品', 1), ('2', '214200014', '运费', '器械产品', 50),
  ('3', 'Q3', '开口器', '器械产品', 50);
insert into dd (id, did, sjdid, bm, tjsj, ddzt, ddlb, lx, yhbz, yhwcbz, tbbz) values
  ('D', '200', '0', 'DD20261210001', '2026-12-10 10:00:00', 0, 0, 2, 1, 0, 0);
insert into ddmx (id, ddid, did, cpbm, sl, jg, ssjg, xyjg, jgyh) values
  ('L1', 'D', '200', 'Q1', 1, 0.125, 0.125, 0.125, 0), ('L2', 'D', '200', '214200014', 1, 50, 50, 50, 0),
  ('L3', 'D', '200', 'Q3', 2, 50, 50, 50, 0);
insert into fhd (id, bm, lx, rq, did, did2, yhbz, yhwcbz, xsqrbz) values
  ('F', 'FHD20261210001', 1, '2026-12-10 00:00:00', '100', '200', 1, 0, 0);
insert into fhdmx (id, fhdid, did, did2, xh, ckid, cpbm, sl, jg, ssjg, xyjg, jgyh) values
  ('M1', 'F', '100', '200', 1, 'C1', 'Q1', 1, 0.125, 0.125, 0.125, 0),
  ('M2', 'F', '100', '200', 2, 'C1', '214200014', 1, 50, 50, 50, 0),
  ('M3', 'F', '100', '200', 3, 'C1', 'Q3', 2, 50, 50, 50, 0);
)";

// The fixture sets the server clock to 15 December 2026 10:00 and loads the data into the mirovell
// database, while the OA confirmations live in esapp. It runs the session as head office, dealer
// '0'.
class PriceEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = StartOrderServer(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        server->exec("mirovell", QString::fromUtf8(kData));
        server->exec("mirovell", CopyDictSql("0"));
        OrderSession();
        DealerId = QStringLiteral("0");
    }
    void TearDown() override {
        order.reset();
        shipment.reset();
        ResetSession();
        server.reset();
    }
    // Each OA row has a fixed discount of 0.9; only its calculation mode and amount vary.
    void oa(const char* no, const char* mode, const char* amount) {
        server->exec("esapp", QStringLiteral("insert into OA优惠确认 (单号, 优惠计算方式, 折扣, 优惠金额) values ('%1', '%2', 0.9, %3)")
                                  .arg(QLatin1String(no), QString::fromUtf8(mode), QLatin1String(amount)));
    }
    TfrmDdEditJg& openOrder() {
        order = std::make_unique<TfrmDdEditJg>();
        order->OrderId = QStringLiteral("D");
        order->OrderNo = QStringLiteral("DD20261210001");
        order->FormShow();
        return *order;
    }
    TfrmFhdEditJg& openShipment() {
        shipment = std::make_unique<TfrmFhdEditJg>();
        shipment->ShipmentId = QStringLiteral("F");
        shipment->ShipmentNo = QStringLiteral("FHD20261210001");
        shipment->FormShow();
        return *shipment;
    }
    // The unit discount jgyh2 of every line is printed to three decimals, in the table's current
    // order.
    static QString discounts(TfrmPriceEditDialog& d) {
        QStringList out;
        for (d.tbldtl->First(); !d.tbldtl->Eof(); d.tbldtl->Next())
            out << QString::number(d.tbldtl->FieldByName(u"jgyh2").AsFloat(), 'f', 3);
        return out.join(u' ');
    }
    static void type(TfrmPriceEditDialog& d, const char* code, double jgyh) {
        ASSERT_TRUE(d.tbldtl->Locate({"cpbm"}, {QString::fromLatin1(code)}));
        d.tbldtl->Edit();
        d.tbldtl->FieldByName(u"jgyh2").SetFloat(jgyh);
        d.tbldtl->Post();
    }
    // Every sheet gets a new file name in the temporary directory, so cases never reuse a file.
    // The filler adds that many extra rows.
    QString sheet(const std::vector<std::pair<QString, QString>>& rows, int filler = 0) {
        const QString path = dir.filePath(QStringLiteral("in%1.xlsx").arg(++files));
        WriteImportSheet(path, rows, filler);
        return path;
    }

    std::unique_ptr<testsupport::CentraldInstance> server;
    std::unique_ptr<TfrmDdEditJg> order;
    std::unique_ptr<TfrmFhdEditJg> shipment;
    QTemporaryDir dir;
    int files = 0;
};

// The percentage of each price becomes the unit discount, rounded to cents with halves to even. At
// 100%, 0.125 gives 0.12 and Q3 gives 50. At 10%, 0.0125 gives 0.01 and Q3 gives 5. The total is
// discount times quantity: 0.12 + 2×50 = 100.12 and 0.01 + 2×5 = 10.01. Product 214200014 stays 0,
// even when a value is typed into it.
TEST_F(PriceEditTest, WholeOrderPercentageRoundsHalvesToEvenAndSkipsTheFreeProducts) {
    struct Case {
        int pct;
        const char* discounts;  // 214200014, Q1, Q3 (lines ordered by code)
        double total;
    } cases[] = {{0, "0.000 0.000 0.000", 0}, {100, "0.000 0.120 50.000", 100.12}, {10, "0.000 0.010 5.000", 10.01}};
    TfrmDdEditJg& d = openOrder();
    for (const Case& c : cases) {
        d.edtJGYH->setValue(c.pct);
        d.Button1Click();
        EXPECT_EQ(discounts(d), QString::fromLatin1(c.discounts)) << c.pct;
        EXPECT_NEAR(d.DiscountTotal(), c.total, 1e-9) << c.pct;
    }
    type(d, "214200014", 5);
    EXPECT_EQ(d.tbldtl->FieldByName(u"jgyh2").AsFloat(), 0);
}

// The OA amount is 100.00. Q3 at 50×2 plus Q1 at 0.01 makes 100.01 and is refused, while Q1 at
// 0.004 makes 100.004 and saves. Each ssjg is jg minus the discount, so 0.125 − 0.004 = 0.121 and
// 50 − 50 = 0, and the order total is 0.121 + 50 + 2×0 = 50.121.
TEST_F(PriceEditTest, SavesOnlyWhenTheDiscountsMatchTheOaAmount) {
    oa("DD20261210001", "按金额计算", "100.00");
    TfrmDdEditJg& d = openOrder();
    EXPECT_EQ(d.edtOayhje->text(), QStringLiteral("100.00"));
    MessageRecorder boxes;
    type(d, "Q3", 50);
    type(d, "Q1", 0.01);
    EXPECT_FALSE(d.BtnSaveAllClick());
    EXPECT_EQ(boxes.texts().join(u'|'), QStringLiteral("优惠金额<>OA优惠金额，不能保存"));
    boxes.clear();
    type(d, "Q1", 0.004);
    EXPECT_TRUE(d.BtnSaveAllClick());
    EXPECT_EQ(boxes.texts().join(u'|'), QStringLiteral("保存成功"));
    EXPECT_EQ(server->scalar("mirovell", "select group_concat(r, ', ') from (select id || ' ' || printf('%.3f', jgyh) || ' ' || "
                                         "printf('%.3f', ssjg) r from ddmx where ddid='D' order by id)"),
              QStringLiteral("L1 0.004 0.121, L2 0.000 50.000, L3 50.000 0.000"));
    EXPECT_EQ(server->scalar("mirovell", "select printf('%.3f', jehj) from dd where id='D'"), QStringLiteral("50.121"));

    // Accepted meanwhile: the prices stay as saved.
    server->exec("mirovell", "update dd set ddzt=2 where id='D'");
    boxes.clear();
    EXPECT_FALSE(d.BtnSaveAllClick());
    EXPECT_EQ(boxes.texts().join(u'|'), QStringLiteral("已经受理不能修改"));
}

// In by-discount mode the unit-discount column is read-only. The 10% fill gives 10.01, which
// equals the OA amount, so the save goes through.
TEST_F(PriceEditTest, CalculationByDiscountLocksTheUnitDiscount) {
    oa("DD20261210001", "按折扣计算", "10.01");
    TfrmDdEditJg& d = openOrder();
    EXPECT_EQ(d.edtOajsfs->text(), QStringLiteral("按折扣计算"));
    EXPECT_TRUE(d.grd->Columns()[size_t(d.grd->ColumnOfField(u"jgyh2"))].ReadOnly);
    d.edtJGYH->setValue(10);
    d.Button1Click();
    MessageRecorder boxes;
    EXPECT_TRUE(d.BtnSaveAllClick());
}

// A unit discount below 0 or above the agreed price of 50 aborts the post and shows the message
// once for each try.
TEST_F(PriceEditTest, RefusesADiscountOutsideTheAgreedPriceAndAChangedDocument) {
    TfrmFhdEditJg& d = openShipment();
    MessageRecorder boxes;
    ASSERT_TRUE(d.tbldtl->Locate({"cpbm"}, {QStringLiteral("Q3")}));
    d.tbldtl->Edit();
    d.tbldtl->FieldByName(u"jgyh2").SetFloat(-1);
    EXPECT_THROW(d.tbldtl->Post(), data::Abort);
    d.tbldtl->FieldByName(u"jgyh2").SetFloat(51);
    EXPECT_THROW(d.tbldtl->Post(), data::Abort);
    d.tbldtl->Cancel();
    EXPECT_EQ(boxes.texts().join(u'|'),
              QStringLiteral("单位优惠不能小于0，也不能大于协议价格|单位优惠不能小于0，也不能大于协议价格"));
    // No OA row: only a discount total of 0.00 saves, and not once the sale was confirmed.
    boxes.clear();
    // The saved shipment totals are 1 + 1 + 2 = 4 units and 0.125 + 50 + 2×50 = 150.125.
    EXPECT_TRUE(d.BtnSaveAllClick());
    EXPECT_EQ(server->scalar("mirovell", "select slsum || ' ' || printf('%.3f', jesum) from fhd where id='F'"),
              QStringLiteral("4 150.125"));
    type(d, "Q1", 0.01);
    EXPECT_FALSE(d.BtnSaveAllClick());
    type(d, "Q1", 0);
    server->exec("mirovell", "update fhd set xsqrbz=1 where id='F'");
    boxes.clear();
    EXPECT_FALSE(d.BtnSaveAllClick());
    EXPECT_EQ(boxes.texts().join(u'|'), QStringLiteral("该发货单已经确认销售不能修改"));
}

// Each case resets imp_jgxg to one row of another batch and confirms the question. A successful
// import removes that old row, and a refused one leaves it. Sheet row numbers count the header as
// row 1. An unknown code (Z9) is skipped, and the undiscounted product stays 0. A bad number
// reports its row but still applies the other rows.
TEST_F(PriceEditTest, ExcelUpdate) {
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> rows;
        int filler;
        bool imported;
        const char* boxes;      // after the question
        const char* discounts;  // Q1, 214200014, Q3 (lines by xh)
    } cases[] = {
        {"Applied", {{"Q3", "10"}, {"214200014", "5"}, {"Z9", "1"}}, 0, true, "", "0.000 0.000 10.000"},
        {"EmptyCode", {{"Q3", "10"}, {"", "1"}}, 0, false, "第3行，产品编码不能为空", "0.000 0.000 0.000"},
        {"EmptyDiscount", {{"Q3", ""}}, 0, false, "第2行，价格不能为空", "0.000 0.000 0.000"},
        {"Twice", {{"Q3", "10"}, {"Q3", "10"}}, 0, false, "第3行，产品编码与第2行重复", "0.000 0.000 0.000"},
        {"BadNumber", {{"Q3", "abc"}, {"Q1", "0.1"}}, 0, true, "第2行错误:\r", "0.100 0.000 0.000"},
        {"Rows2001", {{"Q3", "1"}}, 2000, true, "", "0.000 0.000 1.000"},
        {"Rows2002", {{"Q3", "1"}}, 2001, false, "错误:最大行数2002>2000行", "0.000 0.000 0.000"},
    };
    for (const Case& c : cases) {
        server->exec("mirovell", "delete from imp_jgxg; insert into imp_jgxg (batchid, czyid, cpbm, jgyh) values ('old', '999', 'Q1', 9)");
        TfrmFhdEditJg& d = openShipment();
        const QString path = sheet(c.rows, c.filler);
        MessageRecorder boxes;
        boxes.answer({true});
        EXPECT_EQ(d.BtnUpClick(path), c.imported) << c.name;
        QStringList texts = boxes.texts();
        ASSERT_FALSE(texts.isEmpty());
        // The confirmation question always comes first, and only the boxes after it are checked.
        EXPECT_EQ(texts.takeFirst(), QStringLiteral("确定用EXCEL导入更新价格优惠？")) << c.name;
        const QString shown = texts.join(u'|');
        // An empty expectation means nothing followed the question. Otherwise the text is matched
        // as a prefix, because the bad-number message goes on after its carriage return.
        EXPECT_TRUE(c.boxes[0] ? shown.startsWith(QString::fromUtf8(c.boxes)) : shown.isEmpty()) << c.name << " " << shown.toStdString();
        EXPECT_EQ(discounts(d), QString::fromLatin1(c.discounts)) << c.name;
        EXPECT_EQ(server->scalar("mirovell", "select count(*) from imp_jgxg where batchid='old'"), c.imported ? "0" : "1") << c.name;
    }
}

}  // namespace
