// Loading a result of 100,000 rows x 20 columns (texts, numbers, date-times) into a DataSet through the
// codecs' loader; prints the memory held against the plain ADTG size of the same rows.
#include "platform/data/DataSet.h"

#include "platform/text/Gbk.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

namespace {

// Bytes currently held through the counting operator new below; operator delete subtracts what
// each block recorded.
std::atomic<size_t> g_live{0};
// Highest value g_live has reached since the last store into it; BM_LoadDataSet resets it to the
// live count before each load.
std::atomic<size_t> g_peak{0};

void noteAlloc(size_t n) {
    const size_t now = g_live.fetch_add(n) + n;
    size_t peak = g_peak.load();
    // compare_exchange_weak reloads peak when it fails, so the loop ends once this thread's total
    // is stored or another thread has stored a higher one.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
}

}  // namespace

// Counting allocator: the peak of heap bytes held while a load runs.
void* operator new(size_t n) {
    // Sixteen extra bytes in front hold the requested size for operator delete; the returned
    // pointer sits 16 bytes past malloc's, which keeps any alignment malloc gives up to 16.
    void* p = std::malloc(n + 16);
    if (!p) throw std::bad_alloc();
    *static_cast<size_t*>(p) = n;
    noteAlloc(n);
    return static_cast<char*>(p) + 16;
}
// Every pointer reaching here must come from the operator new above, since its size is read from
// the 16 bytes before it.
void operator delete(void* p) noexcept {
    if (!p) return;
    void* base = static_cast<char*>(p) - 16;
    g_live.fetch_sub(*static_cast<size_t*>(base));
    std::free(base);
}
// The sized form ignores its argument: the header already holds the size.
void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

constexpr int kRows = 100000;
constexpr int kTexts = 8, kNumbers = 6, kStamps = 3, kInts = 3;
// Twenty columns in all, which sets the null bitmap at three bytes per row.
constexpr int kCols = kTexts + kNumbers + kStamps + kInts;

struct Wire {
    std::vector<QByteArray> texts;  // kRows x kTexts GBK values
    std::vector<data::Decimal> numbers;
    std::vector<int> stampSeconds;
    std::vector<int32_t> ints;
    size_t adtgBytes = 0;  // the same rows as plain ADTG row records
};

const Wire& wire() {
    // Built once from a fixed seed (7), so every run loads the same values; they are stored row by
    // row, each row's texts, then numbers, stamps and ints, the order load() reads them.
    static const Wire w = [] {
        Wire w;
        std::mt19937 rng(7);
        const QString pool = QString::fromUtf16(u"\u4e2d\u6587\u533b\u9662\u5668\u68b0\u4ea7\u54c1abcdefghijklmnopqrstuvwxyz0123456789");
        w.texts.reserve(size_t{kRows} * kTexts);
        for (int r = 0; r < kRows; ++r) {
            // One byte of row token plus (20 + 7) / 8 = 3 bitmap bytes: every row starts at 4.
            size_t row = 1 + (kCols + 7) / 8;  // row token, null bitmap
            for (int c = 0; c < kTexts; ++c) {
                QString s;
                const int len = 3 + static_cast<int>(rng() % 12);  // ~10 bytes on average
                while (text::gbkLength(s) < len) s += pool[static_cast<qsizetype>(rng() % pool.size())];
                w.texts.push_back(text::toGbk(s));
                row += 1 + static_cast<size_t>(w.texts.back().size());
            }
            for (int c = 0; c < kNumbers; ++c) {
                // Up to 9,999,999 at scale 2, that is 0 to 99,999.99, so the filter's n2 > 50000
                // keeps about half the rows.
                w.numbers.push_back(data::Decimal{static_cast<__int128>(rng() % 10000000), 2});
                row += 19;
            }
            for (int c = 0; c < kStamps; ++c) {
                w.stampSeconds.push_back(static_cast<int>(rng() % (86400 * 3650)));
                row += 16;
            }
            for (int c = 0; c < kInts; ++c) {
                w.ints.push_back(static_cast<int32_t>(rng()));
                row += 4;
            }
            // About 4 + 8 x 10 + 6 x 19 + 3 x 16 + 3 x 4 = 258 bytes per row.
            w.adtgBytes += row;
        }
        return w;
    }();
    return w;
}

