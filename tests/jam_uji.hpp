// A clock the test sets, installed for the life of the object.
#pragma once

#include <atomic>
#include <cstdint>

#include "db/jam.hpp"

namespace lumbira::uji {

class JamUji final : public db::Jam {
public:
    explicit JamUji(std::int64_t mulai = 1798761600) : t_(mulai) { lama_ = db::pasang_jam(this); }  // 2027-01-01
    ~JamUji() override { db::pasang_jam(lama_); }
    JamUji(const JamUji&) = delete;
    JamUji& operator=(const JamUji&) = delete;
    std::int64_t sekarang_detik() const override { return t_.load(); }
    void atur(std::int64_t t) { t_.store(t); }
    void maju(std::int64_t d) { t_.fetch_add(d); }

private:
    std::atomic<std::int64_t> t_;
    const db::Jam* lama_ = nullptr;
};

}  // namespace lumbira::uji
