// Against the user's real Secret Service keyring; runs under
// scripts/with-keyring (make test does), skipped elsewhere.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "bantuan.hpp"
#include "db/buka.hpp"
#include "db/kunci.hpp"

using namespace lumbira;

TEST(Keyring, KunciDatabaseTerlindungDiKeyringAsli) {
    if (!std::getenv("LUMBIRA_KEYRING_AKTIF")) GTEST_SKIP() << "jalankan lewat scripts/with-keyring";
    uji::FolderSementara f;
    auto keyring = platform::buat_pelindung_keyring();
    {
        auto k = db::buka_database(f.path, *keyring);
        ASSERT_TRUE(k) << k.error().pesan();
        ASSERT_TRUE(k->jalankan("CREATE TABLE t(x); INSERT INTO t VALUES (7);"));
    }
    // A second protector over the same keyring opens it again.
    auto lagi = platform::buat_pelindung_keyring();
    auto k2 = db::buka_database(f.path, *lagi);
    ASSERT_TRUE(k2) << k2.error().pesan();
    // The blob is not the raw key, and another wrapping key cannot open it.
    auto memori = platform::buat_pelindung_memori();
    auto r = db::muat_kunci_database(f.path, true, *memori);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().jenis(), db::GalatAplikasi::Jenis::KunciSalah);
}

namespace {

std::string keluaran(const std::string& perintah) { return uji::jalankan_proses(perintah).teks; }

}  // namespace

TEST(Keyring, KeyringTakTerjangkauBukanKunciSalah) {
    // The key and the data are fine; only the keyring cannot be asked. The
    // start must say so and never advise a restore.
    if (!std::getenv("LUMBIRA_KEYRING_AKTIF")) GTEST_SKIP() << "jalankan lewat scripts/with-keyring";
    uji::FolderSementara f;
    const std::string alat = std::string(LUMBIRA_BIN) + "/lumbira-perintah --data '" + (f.path / "data").string() + "'";
    const std::string awalan = "\"Database tidak bisa dibuka: Keyring pengguna tidak bisa dipakai (";
    const std::string akhiran = "). Buka kunci keyring (masuk ke desktop) lalu buka lagi Lumbira. Kunci dan data "
                                "tidak rusak: jangan pulihkan dari backup.\"\n";
    ASSERT_TRUE(keluaran(alat + " info_database").starts_with("{\"lokasi\":"));

    auto tanpa_dbus = keluaran("DBUS_SESSION_BUS_ADDRESS=unix:path=/tidak/ada " + alat + " info_database");
    EXPECT_TRUE(tanpa_dbus.starts_with(awalan) && tanpa_dbus.ends_with(akhiran)) << tanpa_dbus;

}
