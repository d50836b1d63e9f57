// The app-locked flag at start-up: never locked without a PIN, locked with one,
// and locked when the PIN row cannot be read.
#include <gtest/gtest.h>

#include <chrono>

#include "bantuan.hpp"

using namespace lumbira;
using perintah::json;

namespace {

void pasang_baris_pin(uji::DbUji& d, std::int64_t menit, std::int64_t tunggu_sampai) {
    auto k = d.koneksi();
    const char* hash = "$argon2id$v=19$m=19456,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g";
    auto st = k->siapkan(
        "INSERT INTO kunci_aplikasi (id, pin_hash, pemulihan_hash, kunci_otomatis_menit, tunggu_sampai) "
        "VALUES (1, ?1, ?1, ?2, ?3)");
    ASSERT_TRUE(st);
    st->ikat_semua(hash, menit, tunggu_sampai);
    ASSERT_TRUE(st->jalankan());
}

}  // namespace

TEST(StatusKunci, TanpaPinTidakPernahTerkunci) {
    uji::DbUji d;
    EXPECT_EQ(d.hasil("status_kunci"),
              json::parse(R"({"pin":{"aktif":false,"kunciOtomatisMenit":0,"tungguDetik":0},"terkunci":false})"));
    EXPECT_TRUE(d.hasil("kunci_sekarang").is_null());
    EXPECT_FALSE(d.keadaan().terkunci);
    EXPECT_TRUE(d.panggil("info_database").sukses);
}

TEST(StatusKunci, DenganPinMenguncidanMulaiTerkunci) {
    uji::DbUji d;
    auto kini = std::chrono::duration_cast<std::chrono::seconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count();
    pasang_baris_pin(d, 5, kini + 30);
    ASSERT_TRUE(d.hasil("kunci_sekarang").is_null());
    EXPECT_TRUE(d.keadaan().terkunci);
    auto s = d.hasil("status_kunci");
    EXPECT_EQ(s["pin"]["aktif"], true);
    EXPECT_EQ(s["pin"]["kunciOtomatisMenit"], 5);
    EXPECT_GE(s["pin"]["tungguDetik"].get<int>(), 29);
    EXPECT_EQ(s["terkunci"], true);
    // A restart with a PIN row opens locked.
    d.buka_ulang();
    EXPECT_TRUE(d.keadaan().terkunci);
    EXPECT_EQ(d.hasil("status_kunci")["terkunci"], true);
}

TEST(StatusKunci, BarisPinRusakMembukaTerkunci) {
    uji::DbUji d;
    {
        auto k = d.koneksi();
        // A column of another type: the row cannot be read, so fail closed.
        ASSERT_TRUE(k->jalankan("DROP TABLE kunci_aplikasi; CREATE TABLE kunci_aplikasi(id, pin_hash, "
                                "pemulihan_hash, kunci_otomatis_menit, gagal_berturut, tunggu_sampai); INSERT "
                                "INTO kunci_aplikasi VALUES (1, 'a', 'b', 'x', 0, 0);"));
    }
    d.buka_ulang();
    EXPECT_TRUE(d.keadaan().terkunci);
}
