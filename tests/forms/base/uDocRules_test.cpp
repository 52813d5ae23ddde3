// The shared document routines run against centrald: numbers with their guard and retry, the price rules,
// the barcode import union and the edit window.
#include "forms/base/uDocNumber.h"
#include "forms/base/uVouchSql.h"

#include "common/SqlText.h"
#include "server/uWebDbTool.h"
#include "tests/forms/base/BaseTestSession.h"
#include "tests/support/MessageRecorder.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Logs in through basetest but then works as company 200. The four tables are emptied, so each
// test starts with no stocktakes, no stocktake lines and no opening-stock vouchers.
class DocRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureQtApp();
        central = std::make_unique<testsupport::CentraldInstance>();
        basetest::LogIn(*central);
        DealerId = QStringLiteral("200");
        for (const char* t : {"pdd", "pddmx", "qczb", "qckc"}) exec(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    }
    void TearDown() override {
        ResetSession();
        central.reset();
    }
    void exec(const QString& sql) { central->exec(QStringLiteral("mirovell"), sql); }
    QString scalar(const QString& sql) { return central->scalar(QStringLiteral("mirovell"), sql); }
    // A stocktake header of company did under number bm.
    void storePdd(const QString& id, const QString& did, const QString& bm, const QString& rq) {
        exec(QStringLiteral("insert into pdd (id, did, bm, rq) values ('%1', '%2', '%3', '%4 00:00:00')").arg(id, did, bm, rq));
    }
    // One insert of a stocktake for company 200 on 2026-12-15, using the drawn id and number.
    QStringList pddInsert(const DrawnNumber& d) {
        return {QStringLiteral("insert into pdd(id, did, rq, bm) values(") + QuotedStr(d.Id) + QStringLiteral(", '200', "
                "to_date('20261215', 'yyyyMMdd'), ") + QuotedStr(d.Number) + QStringLiteral(")")};
    }
    std::unique_ptr<testsupport::CentraldInstance> central;
    // A single query object is reused by every draw and batch of a test.
    data::Query q;
};

