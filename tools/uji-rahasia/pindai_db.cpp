// The database half of the scan: needs the engine's column API, which the
// wrapper does not offer for columns of any type.
#include <sqlite3.h>

#include "pindai.hpp"

namespace lumbira::uji::rahasia {

// Table names are collected first, then each table is read in full. A finding keeps the table, the
// column, the row's position counted from 0 in reading order (not its rowid) and the match.
db::Hasil<std::vector<TemuanSel>> pindai_database(db::Koneksi& k, const Pemindai& p) {
    std::vector<std::string> tabel;
    {
        LUMBIRA_AMBIL(st, k.siapkan("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"));
        LUMBIRA_COBA(st.setiap_baris([&](const db::Pernyataan& s) { tabel.push_back(s.teks(0)); }));
    }
    std::vector<TemuanSel> hasil;
    for (const auto& t : tabel) {
        // Names from the schema of our own files, quoted as identifiers.
        std::string nama = "\"";
        // A quote inside a name is doubled, so a table called a"b is selected as "a""b".
        for (char c : t) nama += c == '"' ? std::string("\"\"") : std::string(1, c);
        nama += '"';
        LUMBIRA_AMBIL(st, k.siapkan("SELECT * FROM " + nama));
        // This is the statement that st steps, so the column calls in the callback read the
        // current row.
        sqlite3_stmt* m = st.mentah();
        const int n = sqlite3_column_count(m);
        std::size_t baris = 0;
        LUMBIRA_COBA(st.setiap_baris([&](const db::Pernyataan&) {
            for (int c = 0; c < n; ++c) {
                // The type is asked before the value is fetched, because a conversion by SQLite
                // would make the answer unreliable. Numbers and NULL are skipped.
                int jenis = sqlite3_column_type(m, c);
                if (jenis != SQLITE_TEXT && jenis != SQLITE_BLOB) continue;
                const void* data = jenis == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(m, c))
                                                        : sqlite3_column_blob(m, c);
                std::string_view isi(static_cast<const char*>(data),
                                     static_cast<std::size_t>(sqlite3_column_bytes(m, c)));
                std::string kolom = sqlite3_column_name(m, c);
                for (const auto& f : p.cari(isi)) {
                    // Only this kind of secret is expected in this column; other kinds found in
                    // the same cell are still reported.
                    if (t == "backup_kode" && kolom == "kode" && p.daftar()[f.rahasia].jenis == Jenis::KodeBackup)
                        continue;
                    hasil.push_back({t, kolom, baris, f});
                }
            }
            ++baris;
        }));
    }
    return hasil;
}

}  // namespace lumbira::uji::rahasia
