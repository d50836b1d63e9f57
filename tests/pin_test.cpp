// The PIN lock through the dispatcher, with the clock set by the test: the
// lifecycle, the back-off and its survival of restarts and clock jumps, the
// reset with the recovery code, auto-lock minutes and the stored hashes.
#include <argon2.h>
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <regex>
#include <thread>
#include <vector>

#include "bantuan.hpp"
#include "jam_uji.hpp"
#include "platform/acak.hpp"

using namespace lumbira;
using uji::json;

namespace {

const std::string PIN = "246810";

std::string sisa(int n) { return "PIN salah. Sisa " + std::to_string(n) + " kali percobaan sebelum harus menunggu."; }
std::string tunggu(int d) { return "PIN salah. Tunggu " + std::to_string(d) + " detik sebelum mencoba lagi."; }
std::string coba_lagi(int d) { return "Terlalu banyak percobaan salah. Coba lagi dalam " + std::to_string(d) + " detik."; }

struct Baris {
    std::int64_t gagal, tunggu_sampai;
};

Baris baris(uji::DbUji& d) {
    auto k = d.koneksi();
    auto st = k->siapkan("SELECT gagal_berturut, tunggu_sampai FROM kunci_aplikasi WHERE id = 1");
    if (!st || !st->langkah().value_or(false)) throw std::runtime_error("tanpa baris PIN");
    return {st->i64(0), st->i64(1)};
}

std::string teks_kolom(uji::DbUji& d, const std::string& sql) {
    auto k = d.koneksi();
    auto st = k->siapkan(sql);
    if (!st || !st->langkah().value_or(false)) throw std::runtime_error("tanpa baris: " + sql);
    return st->teks(0);
}

struct PinUji : ::testing::Test {
    uji::JamUji jam;
    uji::DbUji d;
    std::string kode;
    void SetUp() override { kode = d.hasil("aktifkan_pin", {{"pin", PIN}}).get<std::string>(); }
    std::string buka(const std::string& pin) {
        auto h = d.panggil("buka_kunci", {{"pin", pin}});
        return h.sukses ? "ok" : h.galat();
    }
};

}  // namespace

TEST_F(PinUji, SiklusHidup) {
    EXPECT_TRUE(std::regex_match(kode, std::regex("[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}"))) << kode;
    EXPECT_EQ(d.galat("aktifkan_pin", {{"pin", PIN}}), "PIN sudah aktif. Gunakan Ubah PIN.");
    // Enabling does not lock; the next start or kunci_sekarang does.
    EXPECT_EQ(d.hasil("status_kunci"), json::parse(R"({"pin":{"aktif":true,"kunciOtomatisMenit":0,"tungguDetik":0},"terkunci":false})"));
    d.buka_ulang();
    EXPECT_TRUE(d.keadaan().terkunci);
    EXPECT_EQ(buka(PIN), "ok");
    ASSERT_TRUE(d.hasil("kunci_sekarang").is_null());
    EXPECT_TRUE(d.keadaan().terkunci);

    // Locked: only the lock-free four answer.
    const std::string terkunci = "Aplikasi terkunci. Masukkan PIN untuk membuka.";
    EXPECT_EQ(d.galat("aktifkan_pin", {{"pin", PIN}}), terkunci);
    EXPECT_EQ(d.galat("ubah_pin", {{"pinLama", PIN}, {"pinBaru", "135790"}}), terkunci);
    EXPECT_EQ(d.galat("matikan_pin", {{"pin", PIN}}), terkunci);
    EXPECT_EQ(d.galat("atur_kunci_otomatis", {{"menit", 5}}), terkunci);
    EXPECT_EQ(d.galat("buat_backup", json::object()), terkunci);
    EXPECT_EQ(d.galat("info_backup"), terkunci);
    EXPECT_TRUE(d.panggil("status_kunci").sukses);
    EXPECT_TRUE(d.panggil("kunci_sekarang").sukses);
    EXPECT_EQ(buka(PIN), "ok");
    EXPECT_FALSE(d.keadaan().terkunci);

    EXPECT_EQ(d.galat("ubah_pin", {{"pinLama", PIN}, {"pinBaru", "12345"}}), "PIN harus 6 digit angka.");
    EXPECT_EQ(baris(d).gagal, 0) << "a bad new PIN is refused before the old one is examined";
    ASSERT_TRUE(d.hasil("ubah_pin", {{"pinLama", PIN}, {"pinBaru", "135790"}}).is_null());
    EXPECT_EQ(buka(PIN), sisa(4));
    EXPECT_EQ(buka("135790"), "ok");
    EXPECT_EQ(d.galat("matikan_pin", {{"pin", PIN}}), sisa(4));
    ASSERT_TRUE(d.hasil("matikan_pin", {{"pin", "135790"}}).is_null());
    EXPECT_EQ(d.hasil("status_kunci")["pin"]["aktif"], false);
    EXPECT_EQ(buka(PIN), "PIN belum diaktifkan.");
    d.buka_ulang();
    EXPECT_FALSE(d.keadaan().terkunci);
    EXPECT_EQ(d.galat("aktifkan_pin", {{"pin", "12a456"}}), "PIN harus 6 digit angka.");

    // The audit trail names events, never a hash.
    EXPECT_EQ(teks_kolom(d, "SELECT group_concat(json_extract(coalesce(data_baru, data_lama), '$.peristiwa'), '|') "
                            "FROM riwayat_perubahan WHERE tabel = 'kunci_aplikasi'"),
              "PIN diaktifkan|PIN diubah|PIN dimatikan");
    EXPECT_EQ(teks_kolom(d, "SELECT count(*) FROM riwayat_perubahan WHERE coalesce(data_lama, '') || "
                            "coalesce(data_baru, '') LIKE '%argon2%'"),
              "0");
}