TEST_F(DocRulesTest, NumbersCountTheCompanysDocumentsOfTheDay) {
    const DocNumberRule rule = DayNumberRule(QStringLiteral("pdd"), QStringLiteral("PDD"), QStringLiteral("200"),
                                             QStringLiteral("20261215"));
    struct Case {
        const char* name;
        const char* setup;  // stocktakes: id,did,bm,rq;...
        const char* number;
    } cases[] = {
        {"first of the day", "", "PDD20261215001"},
        {"another day and another company do not count",
         "1,200,PDD20261214007,2026-12-14;2,201,PDD20261215004,2026-12-15", "PDD20261215001"},
        {"one above the highest, also after a deletion left a gap",
         "1,200,PDD20261215001,2026-12-15;3,200,PDD20261215003,2026-12-15", "PDD20261215004"},
        {"999 is the last", "1,200,PDD20261215998,2026-12-15", "PDD20261215999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty stocktake table.
        exec(QStringLiteral("delete from pdd"));
        // Rows are separated by ";" and fields by ","; an empty setup adds no rows.
        for (const QString& row : QString::fromUtf8(c.setup).split(u';', Qt::SkipEmptyParts)) {
            const QStringList f = row.split(u',');
            storePdd(f[0], f[1], f[2], f[3]);
        }
        DrawnNumber d;
        MessageRecorder boxes;
        // Numbers are the prefix, the day and three digits. With 001 and 003 present, the next is
        // 004: one above the highest, and the gap at 002 is not reused.
        ASSERT_TRUE(DrawDocNumber(*WebDbTool, q, rule, d));
        EXPECT_EQ(d.Number, QString::fromUtf8(c.number));
        EXPECT_FALSE(d.Id.isEmpty());
    }
}

TEST_F(DocRulesTest, TheThousandthNumberIsRefusedNotWrapped) {
    // With 999 taken, the draw fails with a box naming 999. DocNumberRefusal is empty for 999 and
    // non-empty for 1000.
    storePdd("1", "200", "PDD20261215999", "2026-12-15");
    const DocNumberRule rule = DayNumberRule("pdd", "PDD", "200", "20261215");
    MessageRecorder boxes;
    DrawnNumber d;
    EXPECT_FALSE(DrawDocNumber(*WebDbTool, q, rule, d));
    EXPECT_TRUE(boxes.single().text.contains(QStringLiteral("999"))) << boxes.single().text.toStdString();
    EXPECT_EQ(DocNumberRefusal(999), "");
    EXPECT_FALSE(DocNumberRefusal(1000).isEmpty());
}

TEST_F(DocRulesTest, ServerDayNumbersCountTheNumbersOfTheServersDate) {
    // The server's own date, read through ora_sysdate, not the client's.
    const QString today = scalar("select strftime('%Y%m%d', ora_sysdate())");
    // a voucher dated yesterday but numbered today, and one of kind 2: both in the sequence
    exec(QStringLiteral("insert into qczb (id, did, rq, lx, bm) values ('1', '200', '2026-01-01 00:00:00', 1, 'QCKC") + today +
         QStringLiteral("001'), ('2', '200', '2026-01-01 00:00:00', 2, 'QCKC") + today + QStringLiteral("002')"));
    MessageRecorder boxes;
    DrawnNumber d;
    ASSERT_TRUE(DrawDocNumber(*WebDbTool, q, ServerDayNumberRule("qczb", "QCKC", "200"), d));
    EXPECT_EQ(d.Number, QStringLiteral("QCKC") + today + QStringLiteral("003"));
}

TEST_F(DocRulesTest, TheGuardFailsABatchWhoseNumberIsTakenAndTheSaveDrawsAgain) {
    const DocNumberRule rule = DayNumberRule("pdd", "PDD", "200", "20261215");
    // the guard alone: a second document under one number fails the whole batch
    q.SQL = QStringList{QStringLiteral("insert into pdd(id, did, bm, rq) values('A', '200', 'PDD20261215001', to_date('20261215', 'yyyyMMdd'))"),
                        DocNumberGuardSql(rule, "PDD20261215001", "A")};
    WebDbTool->ExecSql(q);
    q.SQL = QStringList{QStringLiteral("insert into pdd(id, did, bm, rq) values('B', '200', 'PDD20261215001', to_date('20261215', 'yyyyMMdd'))"),
                        DocNumberGuardSql(rule, "PDD20261215001", "B")};
    EXPECT_THROW(WebDbTool->ExecSql(q), DbError);
    EXPECT_EQ(scalar("select group_concat(id) from pdd"), "A");

    // another client takes the number between the draw and the save: the save draws once more
    int builds = 0;
    DrawnNumber d;
    // The builder runs once per drawn number. On the first build another query stores C under 002
    // first, so the guarded save fails and the save draws again. A holds 001 and C 002, so the
    // second build gets 003.
    ASSERT_TRUE(SaveNewDocument(*WebDbTool, q, rule, [&](const DrawnNumber& n) {
        if (++builds == 1) {
            data::Query other;
            other.SQL = QStringList{QStringLiteral("insert into pdd(id, did, bm, rq) values('C', '200', ") +
                                    QuotedStr(n.Number) + QStringLiteral(", to_date('20261215', 'yyyyMMdd'))")};
            WebDbTool->ExecSql(other);
        }
        return pddInsert(n);
    }, d));
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(d.Number, "PDD20261215003");
    EXPECT_EQ(scalar("select count(*) from pdd where did='200' group by bm having count(*) > 1"), "");
}

TEST_F(DocRulesTest, PriceRulesFillTheLinesTheyName) {
    // dealer 200: S1001 class A at 0.85; C3001 company price 300; B2001 in price class 1 at 2100; K6001 no class
    exec("insert into pddmx (id, pddid, did, cpbm, jg, ssjg) values ('1','P','200','S1001',null,0), "
         "('2','P','200','K6001',null,null), ('3','P','200','S1002',5,7), ('4','Q','200','S1001',null,0)");
    const PriceTarget t{QStringLiteral("pddmx"), QStringLiteral("pddid"), QStringLiteral("P")};
    // Only stocktake P's lines change. S1001 gets 1280 and 1088, which is 1280×0.85; K6001 gets
    // 600 in both; row 3 keeps 5/7; row 4 of Q stays empty.
    q.SQL = QStringList{AbcPriceSql(t, "200", "ssjg", "jg")};
    WebDbTool->ExecSql(q);
    EXPECT_EQ(scalar("select group_concat(id || ':' || coalesce(jg, '-') || '/' || coalesce(ssjg, '-'), ' ') from "
                     "(select * from pddmx order by id)"),
              "1:1280/1088 2:600/600 3:5/7 4:-/0");

    exec("insert into qckc (id, zbid, did, cpbm, jg) values ('1','Z','200','S1001',0), ('2','Z','200','C3001',50), "
         "('3','Z','200','B2001',9), ('4','Z','200','A5001',0)");
    const PriceTarget v{QStringLiteral("qckc"), QStringLiteral("zbid"), QStringLiteral("Z")};
    // The three rules run in one batch in this order. The results: S1001 1088, C3001 the company
    // price 300, B2001 the class price 2100, and A5001 150.
    q.SQL = QStringList{AbcPriceSql(v, "200", "jg"), CompanyPriceSql(v, "jg"), ClassPriceSql(v, "200", "dcjgid", "jg")};
    WebDbTool->ExecSql(q);
    EXPECT_EQ(scalar("select group_concat(id || ':' || jg, ' ') from (select * from qckc order by id)"),
              "1:1088 2:300 3:2100 4:150");
    // A price-class column name containing "; " yields an empty statement instead of SQL.
    EXPECT_EQ(ClassPriceSql(v, "200", "mc; drop table cp", "jg"), "");
}

TEST_F(DocRulesTest, BarcodeImportFindsKnownBarcodesAndNamesTheRowsItDoesNot) {
    std::vector<BarcodeImportRow> rows = {
        {1, QStringLiteral("6901001000011"), {QStringLiteral("3 sl"), QStringLiteral("0 jg")}},
        {2, QStringLiteral("6924010200012"), {QStringLiteral("1 sl"), QStringLiteral("0 jg")}},  // voided
        {3, QStringLiteral("69x'"), {QStringLiteral("1 sl"), QStringLiteral("0 jg")}},          // unknown
        {4, QStringLiteral("6903001000018"), {QStringLiteral("2 sl"), QStringLiteral("0 jg")}},  // line 3 product
    };
    for (const auto& [lines, found] : {std::pair{"0", "1:S1001:3,4:C3001:2"}, std::pair{"1,2", "1:S1001:3"}}) {
        q.Close();
        q.SQL = QStringList{BarcodeImportSql(rows, QString::fromLatin1(lines))};
        WebDbTool->OpenSql(q);
        QStringList got;
        std::vector<int> rowsFound;
        for (q.First(); !q.Eof(); q.Next()) {
            got << q.FieldByName(u"xh").AsString() + u':' + q.FieldByName(u"cpbm").AsString() + u':' +
                       q.FieldByName(u"sl").AsString();
            rowsFound.push_back(q.FieldByName(u"xh").AsInteger());
            EXPECT_FALSE(q.FieldByName(u"cpmc").AsString().isEmpty());
        }
        EXPECT_EQ(got.join(u','), QString::fromLatin1(found)) << lines;
        if (QLatin1String(lines) == QLatin1String("0")) {
            // With lines "0", rows 2 and 3 are not found, and the missing text ends each of the
            // two with CRLF.
            EXPECT_EQ(BarcodeMissingText(rows, rowsFound).count(QStringLiteral("\r\n")), 2);
        }
    }
    // No rows give an empty statement.
    EXPECT_EQ(BarcodeImportSql({}, "0"), "");
}

TEST(DocRules, EditWindowReasons) {
    const QDateTime now(QDate(2026, 12, 15), QTime(10, 0));
    struct Case {
        const char* name;
        QDate doc;
        bool out;
        int tbk3;
        const char* reasons;
    } cases[] = {
        {"this month", {2026, 12, 1}, false, 0, ""},
        {"first day of the previous month", {2026, 11, 1}, false, 0, ""},
        {"before the previous month", {2026, 10, 31}, false, 0, "超过修改时限不能修改\r\n"},
        {"outside warehouse, today", {2026, 12, 15}, true, 0, ""},
        {"outside warehouse, yesterday", {2026, 12, 14}, true, 0, "超过修改时限不能修改\r\n"},
        {"synced to finance", {2026, 12, 15}, false, 1, "单据已经同步到财务系统，不能修改。\r\n"},
        {"late and synced", {2026, 1, 5}, false, 2, "超过修改时限不能修改\r\n单据已经同步到财务系统，不能修改。\r\n"},
    };
    for (const Case& c : cases) {
        // Reasons come in the order time limit, then sync, each ending with CRLF. The window runs
        // from the first day of the previous month, or only the same day for the outside
        // warehouse. A nonzero tbk3 adds the sync reason.
        const EditWindowCheck check{now, QDateTime(c.doc, QTime(0, 0)), c.out, c.tbk3};
        EXPECT_EQ(EditWindowReasons(check, QStringLiteral("超过修改时限不能修改"), QStringLiteral("单据已经同步到财务系统，不能修改。")),
                  QString::fromUtf8(c.reasons))
            << c.name;
    }
    // January's window opens with December of the year before
    EXPECT_EQ(EditWindowReasons({QDateTime(QDate(2027, 1, 3), QTime()), QDateTime(QDate(2026, 12, 1), QTime()), false, 0}, "x"), "");
    // A tbk3 of 5 adds nothing when no sync text is passed.
    EXPECT_EQ(EditWindowReasons({now, QDateTime(QDate(2026, 12, 15), QTime()), false, 5}, "x"), "");  // no sync text given
}

}  // namespace
