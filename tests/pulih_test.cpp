// The restore swap and the backup export it relies on: success, a restored
// PIN, older schemas, and every failure point bringing the old data back.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "bantuan.hpp"
#include "dasar/log.hpp"
#include "db/buka.hpp"
#include "db/kunci.hpp"
#include "db/migrasi/migrasi.hpp"
#include "db/pulih.hpp"
#include "platform/acak.hpp"
#include "repo/backup.hpp"

using namespace lumbira;
namespace fs = std::filesystem;

namespace {

const std::string KODE = "ABCD-EFGH-JKMN-PQRS-TUVW-XYZ2";
const std::string HASH = "$argon2id$v=19$m=19456,t=2,p=1$c2FsdA$aGFzaA";

std::string teks(db::Koneksi& k, const std::string& sql) { return uji::teks_pertama(k, sql); }

void sql(db::Koneksi& k, const std::string& batch) {
    auto r = k.jalankan(batch);
    ASSERT_TRUE(r) << r.error().pesan() << "\n" << batch;
}

// Writes a backup file of the given connection the way the backup writer
// lays it out: an export keyed with the code, plus the identity row.
void tulis_backup(db::Koneksi& k, const fs::path& tujuan) {
    auto versi = teks(k, "PRAGMA user_version");
    auto st = k.siapkan("ATTACH DATABASE ?1 AS cadangan KEY ?2");
    ASSERT_TRUE(st);
    st->ikat_semua(tujuan.string(), KODE);
    ASSERT_TRUE(st->jalankan());
    sql(k, "SELECT sqlcipher_export('cadangan');"
           "PRAGMA cadangan.user_version = " + versi + ";"
           "CREATE TABLE cadangan.lumbira_backup (format INTEGER NOT NULL, versi_skema INTEGER NOT NULL,"
           " versi_aplikasi TEXT NOT NULL, npsn TEXT, nama_sekolah TEXT, jumlah_transaksi INTEGER NOT NULL,"
           " dibuat_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))) STRICT;"
           "INSERT INTO cadangan.lumbira_backup (format, versi_skema, versi_aplikasi, npsn, nama_sekolah,"
           " jumlah_transaksi) VALUES (1, " + versi + ", '0.1.5', NULL, NULL, 0);"
           "DETACH DATABASE cadangan;");
}

// A database of another installation at version n, for the backup source.
struct SumberBackup {
    uji::FolderSementara f;
    fs::path path_backup = f.path / "cadangan.lumbira";
    db::Koneksi k;
    explicit SumberBackup(std::uint32_t n = db::VERSI_SKEMA_APLIKASI) {
        auto kb = db::Koneksi::buka(f.path / "sumber.db");
        if (!kb || !kb->jalankan("PRAGMA key = 'kunci uji sumber'; PRAGMA foreign_keys = ON;"))
            throw std::runtime_error("sumber tidak terbuka");
        k = std::move(*kb);
        auto r = db::jalankan_migrasi(k, db::daftar_migrasi().first(n));
        if (!r) throw std::runtime_error(r.error().pesan());
    }
    fs::path tulis() {
        tulis_backup(k, path_backup);
        return path_backup;
    }
};

// A backup of another installation whose paper setting is F4, written once:
// most cases need only some sound backup, and each one written costs a key
// derivation and a full export.
const fs::path& backup_f4() {
    static SumberBackup s;
    static const fs::path p = [] {
        if (!s.k.jalankan("INSERT INTO pengaturan (kunci, nilai) VALUES ('kertas', 'F4')"))
            throw std::runtime_error("isi sumber");
        return s.tulis();
    }();
    return p;
}

using uji::TangkapLog;

// The live test database holds one setting, so "old data" is recognisable.
struct Hidup {
    uji::DbUji u;
    fs::path folder = u.folder.path / "data";
    Hidup() {
        auto k = u.koneksi();
        sql(*k, "INSERT INTO pengaturan (kunci, nilai) VALUES ('kertas', 'A4')");
    }
    std::string kertas() {
        auto k = u.koneksi();
        return teks(*k, "SELECT ifnull((SELECT nilai FROM pengaturan WHERE kunci = 'kertas'), 'tidak ada')");
    }
    std::vector<fs::path> salinan_pulih() {
        std::vector<fs::path> r;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().starts_with("lumbira.db.sebelum-pulih-")) r.push_back(e.path());
        return r;
    }
    // Opens a file of the data folder with this installation's key.
    db::Koneksi buka_file(const fs::path& p) {
        auto kunci = db::muat_kunci_database(folder, true, *u.pelindung, platform::isi_acak);
        if (!kunci) throw std::runtime_error(kunci.error().pesan());
        auto k = db::buka_dengan_kunci(p, *kunci);
        if (!k) throw std::runtime_error(k.error().pesan());
        return std::move(*k);
    }
};

std::string teks(db::Koneksi&& k, const std::string& sql) { return teks(k, sql); }

// The swap with the backup module's export, as the restore command wires it.
db::Hasil<std::string> pulihkan(db::KeadaanDatabase& s, const fs::path& backup, const std::string& kode,
                                const db::KaitanPulih* kaitan = nullptr) {
    db::SumberPulih sumber;
    sumber.ekspor = [&](const fs::path& tujuan, std::string_view hex) {
        return repo::backup::ekspor_backup_ke_file_baru(backup, kode, tujuan, hex);
    };
    return db::pulihkan_database(s, sumber, kaitan);
}

using Titik = std::function<std::optional<db::GalatAplikasi>()> db::KaitanPulih::*;

db::KaitanPulih kaitan(std::initializer_list<std::pair<Titik, std::function<std::optional<db::GalatAplikasi>()>>> isi) {
    db::KaitanPulih k;
    for (const auto& [titik, f] : isi) k.*titik = f;
    return k;
}