TEST_F(PinUji, JedaBertambahDanBertahanSaatMulaiUlang) {
    for (int n = 4; n >= 1; --n) EXPECT_EQ(buka("000000"), sisa(n));
    EXPECT_EQ(buka("000000"), tunggu(30));
    EXPECT_EQ(baris(d).tunggu_sampai, jam.sekarang_detik() + 30);
    jam.maju(10);
    // The right PIN is not examined during the wait, and nothing is counted.
    EXPECT_EQ(buka(PIN), coba_lagi(20));
    EXPECT_EQ(baris(d).gagal, 5);
    EXPECT_EQ(d.hasil("status_kunci")["pin"]["tungguDetik"], 20);
    // A restart keeps the wait: it is in the row.
    d.buka_ulang();
    EXPECT_EQ(buka(PIN), coba_lagi(20));
    for (int w : {60, 120, 240, 480, 900, 900, 900}) {
        jam.maju(1000);
        EXPECT_EQ(d.hasil("status_kunci")["pin"]["tungguDetik"], 0);
        EXPECT_EQ(buka("000000"), tunggu(w));
    }
    jam.maju(900);
    EXPECT_EQ(buka(PIN), "ok");
    EXPECT_EQ(baris(d).gagal, 0);
    EXPECT_EQ(baris(d).tunggu_sampai, 0);
}

TEST_F(PinUji, ProsesSejajarTidakMelewatiJeda) {
    // Twenty processes on one folder (here: twenty connections, one per
    // thread) try a wrong PIN at the same moment. Each entry must be counted
    // before the next is examined: five are examined, the rest wait.
    constexpr int N = 20;
    std::vector<std::unique_ptr<db::KeadaanDatabase>> keadaan;
    for (int i = 0; i < N; ++i) keadaan.push_back(db::buka_keadaan_database(d.folder.path / "data", *d.pelindung, platform::isi_acak));
    std::vector<std::string> jawaban(N);
    std::atomic<int> siap{0};
    std::vector<std::thread> utas;
    for (int i = 0; i < N; ++i)
        utas.emplace_back([&, i] {
            const json arg = {{"pin", "000000"}};
            perintah::Panggilan p{"buka_kunci", &arg, keadaan[static_cast<std::size_t>(i)].get()};
            siap.fetch_add(1);
            while (siap.load() < N) std::this_thread::yield();
            auto j = perintah::arahkan_perintah(p);
            jawaban[static_cast<std::size_t>(i)] = j ? json::parse(j->json_teks).get<std::string>() : "?";
        });
    for (auto& t : utas) t.join();
    std::map<std::string, int> hitung;
    for (const auto& j : jawaban) ++hitung[j];
    EXPECT_EQ(hitung, (std::map<std::string, int>{
                          {sisa(4), 1}, {sisa(3), 1}, {sisa(2), 1}, {sisa(1), 1}, {tunggu(30), 1}, {coba_lagi(30), N - 5}}));
    auto b = baris(d);
    EXPECT_EQ(b.gagal, 5);
    EXPECT_EQ(b.tunggu_sampai, jam.sekarang_detik() + 30);
}

