// What every benchmark binary here shares: the least time of the
// repetitions, a console reporter that keeps the aggregates for the ratio
// line, and start-up with repetitions interleaved in random order, so a
// burst of other load on the machine falls on all benchmarks alike.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <span>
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

// The same, keeping CPU times as well: on a busy machine the wall clock
// also counts the time the process waited for a core.
class PelaporCpu : public PelaporMedian {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        PelaporMedian::ReportRuns(runs);
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Aggregate)
                nilai[r.aggregate_name + " cpu"][r.run_name.function_name] = r.GetAdjustedCPUTime();
    }
};

// A command and its bare floor, measured side by side.
struct Pasangan {
    const char* perintah;  // benchmark functions
    const char* lantai;
    const char* judul;     // for the report
    const char* ringkas;   // for the summary table of `make bench`
    double target;         // the ratio the command must stay within
};

// The ratio of each pair for every aggregate, then one summary line per
// pair from the floor of the repetitions (the part of the time that is the
// code's own on a shared machine).
inline void laporkan(PelaporMedian& pelapor, std::span<const Pasangan> pasangan) {
    std::fflush(stdout);
    std::printf("\n");
    for (const char* agregat : {"median", "min", "median cpu", "min cpu"}) {
        auto& n = pelapor.nilai[agregat];
        for (const auto& p : pasangan) {
            if (!n.contains(p.perintah) || !(n[p.lantai] > 0)) continue;
            double perintah = n[p.perintah], polos = n[p.lantai];
            std::printf("%s (%s): perintah %.3f ms, lantai polos %.3f ms, rasio %.2fx (target <= %.2fx)\n", p.judul,
                        agregat, perintah, polos, perintah / polos, p.target);
        }
    }
    auto& min = pelapor.nilai["min"];
    for (const auto& p : pasangan)
        if (min.contains(p.perintah) && min[p.lantai] > 0)
            std::printf("BANDING\t%s\t%.3f\t%.3f\t%.2f\n", p.ringkas, min[p.perintah], min[p.lantai], p.target);
}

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
