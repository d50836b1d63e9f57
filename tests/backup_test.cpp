// Backups through the dispatcher: the stored code and the history, writing
// a .lumbira file, checking one against this installation and restoring it
// into another data folder, and the damaged or foreign files that must be
// refused with their own texts by the check and by the restore alike.
//
// Every backup open costs a passphrase key derivation, so the school, its
// backup and the damaged files are written once for the suite.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <regex>
#include <thread>
#include <vector>

#include "bantuan.hpp"
#include "dasar/log.hpp"
#include "db/buka.hpp"
#include "db/kunci.hpp"
#include "db/migrasi/migrasi.hpp"
#include "jam_uji.hpp"
#include "platform/acak.hpp"
#include "repo/backup.hpp"
#include "repo/kode_pemulihan.hpp"
#include "sekolah_contoh.hpp"

// Fixtures name only the fields that differ from a sound backup.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace lumbira;
using uji::json;
namespace fs = std::filesystem;
namespace bk = repo::backup;

namespace {

const std::string RUSAK = "File backup rusak atau sudah diubah. Gunakan file backup lain.";
const std::string KODE_SALAH = "Kode Pemulihan salah, atau file ini bukan backup Lumbira.";
const std::string BUKAN = "File ini bukan backup Lumbira.";
const std::string LEBIH_BARU = "Backup ini dibuat oleh Lumbira versi yang lebih baru. Perbarui aplikasi dulu.";
const std::string PERIKSA_DULU = "Pilih file backup dan periksa dulu sebelum memulihkan.";
const std::string KODE_LAIN = "2222-3333-4444-5555-6666-7777";
const std::string PENUH =
    "Ruang disk penuh, jadi data tidak bisa ditulis. Kosongkan ruang disk (hapus atau pindahkan file yang tidak perlu), "
    "lalu ulangi.";
const std::string PERANGKAT =
    "Disk gagal dibaca atau ditulis (kerusakan perangkat). Cabut lalu pasang lagi flashdisk atau periksa disk, lalu "
    "ulangi; bila terus terjadi, buat backup ke disk lain.";

std::string satu(db::Koneksi& k, const std::string& sql) { return uji::teks_pertama(k, sql); }

void sql(db::Koneksi& k, const std::string& batch) {
    auto r = k.jalankan(batch);
    if (!r) throw std::runtime_error(r.error().pesan() + "\n" + batch);
}

// Every row of every table as quoted text, sorted: two databases read the
// same when these maps are equal.
std::map<std::string, std::vector<std::string>> isi_semua_tabel(db::Koneksi& k) {
    std::map<std::string, std::vector<std::string>> isi;
    std::vector<std::string> tabel;
    {
        auto st = k.siapkan("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
        while (st->langkah().value_or(false)) tabel.push_back(st->teks(0));
    }
    for (const auto& t : tabel) {
        std::string kolom;
        {
            auto st = k.siapkan("SELECT name FROM pragma_table_info(?1)");
            st->ikat_teks(1, t);
            while (st->langkah().value_or(false))
                kolom += (kolom.empty() ? "quote(\"" : " || ',' || quote(\"") + st->teks(0) + "\")";
        }
        auto st = k.siapkan("SELECT " + kolom + " FROM \"" + t + "\"");
        auto& baris = isi[t];
        while (st->langkah().value_or(false)) baris.push_back(st->teks(0));
        std::sort(baris.begin(), baris.end());
    }
    return isi;
}

struct Identitas {
    std::int64_t format = 1;
    std::int64_t versi_skema = db::VERSI_SKEMA_APLIKASI;
    std::int64_t user_version = db::VERSI_SKEMA_APLIKASI;
    std::string versi_aplikasi = "0.1.5";
    std::optional<std::string> npsn;
    std::optional<std::string> nama;
};

// A backup laid out by hand, for identities the writer never produces.
void tulis_fixture(db::Koneksi& k, const fs::path& tujuan, const std::string& kode, const Identitas& i) {
    auto st = k.siapkan("ATTACH DATABASE ?1 AS cadangan KEY ?2");
    st->ikat_semua(tujuan.string(), kode);
    if (!st->jalankan()) throw std::runtime_error("attach");
    sql(k, "SELECT sqlcipher_export('cadangan'); PRAGMA cadangan.user_version = " + std::to_string(i.user_version) +
               ";"
               "CREATE TABLE cadangan.lumbira_backup (format INTEGER NOT NULL, versi_skema INTEGER NOT NULL,"
               " versi_aplikasi TEXT NOT NULL, npsn TEXT, nama_sekolah TEXT, jumlah_transaksi INTEGER NOT NULL,"
               " dibuat_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))) STRICT;");
    auto ins = k.siapkan(
        "INSERT INTO cadangan.lumbira_backup (format, versi_skema, versi_aplikasi, npsn, nama_sekolah, "
        "jumlah_transaksi) VALUES (?1, ?2, ?3, ?4, ?5, 0)");
    ins->ikat_semua(i.format, i.versi_skema, i.versi_aplikasi, i.npsn, i.nama);
    if (!ins->jalankan()) throw std::runtime_error("identitas");
    sql(k, "DETACH DATABASE cadangan;");
}

std::string baca_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
}
void tulis_file(const fs::path& p, const std::string& isi) { std::ofstream(p, std::ios::binary) << isi; }

using uji::TangkapLog;

// Documents of the test, not of whoever runs it.
struct DokumenUji {
    uji::FolderSementara f;
    bk::PenyelesaiDokumen lama;
    DokumenUji() {
        lama = bk::pasang_penyelesai_dokumen([p = f.path] { return db::Hasil<fs::path>(p); });
    }
    ~DokumenUji() { bk::pasang_penyelesai_dokumen(std::move(lama)); }
};

struct Kasus {
    const char* nama;
    fs::path file;
    std::string kode;
    std::string pesan;  // the refusal, or the joined galat texts
    bool galat = false; // answered as galat by the check, refused by the restore
};

// The installation that makes the backups: a public school with a fund,
// three transactions, staff and a backup code.
class Backup : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s = new Bersama;
        auto& a = s->asal;
        uji::sekolah::jalankan_setup(a);
        auto sumber = a.hasil("simpan_sumber_dana", {{"data",
                                                      {{"tahun", 2026},
                                                       {"nama", "BOSP Reguler"},
                                                       {"jenis", "bos"},
                                                       {"skema", "reguler"},
                                                       {"saldoAwalTunai", 0},
                                                       {"saldoAwalBank", 0}}}})
                          .get<std::int64_t>();
        {
            auto k = a.koneksi();
            for (int i = 1; i <= 3; ++i)
                sql(*k, "INSERT INTO transaksi (sumber_dana_id, tanggal, jenis, kas, nominal, uraian) VALUES (" +
                            std::to_string(sumber) + ", '2026-02-0" + std::to_string(i) +
                            "', 'penerimaan_dana', 'bank', " + std::to_string(i * 1000000) + ", 'Dana tahap " +
                            std::to_string(i) + "')");
            sql(*k, "INSERT INTO pegawai (nama) VALUES ('Wayan'), ('Nyoman');");
        }
        s->kode = a.hasil("buat_kode_pemulihan", {{"ganti", false}}).get<std::string>();
        {
            auto k = a.koneksi();
            s->isi_asal = isi_semua_tabel(*k);
        }
        const fs::path f = s->folder.path;
        s->asli = f / "asli.lumbira";
        auto r = a.panggil("buat_backup", {{"tujuan", s->asli.string()}});
        if (!r.sukses) throw std::runtime_error(r.teks);

