// The command-line tool, as a script would use it (needs the keyring).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

#include "bantuan.hpp"

using namespace lumbira;

namespace {

using uji::json;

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

TEST(LumbiraPerintah, BarisMenulisJawabanBesarSamaDenganBentukTunggal) {
    // --baris writes the reply in pieces, without gluing it into one text
    // first: each reply must still be exactly {"hasil":…} or {"galat":…}
    // around what the single-command form prints, also for a book of
    // hundreds of rows whose texts need escaping.
    if (!std::getenv("LUMBIRA_KEYRING_AKTIF")) GTEST_SKIP() << "jalankan lewat scripts/with-keyring";
    uji::FolderSementara f;
    auto data = (f.path / "data").string();
    auto sumber = jalankan(alat() + " --data '" + data +
                           "' simpan_sumber_dana '{\"data\":{\"tahun\":2026,\"nama\":\"BOS Reguler\",\"jenis\":\"bos\","
                           "\"skema\":\"reguler\",\"saldoAwalTunai\":0,\"saldoAwalBank\":0}}'");
    ASSERT_EQ(sumber.kode, 0) << sumber.teks;
    const std::string id = sumber.teks.substr(0, sumber.teks.size() - 1);
    {
        std::ofstream masuk(f.path / "isi.txt", std::ios::binary);
        for (int i = 0; i < 300; ++i)
            masuk << json{{"perintah", "simpan_transaksi"},
                          {"argumen",
                           {{"data",
                             {{"sumberDanaId", std::stoll(id)},
                              {"tanggal", "2026-03-" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(1 + i % 28)},
                              {"jenis", "penerimaan_dana"},
                              {"kas", "bank"},
                              {"nominal", 1000 + i},
                              {"uraian", "Terima \"dana\" tahap " + std::to_string(i) + " \\ caf\xC3\xA9 " +
                                             std::string(200, 'x')}}}}}}
                         .dump()
                  << '\n';
    }
    auto isi = jalankan(alat() + " --data '" + data + "' --baris < '" + (f.path / "isi.txt").string() + "'");
    ASSERT_EQ(isi.kode, 0);
    ASSERT_EQ(isi.teks.find("galat"), std::string::npos) << isi.teks.substr(0, 2000);

    const std::pair<std::string, std::string> perintah[] = {
        {"buku_periode", R"({"sumberDanaId":)" + id + R"(,"mulai":"2026-01-01","selesai":"2026-12-31"})"},
        {"buku_bulan", R"({"sumberDanaId":)" + id + R"(,"tahun":2026,"bulan":3})"},
        {"buku_bulan", R"({"sumberDanaId":)" + id + R"(,"tahun":2026,"bulan":13})"},
        {"daftar_sumber_dana", R"({"tahun":2026})"},
        {"buku_periode", R"({"sumberDanaId":"x"})"},
    };
    std::string baris;
    std::string harap;
    for (const auto& [nama, arg] : perintah) {
        baris += R"({"perintah":")" + nama + R"(","argumen":)" + arg + "}\n";
        auto satu = jalankan(alat() + " --data '" + data + "' " + nama + " '" + arg + "'");
        ASSERT_TRUE(satu.kode == 0 || satu.kode == 1) << satu.teks;
        ASSERT_TRUE(satu.teks.ends_with("\n"));
        harap += (satu.kode == 0 ? "{\"hasil\":" : "{\"galat\":") + satu.teks.substr(0, satu.teks.size() - 1) + "}\n";
    }
    std::ofstream(f.path / "baca.txt", std::ios::binary) << baris;
    auto c = jalankan(alat() + " --data '" + data + "' --baris < '" + (f.path / "baca.txt").string() + "'");
    EXPECT_EQ(c.kode, 0);
    EXPECT_GT(c.teks.size(), 100'000u);
    EXPECT_TRUE(c.teks == harap) << c.teks.substr(0, 600) << "\n---\n" << harap.substr(0, 600);
    EXPECT_NE(c.teks.find(R"(Terima \"dana\" tahap 7 \\ café)"), std::string::npos);
}
