// The schema steps: a new data folder, upgrades from every intermediate
// version a released build may have left, a failing step, a newer database,
// and the rebuild of the import batch table.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bantuan.hpp"
#include "dasar/log.hpp"
#include "db/buka.hpp"
#include "db/kunci.hpp"
#include "db/migrasi/migrasi.hpp"
#include "migrasi_bantuan.hpp"
#include "platform/acak.hpp"
#include "repo/impor.hpp"
#include "repo/kode.hpp"
#include "repo/transaksi.hpp"

using namespace lumbira;
namespace fs = std::filesystem;

namespace {

// Collects the log records written while it lives.
struct TangkapLog {
    struct Catatan {
        log::Tingkat tingkat;
        std::string target, teks;
    };
    std::vector<Catatan> catatan;
    // The receiver that was in place before, kept so that the destructor can put it back.
    log::Penampung lama;
    TangkapLog() {
        // The lambda holds this object's address, so the object must stay where it is while it is
        // installed. The views are copied into strings because they do not own their text.
        lama = log::pasang_penampung([this](log::Tingkat t, std::string_view target, std::string_view teks) {
            catatan.push_back({t, std::string(target), std::string(teks)});
        });
    }
    // Runs also when an ASSERT leaves the test early, so no later test logs into an object that is
    // gone.
    ~TangkapLog() { log::pasang_penampung(std::move(lama)); }
    // The target must match exactly: "lumbira_lib::db" does not bring in the records of
    // "lumbira_lib::db::migrasi". The order of writing is kept.
    [[nodiscard]] std::vector<std::string> dari(std::string_view target) const {
        std::vector<std::string> r;
        for (const auto& c : catatan)
            if (c.target == target) r.push_back(c.teks);
        return r;
    }
};

// First column of the first row as text. A query that fails or returns no row throws, so a wrong
// query cannot pass for an empty value.
std::string teks(db::Koneksi& k, const std::string& sql) {
    auto st = k.siapkan(sql);
    if (!st) throw std::runtime_error(st.error().pesan());
    auto r = st->langkah();
    if (!r || !*r) throw std::runtime_error("tanpa baris: " + sql);
    return st->teks(0);
}

// The same for a whole number; a count that is expected to be 0 still needs a row that says so.
std::int64_t angka(db::Koneksi& k, const std::string& sql) {
    auto st = k.siapkan(sql);
    if (!st) throw std::runtime_error(st.error().pesan());
    auto r = st->langkah();
    if (!r || !*r) throw std::runtime_error("tanpa baris: " + sql);
    return st->i64(0);
}

// ASSERT_TRUE returns from this helper only. The test is marked as failed, but the caller goes on
// with its next line.
void sql(db::Koneksi& k, const std::string& batch) {
    auto r = k.jalankan(batch);
    ASSERT_TRUE(r) << r.error().pesan() << "\n" << batch;
}

// A keyed database in a data folder, brought to version n by the first n
// steps, as a build of that version would have left it.
struct FolderDenganVersi {
    // The order of the members matters: folder is built from f and path_db from folder. Every
    // opening through this struct uses the same protector, which the folder's key is loaded with.
    uji::FolderSementara f;
    std::unique_ptr<platform::PelindungData> pelindung = platform::buat_pelindung_memori();
    fs::path folder = f.path / "data";
    fs::path path_db = folder / "lumbira.db";

    db::Koneksi buka() { return uji::migrasi::buka_tanpa_migrasi(folder, *pelindung); }
    db::Koneksi sampai(std::uint32_t n) { return uji::migrasi::buka_sampai_versi(folder, *pelindung, n); }
};

using uji::migrasi::isi_data_versi;

// The query becomes a scalar subquery, so it should select one JSON value. The keys come back in
// the order they have in the object, so comparing the lists checks order as well as names. No row
// gives an empty list, and a failing step ends the list early.
std::vector<std::string> kunci_json(db::Koneksi& k, const std::string& sql_json) {
    std::vector<std::string> r;
    auto st = k.siapkan("SELECT key FROM json_each((" + sql_json + "))");
    if (!st) throw std::runtime_error(st.error().pesan());
    while (true) {
        auto a = st->langkah();
        if (!a || !*a) break;
        r.push_back(st->teks(0));
    }
    return r;
}

// The order is that of the audit record. The tests derive the later forms by inserting at
// positions 9 and 10, so moving an entry here shifts those as well.
const std::vector<std::string> KUNCI_TRANSAKSI_4 = {
    "sumber_dana_id", "tanggal", "jenis", "kas", "nominal", "no_bukti", "uraian", "kode_kegiatan",
    "kode_rekening", "asal", "impor_batch_id", "dibatalkan_pada", "alasan_batal"};

}  // namespace

