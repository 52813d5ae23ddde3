// The dialect adapter judged by results: each case runs the client's kind of SQL through translate() on an
// in-memory SQLite with the adapter's functions and compares the rows Oracle (or SQL Server) would give.
#include "central/sql/SqlAdapter.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <vector>

using namespace sqladapter;

namespace {

// Rows as "a|b;c|d": columns joined by '|', rows by ';', NULL written as NULL. Numbers as centrald
// delivers them (oracleNumber), hidden ordering columns dropped; errors carry SQLite's own text (the
// adapter's functions raise the database's words themselves).
class Db {
public:
    // Opens an in-memory database and registers the adapter's functions for one dialect with a
    // fixed clock, so date functions read the one moment that the expected texts are written
    // against. The schema is created afterwards by native.
    explicit Db(Dialect d) : dialect_(d)
    {
        sqlite3_open(":memory:", &db_);
        registerFunctions(db_, d, [] { return QDateTime(QDate(2024, 3, 15), QTime(10, 30, 0)); });
        // Taken here, before native has created any table.
        options_.columnType = schemaColumnTypes(db_);
    }
    ~Db() { sqlite3_close(db_); }

    // Runs schema text as plain SQLite without translation. sqlite3_exec accepts several
    // statements at once, and a failure reports SQLite's error together with the text.
    void native(const char* sql)
    {
        char* err = nullptr;
        ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "") << "\n" << sql;
    }

    // Runs one statement in the client's dialect; throws SqlError with the database's message on failure.
    // Result column names of a statement, as centrald reads them.
    QStringList names(const QString& statement)
    {
        // Translates and prepares without stepping, so the names come from the prepared statement
        // alone. A statement that fails to prepare gives an empty list.
        const Translated t = translate(statement, dialect_, options_);
        sqlite3_stmt* st = nullptr;
        QStringList out;
        // The hidden columns are the last t.hiddenColumns of the result, so the count stops before
        // them.
        if (sqlite3_prepare_v2(db_, t.sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
            for (int i = 0; i < sqlite3_column_count(st) - t.hiddenColumns; ++i) out << QString::fromUtf8(sqlite3_column_name(st, i));
        sqlite3_finalize(st);
        return out;
    }

    // Translates, prepares and steps through every row, writing each one in the row format above.
    // A prepare failure carries the translated SQL after " <- ", so a failing case shows what
    // SQLite was given.
    QString run(const QString& statement)
    {
        const Translated t = translate(statement, dialect_, options_);
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = t.sql.toUtf8();
        if (sqlite3_prepare_v2(db_, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
            const QString m = QString::fromUtf8(sqlite3_errmsg(db_));
            // sqlite3_finalize accepts the null handle that a failed prepare leaves, so finalizing
            // before the throw is harmless either way.
            sqlite3_finalize(st);
            throw SqlError(m + QStringLiteral(" <- ") + t.sql);
        }
        QStringList rows;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            QStringList cols;
            const int n = sqlite3_column_count(st) - t.hiddenColumns;
            for (int i = 0; i < n; ++i) {
                // The type is read per value, so one column can mix integers, floats and text
                // across rows.
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_NULL: cols << QStringLiteral("NULL"); break;
                case SQLITE_INTEGER: cols << QString::number(sqlite3_column_int64(st, i)); break;
                // Floats go through oracleNumber, so a sum such as 0.1 + 0.2 prints 0.3. Integer
                // values print as they are.
                case SQLITE_FLOAT: cols << oracleNumber(sqlite3_column_double(st, i)).toString(); break;
                // Text and blob values are both read as UTF-8 text.
                default: cols << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
                }
            }
            rows << cols.join(u'|');
        }
        // Read before finalize, while the handle still holds the message of the failing step.
        const QString m = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(st);
        // A loop that ended on anything but SQLITE_DONE means a step failed, and the rows read so
        // far are discarded.
        if (rc != SQLITE_DONE) throw SqlError(m);
        return rows.join(u';');
    }

private:
    Dialect dialect_;
    sqlite3* db_ = nullptr;
    // Passed to every translate. columnType is filled in the constructor.
    Options options_;
};

// A small slice of the dealer system's tables, declared as the Oracle schema declares them.
const char* const kOracleSchema = R"(
create table dual (dummy varchar2(1));
insert into dual values ('X');
create table ora_sequences (name varchar2(30) primary key, value number);
insert into ora_sequences values ('did', 0);
create table cp (bm varchar2(20), mc varchar2(50), jg number, scbz number, dl varchar2(20));
insert into cp values ('C03', 'Anchor', 10, 0, '骨科');
insert into cp values ('C01', 'bone screw', 2.5, 0, '骨科');
insert into cp values ('C02', 'Plate', 0.1, 1, NULL);
create table cpabc (cpbm varchar2(20), abc varchar2(2));
insert into cpabc values ('C01', 'A');
insert into cpabc values ('C02', 'B');
create table dealer_abczk (did varchar2(20), abc varchar2(2), zk number);
insert into dealer_abczk values ('100', 'A', 0.9);
insert into dealer_abczk values ('200', 'B', 0.8);
create table dealer (id varchar2(20), bm varchar2(20), mc varchar2(50), did varchar2(20), qyid varchar2(20));
insert into dealer values ('0', '0000', '总部', NULL, NULL);
insert into dealer values ('100', 'D100', '甲经销商', '0', 'Q2');
insert into dealer values ('3', 'D003', '乙经销商', '0', 'Q9');
create table qy (id varchar2(20), mc varchar2(20), sjid varchar2(20), sjids varchar2(100));
insert into qy values ('Q1', '华东', NULL, '0');
insert into qy values ('Q2', '上海', 'Q1', '0,Q1');
create table xtcd (bm varchar2(10), mc varchar2(20));
insert into xtcd values ('01', '系统'), ('02', '单据'), ('03', '报表');
create table czyqx (czyid varchar2(10), cdbm varchar2(10));
insert into czyqx values ('999', '01'), ('888', '02');
create table fhd (id number, bm varchar2(20), did varchar2(20), did2 varchar2(20), rq date, lx number);
insert into fhd values (1, 'FHD20240315007', '0', '100', '2024-03-15 09:00:00', 1);
insert into fhd values (2, 'FHD20240310001', '0', '3', '2024-03-10 16:00:00', 2);
create table fhdmx (id number, fhdid number, cpbm varchar2(20), sl number, jg number, ssjg number, did2 varchar2(20));
insert into fhdmx values (11, 1, 'C01', 3, NULL, NULL, '100');
insert into fhdmx values (12, 1, 'C02', 1, NULL, NULL, '100');
insert into fhdmx values (13, 1, 'C03', 2, NULL, NULL, '100');
create table dealer_wk (did varchar2(20), wkmc varchar2(20), xh number);
insert into dealer_wk values ('100', '乙库', 2), ('100', '甲库', 1), ('100', NULL, 3), ('3', '丙库', 1);
create table txm (txm varchar2(30), cpbm varchar2(20), ph varchar2(20), cdbz varchar2(1));
insert into txm values ('T1', 'C01', 'P1', '0'), ('T1', 'C01', 'P2', '0'), ('T2', 'C03', 'P9', NULL);
create table je (v number);
insert into je values (0.1), (0.2);
create table xtrz (id number, czyid varchar2(10), extinfo varchar2(20));
)";

