// Fund sources (sumber dana): one money stream of one budget year with its
// ceiling and the opening balances that start its cash book. They are
// never deleted; an unused one is switched inactive.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dasar/galat.hpp"
#include "db/sqlite.hpp"

namespace lumbira::repo::anggaran {

struct SumberDana {
    std::optional<std::int64_t> id;
    std::int64_t tahun = 0;
    std::string nama;
    std::string jenis;
    std::string skema;
    std::optional<std::int64_t> pagu;
    std::int64_t saldo_awal_tunai = 0;
    std::int64_t saldo_awal_bank = 0;
    bool aktif = true;
};

// Checks, then inserts (no id) or updates (id); answers the row id.
[[nodiscard]] db::Hasil<std::int64_t> tulis_sumber_dana(db::Koneksi& k, const SumberDana& s);
// "Sumber dana tidak ditemukan." when no row has the id.
[[nodiscard]] db::Hasil<SumberDana> baca_sumber_dana(db::Koneksi& k, std::int64_t id);
// Active rows first, then by id.
[[nodiscard]] db::Hasil<std::vector<SumberDana>> daftar_sumber_dana_tahun(db::Koneksi& k, std::int64_t tahun);
// A UNIQUE clash becomes the duplicate-name message; anything else passes.
[[nodiscard]] db::GalatAplikasi pesan_sumber_dana_ganda(db::GalatAplikasi galat, const SumberDana& s);

}  // namespace lumbira::repo::anggaran
