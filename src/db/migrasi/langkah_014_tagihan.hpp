// Step 14: electricity and internet bill lines of an SPJ.
#pragma once

#include <string_view>

namespace lumbira::db::skema {

// Stores the bill lines of an SPJ in the order given by urutan, which is unique within one
// transaction. Lines disappear with their SPJ through the cascade, and each insert, update and
// delete is copied to riwayat_perubahan. The index on jenis and id_pelanggan is not unique: the
// same customer returns with later bills, and the index finds them across transactions.
inline constexpr std::string_view LANGKAH_014_TAGIHAN = R"sql(
CREATE TABLE transaksi_tagihan (
    id INTEGER PRIMARY KEY,
    transaksi_id INTEGER NOT NULL REFERENCES transaksi_spj (transaksi_id) ON DELETE CASCADE,
    urutan INTEGER NOT NULL CHECK (urutan >= 1),
    jenis TEXT NOT NULL CHECK (jenis IN ('listrik', 'internet')),
    id_pelanggan TEXT NOT NULL CHECK (trim(id_pelanggan) <> ''),
    tarif_daya TEXT,
    periode TEXT NOT NULL CHECK (periode GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]'
                                 AND substr(periode, 6, 2) BETWEEN '01' AND '12'),
    stand_awal INTEGER CHECK (stand_awal IS NULL OR stand_awal >= 0),
    stand_akhir INTEGER CHECK (stand_akhir IS NULL OR stand_akhir >= 0),
    nominal_tagihan INTEGER NOT NULL CHECK (nominal_tagihan > 0),
    biaya_admin INTEGER NOT NULL DEFAULT 0 CHECK (biaya_admin >= 0),
    no_ref TEXT,
    CHECK (stand_awal IS NULL OR stand_akhir IS NULL OR stand_akhir >= stand_awal),
    UNIQUE (transaksi_id, urutan)
) STRICT;

CREATE INDEX idx_transaksi_tagihan_pelanggan ON transaksi_tagihan (jenis, id_pelanggan);

CREATE TRIGGER riwayat_transaksi_tagihan_tambah AFTER INSERT ON transaksi_tagihan
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_tagihan', CAST(NEW.id AS TEXT), 'tambah', NULL,
        json_object('transaksi_id', NEW.transaksi_id, 'urutan', NEW.urutan, 'jenis', NEW.jenis,
            'id_pelanggan', NEW.id_pelanggan, 'tarif_daya', NEW.tarif_daya, 'periode', NEW.periode,
            'stand_awal', NEW.stand_awal, 'stand_akhir', NEW.stand_akhir,
            'nominal_tagihan', NEW.nominal_tagihan, 'biaya_admin', NEW.biaya_admin, 'no_ref', NEW.no_ref));
END;

CREATE TRIGGER riwayat_transaksi_tagihan_ubah AFTER UPDATE ON transaksi_tagihan
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_tagihan', CAST(NEW.id AS TEXT), 'ubah',
        json_object('jenis', OLD.jenis, 'id_pelanggan', OLD.id_pelanggan, 'tarif_daya', OLD.tarif_daya,
            'periode', OLD.periode, 'stand_awal', OLD.stand_awal, 'stand_akhir', OLD.stand_akhir,
            'nominal_tagihan', OLD.nominal_tagihan, 'biaya_admin', OLD.biaya_admin, 'no_ref', OLD.no_ref),
        json_object('jenis', NEW.jenis, 'id_pelanggan', NEW.id_pelanggan, 'tarif_daya', NEW.tarif_daya,
            'periode', NEW.periode, 'stand_awal', NEW.stand_awal, 'stand_akhir', NEW.stand_akhir,
            'nominal_tagihan', NEW.nominal_tagihan, 'biaya_admin', NEW.biaya_admin, 'no_ref', NEW.no_ref));
END;

CREATE TRIGGER riwayat_transaksi_tagihan_hapus AFTER DELETE ON transaksi_tagihan
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_tagihan', CAST(OLD.id AS TEXT), 'hapus',
        json_object('transaksi_id', OLD.transaksi_id, 'jenis', OLD.jenis, 'id_pelanggan', OLD.id_pelanggan,
            'periode', OLD.periode, 'nominal_tagihan', OLD.nominal_tagihan,
            'biaya_admin', OLD.biaya_admin), NULL);
END;
)sql";

}  // namespace lumbira::db::skema
