// Oracle's meaning through the whole server: each statement goes over HTTP as the client sends it, through
// the dialect adapter, SQLite and the recordset encoder, and is judged by the rows that come back or by the
// error code of the reply. The cases are the constructs the subsystem pages' SQL relies on.
#include "platform/data/DataSet.h"
#include "platform/wire/Recordset.h"
#include "tests/support/CentraldClient.h"
#include "tests/support/CentraldStarter.h"

#include <gtest/gtest.h>

namespace {

using testsupport::CentraldClient;
using testsupport::CentraldInstance;

// Small tables of the cases, declared in Oracle's types: a text column holding numerals and one that does
// not, numbers, dates; a parent, child and grandchild for joins and correlated sub-queries.
const char* const kSchema = R"(
create table sem_item (id VARCHAR2(10) not null, num VARCHAR2(10), code VARCHAR2(10), qty NUMBER(12,2), day DATE);
create table sem_part (id VARCHAR2(10) not null, kind VARCHAR2(10), v VARCHAR2(20));
create table sem_leaf (id VARCHAR2(10) not null, kind VARCHAR2(10), n NUMBER);
)";
// Each row is built for certain cases: num holds numerals with a leading zero or blank ('05', '
// 7.50'), code holds the one non-numeral 'x7' in row 2, qty is NULL in row 3 for nvl2 and the
// descending order, and day holds month-end and leap-day times.
const char* const kRows = R"(
insert into sem_item values ('1', '05', '05', 5, '2024-01-31 10:00:00');
insert into sem_item values ('2', ' 7.50', 'x7', 7.5, '2024-02-29 23:59:59');
insert into sem_item values ('3', '12', '12', null, '2024-03-01 00:00:00');
insert into sem_part values ('1', 'a', 'p1a');
insert into sem_part values ('1', 'b', 'p1b');
insert into sem_part values ('2', 'a', 'p2a');
insert into sem_leaf values ('1', 'b', 1);
insert into sem_leaf values ('2', 'b', 2);
)";

// One statement sent as the client sends it, with the reply expected from Oracle.
struct Case {
    // Printed with the SQL when the case fails.
    const char* name;
    const char* sql;
    // An empty string stands for a select that returns no row, as in the case of '5' > 10; "no
    // rows" stands for a reply without a recordset block, which is what the updates give.
    const char* expected;  // rows as "a|b;c|d" (NULL as NULL), or the error code ("ORA-01722")
};

// The cases run in this order against one server, so the last select sees the update just before
// it. Worked examples: num '05' and ' 7.50' equal 5 and 7.5 only when read as numbers, so ids 1
// and 2 match; months_between from 1 January to 15 March is 2 whole months plus 14/31 of a month,
// which gives 2.451613; with qty descending the NULL of row 3 comes first, so the first two rows
// are 3 and 2.
const Case kCases[] = {
    // a text meets a number: the text is converted, as Oracle does
    {"numeral text equals a number", "select 1 from dual where '5' = 5", "1"},
    {"number equals a numeral text", "select 1 from dual where 5 = '5.0'", "1"},
    {"text compared as a number, not as text", "select 1 from dual where '5' > 10", ""},
    {"text that is no number", "select 1 from dual where 'x' = 5", "ORA-01722"},
    {"text column against a number", "select id from sem_item where id = 2", "2"},
    {"numerals with leading zeros and blanks", "select id from sem_item where num = 5 or num = 7.5 order by id",
     "1;2"},
    {"numeral column in a list of numbers", "select id from sem_item where num in (5, 12) order by id", "1;3"},
    {"numeral column ordered against a number", "select id from sem_item where num > 6 order by id", "2;3"},
    {"numeral column joined to a number column",
     "select a.id from sem_item a, sem_item b where a.num = b.qty and b.id = '2'", "2"},
    {"text column with a non-numeral", "select count(*) from sem_item where code = 7", "ORA-01722"},
    {"text column with a non-numeral in a list", "select count(*) from sem_item where code in (7, 12)",
     "ORA-01722"},
    {"number column against a numeral text", "select id from sem_item where qty = '7.50'", "2"},
    // scalar sub-queries
    {"scalar sub-query of two rows", "select (select v from sem_part where id = '1') from dual", "ORA-01427"},
    {"scalar sub-query in a condition",
     "select id from sem_item where code = (select kind from sem_part where id = '1')", "ORA-01427"},
    {"scalar sub-query of one row", "select (select v from sem_part where id = '2') from dual", "p2a"},
    {"scalar sub-query of no row", "select (select v from sem_part where id = '9') from dual", "NULL"},
    // decode and nvl2
    {"decode with many pairs", "select decode(3, 1, 'a', 2, 'b', 3, 'c', 4, 'd', 'z'), decode(9, 1, 'a', 2, 'b') "
                               "from dual", "c|NULL"},
    {"decode matches NULL with NULL", "select decode(null, 1, 'one', null, 'none', 'other') from dual", "none"},
    {"decode compares numbers as numbers", "select decode(qty, 7.5, 'y', 'n') from sem_item where id = '2'", "y"},
    {"nvl2", "select nvl2(qty, 'has', 'none') from sem_item order by id", "has;has;none"},
    // dates
    {"months between month ends", "select months_between(to_date('20240229', 'yyyymmdd'), "
                                  "to_date('20240131', 'yyyymmdd')) from dual", "1"},
    {"months between, part of a month",
     "select round(months_between(to_date('20240315', 'yyyymmdd'), to_date('20240101', 'yyyymmdd')), 6) from dual",
     "2.451613"},
    {"last day of a leap February", "select to_char(last_day(day), 'yyyy-mm-dd hh24:mi:ss') from sem_item "
                                    "where id = '1'", "2024-01-31 10:00:00"},
    {"last day keeps the time", "select to_char(last_day(to_date('2024-02-10', 'yyyy-mm-dd')), 'yyyy-mm-dd') "
                                "from dual", "2024-02-29"},
    {"month start", "select to_char(trunc(day, 'mm'), 'yyyy-mm-dd hh24:mi:ss') from sem_item where id = '2'",
     "2024-02-01 00:00:00"},
    // texts and numbers
    {"fixed two decimals", "select to_char(1234.5, 'fm999990.00'), to_char(0.5, 'fm999990.00'), "
                           "to_char(-3, 'fm999990.00'), to_char(qty, 'fm999990.00') from sem_item where id = '2'",
     "1234.50|0.50|-3.00|7.50"},
    {"lpad", "select lpad(id, 4, '0'), lpad('abcdef', 3), lpad(null, 3, '0'), lpad(qty, 5) from sem_item "
             "where id = '1'", "0001|abc|NULL|    5"},
    {"instr from the end", "select instr('a,b,c', ',', -1), instr('abcabc', 'b', -1, 2), instr('abc', 'c', -2) "
                           "from dual", "4|2|0"},
    // joins and sub-queries
    {"outer join on two conditions",
     "select i.id, p.v from sem_item i, sem_part p where i.id = p.id(+) and p.kind(+) = 'b' order by i.id",
     "1|p1b;2|NULL;3|NULL"},
    {"rownum in a sub-query, NULL first when descending",
     "select id from (select id from sem_item order by qty desc) where rownum <= 2", "3;2"},
    {"rownum in a condition's sub-query",
     "select id from sem_item where id in (select id from sem_part where rownum = 1)", "1"},
    {"minus", "select id from sem_item minus select id from sem_part", "3"},
    {"union of differently typed NULL columns",
     "select id, null n, null t from sem_item where id = '1' union select null, 2, 'x' from dual order by 1",
     "1|NULL|NULL;NULL|2|x"},
    {"having", "select id, count(*) from sem_part group by id having count(*) > 1", "1|2"},
    {"exists correlated over two levels",
     "select i.id from sem_item i where exists (select 1 from sem_part p where p.id = i.id and exists "
     "(select 1 from sem_leaf l where l.id = p.id and l.kind = p.kind and l.n = to_number(i.id))) order by i.id",
     "1"},
    // several columns from one sub-query (these change sem_leaf, so they come last)
    {"row of a sub-query of two rows",
     "update sem_leaf set (kind, n) = (select kind, 3 from sem_part where id = '1') where id = '2'", "ORA-01427"},
    {"row of a sub-query of one row",
     "update sem_leaf set (kind, n) = (select kind, 3 from sem_part where id = '2') where id = '2'", "no rows"},
    {"row written", "select kind, n from sem_leaf where id = '2'", "a|3"},
};