TEST_F(PinUji, MasukanBukanEnamDigitDihitungSalah) {
    int n = 4;
    for (const char* salah : {"24681", "2468100", "246 10", "\xD9\xA2\xD9\xA4\xD9\xA6", "24681a"}) {
        if (n == 0) break;
        EXPECT_EQ(buka(salah), sisa(n--)) << salah;
    }
    EXPECT_EQ(baris(d).gagal, 4);
}

// A school PC whose clock ran days fast stored a wait days ahead; once the
// clock is put right, the wait is what the counter deserves, not days.
TEST_F(PinUji, JamMundurTidakMengunciBerhari) {
    for (int i = 0; i < 5; ++i) (void)buka("000000");
    const std::int64_t tiga_hari = 3 * 24 * 3600;
    {
        auto k = d.koneksi();
        ASSERT_TRUE(k->jalankan("UPDATE kunci_aplikasi SET tunggu_sampai = tunggu_sampai + " + std::to_string(tiga_hari)));
    }
    EXPECT_EQ(d.hasil("status_kunci")["pin"]["tungguDetik"], 30);
    EXPECT_EQ(buka(PIN), coba_lagi(30));
    EXPECT_EQ(baris(d).tunggu_sampai, jam.sekarang_detik() + 30);
    jam.maju(30);
    EXPECT_EQ(buka(PIN), "ok");
    // A clock set back by less than the longest wait keeps the larger number.
    for (int i = 0; i < 5; ++i) (void)buka("000000");
    jam.maju(-100);
    EXPECT_EQ(buka(PIN), coba_lagi(130));
    // Below five wrong entries the counter earns no wait, so a far-off stored
    // end lets the entry through and it is judged and counted as any other.
    jam.maju(130);
    EXPECT_EQ(buka(PIN), "ok");
    EXPECT_EQ(buka("000000"), sisa(4));
    {
        auto k = d.koneksi();
        ASSERT_TRUE(k->jalankan("UPDATE kunci_aplikasi SET tunggu_sampai = " +
                                std::to_string(jam.sekarang_detik() + tiga_hari)));
    }
    EXPECT_EQ(d.hasil("status_kunci")["pin"]["tungguDetik"], 0);
    EXPECT_EQ(buka(PIN), "ok");
    EXPECT_EQ(baris(d).gagal, 0);
    EXPECT_EQ(baris(d).tunggu_sampai, 0);
}

TEST_F(PinUji, AturUlangDenganKodePemulihan) {
    ASSERT_TRUE(d.hasil("kunci_sekarang").is_null());
    const std::string salah = "2222-2222-2222";
    EXPECT_EQ(d.galat("atur_ulang_pin", {{"kode", salah}, {"pinBaru", "135790"}}),
              "Kode pemulihan salah. Sisa 4 kali percobaan sebelum harus menunggu.");
    EXPECT_EQ(d.galat("atur_ulang_pin", {{"kode", kode}, {"pinBaru", "1357"}}), "PIN harus 6 digit angka.");
    // Code and PIN share one counter and one wait.
    for (int n = 3; n >= 1; --n) EXPECT_EQ(buka("000000"), sisa(n));
    EXPECT_EQ(d.galat("atur_ulang_pin", {{"kode", salah}, {"pinBaru", "135790"}}),
              "Kode pemulihan salah. Tunggu 30 detik sebelum mencoba lagi.");
    EXPECT_EQ(d.galat("atur_ulang_pin", {{"kode", kode}, {"pinBaru", "135790"}}), coba_lagi(30));
    jam.maju(30);

    std::string diketik;
    for (char c : kode) diketik += c == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto baru = d.hasil("atur_ulang_pin", {{"kode", " " + diketik + " "}, {"pinBaru", "135790"}}).get<std::string>();
    EXPECT_FALSE(d.keadaan().terkunci);
    EXPECT_NE(baru, kode);
    EXPECT_EQ(baris(d).gagal, 0);
    EXPECT_EQ(d.galat("atur_ulang_pin", {{"kode", kode}, {"pinBaru", "111111"}}),
              "Kode pemulihan salah. Sisa 4 kali percobaan sebelum harus menunggu.");
    EXPECT_EQ(buka(PIN), sisa(3));
    EXPECT_EQ(buka("135790"), "ok");
    EXPECT_EQ(teks_kolom(d, "SELECT json_extract(data_baru, '$.peristiwa') FROM riwayat_perubahan "
                            "WHERE tabel = 'kunci_aplikasi' ORDER BY id DESC LIMIT 1"),
              "PIN diatur ulang dengan kode pemulihan");
}

