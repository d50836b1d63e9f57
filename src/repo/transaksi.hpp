// The cash book (BKU) of one fund source, computed on request from the
// transaksi rows: opening balances, every row of the range in date-then-id
// order with its change of cash and bank and the running balances, and the
// closing balances. No balance is stored; hitung_perubahan_saldo is the one
// rule from which every balance is derived. Cancelled rows stay in the book
// and count zero. Also the entry form's save, read and cancellation of one
// typed row and the tax rows linked to a spending row.
//
//   (none) --tulis_transaksi--> active --tulis_transaksi (edit)--> active
//   active --batalkan_baris_transaksi (typed rows only)--> cancelled (final)
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dasar/galat.hpp"
#include "db/sqlite.hpp"

namespace lumbira::repo::transaksi {

struct PerubahanSaldo {
    std::int64_t tunai = 0;
    std::int64_t bank = 0;
};

// Pure. One-sided kinds go to the cash box only when kas is exactly "tunai".
[[nodiscard]] PerubahanSaldo hitung_perubahan_saldo(std::string_view jenis, std::optional<std::string_view> kas,
                                                    std::int64_t nominal);

struct BarisArkas {
    std::int64_t urutan = 0;
    std::string uraian;
    std::int64_t nominal = 0;
    std::optional<std::string> kode_kegiatan;
    std::optional<std::string> kode_rekening;
};

struct BarisBuku {
    std::int64_t id = 0;
    std::string tanggal;
    std::string jenis;
    std::optional<std::string> kas;
    std::int64_t nominal = 0;
    std::optional<std::string> no_bukti;
    std::string uraian;
    std::optional<std::string> kode_kegiatan;
    std::optional<std::string> nama_kegiatan;
    std::optional<std::string> kode_rekening;
    std::optional<std::string> nama_rekening;
    std::optional<std::string> jenis_pajak;
    std::string asal;
    std::optional<std::string> dibatalkan_pada;
    std::optional<std::string> alasan_batal;
    bool ada_spj = false;
    std::optional<std::int64_t> induk_id;
    std::vector<BarisArkas> baris_arkas;
    std::int64_t ubah_tunai = 0;
    std::int64_t ubah_bank = 0;
    std::int64_t saldo_tunai = 0;
    std::int64_t saldo_bank = 0;
};

struct BukuKas {
    std::int64_t saldo_awal_tunai = 0;
    std::int64_t saldo_awal_bank = 0;
    // A deque: a busy month has thousands of rows, and growing a vector
    // would move every row again at each doubling.
    std::deque<BarisBuku> baris;
    std::int64_t saldo_akhir_tunai = 0;
    std::int64_t saldo_akhir_bank = 0;
};

using PetaBarisArkas = std::unordered_map<std::int64_t, std::vector<BarisArkas>>;

struct SaldoBuku {
    std::int64_t tunai = 0;
    std::int64_t bank = 0;
};

// One ARKAS line of a row as the walk hands it over: the texts point into
// the statement and hold until the next line is asked for.
struct TampilanBarisArkas {
    std::int64_t urutan = 0;
    std::string_view uraian;
    std::int64_t nominal = 0;
    std::optional<std::string_view> kode_kegiatan;
    std::optional<std::string_view> kode_rekening;
};

// The ARKAS lines of the row being received, read from their statement only
// as the receiver asks for them: a row's lines are written out without
// being copied first. The lines come in book order like the rows, so each
// row takes its own from the front; lines a receiver leaves are passed over.
class BarisArkasBerjalan {
public:
    explicit BarisArkasBerjalan(db::Pernyataan& st) : st_(&st) {}
    // The next line of the row into `a`, or false after the row's last one
    // (and after a failed read, which the walk then returns).
    bool berikut(TampilanBarisArkas& a);

