// A 2,001-row surgery-registration import end to end through the import dialog (the workbook read, the row
// checks, a check request of three counts per 100 rows, the staging upload of 100 lines per request with the
// hospital ids, and "call qxrt.sc_btb(...)" making the registrations), against SQLite executing the same
// translated statements and the same procedure in-process, each request in one transaction.
// Pairs interleaved, compared by medians (the machine is shared). Goal: the dialog at most 2x SQLite.
#include "bench/CentraldFixture.h"
#include "bench/DirectSql.h"
#include "bench/RatioReporter.h"
#include "app/session/Session.h"
#include "central/Catalog.h"
#include "central/Procedures.h"
#include "common/Settings.h"
#include "controls/RzBtnEdt.h"
#include "finance/BtbSql.h"
#include "finance/ufrmBtbList.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/workbook/XlsxWriter.h"
#include "server/uWebDbTool.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// 2,001 rows at 20 lines per surgery make surgeries 0 to 100, and the last surgery has a single
// line.
constexpr int kRows = 2001;
constexpr int kLinesPerSurgery = 20;
const QString kDealer = QStringLiteral("0");
const QString kOperator = QStringLiteral("1");
const QString kOperatorName = QStringLiteral("测速员");

// Sheet row i (0-based data row): a surgery of 20 lines; products by batch, by a 10-character barcode and by
// a 16-character barcode with its year and month parts, in turn.
BtbImportRow sheetRow(int i) {
    // For example, i = 45 gives surgery 2 and kind 0: date 2026-11-03, hospital suffix 2, batch
    // PB0 and quantity 1.
    const int s = i / kLinesPerSurgery, kind = i % 3;
    BtbImportRow r;
    // Sheet row 1 holds the titles, so 0-based data row i sits on sheet row i + 2.
    r.Row = i + 2;
    // The day cycles through 1 to 28, so every surgery falls in November 2026.
    r.Ssrq = QDate(2026, 11, 1 + s % 28).toString(QStringLiteral("yyyy-MM-dd"));
    r.Yymc = QStringLiteral("报台测速医院%1").arg(s % 4);
    r.Ys = QStringLiteral("医生%1").arg(s % 7);
    r.Br = QStringLiteral("病人%1").arg(s);
    r.Zyh = QStringLiteral("ZY%1").arg(s);
    r.Cpbm = QStringLiteral("BTBP%1").arg(kind);
    if (kind == 0) r.Ph = QStringLiteral("PB0");
    if (kind == 1) r.Txm = QStringLiteral("BS00049422");
    if (kind == 2) r.Txm = QStringLiteral("0126110000049423");
    r.TxmRaw = r.Txm;
    r.Sl = 1 + i % 3;
    return r;
}

std::vector<QByteArray> translated(const QStringList& sql) {
    std::vector<QByteArray> out;
    for (const QString& s : sql) out.push_back(sqladapter::translate(s, sqladapter::Dialect::Oracle).sql.toUtf8());
    return out;
}

// What the dialog sends, translated: the check requests, then the upload requests.
struct Statements {
    std::vector<std::vector<QByteArray>> checks, uploads;
};

// Builds the text in the dialog's order: one delete, then one insert per row. The checks come from
// the rows. Each upload batch ends with the hospital id statement.
Statements statementsOf() {
    std::vector<BtbImportRow> rows;
    QStringList lines{BtbImportDeleteSql(kDealer)};
    for (int i = 0; i < kRows; ++i) {
        rows.push_back(sheetRow(i));
        lines << BtbImportInsertSql(kDealer, kOperator, kOperatorName, rows.back());
    }
    Statements out;
    for (const CountCheck& c : BtbImportChecks(rows)) out.checks.push_back(translated({c.ProductSql, c.HospitalSql, c.BatchSql}));
    for (QStringList b : UploadBatches(lines)) {
        b << BtbImportHospitalIdSql(kDealer);
        out.uploads.push_back(translated(b));
    }
    return out;
}

