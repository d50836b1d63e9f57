// Against the user's real Secret Service keyring; runs under
// scripts/with-keyring (make test does), skipped elsewhere.
#include <gtest/gtest.h>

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
