// Batch, serial and consignee pickers against centrald's demo stock: only what is in stock, the
// warehouse and batch conditions, the picks, and a query on every show.
#include "forms/base/ufrmSelectPh.h"
#include "forms/base/ufrmSelectShrxx.h"
#include "forms/base/ufrmSelectXlh.h"

#include "common/upublic.h"
#include "tests/forms/base/ufrmSelectFixture.h"

#include <QHeaderView>

namespace {

using pickertest::Login;

// Adds rows to the demo data once per suite, so every test here sees them.
class StockPickerTest : public pickertest::PickerTest {
protected:
    static void SetUpTestSuite()
    {
        // The base setup must run first: it starts centrald, which Exec then writes to.
        PickerTest::SetUpTestSuite();
        // Sold out, issued and deleted rows beside the demo stock of JXS01 (warehouses 12 and 13).
        Exec(QStringLiteral("insert into kc (did, ckid, cpbm, ph, sl) values ('200', '12', 'S1001', 'P0000', 0), "
                            "('200', '13', 'S1001', 'P2403', 5), ('200', '12', 'S1001', 'PNEG', -1)"));
        // Remaining stock per serial: SN0003 is 1-1=0, SN0101 is 1-nvl(null)=1, SN0102 is
        // nvl(null)-0=0, and SN0004 belongs to company 201.
        Exec(QStringLiteral("insert into kcmx (did, ckid, cpbm, ph, xlh, sl, cksl) values "
                            "('200', '12', 'S1001', 'P2401', 'SN0003', 1, 1), ('200', '13', 'S1001', 'P2403', 'SN0101', 1, null), "
                            "('200', '13', 'S1001', 'P2403', 'SN0102', null, 0), ('201', '14', 'S1001', 'P2401', 'SN0004', 1, 0)"));
        // Both consignees belong to 201; T1 has scbz=1, so it must be left out.
        Exec(QStringLiteral("insert into shrxx (id, did, shr, dh, dz, scbz) values ('T1', '201', '已删除', '1', 'x', 1), "
                            "('T2', '201', '陈助理', '13800000003', '宁波市海曙区', 0)"));
    }
};

TEST_F(StockPickerTest, BatchesWithPositiveStockOfOneProduct) {
    LoginAs(Login::Dealer);
    TfrmSelectPh p;
    EXPECT_EQ(p.windowTitle(), QStringLiteral("选择批号"));
    struct Case {
        const char* product;
        const char* warehouse;
        const char* expected;
    } cases[] = {
        {"S1001", "", "P2401,P2403"},  // sold out and negative batches are left out
        {"S1001", "12", "P2401"},
        {"S1001", "13", "P2403"},
        {"B2001", "", ""},  // stock of another company
    };
    // With no warehouse, S1001 gives the demo P2401 plus P2403; warehouse 12 drops P0000 (0) and
    // PNEG (-1) and keeps P2401.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.product) + "/" + c.warehouse);
        p.ProductCode = QString::fromLatin1(c.product);
        p.WarehouseId = QString::fromLatin1(c.warehouse);
        p.FormShow();
        QStringList batches = Column(p.rsData, "ph");
        // Sorting before joining makes the check independent of the server's row order.
        batches.sort();
        EXPECT_EQ(batches.join(u','), QString::fromLatin1(c.expected));
    }
    p.ProductCode = QStringLiteral("S1001");
    p.WarehouseId = QStringLiteral("12");
    p.FormShow();
    EXPECT_EQ(Column(p.rsData, "ckmc"), QStringList{"杭州主仓"});
    EXPECT_EQ(Column(p.rsData, "cpmc"), QStringList{"脊柱椎弓根螺钉"});
    p.btnOkClick();
    EXPECT_EQ(p.result(), QDialog::Accepted);
    // OK takes the current row, and ResultPh is that row's batch.
    EXPECT_EQ(p.ResultPh, QStringLiteral("P2401"));

    MessageRecorder boxes;
    p.ProductCode = QStringLiteral("B2001");
    // JXS01 has no B2001 stock, so OK finds no row and prompts instead of accepting.
    p.FormShow();
    p.btnOkClick();
    EXPECT_EQ(boxes.single().text, QStringLiteral("请先选择批号"));
}

