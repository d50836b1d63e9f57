// The local government (the single row of `pemda`) that administers the
// school's funds and heads the documents sent to its education office.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dasar/galat.hpp"
#include "db/sqlite.hpp"
#include "repo/validasi.hpp"

namespace lumbira::repo::pemda {

struct ProfilPemda {
    std::string tingkat;
    std::optional<std::string> kode_wilayah;
    std::string nama_pemda;
    std::string nama_dinas;
    std::optional<std::string> alamat_dinas;
    std::optional<std::string> nama_bud;
    std::optional<std::string> alamat_bud;
    std::string kota_ttd;
    std::optional<std::string> logo;  // written only, never read from input
};

inline constexpr std::string_view PESAN_BELUM_ADA = "Data pemda belum ada. Lakukan setup awal dulu.";

[[nodiscard]] db::Hasil<std::optional<ProfilPemda>> baca_profil_pemda(db::Koneksi& k);
void periksa_profil_pemda(const ProfilPemda& p, validasi::DaftarPesan& pesan);
// Writes without checking; insert for first-run setup only.
[[nodiscard]] db::Hasil<void> tulis_profil_pemda(db::Koneksi& k, const ProfilPemda& p, bool sisip);
[[nodiscard]] db::Hasil<void> perbarui_profil_pemda(db::Koneksi& k, const ProfilPemda& p);
[[nodiscard]] db::Hasil<void> tulis_logo_pemda(db::Koneksi& k, const std::optional<std::string>& logo);

}  // namespace lumbira::repo::pemda
