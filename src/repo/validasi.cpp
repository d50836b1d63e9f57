// Shared checks of what the user typed (required fields, choices, digits, region codes, dates)
// collected into one Indonesian error, and the trimming of typed text and search terms.
#include "repo/validasi.hpp"

#include <cstdint>

#include "repo/pesan.hpp"

namespace lumbira::repo::validasi {

namespace {

// The checks lean on two small tools: an ASCII digit test, and pangkas, which cuts white space off
// both ends without copying. Each periksa_ function either leaves the caller's DaftarPesan alone
// or appends one sentence, so the order of the calls is the order of the lines in the error.
// hasil_validasi comes last, because it empties the list. An absent optional passes the digit and
// region checks; demanding a value is left to periksa_wajib.
bool digit(char c) { return c >= '0' && c <= '9'; }

// Length in bytes of a Unicode White_Space character at the start of s, or 0.
std::size_t spasi_di_awal(std::string_view s) {
    if (s.empty()) return 0;
    auto b = static_cast<unsigned char>(s[0]);
    if ((b >= 0x09 && b <= 0x0D) || b == 0x20) return 1;
    if (b == 0xC2 && s.size() >= 2) {
        auto c = static_cast<unsigned char>(s[1]);
        if (c == 0x85 || c == 0xA0) return 2;
    }
    if (s.size() >= 3) {
        auto c1 = static_cast<unsigned char>(s[1]);
        auto c2 = static_cast<unsigned char>(s[2]);
        std::uint32_t cp = ((b & 0x0Fu) << 12) | ((c1 & 0x3Fu) << 6) | (c2 & 0x3Fu);
        // cp means something only when the lead byte is 1110xxxx and the other two are 10xxxxxx,
        // so the masks guard the comparison. E3 80 80 gives 0x3000, which is in the set.
        if ((b & 0xF0) == 0xE0 && (c1 & 0xC0) == 0x80 && (c2 & 0xC0) == 0x80) {
            if (cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 ||
                cp == 0x202F || cp == 0x205F || cp == 0x3000)
                return 3;
        }
    }
    return 0;
}

// Length in bytes of a White_Space character that ends s, or 0.
std::size_t spasi_di_akhir(std::string_view s) {
    if (s.empty()) return 0;
    auto b = static_cast<unsigned char>(s.back());
    if ((b >= 0x09 && b <= 0x0D) || b == 0x20) return 1;
    for (std::size_t n : {2u, 3u}) {
        // The last n bytes must be one white space character that fills all n: a space followed by
        // "a" yields 1 for n = 2 and is not cut.
        if (s.size() >= n && spasi_di_awal(s.substr(s.size() - n)) == n) return n;
    }
    return 0;
}

}  // namespace

// The result points into the caller's bytes and must not outlive them. Text that is all white
// space comes back empty.
std::string_view pangkas(std::string_view s) {
    while (std::size_t n = spasi_di_awal(s)) s.remove_prefix(n);
    while (std::size_t n = spasi_di_akhir(s)) s.remove_suffix(n);
    return s;
}

// The match is exact, so case and outer blanks count, and an empty boleh refuses every value.
void periksa_pilihan(DaftarPesan& p, std::string_view label, std::string_view nilai,
                     std::span<const std::string_view> boleh) {
    for (auto b : boleh)
        if (b == nilai) return;
    p.push_back(std::string(label) + " tidak dikenal: \"" + pesan::cuplik(nilai) + "\".");
}

void periksa_pilihan(DaftarPesan& p, std::string_view label, std::string_view nilai,
                     std::initializer_list<std::string_view> boleh) {
    periksa_pilihan(p, label, nilai, std::span<const std::string_view>(boleh.begin(), boleh.size()));
}

void periksa_digit(DaftarPesan& p, std::string_view label, const std::optional<std::string>& nilai,
                   std::initializer_list<unsigned> panjang) {
    if (!nilai) return;
    bool panjang_cocok = false;
    for (unsigned n : panjang)
        if (nilai->size() == n) panjang_cocok = true;
    // An empty text leaves this true, so it is the length test that refuses it, unless 0 is among
    // the lengths.
    bool semua_digit = true;
    for (char c : *nilai)
        if (!digit(c)) semua_digit = false;
    if (panjang_cocok && semua_digit) return;
    std::string daftar;
    for (unsigned n : panjang) {
        if (!daftar.empty()) daftar += " atau ";
        daftar += std::to_string(n);
    }
    p.push_back(std::string(label) + " harus " + daftar + " digit angka.");
}

void periksa_kode_wilayah(DaftarPesan& p, std::string_view label, const std::optional<std::string>& kode,
                          unsigned jumlah_bagian) {
    if (!kode) return;
    std::string_view s = *kode;
    unsigned bagian = 0;
    bool sah = true;
    // "07.12.01" is cut at 0, 3 and 6 into three parts. A trailing dot leaves an empty last part,
    // which fails the two-digit test.
    std::size_t mulai = 0;
    for (;;) {
        auto titik = s.find('.', mulai);
        auto potong = s.substr(mulai, titik == std::string_view::npos ? std::string_view::npos : titik - mulai);
        ++bagian;
        if (potong.size() != 2 || !digit(potong[0]) || !digit(potong[1])) sah = false;
        if (titik == std::string_view::npos) break;
        mulai = titik + 1;
    }
    if (sah && bagian == jumlah_bagian && jumlah_bagian != 0) return;
    p.push_back("Kode " + std::string(label) + " tidak sah.");
}

void periksa_wajib(DaftarPesan& p, std::string_view label, std::string_view nilai) {
    if (pangkas(nilai).empty()) p.push_back(std::string(label) + " wajib diisi.");
}

void periksa_tanggal(DaftarPesan& p, std::string_view label, std::string_view nilai) {
    if (!tanggal_sah(nilai)) p.push_back(std::string(label) + " bukan tanggal yang benar.");
}

// An empty list is success. Otherwise the messages are copied into one text before the clear,
// which leaves the caller an empty list.
db::Hasil<void> hasil_validasi(DaftarPesan&& p) {
    if (p.empty()) return {};
    std::string teks;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (i) teks += '\n';
        teks += p[i];
    }
    p.clear();
    return db::gagal_validasi(std::move(teks));
}

