// Test-only: finding the secrets of a test run in recorded bytes, in every form
// each one could leak in.
#include "pindai.hpp"

#include <stdexcept>

namespace lumbira::uji::rahasia {

namespace {

// Six bytes is the length of the shortest form, a bare PIN. The mask keeps the low 48 bits, so a
// rolling 64-bit word always holds just the last six bytes.
constexpr std::size_t PANJANG_AWALAN = 6;
constexpr std::uint64_t TOPENG_AWALAN = (std::uint64_t{1} << (8 * PANJANG_AWALAN)) - 1;
constexpr unsigned BIT_SARING = 16;

// Folds ASCII letters only and leaves other bytes alone. Forms and searched bytes both pass
// through it, raw key bytes included, so the two sides stay comparable.
unsigned char lipat(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

std::string lipat_teks(std::string_view s) {
    std::string t(s);
    for (auto& c : t) c = static_cast<char>(lipat(static_cast<unsigned char>(c)));
    return t;
}

// Needs at least six bytes, which the constructor checks. The first byte ends up highest, the same
// order cari builds: "123456" gives 0x313233343536.
std::uint64_t awalan(std::string_view folded) {
    std::uint64_t w = 0;
    for (std::size_t i = 0; i < PANJANG_AWALAN; ++i) w = (w << 8) | static_cast<unsigned char>(folded[i]);
    return w;
}

// The multiplication wraps on purpose and its top 16 bits are kept, giving an index from 0 to
// 65535 into the filter.
std::size_t hash_saring(std::uint64_t w) { return static_cast<std::size_t>((w * 0x9E3779B97F4A7C15ULL) >> (64 - BIT_SARING)); }

bool digit(unsigned char c) { return c >= '0' && c <= '9'; }

// A separator goes before every fourth symbol except the first, so none trails: "ABCD1234EFGH"
// becomes "ABCD-1234-EFGH".
std::string berkelompok(std::string_view simbol, char pemisah) {
    std::string t;
    for (std::size_t i = 0; i < simbol.size(); ++i) {
        if (i > 0 && i % 4 == 0) t += pemisah;
        t += simbol[i];
    }
    return t;
}

// Web storage keeps its values as UTF-16.
std::string utf16le(std::string_view ascii) {
    // Correct for ASCII only, where the high byte is zero: "12" becomes 31 00 32 00.
    std::string t;
    for (char c : ascii) {
        t += c;
        t += '\0';
    }
    return t;
}

}  // namespace

std::string_view nama_jenis(Jenis j) {
    switch (j) {
        case Jenis::Kunci: return "kunci database";
        case Jenis::Pin: return "PIN";
        case Jenis::KodePin: return "kode pemulihan PIN";
        case Jenis::KodeBackup: return "kode pemulihan backup";
    }
    return "?";
}

std::string samarkan(const Rahasia& r) {
    // A key is raw bytes, so it is turned into hex to be printable. The length remains visible: a
    // 12-symbol code shows two symbols and ten stars.
    std::string t = r.jenis == Jenis::Kunci ? hex_kecil(r.nilai) : r.nilai;
    for (std::size_t i = 2; i < t.size(); ++i) t[i] = '*';
    return t;
}

std::string simbol_kode(std::string_view teks) {
    std::string t;
    for (unsigned char c : teks) {
        // Separators vanish and case is evened out: "ab12-cd34" gives "AB12CD34".
        if (c >= 'a' && c <= 'z') t += static_cast<char>(c - 32);
        else if ((c >= 'A' && c <= 'Z') || digit(c)) t += static_cast<char>(c);
    }
    return t;
}

std::string hex_kecil(std::string_view byte) {
    static constexpr char d[] = "0123456789abcdef";
    std::string t;
    for (unsigned char b : byte) {
        t += d[b >> 4];
        t += d[b & 15];
    }
    return t;
}

std::string base64(std::string_view byte, bool url) {
    const char* a = url ? "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"
                        : "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string t;
    std::size_t i = 0;
    for (; i + 3 <= byte.size(); i += 3) {
        // The casts to unsigned char stop bytes from 0x80 up from being sign-extended and spilling
        // into their neighbours.
        std::uint32_t v = (static_cast<unsigned char>(byte[i]) << 16) | (static_cast<unsigned char>(byte[i + 1]) << 8) |
                          static_cast<unsigned char>(byte[i + 2]);
        for (int s = 18; s >= 0; s -= 6) t += a[(v >> s) & 63];
    }
    // No padding: the unpadded text is a prefix of the padded one.
    if (std::size_t sisa = byte.size() - i; sisa > 0) {
        // A 32-byte key leaves two bytes after ten triples, which give three characters, 43 in
        // all. One leftover byte would give two.
        std::uint32_t v = static_cast<unsigned char>(byte[i]) << 16;
        if (sisa == 2) v |= static_cast<unsigned char>(byte[i + 1]) << 8;
        t += a[(v >> 18) & 63];
        t += a[(v >> 12) & 63];
        if (sisa == 2) t += a[(v >> 6) & 63];
    }
    return t;
}

// Expands each secret into its folded forms, then indexes these by prefix for cari. The filter has
// 65536 bits, held in 1024 words.
Pemindai::Pemindai(std::vector<Rahasia> daftar) : daftar_(std::move(daftar)), saring_((1u << BIT_SARING) / 64, 0) {
    auto tambah = [&](std::string teks, std::size_t i, bool batas) {
        // A shorter form would make awalan read past its end and could not be found by a six-byte
        // window, so it is refused.
        if (teks.size() < PANJANG_AWALAN) throw std::invalid_argument("bentuk rahasia terlalu pendek");
        bentuk_.push_back({lipat_teks(teks), i, batas});
    };
    for (std::size_t i = 0; i < daftar_.size(); ++i) {
        const auto& r = daftar_[i];
        switch (r.jenis) {
            case Jenis::Kunci:
                tambah(r.nilai, i, false);
                tambah(hex_kecil(r.nilai), i, false);
                tambah(base64(r.nilai, false), i, false);
                tambah(base64(r.nilai, true), i, false);
                break;
            case Jenis::Pin:
                tambah(r.nilai, i, true);
                // No digit test here: in UTF-16 the byte before a digit is the zero half of its
                // neighbour, so looking at single bytes would not reveal an adjoining digit.
                tambah(utf16le(r.nilai), i, false);
                break;
            case Jenis::KodePin:
            case Jenis::KodeBackup:
                tambah(r.nilai, i, false);
                tambah(berkelompok(r.nilai, '-'), i, false);
                tambah(berkelompok(r.nilai, ' '), i, false);
                tambah(utf16le(r.nilai), i, false);
                tambah(utf16le(berkelompok(r.nilai, '-')), i, false);
                break;
        }
    }
    for (std::size_t b = 0; b < bentuk_.size(); ++b) {
        auto w = awalan(bentuk_[b].teks);
        // Forms can share a prefix, as the two base64 alphabets often do for one key, so each
        // prefix keeps a list of indexes into bentuk_.
        awalan_[w].push_back(b);
        auto h = hash_saring(w);
        // The quotient picks the word and the remainder the bit: hash 130 sets bit 2 of word 2.
        saring_[h / 64] |= std::uint64_t{1} << (h % 64);
    }
}

// Findings come out in ascending order of start position, and may overlap. With no forms the
// result is empty.
std::vector<Temuan> Pemindai::cari(std::string_view isi) const {
    std::vector<Temuan> hasil;
    if (bentuk_.empty()) return hasil;
    std::uint64_t w = 0;
    for (std::size_t i = 0; i < isi.size(); ++i) {
        // Shifts the new folded byte in and the oldest out, so each step costs the same whatever
        // the number of forms.
        w = ((w << 8) | lipat(static_cast<unsigned char>(isi[i]))) & TOPENG_AWALAN;
        if (i + 1 < PANJANG_AWALAN) continue;
        auto h = hash_saring(w);
        // A clear bit proves that no form starts with these bytes and spares the map lookup. A set
        // bit may be a hash collision, so the map still decides.
        if (!(saring_[h / 64] >> (h % 64) & 1)) continue;
        auto it = awalan_.find(w);
        if (it == awalan_.end()) continue;
        const std::size_t mulai = i + 1 - PANJANG_AWALAN;
        for (auto b : it->second) {
            const auto& f = bentuk_[b];
            // A form running past the end cannot match, and this test keeps the comparison below
            // within isi.
            if (mulai + f.teks.size() > isi.size()) continue;
            bool sama = true;
            // Starts at the seventh byte because the map key holds the first six in full, so they
            // are already known to be equal.
            for (std::size_t j = PANJANG_AWALAN; j < f.teks.size() && sama; ++j)
                sama = lipat(static_cast<unsigned char>(isi[mulai + j])) == static_cast<unsigned char>(f.teks[j]);
            if (!sama) continue;
            if (f.batas_digit) {
                // For PIN 123456, "Rp123456," is a finding while "9123456" and "1234567" are not.
                // The start and end of the text count as non-digits.
                if (mulai > 0 && digit(static_cast<unsigned char>(isi[mulai - 1]))) continue;
                std::size_t akhir = mulai + f.teks.size();
                if (akhir < isi.size() && digit(static_cast<unsigned char>(isi[akhir]))) continue;
            }
            // Two forms of one secret can start at the same byte (base64
            // with and without the URL alphabet): one finding.
            if (!hasil.empty() && hasil.back().rahasia == f.rahasia && hasil.back().posisi == mulai) continue;
            // Folding keeps lengths, so the offset and length apply to the original bytes.
            hasil.push_back({f.rahasia, mulai, f.teks.size()});
        }
    }
    return hasil;
}

}  // namespace lumbira::uji::rahasia
