// Key protection. The blob is nonce(12) || ciphertext || tag(16) of
// AES-256-GCM under a per-user wrapping key, with the entropy label as
// associated data, so a blob from another user, another machine or another
// label fails to open. The wrapping key lives in the Secret Service keyring.
#include "platform/perlindungan_data.hpp"

#include <libsecret/secret.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <cstring>
#include <expected>

#include "platform/acak.hpp"

namespace lumbira::platform {

namespace {

using Kunci = std::array<std::uint8_t, 32>;

// Wrapping a new key failed here, not in the keyring's reach or lock.
db::GalatAplikasi galat_perlindungan(std::string teks) {
    return db::GalatAplikasi::database("Perlindungan kunci database gagal: " + teks);
}

// The keyring could not be asked (locked, no D-Bus, no Secret Service): the
// key file and the data may be perfectly fine, so nothing here points to a
// restore, and the keyring's own (English) text stays in brackets. A plain
// text, so the opening's "Database tidak bisa dibuka: " comes once.
constexpr std::string_view TIDAK_RUSAK = "Kunci database dan data tidak rusak.";

db::GalatAplikasi galat_keyring_terkunci(const std::string& sebab = {}) {
    return db::GalatAplikasi::validasi(
        "Keyring desktop terkunci" + (sebab.empty() ? std::string() : " (" + sebab + ")") +
        ". Buka kunci keyring desktop (misalnya keluar lalu masuk lagi ke desktop dengan kata sandi Anda), lalu "
        "buka lagi Lumbira. " + std::string(TIDAK_RUSAK));
}

db::GalatAplikasi galat_keyring_tak_terjangkau(const std::string& sebab) {
    return db::GalatAplikasi::validasi("Keyring desktop tidak bisa dihubungi (" + sebab +
                                       "). Masuk ke desktop dan pastikan keyring desktop berjalan dan tidak "
                                       "terkunci, lalu buka lagi Lumbira. " + std::string(TIDAK_RUSAK));
}

db::Hasil<std::vector<std::uint8_t>> segel(const Kunci& k, std::string_view label, std::span<const std::uint8_t> data) {
    std::array<std::uint8_t, 12> nonce{};
    if (auto r = isi_acak(nonce); !r) return std::unexpected(galat_perlindungan("sumber acak tidak tersedia"));
    std::vector<std::uint8_t> keluar(12 + data.size() + 16);
    std::memcpy(keluar.data(), nonce.data(), 12);
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    int n = 0, n2 = 0;
    bool ok = c && EVP_EncryptInit_ex(c, EVP_aes_256_gcm(), nullptr, k.data(), nonce.data()) == 1 &&
              EVP_EncryptUpdate(c, nullptr, &n, reinterpret_cast<const unsigned char*>(label.data()),
                                 static_cast<int>(label.size())) == 1 &&
              EVP_EncryptUpdate(c, keluar.data() + 12, &n, data.data(), static_cast<int>(data.size())) == 1 &&
              EVP_EncryptFinal_ex(c, keluar.data() + 12 + n, &n2) == 1 &&
              EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_GET_TAG, 16, keluar.data() + 12 + data.size()) == 1;
    EVP_CIPHER_CTX_free(c);
    if (!ok) return std::unexpected(galat_perlindungan("enkripsi gagal"));
    return keluar;
}

// A blob that does not open under this wrapping key and label is a key that
// does not fit (damaged, another user, machine or label): KunciSalah.
db::Hasil<std::vector<std::uint8_t>> buka_segel(const Kunci& k, std::string_view label,
                                                std::span<const std::uint8_t> blob) {
    if (blob.size() < 12 + 16) return std::unexpected(db::GalatAplikasi::kunci_salah());
    std::size_t n_isi = blob.size() - 28;
    std::vector<std::uint8_t> keluar(n_isi);
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    int n = 0, n2 = 0;
    std::array<std::uint8_t, 16> tag{};
    std::memcpy(tag.data(), blob.data() + 12 + n_isi, 16);
    bool ok = c && EVP_DecryptInit_ex(c, EVP_aes_256_gcm(), nullptr, k.data(), blob.data()) == 1 &&
              EVP_DecryptUpdate(c, nullptr, &n, reinterpret_cast<const unsigned char*>(label.data()),
                                static_cast<int>(label.size())) == 1 &&
              EVP_DecryptUpdate(c, keluar.data(), &n, blob.data() + 12, static_cast<int>(n_isi)) == 1 &&
              EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_TAG, 16, tag.data()) == 1 &&
              EVP_DecryptFinal_ex(c, keluar.data() + n, &n2) == 1;
    EVP_CIPHER_CTX_free(c);
    if (!ok) {
        OPENSSL_cleanse(keluar.data(), keluar.size());
        return std::unexpected(db::GalatAplikasi::kunci_salah());
    }
    return keluar;
}

class PelindungMemori final : public PelindungData {
public:
    PelindungMemori() { (void)isi_acak(kunci_); }
    PelindungMemori(std::span<const std::uint8_t, 32> kunci, std::string_view label) : label_(label) {
        std::copy(kunci.begin(), kunci.end(), kunci_.begin());
    }
    ~PelindungMemori() override { OPENSSL_cleanse(kunci_.data(), kunci_.size()); }
    db::Hasil<std::vector<std::uint8_t>> lindungi(std::span<const std::uint8_t> d) override {
        return segel(kunci_, label_, d);
    }
    db::Hasil<std::vector<std::uint8_t>> buka(std::span<const std::uint8_t> b) override {
        return buka_segel(kunci_, label_, b);
    }

private:
    Kunci kunci_{};
    std::string label_ = LABEL_ENTROPI;
};