        const std::string isi = baca_file(s->asli);
        const std::size_t halaman = 4096;
        auto bentuk = [&](const char* nama, std::string data) {
            tulis_file(f / nama, data);
            return f / nama;
        };
        std::string balik = isi;
        balik[halaman * 3 + 100] = static_cast<char>(balik[halaman * 3 + 100] ^ 0x01);
        s->kasus.push_back({"satu byte dibalik", bentuk("balik.lumbira", balik), s->kode, RUSAK});
        s->kasus.push_back({"tiga halaman dipotong", bentuk("potong.lumbira", isi.substr(0, isi.size() - 3 * halaman)),
                            s->kode, RUSAK});
        s->kasus.push_back({"satu halaman ditambah", bentuk("tambah.lumbira", isi + std::string(halaman, '\x5a')), s->kode,
                            RUSAK});
        s->kasus.push_back({"kode salah", s->asli, KODE_LAIN, KODE_SALAH});
        {
            auto polos = db::Koneksi::buka(f / "polos.lumbira");
            sql(*polos, "CREATE TABLE lumbira_backup (format INTEGER); INSERT INTO lumbira_backup VALUES (1);");
        }
        s->kasus.push_back({"file SQLite biasa", f / "polos.lumbira", s->kode, KODE_SALAH});
        {
            auto lain = db::Koneksi::buka(f / "tanpa-identitas.lumbira");
            if (!lain->pasang_kunci_rahasia(s->kode)) throw std::runtime_error("kunci");
            sql(*lain, "CREATE TABLE t (x); INSERT INTO t VALUES (1);");
        }
        s->kasus.push_back({"tanpa tabel identitas", f / "tanpa-identitas.lumbira", s->kode, BUKAN});

        auto k = a.koneksi();
        auto fixture = [&](const char* nama, Identitas i) {
            tulis_fixture(*k, f / nama, s->kode, i);
            return f / nama;
        };
        const std::string npsn = "20512345", nama = "SD Negeri 1 Woha";
        s->kasus.push_back({"format 0", fixture("format0.lumbira", {.format = 0, .npsn = npsn, .nama = nama}), s->kode, BUKAN});
        s->kasus.push_back({"format 2", fixture("format2.lumbira", {.format = 2, .npsn = npsn, .nama = nama}), s->kode,
                            LEBIH_BARU, true});
        s->kasus.push_back({"skema 20",
                            fixture("skema20.lumbira",
                                    {.versi_skema = 20, .user_version = 20, .versi_aplikasi = "0.3.0", .npsn = npsn, .nama = nama}),
                            s->kode, "Backup ini dibuat oleh Lumbira versi yang lebih baru (0.3.0). Perbarui aplikasi dulu.", true});
        s->kasus.push_back({"format 2 dan skema 20",
                            fixture("dua.lumbira", {.format = 2, .versi_skema = 20, .user_version = 20, .versi_aplikasi = "0.3.0"}),
                            s->kode,
                            LEBIH_BARU + "\nBackup ini dibuat oleh Lumbira versi yang lebih baru (0.3.0). Perbarui aplikasi dulu.",
                            true});
        s->kasus.push_back({"skema bukan milik file", fixture("skema-beda.lumbira", {.user_version = 17, .npsn = npsn}),
                            s->kode, BUKAN});
        s->kasus.push_back({"skema 0", fixture("skema0.lumbira", {.versi_skema = 0, .user_version = 0}), s->kode, BUKAN});
        s->kasus.push_back({"sekolah lain",
                            fixture("lain.lumbira", {.npsn = "69999999", .nama = "SD Swasta Harapan"}), s->kode,
                            "Backup ini milik SD Swasta Harapan (NPSN 69999999), bukan SD Negeri 1 Woha (NPSN 20512345).",
                            true});
        s->kasus.push_back({"sekolah lain tanpa nama", fixture("lain-tanpa-nama.lumbira", {.npsn = "69999998"}), s->kode,
                            "Backup ini milik sekolah lain (NPSN 69999998), bukan SD Negeri 1 Woha (NPSN 20512345).", true});
    }
    static void TearDownTestSuite() {
        delete s;
        s = nullptr;
    }

    struct Bersama {
        uji::FolderSementara folder;
        uji::DbUji asal;
        std::string kode;
        fs::path asli;
        std::map<std::string, std::vector<std::string>> isi_asal;
        std::vector<Kasus> kasus;
    };
    static Bersama* s;
};
Backup::Bersama* Backup::s = nullptr;

}  // namespace

TEST(BackupKode, KodeDanInfoBackup) {
    uji::JamUji jam;
    uji::DbUji d;
    EXPECT_EQ(d.hasil("info_backup"),
              json::parse(R"({"adaKode":false,"kodeDibuatPada":null,"riwayat":[],"hariSejakTerakhir":null})"));
    EXPECT_EQ(d.galat("ambil_kode_pemulihan"), "Kode Pemulihan belum dibuat.");
    auto kode = d.hasil("buat_kode_pemulihan", {{"ganti", false}}).get<std::string>();
    EXPECT_TRUE(repo::kode_pemulihan::kode_backup_sah(kode)) << kode;
    EXPECT_EQ(d.galat("buat_kode_pemulihan", {{"ganti", false}}),
              "Kode Pemulihan sudah ada. Pilih \"Ganti Kode\" bila memang ingin membuat yang baru.");
    EXPECT_EQ(d.hasil("ambil_kode_pemulihan"), kode);
    jam.maju(3600);
    auto baru = d.hasil("buat_kode_pemulihan", {{"ganti", true}}).get<std::string>();
    EXPECT_NE(baru, kode);
    EXPECT_EQ(d.hasil("ambil_kode_pemulihan"), baru);
    EXPECT_EQ(d.hasil("info_backup")["kodeDibuatPada"], db::teks_waktu_utc(jam.sekarang_detik()));
    // The audit rows hold times only.
    auto k = d.koneksi();
    EXPECT_EQ(satu(*k, "SELECT count(*) FROM riwayat_perubahan WHERE tabel = 'backup_kode'"), "2");
    auto st = k->siapkan("SELECT count(*) FROM riwayat_perubahan WHERE instr(coalesce(data_lama, '') || "
                         "coalesce(data_baru, ''), ?1) OR instr(coalesce(data_lama, '') || coalesce(data_baru, ''), ?2)");
    st->ikat_semua(kode, baru);
    ASSERT_TRUE(st->langkah().value_or(false));
    EXPECT_EQ(st->i64(0), 0);
}

