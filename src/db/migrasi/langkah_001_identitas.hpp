// Step 1: the school's identity and master data, the settings table, and the
// append-only audit table that every later step writes into.
#pragma once

#include <string_view>

namespace lumbira::db::skema {

// Creates the master-data tables together with the triggers that log them: an insert, update or
// delete on any of them adds a row to riwayat_perubahan within the same statement, so a failed log
// insert also undoes the change. Inserts leave data_lama NULL and deletes leave data_baru NULL.
// The triggers name their columns one by one, so a column added later stays out of the trail until
// its triggers are recreated. sekolah and pemda hold at most one row, id 1. diubah_pada defaults
// only on insert; an update must set it itself. The berlaku_mulai check rejects '2024-02-30',
// which date() turns into '2024-03-01'.
inline constexpr std::string_view LANGKAH_001_IDENTITAS = R"sql(
-- Audit trail: written only by triggers, never changed or removed.
CREATE TABLE riwayat_perubahan (
    id INTEGER PRIMARY KEY,
    waktu TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now')),
    tabel TEXT NOT NULL,
    id_baris TEXT NOT NULL,
    aksi TEXT NOT NULL CHECK (aksi IN ('tambah', 'ubah', 'hapus')),
    data_lama TEXT CHECK (data_lama IS NULL OR json_valid(data_lama)),
    data_baru TEXT CHECK (data_baru IS NULL OR json_valid(data_baru))
) STRICT;

CREATE INDEX idx_riwayat_baris ON riwayat_perubahan (tabel, id_baris);

CREATE TRIGGER riwayat_tidak_boleh_diubah BEFORE UPDATE ON riwayat_perubahan
BEGIN
    SELECT RAISE(ABORT, 'Riwayat perubahan tidak boleh diubah');
END;

CREATE TRIGGER riwayat_tidak_boleh_dihapus BEFORE DELETE ON riwayat_perubahan
BEGIN
    SELECT RAISE(ABORT, 'Riwayat perubahan tidak boleh dihapus');
END;

CREATE TABLE sekolah (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    npsn TEXT NOT NULL CHECK (length(npsn) = 8 AND npsn NOT GLOB '*[^0-9]*'),
    nama TEXT NOT NULL CHECK (trim(nama) <> ''),
    bentuk TEXT NOT NULL CHECK (bentuk IN ('TK', 'KB', 'TPA', 'SPS', 'SD', 'SMP', 'SMA', 'SMK', 'SLB', 'SDLB',
                                           'SMPLB', 'SMALB', 'SKB', 'PKBM')),
    status TEXT NOT NULL CHECK (status IN ('negeri', 'swasta')),
    alamat TEXT NOT NULL CHECK (trim(alamat) <> ''),
    desa TEXT,
    kode_kecamatan TEXT CHECK (kode_kecamatan IS NULL OR kode_kecamatan GLOB '[0-9][0-9].[0-9][0-9].[0-9][0-9]'),
    kecamatan TEXT NOT NULL CHECK (trim(kecamatan) <> ''),
    kode_kabkota TEXT CHECK (kode_kabkota IS NULL OR kode_kabkota GLOB '[0-9][0-9].[0-9][0-9]'),
    kabupaten TEXT NOT NULL CHECK (trim(kabupaten) <> ''),
    kode_provinsi TEXT CHECK (kode_provinsi IS NULL OR kode_provinsi GLOB '[0-9][0-9]'),
    provinsi TEXT NOT NULL CHECK (trim(provinsi) <> ''),
    kode_pos TEXT CHECK (kode_pos IS NULL OR (length(kode_pos) = 5 AND kode_pos NOT GLOB '*[^0-9]*')),
    telepon TEXT,
    email TEXT,
    bank TEXT,
    no_rekening TEXT,
    kode_surat TEXT,
    logo TEXT CHECK (logo IS NULL OR (logo LIKE 'data:image/%' AND length(logo) <= 500000)),
    diubah_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))
) STRICT;

-- The logo itself never enters the trail, only its length.
CREATE TRIGGER riwayat_sekolah_tambah AFTER INSERT ON sekolah
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('sekolah', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('npsn', NEW.npsn, 'nama', NEW.nama, 'bentuk', NEW.bentuk, 'status', NEW.status,
            'alamat', NEW.alamat, 'desa', NEW.desa, 'kode_kecamatan', NEW.kode_kecamatan,
            'kecamatan', NEW.kecamatan, 'kode_kabkota', NEW.kode_kabkota, 'kabupaten', NEW.kabupaten,
            'kode_provinsi', NEW.kode_provinsi, 'provinsi', NEW.provinsi, 'kode_pos', NEW.kode_pos,
            'telepon', NEW.telepon, 'email', NEW.email, 'bank', NEW.bank, 'no_rekening', NEW.no_rekening,
            'kode_surat', NEW.kode_surat, 'logo_panjang', length(NEW.logo)));
