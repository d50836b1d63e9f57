// Rules the schema itself enforces, whatever the saving code does: the guard
// triggers with their exact messages, and the audit trail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bantuan.hpp"

using namespace lumbira;

namespace {

// Runs plain SQL against a new database in each test, so the tables, triggers and CHECK rules are
// tested without any command in between. isi_fixture loads rows with fixed ids, and the guard
// cases, the allowed changes and the cascade test refer to those ids. sql expects success, teks
// and angka read one value back, and statements that must fail go straight to jalankan so their
// error can be inspected. The audit tests read the newest row of riwayat_perubahan after a
// statement, so their statements cannot be reordered freely.
const std::string SHA_A(64, 'a');
// Must differ from SHA_A: the second fixture batch is cancelled only after its insert, and two
// live batches may not share a file hash.
const std::string SHA_B(64, 'b');
// The PIN test searches the audit trail for the text "argon2", so this value has to keep
// containing it. That test appends a letter to get two different hashes.
const std::string HASH = "$argon2id$v=19$m=19456,t=2,p=1$c2FsdA$aGFzaA";

// Returns the first column of the first row and ignores further rows. A null comes back as the
// text "NULL", while a failed statement or an empty result throws, so a query that finds nothing
// cannot pass as an empty value.
std::string teks(db::Koneksi& k, const std::string& sql) {
    auto st = k.siapkan(sql);
    if (!st) throw std::runtime_error(st.error().pesan());
    auto r = st->langkah();
    if (!r || !*r) throw std::runtime_error("tanpa baris: " + sql);
    return st->null(0) ? "NULL" : st->teks(0);
}

// Throws on a null value too, because teks hands over the word "NULL", which stoll cannot parse.
std::int64_t angka(db::Koneksi& k, const std::string& sql) { return std::stoll(teks(k, sql)); }

// A batch may hold several statements. ASSERT_TRUE returns from this helper only, so after a
// failure the calling test still runs on with the failure recorded.
void sql(db::Koneksi& k, const std::string& batch) {
    auto r = k.jalankan(batch);
    ASSERT_TRUE(r) << r.error().pesan() << "\n" << batch;
}

// Two funds; manual spending and receipt rows; an imported month with a
// spending row, its tax row and one source line; a locked RKAS with an item.
void isi_fixture(db::Koneksi& k) {
    // The order follows the references: funds first, then batches, then the spending row 3 before
    // its tax row 4 and its source line. The RKAS is locked last, once its item and allocation are
    // in. Row 5 belongs to the second fund so it can serve as a wrong parent, and row 6 is a
    // manual tax row without a parent. Batch 2 is cancelled, which the guard cases use to show
    // that a cancelled batch stays closed to changes.
    sql(k, "INSERT INTO sumber_dana (id, tahun, nama, jenis, skema) VALUES (1, 2026, 'BOS Reguler', 'bos', 'reguler'),"
           " (2, 2026, 'BOS Kinerja', 'bos', 'kinerja');"
           "INSERT INTO impor_batch (id, sumber, sumber_dana_id, tahun, bulan, nama_file, sha256_file, jumlah_baris,"
           " saldo_akhir_bank, saldo_akhir_tunai) VALUES (1, 'arkas_pdf', 1, 2026, 1, 'bku-jan.pdf', '" + SHA_A +
               "', 4, 100, 50),"
           " (2, 'arkas_pdf', 1, 2026, 2, 'bku-feb.pdf', '" + SHA_B + "', 1, 0, 0);"
           "UPDATE impor_batch SET dibatalkan_pada = '2026-03-01T00:00:00Z', alasan_batal = 'salah bulan' WHERE id = 2;"
           "INSERT INTO transaksi (id, sumber_dana_id, tanggal, jenis, kas, nominal, uraian) VALUES"
           " (1, 1, '2026-01-10', 'belanja', 'tunai', 50000, 'Beli spidol'),"
           " (2, 1, '2026-01-02', 'penerimaan_dana', 'bank', 900000, 'Dana tahap 1'),"
           " (5, 2, '2026-01-11', 'belanja', 'bank', 70000, 'Beli tinta');"
           "INSERT INTO transaksi (id, sumber_dana_id, tanggal, jenis, kas, nominal, uraian, asal, impor_batch_id)"
           " VALUES (3, 1, '2026-01-15', 'belanja', 'bank', 200000, 'Beli kertas', 'arkas', 1);"
           "INSERT INTO transaksi (id, sumber_dana_id, tanggal, jenis, kas, nominal, uraian, asal, impor_batch_id,"
           " induk_id) VALUES (4, 1, '2026-01-15', 'pungut_pajak', 'bank', 2000, 'PPh 22', 'arkas', 1, 3);"
           "INSERT INTO transaksi (id, sumber_dana_id, tanggal, jenis, kas, nominal, uraian, jenis_pajak) VALUES"
           " (6, 1, '2026-01-10', 'pungut_pajak', 'tunai', 500, 'PPN spidol', 'PPN');"
           "INSERT INTO transaksi_baris_arkas (transaksi_id, urutan, uraian, nominal, halaman)"
           " VALUES (3, 1, 'Kertas HVS', 200000, 1);"
           "INSERT INTO rkas (id, sumber_dana_id, jenis, tahap_dokumen, jumlah_tahap, nama_file, sha256_file)"
           " VALUES (1, 1, 'awal', 'I dan II', 2, 'rkas.pdf', '" + SHA_A + "');"
           "INSERT INTO rkas_item (id, rkas_id, no_urut, kode_kegiatan, kode_rekening, uraian, volume, satuan, tarif,"
           " jumlah) VALUES (1, 1, 3, '02.02.01', '5.1.02.01.01.0024', 'Kertas', 2.5, 'rim', 50000, 125000);"
           "INSERT INTO rkas_alokasi (rkas_item_id, periode, nominal) VALUES (1, 'tahap-1', 125000);"
           "UPDATE rkas SET terkunci = 1 WHERE id = 1;");
}

// Holds bare pointers, so the texts must outlive the table. Literals do, and so do the
// namespace-level strings whose c_str() is used.
struct KasusPenjaga {
    // Shown by SCOPED_TRACE when the case fails; it is not compared with anything.
    const char* nama;
    const char* sql;
    // Compared in full with the error text, so changing the wording in a trigger means changing it
    // here.
    const char* pesan;
};

// This string and the two below it must stay above KASUS_PENJAGA. Objects in one source file are
// initialised from top to bottom, and the table calls c_str() on them while it is being built.
const std::string ARKAS_TETAP =
    "Transaksi dari ARKAS: tanggal, nominal, nomor bukti, dan jenis tidak boleh diubah. Perbaiki di ARKAS lalu import "
    "ulang.";
const std::string PAJAK_INDUK = "Pajak hanya bisa dikaitkan ke transaksi belanja dengan sumber dana yang sama.";
const std::string RINCIAN_RKAS = "Rincian RKAS tidak bisa diubah di Lumbira. Perbaiki di ARKAS lalu import ulang.";

// Each statement breaks one guard on the fixture rows. Filling no_bukti on row 3 starts from null,
// so the guard has to notice a change from null to a value, which a plain <> comparison in SQL
// would miss. The case with tarif = tarif is refused although no value changes. Moving tax row 4
// to fund 2 is refused because its parent, row 3, stays in fund 1. Transaction 99 does not exist
// and gets the same message as a row of the wrong kind.
const std::vector<KasusPenjaga> KASUS_PENJAGA = {
    {"riwayat diubah", "UPDATE riwayat_perubahan SET aksi = 'hapus'", "Riwayat perubahan tidak boleh diubah"},
    {"riwayat dihapus", "DELETE FROM riwayat_perubahan WHERE id = 1", "Riwayat perubahan tidak boleh dihapus"},
    {"arkas: nominal", "UPDATE transaksi SET nominal = 1 WHERE id = 3", ARKAS_TETAP.c_str()},
    {"arkas: tanggal", "UPDATE transaksi SET tanggal = '2026-01-16' WHERE id = 3", ARKAS_TETAP.c_str()},
    {"arkas: nomor bukti diisi", "UPDATE transaksi SET no_bukti = 'BPU01' WHERE id = 3", ARKAS_TETAP.c_str()},
    {"arkas: kas", "UPDATE transaksi SET kas = 'tunai' WHERE id = 3", ARKAS_TETAP.c_str()},
    {"spj untuk penerimaan", "INSERT INTO transaksi_spj (transaksi_id, jenis_pengadaan) VALUES (2, 'barang')",
     "SPJ hanya untuk transaksi belanja."},
    {"spj tanpa transaksi", "INSERT INTO transaksi_spj (transaksi_id, jenis_pengadaan) VALUES (99, 'jasa')",
     "SPJ hanya untuk transaksi belanja."},
    {"jenis pajak pada belanja baru",
     "INSERT INTO transaksi (sumber_dana_id, tanggal, jenis, kas, nominal, uraian, jenis_pajak)"
     " VALUES (1, '2026-01-10', 'belanja', 'tunai', 10, 'x', 'PPN')",
     "Jenis pajak hanya untuk transaksi pungut/setor pajak."},
    {"jenis pajak pada belanja lama", "UPDATE transaksi SET jenis_pajak = 'PPh 23' WHERE id = 1",
     "Jenis pajak hanya untuk transaksi pungut/setor pajak."},
    {"pajak berubah jadi belanja", "UPDATE transaksi SET jenis = 'belanja' WHERE id = 6",
     "Jenis pajak hanya untuk transaksi pungut/setor pajak."},
    {"batch dihapus", "DELETE FROM impor_batch WHERE id = 1",
     "Riwayat import tidak bisa dihapus. Batalkan import-nya saja."},
    {"batch diubah", "UPDATE impor_batch SET nama_file = 'lain.pdf' WHERE id = 1", "Data import tidak bisa diubah."},
    {"batch: saldo", "UPDATE impor_batch SET saldo_akhir_bank = 0 WHERE id = 1", "Data import tidak bisa diubah."},
    {"batch batal diubah lagi", "UPDATE impor_batch SET alasan_batal = 'alasan lain' WHERE id = 2",
     "Data import tidak bisa diubah."},
    {"pajak ke belanja dana lain",
     "INSERT INTO transaksi (sumber_dana_id, tanggal, jenis, kas, nominal, uraian, induk_id)"
     " VALUES (1, '2026-01-11', 'pungut_pajak', 'bank', 10, 'x', 5)",
     PAJAK_INDUK.c_str()},
    {"pajak ke penerimaan",
     "INSERT INTO transaksi (sumber_dana_id, tanggal, jenis, kas, nominal, uraian, induk_id)"
     " VALUES (1, '2026-01-11', 'setor_pajak', 'bank', 10, 'x', 2)",
     PAJAK_INDUK.c_str()},
    {"belanja berinduk",
     "INSERT INTO transaksi (sumber_dana_id, tanggal, jenis, kas, nominal, uraian, induk_id)"
     " VALUES (1, '2026-01-11', 'belanja', 'bank', 10, 'x', 1)",
     PAJAK_INDUK.c_str()},
    {"induk diubah ke penerimaan", "UPDATE transaksi SET induk_id = 2 WHERE id = 6", PAJAK_INDUK.c_str()},
    {"pajak pindah dana", "UPDATE transaksi SET sumber_dana_id = 2 WHERE id = 4", PAJAK_INDUK.c_str()},
    {"arkas: kaitan pajak dilepas", "UPDATE transaksi SET induk_id = NULL WHERE id = 4",
     "Transaksi dari ARKAS: kaitan pajak tidak boleh diubah."},
    {"baris arkas untuk manual",
     "INSERT INTO transaksi_baris_arkas (transaksi_id, urutan, uraian, nominal, halaman)"
     " VALUES (1, 1, 'x', 10, 1)",
     "Baris ARKAS hanya untuk transaksi hasil import ARKAS."},
    {"baris arkas tanpa transaksi",
     "INSERT INTO transaksi_baris_arkas (transaksi_id, urutan, uraian, nominal, halaman)"
     " VALUES (99, 1, 'x', 10, 1)",
     "Baris ARKAS hanya untuk transaksi hasil import ARKAS."},
    {"baris arkas diubah", "UPDATE transaksi_baris_arkas SET halaman = 2",
     "Baris asli ARKAS tidak bisa diubah. Perbaiki di ARKAS lalu import ulang."},
    {"baris arkas dihapus", "DELETE FROM transaksi_baris_arkas", "Baris asli ARKAS tidak bisa dihapus."},
    {"rkas terkunci dihapus", "DELETE FROM rkas WHERE id = 1",
     "RKAS ini sudah dikunci. Buka kuncinya dulu bila memang ingin mengganti atau menghapus."},
    {"isi rkas diubah", "UPDATE rkas SET nama_file = 'lain.pdf' WHERE id = 1",
     "Isi RKAS tidak bisa diubah di Lumbira. Perbaiki di ARKAS lalu import ulang."},
    {"tempat rkas diisi", "UPDATE rkas SET tempat_dokumen = 'Bima' WHERE id = 1",
     "Isi RKAS tidak bisa diubah di Lumbira. Perbaiki di ARKAS lalu import ulang."},
    {"item rkas diubah", "UPDATE rkas_item SET tarif = tarif", RINCIAN_RKAS.c_str()},
    {"alokasi rkas diubah", "UPDATE rkas_alokasi SET nominal = 1", RINCIAN_RKAS.c_str()},
};

}  // namespace

