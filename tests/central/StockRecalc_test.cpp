// Stock recalculation after a committed stock request: kc, kcmx and kc2 of the named company rebuilt from its
// document lines (the line tables that exist), other companies untouched, the queue consumed.
#include "tests/support/CentraldClient.h"
#include "tests/support/CentraldStarter.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

using testsupport::CentraldClient;
using testsupport::CentraldInstance;

class StockRecalcTest : public ::testing::Test {
protected:
    CentraldInstance centrald;
    CentraldClient client{centrald.port()};

    void requestRecalculation(const char* company) {
        data::Query q;
        q.SQL = {QStringLiteral("insert into kczl_req(id, did, reqtime)values(xid.nextval,'%1',sysdate)").arg(company)};
        const auto r = client.post("mirovell", "ExecSql", q);
        ASSERT_FALSE(r.message) << r.message->toStdString();
        EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from kczl_req"), "0");
    }
    QString rows(const QString& sql) {
        return centrald.scalar("mirovell", "select group_concat(r, ' | ') from (" + sql + ")");
    }
    QString kc(const char* company) {
        return rows(QStringLiteral("select ckid || ',' || cpbm || ',' || coalesce(ph, '-') || ',' || sl r from kc "
                                   "where did = '%1' order by ckid, cpbm, ph").arg(company));
    }
};

TEST_F(StockRecalcTest, WithoutDocumentLinesTheStockStaysAndTheQueueIsConsumed) {
    const QString before = kc("200");
    ASSERT_FALSE(before.isEmpty());
    requestRecalculation("200");
    EXPECT_EQ(kc("200"), before);
}

TEST_F(StockRecalcTest, StockIsRebuiltFromTheCompanysDocumentLines) {
    const QString other = kc("201");
    const char* cols = "(did text, ckid text, cpbm text, ph text, xlh text, scrq text, yxq text, ndyf integer";
    for (const QString& ddl : {QStringLiteral("create table qckc %1, sl integer, lx integer, zt integer)"),
                               QStringLiteral("create table shdmx %1, sl integer)"),
                               QStringLiteral("create table fhdmx %1, sl integer)"),
                               QStringLiteral("create table pddmx %1, pysl integer, pksl integer)"),
                               QStringLiteral("create table dbdmx %1, ckid2 text, sl integer)")})
        centrald.exec("mirovell", ddl.arg(QLatin1String(cols)));
    centrald.exec("mirovell", "alter table kc2 add column ndyf integer");
    centrald.exec("mirovell",
                  // opening stock: kind 1 and approved kind 2 count, a kind-2 voucher not yet approved does not
                  "insert into qckc values ('200', '12', 'S1001', 'P1', null, '2024-01-01 00:00:00', "
                  "'2029-01-01 00:00:00', 202401, 10, 1, null);"
                  "insert into qckc values ('200', '12', 'S1001', 'P1', null, null, null, 202401, 5, 2, 3);"
                  "insert into qckc values ('200', '12', 'S1001', 'P1', null, null, null, 202401, 99, 2, 1);"
                  "insert into shdmx values ('200', '12', 'S1001', 'P1', null, null, null, 202402, 4);"
                  "insert into shdmx values ('200', '12', 'B2001', 'B1', 'SN9', null, null, 202402, 1);"
                  "insert into fhdmx values ('200', '12', 'S1001', 'P1', null, null, null, 202403, 6);"
                  "insert into fhdmx values ('200', '12', 'B2001', 'B1', 'SN9', null, null, 202403, 1);"
                  "insert into pddmx values ('200', '12', 'C3001', 'C1', null, null, null, 202402, 0, 3);"
                  "insert into dbdmx values ('200', '12', 'S1001', 'P1', null, null, null, 202403, '13', 3);"
                  "insert into fhdmx values ('201', '14', 'B2001', 'B2405', null, null, null, 202403, 1);");
    requestRecalculation("200");

    // 10 + 5 + 4 - 6 - 3 moved to warehouse 13; the stocktake loss shows as negative stock
    EXPECT_EQ(kc("200"), "12,C3001,C1,-3 | 12,S1001,P1,10 | 13,S1001,P1,3");
    EXPECT_EQ(centrald.scalar("mirovell", "select scrq || ' ' || yxq from kc where did = '200' and ckid = '12' "
                                          "and cpbm = 'S1001'"),
              "2024-01-01 00:00:00 2029-01-01 00:00:00");
    EXPECT_EQ(rows("select xlh || ',' || sl || ',' || cksl r from kcmx where did = '200' order by xlh"), "SN9,1,1");
    EXPECT_EQ(kc("201"), other);

    // month ends: the opening stock counts from the first month, transfers leave the company's total alone
    auto month = [&](int m) {
        return rows(QStringLiteral("select cpbm || ',' || sl r from kc2 where did = '200' and ndyf = %1 "
                                   "order by cpbm").arg(m));
    };
    EXPECT_EQ(month(202401), "S1001,15");
    EXPECT_EQ(month(202402), "B2001,1 | C3001,-3 | S1001,19");
    EXPECT_EQ(month(202403), "C3001,-3 | S1001,13");
    const QDate last = QDate::currentDate().addDays(1 - QDate::currentDate().day()).addDays(-1);
    EXPECT_EQ(centrald.scalar("mirovell", "select max(ndyf) from kc2"), last.toString("yyyyMM"));
    EXPECT_EQ(month(last.year() * 100 + last.month()), "C3001,-3 | S1001,13");
}

}  // namespace
