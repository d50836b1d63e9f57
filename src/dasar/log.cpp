// The back end's log: records go to standard error unless a test has installed its own sink.
#include "dasar/log.hpp"

#include <cstdio>
#include <mutex>

namespace lumbira::log {

namespace {
std::mutex kunci_log;
Penampung penampung_aktif;
}  // namespace

void tulis(Tingkat t, std::string_view target, std::string_view teks) {
    std::lock_guard g(kunci_log);
    if (penampung_aktif) {
        penampung_aktif(t, target, teks);
        return;
    }
    const char* nama = t == Tingkat::Info ? "INFO" : t == Tingkat::Peringatan ? "WARN" : "ERROR";
    std::fprintf(stderr, "[%s %.*s] %.*s\n", nama, static_cast<int>(target.size()), target.data(),
                 static_cast<int>(teks.size()), teks.data());
}

Penampung pasang_penampung(Penampung p) {
    std::lock_guard g(kunci_log);
    auto lama = std::move(penampung_aktif);
    penampung_aktif = std::move(p);
    return lama;
}

}  // namespace lumbira::log
