// Cost of the dialect adapter: translating the client's statements, and stepping through a large result
// through translated text (with the adapter's functions) against the same rows read natively.
#include "central/sql/SqlAdapter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

const char* const kStatements[] = {
    "select * from czy where id='999' and did='0'",
    "select xtcd.*, czyqx.czyid from xtcd, czyqx where  xtcd.bm = czyqx.cdbm(+) and czyqx.czyid(+)='999' order by xtcd.bm",
    "select x.*, d.bm dbm, d.mc dmc, czy.mc czymc from xtrz x, dealer d, czy where x.did = d.id and x.czyid = czy.id(+)",
    "select case when count(*) = 0 then 'FHD'||20240315|| '001' else 'FHD'||20240315|| substr('00' || (substr( max(substr(bm, -11)), -3) + 1), -3)     end   bm from fhd   where lx in (1,2) and did='0' and trunc(rq)=to_date(20240315,'yyyyMMdd')",
    "select did.nextval id from dual",
    "update fhdmx set (jg, ssjg) = (select cp.jg, cp.jg*nvl(zk.zk, 1) from cp, cpabc, dealer_abczk zk where  fhdmx.cpbm = cp.bm and cp.bm = cpabc.cpbm  and cpabc.abc = zk.abc(+) and fhdmx.did2 = zk.did(+) )  where fhdmx.fhdid= 12",
    "select t.*, mx.slhj, jehj from (select Xsd.*, dealer.mc khmc  from Xsd, dealer  where  Xsd.did2 = dealer.id(+)  and Xsd.lx=1  and Xsd.did='100' union all  select Xsd.*, yy.mc khmc    from Xsd, yy      where  Xsd.did2 = yy.id(+)      and Xsd.lx=2  and Xsd.did='100') t, (select xsdid, sum(sl) slhj, sum(sl*ssjg) jehj from xsdmx where did='100' group by xsdid) mx where t.id = mx.xsdid  and t.rq>=to_date('20240101', 'yyyyMMdd') order by t.bm ",
};

void BM_Translate(benchmark::State& state)
{
    // The statements are converted to QString once, outside the timed loop, so only translate is
    // measured.
    std::vector<QString> sql;
    for (const char* s : kStatements) sql.push_back(QString::fromUtf8(s));
    for (auto _ : state) {
        for (const QString& s : sql) benchmark::DoNotOptimize(sqladapter::translate(s, sqladapter::Dialect::Oracle));
    }
    // Items are statements translated: 1,000 iterations of the seven statements count as 7,000.
    state.SetItemsProcessed(state.iterations() * int64_t(sql.size()));
}
BENCHMARK(BM_Translate);

// Builds an in-memory table of 100,000 rows and 20 columns, inserted in one transaction. Even
// columns are varchar2(20) and get ?1, the text "code" plus the row number. Odd columns are number
// and get ?2, the row number times 0.25. Row 3, for example, stores "code3" and 0.75 alternately.
// The adapter's functions are registered so translated text can call them, with the clock fixed.
sqlite3* bigTable()
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqladapter::registerFunctions(db, sqladapter::Dialect::Oracle,
        [] { return QDateTime(QDate(2024, 3, 15), QTime(10, 30)); });
    QString cols;
    for (int c = 0; c < 20; ++c) cols += QStringLiteral("%1c%2 %3").arg(c ? QStringLiteral(", ") : QString()).arg(c).arg(c % 2 ? QStringLiteral("number") : QStringLiteral("varchar2(20)"));
    // The column list reads "c0 varchar2(20), c1 number, c2 varchar2(20), …".
    sqlite3_exec(db, QStringLiteral("create table t (%1)").arg(cols).toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "insert into t values (?1, ?2, ?1, ?2, ?1, ?2, ?1, ?2, ?1, ?2, ?1, ?2, ?1, ?2, ?1, ?2, ?1, ?2, ?1, ?2)", -1, &ins, nullptr);
    for (int r = 0; r < 100000; ++r) {
        const QByteArray text = QByteArray("code") + QByteArray::number(r);
        sqlite3_bind_text(ins, 1, text.constData(), text.size(), SQLITE_TRANSIENT);
        sqlite3_bind_double(ins, 2, r * 0.25);
        sqlite3_step(ins);
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    return db;
}

void stepAll(benchmark::State& state, const QByteArray& sql)
{
    // Static, so the table is built on the first call and shared by both select benchmarks.
    static sqlite3* db = bigTable();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        // Preparing inside the loop counts the statement's compile time in every iteration.
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        int64_t n = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < 20; ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            ++n;
        }
        sqlite3_finalize(st);
        // Adds this iteration's rows to the running total. Every row has c1 >= 0, so each
        // iteration adds 100,000.
        state.SetItemsProcessed(state.items_processed() + n);
    }
}

// Oracle text using nvl. BM_SelectNative runs the same select with coalesce written by hand, so
// the two differ only by the translation.
const char* const kWide = "select c0, c1, nvl(c2, 'x') c2, c3 * 2 c3, c4 || '-' || c5 c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19 from t where c1 >= 0";

void BM_SelectNative(benchmark::State& state)
{
    stepAll(state, QByteArray("select c0, c1, coalesce(c2, 'x') c2, c3 * 2 c3, c4 || '-' || c5 c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19 from t where c1 >= 0"));
}
BENCHMARK(BM_SelectNative)->Unit(benchmark::kMillisecond);

void BM_SelectTranslated(benchmark::State& state)
{
    // Translated once before stepping, so the timing covers executing the translated text, not
    // translating it.
    const QByteArray sql = sqladapter::translate(QString::fromUtf8(kWide), sqladapter::Dialect::Oracle).sql.toUtf8();
    stepAll(state, sql);
}
BENCHMARK(BM_SelectTranslated)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
