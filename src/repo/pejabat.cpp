// Officials and their periods of office: who holds a role on a given date, adding a holder,
// correcting a row and the guarded delete.
#include "repo/pejabat.hpp"

namespace lumbira::repo::pejabat {

namespace v = validasi;

namespace {

// SQLite's extended code for a broken UNIQUE rule (19 + 8 * 256). The plain constraint code 19
// would not do, since NOT NULL and CHECK failures share it.
constexpr int SQLITE_CONSTRAINT_UNIQUE_ = 2067;

// Read by index next to PERAN_PEJABAT, so both arrays must keep the same length and order: a role
// added or moved there needs the same change here, or messages name the wrong office.
constexpr std::string_view LABEL_PERAN[] = {"pimpinan satuan pendidikan",
                                            "bendahara",
                                            "pengurus barang",
                                            "ketua komite",
                                            "kepala dinas",
                                            "PPK-SKPD",
                                            "bendahara SKPD",
                                            "kuasa BUD"};

std::string rapi(std::string_view s) { return std::string(v::pangkas(s)); }

// Tells a UNIQUE clash, which the user can correct, from other database errors, which the saves
// pass on unchanged. The kind is tested first, so sql() is read only for an SQL error.
bool bentrok_tanggal(const db::GalatAplikasi& g) {
    return g.jenis() == db::GalatAplikasi::Jenis::Sql && g.sql().kode == SQLITE_CONSTRAINT_UNIQUE_;
}

std::string pesan_bentrok(const Pejabat& p) {
    return "Sudah ada " + std::string(label_peran_pejabat(p.peran)) + " yang mulai menjabat pada tanggal " +
           p.berlaku_mulai + ".";
}

// Reads the row the statement stands on, by position: the indexes follow KOLOM. Only nip may be
// NULL.
Pejabat baca_baris(const db::Pernyataan& st) {
    return Pejabat{st.i64(0), st.teks(1), st.teks(2), st.teks_opsional(3), st.teks(4), st.teks(5)};
}

// Shared by the two reads that use baca_baris; a column added or moved here must be matched there.
constexpr std::string_view KOLOM = "id, peran, nama, nip, jabatan, berlaku_mulai";

}  // namespace

// Also called with roles that have not passed the check, hence the fallback in place of an error.
// "bendahara_skpd" sits at index 6 and gives "bendahara SKPD".
std::string_view label_peran_pejabat(std::string_view peran) {
    for (std::size_t i = 0; i < std::size(PERAN_PEJABAT); ++i)
        if (PERAN_PEJABAT[i] == peran) return LABEL_PERAN[i];
    return "pejabat";
}

void periksa_pejabat(const Pejabat& p, v::DaftarPesan& pesan) {
    // Taken before the role is checked: an unknown role still gets readable messages, such as
    // "Nama pejabat".
    auto label = std::string(label_peran_pejabat(p.peran));
    v::periksa_pilihan(pesan, "Peran pejabat", p.peran, PERAN_PEJABAT);
    v::periksa_wajib(pesan, "Nama " + label, p.nama);
    v::periksa_wajib(pesan, "Jabatan " + label, p.jabatan);
    // The digits are counted on the same tidied form that the saves bind, so the text checked is
    // the text stored.
    v::periksa_digit(pesan, "NIP " + label, v::rapikan_nomor_opsional(p.nip), {18});
    v::periksa_tanggal(pesan, "Tanggal mulai menjabat " + label, p.berlaku_mulai);
}

db::Hasil<std::int64_t> tambah_baris_pejabat(db::Koneksi& k, const Pejabat& p) {
    v::DaftarPesan pesan;
    periksa_pejabat(p, pesan);
    LUMBIRA_COBA(v::hasil_validasi(std::move(pesan)));
    LUMBIRA_AMBIL(st, k.siapkan("INSERT INTO pejabat (peran, nama, nip, jabatan, berlaku_mulai) "
                                "VALUES (?1, ?2, ?3, ?4, ?5)"));
    st.ikat_semua(p.peran, rapi(p.nama), v::rapikan_nomor_opsional(p.nip), rapi(p.jabatan), p.berlaku_mulai);
    // Handled by hand rather than with LUMBIRA_COBA, because a UNIQUE clash has to become a
    // message about the start date.
    if (auto r = st.jalankan(); !r) {
        if (bentrok_tanggal(r.error())) return db::gagal_validasi(pesan_bentrok(p));
        return std::unexpected(std::move(r).error());
    }
    return k.id_terakhir();
}

db::Hasil<void> ubah_baris_pejabat(db::Koneksi& k, const Pejabat& p) {
    if (!p.id) return db::gagal_validasi("Data pejabat tidak dikenal.");
    v::DaftarPesan pesan;
    periksa_pejabat(p, pesan);
    LUMBIRA_COBA(v::hasil_validasi(std::move(pesan)));
    // The role is a condition, not a new value: an id paired with another role matches no row and
    // is answered as not found.
    LUMBIRA_AMBIL(st, k.siapkan("UPDATE pejabat SET nama = ?1, nip = ?2, jabatan = ?3, berlaku_mulai = ?4, "
                                "diubah_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') WHERE id = ?5 AND peran = ?6"));
    st.ikat_semua(rapi(p.nama), v::rapikan_nomor_opsional(p.nip), rapi(p.jabatan), p.berlaku_mulai, *p.id, p.peran);
    if (auto r = st.jalankan(); !r) {
        if (bentrok_tanggal(r.error())) return db::gagal_validasi(pesan_bentrok(p));
        return std::unexpected(std::move(r).error());
    }
    // An UPDATE that matches nothing still succeeds in SQL; only the change count shows that the
    // row is missing.
    if (k.perubahan() == 0) return db::gagal_validasi("Data pejabat tidak ditemukan.");
    return {};
}

db::Hasil<void> hapus_baris_pejabat(db::Koneksi& k, std::int64_t id) {
    // The count and the delete form one unit, so two deletions can never
    // both see "two heads" and leave none.
    LUMBIRA_AMBIL(tx, db::Transaksi::mulai(k));
    LUMBIRA_AMBIL(baca, k.siapkan("SELECT peran FROM pejabat WHERE id = ?1"));
    baca.ikat_semua(id);
    LUMBIRA_AMBIL(ada, baca.langkah());
    if (!ada) return db::gagal_validasi("Data pejabat tidak ditemukan.");
    auto peran = baca.teks(0);
    // Only these two roles are guarded; the last holder of any other role can be deleted. The
    // count takes in every row of the role whatever its start date, so a future successor is
    // enough: with two rows one may go, with one the delete is refused.
    if (peran == "kepala_sekolah" || peran == "bendahara") {
        LUMBIRA_AMBIL(hitung, k.siapkan("SELECT count(*) FROM pejabat WHERE peran = ?1"));
        hitung.ikat_semua(peran);
        LUMBIRA_AMBIL(baris, hitung.langkah());
        if (!baris || hitung.i64(0) < 2)
            return db::gagal_validasi("Data " + std::string(label_peran_pejabat(peran)) +
                                      " tidak bisa dihapus karena hanya satu-satunya. Perbaiki datanya, atau catat "
                                      "pejabat pengganti dulu.");
    }
    LUMBIRA_AMBIL(hapus, k.siapkan("DELETE FROM pejabat WHERE id = ?1"));
    hapus.ikat_semua(id);
    LUMBIRA_COBA(hapus.jalankan());
    return tx.commit();
}

db::Hasil<std::vector<Pejabat>> daftar_pejabat(db::Koneksi& k) {
    LUMBIRA_AMBIL(st,
                  k.siapkan("SELECT " + std::string(KOLOM) + " FROM pejabat ORDER BY peran ASC, berlaku_mulai DESC"));
    return st.kumpulkan(baca_baris);
}

db::Hasil<std::optional<Pejabat>> cari_pejabat_berlaku(db::Koneksi& k, std::string_view peran,
                                                       std::string_view tanggal) {
    // The latest start not after the date wins, and the start day itself counts. With starts
    // 2023-01-01 and 2024-07-01, the date 2024-03-15 finds the first row. The comparison is on
    // text, so it follows the calendar only for year-first dates of fixed width.
    LUMBIRA_AMBIL(st, k.siapkan("SELECT " + std::string(KOLOM) +
                                " FROM pejabat WHERE peran = ?1 AND berlaku_mulai <= ?2 "
                                "ORDER BY berlaku_mulai DESC LIMIT 1"));
    st.ikat_semua(peran, tanggal);
    LUMBIRA_AMBIL(ada, st.langkah());
    // Nobody in office yet is a successful, empty answer, not an error.
    if (!ada) return std::optional<Pejabat>{};
    return std::optional<Pejabat>(baca_baris(st));
}

}  // namespace lumbira::repo::pejabat
