// Opening the database: key file life cycle, wrong keys, schema versions.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "bantuan.hpp"
#include "dasar/log.hpp"
#include "db/buka.hpp"
#include "db/kunci.hpp"
#include "db/migrasi/migrasi.hpp"
#include "platform/acak.hpp"

using namespace lumbira;
namespace fs = std::filesystem;

namespace {

std::string baca_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
}

// Opens the file without a key: an encrypted file does not answer.
bool terbaca_tanpa_kunci(const fs::path& p) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    int rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

}  // namespace

TEST(BukaDatabase, MulaiPertamaMembuatKunciDanDatabaseTerenkripsi) {
    uji::FolderSementara f;
    auto pelindung = platform::buat_pelindung_memori();
    auto folder = f.path / "a" / "b";
    {
        auto k = db::buka_database(folder, *pelindung, platform::isi_acak);
        ASSERT_TRUE(k) << k.error().pesan();
        ASSERT_TRUE(k->jalankan("CREATE TABLE t(x); INSERT INTO t VALUES (42);"));
    }
    EXPECT_TRUE(fs::exists(folder / "kunci.bin"));
    EXPECT_FALSE(fs::exists(folder / "kunci.tmp"));
    EXPECT_FALSE(terbaca_tanpa_kunci(folder / "lumbira.db"));
    // The unwrapped key file is what opens it.
    auto kunci = db::muat_kunci_database(folder, true, *pelindung, platform::isi_acak);
    ASSERT_TRUE(kunci);
    auto k2 = db::buka_dengan_kunci(folder / "lumbira.db", *kunci);
    ASSERT_TRUE(k2);
    auto st = k2->siapkan("SELECT x FROM t");
    ASSERT_TRUE(st && *st->langkah());
    EXPECT_EQ(st->i64(0), 42);
}

// A key beside a missing or empty data file is data gone missing, never a
// reason to start empty books; only a first start cut short after writing
// its key (its mark still there) goes on with that key.
TEST(BukaDatabase, KunciTanpaFileDataHanyaDilanjutkanUntukMulaiPertamaTerputus) {
    auto pelindung = platform::buat_pelindung_memori();
    for (bool kosong : {false, true}) {
        SCOPED_TRACE(kosong ? "lumbira.db 0 byte" : "tanpa lumbira.db");
        uji::FolderSementara f;
        ASSERT_TRUE(db::buka_database(f.path, *pelindung, platform::isi_acak));
        EXPECT_FALSE(fs::exists(f.path / "lumbira.db.mulai"));
        auto isi_lama = baca_file(f.path / "kunci.bin");
        for (auto n : {"lumbira.db", "lumbira.db-wal", "lumbira.db-shm"}) fs::remove(f.path / n);
        if (kosong) std::ofstream(f.path / "lumbira.db").close();
        auto m = db::MasalahFileData::Tidak;
        auto r = db::buka_database(f.path, *pelindung, platform::isi_acak, &m);
        ASSERT_FALSE(r);
        EXPECT_EQ(m, kosong ? db::MasalahFileData::Kosong : db::MasalahFileData::Hilang);
        EXPECT_NE(r.error().pesan().find("pulihkan data dari file backup terakhir"), std::string::npos)
            << r.error().pesan();
        EXPECT_EQ(fs::exists(f.path / "lumbira.db"), kosong);
        if (kosong) {
            EXPECT_EQ(fs::file_size(f.path / "lumbira.db"), 0u);
        }
        EXPECT_EQ(baca_file(f.path / "kunci.bin"), isi_lama);

        // A mark that was not made with this key file vouches for nothing:
        // an empty one, or one copied from another first start.
        std::ofstream(f.path / "lumbira.db.mulai").close();
        EXPECT_FALSE(db::buka_database(f.path, *pelindung, platform::isi_acak));
        {
            uji::FolderSementara lain;
            ASSERT_TRUE(db::buka_database(lain.path, *pelindung, platform::isi_acak));
            ASSERT_TRUE(db::tandai_mulai_baru(lain.path));
            fs::copy_file(lain.path / "lumbira.db.mulai", f.path / "lumbira.db.mulai",
                          fs::copy_options::overwrite_existing);
        }
        ASSERT_FALSE(db::buka_database(f.path, *pelindung, platform::isi_acak, &m));
        EXPECT_EQ(m, kosong ? db::MasalahFileData::Kosong : db::MasalahFileData::Hilang);
        EXPECT_EQ(fs::exists(f.path / "lumbira.db"), kosong);

        // The mark of a first start on this key, as one cut short leaves it.
        ASSERT_TRUE(db::tandai_mulai_baru(f.path));
        ASSERT_TRUE(db::buka_database(f.path, *pelindung, platform::isi_acak, &m));
        EXPECT_EQ(m, db::MasalahFileData::Tidak);
        EXPECT_EQ(baca_file(f.path / "kunci.bin"), isi_lama);
        EXPECT_FALSE(fs::exists(f.path / "lumbira.db.mulai"));
    }
    // A first start cut short after its key: the next start goes on with it.
    {
        uji::FolderSementara h;
        fs::create_directory(h.path / "lumbira.db-wal");  // the new file's log cannot be made
        ASSERT_FALSE(db::buka_database(h.path, *pelindung, platform::isi_acak));
        const auto kunci = baca_file(h.path / "kunci.bin");
        ASSERT_FALSE(kunci.empty());
        ASSERT_TRUE(fs::exists(h.path / "lumbira.db.mulai"));
        fs::remove(h.path / "lumbira.db-wal");
        ASSERT_TRUE(db::buka_database(h.path, *pelindung, platform::isi_acak));
        EXPECT_EQ(baca_file(h.path / "kunci.bin"), kunci);
        EXPECT_FALSE(fs::exists(h.path / "lumbira.db.mulai"));
    }
    // A leftover kunci.tmp of an older build, with neither file, is cleared.
    uji::FolderSementara g;
    std::ofstream(g.path / "kunci.tmp") << "sisa";
    ASSERT_TRUE(db::buka_database(g.path, *pelindung, platform::isi_acak));
    EXPECT_FALSE(fs::exists(g.path / "kunci.tmp"));
    EXPECT_TRUE(fs::exists(g.path / "kunci.bin"));
}