std::function<std::optional<db::GalatAplikasi>()> gagal_dengan(std::errc e) {
    return [e] { return db::GalatAplikasi(db::GalatIo::dari_kode(std::make_error_code(e))); };
}

}  // namespace

TEST(Pulih, MenggantiDatabaseDanMengembalikanPathSalinan) {
    Hidup h;
    const auto& backup = backup_f4();

    TangkapLog log;
    auto r = pulihkan(h.u.keadaan(), backup, KODE);
    ASSERT_TRUE(r) << r.error().pesan();
    EXPECT_TRUE(std::regex_match(*r, std::regex(std::regex_replace(h.folder.string(), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                                                R"(/lumbira\.db\.sebelum-pulih-[0-9]{8}-[0-9]{6}\.bak)")))
        << *r;
    EXPECT_EQ(log.baris, std::vector<std::string>{"lumbira_lib::db Data dipulihkan dari backup; salinan data lama: " + *r});
    EXPECT_EQ(h.kertas(), "F4");
    EXPECT_FALSE(h.u.keadaan().terkunci.load());
    EXPECT_FALSE(fs::exists(h.folder / "lumbira-pulih.db"));
    EXPECT_TRUE(fs::exists(backup));
    {
        // Encrypted with the local key, without the identity table.
        auto k = h.u.koneksi();
        EXPECT_EQ(teks(*k, "SELECT count(*) FROM sqlite_schema WHERE name = 'lumbira_backup'"), "0");
        EXPECT_EQ(teks(*k, "PRAGMA user_version"), "19");
        EXPECT_EQ(teks(*k, "PRAGMA integrity_check"), "ok");
    }
    auto lama = h.buka_file(*r);
    EXPECT_EQ(teks(lama, "SELECT nilai FROM pengaturan WHERE kunci = 'kertas'"), "A4");
    // The restored file also opens at the next start.
    h.u.buka_ulang();
    EXPECT_EQ(h.kertas(), "F4");
}

TEST(Pulih, PinDariBackupMengunciAplikasiSeketika) {
    Hidup h;
    SumberBackup dengan_pin;
    sql(dengan_pin.k, "INSERT INTO kunci_aplikasi (id, pin_hash, pemulihan_hash) VALUES (1, '" + HASH + "', '" + HASH + "')");
    ASSERT_TRUE(pulihkan(h.u.keadaan(), dengan_pin.tulis(), KODE));
    EXPECT_TRUE(h.u.keadaan().terkunci.load());

    SumberBackup tanpa_pin;
    ASSERT_TRUE(pulihkan(h.u.keadaan(), tanpa_pin.tulis(), KODE));
    EXPECT_FALSE(h.u.keadaan().terkunci.load());
}

TEST(Pulih, BarisPinTakTerbacaTetapTerkunci) {
    Hidup h;
    SumberBackup s;
    // A PIN table the reader cannot use: whether a PIN is set is unknown.
    sql(s.k, "DROP TABLE kunci_aplikasi; CREATE TABLE kunci_aplikasi (id INTEGER PRIMARY KEY) STRICT;");
    ASSERT_TRUE(pulihkan(h.u.keadaan(), s.tulis(), KODE));
    EXPECT_TRUE(h.u.keadaan().terkunci.load());
}

TEST(Pulih, DuaPemulihanDalamSatuDetikTidakMenimpaSalinanPertama) {
    Hidup h;
    const auto& backup = backup_f4();
    // Occupy the names of this second and the next two, so the swap must
    // pick a free name whenever it runs.
    std::vector<fs::path> terpakai;
    {
        auto k = h.u.koneksi();
        for (const char* geser : {"+0 seconds", "+1 seconds", "+2 seconds"}) {
            auto waktu = teks(*k, std::string("SELECT strftime('%Y%m%d-%H%M%S', 'now', 'localtime', '") + geser + "')");
            terpakai.push_back(h.folder / ("lumbira.db.sebelum-pulih-" + waktu + ".bak"));
            std::ofstream(terpakai.back()) << "salinan lama";
        }
    }
    auto r1 = pulihkan(h.u.keadaan(), backup, KODE);
    auto r2 = pulihkan(h.u.keadaan(), backup, KODE);
    ASSERT_TRUE(r1 && r2);
    EXPECT_NE(*r1, *r2);
    EXPECT_TRUE(std::regex_search(*r1, std::regex(R"(sebelum-pulih-[0-9]{8}-[0-9]{6}-[0-9]+\.bak$)"))) << *r1;
    for (const auto& p : terpakai) {
        std::ifstream f(p);
        std::string isi((std::istreambuf_iterator<char>(f)), {});
        EXPECT_EQ(isi, "salinan lama");
    }
    EXPECT_EQ(teks(h.buka_file(*r1), "SELECT nilai FROM pengaturan WHERE kunci = 'kertas'"), "A4");
    EXPECT_EQ(h.salinan_pulih().size(), 5u);
}

TEST(Pulih, BackupSkemaLamaDimigrasiSaatDibuka) {
    Hidup h;
    SumberBackup s(8);
    sql(s.k, "INSERT INTO pengaturan (kunci, nilai) VALUES ('kertas', 'F4');"
             "INSERT INTO pegawai (nama) VALUES ('Wayan');");
    TangkapLog log;
    ASSERT_TRUE(pulihkan(h.u.keadaan(), s.tulis(), KODE));
    EXPECT_TRUE(fs::exists(h.folder / "lumbira.db.sebelum-v9.bak"));
    EXPECT_NE(std::find(log.baris.begin(), log.baris.end(), "lumbira_lib::db::migrasi Migrasi 019 transaksi_aktif selesai"),
              log.baris.end());
    auto k = h.u.koneksi();
    EXPECT_EQ(teks(*k, "PRAGMA user_version"), "19");
    EXPECT_EQ(teks(*k, "SELECT nama || typeof(kelompok_honor) FROM pegawai"), "Wayannull");
}

TEST(Pulih, MigrasiGagalPadaDataPulihanMengembalikanDataLama) {
    Hidup h;
    SumberBackup s(8);
    sql(s.k, "INSERT INTO impor_batch (sumber, nama_file, sha256_file, jumlah_baris) VALUES ('arkas_excel', 'a.xlsx', '" +
                 std::string(64, 'c') + "', 1)");
    TangkapLog log;
    auto r = pulihkan(h.u.keadaan(), s.tulis(), KODE);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().jenis(), db::GalatAplikasi::Jenis::Migrasi);
    EXPECT_EQ(r.error().versi_db(), 9u);
    EXPECT_EQ(log.baris.back().rfind("lumbira_lib::db Pulihkan gagal, data lama dikembalikan: Migrasi { versi: 9", 0), 0u)
        << log.baris.back();
    EXPECT_EQ(h.kertas(), "A4");
    EXPECT_FALSE(h.u.keadaan().terkunci.load());
    EXPECT_EQ(h.salinan_pulih().size(), 1u);
}

