// centrald's one clock: sysdate, qxrt.server_time and the month the stock recalculation closes all follow
// the time a test sets, on either side of a month's end; the clock runs on from a set start.
#include "platform/data/DataSet.h"
#include "platform/wire/Recordset.h"
#include "tests/support/CentraldClient.h"
#include "tests/support/CentraldStarter.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

using testsupport::CentraldClient;
using testsupport::CentraldInstance;

// Dereferences the parsed time; only valid texts are passed.
QDateTime at(const char* text) { return *central::Clock::parse(QString::fromLatin1(text)); }

struct ClockCase {
    const char* name;
    const char* clock;
    const char* sysdate;       // to_char(sysdate, 'yyyy-mm-dd hh24:mi:ss')
    const char* month;         // to_char(sysdate, 'yyyymm')
    // Always the month before the clock's month, such as 202412 for January 2025.
    const char* lastClosed;    // the newest month of kc2 after a recalculation
};

// One server for every case, its clock moved between them: a statement seen before must still read the
// clock anew (the adapter keeps its translations).
const ClockCase kCases[] = {
    {"last second of January", "2025-01-31 23:59:59", "2025-01-31 23:59:59", "202501", "202412"},
    {"first second of February", "2025-02-01 00:00:01", "2025-02-01 00:00:01", "202502", "202501"},
    {"last second of a leap February", "2024-02-29 23:59:59", "2024-02-29 23:59:59", "202402", "202401"},
    {"first second of March", "2024-03-01 00:00:01", "2024-03-01 00:00:01", "202403", "202402"},
    {"last second of the year", "2024-12-31 23:59:59", "2024-12-31 23:59:59", "202412", "202411"},
    {"first second of the year", "2025-01-01 00:00:01", "2025-01-01 00:00:01", "202501", "202412"},
};

// The server starts frozen at the first case's time, with the first option set to true.
class ServerClockTest : public ::testing::Test {
protected:
    CentraldInstance centrald{{true, at("2025-01-31 23:59:59"), central::Clock::Mode::Frozen, {}}};
    CentraldClient client{centrald.port()};

    // The ASSERTs return from this helper only, not from the test that calls it.
    void open(const QStringList& sql, data::DataSet& ds) {
        data::Query q;
        q.SQL = sql;
        const auto r = client.post("mirovell", "opensql", q);
        ASSERT_FALSE(r.message) << r.message->toStdString();
        ASSERT_EQ(r.blocks.size(), 1u);
        wire::LoadRecordset(r.blocks[0], ds);
    }
    void exec(const QStringList& sql) {
        data::Query q;
        q.SQL = sql;
        const auto r = client.post("mirovell", "ExecSql", q);
        ASSERT_FALSE(r.message) << r.message->toStdString();
    }
    // A receipt line of November 2023 for company 200, so that kc2 has months to close.
    void receiptLine() {
        centrald.exec("mirovell", "create table if not exists shdmx (id text, shdid text, did text, ckid text, cpbm text, ph text, "
                                  "ndyf integer, sl integer)");
        if (centrald.scalar("mirovell", "select count(*) from pragma_table_info('kc2') where name = 'ndyf'") == "0")
            centrald.exec("mirovell", "alter table kc2 add column ndyf integer");
        centrald.exec("mirovell", "insert into shdmx (id, shdid, did, ckid, cpbm, ph, ndyf, sl) values "
                                  "('CLK1', 'CLK0', '200', '12', 'S1001', 'P1', 202311, 4)");
    }
};

