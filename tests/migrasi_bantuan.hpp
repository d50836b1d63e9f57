// Databases as earlier builds left them: a keyed file in a data folder,
// brought to version n by the first n schema steps, and the rows each table
// takes at the version that created it. Shared by the migration tests and
// the crash test, which kills the program while it upgrades such a folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "db/buka.hpp"
#include "db/kunci.hpp"
#include "db/migrasi/migrasi.hpp"
#include "platform/acak.hpp"
#include "platform/perlindungan_data.hpp"

namespace lumbira::uji::migrasi {

inline void jalankan_sql(db::Koneksi& k, const std::string& batch) {
    auto r = k.jalankan(batch);
    if (!r) throw std::runtime_error(r.error().pesan() + "\n" + batch);
}

// The keyed database of the folder, without any schema step.
inline db::Koneksi buka_tanpa_migrasi(const std::filesystem::path& folder, platform::PelindungData& pelindung) {
    std::filesystem::create_directories(folder);
    const auto path_db = folder / "lumbira.db";
    auto kunci = db::muat_kunci_database(folder, std::filesystem::exists(path_db), pelindung, platform::isi_acak);
    if (!kunci) throw std::runtime_error(kunci.error().pesan());
    auto k = db::buka_dengan_kunci(path_db, *kunci);
    if (!k) throw std::runtime_error(k.error().pesan());
    return std::move(*k);
}

// The folder's database at version n, as a build of that version would have left it.
inline db::Koneksi buka_sampai_versi(const std::filesystem::path& folder, platform::PelindungData& pelindung,
                                     std::uint32_t n) {
    auto k = buka_tanpa_migrasi(folder, pelindung);
    auto r = db::jalankan_migrasi(k, db::daftar_migrasi().first(n));
    if (!r) throw std::runtime_error(r.error().pesan());
    return k;
}

// The rows each table takes at the version that created it, written the
// way the saving code of that build would.
inline void isi_data_versi(db::Koneksi& k, std::uint32_t versi) {
    jalankan_sql(k, "INSERT INTO pengaturan (kunci, nilai) VALUES ('kertas', 'A4');"
                    "INSERT INTO pegawai (nama, nip) VALUES ('Siti Aminah', '198001012005012001');"
                    "INSERT INTO penyedia (nama, pkp) VALUES ('Toko Sinar', 1);");
    if (versi >= 3)
        jalankan_sql(k, "INSERT INTO sumber_dana (tahun, nama, jenis, skema, saldo_awal_bank) "
                        "VALUES (2026, 'BOS Reguler', 'bos', 'reguler', 1000000);");
    // Before the seed, a school could only enter its codes by hand.
    if (versi >= 3 && versi < 8)
        jalankan_sql(k, "INSERT INTO rekening (kode, nama) VALUES ('5.1.02.01.01.0024', 'Nama Sekolah Sendiri');");
    if (versi >= 4)
        jalankan_sql(k, "INSERT INTO transaksi (sumber_dana_id, tanggal, jenis, kas, nominal, uraian) "
                        "VALUES (1, '2026-02-03', 'belanja', 'tunai', 150000, 'Beli kertas');"
                        "INSERT INTO transaksi_spj (transaksi_id, jenis_pengadaan) VALUES (1, 'barang');"
                        "INSERT INTO nomor_surat (tahun, jenis_dokumen, pola) VALUES (2026, 'kuitansi', '{urut}/K');");
}

}  // namespace lumbira::uji::migrasi
