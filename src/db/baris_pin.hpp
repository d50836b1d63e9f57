// The PIN row of kunci_aplikasi (id 1) as the database core needs it: at
// start-up and after a restore, whether a PIN row exists decides whether the
// application opens locked. The PIN rules themselves live in repo/pin.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dasar/galat.hpp"
#include "db/sqlite.hpp"

namespace lumbira::db {

struct BarisKunciAplikasi {
    std::string pin_hash;
    std::string pemulihan_hash;
    std::int64_t kunci_otomatis_menit = 0;
    std::int64_t gagal_berturut = 0;
    std::int64_t tunggu_sampai = 0;
};

// No row: nullopt. Any failure (also a column of another type): Sql.
[[nodiscard]] Hasil<std::optional<BarisKunciAplikasi>> baca_kunci_aplikasi(Koneksi& k);
[[nodiscard]] Hasil<bool> pin_aktif(Koneksi& k);

}  // namespace lumbira::db
