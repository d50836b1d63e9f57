// No secret in the clear: the scanner that ends `make test` finds every
// form of a secret and nothing else, and every command that handles one
// (the key at opening, the PIN commands right and wrong, the recovery
// codes, backup, check and restore with right and wrong codes, messages
// that do not parse) keeps it out of its answers, error texts, log lines
// and tables. Only the answers that deliver a code show it.
#include <gtest/gtest.h>

#include "bantuan.hpp"
#include "commands/saluran.hpp"
#include "db/kunci.hpp"
#include "pindai.hpp"
#include "platform/acak.hpp"
#include "sekolah_contoh.hpp"

// Steps name only the fields they need.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace lumbira;
using uji::json;
namespace r = uji::rahasia;

namespace {

std::string teks_byte(std::initializer_list<int> b) {
    std::string s;
    for (int x : b) s += static_cast<char>(x);
    return s;
}

std::vector<std::string> temuan(const r::Pemindai& p, std::string_view isi) {
    std::vector<std::string> t;
    for (const auto& f : p.cari(isi))
        t.push_back(std::string(r::nama_jenis(p.daftar()[f.rahasia].jenis)) + "@" + std::to_string(f.posisi));
    return t;
}

}  // namespace

TEST(PemindaiRahasia, SetiapBentukDitemukanDanBukanRahasiaTidak) {
    std::string kunci;
    for (int i = 0; i < 32; ++i) kunci += static_cast<char>(i * 7 + 200);
    const std::string hex = r::hex_kecil(kunci);
    std::string hex_besar = hex;
    for (auto& c : hex_besar) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    r::Pemindai p({{r::Jenis::Kunci, kunci},
                   {r::Jenis::Pin, "048213"},
                   {r::Jenis::KodePin, "ABCDEFGHJKMN"},
                   {r::Jenis::KodeBackup, "2345678923456789ABCDEFGH"}});
    struct Kasus {
        std::string isi;
        std::vector<std::string> harap;
    };
    const Kasus kasus[] = {
        {"kunci " + kunci + " mentah", {"kunci database@6"}},
        {"PRAGMA key = \"x'" + hex_besar + "'\"", {"kunci database@16"}},
        {"k=" + hex, {"kunci database@2"}},
        {"b64 " + r::base64(kunci, false) + "=", {"kunci database@4"}},
        {"url " + r::base64(kunci, true), {"kunci database@4"}},
        {R"({"pin":"048213"})", {"PIN@8"}},
        {"PIN 048213.", {"PIN@4"}},
        {"Rp 10482135 dan 1048213 dan 0482130", {}},
        {teks_byte({'0', 0, '4', 0, '8', 0, '2', 0, '1', 0, '3', 0}), {"PIN@0"}},
        {"kode abcd efgh jkmn", {"kode pemulihan PIN@5"}},
        {"ABCD-EFGH-JKMN", {"kode pemulihan PIN@0"}},
        {"abcdefghjkmn", {"kode pemulihan PIN@0"}},
        {"ABCD-EFGH-JKM", {}},
        {"2345-6789-2345-6789-abcd-efgh", {"kode pemulihan backup@0"}},
        {"2345-6789-2345-6789-ABCD-EFGJ", {}},
        {"", {}},
    };
    for (const auto& k : kasus) EXPECT_EQ(temuan(p, k.isi), k.harap) << k.isi;
}

