// Step 13: official trips of an SPJ and their travellers.
#pragma once

#include <string_view>

namespace lumbira::db::skema {

// Stores at most one trip per SPJ and any number of travellers under it. transaksi_id is both
// primary key and foreign key of the trip, which is what limits an SPJ to one. The trip row must
// be inserted before its travellers, and deleting the SPJ cascades to the trip and on to them.
// Cascaded deletes fire the delete triggers too, so each removed row still leaves its own 'hapus'
// entry in riwayat_perubahan.
inline constexpr std::string_view LANGKAH_013_PERJALANAN = R"sql(
CREATE TABLE transaksi_perjalanan (
    transaksi_id INTEGER PRIMARY KEY REFERENCES transaksi_spj (transaksi_id) ON DELETE CASCADE,
    maksud TEXT NOT NULL CHECK (trim(maksud) <> ''),
    alat_angkut TEXT NOT NULL CHECK (trim(alat_angkut) <> ''),
    tempat_berangkat TEXT NOT NULL CHECK (trim(tempat_berangkat) <> ''),
    tempat_tujuan TEXT NOT NULL CHECK (trim(tempat_tujuan) <> ''),
    tgl_berangkat TEXT NOT NULL CHECK (date(tgl_berangkat) IS tgl_berangkat),
    tgl_kembali TEXT NOT NULL CHECK (date(tgl_kembali) IS tgl_kembali),
    no_surat_tugas TEXT,
    no_sppd TEXT,
    keterangan TEXT,
    CHECK (tgl_kembali >= tgl_berangkat)
) STRICT;

CREATE TRIGGER riwayat_transaksi_perjalanan_tambah AFTER INSERT ON transaksi_perjalanan
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_perjalanan', CAST(NEW.transaksi_id AS TEXT), 'tambah', NULL,
        json_object('maksud', NEW.maksud, 'alat_angkut', NEW.alat_angkut,
            'tempat_berangkat', NEW.tempat_berangkat, 'tempat_tujuan', NEW.tempat_tujuan,
            'tgl_berangkat', NEW.tgl_berangkat, 'tgl_kembali', NEW.tgl_kembali,
            'no_surat_tugas', NEW.no_surat_tugas, 'no_sppd', NEW.no_sppd, 'keterangan', NEW.keterangan));
END;

CREATE TRIGGER riwayat_transaksi_perjalanan_ubah AFTER UPDATE ON transaksi_perjalanan
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_perjalanan', CAST(NEW.transaksi_id AS TEXT), 'ubah',
        json_object('maksud', OLD.maksud, 'alat_angkut', OLD.alat_angkut,
            'tempat_berangkat', OLD.tempat_berangkat, 'tempat_tujuan', OLD.tempat_tujuan,
            'tgl_berangkat', OLD.tgl_berangkat, 'tgl_kembali', OLD.tgl_kembali,
            'no_surat_tugas', OLD.no_surat_tugas, 'no_sppd', OLD.no_sppd, 'keterangan', OLD.keterangan),
        json_object('maksud', NEW.maksud, 'alat_angkut', NEW.alat_angkut,
            'tempat_berangkat', NEW.tempat_berangkat, 'tempat_tujuan', NEW.tempat_tujuan,
            'tgl_berangkat', NEW.tgl_berangkat, 'tgl_kembali', NEW.tgl_kembali,
            'no_surat_tugas', NEW.no_surat_tugas, 'no_sppd', NEW.no_sppd, 'keterangan', NEW.keterangan));
END;

CREATE TRIGGER riwayat_transaksi_perjalanan_hapus AFTER DELETE ON transaksi_perjalanan
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_perjalanan', CAST(OLD.transaksi_id AS TEXT), 'hapus',
        json_object('maksud', OLD.maksud, 'tempat_tujuan', OLD.tempat_tujuan, 'tgl_berangkat', OLD.tgl_berangkat,
            'tgl_kembali', OLD.tgl_kembali), NULL);
END;

CREATE TABLE transaksi_perjalanan_peserta (
    id INTEGER PRIMARY KEY,
    transaksi_id INTEGER NOT NULL REFERENCES transaksi_perjalanan (transaksi_id) ON DELETE CASCADE,
    urutan INTEGER NOT NULL CHECK (urutan >= 1),
    nama TEXT NOT NULL CHECK (trim(nama) <> ''),
    nip TEXT CHECK (nip IS NULL OR (length(nip) = 18 AND nip NOT GLOB '*[^0-9]*')),
    pangkat_gol TEXT,
    jabatan TEXT,
    biaya INTEGER NOT NULL CHECK (biaya >= 0),
    UNIQUE (transaksi_id, urutan)
) STRICT;

CREATE TRIGGER riwayat_perjalanan_peserta_tambah AFTER INSERT ON transaksi_perjalanan_peserta
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_perjalanan_peserta', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('transaksi_id', NEW.transaksi_id, 'urutan', NEW.urutan, 'nama', NEW.nama, 'nip', NEW.nip,
            'pangkat_gol', NEW.pangkat_gol, 'jabatan', NEW.jabatan, 'biaya', NEW.biaya));
END;

CREATE TRIGGER riwayat_perjalanan_peserta_ubah AFTER UPDATE ON transaksi_perjalanan_peserta
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_perjalanan_peserta', CAST(NEW.id AS TEXT), 'ubah',
        json_object('nama', OLD.nama, 'nip', OLD.nip, 'pangkat_gol', OLD.pangkat_gol, 'jabatan', OLD.jabatan,
            'biaya', OLD.biaya),
        json_object('nama', NEW.nama, 'nip', NEW.nip, 'pangkat_gol', NEW.pangkat_gol, 'jabatan', NEW.jabatan,
            'biaya', NEW.biaya));
END;

CREATE TRIGGER riwayat_perjalanan_peserta_hapus AFTER DELETE ON transaksi_perjalanan_peserta
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_perjalanan_peserta', CAST(OLD.id AS TEXT), 'hapus',
        json_object('transaksi_id', OLD.transaksi_id, 'nama', OLD.nama, 'biaya', OLD.biaya), NULL);
END;
)sql";

}  // namespace lumbira::db::skema
