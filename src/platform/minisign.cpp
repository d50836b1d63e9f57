// minisign formats:
//   public key file : "untrusted comment: …\n" base64("Ed" keyid[8] pk[32])
//   signature file  : "untrusted comment: …\n" base64(alg[2] keyid[8] sig[64]) "\n"
//                     "trusted comment: " text "\n" base64(global_sig[64])
//   alg "Ed": sig = Ed25519(file); alg "ED": sig = Ed25519(BLAKE2b-512(file));
//   global_sig = Ed25519(sig || text).
#include "platform/minisign.hpp"

#include <sodium.h>

#include <cstring>
#include <vector>

namespace lumbira::platform::minisign {

namespace {

// Keys and signatures are reduced to text lines, decoded from base64 and checked for exact length
// before a byte is used. `baca_kunci_publik` produces the key that `periksa` needs. `periksa`
// verifies the signature over the data first and the one over the trusted comment second, and
// returns the comment when both hold. Failures come back as messages in the `expected`, not as
// exceptions.
bool siap_sodium() {
    // `sodium_init` returns 1 when the library was already initialised, so only a negative result
    // is a failure. The static keeps the first outcome for later calls.
    static const bool siap = sodium_init() >= 0;
    return siap;
}

// The views point into `t`, so its storage must outlive the result and stay unchanged. Blank lines
// at the end are dropped but inner ones count: "a\r\n\nb\n\n" gives "a", "" and "b".
std::vector<std::string_view> baris_baris(std::string_view t) {
    std::vector<std::string_view> b;
    while (!t.empty()) {
        auto i = t.find('\n');
        auto s = t.substr(0, i);
        if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
        b.push_back(s);
        if (i == std::string_view::npos) break;
        t.remove_prefix(i + 1);
    }
    while (!b.empty() && b.back().empty()) b.pop_back();
    return b;
}

bool berawal(std::string_view s, std::string_view a) { return s.starts_with(a); }

}  // namespace

std::expected<std::string, std::string> dari_base64(std::string_view teks) {
    if (!siap_sodium()) return std::unexpected("libsodium tidak siap");
    // Decoded data is never longer than its base64 text, so the text's size is enough room; `n`
    // gives the real length afterwards.
    std::string keluar(teks.size(), '\0');
    std::size_t n = 0;
    const char* akhir = nullptr;
    // With an end pointer supplied, libsodium can stop at a foreign character and still report
    // success. Comparing `akhir` with the end of the text rejects such leftovers. Empty text
    // decodes to nothing without an error, so callers check the length themselves.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(keluar.data()), keluar.size(), teks.data(),
                          teks.size(), " \t\r\n", &n, &akhir, sodium_base64_VARIANT_ORIGINAL) != 0 ||
        akhir != teks.data() + teks.size())
        return std::unexpected("bukan base64 yang sah");
    keluar.resize(n);
    return keluar;
}