TEST(Skema, PemicuPenjagaMenolakDenganPesannya) {
    uji::DbUji u;
    auto k = u.koneksi();
    isi_fixture(*k);
    // Counted after the fixture, whose own inserts and updates already leave audit rows.
    const auto riwayat_awal = angka(*k, "SELECT count(*) FROM riwayat_perubahan");
    for (const auto& c : KASUS_PENJAGA) {
        SCOPED_TRACE(c.nama);
        auto r = k->jalankan(c.sql);
        // Stops the test here, because a result without an error has no message to read below.
        ASSERT_FALSE(r) << c.sql;
        // Refusals by a trigger arrive as the general SQL kind of error, so callers can tell them
        // apart by their text alone.
        EXPECT_EQ(r.error().jenis(), db::GalatAplikasi::Jenis::Sql);
        EXPECT_EQ(r.error().pesan(), c.pesan);
    }
    // Nothing of the refused statements stayed, their audit records neither.
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM riwayat_perubahan"), riwayat_awal);
    // Two cases aimed at row 4, one changing its fund and one dropping its parent. ifnull turns a
    // lost parent into "-" rather than making the whole joined text null.
    EXPECT_EQ(teks(*k, "SELECT nominal || '|' || ifnull(induk_id, '-') FROM transaksi WHERE id = 4"), "2000|3");
}

