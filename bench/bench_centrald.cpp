// centrald's cost over SQLite alone, each pair interleaved and compared by medians (the machine is shared):
// - login: the 15-statement login request through HTTP, envelope, adapter and ADTG into the client's datasets,
//   against SQLite stepping the same translated statements, prepared once (as centrald keeps them) and every
//   value read, each statement on its own and, with no goal, all in one transaction as centrald runs them;
// - big SELECT of 10,000, 100,000 and 1,000,000 rows x 20 columns from request to decoded DataSet, against
//   SQLite stepping the same statement and reading every value: the ratio must not grow with the rows;
// - 1, 4 and 8 clients on loopback, each on its own kept-alive connection, sending one-row SELECTs for a
//   bounded count and time: requests per second, the ratio to one client and the server's CPU per request
//   (the process's CPU less the client threads' own).
//
// Where the time of a one-row request goes (perf on the landed code, before keep-alive beyond 5 requests and
// the buffered request log): kernel socket work 41% (a new connection every fifth request, the log's write
// to standard error, two sends per reply), malloc 23%, SQLite 9%. Kept-alive connections and the log written
// by its own thread take the connection set-up and the log's system call off every request.
// The login request after that (perf --call-graph dwarf, client and server threads together): the server's
// clock 11% (every local QDateTime made stats the time-zone file: now made at a UTC offset checked once a
// second), a fresh zlib state per request on both sides (now one per thread, reset), column names and
// declared types looked up with several allocations per column (now one table look-up per result), BEGIN and
// COMMIT parsed per request (now prepared once), the peer address looked up per request (now per connection).
// After that, a one-row request at 8 clients (perf --call-graph dwarf, server threads): a reply was two sends,
// each behind a poll for writability, and every read was behind a poll (seven system calls, and the second
// send waited on the peer: one client made 1,200 requests/s); the result's column names and declared types
// were looked up per run (a quarter of the writer); "begin immediate" took the write lock even to read, and
// the order database's cart clean-up made every request a write. Now a request costs a poll for its
// arrival, one recv and one sendmsg; a kept statement keeps its result's shape; requests begin deferred and
// the clean-up deletes only when a stale cart row exists.
// Where the server's time goes now: the loopback send 22% (the kernel runs the client's receive and wakes
// it inside the sendmsg), waiting for requests (poll) 8%, HTTP head parsing 4%, the executor 41%: the
// result writer 20% (SQLite stepping a third of it, the ADTG writer's set-up a fifth), the WAL read lock and
// commit 9%, handing the database's lock to the next waiting request (futex wake) 5%, the cart check 3%.
// With 8 clients the requests of one database queue on its lock: the rate follows the lock's hand-offs and
// the free cores more than the CPU per request.
// The big SELECT at 100,000 rows, before big buffers were kept: the client's DataSet filling 34% (text arenas
// and numbers), the Adler-32 of the stored envelope on both sides 16%, the socket copies 15%, the server's
// writer 30% (SQLite 4%). What grew with the rows was fresh memory: glibc hands blocks over 32 MiB back to the
// system when freed, so at 1,000,000 rows every request faulted in about a gigabyte page by page (the writer's
// block, which the room cap of 256 MiB never kept; the client's body; the dataset's columns, whose room a
// reload freed as the load began): kernel page faults were most of the time. Now the writer, the client's
// body and the column vectors take kept buffers (platform/data/Rooms), fresh big blocks are marked for huge
// pages, and the client moves and sums each stored block in one pass. The sizes are needed up front (the
// envelope's plain length, the block length, the row count, Content-Length), so the block is built whole;
// rows of table columns still go from SQLite straight into the writer. At 1,000,000 rows now (perf, the
// machine loaded): the loopback socket's copy into the client's body about a fifth, the Adler-32 passes a
// fifth (memory-bound there: 20 GB/s on a buffer in cache), SQLite stepping a tenth, the writer's numbers
// and dates and the dataset's appends a tenth each.
// The login request and the one-row SELECT read DEALER, whose columns that other areas add by "alter table"
// a fresh database did not know until a restart: those results went the buffered way (every cell copied,
// types from the values). With those columns known and each result's writer copied from its statement's kept
// one, the login now goes (perf --call-graph dwarf, both threads): the server 59% (SQLite stepping 21, the
// loopback send with the client's receive 7, waiting for the request 4.5, HTTP 5, begin, commit, the schema
// and cart checks 5, the writer 6); the client 40% (the fifteen recordsets into datasets 18, most of it their
// fields: names, definitions and column room; sending, waiting and receiving 13; deflating the request 4).
// After that: SQLite's memory statistics took a process-wide mutex on every allocation (2%; off now, for
// SQLite alone too); every result made its fields anew, names, definitions and column room (now a dataset
// takes back the fields its last load left when they are the same, and a result of another shape takes the
// room of the small columns it keeps by kind); texts went to GBK through iconv one call chain each (now a
// table); the request log's time was formatted through the locale. Where the login goes now (perf
// --call-graph dwarf, both threads): sendmsg, poll and recv with the wake-ups they carry 30% (the
// hypervisor's interrupt enabling alone 16%), SQLite stepping 22%, the recordsets into datasets 15%, deflate
// and inflate of the request 6%. SQLite alone runs each statement in a read transaction of its own: two
// fcntl locks of the WAL index each, 30 system calls where centrald makes 2, and on this virtual machine
// 60-110 us of its 100-155 us (likely also why it runs at one speed or the other per process). In one
// transaction it takes about 44 us, the second login line: what centrald adds is the loopback round trip
// and the two codecs, far more than the SQLite work of such small results.
// After that: every wait for a reply or a request was a poll before the recv, and the client polled a
// connection it had used a moment before (now a receive waits on the socket's own timeout, a slice at a
// time, and a connection that gave a reply within 20 ms is reused unpolled: a request costs the client a
// sendmsg and a recv, the server a recv and a sendmsg); a result's field names were copied and released
// twice per column on their way into the dataset, and clearing a column's empty map of edits wiped its
// buckets (the fifteen results into datasets went from 25.5 to 22 us). Each side of the login timed alone
// in one thread: the server's handling 77-80 us (SQLite stepping 41 of it; HTTP, inflating the request,
// the writer, begin, commit and the schema check the rest), the client's request 13.5 us (deflate at level
// 1 about 6), its results 22 us; the loopback round trip of such a request and reply with plain sockets
// 16 us on one core, 21-31 us across two. That is about 150 us; the login's other 20-30 us are the
// wake-ups and cold caches of two threads taking turns. On this virtual machine the speed of a core varies
// with the host's load: SQLite alone runs at 44 or at 66-70 us in one transaction depending on the core,
// and when the host is busy the wake-up of the other side makes the login take 180-330 us.
// After that: the login's fourteen later results go into one dataset in turn, which changed shape five times
// per login (CZY, DEALER, XTCS, dealer_info, XTCS) and made names, definitions and columns anew each time;
// a dataset now keeps the fields of up to four small loads before its last one and takes them back (the
// fourteen results decoded alone in one thread: 19.5 to 12.4 us). The benchmark also made the fifteen
// statement texts on every iteration (3.7 us), which the SQLite side never did: both sides now get them made.
#include "bench/CentraldFixture.h"
#include "bench/RatioReporter.h"
#include "central/Server.h"
#include "central/sql/SqlAdapter.h"
#include "server/uWebDbTool.h"