// One case: statements run in order on a fresh Db, and the last one's rows are compared with
// expected.
struct Case {
    const char* name;
    std::vector<const char*> statements;   // run in order; the last one's rows are compared
    const char* expected;
};

// Some worked cases. nextval advances once per statement, so the second statement's nextval is 2,
// and currval in the same row is also 2. 'n=' || 0.5 gives "n=.5", with no leading zero. rownum <=
// 2 picks C03 and C01 in insertion order before the sort. The fixed clock's 10:30 is 10.5 / 24 =
// 0.4375 of a day. months_between of the 15th and the 1st of a 31-day month is 14 / 31 = 0.4516….
// The day's highest document number ends in 007, so the next one is 008.
const Case kOracleCases[] = {
    // '' is NULL
    {"empty literal inserts NULL", {"insert into xtrz (id, czyid, extinfo) values (1, '', 'a')",
        "select count(*) from xtrz where czyid is null"}, "1"},
    {"empty literal never equals", {"insert into xtrz (id, czyid) values (1, '')",
        "select count(*) from xtrz where czyid = '' or czyid <> ''"}, "0"},
    {"update to empty literal is NULL", {"update cp set dl = '' where bm = 'C01'",
        "select bm from cp where dl is null order by bm"}, "C01;C02"},
    {"length of empty literal", {"select length(''), length('骨科'), nvl('', 'x') from dual"}, "NULL|2|x"},
    {"concatenation skips NULL", {"select 'a' || '' || null || 'b', null || '', 'n=' || 0.5 || '/' || 3 from dual"},
        "ab|NULL|n=.5/3"},
    {"concatenation binds looser than arithmetic", {"select 'x' || 2 * 3 || 'y' from dual"}, "x6y"},
    // (+) outer joins
    {"outer join with a constant on the outer table",
        {"select xtcd.bm, czyqx.czyid from xtcd, czyqx where  xtcd.bm = czyqx.cdbm(+) and czyqx.czyid(+)='999' order by xtcd.bm"},
        "01|999;02|NULL;03|NULL"},
    {"outer join marked on the left side",
        {"select xtcd.bm, q.czyid from czyqx q, xtcd where q.cdbm(+)=xtcd.bm and q.czyid(+)='888' order by xtcd.bm"},
        "01|NULL;02|888;03|NULL"},
    {"star keeps the written table order", {"select * from czyqx q, xtcd where q.cdbm(+)=xtcd.bm and q.czyid(+)='888' and xtcd.bm = '02'"},
        "888|02|02|单据"},
    {"outer join with <> on the outer table",
        {"select c.bm, a.abc from cp c, cpabc a where c.bm = a.cpbm(+) and a.abc(+)<>'A' order by c.bm"},
        "C01|NULL;C02|B;C03|NULL"},
    {"outer join with or and like on the outer table",
        {"select dealer.bm, qy.mc from dealer, qy where dealer.qyid = qy.id(+) and (qy.id(+)='Q1' or qy.sjids(+) like '0,Q1%') order by dealer.bm "},
        "0000|NULL;D003|NULL;D100|上海"},
    {"outer join chain through an outer table",
        {"select d.bm, qy.mc, dq.mc from dealer d, qy, qy dq where d.qyid=qy.id(+) and qy.sjid=dq.id(+) and d.did='0' order by d.bm"},
        "D003|NULL|NULL;D100|上海|华东"},
    {"outer-joined column tested in WHERE filters after the join",
        {"select c.bm from cp c, cpabc a where c.bm = a.cpbm(+) and a.abc = 'A'"}, "C01"},
    {"outer join to a grouped derived table",
        {"select t.bm, mx.slhj from fhd t, (select fhdid, sum(sl) slhj from fhdmx group by fhdid) mx where t.id = mx.fhdid(+) order by t.bm"},
        "FHD20240310001|NULL;FHD20240315007|6"},
    {"outer join inside a correlated update sub-query",
        {"update fhdmx set (jg, ssjg) = (select cp.jg, cp.jg*nvl(zk.zk, 1) from cp, cpabc, dealer_abczk zk where  fhdmx.cpbm = cp.bm and cp.bm = cpabc.cpbm  and cpabc.abc = zk.abc(+) and fhdmx.did2 = zk.did(+) )  where fhdmx.fhdid = 1",
         "select cpbm, jg, ssjg from fhdmx order by cpbm"},
        "C01|2.5|2.25;C02|0.1|0.1;C03|NULL|NULL"},
    {"outer join inside exists", {"select bm from cp where exists (select 1 from cpabc a, dealer_abczk z where a.cpbm = cp.bm and a.abc = z.abc(+) and z.did(+) = '100' and z.zk is null) order by bm"},
        "C02"},
    // rownum
    {"rownum filters before order by", {"select bm from cp where rownum<=2 order by bm desc"}, "C03;C01"},
    {"rownum below a bound", {"select bm from cp where scbz = 0 and rownum < 2"}, "C03"},
    {"rownum in the select list", {"select rownum, bm from cp where scbz=0"}, "1|C03;2|C01"},
    {"rownum counts rows before aggregation", {"select count(*) from cp where rownum = 1"}, "1"},
    {"rownum=1 in each union part",
        {"select  a.*,  cp.mc cpmc from cp, (select txm, cpbm, ph from txm where txm='T1' and nvl(cdbz, '0')='0' and rownum=1 union all select txm, cpbm, ph from txm where txm='T2' and nvl(cdbz, '0')='0' and rownum=1) a where a.cpbm = cp.bm order by a.txm"},
        "T1|C01|P1|bone screw;T2|C03|P9|Anchor"},
    {"rownum over a join sorts afterwards",
        {"select cp.mc from cp, cpabc where cp.bm = cpabc.cpbm and rownum <= 1 order by cpabc.abc desc"}, "bone screw"},
    {"rownum over an ordered sub-query gives the top rows",
        {"select * from (select bm, jg from cp order by jg desc) where rownum <= 2"}, "C03|10;C01|2.5"},
    // set operators, sub-queries
    {"minus", {"select bm from cp minus select cpbm from cpabc"}, "C03"},
    {"sub-query in FROM without alias", {"select count(*) from (select bm from cp where scbz=0) where bm like 'C%'"}, "2"},
    {"NULL sorts last ascending", {"select dl from cp order by dl"}, "骨科;骨科;NULL"},
    {"Chinese text sorts in GBK order", {"select mc from dealer order by mc desc"}, "总部;乙经销商;甲经销商"},
    // sequences
    {"nextval from dual", {"select did.nextval id from dual", "select did.nextval id, did.currval from dual"}, "2|2"},
    {"nextval gives one value per row of insert select",
        {"insert into xtrz (id, czyid) select did.nextval, bm from cp", "select count(distinct id), min(id), max(id) from xtrz"},
        "3|1|3"},
    {"create sequence", {"create sequence aid", "select aid.nextval from dual"}, "1"},
    // aggregates
    {"listagg follows its order", {"select did, listagg(wkmc, ',') within group (order by xh desc) from dealer_wk group by did order by did"},
        "100|乙库,甲库;3|丙库"},
    {"listagg without within group and wm_concat", {"select LISTAGG( wk.wkmc, ',') from dealer_wk wk where did='3'",
        "select wmsys.wm_concat(wkmc||'x') from dealer_wk where did = '100'"}, "乙库x,甲库x,x"},
    {"count distinct", {"select count(distinct txm), count(*) from txm"}, "2|3"},
    // dates
    {"sysdate and to_char formats", {"select to_char(sysdate, 'yyyy-mm-dd hh24:mi:ss'), to_char(sysdate, 'yyyyMMdd'), to_char(sysdate, 'yyyy-mm'), to_char(sysdate, 'yyyy'), to_char(sysdate, 'mm'), to_char(sysdate, 'hh24:mi:ss') from dual"},
        "2024-03-15 10:30:00|20240315|2024-03|2024|03|10:30:00"},
    {"date minus date in days", {"select trunc(sysdate) - to_date('20240301', 'yyyyMMdd'), sysdate - to_date('2024-03-15', 'yyyy-mm-dd') from dual"},
        "14|0.4375"},
    {"date plus days", {"select to_char(to_date('20240131', 'yyyyMMdd') + 1, 'yyyy-mm-dd'), to_char(rq - 0.5, 'yyyy-mm-dd hh24:mi') from fhd where id = 1"},
        "2024-02-01|2024-03-14 21:00"},
    {"date window on a date column",
        {"select bm from fhd where round(to_number(trunc(sysdate) - fhd.rq))>=3 and rq>=to_date('20240301', 'yyyyMMdd') and rq<=to_date('20240315' || '235959', 'yyyyMMddhh24miss')"},
        "FHD20240310001"},
    {"document number of the day",
        {"select case when count(*) = 0 then 'FHD'||20240315|| '001' else 'FHD'||20240315|| substr('00' || (substr( max(substr(bm, -11)), -3) + 1), -3)     end   bm from fhd   where lx in (1,2) and did='0' and trunc(rq)=to_date(20240315,'yyyyMMdd')"},
        "FHD20240315008"},
    {"month functions", {"select to_char(add_months(to_date('20240131','yyyymmdd'), 1), 'yyyy-mm-dd'), months_between(to_date('20240331','yyyymmdd'), to_date('20240229','yyyymmdd')), to_char(last_day(sysdate), 'yyyy-mm-dd'), to_char(trunc(sysdate, 'mm'), 'yyyy-mm-dd') from dual"},
        "2024-02-29|1|2024-03-31|2024-03-01"},
    {"months between unlike days", {"select months_between(to_date('20240315','yyyymmdd'), to_date('20240301','yyyymmdd')) from dual"},
        "0.451612903225806"},
    {"month number from a date", {"select to_number(to_char(sysdate, 'yyyyMM')) + 1 from dual"}, "202404"},
    // numbers
    {"text compared with a number as numbers", {"select bm from dealer where id > 5 order by bm", "select count(*) from cp where jg > '9'"}, "1"},
    {"text column equals a numeral", {"select bm from dealer where id = 100"}, "D100"},
    {"number column joined to a text column", {"select d.bm from fhdmx, dealer d where fhdmx.sl = d.id"}, "D003"},
    {"text expression compared with a number", {"select count(*) from fhd where substr(bm, -3) + 0 = 7 and substr(bm, -3) > 6"}, "1"},
    {"division does not truncate", {"select 7/2, 6/3, 1/3*3 from dual"}, "3.5|2|1"},
    {"no binary residue in sums and products", {"select sum(v), 0.1*3, round(2.675, 2), trunc(12.345, 2), round(-2.5) from je"},
        "0.3|0.3|2.68|12.34|-3"},
    {"number formats", {"select to_char(3.5, 'fm999990.00'), to_char(0.5, '0.00'), to_char(1234.5, 'fm9,999.00'), to_char(12, 'fm000') from dual"},
        "3.50| 0.50|1,234.50|012"},
    {"numeric functions", {"select ceil(2.1), floor(-2.1), mod(7, 3), abs(-4), sign(-3), power(2, 10), to_number('12.50') from dual"},
        "3|-3|1|4|-1|1024|12.5"},
    // functions
    {"nvl nvl2 decode", {"select nvl(null, 1), nvl2(dl, 'y', 'n'), decode(dl, null, '无', '骨科', '有', '?') from cp where bm = 'C02'"},
        "1|n|无"},
    {"substr instr lpad rpad", {"select substr('FHD20240315001', -3), substr('abc', 5), substr('abcdef', 2, 3), instr('a,b,c', ',', 1, 2), instr('abc', 'z'), lpad('7', 3, '0'), rpad('ab', 4, '*'), lpad('abcd', 2) from dual"},
        "001|NULL|bcd|4|0|007|ab**|ab"},
    {"greatest least and text functions", {"select greatest(1, 3, 2), least('b', 'a'), upper('ab'), lower('AB'), trim('  x  '), ltrim('00120', '0'), rtrim('ab  '), replace('a-b-c', '-'), trim('   ') from dual"},
        "3|a|AB|ab|x|120|ab|abc|NULL"},
    {"identifiers regardless of case", {"select CP.BM, Cp.Jg from Cp WHERE cp.Bm = 'C01'"}, "C01|2.5"},
    {"like is case-sensitive", {"select count(*) from cp where mc like 'a%'"}, "0"},
    {"dual has one row", {"select dummy from dual"}, "X"},
};

