// Whether the PIN row of kunci_aplikasi exists, read at start-up and after a restore
// to decide whether the application opens locked.
#include "db/baris_pin.hpp"

namespace lumbira::db {

Hasil<std::optional<BarisKunciAplikasi>> baca_kunci_aplikasi(Koneksi& k) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT pin_hash, pemulihan_hash, kunci_otomatis_menit, gagal_berturut, "
                                "tunggu_sampai FROM kunci_aplikasi WHERE id = 1"));
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) return std::optional<BarisKunciAplikasi>{};
    BarisKunciAplikasi b;
    LUMBIRA_AMBIL(pin_hash, st.teks_ketat(0));
    LUMBIRA_AMBIL(pemulihan_hash, st.teks_ketat(1));
    LUMBIRA_AMBIL(menit, st.i64_ketat(2));
    LUMBIRA_AMBIL(gagal, st.i64_ketat(3));
    LUMBIRA_AMBIL(tunggu, st.i64_ketat(4));
    b.pin_hash = std::move(pin_hash);
    b.pemulihan_hash = std::move(pemulihan_hash);
    b.kunci_otomatis_menit = menit;
    b.gagal_berturut = gagal;
    b.tunggu_sampai = tunggu;
    return std::optional<BarisKunciAplikasi>(std::move(b));
}

Hasil<bool> pin_aktif(Koneksi& k) {
    LUMBIRA_AMBIL(b, baca_kunci_aplikasi(k));
    return b.has_value();
}

}  // namespace lumbira::db
