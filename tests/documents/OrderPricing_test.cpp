// The order pricing block and the order number, run on an in-process centrald: entered lines in, detail
// lines, kit prices and the total out.
#include "common/SqlText.h"
#include "documents/OrderSql.h"
#include "forms/base/uDocNumber.h"
#include "tests/documents/OrderFixture.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

// Products: P1 (class A, 100), P2 (class B, 200), C1 10, C2 30, C3 5 (class A each); kits K1 = 2 C1 + 1 C2,
// K2 = 1 C1 + 4 C3, KX without components, KD deleted. Dealer 200 orders from the head office; 100 is an
// outside warehouse under it.
const char* const kPriceData = R"(
insert into dealer (id, did, bm, mc, wkbz) values ('0', '0', '0', 'HO', 0), ('100', '0', 'WK', 'WK', 1),
  ('200', '0', 'D', 'D', 0);
insert into cp (id, bm, mc, jg) values ('1', 'P1', 'p1', 100), ('2', 'P2', 'p2', 200), ('3', 'C1', 'c1', 10),
  ('4', 'C2', 'c2', 30), ('5', 'C3', 'c3', 5), ('6', 'K1', 'k1', 999), ('7', 'K2', 'k2', 999), ('8', 'KX', 'kx', 999),
  ('9', 'KD', 'kd', 999);
insert into cpabc (cpbm, abc) values ('P1', 'A'), ('C1', 'A'), ('C2', 'A'), ('C3', 'A'), ('K1', 'A'), ('K2', 'A'),
  ('KX', 'A'), ('KD', 'A');
insert into bom (id, did, bm, scbz) values ('1', '0', 'K1', 0), ('2', '0', 'K2', 0), ('3', '0', 'KX', 0), ('4', '0', 'KD', 1);
insert into bommx (bombm, cpbm, sl) values ('K1', 'C1', 2), ('K1', 'C2', 1), ('K2', 'C1', 1), ('K2', 'C3', 4),
  ('KD', 'C1', 1);
insert into dd (id, did, sjdid, bm, tjsj, ddzt) values ('O1', '200', '0', 'DD20261215001', '2026-12-15 09:00:00', 0);
)";

struct Entered {
    const char* cpbm;
    int sl;
    // The shortage quantity defaults to 0 when a case does not give one.
    int qhsl = 0;
};

struct PricingCase {
    const char* name;
    const char* data;  // rows of the case (SQLite)
    std::vector<Entered> lines;
    bool outWarehouse;
    const char* entered;  // ddmx2 after: "cpbm sl qhsl price" by code
    const char* detail;   // ddmx after: "cpbm sl qhsl price" by code, quantity
    // This is dd.jehj formatted to two places, or '-' when null.
    const char* total;
};

void PrintTo(const PricingCase& c, std::ostream* os) { *os << c.name; }

class OrderPricingTest : public ::testing::TestWithParam<PricingCase> {
protected:
    void SetUp() override {
        // No frozen clock is set, since pricing does not depend on the date.
        server = StartOrderServer();
        server->exec("mirovell", QString::fromUtf8(kPriceData));
        DealerId = QStringLiteral("200");
    }
    void TearDown() override {
        ResetSession();
        server.reset();
    }
    QString rows(const char* table) {
        // The shortage shows '-' when null, and the price shows '-' when ssjg is null. Sorting by
        // code and then quantity puts two detail rows of one component in a fixed order.
        return server->scalar("mirovell", QStringLiteral("select group_concat(r, ', ') from (select cpbm || ' ' || sl || ' ' || "
                                                         "coalesce(qhsl, '-') || ' ' || case when ssjg is null then '-' else printf('%.2f', ssjg) end r "
                                                         "from ") +
                                              QLatin1String(table) + QStringLiteral(" where ddid='O1' order by cpbm, sl)"));
    }
    void save(const std::vector<Entered>& lines, bool out, OrderForm form = OrderForm::NewOrder) {
        data::Query q;
        for (const Entered& l : lines)
            q.SQL << QStringLiteral("insert into ddmx2(id, did, sjdid, ddid, bm, cpbm, sl, qhsl, jg, ssjg) values(did.nextval, "
                                    "'200', '0', 'O1', 'DD20261215001', ") +
                         QuotedStr(QString::fromUtf8(l.cpbm)) + QStringLiteral(", ") + SqlNum(l.sl) + QStringLiteral(", ") +
                         SqlNum(l.qhsl) + QStringLiteral(", 1, 1)");
        // Pricing is added to the same batch after the inserts, so it sees them. The supplier is
        // the outside warehouse 100 when out is set, otherwise the head office 0.
        AddOrderPricing(q, {QStringLiteral("O1"), QStringLiteral("DD20261215001"), QStringLiteral("200"),
                            out ? QStringLiteral("100") : QStringLiteral("0"), QStringLiteral("200"), out, form});
        WebDbTool->ExecSql(q);
    }
    std::unique_ptr<testsupport::CentraldInstance> server;
};