END;

CREATE TRIGGER riwayat_sekolah_ubah AFTER UPDATE ON sekolah
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('sekolah', CAST(NEW.id AS TEXT), 'ubah',
        json_object('npsn', OLD.npsn, 'nama', OLD.nama, 'bentuk', OLD.bentuk, 'status', OLD.status,
            'alamat', OLD.alamat, 'desa', OLD.desa, 'kode_kecamatan', OLD.kode_kecamatan,
            'kecamatan', OLD.kecamatan, 'kode_kabkota', OLD.kode_kabkota, 'kabupaten', OLD.kabupaten,
            'kode_provinsi', OLD.kode_provinsi, 'provinsi', OLD.provinsi, 'kode_pos', OLD.kode_pos,
            'telepon', OLD.telepon, 'email', OLD.email, 'bank', OLD.bank, 'no_rekening', OLD.no_rekening,
            'kode_surat', OLD.kode_surat, 'logo_panjang', length(OLD.logo)),
        json_object('npsn', NEW.npsn, 'nama', NEW.nama, 'bentuk', NEW.bentuk, 'status', NEW.status,
            'alamat', NEW.alamat, 'desa', NEW.desa, 'kode_kecamatan', NEW.kode_kecamatan,
            'kecamatan', NEW.kecamatan, 'kode_kabkota', NEW.kode_kabkota, 'kabupaten', NEW.kabupaten,
            'kode_provinsi', NEW.kode_provinsi, 'provinsi', NEW.provinsi, 'kode_pos', NEW.kode_pos,
            'telepon', NEW.telepon, 'email', NEW.email, 'bank', NEW.bank, 'no_rekening', NEW.no_rekening,
            'kode_surat', NEW.kode_surat, 'logo_panjang', length(NEW.logo)));
END;

CREATE TRIGGER riwayat_sekolah_hapus AFTER DELETE ON sekolah
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('sekolah', CAST(OLD.id AS TEXT), 'hapus', json_object('npsn', OLD.npsn, 'nama', OLD.nama), NULL);
END;

CREATE TABLE pemda (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    tingkat TEXT NOT NULL CHECK (tingkat IN ('provinsi', 'kabupaten', 'kota')),
    kode_wilayah TEXT CHECK (kode_wilayah IS NULL OR kode_wilayah GLOB '[0-9][0-9]'
                             OR kode_wilayah GLOB '[0-9][0-9].[0-9][0-9]'),
    nama_pemda TEXT NOT NULL CHECK (trim(nama_pemda) <> ''),
    nama_dinas TEXT NOT NULL CHECK (trim(nama_dinas) <> ''),
    alamat_dinas TEXT,
    nama_bud TEXT,
    alamat_bud TEXT,
    kota_ttd TEXT NOT NULL CHECK (trim(kota_ttd) <> ''),
    logo TEXT CHECK (logo IS NULL OR (logo LIKE 'data:image/%' AND length(logo) <= 500000)),
    diubah_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))
) STRICT;

CREATE TRIGGER riwayat_pemda_tambah AFTER INSERT ON pemda
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('pemda', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('tingkat', NEW.tingkat, 'kode_wilayah', NEW.kode_wilayah, 'nama_pemda', NEW.nama_pemda,
            'nama_dinas', NEW.nama_dinas, 'alamat_dinas', NEW.alamat_dinas, 'nama_bud', NEW.nama_bud,
            'alamat_bud', NEW.alamat_bud, 'kota_ttd', NEW.kota_ttd, 'logo_panjang', length(NEW.logo)));
END;

CREATE TRIGGER riwayat_pemda_ubah AFTER UPDATE ON pemda
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('pemda', CAST(NEW.id AS TEXT), 'ubah',
        json_object('tingkat', OLD.tingkat, 'kode_wilayah', OLD.kode_wilayah, 'nama_pemda', OLD.nama_pemda,
            'nama_dinas', OLD.nama_dinas, 'alamat_dinas', OLD.alamat_dinas, 'nama_bud', OLD.nama_bud,
            'alamat_bud', OLD.alamat_bud, 'kota_ttd', OLD.kota_ttd, 'logo_panjang', length(OLD.logo)),
        json_object('tingkat', NEW.tingkat, 'kode_wilayah', NEW.kode_wilayah, 'nama_pemda', NEW.nama_pemda,
            'nama_dinas', NEW.nama_dinas, 'alamat_dinas', NEW.alamat_dinas, 'nama_bud', NEW.nama_bud,
            'alamat_bud', NEW.alamat_bud, 'kota_ttd', NEW.kota_ttd, 'logo_panjang', length(NEW.logo)));
