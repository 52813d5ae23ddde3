// Stock recalculation after a committed stock request: kc, kcmx and kc2 of the named company rebuilt from its
// document lines, other companies untouched, the queue consumed; every result equals the formula evaluated
// from scratch (tests/support/StockFormula.h).
#include "tests/support/CentraldClient.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/StockFormula.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

using testsupport::CentraldClient;
using testsupport::CentraldInstance;

// The instance starts with the demo option off, unlike the default one in StockRecalcDemo, whose
// companies already hold stock.
class StockRecalcTest : public ::testing::Test {
protected:
    // Static because it is called while centrald is being initialized, before the fixture object
    // is complete.
    static CentraldInstance::Options WithoutDemo() {
        CentraldInstance::Options o;
        o.demo = false;
        return o;
    }
    CentraldInstance centrald{WithoutDemo()};
    CentraldClient client{centrald.port()};

    // Queues a company's recalculation through ExecSql in Oracle syntax (xid.nextval, sysdate), as
    // a client would. The queue must be empty when the reply arrives, so the recalculation has run
    // and consumed the row before the response comes back.
    void requestRecalculation(const char* company) {
        data::Query q;
        q.SQL = {QStringLiteral("insert into kczl_req(id, did, reqtime)values(xid.nextval,'%1',sysdate)").arg(company)};
        const auto r = client.post("mirovell", "ExecSql", q);
        ASSERT_FALSE(r.message) << r.message->toStdString();
        EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from kczl_req"), "0");
    }
    void exec(const QString& sql) { centrald.exec("mirovell", sql); }
    // Returns one text per kcmx row of the company, "ckid,xlh,sl,cksl,txm,yxq", with '-' for a
    // missing barcode or expiry. Rows are ordered by ckid then xlh and joined by " | ".
    QString kcmx(const char* company) {
        return centrald.scalar("mirovell", QStringLiteral("select group_concat(r, ' | ') from (select ckid || ',' || "
                                                          "xlh || ',' || sl || ',' || cksl || ',' || coalesce(txm, '-') "
                                                          "|| ',' || coalesce(yxq, '-') r from kcmx where did = '%1' "
                                                          "order by ckid, xlh)").arg(company));
    }
    // The formula helpers recompute kc, kcmx and kc2 from the documents, and kc2 is compared up to
    // lastMonth.
    void expectFormula(const char* company, int lastMonth) {
        EXPECT_EQ(testsupport::StoredKc(centrald, company), testsupport::FormulaKc(centrald, company));
        EXPECT_EQ(testsupport::StoredKcmx(centrald, company), testsupport::FormulaKcmx(centrald, company));
        EXPECT_EQ(testsupport::StoredKc2(centrald, company), testsupport::FormulaKc2(centrald, company, lastMonth));
    }
};

int LastCompletedMonth() {
    // Steps back to the first of the current month, then one more day to the last day of the
    // previous month. On any day of a March this gives that year's February (year * 100 + 2); in
    // January it gives December of the year before.
    const QDate last = QDate::currentDate().addDays(1 - QDate::currentDate().day()).addDays(-1);
    return last.year() * 100 + last.month();
}

// Lines of company 200 (and one of 201) and the stock they leave behind.
struct DocCase {
    const char* name;
    const char* sql;  // SQLite statements that store the documents
    const char* kc;   // "ckid,cpbm,ph,sl" of company 200
};