TEST(Migrasi, FolderBaruSampaiVersi19DalamSekaliBuka) {
    // The capture has to start before DbUji, whose construction creates the database and runs the
    // steps.
    TangkapLog log;
    uji::DbUji u;
    auto k = u.koneksi();

    std::vector<std::string> harap;
    for (const auto& l : db::daftar_migrasi()) {
        char nomor[8];
        // Step numbers are padded to three digits, so step 1 gives 001. The name of step 17 has
        // the number in it already, which is why its line shows 017 twice.
        std::snprintf(nomor, sizeof nomor, "%03u", l.versi);
        harap.push_back("Migrasi " + std::string(nomor) + " " + std::string(l.nama) + " selesai");
    }
    // The expected lines come from the same list that the program runs, so the fixed count and the
    // two literal lines below are what tie them to known values. The count also makes index 16
    // valid.
    ASSERT_EQ(harap.size(), 19u);
    EXPECT_EQ(harap.front(), "Migrasi 001 identitas selesai");
    EXPECT_EQ(harap[16], "Migrasi 017 017_gambar_sekolah selesai");
    EXPECT_EQ(log.dari("lumbira_lib::db::migrasi"), harap);
    // No safety copy for a database that did not exist.
    EXPECT_TRUE(log.dari("lumbira_lib::db").empty());

    EXPECT_EQ(angka(*k, "PRAGMA user_version"), 19);
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM rekening"), 288);
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM kegiatan"), 151);
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM riwayat_perubahan WHERE tabel = 'rekening' AND aksi = 'tambah'"), 288);
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM riwayat_perubahan WHERE tabel = 'kegiatan' AND aksi = 'tambah'"), 151);
    // 288 + 151 = 439, so the built-in codes are the only rows for which a new database holds
    // audit records.
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM riwayat_perubahan"), 439);
    // Each table is filled by one statement, so its records share one time.
    EXPECT_EQ(angka(*k, "SELECT count(DISTINCT waktu) FROM riwayat_perubahan WHERE tabel = 'rekening'"), 1);
    EXPECT_EQ(angka(*k, "SELECT count(DISTINCT waktu) FROM riwayat_perubahan WHERE tabel = 'kegiatan'"), 1);
    EXPECT_EQ(teks(*k, "SELECT data_baru FROM riwayat_perubahan WHERE id_baris = '5.1.02.01.01.0024'"),
              R"({"kode":"5.1.02.01.01.0024","nama":"Belanja Alat/Bahan untuk Kegiatan Kantor-Alat Tulis Kantor"})");

    // The codes compare as text. The two ends, together with the counts above, show a list cut off
    // at either side.
    EXPECT_EQ(teks(*k, "SELECT min(kode) || '|' || max(kode) FROM rekening"), "5.1.02.01.01.0001|5.2.05.08.01.0005");
    EXPECT_EQ(teks(*k, "SELECT min(kode) || '|' || max(kode) FROM kegiatan"), "02.02.01|08.06.01");
    EXPECT_EQ(teks(*k, "SELECT nama FROM rekening WHERE kode = '5.1.02.02.01.0003'"),
              "Honorarium Narasumber atau Pembahas, Moderator, Pembawa Acara, dan Panitia");
    EXPECT_EQ(teks(*k, "SELECT nama FROM rekening WHERE kode = '5.2.05.08.01.0005'"), "Belanja Modal Software");
    EXPECT_EQ(teks(*k, "SELECT nama FROM kegiatan WHERE kode = '02.02.01'"),
              "Kegiatan Pemberdayaan Perpustakaan Terutama untuk Pengembangan Minat Baca Peserta Didik");
    EXPECT_EQ(teks(*k, "SELECT nama FROM kegiatan WHERE kode = '07.12.01'"), "Pembayaran Honor Guru/Pendidik");
    // Counts per group as the reference lists them.
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM rekening WHERE kode LIKE '5.1.02.%'"), 191);
    // With the 191 before it and the 6 and 24 after it, this makes 288, so no account code lies
    // outside these four groups.
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM rekening WHERE kode LIKE '5.2.02.%'"), 67);
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM rekening WHERE kode LIKE '5.2.04.%'"), 6);
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM rekening WHERE kode LIKE '5.2.05.%'"), 24);
    // The inner query is sorted by the first two characters of the code, which gives the joined
    // text its order. The seven counts add up to 151.
    EXPECT_EQ(teks(*k, "SELECT group_concat(n, ',') FROM (SELECT count(*) AS n FROM kegiatan "
                       "GROUP BY substr(kode, 1, 2) ORDER BY substr(kode, 1, 2))"),
              "4,36,31,23,26,17,14");
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM (SELECT nama FROM rekening UNION ALL SELECT nama FROM kegiatan) "
                        "WHERE length(nama) > 145 OR nama <> trim(nama) OR nama LIKE '%  %'"),
              0);

    EXPECT_EQ(teks(*k, "PRAGMA integrity_check"), "ok");
    auto fk = k->siapkan("PRAGMA foreign_key_check");
    ASSERT_TRUE(fk);
    EXPECT_FALSE(*fk->langkah());

    // STRICT everywhere except the school picture.
    EXPECT_EQ(teks(*k, "SELECT group_concat(name) FROM pragma_table_list WHERE schema = 'main' "
                       "AND type = 'table' AND name NOT LIKE 'sqlite_%' AND strict = 0"),
              "gambar_sekolah");
    // A schema step that adds or drops a table has to change this number.
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM pragma_table_list WHERE schema = 'main' AND type = 'table' "
                        "AND name NOT LIKE 'sqlite_%'"),
              36);
}