// The last statement's rows, or the error of the first that fails.
std::string rowsOf(Dialect d, const char* schema, const Case& c)
{
    // A fresh Db and schema for each case, so sequence values and inserted rows never carry into
    // the next case.
    Db db(d);
    db.native(schema);
    QString got;
    try {
        for (const char* s : c.statements) got = db.run(QString::fromUtf8(s));
    } catch (const SqlError& e) {
        // An error becomes text starting with "error: ", so a case that throws fails its
        // comparison and shows the message.
        return std::string("error: ") + e.what();
    }
    return got.toStdString();
}

template <class T>
std::string paramName(const ::testing::TestParamInfo<T>& info)
{
    // gtest test names allow only letters, digits and underscores, so every other byte of the case
    // name becomes '_'.
    std::string n = info.param.name;
    // isalnum takes an unsigned char value, and the cast keeps a negative char from being passed.
    for (char& ch : n) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

class OracleSemantics : public ::testing::TestWithParam<Case> {};

TEST_P(OracleSemantics, GivesOraclesRows)
{
    EXPECT_EQ(rowsOf(Dialect::Oracle, kOracleSchema, GetParam()), GetParam().expected);
}

// One test per kOracleCases entry, named from its name field.
INSTANTIATE_TEST_SUITE_P(Adapter, OracleSemantics, ::testing::ValuesIn(kOracleCases), paramName<Case>);

// Table and column names are Chinese. The cases write them bracketed, quoted or bare.
const char* const kServerSchema = R"(
create table "基础库存额度" ("经销商编号" varchar(20), "本年度新增基础库存额度" numeric, "协议额度到期日期" datetime);
insert into "基础库存额度" values ('D100', 5000, '2030-01-01 00:00:00'), ('D100', 1500.5, '2024-03-31 00:00:00'),
  ('D100', 9999, '2020-01-01 00:00:00'), ('D200', NULL, '2030-01-01 00:00:00');
create table 内销收款单 (调货商编号 varchar(20), 收款类别 varchar(20), 收款金额 numeric, 日期 datetime);
insert into 内销收款单 values ('D100', '货款', 100, '2024-03-01 08:00:00'), ('D100', '押金', 50, '2024-03-02 08:00:00'),
  ('D100', '', 7, '2024-03-03 08:00:00');
)";

