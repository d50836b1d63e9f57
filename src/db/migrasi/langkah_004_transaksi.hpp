// Step 4: the cash book with the first form of the import batch table, the SPJ
// tables of a spending row and the letter-number counters.
#pragma once

#include <string_view>

namespace lumbira::db::skema {

// Builds the cash book around transaksi: a row may point to an import batch, and a spending row
// may own one transaksi_spj row, which in turn owns goods, taxes, extra costs and examiners.
// Letter-number counters stand apart, keyed by year and document kind. Table constraints reject
// inconsistent rows, two guard triggers enforce rules that need the old row or another table, and
// the riwayat triggers log what gets through. The script relies on sumber_dana, kegiatan and
// rekening from step 3, and on penyedia and riwayat_perubahan, being present before rows are
// written.
inline constexpr std::string_view LANGKAH_004_TRANSAKSI = R"sql(
-- First form of the import batch table; the import of step 9 replaces it.
CREATE TABLE impor_batch (
    id INTEGER PRIMARY KEY,
    sumber TEXT NOT NULL CHECK (sumber IN ('arkas_excel')),
    nama_file TEXT NOT NULL,
    sha256_file TEXT NOT NULL CHECK (length(sha256_file) = 64),
    jumlah_baris INTEGER NOT NULL CHECK (jumlah_baris >= 0),
    dibuat_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now')),
    dibatalkan_pada TEXT
) STRICT;

CREATE TRIGGER riwayat_impor_batch_tambah AFTER INSERT ON impor_batch
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('impor_batch', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('sumber', NEW.sumber, 'nama_file', NEW.nama_file, 'sha256_file', NEW.sha256_file,
            'jumlah_baris', NEW.jumlah_baris, 'dibatalkan_pada', NEW.dibatalkan_pada));
END;

CREATE TRIGGER riwayat_impor_batch_ubah AFTER UPDATE ON impor_batch
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('impor_batch', CAST(NEW.id AS TEXT), 'ubah',
        json_object('sumber', OLD.sumber, 'nama_file', OLD.nama_file, 'sha256_file', OLD.sha256_file,
            'jumlah_baris', OLD.jumlah_baris, 'dibatalkan_pada', OLD.dibatalkan_pada),
        json_object('sumber', NEW.sumber, 'nama_file', NEW.nama_file, 'sha256_file', NEW.sha256_file,
            'jumlah_baris', NEW.jumlah_baris, 'dibatalkan_pada', NEW.dibatalkan_pada));
END;

CREATE TRIGGER riwayat_impor_batch_hapus AFTER DELETE ON impor_batch
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('impor_batch', CAST(OLD.id AS TEXT), 'hapus',
        json_object('sumber', OLD.sumber, 'nama_file', OLD.nama_file, 'sha256_file', OLD.sha256_file,
            'jumlah_baris', OLD.jumlah_baris, 'dibatalkan_pada', OLD.dibatalkan_pada), NULL);
END;

CREATE TABLE transaksi (
    id INTEGER PRIMARY KEY,
    sumber_dana_id INTEGER NOT NULL REFERENCES sumber_dana (id) ON DELETE RESTRICT,
    tanggal TEXT NOT NULL CHECK (date(tanggal) IS tanggal),
    jenis TEXT NOT NULL CHECK (jenis IN ('penerimaan_dana', 'belanja', 'tarik_tunai', 'setor_tunai',
                                         'pungut_pajak', 'setor_pajak', 'bunga', 'pengembalian')),
    kas TEXT CHECK (kas IN ('tunai', 'bank')),
    nominal INTEGER NOT NULL CHECK (nominal > 0),
    no_bukti TEXT,
    uraian TEXT NOT NULL CHECK (trim(uraian) <> ''),
    kode_kegiatan TEXT REFERENCES kegiatan (kode) ON DELETE RESTRICT,
    kode_rekening TEXT REFERENCES rekening (kode) ON DELETE RESTRICT,
    asal TEXT NOT NULL DEFAULT 'manual' CHECK (asal IN ('manual', 'arkas')),
    impor_batch_id INTEGER REFERENCES impor_batch (id) ON DELETE RESTRICT,
    dibatalkan_pada TEXT,
    alasan_batal TEXT,
    dibuat_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now')),
    diubah_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now')),
    -- Transfers between cash and bank carry no kas; every other kind does.
    CHECK ((jenis IN ('tarik_tunai', 'setor_tunai')) = (kas IS NULL)),
    CHECK (jenis NOT IN ('penerimaan_dana', 'bunga') OR kas = 'bank'),
    CHECK ((asal = 'arkas') = (impor_batch_id IS NOT NULL)),
    CHECK ((dibatalkan_pada IS NULL) = (alasan_batal IS NULL))
) STRICT;

CREATE INDEX idx_transaksi_tanggal ON transaksi (sumber_dana_id, tanggal);
CREATE INDEX idx_transaksi_bukti ON transaksi (no_bukti);

-- Imported rows follow the ARKAS export: corrections belong there.
CREATE TRIGGER transaksi_arkas_tidak_boleh_diubah
BEFORE UPDATE OF tanggal, nominal, no_bukti, jenis, kas ON transaksi
WHEN OLD.asal = 'arkas' AND (OLD.tanggal IS NOT NEW.tanggal OR OLD.nominal IS NOT NEW.nominal
    OR OLD.no_bukti IS NOT NEW.no_bukti OR OLD.jenis IS NOT NEW.jenis OR OLD.kas IS NOT NEW.kas)
BEGIN
    SELECT RAISE(ABORT, 'Transaksi dari ARKAS: tanggal, nominal, nomor bukti, dan jenis tidak boleh diubah. Perbaiki di ARKAS lalu import ulang.');
END;

CREATE TRIGGER riwayat_transaksi_tambah AFTER INSERT ON transaksi
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('sumber_dana_id', NEW.sumber_dana_id, 'tanggal', NEW.tanggal, 'jenis', NEW.jenis,
            'kas', NEW.kas, 'nominal', NEW.nominal, 'no_bukti', NEW.no_bukti, 'uraian', NEW.uraian,
            'kode_kegiatan', NEW.kode_kegiatan, 'kode_rekening', NEW.kode_rekening, 'asal', NEW.asal,
            'impor_batch_id', NEW.impor_batch_id, 'dibatalkan_pada', NEW.dibatalkan_pada,
            'alasan_batal', NEW.alasan_batal));