TEST(Migrasi, DatabaseVersi19TidakMenjalankanApaPun) {
    uji::DbUji u;
    // The capture starts after DbUji has created its database, so what is recorded comes from the
    // reopening alone.
    TangkapLog log;
    u.buka_ulang();
    EXPECT_TRUE(log.catatan.empty());
    EXPECT_TRUE(u.keadaan().galat_buka() == std::nullopt);
    for (const auto& e : fs::directory_iterator(u.folder.path / "data"))
        EXPECT_NE(e.path().extension(), ".bak") << e.path();
}

// The rows already recorded that an import preview looks for, and the opening
// balance of a book, read the fund's rows in force through the index that
// leaves the cancelled ones out: a month imported and cancelled again and
// again must not slow them down. The receipt numbers keep their own index.
TEST(Migrasi, BacaanBarisBerlakuMemakaiIndeksTanpaBarisBatal) {
    uji::DbUji u;
    auto k = u.koneksi();
    // Column 3 of EXPLAIN QUERY PLAN is the readable description of a plan step. The query is
    // planned but not run, so its result does not depend on rows in the tables.
    const auto rencana = [&](std::string_view q) {
        std::string r;
        auto st = k->siapkan("EXPLAIN QUERY PLAN " + std::string(q));
        if (!st) throw std::runtime_error(st.error().pesan());
        while (true) {
            auto a = st->langkah();
            if (!a || !*a) break;
            r += st->teks(3) + "\n";
        }
        return r;
    };
    // These are the statements the program itself uses, not copies, so a change to one of them
    // that loses the index fails here.
    for (auto q : {repo::impor::sql::TERCATAT_SEJAK, repo::transaksi::sql::SALDO_SEBELUM}) {
        const auto r = rencana(q);
        // The searched text stops right after tanggal, so it fits a lower as well as an upper
        // bound on the date. What counts is that both the fund and the date narrow the search.
        EXPECT_NE(r.find("SEARCH transaksi USING INDEX idx_transaksi_aktif (sumber_dana_id=? AND tanggal"),
                  std::string::npos)
            << q << "\n" << r;
        // The index's order is the query's: no sorting afterwards.
        EXPECT_EQ(r.find("TEMP B-TREE"), std::string::npos) << q << "\n" << r;
    }
    // A receipt number is still looked up by the number, not through the fund's rows.
    EXPECT_NE(rencana(repo::impor::sql::BUKTI_DIPAKAI).find("USING INDEX idx_transaksi_bukti (no_bukti=?)"),
              std::string::npos);
}

// safety copy and keeps its rows.
class MigrasiDariVersi : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(MigrasiDariVersi, MenulisSalinanDanSampaiVersi19DenganDataTetap) {
    const std::uint32_t n = GetParam();
    FolderDenganVersi f;
    {
        // The block closes this connection before the upgrade opens the same file.
        auto k = f.sampai(n);
        isi_data_versi(k, n);
    }
    // Starting here leaves out the records of steps 1 to n, which ran while the old folder was
    // being made.
    TangkapLog log;
    auto s = db::buka_keadaan_database(f.folder, *f.pelindung, platform::isi_acak);
    // A failed opening is kept inside the returned state rather than thrown, so it has to be asked
    // for before the connection is used.
    ASSERT_FALSE(s->galat_buka()) << s->galat_buka()->pesan();

