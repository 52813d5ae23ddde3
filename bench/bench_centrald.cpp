// centrald's cost over SQLite alone: the 15-statement login request through HTTP, envelope, adapter and
// ADTG into the client's dataset, and a 100,000-row x 20-column SELECT from request to decoded DataSet,
// each against SQLite running the same translated statements in-process. Prints the ratios at the end.
#include "central/Server.h"
#include "central/sql/SqlAdapter.h"
#include "server/uWebDbTool.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <sqlite3.h>

namespace {

QString q(const QString& s) { return u'\'' + QString(s).replace(u'\'', QStringLiteral("''")) + u'\''; }

QStringList loginSql() {
    const QString c = q("JXS02"), o = q("999"), p = q("0EF3085C97459552");
    const QString line2 =
        "SELECT * FROM CZY WHERE scbz=0 AND DID in (select id from dealer where scbz=0 AND BM=" + c + ") AND BM=" + o;
    QStringList sql = {"SELECT * FROM DEALER WHERE scbz=0 AND BM=" + c, line2, line2 + " and MM=" + p,
                       "SELECT * FROM DEALER WHERE id in (select did from dealer where scbz=0 AND BM=" + c + ")"};
    const char* keys[] = {"FILE_UPLOAD_PATH", "SHOW_ADV", nullptr, "ZXD_UPLOAD_PATH", "APP_CPTP_PATH",
                          "JCKCXHD_UPLOAD_PATH", "JXS_SHQRTS", "JXS_SHQR_KSSJ", "APP_UPLOAD_PATH",
                          "CAN_EXPORT_PDF_ZJBG", "ZZZL_KSXZSJ"};
    for (const char* k : keys)
        sql << (k ? "SELECT * FROM XTCS WHERE DID = 0 AND BM=" + q(k)
                  : "SELECT dz FROM dealer_info WHERE DID = (select id from dealer where bm=" + c +
                        ") and rownum=1 order by nd desc ");
    return sql;
}

const QString kBigSelect = "select * from bench_big";

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<central::Server> server;
    sqlite3* direct = nullptr;  // a second connection for SQLite alone
    Fixture() {
        central::ServerOptions o;
        o.root = dir.path();
        o.port = 0;
        o.demo = true;
        o.log = [](const QString&) {};
        server = std::make_unique<central::Server>(o);
        central::Database* db = server->database("mirovell");
        QStringList cols;
        for (int i = 0; i < 10; ++i) cols << QStringLiteral("t%1 VARCHAR2(20)").arg(i);
        for (int i = 0; i < 6; ++i) cols << QStringLiteral("n%1 NUMBER(12,2)").arg(i);
        for (int i = 0; i < 4; ++i) cols << QStringLiteral("d%1 DATE").arg(i);
        db->catalog().applyDdl(db->handle(), "create table bench_big (" + cols.join(", ") + ")");
        QStringList values;
        for (int i = 0; i < 10; ++i) values << QStringLiteral("'text' || x || '-%1'").arg(i);
        for (int i = 0; i < 6; ++i) values << QStringLiteral("x * 1.25 + %1").arg(i);
        for (int i = 0; i < 4; ++i) values << QStringLiteral("'2025-01-0%1 12:34:56'").arg(i + 1);
        central::execSqlite(db->handle(), "with recursive s(x) as (select 1 union all select x + 1 from s where x < "
                                          "100000) insert into bench_big select " + values.join(", ") + " from s");
        server->start();
        sqlite3_open((dir.path() + "/mirovell.db").toUtf8().constData(), &direct);
        sqladapter::registerFunctions(direct, sqladapter::Dialect::Oracle,
        [] { return QDateTime(QDate(2024, 3, 15), QTime(10, 30)); });
    }
    ~Fixture() {
        sqlite3_close(direct);
        server->stop();
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/ro?db=mirovell").arg(server->port()); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

std::map<std::string, double> g_seconds;  // per-iteration time of each benchmark

void record(benchmark::State& state, const char* name, std::chrono::steady_clock::time_point start) {
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_seconds[name] = s / double(state.iterations());
}

// SQLite alone: the translated statements prepared, stepped and every value read, in-process.
void stepDirect(sqlite3* db, const QStringList& sqliteSql, benchmark::State& state) {
    for (const QString& s : sqliteSql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, s.toUtf8().constData(), -1, &st, nullptr);
        const int n = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < n; ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        sqlite3_finalize(st);
    }
    (void)state;
}

QStringList translated(const QStringList& sql) {
    QStringList out;
    for (const QString& s : sql) out << sqladapter::translate(s, sqladapter::Dialect::Oracle).sql;
    return out;
}

void BM_LoginRequestThroughCentrald(benchmark::State& state) {
    TWebDbTool tool(fixture().url());
    data::Query rs;
    data::Query block;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        rs.SQL = loginSql();
        tool.OpenSql(rs);
        for (int n = 2; n <= 15; ++n) tool.SelectResult(n, block);
    }
    record(state, "login_centrald", start);
}
BENCHMARK(BM_LoginRequestThroughCentrald)->Unit(benchmark::kMicrosecond);

void BM_LoginStatementsSqliteAlone(benchmark::State& state) {
    const QStringList sql = translated(loginSql());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) stepDirect(fixture().direct, sql, state);
    record(state, "login_sqlite", start);
}
BENCHMARK(BM_LoginStatementsSqliteAlone)->Unit(benchmark::kMicrosecond);

void BM_BigSelectThroughCentrald(benchmark::State& state) {
    TWebDbTool tool(fixture().url());
    data::Query rs;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        rs.SQL = {kBigSelect};
        tool.OpenSql(rs);
        if (rs.RecordCount() != 100000) state.SkipWithError("wrong row count");
    }
    record(state, "big_centrald", start);
}
BENCHMARK(BM_BigSelectThroughCentrald)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BigSelectSqliteAlone(benchmark::State& state) {
    const QStringList sql = translated({kBigSelect});
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) stepDirect(fixture().direct, sql, state);
    record(state, "big_sqlite", start);
}
BENCHMARK(BM_BigSelectSqliteAlone)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto ratio = [](const char* a, const char* b) {
        return g_seconds.count(a) && g_seconds.count(b) && g_seconds[b] > 0 ? g_seconds[a] / g_seconds[b] : 0.0;
    };
    std::printf("login request (15 statements) centrald / SQLite alone: %.2fx (goal <= 2x)\n",
                ratio("login_centrald", "login_sqlite"));
    std::printf("100,000 x 20 SELECT to DataSet centrald / SQLite stepping: %.2fx (goal <= 2x)\n",
                ratio("big_centrald", "big_sqlite"));
    return 0;
}
