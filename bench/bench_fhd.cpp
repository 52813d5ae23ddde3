// The goods-out editor's two heavy requests against centrald, each over SQLite doing the same work alone
// (pairs interleaved, compared by medians; the machine is shared):
// - saving a 2,000-line shipment: the header, the lines, the six pricing steps, the totals and the registers
//   as one ExecSql batch (goal at most 2x SQLite executing the translated batch in-process in one
//   transaction); the stock request is left out on both sides (its recalculation is measured elsewhere);
// - the barcode import of 2,000 rows: the one union query over txm joined to cp, from request to the
//   decoded dataset (goal at most 2x SQLite stepping the translated query and reading every value).
// Profile of the save (perf): SQLite's parser and VM take most of both sides; centrald's own share was the
// adapter's full parse of every line's insert (about a fifth), gone since inserts of literals, null and
// seq.nextval take the adapter's fast path.
#include "bench/RatioReporter.h"
#include "central/Server.h"
#include "central/sql/SqlAdapter.h"
#include "common/SqlText.h"
#include "documents/FhdSql.h"
#include "server/uWebDbTool.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr int kLines = 2000;

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<central::Server> server;
    sqlite3* direct = nullptr;
    Fixture() {
        central::ServerOptions o;
        o.root = dir.path();
        o.port = 0;
        o.demo = true;
        o.log = [](const QString&) {};
        server = std::make_unique<central::Server>(o);
        // Thousands of lines draw past the demo rows' ids (the did sequence starts at 1000).
        central::execSqlite(server->database("mirovell")->handle(),
                            QStringLiteral("update ora_sequences set value = 10000000 where name = 'did'"));
        server->start();
        sqlite3_open((dir.path() + "/mirovell.db").toUtf8().constData(), &direct);
        sqlite3_busy_timeout(direct, 10000);
        sqladapter::registerFunctions(direct, sqladapter::Dialect::Oracle, [] { return QDateTime::currentDateTime(); });
    }
    ~Fixture() {
        sqlite3_close(direct);
        server->stop();
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/ro?db=mirovell").arg(server->port()); }
    void removeDocument(const QString& id) const {
        const QString sql = "delete from fhdmx where fhdid=" + QuotedStr(id) + "; delete from fhd where id=" + QuotedStr(id);
        char* error = nullptr;
        if (sqlite3_exec(server->database("mirovell")->handle(), sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
            std::fprintf(stderr, "remove: %s\n", error);
        sqlite3_free(error);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// A head-office shipment to JXS01 of 2,000 lines over four products, priced by every step.
QStringList SaveBatch(const QString& id) {
    FhdHeader h;
    h.Id = id;
    h.DealerId = QStringLiteral("0");
    h.CustomerId = QStringLiteral("200");
    h.OperatorId = QStringLiteral("1");
    h.Date = QDate(2026, 12, 15);
    h.Number = "0-FHD20261215" + id.right(3);
    h.Lx = 1;
    h.ShrXm = QStringLiteral("王经理");
    h.ShDz = QStringLiteral("杭州市滨江区");
    h.ShrSj = QStringLiteral("13900000001");
    std::vector<FhdLine> lines;
    const char* products[][2] = {{"S1001", "P2401"}, {"S1002", "P2402"}, {"B2001", "B2405"}, {"C3001", "C2406"}};
    for (int i = 0; i < kLines; ++i) {
        FhdLine l;
        l.Ckid = QStringLiteral("10");
        l.Cpbm = QString::fromLatin1(products[i % 4][0]);
        l.Ph = QString::fromLatin1(products[i % 4][1]);
        l.Sl = 1 + i % 3;
        l.Yxq = QStringLiteral("2029-01-31");
        lines.push_back(l);
    }
    QStringList sql = FhdHeadSql(h, false);
    sql << FhdBodySql(h, lines, {}, {});
    return sql;
}

int g_saves = 0;

void BM_SaveCentrald(benchmark::State& state) {
    TWebDbTool tool(fixture().url());
    data::Query q;
    for (auto _ : state) {
        const QString id = QStringLiteral("BENCH%1").arg(++g_saves);
        state.PauseTiming();
        q.SQL = SaveBatch(id);
        state.ResumeTiming();
        tool.ExecSql(q);
        state.PauseTiming();
        fixture().removeDocument(id);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveCentrald)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly()->UseRealTime();

void BM_SaveSqlite(benchmark::State& state) {
    // The server's own connection (idle between requests): its length checks and sequences are registered there.
    sqlite3* db = fixture().server->database("mirovell")->handle();
    for (auto _ : state) {
        const QString id = QStringLiteral("BENCH%1").arg(++g_saves);
        state.PauseTiming();
        std::vector<QByteArray> translated;
        for (const QString& s : SaveBatch(id)) translated.push_back(sqladapter::translate(s, sqladapter::Dialect::Oracle).sql.toUtf8());
        state.ResumeTiming();
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        const char* error = nullptr;
        for (const QByteArray& s : translated)
            if (!error && sqlite3_exec(db, s.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                error = sqlite3_errmsg(db);
                std::fprintf(stderr, "%s\n%s\n", error, s.constData());
            }
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
        state.PauseTiming();
        fixture().removeDocument(id);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveSqlite)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly()->UseRealTime();

QString ImportSql() {
    std::vector<BarcodeImportRow> rows;
    const char* barcodes[] = {"6901001000011", "6901002000010", "6902001000019", "6903001000018", "6900000000000"};
    for (int r = 1; r <= kLines; ++r)
        rows.push_back({r, QString::fromLatin1(barcodes[r % 5]), {SqlNum(1) + QStringLiteral(" sl"), QStringLiteral("0 jg")}});
    return BarcodeImportSql(rows, QStringLiteral("0"));
}

void BM_ImportCentrald(benchmark::State& state) {
    TWebDbTool tool(fixture().url());
    data::Query q;
    const QString sql = ImportSql();
    for (auto _ : state) {
        q.SQL = QStringList{sql};
        tool.OpenSql(q);
        if (q.RecordCount() != kLines * 4 / 5) std::fprintf(stderr, "import rows: %d\n", q.RecordCount());
        q.Close();
    }
}
BENCHMARK(BM_ImportCentrald)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->ReportAggregatesOnly()->UseRealTime();

void BM_ImportSqlite(benchmark::State& state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(fixture().direct, sqladapter::translate(ImportSql(), sqladapter::Dialect::Oracle).sql.toUtf8().constData(),
                       -1, &st, nullptr);
    for (auto _ : state) {
        const int n = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < n; ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_ImportSqlite)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->ReportAggregatesOnly()->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    fixture();
    InitializeInterleaved(argc, argv);
    RatioReporter rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    std::printf("2,000-line shipment save centrald / SQLite in-process: %.2fx (goal <= 2x)\n",
                rep.medianRatio("BM_SaveCentrald", "BM_SaveSqlite"));
    std::printf("2,000-row barcode import query centrald / SQLite: %.2fx (goal <= 2x)\n",
                rep.medianRatio("BM_ImportCentrald", "BM_ImportSqlite"));
    benchmark::Shutdown();
    return 0;
}