    // The name carries the first version about to be applied, not the one that was saved: from
    // version 8 the copy is called lumbira.db.sebelum-v9.bak.
    auto salinan = f.folder / ("lumbira.db.sebelum-v" + std::to_string(n + 1) + ".bak");
    ASSERT_TRUE(fs::exists(salinan));
    EXPECT_EQ(log.dari("lumbira_lib::db"), std::vector<std::string>{"Cadangan sebelum migrasi: " + salinan.string()});
    // One record for each step still to run: 18 when starting from version 1, and 1 when starting
    // from version 18.
    EXPECT_EQ(log.dari("lumbira_lib::db::migrasi").size(), 19 - n);
    {
        // The copy is the untouched database of version n.
        auto kunci = db::muat_kunci_database(f.folder, true, *f.pelindung, platform::isi_acak);
        ASSERT_TRUE(kunci);
        // The copy opens with the folder's own key, so it can take the place of the database
        // without a key of its own.
        auto kb = db::buka_dengan_kunci(salinan, *kunci);
        ASSERT_TRUE(kb);
        EXPECT_EQ(angka(*kb, "PRAGMA user_version"), n);
    }

    auto k = s->ambil_koneksi_tanpa_kunci();
    ASSERT_TRUE(k);
    EXPECT_EQ(angka(**k, "PRAGMA user_version"), 19);
    EXPECT_EQ(teks(**k, "SELECT nilai FROM pengaturan WHERE kunci = 'kertas'"), "A4");
    EXPECT_EQ(teks(**k, "SELECT nama || '|' || ifnull(kelompok_honor, 'NULL') FROM pegawai"), "Siti Aminah|NULL");
    EXPECT_EQ(angka(**k, "SELECT count(*) FROM rekening"), 288);
    // From versions 3 to 7 the school's own code is one of the 288. Its record dates from the
    // insert, and the built-in list adds the other 287.
    EXPECT_EQ(angka(**k, "SELECT count(*) FROM riwayat_perubahan WHERE tabel = 'rekening'"), 288);
    if (n >= 3 && n < 8) {
        // Step 8 never overwrites a code the school entered itself.
        EXPECT_EQ(teks(**k, "SELECT nama FROM rekening WHERE kode = '5.1.02.01.01.0024'"), "Nama Sekolah Sendiri");
        EXPECT_EQ(angka(**k, "SELECT count(*) FROM riwayat_perubahan WHERE tabel = 'rekening' AND "
                             "id_baris = '5.1.02.01.01.0024'"), 1);
    }
    if (n >= 4) {
        // Rows older than the two columns hold a real NULL in them, not an empty text or a zero,
        // and typeof tells these apart.
        EXPECT_EQ(teks(**k, "SELECT uraian || '|' || typeof(jenis_pajak) || '|' || typeof(induk_id) FROM transaksi"),
                  "Beli kertas|null|null");
        EXPECT_EQ(angka(**k, "SELECT via_siplah FROM transaksi_spj WHERE transaksi_id = 1"), 0);
        // This table's audit records name the row by year and document type joined with a slash.
        EXPECT_EQ(teks(**k, "SELECT id_baris FROM riwayat_perubahan WHERE tabel = 'nomor_surat'"), "2026/kuitansi");
    }
    EXPECT_EQ(teks(**k, "PRAGMA integrity_check"), "ok");
    auto fk = (*k)->siapkan("PRAGMA foreign_key_check");
    ASSERT_TRUE(fk);
    EXPECT_FALSE(*fk->langkah());
}

// The starting version decides which rows isi_data_versi writes: no fund at 1, a fund and a typed
// code at 3, a transaction from 4 on, and no typed code from 8 on. Version 19 has no place here,
// as no step is left for it and so no copy is written.
INSTANTIATE_TEST_SUITE_P(Versi, MigrasiDariVersi, ::testing::Values(1u, 3u, 4u, 7u, 8u, 9u, 11u, 12u, 15u, 16u, 17u, 18u));

