// Activity codes (kode kegiatan, 07.12.01) and account codes (kode rekening,
// 5.1.02.01.01.0024): the one rule that turns typed or imported text into a
// stored code, the well-formedness test, and the lookup. The tables only
// grow through pastikan_kode_dikenal, always inside the caller's
// transaction, so a failed save leaves no new code behind.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dasar/galat.hpp"
#include "db/sqlite.hpp"

namespace lumbira::repo::kode {

enum class JenisKode { Kegiatan, Rekening };

// "kegiatan" / "rekening": the table's name and the word in messages.
[[nodiscard]] std::string_view kata_jenis(JenisKode j);
// Exactly "kegiatan" or "rekening"; anything else is none.
[[nodiscard]] std::optional<JenisKode> jenis_dari_teks(std::string_view teks);

struct KodeReferensi {
    std::string kode;
    std::string nama;
};

// Every Unicode White_Space character removed, then every trailing ".".
[[nodiscard]] std::string normalkan_kode(std::string_view teks);
// One or more runs of ASCII digits joined by single dots. No normalising.
[[nodiscard]] bool kode_bertitik_sah(std::string_view teks);
// Number of dot-separated parts of a well-formed code (0 when not well formed).
[[nodiscard]] std::size_t jumlah_bagian_kode(std::string_view teks);

// The normalised code, inserting it with the trimmed name when it is new.
[[nodiscard]] db::Hasil<std::string> pastikan_kode_dikenal(db::Koneksi& k, JenisKode jenis, std::string_view kode,
                                                           const std::optional<std::string>& nama);
// The name the built-in list gave an activity code; none for a code it does
// not hold. A row still carrying it was never named by the school.
[[nodiscard]] std::optional<std::string_view> nama_kegiatan_bawaan(std::string_view kode);
// Gives an activity code the name of an imported plan while its name is
// still the built-in one; a name the school typed stays. Inside the
// caller's transaction.
[[nodiscard]] db::Hasil<void> namai_kegiatan_bawaan(db::Koneksi& k, std::string_view kode, std::string_view nama);

// Up to 50 codes in code order whose code or name holds the search text.
[[nodiscard]] db::Hasil<std::vector<KodeReferensi>> cari_kode_referensi(db::Koneksi& k, JenisKode jenis,
                                                                        std::string_view cari);

// The EXISTS query on the kind's table, prepared once for many look-ups.
[[nodiscard]] db::Hasil<db::Pernyataan> siapkan_cek_kode(db::Koneksi& k, JenisKode jenis);
[[nodiscard]] db::Hasil<bool> kode_ada(db::Pernyataan& cek, std::string_view kode);

}  // namespace lumbira::repo::kode
