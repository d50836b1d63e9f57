// Step 15: the school's BOSP team decree per year and its members.
#pragma once

#include <string_view>

namespace lumbira::db::skema {

// Keeps one team decree per year, with the year itself as primary key, and the members listed
// under it in the order of urutan. The decree row must exist before its members can be inserted.
// On a save the old members have to be deleted before the new list goes in, since a position may
// occur only once per year. The history then shows a 'hapus' entry for each old member followed by
// a 'tambah' entry for each new one, even for people who did not change.
inline constexpr std::string_view LANGKAH_015_TIM_BOSP = R"sql(
CREATE TABLE tim_bosp (
    tahun INTEGER PRIMARY KEY CHECK (tahun BETWEEN 2000 AND 2100),
    nomor_sk TEXT,
    tanggal_sk TEXT CHECK (tanggal_sk IS NULL OR date(tanggal_sk) IS tanggal_sk),
    menimbang TEXT NOT NULL CHECK (trim(menimbang) <> ''),
    mengingat TEXT NOT NULL CHECK (trim(mengingat) <> ''),
    memperhatikan TEXT,
    tugas TEXT NOT NULL CHECK (trim(tugas) <> ''),
    diubah_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))
) STRICT;

CREATE TABLE tim_bosp_anggota (
    id INTEGER PRIMARY KEY,
    tahun INTEGER NOT NULL REFERENCES tim_bosp (tahun) ON DELETE CASCADE,
    urutan INTEGER NOT NULL CHECK (urutan >= 1),
    nama TEXT NOT NULL CHECK (trim(nama) <> ''),
    nip TEXT CHECK (nip IS NULL OR (length(nip) = 18 AND nip NOT GLOB '*[^0-9]*')),
    unsur TEXT,
    jabatan_tim TEXT NOT NULL CHECK (trim(jabatan_tim) <> ''),
    UNIQUE (tahun, urutan)
) STRICT;

-- Decrees are never deleted and members are rewritten on every save, so
-- those two triggers are all the trail needs.
CREATE TRIGGER riwayat_tim_bosp_tambah AFTER INSERT ON tim_bosp
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('tim_bosp', CAST(NEW.tahun AS TEXT), 'tambah', NULL,
        json_object('nomor_sk', NEW.nomor_sk, 'tanggal_sk', NEW.tanggal_sk, 'menimbang', NEW.menimbang,
            'mengingat', NEW.mengingat, 'memperhatikan', NEW.memperhatikan, 'tugas', NEW.tugas));
END;

CREATE TRIGGER riwayat_tim_bosp_ubah AFTER UPDATE ON tim_bosp
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('tim_bosp', CAST(NEW.tahun AS TEXT), 'ubah',
        json_object('nomor_sk', OLD.nomor_sk, 'tanggal_sk', OLD.tanggal_sk, 'menimbang', OLD.menimbang,
            'mengingat', OLD.mengingat, 'memperhatikan', OLD.memperhatikan, 'tugas', OLD.tugas),
        json_object('nomor_sk', NEW.nomor_sk, 'tanggal_sk', NEW.tanggal_sk, 'menimbang', NEW.menimbang,
            'mengingat', NEW.mengingat, 'memperhatikan', NEW.memperhatikan, 'tugas', NEW.tugas));
END;

CREATE TRIGGER riwayat_tim_bosp_anggota_tambah AFTER INSERT ON tim_bosp_anggota
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('tim_bosp_anggota', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('tahun', NEW.tahun, 'urutan', NEW.urutan, 'nama', NEW.nama, 'nip', NEW.nip,
            'unsur', NEW.unsur, 'jabatan_tim', NEW.jabatan_tim));
END;

CREATE TRIGGER riwayat_tim_bosp_anggota_hapus AFTER DELETE ON tim_bosp_anggota
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('tim_bosp_anggota', CAST(OLD.id AS TEXT), 'hapus',
        json_object('tahun', OLD.tahun, 'urutan', OLD.urutan, 'nama', OLD.nama, 'nip', OLD.nip,
            'unsur', OLD.unsur, 'jabatan_tim', OLD.jabatan_tim), NULL);
END;
)sql";

}  // namespace lumbira::db::skema
