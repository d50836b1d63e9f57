// Step 7: purchases made through SIPLah.
#pragma once

#include <string_view>

namespace lumbira::db::skema {

// Adds a 0 or 1 flag to transaksi_spj and replaces the table's three audit triggers so that each
// snapshot includes it. SQLite accepts a new NOT NULL column here because the default is not NULL,
// and rows already stored read as 0. The old triggers must go first, since the new ones reuse
// their names. From then on an insert, update or delete on the table writes one riwayat_perubahan
// row per affected row, within the same statement, so a failed audit insert also undoes the change
// it describes.
inline constexpr std::string_view LANGKAH_007_SIPLAH = R"sql(
ALTER TABLE transaksi_spj ADD COLUMN via_siplah INTEGER NOT NULL DEFAULT 0 CHECK (via_siplah IN (0, 1));

DROP TRIGGER riwayat_transaksi_spj_tambah;
DROP TRIGGER riwayat_transaksi_spj_ubah;
DROP TRIGGER riwayat_transaksi_spj_hapus;

CREATE TRIGGER riwayat_transaksi_spj_tambah AFTER INSERT ON transaksi_spj
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_spj', CAST(NEW.transaksi_id AS TEXT), 'tambah', NULL,
        json_object('jenis_pengadaan', NEW.jenis_pengadaan, 'via_siplah', NEW.via_siplah, 'metode', NEW.metode,
            'penyedia_id', NEW.penyedia_id, 'harga_termasuk_ppn', NEW.harga_termasuk_ppn,
            'lokasi_pekerjaan', NEW.lokasi_pekerjaan, 'jangka_waktu_hari', NEW.jangka_waktu_hari,
            'latar_belakang', NEW.latar_belakang, 'catatan', NEW.catatan,
            'penerima_nama', NEW.penerima_nama, 'penerima_nip', NEW.penerima_nip,
            'penerima_jabatan', NEW.penerima_jabatan, 'tgl_perencanaan', NEW.tgl_perencanaan,
            'tgl_pesanan', NEW.tgl_pesanan, 'tgl_balasan', NEW.tgl_balasan, 'tgl_spk', NEW.tgl_spk,
            'tgl_pemeriksaan', NEW.tgl_pemeriksaan, 'tgl_serah_terima', NEW.tgl_serah_terima,
            'tgl_faktur', NEW.tgl_faktur, 'tgl_bayar', NEW.tgl_bayar,
            'no_perencanaan', NEW.no_perencanaan, 'no_pesanan', NEW.no_pesanan,
            'no_balasan', NEW.no_balasan, 'no_bapp', NEW.no_bapp, 'no_faktur', NEW.no_faktur,
            'no_kuitansi', NEW.no_kuitansi, 'no_bkp', NEW.no_bkp, 'no_spk', NEW.no_spk,
            'no_hasil_pemeriksaan', NEW.no_hasil_pemeriksaan, 'no_bast', NEW.no_bast));
END;