TEST(Migrasi, PemicuAuditTransaksiMengikutiBentukTiapVersi) {
    // Steps 5 and 9 recreate the audit triggers; a database in between must
    // carry exactly the keys of its own version.
    FolderDenganVersi f;
    auto k = f.sampai(4);
    isi_data_versi(k, 4);
    // Always the newest record, so each use below sees what the change just before it wrote.
    const std::string baru = "SELECT data_baru FROM riwayat_perubahan WHERE tabel = 'transaksi' ORDER BY id DESC LIMIT 1";
    EXPECT_EQ(kunci_json(k, baru), KUNCI_TRANSAKSI_4);

    ASSERT_TRUE(db::jalankan_migrasi(k, db::daftar_migrasi().first(8)));
    // The form of a record is fixed when it is written. The steps leave the old ones alone, so a
    // fresh change is needed to see what the recreated trigger produces.
    sql(k, "UPDATE transaksi SET uraian = 'Beli kertas HVS' WHERE id = 1");
    auto k5 = KUNCI_TRANSAKSI_4;
    // Position 9 is right after kode_rekening and before asal. In the table itself the new column
    // stands at the end, as checked further down.
    k5.insert(k5.begin() + 9, "jenis_pajak");
    EXPECT_EQ(kunci_json(k, baru), k5);

    ASSERT_TRUE(db::jalankan_migrasi(k, db::daftar_migrasi()));
    sql(k, "UPDATE transaksi SET uraian = 'Beli kertas A4' WHERE id = 1");
    auto k9 = k5;
    // Position 10 puts the key directly behind jenis_pajak.
    k9.insert(k9.begin() + 10, "induk_id");
    EXPECT_EQ(kunci_json(k, baru), k9);
    EXPECT_EQ(kunci_json(k, "SELECT data_lama FROM riwayat_perubahan WHERE tabel = 'transaksi' ORDER BY id DESC LIMIT 1"),
              k9);
    // Columns added later stand after those of the creating step.
    EXPECT_EQ(teks(k, "SELECT group_concat(name) FROM (SELECT name FROM pragma_table_info('transaksi') "
                      "ORDER BY cid DESC LIMIT 4)"),
              "induk_id,jenis_pajak,diubah_pada,dibuat_pada");
    EXPECT_EQ(teks(k, "SELECT name FROM pragma_table_info('transaksi_spj') ORDER BY cid DESC LIMIT 1"), "via_siplah");
    EXPECT_EQ(teks(k, "SELECT name FROM pragma_table_info('pegawai') ORDER BY cid DESC LIMIT 1"), "kelompok_honor");
}

TEST(Migrasi, PemicuAuditLainMengikutiBentukTiapVersi) {
    // The other recreated triggers: the import batch of the first form, the
    // SPJ head before and after the SIPLah flag, the employee before and
    // after the honorarium group (whose delete trigger stays as it was).
    FolderDenganVersi f;
    auto k = f.sampai(4);
    isi_data_versi(k, 4);
    // Keys of the newest record for one table and one action. The kolom argument picks the state
    // before the change (data_lama) or after it (data_baru).
    const auto data = [&](const std::string& tabel, const std::string& aksi, const std::string& kolom) {
        return kunci_json(k, "SELECT " + kolom + " FROM riwayat_perubahan WHERE tabel = '" + tabel +
                                 "' AND aksi = '" + aksi + "' ORDER BY id DESC LIMIT 1");
    };
    const std::vector<std::string> batch_1 = {"sumber", "nama_file", "sha256_file", "jumlah_baris", "dibatalkan_pada"};
    // One statement for each of the three triggers. The DELETE is also needed for the rest of the
    // test: step 9 refuses to run while this table holds a row. The 64 characters have the length
    // of a SHA-256 in hexadecimal.
    sql(k, "INSERT INTO impor_batch (id, sumber, nama_file, sha256_file, jumlah_baris) VALUES (1, 'arkas_excel', "
           "'bku.xlsx', '" + std::string(64, 'c') + "', 2);"
           "UPDATE impor_batch SET jumlah_baris = 3 WHERE id = 1;"
           "DELETE FROM impor_batch WHERE id = 1;");
    EXPECT_EQ(data("impor_batch", "tambah", "data_baru"), batch_1);
    EXPECT_EQ(data("impor_batch", "ubah", "data_lama"), batch_1);
    EXPECT_EQ(data("impor_batch", "hapus", "data_lama"), batch_1);

    const std::vector<std::string> spj_4 = {
        "jenis_pengadaan", "metode", "penyedia_id", "harga_termasuk_ppn", "lokasi_pekerjaan", "jangka_waktu_hari",
        "latar_belakang", "catatan", "penerima_nama", "penerima_nip", "penerima_jabatan", "tgl_perencanaan",
        "tgl_pesanan", "tgl_balasan", "tgl_spk", "tgl_pemeriksaan", "tgl_serah_terima", "tgl_faktur", "tgl_bayar",
        "no_perencanaan", "no_pesanan", "no_balasan", "no_bapp", "no_faktur", "no_kuitansi", "no_bkp", "no_spk",
        "no_hasil_pemeriksaan", "no_bast"};
    // No change is needed first, since isi_data_versi has already inserted an SPJ head and an
    // employee at version 4.
    EXPECT_EQ(data("transaksi_spj", "tambah", "data_baru"), spj_4);
    const std::vector<std::string> pegawai_1 = {"nama", "nip", "jabatan", "golongan", "npwp", "bank", "no_rekening",
                                                "aktif"};
    EXPECT_EQ(data("pegawai", "tambah", "data_baru"), pegawai_1);

    ASSERT_TRUE(db::jalankan_migrasi(k, db::daftar_migrasi().first(7)));
    sql(k, "UPDATE transaksi_spj SET via_siplah = 1 WHERE transaksi_id = 1");
    auto spj_7 = spj_4;
    // In the audit record the flag comes second, after jenis_pengadaan, although the column is the
    // last one of the table.
    spj_7.insert(spj_7.begin() + 1, "via_siplah");
    EXPECT_EQ(data("transaksi_spj", "ubah", "data_lama"), spj_7);
    EXPECT_EQ(data("transaksi_spj", "ubah", "data_baru"), spj_7);

    ASSERT_TRUE(db::jalankan_migrasi(k, db::daftar_migrasi()));
    // One change for each trigger of the table. The row that is deleted is the one added just
    // before, so the first employee stays.
    sql(k, "UPDATE pegawai SET kelompok_honor = 'Guru' WHERE id = 1;"
           "INSERT INTO pegawai (nama) VALUES ('Budi');"
           "DELETE FROM pegawai WHERE nama = 'Budi';");
    auto pegawai_16 = pegawai_1;
    pegawai_16.push_back("kelompok_honor");
    EXPECT_EQ(data("pegawai", "ubah", "data_lama"), pegawai_16);
    EXPECT_EQ(data("pegawai", "tambah", "data_baru"), pegawai_16);
    // The delete record is shorter than the other two and does not carry the new column.
    EXPECT_EQ(data("pegawai", "hapus", "data_lama"), (std::vector<std::string>{"nama", "nip", "aktif"}));
}