TEST_P(OrderPricingTest, PricesDetailLinesKitsAndTotal) {
    const PricingCase& c = GetParam();
    if (*c.data) server->exec("mirovell", QString::fromUtf8(c.data));
    save(c.lines, c.outWarehouse);
    EXPECT_EQ(rows("ddmx2"), QString::fromUtf8(c.entered));
    EXPECT_EQ(rows("ddmx"), QString::fromUtf8(c.detail));
    EXPECT_EQ(server->scalar("mirovell", "select case when jehj is null then '-' else printf('%.2f', jehj) end from dd where id='O1'"), QString::fromUtf8(c.total));
}

// Every price source is set at once. T and S have no P1 rows here, so P1 falls back to its own
// price of 70. The 0.8 factor prices C1 at 8 and C2 at 24, so K1 = 2 × 8 + 24 = 40, and the total
// is 70 + 40 = 110. The 0.5 of dealer_abczk2 goes unused because the order is not from the outside
// warehouse.
const char* const kAllPrices = R"(
update dealer set dcjgid='T', jzdcjgid='S', dcjgid2='T2', jzdcjgid2='S2' where id='200';
insert into dealer_abczk (did, abc, zk) values ('200', 'A', 0.8);
insert into dealer_abczk2 (did, abc, zk) values ('200', 'A', 0.5);
insert into cpjg (did, cpbm, jg) values ('200', 'P1', 70);
)";

INSTANTIATE_TEST_SUITE_P(
    Cases, OrderPricingTest,
    ::testing::Values(
        PricingCase{"Factor", "insert into dealer_abczk (did, abc, zk) values ('200', 'A', 0.8);", {{"P1", 2, -1}}, false,
                    "P1 2 -1 80.00", "P1 2 -1 80.00", "160.00"},
        PricingCase{"OwnPrice", R"(insert into dealer_abczk (did, abc, zk) values ('200', 'A', 0.8);
                    insert into cpjg (did, cpbm, jg) values ('200', 'P1', 70);)",
                    {{"P1", 1}}, false, "P1 1 0 70.00", "P1 1 0 70.00", "70.00"},
        PricingCase{"Trauma", R"(update dealer set dcjgid='T' where id='200';
                    insert into cpjg (did, cpbm, jg) values ('200', 'P1', 70);
                    insert into dcjgmx (jgid, cpbm, jg) values ('T', 'P1', 60);)",
                    {{"P1", 1}}, false, "P1 1 0 60.00", "P1 1 0 60.00", "60.00"},
        PricingCase{"Spine", R"(update dealer set dcjgid='T', jzdcjgid='S' where id='200';
                    insert into dcjgmx (jgid, cpbm, jg) values ('T', 'P1', 60);
                    insert into dcjg2mx (jgid, cpbm, jg) values ('S', 'P1', 55);)",
                    {{"P1", 1}}, false, "P1 1 0 55.00", "P1 1 0 55.00", "55.00"},
        PricingCase{"OutsideWarehouseTables", R"(update dealer set dcjgid='T', jzdcjgid='S', dcjgid2='T2' where id='200';
                    insert into dealer_abczk (did, abc, zk) values ('200', 'A', 0.8);
                    insert into dealer_abczk2 (did, abc, zk) values ('200', 'A', 0.5);
                    insert into dcjgmx (jgid, cpbm, jg) values ('T', 'P1', 60), ('T2', 'C1', 4);
                    insert into dcjg2mx (jgid, cpbm, jg) values ('S', 'P1', 55);)",
                    {{"P1", 1}, {"C1", 1}}, true, "C1 1 0 4.00, P1 1 0 50.00", "C1 1 0 4.00, P1 1 0 50.00", "54.00"},
        PricingCase{"NoClassNoPrice", "", {{"P2", 1}}, false, "P2 1 0 -", "P2 1 0 -", "-"},
        PricingCase{"KitTwoLinesMerge", "", {{"K1", 1}, {"K1", 1}}, false, "K1 2 0 50.00", "C1 4 0 10.00, C2 2 0 30.00",
                    "100.00"},
        PricingCase{"KitsSharingAComponent", "", {{"K1", 1}, {"K2", 1}}, false, "K1 1 0 50.00, K2 1 0 30.00",
                    "C1 1 0 10.00, C1 2 0 10.00, C2 1 0 30.00, C3 4 0 5.00", "80.00"},
        PricingCase{"KitWithoutComponents", "", {{"KX", 1}, {"P1", 1}}, false, "KX 1 0 -, P1 1 0 100.00", "P1 1 0 100.00",
                    "100.00"},
        PricingCase{"DeletedKitNotExploded", "", {{"KD", 1}}, false, "KD 1 0 999.00", "KD 1 0 999.00", "999.00"},
        PricingCase{"BomRowWithoutCode", "insert into bom (id, did, bm, scbz) values ('5', '0', null, 0);",
                    {{"P1", 1}, {"K1", 1}}, false, "K1 1 0 50.00, P1 1 0 100.00", "C1 2 0 10.00, C2 1 0 30.00, P1 1 0 100.00",
                    "150.00"},
        PricingCase{"ShortageSummed", "", {{"P1", 3, -2}, {"P1", 1, -1}}, false, "P1 4 -3 100.00", "P1 4 -3 100.00",
                    "400.00"},
        PricingCase{"EveryRuleTogether", kAllPrices, {{"P1", 1}, {"K1", 1}}, false, "K1 1 0 40.00, P1 1 0 70.00",
                    "C1 2 0 8.00, C2 1 0 24.00, P1 1 0 70.00", "110.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// An edited order's detail is rebuilt from its entered lines. The earlier P1 detail is gone, and
// the total becomes the kit's 50.
TEST_F(OrderPricingTest, EditedOrderReplacesItsDetailLines) {
    save({{"P1", 1}}, false);
    server->exec("mirovell", "delete from ddmx2 where ddid='O1'");
    save({{"K1", 1}}, false, OrderForm::EditedOrder);
    EXPECT_EQ(rows("ddmx"), QStringLiteral("C1 2 0 10.00, C2 1 0 30.00"));
    EXPECT_EQ(server->scalar("mirovell", "select case when jehj is null then '-' else printf('%.2f', jehj) end from dd where id='O1'"), QStringLiteral("50.00"));
}

// ---- order numbers ---------------------------------------------------------------------------------------

class OrderNumberTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is frozen on 15 December, the day the numbers count within.
        server = StartOrderServer(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    }
    void TearDown() override {
        ResetSession();
        server.reset();
    }
    // Rows are written directly; tjsj defaults to 08:00 on the frozen day.
    void order(const QString& id, const QString& supplier, const QString& bm, const QString& tjsj = "2026-12-15 08:00:00") {
        server->exec("mirovell", QStringLiteral("insert into dd (id, did, sjdid, bm, tjsj) values (%1, '200', %2, %3, %4)")
                                     .arg(QuotedStr(id), QuotedStr(supplier), QuotedStr(bm), QuotedStr(tjsj)));
    }
    QString draw(const QString& supplier, OrderForm form, const QString& ymd = QString()) {
        data::Query q;
        DrawnNumber n;
        // Message boxes shown during the draw are captured, so a refusal can be returned as their
        // texts.
        MessageRecorder boxes;
        if (!DrawDocNumber(*WebDbTool, q, OrderNumberRule(supplier, form, ymd), n))
            return QStringLiteral("refused: ") + boxes.texts().join(u'|');
        return n.Number;
    }
    std::unique_ptr<testsupport::CentraldInstance> server;
};