// For D100, only rows whose expiry is not before the fixed clock count: 5000 + 1500.5 = 6500.5,
// since the 9999 row has expired. Unlike in the Oracle cases, '' is a value here and matches one
// row, 7/2 truncates to 3, + joins texts, and len ignores trailing spaces, giving 2.
const Case kServerCases[] = {
    {"bracket names isnull getdate", {"select sum(isnull([本年度新增基础库存额度], 0)) ed from [基础库存额度] where 协议额度到期日期>=getdate() and [经销商编号]='D100'"},
        "6500.5"},
    {"isnull of an empty group", {"select isnull(sum([本年度新增基础库存额度]), 0) from [基础库存额度] where [经销商编号]='D200'"}, "0"},
    {"charindex", {"select -1* isnull(SUM(收款金额), 0) skje from 内销收款单 where charindex('货款', 收款类别)>0 and 调货商编号='D100'"}, "-100"},
    {"empty string is not NULL", {"select count(*) from 内销收款单 where 收款类别 = ''"}, "1"},
    {"top after order by", {"select top 2 收款金额 from 内销收款单 order by 收款金额 desc"}, "100;50"},
    {"convert dates", {"select convert(varchar(10), 日期, 120), convert(varchar(19), 日期, 120), convert(varchar(8), 日期, 112) from 内销收款单 where 收款金额 = 100"},
        "2024-03-01|2024-03-01 08:00:00|20240301"},
    {"plus joins strings and adds numbers", {"select 调货商编号 + '-' + 收款类别, 收款金额 + 1, len('ab  ') from 内销收款单 where 收款金额 = 50"},
        "D100-押金|51|2"},
    {"integer division truncates", {"select 7/2 from 内销收款单 where 收款金额 = 50"}, "3"},
};

