// The local government row that administers the school's funds and heads the documents
// sent to its education office, with its logo.
#include "repo/pemda.hpp"

#include "repo/sekolah.hpp"

namespace lumbira::repo::pemda {

namespace v = validasi;

namespace {
std::string rapi(std::string_view s) { return std::string(v::pangkas(s)); }
}  // namespace

db::Hasil<std::optional<ProfilPemda>> baca_profil_pemda(db::Koneksi& k) {
    // The column order is also the member order of ProfilPemda, which is filled by position below.
    // A column added in the middle shifts both. A missing row, the state before setup, is answered
    // as an empty optional.
    LUMBIRA_AMBIL(st, k.siapkan("SELECT tingkat, kode_wilayah, nama_pemda, nama_dinas, alamat_dinas, nama_bud, "
                                "alamat_bud, kota_ttd, logo FROM pemda WHERE id = 1"));
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) return std::optional<ProfilPemda>{};
    return std::optional<ProfilPemda>(ProfilPemda{st.teks(0), st.teks_opsional(1), st.teks(2), st.teks(3),
                                                  st.teks_opsional(4), st.teks_opsional(5), st.teks_opsional(6),
                                                  st.teks(7), st.teks_opsional(8)});
}

// Adds its messages to the caller's list and refuses nothing itself, so it can be combined with
// other checks. The logo is not looked at here; tulis_logo_pemda has its own check.
void periksa_profil_pemda(const ProfilPemda& p, v::DaftarPesan& pesan) {
    v::periksa_pilihan(pesan, "Tingkat pemda", p.tingkat, {"provinsi", "kabupaten", "kota"});
    // The expected level of the code follows from the kind of government: 1 for a province, 2
    // otherwise. An unknown kind also takes 2, but has already been given to the choice check
    // above.
    v::periksa_kode_wilayah(pesan, "wilayah pemda", v::rapikan_teks_opsional(p.kode_wilayah),
                            p.tingkat == "provinsi" ? 1 : 2);
    v::periksa_wajib(pesan, "Nama pemerintah daerah", p.nama_pemda);
    v::periksa_wajib(pesan, "Nama dinas", p.nama_dinas);
    v::periksa_wajib(pesan, "Kota tanda tangan dokumen dinas", p.kota_ttd);
}

db::Hasil<void> tulis_profil_pemda(db::Koneksi& k, const ProfilPemda& p, bool sisip) {
    // Both statements number the same eight values in the same order, so one bind call serves
    // either. Neither names the logo, so saving the profile leaves a stored logo as it was.
    const char* sql =
        sisip ? "INSERT INTO pemda (id, tingkat, kode_wilayah, nama_pemda, nama_dinas, alamat_dinas, nama_bud, "
                "alamat_bud, kota_ttd) VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"
              : "UPDATE pemda SET tingkat = ?1, kode_wilayah = ?2, nama_pemda = ?3, nama_dinas = ?4, "
                "alamat_dinas = ?5, nama_bud = ?6, alamat_bud = ?7, kota_ttd = ?8, "
                "diubah_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') WHERE id = 1";
    LUMBIRA_AMBIL(st, k.siapkan(sql));
    st.ikat_semua(p.tingkat, v::rapikan_teks_opsional(p.kode_wilayah), rapi(p.nama_pemda), rapi(p.nama_dinas),
                  v::rapikan_teks_opsional(p.alamat_dinas), v::rapikan_teks_opsional(p.nama_bud),
                  v::rapikan_teks_opsional(p.alamat_bud), rapi(p.kota_ttd));
    LUMBIRA_COBA(st.jalankan());
    // Reached with no changes when an update finds no row 1, which means that setup has not been
    // done.
    if (k.perubahan() == 0) return db::gagal_validasi(std::string(PESAN_BELUM_ADA));
    return {};
}

// The checked way to change an existing profile. It passes false for sisip, so it never creates
// the row.
db::Hasil<void> perbarui_profil_pemda(db::Koneksi& k, const ProfilPemda& p) {
    v::DaftarPesan pesan;
    periksa_profil_pemda(p, pesan);
    LUMBIRA_COBA(v::hasil_validasi(std::move(pesan)));
    return tulis_profil_pemda(k, p, false);
}

db::Hasil<void> tulis_logo_pemda(db::Koneksi& k, const std::optional<std::string>& logo) {
    // The check comes before the statement is prepared, so a refused logo leaves the stored one in
    // place.
    LUMBIRA_COBA(sekolah::periksa_data_url_logo(logo));
    LUMBIRA_AMBIL(st, k.siapkan("UPDATE pemda SET logo = ?1, diubah_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') "
                                "WHERE id = 1"));
    st.ikat_semua(logo);
    LUMBIRA_COBA(st.jalankan());
    // Before setup there is no row to hold the logo: say so rather than
    // answer success for a logo that was never stored.
    if (k.perubahan() == 0) return db::gagal_validasi(std::string(PESAN_BELUM_ADA));
    return {};
}

}  // namespace lumbira::repo::pemda
