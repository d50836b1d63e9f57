// Runner of the schema steps. Each pending step runs as BEGIN DEFERRED,
// its script, PRAGMA user_version = N, COMMIT; a failure rolls the step
// back and leaves the database at the previous step's version.
#include "db/migrasi/migrasi.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "dasar/log.hpp"

namespace lumbira::db {

// Brings a database up to the last step of a given list. The stored version doubles as the number
// of steps to skip, and the remaining ones are applied in order until one fails. Steps finished
// before a failure stay committed, so the next run resumes at the failed one.
Hasil<std::uint32_t> baca_versi_skema(Koneksi& k) {
    LUMBIRA_AMBIL(st, k.siapkan("PRAGMA user_version"));
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) return std::unexpected(GalatAplikasi(galat_tanpa_baris()));
    return st.u32(0);
}

Hasil<std::span<const LangkahMigrasi>> migrasi_tertunda(Koneksi& k, std::span<const LangkahMigrasi> daftar) {
    // The version is later used as an index into the list, so entry i must carry version i + 1. A
    // gap is a programming error and ends the process before the database is read.
    for (std::size_t i = 0; i < daftar.size(); ++i) {
        if (daftar[i].versi != i + 1) {
            std::fprintf(stderr, "migrasi harus bernomor 1, 2, 3, ... tanpa lompatan (%.*s)\n",
                         static_cast<int>(daftar[i].nama.size()), daftar[i].nama.data());
            std::abort();
        }
    }
    LUMBIRA_AMBIL(tersimpan, baca_versi_skema(k));
    std::uint32_t aplikasi = daftar.empty() ? 0 : daftar.back().versi;
    // This check also keeps the subspan offset below within the list.
    if (tersimpan > aplikasi) return std::unexpected(GalatAplikasi::versi_lebih_baru(tersimpan, aplikasi));
    // With 19 steps and a stored version of 17, entries 0 to 16 are skipped and steps 18 and 19
    // remain; at 19 the span is empty.
    return daftar.subspan(tersimpan);
}

Hasil<void> jalankan_migrasi(Koneksi& k, std::span<const LangkahMigrasi> daftar) {
    LUMBIRA_AMBIL(tertunda, migrasi_tertunda(k, daftar));
    for (const auto& l : tertunda) {
        auto langkah = [&]() -> Hasil<void> {
            LUMBIRA_COBA(k.jalankan("BEGIN DEFERRED"));
            LUMBIRA_COBA(k.jalankan(l.sql));
            // user_version is part of the database file and covered by the transaction, so it is
            // committed or rolled back together with the script.
            LUMBIRA_COBA(k.jalankan("PRAGMA user_version = " + std::to_string(l.versi)));
            LUMBIRA_COBA(k.jalankan("COMMIT"));
            return {};
        };
        if (auto r = langkah(); !r) {
            // No transaction is open if BEGIN itself failed or SQLite already rolled back on the
            // error, and a ROLLBACK would then fail too.
            if (k.dalam_transaksi()) (void)k.jalankan("ROLLBACK");
            return std::unexpected(GalatAplikasi::migrasi(l.versi, r.error().pesan()));
        }
        char nomor[16];
        std::snprintf(nomor, sizeof nomor, "%03u", l.versi);
        log::info("lumbira_lib::db::migrasi", "Migrasi " + std::string(nomor) + " " + std::string(l.nama) + " selesai");
    }
    return {};
}

}  // namespace lumbira::db
