// Decoding a compressed reply of 100,000 rows x 20 columns (GBK texts, adNumeric numbers, timestamps,
// integers) into a DataSet, against zlib inflate alone on the same body; prints both ratios:
// (inflate + load) / inflate (goal <= 2) and the DataSet's memory / plain ADTG size (goal <= 3).
#include "platform/data/DataSet.h"
#include "platform/text/Gbk.h"
#include "platform/wire/Recordset.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace {

// Each row consumes one draw per column, so values() prepares 100,000 × 20 = 2,000,000 draws.
constexpr int kRows = 100000;
// These four counts add up to 20 columns. fields() declares the columns in this order and
// writeRows() consumes the draws in the same order, so all three must change together.
constexpr int kTexts = 8, kNumbers = 6, kStamps = 3, kInts = 3;

// Built once by body(). The size of adtg is the denominator of both printed ratios, and it is also
// the exact buffer size inflateInto() allocates.
struct Body {
    QByteArray adtg;        // the plain recordset
    QByteArray compressed;  // its zlib stream
};

// S0 is the only required text column, which matches writeRows() never writing a null into column
// 0. The scale of 2 here matches the scale of every Decimal that writeRows() writes.
std::vector<data::FieldDef> fields() {
    using data::FieldDef;
    using data::FieldType;
    std::vector<FieldDef> f;
    for (int c = 0; c < kTexts; ++c) {
        FieldDef d{QString("S%1").arg(c), FieldType::String, 40};
        d.required = c == 0;
        f.push_back(d);
    }
    for (int c = 0; c < kNumbers; ++c) {
        FieldDef d{QString("N%1").arg(c), FieldType::Decimal};
        d.precision = 18;
        d.scale = 2;
        f.push_back(d);
    }
    for (int c = 0; c < kStamps; ++c) f.push_back(FieldDef{QString("T%1").arg(c), FieldType::DateTime});
    for (int c = 0; c < kInts; ++c) f.push_back(FieldDef{QString("I%1").arg(c), FieldType::Integer});
    return f;
}

// Pre-drawn values, so that writing measures the writer alone.
struct Values {
    std::vector<QByteArray> words;
    // A flat array of kRows × 20 values that writeRows() reads in one pass. The index is row × 20
    // plus the column's position in the order declared by fields().
    std::vector<uint32_t> draws;  // per row: texts (word index or null), numbers, stamps, ints
};

const Values& values() {
    // The fixed seed 11 makes every writeRows() call produce the same body. The static local makes
    // this expensive setup run once, on the first call.
    static const Values v = [] {
        Values v;
        std::mt19937 rng(11);
        const QString pool = QString::fromUtf16(u"\u4e2d\u6587\u533b\u9662\u5668\u68b0\u4ea7\u54c1\u5e93\u5b58"
                                                u"abcdefghijklmnopqrstuvwxyz0123456789");
        for (int i = 0; i < 5000; ++i) {
            QString s;
            // Target lengths range from 3 to 16.
            const int len = 3 + int(rng() % 14);
            while (text::gbkLength(s) < len) s += pool[qsizetype(rng() % pool.size())];
            v.words.push_back(text::toGbk(s));
        }
        v.draws.resize(size_t(kRows) * (kTexts + kNumbers + kStamps + kInts));
        for (auto& d : v.draws) d = uint32_t(rng());
        return v;
    }();
    return v;
}

QByteArray writeRows() {
    const Values& v = values();
    const uint32_t* d = v.draws.data();
    wire::AdtgWriter w(fields());
    // d advances exactly once per column in each of the four loops. If a loop is added or skipped,
    // every later column and row reads shifted draws.
    for (int r = 0; r < kRows; ++r) {
        w.beginRow();
        for (int c = 0; c < kTexts; ++c, ++d) {
            // Columns after the first are null when the draw is a multiple of 16, which happens
            // about one time in 16.
            if (c > 0 && *d % 16 == 0) w.putNull();
            else w.putText(v.words[*d % v.words.size()]);
        }
        // The unscaled value stays below 100,000,000, so with scale 2 the number is at most
        // 999,999.99. For example, draw 123456789 becomes 23456789, which is 234,567.89.
        for (int c = 0; c < kNumbers; ++c, ++d) w.putDecimal(data::Decimal{__int128(*d % 100000000), 2});
        for (int c = 0; c < kStamps; ++c, ++d) {
            // s counts seconds within 3,650 days. The year is therefore 2015 to 2024, the month 1
            // to 12 and the day 1 to 28, so every date is valid. For example, s = 100,000 gives
            // 2015-02-02 03:46:40.
            const uint32_t s = *d % (86400u * 3650u);
            w.putTimestamp(2015 + int(s / (86400 * 365)), 1 + int(s / 86400 % 12), 1 + int(s / 86400 % 28),
                           int(s / 3600 % 24), int(s / 60 % 60), int(s % 60), 0);
        }
        for (int c = 0; c < kInts; ++c, ++d) w.putInt(int32_t(*d));
    }
    return w.finish();
}