TEST(PemindaiRahasia, SelDatabaseDiperiksaKecualiKodeBackupTersimpan) {
    uji::DbUji d;
    const std::string kode = d.hasil("buat_kode_pemulihan", {{"ganti", false}}).get<std::string>();
    r::Pemindai p({{r::Jenis::KodeBackup, r::simbol_kode(kode)}, {r::Jenis::Pin, "048213"}});
    auto k = d.koneksi();
    auto bersih = r::pindai_database(*k, p);
    ASSERT_TRUE(bersih) << bersih.error().pesan();
    EXPECT_TRUE(bersih->empty());
    // The same code anywhere else, and a PIN even in the code's own column,
    // are found; a blob is read as well as a text.
    ASSERT_TRUE(k->jalankan("CREATE TABLE bocor (t TEXT, b BLOB)"));
    auto st = k->siapkan("INSERT INTO bocor VALUES (?1, CAST(?2 AS BLOB))");
    st->ikat_semua("catatan " + kode, std::string("x048213x"));
    ASSERT_TRUE(st->jalankan());
    auto ubah = k->siapkan("UPDATE backup_kode SET kode = ?1");
    ubah->ikat_teks(1, "048213-" + std::string(22, 'x'));
    ASSERT_TRUE(ubah->jalankan());
    auto kotor = r::pindai_database(*k, p);
    ASSERT_TRUE(kotor) << kotor.error().pesan();
    std::vector<std::string> tempat;
    for (const auto& t : *kotor) tempat.push_back(t.tabel + "." + t.kolom);
    EXPECT_EQ(tempat, (std::vector<std::string>{"backup_kode.kode", "bocor.t", "bocor.b"}));
}

