// The accountability record (SPJ) of one spending transaction: its head,
// goods, taxes, other costs, examiners, trip, bills and activity; the
// checks of the save, the save itself and the read.
//
// A save runs in two phases:
//   1. periksa_spj: every rule on the record alone, all messages at once;
//      nothing is read or written.
//   2. one SQL transaction: the transaction row and the provider (first
//      failure stops), the empty document numbers filled from the numbering
//      patterns (nomor_surat.hpp), the head row written, every child list
//      deleted and inserted again in list order, COMMIT.
// Any failure in phase 2 rolls everything back, the numbering counters
// included, so no number is ever lost or issued twice.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dasar/galat.hpp"
#include "db/sqlite.hpp"

namespace lumbira::repo::spj {

struct ItemSPJ {
    std::string nama;
    std::optional<std::string> spesifikasi;
    std::int64_t volume_x100 = 0;
    std::string satuan;
    std::int64_t harga_satuan = 0;
    std::optional<std::string> merk;
    std::optional<std::string> kode_barang;
    std::optional<std::string> keterangan;
};

struct PajakSPJ {
    std::string jenis;
    std::optional<std::int64_t> tarif_x100;
    std::int64_t nominal = 0;
    std::optional<std::string> ntpn;
    std::optional<std::string> kode_billing;
    std::optional<std::string> tanggal_setor;
};

struct BiayaLainSPJ {
    std::string uraian;
    std::int64_t nominal = 0;
};

struct PemeriksaSPJ {
    std::string nama;
    std::optional<std::string> nip;
    std::optional<std::string> jabatan;
};

struct PesertaPerjalanan {
    std::string nama;
    std::optional<std::string> nip;
    std::optional<std::string> pangkat_gol;
    std::optional<std::string> jabatan;
    std::int64_t biaya = 0;
};

struct PerjalananSPJ {
    std::string maksud;
    std::string alat_angkut;
    std::string tempat_berangkat;
    std::string tempat_tujuan;
    std::string tgl_berangkat;
    std::string tgl_kembali;
    std::optional<std::string> no_surat_tugas;
    std::optional<std::string> no_sppd;
    std::optional<std::string> keterangan;
    std::vector<PesertaPerjalanan> peserta;
};

struct TagihanSPJ {
    std::string jenis;
    std::string id_pelanggan;
    std::optional<std::string> tarif_daya;
    std::string periode;
    std::optional<std::int64_t> stand_awal;
    std::optional<std::int64_t> stand_akhir;
    std::int64_t nominal_tagihan = 0;
    std::int64_t biaya_admin = 0;
    std::optional<std::string> no_ref;
};

struct PelaksanaKegiatan {
    std::string nama;
    std::optional<std::string> nip;
    std::optional<std::string> jabatan;
    std::int64_t volume_x100 = 0;
    std::string satuan;
    std::int64_t tarif = 0;
    std::int64_t pph21 = 0;
};

struct KegiatanSPJ {
    std::string judul;
    std::vector<PelaksanaKegiatan> pelaksana;
};

// Members in the order of the record's keys on the wire.
struct DataSPJ {
    std::int64_t transaksi_id = 0;
    std::string jenis_pengadaan;
    bool via_siplah = false;
    std::optional<std::string> metode;
    std::optional<std::int64_t> penyedia_id;
    bool harga_termasuk_ppn = false;
    std::optional<std::string> lokasi_pekerjaan;
    std::optional<std::int64_t> jangka_waktu_hari;
    std::optional<std::string> latar_belakang;
    std::optional<std::string> catatan;
    std::optional<std::string> penerima_nama;
    std::optional<std::string> penerima_nip;
    std::optional<std::string> penerima_jabatan;
    std::optional<std::string> tgl_perencanaan;
    std::optional<std::string> tgl_pesanan;
    std::optional<std::string> tgl_balasan;
    std::optional<std::string> tgl_spk;
    std::optional<std::string> tgl_pemeriksaan;
    std::optional<std::string> tgl_serah_terima;
    std::optional<std::string> tgl_faktur;
    std::optional<std::string> tgl_bayar;
    std::optional<std::string> no_perencanaan;
    std::optional<std::string> no_pesanan;
    std::optional<std::string> no_balasan;
    std::optional<std::string> no_bapp;
    std::optional<std::string> no_faktur;
    std::optional<std::string> no_kuitansi;
    std::optional<std::string> no_bkp;
    std::optional<std::string> no_spk;
    std::optional<std::string> no_hasil_pemeriksaan;
    std::optional<std::string> no_bast;
    std::vector<ItemSPJ> items;
    std::vector<PajakSPJ> pajak;
    std::vector<BiayaLainSPJ> biaya_lain;
    std::vector<PemeriksaSPJ> pemeriksa;
    std::optional<PerjalananSPJ> perjalanan;
    std::vector<TagihanSPJ> tagihan;
    std::optional<KegiatanSPJ> kegiatan;
};

// The customer data of the latest bill line of a kind.
struct PelangganTerakhir {
    std::string id_pelanggan;
    std::optional<std::string> tarif_daya;
    std::string periode;
    std::optional<std::int64_t> stand_akhir;
};

// A trip or a bill: the SPJ pays for travel or a utility, whatever its
// procurement kind says, and files its own papers instead of a purchase's.
[[nodiscard]] inline bool perjalanan_atau_tagihan(const DataSPJ& d) { return d.perjalanan.has_value() || !d.tagihan.empty(); }

inline constexpr std::string_view JENIS_PENGADAAN[] = {"barang", "jasa", "konstruksi"};
inline constexpr std::string_view JENIS_PAJAK[] = {"PPN", "PPh 21", "PPh 22", "PPh 23", "PPh 4(2)", "Pajak Daerah"};

// Phase 1: every rule on the record alone, in order, as one Validasi with
// one message per line. Pure.
[[nodiscard]] db::Hasil<void> periksa_spj(const DataSPJ& d);

// The whole save; answers the record as sent, with hargaTermasukPpn set for
// SIPLah and the numbers the numbering filled in.
[[nodiscard]] db::Hasil<DataSPJ> tulis_spj(db::Koneksi& k, const DataSPJ& d);

// The stored SPJ of a transaction, none when it has no head row.
[[nodiscard]] db::Hasil<std::optional<DataSPJ>> baca_spj(db::Koneksi& k, std::int64_t transaksi_id);

// The latest bill line of the kind on a transaction that is not cancelled:
// latest billing month first, then the line inserted last.
[[nodiscard]] db::Hasil<std::optional<PelangganTerakhir>> pelanggan_tagihan_terakhir(db::Koneksi& k,
                                                                                    std::string_view jenis);

[[nodiscard]] db::Hasil<bool> ada_spj(db::Koneksi& k, std::int64_t transaksi_id);
// Any provider row, active or not.
[[nodiscard]] db::Hasil<bool> ada_penyedia(db::Koneksi& k, std::int64_t penyedia_id);

}  // namespace lumbira::repo::spj
