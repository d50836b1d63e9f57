// The shared input checks: which dates are valid, the messages the checkers add,
// and the trimming of typed text.
#include <gtest/gtest.h>

#include "db/sqlite.hpp"
#include "repo/validasi.hpp"

using namespace lumbira::repo::validasi;

TEST(Validasi, TanggalSah) {
    for (const char* t : {"2024-02-29", "2000-02-29", "1900-01-01", "2200-12-31"}) EXPECT_TRUE(tanggal_sah(t)) << t;
    for (const char* t : {"2023-02-29", "1900-02-29", "2100-02-29", "1899-12-31", "2201-01-01", "2024-13-01",
                          "2024-00-10", "2024-04-31", "2024-4-1", "2024/01/01", "2024-01-01 ", "", "2024-01-00",
                          "２０２４-01-01"})
        EXPECT_FALSE(tanggal_sah(t)) << t;
}

TEST(Validasi, PesanPemeriksa) {
    DaftarPesan p;
    periksa_pilihan(p, "Kertas", "a4", {"A4", "F4"});
    periksa_pilihan(p, "Kertas", " A4", {"A4", "F4"});
    periksa_pilihan(p, "Kertas", "F4", {"A4", "F4"});
    periksa_digit(p, "NPWP", std::string("12345678901234X"), {15, 16});
    periksa_digit(p, "NPSN", std::string("12345678"), {8});
    periksa_digit(p, "NPSN", std::nullopt, {8});
    periksa_digit(p, "NPSN", std::string(""), {8});
    periksa_kode_wilayah(p, "kecamatan", std::string("11.01.02"), 3);
    periksa_kode_wilayah(p, "kecamatan", std::string("11.1.02"), 3);
    periksa_kode_wilayah(p, "kabupaten", std::string("11.01."), 2);
    periksa_kode_wilayah(p, "kabupaten", std::string("1a.01"), 2);
    periksa_kode_wilayah(p, "kabupaten", std::nullopt, 2);
    periksa_wajib(p, "Nama penyedia", " \t\xC2\xA0\xE3\x80\x80");
    periksa_wajib(p, "Nama", " x ");
    periksa_tanggal(p, "Tanggal berangkat", "2024-02-30");
    const DaftarPesan harap = {
        "Kertas tidak dikenal: \"a4\".",
        "Kertas tidak dikenal: \" A4\".",
        "NPWP harus 15 atau 16 digit angka.",
        "NPSN harus 8 digit angka.",
        "Kode kecamatan tidak sah.",
        "Kode kabupaten tidak sah.",
        "Kode kabupaten tidak sah.",
        "Nama penyedia wajib diisi.",
        "Tanggal berangkat bukan tanggal yang benar.",
    };
    EXPECT_EQ(p, harap);
    auto h = hasil_validasi(std::move(p));
    ASSERT_FALSE(h);
    EXPECT_EQ(h.error().pesan().find("Kertas tidak dikenal: \"a4\".\nKertas"), 0u);
    EXPECT_NE(h.error().pesan().back(), '\n');
    EXPECT_TRUE(hasil_validasi({}));
}

TEST(Validasi, Perapi) {
    EXPECT_EQ(rapikan_nomor_opsional(std::string(" 12.345.678.9-012.000 ")), "123456789012000");
    EXPECT_EQ(rapikan_nomor_opsional(std::string("  ")), std::nullopt);
    EXPECT_EQ(rapikan_nomor_opsional(std::string("-.-")), std::string(""));
    EXPECT_EQ(rapikan_nomor_opsional(std::nullopt), std::nullopt);
    EXPECT_EQ(rapikan_teks_opsional(std::string("\xE2\x80\x83 Budi \n")), "Budi");
    EXPECT_EQ(rapikan_teks_opsional(std::string(" \xC2\x85 ")), std::nullopt);
    EXPECT_EQ(buang_pemisah_angka("1 2.3-4\t5"), "1234\t5");
    // Case folds for ASCII only, as the engine's own lower() does.
    EXPECT_EQ(teks_cari("  50%_A\\b \xC3\x89  "), "50%_a\\b \xC3\x89");
    EXPECT_EQ(teks_cari("   "), "");
}

// Searches compare the typed text with the engine's lower() of a column, so
// the two must fold every character alike: A and Z and the signs just
// outside them ('@', '[') are where a slip of one shows.
TEST(Validasi, TeksCariMelipatSepertiLowerMesin) {
    auto k = lumbira::db::Koneksi::buka(":memory:");
    ASSERT_TRUE(k);
    auto st = k->siapkan("SELECT lower(?1)");
    ASSERT_TRUE(st);
    for (int c = 1; c < 128; ++c) {
        const std::string t = std::string("a") + static_cast<char>(c) + "a";
        st->reset();
        st->ikat_teks(1, t);
        ASSERT_TRUE(st->langkah().value_or(false));
        EXPECT_EQ(teks_cari(t), st->teks(0)) << "karakter " << c;
    }
    EXPECT_EQ(teks_cari("ZAINAL ABIDIN"), "zainal abidin");
}

// The month ends the cash book's monthly ranges close on, beside the dates the
// checks accept.
TEST(Validasi, HariDalamBulan) {
    struct Kasus {
        std::int64_t tahun;
        int bulan, hari;
    };
    for (auto k : {Kasus{2024, 2, 29}, Kasus{2023, 2, 28}, Kasus{2000, 2, 29}, Kasus{2100, 2, 28}, Kasus{2026, 1, 31},
                   Kasus{2026, 4, 30}, Kasus{2026, 12, 31}})
        EXPECT_EQ(hari_dalam_bulan(k.tahun, k.bulan), k.hari) << k.tahun << '-' << k.bulan;
}
