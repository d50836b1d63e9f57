// The budget plan (RKAS) taken over from an ARKAS "Rincian RKAS Per Tahap"
// PDF: the record the front end sends, its preview checks, the save that
// repeats them inside its own transaction, and the store's list, detail,
// lock and delete. A stored RKAS is never edited: a new file replaces it
// while it is unlocked.
//
//   (none) --simpan_rkas--> unlocked --kunci_rkas(true)--> locked
//   unlocked --simpan_rkas (other file)--> unlocked (new id)
//   unlocked --hapus_rkas--> (none)        locked --kunci_rkas(false)--> unlocked
//   locked: replacing and deleting are refused (preview, delete, trigger)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dasar/galat.hpp"
#include "db/sqlite.hpp"

namespace lumbira::repo::rkas {

// The record sent by the front end (DataRkas and its parts).
struct KepalaRkas {
    std::string npsn;
    std::string nama_sekolah;
    std::int64_t tahun = 0;
    std::string tahap;
    std::string jenis;
    std::optional<std::string> tempat;
    std::optional<std::string> tanggal;
};

struct PenerimaanRkas {
    std::string kode;
    std::string uraian;
    std::int64_t jumlah = 0;
};

struct JudulImpor {
    std::int64_t no_urut = 0;
    std::string kode;
    std::string nama;
    std::int64_t jumlah = 0;
    std::vector<std::int64_t> alokasi;
};

struct ItemImpor {
    std::int64_t no_urut = 0;
    std::string kode_kegiatan;
    std::string kode_rekening;
    std::string uraian;
    double volume = 0;
    std::string satuan;
    std::int64_t tarif = 0;
    std::int64_t jumlah = 0;
    std::vector<std::int64_t> alokasi;
};

struct DataRkas {
    std::int64_t sumber_dana_id = 0;
    std::string nama_file;
    std::string sha256;
    KepalaRkas kepala;
    std::vector<PenerimaanRkas> penerimaan;
    std::vector<JudulImpor> judul;
    std::vector<ItemImpor> item;
    std::int64_t jumlah_tahap = 0;
};

// What the store answers.
struct RingkasanRkas {
    std::int64_t id = 0;
    std::int64_t sumber_dana_id = 0;
    std::string nama_sumber_dana;
    std::int64_t tahun = 0;
    std::string jenis;
    std::string tahap_dokumen;
    std::int64_t jumlah_tahap = 0;
    std::optional<std::string> tempat_dokumen;
    std::optional<std::string> tanggal_dokumen;
    std::string nama_file;
    bool terkunci = false;
    std::int64_t jumlah_item = 0;
    std::int64_t total = 0;
    std::vector<std::int64_t> total_per_tahap;
    std::string dibuat_pada;
};

struct JudulRkas {
    std::string kode;
    std::string nama;
    std::int64_t no_urut = 0;
};

struct ItemRkas {
    std::int64_t id = 0;
    std::int64_t no_urut = 0;
    std::string kode_kegiatan;
    std::string kode_rekening;
    std::string nama_rekening;
    std::string uraian;
    double volume = 0;
    std::string satuan;
    std::int64_t tarif = 0;
    std::int64_t jumlah = 0;
    std::vector<std::int64_t> alokasi;
};

struct DetailRkas {
    RingkasanRkas ringkas;
    std::vector<PenerimaanRkas> penerimaan;
    std::vector<JudulRkas> judul;
    std::vector<ItemRkas> item;
};

struct PratinjauRkas {
    std::vector<std::string> galat;
    std::vector<std::string> peringatan;
    bool menggantikan = false;
};

[[nodiscard]] db::Hasil<std::vector<RingkasanRkas>> daftar_rkas_tahun(db::Koneksi& k, std::int64_t tahun);
[[nodiscard]] db::Hasil<DetailRkas> baca_detail_rkas(db::Koneksi& k, std::int64_t id);
[[nodiscard]] db::Hasil<void> setel_kunci_rkas(db::Koneksi& k, std::int64_t id, bool kunci);
[[nodiscard]] db::Hasil<void> hapus_baris_rkas(db::Koneksi& k, std::int64_t id);
[[nodiscard]] db::Hasil<void> hitung_total_per_tahap(db::Koneksi& k, RingkasanRkas& r);

[[nodiscard]] db::Hasil<bool> ada_rkas_awal(db::Koneksi& k, std::int64_t sumber_dana_id);
// Only reads. Fails whole for a missing fund source, a bad kind, a number of
// stages outside 1..4, an amount sum beyond 64 bits, or a failed query. Its
// steps, in order, each a function of its own (the numbers mark them in
// rkas.cpp):
//   1      the school profile exists and its NPSN is the file's (a check
//          of the school module, shared with the BKU preview)
//   2      the fund source (ends the call)
//   3      the file's year is the fund's
//   4      the kind, initial or revised (ends the call)
//   5-7    the file's name and fingerprint, the stage text, the date
//   8      the number of stages (ends the call)
//   9      the stored RKAS of this fund source and kind
//   10     for a revision, the initial RKAS is there (a warning)
//   11     a stored RKAS: locked, the same file, or replaced
//   12     the receipts and their total
//   13-15  the items: present, row numbers shared with the headings once
//          each, codes, description, volume times rate, stages, total
//   16     the headings and their subtotals
//   17     a heading for every activity code, and the new codes to add
//   18-19  spending against receipts and against the ceiling
//   20     every account code already known
//   21     the message lists closed
[[nodiscard]] db::Hasil<PratinjauRkas> periksa_impor_rkas(db::Koneksi& k, const DataRkas& data);
// Preview again inside one transaction, then replace; answers the new id.
[[nodiscard]] db::Hasil<std::int64_t> tulis_rkas(db::Koneksi& k, const DataRkas& data);

// Shortest decimal that reads back as the same double, never in exponent
// form ("12", "2.5").
[[nodiscard]] std::string teks_volume(double v);

}  // namespace lumbira::repo::rkas