// Each way the swap can fail after the safety copy leaves the old data open.
TEST(Pulih, KegagalanDisuntikkanMengembalikanDataLama) {
    struct Kasus {
        const char* nama;
        db::KaitanPulih kaitan;
        bool ada_salinan;
        bool sisa_file_pulih;
    };
    std::vector<Kasus> kasus;
    kasus.push_back({"salin pengaman", kaitan({{&db::KaitanPulih::salin_pengaman, gagal_dengan(std::errc::no_space_on_device)}}), false, false});
    kasus.push_back({"ganti nama", kaitan({{&db::KaitanPulih::ganti_nama, gagal_dengan(std::errc::permission_denied)}}), true, true});
    kasus.push_back({"buka ulang", kaitan({{&db::KaitanPulih::buka_ulang, [] { return std::optional(db::GalatAplikasi::kunci_salah()); }}}), true, false});
    for (auto& c : kasus) {
        SCOPED_TRACE(c.nama);
        Hidup h;
        auto r = pulihkan(h.u.keadaan(), backup_f4(), KODE, &c.kaitan);
        ASSERT_FALSE(r);
        EXPECT_EQ(h.kertas(), "A4");
        EXPECT_EQ(h.salinan_pulih().size(), c.ada_salinan ? 1u : 0u);
        EXPECT_EQ(fs::exists(h.folder / "lumbira-pulih.db"), c.sisa_file_pulih);
        // Still the usable live database: writes work and survive a restart.
        {
            auto k = h.u.koneksi();
            sql(*k, "UPDATE pengaturan SET nilai = 'F4' WHERE kunci = 'kertas'");
            EXPECT_EQ(teks(*k, "PRAGMA integrity_check"), "ok");
        }
        h.u.buka_ulang();
        EXPECT_EQ(h.kertas(), "F4");
    }
}

// A disk that fills up under the safety copy: the restore says the disk is
// full, keeps no half copy and leaves the old data open.
TEST(Pulih, DiskPenuhSaatSalinPengamanDisebutPenuh) {
    Hidup h;
    db::KaitanPulih penuh;
    penuh.tulis_salinan = [n = 0](int fd, const void* p, std::size_t len) mutable -> ssize_t {
        return n++ == 0 ? ::write(fd, p, len / 2) : 0;
    };
    auto r = pulihkan(h.u.keadaan(), backup_f4(), KODE, &penuh);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().pesan(),
              "Gagal membaca/menulis file: Ruang disk penuh, jadi data tidak bisa ditulis. Kosongkan ruang disk (hapus "
              "atau pindahkan file yang tidak perlu), lalu ulangi. (No space left on device (os error 28))");
    EXPECT_TRUE(h.salinan_pulih().empty());
    EXPECT_FALSE(fs::exists(h.folder / "lumbira-pulih.db"));
    EXPECT_EQ(h.kertas(), "A4");
}

TEST(Pulih, PesanKegagalanSampaiKePemanggil) {
    Hidup h;
    const auto& backup = backup_f4();
    auto ganti = kaitan({{&db::KaitanPulih::ganti_nama, gagal_dengan(std::errc::permission_denied)}});
    auto r = pulihkan(h.u.keadaan(), backup, KODE, &ganti);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().jenis(), db::GalatAplikasi::Jenis::File);
    EXPECT_EQ(r.error().pesan().rfind("Gagal membaca/menulis file: ", 0), 0u);

    auto salah = pulihkan(h.u.keadaan(), backup, "ABCD-EFGH-JKMN-PQRS-TUVW-XYZ3");
    ASSERT_FALSE(salah);
    EXPECT_EQ(salah.error().pesan(), "Kode Pemulihan salah, atau file ini bukan backup Lumbira.");
    EXPECT_EQ(h.kertas(), "A4");
}