TEST(BackupTulis, TempatNamaDanRiwayat) {
    uji::JamUji jam;
    DokumenUji dok;
    uji::DbUji d;
    const fs::path folder = dok.f.path / "Lumbira Backup";
    EXPECT_EQ(d.galat("buat_backup", json::object()), "Kode Pemulihan belum dibuat.");
    EXPECT_FALSE(fs::exists(folder));
    auto kode = d.hasil("buat_kode_pemulihan", {{"ganti", false}}).get<std::string>();

    std::string cap;
    {
        auto k = d.koneksi();
        cap = satu(*k, "SELECT strftime('%Y%m%d-%H%M%S', " + std::to_string(jam.sekarang_detik()) +
                           ", 'unixepoch', 'localtime')");
    }
    const fs::path bawaan = folder / ("lumbira-sekolah-" + cap + ".lumbira");
    EXPECT_EQ(d.hasil("saran_backup"), json({{"path", bawaan.string()}, {"folder", folder.string()}}));
    EXPECT_FALSE(fs::exists(folder)) << "the suggestion creates nothing";

    // Absent, null and blank all mean the default place; the folder is made.
    auto r = d.hasil("buat_backup", json::object());
    EXPECT_EQ(r["lokasi"], bawaan.string());
    EXPECT_EQ(r["namaFile"], bawaan.filename().string());
    EXPECT_EQ(r["versiSkema"], 19);
    EXPECT_EQ(r["ukuranByte"], static_cast<std::int64_t>(fs::file_size(bawaan)));
    EXPECT_EQ(r["dibuatPada"], db::teks_waktu_utc(jam.sekarang_detik()));
    EXPECT_EQ(d.hasil("buat_backup", {{"tujuan", nullptr}})["lokasi"], bawaan.string());
    EXPECT_EQ(d.hasil("buat_backup", {{"tujuan", "  \t "}})["lokasi"], bawaan.string());

    // Without a school row the identity holds NULL for both.
    auto id = bk::periksa_isi_backup(bawaan, kode);
    ASSERT_TRUE(id) << id.error().pesan();
    EXPECT_FALSE(id->npsn);
    EXPECT_FALSE(id->nama_sekolah);
    EXPECT_EQ(id->format, 1);
    // The grouped code is the passphrase, not its 24 symbols alone.
    std::string tanpa_strip;
    for (char c : kode)
        if (c != '-') tanpa_strip += c;
    {
        auto k = db::Koneksi::buka(bawaan, true);
        ASSERT_TRUE(k->pasang_kunci_rahasia(tanpa_strip));
        EXPECT_FALSE(k->jalankan("SELECT count(*) FROM sqlite_master"));
    }

    const fs::path sendiri = dok.f.path / "flash" / "arsip";
    struct Tujuan {
        std::string diberi;
        fs::path jadi;
    };
    for (const auto& t : std::vector<Tujuan>{{(sendiri / "data.db").string(), sendiri / "data.lumbira"},
                                            {(sendiri / "data.LUMBIRA").string(), sendiri / "data.lumbira"},
                                            {std::string(" ").append((sendiri / "tanpa-akhiran").string()).append(" "), sendiri / "tanpa-akhiran.lumbira"}}) {
        auto h = d.panggil("buat_backup", {{"tujuan", t.diberi}});
        ASSERT_TRUE(h.sukses) << t.diberi << " " << h.teks;
        EXPECT_EQ(h.nilai["lokasi"], t.jadi.string());
        EXPECT_TRUE(fs::exists(t.jadi));
    }
    // A temporary file left by a broken run goes first.
    tulis_file(sendiri / "data.lumbira.sementara", "sisa");
    jam.maju(60);
    ASSERT_TRUE(d.panggil("buat_backup", {{"tujuan", (sendiri / "data.lumbira").string()}}).sukses);
    EXPECT_FALSE(fs::exists(sendiri / "data.lumbira.sementara"));

    auto info = d.hasil("info_backup");
    EXPECT_EQ(info["riwayat"].size(), 7u);
    EXPECT_EQ(info["riwayat"][0]["lokasi"], (sendiri / "data.lumbira").string());
    EXPECT_EQ(info["riwayat"][1]["lokasi"], (sendiri / "tanpa-akhiran.lumbira").string()) << "same second: later id first";
    EXPECT_EQ(info["hariSejakTerakhir"], 0);
    jam.maju(47 * 3600);
    EXPECT_EQ(d.hasil("info_backup")["hariSejakTerakhir"], 1);
    for (const auto& e : fs::directory_iterator(sendiri))
        EXPECT_FALSE(e.path().string().ends_with(".sementara")) << e.path();
    // Only the backup's own file is written without a flush per commit; the
    // live data, on the same connection, keeps every commit's flush.
    {
        auto k = d.koneksi();
        EXPECT_EQ(satu(*k, "PRAGMA main.synchronous"), "2");
    }
}

TEST(BackupTulis, DokumenTakDitemukanDanSepuluhRiwayatTerbaru) {
    uji::DbUji d;
    ASSERT_TRUE(d.panggil("buat_kode_pemulihan", {{"ganti", false}}).sukses);
    auto lama = bk::pasang_penyelesai_dokumen(
        [] { return db::Hasil<fs::path>(std::unexpected(db::GalatAplikasi::validasi("HOME tidak diatur"))); });
    auto saran = d.panggil("saran_backup");
    auto buat = d.panggil("buat_backup", json::object());
    bk::pasang_penyelesai_dokumen(std::move(lama));
    EXPECT_EQ(saran.galat(), "Folder Dokumen tidak ditemukan: HOME tidak diatur");
    EXPECT_EQ(buat.galat(), "Folder Dokumen tidak ditemukan: HOME tidak diatur");
    auto k = d.koneksi();
    for (int i = 1; i <= 11; ++i)
        sql(*k, "INSERT INTO backup_riwayat (nama_file, lokasi, ukuran_byte, versi_skema, dibuat_pada) VALUES ('b" +
                    std::to_string(i) + "', '/x', 1, 18, '2026-01-" + (i < 10 ? "0" : "") + std::to_string(i) + "T00:00:00Z')");
    k.lepas();
    auto info = d.hasil("info_backup");
    ASSERT_EQ(info["riwayat"].size(), 10u);
    EXPECT_EQ(info["riwayat"][0]["namaFile"], "b11");
    EXPECT_EQ(info["riwayat"][9]["namaFile"], "b2");
}

// Nothing is written when the stored code could not key a file properly or
// the file could never be restored.
TEST(BackupTulis, KodeTersimpanTidakSahDanUkuranDiAtasBatas) {
    DokumenUji dok;
    uji::DbUji d;
    ASSERT_TRUE(d.panggil("buat_kode_pemulihan", {{"ganti", false}}).sukses);
    const fs::path tujuan = dok.f.path / "a.lumbira";
    {
        auto k = d.koneksi();
        auto r = bk::tulis_backup(*k, tujuan, db::sekarang_detik(), {.ukuran_maks = 64 * 1024});
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().pesan(),
                  "Data terlalu besar untuk satu file backup (lebih dari 0 MiB): file sebesar itu tidak bisa dipulihkan. "
                  "Backup dibatalkan.");
    }
    EXPECT_TRUE(fs::is_empty(dok.f.path));
    for (const char* kode : {"-----------------------------", "abcd-efgh-jkmn-pqrs-tuvw-xyz2", "ABCD EFGH JKMN PQRS TUVW XYZ2"}) {
        {
            auto k = d.koneksi();
            auto st = k->siapkan("UPDATE backup_kode SET kode = ?1");
            st->ikat_semua(std::string(kode));
            ASSERT_TRUE(st->jalankan());
        }
        EXPECT_EQ(d.galat("buat_backup", {{"tujuan", tujuan.string()}}),
                  "Kode Pemulihan yang tersimpan tidak sah. Buat kode baru dengan \"Ganti Kode\" sebelum membuat backup.")
            << kode;
    }
    EXPECT_TRUE(fs::is_empty(dok.f.path));
    EXPECT_EQ(d.hitung("backup_riwayat"), 0);
}

