// Step 16: the honorarium group of an employee.
#pragma once

#include <string_view>

namespace lumbira::db::skema {

// Adds a nullable column to pegawai and carries it into the audit trail. Existing employees read
// NULL until a group is set. SQLite cannot alter a trigger, so the insert and update triggers are
// dropped and created again with their full field list plus kelompok_honor. The drops have no IF
// EXISTS, so the step fails if either trigger is absent. History entries written before this step
// lack the kelompok_honor key, which readers of the JSON must allow for.
inline constexpr std::string_view LANGKAH_016_KELOMPOK_HONOR = R"sql(
ALTER TABLE pegawai ADD COLUMN kelompok_honor TEXT;

-- The delete trigger of step 1 records no group and stays as it is.
DROP TRIGGER riwayat_pegawai_tambah;
DROP TRIGGER riwayat_pegawai_ubah;

CREATE TRIGGER riwayat_pegawai_tambah AFTER INSERT ON pegawai
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('pegawai', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('nama', NEW.nama, 'nip', NEW.nip, 'jabatan', NEW.jabatan, 'golongan', NEW.golongan,
            'npwp', NEW.npwp, 'bank', NEW.bank, 'no_rekening', NEW.no_rekening, 'aktif', NEW.aktif,
            'kelompok_honor', NEW.kelompok_honor));
END;

CREATE TRIGGER riwayat_pegawai_ubah AFTER UPDATE ON pegawai
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('pegawai', CAST(NEW.id AS TEXT), 'ubah',
        json_object('nama', OLD.nama, 'nip', OLD.nip, 'jabatan', OLD.jabatan, 'golongan', OLD.golongan,
            'npwp', OLD.npwp, 'bank', OLD.bank, 'no_rekening', OLD.no_rekening, 'aktif', OLD.aktif,
            'kelompok_honor', OLD.kelompok_honor),
        json_object('nama', NEW.nama, 'nip', NEW.nip, 'jabatan', NEW.jabatan, 'golongan', NEW.golongan,
            'npwp', NEW.npwp, 'bank', NEW.bank, 'no_rekening', NEW.no_rekening, 'aktif', NEW.aktif,
            'kelompok_honor', NEW.kelompok_honor));
END;
)sql";

}  // namespace lumbira::db::skema