TEST(Pulih, LogBasiDariFileGagalTidakDiputarUlangAtasDataLama) {
    Hidup h;
    SumberBackup s;
    for (int i = 0; i < 50; ++i)
        sql(s.k, "INSERT INTO pegawai (nama) VALUES ('Pegawai " + std::to_string(i) + "')");
    // The opening of the restored file fails after it wrote a log of its
    // own: committed frames sitting in lumbira.db-wal.
    auto k = kaitan({{&db::KaitanPulih::buka_ulang, [&h]() -> std::optional<db::GalatAplikasi> {
        auto baru = h.buka_file(h.folder / "lumbira.db");
        sqlite3_db_config(baru.mentah(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        (void)baru.jalankan("PRAGMA wal_autocheckpoint = 0; UPDATE pegawai SET nama = nama || ' (basi)';"
                            "INSERT INTO pengaturan (kunci, nilai) VALUES ('kertas', 'BASI');");
        baru.tutup();
        return db::GalatAplikasi::migrasi(9, "gagal");
    }}});
    auto r = pulihkan(h.u.keadaan(), s.tulis(), KODE, &k);
    ASSERT_FALSE(r);
    EXPECT_EQ(h.kertas(), "A4");
    auto kon = h.u.koneksi();
    EXPECT_EQ(teks(*kon, "SELECT count(*) FROM pegawai"), "0");
    EXPECT_EQ(teks(*kon, "PRAGMA integrity_check"), "ok");
}

// When the old data cannot be put back either, the state says so: every
// command answers Database naming the safety copy, never the empty
// placeholder as if the books were empty.
TEST(Pulih, PemulihanGagalTotalMenjadiGagalBukaYangMenyebutSalinan) {
    struct Kasus {
        const char* nama;
        db::KaitanPulih kaitan;
    };
    std::vector<Kasus> kasus;
    kasus.push_back({"salin balik", kaitan({{&db::KaitanPulih::ganti_nama, gagal_dengan(std::errc::device_or_resource_busy)},
                                            {&db::KaitanPulih::salin_balik, gagal_dengan(std::errc::permission_denied)}})});
    kasus.push_back({"buka kembali", kaitan({{&db::KaitanPulih::buka_ulang, [] { return std::optional(db::GalatAplikasi::kunci_salah()); }},
                                             {&db::KaitanPulih::buka_kembali, gagal_dengan(std::errc::io_error)}})});
    for (auto& c : kasus) {
        SCOPED_TRACE(c.nama);
        Hidup h;
        TangkapLog log;
        auto r = pulihkan(h.u.keadaan(), backup_f4(), KODE, &c.kaitan);
        ASSERT_FALSE(r);
        ASSERT_EQ(h.salinan_pulih().size(), 1u);
        const std::string salinan = h.salinan_pulih()[0].string();
        EXPECT_EQ(r.error().jenis(), db::GalatAplikasi::Jenis::Database);
        EXPECT_NE(r.error().pesan().find(salinan), std::string::npos) << r.error().pesan();
        for (const char* perintah : {"info_database", "status_kunci", "daftar_sumber_dana", "info_backup"}) {
            auto j = h.u.panggil(perintah, perintah == std::string("daftar_sumber_dana") ? uji::json{{"tahun", 2026}} : uji::json::object());
            EXPECT_FALSE(j.sukses) << perintah << " " << j.teks;
            EXPECT_EQ(j.galat().rfind("Database tidak bisa dibuka: ", 0), 0u) << j.galat();
            EXPECT_NE(j.galat().find(salinan), std::string::npos) << j.galat();
        }
        EXPECT_FALSE(h.u.keadaan().terkunci.load());
        EXPECT_EQ(teks(h.buka_file(h.salinan_pulih()[0]), "SELECT nilai FROM pengaturan"), "A4");
    }
}

// The copy back goes through a temporary name and a rename: nothing but the
// whole old file ever stands under the live name.
TEST(Pulih, SalinBalikAtomikTanpaSisaFileSementara) {
    Hidup h;
    auto k = kaitan({{&db::KaitanPulih::buka_ulang, [] { return std::optional(db::GalatAplikasi::kunci_salah()); }}});
    ASSERT_FALSE(pulihkan(h.u.keadaan(), backup_f4(), KODE, &k));
    EXPECT_EQ(h.kertas(), "A4");
    EXPECT_FALSE(fs::exists(h.folder / "lumbira.db.kembali"));
}

TEST(Pulih, KunciHilangMenghentikanSebelumFileDisentuh) {
    Hidup h;
    const auto& backup = backup_f4();
    auto simpan = h.folder / "kunci.simpan";
    fs::rename(h.folder / "kunci.bin", simpan);
    auto r = pulihkan(h.u.keadaan(), backup, KODE);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().jenis(), db::GalatAplikasi::Jenis::KunciHilang);
    EXPECT_FALSE(fs::exists(h.folder / "kunci.bin"));
    EXPECT_EQ(h.kertas(), "A4");
    EXPECT_EQ(h.salinan_pulih().size(), 1u);
    fs::rename(simpan, h.folder / "kunci.bin");
}

TEST(Pulih, DatabaseYangGagalDibukaDitolak) {
    uji::FolderSementara f;
    auto pelindung = platform::buat_pelindung_memori();
    fs::create_directories(f.path / "data");
    std::ofstream(f.path / "data" / "lumbira.db") << "bukan database";
    auto s = db::buka_keadaan_database(f.path / "data", *pelindung, platform::isi_acak);
    ASSERT_TRUE(s->galat_buka());
    auto r = pulihkan(*s, f.path / "tidak-ada.lumbira", KODE);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().jenis(), db::GalatAplikasi::Jenis::Database);
    EXPECT_EQ(r.error().pesan(), "Database tidak bisa dibuka: " + s->galat_buka()->pesan());
}

