// Numbered schema steps. user_version holds the last applied step; each
// pending step runs in its own transaction together with the version bump.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "dasar/galat.hpp"
#include "db/sqlite.hpp"

namespace lumbira::db {

struct LangkahMigrasi {
    std::string_view nama;
    std::string_view sql;
    std::uint32_t versi;
};

// The built-in list, versions 1..N without gaps.
std::span<const LangkahMigrasi> daftar_migrasi();
inline constexpr std::uint32_t VERSI_SKEMA_APLIKASI = 19;

[[nodiscard]] Hasil<std::uint32_t> baca_versi_skema(Koneksi& k);
[[nodiscard]] Hasil<std::span<const LangkahMigrasi>> migrasi_tertunda(Koneksi& k,
                                                                      std::span<const LangkahMigrasi> daftar);
[[nodiscard]] Hasil<void> jalankan_migrasi(Koneksi& k, std::span<const LangkahMigrasi> daftar);

}  // namespace lumbira::db
