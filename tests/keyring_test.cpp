// Against the user's real Secret Service keyring; runs under
// scripts/with-keyring (make test does), skipped elsewhere.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "bantuan.hpp"
#include "db/buka.hpp"
#include "db/kunci.hpp"
#include "platform/acak.hpp"

using namespace lumbira;

TEST(Keyring, KunciDatabaseTerlindungDiKeyringAsli) {
    if (!std::getenv("LUMBIRA_KEYRING_AKTIF")) GTEST_SKIP() << "jalankan lewat scripts/with-keyring";
    uji::FolderSementara f;
    auto keyring = platform::buat_pelindung_keyring();
    {
        auto k = db::buka_database(f.path, *keyring, platform::isi_acak);
        ASSERT_TRUE(k) << k.error().pesan();
        ASSERT_TRUE(k->jalankan("CREATE TABLE t(x); INSERT INTO t VALUES (7);"));
    }
    // A second protector over the same keyring opens it again.
    auto lagi = platform::buat_pelindung_keyring();
    auto k2 = db::buka_database(f.path, *lagi, platform::isi_acak);
    ASSERT_TRUE(k2) << k2.error().pesan();
    // The blob is not the raw key, and another wrapping key cannot open it.
    auto memori = platform::buat_pelindung_memori();
    auto r = db::muat_kunci_database(f.path, true, *memori, platform::isi_acak);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().jenis(), db::GalatAplikasi::Jenis::KunciSalah);
}

namespace {

std::string keluaran(const std::string& perintah) { return uji::jalankan_proses(perintah).teks; }

}  // namespace

const std::string TIDAK_RUSAK = "Kunci database dan data tidak rusak.";

TEST(Keyring, KeyringTakTerjangkauBukanKunciSalah) {
    // The key and the data are fine; only the keyring cannot be asked. The
    // start must say so and never advise a restore.
    if (!std::getenv("LUMBIRA_KEYRING_AKTIF")) GTEST_SKIP() << "jalankan lewat scripts/with-keyring";
    uji::FolderSementara f;
    const std::string alat = std::string(LUMBIRA_BIN) + "/lumbira-perintah --data '" + (f.path / "data").string() + "'";
    ASSERT_TRUE(keluaran(alat + " info_database").starts_with("{\"lokasi\":"));

    auto tanpa_dbus = keluaran("DBUS_SESSION_BUS_ADDRESS=unix:path=/tidak/ada " + alat + " info_database");
    EXPECT_EQ(tanpa_dbus, "\"Database tidak bisa dibuka: Keyring desktop tidak bisa dihubungi (Could not connect: No "
                          "such file or directory). Masuk ke desktop dan pastikan keyring desktop berjalan dan tidak "
                          "terkunci, lalu buka lagi Lumbira. " + TIDAK_RUSAK + "\"\n");
}

TEST(Keyring, KeyringTerkunciDikenaliTanpaJendelaPrompt) {
    // A private keyring of its own (the shared one stays unlocked for the
    // other tests): an installation made while it is open, then the login
    // collection locked. Neither the installation nor a first start may read
    // as a wrong key, a Windows failure or a doubled prefix, nothing may be
    // written, and no unlock prompt may be asked for.
    if (!std::getenv("LUMBIRA_KEYRING_AKTIF")) GTEST_SKIP() << "jalankan lewat scripts/with-keyring";
    uji::FolderSementara f;
    const std::string alat = std::string(LUMBIRA_BIN) + "/lumbira-perintah";
    const std::string lama = (f.path / "lama").string(), baru = (f.path / "baru").string();
    const std::string skrip =
        alat + " --data '" + lama + "' info_database >/dev/null 2>&1 && "
        "gdbus call --session --dest org.freedesktop.secrets --object-path /org/freedesktop/secrets "
        "--method org.freedesktop.Secret.Service.Lock \"['/org/freedesktop/secrets/collection/login']\" >/dev/null && "
        "echo '== lama' && " + alat + " --data '" + lama + "' status_aplikasi 2>/dev/null; "
        "echo '== baru' && " + alat + " --data '" + baru + "' status_aplikasi 2>/dev/null; "
        "echo '== selesai'";
    std::ofstream(f.path / "kunci.sh") << skrip << "\n";
    auto h = uji::jalankan_proses("env -u LUMBIRA_KEYRING_AKTIF " LUMBIRA_SUMBER "/scripts/with-keyring sh '" +
                                  (f.path / "kunci.sh").string() + "' 2>&1");
    const std::string pesan = "\"Database tidak bisa dibuka: Keyring desktop terkunci. Buka kunci keyring desktop "
                              "(misalnya keluar lalu masuk lagi ke desktop dengan kata sandi Anda), lalu buka lagi "
                              "Lumbira. " + TIDAK_RUSAK + "\"\n";
    EXPECT_NE(h.teks.find("== lama\n" + pesan + "== baru\n" + pesan + "== selesai\n"), std::string::npos) << h.teks;
    EXPECT_EQ(h.teks.find("Prompter"), std::string::npos) << h.teks;
    EXPECT_FALSE(std::filesystem::exists(f.path / "baru" / "kunci.bin"));
    EXPECT_FALSE(std::filesystem::exists(f.path / "baru" / "kunci.tmp"));
    EXPECT_FALSE(std::filesystem::exists(f.path / "baru" / "lumbira.db"));
    EXPECT_TRUE(std::filesystem::exists(f.path / "lama" / "kunci.bin"));
}