CREATE TRIGGER riwayat_transaksi_spj_ubah AFTER UPDATE ON transaksi_spj
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_spj', CAST(NEW.transaksi_id AS TEXT), 'ubah',
        json_object('jenis_pengadaan', OLD.jenis_pengadaan, 'via_siplah', OLD.via_siplah, 'metode', OLD.metode,
            'penyedia_id', OLD.penyedia_id, 'harga_termasuk_ppn', OLD.harga_termasuk_ppn,
            'lokasi_pekerjaan', OLD.lokasi_pekerjaan, 'jangka_waktu_hari', OLD.jangka_waktu_hari,
            'latar_belakang', OLD.latar_belakang, 'catatan', OLD.catatan,
            'penerima_nama', OLD.penerima_nama, 'penerima_nip', OLD.penerima_nip,
            'penerima_jabatan', OLD.penerima_jabatan, 'tgl_perencanaan', OLD.tgl_perencanaan,
            'tgl_pesanan', OLD.tgl_pesanan, 'tgl_balasan', OLD.tgl_balasan, 'tgl_spk', OLD.tgl_spk,
            'tgl_pemeriksaan', OLD.tgl_pemeriksaan, 'tgl_serah_terima', OLD.tgl_serah_terima,
            'tgl_faktur', OLD.tgl_faktur, 'tgl_bayar', OLD.tgl_bayar,
            'no_perencanaan', OLD.no_perencanaan, 'no_pesanan', OLD.no_pesanan,
            'no_balasan', OLD.no_balasan, 'no_bapp', OLD.no_bapp, 'no_faktur', OLD.no_faktur,
            'no_kuitansi', OLD.no_kuitansi, 'no_bkp', OLD.no_bkp, 'no_spk', OLD.no_spk,
            'no_hasil_pemeriksaan', OLD.no_hasil_pemeriksaan, 'no_bast', OLD.no_bast),
        json_object('jenis_pengadaan', NEW.jenis_pengadaan, 'via_siplah', NEW.via_siplah, 'metode', NEW.metode,
            'penyedia_id', NEW.penyedia_id, 'harga_termasuk_ppn', NEW.harga_termasuk_ppn,
            'lokasi_pekerjaan', NEW.lokasi_pekerjaan, 'jangka_waktu_hari', NEW.jangka_waktu_hari,
            'latar_belakang', NEW.latar_belakang, 'catatan', NEW.catatan,
            'penerima_nama', NEW.penerima_nama, 'penerima_nip', NEW.penerima_nip,
            'penerima_jabatan', NEW.penerima_jabatan, 'tgl_perencanaan', NEW.tgl_perencanaan,
            'tgl_pesanan', NEW.tgl_pesanan, 'tgl_balasan', NEW.tgl_balasan, 'tgl_spk', NEW.tgl_spk,
            'tgl_pemeriksaan', NEW.tgl_pemeriksaan, 'tgl_serah_terima', NEW.tgl_serah_terima,
            'tgl_faktur', NEW.tgl_faktur, 'tgl_bayar', NEW.tgl_bayar,
            'no_perencanaan', NEW.no_perencanaan, 'no_pesanan', NEW.no_pesanan,
            'no_balasan', NEW.no_balasan, 'no_bapp', NEW.no_bapp, 'no_faktur', NEW.no_faktur,
            'no_kuitansi', NEW.no_kuitansi, 'no_bkp', NEW.no_bkp, 'no_spk', NEW.no_spk,
            'no_hasil_pemeriksaan', NEW.no_hasil_pemeriksaan, 'no_bast', NEW.no_bast));
END;

CREATE TRIGGER riwayat_transaksi_spj_hapus AFTER DELETE ON transaksi_spj
BEGIN
    INSERT INTO riwayat_perubahan (tabel, id_baris, aksi, data_lama, data_baru)
    VALUES ('transaksi_spj', CAST(OLD.transaksi_id AS TEXT), 'hapus',
        json_object('jenis_pengadaan', OLD.jenis_pengadaan, 'via_siplah', OLD.via_siplah, 'metode', OLD.metode,
            'penyedia_id', OLD.penyedia_id, 'harga_termasuk_ppn', OLD.harga_termasuk_ppn,
            'lokasi_pekerjaan', OLD.lokasi_pekerjaan, 'jangka_waktu_hari', OLD.jangka_waktu_hari,
            'latar_belakang', OLD.latar_belakang, 'catatan', OLD.catatan,
            'penerima_nama', OLD.penerima_nama, 'penerima_nip', OLD.penerima_nip,
            'penerima_jabatan', OLD.penerima_jabatan, 'tgl_perencanaan', OLD.tgl_perencanaan,
            'tgl_pesanan', OLD.tgl_pesanan, 'tgl_balasan', OLD.tgl_balasan, 'tgl_spk', OLD.tgl_spk,
            'tgl_pemeriksaan', OLD.tgl_pemeriksaan, 'tgl_serah_terima', OLD.tgl_serah_terima,
            'tgl_faktur', OLD.tgl_faktur, 'tgl_bayar', OLD.tgl_bayar,
            'no_perencanaan', OLD.no_perencanaan, 'no_pesanan', OLD.no_pesanan,
            'no_balasan', OLD.no_balasan, 'no_bapp', OLD.no_bapp, 'no_faktur', OLD.no_faktur,
            'no_kuitansi', OLD.no_kuitansi, 'no_bkp', OLD.no_bkp, 'no_spk', OLD.no_spk,
            'no_hasil_pemeriksaan', OLD.no_hasil_pemeriksaan, 'no_bast', OLD.no_bast), NULL);
END;
)sql";

}  // namespace lumbira::db::skema