// Uses the same fixture rows as the refusals, to show where each guard stops. Setting induk_id to
// 3 on row 4 passes because it already is 3, while the guard table shows null refused there. Row 6
// is manual, so it may be tied to row 1, a spending row of the same fund. The RKAS has to be
// unlocked before its delete in the same batch; while locked it is refused.
TEST(Skema, PerubahanYangBolehTetapLewat) {
    uji::DbUji u;
    auto k = u.koneksi();
    isi_fixture(*k);
    // Only the description of an imported row, the cancellation of a batch,
    // the lock of an RKAS and unlocked deletion are allowed.
    sql(*k, "UPDATE transaksi SET uraian = 'Beli kertas HVS', kode_rekening = '5.1.02.01.01.0024' WHERE id = 3;"
            "UPDATE transaksi SET dibatalkan_pada = '2026-02-01T00:00:00Z', alasan_batal = 'batal' WHERE id = 3;"
            "UPDATE impor_batch SET dibatalkan_pada = '2026-02-01T00:00:00Z', alasan_batal = 'ulang' WHERE id = 1;"
            "UPDATE transaksi SET induk_id = 3 WHERE id = 4;"
            "UPDATE transaksi SET induk_id = 1 WHERE id = 6;"
            "UPDATE transaksi SET jenis_pajak = 'PPh 22' WHERE id = 4;"
            "UPDATE rkas SET terkunci = 0, diubah_pada = '2026-01-01T00:00:00Z' WHERE id = 1;"
            "DELETE FROM rkas WHERE id = 1;");
    // Deleting the RKAS takes its items along, even though changing an item directly is refused.
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM rkas_item"), 0);
    // The allocation points at the item and not at the RKAS, so the delete reaches down two
    // levels.
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM rkas_alokasi"), 0);
    // The batch now names a cancelled month, so the same file may come again.
    sql(*k, "INSERT INTO impor_batch (sumber, sumber_dana_id, tahun, bulan, nama_file, sha256_file, jumlah_baris,"
            " saldo_akhir_bank, saldo_akhir_tunai) VALUES ('arkas_pdf', 1, 2026, 1, 'bku-jan.pdf', '" + SHA_A +
                "', 4, 100, 50)");
    // Fund, month and file name all differ from the live batch, and only the hash is the same. The
    // refusal therefore shows that the hash alone must be unique among batches that are not
    // cancelled.
    auto r = k->jalankan("INSERT INTO impor_batch (sumber, sumber_dana_id, tahun, bulan, nama_file, sha256_file,"
                         " jumlah_baris, saldo_akhir_bank, saldo_akhir_tunai) VALUES ('arkas_pdf', 2, 2026, 3,"
                         " 'salinan.pdf', '" + SHA_A + "', 4, 100, 50)");
    ASSERT_FALSE(r);
    // This comes from a unique index and not from a guard trigger, so the text is SQLite's own.
    EXPECT_EQ(r.error().pesan(), "UNIQUE constraint failed: impor_batch.sha256_file");
}

