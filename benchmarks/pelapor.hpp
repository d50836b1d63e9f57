// What every benchmark binary here shares: the least time of the
// repetitions, a console reporter that keeps the aggregates for the ratio
// line, and start-up with repetitions interleaved in random order, so a
// burst of other load on the machine falls on all benchmarks alike.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace lumbira::bench {

// On a shared machine the floor of the repetitions is what the code costs,
// the rest is other load.
inline double terkecil(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// Console output as usual, keeping the medians and minima for the ratio.
class PelaporMedian : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::map<std::string, double>> nilai;  // aggregate -> benchmark -> ms
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Aggregate)
                nilai[r.aggregate_name][r.run_name.function_name] = r.GetAdjustedRealTime();
    }
};

// Initialises Google Benchmark; false when an argument is not understood.
inline bool mulai(int argc, char** argv) {
    static std::vector<char*> arg;
    static std::string selang = "--benchmark_enable_random_interleaving=true";
    arg.assign(argv, argv + argc);
    arg.insert(arg.begin() + 1, selang.data());
    int n = static_cast<int>(arg.size());
    benchmark::Initialize(&n, arg.data());
    return !benchmark::ReportUnrecognizedArguments(n, arg.data());
}

}  // namespace lumbira::bench
