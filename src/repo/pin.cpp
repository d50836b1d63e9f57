// The PIN lock: Argon2id hashes of the PIN and its recovery code, verification,
// and the back-off after wrong entries kept in the row across restarts.
#include "repo/pin.hpp"

#include <argon2.h>
#include <openssl/crypto.h>

#include <array>

#include "db/jam.hpp"
#include "platform/acak.hpp"
#include "repo/kode_pemulihan.hpp"

namespace lumbira::repo::pin {

namespace {

constexpr std::uint32_t ARGON_T = 2;
constexpr std::uint32_t ARGON_M = 19456;
constexpr std::uint32_t ARGON_P = 1;
constexpr std::size_t PANJANG_GARAM = 16;
constexpr std::size_t PANJANG_HASH = 32;

constexpr std::string_view PESAN_BELUM_AKTIF = "PIN belum diaktifkan.";
constexpr std::string_view PESAN_PIN_TIDAK_SAH = "PIN harus 6 digit angka.";

bool pin_enam_digit(std::string_view pin) {
    if (pin.size() != 6) return false;
    for (char c : pin)
        if (c < '0' || c > '9') return false;
    return true;
}

db::Hasil<void> cek_pin_baru(std::string_view pin) {
    if (!pin_enam_digit(pin)) return db::gagal_validasi(std::string(PESAN_PIN_TIDAK_SAH));
    return {};
}

db::Hasil<BarisKunciAplikasi> baris_wajib(db::Koneksi& k) {
    LUMBIRA_AMBIL(b, baca_kunci_aplikasi(k));
    if (!b) return db::gagal_validasi(std::string(PESAN_BELUM_AKTIF));
    return std::move(*b);
}

db::Hasil<void> tulis_percobaan(db::Koneksi& k, std::int64_t gagal, std::int64_t tunggu_sampai) {
    LUMBIRA_AMBIL(st, k.siapkan("UPDATE kunci_aplikasi SET gagal_berturut = ?1, tunggu_sampai = ?2 WHERE id = 1"));
    st.ikat_semua(gagal, tunggu_sampai);
    return st.jalankan();
}

// A fresh recovery code and both hashes, drawn before anything is written.
struct BahanPin {
    std::string kode;
    std::string hash_pin;
    std::string hash_kode;
    ~BahanPin() { OPENSSL_cleanse(kode.data(), kode.size()); }
};

db::Hasil<BahanPin> buat_bahan(std::string_view pin) {
    BahanPin b;
    LUMBIRA_AMBIL(kode, kode_pemulihan::buat_kode_acak(kode_pemulihan::SIMBOL_PIN));
    b.kode = std::move(kode);
    LUMBIRA_AMBIL(hp, hash_argon2(pin));
    b.hash_pin = std::move(hp);
    std::string normal = kode_pemulihan::normalkan_kode_pemulihan_pin(b.kode);
    auto hk = hash_argon2(normal);
    OPENSSL_cleanse(normal.data(), normal.size());
    if (!hk) return std::unexpected(std::move(hk).error());
    b.hash_kode = std::move(*hk);
    return b;
}

}  // namespace

db::Hasil<std::string> hash_argon2(std::string_view masukan) {
    std::array<std::uint8_t, PANJANG_GARAM> garam{};
    if (auto r = platform::isi_acak(garam); !r)
        return std::unexpected(db::GalatAplikasi::database("gagal membuat hash: " + r.error().pesan()));
    std::string phc(argon2_encodedlen(ARGON_T, ARGON_M, ARGON_P, PANJANG_GARAM, PANJANG_HASH, Argon2_id), '\0');
    int rc = argon2id_hash_encoded(ARGON_T, ARGON_M, ARGON_P, masukan.data(), masukan.size(), garam.data(),
                                   garam.size(), PANJANG_HASH, phc.data(), phc.size());
    OPENSSL_cleanse(garam.data(), garam.size());
    if (rc != ARGON2_OK)
        return std::unexpected(db::GalatAplikasi::database(std::string("gagal membuat hash: ") + argon2_error_message(rc)));
    phc.resize(phc.find('\0') == std::string::npos ? phc.size() : phc.find('\0'));
    return phc;
}

bool cocok_argon2(std::string_view phc, std::string_view masukan) {
    std::string z(phc);  // the verifier needs a terminated string
    return argon2id_verify(z.c_str(), masukan.data(), masukan.size()) == ARGON2_OK;
}

std::int64_t tunggu_untuk(std::int64_t gagal) {
    if (gagal <= 4) return 0;
    std::int64_t pangkat = std::min<std::int64_t>(gagal - 5, 10);
    return std::min<std::int64_t>(std::int64_t{30} << pangkat, TUNGGU_TERPANJANG);
}

namespace {

// The end of the wait as it stands now. No rule gives more than the longest
// wait: a stored end further off means the clock ran fast when it was
// stored and has been put right since, so the wait the counter deserves is
// counted from now.
std::int64_t akhir_tunggu(std::int64_t gagal, std::int64_t tunggu_sampai, std::int64_t sekarang) {
    if (tunggu_sampai - sekarang > TUNGGU_TERPANJANG) return sekarang + tunggu_untuk(gagal);
    return tunggu_sampai;
}

// What an examined entry came to; the answer's words are chosen by the
// caller, which knows whether a PIN or a recovery code was entered.
struct Percobaan {
    enum class Putusan { Diterima, Menunggu, Salah };
    Putusan putusan = Putusan::Diterima;
    std::int64_t detik = 0;  // Menunggu: still to wait; Salah: the wait it earned (0 for none)
    std::int64_t gagal = 0;  // Salah: wrong entries in a row, this one counted
};

db::Hasil<Percobaan> catat_percobaan(db::Koneksi& k, std::int64_t gagal, std::int64_t tunggu_sampai, bool benar,
                                     std::int64_t sekarang) {
    if (std::int64_t akhir = akhir_tunggu(gagal, tunggu_sampai, sekarang); akhir != tunggu_sampai) {
        tunggu_sampai = akhir;
        LUMBIRA_COBA(tulis_percobaan(k, gagal, tunggu_sampai));
    }
    if (std::int64_t sisa = tunggu_sampai - sekarang; sisa > 0)
        return Percobaan{Percobaan::Putusan::Menunggu, sisa, gagal};
    if (benar) {
        LUMBIRA_COBA(tulis_percobaan(k, 0, 0));
        return Percobaan{};
    }
    std::int64_t n = gagal + 1;
    std::int64_t tunggu = tunggu_untuk(n);
    LUMBIRA_COBA(tulis_percobaan(k, n, tunggu > 0 ? sekarang + tunggu : 0));
    return Percobaan{Percobaan::Putusan::Salah, tunggu, n};
}

// `yang_salah` names what was entered: "PIN" or "Kode pemulihan".
db::Hasil<void> jawab_percobaan(const Percobaan& p, std::string_view yang_salah) {
    switch (p.putusan) {
        case Percobaan::Putusan::Diterima:
            return {};
        case Percobaan::Putusan::Menunggu:
            return db::gagal_validasi("Terlalu banyak percobaan salah. Coba lagi dalam " + std::to_string(p.detik) +
                                      " detik.");
        case Percobaan::Putusan::Salah:
            break;
    }
    std::string awal = std::string(yang_salah) + " salah. ";
    if (p.detik > 0)
        return db::gagal_validasi(awal + "Tunggu " + std::to_string(p.detik) + " detik sebelum mencoba lagi.");
    return db::gagal_validasi(awal + "Sisa " + std::to_string(5 - p.gagal) + " kali percobaan sebelum harus menunggu.");
}

}  // namespace

std::int64_t sisa_tunggu(const BarisKunciAplikasi& b, std::int64_t sekarang) {
    std::int64_t sisa = akhir_tunggu(b.gagal_berturut, b.tunggu_sampai, sekarang) - sekarang;
    return sisa >= 1 ? sisa : 0;
}

db::Hasil<void> catat_percobaan_pin(db::Koneksi& k, std::int64_t gagal, std::int64_t tunggu_sampai, bool benar,
                                    std::int64_t sekarang) {
    LUMBIRA_AMBIL(p, catat_percobaan(k, gagal, tunggu_sampai, benar, sekarang));
    return jawab_percobaan(p, "PIN");
}

namespace {

// Reading the counter, examining the entry and writing the new count are
// one write transaction (BEGIN IMMEDIATE): an entry of another process on
// the same folder waits for it and then reads the count it left, so no two
// entries are ever examined on the same count. A refused entry is an
// answer, not a failure: its count is committed with it.
template <class Cocok>
db::Hasil<void> periksa_entri(db::Koneksi& k, std::int64_t sekarang, std::string_view yang_salah, Cocok&& cocok) {
    LUMBIRA_AMBIL(tx, db::Transaksi::mulai(k));
    LUMBIRA_AMBIL(b, baris_wajib(k));
    // Only an entry the wait lets through is worth an Argon2 evaluation.
    bool benar = sisa_tunggu(b, sekarang) == 0 && cocok(b);
    LUMBIRA_AMBIL(p, catat_percobaan(k, b.gagal_berturut, b.tunggu_sampai, benar, sekarang));
    LUMBIRA_COBA(tx.commit());
    return jawab_percobaan(p, yang_salah);
}

}  // namespace

db::Hasil<void> verifikasi_pin(db::Koneksi& k, std::string_view pin, std::int64_t sekarang) {
    return periksa_entri(k, sekarang, "PIN", [&](const BarisKunciAplikasi& b) {
        return pin_enam_digit(pin) && cocok_argon2(b.pin_hash, pin);
    });
}

db::Hasil<std::string> aktifkan_pin(db::Koneksi& k, std::string_view pin, std::int64_t sekarang) {
    LUMBIRA_COBA(cek_pin_baru(pin));
    LUMBIRA_AMBIL(aktif, pin_aktif(k));
    if (aktif) return db::gagal_validasi("PIN sudah aktif. Gunakan Ubah PIN.");
    LUMBIRA_AMBIL(bahan, buat_bahan(pin));
    LUMBIRA_AMBIL(st, k.siapkan("INSERT INTO kunci_aplikasi (id, pin_hash, pemulihan_hash, diubah_pada) "
                                "VALUES (1, ?1, ?2, ?3)"));
    st.ikat_semua(bahan.hash_pin, bahan.hash_kode, db::teks_waktu_utc(sekarang));
    LUMBIRA_COBA(st.jalankan());
    return std::string(bahan.kode);
}

db::Hasil<void> ubah_pin(db::Koneksi& k, std::string_view lama, std::string_view baru, std::int64_t sekarang) {
    LUMBIRA_COBA(cek_pin_baru(baru));
    LUMBIRA_COBA(verifikasi_pin(k, lama, sekarang));
    LUMBIRA_AMBIL(hash, hash_argon2(baru));
    LUMBIRA_AMBIL(st, k.siapkan("UPDATE kunci_aplikasi SET pin_hash = ?1, diubah_pada = ?2 WHERE id = 1"));
    st.ikat_semua(hash, db::teks_waktu_utc(sekarang));
    return st.jalankan();
}

db::Hasil<void> matikan_pin(db::Koneksi& k, std::string_view pin, std::int64_t sekarang) {
    LUMBIRA_COBA(verifikasi_pin(k, pin, sekarang));
    return k.jalankan("DELETE FROM kunci_aplikasi WHERE id = 1");
}

db::Hasil<std::string> atur_ulang_pin(db::Koneksi& k, std::string_view kode, std::string_view baru,
                                      std::int64_t sekarang) {
    LUMBIRA_COBA(cek_pin_baru(baru));
    auto cocok_kode = [&](const BarisKunciAplikasi& b) {
        std::string normal = kode_pemulihan::normalkan_kode_pemulihan_pin(kode);
        bool benar = cocok_argon2(b.pemulihan_hash, normal);
        OPENSSL_cleanse(normal.data(), normal.size());
        return benar;
    };
    LUMBIRA_COBA(periksa_entri(k, sekarang, "Kode pemulihan", cocok_kode));
    LUMBIRA_AMBIL(bahan, buat_bahan(baru));
    LUMBIRA_AMBIL(st, k.siapkan("UPDATE kunci_aplikasi SET pin_hash = ?1, pemulihan_hash = ?2, diubah_pada = ?3 "
                                "WHERE id = 1"));
    st.ikat_semua(bahan.hash_pin, bahan.hash_kode, db::teks_waktu_utc(sekarang));
    LUMBIRA_COBA(st.jalankan());
    return std::string(bahan.kode);
}

db::Hasil<void> atur_kunci_otomatis(db::Koneksi& k, std::int64_t menit) {
    if (menit < 0 || menit > 240) return db::gagal_validasi("Waktu kunci otomatis tidak wajar.");
    LUMBIRA_COBA(baris_wajib(k));
    LUMBIRA_AMBIL(st, k.siapkan("UPDATE kunci_aplikasi SET kunci_otomatis_menit = ?1 WHERE id = 1"));
    st.ikat_semua(menit);
    return st.jalankan();
}

}  // namespace lumbira::repo::pin