TEST(Skema, RiwayatMencatatJsonBarisLamaDanBaru) {
    uji::DbUji u;
    auto k = u.koneksi();
    // Picks the newest record by id. Joining with || gives null as soon as one part is null, so
    // both data columns go through ifnull first.
    const std::string akhir = "SELECT tabel || '|' || id_baris || '|' || aksi || '|' || ifnull(data_lama, 'NULL') || "
                              "'|' || ifnull(data_baru, 'NULL') FROM riwayat_perubahan ORDER BY id DESC LIMIT 1";

    sql(*k, "INSERT INTO pengaturan (kunci, nilai) VALUES ('kertas', 'A4')");
    // The key of the setting serves as id_baris, so the JSON holds the value alone.
    EXPECT_EQ(teks(*k, akhir), R"(pengaturan|kertas|tambah|NULL|{"nilai":"A4"})");
    sql(*k, "UPDATE pengaturan SET nilai = 'F4' WHERE kunci = 'kertas'");
    EXPECT_EQ(teks(*k, akhir), R"(pengaturan|kertas|ubah|{"nilai":"A4"}|{"nilai":"F4"})");
    // An update that changes nothing is recorded all the same.
    sql(*k, "UPDATE pengaturan SET nilai = nilai WHERE kunci = 'kertas'");
    EXPECT_EQ(teks(*k, akhir), R"(pengaturan|kertas|ubah|{"nilai":"F4"}|{"nilai":"F4"})");
    sql(*k, "DELETE FROM pengaturan WHERE kunci = 'kertas'");
    // A delete fills the old data and leaves the new data null, the reverse of an insert.
    EXPECT_EQ(teks(*k, akhir), R"(pengaturan|kertas|hapus|{"nilai":"F4"}|NULL)");

    // The logo is recorded by its length only; null without one.
    sql(*k, "INSERT INTO sekolah (id, npsn, nama, bentuk, status, alamat, kecamatan, kabupaten, provinsi, logo)"
            " VALUES (1, '12345678', 'SD Negeri 5', 'SD', 'negeri', 'Jl. Merdeka 1', 'Rasanae', 'Kota Bima', "
            "'Nusa Tenggara Barat', 'data:image/png;base64,AAAA')");
    // The prefix up to and including the comma is 22 characters and AAAA adds 4, which gives 26.
    EXPECT_EQ(teks(*k, "SELECT json_extract(data_baru, '$.logo_panjang') FROM riwayat_perubahan ORDER BY id DESC LIMIT 1"),
              "26");
    // instr returns 0 when the text is not found, so no part of the image text went into the
    // record.
    EXPECT_EQ(teks(*k, "SELECT instr(data_baru, 'base64') FROM riwayat_perubahan ORDER BY id DESC LIMIT 1"), "0");
    sql(*k, "UPDATE sekolah SET logo = NULL");
    // json_type gives the word "null" for a key that is present with a null value, but SQL null
    // for a key that is absent. An absent key would turn the whole result into "NULL", so "null26"
    // proves that the key is there and that the old length was 26.
    EXPECT_EQ(teks(*k, "SELECT json_type(data_baru, '$.logo_panjang') || json_extract(data_lama, '$.logo_panjang') "
                       "FROM riwayat_perubahan ORDER BY id DESC LIMIT 1"),
              "null26");
    sql(*k, "DELETE FROM sekolah");
    // The record of a deleted school is cut down to two fields, unlike the records of inserts and
    // updates, which also carry logo_panjang.
    EXPECT_EQ(teks(*k, akhir), R"(sekolah|1|hapus|{"npsn":"12345678","nama":"SD Negeri 5"}|NULL)");

    sql(*k, "INSERT INTO nomor_surat (tahun, jenis_dokumen, pola) VALUES (2026, 'kuitansi', 'KW/{urut}/{tahun}')");
    // This table is identified by two columns, joined with a slash in id_baris. The insert names
    // no counter, so nomor_terakhir shows its default of 0.
    EXPECT_EQ(teks(*k, akhir),
              R"(nomor_surat|2026/kuitansi|tambah|NULL|{"tahun":2026,"jenis_dokumen":"kuitansi","pola":"KW/{urut}/{tahun}","nomor_terakhir":0})");

    // Every key in its order, nulls present, integers as numbers.
    sql(*k, "INSERT INTO sumber_dana (id, tahun, nama, jenis, skema) VALUES (1, 2026, 'BOS', 'bos', 'reguler');"
            "INSERT INTO transaksi (id, sumber_dana_id, tanggal, jenis, kas, nominal, uraian, kode_kegiatan)"
            " VALUES (7, 1, '2026-03-04', 'belanja', 'tunai', 12500, 'Beli \"map\"', '06.05.03')");
    // The comparison is on text, so a key added, removed or moved in the trigger breaks it. The
    // quotes around map must come out escaped, and asal shows its default, manual.
    EXPECT_EQ(teks(*k, akhir),
              R"(transaksi|7|tambah|NULL|{"sumber_dana_id":1,"tanggal":"2026-03-04","jenis":"belanja","kas":"tunai",)"
              R"("nominal":12500,"no_bukti":null,"uraian":"Beli \"map\"","kode_kegiatan":"06.05.03",)"
              R"("kode_rekening":null,"jenis_pajak":null,"induk_id":null,"asal":"manual","impor_batch_id":null,)"
              R"("dibatalkan_pada":null,"alasan_batal":null})");
    // Checks the shape of the timestamp: date, T, time with three decimals, and Z. GLOB yields 1
    // on a match.
    EXPECT_EQ(teks(*k, "SELECT waktu GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]T[0-2][0-9]:[0-5][0-9]:"
                       "[0-5][0-9].[0-9][0-9][0-9]Z' FROM riwayat_perubahan ORDER BY id DESC LIMIT 1"),
              "1");

    // A statement that fails leaves no record.
    const auto sebelum = angka(*k, "SELECT count(*) FROM riwayat_perubahan");
    // Any audit row written by a trigger during the insert has to go away together with the
    // refused row.
    EXPECT_FALSE(k->jalankan("INSERT INTO pegawai (nama, nip) VALUES ('Budi', '123')"));
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM riwayat_perubahan"), sebelum);
}