class ServerSemantics : public ::testing::TestWithParam<Case> {};

TEST_P(ServerSemantics, GivesSqlServersRows)
{
    EXPECT_EQ(rowsOf(Dialect::SqlServer, kServerSchema, GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Adapter, ServerSemantics, ::testing::ValuesIn(kServerCases), paramName<Case>);

// message: only its start is checked.
struct ErrorCase {
    const char* name;
    Dialect dialect;
    const char* statement;
    const char* message;   // the start of the expected message
};

// Oracle errors are checked by their code alone. The SQL Server message is written out in full and
// still compared as a prefix.
const ErrorCase kErrors[] = {
    {"missing right parenthesis", Dialect::Oracle, "select nvl(jg, 0 from cp", "ORA-00907"},
    {"extra right parenthesis", Dialect::Oracle, "select bm from cp where (jg > 1))", "ORA-00933"},
    {"unterminated literal", Dialect::Oracle, "select * from cp where bm = 'C01", "ORA-01756"},
    {"unterminated quoted name", Dialect::Oracle, "select \"bm from cp", "ORA-01740"},
    {"missing expression", Dialect::Oracle, "select bm from cp where jg > ", "ORA-00936"},
    {"trailing words", Dialect::Oracle, "select bm from cp where jg > 1 bm", "ORA-00933"},
    {"two outer tables in one condition", Dialect::Oracle, "select 1 from cp, cpabc where cp.bm(+) = cpabc.cpbm(+)", "ORA-01468"},
    {"outer joined both ways", Dialect::Oracle, "select 1 from cp, cpabc where cp.bm(+) = cpabc.cpbm and cpabc.abc(+) = cp.dl", "ORA-01416"},
    {"division by zero", Dialect::Oracle, "select 1/0 from dual", "ORA-01476"},
    {"unknown sequence", Dialect::Oracle, "select nosuch.nextval from dual", "ORA-02289"},
    {"currval before nextval", Dialect::Oracle, "select did.currval from dual", "ORA-08002"},
    {"bad month", Dialect::Oracle, "select to_date('20241301', 'yyyymmdd') from dual", "ORA-01843"},
    {"not a number", Dialect::Oracle, "select to_number('12a') from dual", "ORA-01722"},
    {"too few arguments", Dialect::Oracle, "select rpad('a') from dual", "ORA-00909"},
    {"date beyond year 9999", Dialect::Oracle, "select sysdate + 1e300 from dual", "ORA-01841"},
    {"padding beyond 4000", Dialect::Oracle, "select lpad('a', 1e300) from dual", "ORA-01489"},
    {"unterminated literal in SQL Server", Dialect::SqlServer, "select 'abc from t", "字符串 ''abc from t' 后的引号不完整。"},
};

class AdapterErrors : public ::testing::TestWithParam<ErrorCase> {};

// A fresh Db with the dialect's schema for each case. Only the start is compared because, on a
// prepare failure, run appends " <- " and the translated SQL.
TEST_P(AdapterErrors, ReportsTheDatabasesMessage)
{
    const ErrorCase& c = GetParam();
    Db db(c.dialect);
    db.native(c.dialect == Dialect::Oracle ? kOracleSchema : kServerSchema);
    try {
        db.run(QString::fromUtf8(c.statement));
        // Reached only when run returns normally, which turns a statement that succeeds into a
        // failed test.
        FAIL() << "no error";
    } catch (const SqlError& e) {
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.message))) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Adapter, AdapterErrors, ::testing::ValuesIn(kErrors), paramName<ErrorCase>);

