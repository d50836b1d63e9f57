// What a data folder must look like after any kill, checked through the application's own
// opening path as the next start would see it.
#include "tabrakan/periksa.hpp"

#include <openssl/evp.h>

#include <algorithm>

#include "db/keadaan.hpp"
#include "db/migrasi/migrasi.hpp"
#include "platform/acak.hpp"

namespace lumbira::uji::tabrakan {

namespace {

db::Pernyataan siapkan(db::Koneksi& k, const std::string& sql, const std::vector<std::string>& ikat) {
    auto st = k.siapkan(sql);
    if (!st) throw Gagal("SQL pemeriksa gagal: " + st.error().pesan() + " (" + sql + ")");
    // SQL parameters count from 1, so ikat[0] fills ?1.
    for (std::size_t i = 0; i < ikat.size(); ++i) st->ikat_teks(static_cast<int>(i + 1), ikat[i]);
    return std::move(*st);
}

// True while there is a row to read, false once the result has ended.
bool langkah(db::Pernyataan& st, const std::string& sql) {
    auto r = st.langkah();
    if (!r) throw Gagal("SQL pemeriksa gagal: " + r.error().pesan() + " (" + sql + ")");
    return *r;
}

std::string sha256_hex(const std::string& s) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(s.data(), s.size(), md, &n, EVP_sha256(), nullptr);
    static constexpr char hex[] = "0123456789abcdef";
    std::string h;
    for (unsigned int i = 0; i < n; ++i) {
        h += hex[md[i] >> 4];
        h += hex[md[i] & 15];
    }
    return h;
}

// Names from the schema itself, quoted as identifiers.
std::string kutip(const std::string& nama) {
    std::string q = "\"";
    for (char c : nama) {
        // A quote inside the name is doubled, so a"b becomes "a""b" and stays one identifier.
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

}  // namespace

std::int64_t angka(db::Koneksi& k, const std::string& sql, const std::vector<std::string>& ikat) {
    auto st = siapkan(k, sql, ikat);
    if (!langkah(st, sql)) throw Gagal("SQL pemeriksa tanpa baris: " + sql);
    return st.i64(0);
}

std::string teks(db::Koneksi& k, const std::string& sql, const std::vector<std::string>& ikat) {
    auto st = siapkan(k, sql, ikat);
    if (!langkah(st, sql)) throw Gagal("SQL pemeriksa tanpa baris: " + sql);
    return st.null(0) ? "NULL" : st.teks(0);
}

std::vector<std::string> daftar_teks(db::Koneksi& k, const std::string& sql, const std::vector<std::string>& ikat) {
    auto st = siapkan(k, sql, ikat);
    std::vector<std::string> r;
    while (langkah(st, sql)) r.push_back(st.null(0) ? "NULL" : st.teks(0));
    return r;
}

void periksa_keutuhan(db::Koneksi& k, const std::string& nama) {
    auto integritas = daftar_teks(k, "PRAGMA integrity_check");
    if (integritas != std::vector<std::string>{"ok"}) {
        std::string t;
        for (const auto& b : integritas) t += "\n  " + b;
        throw Gagal(nama + ": PRAGMA integrity_check tidak bersih:" + t);
    }
    // Each row is one broken reference. The rowid is null for a WITHOUT ROWID table, and || with a
    // null would make the whole text null, hence the ifnull.
    auto fk = daftar_teks(k, "SELECT \"table\" || ' baris ' || ifnull(rowid, '?') || ' -> ' || parent "
                             "FROM pragma_foreign_key_check");
    if (!fk.empty()) {
        std::string t;
        for (const auto& b : fk) t += "\n  " + b;
        throw Gagal(nama + ": PRAGMA foreign_key_check menemukan rujukan putus:" + t);
    }
}

void buka_dan_periksa(const std::filesystem::path& folder, platform::PelindungData& pelindung,
                      const std::function<void(db::Koneksi&)>& lihat) {
    auto s = db::buka_keadaan_database(folder, pelindung, platform::isi_acak);
    {
        // The block ends g's life before the connection is taken below.
        auto g = s->kunci_koneksi();
        if (s->galat_buka()) throw Gagal("folder data tidak bisa dibuka: " + s->galat_buka()->diagnostik());
    }
    auto k = s->ambil_koneksi_tanpa_kunci();
    if (!k) throw Gagal("koneksi tidak bisa diambil: " + k.error().pesan());
    auto versi = angka(**k, "PRAGMA user_version");
    if (versi != db::VERSI_SKEMA_APLIKASI)
        throw Gagal("versi skema " + std::to_string(versi) + " setelah dibuka, bukan " +
                    std::to_string(db::VERSI_SKEMA_APLIKASI));
    periksa_keutuhan(**k, "database");
    lihat(**k);
}

Sidik sidik_isi(db::Koneksi& k, const std::vector<std::string>& kecuali) {
    Sidik hasil;
    for (const auto& tabel :
         daftar_teks(k, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name")) {
        if (std::find(kecuali.begin(), kecuali.end(), tabel) != kecuali.end()) continue;
        std::string ekspresi;
        for (const auto& kolom : daftar_teks(k, "SELECT name FROM pragma_table_info(?1) ORDER BY cid", {tabel})) {
            if (!ekspresi.empty()) ekspresi += " || ',' || ";
            // quote() keeps types apart: a null gives NULL, the text NULL gives 'NULL', and a blob
            // gives hex.
            ekspresi += "quote(" + kutip(kolom) + ")";
        }
        auto baris = daftar_teks(k, "SELECT " + ekspresi + " FROM " + kutip(tabel));
        // The SELECT has no ORDER BY, so the engine may return equal data in another order;
        // sorting makes the digest depend on the rows alone. Duplicate rows still count.
        std::sort(baris.begin(), baris.end());
        std::string semua;
        for (const auto& b : baris) semua += b + "\n";
        // Three rows give "3:" and 64 hex digits, an empty table "0:" and the digest of no bytes.
        // beda_sidik relies on the colon to find the count.
        hasil[tabel] = std::to_string(baris.size()) + ":" + sha256_hex(semua);
    }
    return hasil;
}

std::string beda_sidik(const Sidik& a, const Sidik& b) {
    std::string t;
    for (const auto& [tabel, s] : a) {
        auto i = b.find(tabel);
        // Tables in both states are compared whole but reported by count, so a changed value
        // without added or removed rows reads "3 vs 3 baris".
        if (i == b.end()) t += " " + tabel + "(hanya di satu)";
        else if (i->second != s) t += " " + tabel + "(" + s.substr(0, s.find(':')) + " vs " +
                                      i->second.substr(0, i->second.find(':')) + " baris)";
    }
    // The first loop walks only a, so tables found only in b need this second pass.
    for (const auto& [tabel, s] : b)
        if (!a.contains(tabel)) t += " " + tabel + "(hanya di satu)";
    return t.empty() ? " (tidak ada)" : t;
}

}  // namespace lumbira::uji::tabrakan