END;

CREATE TRIGGER riwayat_transaksi_ubah AFTER UPDATE ON transaksi
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi', CAST(NEW.id AS TEXT), 'ubah',
        json_object('sumber_dana_id', OLD.sumber_dana_id, 'tanggal', OLD.tanggal, 'jenis', OLD.jenis,
            'kas', OLD.kas, 'nominal', OLD.nominal, 'no_bukti', OLD.no_bukti, 'uraian', OLD.uraian,
            'kode_kegiatan', OLD.kode_kegiatan, 'kode_rekening', OLD.kode_rekening, 'asal', OLD.asal,
            'impor_batch_id', OLD.impor_batch_id, 'dibatalkan_pada', OLD.dibatalkan_pada,
            'alasan_batal', OLD.alasan_batal),
        json_object('sumber_dana_id', NEW.sumber_dana_id, 'tanggal', NEW.tanggal, 'jenis', NEW.jenis,
            'kas', NEW.kas, 'nominal', NEW.nominal, 'no_bukti', NEW.no_bukti, 'uraian', NEW.uraian,
            'kode_kegiatan', NEW.kode_kegiatan, 'kode_rekening', NEW.kode_rekening, 'asal', NEW.asal,
            'impor_batch_id', NEW.impor_batch_id, 'dibatalkan_pada', NEW.dibatalkan_pada,
            'alasan_batal', NEW.alasan_batal));
END;

CREATE TRIGGER riwayat_transaksi_hapus AFTER DELETE ON transaksi
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi', CAST(OLD.id AS TEXT), 'hapus',
        json_object('sumber_dana_id', OLD.sumber_dana_id, 'tanggal', OLD.tanggal, 'jenis', OLD.jenis,
            'kas', OLD.kas, 'nominal', OLD.nominal, 'no_bukti', OLD.no_bukti, 'uraian', OLD.uraian,
            'kode_kegiatan', OLD.kode_kegiatan, 'kode_rekening', OLD.kode_rekening, 'asal', OLD.asal,
            'impor_batch_id', OLD.impor_batch_id, 'dibatalkan_pada', OLD.dibatalkan_pada,
            'alasan_batal', OLD.alasan_batal), NULL);
