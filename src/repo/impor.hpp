// The month-by-month import of the ARKAS cash book (BKU). The front end
// reads the PDF into a DataImpor; here it is checked against the books
// (preview), stored as one batch of ARKAS rows with their source lines
// (save), listed, and cancelled as a whole month. Nothing of an import is
// ever deleted.
//
// The months of a fund and year, as the preview and the cancellation keep
// them: the active months are always 1..m without gaps.
//
//   not imported --simpan_impor (month m+1 only)--> active
//   active --batalkan_impor (highest active month only)--> cancelled
//   cancelled: stays in the history; the month may be imported again
//
// The save, in one transaction:
//
//   step                          on failure
//   BEGIN IMMEDIATE               return Sql (nothing started)
//   preview again                 rollback; its error, or Validasi of its galat lines
//   still inside the transaction  rollback; Sql (the engine ended it itself)
//   year opening from the file    rollback; Sql
//   batch row                     rollback; Sql (also the unique month/file clash)
//   rows, then their lines        rollback; Sql (a trigger's message)
//   still inside, COMMIT          rollback; Sql
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dasar/galat.hpp"
#include "db/sqlite.hpp"

namespace lumbira::repo::impor {

struct KepalaBku {
    std::string npsn;
    std::string nama_sekolah;
    std::string sumber_dana;
    std::uint32_t bulan = 0;
    std::int64_t tahun = 0;
};

struct Saldo {
    std::int64_t bank = 0;
    std::int64_t tunai = 0;
    bool operator==(const Saldo&) const = default;
};

struct BarisAsli {
    std::int64_t urutan = 0;
    std::string uraian;
    std::int64_t nominal = 0;
    std::optional<std::string> kode_kegiatan;
    std::optional<std::string> kode_rekening;
    std::int64_t halaman = 0;
};

struct UsulanTransaksi {
    std::string kunci;
    std::string tanggal;
    std::string jenis;
    std::optional<std::string> kas;
    std::int64_t nominal = 0;
    std::optional<std::string> no_bukti;
    std::string uraian;
    std::optional<std::string> kode_kegiatan;
    std::optional<std::string> kode_rekening;
    std::optional<std::string> jenis_pajak;
    std::optional<std::string> induk_kunci;
    std::vector<BarisAsli> baris;
};

struct DataImpor {
    std::int64_t sumber_dana_id = 0;
    std::string nama_file;
    std::string sha256;
    KepalaBku kepala;
    std::int64_t jumlah_baris = 0;
    Saldo saldo_awal;
    Saldo saldo_akhir;
    std::vector<UsulanTransaksi> transaksi;
    bool isi_saldo_awal_tahun = false;
};

struct PratinjauImpor {
    std::vector<std::string> galat;
    std::vector<std::string> peringatan;
    Saldo saldo_awal_db;
    bool boleh_isi_saldo_awal_tahun = false;
};

struct ImporBatch {
    std::int64_t id = 0;
    std::int64_t tahun = 0;
    std::int64_t bulan = 0;
    std::string nama_file;
    std::int64_t jumlah_baris = 0;
    std::int64_t jumlah_transaksi = 0;
    std::int64_t saldo_akhir_bank = 0;
    std::int64_t saldo_akhir_tunai = 0;
    std::string dibuat_pada;
    std::optional<std::string> dibatalkan_pada;
    std::optional<std::string> alasan_batal;
};

// Fault points for tests, named after the steps: a hook that answers an
// error makes that step fail with it.
struct KaitanImpor {
    // Before the look-up of one receipt number of the file.
    std::function<std::optional<db::GalatAplikasi>(std::string_view no_bukti)> cari_no_bukti;
    // After each row of the batch is written (its position, from 0).
    std::function<std::optional<db::GalatAplikasi>(std::size_t posisi)> setelah_baris;
};

// "Januari" .. "Desember"; empty outside 1..12.
[[nodiscard]] std::string_view nama_bulan(std::int64_t bulan);

// Only reads. Fails whole only for a missing fund, a month outside 1..12, a
// failed opening-balance computation or a database error. Its steps, in
// order, each a function of its own (the numbers mark them in impor.cpp):
//   1      the school profile exists and its NPSN is the file's (a check
//          of the school module, shared with the RKAS preview)
//   2-3    the fund and the month (either ends the call)
//   4      the file's year is the fund's
//   5-6    the file's name, fingerprint and row count
//   7      the fund name in the file (a warning)
//   8      the month's first and last day
//   9-10   the month not imported yet, else the next month in order
//   11     the same file not imported yet, in any fund
//   12     no row recorded from the month's first day on
//   13     the books' own opening balance of the month
//   14     whether the year's opening balance may be filled from the file
//   15     the file's opening and closing balances
//   16-17  each row, the running balance kept wide: its key once, date in
//          the month, importable kind, amount, description (row steps 1-5),
//          cash or bank (6), tax kind (7), tax link (8), receipt number
//          (9-10), source lines (11), codes (12), balance (13-14)
//   18     the computed closing balance is the file's
//   19     the receipt numbers not used by other rows
//   20     every code already known
//   21     the message lists closed
[[nodiscard]] db::Hasil<PratinjauImpor> periksa_impor_bku(db::Koneksi& k, const DataImpor& data,
                                                          const KaitanImpor* kaitan = nullptr);
// Answers the new batch id.
[[nodiscard]] db::Hasil<std::int64_t> tulis_impor(db::Koneksi& k, const DataImpor& data,
                                                  const KaitanImpor* kaitan = nullptr);
[[nodiscard]] db::Hasil<std::vector<ImporBatch>> daftar_batch_impor(db::Koneksi& k, std::int64_t sumber_dana_id);
[[nodiscard]] db::Hasil<void> batalkan_batch_impor(db::Koneksi& k, std::int64_t id, std::string_view alasan);

// The statements of the save, for the benchmark's bare run.
namespace sql {
inline constexpr std::string_view TAMBAH_BATCH =
    "INSERT INTO impor_batch (sumber, sumber_dana_id, tahun, bulan, nama_file, sha256_file, jumlah_baris, "
    "saldo_akhir_bank, saldo_akhir_tunai) VALUES ('arkas_pdf', ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
inline constexpr std::string_view TAMBAH_TRANSAKSI =
    "INSERT INTO transaksi (sumber_dana_id, tanggal, jenis, kas, nominal, no_bukti, uraian, kode_kegiatan, "
    "kode_rekening, jenis_pajak, induk_id, asal, impor_batch_id) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, 'arkas', ?12)";
inline constexpr std::string_view TAMBAH_BARIS =
    "INSERT INTO transaksi_baris_arkas (transaksi_id, urutan, uraian, nominal, kode_kegiatan, kode_rekening, "
    "halaman) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";
// The preview's rows already recorded in the fund from the month's first day
// on, with no upper bound; cancelled ones do not count.
inline constexpr std::string_view TERCATAT_SEJAK =
    "SELECT tanggal, no_bukti, uraian, nominal FROM transaksi WHERE "
    "sumber_dana_id = ?1 AND dibatalkan_pada IS NULL AND tanggal >= ?2 ORDER BY tanggal, id";
// Whether a receipt number is in force in the fund. A number is on a few rows
// at most, a fund holds thousands in force: the search goes by the number, as
// the index of the rows in force would otherwise draw the planner to the fund.
inline constexpr std::string_view BUKTI_DIPAKAI =
    "SELECT EXISTS (SELECT 1 FROM transaksi INDEXED BY idx_transaksi_bukti WHERE sumber_dana_id = ?1 AND "
    "no_bukti = ?2 AND dibatalkan_pada IS NULL)";
}  // namespace sql

}  // namespace lumbira::repo::impor
