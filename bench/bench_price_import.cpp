// A 5,001-row price-list import end to end (workbook read, row checks against the product codes, the batch
// built, sent through HTTP and run by centrald in one transaction), against SQLite executing the same
// translated batch in one transaction. Overwrite and merge, each pair interleaved and compared by medians
// (the machine is shared); the goal is at most 2x.
#include "bench/CentraldFixture.h"
#include "bench/RatioReporter.h"
#include "central/Catalog.h"
#include "forms/base/uPriceSheetImport.h"
#include "platform/data/Query.h"
#include "platform/workbook/Workbook.h"
#include "platform/workbook/XlsxWriter.h"
#include "server/uWebDbTool.h"

#include <QSet>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kRows = 5001;
const PriceSheetTarget kTarget{QStringLiteral("dcjgmx"), QStringLiteral("jgid"), QStringLiteral("9901"),
                               QStringLiteral("jg"), QStringLiteral("0")};

QString code(int i) { return QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')); }

struct Fixture : CentraldFixture {
    QString sheet;
    Fixture() {
        sqlite3* db = mirovell()->handle();
        central::execSqlite(db, QStringLiteral("with recursive s(x) as (select 1 union all select x + 1 from s where x < %1) "
                                               "insert into cp (id, did, bm, mc, dl, xl, scbz, jg) select 90000 + x, '0', "
                                               "'P' || substr('0000' || x, -5, 5), '产品' || x, '创伤', '接骨板', 0, x from s")
                                    .arg(kRows));
        central::execSqlite(db, QStringLiteral("insert into dcjg (id, bm, mc) values ('9901', 'BX', '测速类别')"));
        // Half of the codes listed to begin with; after the first overwrite a merge replaces every price.
        central::execSqlite(db, QStringLiteral("insert into dcjgmx (jgid, cpbm, jg) select '9901', bm, 1 from cp "
                                               "where id > 90000 and id % 2 = 0"));
        start();
        sheet = dir.filePath(QStringLiteral("prices.xlsx"));
        workbook::XlsxWriter w(sheet);
        w.writeText(0, 0, QStringLiteral("产品编码"));
        w.writeText(0, 1, QStringLiteral("价格"));
        for (int r = 1; r <= kRows; ++r) {
            w.writeText(r, 0, code(r));
            w.writeNumber(r, 1, 100.5 + r);
        }
        w.close();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The client's side of the import: what the pages run between the open dialog and "导入成功".
void ImportOnce(TWebDbTool& tool, data::Query& rs, bool overwrite, benchmark::State& state) {
    const workbook::Workbook book = workbook::Workbook::Load(fixture().sheet);
    const PriceSheetRead read = ReadPriceSheet(book.Sheets(0));
    if (!read.Error.isEmpty() || int(read.Rows.size()) != kRows) state.SkipWithError("sheet not read");
    rs.Close();
    rs.SQL = QStringList{QStringLiteral("select bm from cp where length(bm)>0")};
    tool.OpenSql(rs);
    QSet<QString> known;
    const int iBm = rs.FieldIndex(u"bm");
    for (int r = 0; r < rs.RecordCount(); ++r) known.insert(rs.StringAt(r, iBm));
    rs.Close();
    if (!PriceRowErrors(read.Rows, &known).isEmpty()) state.SkipWithError("rows refused");
    rs.SQL = PriceImportSql(kTarget, read.Rows, overwrite);
    tool.ExecSql(rs);
}

void BM_ImportCentrald(benchmark::State& state) {
    TWebDbTool tool(fixture().url());
    data::Query rs;
    for (auto _ : state) ImportOnce(tool, rs, state.range(0) != 0, state);
}

// The same batch, translated once beforehand, run statement by statement in one transaction.
void BM_ImportSqlite(benchmark::State& state) {
    sqlite3* db = fixture().direct;
    const workbook::Workbook book = workbook::Workbook::Load(fixture().sheet);
    const PriceSheetRead read = ReadPriceSheet(book.Sheets(0));
    sqladapter::Options options;
    options.columnType = sqladapter::schemaColumnTypes(db);
    std::vector<QByteArray> batch;
    for (const QString& s : PriceImportSql(kTarget, read.Rows, state.range(0) != 0))
        batch.push_back(sqladapter::translate(s, sqladapter::Dialect::Oracle, options).sql.toUtf8());
    for (auto _ : state) {
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        for (const QByteArray& s : batch)
            if (sqlite3_exec(db, s.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                state.SkipWithError(sqlite3_errmsg(db));
                break;
            }
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    }
}

void importRuns(benchmark::internal::Benchmark* b) {
    b->ArgName("overwrite")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)
        ->ReportAggregatesOnly()->UseRealTime();
}
BENCHMARK(BM_ImportCentrald)->Apply(importRuns);
BENCHMARK(BM_ImportSqlite)->Apply(importRuns);

}  // namespace

int main(int argc, char** argv) {
    InitializeInterleaved(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* mode : {"overwrite:1", "overwrite:0"}) {
        const std::string args = std::string("/") + mode + "/";
        const double c = reporter.median("BM_ImportCentrald" + args).first;
        const double s = reporter.median("BM_ImportSqlite" + args).first;
        std::printf("price-list import of %d rows, %s: centrald end to end / SQLite alone = %.2f (goal <= 2)\n", kRows,
                    mode, s > 0 ? c / s : 0.0);
    }
    benchmark::Shutdown();
    return 0;
}