TEST(BukaDatabase, KunciHilangDanKunciSalah) {
    uji::FolderSementara f;
    auto pelindung = platform::buat_pelindung_memori();
    ASSERT_TRUE(db::buka_database(f.path, *pelindung, platform::isi_acak));
    auto isi_kunci = baca_file(f.path / "kunci.bin");

    fs::remove(f.path / "kunci.bin");
    auto ukuran = fs::file_size(f.path / "lumbira.db");
    auto r = db::buka_database(f.path, *pelindung, platform::isi_acak);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().jenis(), db::GalatAplikasi::Jenis::KunciHilang);
    EXPECT_FALSE(fs::exists(f.path / "kunci.bin"));
    EXPECT_EQ(fs::file_size(f.path / "lumbira.db"), ukuran);

    // Another user's protector, an empty file, a damaged file.
    auto lain = platform::buat_pelindung_memori();
    std::ofstream(f.path / "kunci.bin", std::ios::binary) << isi_kunci;
    auto r2 = db::buka_database(f.path, *lain, platform::isi_acak);
    ASSERT_FALSE(r2);
    EXPECT_EQ(r2.error().jenis(), db::GalatAplikasi::Jenis::KunciSalah);
    std::ofstream(f.path / "kunci.bin", std::ios::binary | std::ios::trunc);
    EXPECT_EQ(db::buka_database(f.path, *pelindung, platform::isi_acak).error().jenis(), db::GalatAplikasi::Jenis::KunciSalah);
    auto rusak = isi_kunci;
    rusak[20] ^= 1;
    std::ofstream(f.path / "kunci.bin", std::ios::binary | std::ios::trunc) << rusak;
    EXPECT_EQ(db::buka_database(f.path, *pelindung, platform::isi_acak).error().jenis(), db::GalatAplikasi::Jenis::KunciSalah);

    // A protected blob that holds other than 32 bytes.
    std::vector<std::uint8_t> pendek(31, 7);
    auto blob = pelindung->lindungi(pendek);
    ASSERT_TRUE(blob);
    std::ofstream(f.path / "kunci.bin", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(blob->data()), static_cast<std::streamsize>(blob->size()));
    EXPECT_EQ(db::buka_database(f.path, *pelindung, platform::isi_acak).error().jenis(), db::GalatAplikasi::Jenis::KunciSalah);

    // The same wrapping key under another entropy label: the label is bound
    // into the blob, so it must not open.
    std::array<std::uint8_t, 32> pembungkus{};
    pembungkus.fill(0x42);
    auto label_asli = platform::buat_pelindung_memori(pembungkus, platform::LABEL_ENTROPI);
    auto label_lain = platform::buat_pelindung_memori(pembungkus, "id.rekanta.lumbira.kunci-db.v2");
    std::vector<std::uint8_t> kunci32(32, 9);
    auto blob_lain = label_lain->lindungi(kunci32);
    ASSERT_TRUE(blob_lain);
    ASSERT_TRUE(label_lain->buka(*blob_lain));
    std::ofstream(f.path / "kunci.bin", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(blob_lain->data()), static_cast<std::streamsize>(blob_lain->size()));
    EXPECT_EQ(db::buka_database(f.path, *label_asli, platform::isi_acak).error().jenis(), db::GalatAplikasi::Jenis::KunciSalah);
}