// Worked totals for company 200. Opening stock counts kinds 1 and none, and kind 2 only with zt 3,
// so 12 holds 10 + 5 + 7 = 22 and the zt 1 row of 99 is left out. Receipts 8 − 3 less goods out 2
// + 1 give 2. Stocktakes leave only their differences, +2 and −3, and nothing for A. A transfer of
// 10 from 12 to 13 empties 12, which then has no row. The return line under the missing header
// GONE is skipped. 10 less the returned 3, counted once, gives 7.
const DocCase kDocCases[] = {
    {"opening stock of kind 1 or none, and kind 2 only when approved",
     "insert into qckc (id, zbid, did, ckid, cpbm, ph, sl, lx, zt, ndyf) values "
     "('1','Z','200','12','S1001','P1',10,1,null,202401), ('2','Z','200','12','S1001','P1',5,null,null,202401), "
     "('3','Z','200','12','S1001','P1',7,2,3,202401), ('4','Z','200','12','S1001','P1',99,2,1,202401), "
     "('5','Z','200','200JCKC','S1001','P1',3,2,3,202401)",
     "12,S1001,P1,22 | 200JCKC,S1001,P1,3"},
    {"receipts in, goods out of every kind out, a red receipt negated",
     "insert into shdmx (id, shdid, did, ckid, cpbm, ph, sl, ndyf) values ('1','S','200','12','S1001','P1',8,202402),"
     " ('2','S2','200','12','S1001','P1',-3,202402);"
     "insert into fhdmx (id, fhdid, did, ckid, cpbm, ph, sl, ndyf) values ('1','F','200','12','S1001','P1',2,202402),"
     " ('2','F6','200','12','S1001','P1',1,202402)",
     "12,S1001,P1,2"},
    {"stocktakes 5/5, 5/7 and 5/2",
     "insert into pddmx (id, pddid, did, ckid, cpbm, ph, sl, sjsl, pysl, pksl, ndyf) values "
     "('1','P','200','12','A','A1',5,5,0,0,202402), ('2','P','200','12','B','B1',5,7,2,0,202402), "
     "('3','P','200','12','C','C1',5,2,0,3,202402)",
     "12,B,B1,2 | 12,C,C1,-3"},
    {"transfers QX to QX and plain to plain leave the company's total alone",
     "insert into qckc (id, zbid, did, ckid, cpbm, ph, sl, lx, ndyf) values ('1','Z','200','200QXCK','K6001','K1',6,1,202401),"
     " ('2','Z','200','12','S1001','P1',10,1,202401);"
     "insert into dbdmx (id, dbdid, did, ckid, ckid2, cpbm, ph, sl, ndyf) values "
     "('1','D','200','200QXCK','200QXCK2','K6001','K1',4,202402), ('2','D','200','12','13','S1001','P1',10,202402)",
     "13,S1001,P1,10 | 200QXCK,K6001,K1,2 | 200QXCK2,K6001,K1,4"},
    {"return-request lines count only where their header exists",
     "insert into thd (id, bm, did, zt) values ('T1','TH1','200',1);"
     "insert into thdmx (id, thdid, did, ckid, cpbm, ph, sl, ndyf) values ('1','T1','200','12','S1001','P1',2,202402),"
     " ('2','GONE','200','12','S1001','P1',5,202402)",
     "12,S1001,P1,-2"},
    {"request, acceptance, purchase return: the goods leave stock once",
     "insert into qckc (id, zbid, did, ckid, cpbm, ph, sl, lx, ndyf) values ('1','Z','200','12','S1001','P1',10,1,202401);"
     "insert into thd (id, bm, did, zt) values ('T1','TH1','200',2);"
     "insert into thdmx (id, thdid, did, ckid, cpbm, ph, sl, ndyf) values ('1','T1','200','12','S1001','P1',3,202402);"
     "insert into fhd (id, bm, lx, did, thsqdid) values ('F3','CGTH1',3,'200','T1');"
     "insert into fhdmx (id, fhdid, did, ckid, cpbm, ph, sl, ndyf) values ('1','F3','200','12','S1001','P1',3,202402)",
     "12,S1001,P1,7"},
    {"another company's lines stay with it",
     "insert into fhdmx (id, fhdid, did, ckid, cpbm, ph, sl, ndyf) values ('1','F','201','14','B2001','B2',1,202403)",
     ""},
};

