// The PIN row of kunci_aplikasi (id 1): read by the core at start-up and
// after a restore to decide whether the application opens locked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "db/galat.hpp"
#include "db/sqlite.hpp"

namespace lumbira::repo::pin {

struct BarisKunciAplikasi {
    std::string pin_hash;
    std::string pemulihan_hash;
    std::int64_t kunci_otomatis_menit = 0;
    std::int64_t gagal_berturut = 0;
    std::int64_t tunggu_sampai = 0;
};

// No row: nullopt. Any failure (also a column of another type): Sql.
[[nodiscard]] db::Hasil<std::optional<BarisKunciAplikasi>> baca_kunci_aplikasi(db::Koneksi& k);
[[nodiscard]] db::Hasil<bool> pin_aktif(db::Koneksi& k);

}  // namespace lumbira::repo::pin