TEST_F(ServerClockTest, EveryReaderSeesTheSetTimeOnBothSidesOfAMonthEnd) {
    receiptLine();
    for (const ClockCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The same server's clock is moved for each case, so the same statements are read again at
        // a new time.
        centrald.server().clock().set(at(c.clock), central::Clock::Mode::Frozen);

        data::DataSet now;
        open({"select to_char(sysdate, 'yyyy-mm-dd hh24:mi:ss') t, to_char(sysdate, 'yyyymm') m, sysdate d from dual"},
             now);
        // The unquoted aliases t, m and d are read back in upper case.
        EXPECT_EQ(now.FieldByName(u"T").AsString(), c.sysdate);
        EXPECT_EQ(now.FieldByName(u"M").AsString(), c.month);
        EXPECT_EQ(now.FieldByName(u"D").AsDateTime(), at(c.sysdate));

        data::DataSet proc;
        open({"{call qxrt.server_time()}"}, proc);
        EXPECT_EQ(proc.FieldByName(u"sysdate").AsString(), c.sysdate);

        // Inserting a request for company 200 runs the stock recalculation, whose newest closed
        // month must be the one before the clock's month.
        exec({"insert into kczl_req(id, did, reqtime) values (xid.nextval, '200', sysdate)"});
        EXPECT_EQ(centrald.scalar("mirovell", "select max(ndyf) from kc2 where did = '200'"), c.lastClosed);
    }
}

TEST_F(ServerClockTest, TheRequestLogIsStampedWithTheServersTime) {
    centrald.server().clock().set(at("2025-02-01 00:00:01"), central::Clock::Mode::Frozen);
    data::DataSet ds;
    open({"select 1 from dual"}, ds);
    // The last log line starts with the frozen time, its milliseconds as .000, then the database
    // and the request.
    ASSERT_FALSE(centrald.logLines().isEmpty());
    EXPECT_TRUE(centrald.logLines().last().startsWith("2025-02-01 00:00:01.000 mirovell opensql"))
        << centrald.logLines().last().toStdString();
}

TEST(Clock, RunsOnFromTheSetStartOrStandsStill) {
    central::Clock clock;
    const QDateTime start = at("2025-01-31 23:59:59");
    // A frozen clock returns exactly the set time however long has passed.
    clock.set(start, central::Clock::Mode::Frozen);
    QThread::msleep(20);
    EXPECT_EQ(clock.now(), start);

    // Set without a mode, the clock runs on from the start: later than it, but by less than a
    // minute after 20 ms.
    clock.set(start);
    QThread::msleep(20);
    const QDateTime later = clock.now();
    EXPECT_GT(later, start);
    EXPECT_LT(later, start.addSecs(60));
}

// Milliseconds are dropped, not rounded (23:59:59.999 stays 23:59:59); the year is padded to four
// digits; an offset from UTC does not change the wall time written; a null time gives an empty
// text.
TEST(Clock, WritesTheStoredForm) {
    struct Case {
        QDateTime time;
        const char* text;
    };
    const Case cases[] = {
        {QDateTime(QDate(2025, 1, 31), QTime(23, 59, 59, 999)), "2025-01-31 23:59:59"},
        {QDateTime(QDate(2024, 2, 29), QTime(0, 0)), "2024-02-29 00:00:00"},
        {QDateTime(QDate(812, 7, 4), QTime(5, 6, 7)), "0812-07-04 05:06:07"},
        {QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::OffsetFromUTC, 8 * 3600), "9999-12-31 23:59:59"},
        {QDateTime(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(central::Clock::text(c.time), QString::fromLatin1(c.text)) << c.text;
}

// Only "yyyy-mm-dd hh:mm:ss", with blanks around it allowed, is accepted: 29 February 2025, a date
// alone, a T separator, hour 24 and an empty text are refused.
TEST(Clock, ReadsOnlyTheCommandLinesForm) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"2025-01-31 23:59:59", true}, {" 2024-02-29 00:00:00 ", true}, {"2025-02-29 00:00:00", false},
        {"2025-01-31", false},         {"2025-01-31T23:59:59", false},  {"2025-01-31 24:00:00", false},
        {"", false},
    };
    for (const Case& c : cases) {
        const auto t = central::Clock::parse(QString::fromLatin1(c.text));
        EXPECT_EQ(t.has_value(), c.valid) << c.text;
        if (t) {
            // A valid text written back by Clock::text must equal the input with its blanks
            // trimmed.
            EXPECT_EQ(central::Clock::text(*t), QString::fromLatin1(c.text).trimmed());
        }
    }
}

}  // namespace