END;

CREATE TRIGGER riwayat_pemda_hapus AFTER DELETE ON pemda
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('pemda', CAST(OLD.id AS TEXT), 'hapus',
        json_object('nama_pemda', OLD.nama_pemda, 'nama_dinas', OLD.nama_dinas), NULL);
END;

CREATE TABLE pejabat (
    id INTEGER PRIMARY KEY,
    peran TEXT NOT NULL CHECK (peran IN ('kepala_sekolah', 'bendahara', 'pengurus_barang', 'ketua_komite',
                                         'kepala_dinas', 'ppk_skpd', 'bendahara_skpd', 'kuasa_bud')),
    nama TEXT NOT NULL CHECK (trim(nama) <> ''),
    nip TEXT CHECK (nip IS NULL OR (length(nip) = 18 AND nip NOT GLOB '*[^0-9]*')),
    jabatan TEXT NOT NULL CHECK (trim(jabatan) <> ''),
    berlaku_mulai TEXT NOT NULL CHECK (date(berlaku_mulai) IS berlaku_mulai),
    dibuat_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now')),
    diubah_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now')),
    UNIQUE (peran, berlaku_mulai)
) STRICT;

CREATE INDEX idx_pejabat_peran ON pejabat (peran, berlaku_mulai);

CREATE TRIGGER riwayat_pejabat_tambah AFTER INSERT ON pejabat
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('pejabat', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('peran', NEW.peran, 'nama', NEW.nama, 'nip', NEW.nip, 'jabatan', NEW.jabatan,
            'berlaku_mulai', NEW.berlaku_mulai));
END;

CREATE TRIGGER riwayat_pejabat_ubah AFTER UPDATE ON pejabat
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('pejabat', CAST(NEW.id AS TEXT), 'ubah',
        json_object('peran', OLD.peran, 'nama', OLD.nama, 'nip', OLD.nip, 'jabatan', OLD.jabatan,
            'berlaku_mulai', OLD.berlaku_mulai),
        json_object('peran', NEW.peran, 'nama', NEW.nama, 'nip', NEW.nip, 'jabatan', NEW.jabatan,
            'berlaku_mulai', NEW.berlaku_mulai));
END;

CREATE TRIGGER riwayat_pejabat_hapus AFTER DELETE ON pejabat
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('pejabat', CAST(OLD.id AS TEXT), 'hapus',
        json_object('peran', OLD.peran, 'nama', OLD.nama, 'nip', OLD.nip, 'jabatan', OLD.jabatan,
            'berlaku_mulai', OLD.berlaku_mulai), NULL);
END;

CREATE TABLE penyedia (
    id INTEGER PRIMARY KEY,
    nama TEXT NOT NULL CHECK (trim(nama) <> ''),
    pemilik TEXT,
    jabatan_pemilik TEXT,
    alamat TEXT,
    telepon TEXT,
    npwp TEXT CHECK (npwp IS NULL OR (length(npwp) IN (15, 16) AND npwp NOT GLOB '*[^0-9]*')),
    pkp INTEGER NOT NULL DEFAULT 0 CHECK (pkp IN (0, 1)),
    bank TEXT,
    no_rekening TEXT,
    aktif INTEGER NOT NULL DEFAULT 1 CHECK (aktif IN (0, 1)),
    dibuat_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now')),
    diubah_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))
) STRICT;

CREATE INDEX idx_penyedia_nama ON penyedia (nama);

CREATE TRIGGER riwayat_penyedia_tambah AFTER INSERT ON penyedia
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('penyedia', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('nama', NEW.nama, 'pemilik', NEW.pemilik, 'jabatan_pemilik', NEW.jabatan_pemilik,
            'alamat', NEW.alamat, 'telepon', NEW.telepon, 'npwp', NEW.npwp, 'pkp', NEW.pkp, 'bank', NEW.bank,
            'no_rekening', NEW.no_rekening, 'aktif', NEW.aktif));
END;