TEST_F(StockPickerTest, SerialsWhoseStockExceedsTheIssuedQuantity) {
    LoginAs(Login::Dealer);
    TfrmSelectXlh p;
    EXPECT_EQ(p.windowTitle(), QStringLiteral("选择序列号"));
    struct Case {
        const char* warehouse;
        const char* batch;
        const char* expected;
    } cases[] = {
        {"", "", "SN0001,SN0002,SN0101"},  // issued SN0003 and empty SN0102 are out; SN0004 is another company's
        {"13", "", "SN0101"},
        {"", "P2401", "SN0001,SN0002"},
        {"12", "P2403", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.warehouse) + "/" + c.batch);
        p.ProductCode = QStringLiteral("S1001");
        p.WarehouseId = QString::fromLatin1(c.warehouse);
        p.BatchNo = QString::fromLatin1(c.batch);
        p.FormShow();
        QStringList serials = Column(p.rsData, "xlh");
        serials.sort();
        EXPECT_EQ(serials.join(u','), QString::fromLatin1(c.expected));
        // Every row's sl must be 1, the constant the serial query selects.
        EXPECT_TRUE(Column(p.rsData, "sl").filter(QStringLiteral("1")).size() == Column(p.rsData, "sl").size());
    }
    p.WarehouseId = QStringLiteral("13");
    p.BatchNo.clear();
    p.FormShow();
    p.btnOkClick();
    EXPECT_EQ(p.result(), QDialog::Accepted);
    // OK writes the chosen serial's batch into BatchNo, which the next show then uses as a
    // condition.
    EXPECT_EQ(p.BatchNo, QStringLiteral("P2403"));  // the chosen serial's batch goes back to the caller
    EXPECT_EQ(p.rsData.FieldByName(u"xlh").AsString(), QStringLiteral("SN0101"));

    MessageRecorder boxes;
    p.WarehouseId = QStringLiteral("12");
    p.FormShow();  // warehouse 12 has no serial of batch P2403
    p.btnOkClick();
    EXPECT_EQ(boxes.single().text, QStringLiteral("请先选择批号"));
}

TEST_F(StockPickerTest, ConsigneesOfTheDealerTheCallerNames) {
    LoginAs(Login::Dealer);
    TfrmSelectShrxx p;
    EXPECT_EQ(p.windowTitle(), QStringLiteral("选择收货人信息"));
    p.DealerId = QStringLiteral("201");  // not the login's company
    p.FormShow();
    QStringList ids = Column(p.rsData, "id");
    ids.sort();
    // "2" comes from the demo data and T2 from the suite setup.
    EXPECT_EQ(ids, (QStringList{"2", "T2"}));  // T1 is deleted
    p.DealerId = QStringLiteral("200");
    p.FormShow();
    EXPECT_TRUE(Column(p.rsData, "id").contains(QStringLiteral("1")));
    // With DealerId 200, no row of company 201 may appear.
    EXPECT_FALSE(Column(p.rsData, "did").filter(QStringLiteral("201")).size() > 0);
    p.btnOkClick();
    EXPECT_EQ(p.result(), QDialog::Accepted);

    MessageRecorder boxes;
    p.DealerId = QStringLiteral("999");
    p.FormShow();
    p.btnOkClick();
    EXPECT_EQ(boxes.single().text, QStringLiteral("请选择收货人信息"));
}

TEST_F(StockPickerTest, LayoutIsStoredForTheCompanyItWasReadFor) {
    // Reads the stored width of column shr of SHR_LIST from the userdict row whose ryid is the
    // given company id.
    const auto width = [](const char* company) {
        return central->scalar("mirovell", QStringLiteral("select width from userdict where ryid='%1' and "
                                                          "dictkey='SHR_LIST' and fldname='shr'")
                                               .arg(QString::fromLatin1(company)));
    };
    LoginAs(Login::Dealer);
    // Logging in as each company once gives both a stored copy of the dictionary before the widths
    // are compared.
    LoginAs(Login::SubDealer);  // both companies have their copy of the dictionary
    LoginAs(Login::Dealer);
    const QString before = width("201");
    // The picker is built while logged in as the dealer, and its first column is resized to 333.
    EnsurePicker(ConsigneePicker2).grd->horizontalHeader()->resizeSection(0, 333);
    LoginAs(Login::SubDealer);
    // Freed after switching to the sub-dealer, the dealer-built picker must leave 201's stored
    // width as it was, and 200's must not become 333 either.
    FreePickers();  // at re-login: the dealer's layout must not land in the sub-dealer's rows
    EXPECT_EQ(width("201"), before);
    EXPECT_NE(width("200"), QStringLiteral("333"));

    // A picker built under the sub-dealer login stores the new width in 201's row when freed.
    EnsurePicker(ConsigneePicker2).grd->horizontalHeader()->resizeSection(0, 333);
    FreePickers();
    EXPECT_EQ(width("201"), QStringLiteral("333"));
}

}  // namespace
