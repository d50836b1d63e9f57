// The PIN lock: the row of kunci_aplikasi, Argon2id hashes of the PIN and of
// its recovery code, verification and the back-off after wrong entries. The
// counter and the wait live in the row, so a restart resets nothing. Every
// function runs under the connection lock the calling command holds; "now"
// comes from the clock of db/jam, read once at the start of the command.
// Examining an entry and counting it are one write transaction, so entries
// of parallel processes on one folder are counted one after another.
//
// Back-off, one step per examined entry (catat_percobaan_pin):
//   wait still running (tunggu_sampai - now > 0)  -> refused, nothing written
//     (a wait longer than the longest the rule gives is a clock that ran
//      fast: rewritten to now + the wait for the counter first)
//   right entry                                    -> counter 0, wait 0
//   wrong entry n = counter + 1:  n <= 4           -> no wait, "Sisa 5-n"
//                                 n >= 5           -> wait 30 * 2^min(n-5,10), at most 900 s
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dasar/galat.hpp"
#include "db/baris_pin.hpp"
#include "db/sqlite.hpp"

namespace lumbira::repo::pin {

using db::baca_kunci_aplikasi;
using db::BarisKunciAplikasi;
using db::pin_aktif;

// The longest wait the back-off rule can give, in seconds.
inline constexpr std::int64_t TUNGGU_TERPANJANG = 900;

// Argon2id v19, m=19456 KiB, t=2, p=1, 16-byte salt from the system's random
// source, 32-byte hash, as a PHC string. Failure: Database "gagal membuat hash: …".
[[nodiscard]] db::Hasil<std::string> hash_argon2(std::string_view masukan);
// Whether the entry verifies against the PHC string; an unreadable string is no match.
[[nodiscard]] bool cocok_argon2(std::string_view phc, std::string_view masukan);

// The wait the rule gives after n wrong entries in a row.
[[nodiscard]] std::int64_t tunggu_untuk(std::int64_t gagal);
// Seconds still to wait as the lock screen shows it (0 when none).
[[nodiscard]] std::int64_t sisa_tunggu(const BarisKunciAplikasi& b, std::int64_t sekarang);

[[nodiscard]] db::Hasil<void> catat_percobaan_pin(db::Koneksi& k, std::int64_t gagal, std::int64_t tunggu_sampai,
                                                  bool benar, std::int64_t sekarang);
[[nodiscard]] db::Hasil<void> verifikasi_pin(db::Koneksi& k, std::string_view pin, std::int64_t sekarang);

// The PIN commands' work on the row. The callers own the connection and the
// app-locked flag.
[[nodiscard]] db::Hasil<std::string> aktifkan_pin(db::Koneksi& k, std::string_view pin, std::int64_t sekarang);
[[nodiscard]] db::Hasil<void> ubah_pin(db::Koneksi& k, std::string_view lama, std::string_view baru,
                                       std::int64_t sekarang);
[[nodiscard]] db::Hasil<void> matikan_pin(db::Koneksi& k, std::string_view pin, std::int64_t sekarang);
[[nodiscard]] db::Hasil<std::string> atur_ulang_pin(db::Koneksi& k, std::string_view kode, std::string_view baru,
                                                    std::int64_t sekarang);
[[nodiscard]] db::Hasil<void> atur_kunci_otomatis(db::Koneksi& k, std::int64_t menit);

}  // namespace lumbira::repo::pin
