// The stock documents' cost in centrald over SQLite alone, each pair interleaved and compared by medians:
// - the recalculation of a company with 200,000 movement lines (opening stock, stocktakes, transfers, goods
//   out), asked for by a stock request through HTTP, against SQLite's own GROUP BY over the same lines;
// - the save of a 2,000-line stocktake end to end (the editor's batch with its prices and stock request,
//   through HTTP, the adapter and the recalculation of its company), against SQLite executing the same
//   statements translated beforehand.
// Goal for both: at most 2x. Both sides of the save run on the server's own connection; most of either is
// the price update's look-up of each line's product.
#include "bench/BenchServer.h"
#include "bench/RatioReporter.h"
#include "common/PublicSql.h"
#include "server/uWebDbTool.h"
#include "stock/StockDocSql.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr int kMovementLines = 200000;
constexpr int kStocktakeLines = 2000;

// The stock legs of company 200 as a GROUP BY over kc's key.
const char* kGroupBy =
    "select ckid, cpbm, ph, sum(q) from ("
    "select ckid, cpbm, ph, sl q from qckc where did = '200' and (lx is null or lx = 1 or (lx = 2 and zt = 3)) "
    "union all select ckid, cpbm, ph, -sl from fhdmx where did = '200' "
    "union all select ckid, cpbm, ph, -sl from dbdmx where did = '200' "
    "union all select ckid2, cpbm, ph, sl from dbdmx where did = '200' "
    "union all select ckid, cpbm, ph, pysl - pksl from pddmx where did = '200') "
    "group by ckid, cpbm, ph having sum(q) <> 0";

// The movement lines of company 200: a quarter in each table, over 1,000 products of 4 batches in 4
// warehouses and 12 months; the products and a warehouse of company 300 for the stocktake.
void Fill(central::Database& db) {
    const QString lines = QStringLiteral(
        "with recursive s(x) as (select 1 union all select x + 1 from s where x < %1) "
        "insert into %2 select 'L' || x, 202401 + (x %% 12), 'H', '200', x, 'W' || (x %% 4), %3 'P' || (x %% 1000), "
        "'B' || (x %% 4), %4 from s");
    const int quarter = kMovementLines / 4;
    const char* tables[][3] = {
        {"qckc (id, ndyf, zbid, did, xh, ckid, cpbm, ph, sl, lx)", "", "10, 1"},
        {"fhdmx (id, ndyf, fhdid, did, xh, ckid, cpbm, ph, sl)", "", "1"},
        {"dbdmx (id, ndyf, dbdid, did, xh, ckid, ckid2, cpbm, ph, sl)", "'W' || ((x + 1) % 4),", "1"},
        {"pddmx (id, ndyf, pddid, did, xh, ckid, cpbm, ph, sl, sjsl, pysl, pksl)", "", "5, 6, 1, 0"},
    };
    for (const auto& t : tables)
        central::execSqlite(db.handle(), QString(lines).arg(quarter).arg(t[0], t[1], t[2]).replace("%%", "%"));
    central::execSqlite(db.handle(),
                        "insert into ck (id, did, bm, mc) values ('W0', '300', 'W0', 'W0');"
                        "with recursive s(x) as (select 1 union all select x + 1 from s where x < 1000) "
                        "insert into cp (id, bm, mc, jg) select 'P' || x, 'P' || x, 'P' || x, 10 + x from s");
}

// The stocktake's batch, as the editor sends it, after the removal of the one saved before.
QStringList StocktakeSave() {
    StockDocHeader h{QStringLiteral("B1"), QStringLiteral("PDD20261215001"), QDate(2026, 12, 15), QString(),
                     QStringLiteral("300"), QStringLiteral("1")};
    std::vector<StockDocLine> doc;
    for (int i = 0; i < kStocktakeLines; ++i) {
        StockDocLine l;
        l.ckid = QStringLiteral("W0");
        l.cpbm = QStringLiteral("P%1").arg(i % 1000 + 1);
        l.ph = QStringLiteral("B%1").arg(i / 1000);
        l.sl = 5;
        l.sjsl = 7;
        l.pysl = 2;
        doc.push_back(l);
    }
    QStringList save = StockDeleteSql(StocktakeKind(), h.DealerId, h.Id);
    save << StockHeaderSaveSql(StocktakeKind(), h, 0) << StockLinesSaveSql(StocktakeKind(), h, doc)
         << StockRequestLine(h.DealerId);
    return save;
}

struct Fixture {
    BenchServer bench{false, QDateTime(QDate(2026, 12, 15), QTime(10, 0)), Fill};
    sqlite3* direct = bench.direct;
    QStringList save = StocktakeSave();
    QString url() const { return bench.url(); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_RecalcCentrald(benchmark::State& state) {
    TWebDbTool tool(fixture().url());
    data::Query q;
    for (auto _ : state) {
        q.SQL = QStringList{StockRequestLine(QStringLiteral("200"))};
        tool.ExecSql(q);
    }
}
BENCHMARK(BM_RecalcCentrald)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly()->UseRealTime();

void BM_GroupBySqlite(benchmark::State& state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(fixture().direct, kGroupBy, -1, &st, nullptr);
    for (auto _ : state) {
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < 4; ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_GroupBySqlite)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly()->UseRealTime();

void BM_SaveStocktakeCentrald(benchmark::State& state) {
    TWebDbTool tool(fixture().url());
    data::Query q;
    for (auto _ : state) {
        q.SQL = fixture().save;
        tool.ExecSql(q);
    }
}
BENCHMARK(BM_SaveStocktakeCentrald)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly()->UseRealTime();

void BM_SaveStocktakeSqlite(benchmark::State& state) {
    // The server's own connection (idle between requests): the length checks of the tables' triggers and the
    // sequences are registered there only; a second connection would fail every insert and time nothing.
    sqlite3* db = fixture().bench.server->database("mirovell")->handle();
    QList<QByteArray> translated;
    for (const QString& s : fixture().save)
        translated << sqladapter::translate(s, sqladapter::Dialect::Oracle).sql.toUtf8();
    for (auto _ : state) {
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        for (const QByteArray& s : translated)
            if (sqlite3_exec(db, s.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
                std::fprintf(stderr, "%s\n%.200s\n", sqlite3_errmsg(db), s.constData());
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    }
}
BENCHMARK(BM_SaveStocktakeSqlite)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly()->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    fixture();  // the tables are made before anything is measured
    InitializeInterleaved(argc, argv);
    RatioReporter rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    std::printf("recalculation of %d movement lines centrald / SQLite GROUP BY: %.2fx (goal <= 2x)\n", kMovementLines,
                rep.medianRatio("BM_RecalcCentrald", "BM_GroupBySqlite"));
    std::printf("save of a %d-line stocktake centrald / SQLite executing the batch: %.2fx (goal <= 2x)\n",
                kStocktakeLines, rep.medianRatio("BM_SaveStocktakeCentrald", "BM_SaveStocktakeSqlite"));
    benchmark::Shutdown();
    return 0;
}
