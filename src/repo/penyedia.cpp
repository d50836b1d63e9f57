// The shops and firms the school buys from: checks, search, save and the inactive switch.
#include "repo/penyedia.hpp"

#include "repo/validasi.hpp"

namespace lumbira::repo::penyedia {

namespace v = validasi;

db::Hasil<std::vector<Penyedia>> cari_penyedia(db::Koneksi& k, std::string_view cari, bool termasuk_nonaktif) {
    // instr looks for the literal text, so "%" and "_" in a search have no special meaning as they
    // would with LIKE. An empty ?1 is found in every name and lists all rows. When ?2 is true the
    // first condition passes inactive rows too, sorted after the active ones.
    LUMBIRA_AMBIL(st, k.siapkan(R"(SELECT id, nama, pemilik, jabatan_pemilik, alamat, telepon, npwp, pkp, bank,
        no_rekening, aktif FROM penyedia
        WHERE (?2 OR aktif = 1)
          AND (instr(lower(nama), ?1) > 0 OR instr(lower(coalesce(pemilik, '')), ?1) > 0
               OR instr(lower(coalesce(alamat, '')), ?1) > 0 OR instr(lower(coalesce(npwp, '')), ?1) > 0)
        ORDER BY aktif DESC, nama COLLATE NOCASE, id)"));
    st.ikat_semua(v::teks_cari(cari), termasuk_nonaktif);
    return st.kumpulkan([](const db::Pernyataan& b) {
        // Read by position, in the order of the SELECT and of the struct's members; pkp (7) and
        // aktif (10) are integers turned into bool.
        return Penyedia{b.i64(0),           b.teks(1),          b.teks_opsional(2), b.teks_opsional(3),
                        b.teks_opsional(4), b.teks_opsional(5), b.teks_opsional(6), b.i64(7) != 0,
                        b.teks_opsional(8), b.teks_opsional(9), b.i64(10) != 0};
    });
}

db::Hasil<std::int64_t> tulis_penyedia(db::Koneksi& k, const Penyedia& p) {
    // Tidied once and used for both the digit check and the bind, so the stored number is the one
    // that was checked.
    auto npwp = v::rapikan_nomor_opsional(p.npwp);
    v::DaftarPesan pesan;
    v::periksa_wajib(pesan, "Nama penyedia", p.nama);
    v::periksa_digit(pesan, "NPWP", npwp, {15, 16});
    // Only an NPWP that was not given at all; a malformed one already has its message.
    if (p.pkp && !v::rapikan_teks_opsional(p.npwp)) pesan.emplace_back("Penyedia PKP wajib punya NPWP.");
    LUMBIRA_COBA(v::hasil_validasi(std::move(pesan)));

    // Both statements use ten parameters, so the one bind call below fits either. An insert has no
    // use for the id, so it names ?10 in a condition that holds whenever p.id is empty; this is
    // why it selects its values instead of using VALUES. Neither statement sets aktif, which only
    // setel_aktif_penyedia changes.
    const char* sql = p.id ? "UPDATE penyedia SET nama = ?1, pemilik = ?2, jabatan_pemilik = ?3, alamat = ?4, "
                             "telepon = ?5, npwp = ?6, pkp = ?7, bank = ?8, no_rekening = ?9, "
                             "diubah_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') WHERE id = ?10"
                           : "INSERT INTO penyedia (nama, pemilik, jabatan_pemilik, alamat, telepon, npwp, pkp, bank, "
                             "no_rekening) SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9 WHERE ?10 IS NULL";
    LUMBIRA_AMBIL(st, k.siapkan(sql));
    st.ikat_semua(std::string(v::pangkas(p.nama)), v::rapikan_teks_opsional(p.pemilik),
                  v::rapikan_teks_opsional(p.jabatan_pemilik), v::rapikan_teks_opsional(p.alamat),
                  v::rapikan_teks_opsional(p.telepon), npwp, p.pkp, v::rapikan_teks_opsional(p.bank),
                  v::rapikan_nomor_opsional(p.no_rekening), p.id);
    LUMBIRA_COBA(st.jalankan());
    // The new id belongs to the connection's last insert, so it must be read before anything else
    // is inserted through k.
    if (!p.id) return k.id_terakhir();
    // No changed row means that the given id does not exist.
    if (k.perubahan() == 0) return db::gagal_validasi("Data penyedia tidak ditemukan.");
    return *p.id;
}

db::Hasil<void> setel_aktif_penyedia(db::Koneksi& k, std::int64_t id, bool aktif) {
    LUMBIRA_AMBIL(st, k.siapkan("UPDATE penyedia SET aktif = ?2, "
                                "diubah_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') WHERE id = ?1"));
    st.ikat_semua(id, aktif);
    LUMBIRA_COBA(st.jalankan());
    // SQLite counts matched rows even when the value stays the same, so switching an inactive
    // provider off again succeeds; zero means an unknown id.
    if (k.perubahan() == 0) return db::gagal_validasi("Data penyedia tidak ditemukan.");
    return {};
}

}  // namespace lumbira::repo::penyedia
