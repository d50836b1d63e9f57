// Step 3: fund sources and the two code lists (account and activity codes).
#pragma once

#include <string_view>

namespace lumbira::db::skema {

// Creates the tables for fund sources, account codes and activity codes, and gives each one
// insert, update and delete triggers that write old and new values as JSON to riwayat_perubahan.
// An insert leaves data_lama NULL and a delete leaves data_baru NULL, so aksi and the two columns
// agree. The update triggers have no WHEN clause, so an UPDATE that matches a row but changes
// nothing is still recorded. A column added to a table reaches the trail only when it is also
// added to the json_object lists of its triggers.
inline constexpr std::string_view LANGKAH_003_ANGGARAN = R"sql(
CREATE TABLE sumber_dana (
    id INTEGER PRIMARY KEY,
    tahun INTEGER NOT NULL CHECK (tahun BETWEEN 2000 AND 2100),
    nama TEXT NOT NULL CHECK (trim(nama) <> ''),
    jenis TEXT NOT NULL CHECK (jenis IN ('bos', 'bop_paud', 'bop_kesetaraan', 'lainnya')),
    skema TEXT NOT NULL CHECK (skema IN ('reguler', 'kinerja', 'afirmasi', 'lainnya')),
    pagu INTEGER CHECK (pagu IS NULL OR pagu >= 0),
    saldo_awal_tunai INTEGER NOT NULL DEFAULT 0 CHECK (saldo_awal_tunai >= 0),
    saldo_awal_bank INTEGER NOT NULL DEFAULT 0 CHECK (saldo_awal_bank >= 0),
    aktif INTEGER NOT NULL DEFAULT 1 CHECK (aktif IN (0, 1)),
    dibuat_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now')),
    diubah_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now')),
    UNIQUE (tahun, nama)
) STRICT;

CREATE TRIGGER riwayat_sumber_dana_tambah AFTER INSERT ON sumber_dana
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('sumber_dana', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('tahun', NEW.tahun, 'nama', NEW.nama, 'jenis', NEW.jenis, 'skema', NEW.skema,
            'pagu', NEW.pagu, 'saldo_awal_tunai', NEW.saldo_awal_tunai, 'saldo_awal_bank', NEW.saldo_awal_bank,
            'aktif', NEW.aktif));
END;

CREATE TRIGGER riwayat_sumber_dana_ubah AFTER UPDATE ON sumber_dana
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('sumber_dana', CAST(NEW.id AS TEXT), 'ubah',
        json_object('tahun', OLD.tahun, 'nama', OLD.nama, 'jenis', OLD.jenis, 'skema', OLD.skema,
            'pagu', OLD.pagu, 'saldo_awal_tunai', OLD.saldo_awal_tunai, 'saldo_awal_bank', OLD.saldo_awal_bank,
            'aktif', OLD.aktif),
        json_object('tahun', NEW.tahun, 'nama', NEW.nama, 'jenis', NEW.jenis, 'skema', NEW.skema,
            'pagu', NEW.pagu, 'saldo_awal_tunai', NEW.saldo_awal_tunai, 'saldo_awal_bank', NEW.saldo_awal_bank,
            'aktif', NEW.aktif));
END;

CREATE TRIGGER riwayat_sumber_dana_hapus AFTER DELETE ON sumber_dana
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('sumber_dana', CAST(OLD.id AS TEXT), 'hapus',
        json_object('tahun', OLD.tahun, 'nama', OLD.nama, 'jenis', OLD.jenis, 'skema', OLD.skema,
            'pagu', OLD.pagu, 'saldo_awal_tunai', OLD.saldo_awal_tunai, 'saldo_awal_bank', OLD.saldo_awal_bank,
            'aktif', OLD.aktif), NULL);
END;

-- A code is one or more runs of digits joined by single dots.
CREATE TABLE rekening (
    kode TEXT PRIMARY KEY CHECK (kode GLOB '[0-9]*' AND kode NOT GLOB '*[^0-9.]*' AND kode NOT LIKE '%..%'
                                 AND kode NOT LIKE '%.'),
    nama TEXT NOT NULL CHECK (trim(nama) <> ''),
    dibuat_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))
) STRICT;

CREATE TRIGGER riwayat_rekening_tambah AFTER INSERT ON rekening
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('rekening', NEW.kode, 'tambah', NULL, json_object('kode', NEW.kode, 'nama', NEW.nama));
END;

CREATE TRIGGER riwayat_rekening_ubah AFTER UPDATE ON rekening
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('rekening', NEW.kode, 'ubah', json_object('kode', OLD.kode, 'nama', OLD.nama),
        json_object('kode', NEW.kode, 'nama', NEW.nama));
END;

CREATE TRIGGER riwayat_rekening_hapus AFTER DELETE ON rekening
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('rekening', OLD.kode, 'hapus', json_object('kode', OLD.kode, 'nama', OLD.nama), NULL);
END;

CREATE TABLE kegiatan (
    kode TEXT PRIMARY KEY CHECK (kode GLOB '[0-9]*' AND kode NOT GLOB '*[^0-9.]*' AND kode NOT LIKE '%..%'
                                 AND kode NOT LIKE '%.'),
    nama TEXT NOT NULL CHECK (trim(nama) <> ''),
    dibuat_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))
) STRICT;

CREATE TRIGGER riwayat_kegiatan_tambah AFTER INSERT ON kegiatan
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('kegiatan', NEW.kode, 'tambah', NULL, json_object('kode', NEW.kode, 'nama', NEW.nama));
END;

CREATE TRIGGER riwayat_kegiatan_ubah AFTER UPDATE ON kegiatan
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('kegiatan', NEW.kode, 'ubah', json_object('kode', OLD.kode, 'nama', OLD.nama),
        json_object('kode', NEW.kode, 'nama', NEW.nama));
END;

CREATE TRIGGER riwayat_kegiatan_hapus AFTER DELETE ON kegiatan
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('kegiatan', OLD.kode, 'hapus', json_object('kode', OLD.kode, 'nama', OLD.nama), NULL);
END;
)sql";

}  // namespace lumbira::db::skema