    // For the walk: the first line, before any row.
    [[nodiscard]] db::Hasil<void> mulai();
    // For the walk: hands out the lines of row `id` from now on.
    void untuk_baris(std::int64_t id) { id_ = id; }
    // For the walk: passes the lines of the row its receiver did not read;
    // the failure of any read of the row's lines.
    [[nodiscard]] db::Hasil<void> selesai_baris();

private:
    bool langkah();
    db::Pernyataan* st_;
    std::int64_t id_ = 0;
    std::int64_t id_baris_ = 0;  // the row of the line the statement stands on
    bool ada_ = false;    // the statement stands on a line
    bool maju_ = false;   // that line was handed out: step before the next
    std::optional<db::GalatAplikasi> galat_;
};

// One row of the book as the walk hands it over, without copying: the
// texts point into the statement and hold only until the callback returns.
struct TampilanBaris {
    std::int64_t id = 0;
    std::string_view tanggal;
    std::string_view jenis;
    std::optional<std::string_view> kas;
    std::int64_t nominal = 0;
    std::optional<std::string_view> no_bukti;
    std::string_view uraian;
    std::optional<std::string_view> kode_kegiatan;
    std::optional<std::string_view> nama_kegiatan;
    std::optional<std::string_view> kode_rekening;
    std::optional<std::string_view> nama_rekening;
    std::optional<std::string_view> jenis_pajak;
    std::string_view asal;
    std::optional<std::string_view> dibatalkan_pada;
    std::optional<std::string_view> alasan_batal;
    bool ada_spj = false;
    std::optional<std::int64_t> induk_id;
    BarisArkasBerjalan* baris_arkas = nullptr;  // read them once, in order
    std::int64_t ubah_tunai = 0;
    std::int64_t ubah_bank = 0;
    std::int64_t saldo_tunai = 0;
    std::int64_t saldo_bank = 0;
};

// The book row by row, for callers that write it out as they go: awal gets
// the opening balances once, then baris each row in book order, and the
// result is the closing balances. On failure the caller discards what it
// received.
using TerimaSaldo = std::function<void(const SaldoBuku&)>;
using TerimaTampilan = std::function<void(const TampilanBaris&)>;
[[nodiscard]] db::Hasil<SaldoBuku> jelajahi_tampilan_buku(db::Koneksi& k, std::int64_t sumber_dana_id,
                                                          std::string_view mulai, std::string_view selesai,
                                                          const TerimaSaldo& awal, const TerimaTampilan& baris);
// The same walk with owning rows (the same row object, refilled each time).
using TerimaBaris = std::function<void(const BarisBuku&)>;
[[nodiscard]] db::Hasil<SaldoBuku> jelajahi_buku_periode(db::Koneksi& k, std::int64_t sumber_dana_id,
                                                         std::string_view mulai, std::string_view selesai,
                                                         const TerimaSaldo& awal, const TerimaBaris& baris);
// First and last day of a month, "Bulan tidak sah." outside 1..12.
[[nodiscard]] db::Hasil<std::pair<std::string, std::string>> rentang_bulan(std::int64_t tahun, std::uint32_t bulan);

[[nodiscard]] db::Hasil<BukuKas> susun_buku_bulan(db::Koneksi& k, std::int64_t sumber_dana_id, std::int64_t tahun,
                                                  std::uint32_t bulan);
[[nodiscard]] db::Hasil<BukuKas> susun_buku_periode(db::Koneksi& k, std::int64_t sumber_dana_id, std::string_view mulai,
                                                    std::string_view selesai);
[[nodiscard]] db::Hasil<PetaBarisArkas> baca_baris_arkas_periode(db::Koneksi& k, std::int64_t sumber_dana_id,
                                                                 std::string_view mulai, std::string_view selesai);

// The largest amount the front end holds exactly (2^53 - 1): a larger one
// would come back changed, and a few of them could overflow a balance.
inline constexpr std::int64_t NOMINAL_MAKS = 9007199254740991;

// The eight kinds in their fixed order, and the six tax kinds.
inline constexpr std::string_view JENIS_TRANSAKSI[] = {"penerimaan_dana", "belanja",     "tarik_tunai", "setor_tunai",
                                                       "pungut_pajak",    "setor_pajak", "bunga",       "pengembalian"};
inline constexpr std::string_view JENIS_PAJAK[] = {"PPN", "PPh 21", "PPh 22", "PPh 23", "PPh 4(2)", "Pajak Daerah"};

// One row as the entry form sends it; no id creates a row.
struct IsianTransaksi {
    std::optional<std::int64_t> id;
    std::int64_t sumber_dana_id = 0;
    std::string tanggal;
    std::string jenis;
    std::optional<std::string> kas;
    std::int64_t nominal = 0;
    std::optional<std::string> no_bukti;
    std::string uraian;
    std::optional<std::string> kode_kegiatan;
    std::optional<std::string> nama_kegiatan;
    std::optional<std::string> kode_rekening;
    std::optional<std::string> nama_rekening;
    std::optional<std::string> jenis_pajak;
};

struct DetailTransaksi {
    std::int64_t id = 0;
    std::int64_t sumber_dana_id = 0;
    std::int64_t tahun = 0;
    std::string tanggal;
    std::string jenis;
    std::optional<std::string> kas;
    std::int64_t nominal = 0;
    std::optional<std::string> no_bukti;
    std::string uraian;
    std::optional<std::string> kode_kegiatan;
    std::optional<std::string> nama_kegiatan;
    std::optional<std::string> kode_rekening;
    std::optional<std::string> nama_rekening;
    std::string asal;
    std::optional<std::string> dibatalkan_pada;
    bool ada_spj = false;
    std::vector<BarisArkas> baris_arkas;
};

struct PajakTerkait {
    std::int64_t id = 0;
    std::string tanggal;
    std::string jenis;
    std::optional<std::string> jenis_pajak;
    std::int64_t nominal = 0;
    std::string uraian;
};

// Checks everything it can first (all messages together), then registers
// new codes and writes the row in one transaction; answers the row id.
[[nodiscard]] db::Hasil<std::int64_t> tulis_transaksi(db::Koneksi& k, const IsianTransaksi& data);
[[nodiscard]] db::Hasil<DetailTransaksi> baca_transaksi(db::Koneksi& k, std::int64_t id);
// Typed rows only: an imported row is cancelled with its whole month.
[[nodiscard]] db::Hasil<void> batalkan_baris_transaksi(db::Koneksi& k, std::int64_t id, std::string_view alasan);
// Active tax rows linked to a spending row, by date then id.
[[nodiscard]] db::Hasil<std::vector<PajakTerkait>> daftar_pajak_terkait(db::Koneksi& k, std::int64_t transaksi_id);

// The statements of a book, for the benchmark's bare run.
namespace sql {
inline constexpr std::string_view SALDO_SEBELUM =
    "SELECT jenis, kas, nominal FROM transaksi "
    "WHERE sumber_dana_id = ?1 AND tanggal < ?2 AND dibatalkan_pada IS NULL";
inline constexpr std::string_view BARIS_ARKAS =
    "SELECT b.transaksi_id, b.urutan, b.uraian, b.nominal, b.kode_kegiatan, b.kode_rekening "
    "FROM transaksi_baris_arkas b JOIN transaksi t ON t.id = b.transaksi_id "
    "WHERE t.sumber_dana_id = ?1 AND t.tanggal BETWEEN ?2 AND ?3 ORDER BY b.transaksi_id, b.urutan";
// The same lines in book order, for the walk of the book.
inline constexpr std::string_view BARIS_ARKAS_BUKU =
    "SELECT b.transaksi_id, b.urutan, b.uraian, b.nominal, b.kode_kegiatan, b.kode_rekening "
    "FROM transaksi t JOIN transaksi_baris_arkas b ON b.transaksi_id = t.id "
    "WHERE t.sumber_dana_id = ?1 AND t.tanggal BETWEEN ?2 AND ?3 ORDER BY t.tanggal, t.id, b.urutan";
inline constexpr std::string_view BARIS =
    "SELECT t.id, t.tanggal, t.jenis, t.kas, t.nominal, t.no_bukti, t.uraian, t.kode_kegiatan, kg.nama, "
    "t.kode_rekening, rk.nama, t.jenis_pajak, t.asal, t.dibatalkan_pada, t.alasan_batal, "
    "EXISTS (SELECT 1 FROM transaksi_spj s WHERE s.transaksi_id = t.id), t.induk_id "
    "FROM transaksi t LEFT JOIN kegiatan kg ON kg.kode = t.kode_kegiatan "
    "LEFT JOIN rekening rk ON rk.kode = t.kode_rekening "
    "WHERE t.sumber_dana_id = ?1 AND t.tanggal BETWEEN ?2 AND ?3 ORDER BY t.tanggal, t.id";
}  // namespace sql

}  // namespace lumbira::repo::transaksi
