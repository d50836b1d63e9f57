// Activity and account codes: the one rule that turns typed or imported text into a stored
// code, the well-formedness test, the look-up and the growth of the code tables.
#include "repo/kode.hpp"

#include <cstdint>

#include "db/migrasi/langkah_008_referensi_kode.hpp"
#include "repo/pesan.hpp"
#include "repo/validasi.hpp"

namespace lumbira::repo::kode {

namespace {

// Bytes of a Unicode White_Space character in UTF-8 at the start of s, or 0.
std::size_t spasi(std::string_view s) {
    // Bytes are read as unsigned because plain char may be signed, and then no byte from 0x80 up
    // would match the comparisons below.
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.empty()) return 0;
    if ((b(0) >= 0x09 && b(0) <= 0x0D) || b(0) == 0x20) return 1;
    if (s.size() >= 2 && b(0) == 0xC2 && (b(1) == 0x85 || b(1) == 0xA0)) return 2;
    // Decodes a three-byte sequence to its code point before testing it. For example E2 80 89
    // gives 0x2000 | 0 | 0x09 = 0x2009, a thin space, so 3 is returned. Both following bytes must
    // be continuation bytes, and the size check comes first so a text cut short is never read past
    // its end.
    if (s.size() >= 3 && (b(0) & 0xF0) == 0xE0 && (b(1) & 0xC0) == 0x80 && (b(2) & 0xC0) == 0x80) {
        std::uint32_t cp = ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
        if (cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F ||
            cp == 0x205F || cp == 0x3000)
            return 3;
    }
    return 0;
}

// In this and the next two tables entry 0 is for kegiatan and entry 1 for rekening, the order
// indeks() returns. The table name is part of the SQL text because SQLite cannot bind one as a
// parameter.
constexpr std::string_view SQL_ADA[] = {
    "SELECT EXISTS (SELECT 1 FROM kegiatan WHERE kode = ?1)",
    "SELECT EXISTS (SELECT 1 FROM rekening WHERE kode = ?1)",
};
constexpr std::string_view SQL_TAMBAH[] = {
    "INSERT INTO kegiatan (kode, nama) VALUES (?1, ?2)",
    "INSERT INTO rekening (kode, nama) VALUES (?1, ?2)",
};
constexpr std::string_view SQL_CARI[] = {
    "SELECT kode, nama FROM kegiatan WHERE instr(lower(kode), ?1) > 0 OR instr(lower(nama), ?1) > 0 "
    "ORDER BY kode LIMIT 50",
    "SELECT kode, nama FROM rekening WHERE instr(lower(kode), ?1) > 0 OR instr(lower(nama), ?1) > 0 "
    "ORDER BY kode LIMIT 50",
};

// Position in the SQL tables above; their order and this mapping must change together.
std::size_t indeks(JenisKode j) { return j == JenisKode::Kegiatan ? 0 : 1; }

}  // namespace

std::string_view kata_jenis(JenisKode j) { return j == JenisKode::Kegiatan ? "kegiatan" : "rekening"; }

std::optional<JenisKode> jenis_dari_teks(std::string_view teks) {
    if (teks == "kegiatan") return JenisKode::Kegiatan;
    if (teks == "rekening") return JenisKode::Rekening;
    return std::nullopt;
}

// Spaces go first and the trailing dots after, so dots that were separated by spaces are stripped
// too: "5. 1 .02 . ." becomes "5.1.02.." and then "5.1.02". Other characters are kept, so the
// result can still be malformed or empty and needs kode_bertitik_sah.
std::string normalkan_kode(std::string_view teks) {
    std::string hasil;
    hasil.reserve(teks.size());
    for (std::size_t i = 0; i < teks.size();) {
        if (std::size_t n = spasi(teks.substr(i))) {
            i += n;
            continue;
        }
        // One byte at a time is enough for longer UTF-8 characters: a continuation byte (0x80 to
        // 0xBF) never starts a match in spasi, so the rest of a character is copied unchanged.
        hasil += teks[i++];
    }
    while (!hasil.empty() && hasil.back() == '.') hasil.pop_back();
    return hasil;
}

// One pass that counts a new part at each dot. "5.1.02" gives 3, while ".5", "5..1" and "5." give
// 0 because a part without digits is refused, the last one by the check after the loop.
std::size_t jumlah_bagian_kode(std::string_view teks) {
    if (teks.empty()) return 0;
    std::size_t bagian = 1;
    bool kosong = true;  // the current run has no digit yet
    for (char c : teks) {
        if (c == '.') {
            if (kosong) return 0;
            ++bagian;
            kosong = true;
        } else if (c >= '0' && c <= '9') {
            kosong = false;
        } else {
            return 0;
        }
    }
    return kosong ? 0 : bagian;
}

bool kode_bertitik_sah(std::string_view teks) { return jumlah_bagian_kode(teks) > 0; }

