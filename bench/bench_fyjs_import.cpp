// A 2,001-row follow-up import of a fee sheet end to end against centrald, and SQLite alone executing the
// same translated statements: the count checks of 100 rows (two selects per request), the uploads of 100
// inserts per request and the eight price updates. The statements come from the sheet's own builders.
// Every run imports into a sheet of its own, so no two runs send the same insert texts.
// Goal: centrald at most 2x SQLite.
#include "bench/CentraldFixture.h"
#include "bench/DirectSql.h"
#include "bench/RatioReporter.h"
#include "central/sql/SqlAdapter.h"
#include "finance/FyjsSql.h"
#include "server/uWebDbTool.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

// Row numbers run from 2 to 2002, because each row is numbered i + 2.
constexpr int kRows = 2001;
// Each variant uses its own sheet id, "B0" to "B47", so the inserts differ between variants. Each
// benchmark cycles through the 48 variants with its own counter.
constexpr int kVariants = 48;

// checks and requests hold the statements as centrald receives them. The Sqlite vectors hold the
// same statements translated and flattened, one per entry, in the same order.
struct Import {
    std::vector<QStringList> checks;  // two selects each
    std::vector<QStringList> requests;  // uploads, then the price updates
    std::vector<QByteArray> checksSqlite;
    std::vector<QByteArray> requestsSqlite;
};

std::vector<QByteArray> translated(const QStringList& sql)
{
    std::vector<QByteArray> out;
    // Each statement goes through the same Oracle-dialect translation, then UTF-8 encoding for
    // sqlite3_exec.
    for (const QString& s : sql) out.push_back(sqladapter::translate(s, sqladapter::Dialect::Oracle).sql.toUtf8());
    return out;
}

Import importOf(int Variant)
{
    const FyjsSheet sheet{QStringLiteral("B%1").arg(Variant), QStringLiteral("200")};
    const char* codes[] = {"S1001", "S1002", "B2001", "C3001"};
    const char* sources[] = {"总仓", "外库"};
    std::vector<ImportCheckRow> checks;
    QStringList lines;
    for (int i = 0; i < kRows; ++i) {
        FollowUpRow r;
        r.Row = i + 2;
        // The date is zero-padded: i = 9 gives "2026-11-10", and i = 28 wraps back to
        // "2026-11-01".
        r.ssrq = QStringLiteral("2026-11-%1").arg(1 + i % 28, 2, 10, QChar(u'0'));
        r.yymc = QStringLiteral("浙大附属第二医院");
        r.br = QStringLiteral("病人%1").arg(i % 50);
        r.cpbm = QString::fromLatin1(codes[i % 4]);
        r.ph = QStringLiteral("P1");
        r.cply = QString::fromUtf8(sources[i % 2]);
        r.sl = 1 + i % 3;
        r.sfzs = QStringLiteral("否");
        checks.push_back({r.Row, r.cpbm, r.yymc});
        lines << FollowUpImportInsert(sheet, r);
    }
    Import out;
    // Each count check becomes a two-statement request, with the product select first and the
    // hospital select second.
    for (const CountCheck& c : ImportCountChecks(checks, FollowUpHospitalCount)) out.checks.push_back({c.ProductSql, c.HospitalSql});
    out.requests = UploadBatches(lines);
    // The price updates are appended last, so they run after every upload batch.
    out.requests.push_back(FollowUpPricingSql(sheet.SheetId, false));
    for (const QStringList& c : out.checks)
        for (const QByteArray& t : translated(c)) out.checksSqlite.push_back(t);
    for (const QStringList& r : out.requests)
        for (const QByteArray& t : translated(r)) out.requestsSqlite.push_back(t);
    return out;
}

const std::vector<Import>& imports()
{
    // Built once. main() calls this before the timed runs, so building the 48 variants is never
    // measured.
    static const std::vector<Import> all = [] {
        std::vector<Import> v;
        for (int i = 0; i < kVariants; ++i) v.push_back(importOf(i));
        return v;
    }();
    return all;
}

CentraldFixture& fixture()
{
    static CentraldFixture f;
    // The static initializer runs start() only on the first call.
    static const bool started = (f.start(), true);
    (void)started;
    return f;
}

void BM_FollowUpImportCentrald(benchmark::State& state)
{
    TWebDbTool tool(fixture().url());
    data::Query rs, second;
    static int variant = 0;
    for (auto _ : state) {
        const Import& im = imports()[size_t(variant++ % kVariants)];
        for (const QStringList& c : im.checks) {
            rs.SQL = c;
            tool.OpenSql(rs);
            // The second select's rows are read into second. The two blocks are expected to have
            // equal row counts, and any mismatch marks the run as skipped.
            tool.SelectResult(2, second);
            if (rs.RecordCount() != second.RecordCount()) state.SkipWithError("check blocks differ");
        }
        for (const QStringList& r : im.requests) {
            rs.SQL = r;
            tool.ExecSql(rs);
        }
    }
}
// The process CPU time includes the server's threads running in this process, which makes it
// comparable with the SQLite side.
BENCHMARK(BM_FollowUpImportCentrald)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly()->MeasureProcessCPUTime()->UseRealTime();

void BM_FollowUpImportSqlite(benchmark::State& state)
{
    sqlite3* db = fixture().direct;
    static int variant = 0;
    for (auto _ : state) {
        const Import& im = imports()[size_t(variant++ % kVariants)];
        for (const QByteArray& c : im.checksSqlite)
            if (RunDirect(db, c) < 0) state.SkipWithError("check failed");
        // Only the uploads and price updates share one transaction; the checks run before it,
        // outside the transaction.
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        for (const QByteArray& r : im.requestsSqlite)
            if (RunDirect(db, r) < 0) state.SkipWithError("statement failed");
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    }
}
BENCHMARK(BM_FollowUpImportSqlite)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly()->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    fixture();
    imports();
    InitializeInterleaved(argc, argv);
    RatioReporter rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    // median() returns the real and CPU medians for names matching the given prefix. A zero SQLite
    // median prints 0 instead of dividing by it.
    const auto [ra, ca] = rep.median("BM_FollowUpImportCentrald/");
    const auto [rb, cb] = rep.median("BM_FollowUpImportSqlite/");
    std::printf("2,001-row follow-up import centrald / SQLite: %.2fx real time, %.2fx CPU (goal <= 2x)\n",
                rb > 0 ? ra / rb : 0.0, cb > 0 ? ca / cb : 0.0);
    benchmark::Shutdown();
    return 0;
}