TEST(Skema, RiwayatPinMencatatPeristiwaTanpaHash) {
    uji::DbUji u;
    auto k = u.koneksi();
    // Filtered to one table, so records of other tables cannot be taken for the newest PIN event.
    const std::string akhir = "SELECT aksi || '|' || ifnull(data_lama, 'NULL') || '|' || ifnull(data_baru, 'NULL') "
                              "FROM riwayat_perubahan WHERE tabel = 'kunci_aplikasi' ORDER BY id DESC LIMIT 1";
    const std::string jumlah = "SELECT count(*) FROM riwayat_perubahan WHERE tabel = 'kunci_aplikasi'";
    sql(*k, "INSERT INTO kunci_aplikasi (id, pin_hash, pemulihan_hash) VALUES (1, '" + HASH + "a', '" + HASH + "b')");
    // The record names the event instead of showing the row, and the lock time appears with its
    // default of 0.
    EXPECT_EQ(teks(*k, akhir), R"(tambah|NULL|{"peristiwa":"PIN diaktifkan","kunci_otomatis_menit":0})");
    // Counting wrong attempts writes nothing.
    sql(*k, "UPDATE kunci_aplikasi SET gagal_berturut = 3, tunggu_sampai = 1700000000");
    // Writing the same hash again is not an event. In pengaturan an update without a change is
    // recorded, so the two tables follow different rules.
    sql(*k, "UPDATE kunci_aplikasi SET pin_hash = pin_hash");
    // The one record is that of the insert; neither of the two updates added another.
    EXPECT_EQ(angka(*k, jumlah), 1);

    // set is pasted behind UPDATE ... SET, and peristiwa is the event name expected in the new
    // data.
    struct Kasus {
        const char* set;
        const char* peristiwa;
    };
    // Appending a letter makes sure the hash really changes. Changing both hashes in one statement
    // counts as a single event of its own, not as the first two together. The lock time case has
    // to stay last, because the check after the loop reads its record.
    const Kasus kasus[] = {
        {"pin_hash = pin_hash || 'x'", "PIN diubah"},
        {"pemulihan_hash = pemulihan_hash || 'x'", "Kode pemulihan dibuat ulang"},
        {"pin_hash = pin_hash || 'y', pemulihan_hash = pemulihan_hash || 'y'", "PIN diatur ulang dengan kode pemulihan"},
        {"kunci_otomatis_menit = 15", "Pengaturan kunci otomatis diubah"},
    };
    for (const auto& c : kasus) {
        SCOPED_TRACE(c.peristiwa);
        sql(*k, std::string("UPDATE kunci_aplikasi SET ") + c.set);
        EXPECT_EQ(teks(*k, "SELECT json_extract(data_baru, '$.peristiwa') FROM riwayat_perubahan "
                           "WHERE tabel = 'kunci_aplikasi' ORDER BY id DESC LIMIT 1"),
                  c.peristiwa);
    }
    // The old data holds the lock time and no event name, so the change from 0 to 15 can be read
    // from the two sides.
    EXPECT_EQ(teks(*k, akhir), R"(ubah|{"kunci_otomatis_menit":0}|{"peristiwa":"Pengaturan kunci otomatis diubah","kunci_otomatis_menit":15})");
    sql(*k, "DELETE FROM kunci_aplikasi");
    // For a delete the event name sits in the old data, since there is no new data to hold it.
    EXPECT_EQ(teks(*k, akhir), R"(hapus|{"peristiwa":"PIN dimatikan"}|NULL)");
    // Looks through old and new data of every PIN record written so far. Without ifnull, a null on
    // one side would make the joined text null, and that record would drop out of the search
    // unnoticed.
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM riwayat_perubahan WHERE tabel = 'kunci_aplikasi' AND "
                        "(ifnull(data_lama, '') || ifnull(data_baru, '')) LIKE '%argon2%'"),
              0);

    sql(*k, "INSERT INTO backup_kode (id, kode) VALUES (1, 'ABCD-EFGH-JKMN-PQRS-TUVW-XYZ2')");
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM riwayat_perubahan WHERE tabel = 'backup_kode' AND "
                        "data_baru LIKE '%ABCD%'"),
              0);
    // json_each lists the keys of the record, so this also fails if a further column of
    // backup_kode starts to be logged.
    EXPECT_EQ(teks(*k, "SELECT json_group_array(key) FROM riwayat_perubahan, json_each(data_baru) "
                       "WHERE tabel = 'backup_kode'"),
              R"(["dibuat_pada"])");
}