END;

CREATE TABLE transaksi_spj (
    transaksi_id INTEGER PRIMARY KEY REFERENCES transaksi (id) ON DELETE RESTRICT,
    jenis_pengadaan TEXT NOT NULL CHECK (jenis_pengadaan IN ('barang', 'jasa', 'konstruksi')),
    metode TEXT,
    penyedia_id INTEGER REFERENCES penyedia (id) ON DELETE RESTRICT,
    harga_termasuk_ppn INTEGER NOT NULL DEFAULT 0 CHECK (harga_termasuk_ppn IN (0, 1)),
    lokasi_pekerjaan TEXT,
    jangka_waktu_hari INTEGER CHECK (jangka_waktu_hari IS NULL OR jangka_waktu_hari > 0),
    latar_belakang TEXT,
    catatan TEXT,
    penerima_nama TEXT,
    penerima_nip TEXT,
    penerima_jabatan TEXT,
    tgl_perencanaan TEXT CHECK (tgl_perencanaan IS NULL OR date(tgl_perencanaan) IS tgl_perencanaan),
    tgl_pesanan TEXT CHECK (tgl_pesanan IS NULL OR date(tgl_pesanan) IS tgl_pesanan),
    tgl_balasan TEXT CHECK (tgl_balasan IS NULL OR date(tgl_balasan) IS tgl_balasan),
    tgl_spk TEXT CHECK (tgl_spk IS NULL OR date(tgl_spk) IS tgl_spk),
    tgl_pemeriksaan TEXT CHECK (tgl_pemeriksaan IS NULL OR date(tgl_pemeriksaan) IS tgl_pemeriksaan),
    tgl_serah_terima TEXT CHECK (tgl_serah_terima IS NULL OR date(tgl_serah_terima) IS tgl_serah_terima),
    tgl_faktur TEXT CHECK (tgl_faktur IS NULL OR date(tgl_faktur) IS tgl_faktur),
    tgl_bayar TEXT CHECK (tgl_bayar IS NULL OR date(tgl_bayar) IS tgl_bayar),
    no_perencanaan TEXT,
    no_pesanan TEXT,
    no_balasan TEXT,
    no_bapp TEXT,
    no_faktur TEXT,
    no_kuitansi TEXT,
    no_bkp TEXT,
    no_spk TEXT,
    no_hasil_pemeriksaan TEXT,
    no_bast TEXT,
    diubah_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))
) STRICT;

CREATE TRIGGER spj_hanya_untuk_belanja BEFORE INSERT ON transaksi_spj
WHEN (SELECT jenis FROM transaksi WHERE id = NEW.transaksi_id) IS NOT 'belanja'
BEGIN
    SELECT RAISE(ABORT, 'SPJ hanya untuk transaksi belanja.');
END;

CREATE TRIGGER riwayat_transaksi_spj_tambah AFTER INSERT ON transaksi_spj
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_spj', CAST(NEW.transaksi_id AS TEXT), 'tambah', NULL,
        json_object('jenis_pengadaan', NEW.jenis_pengadaan, 'metode', NEW.metode, 'penyedia_id', NEW.penyedia_id,
            'harga_termasuk_ppn', NEW.harga_termasuk_ppn, 'lokasi_pekerjaan', NEW.lokasi_pekerjaan,
            'jangka_waktu_hari', NEW.jangka_waktu_hari, 'latar_belakang', NEW.latar_belakang,
            'catatan', NEW.catatan, 'penerima_nama', NEW.penerima_nama, 'penerima_nip', NEW.penerima_nip,
            'penerima_jabatan', NEW.penerima_jabatan, 'tgl_perencanaan', NEW.tgl_perencanaan,
            'tgl_pesanan', NEW.tgl_pesanan, 'tgl_balasan', NEW.tgl_balasan, 'tgl_spk', NEW.tgl_spk,
            'tgl_pemeriksaan', NEW.tgl_pemeriksaan, 'tgl_serah_terima', NEW.tgl_serah_terima,
            'tgl_faktur', NEW.tgl_faktur, 'tgl_bayar', NEW.tgl_bayar,
            'no_perencanaan', NEW.no_perencanaan, 'no_pesanan', NEW.no_pesanan,
            'no_balasan', NEW.no_balasan, 'no_bapp', NEW.no_bapp, 'no_faktur', NEW.no_faktur,
            'no_kuitansi', NEW.no_kuitansi, 'no_bkp', NEW.no_bkp, 'no_spk', NEW.no_spk,
            'no_hasil_pemeriksaan', NEW.no_hasil_pemeriksaan, 'no_bast', NEW.no_bast));