struct Fixture : CentraldFixture {
    QString sheet;
    Statements sql;
    Fixture() {
        // Seeds the hospitals, products and barcodes that sheetRow names (BTBP0 to BTBP2, PB0 and
        // both barcodes), so the checks find every row.
        central::execSqlite(mirovell()->handle(), QStringLiteral(
            "insert into yy (id, did, mc, flbz, scbz) values ('49401', '0', '报台测速医院0', 0, 0), ('49402', '0', '报台测速医院1', 0, 0),"
            " ('49403', '0', '报台测速医院2', 0, 0), ('49404', '0', '报台测速医院3', 0, 0);"
            "insert into cp (id, did, bm, mc, dl, xl, scbz) values ('49411', '0', 'BTBP0', '测速骨板', '创伤', '接骨板', 0),"
            " ('49412', '0', 'BTBP1', '测速螺钉', '创伤', '螺钉', 0), ('49413', '0', 'BTBP2', '测速髓内钉', '创伤', '髓内钉', 0);"
            "insert into txm (id, txm, cpbm, ph, xlh, scrq, yxq, nd, yf, cdbz) values"
            " ('49421', '6900000049421', 'BTBP0', 'PB0', '/', '2026-01-05 00:00:00', '2031-01-04 00:00:00', null, null, null),"
            " ('49422', 'BS00049422', 'BTBP1', 'PB1', '/', '2026-02-05 00:00:00', '2031-02-04 00:00:00', null, null, null),"
            " ('49423', '0126110000049423', 'BTBP2', 'PB2', '/', '2026-11-05 00:00:00', '2031-11-04 00:00:00', '26', '11', '0')"));
        // Starts the server and opens the plain connection only after seeding, so both see the
        // same rows.
        start();
        // The plain connection commits as centrald's store does.
        sqlite3_exec(direct, "pragma synchronous=NORMAL; pragma case_sensitive_like=ON;", nullptr, nullptr, nullptr);
        sheet = dir.filePath(QStringLiteral("btb.xlsx"));
        workbook::XlsxWriter w(sheet);
        const char* titles[] = {"手术日期", "医院", "医生", "病人", "住院号", "产品编码", "批号", "条形码", "数量"};
        for (int c = 0; c < 9; ++c) w.writeText(0, c, QString::fromUtf8(titles[c]));
        for (int i = 0; i < kRows; ++i) {
            const BtbImportRow r = sheetRow(i);
            w.writeDate(i + 1, 0, QDateTime(QDate::fromString(r.Ssrq, QStringLiteral("yyyy-MM-dd")), QTime()));
            const QString texts[] = {r.Yymc, r.Ys, r.Br, r.Zyh, r.Cpbm, r.Ph, r.Txm};
            // Empty cells are left out, so each row has either a batch or a barcode, never both.
            for (int c = 0; c < 7; ++c)
                if (!texts[c].isEmpty()) w.writeText(i + 1, c + 1, texts[c]);
            w.writeNumber(i + 1, 8, r.Sl);
        }
        w.close();
        // Translated once and reused by every SQLite iteration.
        sql = statementsOf();
        InstallSettings s = Settings();
        // Both hosts point at the local centrald, so the dialog's requests reach it whichever line
        // is chosen.
        s.TelecomHost = s.MobileHost = QStringLiteral("127.0.0.1:%1").arg(server->port());
        SetSettings(s);
        SetNetworkLine(QStringLiteral("dx"), s.TelecomHost, s.MobileHost);
        ConnectServer();
        // Session values the dialog reads for the dealer and operator.
        DealerId = kDealer;
        OperatorId = kOperator;
        OperatorName = kOperatorName;
    }
};

std::unique_ptr<Fixture> g_fixture;

