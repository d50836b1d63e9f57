// Opening the live database: data folder, key, SQLCipher raw key, the probe, connection
// settings, the safety copy and the pending schema steps.
#include "db/buka.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "dasar/log.hpp"
#include "db/berkas.hpp"
#include "db/migrasi/migrasi.hpp"

namespace lumbira::db {

namespace {

// A busy year's book, read whole by the Dashboard and the yearly reports,
// touches some 3 MB of pages, past SQLite's default cache of 2 MB: each
// read would fetch and decrypt much of it again. 16 MiB on the one live
// connection holds such a year with room for a larger school's and for the
// masters and the print history read beside it.
constexpr std::string_view PENGATURAN_KONEKSI =
    "PRAGMA journal_mode = WAL;\n"
    "PRAGMA synchronous = FULL;\n"
    "PRAGMA foreign_keys = ON;\n"
    "PRAGMA busy_timeout = 5000;\n"
    "PRAGMA cache_size = -16384;";

Hasil<void> pasang_kunci(Koneksi& k, const KunciDatabase& kunci) {
    // x'…' given to the key call is taken as a raw key; the key never
    // becomes SQL text.
    TeksRahasia raw("x'" + hex_kunci(kunci).teks() + "'");
    return k.pasang_kunci_rahasia(raw.teks());
}

constexpr std::string_view NAMA_DB = "lumbira.db";
// Present from before the first key is written until the new database has
// its schema: a key beside a missing or empty data file is then a first
// start that was cut short, not data that went missing.
constexpr std::string_view NAMA_TANDA_MULAI = "lumbira.db.mulai";
constexpr std::string_view SARAN_PULIHKAN =
    "Jangan membuat data baru: pulihkan data dari file backup terakhir lewat \"Pulihkan dari Backup\".";

// Only the engine's "not a database" means the key does not fit. Damaged
// content passes unchanged, so the opening can name it, and so does a full
// disk, whose own text says what to do. A file it cannot read or write
// (permissions, a read-only medium, an I/O error) says so and advises no
// restore: the key and the data may be fine.
GalatAplikasi galat_uji_kunci(const GalatAplikasi& g) {
    if (g.jenis() != GalatAplikasi::Jenis::Sql || (g.sql().kode & 0xff) == 26 /* SQLITE_NOTADB */)
        return GalatAplikasi::kunci_salah();
    if (galat_isi_rusak(g) || g.disk_penuh()) return g;
    return GalatAplikasi::validasi("File data tidak bisa dibaca (" + g.sql().pesan +
                                   "). Periksa izin folder data dan media penyimpanannya; kunci dan data tidak "
                                   "perlu dipulihkan dari backup.");
}

Hasil<void> uji_kunci(Koneksi& k) {
    auto st = k.siapkan("SELECT count(*) FROM sqlite_master");
    if (!st) return std::unexpected(galat_uji_kunci(st.error()));
    auto r = st->langkah();
    if (!r) return std::unexpected(galat_uji_kunci(r.error()));
    if (!*r || !st->i64_ketat(0)) return std::unexpected(GalatAplikasi::kunci_salah());
    return {};
}

}  // namespace

Hasil<void> flush_ke_disk(const std::filesystem::path& p, bool folder) {
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0) return std::unexpected(GalatAplikasi(GalatIo::dari_errno(errno)));
    int rc = ::fsync(fd);
    int e = errno;
    ::close(fd);
    if (rc != 0) return std::unexpected(GalatAplikasi(GalatIo::dari_errno(e)));
    return {};
}

Hasil<Koneksi> buka_dengan_kunci(const std::filesystem::path& path_db, const KunciDatabase& kunci) {
    LUMBIRA_AMBIL(k, Koneksi::buka(path_db));
    LUMBIRA_COBA(pasang_kunci(k, kunci));
    LUMBIRA_COBA(uji_kunci(k));
    LUMBIRA_COBA(k.jalankan(PENGATURAN_KONEKSI));
    return k;
}

