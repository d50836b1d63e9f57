// The settings store: key/value rows of `pengaturan`. Only the nine known
// keys can be saved; each has its own rule and stored form.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dasar/galat.hpp"
#include "db/sqlite.hpp"

namespace lumbira::repo::pengaturan {

using PetaPengaturan = std::map<std::string, std::string>;

// The four core settings of first-run setup.
struct IsianPengaturan {
    std::int64_t tahun_aktif = 0;
    std::string kertas;
    std::string tempat_ttd;
    std::string sumber_dana;
};

// Every row, ordered by key.
[[nodiscard]] db::Hasil<PetaPengaturan> baca_semua_pengaturan(db::Koneksi& k);

// Checks every entry first (the first bad one, in key order, is the answer
// and nothing is written), then upserts all of them in one transaction.
[[nodiscard]] db::Hasil<void> simpan_isian_pengaturan(db::Koneksi& k, const PetaPengaturan& isian);

// Upserts pairs already in their stored form, inside the caller's
// transaction; an unchanged value leaves its row and the audit trail alone.
[[nodiscard]] db::Hasil<void> tulis_pasangan(db::Koneksi& k,
                                             const std::vector<std::pair<std::string, std::string>>& pasangan);

}  // namespace lumbira::repo::pengaturan
