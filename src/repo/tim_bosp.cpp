// The BOSP team decree of each budget year and its members, rewritten in list order on every save.
#include "repo/tim_bosp.hpp"

#include "repo/validasi.hpp"

namespace lumbira::repo::tim_bosp {

namespace v = validasi;

// Stores and loads one team decree per budget year: a tim_bosp row keyed by tahun, plus member
// rows numbered by urutan. Saving checks the input first and gathers the messages, then upserts
// the decree, deletes the year's members and inserts the given list inside one transaction.
// Loading reads the decree and then its members by urutan, so the list comes back in the order it
// was saved. The multi-line texts pass through the line helper before they are written: " a \n\n
// b" is stored as "a\nb".
std::string rapikan_teks_baris(std::string_view teks) {
    std::string hasil;
    std::size_t mulai = 0;
    for (;;) {
        auto lf = teks.find('\n', mulai);
        // Without a further newline the piece runs to the end of the text, so an unterminated last
        // line is kept. After a trailing newline mulai equals the text's size, which substr
        // accepts and answers with an empty piece.
        auto baris = v::pangkas(teks.substr(mulai, lf == std::string_view::npos ? std::string_view::npos : lf - mulai));
        if (!baris.empty()) {
            if (!hasil.empty()) hasil += '\n';
            hasil += baris;
        }
        if (lf == std::string_view::npos) break;
        mulai = lf + 1;
    }
    return hasil;
}

db::Hasil<std::optional<TimBosp>> baca_tim_bosp(db::Koneksi& k, std::int64_t tahun) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT nomor_sk, tanggal_sk, menimbang, mengingat, memperhatikan, tugas "
                                "FROM tim_bosp WHERE tahun = ?1"));
    st.ikat_semua(tahun);
    LUMBIRA_AMBIL(ada, st.langkah());
    // A year without a decree is a success holding an empty optional, which callers can tell apart
    // from a failed read.
    if (!ada) return std::optional<TimBosp>{};
    TimBosp t;
    t.tahun = tahun;
    t.nomor_sk = st.teks_opsional(0);
    t.tanggal_sk = st.teks_opsional(1);
    t.menimbang = st.teks(2);
    t.mengingat = st.teks(3);
    t.memperhatikan = st.teks_opsional(4);
    t.tugas = st.teks(5);

    LUMBIRA_AMBIL(sa, k.siapkan("SELECT nama, nip, unsur, jabatan_tim FROM tim_bosp_anggota WHERE tahun = ?1 "
                                "ORDER BY urutan"));
    sa.ikat_semua(tahun);
    LUMBIRA_COBA(sa.setiap_baris([&](const db::Pernyataan& b) {
        t.anggota.push_back(AnggotaTim{b.teks(0), b.teks_opsional(1), b.teks_opsional(2), b.teks(3)});
    }));
    return std::optional<TimBosp>(std::move(t));
}

db::Hasil<void> simpan_tim_bosp(db::Koneksi& k, const TimBosp& t) {
    v::DaftarPesan pesan;
    if (t.tahun < 2000 || t.tahun > 2100) pesan.emplace_back("Tahun anggaran tidak sah.");
    auto tanggal = v::rapikan_teks_opsional(t.tanggal_sk);
    if (tanggal && !v::tanggal_sah(*tanggal)) pesan.emplace_back("Tanggal SK bukan tanggal yang benar.");
    v::periksa_wajib(pesan, "Menimbang", t.menimbang);
    v::periksa_wajib(pesan, "Mengingat", t.mengingat);
    v::periksa_wajib(pesan, "Tugas Tim BOSP", t.tugas);
    if (t.anggota.empty()) pesan.emplace_back("Isi minimal satu anggota Tim BOSP.");
    std::vector<std::optional<std::string>> nip;
    for (std::size_t i = 0; i < t.anggota.size(); ++i) {
        const auto& a = t.anggota[i];
        auto baris = "Anggota baris " + std::to_string(i + 1);
        if (v::pangkas(a.nama).empty()) pesan.push_back(baris + ": nama wajib diisi.");
        if (v::pangkas(a.jabatan_tim).empty()) pesan.push_back(baris + ": jabatan dalam tim wajib diisi.");
        // Pushed for absent numbers too, so that nip[i] stays in step with anggota[i] in the
        // insert loop below; skipping one would shift later numbers onto the wrong members.
        nip.push_back(v::rapikan_nomor_opsional(a.nip));
        v::periksa_digit(pesan, "NIP anggota baris " + std::to_string(i + 1), nip.back(), {18});
    }
    LUMBIRA_COBA(v::hasil_validasi(std::move(pesan)));

    std::optional<std::string> memperhatikan;
    // A text of nothing but blank lines is stored like a missing one, not as an empty string.
    if (t.memperhatikan) {
        auto r = rapikan_teks_baris(*t.memperhatikan);
        if (!r.empty()) memperhatikan = std::move(r);
    }

    LUMBIRA_AMBIL(tx, db::Transaksi::mulai(k));
    // A second save of the same year updates the existing row; diubah_pada is set only on that
    // path.
    LUMBIRA_AMBIL(sk, k.siapkan("INSERT INTO tim_bosp (tahun, nomor_sk, tanggal_sk, menimbang, mengingat, "
                                "memperhatikan, tugas) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) "
                                "ON CONFLICT (tahun) DO UPDATE SET nomor_sk = excluded.nomor_sk, "
                                "tanggal_sk = excluded.tanggal_sk, menimbang = excluded.menimbang, "
                                "mengingat = excluded.mengingat, memperhatikan = excluded.memperhatikan, "
                                "tugas = excluded.tugas, diubah_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now')"));
    sk.ikat_semua(t.tahun, v::rapikan_teks_opsional(t.nomor_sk), tanggal, rapikan_teks_baris(t.menimbang),
                  rapikan_teks_baris(t.mengingat), memperhatikan, rapikan_teks_baris(t.tugas));
    LUMBIRA_COBA(sk.jalankan());

    // Without the delete a shorter list would leave old rows behind: going from five members to
    // three, positions 4 and 5 would survive.
    LUMBIRA_AMBIL(hapus, k.siapkan("DELETE FROM tim_bosp_anggota WHERE tahun = ?1"));
    hapus.ikat_semua(t.tahun);
    LUMBIRA_COBA(hapus.jalankan());

    LUMBIRA_AMBIL(sisip, k.siapkan("INSERT INTO tim_bosp_anggota (tahun, urutan, nama, nip, unsur, jabatan_tim) "
                                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
    for (std::size_t i = 0; i < t.anggota.size(); ++i) {
        const auto& a = t.anggota[i];
        // The statement is prepared once and run per member; SQLite refuses new bindings on a
        // stepped statement until it is reset.
        sisip.reset();
        sisip.ikat_semua(t.tahun, static_cast<std::int64_t>(i + 1), std::string(v::pangkas(a.nama)), nip[i],
                         v::rapikan_teks_opsional(a.unsur), std::string(v::pangkas(a.jabatan_tim)));
        LUMBIRA_COBA(sisip.jalankan());
    }
    return tx.commit();
}

}  // namespace lumbira::repo::tim_bosp
