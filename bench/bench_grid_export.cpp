// Excel export of a 100,000 x 20 grid (half the text columns Chinese, as users' data) against libxlsxwriter
// writing the same cells, and reading the file back against unzipping its sheet XML alone. Prints both ratios
// and the memory each side adds to the process (goals: export at most 1.2x and 50 MB; read back at most 3x).
#include "bench/PeakMemory.h"
#include "bench/RatioReporter.h"
#include "common/uGridExport.h"
#include "platform/text/Gbk.h"
#include "platform/workbook/Workbook.h"

#include <benchmark/benchmark.h>
#include <unzip.h>
#include <xlsxwriter.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <map>
#include <random>

namespace {

constexpr int kRows = 100000;
constexpr int kCols = 20;
constexpr bool kConstantMemory = true;  // libxlsxwriter's mode, on both sides

// Columns by kind: 8 text (the first 4 Chinese), 6 decimal, 4 integer, 2 date.
data::FieldType kindOf(int c) {
    if (c < 8) return data::FieldType::String;
    if (c < 14) return data::FieldType::Float;
    if (c < 18) return data::FieldType::Integer;
    return data::FieldType::Date;
}

struct Fixture {
    data::DataSet ds;
    ui::DBGrid* grid = nullptr;
    QString exportPath = QDir::temp().filePath("bench_grid_export.xlsx");
    QString directPath = QDir::temp().filePath("bench_grid_direct.xlsx");

    Fixture() {
        // Names as the users' lists hold them: hospitals, products, regions (2 to 12 characters).
        std::vector<QByteArray> words;
        std::mt19937 rng(7);
        const QString pool = QString::fromUtf16(u"医院器械产品库存北京上海广州深圳省市区县第一人民中心科技有限公司"
                                                u"超声监护仪导管支架耗材试剂");
        for (int i = 0; i < 5000; ++i) {
            QString s;
            const int len = 2 + int(rng() % 11);
            for (int k = 0; k < len; ++k) s += pool[qsizetype(rng() % pool.size())];
            words.push_back(text::toGbk(s));
        }
        for (int c = 0; c < kCols; ++c)
            ds.AddField({.name = QStringLiteral("F%1").arg(c), .type = kindOf(c), .size = 40});
        auto l = ds.BeginLoad(kRows);
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kCols; ++c) {
                switch (kindOf(c)) {
                case data::FieldType::String: {
                    if (c < 4) {
                        const QByteArray& w = words[size_t(r * 7 + c * 131) % words.size()];
                        l.appendText(c, w.constData(), size_t(w.size()), data::DataSet::TextEncoding::Gbk);
                        break;
                    }
                    char buf[32];
                    const int n = std::snprintf(buf, sizeof buf, "ITEM-%d-%d", r % 5000, c);
                    l.appendText(c, buf, static_cast<size_t>(n), data::DataSet::TextEncoding::Gbk);
                    break;
                }
                case data::FieldType::Float: l.appendDouble(c, r * 0.25 + c); break;
                case data::FieldType::Integer: l.appendInt(c, r % 97); break;
                default: l.appendDate(c, 2000 + r % 25, 1 + r % 12, 1 + r % 28); break;
                }
            }
            l.endRow();
        }
        ds.EndLoad();
        grid = new ui::DBGrid;
        grid->SetDataSet(&ds);
        for (int c = 0; c < kCols; ++c) {
            ui::GridColumn col;
            col.FieldName = QStringLiteral("F%1").arg(c);
            col.Title = QStringLiteral("列%1").arg(c);
            grid->AddColumn(col);
        }
        grid->ColumnsChanged();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

std::map<std::string, double> g_addedMB;  // the most memory each side added in any repetition

void noteMemory(const char* name, const PeakMemory& m, benchmark::State& st) {
    st.counters["MB_added"] = m.addedMB();
    g_addedMB[name] = std::max(g_addedMB[name], m.addedMB());
}

// Ours: the grid's captions, typed cells, footer, border area and fitted widths through XlsxWriter.
void BM_ExportGrid(benchmark::State& st) {
    Fixture& f = fixture();
    for (auto _ : st) {
        PeakMemory m;
        WriteGridWorkbook(*f.grid, f.exportPath, QString(), QString());
        noteMemory("export", m, st);
    }
}
// Each side's runs interleaved with the other's and compared by medians, so that a change of machine load
// during the run does not fall on one side only.
BENCHMARK(BM_ExportGrid)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly();

// The same cells (captions, values, bordered area, date format) straight through libxlsxwriter, in the
// mode the export writes in.
void BM_DirectXlsxwriter(benchmark::State& st) {
    Fixture& f = fixture();
    const QByteArray path = QFile::encodeName(f.directPath);
    for (auto _ : st) {
        PeakMemory m;
        lxw_workbook_options opts{};
        opts.constant_memory = kConstantMemory;
        lxw_workbook* wb = workbook_new_opt(path.constData(), &opts);
        lxw_worksheet* ws = workbook_add_worksheet(wb, "Sheet1");
        lxw_format* border = workbook_add_format(wb);
        format_set_border(border, LXW_BORDER_THIN);
        lxw_format* date = workbook_add_format(wb);
        format_set_border(date, LXW_BORDER_THIN);
        format_set_num_format(date, "yyyy-mm-dd");
        for (int c = 0; c < kCols; ++c)
            worksheet_write_string(ws, 0, static_cast<lxw_col_t>(c), QStringLiteral("列%1").arg(c).toUtf8().constData(), border);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                const auto row = static_cast<lxw_row_t>(r + 1);
                const auto col = static_cast<lxw_col_t>(c);
                const data::Value v = f.ds.ValueAt(r, c);
                switch (kindOf(c)) {
                case data::FieldType::String:
                    worksheet_write_string(ws, row, col, data::valueToString(v).toUtf8().constData(), border);
                    break;
                case data::FieldType::Date: {
                    const QDate d = std::get<QDate>(v);
                    lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
                    worksheet_write_datetime(ws, row, col, &dt, date);
                    break;
                }
                default: worksheet_write_number(ws, row, col, data::valueToDouble(v), border); break;
                }
            }
        for (int c = 0; c < kCols; ++c) worksheet_write_blank(ws, kRows + 1, static_cast<lxw_col_t>(c), border);
        workbook_close(wb);
        noteMemory("direct", m, st);
    }
}
BENCHMARK(BM_DirectXlsxwriter)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly();

