// The one clock of the back end: whole seconds since 1970-01-01 UTC. Every
// timed rule (PIN back-off, the wait shown on the lock screen, backup ages,
// time stamps of backup and restore files) reads it here, so that tests set
// the time instead of waiting for it.
#pragma once

#include <cstdint>
#include <string>

namespace lumbira::db {

class Jam {
public:
    virtual ~Jam() = default;
    // Earlier than 1970 counts as 0.
    [[nodiscard]] virtual std::int64_t sekarang_detik() const = 0;
};

// The clock in use: the system clock unless a test replaced it.
const Jam& jam();
[[nodiscard]] inline std::int64_t sekarang_detik() { return jam().sekarang_detik(); }

// Replaces the clock (nullptr: the system clock again); answers the
// previous replacement. For tests, before the calls that read it.
const Jam* pasang_jam(const Jam* j);

// "YYYY-MM-DDTHH:MM:SSZ" of a Unix time, the form of the *_pada columns.
[[nodiscard]] std::string teks_waktu_utc(std::int64_t detik);

}  // namespace lumbira::db