TEST(Skema, HapusSpjBerantaiMencatatTiapBarisAnak) {
    uji::DbUji u;
    auto k = u.koneksi();
    isi_fixture(*k);
    // The SPJ row comes first and the activity before its executor, so each row finds its parent.
    // Two items are added so that the counts below show one record for each row and not one for
    // each table.
    sql(*k, "INSERT INTO transaksi_spj (transaksi_id, jenis_pengadaan, via_siplah) VALUES (1, 'barang', 1);"
            "INSERT INTO transaksi_item (transaksi_id, urutan, nama, volume_x100, satuan, harga_satuan) VALUES"
            " (1, 1, 'Spidol', 1200, 'buah', 4000), (1, 2, 'Penghapus', 100, 'buah', 2000);"
            "INSERT INTO transaksi_pajak (transaksi_id, jenis, tarif_x100, nominal) VALUES (1, 'PPN', 1100, 500);"
            "INSERT INTO transaksi_biaya_lain (transaksi_id, uraian, nominal) VALUES (1, 'Ongkos kirim', 1000);"
            "INSERT INTO transaksi_pemeriksa (transaksi_id, urutan, nama) VALUES (1, 1, 'Ani');"
            "INSERT INTO transaksi_kegiatan (transaksi_id, judul) VALUES (1, 'Transport Peserta Lomba');"
            "INSERT INTO transaksi_kegiatan_pelaksana (transaksi_id, urutan, nama, volume_x100, satuan, tarif)"
            " VALUES (1, 1, 'Budi', 100, 'OH', 50000);");
    // Read before the delete, while the table has a single record; via_siplah is kept as the
    // number 1, so the joined text is "1barang".
    EXPECT_EQ(teks(*k, "SELECT json_extract(data_baru, '$.via_siplah') || json_extract(data_baru, '$.jenis_pengadaan')"
                       " FROM riwayat_perubahan WHERE tabel = 'transaksi_spj'"),
              "1barang");
    // This is the only delete in the test, and the fixture has none, so every hapus record counted
    // next comes from it.
    sql(*k, "DELETE FROM transaksi_spj WHERE transaksi_id = 1");
    // Eight records across seven tables: two for the items and one for each of the others. The
    // inner query sorts by table name so the joined text has a fixed order.
    EXPECT_EQ(teks(*k, "SELECT group_concat(tabel || ':' || n, ',') FROM (SELECT tabel, count(*) AS n FROM "
                       "riwayat_perubahan WHERE aksi = 'hapus' GROUP BY tabel ORDER BY tabel)"),
              "transaksi_biaya_lain:1,transaksi_item:2,transaksi_kegiatan:1,transaksi_kegiatan_pelaksana:1,"
              "transaksi_pajak:1,transaksi_pemeriksa:1,transaksi_spj:1");
    // The record of a deleted child keeps a selection of its columns; volume, unit and position
    // are not in it.
    EXPECT_EQ(teks(*k, "SELECT data_lama FROM riwayat_perubahan WHERE tabel = 'transaksi_kegiatan_pelaksana' "
                       "AND aksi = 'hapus'"),
              R"({"transaksi_id":1,"nama":"Budi","tarif":50000})");
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM transaksi_item"), 0);
}