TEST(BukaDatabase, FileTanpaEnkripsiAtauKunciLainDitolak) {
    uji::FolderSementara f;
    auto pelindung = platform::buat_pelindung_memori();
    ASSERT_TRUE(db::buka_database(f.path, *pelindung, platform::isi_acak));  // key file now exists
    for (auto n : {"lumbira.db", "lumbira.db-wal", "lumbira.db-shm"}) fs::remove(f.path / n);
    {
        sqlite3* db = nullptr;
        sqlite3_open((f.path / "lumbira.db").c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE t(x)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // The key loads, the file does not open with it: a data file a restore
    // (or a new start) may replace, never a reason to start empty.
    auto m = db::MasalahFileData::Tidak;
    auto r = db::buka_database(f.path, *pelindung, platform::isi_acak, &m);
    ASSERT_FALSE(r);
    EXPECT_EQ(m, db::MasalahFileData::Asing);
    EXPECT_TRUE(r.error().pesan().starts_with("File data lumbira.db tidak bisa dibuka dengan kunci data di folder ini"))
        << r.error().pesan();
}

TEST(BukaDatabase, KeyTidakPernahMunculDiGalat) {
    // A raw-key statement that fails reports the engine text only.
    db::KunciDatabase k;
    k.byte.fill(0xAB);
    auto hex = db::hex_kunci(k);
    EXPECT_EQ(hex.teks().size(), 64u);
    EXPECT_EQ(hex.teks().substr(0, 4), "ABAB");
    auto kon = db::Koneksi::buka(":memory:");
    ASSERT_TRUE(kon);
    auto r = kon->jalankan_rahasia("PRAGMA key = \"x'" + hex.teks() + "'\"; SELEC");
    // Even a malformed statement carrying the key quotes nothing of it.
    auto r2 = kon->jalankan_rahasia("SELEC x'" + hex.teks() + "'");
    ASSERT_FALSE(r2);
    EXPECT_EQ(r2.error().pesan().find(hex.teks()), std::string::npos);
    db::KunciDatabase kecil;
    kecil.byte.fill(0);
    kecil.byte[31] = 0x0F;
    EXPECT_EQ(db::hex_kunci(kecil).teks(), std::string(62, '0') + "0F");
}

namespace {

const db::LangkahMigrasi langkah_uji[] = {
    {"satu", "CREATE TABLE a(x INTEGER) STRICT; -- komentar\n", 1},
    {"dua", "INSERT INTO a VALUES (1);\n/* akhir */  ", 2},
    {"kosong", "", 3},
    {"gagal", "INSERT INTO a VALUES (2); INSERTX INTO a VALUES (1);", 4},
};

db::Hasil<std::uint32_t> versi(db::Koneksi& k) { return db::baca_versi_skema(k); }

}  // namespace

TEST(Migrasi, PelariMenjalankanLangkahTertundaDanBerhentiDiGagal) {
    std::vector<std::string> log;
    auto lama = log::pasang_penampung([&](log::Tingkat, std::string_view t, std::string_view teks) {
        log.push_back(std::string(t) + "|" + std::string(teks));
    });
    auto k = db::Koneksi::buka(":memory:");
    ASSERT_TRUE(k);
    std::span<const db::LangkahMigrasi> tiga(langkah_uji, 3);
    ASSERT_TRUE(db::jalankan_migrasi(*k, tiga));
    EXPECT_EQ(*versi(*k), 3u);
    EXPECT_EQ(log, (std::vector<std::string>{"lumbira_lib::db::migrasi|Migrasi 001 satu selesai",
                                             "lumbira_lib::db::migrasi|Migrasi 002 dua selesai",
                                             "lumbira_lib::db::migrasi|Migrasi 003 kosong selesai"}));
    log.clear();
    ASSERT_TRUE(db::jalankan_migrasi(*k, tiga));
    EXPECT_TRUE(log.empty());

    auto r = db::jalankan_migrasi(*k, langkah_uji);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().pesan(), "Pembaruan struktur data (versi 4) gagal, data tidak diubah: near \"INSERTX\": syntax "
                                 "error in  INSERTX INTO a VALUES (1); at offset 1");
    EXPECT_EQ(*versi(*k), 3u);
    auto st = k->siapkan("SELECT count(*) FROM a");
    ASSERT_TRUE(st && *st->langkah());
    EXPECT_EQ(st->i64(0), 1);  // the half-done step left nothing
    EXPECT_FALSE(k->dalam_transaksi());

    // Newer than the build: refused before anything is written.
    ASSERT_TRUE(k->jalankan("PRAGMA user_version = 19"));
    auto r2 = db::jalankan_migrasi(*k, tiga);
    ASSERT_FALSE(r2);
    EXPECT_EQ(r2.error().pesan(), "Data ini dibuat oleh Lumbira versi yang lebih baru (skema 19, aplikasi ini 3). "
                                  "Perbarui aplikasi Lumbira terlebih dahulu.");
    ASSERT_TRUE(k->jalankan("PRAGMA user_version = -1"));
    auto r3 = db::baca_versi_skema(*k);
    ASSERT_FALSE(r3);
    EXPECT_EQ(r3.error().pesan(), "Integer -1 out of range at index 0");
    log::pasang_penampung(std::move(lama));
}

TEST(BukaDatabase, SkemaLebihBaruDitolakTanpaDiubah) {
    uji::FolderSementara f;
    auto pelindung = platform::buat_pelindung_memori();
    {
        auto k = db::buka_database(f.path, *pelindung, platform::isi_acak);
        ASSERT_TRUE(k);
        ASSERT_TRUE(k->jalankan("PRAGMA user_version = 20; PRAGMA wal_checkpoint(TRUNCATE);"));
    }
    auto sebelum = baca_file(f.path / "lumbira.db");
    auto r = db::buka_database(f.path, *pelindung, platform::isi_acak);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().jenis(), db::GalatAplikasi::Jenis::VersiLebihBaru);
    EXPECT_EQ(r.error().versi_db(), 20u);
    EXPECT_EQ(baca_file(f.path / "lumbira.db"), sebelum);
    for (auto& e : fs::directory_iterator(f.path)) EXPECT_EQ(e.path().extension() == ".bak", false) << e.path();
}