// Unnamed expressions are named in upper case with spaces removed: count(*) as COUNT(*) and
// nvl(jg, 0) as NVL(JG,0). A bare column keeps its written case, and an alias is kept as written.
TEST(OracleColumnNames, UnnamedExpressionsAreNamedAsOracleNamesThem)
{
    Db db(Dialect::Oracle);
    db.native(kOracleSchema);
    EXPECT_EQ(db.names(QStringLiteral("select count(*), nvl(jg, 0), bm, cp.mc x from cp")),
              (QStringList{QStringLiteral("COUNT(*)"), QStringLiteral("NVL(JG,0)"), QStringLiteral("bm"), QStringLiteral("x")}));
    // Ordering helpers of a limited join stay out of the result.
    EXPECT_EQ(db.names(QStringLiteral("select cp.mc from cp, cpabc where cp.bm = cpabc.cpbm and rownum <= 1 order by cpabc.abc")),
              QStringList{QStringLiteral("mc")});
}

// 1000 one-row parts joined to the single C01 row give a count of 1000 and a sum of 1000. That is
// more parts than SQLite's default limit of 500 terms in one compound select.
TEST(OracleCompounds, AThousandUnionPartsRun)
{
    // A workbook import sends one part per line.
    Db db(Dialect::Oracle);
    db.native(kOracleSchema);
    QStringList parts;
    for (int i = 0; i < 1000; ++i) parts << QStringLiteral("select '%1' txm, 1 sl from dual").arg(i);
    const QString sql = QStringLiteral("select count(*), sum(a.sl) from cp, (") + parts.join(QStringLiteral(" union all "))
        + QStringLiteral(") a where cp.bm = 'C01'");
    EXPECT_EQ(db.run(sql), QStringLiteral("1000|1000"));
}