bool tanggal_sah(std::string_view t) {
    // The length test comes first because the fixed indexes here and below rely on it.
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!digit(t[static_cast<std::size_t>(i)])) return false;
    auto angka = [&](int a, int n) {
        int v = 0;
        for (int i = a; i < a + n; ++i) v = v * 10 + (t[static_cast<std::size_t>(i)] - '0');
        return v;
    };
    int tahun = angka(0, 4), bulan = angka(5, 2), hari = angka(8, 2);
    // The month must be known to be in range before hari_dalam_bulan, which uses bulan - 1 as an
    // array index.
    if (tahun < 1900 || tahun > 2200 || bulan < 1 || bulan > 12 || hari < 1) return false;
    return hari <= hari_dalam_bulan(tahun, bulan);
}

int hari_dalam_bulan(std::int64_t tahun, int bulan) {
    static constexpr int panjang[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 1900 has no leap day, while 2000 has one through the division by 400.
    bool kabisat = (tahun % 4 == 0 && tahun % 100 != 0) || tahun % 400 == 0;
    return bulan == 2 && kabisat ? 29 : panjang[bulan - 1];
}

// Absent and blank both become nullopt, so callers have one form of "nothing typed" to handle.
std::optional<std::string> rapikan_teks_opsional(const std::optional<std::string>& s) {
    if (!s) return std::nullopt;
    auto t = pangkas(*s);
    if (t.empty()) return std::nullopt;
    return std::string(t);
}

// Trimming first also removes outer tabs and no-break spaces, which buang_pemisah_angka would
// keep.
std::optional<std::string> rapikan_nomor_opsional(const std::optional<std::string>& s) {
    if (!s) return std::nullopt;
    auto t = pangkas(*s);
    if (t.empty()) return std::nullopt;
    return buang_pemisah_angka(t);
}

std::string buang_pemisah_angka(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (char c : s)
        if (c != ' ' && c != '.' && c != '-') r += c;
    return r;
}

std::string teks_cari(std::string_view s) {
    std::string r(pangkas(s));
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

}  // namespace lumbira::repo::validasi