TEST(BukaDatabase, DuaPembukaSerentakDiFolderBaruTidakKehilanganData) {
    // Pairs of processes open a new folder at the same instant (released
    // together by closing one pipe) and each save one setting; every save
    // they were told succeeded must be readable afterwards.
    auto pelindung = platform::buat_pelindung_memori();  // one wrapping key, shared through fork
    constexpr int PASANGAN = 20;
    const char* kunci_isian[2] = {"tempat_ttd", "pengantar_kepada"};
    for (int i = 0; i < PASANGAN; ++i) {
        SCOPED_TRACE("pasangan " + std::to_string(i));
        uji::FolderSementara f;
        auto data = f.path / "data";
        int aba[2];
        ASSERT_EQ(::pipe(aba), 0);
        pid_t anak[2];
        for (int j = 0; j < 2; ++j) {
            anak[j] = ::fork();
            ASSERT_GE(anak[j], 0);
            if (anak[j] == 0) {
                ::close(aba[1]);
                char c;
                (void)::read(aba[0], &c, 1);  // returns when the parent closes its end
                auto s = db::buka_keadaan_database(data, *pelindung, platform::isi_acak);
                perintah::json arg = {{"data", {{kunci_isian[j], "isian " + std::to_string(j)}}}};
                perintah::Panggilan p{"simpan_pengaturan", &arg, s.get()};
                auto jawab = perintah::arahkan_perintah(p);
                ::_exit(jawab && jawab->sukses ? 0 : 1);
            }
        }
        ::close(aba[0]);
        ::close(aba[1]);
        bool berhasil[2];
        for (int j = 0; j < 2; ++j) {
            int st = 0;
            ASSERT_EQ(::waitpid(anak[j], &st, 0), anak[j]);
            berhasil[j] = WIFEXITED(st) && WEXITSTATUS(st) == 0;
        }
        EXPECT_TRUE(berhasil[0] || berhasil[1]);
        auto s = db::buka_keadaan_database(data, *pelindung, platform::isi_acak);
        ASSERT_FALSE(s->galat_buka()) << s->galat_buka()->pesan();
        perintah::json arg = perintah::json::object();
        perintah::Panggilan p{"ambil_pengaturan", &arg, s.get()};
        auto jawab = perintah::arahkan_perintah(p);
        ASSERT_TRUE(jawab && jawab->sukses) << (jawab ? jawab->json_teks : "");
        auto nilai = perintah::json::parse(jawab->json_teks);
        for (int j = 0; j < 2; ++j) {
            if (berhasil[j]) {
                EXPECT_EQ(nilai[kunci_isian[j]], "isian " + std::to_string(j)) << nilai.dump();
            }
        }
        for (auto& e : fs::directory_iterator(data))
            EXPECT_FALSE(e.path().filename().string().starts_with("kunci.tmp")) << e.path();
    }
}

