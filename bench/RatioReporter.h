// Console reporter that keeps each benchmark's real time, so a program can print the ratios it is judged by.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    std::map<std::string, double> cpuTimes;  // CPU time (the process's, where a benchmark measures it)
    std::map<std::string, double> medians;  // by function name, of benchmarks run with repetitions
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            times[r.benchmark_name()] = r.GetAdjustedRealTime();
            cpuTimes[r.benchmark_name()] = r.GetAdjustedCPUTime();
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Median time of benchmark a over that of b (their function names); 0 when either has no median.
    double medianRatio(const std::string& a, const std::string& b) const {
        auto ia = medians.find(a), ib = medians.find(b);
        return ia == medians.end() || ib == medians.end() || ib->second == 0 ? 0 : ia->second / ib->second;
    }
    // The median real and CPU time of the runs whose names start with prefix (a function with its arguments).
    std::pair<double, double> median(const std::string& prefix) const {
        for (const auto& [name, t] : times)
            if (name.starts_with(prefix) && name.ends_with("_median")) return {t, cpuTimes.at(name)};
        return {0, 0};
    }
    // Time of a over time of b; 0 when either did not run.
    double ratio(const std::string& a, const std::string& b) const {
        auto ia = times.find(a), ib = times.find(b);
        return ia == times.end() || ib == times.end() || ib->second == 0 ? 0 : ia->second / ib->second;
    }
};

// Initializes Google Benchmark with the program's arguments, the repetitions of all benchmarks run in random
// interleaved order unless the caller chose otherwise: a change of machine load during the run then falls on
// both sides of a ratio.
inline void InitializeInterleaved(int argc, char** argv) {
    static char flag[] = "--benchmark_enable_random_interleaving=true";
    static std::vector<char*> args;
    args.assign(argv, argv + argc);
    bool given = false;
    for (int i = 1; i < argc; ++i) given |= std::string_view(argv[i]).starts_with("--benchmark_enable_random_interleaving");
    if (!given) args.push_back(flag);
    args.push_back(nullptr);
    int n = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&n, args.data());
}