TEST(Migrasi, LangkahGagalDibatalkanDanVersiTetap) {
    FolderDenganVersi f;
    // The database stops at version 3 so that the only step left to run in the list below is the
    // broken one.
    auto k = f.sampai(3);
    const auto asli = db::daftar_migrasi();
    // A fourth step that fails half-way: its first statement must not stay.
    const std::array<db::LangkahMigrasi, 4> daftar{
        {asli[0], asli[1], asli[2],
         {"rusak", "CREATE TABLE setengah (x INTEGER) STRICT; INSERT INTO tidak_ada VALUES (1);", 4}}};
    TangkapLog log;
    auto r = db::jalankan_migrasi(k, daftar);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().jenis(), db::GalatAplikasi::Jenis::Migrasi);
    // This is the number of the step that failed, not the version the database is at, which stays
    // 3.
    EXPECT_EQ(r.error().versi_db(), 4u);
    EXPECT_EQ(r.error().pesan(), "Pembaruan struktur data (versi 4) gagal, data tidak diubah: no such table: tidak_ada");
    // A step is logged only once it has succeeded, and the first three were not run again.
    EXPECT_TRUE(log.catatan.empty());
    EXPECT_EQ(angka(k, "PRAGMA user_version"), 3);
    // The first statement of the step was valid by itself. The table is gone because the whole
    // step is undone, not just the statement that failed.
    EXPECT_EQ(angka(k, "SELECT count(*) FROM sqlite_schema WHERE name = 'setengah'"), 0);
    // The connection must be out of the failed step's transaction, because the retry below uses
    // the same one.
    EXPECT_FALSE(k.dalam_transaksi());
    // The next run retries from there and succeeds with the real list.
    ASSERT_TRUE(db::jalankan_migrasi(k, asli));
    EXPECT_EQ(angka(k, "PRAGMA user_version"), 19);
}

TEST(Migrasi, DatabaseLebihBaruDitolakTanpaDiubah) {
    FolderDenganVersi f;
    {
        auto k = f.buka();
        // One more than the newest step, with a table that the steps do not know. When a step is
        // added, the 20 here and both numbers checked below have to go up with it.
        sql(k, "CREATE TABLE milik_versi_baru (x INTEGER); PRAGMA user_version = 20;");
    }
    // Read after the block has closed its connection, so that nothing written while closing falls
    // into the comparison.
    auto sebelum = fs::last_write_time(f.path_db);
    auto s = db::buka_keadaan_database(f.folder, *f.pelindung, platform::isi_acak);
    ASSERT_TRUE(s->galat_buka());
    EXPECT_EQ(s->galat_buka()->jenis(), db::GalatAplikasi::Jenis::VersiLebihBaru);
    EXPECT_EQ(s->galat_buka()->versi_db(), 20u);
    EXPECT_EQ(s->galat_buka()->versi_aplikasi(), 19u);
    // The state is released before the time is compared, so a write made on closing would be
    // noticed too.
    s.reset();
    EXPECT_EQ(fs::last_write_time(f.path_db), sebelum);
    for (const auto& e : fs::directory_iterator(f.folder)) EXPECT_NE(e.path().extension(), ".bak") << e.path();
    auto k = f.buka();
    EXPECT_EQ(angka(k, "PRAGMA user_version"), 20);
    // Neither a table nor the version number shows a trace of the steps, so the database was
    // turned away before the first of them.
    EXPECT_EQ(angka(k, "SELECT count(*) FROM sqlite_schema WHERE name = 'riwayat_perubahan'"), 0);
}