#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <sqlite3.h>
#include <sys/resource.h>
#include <thread>
#include <vector>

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

constexpr int kSizes[] = {10000, 100000, 1000000};
QString bigSelect(int rows) { return QStringLiteral("select * from bench_%1").arg(rows); }

const QString kOneRow = QStringLiteral("SELECT * FROM DEALER WHERE scbz=0 AND BM='JXS02'");

struct Fixture : CentraldFixture {
    Fixture() {
        central::Database* db = mirovell();
        QStringList cols;
        for (int i = 0; i < 10; ++i) cols << QStringLiteral("t%1 VARCHAR2(20)").arg(i);
        for (int i = 0; i < 6; ++i) cols << QStringLiteral("n%1 NUMBER(12,2)").arg(i);
        for (int i = 0; i < 4; ++i) cols << QStringLiteral("d%1 DATE").arg(i);
        QStringList values;
        for (int i = 0; i < 10; ++i) values << QStringLiteral("'text' || x || '-%1'").arg(i);
        for (int i = 0; i < 6; ++i) values << QStringLiteral("x * 1.25 + %1").arg(i);
        for (int i = 0; i < 4; ++i) values << QStringLiteral("'2025-01-0%1 12:34:56'").arg(i + 1);
        for (int rows : kSizes) {
            const QString table = QStringLiteral("bench_%1").arg(rows);
            db->catalog().applyDdl(db->handle(), "create table " + table + " (" + cols.join(", ") + ")");
            central::execSqlite(db->handle(), QStringLiteral("with recursive s(x) as (select 1 union all select x + 1 "
                                                             "from s where x < %1) insert into %2 select ")
                                                      .arg(rows)
                                                      .arg(table) +
                                                  values.join(", ") + " from s");
        }
        start();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The translated statements, prepared once.
struct Prepared {
    std::vector<sqlite3_stmt*> statements;
    explicit Prepared(const QStringList& sql) {
        for (const QString& s : sql) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(fixture().direct,
                               sqladapter::translate(s, sqladapter::Dialect::Oracle).sql.toUtf8().constData(), -1, &st,
                               nullptr);
            statements.push_back(st);
        }
    }
    ~Prepared() {
        for (sqlite3_stmt* st : statements) sqlite3_finalize(st);
    }
    // Every statement stepped to its end and every value read as text.
    void step() const {
        for (sqlite3_stmt* st : statements) {
            const int n = sqlite3_column_count(st);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < n; ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            sqlite3_reset(st);
        }
    }
};

void BM_LoginCentrald(benchmark::State& state) {
    TWebDbTool tool(fixture().url());
    data::Query rs;
    data::Query block;
    const QStringList sql = loginSql();  // both sides are given the statements; neither times making them
    for (auto _ : state) {
        rs.SQL = sql;
        tool.OpenSql(rs);
        for (int n = 2; n <= 15; ++n) tool.SelectResult(n, block);
    }
}
BENCHMARK(BM_LoginCentrald)->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(7)->ReportAggregatesOnly()->MeasureProcessCPUTime()->UseRealTime();

void BM_LoginSqlite(benchmark::State& state) {
    const Prepared p(loginSql());
    for (auto _ : state) p.step();
}
BENCHMARK(BM_LoginSqlite)->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(7)->ReportAggregatesOnly()->MeasureProcessCPUTime()->UseRealTime();

// The same inside one transaction, as centrald runs a request: SQLite's own work without a read transaction
// (and its file locks) per statement.
void BM_LoginSqliteOneTransaction(benchmark::State& state) {
    const Prepared p(loginSql()), begin({"BEGIN"}), commit({"COMMIT"});
    for (auto _ : state) {
        begin.step();
        p.step();
        commit.step();
    }
}
BENCHMARK(BM_LoginSqliteOneTransaction)->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(7)->ReportAggregatesOnly()->MeasureProcessCPUTime()->UseRealTime();

void BM_BigSelectCentrald(benchmark::State& state) {
    TWebDbTool tool(fixture().url());
    data::Query rs;
    const int rows = int(state.range(0));
    for (auto _ : state) {
        rs.SQL = {bigSelect(rows)};
        tool.OpenSql(rs);
        if (rs.RecordCount() != rows) state.SkipWithError("wrong row count");
        rs.Close();
    }
}
void BM_BigSelectSqlite(benchmark::State& state) {
    const Prepared p({bigSelect(int(state.range(0)))});
    for (auto _ : state) p.step();
}
// About the same work per repetition at every size.
void bigSizes(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly()->MeasureProcessCPUTime()->UseRealTime();
}
BENCHMARK(BM_BigSelectCentrald)->Apply(bigSizes)->Arg(10000)->Iterations(20);
BENCHMARK(BM_BigSelectCentrald)->Apply(bigSizes)->Arg(100000)->Iterations(3);
BENCHMARK(BM_BigSelectCentrald)->Apply(bigSizes)->Arg(1000000)->Iterations(1);
BENCHMARK(BM_BigSelectSqlite)->Apply(bigSizes)->Arg(10000)->Iterations(20);
BENCHMARK(BM_BigSelectSqlite)->Apply(bigSizes)->Arg(100000)->Iterations(3);
BENCHMARK(BM_BigSelectSqlite)->Apply(bigSizes)->Arg(1000000)->Iterations(1);

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double processCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

struct ClientsRun {
    double perSecond = 0;
    double serverMicros = 0;  // server CPU per request
};
std::map<int, std::vector<ClientsRun>> g_clients;

// Each client sends up to kRequests one-row SELECTs, stopping early at kLimit: bounded in count and time.
void BM_Clients(benchmark::State& state) {
    constexpr int kRequests = 1500;
    constexpr auto kLimit = std::chrono::seconds(3);
    const int clients = int(state.range(0));
    const QString url = fixture().url();
    for (auto _ : state) {
        std::atomic<int> done{0};
        std::atomic<int> failed{0};
        std::vector<double> clientCpu(size_t(clients), 0);
        const double cpu0 = processCpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c)
            threads.emplace_back([&, c] {
                const double own0 = threadCpuSeconds();
                TWebDbTool tool(url);
                data::Query rs;
                for (int i = 0; i < kRequests && std::chrono::steady_clock::now() - t0 < kLimit; ++i) {
                    rs.SQL = {kOneRow};
                    try {
                        tool.OpenSql(rs);
                        ++done;
                    } catch (const std::exception&) {
                        ++failed;
                    }
                }
                clientCpu[size_t(c)] = threadCpuSeconds() - own0;
            });
        for (auto& t : threads) t.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        double serverCpu = processCpuSeconds() - cpu0;
        for (double c : clientCpu) serverCpu -= c;
        if (failed) state.SkipWithError("requests failed");
        ClientsRun run{double(done) / seconds, done ? serverCpu / double(done) * 1e6 : 0};
        g_clients[clients].push_back(run);
        state.counters["req_per_s"] = run.perSecond;
        state.counters["server_us_per_req"] = run.serverMicros;
    }
}
BENCHMARK(BM_Clients)->Arg(1)->Arg(4)->Arg(8)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly()->UseRealTime();

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    fixture();  // the tables are made before anything is measured
    InitializeInterleaved(argc, argv);
    RatioReporter rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    // Real time is what the goals are about; on a loaded machine it also holds the waits for a CPU, so the
    // ratio of the process's CPU time (client, server and SQLite together) is printed beside it.
    auto both = [&](const std::string& a, const std::string& b, const char* what, const char* goal) {
        const auto [ra, ca] = rep.median(a);
        const auto [rb, cb] = rep.median(b);
        std::printf("%s: %.2fx real time, %.2fx CPU (%s)\n", what, rb > 0 ? ra / rb : 0.0, cb > 0 ? ca / cb : 0.0, goal);
    };
    both("BM_LoginCentrald/", "BM_LoginSqlite/", "login request (15 statements) centrald / SQLite prepared once",
         "goal <= 1.5x");
    both("BM_LoginCentrald/", "BM_LoginSqliteOneTransaction/",
         "login request centrald / SQLite prepared once, in one transaction",
         "no goal: the round trip and the two codecs over SQLite's own work");
    for (int rows : kSizes) {
        const std::string arg = "/" + std::to_string(rows) + "/";
        const std::string what = std::to_string(rows) + " x 20 SELECT to DataSet centrald / SQLite stepping";
        both("BM_BigSelectCentrald" + arg, "BM_BigSelectSqlite" + arg, what.c_str(), "goal <= 1.5x, flat");
    }
    const double one = median([] {
        std::vector<double> v;
        for (const auto& r : g_clients[1]) v.push_back(r.perSecond);
        return v;
    }());
    for (const auto& [clients, runs] : g_clients) {
        std::vector<double> rate, cpu;
        for (const auto& r : runs) {
            rate.push_back(r.perSecond);
            cpu.push_back(r.serverMicros);
        }
        std::printf("%d client(s), one-row SELECT: %.0f requests/s, %.2fx one client, server CPU %.0f us/request "
                    "(goal <= 120 us; 8 clients >= 2x the landed 4,300-5,900/s)\n",
                    clients, median(rate), one > 0 ? median(rate) / one : 0.0, median(cpu));
    }
    benchmark::Shutdown();
    return 0;
}