const SecretSchema* skema_keyring() {
    static const SecretSchema skema = {
        LUMBIRA_APP_ID ".KunciPembungkus",
        SECRET_SCHEMA_NONE,
        {{"aplikasi", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"label", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &skema;
}

std::string pesan_glib(GError* e) {
    std::string s = e && e->message ? e->message : "Secret Service tidak tersedia";
    if (e) g_error_free(e);
    return s;
}

bool dari_hex(const char* teks, Kunci& k) {
    if (!teks || std::strlen(teks) != 64) return false;
    auto nilai = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (int i = 0; i < 32; ++i) {
        int h = nilai(teks[2 * i]), l = nilai(teks[2 * i + 1]);
        if (h < 0 || l < 0) return false;
        k[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(h * 16 + l);
    }
    return true;
}

class PelindungKeyring final : public PelindungData {
public:
    db::Hasil<std::vector<std::uint8_t>> lindungi(std::span<const std::uint8_t> d) override {
        Kunci k{};
        LUMBIRA_COBA(ambil_kunci(/*buat=*/true, k));
        auto r = segel(k, LABEL_ENTROPI, d);
        OPENSSL_cleanse(k.data(), k.size());
        return r;
    }
    db::Hasil<std::vector<std::uint8_t>> buka(std::span<const std::uint8_t> b) override {
        Kunci k{};
        LUMBIRA_COBA(ambil_kunci(/*buat=*/false, k));
        auto r = buka_segel(k, LABEL_ENTROPI, b);
        OPENSSL_cleanse(k.data(), k.size());
        return r;
    }

private:
    // Whether the default collection, where the wrapping key is kept, is
    // locked; the service's text when the keyring cannot be asked at all.
    static std::expected<bool, std::string> bawaan_terkunci() {
        GError* e = nullptr;
        SecretService* layanan = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &e);
        if (!layanan) return std::unexpected(pesan_glib(e));
        SecretCollection* bawaan =
            secret_collection_for_alias_sync(layanan, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &e);
        g_object_unref(layanan);
        if (e) return std::unexpected(pesan_glib(e));
        // No default collection yet: storing makes one, and a lookup finds nothing.
        if (!bawaan) return false;
        bool terkunci = secret_collection_get_locked(bawaan);
        g_object_unref(bawaan);
        return terkunci;
    }

    // Asked before every lookup: a lookup that meets our item in a locked
    // collection would ask the keyring to unlock it, which pops a prompt,
    // and a search of a locked collection may not see the item at all,
    // which would read as a key that does not fit. The collection's Locked
    // property answers without either.
    static db::Hasil<void> keyring_terbuka() {
        auto t = bawaan_terkunci();
        if (!t) return std::unexpected(galat_keyring_tak_terjangkau(t.error()));
        if (*t) return std::unexpected(galat_keyring_terkunci());
        return {};
    }

    // A failure of the keyring itself: locked when the default collection
    // is locked by now, unreachable otherwise.
    static db::GalatAplikasi galat_dari_keyring(GError* e) {
        std::string sebab = pesan_glib(e);
        auto t = bawaan_terkunci();
        if (t && *t) return galat_keyring_terkunci(sebab);
        return galat_keyring_tak_terjangkau(sebab);
    }

    // The wrapping key of this user; made once when protecting the first key.
    db::Hasil<void> ambil_kunci(bool buat, Kunci& k) {
        LUMBIRA_COBA(keyring_terbuka());
        GError* e = nullptr;
        gchar* ada = secret_password_lookup_sync(skema_keyring(), nullptr, &e, "aplikasi", LUMBIRA_APP_ID, "label",
                                                 LABEL_ENTROPI, nullptr);
        if (e) return std::unexpected(galat_dari_keyring(e));
        if (ada) {
            bool ok = dari_hex(ada, k);
            secret_password_free(ada);
            if (!ok) {
                if (buat) return std::unexpected(galat_perlindungan("kunci pembungkus di keyring rusak"));
                return std::unexpected(db::GalatAplikasi::kunci_salah());
            }
            return {};
        }
        // Another user or machine: this keyring never held the key.
        if (!buat) return std::unexpected(db::GalatAplikasi::kunci_salah());
        LUMBIRA_COBA(isi_acak(k));
        char hex[65];
        static constexpr char digit[] = "0123456789abcdef";
        for (int i = 0; i < 32; ++i) {
            hex[2 * i] = digit[k[static_cast<std::size_t>(i)] >> 4];
            hex[2 * i + 1] = digit[k[static_cast<std::size_t>(i)] & 15];
        }
        hex[64] = 0;
        gboolean ok = secret_password_store_sync(skema_keyring(), SECRET_COLLECTION_DEFAULT, "Lumbira: kunci database",
                                                 hex, nullptr, &e, "aplikasi", LUMBIRA_APP_ID, "label", LABEL_ENTROPI,
                                                 nullptr);
        OPENSSL_cleanse(hex, sizeof hex);
        if (!ok || e) {
            OPENSSL_cleanse(k.data(), k.size());
            return std::unexpected(galat_dari_keyring(e));
        }
        return {};
    }
};

}  // namespace

std::unique_ptr<PelindungData> buat_pelindung_keyring() { return std::make_unique<PelindungKeyring>(); }
std::unique_ptr<PelindungData> buat_pelindung_memori() { return std::make_unique<PelindungMemori>(); }
std::unique_ptr<PelindungData> buat_pelindung_memori(std::span<const std::uint8_t, 32> kunci_pembungkus,
                                                     std::string_view label) {
    return std::make_unique<PelindungMemori>(kunci_pembungkus, label);
}

}  // namespace lumbira::platform
