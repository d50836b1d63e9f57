// Start-up timing for the window benchmark (benchmarks/jendela-mulai). The
// launcher puts the wall-clock time just before it starts the program into
// LUMBIRA_WAKTU_MULAI, in nanoseconds since the epoch as `date +%s%N`
// prints it; with it set, the program logs when the page's first message
// arrives and when it is answered, in milliseconds since that start, and
// the app also each command answered in process with the time it took
// there. The bare comparison window logs the same two lines, so both are
// timed alike; both pages say on the console when their first screen is
// drawn.
// Without the variable nothing is logged and nothing else changes.
#pragma once

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace lumbira::app {

inline std::optional<std::int64_t> waktu_mulai_ns() {
    static const std::optional<std::int64_t> nilai = []() -> std::optional<std::int64_t> {
        const char* e = std::getenv("LUMBIRA_WAKTU_MULAI");
        if (!e || !*e) return std::nullopt;
        std::string_view s(e);
        std::int64_t n = 0;
        auto [akhir, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        if (ec != std::errc{} || akhir != s.data() + s.size() || n <= 0) return std::nullopt;
        return n;
    }();
    return nilai;
}

// "Waktu mulai: <peristiwa> <ms> ms", or nothing without the variable.
inline std::optional<std::string> baris_waktu_mulai(std::string_view peristiwa) {
    auto awal = waktu_mulai_ns();
    if (!awal) return std::nullopt;
    const auto kini = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f", static_cast<double>(kini - *awal) / 1e6);
    return "Waktu mulai: " + std::string(peristiwa) + " " + ms + " ms";
}

}  // namespace lumbira::app
