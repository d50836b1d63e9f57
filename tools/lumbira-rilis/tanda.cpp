// Secret-key file (minisign's unencrypted form, kdf "\0\0"):
//   base64("Ed" kdf[2]=0 "B2" salt[32] ops[8] mem[8] keyid[8] sk[64] chk[32])
//   chk = BLAKE2b-256("Ed" keyid sk)
#include "tanda.hpp"

#include <sodium.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/minisign.hpp"

namespace lumbira::rilis {

namespace mini = platform::minisign;

namespace {

// Prints the id from byte 7 down to byte 0, as a little-endian number: bytes 01 00 00 00 00 00 00
// 00 become "0000000000000001".
std::string hex_id(const unsigned char* id) {
    static const char* h = "0123456789ABCDEF";
    std::string s;
    for (int i = 7; i >= 0; --i) {
        s += h[id[i] >> 4];
        s += h[id[i] & 15];
    }
    return s;
}

std::span<const std::uint8_t> bita(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

PasanganKunci buat_pasangan() {
    // A return of 1 means the library was already initialised, so only negative values are
    // failures and repeated calls are fine.
    if (sodium_init() < 0) throw std::runtime_error("libsodium tidak siap");
    unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES], id[8];
    crypto_sign_keypair(pk, sk);
    randombytes_buf(id, sizeof id);

    // The decoded public key is 42 bytes: 2 for the algorithm, 8 for the id and 32 for the key.
    // The same id goes into the secret file and from there into each signature.
    std::string pub = "Ed";
    pub.append(reinterpret_cast<char*>(id), 8);
    pub.append(reinterpret_cast<char*>(pk), 32);

    std::string sec = "Ed";
    // The count-and-character form is needed because a "\0\0" literal would be read as an empty C
    // string and append nothing.
    sec.append(2, '\0');
    sec += "B2";
    // Salt, ops and mem stay zero because no password derivation takes place, but they must still
    // fill 48 bytes: tandatangani finds the id at 2+2+2+48 = 54 and the key at 62.
    sec.append(32 + 8 + 8, '\0');
    sec.append(reinterpret_cast<char*>(id), 8);
    sec.append(reinterpret_cast<char*>(sk), 64);
    std::string cek_masuk = "Ed";
    cek_masuk.append(reinterpret_cast<char*>(id), 8);
    cek_masuk.append(reinterpret_cast<char*>(sk), 64);
    unsigned char chk[32];
    crypto_generichash(chk, 32, reinterpret_cast<const unsigned char*>(cek_masuk.data()), cek_masuk.size(), nullptr,
                       0);
    sec.append(reinterpret_cast<char*>(chk), 32);
    // The raw key is wiped after its last copy. The encoded text in p.rahasia still carries it, so
    // the caller holds a live secret.
    sodium_memzero(sk, sizeof sk);

    PasanganKunci p;
    p.publik = "untrusted comment: minisign public key " + hex_id(id) + "\n" + mini::ke_base64(bita(pub)) + "\n";
    p.rahasia = "untrusted comment: minisign secret key (tidak terenkripsi)\n" + mini::ke_base64(bita(sec)) + "\n";
    sodium_memzero(sec.data(), sec.size());
    sodium_memzero(cek_masuk.data(), cek_masuk.size());
    return p;
}

std::string tandatangani(std::span<const std::uint8_t> data, std::string_view rahasia,
                         std::string_view komentar_tepercaya, Bentuk bentuk) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium tidak siap");
    // The key text may come with or without its comment line. A leading comment line is dropped,
    // then everything after the next newline is cut, leaving one base64 line.
    std::string_view baris = rahasia;
    if (auto i = baris.find('\n'); baris.starts_with("untrusted comment:") && i != std::string_view::npos)
        baris.remove_prefix(i + 1);
    if (auto i = baris.find('\n'); i != std::string_view::npos) baris = baris.substr(0, i);
    auto sec = mini::dari_base64(baris);
    // The exact length is tested first, which keeps the fixed offsets below in range: 54 + 8 + 64
    // + 32 = 158. Nonzero kdf bytes mark another key form and are refused.
    if (!sec || sec->size() != 158 || sec->substr(0, 2) != "Ed" || (*sec)[2] != 0 || (*sec)[3] != 0)
        throw std::runtime_error("berkas kunci rahasia tidak terbaca (hanya bentuk tanpa sandi)");
    // Both pointers look into sec, so it must stay alive and unchanged until the last signature is
    // made.
    const auto* id = reinterpret_cast<const unsigned char*>(sec->data() + 54);
    const auto* sk = reinterpret_cast<const unsigned char*>(sec->data() + 62);

    unsigned char sig[64];
    // The two letters tell a verifier which message was signed: "ED" for the 64-byte BLAKE2b hash
    // of the data, "Ed" for the data itself.
    std::string alg = bentuk == Bentuk::PraHash ? "ED" : "Ed";
    if (bentuk == Bentuk::PraHash) {
        unsigned char h[64];
        crypto_generichash(h, 64, data.data(), data.size(), nullptr, 0);
        crypto_sign_detached(sig, nullptr, h, 64, sk);
    } else {
        crypto_sign_detached(sig, nullptr, data.data(), data.size(), sk);
    }
    std::string s = alg;
    s.append(reinterpret_cast<const char*>(id), 8);
    s.append(reinterpret_cast<char*>(sig), 64);

    // The second signature covers the first one followed by the comment, which ties the comment to
    // this package. The text written below must match these bytes exactly, or verification fails.
    std::string global_masuk(reinterpret_cast<char*>(sig), 64);
    global_masuk.append(komentar_tepercaya);
    unsigned char global[64];
    crypto_sign_detached(global, nullptr, reinterpret_cast<const unsigned char*>(global_masuk.data()),
                         global_masuk.size(), sk);
    // Wiped only now, because id was copied into s earlier and sk was needed for both signatures.
    sodium_memzero(sec->data(), sec->size());

    return "untrusted comment: signature from lumbira-rilis secret key\n" + mini::ke_base64(bita(s)) +
           "\ntrusted comment: " + std::string(komentar_tepercaya) + "\n" +
           mini::ke_base64({global, 64}) + "\n";
}

// The whole file text is encoded, comment line included, so the key line inside ends up in base64
// twice.
std::string kunci_untuk_konfigurasi(std::string_view publik) { return mini::ke_base64(bita(publik)); }

}  // namespace lumbira::rilis