db::Hasil<db::Pernyataan> siapkan_cek_kode(db::Koneksi& k, JenisKode jenis) {
    return k.siapkan(SQL_ADA[indeks(jenis)]);
}

// Compares the code exactly as given, so the caller passes it already normalised. The statement is
// reset before binding because it is reused across look-ups, and again once the answer has been
// copied into ada.
db::Hasil<bool> kode_ada(db::Pernyataan& cek, std::string_view kode) {
    cek.reset();
    cek.ikat_teks(1, kode);
    LUMBIRA_AMBIL(baris, cek.langkah());
    bool ada = baris && cek.i64(0) != 0;
    cek.reset();
    return ada;
}

// Normalises, checks the form, then looks the code up, and inserts only when it is absent. A known
// code returns early: its stored name stays and the given name is ignored. The returned text is
// the form in the table, so callers should store that and not their own input.
db::Hasil<std::string> pastikan_kode_dikenal(db::Koneksi& k, JenisKode jenis, std::string_view kode,
                                             const std::optional<std::string>& nama) {
    std::string normal = normalkan_kode(kode);
    std::string kata(kata_jenis(jenis));
    if (!kode_bertitik_sah(normal))
        return db::gagal_validasi("Kode " + kata + " \"" + pesan::cuplik(normal) +
                                  "\" tidak sah. Gunakan angka dipisah titik, mis. 5.1.02.01.01.0024.");
    LUMBIRA_AMBIL(cek, siapkan_cek_kode(k, jenis));
    LUMBIRA_AMBIL(ada, kode_ada(cek, normal));
    if (ada) return normal;
    // A missing name and one that is blank after trimming are treated alike: a new code is refused
    // without a name.
    std::string_view nama_rapi = nama ? validasi::pangkas(*nama) : std::string_view{};
    if (nama_rapi.empty())
        return db::gagal_validasi("Kode " + kata + " " + normal + " belum dikenal. Isi juga namanya.");
    LUMBIRA_AMBIL(tambah, k.siapkan(SQL_TAMBAH[indeks(jenis)]));
    tambah.ikat_semua(normal, nama_rapi);
    LUMBIRA_COBA(tambah.jalankan());
    return normal;
}

// Finds the name by searching the SQL text of the migration step. The result is a view into that
// constant, so it stays valid after the call.
std::optional<std::string_view> nama_kegiatan_bawaan(std::string_view kode) {
    // The built-in names live only in the step that wrote them, one
    // "('kode', 'nama')" row each, so there is no second copy to drift from.
    if (jumlah_bagian_kode(kode) != 3) return std::nullopt;
    constexpr std::string_view SQL = db::skema::LANGKAH_008_REFERENSI_KODE;
    const std::size_t awal = SQL.find("INSERT OR IGNORE INTO kegiatan");
    // The key holds the opening quote and the separator, so only a whole code matches: 07.12.01
    // cannot hit a longer code that starts the same. The form test above leaves only digits and
    // dots in it, so no quote can get in.
    const std::string kunci = "('" + std::string(kode) + "', '";
    // Starts at the INSERT for kegiatan so that earlier rows of the step are not matched. If that
    // INSERT is absent, awal is npos and this search finds nothing either.
    const std::size_t pos = SQL.find(kunci, awal);
    if (awal == std::string_view::npos || pos == std::string_view::npos) return std::nullopt;
    const std::size_t mulai = pos + kunci.size();
    return SQL.substr(mulai, SQL.find("')", mulai) - mulai);
}

// Does nothing, and reports success, when the code has no built-in name or the new name is blank.
db::Hasil<void> namai_kegiatan_bawaan(db::Koneksi& k, std::string_view kode, std::string_view nama) {
    auto bawaan = nama_kegiatan_bawaan(kode);
    auto baru = validasi::pangkas(nama);
    if (!bawaan || baru.empty()) return {};
    // The comparison with ?3 protects a name that was changed from the built-in one; the
    // comparison with ?2 skips a write that would change nothing.
    LUMBIRA_AMBIL(st, k.siapkan("UPDATE kegiatan SET nama = ?2 WHERE kode = ?1 AND nama = ?3 AND nama <> ?2"));
    st.ikat_semua(kode, baru, *bawaan);
    return st.jalankan();
}

// The search text goes through normalkan_kode like a stored code, so "5.1.02." also finds 5.1.02.
// instr matches plain substrings, so % and _ are not wildcards.
db::Hasil<std::vector<KodeReferensi>> cari_kode_referensi(db::Koneksi& k, JenisKode jenis, std::string_view cari) {
    LUMBIRA_AMBIL(st, k.siapkan(SQL_CARI[indeks(jenis)]));
    st.ikat_teks(1, validasi::teks_cari(normalkan_kode(cari)));
    return st.kumpulkan([](const db::Pernyataan& r) { return KodeReferensi{r.teks(0), r.teks(1)}; });
}

}  // namespace lumbira::repo::kode