TEST(EksporBackup, MemeriksaUlangDanMembuangFileTujuanLama) {
    uji::FolderSementara f;
    SumberBackup s;
    auto backup = s.tulis();
    auto tujuan = f.path / "baru.db";
    std::ofstream(tujuan) << "sisa percobaan lama";
    const std::string hex(64, 'A');

    struct Kasus {
        std::string kode;
        std::string pesan;
    };
    for (const auto& c : std::vector<Kasus>{{"abcd-efgh", "Kode Pemulihan tidak sah."},
                                           {"ABCD-EFGH-JKMN-PQRS-TUVW-XYZ3",
                                            "Kode Pemulihan salah, atau file ini bukan backup Lumbira."}}) {
        auto r = repo::backup::ekspor_backup_ke_file_baru(backup, c.kode, tujuan, hex);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().pesan(), c.pesan);
    }
    ASSERT_TRUE(repo::backup::ekspor_backup_ke_file_baru(backup, KODE, tujuan, hex));
    auto k = db::Koneksi::buka(tujuan);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->jalankan("PRAGMA key = \"x'" + hex + "'\";"));
    EXPECT_EQ(teks(*k, "PRAGMA user_version"), "19");
    EXPECT_EQ(teks(*k, "SELECT count(*) FROM rekening"), "288");
    EXPECT_EQ(teks(*k, "SELECT count(*) FROM sqlite_schema WHERE name = 'lumbira_backup'"), "0");
    EXPECT_EQ(teks(*k, "SELECT count(*) FROM sqlite_schema WHERE type = 'trigger'"),
              teks(s.k, "SELECT count(*) FROM sqlite_schema WHERE type = 'trigger'"));

    // A keyed file without the identity table is no backup of ours.
    auto lain = f.path / "lain.lumbira";
    {
        auto kl = db::Koneksi::buka(lain);
        ASSERT_TRUE(kl && kl->jalankan("PRAGMA key = '" + KODE + "'; CREATE TABLE t (x);"));
    }
    auto r = repo::backup::ekspor_backup_ke_file_baru(lain, KODE, f.path / "x.db", hex);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().pesan(), "File ini bukan backup Lumbira.");
}

// A reader holding the log keeps the checkpoint from moving all of it: the
// swap stops before any file is touched instead of copying a data file that
// lacks the newest pages.
TEST(Pulih, CheckpointTerhalangTidakMenyentuhFile) {
    Hidup h;
    const auto& backup = backup_f4();
    {
        auto k = h.u.koneksi();
        sql(*k, "PRAGMA busy_timeout = 1; UPDATE pengaturan SET nilai = 'F4' WHERE kunci = 'kertas';");
    }
    auto pembaca = h.buka_file(h.folder / "lumbira.db");
    sql(pembaca, "BEGIN; SELECT count(*) FROM pengaturan;");
    {
        auto k = h.u.koneksi();
        sql(*k, "UPDATE pengaturan SET nilai = 'A4' WHERE kunci = 'kertas';");
    }
    auto r = pulihkan(h.u.keadaan(), backup, KODE);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().pesan(), "Database sedang dipakai sehingga belum bisa dipulihkan. Tidak ada yang diubah; coba lagi.");
    EXPECT_TRUE(h.salinan_pulih().empty());
    EXPECT_FALSE(fs::exists(h.folder / "lumbira-pulih.db"));
    sql(pembaca, "COMMIT;");
    pembaca.tutup();
    EXPECT_EQ(h.kertas(), "A4");
    ASSERT_TRUE(pulihkan(h.u.keadaan(), backup, KODE));
}

// The database core stays below the repositories: nothing in src/db
// includes a repository header.
namespace {

constexpr std::int64_t UKURAN_HALAMAN = 4096;

void timpa_halaman(const fs::path& p, const std::vector<std::int64_t>& halaman) {
    std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
    const std::string sampah(UKURAN_HALAMAN, '\x5A');
    for (auto h : halaman) {
        f.seekp(static_cast<std::streamoff>((h - 1) * UKURAN_HALAMAN));
        f.write(sampah.data(), static_cast<std::streamsize>(sampah.size()));
    }
}

std::string isi_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
}

// The ways a data file beside its key cannot be opened that a restore (or
// a new start) mends.
enum class Kasus { Rusak, Kosong, Hilang, Halaman1, Acak, InstalasiLain, SqliteBiasa };
constexpr const char* AWAL_RUSAK =
    "Database tidak bisa dibuka: File data lumbira.db rusak (database disk image is malformed).";
constexpr const char* AWAL_ASING =
    "Database tidak bisa dibuka: File data lumbira.db tidak bisa dibuka dengan kunci data di folder ini: file itu "
    "rusak, atau file data atau kuncinya berasal dari instalasi atau program lain.";