TEST(Skema, CheckTanggalDanKodeMenolakBentukLain) {
    uji::DbUji u;
    auto k = u.koneksi();
    // Each statement must fail by itself. 2026-02-30 has the right shape but is no real day, while
    // 2026-2-3 lacks the leading zeros. The account and activity codes show an empty part in the
    // middle, a dot at the end and a dot at the start. The key Kertas differs from the accepted
    // kertas in its capital letter alone.
    const char* ditolak[] = {
        "INSERT INTO pejabat (peran, nama, jabatan, berlaku_mulai) VALUES ('bendahara', 'A', 'B', '2026-02-30')",
        "INSERT INTO pejabat (peran, nama, jabatan, berlaku_mulai) VALUES ('bendahara', 'A', 'B', '2026-2-3')",
        "INSERT INTO pejabat (peran, nama, jabatan, berlaku_mulai) VALUES ('kasir', 'A', 'B', '2026-02-03')",
        "INSERT INTO rekening (kode, nama) VALUES ('5.1..02', 'x')",
        "INSERT INTO rekening (kode, nama) VALUES ('5.1.', 'x')",
        "INSERT INTO kegiatan (kode, nama) VALUES ('.01', 'x')",
        "INSERT INTO kegiatan (kode, nama) VALUES ('01.02', '  ')",
        "INSERT INTO pengaturan (kunci, nilai) VALUES ('Kertas', 'A4')",
        "INSERT INTO pengaturan (kunci, nilai) VALUES ('tahun-aktif', '2026')",
        "INSERT INTO sumber_dana (tahun, nama, jenis, skema) VALUES ('dua ribu', 'BOS', 'bos', 'reguler')",
        "INSERT INTO gambar_sekolah (id, data) VALUES (2, 'data:image/png;base64,AA')",
    };
    // EXPECT_FALSE lets the loop go on after a failure, and the statement is printed to show which
    // one was let through.
    for (const char* s : ditolak) EXPECT_FALSE(k->jalankan(s)) << s;
    EXPECT_EQ(angka(*k, "SELECT count(*) FROM pejabat"), 0);
}
