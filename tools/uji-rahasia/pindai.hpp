// Test-only: finding the secrets of a test run (database keys, PINs, PIN
// recovery codes, backup codes) in recorded bytes. Each secret is searched
// in every form it could leak in: a key as raw bytes, hex and base64; a
// code grouped by dashes or spaces and as bare symbols; all of them without
// regard to letter case. A PIN counts only between non-digits, so an amount
// that happens to hold its six digits is not taken for it.
//
// One pass over the bytes whatever the number of secrets: every form is at
// least six bytes long, and the six folded bytes ending at each position
// are looked up in a table of form prefixes before a form is compared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "db/sqlite.hpp"

namespace lumbira::uji::rahasia {

enum class Jenis { Kunci, Pin, KodePin, KodeBackup };

struct Rahasia {
    Jenis jenis;
    // Kunci: the 32 raw bytes; Pin: six digits; codes: the bare symbols
    // (12 or 24), upper case.
    std::string nilai;
    bool operator==(const Rahasia&) const = default;
};

[[nodiscard]] std::string_view nama_jenis(Jenis j);
// The secret with all but its first two characters masked, for reports
// that must not carry it either.
[[nodiscard]] std::string samarkan(const Rahasia& r);

struct Temuan {
    std::size_t rahasia;  // index into the scanner's list
    std::size_t posisi;   // byte offset of the form in the searched text
    std::size_t panjang;  // length of the form found
};

class Pemindai {
public:
    explicit Pemindai(std::vector<Rahasia> daftar);
    [[nodiscard]] const std::vector<Rahasia>& daftar() const { return daftar_; }
    [[nodiscard]] std::vector<Temuan> cari(std::string_view isi) const;

private:
    struct Bentuk {
        std::string teks;  // folded
        std::size_t rahasia;
        bool batas_digit;
    };
    std::vector<Rahasia> daftar_;
    std::vector<Bentuk> bentuk_;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> awalan_;
    std::vector<std::uint64_t> saring_;  // bit set over a hash of the prefixes
};

// Every text and blob cell of every table. The one place a secret belongs
// in the clear is exempt: the stored backup code in backup_kode.kode (the
// database itself is encrypted; later backups use it without typing).
struct TemuanSel {
    std::string tabel;
    std::string kolom;
    std::size_t baris;  // 0-based, in the table's scan order
    Temuan temuan;
};
[[nodiscard]] db::Hasil<std::vector<TemuanSel>> pindai_database(db::Koneksi& k, const Pemindai& p);

// The bare symbols of a typed code (ASCII letters upper-cased and digits,
// nothing else), as the PIN code is normalised.
[[nodiscard]] std::string simbol_kode(std::string_view teks);
[[nodiscard]] std::string hex_kecil(std::string_view byte);
[[nodiscard]] std::string base64(std::string_view byte, bool url);

}  // namespace lumbira::uji::rahasia
