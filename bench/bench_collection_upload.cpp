// A dealer's data-collection upload of 2,000 stock rows end to end against centrald, and SQLite alone
// executing the same translated statements: the product checks in blocks of 100 (20 SELECTs of 100 counts
// each, read back into the client's datasets) and the upload as one request (the delete of the earlier rows
// and 2,000 inserts in one transaction). The client side is the dialog's pipeline without its widgets: rows
// checked locally, check statements and upload statements from the same builders. SQLite prepares and steps
// every statement each time (no two inserts share their text) inside one transaction, as centrald runs them,
// on the server's own connection (its functions and length checks registered) while holding its lock.
// Goal: centrald at most 2x SQLite.
#include "bench/RatioReporter.h"
#include "central/Server.h"
#include "central/sql/SqlAdapter.h"
#include "masterdata/SjcjSql.h"
#include "server/uWebDbTool.h"

#include <QTemporaryDir>
#include <mutex>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr size_t kRows = 2000;
constexpr size_t kBlock = 100;
const QString kTask = QStringLiteral("88001");
const QString kDealer = QStringLiteral("200");

std::vector<CollectionRow> uploadRows()
{
    const char* codes[] = {"S1001", "S1002", "B2001", "C3001", "A5001", "K6001"};
    std::vector<CollectionRow> rows;
    for (size_t i = 0; i < kRows; ++i) {
        CollectionRow r;
        r.SheetRow = int(i) + 2;
        r.Code = QString::fromLatin1(codes[i % 6]);
        r.Quantity = QString::number(int(i % 17) + 1);
        rows.push_back(r);
    }
    return rows;
}

// Every measured upload sends texts centrald has not seen before (its translation cache would otherwise
// answer a repeated upload), so each run takes the next of kVariants uploads, each for its own month.
constexpr int kVariants = 48;

struct Statements {
    QStringList checks;  // one per block of 100
    std::vector<QStringList> uploads;
    // The same statements as the adapter translates them, for SQLite alone.
    std::vector<QByteArray> checksSqlite;
    std::vector<std::vector<QByteArray>> uploadsSqlite;
};

std::vector<QByteArray> translated(const QStringList& sql)
{
    std::vector<QByteArray> out;
    for (const QString& s : sql) out.push_back(sqladapter::translate(s, sqladapter::Dialect::Oracle).sql.toUtf8());
    return out;
}

const Statements& statements()
{
    static const Statements s = [] {
        Statements out;
        const auto rows = uploadRows();
        for (size_t from = 0; from < rows.size(); from += kBlock)
            out.checks << CollectionCheckBlockSql(rows, from, std::min(kBlock, rows.size() - from), false).Products;
        out.checksSqlite = translated(out.checks);
        for (int v = 0; v < kVariants; ++v) {
            out.uploads.push_back(
                CollectionUploadSql(rows, int(CollectionKind::Stock), false, kTask, kDealer, 2000 + v / 12, v % 12 + 1));
            out.uploadsSqlite.push_back(translated(out.uploads.back()));
        }
        return out;
    }();
    return s;
}

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<central::Server> server;
    central::Database* db = nullptr;  // SQLite alone runs on the server's own connection, under its lock
    Fixture()
    {
        central::ServerOptions o;
        o.root = dir.path();
        o.port = 0;
        o.demo = true;
        o.log = [](const QString&) {};
        server = std::make_unique<central::Server>(o);
        server->start();
        db = server->database("mirovell");
    }
    ~Fixture() { server->stop(); }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/ro?db=mirovell").arg(server->port()); }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_UploadCentrald(benchmark::State& state)
{
    TWebDbTool tool(fixture().url());
    data::Query rs;
    const auto rows = uploadRows();
    for (auto _ : state) {
        if (!CheckCollectionRows(rows, int(CollectionKind::Stock), false).isEmpty()) state.SkipWithError("local check");
        for (const QString& check : statements().checks) {
            rs.SQL = QStringList{check};
            tool.OpenSql(rs);
            if (rs.RecordCount() != int(kBlock)) state.SkipWithError("wrong count rows");
            rs.Close();
        }
        static int variant = 0;
        rs.SQL = statements().uploads[size_t(variant++ % kVariants)];
        tool.ExecSql(rs);
        rs.Close();
    }
}
BENCHMARK(BM_UploadCentrald)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7)->ReportAggregatesOnly()->MeasureProcessCPUTime()->UseRealTime();

// Every translated statement prepared, stepped to its end with every value read, and finalized.
int runDirect(const std::vector<QByteArray>& sql)
{
    int rows = 0;
    for (const QByteArray& text : sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(fixture().db->handle(), text.constData(), -1, &st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", text.constData(), sqlite3_errmsg(fixture().db->handle()));
            return -1;
        }
        const int n = sqlite3_column_count(st);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < n; ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return -1;
    }
    return rows;
}

void BM_UploadSqlite(benchmark::State& state)
{
    sqlite3* db = fixture().db->handle();
    for (auto _ : state) {
        const std::lock_guard lock(fixture().db->mutex());
        for (const QByteArray& check : statements().checksSqlite)
            if (runDirect({check}) != int(kBlock)) state.SkipWithError("wrong count rows");
        static int variant = 0;
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        if (runDirect(statements().uploadsSqlite[size_t(variant++ % kVariants)]) < 0) state.SkipWithError("statement failed");
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    }
}
BENCHMARK(BM_UploadSqlite)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(7)->ReportAggregatesOnly()->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    fixture();
    statements();
    InitializeInterleaved(argc, argv);
    RatioReporter rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    const auto [ra, ca] = rep.median("BM_UploadCentrald/");
    const auto [rb, cb] = rep.median("BM_UploadSqlite/");
    std::printf("2,000-row collection upload centrald / SQLite: %.2fx real time, %.2fx CPU (goal <= 2x)\n",
                rb > 0 ? ra / rb : 0.0, cb > 0 ? ca / cb : 0.0);
    benchmark::Shutdown();
    return 0;
}
