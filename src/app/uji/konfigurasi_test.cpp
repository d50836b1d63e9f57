// The shell's rules for every page: which "plugin:…" commands are granted, the content
// security policy, and the form of an IPC message.
#include <gtest/gtest.h>

#include "app/ipc.hpp"
#include "app/konfigurasi.hpp"

using namespace lumbira::app;

TEST(Izin, HanyaPerintahShellYangDiberikan) {
    for (auto n : {"plugin:app|version", "plugin:cetak|dokumen", "plugin:dialog|open", "plugin:dialog|save",
                   "plugin:opener|reveal_item_in_dir", "plugin:process|restart", "plugin:resources|close",
                   "plugin:updater|check", "plugin:updater|download", "plugin:updater|install",
                   "plugin:updater|download_and_install"}) {
        EXPECT_TRUE(perintah_shell_diizinkan(n)) << n;
        EXPECT_EQ(rute_perintah(n), Rute::Shell) << n;
    }
    // Message boxes, opening addresses or files, ending the process, the log,
    // window changes: refused. Look-alikes are refused too.
    for (auto n : {"plugin:dialog|message", "plugin:dialog|ask", "plugin:dialog|confirm", "plugin:opener|open_url",
                   "plugin:opener|open_path", "plugin:process|exit", "plugin:log|log", "plugin:window|close",
                   "plugin:window|set_title", "plugin:app|version ", "plugin:", "plugin:fs|read"}) {
        EXPECT_FALSE(perintah_shell_diizinkan(n)) << n;
        EXPECT_EQ(rute_perintah(n), Rute::Ditolak) << n;
    }
    EXPECT_EQ(rute_perintah("status_aplikasi"), Rute::Dispatcher);
    // Not a shell name at all: the dispatcher answers "not found" for it.
    EXPECT_EQ(rute_perintah("PLUGIN:app|version"), Rute::Dispatcher);
}

TEST(Kebijakan, LimaDirektifDanSisiSkrip) {
    EXPECT_EQ(kebijakan_dasar("pembaruan.contoh.id"),
              "default-src 'self'; connect-src 'self' https://pembaruan.contoh.id; img-src 'self' data: blob:; "
              "style-src 'self' 'unsafe-inline'; font-src 'self' data:");
    std::string_view hash[] = {"'sha256-AAA='", "'sha256-BBB='"};
    std::string k = kebijakan_halaman("h.id", "N0nce", hash);
    EXPECT_TRUE(k.ends_with("; script-src 'self' 'nonce-N0nce' 'sha256-AAA=' 'sha256-BBB='")) << k;
    // style-src reaches the page untouched: no nonce or hash beside 'unsafe-inline',
    // which would switch it off.
    auto s = k.find("style-src");
    auto e = k.find(';', s);
    EXPECT_EQ(k.substr(s, e - s), "style-src 'self' 'unsafe-inline'");
}

TEST(PesanIpc, BentukPesan) {
    auto m = baca_pesan_ipc(R"({"perintah":"status_aplikasi"})");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->perintah, "status_aplikasi");
    EXPECT_TRUE(m->argumen.is_object());
    auto n = baca_pesan_ipc(R"({"perintah":"x","argumen":{"tahun":2025}})");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->argumen["tahun"], 2025);
    for (auto t : {"", "[]", "{}", R"({"perintah":1})", R"({"perintah":"x","argumen":[1]})", "bukan json"})
        EXPECT_FALSE(baca_pesan_ipc(t)) << t;
    EXPECT_EQ(jawaban_galat_teks("Kata \"kutip\"."), R"({"galat":"Kata \"kutip\"."})");
    EXPECT_EQ(jawaban(true, "null"), R"({"hasil":null})");
}

TEST(PesanIpc, TeksArgumenApaAdanya) {
    // Duplicate keys collapse in the parsed value but survive in the text.
    auto m = baca_pesan_ipc(R"( { "x" : "a,}\"{" , "argumen" : {"data": {"a": 1, "a": [2, "}"]}} , "perintah":"simpan_rkas"})");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->teks_argumen, R"({"data": {"a": 1, "a": [2, "}"]}})");
    auto n = baca_pesan_ipc(R"({"perintah":"status_aplikasi"})");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->teks_argumen, "");
}