// Whatever fails after the attach, the backup is detached and its temporary
// file removed, so the next backup in the same process works.
TEST(BackupTulis, PenjagaMelepasLampiranDiSetiapJalur) {
    DokumenUji dok;
    uji::DbUji d;
    auto kode = d.hasil("buat_kode_pemulihan", {{"ganti", false}}).get<std::string>();
    const fs::path tujuan = dok.f.path / "a.lumbira";
    auto gagal = [](const char* t) {
        return [t]() -> std::optional<db::GalatAplikasi> { return db::GalatAplikasi(db::GalatSql{5, t}); };
    };
    struct Jalur {
        const char* nama;
        bk::KaitanBackup kaitan;
        std::string pesan;  // empty: the backup succeeds
    };
    int sisa_gagal = 0;
    std::vector<Jalur> jalur;
    jalur.push_back({"lepas gagal sekali, diulang", {.lepas = [&]() -> std::optional<db::GalatAplikasi> {
                         if (sisa_gagal-- > 0) return db::GalatAplikasi(db::GalatSql{5, "database cadangan is locked"});
                         return std::nullopt;
                     }}, ""});
    jalur.push_back({"lepas selalu gagal", {.lepas = gagal("database cadangan is locked")}, "database cadangan is locked"});
    jalur.push_back({"ekspor gagal", {.ekspor = gagal("disk I/O error")}, "disk I/O error"});
    jalur.push_back({"ekspor dan lepas gagal", {.ekspor = gagal("disk I/O error"), .lepas = gagal("database cadangan is locked")},
                     "database cadangan is locked"});
    for (auto& j : jalur) {
        SCOPED_TRACE(j.nama);
        sisa_gagal = 1;
        TangkapLog log;
        {
            auto k = d.koneksi();
            bk::OpsiTulis opsi;
            opsi.kaitan = &j.kaitan;
            opsi.buka_ulang = [&d] { return db::buka_database(d.keadaan().folder_data, *d.pelindung, platform::isi_acak); };
            auto r = bk::tulis_backup(*k, tujuan, db::sekarang_detik(), opsi);
            EXPECT_EQ(r ? std::string() : r.error().pesan(), j.pesan);
            EXPECT_EQ(satu(*k, "SELECT count(*) FROM pragma_database_list WHERE name = 'cadangan'"), "0");
            if (!r) {
                EXPECT_EQ(r.error().pesan().find(kode), std::string::npos);
            }
        }
        for (const auto& b : log.baris) EXPECT_EQ(b.find(kode), std::string::npos) << b;
        EXPECT_FALSE(fs::exists(dok.f.path / "a.lumbira.sementara"));
        EXPECT_EQ(fs::exists(tujuan), j.pesan.empty());
        fs::remove(tujuan);
        auto lagi = d.panggil("buat_backup", {{"tujuan", tujuan.string()}});
        EXPECT_TRUE(lagi.sukses) << lagi.teks;
        EXPECT_TRUE(bk::periksa_isi_backup(tujuan, kode));
        fs::remove(tujuan);
    }
}

// A file changed on disk between the export and the check after writing is
// refused and nothing is kept: a changed salt as a wrong code (the code
// derives another key), a changed page as damaged.
TEST(BackupTulis, FileDiubahSebelumDiperiksaDitolak) {
    DokumenUji dok;
    uji::DbUji d;
    auto kode = d.hasil("buat_kode_pemulihan", {{"ganti", false}}).get<std::string>();
    const fs::path tujuan = dok.f.path / "a.lumbira";
    const fs::path sementara = dok.f.path / "a.lumbira.sementara";
    struct Ubah {
        const char* nama;
        std::streamoff letak;
        std::string pesan;
    };
    for (const auto& u : {Ubah{"garam", 3, KODE_SALAH}, Ubah{"halaman 2", 4096 + 100, RUSAK}}) {
        SCOPED_TRACE(u.nama);
        bool diubah = false;
        bk::KaitanBackup kaitan{.lepas = [&]() -> std::optional<db::GalatAplikasi> {
            if (diubah) return std::nullopt;
            std::fstream f(sementara, std::ios::in | std::ios::out | std::ios::binary);
            f.seekg(u.letak);
            char c = 0;
            f.get(c);
            f.seekp(u.letak);
            f.put(static_cast<char>(c ^ 0x5a));
            diubah = bool(f);
            return std::nullopt;
        }};
        auto k = d.koneksi();
        bk::OpsiTulis opsi;
        opsi.kaitan = &kaitan;
        auto r = bk::tulis_backup(*k, tujuan, db::sekarang_detik(), opsi);
        ASSERT_TRUE(diubah);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().pesan(), u.pesan);
        EXPECT_FALSE(fs::exists(tujuan));
        EXPECT_FALSE(fs::exists(sementara));
        EXPECT_EQ(satu(*k, "SELECT count(*) FROM backup_riwayat"), "0");
    }
    // Unchanged, the same path writes a backup that opens with the code.
    auto k = d.koneksi();
    auto r = bk::tulis_backup(*k, tujuan, db::sekarang_detik(), {});
    ASSERT_TRUE(r) << r.error().pesan();
    EXPECT_TRUE(bk::periksa_isi_backup(tujuan, kode));
}

// The restore's export binds its raw key: an engine failure of the attach
// or a failure of the export shows neither key nor code.
TEST(BackupTulis, GagalLampirAtauEksporTidakMembocorkanRahasia) {
    uji::FolderSementara f;
    uji::DbUji d;
    auto kode = d.hasil("buat_kode_pemulihan", {{"ganti", false}}).get<std::string>();
    const fs::path backup = f.path / "b.lumbira";
    ASSERT_TRUE(d.panggil("buat_backup", {{"tujuan", backup.string()}}).sukses);
    const std::string hex = "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF";
    bk::KaitanBackup gagal_ekspor{.ekspor = [] { return std::optional(db::GalatAplikasi(db::GalatSql{1, "SQL logic error"})); }};
    struct Jalan {
        fs::path tujuan;
        const bk::KaitanBackup* kaitan;
    };
    for (const auto& j : std::vector<Jalan>{{f.path / "tidak-ada" / "baru.db", nullptr}, {f.path / "baru.db", &gagal_ekspor}}) {
        TangkapLog log;
        auto r = bk::ekspor_backup_ke_file_baru(backup, kode, j.tujuan, hex, j.kaitan);
        ASSERT_FALSE(r);
        const std::string teks = r.error().pesan() + " " + r.error().diagnostik();
        EXPECT_EQ(teks.find(hex), std::string::npos) << teks;
        EXPECT_EQ(teks.find(kode), std::string::npos) << teks;
        for (const auto& b : log.baris) {
            EXPECT_EQ(b.find(hex), std::string::npos) << b;
            EXPECT_EQ(b.find(kode), std::string::npos) << b;
        }
        EXPECT_FALSE(fs::exists(j.tujuan));
    }
}