TEST(BukaDatabase, KunciBinYangTakBisaDiperiksaAdalahGalatFile) {
    // A kunci.bin that is a link to itself cannot be looked at (ELOOP): a
    // file error, never a missing key file that a new key would replace.
    auto pelindung = platform::buat_pelindung_memori();
    for (bool dengan_db : {false, true}) {
        SCOPED_TRACE(dengan_db ? "dengan lumbira.db" : "tanpa lumbira.db");
        uji::FolderSementara f;
        if (dengan_db) {
            ASSERT_TRUE(db::buka_database(f.path, *pelindung, platform::isi_acak));
            fs::remove(f.path / "kunci.bin");
        }
        fs::create_symlink("kunci.bin", f.path / "kunci.bin");
        auto r = db::buka_database(f.path, *pelindung, platform::isi_acak);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().jenis(), db::GalatAplikasi::Jenis::File) << r.error().diagnostik();
        EXPECT_EQ(r.error().io().kode.value(), ELOOP);
        EXPECT_TRUE(fs::is_symlink(f.path / "kunci.bin"));
        EXPECT_EQ(fs::read_symlink(f.path / "kunci.bin"), "kunci.bin");
        for (auto& e : fs::directory_iterator(f.path))
            EXPECT_FALSE(e.path().filename().string().starts_with("kunci.tmp")) << e.path();
    }
}

TEST(BukaDatabase, HalamanRusakTetapDilaporkanSebagaiRusak) {
    // The damaged pages are the roots of the code table and its indexes:
    // the first command that reads them and every later one name the
    // damage, never "out of memory".
    uji::DbUji d;
    std::vector<std::int64_t> akar;
    {
        auto k = d.koneksi();
        ASSERT_TRUE(k->jalankan("PRAGMA wal_checkpoint(TRUNCATE);"));
        auto st = k->siapkan("SELECT rootpage FROM sqlite_master WHERE tbl_name = 'rekening' AND rootpage > 0");
        ASSERT_TRUE(st);
        ASSERT_TRUE(st->setiap_baris([&](const db::Pernyataan& r) { akar.push_back(r.i64(0)); }));
    }
    ASSERT_FALSE(akar.empty());
    auto path = d.folder.path / "data" / "lumbira.db";
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        std::string sampah(4096, '\x5A');
        for (auto h : akar) {
            f.seekp(static_cast<std::streamoff>((h - 1) * 4096));
            f.write(sampah.data(), static_cast<std::streamsize>(sampah.size()));
        }
    }
    d.buka_ulang();
    ASSERT_FALSE(d.keadaan().galat_buka()) << d.keadaan().galat_buka()->pesan();
    std::vector<std::string> jawaban;
    bool rusak_terlihat = false;
    for (int putaran = 0; putaran < 3; ++putaran) {
        for (auto jenis : {"rekening", "kegiatan", "rekening"}) {
            auto h = d.panggil("cari_kode", {{"jenis", jenis}, {"cari", "5"}});
            if (h.sukses) continue;
            rusak_terlihat = true;
            EXPECT_EQ(h.galat().find("out of memory"), std::string::npos) << h.galat();
            EXPECT_EQ(h.galat().rfind("database disk image is malformed \xE2\x80\x94 file data rusak. Pulihkan", 0),
                      0u)
                << h.galat();
        }
        auto h = d.panggil("ambil_pengaturan");
        if (!h.sukses) {
            EXPECT_EQ(h.galat().find("out of memory"), std::string::npos) << h.galat();
        }
    }
    EXPECT_TRUE(rusak_terlihat);
}

