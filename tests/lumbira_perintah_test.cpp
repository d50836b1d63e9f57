// The command-line tool, as a script would use it (needs the keyring).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

#include "bantuan.hpp"

using namespace lumbira;

namespace {

struct Keluaran {
    int kode = -1;
    std::string teks;
};

Keluaran jalankan(const std::string& perintah) {
    Keluaran k;
    FILE* p = ::popen((perintah + " 2>/dev/null").c_str(), "r");
    if (!p) return k;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) k.teks.append(buf, n);
    int st = ::pclose(p);
    k.kode = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return k;
}

std::string alat() { return std::string(LUMBIRA_BIN) + "/lumbira-perintah"; }

}  // namespace

TEST(LumbiraPerintah, SatuPerintahDanBaris) {
    if (!std::getenv("LUMBIRA_KEYRING_AKTIF")) GTEST_SKIP() << "jalankan lewat scripts/with-keyring";
    uji::FolderSementara f;
    auto data = (f.path / "data").string();
    auto a = jalankan(alat() + " --data '" + data + "' info_database");
    EXPECT_EQ(a.kode, 0);
    EXPECT_EQ(a.teks.rfind("{\"lokasi\":", 0), 0u) << a.teks;
    EXPECT_NE(a.teks.find("\"versiSkema\":18,\"versiSkemaAplikasi\":18,\"versiSqlcipher\":"), std::string::npos)
        << a.teks;

    auto b = jalankan(alat() + " --data '" + data + "' Info_database");
    EXPECT_EQ(b.kode, 1);
    EXPECT_EQ(b.teks, "\"Command Info_database not found\"\n");

    std::ofstream(f.path / "masuk.txt") << "{\"perintah\":\"info_database\"}\n{\"perintah\":\"status_kunci_x\"}\n";
    auto c = jalankan(alat() + " --data '" + data + "' --baris < '" + (f.path / "masuk.txt").string() + "'");
    EXPECT_EQ(c.kode, 0);
    EXPECT_EQ(c.teks.rfind("{\"hasil\":{\"lokasi\":", 0), 0u) << c.teks;
    EXPECT_NE(c.teks.find("\n{\"galat\":\"Command status_kunci_x not found\"}\n"), std::string::npos) << c.teks;

    std::filesystem::remove(f.path / "data" / "kunci.bin");
    auto d = jalankan(alat() + " --data '" + data + "' info_database");
    EXPECT_EQ(d.kode, 1);
    EXPECT_EQ(d.teks.rfind("\"Database tidak bisa dibuka: Kunci database tidak ditemukan", 0), 0u) << d.teks;
}
