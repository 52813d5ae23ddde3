// The order blocks on an in-process centrald with a frozen clock: unreceived and unconfirmed shipments,
// consignment months, licences; each case names the messages it expects, in order.
#include "documents/OrderSql.h"
#include "tests/documents/OrderFixture.h"

#include <gtest/gtest.h>

namespace {

// 200 an ordinary dealer, 202 one released from the receipt rules, 201 a consignment dealer registered in
// January 2026; 100 an outside warehouse under the head office.
const char* const kCompanies = R"(
insert into dealer (id, did, bm, mc, wkbz, lx, fhqr_fxbz, djrq) values ('0', '0', '0', 'HO', 0, 0, 0, null),
  ('100', '0', 'WK', 'WK', 1, 0, 0, null), ('200', '0', 'D', 'D', 0, 1, 0, '2025-01-01 00:00:00'),
  ('202', '0', 'R', 'R', 0, 1, 1, null), ('201', '0', 'C', 'C', 0, 5, 0, '2026-01-15 00:00:00');
)";

// A shipment S from FROM to TO dated RQ with one line of 3, of which RECEIVED arrived.
QString Shipment(const char* id, const char* from, const char* to, const char* rq, int received = 0,
                 const char* extra = "") {
    // The header starts with neither sales confirmation (xsqrbz 0, xsqrsj null) nor receipt
    // confirmation (shqrbz 0). Its one line ships 3 of P1, so received=3 makes the shipment fully
    // received. EXTRA runs after both inserts in the same batch, so it can update the rows just
    // written, as the SalesConfirmedFiveDaysAgo and OutsideWarehouseConfirmed cases do.
    return QStringLiteral("insert into fhd (id, bm, lx, rq, did, did2, xsqrbz, xsqrsj, shqrbz) values ('%1', '%1', 1, '%2', "
                          "'%3', '%4', 0, null, 0); insert into fhdmx (id, fhdid, did2, cpbm, sl, yssl, fksl) values "
                          "('%1', '%1', '%4', 'P1', 3, %5, 0); %6")
        .arg(QLatin1String(id), QLatin1String(rq), QLatin1String(from), QLatin1String(to), QString::number(received),
             QString::fromUtf8(extra));
}

// These are four licences for dealer 200, none deleted (scbz 0), all with shbz 0. LicencesPresent
// expects no message even though L1 expires at 00:00 on 10 March, before kMarch10's 10:00. So an
// expiry on the current day does not block, while LicenceExpired's 9 March does.
const char* const kAllLicences = R"(
insert into zzzl (id, did, flmc, scbz, yxq, shbz) values ('L1', '200', '营业执照', 0, '2026-03-10 00:00:00', 0),
  ('L2', '200', '经营许可证', 0, '2027-01-01 00:00:00', 0), ('L3', '200', '二类备案凭证', 0, '2027-01-01 00:00:00', 0),
  ('L4', '200', '开票资料', 0, '2027-01-01 00:00:00', 0);
)";

// This is one row of the parameterised suite. data is SQL run after kCompanies, or empty for none.
struct BlockCase {
    const char* name;
    QString data;
    const char* dealer;
    QDateTime now;
    // This becomes ZzzlKsxzsj. kNever keeps licences out of a case, and kJanuary brings them in.
    // kMarch10, equal to now, still gives no licence message (LicencesNotYetEnforced).
    QDateTime licencesFrom;
    QStringList expected;  // a fragment of each message, in order
};

// gtest prints a failing parameter with this, so the report shows the case name instead of raw
// bytes.
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

// This is the frozen clock of most cases. With 5 receipt days, a shipment dated 5 March blocks and
// one dated 6 March does not.
const QDateTime kMarch10(QDate(2026, 3, 10), QTime(10, 0));
const QDateTime kNever(QDate(2099, 1, 1), QTime(0, 0));
const QDateTime kJanuary(QDate(2026, 1, 1), QTime(0, 0));

class OrderBlocksTest : public ::testing::TestWithParam<BlockCase> {
protected:
    void SetUp() override {
        // The clock is frozen at the case's time before any rows are loaded, so every date test on
        // the server sees the same now.
        server = StartOrderServer(GetParam().now);
        server->exec("mirovell", QString::fromUtf8(kCompanies));
    }
    void TearDown() override {
        // The session is reset before the server it was connected to is destroyed.
        ResetSession();
        server.reset();
    }
    std::unique_ptr<testsupport::CentraldInstance> server;
};

TEST_P(OrderBlocksTest, NamesWhatBlocks) {
    const BlockCase& c = GetParam();
    if (!c.data.isEmpty()) server->exec("mirovell", c.data);
    OrderBlockInput in;
    in.DealerId = QString::fromUtf8(c.dealer);
    // 201 is the consignment dealer (lx 5 in kCompanies); every other dealer is run as type 1.
    in.DealerType = in.DealerId == QLatin1String("201") ? 5 : 1;
    in.JxsShqrts = QStringLiteral("5");
    in.JxsShqrKssj = QStringLiteral("20260101");
    in.ServerTime = c.now;
    in.ZzzlKsxzsj = c.licencesFrom;
    data::Query q;
    // The checks run twice, with last false and true, and both runs must give the same messages in
    // the same order. Messages are split on '\r' with empty pieces dropped, so a trailing
    // separator adds nothing.
    for (bool last : {false, true}) {
        QStringList got = RunOrderBlockChecks(*WebDbTool, q, in, last).split(u'\r', Qt::SkipEmptyParts);
        // On a count mismatch, this prints every message joined by '|'; each message then only
        // needs to contain its expected fragment.
        ASSERT_EQ(got.size(), c.expected.size()) << got.join(u'|').toStdString();
        for (int i = 0; i < got.size(); ++i) EXPECT_TRUE(got[i].contains(c.expected[i])) << got[i].toStdString();
    }
}