// Both the escaped {call ...} form and bare call classify as Call. The procedure name is
// lower-cased, and the arguments are kept as their source text, doubled quote included.
TEST(AdapterCalls, EscapedAndBareCallsNameTheProcedure)
{
    const Translated a = translate(QStringLiteral("{call QXRT.get_cpxx_by_txm('69''01', '0')}"), Dialect::Oracle);
    EXPECT_EQ(a.kind, StatementKind::Call);
    EXPECT_EQ(a.procedure, QStringLiteral("qxrt.get_cpxx_by_txm"));
    EXPECT_EQ(a.callArgs, (QStringList{QStringLiteral("'69''01'"), QStringLiteral("'0'")}));
    const Translated b = translate(QStringLiteral("call qxrt.sc_ysd(12)"), Dialect::Oracle);
    EXPECT_EQ(b.kind, StatementKind::Call);
    EXPECT_EQ(b.procedure, QStringLiteral("qxrt.sc_ysd"));
    EXPECT_EQ(b.callArgs, QStringList{QStringLiteral("12")});
}

// literalValue turns an argument's text into a value. '' is NULL in Oracle but an empty string in
// SQL Server, whole numbers become qint64, decimals become double, and an expression such as 1 + 2
// throws.
TEST(AdapterCalls, ArgumentsReadAsValues)
{
    EXPECT_EQ(literalValue(QStringLiteral("'69''01'"), Dialect::Oracle), QVariant(QStringLiteral("69'01")));
    EXPECT_EQ(literalValue(QStringLiteral("-12"), Dialect::Oracle), QVariant(qint64(-12)));
    EXPECT_EQ(literalValue(QStringLiteral("2.5"), Dialect::Oracle), QVariant(2.5));
    EXPECT_TRUE(literalValue(QStringLiteral("''"), Dialect::Oracle).isNull());
    EXPECT_EQ(literalValue(QStringLiteral("''"), Dialect::SqlServer), QVariant(QString()));
    EXPECT_TRUE(literalValue(QStringLiteral("null"), Dialect::Oracle).isNull());
    EXPECT_THROW(literalValue(QStringLiteral("1 + 2"), Dialect::Oracle), SqlError);
}

// DDL such as create table falls under Other.
TEST(AdapterKinds, StatementsAreClassified)
{
    EXPECT_EQ(translate(QStringLiteral("select 1 from dual"), Dialect::Oracle).kind, StatementKind::Select);
    EXPECT_EQ(translate(QStringLiteral("insert into t (a) values (1)"), Dialect::Oracle).kind, StatementKind::Insert);
    EXPECT_EQ(translate(QStringLiteral("update t set a = 1"), Dialect::Oracle).kind, StatementKind::Update);
    EXPECT_EQ(translate(QStringLiteral("delete from t where a = 1"), Dialect::Oracle).kind, StatementKind::Delete);
    EXPECT_EQ(translate(QStringLiteral("create table t (a varchar2(10))"), Dialect::Oracle).kind, StatementKind::Other);
}

