// What info_database tells the front end about the live database, read under the connection lock.
#include "db/info.hpp"

#include <sys/stat.h>

#include "db/migrasi/migrasi.hpp"

namespace lumbira::db {

Hasil<InfoDatabase> info_database(KeadaanDatabase& s) {
    auto gembok = s.kunci_koneksi();
    if (s.galat_buka()) return std::unexpected(GalatAplikasi::database(s.galat_buka()->pesan()));
    Koneksi& k = s.koneksi_mentah();
    InfoDatabase info;
    auto path = s.folder_data / "lumbira.db";
    info.lokasi = path.string();
    LUMBIRA_AMBIL(versi, baca_versi_skema(k));
    info.versi_skema = versi;
    LUMBIRA_AMBIL(st, k.siapkan("PRAGMA cipher_version"));
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) return std::unexpected(GalatAplikasi(galat_tanpa_baris()));
    LUMBIRA_AMBIL(teks, st.teks_ketat(0));
    info.versi_sqlcipher = std::move(teks);
    struct stat sb {};
    info.ukuran_byte = ::stat(path.c_str(), &sb) == 0 ? static_cast<std::uint64_t>(sb.st_size) : 0;
    // The key is protected by the platform's user-bound store; the mode name
    // is what the front end and backups know it by.
    info.mode_kunci = "dpapi";
    info.versi_skema_aplikasi = VERSI_SKEMA_APLIKASI;
    return info;
}

}  // namespace lumbira::db