TEST(BukaDatabase, FileDataTakTerbacaBukanKunciSalah) {
    // The key fits, but the engine cannot open the file's write-ahead log
    // (here a directory stands where it belongs, as a read-only medium or
    // missing permissions would refuse it): a file error that advises no
    // restore.
    uji::FolderSementara f;
    auto pelindung = platform::buat_pelindung_memori();
    ASSERT_TRUE(db::buka_database(f.path, *pelindung, platform::isi_acak));
    for (auto n : {"lumbira.db-wal", "lumbira.db-shm"}) {
        fs::remove(f.path / n);
        fs::create_directory(f.path / n);
    }
    auto r = db::buka_database(f.path, *pelindung, platform::isi_acak);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().jenis(), db::GalatAplikasi::Jenis::KunciSalah) << r.error().pesan();
    EXPECT_TRUE(r.error().pesan().starts_with("File data tidak bisa dibaca (")) << r.error().pesan();
    EXPECT_TRUE(r.error().pesan().ends_with(
        "). Periksa izin folder data dan media penyimpanannya; kunci dan data tidak perlu dipulihkan dari backup."))
        << r.error().pesan();
}

TEST(PembungkusSqlite, PenjagaTransaksiSendiriMembatalkan) {
    // The guard alone, with no connection lock above it: every way out
    // without commit() rolls back, and commit() keeps the rows.
    auto k = db::Koneksi::buka(":memory:");
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->jalankan("CREATE TABLE t(x INTEGER NOT NULL) STRICT"));
    auto hitung = [&] {
        auto st = k->siapkan("SELECT count(*) FROM t");
        EXPECT_TRUE(st && *st->langkah());
        return st->i64(0);
    };
    auto tulis_lalu = [&](bool selesai, bool gagal_di_tengah) -> db::Hasil<void> {
        LUMBIRA_AMBIL(tx, db::Transaksi::mulai(*k));
        LUMBIRA_COBA(k->jalankan("INSERT INTO t VALUES (1)"));
        if (gagal_di_tengah) LUMBIRA_COBA(k->jalankan("INSERT INTO t VALUES (NULL)"));
        if (!selesai) return {};
        return tx.commit();
    };
    EXPECT_TRUE(tulis_lalu(false, false));  // left without commit
    EXPECT_EQ(hitung(), 0);
    EXPECT_FALSE(k->dalam_transaksi());
    EXPECT_FALSE(tulis_lalu(true, true));  // an error on the way
    EXPECT_EQ(hitung(), 0);
    EXPECT_FALSE(k->dalam_transaksi());
    EXPECT_TRUE(tulis_lalu(true, false));
    EXPECT_EQ(hitung(), 1);
    {
        auto tx = db::Transaksi::mulai(*k);
        ASSERT_TRUE(tx);
        ASSERT_TRUE(k->jalankan("INSERT INTO t VALUES (2)"));
        tx->rollback();
        EXPECT_FALSE(k->dalam_transaksi());
        tx->rollback();  // twice is harmless
    }
    EXPECT_EQ(hitung(), 1);
}