// The exported file both read benchmarks open, written once.
const QString& exportedFile() {
    static const QString path = [] {
        Fixture& f = fixture();
        WriteGridWorkbook(*f.grid, f.exportPath, QString(), QString());
        return f.exportPath;
    }();
    return path;
}

// Ours: the exported file opened, inflated and every cell typed into a Workbook; theirs: minizip inflating
// the sheet XML alone. The reads take 0.1 to 0.3 s each: a few iterations per repetition.
void BM_LoadWorkbook(benchmark::State& st) {
    const QString& path = exportedFile();
    for (auto _ : st) {
        PeakMemory m;
        benchmark::DoNotOptimize(workbook::Workbook::Load(path).SheetCount());
        noteMemory("load", m, st);
    }
}
BENCHMARK(BM_LoadWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(7)->ReportAggregatesOnly();

void BM_UnzipSheetXml(benchmark::State& st) {
    const QString& exported = exportedFile();
    const QByteArray path = QFile::encodeName(exported);
    std::vector<char> buf(1 << 16);
    for (auto _ : st) {
        unzFile z = unzOpen(path.constData());
        size_t total = 0;
        if (z && unzLocateFile(z, "xl/worksheets/sheet1.xml", 0) == UNZ_OK && unzOpenCurrentFile(z) == UNZ_OK) {
            int n;
            while ((n = unzReadCurrentFile(z, buf.data(), static_cast<unsigned>(buf.size()))) > 0) total += static_cast<size_t>(n);
            unzCloseCurrentFile(z);
        }
        if (z) unzClose(z);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_UnzipSheetXml)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(7)->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitializeInterleaved(argc, argv);
    RatioReporter rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    std::printf("export / libxlsxwriter: %.2f (goal <= 1.2)\n",
                rep.medianRatio("BM_ExportGrid", "BM_DirectXlsxwriter"));
    std::printf("export adds %.0f MB to the process (goal <= 50 MB); libxlsxwriter alone %.0f MB\n",
                g_addedMB["export"], g_addedMB["direct"]);
    std::printf("read back / unzip sheet XML: %.2f (goal <= 3); the read adds %.0f MB\n",
                rep.medianRatio("BM_LoadWorkbook", "BM_UnzipSheetXml"), g_addedMB["load"]);
    delete fixture().grid;
    QFile::remove(fixture().exportPath);
    QFile::remove(fixture().directPath);
    benchmark::Shutdown();
    return 0;
}
