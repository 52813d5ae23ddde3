// Ordering over a 20,000-product catalogue (pairs interleaved, compared by medians; the machine is shared):
// - the catalogue from its request to the first painted grid, against the same request and DataSet load
//   alone (goal at most 1.5x);
// - re-filtering it on a keystroke in the code filter, against the DataSet's own filter on the same rows
//   (goal at most 2x);
// - saving a 500-line order with kits (entered lines, header, the pricing block), against SQLite executing
//   the translated batch in-process in one transaction (goal at most 2x).
// Where the time goes now (callgrind, client thread): the first paint spends about as much as the load
// itself on copying the 20,000 rows into the in-memory table (texts go over in their GBK bytes, numbers are
// converted, the shortage is worked out per row), then the group bar's buttons, the dictionary request
// and the paint of the visible rows; the server's work on the request is the same on both sides. A
// keystroke costs about what the DataSet's own filter costs: the page's filter compares the loaded GBK
// bytes of each row with the typed code (no text decoded), and the grid takes one reset.
#include "bench/CentraldFixture.h"
#include "bench/RatioReporter.h"
#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/SqlText.h"
#include "documents/OrderSql.h"
#include "documents/ufrmdh.h"
#include "server/uWebDbTool.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kProducts = 20000, kOrderLines = 500;

// 20,000 live products with classes over ten large and fifty small classes, stock at the central company,
// and twenty kits of three components each.
void addProducts(sqlite3* db) {
    const char* sql =
        "with recursive n(i) as (select 0 union all select i + 1 from n where i < 19999) "
        "insert into cp (id, did, bm, mc, cpx, dl, xl, cplb, gg, jg, kcsl0, sdsl, scbz) select 'BP' || i, '0', "
        "printf('BP%05d', i), '产品' || i, '2', '大类' || (i % 10), '小类' || (i % 50), '植入物产品', 'g' || (i % 7), "
        "10 + i % 90, i % 20, 0, 0 from n;"
        "insert into cpabc (cpbm, abc) select bm, 'A' from cp where bm like 'BP%';"
        "with recursive n(i) as (select 0 union all select i + 1 from n where i < 999) "
        "insert into kc (did, ckid, cpbm, ph, sl) select '251231', 'Z', printf('BP%05d', i), 'P1', 5 from n;"
        "with recursive n(i) as (select 0 union all select i + 1 from n where i < 19) "
        "insert into bom (id, did, bm, mc, scbz) select 'BK' || i, '0', printf('BP%05d', 19000 + i), '套装' || i, 0 from n;"
        "with recursive n(i) as (select 0 union all select i + 1 from n where i < 59) "
        "insert into bommx (bombm, cpbm, sl) select printf('BP%05d', 19000 + i / 3), printf('BP%05d', i * 7), 1 + i % 3 from n;"
        "update ora_sequences set value = 10000000 where name = 'did';"
        "insert or replace into userdict (ryid, dictkey, fldname, fldtype, dsc, xh, width, visible, needsum, addtomenu, "
        "readonly, editor, maxlength, nullable) select '200', dictkey, fldname, fldtype, dsc, xh, width, visible, "
        "needsum, addtomenu, readonly, editor, maxlength, nullable from dict where dictkey = 'DH_LIST';";
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "bench rows: %s\n", err);
        sqlite3_free(err);
        std::exit(1);
    }
}

struct Bench {
    CentraldFixture server;
    std::unique_ptr<Tfrmdh> page;

    Bench() {
        addProducts(server.mirovell()->handle());
        server.start();
        InstallSettings s = Settings();
        s.TelecomHost = s.MobileHost = QStringLiteral("127.0.0.1:%1").arg(server.server->port());
        SetSettings(s);
        SetNetworkLine(QStringLiteral("dx"), s.TelecomHost, s.MobileHost);
        ConnectServer();
        DealerId = QStringLiteral("200");
        DealerProductLines = QStringLiteral("0");
        OperatorId = QStringLiteral("1");
        page = std::make_unique<Tfrmdh>();
        page->resize(1280, 800);
        page->initialize();
    }
};

std::unique_ptr<Bench> g_bench;

Bench& bench() {
    if (!g_bench) g_bench = std::make_unique<Bench>();
    return *g_bench;
}

// A page is loaded once: each run builds a fresh one (its grid from the dictionary) outside the timing.
void BM_CatalogueToFirstPaint(benchmark::State& state) {
    bench();
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<Tfrmdh>();
        page->resize(1280, 800);
        state.ResumeTiming();
        page->initialize();
        QImage img = page->grab().toImage();
        benchmark::DoNotOptimize(img);
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}

void BM_CatalogueRequestAndLoad(benchmark::State& state) {
    bench();
    const QStringList sql = CatalogueSql(QStringLiteral("200"), QStringLiteral("0"));
    for (auto _ : state) {
        data::Query q;
        q.SQL = sql;
        WebDbTool->OpenSql(q);
        data::Query products;
        WebDbTool->SelectResult(3, products);
        benchmark::DoNotOptimize(products.RecordCount());
    }
}

