// Settings are checked one key at a time in key order and the first fault
// ends the save, unlike the record saves, because the settings dialog only
// ever sends a handful of keys and each has a single message.
#include "repo/pengaturan.hpp"

#include <charconv>
#include <optional>

#include "repo/tim_bosp.hpp"
#include "repo/validasi.hpp"

namespace lumbira::repo::pengaturan {

namespace v = validasi;

namespace {

// Unicode scalar values of valid UTF-8 (what the user sees as characters).
std::size_t jumlah_karakter(std::string_view s) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "é" is the bytes C3 A9, of
    // which only C3 counts, giving 1. The length limits below therefore count characters, not
    // bytes.
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Takes the whole text or nothing: an empty text, a sign alone, an inner blank or a value beyond
// 64 bits gives nullopt.
std::optional<std::int64_t> baca_bilangan(std::string_view s) {
    // One optional sign; from_chars takes "-" but not "+".
    bool plus = !s.empty() && s.front() == '+';
    if (plus) s.remove_prefix(1);
    bool minus = !plus && !s.empty() && s.front() == '-';
    std::string_view digit = minus ? s.substr(1) : s;
    if (digit.empty()) return std::nullopt;
    // This test also stops "+-5": after a plus no minus is looked for, so the "-" counts as a bad
    // digit. from_chars alone would have read it as -5.
    for (char c : digit)
        if (c < '0' || c > '9') return std::nullopt;
    std::int64_t hasil = 0;
    // Parses s rather than digit, so that a minus sign still counts. With the digits already
    // checked, what can fail here is the range.
    auto [ujung, ec] = std::from_chars(s.data(), s.data() + s.size(), hasil);
    if (ec != std::errc() || ujung != s.data() + s.size()) return std::nullopt;
    return hasil;
}

// The stored form of one entry, or its message.
std::expected<std::string, std::string> bentuk_simpan(const std::string& kunci, std::string_view nilai) {
    // Every rule below judges the trimmed text, so an entry of blanks only counts as empty.
    auto rapi = std::string(v::pangkas(nilai));
    if (kunci == "kertas") {
        if (rapi == "A4" || rapi == "F4") return rapi;
        return std::unexpected("Ukuran kertas tidak dikenal.");
    }
    if (kunci == "tempat_ttd" || kunci == "sumber_dana") {
        if (!rapi.empty()) return rapi;
        return std::unexpected("Isian wajib diisi.");
    }
    if (kunci == "tahun_aktif") {
        auto n = baca_bilangan(rapi);
        // Stored from the number, not from the text typed: "+2025" and "02025" both become "2025".
        if (n && *n >= 2000 && *n <= 2100) return std::to_string(*n);
        return std::unexpected("Tahun anggaran tidak wajar.");
    }
    if (kunci == "kop_korwil" || kunci == "pengantar_kepada" || kunci == "pengantar_cq" ||
        kunci == "pengantar_tempat") {
        // Only the length is limited; unlike tempat_ttd and sumber_dana, these may be emptied.
        if (jumlah_karakter(rapi) <= 200) return rapi;
        return std::unexpected("Isian terlalu panjang (maks. 200 karakter).");
    }
    if (kunci == "pengantar_tembusan") {
        if (jumlah_karakter(rapi) <= 1000) return tim_bosp::rapikan_teks_baris(rapi);
        return std::unexpected("Tembusan terlalu panjang.");
    }
    return std::unexpected("Pengaturan tidak dikenal.");
}

}  // namespace

db::Hasil<PetaPengaturan> baca_semua_pengaturan(db::Koneksi& k) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT kunci, nilai FROM pengaturan"));
    PetaPengaturan peta;
    // The map sorts by key as it fills, so the query needs no ORDER BY.
    LUMBIRA_COBA(st.setiap_baris([&](const db::Pernyataan& b) { peta.emplace(b.teks(0), b.teks(1)); }));
    return peta;
}

// Stops at the first pair that fails, with the earlier ones already written; undoing them is up to
// the transaction around the call.
db::Hasil<void> tulis_pasangan(db::Koneksi& k, const std::vector<std::pair<std::string, std::string>>& pasangan) {
    // The closing WHERE turns an upsert of an equal value into no update at all, so diubah_pada
    // keeps its old time. IS NOT also sees a stored NULL as different from a text, where <> would
    // not.
    LUMBIRA_AMBIL(st, k.siapkan("INSERT INTO pengaturan (kunci, nilai) VALUES (?1, ?2) ON CONFLICT (kunci) DO UPDATE "
                                "SET nilai = excluded.nilai, diubah_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') "
                                "WHERE nilai IS NOT excluded.nilai"));
    for (const auto& [kunci, nilai] : pasangan) {
        // One prepared statement serves every pair; SQLite refuses new bindings on a stepped
        // statement until it is reset.
        st.reset();
        st.ikat_semua(kunci, nilai);
        LUMBIRA_COBA(st.jalankan());
    }
    return {};
}

db::Hasil<void> simpan_isian_pengaturan(db::Koneksi& k, const PetaPengaturan& isian) {
    std::vector<std::pair<std::string, std::string>> pasangan;
    // A map iterates in key order, which settles whose message is returned when several entries
    // are bad. The transaction starts only after this loop, so a refused save never takes the
    // write lock.
    for (const auto& [kunci, nilai] : isian) {
        auto b = bentuk_simpan(kunci, nilai);
        if (!b) return db::gagal_validasi(std::move(b).error());
        pasangan.emplace_back(kunci, std::move(*b));
    }
    LUMBIRA_AMBIL(tx, db::Transaksi::mulai(k));
    LUMBIRA_COBA(tulis_pasangan(k, pasangan));
    return tx.commit();
}

}  // namespace lumbira::repo::pengaturan