std::string ke_base64(std::span<const std::uint8_t> data) {
    siap_sodium();
    // The encoded length includes a terminating NUL, which the resize below cuts off: 3 bytes need
    // a buffer of 5 and give 4 characters.
    std::string s(sodium_base64_ENCODED_LEN(data.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(s.data(), s.size(), data.data(), data.size(), sodium_base64_VARIANT_ORIGINAL);
    s.resize(std::strlen(s.c_str()));
    return s;
}

std::expected<KunciPublik, std::string> baca_kunci_publik(std::string_view teks) {
    std::string isi(teks);
    // Base64 of the whole file: decode once to reach the file text.
    if (isi.find("untrusted comment:") == std::string::npos) {
        // If decoding does not reveal the comment line, `isi` stays as it was and is treated as a
        // bare key line.
        if (auto d = dari_base64(isi); d && d->find("untrusted comment:") != std::string::npos) isi = *d;
    }
    std::string_view baris_kunci = isi;
    if (isi.find("untrusted comment:") != std::string::npos) {
        auto b = baris_baris(isi);
        if (b.size() < 2 || !berawal(b[0], "untrusted comment:")) return std::unexpected("berkas kunci publik rusak");
        baris_kunci = b[1];
    }
    auto bin = dari_base64(baris_kunci);
    // 42 bytes are 2 for the algorithm, 8 for the key id and 32 for the key, which explains the
    // offsets 2 and 10 below.
    if (!bin || bin->size() != 42 || (*bin)[0] != 'E' || (*bin)[1] != 'd')
        return std::unexpected("kunci publik minisign tidak sah");
    KunciPublik k;
    std::memcpy(k.id.data(), bin->data() + 2, 8);
    std::memcpy(k.kunci.data(), bin->data() + 10, 32);
    return k;
}

std::expected<std::string, std::string> periksa(std::span<const std::uint8_t> data, std::string_view tanda,
                                                const KunciPublik& kunci) {
    if (!siap_sodium()) return std::unexpected("libsodium tidak siap");
    std::string isi(tanda);
    if (isi.find("untrusted comment:") == std::string::npos) {
        auto d = dari_base64(isi);
        if (!d) return std::unexpected("tanda tangan bukan berkas minisign");
        isi = *d;
    }
    auto b = baris_baris(isi);
    // Exactly four lines are required, so the fixed indexes and the `substr` on the third line
    // stay in range.
    if (b.size() != 4 || !berawal(b[0], "untrusted comment:") || !berawal(b[2], "trusted comment: "))
        return std::unexpected("tanda tangan bukan berkas minisign");

    auto sig = dari_base64(b[1]);
    // 74 bytes are 2 for the algorithm, 8 for the key id and 64 for the signature, which starts at
    // offset 10.
    if (!sig || sig->size() != 74) return std::unexpected("tanda tangan minisign rusak");
    const bool praHash = (*sig)[0] == 'E' && (*sig)[1] == 'D';
    const bool lama = (*sig)[0] == 'E' && (*sig)[1] == 'd';
    if (!praHash && !lama) return std::unexpected("algoritma tanda tangan tidak dikenal");
    // The id is not proof of anything; comparing it gives a clearer message than a failed
    // signature would.
    if (std::memcmp(sig->data() + 2, kunci.id.data(), 8) != 0)
        return std::unexpected("paket ditandatangani dengan kunci lain");
    auto* s64 = reinterpret_cast<const unsigned char*>(sig->data() + 10);

    int ok;
    if (praHash) {
        // The maximum output is 64 bytes, which makes this BLAKE2b-512; another length would give
        // a different hash.
        unsigned char h[crypto_generichash_BYTES_MAX];
        crypto_generichash(h, sizeof h, data.data(), data.size(), nullptr, 0);
        ok = crypto_sign_verify_detached(s64, h, sizeof h, kunci.kunci.data());
    } else {
        ok = crypto_sign_verify_detached(s64, data.data(), data.size(), kunci.kunci.data());
    }
    if (ok != 0) return std::unexpected("tanda tangan tidak cocok dengan isi paket");

    std::string_view komentar = b[2].substr(std::string_view("trusted comment: ").size());
    auto global = dari_base64(b[3]);
    if (!global || global->size() != 64) return std::unexpected("tanda tangan global rusak");
    // The signed message is the 64 raw signature bytes followed by the comment without its prefix
    // or line ending. This binds the comment to this signature, so one taken from another package
    // fails.
    std::string pesan(sig->data() + 10, 64);
    pesan.append(komentar);
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(global->data()),
                                    reinterpret_cast<const unsigned char*>(pesan.data()), pesan.size(),
                                    kunci.kunci.data()) != 0)
        return std::unexpected("komentar tepercaya tidak cocok dengan tanda tangan");
    return std::string(komentar);
}

}  // namespace lumbira::platform::minisign
