// The school profile and its pictures. The profile is checked as a whole
// (every broken rule reported at once) and written by one statement, so
// the audit trigger records exactly one change per save.
#include "repo/sekolah.hpp"

namespace lumbira::repo::sekolah {

namespace v = validasi;

namespace {

// Order matters here: baca_profil_sekolah reads these 18 columns by position 0 to 17, and the
// insert in tulis_profil_sekolah binds them as ?1 to ?18. The UPDATE there spells out the same
// order by hand. A column added or moved must change in all these places, or values land in the
// wrong field without an error.
constexpr std::string_view KOLOM_PROFIL =
    "npsn, nama, bentuk, status, alamat, desa, kode_kecamatan, kecamatan, kode_kabkota, kabupaten, "
    "kode_provinsi, provinsi, kode_pos, telepon, email, bank, no_rekening, kode_surat";

std::string rapi(std::string_view s) { return std::string(v::pangkas(s)); }

// An UPDATE whose WHERE matches no row still succeeds in SQLite, so the change count is what
// reveals a missing school row. Ask right after the UPDATE has run, before another write on the
// connection replaces the count.
bool sebelum_setup(db::Koneksi& k) { return k.perubahan() == 0; }

}  // namespace

// The prefix is compared byte for byte, so "data:image/jpg;base64," is refused while
// "data:image/jpeg;base64," passes. The text after the comma is not examined here.
bool bentuk_data_url_sah(std::string_view teks) {
    return teks.starts_with("data:image/png;base64,") || teks.starts_with("data:image/jpeg;base64,") ||
           teks.starts_with("data:image/webp;base64,");
}

// A missing row is a normal answer, an empty optional inside a successful result; a failed result
// means the query itself failed.
db::Hasil<std::optional<ProfilSekolah>> baca_profil_sekolah(db::Koneksi& k) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT " + std::string(KOLOM_PROFIL) + ", logo FROM sekolah WHERE id = 1"));
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) return std::optional<ProfilSekolah>{};
    ProfilSekolah p;
    // The indexes follow KOLOM_PROFIL, and logo is 18 because the SELECT appends it after that
    // list.
    p.npsn = st.teks(0);
    p.nama = st.teks(1);
    p.bentuk = st.teks(2);
    p.status = st.teks(3);
    p.alamat = st.teks(4);
    p.desa = st.teks_opsional(5);
    p.kode_kecamatan = st.teks_opsional(6);
    p.kecamatan = st.teks(7);
    p.kode_kabkota = st.teks_opsional(8);
    p.kabupaten = st.teks(9);
    p.kode_provinsi = st.teks_opsional(10);
    p.provinsi = st.teks(11);
    p.kode_pos = st.teks_opsional(12);
    p.telepon = st.teks_opsional(13);
    p.email = st.teks_opsional(14);
    p.bank = st.teks_opsional(15);
    p.no_rekening = st.teks_opsional(16);
    p.kode_surat = st.teks_opsional(17);
    p.logo = st.teks_opsional(18);
    return std::optional<ProfilSekolah>(std::move(p));
}

// Works on the raw input but passes the optional fields through the same tidying functions as the
// write, so the form that is checked is the form that would be stored.
void periksa_profil_sekolah(const ProfilSekolah& p, v::DaftarPesan& pesan) {
    auto npsn = v::pangkas(p.npsn);
    v::periksa_wajib(pesan, "NPSN", npsn);
    // An empty NPSN has already drawn the "required" message, so the eight-digit check is skipped
    // to keep it from being reported twice.
    if (!npsn.empty()) v::periksa_digit(pesan, "NPSN", std::string(npsn), {8});
    v::periksa_wajib(pesan, "Nama satuan pendidikan", p.nama);
    // The form and the status are passed as sent, because the write stores these two without
    // trimming.
    v::periksa_pilihan(pesan, "Bentuk satuan pendidikan", p.bentuk, BENTUK_SEKOLAH);
    v::periksa_pilihan(pesan, "Status", p.status, {"negeri", "swasta"});
    v::periksa_wajib(pesan, "Alamat", p.alamat);
    v::periksa_wajib(pesan, "Kecamatan", p.kecamatan);
    v::periksa_wajib(pesan, "Kabupaten/kota", p.kabupaten);
    v::periksa_wajib(pesan, "Provinsi", p.provinsi);
    v::periksa_kode_wilayah(pesan, "provinsi", v::rapikan_teks_opsional(p.kode_provinsi), 1);
    v::periksa_kode_wilayah(pesan, "kabupaten/kota", v::rapikan_teks_opsional(p.kode_kabkota), 2);
    v::periksa_kode_wilayah(pesan, "kecamatan", v::rapikan_teks_opsional(p.kode_kecamatan), 3);
    v::periksa_digit(pesan, "Kode pos", v::rapikan_teks_opsional(p.kode_pos), {5});
}