namespace {

Hasil<void> buat_tanda_mulai(const std::filesystem::path& tanda) {
    int fd = ::open(tanda.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return std::unexpected(GalatAplikasi(GalatIo::dari_errno(errno)));
    ::close(fd);
    // The mark must be on the disk before the key it vouches for.
    LUMBIRA_COBA(flush_ke_disk(tanda, false));
    return flush_ke_disk(tanda.parent_path(), true);
}

GalatAplikasi galat_file_data(MasalahFileData m, const GalatAplikasi* sebab) {
    switch (m) {
        case MasalahFileData::Rusak:
            return GalatAplikasi::validasi("File data lumbira.db rusak (" + sebab->sql().pesan + "). " +
                                           std::string(SARAN_PULIHKAN) +
                                           " File yang rusak disimpan dulu sebagai pengaman.");
        case MasalahFileData::Kosong:
            return GalatAplikasi::validasi("File data lumbira.db kosong (0 byte), padahal kunci datanya ada. " +
                                           std::string(SARAN_PULIHKAN));
        case MasalahFileData::Hilang:
        case MasalahFileData::Tidak:
            break;
    }
    return GalatAplikasi::validasi(
        "File data lumbira.db tidak ada di folder data, padahal kunci datanya ada. Bila file itu dipindahkan, "
        "kembalikan ke folder data. " + std::string(SARAN_PULIHKAN));
}

}  // namespace

Hasil<Koneksi> buka_database(const std::filesystem::path& folder, platform::PelindungData& pelindung,
                             const platform::SumberAcak& acak, MasalahFileData* masalah) {
    if (masalah) *masalah = MasalahFileData::Tidak;
    auto gagal_file_data = [&](MasalahFileData m, const GalatAplikasi* sebab = nullptr) {
        if (masalah) *masalah = m;
        return std::unexpected(galat_file_data(m, sebab));
    };
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return std::unexpected(GalatAplikasi(GalatIo::dari_kode(ec)));
    auto path_db = folder / NAMA_DB;
    const auto tanda = folder / NAMA_TANDA_MULAI;
    // Held until the database exists with its key and schema.
    LUMBIRA_AMBIL(gembok, kunci_folder(folder));
    struct stat st {};
    bool ada = ::stat(path_db.c_str(), &st) == 0;
    struct stat st_kunci {};
    const bool ada_kunci = ::stat((folder / "kunci.bin").c_str(), &st_kunci) == 0;
    if ((!ada || st.st_size == 0) && ada_kunci && ::access(tanda.c_str(), F_OK) != 0)
        return gagal_file_data(ada ? MasalahFileData::Kosong : MasalahFileData::Hilang);
    if (!ada && !ada_kunci) LUMBIRA_COBA(buat_tanda_mulai(tanda));

    LUMBIRA_AMBIL(kunci, muat_kunci_database(folder, ada, pelindung, acak));
    auto hasil = [&]() -> Hasil<Koneksi> {
        LUMBIRA_AMBIL(k, buka_dengan_kunci(path_db, kunci));
        auto daftar = daftar_migrasi();
        LUMBIRA_AMBIL(tertunda, migrasi_tertunda(k, daftar));
        if (ada && !tertunda.empty()) {
            LUMBIRA_AMBIL(versi, baca_versi_skema(k));
            if (versi != 0) LUMBIRA_COBA(cadangkan_sebelum_migrasi(k, path_db));
        }
        LUMBIRA_COBA(jalankan_migrasi(k, daftar));
        return k;
    }();
    if (!hasil) {
        if (galat_isi_rusak(hasil.error())) return gagal_file_data(MasalahFileData::Rusak, &hasil.error());
        return hasil;
    }
    ::unlink(tanda.c_str());
    return hasil;
}

Hasil<void> cadangkan_sebelum_migrasi(Koneksi& k, const std::filesystem::path& path_db) {
    LUMBIRA_AMBIL(versi, baca_versi_skema(k));
    LUMBIRA_COBA(k.jalankan("PRAGMA wal_checkpoint(TRUNCATE);"));
    auto salinan = path_db;
    salinan.replace_filename("lumbira.db.sebelum-v" + std::to_string(versi + 1) + ".bak");
    LUMBIRA_COBA(salin_berkas(path_db, salinan, true));
    log::info("lumbira_lib::db", "Cadangan sebelum migrasi: " + salinan.string());
    return {};
}

}  // namespace lumbira::db