// One server is shared by all the cases of the suite, so its setup is static and runs once.
class OracleSemanticsTest : public ::testing::Test {
protected:
    // The tables are made directly on the database handle rather than over HTTP, under the
    // database's own mutex so no request thread uses the handle meanwhile.
    static void SetUpTestSuite() {
        CentraldInstance::Options options;
        // The instance starts without the demo option, so the main database holds only what is set
        // up here.
        options.demo = false;
        centrald_ = new CentraldInstance(options);
        central::Database* db = centrald_->server().database("mirovell");
        std::lock_guard lock(db->mutex());
        // The DDL goes through the catalog, so the declared Oracle types are known to it, while
        // the rows go straight to SQLite.
        db->catalog().applyDdl(db->handle(), QString::fromUtf8(kSchema));
        central::execSqlite(db->handle(), QString::fromUtf8(kRows));
    }
    // Deletes the shared instance and clears the pointer, so the static does not point at a freed
    // server.
    static void TearDownTestSuite() {
        delete centrald_;
        centrald_ = nullptr;
    }
    static CentraldInstance* centrald_;

    // The reply as rows, or its message's error code.
    static std::string rows(const char* sql) {
        CentraldClient client(centrald_->port());
        data::Query q;
        q.SQL = {QString::fromUtf8(sql)};
        const auto r = client.post("mirovell", "opensql", q);
        // An error reply is reduced to the text before its first colon, so "ORA-01427: ..."
        // compares as "ORA-01427".
        if (r.message) return r.message->section(u':', 0, 0).toStdString();
        // An update answers with no block; this text is what the update cases expect.
        if (r.blocks.empty()) return "no rows";
        // More than one block gives a text that can match no case, so the failure shows the count.
        if (r.blocks.size() != 1) return "blocks: " + std::to_string(r.blocks.size());
        data::DataSet ds;
        wire::LoadRecordset(r.blocks[0], ds);
        QStringList out;
        // Each row is written as its fields joined by '|', with NULL fields as the word NULL, and
        // the rows are joined by ';'; a result with no row gives the empty string.
        for (ds.First(); !ds.Eof(); ds.Next()) {
            QStringList cols;
            for (int i = 0; i < ds.FieldCount(); ++i)
                cols << (ds.Fields(i).IsNull() ? QStringLiteral("NULL") : ds.Fields(i).AsString());
            out << cols.join(u'|');
        }
        return out.join(u';').toStdString();
    }
};

// Definition of the static pointer that SetUpTestSuite fills.
CentraldInstance* OracleSemanticsTest::centrald_ = nullptr;

TEST_F(OracleSemanticsTest, GivesOraclesRowsOrErrors) {
    // EXPECT rather than ASSERT, so every case is checked even after one fails.
    for (const Case& c : kCases) EXPECT_EQ(rows(c.sql), c.expected) << c.name << "\n" << c.sql;
}

}  // namespace
