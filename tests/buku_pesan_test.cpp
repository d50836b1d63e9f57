// Capped problem lists and the rupiah text of preview messages.
#include <gtest/gtest.h>

#include <limits>

#include "repo/pesan.hpp"

using namespace lumbira::repo::pesan;

TEST(FormatRupiah, KelompokTigaDariKanan) {
    // The sign is not part of the grouping: -500 must not become "-.500". The smallest 64-bit
    // value is listed because its positive counterpart does not fit in 64 bits, so simply negating
    // it would overflow.
    const std::pair<std::int64_t, const char*> kasus[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.000"},
        {1234567, "1.234.567"},
        {100000000, "100.000.000"},
        {-5000, "-5.000"},
        {-1, "-1"},
        {-500, "-500"},
        {std::numeric_limits<std::int64_t>::min(), "-9.223.372.036.854.775.808"},
        {std::numeric_limits<std::int64_t>::max(), "9.223.372.036.854.775.807"},
    };
    for (auto [nilai, teks] : kasus) {
        EXPECT_EQ(format_rupiah(nilai), teks) << nilai;
        EXPECT_EQ(format_rupiah_lebar(nilai), teks) << nilai;
    }
    // A wide sum past 64 bits keeps every digit.
    const __int128 besar = static_cast<__int128>(std::numeric_limits<std::int64_t>::max()) * 3;
    // The maximum is widened before it is multiplied by 3, so the product is exact and needs 20
    // digits.
    EXPECT_EQ(format_rupiah_lebar(besar), "27.670.116.110.564.327.421");
    EXPECT_EQ(format_rupiah_lebar(-besar), "-27.670.116.110.564.327.421");
}

TEST(DaftarPesanTerbatas, DuaPuluhLaluBarisPenutup) {
    // Adds n messages, odd ones through one function and even ones through the other. Both must
    // therefore count towards the same limit and keep the order.
    auto isi = [](int n) {
        DaftarPesanTerbatas d;
        for (int i = 1; i <= n; ++i) {
            if (i % 2)
                tambah_pesan_terbatas(d, "pesan " + std::to_string(i));
            else
                tambah_pesan_terbatas_teks(d, "pesan " + std::to_string(i));
        }
        return tutup_daftar_pesan(std::move(d));
    };
    EXPECT_TRUE(isi(0).empty());
    auto dua_puluh = isi(20);
    ASSERT_EQ(dua_puluh.size(), 20u);
    EXPECT_EQ(dua_puluh.back(), "pesan 20");
    auto dua_satu = isi(21);
    // From 21 messages on, the size stays at 21: the first twenty and one closing line that counts
    // the rest. For 1023 messages that is 1023 - 20 = 1003, written without a thousands separator.
    ASSERT_EQ(dua_satu.size(), 21u);
    EXPECT_EQ(dua_satu[19], "pesan 20");
    EXPECT_EQ(dua_satu[20], "\xE2\x80\xA6 dan 1 masalah lain.");
    auto banyak = isi(1023);
    ASSERT_EQ(banyak.size(), 21u);
    EXPECT_EQ(banyak[20], "\xE2\x80\xA6 dan 1003 masalah lain.");
}

TEST(Cuplik, NilaiPanjangDipotongDiBatasKarakter) {
    const std::string elipsis = "\xE2\x80\xA6";
    const std::string pas(CUPLIKAN_MAKS, 'a');
    EXPECT_EQ(cuplik(""), "");
    EXPECT_EQ(cuplik(pas), pas);  // at the bound: whole, no ellipsis
    EXPECT_EQ(cuplik(pas + "b"), pas + elipsis);
    // Two-byte characters: the cut counts characters, never splits one.
    std::string e_panjang;
    // Five characters over the bound, two bytes each, so the kept part is 2 * CUPLIKAN_MAKS bytes
    // long.
    for (std::size_t i = 0; i < CUPLIKAN_MAKS + 5; ++i) e_panjang += "\xC3\xA9";
    EXPECT_EQ(cuplik(e_panjang), e_panjang.substr(0, 2 * CUPLIKAN_MAKS) + elipsis);
    // Ten megabytes come back as the bound and the ellipsis.
    EXPECT_EQ(cuplik(std::string(10u << 20, 'x')), std::string(CUPLIKAN_MAKS, 'x') + elipsis);
}

TEST(SingkatKata, BerhentiDiBatasKata) {
    const std::string e = "\xE2\x80\xA6";
    struct Kasus {
        std::string_view teks;
        std::size_t n;
        std::string hasil;
    };
    // In the first case 40 characters end after the "2" of "2026", so the cut goes back to
    // "Tahun". In the second it falls within "warna", and the lone slash before it is dropped as
    // well. A first word longer than the limit is cut hard. A line break becomes a blank even when
    // nothing is shortened, and no ellipsis is added when the text fits.
    const Kasus kasus[] = {
        {"Terima Dana BOSP Reguler Tahap 1 Tahun 2026", 40, "Terima Dana BOSP Reguler Tahap 1 Tahun" + e},
        {"Tinta printer hitam dan / warna", 27, "Tinta printer hitam dan" + e},
        // The cut falls on a blank: the whole word before it stays.
        {"Spidol Whiteboard Penghapus", 17, "Spidol Whiteboard" + e},
        {"Spidol Whiteboard\nTerima PPN", 40, "Spidol Whiteboard Terima PPN"},
        {"Satu-satunya-kata-yang-panjang", 10, "Satu-satun" + e},
        {"Pas sepuluh", 11, "Pas sepuluh"},
        {" ", 30, " "},
        {"\xC3\xA9t\xC3\xA9 panas sekali", 6, "\xC3\xA9t\xC3\xA9" + e},
    };
    for (const auto& k : kasus) EXPECT_EQ(singkat_kata(k.teks, k.n), k.hasil) << k.teks;
}
