// Opening a 1,000,000-row DataSet in the data grid and painting the first screen, against a plain Qt table
// view over a trivial model of the same size.
#include "bench/RatioReporter.h"
#include "platform/data/DataSet.h"
#include "platform/ui/DBGrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QApplication>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kRows = 1000000;
constexpr int kCols = 10;

std::unique_ptr<data::DataSet> makeDataSet() {
    auto ds = std::make_unique<data::DataSet>();
    for (int c = 0; c < kCols; ++c)
        ds->AddField({.name = QStringLiteral("f%1").arg(c), .type = c % 2 ? data::FieldType::Integer : data::FieldType::String, .size = 20});
    auto load = ds->BeginLoad(kRows);
    char buf[32];
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            if (c % 2) {
                load.appendInt(c, r + c);
            } else {
                const int n = std::snprintf(buf, sizeof buf, "row%d-%d", r, c);
                load.appendText(c, buf, static_cast<size_t>(n), data::DataSet::TextEncoding::Gbk);
            }
        }
        load.endRow();
    }
    ds->EndLoad();
    return ds;
}

class PlainModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& = {}) const override { return kRows; }
    int columnCount(const QModelIndex& = {}) const override { return kCols; }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (i.column() % 2) return QString::number(i.row() + i.column());
        return QStringLiteral("row%1-%2").arg(i.row()).arg(i.column());
    }
};

// Built once, before either side runs, so that both run in the same process state (heap and its free lists).
data::DataSet* dataSet() {
    static const std::unique_ptr<data::DataSet> ds = makeDataSet();
    return ds.get();
}

void BM_DataGridOpenAndPaint(benchmark::State& state) {
    data::DataSet* ds = dataSet();
    for (auto _ : state) {
        ui::DBGrid grid;
        grid.resize(1200, 800);
        for (int c = 0; c < kCols; ++c) {
            ui::GridColumn col;
            col.FieldName = QStringLiteral("f%1").arg(c);
            col.Title = col.FieldName;
            col.Width = 100;
            grid.Columns().push_back(col);
        }
        grid.ColumnsChanged();
        grid.SetDataSet(ds);
        QImage img = grid.grab().toImage();
        benchmark::DoNotOptimize(img);
    }
}

// The plain view gets the grid's row height, so that both paint the same screen (the same number of cells):
// with Qt's default height it painted about 26 rows where the grid paints 36, and the ratio measured that.
void BM_PlainTableViewPaint(benchmark::State& state) {
    PlainModel model;
    for (auto _ : state) {
        QTableView view;
        view.resize(1200, 800);
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->setDefaultSectionSize(22);
        view.setModel(&model);
        for (int c = 0; c < kCols; ++c) view.setColumnWidth(c, 100);
        QImage img = view.grab().toImage();
        benchmark::DoNotOptimize(img);
    }
}

// The first paint in a process loads fonts, the style and glyph caches; whichever side ran first paid for
// them, so the ratio measured the run order. One small plain view painted before both sides takes that
// once-per-process cost out of both, leaving each side's own open and paint.
void warmUpPainting() {
    PlainModel model;
    QTableView view;
    view.resize(300, 200);
    view.setModel(&model);
    QImage img = view.grab().toImage();
    benchmark::DoNotOptimize(img);
}

// One open and paint takes about 10 ms, so a few runs were mostly scheduling noise: many short repetitions,
// interleaved with the other side's, and their medians compared.
BENCHMARK(BM_DataGridOpenAndPaint)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(15)->ReportAggregatesOnly();
BENCHMARK(BM_PlainTableViewPaint)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(15)->ReportAggregatesOnly();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitializeInterleaved(argc, argv);
    dataSet();
    warmUpPainting();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("grid open+paint of %d rows / plain table view: %.2fx (goal <= 1.5x)\n", kRows,
                reporter.medianRatio("BM_DataGridOpenAndPaint", "BM_PlainTableViewPaint"));
    return 0;
}