// Both statements number their parameters alike, so one bind list serves either. The logo is in
// neither: p.logo is ignored and a profile save leaves the stored logo alone. The change time is
// set by the UPDATE branch.
db::Hasil<void> tulis_profil_sekolah(db::Koneksi& k, const ProfilSekolah& p, bool sisip) {
    std::string sql = sisip ? "INSERT INTO sekolah (id, " + std::string(KOLOM_PROFIL) +
                                  ") VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, "
                                  "?16, ?17, ?18)"
                            : "UPDATE sekolah SET npsn = ?1, nama = ?2, bentuk = ?3, status = ?4, alamat = ?5, "
                              "desa = ?6, kode_kecamatan = ?7, kecamatan = ?8, kode_kabkota = ?9, kabupaten = ?10, "
                              "kode_provinsi = ?11, provinsi = ?12, kode_pos = ?13, telepon = ?14, email = ?15, "
                              "bank = ?16, no_rekening = ?17, kode_surat = ?18, "
                              "diubah_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') WHERE id = 1";
    LUMBIRA_AMBIL(st, k.siapkan(sql));
    st.ikat_semua(rapi(p.npsn), rapi(p.nama), p.bentuk, p.status, rapi(p.alamat), v::rapikan_teks_opsional(p.desa),
                  v::rapikan_teks_opsional(p.kode_kecamatan), rapi(p.kecamatan),
                  v::rapikan_teks_opsional(p.kode_kabkota), rapi(p.kabupaten),
                  v::rapikan_teks_opsional(p.kode_provinsi), rapi(p.provinsi), v::rapikan_teks_opsional(p.kode_pos),
                  v::rapikan_teks_opsional(p.telepon), v::rapikan_teks_opsional(p.email),
                  v::rapikan_teks_opsional(p.bank), v::rapikan_nomor_opsional(p.no_rekening),
                  v::rapikan_teks_opsional(p.kode_surat));
    LUMBIRA_COBA(st.jalankan());
    // Matters for the UPDATE branch: with no row to change, the save would otherwise look
    // successful. A successful insert has changed one row and passes.
    if (sebelum_setup(k)) return db::gagal_validasi(std::string(PESAN_BELUM_ADA));
    return {};
}

db::Hasil<void> perbarui_profil_sekolah(db::Koneksi& k, const ProfilSekolah& p) {
    v::DaftarPesan pesan;
    periksa_profil_sekolah(p, pesan);
    LUMBIRA_COBA(v::hasil_validasi(std::move(pesan)));
    return tulis_profil_sekolah(k, p, false);
}

// The form is tested before the size, so a wrong file type gets the more useful message. The limit
// counts the characters of the whole data URL: 500000 still passes, which is roughly 375000 bytes
// of picture, since base64 uses four characters for three bytes.
db::Hasil<void> periksa_data_url_logo(const std::optional<std::string>& logo) {
    if (!logo) return {};
    if (!bentuk_data_url_sah(*logo)) return db::gagal_validasi("Logo harus berupa gambar PNG, JPG, atau WebP.");
    if (logo->size() > BATAS_LOGO)
        return db::gagal_validasi("Ukuran logo terlalu besar. Pilih gambar yang lebih kecil.");
    return {};
}

db::Hasil<void> tulis_logo_sekolah(db::Koneksi& k, const std::optional<std::string>& logo) {
    LUMBIRA_COBA(periksa_data_url_logo(logo));
    LUMBIRA_AMBIL(st, k.siapkan("UPDATE sekolah SET logo = ?1, diubah_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') "
                                "WHERE id = 1"));
    // None is bound like a text, which is how the logo gets cleared while the row stays.
    st.ikat_semua(logo);
    LUMBIRA_COBA(st.jalankan());
    // Without a school row the logo would be dropped silently while the page
    // reports success; tell the user to run setup instead.
    if (sebelum_setup(k)) return db::gagal_validasi(std::string(PESAN_BELUM_ADA));
    return {};
}

// None has two sources: no picture row, or a row whose data is NULL. Callers cannot tell them
// apart.
db::Hasil<std::optional<std::string>> baca_gambar_sekolah(db::Koneksi& k) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT data FROM gambar_sekolah WHERE id = 1"));
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) return std::optional<std::string>{};
    return st.teks_opsional(0);
}

// Unlike the logo, the picture does not need the school row, so there is no setup check here.
// Removing a picture that does not exist succeeds.
db::Hasil<void> tulis_gambar_sekolah(db::Koneksi& k, const std::optional<std::string>& gambar) {
    if (!gambar) return k.jalankan("DELETE FROM gambar_sekolah");
    if (!bentuk_data_url_sah(*gambar)) return db::gagal_validasi("Gambar sekolah harus berupa PNG, JPG, atau WebP.");
    if (gambar->size() > BATAS_GAMBAR)
        return db::gagal_validasi("Ukuran gambar terlalu besar. Pilih gambar yang lebih kecil.");
    // The fixed id 1 turns a second save into an update of the same row, so the table keeps a
    // single picture.
    LUMBIRA_AMBIL(st, k.siapkan("INSERT INTO gambar_sekolah (id, data) VALUES (1, ?1) ON CONFLICT (id) DO UPDATE "
                                "SET data = excluded.data, diubah_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now')"));
    st.ikat_semua(*gambar);
    return st.jalankan();
}

// A mismatch is a message in galat, not a failed result: the caller's preview goes on and can
// report more. The result fails when the query fails.
db::Hasil<void> periksa_sekolah_file(db::Koneksi& k, pesan::DaftarPesanTerbatas& galat, std::string_view jenis,
                                     std::string_view nama_sekolah, std::string_view npsn) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT npsn, nama FROM sekolah WHERE id = 1"));
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) {
        pesan::tambah_pesan_terbatas_teks(galat, "Profil sekolah belum diisi.");
        return {};
    }
    std::string tersimpan = st.teks(0);
    // Both sides are trimmed, so stray spaces around either NPSN do not make the file look like
    // another school's.
    if (v::pangkas(tersimpan) != v::pangkas(npsn))
        pesan::tambah_pesan_terbatas(galat, "File ini " + std::string(jenis) + " milik " + pesan::cuplik(nama_sekolah) +
                                                " (NPSN " + pesan::cuplik(npsn) + "), bukan " + st.teks(1) + " (NPSN " +
                                                tersimpan + ").");
    return {};
}

}  // namespace lumbira::repo::sekolah
