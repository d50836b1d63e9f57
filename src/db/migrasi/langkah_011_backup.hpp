// Step 11: the stored backup recovery code and the backup history.
#pragma once

#include <string_view>

namespace lumbira::db::skema {

// Keeps one recovery code and a growing list of backups made. The CHECK on id limits backup_kode
// to a single row, so a new code replaces the old one through an update, and a second insert
// fails. That update must set dibuat_pada itself, because the default applies only on insert and
// the history would otherwise show the same time twice. Times are UTC text of fixed width, so the
// index on backup_riwayat.dibuat_pada sorts them chronologically.
inline constexpr std::string_view LANGKAH_011_BACKUP = R"sql(
-- The code itself never enters the audit trail, only when it was made.
CREATE TABLE backup_kode (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    kode TEXT NOT NULL CHECK (length(kode) = 29),
    dibuat_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))
) STRICT;

CREATE TRIGGER riwayat_backup_kode_tambah AFTER INSERT ON backup_kode
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('backup_kode', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('dibuat_pada', NEW.dibuat_pada));
END;

CREATE TRIGGER riwayat_backup_kode_ubah AFTER UPDATE ON backup_kode
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('backup_kode', CAST(NEW.id AS TEXT), 'ubah',
        json_object('dibuat_pada', OLD.dibuat_pada),
        json_object('dibuat_pada', NEW.dibuat_pada));
END;

CREATE TABLE backup_riwayat (
    id INTEGER PRIMARY KEY,
    nama_file TEXT NOT NULL CHECK (trim(nama_file) <> ''),
    lokasi TEXT NOT NULL,
    ukuran_byte INTEGER NOT NULL CHECK (ukuran_byte > 0),
    versi_skema INTEGER NOT NULL,
    dibuat_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))
) STRICT;

CREATE INDEX idx_backup_riwayat_waktu ON backup_riwayat (dibuat_pada);
)sql";

}  // namespace lumbira::db::skema
