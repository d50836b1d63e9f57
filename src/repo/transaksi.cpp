#include "repo/transaksi.hpp"

#include <sqlite3.h>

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

db::Hasil<std::pair<std::string, std::string>> rentang_bulan(std::int64_t tahun, std::uint32_t bulan) {
    if (bulan < 1 || bulan > 12) return db::gagal_validasi("Bulan tidak sah.");
    static constexpr int panjang[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int akhir = panjang[bulan - 1];
    if (bulan == 2 && ((tahun % 4 == 0 && tahun % 100 != 0) || tahun % 400 == 0)) akhir = 29;
    char mulai[48];
    char selesai[48];
    auto th = static_cast<long long>(tahun);
    std::snprintf(mulai, sizeof mulai, "%04lld-%02u-01", th, bulan);
    std::snprintf(selesai, sizeof selesai, "%04lld-%02u-%02d", th, bulan, akhir);
    return std::pair<std::string, std::string>{mulai, selesai};
}

db::Hasil<BukuKas> susun_buku_bulan(db::Koneksi& k, std::int64_t sumber_dana_id, std::int64_t tahun,
                                    std::uint32_t bulan) {
    LUMBIRA_AMBIL(rentang, rentang_bulan(tahun, bulan));
    return susun_buku_periode(k, sumber_dana_id, rentang.first, rentang.second);
}

db::Hasil<PetaBarisArkas> baca_baris_arkas_periode(db::Koneksi& k, std::int64_t sumber_dana_id, std::string_view mulai,
                                                   std::string_view selesai) {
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

namespace {

// Refills a text in place, keeping its buffer: a book of thousands of rows
// then allocates only for the longest text seen so far.
void isi_teks(const db::Pernyataan& st, int kolom, std::string& ke) {
    const unsigned char* p = sqlite3_column_text(st.mentah(), kolom);
    if (!p) {
        ke.clear();
        return;
    }
    ke.assign(reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(st.mentah(), kolom)));
}

void isi_teks(const db::Pernyataan& st, int kolom, std::optional<std::string>& ke) {
    if (sqlite3_column_type(st.mentah(), kolom) == SQLITE_NULL) {
        ke.reset();
        return;
    }
    if (!ke) ke.emplace();
    isi_teks(st, kolom, *ke);
}

}  // namespace

db::Hasil<SaldoBuku> jelajahi_buku_periode(db::Koneksi& k, std::int64_t sumber_dana_id, std::string_view mulai,
                                           std::string_view selesai, const TerimaSaldo& awal,
                                           const TerimaBaris& terima) {
    if (!validasi::tanggal_sah(mulai) || !validasi::tanggal_sah(selesai) || mulai > selesai)
        return db::gagal_validasi("Rentang tanggal tidak sah.");
    LUMBIRA_AMBIL(sumber, anggaran::baca_sumber_dana(k, sumber_dana_id));

    // Opening balances: every earlier active row, whatever its year. Summed
    // wide so that the order of the rows cannot matter; only the result must
    // fit in 64 bits.
    SaldoBuku saldo;
    {
        __int128 tunai = sumber.saldo_awal_tunai;
        __int128 bank = sumber.saldo_awal_bank;
        LUMBIRA_AMBIL(st, k.siapkan(sql::SALDO_SEBELUM));
        st.ikat_semua(sumber_dana_id, mulai);
        std::string jenis;
        std::optional<std::string> kas;
        for (;;) {
            LUMBIRA_AMBIL(ada, st.langkah());
            if (!ada) break;
            isi_teks(st, 0, jenis);
            isi_teks(st, 1, kas);
            auto u = hitung_perubahan_saldo(jenis, kas, st.i64(2));
            tunai += u.tunai;
            bank += u.bank;
        }
        if (!muat_i64(tunai) || !muat_i64(bank))
            return db::gagal_validasi("Saldo awal per " + std::string(mulai) + " melebihi batas hitungan.");
        saldo = {static_cast<std::int64_t>(tunai), static_cast<std::int64_t>(bank)};
    }
    awal(saldo);

    LUMBIRA_AMBIL(peta, baca_baris_arkas_periode(k, sumber_dana_id, mulai, selesai));

    LUMBIRA_AMBIL(st, k.siapkan(sql::BARIS));
    st.ikat_semua(sumber_dana_id, mulai, selesai);
    BarisBuku b;
    for (;;) {
        LUMBIRA_AMBIL(ada, st.langkah());
        if (!ada) break;
        b.id = st.i64(0);
        isi_teks(st, 1, b.tanggal);
        isi_teks(st, 2, b.jenis);
        isi_teks(st, 3, b.kas);
        b.nominal = st.i64(4);
        isi_teks(st, 5, b.no_bukti);
        isi_teks(st, 6, b.uraian);
        isi_teks(st, 7, b.kode_kegiatan);
        isi_teks(st, 8, b.nama_kegiatan);
        isi_teks(st, 9, b.kode_rekening);
        isi_teks(st, 10, b.nama_rekening);
        isi_teks(st, 11, b.jenis_pajak);
        isi_teks(st, 12, b.asal);
        isi_teks(st, 13, b.dibatalkan_pada);
        isi_teks(st, 14, b.alasan_batal);
        b.ada_spj = st.i64(15) != 0;
        b.induk_id = st.i64_opsional(16);
        PerubahanSaldo u;
        if (!b.dibatalkan_pada) u = hitung_perubahan_saldo(b.jenis, b.kas, b.nominal);
        b.ubah_tunai = u.tunai;
        b.ubah_bank = u.bank;
        if (__builtin_add_overflow(saldo.tunai, b.ubah_tunai, &saldo.tunai) ||
            __builtin_add_overflow(saldo.bank, b.ubah_bank, &saldo.bank))
            return db::gagal_validasi("Saldo berjalan melebihi batas hitungan pada transaksi " + std::to_string(b.id) +
                                      " tanggal " + b.tanggal + ".");
        b.saldo_tunai = saldo.tunai;
        b.saldo_bank = saldo.bank;
        b.baris_arkas.clear();
        if (auto it = peta.find(b.id); it != peta.end()) {
            b.baris_arkas = std::move(it->second);
            peta.erase(it);
        }
        terima(b);
    }
    return saldo;
}

db::Hasil<BukuKas> susun_buku_periode(db::Koneksi& k, std::int64_t sumber_dana_id, std::string_view mulai,
                                      std::string_view selesai) {
    BukuKas buku;
    LUMBIRA_AMBIL(akhir, jelajahi_buku_periode(
                             k, sumber_dana_id, mulai, selesai,
                             [&](const SaldoBuku& s) {
                                 buku.saldo_awal_tunai = s.tunai;
                                 buku.saldo_awal_bank = s.bank;
                             },
                             [&](const BarisBuku& b) { buku.baris.push_back(b); }));
    buku.saldo_akhir_tunai = akhir.tunai;
    buku.saldo_akhir_bank = akhir.bank;
    return buku;
}

}  // namespace lumbira::repo::transaksi