// A backup made in one data folder, checked with its code and restored into
// a second folder with another key file: every table reads the same.
TEST_F(Backup, DipulihkanKeFolderLainDenganKunciLain) {
    uji::DbUji b;
    ASSERT_NE(b.folder.path, s->asal.folder.path);
    auto cek = b.hasil("periksa_backup", {{"path", s->asli.string()}, {"kode", s->kode}});
    EXPECT_EQ(cek["isi"]["format"], 1);
    EXPECT_EQ(cek["isi"]["versiSkema"], 19);
    EXPECT_EQ(cek["isi"]["npsn"], "20512345");
    EXPECT_EQ(cek["isi"]["namaSekolah"], "SD Negeri 1 Woha");
    EXPECT_EQ(cek["isi"]["jumlahTransaksi"], 3);
    EXPECT_EQ(cek["galat"], json::array());
    EXPECT_EQ(cek["peringatan"], json::array());
    const fs::path salinan = b.keadaan().folder_data / "pulih-sementara.lumbira";
    EXPECT_TRUE(fs::exists(salinan));

    auto pengaman = b.hasil("pulihkan_backup", {{"kode", s->kode}}).get<std::string>();
    EXPECT_TRUE(std::regex_search(pengaman, std::regex(R"(/lumbira\.db\.sebelum-pulih-[0-9]{8}-[0-9]{6}\.bak$)"))) << pengaman;
    EXPECT_TRUE(fs::exists(pengaman));
    EXPECT_FALSE(fs::exists(salinan));
    // Every table as in the backup; the history also holds the backup
    // itself, at the time it was made.
    auto harap = s->isi_asal;
    const auto riwayat = b.hasil("info_backup")["riwayat"];
    ASSERT_FALSE(riwayat.empty());
    EXPECT_EQ(riwayat[0]["namaFile"], s->asli.filename().string());
    EXPECT_EQ(riwayat[0]["lokasi"], s->asli.string());
    EXPECT_EQ(riwayat[0]["ukuranByte"], static_cast<std::int64_t>(fs::file_size(s->asli)));
    EXPECT_EQ(riwayat[0]["dibuatPada"], cek["isi"]["dibuatPada"]);
    EXPECT_FALSE(b.hasil("info_backup")["hariSejakTerakhir"].is_null());
    {
        auto k = b.koneksi();
        auto isi = isi_semua_tabel(*k);
        ASSERT_EQ(isi["backup_riwayat"].size(), harap["backup_riwayat"].size() + 1);
        isi.erase("backup_riwayat");
        harap.erase("backup_riwayat");
        EXPECT_EQ(isi, harap);
    }
    b.buka_ulang();
    {
        auto k = b.koneksi();
        auto isi = isi_semua_tabel(*k);
        isi.erase("backup_riwayat");
        EXPECT_EQ(isi, harap);
    }

    // A second restore keeps a safety copy of its own; now the books hold
    // transactions, and the check says they will be replaced.
    cek = b.hasil("periksa_backup", {{"path", s->asli.string()}, {"kode", s->kode}});
    EXPECT_EQ(cek["peringatan"],
              json::array({"Semua data di Lumbira saat ini (3 transaksi) akan diganti isi backup. Salinan data saat ini "
                           "disimpan dulu sebagai pengaman."}));
    auto kedua = b.hasil("pulihkan_backup", {{"kode", s->kode}}).get<std::string>();
    EXPECT_NE(kedua, pengaman);
    EXPECT_TRUE(fs::exists(pengaman));
    EXPECT_TRUE(fs::exists(kedua));
    EXPECT_EQ(b.galat("pulihkan_backup", {{"kode", s->kode}}), PERIKSA_DULU);
}

TEST_F(Backup, FileRusakDanAsingDitolakOlehPeriksaDanPulihkan) {
    auto& a = s->asal;
    const fs::path salinan = a.keadaan().folder_data / "pulih-sementara.lumbira";
    for (const auto& c : s->kasus) {
        SCOPED_TRACE(c.nama);
        auto h = a.panggil("periksa_backup", {{"path", c.file.string()}, {"kode", c.kode}});
        if (c.galat) {
            ASSERT_TRUE(h.sukses) << h.teks;
            std::string gabung;
            for (const auto& g : h.nilai["galat"]) {
                if (!gabung.empty()) gabung += '\n';
                gabung += g.get<std::string>();
            }
            EXPECT_EQ(gabung, c.pesan);
            EXPECT_TRUE(fs::exists(salinan));
        } else {
            EXPECT_EQ(h.galat(), c.pesan);
            EXPECT_FALSE(fs::exists(salinan)) << "a failed check leaves no verified copy";
        }
        // The restore checks the copy again itself, whatever put it there.
        fs::copy_file(c.file, salinan, fs::copy_options::overwrite_existing);
        EXPECT_EQ(a.galat("pulihkan_backup", {{"kode", c.kode}}), c.pesan);
        EXPECT_TRUE(fs::exists(salinan)) << "a refused restore keeps the copy";
    }
    fs::remove(salinan);
    auto k = a.koneksi();
    EXPECT_EQ(isi_semua_tabel(*k)["transaksi"], s->isi_asal["transaksi"]);
    for (const auto& e : fs::directory_iterator(a.keadaan().folder_data))
        EXPECT_FALSE(e.path().filename().string().starts_with("lumbira.db.sebelum-pulih-")) << e.path();
}

TEST_F(Backup, UjiAwalSebelumFileDisentuh) {
    uji::DbUji b;
    const std::string kode24 = "Kode Pemulihan harus 24 huruf/angka (mis. ABCD-EFGH-\xE2\x80\xA6).";
    const fs::path f = s->folder.path;
    tulis_file(f / "kosong.lumbira", "");
    {
        std::ofstream(f / "besar.lumbira").put('x');
        fs::resize_file(f / "besar.lumbira", bk::UKURAN_MAKS + 1);
    }
    struct Kasus {
        std::string path, kode, pesan;
    };
    b.keadaan().terkunci.kunci();  // the code and file tests come before the lock test
    for (const auto& c : std::vector<Kasus>{{s->asli.string(), s->kode.substr(0, 28), kode24},
                                           {(f / "tidak-ada.lumbira").string(), s->kode, "File backup tidak ditemukan."},
                                           {f.string(), s->kode, "File backup tidak ditemukan."},
                                           {(f / "kosong.lumbira").string(), s->kode, "Ukuran file backup tidak wajar."},
                                           {(f / "besar.lumbira").string(), s->kode, "Ukuran file backup tidak wajar."},
                                           {s->asli.string(), s->kode, "Aplikasi terkunci. Masukkan PIN untuk membuka."}})
        EXPECT_EQ(b.galat("periksa_backup", {{"path", c.path}, {"kode", c.kode}}), c.pesan) << c.path;
    EXPECT_EQ(b.galat("pulihkan_backup", {{"kode", "ABCD"}}), "Kode Pemulihan tidak sah.");
    EXPECT_EQ(b.galat("pulihkan_backup", {{"kode", s->kode}}), "Aplikasi terkunci. Masukkan PIN untuk membuka.");
    b.keadaan().terkunci.buka();
    EXPECT_EQ(b.galat("pulihkan_backup", {{"kode", s->kode}}), PERIKSA_DULU);
    fs::remove(f / "besar.lumbira");
}

