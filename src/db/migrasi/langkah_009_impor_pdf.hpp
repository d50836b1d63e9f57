// Step 9: month-by-month import of ARKAS cash-book PDFs: the second form of the
// batch table, the link of a tax row to its spending row, and the source lines.
#pragma once

#include <string_view>

namespace lumbira::db::skema {

// Rebuilds impor_batch around one fund, year and month per import, links tax rows to spending
// rows, and adds a table for the source lines of imported rows. Data goes in by dependency: the
// batch and the spending row must exist before rows that refer to them, and a transaksi row before
// its source lines. Triggers enforce the rules that a CHECK cannot, because they compare old with
// new values or look into another row. Corrections to an import go through cancelling the batch,
// since its data is frozen and its deletion refused.
inline constexpr std::string_view LANGKAH_009_IMPOR_PDF = R"sql(
-- A CHECK cannot be altered in place, so the batch table is rebuilt. Rows of
-- the first form cannot fill the new NOT NULL columns: if any exist, the copy
-- fails and the whole step rolls back.
CREATE TABLE impor_batch_baru (
    id INTEGER PRIMARY KEY,
    sumber TEXT NOT NULL CHECK (sumber IN ('arkas_pdf', 'arkas_excel')),
    sumber_dana_id INTEGER NOT NULL REFERENCES sumber_dana (id) ON DELETE RESTRICT,
    tahun INTEGER NOT NULL CHECK (tahun BETWEEN 2000 AND 2100),
    bulan INTEGER NOT NULL CHECK (bulan BETWEEN 1 AND 12),
    nama_file TEXT NOT NULL CHECK (trim(nama_file) <> ''),
    sha256_file TEXT NOT NULL CHECK (length(sha256_file) = 64),
    jumlah_baris INTEGER NOT NULL CHECK (jumlah_baris >= 0),
    saldo_akhir_bank INTEGER NOT NULL,
    saldo_akhir_tunai INTEGER NOT NULL,
    dibuat_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now')),
    dibatalkan_pada TEXT,
    alasan_batal TEXT,
    CHECK ((dibatalkan_pada IS NULL) = (alasan_batal IS NULL))
) STRICT;

INSERT INTO impor_batch_baru (id, sumber, sumber_dana_id, tahun, bulan, nama_file, sha256_file, jumlah_baris,
    saldo_akhir_bank, saldo_akhir_tunai, dibuat_pada, dibatalkan_pada, alasan_batal)
SELECT id, 'arkas_excel', NULL, NULL, NULL, nama_file, sha256_file, jumlah_baris, NULL, NULL, dibuat_pada,
    NULL, NULL
FROM impor_batch;

-- Dropping takes the three audit triggers of the first form with it.
DROP TABLE impor_batch;
-- transaksi.impor_batch_id names the table, so it follows the rename.
ALTER TABLE impor_batch_baru RENAME TO impor_batch;

CREATE UNIQUE INDEX uq_impor_batch_bulan ON impor_batch (sumber_dana_id, tahun, bulan)
    WHERE dibatalkan_pada IS NULL;
CREATE UNIQUE INDEX uq_impor_batch_file ON impor_batch (sha256_file) WHERE dibatalkan_pada IS NULL;

CREATE TRIGGER riwayat_impor_batch_tambah AFTER INSERT ON impor_batch
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('impor_batch', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('sumber', NEW.sumber, 'sumber_dana_id', NEW.sumber_dana_id, 'tahun', NEW.tahun,
            'bulan', NEW.bulan, 'nama_file', NEW.nama_file, 'sha256_file', NEW.sha256_file,
            'jumlah_baris', NEW.jumlah_baris, 'saldo_akhir_bank', NEW.saldo_akhir_bank,
            'saldo_akhir_tunai', NEW.saldo_akhir_tunai, 'dibatalkan_pada', NEW.dibatalkan_pada,
            'alasan_batal', NEW.alasan_batal));
END;

CREATE TRIGGER riwayat_impor_batch_ubah AFTER UPDATE ON impor_batch
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('impor_batch', CAST(NEW.id AS TEXT), 'ubah',
        json_object('sumber', OLD.sumber, 'sumber_dana_id', OLD.sumber_dana_id, 'tahun', OLD.tahun,
            'bulan', OLD.bulan, 'nama_file', OLD.nama_file, 'sha256_file', OLD.sha256_file,
            'jumlah_baris', OLD.jumlah_baris, 'saldo_akhir_bank', OLD.saldo_akhir_bank,
            'saldo_akhir_tunai', OLD.saldo_akhir_tunai, 'dibatalkan_pada', OLD.dibatalkan_pada,
            'alasan_batal', OLD.alasan_batal),
        json_object('sumber', NEW.sumber, 'sumber_dana_id', NEW.sumber_dana_id, 'tahun', NEW.tahun,
            'bulan', NEW.bulan, 'nama_file', NEW.nama_file, 'sha256_file', NEW.sha256_file,
            'jumlah_baris', NEW.jumlah_baris, 'saldo_akhir_bank', NEW.saldo_akhir_bank,
            'saldo_akhir_tunai', NEW.saldo_akhir_tunai, 'dibatalkan_pada', NEW.dibatalkan_pada,
            'alasan_batal', NEW.alasan_batal));
END;

CREATE TRIGGER impor_batch_tidak_boleh_dihapus BEFORE DELETE ON impor_batch
BEGIN
    SELECT RAISE(ABORT, 'Riwayat import tidak bisa dihapus. Batalkan import-nya saja.');
END;

-- The only change a batch may undergo: from active to cancelled.
CREATE TRIGGER impor_batch_hanya_batal BEFORE UPDATE ON impor_batch
WHEN OLD.dibatalkan_pada IS NOT NULL OR OLD.sumber IS NOT NEW.sumber
    OR OLD.sumber_dana_id IS NOT NEW.sumber_dana_id OR OLD.tahun IS NOT NEW.tahun OR OLD.bulan IS NOT NEW.bulan
    OR OLD.nama_file IS NOT NEW.nama_file OR OLD.sha256_file IS NOT NEW.sha256_file
    OR OLD.jumlah_baris IS NOT NEW.jumlah_baris OR OLD.saldo_akhir_bank IS NOT NEW.saldo_akhir_bank
    OR OLD.saldo_akhir_tunai IS NOT NEW.saldo_akhir_tunai OR OLD.dibuat_pada IS NOT NEW.dibuat_pada
BEGIN
    SELECT RAISE(ABORT, 'Data import tidak bisa diubah.');
END;

-- A tax row may point at the spending row it was withheld from.
ALTER TABLE transaksi ADD COLUMN induk_id INTEGER REFERENCES transaksi (id) ON DELETE RESTRICT;

CREATE INDEX idx_transaksi_induk ON transaksi (induk_id);

CREATE TRIGGER transaksi_induk_sah_tambah BEFORE INSERT ON transaksi
WHEN NEW.induk_id IS NOT NULL AND (NEW.jenis NOT IN ('pungut_pajak', 'setor_pajak')
    OR NOT EXISTS (SELECT 1 FROM transaksi i WHERE i.id = NEW.induk_id AND i.jenis = 'belanja'
                   AND i.sumber_dana_id = NEW.sumber_dana_id))
BEGIN
    SELECT RAISE(ABORT, 'Pajak hanya bisa dikaitkan ke transaksi belanja dengan sumber dana yang sama.');
END;

CREATE TRIGGER transaksi_induk_sah_ubah BEFORE UPDATE OF induk_id, jenis, sumber_dana_id ON transaksi
WHEN NEW.induk_id IS NOT NULL AND (NEW.jenis NOT IN ('pungut_pajak', 'setor_pajak')
    OR NOT EXISTS (SELECT 1 FROM transaksi i WHERE i.id = NEW.induk_id AND i.jenis = 'belanja'
                   AND i.sumber_dana_id = NEW.sumber_dana_id))
BEGIN
    SELECT RAISE(ABORT, 'Pajak hanya bisa dikaitkan ke transaksi belanja dengan sumber dana yang sama.');
END;

CREATE TRIGGER transaksi_arkas_induk_tetap BEFORE UPDATE OF induk_id ON transaksi
WHEN OLD.asal = 'arkas' AND OLD.induk_id IS NOT NEW.induk_id
BEGIN
    SELECT RAISE(ABORT, 'Transaksi dari ARKAS: kaitan pajak tidak boleh diubah.');
END;

DROP TRIGGER riwayat_transaksi_tambah;
DROP TRIGGER riwayat_transaksi_ubah;
DROP TRIGGER riwayat_transaksi_hapus;

CREATE TRIGGER riwayat_transaksi_tambah AFTER INSERT ON transaksi
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('sumber_dana_id', NEW.sumber_dana_id, 'tanggal', NEW.tanggal, 'jenis', NEW.jenis,
            'kas', NEW.kas, 'nominal', NEW.nominal, 'no_bukti', NEW.no_bukti, 'uraian', NEW.uraian,
            'kode_kegiatan', NEW.kode_kegiatan, 'kode_rekening', NEW.kode_rekening,
            'jenis_pajak', NEW.jenis_pajak, 'induk_id', NEW.induk_id, 'asal', NEW.asal,
            'impor_batch_id', NEW.impor_batch_id, 'dibatalkan_pada', NEW.dibatalkan_pada,
            'alasan_batal', NEW.alasan_batal));