// Built on first use. main calls it before the runs, so the setup is never timed, and both
// benchmarks share it.
Fixture& fixture() {
    if (!g_fixture) g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

// The last box shown; every question answered yes.
struct LastBox : ui::MessageBackend {
    QString text;
    // Returning true answers every question yes, so the dialog never stops at a confirmation.
    bool showMessage(ui::MessageKind, const QString&, const QString& t) override {
        text = t;
        return true;
    }
};

void BM_BtbImportDialog(benchmark::State& state) {
    Fixture& f = fixture();
    LastBox box;
    ui::MessageBackend* before = ui::SetMessageBackend(&box);
    for (auto _ : state) {
        TfrmBtbImp dlg;
        dlg.edtFilename->setText(f.sheet);
        box.text.clear();
        // Success is judged only by the last box shown.
        dlg.btnOkClick();
        if (box.text != QStringLiteral("上传完成")) state.SkipWithError(box.text.toStdString().c_str());
    }
    ui::SetMessageBackend(before);
}

// Statements of a procedure on the plain connection.
class DirectContext : public central::ProcedureContext {
public:
    DirectContext(sqlite3* Db, central::Database& Store) : db_(Db), store_(Store) {}
    central::Database& database() override { return store_; }
    // Select only executes: the rows are stepped and discarded.
    void select(const QString& sql, const std::vector<data::Value>& binds) override { exec(sql, binds); }
    void exec(const QString& sql, const std::vector<data::Value>& binds) override { run(sql, binds, false); }
    bool exists(const QString& sql, const std::vector<data::Value>& binds) override { return run(sql, binds, true); }

private:
    // Steps the statement to its end, or to its first row when asked; whether it gave a row.
    bool run(const QString& sql, const std::vector<data::Value>& binds, bool firstRow) {
        sqlite3_stmt* st = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db_, text.constData(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        for (size_t i = 0; i < binds.size(); ++i) {
            // Only string values are bound. SQLite leaves any other parameter NULL.
            const QString* s = std::get_if<QString>(&binds[i]);
            const QByteArray b = s ? s->toUtf8() : QByteArray();
            if (s) sqlite3_bind_text(st, int(i) + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        }
        int rc;
        bool row = false;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            row = true;
            // Stops at the first row when only existence is asked.
            if (firstRow) break;
        }
        sqlite3_finalize(st);
        // When stopped early, rc is SQLITE_ROW, which counts as success.
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db_));
        return row;
    }
    sqlite3* db_;
    central::Database& store_;
};

void BM_BtbImportSqlite(benchmark::State& state) {
    Fixture& f = fixture();
    sqlite3* db = f.direct;
    // The procedure is taken from the built-in registry, and the benchmark is skipped when it is
    // absent.
    const central::Procedure* convert = central::ProcedureRegistry::withBuiltins().find(QStringLiteral("qxrt.sc_btb"));
    if (!convert) {
        state.SkipWithError("no qxrt.sc_btb");
        return;
    }
    const central::Procedure proc = *convert;
    DirectContext ctx(db, *f.mirovell());
    for (auto _ : state) {
        for (const auto& check : f.sql.checks)
            for (const QByteArray& s : check)
                if (RunDirect(db, s) < 0) state.SkipWithError("check failed");
        for (const auto& upload : f.sql.uploads) {
            // Each upload request gets its own transaction, as centrald gives each request.
            sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
            for (const QByteArray& s : upload)
                if (RunDirect(db, s) < 0) state.SkipWithError("upload failed");
            sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
        }
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        try {
            // The procedure runs with the dealer id in its own transaction. The commit follows
            // even when it throws.
            proc(ctx, {data::Value(kDealer)});
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    }
}

// Two iterations per repetition, five repetitions, only aggregates reported. main compares the
// medians of real time and of process CPU time.
BENCHMARK(BM_BtbImportDialog)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(5)->ReportAggregatesOnly()->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_BtbImportSqlite)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(5)->ReportAggregatesOnly()->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Offscreen lets the dialog's widgets run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitializeInterleaved(argc, argv);
    fixture();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    sqlite3_stmt* st = nullptr;
    // Counts the registrations dated November 2026 made by all runs, read after both benchmarks.
    sqlite3_prepare_v2(fixture().direct, "select count(*) from btb where bm like 'BT202611%'", -1, &st, nullptr);
    const int made = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    // The prefix ends in "/" because benchmark names carry their arguments after the function
    // name.
    const auto [ra, ca] = reporter.median("BM_BtbImportDialog/");
    const auto [rb, cb] = reporter.median("BM_BtbImportSqlite/");
    // A ratio prints as 0 when either side has no median.
    std::printf("2,001-row surgery-registration import dialog / SQLite in-process: %.2fx real time, %.2fx CPU (goal <= 2x); "
                "%d registrations made\n", rb > 0 ? ra / rb : 0.0, cb > 0 ? ca / cb : 0.0, made);
    // The fixture is released before Shutdown, while the QApplication still exists, so the server
    // stops first.
    g_fixture.reset();
    benchmark::Shutdown();
    return 0;
}
