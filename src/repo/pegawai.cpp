// The school's staff and others paid honoraria: checks, search, save and the inactive switch.
#include "repo/pegawai.hpp"

#include "repo/validasi.hpp"

namespace lumbira::repo::pegawai {

namespace v = validasi;

// Matches the text anywhere in the name, NIP or position. Inactive people are left out unless
// termasuk_nonaktif is set, and then they come after the active ones; the id settles the order of
// equal names.
db::Hasil<std::vector<Pegawai>> cari_pegawai(db::Koneksi& k, std::string_view cari, bool termasuk_nonaktif) {
    LUMBIRA_AMBIL(st, k.siapkan(R"(SELECT id, nama, nip, jabatan, golongan, npwp, bank, no_rekening, aktif,
        kelompok_honor FROM pegawai
        WHERE (?2 OR aktif = 1)
          AND (instr(lower(nama), ?1) > 0 OR instr(lower(coalesce(nip, '')), ?1) > 0
               OR instr(lower(coalesce(jabatan, '')), ?1) > 0)
        ORDER BY aktif DESC, nama COLLATE NOCASE, id)"));
    st.ikat_semua(v::teks_cari(cari), termasuk_nonaktif);
    return st.kumpulkan([](const db::Pernyataan& b) {
        // The fields are filled by position, so the SELECT list, these column indexes and the
        // member order of Pegawai must stay in step.
        return Pegawai{b.i64(0),           b.teks(1),          b.teks_opsional(2), b.teks_opsional(3),
                       b.teks_opsional(4), b.teks_opsional(5), b.teks_opsional(6), b.teks_opsional(7),
                       b.i64(8) != 0,      b.teks_opsional(9)};
    });
}

// Inserts when p.id is empty and updates that row otherwise, returning the id in both cases. The
// aktif flag is not written here; setel_aktif_pegawai changes it.
db::Hasil<std::int64_t> tulis_pegawai(db::Koneksi& k, const Pegawai& p) {
    auto nip = v::rapikan_nomor_opsional(p.nip);
    auto npwp = v::rapikan_nomor_opsional(p.npwp);
    v::DaftarPesan pesan;
    v::periksa_wajib(pesan, "Nama pegawai", p.nama);
    // The digit checks run on the tidied numbers, the same values that are stored below.
    v::periksa_digit(pesan, "NIP", nip, {18});
    v::periksa_digit(pesan, "NPWP", npwp, {15, 16});
    LUMBIRA_COBA(v::hasil_validasi(std::move(pesan)));

    // Both statements take the same nine parameters, so one bind call serves either. The INSERT
    // uses SELECT with a WHERE on ?9 just to give the id a place; it is null in that case, so the
    // row is inserted.
    const char* sql = p.id ? "UPDATE pegawai SET nama = ?1, nip = ?2, jabatan = ?3, golongan = ?4, npwp = ?5, "
                             "bank = ?6, no_rekening = ?7, kelompok_honor = ?8, "
                             "diubah_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') WHERE id = ?9"
                           : "INSERT INTO pegawai (nama, nip, jabatan, golongan, npwp, bank, no_rekening, "
                             "kelompok_honor) SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8 WHERE ?9 IS NULL";
    LUMBIRA_AMBIL(st, k.siapkan(sql));
    st.ikat_semua(std::string(v::pangkas(p.nama)), nip, v::rapikan_teks_opsional(p.jabatan),
                  v::rapikan_teks_opsional(p.golongan), npwp, v::rapikan_teks_opsional(p.bank),
                  v::rapikan_nomor_opsional(p.no_rekening), v::rapikan_teks_opsional(p.kelompok_honor), p.id);
    LUMBIRA_COBA(st.jalankan());
    if (!p.id) return k.id_terakhir();
    // SQLite counts a matched row as changed even when its values stay the same, so zero means no
    // row has this id.
    if (k.perubahan() == 0) return db::gagal_validasi("Data pegawai tidak ditemukan.");
    return *p.id;
}

// Switches the flag and keeps the row. Setting the value it already has still succeeds and renews
// diubah_pada, which is written in UTC; an unknown id is an error.
db::Hasil<void> setel_aktif_pegawai(db::Koneksi& k, std::int64_t id, bool aktif) {
    LUMBIRA_AMBIL(st, k.siapkan("UPDATE pegawai SET aktif = ?2, diubah_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') "
                                "WHERE id = ?1"));
    st.ikat_semua(id, aktif);
    LUMBIRA_COBA(st.jalankan());
    if (k.perubahan() == 0) return db::gagal_validasi("Data pegawai tidak ditemukan.");
    return {};
}

}  // namespace lumbira::repo::pegawai