// A backup of the previous schema warns, restores and is migrated on opening.
TEST_F(Backup, SkemaLamaDiperingatkanLaluDimigrasi) {
    uji::FolderSementara f;
    auto sumber = db::Koneksi::buka(f.path / "sumber.db");
    ASSERT_TRUE(sumber->pasang_kunci_rahasia("sumber") && sumber->jalankan("PRAGMA foreign_keys = ON;"));
    ASSERT_TRUE(db::jalankan_migrasi(*sumber, db::daftar_migrasi().first(17)));
    sql(*sumber, "INSERT INTO pegawai (nama) VALUES ('Ketut')");
    tulis_fixture(*sumber, f.path / "v17.lumbira", s->kode, {.versi_skema = 17, .user_version = 17});
    uji::DbUji b;
    auto cek = b.hasil("periksa_backup", {{"path", (f.path / "v17.lumbira").string()}, {"kode", s->kode}});
    EXPECT_EQ(cek["galat"], json::array());
    EXPECT_EQ(cek["peringatan"],
              json::array({"Backup dari versi Lumbira yang lebih lama; struktur datanya akan diperbarui otomatis."}));
    ASSERT_TRUE(b.panggil("pulihkan_backup", {{"kode", s->kode}}).sukses);
    auto k = b.koneksi();
    EXPECT_EQ(satu(*k, "PRAGMA user_version"), "19");
    EXPECT_EQ(satu(*k, "SELECT group_concat(nama) FROM pegawai"), "Ketut");
    EXPECT_EQ(satu(*k, "SELECT count(*) FROM sqlite_schema WHERE name = 'lumbira_backup'"), "0");
}

// Pages that decrypt and pass their HMAC, but an index that no longer fits
// its table: only the b-tree check sees it, and the file is refused.
TEST(BackupPeriksa, StrukturRusakDenganHalamanUtuhDitolak) {
    uji::FolderSementara f;
    uji::DbUji d;
    auto kode = d.hasil("buat_kode_pemulihan", {{"ganti", false}}).get<std::string>();
    const fs::path backup = f.path / "struktur.lumbira";
    ASSERT_TRUE(d.panggil("buat_backup", {{"tujuan", backup.string()}}).sukses);
    {
        auto k = bk::buka_file_backup(backup, kode, true);
        ASSERT_TRUE(k) << k.error().pesan();
        sql(*k, "CREATE INDEX uji_rusak ON lumbira_backup (npsn); PRAGMA writable_schema = ON;"
                "UPDATE sqlite_schema SET sql = 'CREATE INDEX uji_rusak ON lumbira_backup (versi_aplikasi)'"
                " WHERE name = 'uji_rusak'; PRAGMA writable_schema = OFF;");
    }
    {
        auto k = bk::buka_file_backup(backup, kode, false);
        ASSERT_TRUE(k) << k.error().pesan();
        auto st = k->siapkan("PRAGMA cipher_integrity_check");
        ASSERT_TRUE(st);
        EXPECT_FALSE(st->langkah().value_or(true)) << "halaman rusak";
        EXPECT_NE(satu(*k, "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(satu(*k, "SELECT format FROM lumbira_backup"), "1");
    }
    auto r = bk::periksa_isi_backup(backup, kode);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().pesan(), RUSAK);
    EXPECT_EQ(d.galat("periksa_backup", {{"path", backup.string()}, {"kode", kode}}), RUSAK);
    EXPECT_FALSE(fs::exists(d.keadaan().folder_data / "pulih-sementara.lumbira"));
}

// The check's copy cut short leaves nothing behind: neither a partial copy
// that the restore would call damaged, nor the copy of an earlier check
// standing in for the file just chosen. A disk that fills up says so,
// whether its last write took part of the bytes or none; only a failing
// device is called one.
TEST(BackupPeriksa, SalinanGagalTidakMeninggalkanSisa) {
    uji::FolderSementara f;
    uji::DbUji d;
    auto kode = d.hasil("buat_kode_pemulihan", {{"ganti", false}}).get<std::string>();
    const fs::path backup = f.path / "b.lumbira";
    ASSERT_TRUE(d.panggil("buat_backup", {{"tujuan", backup.string()}}).sukses);
    const fs::path folder = d.keadaan().folder_data;
    struct Disk {
        const char* nama;
        db::TulisBerkas tulis;
        std::string pesan;
    };
    // Takes half of the first write, then what the disk answers after it.
    auto setengah_lalu = [](ssize_t lalu, int e) {
        return [lalu, e, n = 0](int fd, const void* p, std::size_t len) mutable -> ssize_t {
            if (n++ == 0) return ::write(fd, p, len / 2);
            errno = e;
            return lalu;
        };
    };
    const std::vector<Disk> disk = {
        {"penuh, tulisan terakhir kosong", setengah_lalu(0, 0), "Gagal membaca/menulis file: " + PENUH + " (No space left on device (os error 28))"},
        {"penuh, ENOSPC", setengah_lalu(-1, ENOSPC), "Gagal membaca/menulis file: " + PENUH + " (No space left on device (os error 28))"},
        {"kuota habis", setengah_lalu(-1, EDQUOT), "Gagal membaca/menulis file: " + PENUH + " (Disk quota exceeded (os error 122))"},
        {"perangkat rusak", setengah_lalu(-1, EIO), "Gagal membaca/menulis file: " + PERANGKAT + " (Input/output error (os error 5))"},
    };
    for (const auto& c : disk) {
        SCOPED_TRACE(c.nama);
        ASSERT_TRUE(d.panggil("periksa_backup", {{"path", backup.string()}, {"kode", kode}}).sukses);
        ASSERT_TRUE(fs::exists(folder / "pulih-sementara.lumbira"));
        bk::KaitanBackup kaitan{.tulis_salinan = c.tulis};
        auto r = bk::periksa_backup(d.keadaan(), backup.string(), kode, &kaitan);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().pesan(), c.pesan);
        for (const auto& e : fs::directory_iterator(folder))
            EXPECT_FALSE(e.path().filename().string().starts_with("pulih-sementara")) << e.path();
        EXPECT_EQ(d.galat("pulihkan_backup", {{"kode", kode}}), PERIKSA_DULU);
    }
    // With room again the same file checks and restores.
    ASSERT_TRUE(d.panggil("periksa_backup", {{"path", backup.string()}, {"kode", kode}}).sukses);
    EXPECT_TRUE(d.panggil("pulihkan_backup", {{"kode", kode}}).sukses);
}

namespace {

// A thread's signal to another: set once, waited for.
struct Tanda {
    std::mutex m;
    std::condition_variable cv;
    bool nyala = false;
    void nyalakan() {
        {
            std::lock_guard g(m);
            nyala = true;
        }
        cv.notify_all();
    }
    void tunggu() {
        std::unique_lock g(m);
        cv.wait(g, [&] { return nyala; });
    }
};

// Another process's save on the same folder: it takes the write lock and
// holds it until `lepas` is given.
struct PenulisLain {
    Tanda mulai, lepas;
    std::thread t;
    explicit PenulisLain(db::Koneksi& lain)
        : t([this, &lain] {
              sql(lain, "BEGIN IMMEDIATE; INSERT INTO pengaturan (kunci, nilai) VALUES ('tempat_ttd', 'Woha')"
                        " ON CONFLICT (kunci) DO UPDATE SET nilai = substr(excluded.nilai || '.', 1, 40);");
              mulai.nyalakan();
              lepas.tunggu();
              sql(lain, "COMMIT;");
          }) {
        mulai.tunggu();
    }
    ~PenulisLain() {
        lepas.nyalakan();
        t.join();
    }
};

}  // namespace