END;

CREATE TRIGGER riwayat_transaksi_ubah AFTER UPDATE ON transaksi
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi', CAST(NEW.id AS TEXT), 'ubah',
        json_object('sumber_dana_id', OLD.sumber_dana_id, 'tanggal', OLD.tanggal, 'jenis', OLD.jenis,
            'kas', OLD.kas, 'nominal', OLD.nominal, 'no_bukti', OLD.no_bukti, 'uraian', OLD.uraian,
            'kode_kegiatan', OLD.kode_kegiatan, 'kode_rekening', OLD.kode_rekening,
            'jenis_pajak', OLD.jenis_pajak, 'induk_id', OLD.induk_id, 'asal', OLD.asal,
            'impor_batch_id', OLD.impor_batch_id, 'dibatalkan_pada', OLD.dibatalkan_pada,
            'alasan_batal', OLD.alasan_batal),
        json_object('sumber_dana_id', NEW.sumber_dana_id, 'tanggal', NEW.tanggal, 'jenis', NEW.jenis,
            'kas', NEW.kas, 'nominal', NEW.nominal, 'no_bukti', NEW.no_bukti, 'uraian', NEW.uraian,
            'kode_kegiatan', NEW.kode_kegiatan, 'kode_rekening', NEW.kode_rekening,
            'jenis_pajak', NEW.jenis_pajak, 'induk_id', NEW.induk_id, 'asal', NEW.asal,
            'impor_batch_id', NEW.impor_batch_id, 'dibatalkan_pada', NEW.dibatalkan_pada,
            'alasan_batal', NEW.alasan_batal));
