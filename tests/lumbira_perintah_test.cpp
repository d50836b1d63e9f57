// The command-line tool, as a script would use it (needs the keyring).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

#include "bantuan.hpp"

using namespace lumbira;

namespace {

uji::KeluaranProses jalankan(const std::string& perintah) { return uji::jalankan_proses(perintah); }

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

TEST(LumbiraPerintah, BarisSelaluDijawabSatuBarisPerBaris) {
    // Each input line gets exactly one reply line, through the same reader
    // as the window: deep nesting, blank and CR-only lines, a NUL byte and
    // duplicate keys are refused, and the tool keeps answering after them.
    if (!std::getenv("LUMBIRA_KEYRING_AKTIF")) GTEST_SKIP() << "jalankan lewat scripts/with-keyring";
    uji::FolderSementara f;
    auto data = (f.path / "data").string();
    const std::string dalam = std::string(100'000, '[') + std::string(100'000, ']');
    struct Kasus {
        std::string baris;
        std::string jawab;  // the whole reply line; empty: any {"hasil":…}
    };
    const Kasus kasus[] = {
        {R"({"perintah":"info_database","argumen":{"x":)" + dalam + "}}",
         R"({"galat":"Pesan IPC bersarang terlalu dalam (lebih dari 128 tingkat)."})"},
        {"", R"({"galat":"Pesan IPC kosong."})"},
        {" \t ", R"({"galat":"Pesan IPC kosong."})"},
        {"\r", R"({"galat":"Pesan IPC kosong."})"},
        {std::string(R"({"perintah":"info_database"})") + '\0' + "sisa", R"({"galat":"Pesan IPC memuat byte NUL."})"},
        {"bukan json", R"({"galat":"Pesan IPC bukan objek JSON."})"},
        {R"({"perintah":"simpan_rkas","argumen":{"data":{"namaFile":"a.pdf","namaFile":"b.pdf"}}})",
         R"({"galat":"invalid args `data` for command `simpan_rkas`: duplicate field `namaFile`"})"},
        {R"({"perintah":"plugin:app|version"})", R"({"galat":"Command plugin:app|version not found"})"},
        {"{\"perintah\":\"info_database\"}\r", ""},
    };
    {
        std::ofstream masuk(f.path / "masuk.txt", std::ios::binary);
        for (const auto& k : kasus) masuk << k.baris << '\n';
    }
    auto c = jalankan(alat() + " --data '" + data + "' --baris < '" + (f.path / "masuk.txt").string() + "'");
    EXPECT_EQ(c.kode, 0);
    std::vector<std::string> baris;
    std::size_t awal = 0;
    for (std::size_t i; (i = c.teks.find('\n', awal)) != std::string::npos; awal = i + 1)
        baris.push_back(c.teks.substr(awal, i - awal));
    EXPECT_EQ(awal, c.teks.size()) << "sisa tanpa akhir baris";
    ASSERT_EQ(baris.size(), std::size(kasus)) << c.teks.substr(0, 2000);
    for (std::size_t i = 0; i < baris.size(); ++i) {
        if (kasus[i].jawab.empty()) {
            EXPECT_TRUE(baris[i].starts_with(R"({"hasil":{"lokasi":)")) << baris[i];
        } else {
            EXPECT_EQ(baris[i], kasus[i].jawab) << "baris " << i;
        }
    }

    // The single-command form reads its argument the same way.
    auto d = jalankan(alat() + " --data '" + data + "' simpan_rkas '{\"data\":{\"sha256\":\"a\",\"sha256\":\"b\"}}'");
    EXPECT_EQ(d.kode, 1);
    EXPECT_EQ(d.teks, "\"invalid args `data` for command `simpan_rkas`: duplicate field `sha256`\"\n");
}