TEST(Rahasia, PerintahBerahasiaTidakMembocorkan) {
    uji::TangkapLog log;
    uji::DbUji d;
    uji::sekolah::jalankan_setup(d);
    auto kunci = db::muat_kunci_database(d.keadaan().folder_data, true, *d.pelindung, platform::isi_acak);
    ASSERT_TRUE(kunci);

    const std::string PIN = "048213", PIN_SALAH = "913572", PIN_BARU = "264819";
    const std::string KODE_PIN_SALAH = "ABCD-EFGH-JKMN", KODE_BACKUP_SALAH = "2222-3333-4444-5555-6666-7777";
    const std::string backup = (d.folder.path / "uji.lumbira").string();
    std::vector<r::Rahasia> rahasia{{r::Jenis::Kunci, std::string(kunci->byte.begin(), kunci->byte.end())},
                                    {r::Jenis::Pin, PIN},
                                    {r::Jenis::Pin, PIN_SALAH},
                                    {r::Jenis::Pin, PIN_BARU},
                                    {r::Jenis::KodePin, r::simbol_kode(KODE_PIN_SALAH)},
                                    {r::Jenis::KodeBackup, r::simbol_kode(KODE_BACKUP_SALAH)}};

    // Each step: the message, and whether its answer is the one that
    // delivers a code (then it must be exactly that code).
    struct Langkah {
        std::string nama;
        json argumen;
        bool menyampaikan_kode = false;
        std::string teks;  // raw argument text instead of `argumen`
    };
    std::string kode_pin, kode_backup;
    auto jalankan = [&](const Langkah& l) {
        auto h = l.teks.empty() ? d.panggil(l.nama, l.argumen) : d.panggil_teks(l.nama, l.teks);
        if (l.menyampaikan_kode) {
            EXPECT_TRUE(h.sukses) << l.nama << ": " << h.teks;
            if (!h.sukses) return;
            auto kode = h.nilai.get<std::string>();
            (l.nama == "buat_kode_pemulihan" || l.nama == "ambil_kode_pemulihan" ? kode_backup : kode_pin) = kode;
            rahasia.push_back({kode.size() == 14 ? r::Jenis::KodePin : r::Jenis::KodeBackup, r::simbol_kode(kode)});
            return;
        }
        r::Pemindai p(rahasia);
        EXPECT_EQ(temuan(p, h.teks), std::vector<std::string>{}) << l.nama << ": " << h.teks;
    };

    const Langkah awal[] = {
        {"aktifkan_pin", {{"pin", PIN}}, true},
        {"aktifkan_pin", {{"pin", PIN}}},
        // A PIN of the wrong kind: its refusal names the kind, not the value.
        {"buka_kunci", {{"pin", 913572}}},
        {"ubah_pin", {{"pinLama", PIN}, {"pinBaru", 264819.0}}},
        {"buka_kunci", {}, false, R"({"pin":"048213","pin":"913572"})"},
        {"ubah_pin", {{"pinLama", PIN_SALAH}, {"pinBaru", PIN_BARU}}},
        {"ubah_pin", {{"pinLama", PIN}, {"pinBaru", "26481"}}},
        {"kunci_sekarang", json::object()},
        {"buka_kunci", {{"pin", PIN_SALAH}}},
        {"buka_kunci", {{"pin", PIN}}},
        {"ubah_pin", {{"pinLama", PIN}, {"pinBaru", PIN_BARU}}},
        {"ubah_pin", {{"pinLama", PIN_BARU}, {"pinBaru", PIN}}},
        {"matikan_pin", {{"pin", PIN_SALAH}}},
        {"kunci_sekarang", json::object()},
        {"atur_ulang_pin", {{"kode", KODE_PIN_SALAH}, {"pinBaru", PIN_BARU}}},
    };
    for (const auto& l : awal) jalankan(l);
    ASSERT_FALSE(kode_pin.empty());
    std::string diketik = kode_pin;
    for (auto& c : diketik) c = c == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string kode_pin_lama = kode_pin;
    jalankan({"atur_ulang_pin", {{"kode", diketik}, {"pinBaru", PIN}}, true});
    ASSERT_NE(kode_pin, kode_pin_lama);
    // The used code is a secret of the past: it must not show either.
    jalankan({"atur_ulang_pin", {{"kode", kode_pin_lama}, {"pinBaru", PIN}}});

    const Langkah backup_langkah[] = {
        {"buat_backup", {{"tujuan", backup}}},
        {"buat_kode_pemulihan", {{"ganti", false}}, true},
        {"buat_kode_pemulihan", {{"ganti", false}}},
        {"ambil_kode_pemulihan", json::object(), true},
        {"buat_backup", {{"tujuan", backup}}},
        {"info_backup", json::object()},
        {"periksa_backup", {{"path", backup}, {"kode", KODE_BACKUP_SALAH}}},
        {"pulihkan_backup", {{"kode", "1234"}}},
    };
    for (const auto& l : backup_langkah) jalankan(l);
    ASSERT_FALSE(kode_backup.empty());
    const Langkah pulih[] = {
        {"periksa_backup", {{"path", backup}, {"kode", kode_backup}}},
        {"pulihkan_backup", {{"kode", KODE_BACKUP_SALAH}}},
        {"pulihkan_backup", {{"kode", kode_backup}}},
        {"buka_kunci", {{"pin", PIN_SALAH}}},
        {"buka_kunci", {{"pin", PIN}}},
        {"matikan_pin", {{"pin", PIN}}},
    };
    for (const auto& l : pulih) jalankan(l);
    EXPECT_FALSE(d.hasil("status_kunci")["pin"]["aktif"].get<bool>());

    r::Pemindai p(rahasia);
    // Messages that never reach a command: their refusals quote nothing.
    for (std::string teks : {std::string(R"({"perintah":"buka_kunci","argumen":{"pin":"048213"})"),
                             std::string(R"({"perintah":"buka_kunci","argumen":["048213"]})"),
                             R"({"perintah":"atur_ulang_pin","argumen":{"kode":")" + kode_pin + std::string("\0\"}}", 4)}) {
        auto jawab = perintah::jawab_pesan(&d.keadaan(), teks);
        ASSERT_TRUE(jawab);
        EXPECT_EQ(temuan(p, *jawab), std::vector<std::string>{}) << *jawab;
    }
    for (const auto& b : log.baris) EXPECT_EQ(temuan(p, b), std::vector<std::string>{}) << b;
    auto k = d.koneksi();
    auto sel = r::pindai_database(*k, p);
    ASSERT_TRUE(sel) << sel.error().pesan();
    for (const auto& t : *sel) ADD_FAILURE() << t.tabel << "." << t.kolom << " baris " << t.baris;
}