END;

CREATE TRIGGER riwayat_transaksi_spj_ubah AFTER UPDATE ON transaksi_spj
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_spj', CAST(NEW.transaksi_id AS TEXT), 'ubah',
        json_object('jenis_pengadaan', OLD.jenis_pengadaan, 'metode', OLD.metode, 'penyedia_id', OLD.penyedia_id,
            'harga_termasuk_ppn', OLD.harga_termasuk_ppn, 'lokasi_pekerjaan', OLD.lokasi_pekerjaan,
            'jangka_waktu_hari', OLD.jangka_waktu_hari, 'latar_belakang', OLD.latar_belakang,
            'catatan', OLD.catatan, 'penerima_nama', OLD.penerima_nama, 'penerima_nip', OLD.penerima_nip,
            'penerima_jabatan', OLD.penerima_jabatan, 'tgl_perencanaan', OLD.tgl_perencanaan,
            'tgl_pesanan', OLD.tgl_pesanan, 'tgl_balasan', OLD.tgl_balasan, 'tgl_spk', OLD.tgl_spk,
            'tgl_pemeriksaan', OLD.tgl_pemeriksaan, 'tgl_serah_terima', OLD.tgl_serah_terima,
            'tgl_faktur', OLD.tgl_faktur, 'tgl_bayar', OLD.tgl_bayar,
            'no_perencanaan', OLD.no_perencanaan, 'no_pesanan', OLD.no_pesanan,
            'no_balasan', OLD.no_balasan, 'no_bapp', OLD.no_bapp, 'no_faktur', OLD.no_faktur,
            'no_kuitansi', OLD.no_kuitansi, 'no_bkp', OLD.no_bkp, 'no_spk', OLD.no_spk,
            'no_hasil_pemeriksaan', OLD.no_hasil_pemeriksaan, 'no_bast', OLD.no_bast),
        json_object('jenis_pengadaan', NEW.jenis_pengadaan, 'metode', NEW.metode, 'penyedia_id', NEW.penyedia_id,
            'harga_termasuk_ppn', NEW.harga_termasuk_ppn, 'lokasi_pekerjaan', NEW.lokasi_pekerjaan,
            'jangka_waktu_hari', NEW.jangka_waktu_hari, 'latar_belakang', NEW.latar_belakang,
            'catatan', NEW.catatan, 'penerima_nama', NEW.penerima_nama, 'penerima_nip', NEW.penerima_nip,
            'penerima_jabatan', NEW.penerima_jabatan, 'tgl_perencanaan', NEW.tgl_perencanaan,
            'tgl_pesanan', NEW.tgl_pesanan, 'tgl_balasan', NEW.tgl_balasan, 'tgl_spk', NEW.tgl_spk,
            'tgl_pemeriksaan', NEW.tgl_pemeriksaan, 'tgl_serah_terima', NEW.tgl_serah_terima,
            'tgl_faktur', NEW.tgl_faktur, 'tgl_bayar', NEW.tgl_bayar,
            'no_perencanaan', NEW.no_perencanaan, 'no_pesanan', NEW.no_pesanan,
            'no_balasan', NEW.no_balasan, 'no_bapp', NEW.no_bapp, 'no_faktur', NEW.no_faktur,
            'no_kuitansi', NEW.no_kuitansi, 'no_bkp', NEW.no_bkp, 'no_spk', NEW.no_spk,
            'no_hasil_pemeriksaan', NEW.no_hasil_pemeriksaan, 'no_bast', NEW.no_bast));
END;