// A second process on the folder holds the write lock: the backup waits for
// it, and one that gives up leaves no file at its target and no history
// row. Each hold ends on an event (the backup seen waiting, the backup's
// answer), never after a time, so a slow export changes nothing.
TEST(BackupTulis, MenungguDatabaseSibukDanGagalTanpaSisa) {
    uji::FolderSementara f;
    uji::DbUji d;
    ASSERT_TRUE(d.panggil("buat_kode_pemulihan", {{"ganti", false}}).sukses);
    const fs::path folder = d.keadaan().folder_data;
    auto kunci = db::muat_kunci_database(folder, true, *d.pelindung, platform::isi_acak);
    ASSERT_TRUE(kunci);
    auto lain = db::buka_dengan_kunci(folder / "lumbira.db", *kunci);
    ASSERT_TRUE(lain) << lain.error().pesan();

    // Whether the backup has met another writer's lock and is asking again;
    // the test's own busy handler, retrying as the engine's timeout would.
    struct Sibuk {
        std::atomic<bool> terlihat{false};
        Tanda* lepas = nullptr;
    } sibuk;
    {
        auto k = d.koneksi();
        sqlite3_busy_handler(
            k->mentah(),
            [](void* p, int kali) {
                auto* s = static_cast<Sibuk*>(p);
                if (!s->terlihat.exchange(true) && s->lepas) s->lepas->nyalakan();
                sqlite3_sleep(1);
                return kali < 60000 ? 1 : 0;
            },
            &sibuk);
    }

    // The other writer lets go once the backup has met its lock: the backup
    // waited and then succeeded.
    {
        PenulisLain penulis(*lain);
        sibuk.lepas = &penulis.lepas;
        auto h = d.panggil("buat_backup", {{"tujuan", (f.path / "tunggu.lumbira").string()}});
        sibuk.lepas = nullptr;
        ASSERT_TRUE(h.sukses) << h.galat();
        EXPECT_TRUE(sibuk.terlihat);
    }
    EXPECT_TRUE(fs::exists(f.path / "tunggu.lumbira"));
    EXPECT_EQ(d.hasil("info_backup")["riwayat"].size(), 1u);

    // Short saves one after another all through the export and the checks,
    // until the backup waits for its history row.
    for (int i = 0; i < 3; ++i) {
        sibuk.terlihat = false;
        std::thread t([&] {
            while (!sibuk.terlihat)
                sql(*lain, "BEGIN IMMEDIATE; INSERT INTO pengaturan (kunci, nilai) VALUES ('tempat_ttd', 'Woha')"
                           " ON CONFLICT (kunci) DO UPDATE SET nilai = substr(excluded.nilai || '.', 1, 40); COMMIT;");
        });
        auto h = d.panggil("buat_backup", {{"tujuan", (f.path / ("ramai-" + std::to_string(i) + ".lumbira")).string()}});
        sibuk.terlihat = true;
        t.join();
        EXPECT_TRUE(h.sukses) << h.galat();
    }
    EXPECT_EQ(d.hasil("info_backup")["riwayat"].size(), 4u);

    // Waiting is bounded: a writer that holds on until the backup has
    // answered makes it fail, and the failure leaves nothing behind.
    {
        auto k = d.koneksi();
        sql(*k, "PRAGMA busy_timeout = 300;");
    }
    {
        PenulisLain penulis(*lain);
        auto h = d.panggil("buat_backup", {{"tujuan", (f.path / "gagal.lumbira").string()}});
        ASSERT_FALSE(h.sukses);
        EXPECT_NE(h.galat().find("locked"), std::string::npos) << h.galat();
    }
    for (const auto& e : fs::directory_iterator(f.path))
        EXPECT_FALSE(e.path().filename().string().starts_with("gagal")) << e.path();
    EXPECT_EQ(d.hasil("info_backup")["riwayat"].size(), 4u);
}

// A really full disk, where the machine lets a test mount a small tmpfs for
// the data folder (root only): the check's copy, the restore's safety copy
// and the opening each break off, say the disk is full, and leave nothing
// half written behind.
TEST(BackupPeriksa, DiskPenuhDisebutPenuhTanpaSisa) {
    uji::FolderSementara f;
    const fs::path backup = f.path / "b.lumbira";
    std::string kode;
    {
        uji::DbUji d;
        kode = d.hasil("buat_kode_pemulihan", {{"ganti", false}}).get<std::string>();
        ASSERT_TRUE(d.panggil("buat_backup", {{"tujuan", backup.string()}}).sukses);
    }
    const fs::path titik = f.path / "kecil";
    fs::create_directories(titik);
    const auto ukuran = fs::file_size(backup);
    const std::string opsi = "size=" + std::to_string(ukuran * 4 / 1024 + 256) + "k";
    if (uji::jalankan_proses("mount -t tmpfs -o " + opsi + " tmpfs '" + titik.string() + "' 2>/dev/null").kode != 0)
        GTEST_SKIP() << "tmpfs tidak bisa dipasang di mesin ini";
    struct Lepas {
        fs::path p;
        ~Lepas() { (void)uji::jalankan_proses("umount '" + p.string() + "'"); }
    } lepas{titik};
    const fs::path data = titik / "data";
    // Fills the disk until less than `sisa` bytes are free.
    auto isi_sampai = [&](std::uintmax_t sisa) {
        std::ofstream isi(titik / "pengisi", std::ios::binary | std::ios::app);
        const std::string blok(4096, 'x');
        while (fs::space(titik).available > sisa && isi.write(blok.data(), blok.size())) isi.flush();
    };
    auto tanpa_sisa = [&](std::string_view awalan) {
        for (const auto& e : fs::directory_iterator(data))
            EXPECT_FALSE(e.path().filename().string().starts_with(awalan)) << e.path();
    };
    auto pelindung = platform::buat_pelindung_memori();
    {
        auto s = db::buka_keadaan_database(data, *pelindung, platform::isi_acak);
        ASSERT_FALSE(s->galat_buka()) << s->galat_buka()->pesan();
        isi_sampai(ukuran / 2);
        auto r = bk::periksa_backup(*s, backup.string(), kode);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().jenis(), db::GalatAplikasi::Jenis::File) << r.error().pesan();
        EXPECT_EQ(r.error().pesan(), "Gagal membaca/menulis file: " + PENUH + " (No space left on device (os error 28))");
        tanpa_sisa("pulih-sementara");
        // With room again the check goes through; the restore's safety copy
        // of the data file then finds the disk full.
        fs::remove(titik / "pengisi");
        ASSERT_TRUE(bk::periksa_backup(*s, backup.string(), kode));
        isi_sampai(fs::file_size(data / "lumbira.db") / 2);
        auto p = bk::pulihkan_backup(*s, kode);
        ASSERT_FALSE(p);
        EXPECT_NE(p.error().pesan().find(PENUH), std::string::npos) << p.error().pesan();
        tanpa_sisa("lumbira.db.sebelum-pulih-");
        tanpa_sisa("lumbira-pulih");
        auto k = s->ambil_koneksi();
        ASSERT_TRUE(k) << k.error().pesan();
        EXPECT_EQ(uji::teks_pertama(**k, "PRAGMA integrity_check"), "ok");
    }
    // The opening of a data file on the full disk: closed with room first,
    // so that the opening has to make its shared-memory file anew.
    fs::remove(titik / "pengisi");
    (void)db::buka_keadaan_database(data, *pelindung, platform::isi_acak);
    ASSERT_FALSE(fs::exists(data / "lumbira.db-shm"));
    isi_sampai(0);
    {
        auto s = db::buka_keadaan_database(data, *pelindung, platform::isi_acak);
        ASSERT_TRUE(s->galat_buka());
        EXPECT_NE(s->galat_buka()->pesan().find(PENUH), std::string::npos) << s->galat_buka()->pesan();
    }
    fs::remove(titik / "pengisi");
    auto s = db::buka_keadaan_database(data, *pelindung, platform::isi_acak);
    ASSERT_FALSE(s->galat_buka()) << s->galat_buka()->pesan();
    EXPECT_TRUE(bk::pulihkan_backup(*s, kode));
}

