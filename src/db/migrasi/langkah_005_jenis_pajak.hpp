// Step 5: the tax kind of a tax row in the cash book.
#pragma once

#include <string_view>

namespace lumbira::db::skema {

// Adds a nullable tax-kind column to transaksi, guards it, and rebuilds the three audit triggers
// so that the column reaches riwayat_perubahan. Rows already in the table get NULL, which the
// CHECK admits; other values must match the list exactly, so 'PPh 21' passes and 'PPh21' fails. A
// CHECK added with the column covers its spelling, while the two BEFORE triggers tie it to jenis.
// On a successful write the AFTER triggers then store a JSON snapshot of the row.
inline constexpr std::string_view LANGKAH_005_JENIS_PAJAK = R"sql(
ALTER TABLE transaksi ADD COLUMN jenis_pajak TEXT
    CHECK (jenis_pajak IS NULL OR jenis_pajak IN ('PPN', 'PPh 21', 'PPh 22', 'PPh 23', 'PPh 4(2)', 'Pajak Daerah'));

CREATE TRIGGER transaksi_jenis_pajak_hanya_pajak_tambah BEFORE INSERT ON transaksi
WHEN NEW.jenis_pajak IS NOT NULL AND NEW.jenis NOT IN ('pungut_pajak', 'setor_pajak')
BEGIN
    SELECT RAISE(ABORT, 'Jenis pajak hanya untuk transaksi pungut/setor pajak.');
END;

CREATE TRIGGER transaksi_jenis_pajak_hanya_pajak_ubah BEFORE UPDATE ON transaksi
WHEN NEW.jenis_pajak IS NOT NULL AND NEW.jenis NOT IN ('pungut_pajak', 'setor_pajak')
BEGIN
    SELECT RAISE(ABORT, 'Jenis pajak hanya untuk transaksi pungut/setor pajak.');
END;

-- The audit records must carry the new column.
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
            'jenis_pajak', NEW.jenis_pajak, 'asal', NEW.asal, 'impor_batch_id', NEW.impor_batch_id,
            'dibatalkan_pada', NEW.dibatalkan_pada, 'alasan_batal', NEW.alasan_batal));
END;

CREATE TRIGGER riwayat_transaksi_ubah AFTER UPDATE ON transaksi
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi', CAST(NEW.id AS TEXT), 'ubah',
        json_object('sumber_dana_id', OLD.sumber_dana_id, 'tanggal', OLD.tanggal, 'jenis', OLD.jenis,
            'kas', OLD.kas, 'nominal', OLD.nominal, 'no_bukti', OLD.no_bukti, 'uraian', OLD.uraian,
            'kode_kegiatan', OLD.kode_kegiatan, 'kode_rekening', OLD.kode_rekening,
            'jenis_pajak', OLD.jenis_pajak, 'asal', OLD.asal, 'impor_batch_id', OLD.impor_batch_id,
            'dibatalkan_pada', OLD.dibatalkan_pada, 'alasan_batal', OLD.alasan_batal),
        json_object('sumber_dana_id', NEW.sumber_dana_id, 'tanggal', NEW.tanggal, 'jenis', NEW.jenis,
            'kas', NEW.kas, 'nominal', NEW.nominal, 'no_bukti', NEW.no_bukti, 'uraian', NEW.uraian,
            'kode_kegiatan', NEW.kode_kegiatan, 'kode_rekening', NEW.kode_rekening,
            'jenis_pajak', NEW.jenis_pajak, 'asal', NEW.asal, 'impor_batch_id', NEW.impor_batch_id,
            'dibatalkan_pada', NEW.dibatalkan_pada, 'alasan_batal', NEW.alasan_batal));
END;

CREATE TRIGGER riwayat_transaksi_hapus AFTER DELETE ON transaksi
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi', CAST(OLD.id AS TEXT), 'hapus',
        json_object('sumber_dana_id', OLD.sumber_dana_id, 'tanggal', OLD.tanggal, 'jenis', OLD.jenis,
            'kas', OLD.kas, 'nominal', OLD.nominal, 'no_bukti', OLD.no_bukti, 'uraian', OLD.uraian,
            'kode_kegiatan', OLD.kode_kegiatan, 'kode_rekening', OLD.kode_rekening,
            'jenis_pajak', OLD.jenis_pajak, 'asal', OLD.asal, 'impor_batch_id', OLD.impor_batch_id,
            'dibatalkan_pada', OLD.dibatalkan_pada, 'alasan_batal', OLD.alasan_batal), NULL);
END;
)sql";

}  // namespace lumbira::db::skema