TEST(PembungkusSqlite, IkatanGagalDilaporkanDanLoopBaris) {
    auto k = db::Koneksi::buka(":memory:");
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->jalankan("CREATE TABLE t(x INTEGER, y TEXT); INSERT INTO t VALUES (1, 'satu'), (2, NULL), (3, 'tiga')"));
    // A parameter index that does not exist is reported, not dropped.
    auto st = k->siapkan("INSERT INTO t VALUES (?1, ?2)");
    ASSERT_TRUE(st);
    st->ikat_i64(1, 4).ikat_teks(3, "salah");
    auto r = st->jalankan();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().pesan(), "Gagal mengikat nilai: column index out of range");
    st->reset();
    st->ikat_semua(4, "empat");
    EXPECT_TRUE(st->jalankan());

    auto baca = k->siapkan("SELECT x, y FROM t ORDER BY x");
    ASSERT_TRUE(baca);
    std::string teks = "lama";
    std::optional<std::string> opsional;
    std::vector<std::string> dilihat;
    ASSERT_TRUE(baca->setiap_baris([&](const db::Pernyataan& b) {
        b.teks_ke(1, teks);
        b.teks_ke(1, opsional);
        dilihat.push_back(std::to_string(b.i64(0)) + "=" + teks + "/" + opsional.value_or("∅"));
    }));
    EXPECT_EQ(dilihat, (std::vector<std::string>{"1=satu/satu", "2=/∅", "3=tiga/tiga", "4=empat/empat"}));
    baca->reset();
    auto semua = baca->kumpulkan([](const db::Pernyataan& b) -> db::Hasil<std::int64_t> {
        if (b.i64(0) == 3) return std::unexpected(db::GalatAplikasi::validasi("berhenti di 3"));
        return b.i64(0);
    });
    ASSERT_FALSE(semua);
    EXPECT_EQ(semua.error().pesan(), "berhenti di 3");
    baca->reset();
    auto x = baca->kumpulkan([](const db::Pernyataan& b) { return b.i64(0); });
    ASSERT_TRUE(x);
    EXPECT_EQ(*x, (std::vector<std::int64_t>{1, 2, 3, 4}));

    // A statement with a secret in its text never quotes it in its errors.
    auto rahasia = k->siapkan_rahasia("SELECT 'RAHASIA-123' FROM tidak_ada");
    ASSERT_FALSE(rahasia);
    EXPECT_EQ(rahasia.error().pesan().find("RAHASIA"), std::string::npos) << rahasia.error().pesan();
    auto salah = k->siapkan_rahasia("SELEC 'RAHASIA-123'");
    ASSERT_FALSE(salah);
    EXPECT_EQ(salah.error().pesan().find("RAHASIA"), std::string::npos) << salah.error().pesan();
    auto jalan = k->jalankan_rahasia("SELEC x'ABCDEF'");
    ASSERT_FALSE(jalan);
    EXPECT_EQ(jalan.error().pesan().find("ABCDEF"), std::string::npos) << jalan.error().pesan();
}

// The new key comes from the source the caller hands in, and a source that
// fails leaves no key file and no database behind.
TEST(BukaDatabase, KunciBaruDariSumberAcakPemanggil) {
    auto pelindung = platform::buat_pelindung_memori();
    uji::FolderSementara f;
    const platform::SumberAcak tetap = [](std::span<std::uint8_t> b) -> db::Hasil<void> {
        for (auto& x : b) x = 0xA5;
        return {};
    };
    ASSERT_TRUE(db::buka_database(f.path, *pelindung, tetap));
    auto kunci = db::muat_kunci_database(f.path, true, *pelindung, tetap);
    ASSERT_TRUE(kunci);
    std::string hex;
    for (int i = 0; i < 32; ++i) hex += "A5";
    EXPECT_EQ(db::hex_kunci(*kunci).teks(), hex);

    uji::FolderSementara g;
    const platform::SumberAcak gagal = [](std::span<std::uint8_t>) -> db::Hasil<void> {
        return std::unexpected(db::GalatAplikasi(db::GalatIo::dari_errno(EIO)));
    };
    auto r = db::buka_database(g.path, *pelindung, gagal);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().jenis(), db::GalatAplikasi::Jenis::File);
    EXPECT_FALSE(fs::exists(g.path / "kunci.bin"));
    EXPECT_FALSE(fs::exists(g.path / "lumbira.db"));
}

