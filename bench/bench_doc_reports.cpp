// The shipment detail report over 100,000 lines: from the request to the painted grid against the request
// and the DataSet load alone, and its export against the plain export of the same rows (goals: at most
// 1.5x and 1.3x).
#include "bench/CentraldFixture.h"
#include "bench/RatioReporter.h"
#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/uGridExport.h"
#include "controls/RzEdit.h"
#include "reports/DocReportSql.h"
#include "reports/ufrmFhmxb.h"
#include "server/uWebDbTool.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kNotes = 1000, kLinesPerNote = 100;

// JXS02 (201) ships 100 lines on each of 1,000 notes in March 2024, to JXS01 or to a hospital.
void addShipments(sqlite3* db)
{
    const char* sql =
        "with recursive n(i) as (select 0 union all select i + 1 from n where i < 999) "
        "insert into fhd (id, bm, lx, rq, did, did2, bmid, ryid, xsqrbz) select 'B' || i, 'BENCH-FH-' || printf('%04d', i), "
        "1 + i % 2, datetime('2024-03-01', '+' || (i % 28) || ' days', '+10 hours'), '201', "
        "case i % 2 when 0 then '200' else '5001' end, '8641', '8642', i % 2 from n;"
        "with recursive n(i) as (select 0 union all select i + 1 from n where i < 99999) "
        "insert into fhdmx (id, fhdid, did, xh, ckid, cpbm, ph, txm, sl, jg, ssjg, xyjg, ddbm, fksl) "
        "select 'BL' || i, 'B' || (i / 100), '201', i % 100 + 1, '14', case i % 3 when 0 then 'S1001' when 1 then 'S1002' "
        "else 'B2001' end, 'P' || (i % 50), '69' || printf('%011d', i), 1 + i % 5, 1280, 1024.5, 1100, 'DD-' || (i / 100), "
        "case when i % 7 = 0 then 1 end from n;"
        "insert or replace into userdict (ryid, dictkey, fldname, fldtype, dsc, xh, width, visible, needsum, addtomenu, "
        "readonly, editor, maxlength, nullable) select '201', dictkey, fldname, fldtype, dsc, xh, width, visible, "
        "needsum, addtomenu, readonly, editor, maxlength, nullable from dict where dictkey = 'FHMXB';";
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "bench rows: %s\n", err);
        sqlite3_free(err);
        std::exit(1);
    }
}

struct Bench {
    CentraldFixture server;
    std::unique_ptr<TfrmFhmxb> page;
    QString exportPath = QDir::temp().filePath(QStringLiteral("bench_doc_reports.xlsx"));

    Bench()
    {
        server.start();
        addShipments(server.direct);
        InstallSettings s = Settings();
        s.TelecomHost = s.MobileHost = QStringLiteral("127.0.0.1:%1").arg(server.server->port());
        SetSettings(s);
        SetNetworkLine(QStringLiteral("dx"), s.TelecomHost, s.MobileHost);
        ConnectServer();
        DealerId = QStringLiteral("201");
        ServerTime = QDateTime(QDate(2024, 3, 15), QTime(10, 30));
        page = std::make_unique<TfrmFhmxb>();
        page->initialize();
        page->resize(1280, 800);
        page->edtRq1->SetDate(QDate(2024, 3, 1));
        page->edtRq2->SetDate(QDate(2024, 3, 31));
        SetSaveFileNameProvider([this](const QString&, const QString&) { return exportPath; });
    }
};

std::unique_ptr<Bench> g_bench;

Bench& bench()
{
    if (!g_bench) g_bench = std::make_unique<Bench>();
    return *g_bench;
}

// The page: its filters composed, the request, the rows into the page's query and the grid painted.
void BM_FhmxbQueryToPaintedGrid(benchmark::State& state)
{
    Bench& b = bench();
    for (auto _ : state) {
        b.page->btnQryClick();
        QImage img = b.page->grab().toImage();
        benchmark::DoNotOptimize(img);
    }
    state.counters["rows"] = b.page->rsData->RecordCount();
}

// The same SELECT through the server client into a query of its own, no page and no grid.
void BM_RequestAndLoad(benchmark::State& state)
{
    Bench& b = bench();
    const QString sql = ShipmentLinesSql(QStringLiteral("201"), b.page->FilterText());
    for (auto _ : state) {
        data::Query q;
        q.SQL = QStringList{sql};
        WebDbTool->OpenSql(q);
        benchmark::DoNotOptimize(q.RecordCount());
    }
}

// The page's export: its grid's visible columns and footers.
void BM_FhmxbExport(benchmark::State& state)
{
    Bench& b = bench();
    if (!b.page->rsData->Active()) b.page->btnQryClick();
    for (auto _ : state) b.page->UpOneLevelClick();
}

// The plain export of the same rows: every field of the query, no grid.
void BM_PlainExport(benchmark::State& state)
{
    Bench& b = bench();
    if (!b.page->rsData->Active()) b.page->btnQryClick();
    for (auto _ : state) ExportQueryToExcel(b.page->rsData, QStringLiteral("bench"));
}

BENCHMARK(BM_FhmxbQueryToPaintedGrid)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_RequestAndLoad)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_FhmxbExport)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly();
BENCHMARK(BM_PlainExport)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitializeInterleaved(argc, argv);
    bench();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("FHMXB request to painted grid / request and load: %.2fx (goal <= 1.5x)\n",
                reporter.medianRatio("BM_FhmxbQueryToPaintedGrid", "BM_RequestAndLoad"));
    std::printf("FHMXB export / plain export of the rows: %.2fx (goal <= 1.3x)\n",
                reporter.medianRatio("BM_FhmxbExport", "BM_PlainExport"));
    g_bench.reset();  // the page and the server go while the application still runs
    return 0;
}