// Numbers count per supplier and per day. Supplier 0 has 001 today, so it gets 002. Supplier 100
// has 005, so it gets 006. The 14th's 009 is ignored.
TEST_F(OrderNumberTest, CountsPerSupplierAndDay) {
    EXPECT_EQ(draw("0", OrderForm::Cart), "DD20261215001");
    order("1", "0", "DD20261215001");
    order("2", "100", "DD20261215005");
    order("3", "0", "DD20261214009", "2026-12-14 08:00:00");
    EXPECT_EQ(draw("0", OrderForm::Cart), "DD20261215002");
    EXPECT_EQ(draw("100", OrderForm::NewOrder), "DD20261215006");
}

// The cart counts past both suffixed numbers, reaching 008 and then 013. A new order counts past
// "-JCKC" but not "-QX", so it gets 008.
TEST_F(OrderNumberTest, SuffixesAndDeviceOrders) {
    order("1", "0", "DD20261215007-JCKC");
    EXPECT_EQ(draw("0", OrderForm::Cart), "DD20261215008");
    order("2", "0", "DD20261215012-QX");
    EXPECT_EQ(draw("0", OrderForm::Cart), "DD20261215013");
    EXPECT_EQ(draw("0", OrderForm::NewOrder), "DD20261215008");
}

// The given day, 1 December, counts past that day's 003-JCKC. Today's 004 plays no part.
TEST_F(OrderNumberTest, BaseStockOrderTakesTheEditorsDay) {
    order("1", "0", "DD20261201003-JCKC", "2026-12-01 00:00:00");
    order("2", "0", "DD20261215004");
    EXPECT_EQ(draw("0", OrderForm::NewOrder, "20261201"), "DD20261201004");
}

// With 999 already used on the day, the draw is refused.
TEST_F(OrderNumberTest, RefusesTheThousandth) {
    order("1", "0", "DD20261215999");
    EXPECT_TRUE(draw("0", OrderForm::Cart).startsWith("refused: "));
}

}  // namespace