// An installation whose paper setting was F4 when it was backed up and A4
// since; its data file is then damaged, emptied or removed.
struct DataRusak {
    uji::DbUji d;
    fs::path data = d.folder.path / "data";
    fs::path path_db = data / "lumbira.db";
    fs::path backup = d.folder.path / "cadangan" / "terakhir.lumbira";
    std::string kode;
    uji::json riwayat;
    DataRusak() {
        {
            auto k = d.koneksi();
            sql(*k, "INSERT INTO pengaturan (kunci, nilai) VALUES ('kertas', 'F4')");
        }
        kode = d.hasil("buat_kode_pemulihan", {{"ganti", false}}).get<std::string>();
        riwayat = d.hasil("buat_backup", {{"tujuan", backup.string()}});
        auto k = d.koneksi();
        sql(*k, "UPDATE pengaturan SET nilai = 'A4' WHERE kunci = 'kertas'; PRAGMA wal_checkpoint(TRUNCATE);");
    }
    std::vector<std::int64_t> akar(const std::string& tabel) {
        std::vector<std::int64_t> r;
        auto k = d.koneksi();
        auto st = k->siapkan("SELECT rootpage FROM sqlite_master WHERE tbl_name = ?1 AND rootpage > 0");
        st->ikat_semua(tabel);
        EXPECT_TRUE(st->setiap_baris([&](const db::Pernyataan& b) { r.push_back(b.i64(0)); }));
        return r;
    }
    // A page whose damage the opening itself reads: one of the schema's
    // own, found by trying each on a copy of the folder.
    std::int64_t halaman_skema() {
        std::int64_t n = 0;
        {
            auto k = d.koneksi();
            n = std::stoll(teks(*k, "PRAGMA page_count"));
        }
        uji::FolderSementara coba;
        for (std::int64_t h = 2; h <= n; ++h) {
            fs::copy_file(data / "kunci.bin", coba.path / "kunci.bin", fs::copy_options::overwrite_existing);
            fs::copy_file(path_db, coba.path / "lumbira.db", fs::copy_options::overwrite_existing);
            timpa_halaman(coba.path / "lumbira.db", {h});
            auto m = db::MasalahFileData::Tidak;
            auto r = db::buka_database(coba.path, *d.pelindung, platform::isi_acak, &m);
            if (!r && m == db::MasalahFileData::Rusak) return h;
        }
        ADD_FAILURE() << "tidak ada halaman skema di luar halaman 1";
        return 0;
    }
    // Spoils the data file in one of the ways a restore mends.
    void rusakkan(Kasus kasus) {
        for (auto n : {"lumbira.db-wal", "lumbira.db-shm"}) fs::remove(data / n);
        switch (kasus) {
            case Kasus::Rusak: timpa_halaman(path_db, {halaman_skema()}); break;
            case Kasus::Kosong: fs::resize_file(path_db, 0); break;
            case Kasus::Hilang: fs::remove(path_db); break;
            case Kasus::Halaman1: timpa_halaman(path_db, {1}); break;
            case Kasus::Acak: {
                std::string acak(static_cast<std::size_t>(fs::file_size(path_db)), '\0');
                std::mt19937 g(34);
                for (auto& c : acak) c = static_cast<char>(g());
                std::ofstream(path_db, std::ios::binary | std::ios::trunc) << acak;
                break;
            }
            case Kasus::InstalasiLain: {
                uji::DbUji lain;
                {
                    auto k = lain.koneksi();
                    sql(*k, "PRAGMA wal_checkpoint(TRUNCATE);");
                }
                fs::copy_file(lain.folder.path / "data" / "lumbira.db", path_db, fs::copy_options::overwrite_existing);
                break;
            }
            case Kasus::SqliteBiasa: {
                fs::remove(path_db);
                sqlite3* p = nullptr;
                sqlite3_open(path_db.c_str(), &p);
                sqlite3_exec(p, "CREATE TABLE daftar (nama TEXT); INSERT INTO daftar VALUES ('program lain');", nullptr,
                             nullptr, nullptr);
                sqlite3_close(p);
                break;
            }
        }
    }
    std::vector<fs::path> salin_kosong() {
        std::vector<fs::path> r;
        for (const auto& e : fs::directory_iterator(data))
            if (e.path().filename().string().starts_with("lumbira.db.sebelum-kosong-")) r.push_back(e.path());
        return r;
    }
    // The restore through the commands the restore page sends.
    std::string pulihkan() {
        auto cek = d.hasil("periksa_backup", {{"path", backup.string()}, {"kode", kode}});
        EXPECT_EQ(cek["galat"], uji::json::array());
        EXPECT_EQ(cek["peringatan"].size(), 1u) << cek.dump();
        return d.hasil("pulihkan_backup", {{"kode", kode}}).get<std::string>();
    }
    // The data of the backup, and the backup itself as the last one made.
    void periksa_data_backup() {
        EXPECT_EQ(d.hasil("ambil_pengaturan")["kertas"], "F4");
        auto info = d.hasil("info_backup");
        ASSERT_FALSE(info["riwayat"].empty());
        EXPECT_EQ(info["riwayat"][0]["namaFile"], "terakhir.lumbira");
        EXPECT_EQ(info["riwayat"][0]["lokasi"], backup.string());
        EXPECT_EQ(info["riwayat"][0]["dibuatPada"], riwayat["dibuatPada"]);
        EXPECT_FALSE(info["hariSejakTerakhir"].is_null());
        EXPECT_FALSE(fs::exists(data / "pulih-sementara.lumbira"));
    }
};

}  // namespace

// A data file damaged, emptied or gone while its key is there: the opening
// says so and points to the restore instead of starting empty books, and
// the check and restore work without any live data.
TEST(PulihDataRusak, DibukaGagalLaluDipulihkanDariBackup) {
    for (const auto& [kasus, awal] : std::vector<std::pair<Kasus, const char*>>{
             {Kasus::Rusak, AWAL_RUSAK},
             {Kasus::Kosong, "Database tidak bisa dibuka: File data lumbira.db kosong (0 byte), padahal kunci datanya ada."},
             {Kasus::Hilang, "Database tidak bisa dibuka: File data lumbira.db tidak ada di folder data, padahal kunci "
                             "datanya ada."},
             {Kasus::Halaman1, AWAL_ASING},
             {Kasus::Acak, AWAL_ASING},
             {Kasus::InstalasiLain, AWAL_ASING},
             {Kasus::SqliteBiasa, AWAL_ASING}}) {
        SCOPED_TRACE(awal);
        SCOPED_TRACE(static_cast<int>(kasus));
        DataRusak r;
        const std::string kunci = isi_file(r.data / "kunci.bin");
        r.rusakkan(kasus);
        const std::string rusak = kasus == Kasus::Hilang ? "" : isi_file(r.path_db);
        r.d.buka_ulang();
        ASSERT_TRUE(r.d.keadaan().galat_buka());

        for (auto perintah : {"info_database", "status_aplikasi", "ambil_pengaturan"}) {
            auto g = r.d.galat(perintah);
            EXPECT_TRUE(g.starts_with(awal)) << g;
            EXPECT_NE(g.find("pulihkan data dari file backup terakhir lewat \"Pulihkan dari Backup\""), std::string::npos)
                << g;
            EXPECT_EQ(g.find("tidak perlu dipulihkan"), std::string::npos) << g;
        }
        // Nothing was made in the file's place, and the key is the same.
        EXPECT_EQ(fs::exists(r.path_db), kasus != Kasus::Hilang);
        if (kasus != Kasus::Hilang) {
            EXPECT_EQ(isi_file(r.path_db), rusak);
        }
        EXPECT_EQ(isi_file(r.data / "kunci.bin"), kunci);

        const std::string pengaman = r.pulihkan();
        if (kasus == Kasus::Hilang) {
            EXPECT_EQ(pengaman, "");
        } else {
            EXPECT_TRUE(pengaman.starts_with((r.data / "lumbira.db.sebelum-pulih-").string())) << pengaman;
            EXPECT_EQ(isi_file(pengaman), rusak);
        }
        r.periksa_data_backup();
        r.d.buka_ulang();
        EXPECT_FALSE(r.d.keadaan().galat_buka());
        EXPECT_EQ(r.d.hasil("ambil_pengaturan")["kertas"], "F4");
    }
}

