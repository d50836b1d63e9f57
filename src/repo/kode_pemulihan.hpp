// Recovery codes: 31 symbols without look-alikes (no 0, 1, I, L, O), drawn
// from the system's random source and shown in groups of four. The PIN code
// has 12 symbols and is kept only as a hash; the backup code has 24 and is
// the passphrase of every backup file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "dasar/galat.hpp"

namespace lumbira::repo::kode_pemulihan {

inline constexpr std::string_view ALFABET = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr std::size_t SIMBOL_PIN = 12;
inline constexpr std::size_t SIMBOL_BACKUP = 24;

// n symbols in grouped form. A failing random source is an error: a code is
// never made of fixed or zero bytes.
[[nodiscard]] db::Hasil<std::string> buat_kode_acak(std::size_t n);

// ASCII letters (upper-cased) and digits of the text; never fails.
[[nodiscard]] std::string normalkan_kode_pemulihan_pin(std::string_view teks);

// The grouped form of exactly 24 alphabet symbols, or none.
[[nodiscard]] std::optional<std::string> normalkan_kode_pemulihan(std::string_view teks);

// Exactly the grouped form of 24 alphabet symbols: the only text that may
// key a backup file.
[[nodiscard]] bool kode_backup_sah(std::string_view kode);

}  // namespace lumbira::repo::kode_pemulihan