// A -wal beside the data file that another installation wrote (left by a
// kill during its saves, then copied along with a folder): the start must
// neither replay it nor copy it into lumbira.db. The data file stays byte
// for byte, the log is kept aside with a copy of the file, the data opens
// whole. Both shapes of log: one of row pages only, which the opening's
// first read never meets, and one that holds the schema page too.
TEST(BukaDatabase, LogMilikInstalasiLainDisisihkanTanpaMengubahFileData) {
    for (const char* tulisan : {"INSERT INTO pengaturan (kunci, nilai) VALUES ('kertas', 'F4');",
                                "CREATE TABLE lain (x); INSERT INTO pengaturan (kunci, nilai) VALUES ('kertas', 'F4');"}) {
        SCOPED_TRACE(tulisan);
        uji::DbUji a;
        {
            auto k = a.koneksi();
            ASSERT_TRUE(k->jalankan("INSERT INTO pengaturan (kunci, nilai) VALUES ('kertas', 'A4');"
                                    "PRAGMA wal_checkpoint(TRUNCATE);"));
        }
        uji::DbUji b;
        {
            auto k = b.koneksi();
            ASSERT_TRUE(k->jalankan("PRAGMA wal_checkpoint(TRUNCATE);"));
            ASSERT_TRUE(k->jalankan(tulisan));
        }
        const fs::path wal_asing = b.folder.path / "data" / "lumbira.db-wal";
        ASSERT_GT(fs::file_size(wal_asing), 0u);

        uji::FolderSementara f;
        for (auto n : {"kunci.bin", "lumbira.db"}) fs::copy_file(a.folder.path / "data" / n, f.path / n);
        fs::copy_file(wal_asing, f.path / "lumbira.db-wal");
        const std::string sebelum = baca_file(f.path / "lumbira.db");

        auto s = db::buka_keadaan_database(f.path, *a.pelindung, platform::isi_acak);
        ASSERT_FALSE(s->galat_buka()) << s->galat_buka()->pesan();
        {
            auto k = s->ambil_koneksi();
            ASSERT_TRUE(k);
            EXPECT_EQ(uji::teks_pertama(**k, "SELECT nilai FROM pengaturan WHERE kunci = 'kertas'"), "A4");
            EXPECT_EQ(uji::teks_pertama(**k, "PRAGMA quick_check"), "ok");
        }
        s.reset();
        EXPECT_EQ(baca_file(f.path / "lumbira.db"), sebelum);
        std::vector<fs::path> disisihkan;
        for (const auto& e : fs::directory_iterator(f.path))
            if (e.path().filename().string().starts_with("lumbira.db.log-asing-")) disisihkan.push_back(e.path());
        std::ranges::sort(disisihkan);
        ASSERT_EQ(disisihkan.size(), 2u);
        EXPECT_EQ(baca_file(disisihkan[0]), sebelum);
        EXPECT_EQ(disisihkan[1].string(), disisihkan[0].string() + "-wal");
        EXPECT_EQ(baca_file(disisihkan[1]), baca_file(wal_asing));
        EXPECT_FALSE(fs::exists(f.path / "lumbira-uji-log.db"));
    }
}

// The log a killed writer of this very file leaves: its committed rows are
// there after the next start, and nothing is set aside.
TEST(BukaDatabase, LogSendiriDariPenulisYangDimatikanDipulihkan) {
    uji::DbUji a;
    uji::FolderSementara f;
    {
        auto k = a.koneksi();
        ASSERT_TRUE(k->jalankan("PRAGMA wal_checkpoint(TRUNCATE);"
                                "INSERT INTO pengaturan (kunci, nilai) VALUES ('kertas', 'F4');"
                                "CREATE TABLE catatan (x); INSERT INTO catatan VALUES (7);"));
        // The files as a kill -9 leaves them: the log not yet taken in.
        for (auto n : {"kunci.bin", "lumbira.db", "lumbira.db-wal"}) fs::copy_file(a.folder.path / "data" / n, f.path / n);
    }
    ASSERT_GT(fs::file_size(f.path / "lumbira.db-wal"), 0u);
    auto s = db::buka_keadaan_database(f.path, *a.pelindung, platform::isi_acak);
    ASSERT_FALSE(s->galat_buka()) << s->galat_buka()->pesan();
    {
        auto k = s->ambil_koneksi();
        ASSERT_TRUE(k);
        EXPECT_EQ(uji::teks_pertama(**k, "SELECT nilai FROM pengaturan WHERE kunci = 'kertas'"), "F4");
        EXPECT_EQ(uji::teks_pertama(**k, "SELECT x FROM catatan"), "7");
    }
    for (const auto& e : fs::directory_iterator(f.path))
        EXPECT_FALSE(e.path().filename().string().starts_with("lumbira.db.log-asing-")) << e.path();
}