// Whole values come back as LongLong. The text form drops the leading zero of values below one and
// keeps the sign.
TEST(OracleNumbers, DeliveredWithoutResidue)
{
    EXPECT_EQ(oracleNumber(0.1 + 0.2).toDouble(), 0.3);
    EXPECT_EQ(oracleNumber(3.0).typeId(), QMetaType::LongLong);
    EXPECT_EQ(oracleNumberText(0.5), QStringLiteral(".5"));
    EXPECT_EQ(oracleNumberText(-0.25), QStringLiteral("-.25"));
    EXPECT_EQ(oracleNumberText(1234567.125), QStringLiteral("1234567.125"));
}

} // namespace

// The fast reading of literal row inserts must give translate()'s text exactly, and leave every other form
// (names to quote, expressions, signs, comments, several rows, trailing text) to translate().
TEST(LiteralInserts, FastPathGivesTheFullTranslation)
{
    // fast says whether translateLiteralInsert must accept the statement.
    struct FastCase {
        const char* sql;
        Dialect dialect;
        bool fast;
    };
    // Accepted forms: column lists with any spacing and case, quoted literals with doubled quotes,
    // '', unsigned plain numbers, null in any case, and seq.nextval or seq.currval in any case.
    // Rejected forms: a sign; a number that starts or ends with a dot or has an exponent; extra
    // name parts around nextval; nextvalue; a column reference; a bind; N'' literals; a trailing
    // semicolon; and text left unclosed.
    const FastCase cases[] = {
        {"insert into dcjgmx(jgid, cpbm, jg)values('9901','P00001',101.5)", Dialect::Oracle, true},
        {"INSERT INTO t ( a ,b,\n c ) VALUES ( 'it''s' , 12 , '' )", Dialect::Oracle, true},
        {"insert into t(a, b) values('', 7)", Dialect::SqlServer, true},
        {"insert into t(a) values('产品 ''甲''')", Dialect::Oracle, true},
        {"insert into t(a, b) values('x', 3)  ", Dialect::Oracle, true},
        {"insert into t(a) values(-1)", Dialect::Oracle, false},
        {"insert into t(a) values(.5)", Dialect::Oracle, false},
        {"insert into t(a) values(1e3)", Dialect::Oracle, false},
        {"insert into t(a) values(12.)", Dialect::Oracle, false},
        {"insert into t(a) values(1), (2)", Dialect::Oracle, false},
        {"insert into t(a) values(sysdate)", Dialect::Oracle, false},
        {"insert into t(a, b) values(null, NULL)", Dialect::Oracle, true},
        {"insert into fhdmx(id, ndyf, sl)values(did.nextval,202612, 3)", Dialect::Oracle, true},
        {"insert into t(a, b) values(DID.NEXTVAL, Tid.CurrVal)", Dialect::Oracle, true},
        {"insert into t(a) values(did.nextval.x)", Dialect::Oracle, false},
        {"insert into t(a) values(did.nextvalue)", Dialect::Oracle, false},
        {"insert into t(a) values(s.did.nextval)", Dialect::Oracle, false},
        {"insert into t(a) values(t.a)", Dialect::Oracle, false},
        {"insert into t(a) values(null.nextval)", Dialect::Oracle, false},
        {"insert into t(a) values(nullx)", Dialect::Oracle, false},
        {"insert into t(a) values(nvl(1, 2))", Dialect::Oracle, false},
        {"insert into t(a) values(:p)", Dialect::Oracle, false},
        {"insert into t(a) values(N'x')", Dialect::SqlServer, false},
        {"insert into \"T\"(a) values(1)", Dialect::Oracle, false},
        {"insert into s.t(a) values(1)", Dialect::Oracle, false},
        {"insert into t x(a) values(1)", Dialect::Oracle, false},
        {"insert into t(a) values(1) -- note", Dialect::Oracle, false},
        {"insert into t(a) values(1);", Dialect::Oracle, false},
        {"insert into t(a) select 1 from dual", Dialect::Oracle, false},
        {"insert into t(a) values('open)", Dialect::Oracle, false},
        {"insert into t(a) values(1", Dialect::Oracle, false},
        {"update t set a = 1", Dialect::Oracle, false},
    };
    for (const FastCase& c : cases) {
        const QString sql = QString::fromUtf8(c.sql);
        // An empty optional means the statement is left to translate.
        const std::optional<Translated> fast = translateLiteralInsert(sql, c.dialect);
        EXPECT_EQ(fast.has_value(), c.fast) << c.sql;
        // Rejections need no comparison. Each accepted statement must give translate's text
        // exactly, with the Insert kind.
        if (!fast) continue;
        const Translated full = translate(sql, c.dialect);
        EXPECT_EQ(fast->sql, full.sql) << c.sql;
        EXPECT_EQ(fast->kind, StatementKind::Insert) << c.sql;
    }
}