// Every document and stock table is cleared before each case so that cases do not feed each other.
// 201 gets no kc because only 200 is recalculated, even though the last case stores a 201 line.
TEST_F(StockRecalcTest, DocumentsLeaveTheStockOfTheFormula) {
    for (const DocCase& c : kDocCases) {
        SCOPED_TRACE(c.name);
        for (const char* t : {"qckc", "shdmx", "fhdmx", "fhd", "dbdmx", "pddmx", "thd", "thdmx", "kc", "kcmx", "kc2"})
            exec(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        exec(QString::fromUtf8(c.sql));
        requestRecalculation("200");
        EXPECT_EQ(testsupport::StoredKc(centrald, "200"), QString::fromUtf8(c.kc));
        expectFormula("200", LastCompletedMonth());
        EXPECT_EQ(testsupport::StoredKc(centrald, "201"), "");  // not recalculated
    }
}

// SN1 and SN2 are real serials and get kcmx rows. '/', '\' and a null serial get none, though
// their quantities still count in kc. SN1 was shipped once, so its row reads sl 1 and cksl 1, and
// kc totals 1 + 4 + 2 + 3 + 1 less the 1 shipped, which is 10. SN2's expiry text stays as stored
// in kcmx.
TEST_F(StockRecalcTest, SerialStockKeepsRealSerialsWithBarcodeAndExpiry) {
    exec("insert into qckc (id, zbid, did, ckid, cpbm, ph, xlh, txm, yxq, sl, lx, ndyf) values "
         "('1','Z','200','12','S1001','P1','SN1','69001','2029-01-04',1,1,202401),"
         "('2','Z','200','12','S1001','P1','/','69002','2029-01-04',4,1,202401),"
         "('3','Z','200','12','S1001','P1','\\','69003',null,2,1,202401),"
         "('4','Z','200','12','S1001','P1',null,null,null,3,1,202401),"
         "('5','Z','200','12','S1001','P1','SN2','69005','不适用',1,1,202401);"
         "insert into fhdmx (id, fhdid, did, ckid, cpbm, ph, xlh, sl, ndyf) values ('1','F','200','12','S1001','P1','SN1',1,202402)");
    requestRecalculation("200");
    EXPECT_EQ(kcmx("200"), "12,SN1,1,1,69001,2029-01-04 | 12,SN2,1,0,69005,不适用");
    EXPECT_EQ(testsupport::StoredKc(centrald, "200"), "12,S1001,P1,10");
    // kc's expiry is a date: a text that is none is left empty
    EXPECT_EQ(centrald.scalar("mirovell", "select coalesce(yxq, '-') from kc where did='200'"), "2029-01-04 00:00:00");
    expectFormula("200", LastCompletedMonth());
}

// Opening stock of 15 in 202411; a receipt of 4 and a stocktake loss of 3 on C3001 in 202412; 6
// out in 202501. Month-end rows start at the first month with documents: none for 202410, then 15,
// then 19 and −3, then 13 with C3001's −3 carried forward. They continue up to the last completed
// month.
TEST_F(StockRecalcTest, MonthEndsRunFromTheFirstMonthToTheLastCompletedOne) {
    exec("insert into qckc (id, zbid, did, ckid, cpbm, ph, sl, lx, ndyf) values ('1','Z','200','12','S1001','P1',15,1,202411);"
         "insert into shdmx (id, shdid, did, ckid, cpbm, ph, sl, ndyf) values ('1','S','200','12','S1001','P1',4,202412);"
         "insert into fhdmx (id, fhdid, did, ckid, cpbm, ph, sl, ndyf) values ('1','F','200','12','S1001','P1',6,202501);"
         "insert into pddmx (id, pddid, did, ckid, cpbm, ph, sl, sjsl, pysl, pksl, ndyf) values "
         "('1','P','200','12','C3001','C1',3,0,0,3,202412)");
    requestRecalculation("200");
    // Returns kc2 of company 200 for month m as "cpbm,sl" rows ordered by product.
    auto month = [&](int m) {
        return centrald.scalar("mirovell", QStringLiteral("select group_concat(r, ' | ') from (select cpbm || ',' || sl r "
                                                          "from kc2 where did = '200' and ndyf = %1 order by cpbm)").arg(m));
    };
    EXPECT_EQ(month(202410), "");
    EXPECT_EQ(month(202411), "S1001,15");  // the year turns from 12 to 01
    EXPECT_EQ(month(202412), "C3001,-3 | S1001,19");
    EXPECT_EQ(month(202501), "C3001,-3 | S1001,13");
    EXPECT_EQ(centrald.scalar("mirovell", "select max(ndyf) from kc2").toInt(), LastCompletedMonth());
    expectFormula("200", LastCompletedMonth());
}

// Default options, so the demo data is present. Each of the four companies must hold stock equal
// to the formula's, with exact lists for 200 and 201, and the demo's queue must already be empty.
TEST(StockRecalcDemo, TheDemoStockIsThatOfItsDocuments) {
    CentraldInstance centrald;
    for (const char* company : {"0", "100", "200", "201"}) {
        SCOPED_TRACE(company);
        EXPECT_FALSE(testsupport::StoredKc(centrald, company).isEmpty());
        EXPECT_EQ(testsupport::StoredKc(centrald, company), testsupport::FormulaKc(centrald, company));
        EXPECT_EQ(testsupport::StoredKcmx(centrald, company), testsupport::FormulaKcmx(centrald, company));
    }
    EXPECT_EQ(testsupport::StoredKc(centrald, "200"),
              "12,A5001,A2401,6 | 12,C3001,C2406,50 | 12,S1001,P2401,2 | 13,A5001,A2401,4 | 200QXCK,K6001,K2401,7");
    EXPECT_EQ(testsupport::StoredKc(centrald, "201"),
              "14,B2001,B2405,1 | 201FHCK,B2001,B2405,1 | 201FHCK,S1001,P2401,2 | 201JCKC,B2001,B2405,1 | "
              "201QXCK,K6001,K2402,3 | 201QXCK2,K6001,K2402,2");
    EXPECT_EQ(centrald.scalar("mirovell", "select count(*) from kczl_req"), "0");
}

}  // namespace
