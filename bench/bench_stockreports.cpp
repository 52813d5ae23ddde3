// The stock reports' cost over SQLite alone, each pair interleaved and compared by medians, on one dealer
// with 200,000 movement lines over 24 months (receipts and goods out, half each, over 1,000 products):
// - the ledger from the request to the filled table with its running balances per product, against
//   SQLite stepping the same SELECT, translated beforehand;
// - the current-stock composition (stock and goods in transit per warehouse, product and batch) through
//   centrald, against SQLite stepping the same SELECT.
// Goal for both: at most 2x. The ledger's table is the page's (the dictionary's fields) and its pass is the
// page's own (LoadStockLedger).
// Where the ledger's time goes now (perf, one repetition): the server's half is SQLite stepping the SELECT
// (the sort of the union by product, date and id; the same work as the other side) and the result writer,
// whose own time is mostly first touches of its fresh cell buffer; the client's half is the recordset
// reader (numbers arrive as decimals) and the copy into the page's table, which now carries the cells over
// in their stored form and builds values only for the fields the balance pass reads or sets. The composition
// is dominated by the SELECT itself (1,000 rows come back), so it stays near 1x.
#include "bench/BenchServer.h"
#include "bench/RatioReporter.h"
#include "central/Store.h"
#include "common/StockLegs.h"
#include "forms/base/ufrmBaseCx.h"
#include "common/uColumnDict.h"
#include "reports/JxcSql.h"
#include "reports/ufrmJxcMxb.h"
#include "server/uWebDbTool.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr int kMovementLines = 200000;
constexpr int kHeaders = 4000;

// Headers spread over 24 months from 2025-01; each line belongs to one and carries its month.
void Fill(central::Database& db)
{
    const QString headers = QStringLiteral(
        "with recursive s(x) as (select 0 union all select x + 1 from s where x < %1) "
        "insert into %2 (id, bm, lx, rq, did) select '%3' || x, '%3' || x, 1, "
        "datetime('2025-01-01', '+' || (x %% 24) || ' months', '+' || (x %% 28) || ' days'), '200' from s");
    const QString lines = QStringLiteral(
        "with recursive s(x) as (select 0 union all select x + 1 from s where x < %1) "
        "insert into %2 (id, %3, did, xh, ckid, cpbm, ph, sl, ssjg, ndyf) select '%4' || x, '%5' || (x %% %6), '200', x, "
        "'W' || (x %% 4), 'P' || (x %% 1000), 'B' || (x %% 4), 1 + x %% 3, 10, "
        "cast(strftime('%Y%m', date('2025-01-01', '+' || ((x %% %6) %% 24) || ' months')) as integer) from s");
    const int half = kMovementLines / 2;
    central::execSqlite(db.handle(), QString(headers).arg(kHeaders - 1).arg(u"shd", u"RH").replace("%%", "%"));
    central::execSqlite(db.handle(), QString(headers).arg(kHeaders - 1).arg(u"fhd", u"FH").replace("%%", "%"));
    central::execSqlite(db.handle(), QString(lines).arg(half - 1).arg(u"shdmx", u"shdid", u"RL", u"RH").arg(kHeaders).replace("%%", "%"));
    central::execSqlite(db.handle(), QString(lines).arg(half - 1).arg(u"fhdmx", u"fhdid", u"FL", u"FH").arg(kHeaders).replace("%%", "%"));
    central::execSqlite(db.handle(),
                        "insert into ck (id, did, bm, mc) select 'W' || x, '200', 'W' || x, 'W' || x from "
                        "(select 0 x union all select 1 union all select 2 union all select 3);"
                        "with recursive s(x) as (select 0 union all select x + 1 from s where x < 999) "
                        "insert into cp (id, bm, mc, jg) select 'P' || x, 'P' || x, 'P' || x, 10 + x from s");
}

QString LedgerSql()
{
    JxcFilter f;
    f.Company = QStringLiteral("200");
    f.StartMonth = 202501;
    f.EndMonth = 202612;
    return StockLedgerSql(f);
}

QString CompositionSql()
{
    CurrentStockScope s;
    s.Company = QStringLiteral("200");
    s.Grouping = 2;
    return CurrentStockSql(s);
}

struct Fixture {
    BenchServer bench{false, QDateTime(QDate(2026, 12, 15), QTime(10, 0)), Fill};
    QString url() const { return bench.url(); }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// The ledger's table as the page makes it, from the dictionary's fields.
void DefineLedgerTable(data::DataSet& table)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(fixture().bench.direct,
                       "select fldname, fldtype, maxlength, nullable from dict where dictkey = 'JXCMXB' order by xh", -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        AddFieldDef(table, QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))), sqlite3_column_int(st, 2),
                    sqlite3_column_int(st, 3) == 0);
    sqlite3_finalize(st);
}

void Centrald(benchmark::State& state, const QString& sql, bool ledger)
{
    TWebDbTool tool(fixture().url());
    data::Query q;
    data::DataSet table;
    if (ledger) DefineLedgerTable(table);
    for (auto _ : state) {
        q.Close();
        q.SQL = QStringList{sql};
        tool.OpenSql(q);
        if (ledger) LoadStockLedger(q, table);
        benchmark::DoNotOptimize(q.RecordCount());
    }
    state.counters["rows"] = q.RecordCount();
}

void Sqlite(benchmark::State& state, const QString& sql)
{
    const QByteArray text = sqladapter::translate(sql, sqladapter::Dialect::Oracle).sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(fixture().bench.direct, text.constData(), -1, &st, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(fixture().bench.direct));
        return;
    }
    for (auto _ : state) {
        const int n = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < n; ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

void BM_LedgerCentrald(benchmark::State& state) { Centrald(state, LedgerSql(), true); }
void BM_LedgerSqlite(benchmark::State& state) { Sqlite(state, LedgerSql()); }
void BM_CompositionCentrald(benchmark::State& state) { Centrald(state, CompositionSql(), false); }
void BM_CompositionSqlite(benchmark::State& state) { Sqlite(state, CompositionSql()); }

BENCHMARK(BM_LedgerCentrald)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly()->UseRealTime();
BENCHMARK(BM_LedgerSqlite)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly()->UseRealTime();
BENCHMARK(BM_CompositionCentrald)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly()->UseRealTime();
BENCHMARK(BM_CompositionSqlite)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly()->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    fixture();  // the tables are made before anything is measured
    InitializeInterleaved(argc, argv);
    RatioReporter rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    std::printf("ledger of %d lines over 24 months, request to filled table / SQLite SELECT: %.2fx (goal <= 2x)\n",
                kMovementLines, rep.medianRatio("BM_LedgerCentrald", "BM_LedgerSqlite"));
    std::printf("current-stock composition over the same lines centrald / SQLite SELECT: %.2fx (goal <= 2x)\n",
                rep.medianRatio("BM_CompositionCentrald", "BM_CompositionSqlite"));
    benchmark::Shutdown();
    return 0;
}