TEST_F(PinUji, MenitKunciOtomatis) {
    for (std::int64_t m : {241, -1})
        EXPECT_EQ(d.galat("atur_kunci_otomatis", {{"menit", m}}), "Waktu kunci otomatis tidak wajar.");
    for (std::int64_t m : {15, 240, 0}) {
        ASSERT_TRUE(d.hasil("atur_kunci_otomatis", {{"menit", m}}).is_null());
        EXPECT_EQ(d.hasil("status_kunci")["pin"]["kunciOtomatisMenit"], m);
    }
    ASSERT_TRUE(d.hasil("matikan_pin", {{"pin", PIN}}).is_null());
    EXPECT_EQ(d.galat("atur_kunci_otomatis", {{"menit", 5}}), "PIN belum diaktifkan.");
    EXPECT_NE(d.galat("atur_kunci_otomatis", {{"menit", 1.5}}).find("invalid args `menit`"), std::string::npos);
}

// The stored strings are plain PHC Argon2id that any conformant verifier reads.
TEST_F(PinUji, HashArgon2idSesuaiPhc) {
    auto k = d.koneksi();
    auto st = k->siapkan("SELECT pin_hash, pemulihan_hash FROM kunci_aplikasi");
    ASSERT_TRUE(st && st->langkah().value_or(false));
    const std::string pin_hash = st->teks(0), kode_hash = st->teks(1);
    const std::regex phc(R"(\$argon2id\$v=19\$m=19456,t=2,p=1\$([A-Za-z0-9+/]{22})\$([A-Za-z0-9+/]{43}))");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(pin_hash, m, phc)) << pin_hash;
    EXPECT_EQ(pin_hash.size(), 97u);
    const std::string garam_pin = m[1];
    ASSERT_TRUE(std::regex_match(kode_hash, m, phc)) << kode_hash;
    EXPECT_NE(garam_pin, std::string(m[1])) << "every hash draws its own salt";
    EXPECT_EQ(argon2id_verify(pin_hash.c_str(), PIN.data(), PIN.size()), ARGON2_OK);
    std::string normal;
    for (char c : kode)
        if (c != '-') normal += c;
    EXPECT_EQ(argon2id_verify(kode_hash.c_str(), normal.data(), normal.size()), ARGON2_OK);
    EXPECT_NE(argon2id_verify(kode_hash.c_str(), kode.data(), kode.size()), ARGON2_OK);
}

// Without the random source there is no salt and no code: the command fails
// and writes nothing, rather than hash with a fixed salt or hand out zeros.
TEST(PinAcak, SumberAcakGagalTidakMenulisApaPun) {
    uji::DbUji d;
    auto lama = platform::pasang_sumber_acak(
        [](std::span<std::uint8_t>) -> db::Hasil<void> { return std::unexpected(db::GalatAplikasi(db::GalatIo::dari_errno(ENOSYS))); });
    auto pin = d.panggil("aktifkan_pin", {{"pin", PIN}});
    auto kode = d.panggil("buat_kode_pemulihan", {{"ganti", false}});
    platform::pasang_sumber_acak(std::move(lama));
    EXPECT_FALSE(pin.sukses);
    EXPECT_FALSE(kode.sukses);
    EXPECT_EQ(kode.galat().rfind("Gagal membaca/menulis file: ", 0), 0u) << kode.galat();
    EXPECT_EQ(d.hitung("kunci_aplikasi"), 0);
    EXPECT_EQ(d.hitung("backup_kode"), 0);
    // Salt only: the code was drawn, the hash fails with its own text.
    int panggilan = 0;
    lama = platform::pasang_sumber_acak([&](std::span<std::uint8_t> b) -> db::Hasil<void> {
        if (++panggilan > 1) return std::unexpected(db::GalatAplikasi(db::GalatIo::dari_errno(EIO)));
        for (auto& x : b) x = 7;
        return {};
    });
    auto hash = d.panggil("aktifkan_pin", {{"pin", PIN}});
    platform::pasang_sumber_acak(std::move(lama));
    EXPECT_EQ(hash.galat().rfind("Database tidak bisa dibuka: gagal membuat hash: ", 0), 0u) << hash.teks;
    EXPECT_EQ(d.hitung("kunci_aplikasi"), 0);
}
