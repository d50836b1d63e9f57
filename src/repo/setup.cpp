// Setup states:  not set up (no `sekolah` row) --simpan_data_setup_awal--> set up.
// Nothing leads back; a restore replaces the whole database.
#include "repo/setup.hpp"

#include "dasar/log.hpp"
#include "repo/validasi.hpp"

namespace lumbira::repo::setup {

namespace v = validasi;

// EXISTS yields one row holding 0 or 1, so the answer is the column's value and not whether a row
// came back.
db::Hasil<bool> cek_sudah_setup(db::Koneksi& k) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT EXISTS (SELECT 1 FROM sekolah)"));
    LUMBIRA_AMBIL(ada, st.langkah());
    return ada && st.i64(0) != 0;
}

// All input rules write to one list, so the user sees everything wrong at once, and the database
// is not touched until that list is empty.
db::Hasil<void> simpan_data_setup_awal(db::Koneksi& k, const SetupAwal& s) {
    v::DaftarPesan pesan;
    sekolah::periksa_profil_sekolah(s.sekolah, pesan);
    pemda::periksa_profil_pemda(s.pemda, pesan);
    // These two roles must be present; for other roles the loop below merely refuses repeats.
    for (std::string_view wajib : {"kepala_sekolah", "bendahara"}) {
        bool ada = false;
        for (const auto& p : s.pejabat)
            if (p.peran == wajib) ada = true;
        if (!ada) pesan.push_back("Data " + std::string(pejabat::label_peran_pejabat(wajib)) + " wajib diisi.");
    }
    for (std::size_t i = 0; i < s.pejabat.size(); ++i) {
        pejabat::periksa_pejabat(s.pejabat[i], pesan);
        // Looks back at earlier entries and stops at the first match, giving one message per extra
        // entry: three treasurers give two messages. Without the break the third would be reported
        // twice.
        for (std::size_t j = 0; j < i; ++j) {
            if (s.pejabat[j].peran == s.pejabat[i].peran) {
                pesan.push_back("Data " + std::string(pejabat::label_peran_pejabat(s.pejabat[i].peran)) +
                                " diisi lebih dari sekali.");
                break;
            }
        }
    }
    const auto& atur = s.pengaturan;
    // Both ends are accepted: 2000 and 2100 pass.
    if (atur.tahun_aktif < 2000 || atur.tahun_aktif > 2100) pesan.emplace_back("Tahun anggaran tidak wajar.");
    v::periksa_pilihan(pesan, "Ukuran kertas", atur.kertas, {"A4", "F4"});
    v::periksa_wajib(pesan, "Tempat tanda tangan", atur.tempat_ttd);
    v::periksa_wajib(pesan, "Sumber dana", atur.sumber_dana);
    LUMBIRA_COBA(v::hasil_validasi(std::move(pesan)));

    LUMBIRA_AMBIL(tx, db::Transaksi::mulai(k));
    // Asked inside the transaction, so the answer still holds when the rows are inserted below. A
    // return before the commit leaves nothing committed.
    LUMBIRA_AMBIL(sudah, cek_sudah_setup(k));
    if (sudah) return db::gagal_validasi("Profil sekolah sudah pernah diisi. Ubah lewat menu Master Data.");
    // The final true selects the INSERT, which suits a database that has no school row yet.
    LUMBIRA_COBA(sekolah::tulis_profil_sekolah(k, s.sekolah, true));
    LUMBIRA_COBA(pemda::tulis_profil_pemda(k, s.pemda, true));
    for (const auto& p : s.pejabat) LUMBIRA_COBA(pejabat::tambah_baris_pejabat(k, p));
    // Upserted, not plainly inserted: a year or paper size saved before
    // setup (the year selector can do that) must not block setup forever.
    LUMBIRA_COBA(pengaturan::tulis_pasangan(k, {{"tahun_aktif", std::to_string(atur.tahun_aktif)},
                                                {"kertas", atur.kertas},
                                                {"tempat_ttd", std::string(v::pangkas(atur.tempat_ttd))},
                                                {"sumber_dana", std::string(v::pangkas(atur.sumber_dana))}}));
    LUMBIRA_COBA(tx.commit());
    log::info("lumbira_lib::repo::setup", "Setup awal tersimpan untuk NPSN " + std::string(v::pangkas(s.sekolah.npsn)));
    return {};
}

}  // namespace lumbira::repo::setup