const Body& body() {
    static const Body b = [] {
        Body out;
        out.adtg = writeRows();
        // compressBound gives the worst-case output size. compress2 then overwrites size with the
        // actual length, and the resize below trims the buffer to it. Level 1 asks zlib for its
        // fastest compression.
        uLongf size = compressBound(uLong(out.adtg.size()));
        out.compressed.resize(qsizetype(size));
        if (compress2(reinterpret_cast<Bytef*>(out.compressed.data()), &size,
                      reinterpret_cast<const Bytef*>(out.adtg.constData()), uLong(out.adtg.size()), 1) != Z_OK)
            throw std::runtime_error("compress failed");
        out.compressed.resize(qsizetype(size));
        return out;
    }();
    return b;
}

void inflateInto(QByteArray& plain) {
    const Body& b = body();
    // uncompress returns an error if the output needs more than this many bytes. That error is
    // thrown as "inflate failed".
    uLongf size = uLongf(b.adtg.size());
    plain.resize(b.adtg.size());
    if (uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                   reinterpret_cast<const Bytef*>(b.compressed.constData()), uLong(b.compressed.size())) != Z_OK)
        throw std::runtime_error("inflate failed");
}

void BM_Inflate(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh buffer each iteration means allocation is counted here, just as it is in
        // BM_InflateAndLoad.
        QByteArray plain;
        inflateInto(plain);
        benchmark::DoNotOptimize(plain.data());
    }
    state.counters["adtg_MB"] = double(body().adtg.size()) / 1e6;
    state.counters["zlib_MB"] = double(body().compressed.size()) / 1e6;
}
BENCHMARK(BM_Inflate)->Unit(benchmark::kMillisecond);

void BM_InflateAndLoad(benchmark::State& state) {
    size_t held = 0;
    for (auto _ : state) {
        QByteArray plain;
        inflateInto(plain);
        data::DataSet ds;
        wire::LoadRecordset(plain, ds);
        // Only the last iteration's MemoryUsage() survives. The memory_ratio counter divides it by
        // the plain ADTG size.
        held = ds.MemoryUsage();
        benchmark::DoNotOptimize(ds.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["memory_ratio"] = double(held) / double(body().adtg.size());
}
BENCHMARK(BM_InflateAndLoad)->Unit(benchmark::kMillisecond);

void BM_LoadPlain(benchmark::State& state) {
    const Body& b = body();
    for (auto _ : state) {
        data::DataSet ds;
        wire::LoadRecordset(b.adtg, ds);
        benchmark::DoNotOptimize(ds.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_LoadPlain)->Unit(benchmark::kMillisecond);

// The stand-in server's path: rows straight into the writer.
void BM_AdtgWriter(benchmark::State& state) {
    // Builds the draws before the loop so the one-time generation is not timed.
    values();
    for (auto _ : state) benchmark::DoNotOptimize(writeRows().size());
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_AdtgWriter)->Unit(benchmark::kMillisecond);

void BM_SaveDataSet(benchmark::State& state) {
    const Body& b = body();
    data::DataSet ds;
    // The DataSet is loaded once, outside the loop, so each iteration times only the save.
    wire::LoadRecordset(b.adtg, ds);
    for (auto _ : state) benchmark::DoNotOptimize(wire::SaveRecordsetAdtg(ds).size());
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SaveDataSet)->Unit(benchmark::kMillisecond);

template <class F>
double bestSeconds(F f) {
    // 1e9 seconds serves as the "no run yet" value. Of the seven runs, the fastest wins, because
    // it is the least disturbed by other load.
    double best = 1e9;
    for (int i = 0; i < 7; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    body();  // built once, outside every measurement
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    size_t held = 0;
    // Timed outside the benchmark library with best-of-seven. For example, 0.05 s for inflate and
    // 0.09 s for inflate plus load prints a ratio of 1.80.
    const double inflate = bestSeconds([] {
        QByteArray plain;
        inflateInto(plain);
    });
    const double decode = bestSeconds([&] {
        QByteArray plain;
        inflateInto(plain);
        data::DataSet ds;
        wire::LoadRecordset(plain, ds);
        // Keeps the largest footprint seen across the seven runs.
        held = std::max(held, ds.MemoryUsage());
    });
    std::printf("decode time ratio (inflate + load) / inflate: %.2f (goal <= 2)\n", decode / inflate);
    std::printf("memory ratio DataSet / plain ADTG (%.1f MB): %.2f (goal <= 3)\n", double(body().adtg.size()) / 1e6,
                double(held) / double(body().adtg.size()));
    return 0;
}