CREATE TRIGGER riwayat_penyedia_ubah AFTER UPDATE ON penyedia
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('penyedia', CAST(NEW.id AS TEXT), 'ubah',
        json_object('nama', OLD.nama, 'pemilik', OLD.pemilik, 'jabatan_pemilik', OLD.jabatan_pemilik,
            'alamat', OLD.alamat, 'telepon', OLD.telepon, 'npwp', OLD.npwp, 'pkp', OLD.pkp, 'bank', OLD.bank,
            'no_rekening', OLD.no_rekening, 'aktif', OLD.aktif),
        json_object('nama', NEW.nama, 'pemilik', NEW.pemilik, 'jabatan_pemilik', NEW.jabatan_pemilik,
            'alamat', NEW.alamat, 'telepon', NEW.telepon, 'npwp', NEW.npwp, 'pkp', NEW.pkp, 'bank', NEW.bank,
            'no_rekening', NEW.no_rekening, 'aktif', NEW.aktif));
END;

CREATE TRIGGER riwayat_penyedia_hapus AFTER DELETE ON penyedia
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('penyedia', CAST(OLD.id AS TEXT), 'hapus',
        json_object('nama', OLD.nama, 'pemilik', OLD.pemilik, 'npwp', OLD.npwp, 'aktif', OLD.aktif), NULL);
END;

CREATE TABLE pegawai (
    id INTEGER PRIMARY KEY,
    nama TEXT NOT NULL CHECK (trim(nama) <> ''),
    nip TEXT CHECK (nip IS NULL OR (length(nip) = 18 AND nip NOT GLOB '*[^0-9]*')),
    jabatan TEXT,
    golongan TEXT,
    npwp TEXT CHECK (npwp IS NULL OR (length(npwp) IN (15, 16) AND npwp NOT GLOB '*[^0-9]*')),
    bank TEXT,
    no_rekening TEXT,
    aktif INTEGER NOT NULL DEFAULT 1 CHECK (aktif IN (0, 1)),
    dibuat_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now')),
    diubah_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))
) STRICT;

CREATE INDEX idx_pegawai_nama ON pegawai (nama);

CREATE TRIGGER riwayat_pegawai_tambah AFTER INSERT ON pegawai
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('pegawai', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('nama', NEW.nama, 'nip', NEW.nip, 'jabatan', NEW.jabatan, 'golongan', NEW.golongan,
            'npwp', NEW.npwp, 'bank', NEW.bank, 'no_rekening', NEW.no_rekening, 'aktif', NEW.aktif));
END;

CREATE TRIGGER riwayat_pegawai_ubah AFTER UPDATE ON pegawai
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('pegawai', CAST(NEW.id AS TEXT), 'ubah',
        json_object('nama', OLD.nama, 'nip', OLD.nip, 'jabatan', OLD.jabatan, 'golongan', OLD.golongan,
            'npwp', OLD.npwp, 'bank', OLD.bank, 'no_rekening', OLD.no_rekening, 'aktif', OLD.aktif),
        json_object('nama', NEW.nama, 'nip', NEW.nip, 'jabatan', NEW.jabatan, 'golongan', NEW.golongan,
            'npwp', NEW.npwp, 'bank', NEW.bank, 'no_rekening', NEW.no_rekening, 'aktif', NEW.aktif));
END;

CREATE TRIGGER riwayat_pegawai_hapus AFTER DELETE ON pegawai
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('pegawai', CAST(OLD.id AS TEXT), 'hapus',
        json_object('nama', OLD.nama, 'nip', OLD.nip, 'aktif', OLD.aktif), NULL);
END;

CREATE TABLE pengaturan (
    kunci TEXT PRIMARY KEY CHECK (kunci GLOB '[a-z]*' AND kunci NOT GLOB '*[^a-z0-9_]*'),
    nilai TEXT NOT NULL,
    diubah_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))
) STRICT;

CREATE TRIGGER riwayat_pengaturan_tambah AFTER INSERT ON pengaturan
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('pengaturan', NEW.kunci, 'tambah', NULL, json_object('nilai', NEW.nilai));
END;

CREATE TRIGGER riwayat_pengaturan_ubah AFTER UPDATE ON pengaturan
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('pengaturan', NEW.kunci, 'ubah', json_object('nilai', OLD.nilai), json_object('nilai', NEW.nilai));
END;

CREATE TRIGGER riwayat_pengaturan_hapus AFTER DELETE ON pengaturan
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('pengaturan', OLD.kunci, 'hapus', json_object('nilai', OLD.nilai), NULL);
END;
)sql";

}  // namespace lumbira::db::skema