// Pages read only later, in a running process: the tables the check reads
// of this installation are among them. The restore still goes through.
TEST(PulihDataRusak, HalamanRusakSaatBerjalanTidakMenghalangiPemulihan) {
    DataRusak r;
    std::vector<std::int64_t> halaman;
    for (auto t : {"sekolah", "transaksi", "pengaturan"})
        for (auto h : r.akar(t)) halaman.push_back(h);
    timpa_halaman(r.path_db, halaman);
    r.d.buka_ulang();
    ASSERT_FALSE(r.d.keadaan().galat_buka());
    EXPECT_NE(r.d.galat("ambil_pengaturan").find("malformed"), std::string::npos);
    const std::string rusak = isi_file(r.path_db);

    const std::string pengaman = r.pulihkan();
    EXPECT_EQ(isi_file(pengaman), rusak);
    r.periksa_data_backup();
}

// A restore that fails without live data leaves the damaged file as it
// was, and the state as the failed opening it was.
TEST(PulihDataRusak, PemulihanGagalMengembalikanFileRusak) {
    DataRusak r;
    fs::resize_file(r.path_db, 0);
    r.d.buka_ulang();
    auto cek = r.d.hasil("periksa_backup", {{"path", r.backup.string()}, {"kode", r.kode}});
    auto gagal = kaitan({{&db::KaitanPulih::buka_ulang, gagal_dengan(std::errc::io_error)}});
    auto h = repo::backup::pulihkan_backup(r.d.keadaan(), r.kode, &gagal);
    ASSERT_FALSE(h);
    EXPECT_EQ(h.error().jenis(), db::GalatAplikasi::Jenis::File);
    EXPECT_EQ(fs::file_size(r.path_db), 0u);
    EXPECT_TRUE(r.d.galat("info_database").starts_with("Database tidak bisa dibuka: File data lumbira.db kosong"));
    // The check's copy stays for another try, which then succeeds.
    EXPECT_TRUE(fs::exists(r.data / "pulih-sementara.lumbira"));
    ASSERT_TRUE(r.d.panggil("pulihkan_backup", {{"kode", r.kode}}).sukses);
    r.periksa_data_backup();
}

namespace {

// A keyring that answers, but is locked: every unwrap fails as the desktop
// keyring's does.
class PelindungTerkunci : public platform::PelindungData {
public:
    explicit PelindungTerkunci(platform::PelindungData& asli) : asli_(asli) {}
    db::Hasil<std::vector<std::uint8_t>> lindungi(std::span<const std::uint8_t> data) override {
        return asli_.lindungi(data);
    }
    db::Hasil<std::vector<std::uint8_t>> buka(std::span<const std::uint8_t>) override {
        return db::gagal_validasi("Keyring desktop terkunci. Buka kunci keyring desktop, lalu buka lagi Lumbira.");
    }

private:
    platform::PelindungData& asli_;
};

std::string pesan_gagal(const db::Hasil<std::string>& h) { return h ? "berhasil: " + *h : h.error().pesan(); }

}  // namespace

// The restore mends a data file, never a key: after a key file that does not
// unwrap or a locked keyring, the check, the restore and the new start all
// answer the opening's own error, copy nothing and touch no file.
TEST(PulihDataRusak, KunciSalahAtauKeyringTerkunciTidakMembukaPemulihan) {
    for (bool keyring_terkunci : {false, true}) {
        SCOPED_TRACE(keyring_terkunci ? "keyring terkunci" : "kunci.bin instalasi lain");
        DataRusak r;
        std::unique_ptr<PelindungTerkunci> terkunci;
        std::unique_ptr<db::KeadaanDatabase> s;
        if (keyring_terkunci) {
            terkunci = std::make_unique<PelindungTerkunci>(*r.d.pelindung);
            s = db::buka_keadaan_database(r.data, *terkunci, platform::isi_acak);
        } else {
            uji::DbUji lain;
            fs::copy_file(lain.folder.path / "data" / "kunci.bin", r.data / "kunci.bin",
                          fs::copy_options::overwrite_existing);
            s = db::buka_keadaan_database(r.data, *r.d.pelindung, platform::isi_acak);
        }
        ASSERT_TRUE(s->galat_buka());
        const std::string dibuka = db::GalatAplikasi::database(s->galat_buka()->pesan()).pesan();
        const std::string data = isi_file(r.path_db), kunci = isi_file(r.data / "kunci.bin");

        auto cek = repo::backup::periksa_backup(*s, r.backup.string(), r.kode);
        EXPECT_EQ(cek ? std::string("berhasil") : cek.error().pesan(), dibuka);
        EXPECT_FALSE(fs::exists(r.data / "pulih-sementara.lumbira"));
        EXPECT_EQ(pesan_gagal(repo::backup::pulihkan_backup(*s, r.kode)), dibuka);
        EXPECT_EQ(pesan_gagal(db::mulai_data_kosong(*s)), dibuka);
        EXPECT_EQ(isi_file(r.path_db), data);
        EXPECT_EQ(isi_file(r.data / "kunci.bin"), kunci);
        EXPECT_TRUE(r.salin_kosong().empty());
    }
}