void defineFields(data::DataSet& ds) {
    using data::FieldDef;
    using data::FieldType;
    for (int c = 0; c < kTexts; ++c) ds.AddField(FieldDef{QString("s%1").arg(c), FieldType::String, 40});
    for (int c = 0; c < kNumbers; ++c) {
        FieldDef f{QString("n%1").arg(c), FieldType::Decimal};
        f.precision = 18;
        f.scale = 2;
        ds.AddField(f);
    }
    for (int c = 0; c < kStamps; ++c) ds.AddField(FieldDef{QString("t%1").arg(c), FieldType::DateTime});
    for (int c = 0; c < kInts; ++c) ds.AddField(FieldDef{QString("i%1").arg(c), FieldType::Integer});
}

void load(data::DataSet& ds) {
    const Wire& w = wire();
    defineFields(ds);
    auto l = ds.BeginLoad(kRows);
    const QByteArray* t = w.texts.data();
    const data::Decimal* n = w.numbers.data();
    const int* st = w.stampSeconds.data();
    const int32_t* in = w.ints.data();
    for (int r = 0; r < kRows; ++r) {
        // f follows the field order defineFields added, so each append must go to the next field
        // in turn.
        int f = 0;
        for (int c = 0; c < kTexts; ++c, ++t)
            l.appendText(f++, t->constData(), static_cast<size_t>(t->size()), data::DataSet::TextEncoding::Gbk);
        for (int c = 0; c < kNumbers; ++c) l.appendDecimal(f++, *n++);
        for (int c = 0; c < kStamps; ++c, ++st)
            l.appendDateTime(f++, 2015 + *st / (86400 * 365), 1 + (*st / 86400) % 12, 1 + (*st / 86400) % 28,
                             (*st / 3600) % 24, (*st / 60) % 60, *st % 60);
        for (int c = 0; c < kInts; ++c) l.appendInt(f++, *in++);
        l.endRow();
    }
    ds.EndLoad();
}

void BM_LoadDataSet(benchmark::State& state) {
    const Wire& w = wire();
    size_t held = 0, peak = 0;
    for (auto _ : state) {
        const size_t before = g_live.load();
        // Resetting the peak to the live count makes peak minus before the extra memory this load
        // needed; held and peak keep the last iteration's values.
        g_peak.store(before);
        data::DataSet ds;
        load(ds);
        held = ds.MemoryUsage();
        peak = g_peak.load() - before;
        benchmark::DoNotOptimize(ds.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["adtg_MB"] = static_cast<double>(w.adtgBytes) / 1e6;
    state.counters["held_MB"] = static_cast<double>(held) / 1e6;
    state.counters["held_ratio"] = static_cast<double>(held) / static_cast<double>(w.adtgBytes);
    state.counters["peak_ratio"] = static_cast<double>(peak) / static_cast<double>(w.adtgBytes);
}
BENCHMARK(BM_LoadDataSet)->Unit(benchmark::kMillisecond);

void BM_ReadAllAsString(benchmark::State& state) {
    data::DataSet ds;
    load(ds);
    for (auto _ : state) {
        size_t chars = 0;
        for (int r = 0; r < ds.RecordCount(); ++r)
            for (int f = 0; f < kCols; ++f) chars += static_cast<size_t>(ds.StringAt(r, f).size());
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(BM_ReadAllAsString)->Unit(benchmark::kMillisecond);

void BM_SortAndFilter(benchmark::State& state) {
    data::DataSet ds;
    load(ds);
    ds.SetFiltered(true);
    for (auto _ : state) {
        // Sorting, filtering and then clearing both returns the dataset to its loaded order, so
        // each iteration starts from the same state.
        ds.SetSort("s0, n0 DESC");
        ds.SetFilter("s1 like '*a*' and n2 > 50000");
        ds.SetSort("");
        ds.SetFilter("");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SortAndFilter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
