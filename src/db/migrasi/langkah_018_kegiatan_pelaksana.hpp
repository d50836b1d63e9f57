// Step 18: activities paid as honoraria, with their executors.
#pragma once

#include <string_view>

namespace lumbira::db::skema {

// Gives an SPJ at most one titled activity and lists under it the people paid for it. The activity
// row comes first, since executors refer to it and not to the SPJ directly. Deleting the SPJ
// therefore cascades in two stages, and the delete triggers record the title and every executor on
// the way. Executors have no foreign key to the employee table, so a later change or removal there
// neither alters nor is blocked by these rows.
inline constexpr std::string_view LANGKAH_018_KEGIATAN_PELAKSANA = R"sql(
CREATE TABLE transaksi_kegiatan (
    transaksi_id INTEGER PRIMARY KEY REFERENCES transaksi_spj (transaksi_id) ON DELETE CASCADE,
    judul TEXT NOT NULL CHECK (trim(judul) <> '')
) STRICT;

CREATE TRIGGER riwayat_transaksi_kegiatan_tambah AFTER INSERT ON transaksi_kegiatan
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_kegiatan', CAST(NEW.transaksi_id AS TEXT), 'tambah', NULL,
        json_object('judul', NEW.judul));
END;

CREATE TRIGGER riwayat_transaksi_kegiatan_ubah AFTER UPDATE ON transaksi_kegiatan
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_kegiatan', CAST(NEW.transaksi_id AS TEXT), 'ubah',
        json_object('judul', OLD.judul),
        json_object('judul', NEW.judul));
END;

CREATE TRIGGER riwayat_transaksi_kegiatan_hapus AFTER DELETE ON transaksi_kegiatan
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_kegiatan', CAST(OLD.transaksi_id AS TEXT), 'hapus',
        json_object('judul', OLD.judul), NULL);
END;

-- Name, NIP and position are copies, so a printed SPJ stays as it was when the
-- master data change.
CREATE TABLE transaksi_kegiatan_pelaksana (
    id INTEGER PRIMARY KEY,
    transaksi_id INTEGER NOT NULL REFERENCES transaksi_kegiatan (transaksi_id) ON DELETE CASCADE,
    urutan INTEGER NOT NULL CHECK (urutan >= 1),
    nama TEXT NOT NULL CHECK (trim(nama) <> ''),
    nip TEXT CHECK (nip IS NULL OR (length(nip) = 18 AND nip NOT GLOB '*[^0-9]*')),
    jabatan TEXT,
    volume_x100 INTEGER NOT NULL CHECK (volume_x100 > 0),
    satuan TEXT NOT NULL CHECK (trim(satuan) <> ''),
    tarif INTEGER NOT NULL CHECK (tarif >= 0),
    pph21 INTEGER NOT NULL DEFAULT 0 CHECK (pph21 >= 0),
    UNIQUE (transaksi_id, urutan)
) STRICT;

CREATE TRIGGER riwayat_kegiatan_pelaksana_tambah AFTER INSERT ON transaksi_kegiatan_pelaksana
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_kegiatan_pelaksana', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('transaksi_id', NEW.transaksi_id, 'urutan', NEW.urutan, 'nama', NEW.nama, 'nip', NEW.nip,
            'jabatan', NEW.jabatan, 'volume_x100', NEW.volume_x100, 'satuan', NEW.satuan,
            'tarif', NEW.tarif, 'pph21', NEW.pph21));
END;

CREATE TRIGGER riwayat_kegiatan_pelaksana_ubah AFTER UPDATE ON transaksi_kegiatan_pelaksana
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_kegiatan_pelaksana', CAST(NEW.id AS TEXT), 'ubah',
        json_object('nama', OLD.nama, 'nip', OLD.nip, 'jabatan', OLD.jabatan, 'volume_x100', OLD.volume_x100,
            'satuan', OLD.satuan, 'tarif', OLD.tarif, 'pph21', OLD.pph21),
        json_object('nama', NEW.nama, 'nip', NEW.nip, 'jabatan', NEW.jabatan, 'volume_x100', NEW.volume_x100,
            'satuan', NEW.satuan, 'tarif', NEW.tarif, 'pph21', NEW.pph21));
END;

CREATE TRIGGER riwayat_kegiatan_pelaksana_hapus AFTER DELETE ON transaksi_kegiatan_pelaksana
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_kegiatan_pelaksana', CAST(OLD.id AS TEXT), 'hapus',
        json_object('transaksi_id', OLD.transaksi_id, 'nama', OLD.nama, 'tarif', OLD.tarif), NULL);
END;
)sql";

}  // namespace lumbira::db::skema