CREATE TRIGGER riwayat_transaksi_spj_hapus AFTER DELETE ON transaksi_spj
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_spj', CAST(OLD.transaksi_id AS TEXT), 'hapus',
        json_object('jenis_pengadaan', OLD.jenis_pengadaan, 'metode', OLD.metode, 'penyedia_id', OLD.penyedia_id,
            'harga_termasuk_ppn', OLD.harga_termasuk_ppn, 'lokasi_pekerjaan', OLD.lokasi_pekerjaan,
            'jangka_waktu_hari', OLD.jangka_waktu_hari, 'latar_belakang', OLD.latar_belakang,
            'catatan', OLD.catatan, 'penerima_nama', OLD.penerima_nama, 'penerima_nip', OLD.penerima_nip,
            'penerima_jabatan', OLD.penerima_jabatan, 'tgl_perencanaan', OLD.tgl_perencanaan,
            'tgl_pesanan', OLD.tgl_pesanan, 'tgl_balasan', OLD.tgl_balasan, 'tgl_spk', OLD.tgl_spk,
            'tgl_pemeriksaan', OLD.tgl_pemeriksaan, 'tgl_serah_terima', OLD.tgl_serah_terima,
            'tgl_faktur', OLD.tgl_faktur, 'tgl_bayar', OLD.tgl_bayar,
            'no_perencanaan', OLD.no_perencanaan, 'no_pesanan', OLD.no_pesanan,
            'no_balasan', OLD.no_balasan, 'no_bapp', OLD.no_bapp, 'no_faktur', OLD.no_faktur,
            'no_kuitansi', OLD.no_kuitansi, 'no_bkp', OLD.no_bkp, 'no_spk', OLD.no_spk,
            'no_hasil_pemeriksaan', OLD.no_hasil_pemeriksaan, 'no_bast', OLD.no_bast), NULL);
END;

CREATE TABLE transaksi_item (
    id INTEGER PRIMARY KEY,
    transaksi_id INTEGER NOT NULL REFERENCES transaksi_spj (transaksi_id) ON DELETE CASCADE,
    urutan INTEGER NOT NULL CHECK (urutan >= 1),
    nama TEXT NOT NULL CHECK (trim(nama) <> ''),
    spesifikasi TEXT,
    volume_x100 INTEGER NOT NULL CHECK (volume_x100 > 0),
    satuan TEXT NOT NULL CHECK (trim(satuan) <> ''),
    harga_satuan INTEGER NOT NULL CHECK (harga_satuan >= 0),
    merk TEXT,
    kode_barang TEXT,
    keterangan TEXT,
    UNIQUE (transaksi_id, urutan)
) STRICT;

CREATE TRIGGER riwayat_transaksi_item_tambah AFTER INSERT ON transaksi_item
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_item', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('transaksi_id', NEW.transaksi_id, 'urutan', NEW.urutan, 'nama', NEW.nama,
            'spesifikasi', NEW.spesifikasi, 'volume_x100', NEW.volume_x100, 'satuan', NEW.satuan,
            'harga_satuan', NEW.harga_satuan, 'merk', NEW.merk, 'kode_barang', NEW.kode_barang,
            'keterangan', NEW.keterangan));
END;

CREATE TRIGGER riwayat_transaksi_item_ubah AFTER UPDATE ON transaksi_item
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_item', CAST(NEW.id AS TEXT), 'ubah',
        json_object('transaksi_id', OLD.transaksi_id, 'urutan', OLD.urutan, 'nama', OLD.nama,
            'spesifikasi', OLD.spesifikasi, 'volume_x100', OLD.volume_x100, 'satuan', OLD.satuan,
            'harga_satuan', OLD.harga_satuan, 'merk', OLD.merk, 'kode_barang', OLD.kode_barang,
            'keterangan', OLD.keterangan),
        json_object('transaksi_id', NEW.transaksi_id, 'urutan', NEW.urutan, 'nama', NEW.nama,
            'spesifikasi', NEW.spesifikasi, 'volume_x100', NEW.volume_x100, 'satuan', NEW.satuan,
            'harga_satuan', NEW.harga_satuan, 'merk', NEW.merk, 'kode_barang', NEW.kode_barang,
            'keterangan', NEW.keterangan));
END;

CREATE TRIGGER riwayat_transaksi_item_hapus AFTER DELETE ON transaksi_item
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_item', CAST(OLD.id AS TEXT), 'hapus',
        json_object('transaksi_id', OLD.transaksi_id, 'urutan', OLD.urutan, 'nama', OLD.nama,
            'spesifikasi', OLD.spesifikasi, 'volume_x100', OLD.volume_x100, 'satuan', OLD.satuan,
            'harga_satuan', OLD.harga_satuan, 'merk', OLD.merk, 'kode_barang', OLD.kode_barang,
            'keterangan', OLD.keterangan), NULL);
