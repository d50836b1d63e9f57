// Letter numbering of the SPJ documents: one pattern and one running
// counter per budget year and document kind (table nomor_surat). The SPJ
// save fills each empty number of the letters its bundle prints with the
// next number of the kind, inside the save's own transaction, so a save that
// fails gives its numbers back. A letter is numbered in the year and month of
// its own date when it has one, else of the transaction's date; a letter
// dated in a year without a pattern of its kind falls back to the
// transaction's year. Which date numbers which letter is one table, shared
// with the front end through tests/data/dokumen-bernomor.json.
//
//   (no row) --simpan_pola_nomor(pattern)--> row, counter 0
//   row --SPJ save needing the kind, number empty--> counter + 1
//   row --simpan_pola_nomor(other pattern)--> row, same counter
//   row --simpan_pola_nomor("")--> (no row): a later pattern starts at 1
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dasar/galat.hpp"
#include "db/sqlite.hpp"
#include "repo/spj.hpp"

namespace lumbira::repo::spj {

struct PolaNomor {
    std::string jenis_dokumen;
    std::string pola;  // empty: the kind has no pattern
    std::int64_t nomor_terakhir = 0;
};

// The ten kinds in their fixed order (the order of the list).
inline constexpr std::string_view JENIS_DOKUMEN[] = {"perencanaan", "pesanan", "balasan", "faktur", "bapp",
                                                     "bast", "kuitansi", "bkp", "spk", "hasil_pemeriksaan"};

struct PolaTersimpan {
    std::string pola;
    std::int64_t nomor_terakhir = 0;
};

struct KodeSuratNpsn {
    std::optional<std::string> kode_surat;
    std::string npsn;
};

[[nodiscard]] db::Hasil<std::vector<PolaNomor>> daftar_pola_tahun(db::Koneksi& k, std::int64_t tahun);
[[nodiscard]] db::Hasil<void> tulis_pola_nomor(db::Koneksi& k, std::int64_t tahun, const std::vector<PolaNomor>& isi);
[[nodiscard]] db::Hasil<std::optional<PolaTersimpan>> baca_pola_nomor(db::Koneksi& k, std::int64_t tahun,
                                                                      std::string_view jenis);
// The first school row; none without one.
[[nodiscard]] db::Hasil<std::optional<KodeSuratNpsn>> baca_kode_surat_npsn(db::Koneksi& k);

// The kinds numbered for an SPJ, in numbering order: the letters it files
// (the front end's jenisDokumenBernomor; both sides read one table of cases).
[[nodiscard]] std::span<const std::string_view> dokumen_bernomor(const DataSPJ& d);
// The number field of the record that belongs to the kind; null for a kind
// that is not one of the ten.
[[nodiscard]] std::optional<std::string>* kolom_nomor_dokumen(DataSPJ& d, std::string_view jenis);

struct TahunBulan {
    std::int64_t tahun = 0;
    std::int64_t bulan = 1;
};
// Of a YYYY-MM-DD date: year 0 and month 1 where they cannot be read.
[[nodiscard]] TahunBulan tahun_bulan(std::string_view tanggal);

// Each placeholder replaced everywhere, one after another; text a step
// inserted is never scanned again by that step.
[[nodiscard]] std::string isi_pola_nomor(std::string_view pola, std::int64_t n, std::int64_t tahun,
                                         std::int64_t bulan, std::string_view kode, std::string_view npsn);

// Fills the record's empty number fields in place and advances the
// counters; runs inside the caller's transaction. `transaksi` is the year
// and month of the cash-book date, for the letters without a date.
[[nodiscard]] db::Hasil<void> isi_nomor_dokumen_spj(db::Koneksi& k, DataSPJ& d, TahunBulan transaksi,
                                                    std::string_view kode, std::string_view npsn);

}  // namespace lumbira::repo::spj