TEST(Keyring, KunciPembungkusRusakDisebutTanpaNamaSistemLain) {
    // A wrapping key in the keyring that is no key: a first start cannot
    // protect its new key and says so in words true on this system, with
    // nothing written. A private keyring of its own, so the shared one
    // keeps its good wrapping key.
    if (!std::getenv("LUMBIRA_KEYRING_AKTIF")) GTEST_SKIP() << "jalankan lewat scripts/with-keyring";
    uji::FolderSementara f;
    const std::string alat = std::string(LUMBIRA_BIN) + "/lumbira-perintah";
    const std::string baru = (f.path / "baru").string();
    const std::string skrip =
        "printf rusak | secret-tool store --label=uji xdg:schema " LUMBIRA_APP_ID ".KunciPembungkus aplikasi "
        LUMBIRA_APP_ID " label " + std::string(platform::LABEL_ENTROPI) + " && echo '== baru' && " + alat +
        " --data '" + baru + "' status_aplikasi 2>/dev/null; echo '== selesai'";
    std::ofstream(f.path / "rusak.sh") << skrip << "\n";
    auto h = uji::jalankan_proses("env -u LUMBIRA_KEYRING_AKTIF " LUMBIRA_SUMBER "/scripts/with-keyring sh '" +
                                  (f.path / "rusak.sh").string() + "' 2>&1");
    EXPECT_NE(h.teks.find("== baru\n\"Database tidak bisa dibuka: Perlindungan kunci database gagal: kunci pembungkus "
                          "di keyring rusak\"\n== selesai\n"),
              std::string::npos)
        << h.teks;
    EXPECT_FALSE(std::filesystem::exists(f.path / "baru" / "kunci.bin"));
    EXPECT_FALSE(std::filesystem::exists(f.path / "baru" / "lumbira.db"));
}

TEST(Keyring, DaemonYangTerlambatMemegangNamaTidakMembangunkanDaemonKedua) {
    // gnome-keyring-daemon --daemonize may hand back control before it holds
    // its bus name. Here a stand-in on PATH hands back at once and starts the
    // real daemon two seconds later. A question to the Secret Service in that
    // gap would make the bus start a second daemon, one without the unlocked
    // login collection and working in the caller's own home; the session must
    // wait for the first, and leave the caller's home untouched.
    namespace fs = std::filesystem;
    uji::FolderSementara f;
    const fs::path bin = f.path / "bin", rumah = f.path / "rumah-pengguna", tanda = f.path / "daemon-dimulai";
    fs::create_directories(bin);
    fs::create_directories(rumah);
    {
        std::ofstream palsu(bin / "gnome-keyring-daemon");
        palsu << "#!/usr/bin/env bash\n"
                 "sandi=$(cat)\n"
                 "argumen=(\"${@/#--daemonize/--foreground}\")\n"
                 "PATH=${PATH#*:}\n"
                 "( sleep 2; touch '" << tanda.string() << "'\n"
                 "  printf '%s' \"$sandi\" | exec gnome-keyring-daemon \"${argumen[@]}\" ) </dev/null >/dev/null 2>&1 &\n";
    }
    fs::permissions(bin / "gnome-keyring-daemon", fs::perms::owner_all);
    const std::string data = (f.path / "data").string();
    std::ofstream(f.path / "di-dalam.sh") << LUMBIRA_BIN "/lumbira-perintah --data '" << data
                                          << "' info_database && echo \"rumah $HOME\"\n";
    auto h = uji::jalankan_proses(
        "(env -u LUMBIRA_KEYRING_AKTIF -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME "
        "-u XDG_RUNTIME_DIR HOME='" + rumah.string() + "' PATH='" + bin.string() + "':\"$PATH\" LUMBIRA_KEYRING_TUNGGU=30 "
        LUMBIRA_SUMBER "/scripts/with-keyring sh '" + (f.path / "di-dalam.sh").string() + "' 2>&1)");
    EXPECT_EQ(h.kode, 0) << h.teks;
    EXPECT_TRUE(fs::exists(tanda)) << "the stand-in daemon was not used";
    EXPECT_NE(h.teks.find("{\"lokasi\":"), std::string::npos) << h.teks;
    EXPECT_NE(h.teks.find("rumah /"), std::string::npos) << h.teks;
    EXPECT_EQ(h.teks.find("rumah " + rumah.string()), std::string::npos) << h.teks;
    EXPECT_TRUE(fs::exists(fs::path(data) / "kunci.bin"));
    // The caller's home gets nothing: no keyring folder, no runtime folder.
    std::vector<std::string> isi;
    for (auto& e : fs::recursive_directory_iterator(rumah)) isi.push_back(fs::relative(e.path(), rumah).string());
    EXPECT_EQ(isi, std::vector<std::string>{});
}
