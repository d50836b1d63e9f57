// Shared checks for what the user typed. Checkers append one Indonesian
// message to the caller's list and never stop the caller; hasil_validasi
// turns the finished list into one Validasi error, one message per line.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dasar/galat.hpp"

namespace lumbira::repo::validasi {

using DaftarPesan = std::vector<std::string>;

void periksa_pilihan(DaftarPesan& p, std::string_view label, std::string_view nilai,
                     std::span<const std::string_view> boleh);
void periksa_pilihan(DaftarPesan& p, std::string_view label, std::string_view nilai,
                     std::initializer_list<std::string_view> boleh);
void periksa_digit(DaftarPesan& p, std::string_view label, const std::optional<std::string>& nilai,
                   std::initializer_list<unsigned> panjang);
void periksa_kode_wilayah(DaftarPesan& p, std::string_view label, const std::optional<std::string>& kode,
                          unsigned jumlah_bagian);
void periksa_wajib(DaftarPesan& p, std::string_view label, std::string_view nilai);
void periksa_tanggal(DaftarPesan& p, std::string_view label, std::string_view nilai);

[[nodiscard]] db::Hasil<void> hasil_validasi(DaftarPesan&& p);
[[nodiscard]] bool tanggal_sah(std::string_view teks);
// Days in a month of the Gregorian calendar; `bulan` is 1 to 12.
[[nodiscard]] int hari_dalam_bulan(std::int64_t tahun, int bulan);

// Unicode White_Space at both ends.
[[nodiscard]] std::string_view pangkas(std::string_view s);
[[nodiscard]] std::optional<std::string> rapikan_teks_opsional(const std::optional<std::string>& s);
[[nodiscard]] std::optional<std::string> rapikan_nomor_opsional(const std::optional<std::string>& s);
[[nodiscard]] std::string buang_pemisah_angka(std::string_view s);
// What every list search looks for, bound as ?1 of "instr(lower(column),
// ?1) > 0": the text trimmed and in ASCII lower case. That finds what
// LIKE '%…%' would (which folds ASCII case only), with no character special
// and no pattern, so a text of any length is searched; the engine refuses
// LIKE patterns past 50,000 bytes.
[[nodiscard]] std::string teks_cari(std::string_view s);

}  // namespace lumbira::repo::validasi
