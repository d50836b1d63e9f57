// What every benchmark binary here shares: the least time of the
// repetitions, a console reporter that keeps the aggregates, start-up with
// repetitions interleaved in random order, and the side-by-side measure of
// a command against its floor in interleaved pairs, whose ratio is the
// median of the per-pair ratios (a burst of other load on the machine falls
// on both halves of a pair alike, where a ratio of minima or of medians
// compares moments minutes apart).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lumbira::bench {

// On a shared machine the floor of the repetitions is what the code costs,
// the rest is other load.
inline double terkecil(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// Console output as usual, keeping the medians and minima.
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

// One run of one side, timed by the side itself so that its set-up (a fresh
// fund, removing the last file) stays out: the milliseconds of the run.
using SatuJalan = std::function<double()>;

// Times `f` from here to its return, in milliseconds.
template <class F>
double waktu_ms(F&& f) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct HasilPasangan {
    std::vector<double> perintah, lantai;  // ms of one run, one value per pair
    std::vector<double> rasio;             // per pair
};

// `pasangan` pairs after one unrecorded pair that warms the caches. A pair
// is `ulang` runs of each side, alternating run by run, the side that
// starts alternating from pair to pair; with `ulang` 0 it is as many as fill
// about `ms_pasangan` on the slower side (at least one).
inline HasilPasangan ukur_berpasangan(const SatuJalan& perintah, const SatuJalan& lantai, int pasangan,
                                      int ulang = 0, double ms_pasangan = 200) {
    if (ulang <= 0) {
        double satu = std::max(perintah(), lantai());
        ulang = std::clamp(static_cast<int>(ms_pasangan / std::max(satu, 1e-3)), 1, 10000);
    }
    HasilPasangan h;
    for (int i = 0; i <= pasangan; ++i) {
        double a = 0, b = 0;
        for (int j = 0; j < ulang; ++j) {
            if ((i + j) % 2) {
                a += perintah();
                b += lantai();
            } else {
                b += lantai();
                a += perintah();
            }
        }
        if (i == 0) continue;
        h.perintah.push_back(a / ulang);
        h.lantai.push_back(b / ulang);
        h.rasio.push_back(b > 0 ? a / b : 0);
    }
    return h;
}

// The pair in words, then its line of the summary table of `make bench`:
//   BANDING  name  command ms  floor ms  target  ratio median  min  max
// where the floor is its median and the command that median times the
// median of the paired ratios.
inline void laporkan_pasangan(const char* judul, const char* ringkas, const HasilPasangan& h, double target) {
    if (h.rasio.empty()) return;
    const auto [rmin, rmax] = std::minmax_element(h.rasio.begin(), h.rasio.end());
    const double r = median(h.rasio), lantai = median(h.lantai);
    std::printf("%s: %zu pasangan, perintah median %.3f ms, lantai polos median %.3f ms, rasio berpasangan median "
                "%.3fx (min %.3fx, maks %.3fx; target <= %.2fx)\n",
                judul, h.rasio.size(), median(h.perintah), lantai, r, *rmin, *rmax, target);
    std::printf("BANDING\t%s\t%.3f\t%.3f\t%.2f\t%.3f\t%.3f\t%.3f\n", ringkas, lantai * r, lantai, target, r, *rmin,
                *rmax);
    std::fflush(stdout);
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
