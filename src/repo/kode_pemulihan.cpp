// Recovery codes drawn from the system's random source over 31 unambiguous symbols,
// their normalised form, and the form test of a backup code.
#include "repo/kode_pemulihan.hpp"

#include <openssl/crypto.h>

#include <array>
#include <cstdint>

#include "platform/acak.hpp"

namespace lumbira::repo::kode_pemulihan {

namespace {

// 248 = 8 x 31: bytes at or above it are skipped so every symbol is equally likely.
constexpr unsigned BATAS_BYTE = 248;

// Case-sensitive: the alphabet has capitals only, so typed text has to pass through besar first.
bool simbol(char c) { return ALFABET.find(c) != std::string_view::npos; }

char besar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// Draws 32 random bytes at a time and maps each accepted byte to a symbol by its remainder,
// drawing again while skipped bytes leave the code short. With n = 0 nothing is drawn and the code
// is empty.
db::Hasil<std::string> buat_kode_acak(std::size_t n) {
    std::string kode;
    // Room for the symbols and their dashes (24 + 5 fits in 30), so the string never reallocates
    // and leaves a partial code behind in freed memory.
    kode.reserve(n + n / 4);
    std::size_t j = 0;
    std::array<std::uint8_t, 32> buf{};
    while (j < n) {
        // On failure the random bytes and the symbols built so far are wiped before the error is
        // passed on.
        if (auto r = platform::isi_acak(buf); !r) {
            OPENSSL_cleanse(buf.data(), buf.size());
            OPENSSL_cleanse(kode.data(), kode.size());
            return std::unexpected(std::move(r).error());
        }
        for (std::uint8_t b : buf) {
            if (b >= BATAS_BYTE) continue;
            // The dash goes in before symbols 5, 9 and so on, never at the end: 12 symbols give 14
            // characters.
            if (j > 0 && j % 4 == 0) kode += '-';
            kode += ALFABET[b % ALFABET.size()];
            if (++j == n) break;
        }
    }
    OPENSSL_cleanse(buf.data(), buf.size());
    return kode;
}

// Unlike the backup form, this keeps 0, 1, I, L and O and checks no length, so a mistyped
// character stays in the result: "ab-0o" becomes "AB0O".
std::string normalkan_kode_pemulihan_pin(std::string_view teks) {
    std::string r;
    for (char c : teks)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) r += besar(c);
    return r;
}

// Upper-cases, drops whatever is outside the alphabet, including dashes and spaces, and rebuilds
// the groups, so the result passes kode_backup_sah.
std::optional<std::string> normalkan_kode_pemulihan(std::string_view teks) {
    std::string simbol_saja;
    for (char c : teks) {
        char b = besar(c);
        if (simbol(b)) simbol_saja += b;
        if (simbol_saja.size() > SIMBOL_BACKUP) return std::nullopt;
    }
    if (simbol_saja.size() != SIMBOL_BACKUP) return std::nullopt;
    std::string r;
    r.reserve(SIMBOL_BACKUP + SIMBOL_BACKUP / 4);
    for (std::size_t i = 0; i < simbol_saja.size(); ++i) {
        if (i > 0 && i % 4 == 0) r += '-';
        r += simbol_saja[i];
    }
    OPENSSL_cleanse(simbol_saja.data(), simbol_saja.size());
    return r;
}

// Strict test without any clean-up: lower case or missing dashes fail. The length is 24 + 6 - 1 =
// 29, with dashes at indexes 4, 9, 14, 19 and 24.
bool kode_backup_sah(std::string_view kode) {
    if (kode.size() != SIMBOL_BACKUP + SIMBOL_BACKUP / 4 - 1) return false;
    for (std::size_t i = 0; i < kode.size(); ++i) {
        bool pemisah = (i + 1) % 5 == 0;
        if (pemisah ? kode[i] != '-' : !simbol(kode[i])) return false;
    }
    return true;
}

}  // namespace lumbira::repo::kode_pemulihan
