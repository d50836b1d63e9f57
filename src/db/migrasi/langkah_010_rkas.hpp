// Step 10: the RKAS taken over from ARKAS, with its receipts, headings, items
// and per-stage allocations.
#pragma once

#include <string_view>

namespace lumbira::db::skema {

// Sets up storage for an imported RKAS as one head row that owns everything read from the
// document. Receipts, headings and items hang off the head by rkas_id, and allocations hang off
// items, so deleting the head cascades through all four tables. A fund can hold at most one 'awal'
// and one 'perubahan' row, so a new import of the same kind needs the earlier row deleted first,
// which the delete trigger allows only while terkunci is 0. Further triggers refuse edits to the
// document's columns, items and allocations, and write the head's life into riwayat_perubahan, a
// table this script expects to exist already.
inline constexpr std::string_view LANGKAH_010_RKAS = R"sql(
CREATE TABLE rkas (
    id INTEGER PRIMARY KEY,
    sumber_dana_id INTEGER NOT NULL REFERENCES sumber_dana (id) ON DELETE RESTRICT,
    jenis TEXT NOT NULL CHECK (jenis IN ('awal', 'perubahan')),
    tahap_dokumen TEXT NOT NULL,
    jumlah_tahap INTEGER NOT NULL CHECK (jumlah_tahap BETWEEN 1 AND 4),
    tempat_dokumen TEXT,
    tanggal_dokumen TEXT CHECK (tanggal_dokumen IS NULL OR date(tanggal_dokumen) IS tanggal_dokumen),
    nama_file TEXT NOT NULL CHECK (trim(nama_file) <> ''),
    sha256_file TEXT NOT NULL CHECK (length(sha256_file) = 64),
    terkunci INTEGER NOT NULL DEFAULT 0 CHECK (terkunci IN (0, 1)),
    dibuat_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now')),
    diubah_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now')),
    UNIQUE (sumber_dana_id, jenis)
) STRICT;

CREATE TABLE rkas_penerimaan (
    id INTEGER PRIMARY KEY,
    rkas_id INTEGER NOT NULL REFERENCES rkas (id) ON DELETE CASCADE,
    urutan INTEGER NOT NULL CHECK (urutan >= 1),
    kode TEXT NOT NULL CHECK (trim(kode) <> ''),
    uraian TEXT NOT NULL CHECK (trim(uraian) <> ''),
    jumlah INTEGER NOT NULL CHECK (jumlah >= 0),
    UNIQUE (rkas_id, urutan)
) STRICT;

CREATE TABLE rkas_judul (
    rkas_id INTEGER NOT NULL REFERENCES rkas (id) ON DELETE CASCADE,
    kode TEXT NOT NULL CHECK (kode GLOB '[0-9]*' AND kode NOT GLOB '*[^0-9.]*' AND kode NOT LIKE '%..%' AND kode NOT LIKE '%.'),
    nama TEXT NOT NULL CHECK (trim(nama) <> ''),
    no_urut INTEGER NOT NULL CHECK (no_urut >= 1),
    PRIMARY KEY (rkas_id, kode)
) STRICT;

CREATE TABLE rkas_item (
    id INTEGER PRIMARY KEY,
    rkas_id INTEGER NOT NULL REFERENCES rkas (id) ON DELETE CASCADE,
    no_urut INTEGER NOT NULL CHECK (no_urut >= 1),
    kode_kegiatan TEXT NOT NULL REFERENCES kegiatan (kode) ON DELETE RESTRICT,
    kode_rekening TEXT NOT NULL REFERENCES rekening (kode) ON DELETE RESTRICT,
    uraian TEXT NOT NULL CHECK (trim(uraian) <> ''),
    volume REAL NOT NULL CHECK (volume > 0),
    satuan TEXT NOT NULL,
    tarif INTEGER NOT NULL CHECK (tarif >= 0),
    jumlah INTEGER NOT NULL CHECK (jumlah >= 0),
    UNIQUE (rkas_id, no_urut)
) STRICT;

CREATE INDEX idx_rkas_item_kegiatan ON rkas_item (rkas_id, kode_kegiatan, kode_rekening);
CREATE INDEX idx_rkas_item_rekening ON rkas_item (kode_rekening);

-- Kept per period in rows of its own so that other periods need no new columns.
CREATE TABLE rkas_alokasi (
    rkas_item_id INTEGER NOT NULL REFERENCES rkas_item (id) ON DELETE CASCADE,
    periode TEXT NOT NULL CHECK (periode IN ('tahap-1', 'tahap-2', 'tahap-3', 'tahap-4')),
    nominal INTEGER NOT NULL CHECK (nominal >= 0),
    PRIMARY KEY (rkas_item_id, periode)
) STRICT;

-- An RKAS is a copy of an ARKAS document: only its lock may change here.
CREATE TRIGGER rkas_terkunci_tidak_boleh_dihapus BEFORE DELETE ON rkas
WHEN OLD.terkunci = 1
BEGIN
    SELECT RAISE(ABORT, 'RKAS ini sudah dikunci. Buka kuncinya dulu bila memang ingin mengganti atau menghapus.');
END;

CREATE TRIGGER rkas_hanya_kunci_yang_boleh_diubah BEFORE UPDATE ON rkas
WHEN OLD.sumber_dana_id IS NOT NEW.sumber_dana_id OR OLD.jenis IS NOT NEW.jenis
    OR OLD.tahap_dokumen IS NOT NEW.tahap_dokumen OR OLD.jumlah_tahap IS NOT NEW.jumlah_tahap
    OR OLD.tempat_dokumen IS NOT NEW.tempat_dokumen OR OLD.tanggal_dokumen IS NOT NEW.tanggal_dokumen
    OR OLD.nama_file IS NOT NEW.nama_file OR OLD.sha256_file IS NOT NEW.sha256_file
BEGIN
    SELECT RAISE(ABORT, 'Isi RKAS tidak bisa diubah di Lumbira. Perbaiki di ARKAS lalu import ulang.');
END;

CREATE TRIGGER rkas_item_tidak_boleh_diubah BEFORE UPDATE ON rkas_item
BEGIN
    SELECT RAISE(ABORT, 'Rincian RKAS tidak bisa diubah di Lumbira. Perbaiki di ARKAS lalu import ulang.');
END;

CREATE TRIGGER rkas_alokasi_tidak_boleh_diubah BEFORE UPDATE ON rkas_alokasi
BEGIN
    SELECT RAISE(ABORT, 'Rincian RKAS tidak bisa diubah di Lumbira. Perbaiki di ARKAS lalu import ulang.');
END;

-- Only the head row is audited: file name and digest identify the document.
CREATE TRIGGER riwayat_rkas_tambah AFTER INSERT ON rkas
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('rkas', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('sumber_dana_id', NEW.sumber_dana_id, 'jenis', NEW.jenis, 'tahap_dokumen', NEW.tahap_dokumen,
            'jumlah_tahap', NEW.jumlah_tahap, 'tempat_dokumen', NEW.tempat_dokumen,
            'tanggal_dokumen', NEW.tanggal_dokumen, 'nama_file', NEW.nama_file,
            'sha256_file', NEW.sha256_file, 'terkunci', NEW.terkunci));
END;

CREATE TRIGGER riwayat_rkas_ubah AFTER UPDATE ON rkas
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('rkas', CAST(NEW.id AS TEXT), 'ubah',
        json_object('terkunci', OLD.terkunci),
        json_object('terkunci', NEW.terkunci));
END;

CREATE TRIGGER riwayat_rkas_hapus AFTER DELETE ON rkas
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('rkas', CAST(OLD.id AS TEXT), 'hapus',
        json_object('sumber_dana_id', OLD.sumber_dana_id, 'jenis', OLD.jenis, 'tahap_dokumen', OLD.tahap_dokumen,
            'jumlah_tahap', OLD.jumlah_tahap, 'tempat_dokumen', OLD.tempat_dokumen,
            'tanggal_dokumen', OLD.tanggal_dokumen, 'nama_file', OLD.nama_file,
            'sha256_file', OLD.sha256_file, 'terkunci', OLD.terkunci), NULL);
END;
)sql";

}  // namespace lumbira::db::skema