// Typing one more character of a code into the filter: the page's own filter and the grid's refresh.
void BM_CatalogueKeystroke(benchmark::State& state) {
    Bench& b = bench();
    int i = 0;
    for (auto _ : state) {
        b.page->edtCpbm->setText(++i % 2 ? QStringLiteral("BP1") : QStringLiteral("BP12"));
        benchmark::DoNotOptimize(b.page->tblmain->RecordCount());
    }
}

// The same rows in a DataSet of their own, filtered by its expression.
void BM_DataSetFilter(benchmark::State& state) {
    bench();
    data::Query q;
    q.SQL = CatalogueSql(QStringLiteral("200"), QStringLiteral("0"));
    WebDbTool->OpenSql(q);
    data::Query ds;
    WebDbTool->SelectResult(3, ds);
    int i = 0;
    for (auto _ : state) {
        ds.SetFilter(++i % 2 ? QStringLiteral("bm like '*BP1*'") : QStringLiteral("bm like '*BP12*'"));
        ds.SetFiltered(true);
        benchmark::DoNotOptimize(ds.RecordCount());
    }
}

// A new order of 500 entered lines, every tenth a kit.
QStringList OrderBatch(int n) {
    OrderHead h;
    h.Id = QStringLiteral("BD%1").arg(n);
    h.Number = QStringLiteral("DD20261215%1").arg(n % 1000, 3, 10, QLatin1Char('0'));
    h.OperatorId = QStringLiteral("1");
    h.OrderDid = h.DealerId = QStringLiteral("200");
    h.SupplierId = QStringLiteral("0");
    h.Shrxm = QStringLiteral("王经理");
    h.Shrdh = h.Shrsj = QStringLiteral("13900000001");
    h.Shdz = QStringLiteral("杭州市滨江区");
    std::vector<OrderLine> lines;
    for (int i = 0; i < kOrderLines; ++i) {
        const int p = i % 10 == 0 ? 19000 + (i / 10) % 20 : i * 13 % 19000;
        lines.push_back({QStringLiteral("BP%1").arg(p, 5, 10, QLatin1Char('0')), QStringLiteral("产品"), QStringLiteral("g"), 10, 10,
                         1 + i % 4, 0});
    }
    data::Query q;
    AddNewOrder(q, h, lines);
    return q.SQL;
}

void RemoveOrder(int n) {
    const QString id = QuotedStr(QStringLiteral("BD%1").arg(n));
    const QString sql = "delete from ddmx where ddid=" + id + "; delete from ddmx2 where ddid=" + id + "; delete from dd where id=" + id +
                        "; delete from xtrz where dyid=" + id + "; delete from shrxx where did='200' and shrxm='王经理'";
    char* error = nullptr;
    if (sqlite3_exec(bench().server.mirovell()->handle(), sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
        std::fprintf(stderr, "remove: %s\n", error);
    sqlite3_free(error);
}

int g_orders = 0;

void BM_OrderSaveCentrald(benchmark::State& state) {
    bench();
    data::Query q;
    for (auto _ : state) {
        const int n = ++g_orders;
        state.PauseTiming();
        q.SQL = OrderBatch(n);
        state.ResumeTiming();
        WebDbTool->ExecSql(q);
        state.PauseTiming();
        RemoveOrder(n);
        state.ResumeTiming();
    }
}

void BM_OrderSaveSqlite(benchmark::State& state) {
    sqlite3* db = bench().server.mirovell()->handle();
    for (auto _ : state) {
        const int n = ++g_orders;
        state.PauseTiming();
        std::vector<QByteArray> translated;
        for (const QString& s : OrderBatch(n)) translated.push_back(sqladapter::translate(s, sqladapter::Dialect::Oracle).sql.toUtf8());
        state.ResumeTiming();
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        bool failed = false;
        for (const QByteArray& s : translated)
            if (!failed && sqlite3_exec(db, s.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                failed = true;
                std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(db), s.constData());
            }
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
        state.PauseTiming();
        RemoveOrder(n);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_CatalogueToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_CatalogueRequestAndLoad)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_CatalogueKeystroke)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_DataSetFilter)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_OrderSaveCentrald)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly()->UseRealTime();
BENCHMARK(BM_OrderSaveSqlite)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly()->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitializeInterleaved(argc, argv);
    bench();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("20,000-product catalogue request to first paint / request and load: %.2fx (goal <= 1.5x)\n",
                reporter.medianRatio("BM_CatalogueToFirstPaint", "BM_CatalogueRequestAndLoad"));
    std::printf("catalogue keystroke re-filter / DataSet filter: %.2fx (goal <= 2x)\n",
                reporter.medianRatio("BM_CatalogueKeystroke", "BM_DataSetFilter"));
    std::printf("500-line order with kits save centrald / SQLite in-process: %.2fx (goal <= 2x)\n",
                reporter.medianRatio("BM_OrderSaveCentrald", "BM_OrderSaveSqlite"));
    g_bench.reset();
    benchmark::Shutdown();
    return 0;
}
