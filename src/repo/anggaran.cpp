// Fund sources of a budget year with their ceilings and opening balances: checks, save,
// read and list (they are never deleted, only switched inactive).
#include "repo/anggaran.hpp"

#include "repo/pesan.hpp"
#include "repo/transaksi.hpp"
#include "repo/validasi.hpp"

namespace lumbira::repo::anggaran {

namespace {

// SQLite's extended result code for a UNIQUE clash: 19 (SQLITE_CONSTRAINT) + 8 * 256 = 2067. The
// comparison with it needs the extended code; the primary code alone would be 19 and would not
// match.
constexpr int SQLITE_CONSTRAINT_UNIQUE_ = 2067;
constexpr const char* TIDAK_DITEMUKAN = "Sumber dana tidak ditemukan.";

// The order here is a contract with baca_baris, which reads by position: id is 0, aktif is 8. A
// column added or moved must change in both places, or values land in the wrong fields.
constexpr const char* KOLOM = "id, tahun, nama, jenis, skema, pagu, saldo_awal_tunai, saldo_awal_bank, aktif";

// Needs a statement already standing on a row selected with KOLOM.
SumberDana baca_baris(const db::Pernyataan& st) {
    SumberDana s;
    s.id = st.i64(0);
    s.tahun = st.i64(1);
    s.nama = st.teks(2);
    s.jenis = st.teks(3);
    s.skema = st.teks(4);
    // A NULL ceiling stays an empty optional, so "no ceiling given" remains distinct from a
    // ceiling of 0.
    s.pagu = st.i64_opsional(5);
    s.saldo_awal_tunai = st.i64(6);
    s.saldo_awal_bank = st.i64(7);
    s.aktif = st.i64(8) != 0;
    return s;
}

}  // namespace

// Insert and update both route their failures through here. The name is quoted trimmed, as
// tulis_sumber_dana stores it.
db::GalatAplikasi pesan_sumber_dana_ganda(db::GalatAplikasi galat, const SumberDana& s) {
    if (galat.jenis() == db::GalatAplikasi::Jenis::Sql && galat.sql().kode == SQLITE_CONSTRAINT_UNIQUE_)
        return db::GalatAplikasi::validasi("Sumber dana \"" + pesan::cuplik(validasi::pangkas(s.nama)) + "\" tahun " +
                                           std::to_string(s.tahun) + " sudah ada.");
    return galat;
}

db::Hasil<std::int64_t> tulis_sumber_dana(db::Koneksi& k, const SumberDana& s) {
    // Messages are gathered first, so the user sees the problems of several fields at once; no SQL
    // runs until the list has been judged.
    validasi::DaftarPesan p;
    if (s.tahun < 2000 || s.tahun > 2100) p.push_back("Tahun anggaran tidak wajar.");
    validasi::periksa_wajib(p, "Nama sumber dana", s.nama);
    validasi::periksa_pilihan(p, "Jenis dana", s.jenis, {"bos", "bop_paud", "bop_kesetaraan", "lainnya"});
    validasi::periksa_pilihan(p, "Skema", s.skema, {"reguler", "kinerja", "afirmasi", "lainnya"});
    // The two amount checks form one chain and add at most one message: with a negative opening
    // balance, a ceiling above the limit is not reported until the next try. An absent ceiling
    // skips both.
    if ((s.pagu && *s.pagu < 0) || s.saldo_awal_tunai < 0 || s.saldo_awal_bank < 0)
        p.push_back("Pagu dan saldo awal tidak boleh negatif.");
    // Like every amount: the front end holds no larger one exactly, and the
    // books would overflow adding to it.
    else if ((s.pagu && *s.pagu > transaksi::NOMINAL_MAKS) || s.saldo_awal_tunai > transaksi::NOMINAL_MAKS ||
             s.saldo_awal_bank > transaksi::NOMINAL_MAKS)
        p.push_back("Pagu dan saldo awal melebihi batas Rp " + pesan::format_rupiah(transaksi::NOMINAL_MAKS) + ".");
    LUMBIRA_COBA(validasi::hasil_validasi(std::move(p)));

    std::string nama(validasi::pangkas(s.nama));
    if (s.id) {
        // EXISTS yields one row holding 0 or 1 even for an unknown id, so a missing fund source is
        // only noticed by the next query.
        LUMBIRA_AMBIL(cek, k.siapkan("SELECT EXISTS (SELECT 1 FROM transaksi WHERE sumber_dana_id = ?1)"));
        cek.ikat_i64(1, *s.id);
        LUMBIRA_AMBIL(b1, cek.langkah());
        bool ada_transaksi = b1 && cek.i64(0) != 0;
        LUMBIRA_AMBIL(lama, k.siapkan("SELECT tahun FROM sumber_dana WHERE id = ?1"));
        lama.ikat_i64(1, *s.id);
        LUMBIRA_AMBIL(b2, lama.langkah());
        // Without this check an UPDATE on an unknown id would change zero rows and still succeed,
        // and the caller would get back an id that does not exist.
        if (!b2) return db::gagal_validasi(TIDAK_DITEMUKAN);
        // Only a changed year is refused: with transactions present, 2024 to 2025 fails, while a
        // new name or ceiling under 2024 still saves.
        if (lama.i64(0) != s.tahun && ada_transaksi)
            return db::gagal_validasi("Tahun sumber dana tidak bisa diubah karena sudah ada transaksinya.");
        LUMBIRA_AMBIL(ubah, k.siapkan("UPDATE sumber_dana SET tahun = ?1, nama = ?2, jenis = ?3, skema = ?4, "
                                      "pagu = ?5, saldo_awal_tunai = ?6, saldo_awal_bank = ?7, aktif = ?8, "
                                      "diubah_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') WHERE id = ?9"));
        ubah.ikat_semua(s.tahun, nama, s.jenis, s.skema, s.pagu, s.saldo_awal_tunai, s.saldo_awal_bank, s.aktif, *s.id);
        if (auto r = ubah.jalankan(); !r) return std::unexpected(pesan_sumber_dana_ganda(std::move(r).error(), s));
        return *s.id;
    }
    LUMBIRA_AMBIL(tambah, k.siapkan("INSERT INTO sumber_dana (tahun, nama, jenis, skema, pagu, saldo_awal_tunai, "
                                    "saldo_awal_bank, aktif) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
    tambah.ikat_semua(s.tahun, nama, s.jenis, s.skema, s.pagu, s.saldo_awal_tunai, s.saldo_awal_bank, s.aktif);
    if (auto r = tambah.jalankan(); !r) return std::unexpected(pesan_sumber_dana_ganda(std::move(r).error(), s));
    // Read straight after the insert, since another insert on this connection would replace the
    // value.
    return k.id_terakhir();
}

db::Hasil<SumberDana> baca_sumber_dana(db::Koneksi& k, std::int64_t id) {
    LUMBIRA_AMBIL(st, k.siapkan(std::string("SELECT ") + KOLOM + " FROM sumber_dana WHERE id = ?1"));
    st.ikat_i64(1, id);
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) return db::gagal_validasi(TIDAK_DITEMUKAN);
    return baca_baris(st);
}

// A year without fund sources gives an empty list, not an error. Inactive rows are included, after
// the active ones because aktif is stored as 1 or 0.
db::Hasil<std::vector<SumberDana>> daftar_sumber_dana_tahun(db::Koneksi& k, std::int64_t tahun) {
    LUMBIRA_AMBIL(
        st, k.siapkan(std::string("SELECT ") + KOLOM + " FROM sumber_dana WHERE tahun = ?1 ORDER BY aktif DESC, id"));
    st.ikat_i64(1, tahun);
    return st.kumpulkan(baca_baris);
}

}  // namespace lumbira::repo::anggaran