// A PIN row the engine reads as damaged is a damaged data file: no lock
// without a PIN anyone set, no raw engine text from the lock commands, and
// the check and restore work.
TEST(PulihDataRusak, BarisPinRusakAdalahFileDataRusak) {
    DataRusak r;
    timpa_halaman(r.path_db, r.akar("kunci_aplikasi"));
    r.d.buka_ulang();
    ASSERT_TRUE(r.d.keadaan().galat_buka());
    EXPECT_FALSE(r.d.keadaan().terkunci);
    for (const auto& [perintah, argumen] : std::vector<std::pair<const char*, uji::json>>{
             {"status_kunci", uji::json::object()},
             {"buka_kunci", {{"pin", "135790"}}},
             {"atur_ulang_pin", {{"kode", r.kode}, {"pinBaru", "246810"}}},
             {"info_database", uji::json::object()}}) {
        auto g = r.d.galat(perintah, argumen);
        EXPECT_TRUE(g.starts_with(AWAL_RUSAK)) << perintah << ": " << g;
    }
    r.pulihkan();
    r.periksa_data_backup();
    EXPECT_FALSE(r.d.keadaan().terkunci);
}

// With a PIN set and a damaged page met by the first read of a running
// process, the way out is never refused as "locked" behind a PIN row that
// can no longer be read.
TEST(PulihDataRusak, PinAktifDanHalamanSekolahRusakTetapBisaDipulihkan) {
    DataRusak r;
    r.d.hasil("aktifkan_pin", {{"pin", "135790"}});
    {
        auto k = r.d.koneksi();
        sql(*k, "PRAGMA wal_checkpoint(TRUNCATE);");
    }
    timpa_halaman(r.path_db, r.akar("sekolah"));
    r.d.buka_ulang();
    ASSERT_FALSE(r.d.keadaan().galat_buka());
    ASSERT_TRUE(r.d.keadaan().terkunci);
    (void)r.d.panggil("status_aplikasi");
    auto status = r.d.panggil("status_kunci");
    if (status.sukses) {
        // The PIN row still reads: the lock holds, and opens with the PIN.
        EXPECT_EQ(r.d.galat("periksa_backup", {{"path", r.backup.string()}, {"kode", r.kode}}),
                  "Aplikasi terkunci. Masukkan PIN untuk membuka.");
        ASSERT_TRUE(r.d.panggil("buka_kunci", {{"pin", "135790"}}).sukses);
    } else {
        EXPECT_TRUE(status.galat().starts_with(AWAL_RUSAK)) << status.galat();
        EXPECT_FALSE(r.d.keadaan().terkunci);
    }
    auto cek = r.d.hasil("periksa_backup", {{"path", r.backup.string()}, {"kode", r.kode}});
    EXPECT_EQ(cek["galat"], uji::json::array());
    ASSERT_TRUE(r.d.panggil("pulihkan_backup", {{"kode", r.kode}}).sukses);
    r.periksa_data_backup();
}

// A school without a backup: empty books in place of the data file, on
// request only, with the file and its key kept as they were.
TEST(PulihDataRusak, MulaiDataKosongMenyimpanFileLama) {
    for (auto kasus : {Kasus::Rusak, Kasus::Kosong, Kasus::Hilang, Kasus::Acak}) {
        SCOPED_TRACE(static_cast<int>(kasus));
        DataRusak r;
        EXPECT_EQ(r.d.galat("mulai_data_kosong"), "Data Lumbira terbuka dengan baik, jadi tidak dimulai dari kosong.");
        const std::string kunci = isi_file(r.data / "kunci.bin");
        r.rusakkan(kasus);
        const std::string lama = kasus == Kasus::Hilang ? "" : isi_file(r.path_db);
        r.d.buka_ulang();
        ASSERT_TRUE(r.d.keadaan().galat_buka());
        const std::string pengaman = r.d.hasil("mulai_data_kosong").get<std::string>();
        if (kasus == Kasus::Hilang) {
            EXPECT_EQ(pengaman, "");
            EXPECT_TRUE(r.salin_kosong().empty());
        } else {
            ASSERT_EQ(r.salin_kosong(), std::vector<fs::path>{fs::path(pengaman)});
            EXPECT_TRUE(pengaman.starts_with((r.data / "lumbira.db.sebelum-kosong-").string())) << pengaman;
            EXPECT_EQ(isi_file(pengaman), lama);
        }
        EXPECT_EQ(isi_file(r.data / "kunci.bin"), kunci);
        EXPECT_TRUE(r.d.hasil("ambil_profil_sekolah").is_null());
        EXPECT_FALSE(r.d.hasil("ambil_pengaturan").contains("kertas"));
        EXPECT_FALSE(r.d.keadaan().terkunci);
        r.d.buka_ulang();
        EXPECT_FALSE(r.d.keadaan().galat_buka());
        EXPECT_FALSE(fs::exists(r.data / "lumbira.db.mulai"));
        if (kasus != Kasus::Hilang) {
            EXPECT_EQ(isi_file(pengaman), lama);
        }
    }
}
