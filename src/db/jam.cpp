// The back end's one clock in whole UTC seconds, replaceable by tests,
// and the UTC text form of a time stamp.
#include "db/jam.hpp"

#include <atomic>
#include <chrono>
#include <ctime>

namespace lumbira::db {

namespace {

class JamSistem final : public Jam {
public:
    std::int64_t sekarang_detik() const override {
        auto s = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                     .count();
        return s < 0 ? 0 : static_cast<std::int64_t>(s);
    }
};

const JamSistem jam_sistem;
std::atomic<const Jam*> pengganti{nullptr};

}  // namespace

const Jam& jam() {
    const Jam* j = pengganti.load(std::memory_order_acquire);
    return j ? *j : jam_sistem;
}

const Jam* pasang_jam(const Jam* j) { return pengganti.exchange(j, std::memory_order_acq_rel); }

std::string teks_waktu_utc(std::int64_t detik) {
    std::time_t t = static_cast<std::time_t>(detik);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

}  // namespace lumbira::db
