// Step 2: the PIN row. Its audit records name events only: the hashes and
// the failed-attempt counters never enter the trail.
#pragma once

#include <string_view>

namespace lumbira::db::skema {

// SQL that creates a table holding at most one row, since id must be 1, and three triggers that
// copy its changes into riwayat_perubahan. That trail table has to exist by the time a row is
// written, because a failing trigger insert also undoes the write that fired it. CREATE has no IF
// NOT EXISTS, so a second run on the same database fails.
inline constexpr std::string_view LANGKAH_002_PIN = R"sql(
CREATE TABLE kunci_aplikasi (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    pin_hash TEXT NOT NULL CHECK (pin_hash LIKE '$argon2id$%'),
    pemulihan_hash TEXT NOT NULL CHECK (pemulihan_hash LIKE '$argon2id$%'),
    kunci_otomatis_menit INTEGER NOT NULL DEFAULT 0 CHECK (kunci_otomatis_menit BETWEEN 0 AND 240),
    gagal_berturut INTEGER NOT NULL DEFAULT 0 CHECK (gagal_berturut >= 0),
    tunggu_sampai INTEGER NOT NULL DEFAULT 0,
    diubah_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))
) STRICT;

CREATE TRIGGER riwayat_pin_tambah AFTER INSERT ON kunci_aplikasi
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('kunci_aplikasi', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('peristiwa', 'PIN diaktifkan', 'kunci_otomatis_menit', NEW.kunci_otomatis_menit));
END;

-- Counting failed attempts must not flood the trail, so only a change of a
-- hash or of the idle minutes is recorded.
CREATE TRIGGER riwayat_pin_ubah AFTER UPDATE OF pin_hash, pemulihan_hash, kunci_otomatis_menit ON kunci_aplikasi
WHEN OLD.pin_hash IS NOT NEW.pin_hash OR OLD.pemulihan_hash IS NOT NEW.pemulihan_hash
    OR OLD.kunci_otomatis_menit IS NOT NEW.kunci_otomatis_menit
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('kunci_aplikasi', CAST(NEW.id AS TEXT), 'ubah',
        json_object('kunci_otomatis_menit', OLD.kunci_otomatis_menit),
        json_object('peristiwa',
            CASE
                WHEN OLD.pin_hash IS NOT NEW.pin_hash AND OLD.pemulihan_hash IS NOT NEW.pemulihan_hash
                    THEN 'PIN diatur ulang dengan kode pemulihan'
                WHEN OLD.pin_hash IS NOT NEW.pin_hash THEN 'PIN diubah'
                WHEN OLD.pemulihan_hash IS NOT NEW.pemulihan_hash THEN 'Kode pemulihan dibuat ulang'
                ELSE 'Pengaturan kunci otomatis diubah'
            END,
            'kunci_otomatis_menit', NEW.kunci_otomatis_menit));
END;

CREATE TRIGGER riwayat_pin_hapus AFTER DELETE ON kunci_aplikasi
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('kunci_aplikasi', CAST(OLD.id AS TEXT), 'hapus', json_object('peristiwa', 'PIN dimatikan'), NULL);
END;
)sql";

}  // namespace lumbira::db::skema