END;

CREATE TRIGGER riwayat_transaksi_hapus AFTER DELETE ON transaksi
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi', CAST(OLD.id AS TEXT), 'hapus',
        json_object('sumber_dana_id', OLD.sumber_dana_id, 'tanggal', OLD.tanggal, 'jenis', OLD.jenis,
            'kas', OLD.kas, 'nominal', OLD.nominal, 'no_bukti', OLD.no_bukti, 'uraian', OLD.uraian,
            'kode_kegiatan', OLD.kode_kegiatan, 'kode_rekening', OLD.kode_rekening,
            'jenis_pajak', OLD.jenis_pajak, 'induk_id', OLD.induk_id, 'asal', OLD.asal,
            'impor_batch_id', OLD.impor_batch_id, 'dibatalkan_pada', OLD.dibatalkan_pada,
            'alasan_batal', OLD.alasan_batal), NULL);
END;

-- The source lines of an imported row, kept as ARKAS printed them.
CREATE TABLE transaksi_baris_arkas (
    id INTEGER PRIMARY KEY,
    transaksi_id INTEGER NOT NULL REFERENCES transaksi (id) ON DELETE RESTRICT,
    urutan INTEGER NOT NULL CHECK (urutan >= 1),
    uraian TEXT NOT NULL CHECK (trim(uraian) <> ''),
    nominal INTEGER NOT NULL CHECK (nominal > 0),
    kode_kegiatan TEXT REFERENCES kegiatan (kode) ON DELETE RESTRICT,
    kode_rekening TEXT REFERENCES rekening (kode) ON DELETE RESTRICT,
    halaman INTEGER NOT NULL CHECK (halaman >= 1),
    UNIQUE (transaksi_id, urutan)
) STRICT;

CREATE TRIGGER transaksi_baris_arkas_hanya_arkas BEFORE INSERT ON transaksi_baris_arkas
WHEN (SELECT asal FROM transaksi WHERE id = NEW.transaksi_id) IS NOT 'arkas'
BEGIN
    SELECT RAISE(ABORT, 'Baris ARKAS hanya untuk transaksi hasil import ARKAS.');
END;

CREATE TRIGGER transaksi_baris_arkas_tetap BEFORE UPDATE ON transaksi_baris_arkas
BEGIN
    SELECT RAISE(ABORT, 'Baris asli ARKAS tidak bisa diubah. Perbaiki di ARKAS lalu import ulang.');
END;

CREATE TRIGGER transaksi_baris_arkas_tidak_dihapus BEFORE DELETE ON transaksi_baris_arkas
BEGIN
    SELECT RAISE(ABORT, 'Baris asli ARKAS tidak bisa dihapus.');
END;
)sql";

}  // namespace lumbira::db::skema
