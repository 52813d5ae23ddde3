// The cart on an in-process centrald: qxrt.addgwc, the hourly clean-up, and the submission batch.
#include "common/upublic.h"
#include "documents/OrderSql.h"
#include "tests/documents/OrderFixture.h"

#include <gtest/gtest.h>

namespace {

// Dealer 200 has a 0.5 factor on class A. So P1 costs 50, while P2 has no class and no discounted
// price. K1 is a kit of 3 C1.
const char* const kCartData = R"(
insert into dealer (id, did, bm, mc, wkbz) values ('0', '0', '0', 'HO', 0), ('200', '0', 'D', 'D', 0);
insert into cp (id, bm, mc, gg, jg) values ('1', 'P1', 'p1', 'g1', 100), ('2', 'P2', 'p2', 'g2', 200),
  ('3', 'K1', 'k1', 'gk', 999), ('4', 'C1', 'c1', '', 10);
insert into cpabc (cpbm, abc) values ('P1', 'A'), ('K1', 'A'), ('C1', 'A');
insert into dealer_abczk (did, abc, zk) values ('200', 'A', 0.5);
insert into bom (id, did, bm, scbz) values ('1', '0', 'K1', 0);
insert into bommx (bombm, cpbm, sl) values ('K1', 'C1', 3);
)";

class OrderCartTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is frozen at t0; at() moves it forward from there.
        server = StartOrderServer(t0);
        server->exec("mirovell", QString::fromUtf8(kCartData));
        DealerId = QStringLiteral("200");
        OperatorId = QStringLiteral("999");
    }
    void TearDown() override {
        ResetSession();
        server.reset();
    }
    void add(const std::vector<CartLine>& lines) {
        data::Query q;
        q.SQL = AddToCartSql(QStringLiteral("200"), lines);
        WebDbTool->ExecSql(q);
    }
    QString cart() {
        // Rows read "cpbm sl jg ssjg" sorted by code, with '-' for a missing discounted price. An
        // empty cart gives a null group_concat, which compares equal to QString().
        return server->scalar("mirovell", "select group_concat(r, ', ') from (select cpbm || ' ' || sl || ' ' || "
                                          "printf('%.2f', jg) || ' ' || case when ssjg is null then '-' else printf('%.2f', ssjg) end r from gwc "
                                          "where did='200' order by cpbm)");
    }
    void at(int seconds) { server->server().clock().set(t0.addSecs(seconds), central::Clock::Mode::Frozen); }
    // Any request runs the clean-up first.
    void touch() {
        data::Query q;
        q.SQL = QStringList{QStringLiteral("select 1 from dual")};
        WebDbTool->OpenSql(q);
    }

    const QDateTime t0{QDate(2026, 12, 15), QTime(10, 0)};
    std::unique_ptr<testsupport::CentraldInstance> server;
};

// The two adds of P1 sum to 5 in one row. K1 with quantity 0 is never stored.
TEST_F(OrderCartTest, AddsUpPerProductWithListAndDiscountedPrice) {
    add({{"P1", 2}, {"P2", 1}, {"K1", 0}});
    add({{"P1", 3}});
    EXPECT_EQ(cart(), QStringLiteral("P1 5 100.00 50.00, P2 1 200.00 -"));
    EXPECT_EQ(server->scalar("mirovell", "select count(*) from gwc where cpbm='K1'"), QStringLiteral("0"));
}

// When every quantity is zero, no statement is produced at all.
TEST_F(OrderCartTest, NothingTypedSendsNothing) { EXPECT_TRUE(AddToCartSql(QStringLiteral("200"), {{"P1", 0}}).isEmpty()); }

// The hour runs from the last add to the whole cart. P2 was added at minute 40, so at minute 99
// both rows remain, and at minute 100 both go, P1 included.
TEST_F(OrderCartTest, EmptiedAnHourAfterTheLastAdd) {
    add({{"P1", 1}});
    at(40 * 60);
    add({{"P2", 1}});
    at(99 * 60);
    touch();
    EXPECT_EQ(cart(), QStringLiteral("P1 1 100.00 50.00, P2 1 200.00 -"));
    at(100 * 60);
    touch();
    EXPECT_EQ(cart(), QString());
}

TEST_F(OrderCartTest, SubmissionWritesThePricedOrderAndEmptiesTheCart) {
    add({{"P1", 2}, {"K1", 1}});
    CartOrderHeader h;
    h.OrderId = QStringLiteral("O1");
    h.OrderNo = QStringLiteral("DD20261215001");
    h.OperatorId = QStringLiteral("999");
    h.DealerId = QStringLiteral("200");
    h.SupplierId = QStringLiteral("0");
    h.Shrxm = QStringLiteral("王'五");
    h.Shdz = QStringLiteral("杭州");
    h.Shrsj = QStringLiteral("139");
    h.Ddlb = 2;
    data::Query q;
    // The total uses the server's prices, not the 100 and 999 passed here. P1 contributes 2 × 50,
    // and K1 explodes into 3 C1 at 10 × 0.5, giving 100 + 15 = 115.
    AddCartOrder(q, h, {{"P1", "p1", "g1", 100, 2, -1}, {"K1", "k1", "gk", 999, 1, 0}});
    WebDbTool->ExecSql(q);
    // Ddlb 2 adds "-JCKC" to the number, and the quote in the receiver's name is stored unchanged.
    EXPECT_EQ(server->scalar("mirovell", "select bm || ' ' || printf('%.2f', jehj) || ' ' || ddlb || ' ' || shrxm from dd "
                                         "where id='O1'"),
              QStringLiteral("DD20261215001-JCKC 115.00 2 王'五"));
    // K1 is replaced by its component C1 with quantity 3 and shortage 0, while P1 keeps its -1.
    EXPECT_EQ(server->scalar("mirovell", "select group_concat(cpbm || ' ' || sl || ' ' || qhsl, ', ') from (select * from ddmx "
                                         "where ddid='O1' order by cpbm)"),
              QStringLiteral("C1 3 0, P1 2 -1"));
    EXPECT_EQ(cart(), QString());
    // The receiver is saved for the dealer, and a log entry names the new order.
    EXPECT_EQ(server->scalar("mirovell", "select count(*) from shrxx where did='200' and shrxm='王''五'"), QStringLiteral("1"));
    EXPECT_EQ(server->scalar("mirovell", "select count(*) from xtrz where cz='新增订单' and dyid='O1'"), QStringLiteral("1"));
}

}  // namespace