END;

CREATE TABLE transaksi_pajak (
    id INTEGER PRIMARY KEY,
    transaksi_id INTEGER NOT NULL REFERENCES transaksi_spj (transaksi_id) ON DELETE CASCADE,
    jenis TEXT NOT NULL CHECK (jenis IN ('PPN', 'PPh 21', 'PPh 22', 'PPh 23', 'PPh 4(2)', 'Pajak Daerah')),
    tarif_x100 INTEGER CHECK (tarif_x100 IS NULL OR tarif_x100 BETWEEN 1 AND 10000),
    nominal INTEGER NOT NULL CHECK (nominal > 0),
    ntpn TEXT,
    kode_billing TEXT,
    tanggal_setor TEXT CHECK (tanggal_setor IS NULL OR date(tanggal_setor) IS tanggal_setor)
) STRICT;

CREATE TRIGGER riwayat_transaksi_pajak_tambah AFTER INSERT ON transaksi_pajak
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_pajak', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('transaksi_id', NEW.transaksi_id, 'jenis', NEW.jenis, 'tarif_x100', NEW.tarif_x100,
            'nominal', NEW.nominal, 'ntpn', NEW.ntpn, 'kode_billing', NEW.kode_billing,
            'tanggal_setor', NEW.tanggal_setor));
END;

CREATE TRIGGER riwayat_transaksi_pajak_ubah AFTER UPDATE ON transaksi_pajak
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_pajak', CAST(NEW.id AS TEXT), 'ubah',
        json_object('transaksi_id', OLD.transaksi_id, 'jenis', OLD.jenis, 'tarif_x100', OLD.tarif_x100,
            'nominal', OLD.nominal, 'ntpn', OLD.ntpn, 'kode_billing', OLD.kode_billing,
            'tanggal_setor', OLD.tanggal_setor),
        json_object('transaksi_id', NEW.transaksi_id, 'jenis', NEW.jenis, 'tarif_x100', NEW.tarif_x100,
            'nominal', NEW.nominal, 'ntpn', NEW.ntpn, 'kode_billing', NEW.kode_billing,
            'tanggal_setor', NEW.tanggal_setor));
END;

CREATE TRIGGER riwayat_transaksi_pajak_hapus AFTER DELETE ON transaksi_pajak
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_pajak', CAST(OLD.id AS TEXT), 'hapus',
        json_object('transaksi_id', OLD.transaksi_id, 'jenis', OLD.jenis, 'tarif_x100', OLD.tarif_x100,
            'nominal', OLD.nominal, 'ntpn', OLD.ntpn, 'kode_billing', OLD.kode_billing,
            'tanggal_setor', OLD.tanggal_setor), NULL);
END;

CREATE TABLE transaksi_biaya_lain (
    id INTEGER PRIMARY KEY,
    transaksi_id INTEGER NOT NULL REFERENCES transaksi_spj (transaksi_id) ON DELETE CASCADE,
    uraian TEXT NOT NULL CHECK (trim(uraian) <> ''),
    nominal INTEGER NOT NULL CHECK (nominal > 0)
) STRICT;

CREATE TRIGGER riwayat_transaksi_biaya_lain_tambah AFTER INSERT ON transaksi_biaya_lain
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_biaya_lain', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('transaksi_id', NEW.transaksi_id, 'uraian', NEW.uraian, 'nominal', NEW.nominal));
END;

CREATE TRIGGER riwayat_transaksi_biaya_lain_ubah AFTER UPDATE ON transaksi_biaya_lain
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_biaya_lain', CAST(NEW.id AS TEXT), 'ubah',
        json_object('transaksi_id', OLD.transaksi_id, 'uraian', OLD.uraian, 'nominal', OLD.nominal),
        json_object('transaksi_id', NEW.transaksi_id, 'uraian', NEW.uraian, 'nominal', NEW.nominal));
END;

CREATE TRIGGER riwayat_transaksi_biaya_lain_hapus AFTER DELETE ON transaksi_biaya_lain
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_biaya_lain', CAST(OLD.id AS TEXT), 'hapus',
        json_object('transaksi_id', OLD.transaksi_id, 'uraian', OLD.uraian, 'nominal', OLD.nominal), NULL);