namespace {

// Makes the live connection's commit of a new history row fail as the
// engine fails a refused commit (it rolls the transaction back); every
// other commit goes through.
class CommitRiwayatDitolak {
public:
    explicit CommitRiwayatDitolak(db::Koneksi& k) : db_(k.mentah()) {
        sqlite3_update_hook(
            db_,
            [](void* p, int op, const char* basis, const char* tabel, sqlite3_int64) {
                if (op == SQLITE_INSERT && std::string_view(basis) == "main" && std::string_view(tabel) == "backup_riwayat")
                    static_cast<CommitRiwayatDitolak*>(p)->ada_baris_ = true;
            },
            this);
        sqlite3_commit_hook(
            db_, [](void* p) { return static_cast<CommitRiwayatDitolak*>(p)->ada_baris_ ? 1 : 0; }, this);
        sqlite3_rollback_hook(db_, [](void* p) { static_cast<CommitRiwayatDitolak*>(p)->ada_baris_ = false; }, this);
    }
    ~CommitRiwayatDitolak() {
        sqlite3_update_hook(db_, nullptr, nullptr);
        sqlite3_commit_hook(db_, nullptr, nullptr);
        sqlite3_rollback_hook(db_, nullptr, nullptr);
    }
    CommitRiwayatDitolak(const CommitRiwayatDitolak&) = delete;
    CommitRiwayatDitolak& operator=(const CommitRiwayatDitolak&) = delete;

private:
    sqlite3* db_;
    bool ada_baris_ = false;
};

}  // namespace

// A backup whose history row cannot be committed leaves the target as it
// was before: an earlier backup of that name byte for byte, no file where
// there was none, and neither its temporary nor its side file. A side file
// left by a run cut off between its renames is the earlier backup itself
// and comes back under its name.
TEST(BackupTulis, CommitGagalMeninggalkanFileSebelumnyaUtuh) {
    uji::FolderSementara f;
    uji::DbUji d;
    auto kode = d.hasil("buat_kode_pemulihan", {{"ganti", false}}).get<std::string>();
    const fs::path tujuan = f.path / "sekolah.lumbira";
    ASSERT_TRUE(d.panggil("buat_backup", {{"tujuan", tujuan.string()}}).sukses);
    const std::string sebelumnya = baca_file(tujuan);
    {
        auto k = d.koneksi();
        sql(*k, "INSERT INTO pegawai (nama) VALUES ('Wayan')");
    }
    struct Kasus {
        const char* nama;
        std::optional<std::string> target, lama;  // files before the backup
        std::optional<std::string> sesudah;       // the target after it failed
    };
    const Kasus kasus[] = {
        {"tanpa file sebelumnya", std::nullopt, std::nullopt, std::nullopt},
        {"menimpa backup sebelumnya", sebelumnya, std::nullopt, sebelumnya},
        {"sisa pindahan yang terputus", std::nullopt, sebelumnya, sebelumnya},
        {"sisa tautan yang terputus", sebelumnya, sebelumnya, sebelumnya},
    };
    const fs::path lama = f.path / "sekolah.lumbira.lama";
    for (const auto& c : kasus) {
        SCOPED_TRACE(c.nama);
        fs::remove(tujuan);
        fs::remove(lama);
        if (c.target) tulis_file(tujuan, *c.target);
        if (c.lama) tulis_file(lama, *c.lama);
        const auto baris = d.hitung("backup_riwayat");
        {
            std::optional<CommitRiwayatDitolak> tolak;
            {
                auto k = d.koneksi();
                tolak.emplace(*k);
            }
            EXPECT_FALSE(d.panggil("buat_backup", {{"tujuan", tujuan.string()}}).sukses);
            auto k = d.koneksi();
            tolak.reset();
        }
        EXPECT_EQ(d.hitung("backup_riwayat"), baris);
        EXPECT_EQ(fs::exists(tujuan), c.sesudah.has_value());
        if (c.sesudah) {
            EXPECT_TRUE(baca_file(tujuan) == *c.sesudah);
        }
        std::vector<std::string> ada;
        for (const auto& e : fs::directory_iterator(f.path)) ada.push_back(e.path().filename().string());
        EXPECT_EQ(ada, c.sesudah ? std::vector<std::string>{"sekolah.lumbira"} : std::vector<std::string>{});
    }
    // The same backup with its commit through replaces the earlier file.
    tulis_file(tujuan, sebelumnya);
    ASSERT_TRUE(d.panggil("buat_backup", {{"tujuan", tujuan.string()}}).sukses);
    EXPECT_FALSE(fs::exists(lama));
    EXPECT_TRUE(baca_file(tujuan) != sebelumnya);
    auto id = bk::periksa_isi_backup(tujuan, kode);
    ASSERT_TRUE(id) << id.error().pesan();
}

// A target that names a folder is refused before anything is written, in
// the treasurer's language; the folder and its content stay.
TEST(BackupTulis, TujuanBerupaFolderDitolak) {
    uji::FolderSementara f;
    uji::DbUji d;
    ASSERT_TRUE(d.panggil("buat_kode_pemulihan", {{"ganti", false}}).sukses);
    const fs::path folder = f.path / "Backup.lumbira";
    fs::create_directories(folder);
    tulis_file(folder / "catatan.txt", "milik guru");
    EXPECT_EQ(d.galat("buat_backup", {{"tujuan", folder.string()}}),
              "Di lokasi itu sudah ada folder bernama \"Backup.lumbira\", jadi backup tidak bisa disimpan dengan nama "
              "itu. Pilih nama file lain.");
    EXPECT_EQ(d.hitung("backup_riwayat"), 0);
    std::vector<std::string> ada;
    for (const auto& e : fs::recursive_directory_iterator(f.path)) ada.push_back(fs::relative(e.path(), f.path).string());
    std::sort(ada.begin(), ada.end());
    EXPECT_EQ(ada, (std::vector<std::string>{"Backup.lumbira", "Backup.lumbira/catatan.txt"}));
}
