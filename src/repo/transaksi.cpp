#include "repo/transaksi.hpp"

#include <cstdio>
#include <limits>

#include "repo/anggaran.hpp"
#include "repo/validasi.hpp"

namespace lumbira::repo::transaksi {

namespace {

std::int64_t negatif(std::int64_t n) {
    // Only rows with a positive amount reach the books; the guard keeps the
    // rule total for any input.
    return n == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -n;
}

bool muat_i64(__int128 v) {
    return v >= std::numeric_limits<std::int64_t>::min() && v <= std::numeric_limits<std::int64_t>::max();
}

}  // namespace

PerubahanSaldo hitung_perubahan_saldo(std::string_view jenis, const std::optional<std::string>& kas,
                                      std::int64_t nominal) {
    const bool tunai = kas && *kas == "tunai";
    auto ke_akun = [&](std::int64_t n) { return tunai ? PerubahanSaldo{n, 0} : PerubahanSaldo{0, n}; };
    if (jenis == "penerimaan_dana" || jenis == "pungut_pajak" || jenis == "bunga") return ke_akun(nominal);
    if (jenis == "belanja" || jenis == "setor_pajak" || jenis == "pengembalian") return ke_akun(negatif(nominal));
    if (jenis == "tarik_tunai") return {nominal, negatif(nominal)};
    if (jenis == "setor_tunai") return {negatif(nominal), nominal};
    return {};
}

db::Hasil<BukuKas> susun_buku_bulan(db::Koneksi& k, std::int64_t sumber_dana_id, std::int64_t tahun,
                                    std::uint32_t bulan) {
    if (bulan < 1 || bulan > 12) return db::gagal_validasi("Bulan tidak sah.");
    static constexpr int panjang[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int akhir = panjang[bulan - 1];
    if (bulan == 2 && ((tahun % 4 == 0 && tahun % 100 != 0) || tahun % 400 == 0)) akhir = 29;
    char mulai[48];
    char selesai[48];
    auto th = static_cast<long long>(tahun);
    std::snprintf(mulai, sizeof mulai, "%04lld-%02u-01", th, bulan);
    std::snprintf(selesai, sizeof selesai, "%04lld-%02u-%02d", th, bulan, akhir);
    return susun_buku_periode(k, sumber_dana_id, mulai, selesai);
}

db::Hasil<PetaBarisArkas> baca_baris_arkas_periode(db::Koneksi& k, std::int64_t sumber_dana_id,
                                                   std::string_view mulai, std::string_view selesai) {
    LUMBIRA_AMBIL(st, k.siapkan(sql::BARIS_ARKAS));
    st.ikat_semua(sumber_dana_id, mulai, selesai);
    PetaBarisArkas peta;
    for (;;) {
        LUMBIRA_AMBIL(ada, st.langkah());
        if (!ada) break;
        peta[st.i64(0)].push_back(
            BarisArkas{st.i64(1), st.teks(2), st.i64(3), st.teks_opsional(4), st.teks_opsional(5)});
    }
    return peta;
}

db::Hasil<BukuKas> susun_buku_periode(db::Koneksi& k, std::int64_t sumber_dana_id, std::string_view mulai,
                                      std::string_view selesai) {
    if (!validasi::tanggal_sah(mulai) || !validasi::tanggal_sah(selesai) || mulai > selesai)
        return db::gagal_validasi("Rentang tanggal tidak sah.");
    LUMBIRA_AMBIL(sumber, anggaran::baca_sumber_dana(k, sumber_dana_id));

    // Opening balances: every earlier active row, whatever its year. Summed
    // wide so that the order of the rows cannot matter; only the result must
    // fit in 64 bits.
    BukuKas buku;
    {
        __int128 tunai = sumber.saldo_awal_tunai;
        __int128 bank = sumber.saldo_awal_bank;
        LUMBIRA_AMBIL(st, k.siapkan(sql::SALDO_SEBELUM));
        st.ikat_semua(sumber_dana_id, mulai);
        for (;;) {
            LUMBIRA_AMBIL(ada, st.langkah());
            if (!ada) break;
            std::optional<std::string> kas = st.teks_opsional(1);
            auto u = hitung_perubahan_saldo(st.teks(0), kas, st.i64(2));
            tunai += u.tunai;
            bank += u.bank;
        }
        if (!muat_i64(tunai) || !muat_i64(bank))
            return db::gagal_validasi("Saldo awal per " + std::string(mulai) + " melebihi batas hitungan.");
        buku.saldo_awal_tunai = static_cast<std::int64_t>(tunai);
        buku.saldo_awal_bank = static_cast<std::int64_t>(bank);
    }

    LUMBIRA_AMBIL(peta, baca_baris_arkas_periode(k, sumber_dana_id, mulai, selesai));

    LUMBIRA_AMBIL(st, k.siapkan(sql::BARIS));
    st.ikat_semua(sumber_dana_id, mulai, selesai);
    std::int64_t saldo_tunai = buku.saldo_awal_tunai;
    std::int64_t saldo_bank = buku.saldo_awal_bank;
    for (;;) {
        LUMBIRA_AMBIL(ada, st.langkah());
        if (!ada) break;
        BarisBuku& b = buku.baris.emplace_back();
        b.id = st.i64(0);
        b.tanggal = st.teks(1);
        b.jenis = st.teks(2);
        b.kas = st.teks_opsional(3);
        b.nominal = st.i64(4);
        b.no_bukti = st.teks_opsional(5);
        b.uraian = st.teks(6);
        b.kode_kegiatan = st.teks_opsional(7);
        b.nama_kegiatan = st.teks_opsional(8);
        b.kode_rekening = st.teks_opsional(9);
        b.nama_rekening = st.teks_opsional(10);
        b.jenis_pajak = st.teks_opsional(11);
        b.asal = st.teks(12);
        b.dibatalkan_pada = st.teks_opsional(13);
        b.alasan_batal = st.teks_opsional(14);
        b.ada_spj = st.i64(15) != 0;
        b.induk_id = st.i64_opsional(16);
        if (!b.dibatalkan_pada) {
            auto u = hitung_perubahan_saldo(b.jenis, b.kas, b.nominal);
            b.ubah_tunai = u.tunai;
            b.ubah_bank = u.bank;
        }
        if (__builtin_add_overflow(saldo_tunai, b.ubah_tunai, &saldo_tunai) ||
            __builtin_add_overflow(saldo_bank, b.ubah_bank, &saldo_bank))
            return db::gagal_validasi("Saldo berjalan melebihi batas hitungan pada transaksi " + std::to_string(b.id) +
                                      " tanggal " + b.tanggal + ".");
        b.saldo_tunai = saldo_tunai;
        b.saldo_bank = saldo_bank;
        if (auto it = peta.find(b.id); it != peta.end()) {
            b.baris_arkas = std::move(it->second);
            peta.erase(it);
        }
    }
    buku.saldo_akhir_tunai = saldo_tunai;
    buku.saldo_akhir_bank = saldo_bank;
    return buku;
}

}  // namespace lumbira::repo::transaksi
