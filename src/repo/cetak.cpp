// The log keeps no checks of its own beyond the table's constraints, so a
// failing entry reports the engine's text and takes the whole call with it:
// a page that logs several templates of one print never leaves half a print
// in the history.
#include "repo/cetak.hpp"

#include <algorithm>

#include "repo/validasi.hpp"

namespace lumbira::repo::cetak {

namespace v = validasi;

db::Hasil<void> tulis_riwayat_cetak(db::Koneksi& k, const std::vector<CatatCetak>& entri) {
    LUMBIRA_AMBIL(tx, db::Transaksi::mulai(k, false));
    LUMBIRA_AMBIL(st, k.siapkan("INSERT INTO riwayat_cetak (template_id, judul, periode, sumber_dana_id) "
                                "VALUES (?1, ?2, ?3, ?4)"));
    for (const auto& e : entri) {
        st.reset();
        // The table's trim() strips spaces only: a template id of tabs or other white
        // space is blank all the same, and reaches the check as the empty text.
        std::string_view template_id = v::pangkas(e.template_id).empty() ? "" : std::string_view(e.template_id);
        st.ikat_semua(template_id, v::pangkas(e.judul), e.periode, e.sumber_dana_id);
        LUMBIRA_COBA(st.jalankan());
    }
    return tx.commit();
}

db::Hasil<std::vector<RiwayatCetak>> baca_riwayat_cetak(db::Koneksi& k, std::int64_t batas) {
    batas = std::clamp<std::int64_t>(batas, 1, BATAS_RIWAYAT_MAKS);
    LUMBIRA_AMBIL(st, k.siapkan("SELECT template_id, judul, periode, dicetak_pada FROM riwayat_cetak "
                                "ORDER BY dicetak_pada DESC, id DESC LIMIT ?1"));
    st.ikat_semua(batas);
    std::vector<RiwayatCetak> hasil;
    for (;;) {
        LUMBIRA_AMBIL(ada, st.langkah());
        if (!ada) break;
        hasil.push_back({st.teks(0), st.teks(1), st.teks(2), st.teks(3)});
    }
    return hasil;
}

db::Hasil<KonteksDokumen> susun_konteks_dokumen(db::Koneksi& k, std::string_view tanggal) {
    if (!v::tanggal_sah(tanggal)) return db::gagal_validasi("Tanggal dokumen tidak sah.");

    LUMBIRA_AMBIL(sekolah, sekolah::baca_profil_sekolah(k));
    if (!sekolah) return db::gagal_validasi("Profil sekolah belum diisi.");
    LUMBIRA_AMBIL(pemda, pemda::baca_profil_pemda(k));
    if (!pemda) return db::gagal_validasi("Data pemda belum diisi.");

    KonteksDokumen ks{std::move(*sekolah), std::move(*pemda), {}, {}};
    for (auto peran : pejabat::PERAN_PEJABAT) {
        LUMBIRA_AMBIL(p, pejabat::cari_pejabat_berlaku(k, peran, tanggal));
        if (p) ks.pejabat.push_back(std::move(*p));
    }

    // Nothing can be signed without these two.
    std::string kurang;
    for (std::string_view wajib : {std::string_view("kepala_sekolah"), std::string_view("bendahara")}) {
        bool ada = std::ranges::any_of(ks.pejabat, [&](const pejabat::Pejabat& p) { return p.peran == wajib; });
        if (ada) continue;
        if (!kurang.empty()) kurang += " dan ";
        kurang += pejabat::label_peran_pejabat(wajib);
    }
    if (!kurang.empty())
        return db::gagal_validasi("Belum ada " + kurang + " yang menjabat pada tanggal " + std::string(tanggal) +
                                  ". Periksa Master Data → Pejabat.");

    LUMBIRA_AMBIL(peta, pengaturan::baca_semua_pengaturan(k));
    auto kertas = peta.find("kertas");
    bool kertas_sah = kertas != peta.end() && (kertas->second == "A4" || kertas->second == "F4");
    if (!kertas_sah || !peta.contains("tempat_ttd"))
        return db::gagal_validasi("Pengaturan kertas atau tempat tanda tangan belum diisi. Periksa menu Pengaturan.");
    ks.pengaturan = std::move(peta);
    return ks;
}

}  // namespace lumbira::repo::cetak
