// Problem lists of the import previews, capped at their first messages with one line
// counting the rest, and the rupiah text inside the messages.
#include "repo/pesan.hpp"

namespace lumbira::repo::pesan {

void tambah_pesan_terbatas(DaftarPesanTerbatas& d, std::string pesan) {
    // Once the list is full, later messages are only counted, so those kept are the earliest, in
    // their order of arrival.
    if (d.tersimpan.size() >= BATAS_PESAN) {
        ++d.terlewat;
        return;
    }
    d.tersimpan.push_back(std::move(pesan));
}

// For text the caller does not own: a string is built only when the message is kept, so counting a
// dropped one copies nothing.
void tambah_pesan_terbatas_teks(DaftarPesanTerbatas& d, std::string_view teks) {
    if (d.tersimpan.size() >= BATAS_PESAN) {
        ++d.terlewat;
        return;
    }
    d.tersimpan.emplace_back(teks);
}

// With 23 messages added, 20 are kept and 3 counted, and the answer has 21 lines.
std::vector<std::string> tutup_daftar_pesan(DaftarPesanTerbatas&& d) {
    std::vector<std::string> hasil = std::move(d.tersimpan);
    if (d.terlewat > 0) hasil.push_back("\xE2\x80\xA6 dan " + std::to_string(d.terlewat) + " masalah lain.");
    // A moved-from vector has no promised content; clearing it and the counter leaves d as an
    // empty list that can be filled again.
    d.tersimpan.clear();
    d.terlewat = 0;
    return hasil;
}

std::string awal_karakter(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t hitung = 0; i < s.size() && hitung < n; ++hitung) {
        // Steps over one lead byte, then over its continuation bytes, so a character is never
        // split. A text shorter than n comes back whole.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return std::string(s.substr(0, i));
}

std::string singkat_kata(std::string_view s, std::size_t n) {
    std::string satu_baris(s);
    for (char& c : satu_baris)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    std::string awal = awal_karakter(satu_baris, n);
    // Equal byte sizes mean that nothing was cut, so no ellipsis is added.
    if (awal.size() == satu_baris.size()) return satu_baris;
    std::string potong = awal;
    // A blank right after the cut means the last word is complete and stays. Otherwise the text
    // goes back to the last blank: "Tahun 2024" with n = 8 gives "Tahun 20", then "Tahun" and the
    // ellipsis.
    if (satu_baris[awal.size()] != ' ') {
        auto spasi = awal.rfind(' ');
        if (spasi != std::string::npos) potong.resize(spasi);
    }
    // A word boundary may leave a dangling separator ("hitam dan /").
    while (!potong.empty() && std::string_view(" /,;:-").find(potong.back()) != std::string_view::npos) potong.pop_back();
    // Stepping back can leave nothing: " abcdef" with n = 4 has its only blank at the start. The
    // plain cut is then used.
    if (potong.empty()) potong = std::move(awal);
    return potong + "\xE2\x80\xA6";
}

// Unlike singkat_kata, this may cut inside a word and keeps line breaks, so the value is quoted as
// it was given.
std::string cuplik(std::string_view s) {
    std::string awal = awal_karakter(s, CUPLIKAN_MAKS);
    if (awal.size() < s.size()) awal += "\xE2\x80\xA6";
    return awal;
}

namespace {

// Groups of three from the right, "." between them, "-" in front.
std::string kelompokkan(std::string_view angka, bool negatif) {
    std::string hasil;
    hasil.reserve(angka.size() + angka.size() / 3 + 1);
    if (negatif) hasil += '-';
    for (std::size_t i = 0; i < angka.size(); ++i) {
        // A dot goes in where the digits still to come are a multiple of three: in "1250000"
        // before the second digit (6 left) and the fifth (3 left). The test on i keeps "250000"
        // from starting with a dot.
        if (i != 0 && (angka.size() - i) % 3 == 0) hasil += '.';
        hasil += angka[i];
    }
    return hasil;
}

}  // namespace

std::string format_rupiah(std::int64_t nilai) {
    // The magnitude as unsigned, so the most negative value needs no case.
    std::uint64_t besar = nilai < 0 ? 0u - static_cast<std::uint64_t>(nilai) : static_cast<std::uint64_t>(nilai);
    return kelompokkan(std::to_string(besar), nilai < 0);
}

std::string format_rupiah_lebar(__int128 nilai) {
    unsigned __int128 besar = nilai < 0 ? static_cast<unsigned __int128>(0) - static_cast<unsigned __int128>(nilai)
                                        : static_cast<unsigned __int128>(nilai);
    std::string angka;
    // std::to_string has no 128-bit form, so the digits are taken from the right by hand. The loop
    // body runs before the test, so that zero gives "0" and not an empty text.
    do {
        angka.insert(angka.begin(), static_cast<char>('0' + static_cast<int>(besar % 10)));
        besar /= 10;
    } while (besar > 0);
    return kelompokkan(angka, nilai < 0);
}

}  // namespace lumbira::repo::pesan