TEST(Migrasi, VersiNegatifGagalSebelumLangkahApaPun) {
    FolderDenganVersi f;
    auto k = f.buka();
    sql(k, "PRAGMA user_version = -1");
    auto r = db::jalankan_migrasi(k, db::daftar_migrasi());
    ASSERT_FALSE(r);
    // A negative version is reported as an SQL error, neither as a failed step nor as a database
    // that is too new.
    EXPECT_EQ(r.error().jenis(), db::GalatAplikasi::Jenis::Sql);
    // An empty schema shows that -1 was not taken for a version below 1 from which all the steps
    // would run.
    EXPECT_EQ(angka(k, "SELECT count(*) FROM sqlite_schema"), 0);
}

TEST(Migrasi, Langkah9MenolakBatchImporBentukPertamaYangBerisi) {
    FolderDenganVersi f;
    {
        auto k = f.sampai(8);
        // A batch of the first form has no fund, year or month, which the rebuilt table has
        // columns for, and a row like this is what makes step 9 stop.
        sql(k, "INSERT INTO impor_batch (sumber, nama_file, sha256_file, jumlah_baris) "
               "VALUES ('arkas_excel', 'bku-januari.xlsx', '" + std::string(64, 'a') + "', 12)");
    }
    auto s = db::buka_keadaan_database(f.folder, *f.pelindung, platform::isi_acak);
    ASSERT_TRUE(s->galat_buka());
    EXPECT_EQ(s->galat_buka()->jenis(), db::GalatAplikasi::Jenis::Migrasi);
    // The step that failed is number 9, while the database itself stays at 8, as read back below.
    EXPECT_EQ(s->galat_buka()->versi_db(), 9u);
    s.reset();
    // The copy is written before the first step runs, so it is there, and stays, even when the
    // upgrade fails.
    EXPECT_TRUE(fs::exists(f.folder / "lumbira.db.sebelum-v9.bak"));

    auto k = f.buka();
    EXPECT_EQ(angka(k, "PRAGMA user_version"), 8);
    EXPECT_EQ(teks(k, "SELECT sumber || '|' || nama_file || '|' || jumlah_baris FROM impor_batch"),
              "arkas_excel|bku-januari.xlsx|12");
    // Still the first form, with its own triggers and no leftover table.
    EXPECT_EQ(angka(k, "SELECT count(*) FROM pragma_table_info('impor_batch')"), 7);
    // This delete trigger belongs to the first form only; the rebuilt table has one that forbids
    // deleting instead.
    EXPECT_EQ(angka(k, "SELECT count(*) FROM sqlite_schema WHERE name = 'riwayat_impor_batch_hapus'"), 1);
    EXPECT_EQ(angka(k, "SELECT count(*) FROM sqlite_schema WHERE name IN ('impor_batch_baru', 'transaksi_baris_arkas')"),
              0);
}

TEST(Migrasi, Langkah9MembangunUlangBatchImporYangKosong) {
    FolderDenganVersi f;
    auto k = f.sampai(8);
    ASSERT_TRUE(db::jalankan_migrasi(k, db::daftar_migrasi().first(9)));
    EXPECT_EQ(teks(k, "SELECT group_concat(name) FROM pragma_table_info('impor_batch')"),
              "id,sumber,sumber_dana_id,tahun,bulan,nama_file,sha256_file,jumlah_baris,saldo_akhir_bank,"
              "saldo_akhir_tunai,dibuat_pada,dibatalkan_pada,alasan_batal");
    // Selecting by tbl_name lists the table with its triggers and indexes, so an object left over
    // from the first form, such as riwayat_impor_batch_hapus, would appear here.
    EXPECT_EQ(teks(k, "SELECT group_concat(name) FROM (SELECT name FROM sqlite_schema WHERE tbl_name = 'impor_batch' "
                      "ORDER BY name)"),
              "impor_batch,impor_batch_hanya_batal,impor_batch_tidak_boleh_dihapus,riwayat_impor_batch_tambah,"
              "riwayat_impor_batch_ubah,uq_impor_batch_bulan,uq_impor_batch_file");
    // The foreign key of the cash book now refers to the rebuilt table.
    EXPECT_EQ(teks(k, "SELECT \"table\" FROM pragma_foreign_key_list('transaksi') WHERE \"from\" = 'impor_batch_id'"),
              "impor_batch");
    // Each insert refers to the one before it: the batch to fund 1 and the transaction to both.
    // The tables are empty at this point, so the first ids are 1.
    sql(k, "INSERT INTO sumber_dana (tahun, nama, jenis, skema) VALUES (2026, 'BOS', 'bos', 'reguler');"
           "INSERT INTO impor_batch (sumber, sumber_dana_id, tahun, bulan, nama_file, sha256_file, jumlah_baris, "
           "saldo_akhir_bank, saldo_akhir_tunai) VALUES ('arkas_pdf', 1, 2026, 1, 'bku.pdf', '" +
               std::string(64, 'b') + "', 3, 0, 0);"
           "INSERT INTO transaksi (sumber_dana_id, tanggal, jenis, kas, nominal, uraian, asal, impor_batch_id) "
           "VALUES (1, '2026-01-05', 'penerimaan_dana', 'bank', 5000, 'Terima', 'arkas', 1);");
    auto fk = k.siapkan("PRAGMA foreign_key_check");
    ASSERT_TRUE(fk);
    EXPECT_FALSE(*fk->langkah());
}

