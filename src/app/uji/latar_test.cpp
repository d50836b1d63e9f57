// The long database commands off the main thread: which ones, the restore
// flag that keeps the window open, and the wait at exit.
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "app/latar.hpp"

using namespace lumbira::app;

// Pins down which command names count as long and which one as a restore, then runs real jobs that
// wait on promises, so the test alone decides when each may end.
TEST(Latar, PerintahPanjang) {
    for (const char* n : {"buat_backup", "periksa_backup", "pulihkan_backup"}) EXPECT_TRUE(perintah_latar(n)) << n;
    for (const char* n : {"info_backup", "status_kunci", "buku_bulan", "plugin:dialog|open"}) EXPECT_FALSE(perintah_latar(n)) << n;
    EXPECT_TRUE(perintah_pulih("pulihkan_backup"));
    EXPECT_FALSE(perintah_pulih("buat_backup"));
}

TEST(Latar, PulihMenahanJendelaDanKeluarMenunggu) {
    PekerjaanLatar l;
    std::promise<void> lanjut_pulih, lanjut_backup;
    auto pulih = lanjut_pulih.get_future().share();
    auto backup = lanjut_backup.get_future().share();
    std::atomic<int> selesai{0};
    l.jalankan(false, [backup, &selesai] { backup.wait(); ++selesai; });
    EXPECT_FALSE(l.pulih_berjalan());
    l.jalankan(true, [pulih, &selesai] { pulih.wait(); ++selesai; });
    EXPECT_TRUE(l.pulih_berjalan());
    lanjut_backup.set_value();
    // Only the other job has been let go; the restore still waits on its promise, so the flag must
    // hold.
    EXPECT_TRUE(l.pulih_berjalan());
    lanjut_pulih.set_value();
    // Both jobs hold a reference to selesai, so this wait must outlast them.
    l.tunggu_semua();
    EXPECT_EQ(selesai.load(), 2);
    EXPECT_FALSE(l.pulih_berjalan());
}
