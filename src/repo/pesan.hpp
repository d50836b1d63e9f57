// Problem lists of the import previews and the rupiah text inside their
// messages. A file with thousands of faulty rows must not flood the page,
// so each list keeps its first 20 messages and closes with one line that
// counts the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumbira::repo::pesan {

inline constexpr std::size_t BATAS_PESAN = 20;

struct DaftarPesanTerbatas {
    std::vector<std::string> tersimpan;
    std::uint64_t terlewat = 0;
};

void tambah_pesan_terbatas(DaftarPesanTerbatas& d, std::string pesan);
void tambah_pesan_terbatas_teks(DaftarPesanTerbatas& d, std::string_view teks);
// The kept messages, then "… dan {n} masalah lain." when any were dropped.
[[nodiscard]] std::vector<std::string> tutup_daftar_pesan(DaftarPesanTerbatas&& d);

// The first n characters (UTF-8 code points) of s, cut on a character
// boundary.
[[nodiscard]] std::string awal_karakter(std::string_view s, std::size_t n);

// A description as a message line shows it: line breaks become blanks (a
// message list is one message a line), and a text longer than n characters
// ends at a word boundary with "\u2026", so no half word ("Tahun 20") reads
// as something else. A single word longer than n is cut at n.
[[nodiscard]] std::string singkat_kata(std::string_view s, std::size_t n);

// A caller's value as it is quoted inside a message: at most CUPLIKAN_MAKS
// characters, closed with "\u2026" when it was longer, so that a refused
// 10 MB text never comes back as a 10 MB answer.
inline constexpr std::size_t CUPLIKAN_MAKS = 60;
[[nodiscard]] std::string cuplik(std::string_view s);

// 1250000 -> "1.250.000", -500 -> "-500"; no currency word.
[[nodiscard]] std::string format_rupiah(std::int64_t nilai);
// The same for a sum kept wide (128 bits), so a sum past 64 bits is shown
// as it is, never wrapped.
[[nodiscard]] std::string format_rupiah_lebar(__int128 nilai);

}  // namespace lumbira::repo::pesan