// Every built-in activity name belongs to the component that the second
// group of its code names (tests/data/komponen-bosp.tsv, the twelve
// components); an activity whose own wording is not known carries the
// component's name and its number. The codes given a meaning say it.
TEST(Migrasi, NamaKegiatanBawaanSesuaiKomponennya) {
    std::map<std::string, std::string> komponen;
    {
        std::ifstream f(LUMBIRA_SUMBER "/tests/data/komponen-bosp.tsv");
        ASSERT_TRUE(f);
        std::string baris;
        // The header line is read by itself. Each line after it has a two-digit component, a tab
        // and the name, so the key is the first two characters and the name starts at the fourth.
        std::getline(f, baris);
        ASSERT_EQ(baris, "komponen\tnama");
        while (std::getline(f, baris)) komponen[baris.substr(0, 2)] = baris.substr(3);
    }
    ASSERT_EQ(komponen.size(), 12u);
    ASSERT_EQ(komponen["12"], "Pembayaran Honor");

    // The wording known here, with the word that ties it to its component.
    const std::map<std::string, std::pair<std::string, std::string>> DIKENAL = {
        {"02.02.01", {"Kegiatan Pemberdayaan Perpustakaan Terutama untuk Pengembangan Minat Baca Peserta Didik",
                      "Perpustakaan"}},
        {"06.07.01", {"Pembayaran Langganan Listrik", "Langganan"}},
        {"06.07.05", {"Pembayaran Langganan Internet/Telepon", "Langganan"}},
        {"07.12.01", {"Pembayaran Honor Guru/Pendidik", "Pembayaran Honor"}},
    };

    uji::DbUji u;
    auto k = u.koneksi();
    auto st = k->siapkan("SELECT kode, nama FROM kegiatan ORDER BY kode");
    ASSERT_TRUE(st);
    int n = 0;
    while (*st->langkah()) {
        // In 06.07.05 the characters from position 3 are the component 07, and those from position
        // 6 are the activity's own number 05.
        const std::string kode = st->teks(0), nama = st->teks(1);
        SCOPED_TRACE(kode);
        ++n;
        // Checked first because the operator[] in the next line would add an empty name for an
        // unknown component instead of failing.
        ASSERT_TRUE(komponen.contains(kode.substr(3, 2)));
        const std::string& nama_komponen = komponen[kode.substr(3, 2)];
        if (auto it = DIKENAL.find(kode); it != DIKENAL.end()) {
            EXPECT_EQ(nama, it->second.first);
            // Keeps the table above honest: the chosen word must occur in the component's name, so
            // an activity listed under the wrong component fails here.
            EXPECT_NE(nama_komponen.find(it->second.second), std::string::npos) << nama_komponen;
        } else {
            // A code 06.07.02, for example, has to read "Pembiayaan Langganan Daya dan Jasa
            // (kegiatan 02)".
            EXPECT_EQ(nama, nama_komponen + " (kegiatan " + kode.substr(6, 2) + ")");
        }
        // The import tells these names from typed ones by this lookup.
        EXPECT_EQ(repo::kode::nama_kegiatan_bawaan(kode), std::optional<std::string_view>(nama));
    }
    // Without this count the loop would pass on an empty table.
    EXPECT_EQ(n, 151);
    EXPECT_EQ(komponen["07"], "Pembiayaan Langganan Daya dan Jasa");
    // These three have no built-in activity name: a code outside the list, one with only two
    // groups, and a code that exists but belongs to the accounts.
    EXPECT_EQ(repo::kode::nama_kegiatan_bawaan("09.09.09"), std::nullopt);
    EXPECT_EQ(repo::kode::nama_kegiatan_bawaan("06.07"), std::nullopt);
    EXPECT_EQ(repo::kode::nama_kegiatan_bawaan("5.1.02.01.01.0024"), std::nullopt);
}