// In SalesConfirmedFiveDaysAgo, S1 leaves dealer 200 and so is not a receipt for it. S2 is dated 9
// March but was sales-confirmed on 5 March at 17:00 and still blocks, so the confirmation time is
// what ages. In the consignment cases, dealer 201 registered on 15 January. By 10 March only
// February is owed, and X2 covers it. From the 28th, March is owed as well. The name lambda turns
// case names into test names, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderBlocksTest,
    ::testing::Values(
        BlockCase{"HeadOfficeShipmentFiveDaysOpen", Shipment("S1", "0", "200", "2026-03-05 00:00:00"), "200", kMarch10, kNever,
                  {"未收货产品"}},
        BlockCase{"FourDaysOpen", Shipment("S1", "0", "200", "2026-03-06 00:00:00"), "200", kMarch10, kNever, {}},
        BlockCase{"FullyReceived", Shipment("S1", "0", "200", "2026-03-04 00:00:00", 3), "200", kMarch10, kNever, {}},
        BlockCase{"BeforeTheStartDate", Shipment("S1", "0", "200", "2025-12-31 00:00:00"), "200", kMarch10, kNever, {}},
        BlockCase{"ReleasedDealer", Shipment("S1", "0", "202", "2026-03-01 00:00:00"), "202", kMarch10, kNever, {}},
        BlockCase{"SalesConfirmedFiveDaysAgo",
                  Shipment("S1", "200", "202", "2026-02-01 00:00:00") +
                      Shipment("S2", "201", "200", "2026-03-09 00:00:00", 0,
                               "update fhd set xsqrbz=1, xsqrsj='2026-03-05 17:00:00' where id='S2';"),
                  "200", kMarch10, kNever, {"未收货产品"}},
        BlockCase{"OutsideWarehouseUnconfirmed", Shipment("S1", "100", "200", "2026-03-05 09:00:00", 3), "200", kMarch10,
                  kNever, {"外库发货单"}},
        BlockCase{"OutsideWarehouseConfirmed",
                  Shipment("S1", "100", "200", "2026-03-01 00:00:00", 3, "update fhd set shqrbz=1;"), "200", kMarch10,
                  kNever, {}},
        BlockCase{"LicencesNotYetEnforced", "", "200", kMarch10, kMarch10, {}},
        BlockCase{"LicencesMissing", "", "200", kMarch10, kJanuary, {"营业执照", "经营许可证", "二类备案凭证", "开票资料"}},
        BlockCase{"LicencesPresent", QString::fromUtf8(kAllLicences), "200", kMarch10, kJanuary, {}},
        BlockCase{"LicenceExpired", QString::fromUtf8(kAllLicences) + "update zzzl set yxq='2026-03-09 00:00:00' where id='L2';",
                  "200", kMarch10, kJanuary, {"经营许可证"}},
        BlockCase{"LicenceRejected", QString::fromUtf8(kAllLicences) + "update zzzl set shbz=-1 where id='L3';", "200",
                  kMarch10, kJanuary, {"审核未通过"}},
        BlockCase{"ConsignmentMonthMissing", "", "201", kMarch10, kNever, {"代销消耗"}},
        BlockCase{"ConsignmentMonthsDone",
                  "insert into fhd (id, did, did2, rq, dxnd, dxyf) values ('X2', '201', '201', '2026-02-27 00:00:00', 2026, 2);",
                  "201", kMarch10, kNever, {}},
        BlockCase{"ConsignmentCurrentMonthFromThe28th",
                  "insert into fhd (id, did, did2, rq, dxnd, dxyf) values ('X2', '201', '201', '2026-02-27 00:00:00', 2026, 2);",
                  "201", QDateTime(QDate(2026, 3, 28), QTime(9, 0)), kNever, {"代销消耗"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The counts give three messages. With the flag false, the consignment message comes second; with
// it true, it comes last.
TEST(OrderBlockMessagesTest, ConsignmentComesThirdOrLast) {
    OrderBlockInput in;
    in.DealerType = 5;
    in.ServerTime = kMarch10;
    in.ZzzlKsxzsj = kJanuary;
    OrderBlockCounts c;
    c.Unreceived = 1;
    c.ConsignmentMonths = 2;
    // Licence enforcement from January, before the March clock, together with this count, supplies
    // the third message.
    c.Licences[0] = 0;
    const QStringList dialog = OrderBlockMessages(c, in, false).split(u'\r', Qt::SkipEmptyParts);
    const QStringList editor = OrderBlockMessages(c, in, true).split(u'\r', Qt::SkipEmptyParts);
    ASSERT_EQ(dialog.size(), 3);
    ASSERT_EQ(editor.size(), 3);
    EXPECT_TRUE(dialog[1].contains(QStringLiteral("代销消耗")));
    EXPECT_TRUE(editor[2].contains(QStringLiteral("代销消耗")));
}

TEST(PackingRuleTest, MultiplesOfFive) {
    struct Case {
        const char* bzyq;
        int sl;
        bool refused;
    } cases[] = {{"5件/外包装", 12, true}, {" 5件/外包装 ", 15, false}, {"5件/外包装", 0, false}, {"", 12, false}};
    for (const Case& c : cases)
        EXPECT_EQ(!PackingRuleRefusal(3, QString::fromUtf8(c.bzyq), c.sl).isEmpty(), c.refused) << c.bzyq << c.sl;
    // The first argument is the line number quoted in the refusal.
    EXPECT_EQ(PackingRuleRefusal(3, QStringLiteral("5件/外包装"), 12), QStringLiteral("第3行，订购数量必须是5的倍数"));
}

}  // namespace
