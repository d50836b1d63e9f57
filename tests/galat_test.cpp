#include <gtest/gtest.h>

#include "db/galat.hpp"

using lumbira::db::GalatAplikasi;
using lumbira::db::GalatIo;
using lumbira::db::GalatSql;

TEST(Galat, TeksTampilanSetiapVarian) {
    struct Kasus {
        GalatAplikasi g;
        std::string teks;
    };
    const Kasus kasus[] = {
        {GalatAplikasi::database("DPAPI gagal: x"), "Database tidak bisa dibuka: DPAPI gagal: x"},
        {GalatAplikasi::terkunci(), "Aplikasi terkunci. Masukkan PIN untuk membuka."},
        {GalatAplikasi::validasi("A wajib diisi.\nB wajib diisi.\nC."), "A wajib diisi.\nB wajib diisi.\nC."},
        {GalatAplikasi::kunci_hilang(),
         "Kunci database tidak ditemukan, padahal file data sudah ada. Jangan hapus apa pun \xE2\x80\x94 hubungi "
         "Rekanta untuk pemulihan dari backup."},
        {GalatAplikasi::kunci_salah(),
         "Kunci database tidak cocok dengan file data. Bila Windows baru diinstal ulang atau aplikasi dipindah ke "
         "komputer lain, pulihkan data dari backup. Hubungi Rekanta bila butuh bantuan."},
        {GalatAplikasi::versi_lebih_baru(19, 18),
         "Data ini dibuat oleh Lumbira versi yang lebih baru (skema 19, aplikasi ini 18). Perbarui aplikasi Lumbira "
         "terlebih dahulu."},
        {GalatAplikasi::migrasi(9, "NOT NULL constraint failed: impor_batch_baru.tahun"),
         "Pembaruan struktur data (versi 9) gagal, data tidak diubah: NOT NULL constraint failed: "
         "impor_batch_baru.tahun"},
        {GalatAplikasi(GalatIo{{}, "No space left on device (os error 28)"}),
         "Gagal membaca/menulis file: No space left on device (os error 28)"},
        {GalatAplikasi(GalatSql{1811, "Nomor bukti ARKAS tidak boleh diubah."}), "Nomor bukti ARKAS tidak boleh diubah."},
        {GalatAplikasi(GalatSql{11, "database disk image is malformed"}),
         "database disk image is malformed \xE2\x80\x94 file data rusak. Pulihkan data dari backup terakhir. Hubungi "
         "Rekanta bila butuh bantuan."},
    };
    for (const auto& k : kasus) EXPECT_EQ(k.g.pesan(), k.teks);
    EXPECT_EQ(GalatAplikasi::kunci_hilang().pesan().size(), 130u);
    EXPECT_EQ(GalatAplikasi::kunci_salah().pesan().size(), 181u);
}

TEST(Galat, BentukDiagnostik) {
    EXPECT_EQ(GalatAplikasi::kunci_salah().diagnostik(), "KunciSalah");
    EXPECT_EQ(GalatAplikasi::validasi("a \"b\"").diagnostik(), "Validasi(\"a \\\"b\\\"\")");
    EXPECT_EQ(GalatAplikasi::versi_lebih_baru(19, 18).diagnostik(), "VersiLebihBaru { db: 19, aplikasi: 18 }");
}
