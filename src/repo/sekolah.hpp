// The school profile (the single row of `sekolah`), its logo, and the
// decorative school picture, which lives in a table of its own so the row
// that every printed document reads stays small and its audit trail lean.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dasar/galat.hpp"
#include "db/sqlite.hpp"
#include "repo/pesan.hpp"
#include "repo/validasi.hpp"

namespace lumbira::repo::sekolah {

// Fields in wire order; the first 18 are read and written, `logo` only written.
struct ProfilSekolah {
    std::string npsn;
    std::string nama;
    std::string bentuk;
    std::string status;
    std::string alamat;
    std::optional<std::string> desa;
    std::optional<std::string> kode_kecamatan;
    std::string kecamatan;
    std::optional<std::string> kode_kabkota;
    std::string kabupaten;
    std::optional<std::string> kode_provinsi;
    std::string provinsi;
    std::optional<std::string> kode_pos;
    std::optional<std::string> telepon;
    std::optional<std::string> email;
    std::optional<std::string> bank;
    std::optional<std::string> no_rekening;
    std::optional<std::string> kode_surat;
    std::optional<std::string> logo;
};

inline constexpr std::string_view BENTUK_SEKOLAH[] = {"TK",  "KB",  "TPA",  "SPS",   "SD",    "SMP", "SMA",
                                                      "SMK", "SLB", "SDLB", "SMPLB", "SMALB", "SKB", "PKBM"};

inline constexpr std::size_t BATAS_LOGO = 500000;
inline constexpr std::size_t BATAS_GAMBAR = 1500000;

inline constexpr std::string_view PESAN_BELUM_ADA = "Profil sekolah belum ada. Lakukan setup awal dulu.";

// The row with its logo, or none before first-run setup.
[[nodiscard]] db::Hasil<std::optional<ProfilSekolah>> baca_profil_sekolah(db::Koneksi& k);
// Appends the profile's rule messages in their fixed order; reads nothing.
void periksa_profil_sekolah(const ProfilSekolah& p, validasi::DaftarPesan& pesan);
// Writes the 18 fields without checking; insert for first-run setup only.
[[nodiscard]] db::Hasil<void> tulis_profil_sekolah(db::Koneksi& k, const ProfilSekolah& p, bool sisip);
// Checks, then updates the existing row.
[[nodiscard]] db::Hasil<void> perbarui_profil_sekolah(db::Koneksi& k, const ProfilSekolah& p);

// Form and size of a logo data URL; none passes (it clears the logo).
[[nodiscard]] db::Hasil<void> periksa_data_url_logo(const std::optional<std::string>& logo);
[[nodiscard]] db::Hasil<void> tulis_logo_sekolah(db::Koneksi& k, const std::optional<std::string>& logo);

[[nodiscard]] db::Hasil<std::optional<std::string>> baca_gambar_sekolah(db::Koneksi& k);
// None removes the picture; a text is checked and replaces it.
[[nodiscard]] db::Hasil<void> tulis_gambar_sekolah(db::Koneksi& k, const std::optional<std::string>& gambar);

// Whether the text opens with one of the accepted image data-URL prefixes.
[[nodiscard]] bool bentuk_data_url_sah(std::string_view teks);

// An imported file's school against the profile: a message when there is no
// profile yet or the file's NPSN is another school's. `jenis` names the file
// in the message ("BKU", "RKAS").
[[nodiscard]] db::Hasil<void> periksa_sekolah_file(db::Koneksi& k, pesan::DaftarPesanTerbatas& galat,
                                                   std::string_view jenis, std::string_view nama_sekolah,
                                                   std::string_view npsn);

}  // namespace lumbira::repo::sekolah
