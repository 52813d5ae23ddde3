// Console reporter that keeps each benchmark's real time, so a program can print the ratios it is judged by.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // Time of a over time of b; 0 when either did not run.
    double ratio(const std::string& a, const std::string& b) const {
        auto ia = times.find(a), ib = times.find(b);
        return ia == times.end() || ib == times.end() || ib->second == 0 ? 0 : ia->second / ib->second;
    }
};
