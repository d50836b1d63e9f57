// Officials and their periods of office. A row says that a person holds a
// role from a start date on; a later row of the same role takes over from
// its own date, so a document dated earlier still shows who was in office.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dasar/galat.hpp"
#include "db/sqlite.hpp"
#include "repo/validasi.hpp"

namespace lumbira::repo::pejabat {

struct Pejabat {
    std::optional<std::int64_t> id;
    std::string peran;
    std::string nama;
    std::optional<std::string> nip;
    std::string jabatan;
    std::string berlaku_mulai;
};

// The eight roles in their fixed order: four of the school, four of the
// local government.
inline constexpr std::string_view PERAN_PEJABAT[] = {"kepala_sekolah", "bendahara", "pengurus_barang", "ketua_komite",
                                                     "kepala_dinas",   "ppk_skpd",  "bendahara_skpd",  "kuasa_bud"};

// The wording of a role inside messages; "pejabat" for any other text.
[[nodiscard]] std::string_view label_peran_pejabat(std::string_view peran);

void periksa_pejabat(const Pejabat& p, validasi::DaftarPesan& pesan);
// Checks and inserts; answers the new id.
[[nodiscard]] db::Hasil<std::int64_t> tambah_baris_pejabat(db::Koneksi& k, const Pejabat& p);
// Corrects name, NIP, position and start date; the role never changes.
[[nodiscard]] db::Hasil<void> ubah_baris_pejabat(db::Koneksi& k, const Pejabat& p);
// Deletes a row, but never the only school head or treasurer.
[[nodiscard]] db::Hasil<void> hapus_baris_pejabat(db::Koneksi& k, std::int64_t id);
// Every row: by role, then the latest start first.
[[nodiscard]] db::Hasil<std::vector<Pejabat>> daftar_pejabat(db::Koneksi& k);
// The holder of the role in office on the date (a date already checked).
[[nodiscard]] db::Hasil<std::optional<Pejabat>> cari_pejabat_berlaku(db::Koneksi& k, std::string_view peran,
                                                                     std::string_view tanggal);

}  // namespace lumbira::repo::pejabat