END;

CREATE TABLE transaksi_pemeriksa (
    id INTEGER PRIMARY KEY,
    transaksi_id INTEGER NOT NULL REFERENCES transaksi_spj (transaksi_id) ON DELETE CASCADE,
    urutan INTEGER NOT NULL CHECK (urutan >= 1),
    nama TEXT NOT NULL CHECK (trim(nama) <> ''),
    nip TEXT CHECK (nip IS NULL OR (length(nip) = 18 AND nip NOT GLOB '*[^0-9]*')),
    jabatan TEXT,
    UNIQUE (transaksi_id, urutan)
) STRICT;

CREATE TRIGGER riwayat_transaksi_pemeriksa_tambah AFTER INSERT ON transaksi_pemeriksa
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_pemeriksa', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('transaksi_id', NEW.transaksi_id, 'urutan', NEW.urutan, 'nama', NEW.nama, 'nip', NEW.nip,
            'jabatan', NEW.jabatan));
END;

CREATE TRIGGER riwayat_transaksi_pemeriksa_ubah AFTER UPDATE ON transaksi_pemeriksa
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_pemeriksa', CAST(NEW.id AS TEXT), 'ubah',
        json_object('transaksi_id', OLD.transaksi_id, 'urutan', OLD.urutan, 'nama', OLD.nama, 'nip', OLD.nip,
            'jabatan', OLD.jabatan),
        json_object('transaksi_id', NEW.transaksi_id, 'urutan', NEW.urutan, 'nama', NEW.nama, 'nip', NEW.nip,
            'jabatan', NEW.jabatan));
END;

CREATE TRIGGER riwayat_transaksi_pemeriksa_hapus AFTER DELETE ON transaksi_pemeriksa
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_pemeriksa', CAST(OLD.id AS TEXT), 'hapus',
        json_object('transaksi_id', OLD.transaksi_id, 'urutan', OLD.urutan, 'nama', OLD.nama, 'nip', OLD.nip,
            'jabatan', OLD.jabatan), NULL);
END;

CREATE TABLE nomor_surat (
    tahun INTEGER NOT NULL CHECK (tahun BETWEEN 2000 AND 2100),
    jenis_dokumen TEXT NOT NULL CHECK (jenis_dokumen IN ('perencanaan', 'pesanan', 'balasan', 'bapp', 'faktur',
        'kuitansi', 'bkp', 'spk', 'hasil_pemeriksaan', 'bast')),
    pola TEXT NOT NULL CHECK (instr(pola, '{urut}') > 0),
    nomor_terakhir INTEGER NOT NULL DEFAULT 0 CHECK (nomor_terakhir >= 0),
    PRIMARY KEY (tahun, jenis_dokumen)
) STRICT;

CREATE TRIGGER riwayat_nomor_surat_tambah AFTER INSERT ON nomor_surat
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('nomor_surat', NEW.tahun || '/' || NEW.jenis_dokumen, 'tambah', NULL,
        json_object('tahun', NEW.tahun, 'jenis_dokumen', NEW.jenis_dokumen, 'pola', NEW.pola,
            'nomor_terakhir', NEW.nomor_terakhir));
END;

CREATE TRIGGER riwayat_nomor_surat_ubah AFTER UPDATE ON nomor_surat
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('nomor_surat', NEW.tahun || '/' || NEW.jenis_dokumen, 'ubah',
        json_object('tahun', OLD.tahun, 'jenis_dokumen', OLD.jenis_dokumen, 'pola', OLD.pola,
            'nomor_terakhir', OLD.nomor_terakhir),
        json_object('tahun', NEW.tahun, 'jenis_dokumen', NEW.jenis_dokumen, 'pola', NEW.pola,
            'nomor_terakhir', NEW.nomor_terakhir));
END;

CREATE TRIGGER riwayat_nomor_surat_hapus AFTER DELETE ON nomor_surat
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('nomor_surat', OLD.tahun || '/' || OLD.jenis_dokumen, 'hapus',
        json_object('tahun', OLD.tahun, 'jenis_dokumen', OLD.jenis_dokumen, 'pola', OLD.pola,
            'nomor_terakhir', OLD.nomor_terakhir), NULL);
END;
)sql";

}  // namespace lumbira::db::skema
