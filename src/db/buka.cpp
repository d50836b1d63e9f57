// Opening the live database: data folder, key, SQLCipher raw key, the probe, connection
// settings, the safety copy and the pending schema steps.
#include "db/buka.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <regex>
#include <set>
#include <vector>
#include <system_error>

#include "dasar/log.hpp"
#include "db/baris_pin.hpp"
#include "db/jam.hpp"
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

Hasil<Koneksi> buka_dengan_kunci(const std::filesystem::path& path_db, const KunciDatabase& kunci,
                                 bool tahan_checkpoint) {
    LUMBIRA_AMBIL(k, Koneksi::buka(path_db));
    if (tahan_checkpoint) k.checkpoint_saat_tutup(false);
    LUMBIRA_COBA(pasang_kunci(k, kunci));
    LUMBIRA_COBA(uji_kunci(k));
    LUMBIRA_COBA(k.jalankan(PENGATURAN_KONEKSI));
    return k;
}

namespace {

// The mark of a first start names the key file it was made with by the
// SHA-256 of its protected blob (never the key): a mark that strayed beside
// another key file, copied or left from elsewhere, vouches for nothing.
std::string sidik_blob(std::span<const std::uint8_t> blob) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_Digest(blob.data(), blob.size(), md, &n, EVP_sha256(), nullptr) != 1) return {};
    std::string hex;
    tambah_hex_byte(std::span<const std::uint8_t>(md, n), hex);
    return hex;
}

std::string baca_kecil(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return {};
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

bool tanda_untuk_kunci_ini(const std::filesystem::path& tanda, const std::filesystem::path& path_kunci) {
    const std::string isi = baca_kecil(tanda);
    if (isi.size() != 64) return false;
    const std::string blob = baca_kecil(path_kunci);
    if (blob.empty()) return false;
    return sidik_blob(std::span(reinterpret_cast<const std::uint8_t*>(blob.data()), blob.size())) == isi;
}

Hasil<void> tulis_tanda_mulai(const std::filesystem::path& tanda, std::string_view isi) {
    int fd = ::open(tanda.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::unexpected(GalatAplikasi(GalatIo::dari_errno(errno)));
    const bool utuh = ::write(fd, isi.data(), isi.size()) == static_cast<ssize_t>(isi.size());
    const int e = errno;
    ::close(fd);
    if (!utuh) return std::unexpected(GalatAplikasi(GalatIo::dari_errno(e ? e : EIO)));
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
        case MasalahFileData::Asing:
            return GalatAplikasi::validasi(
                "File data lumbira.db tidak bisa dibuka dengan kunci data di folder ini: file itu rusak, atau "
                "file data atau kuncinya berasal dari instalasi atau program lain. " +
                std::string(SARAN_PULIHKAN) + " File yang ada disimpan dulu sebagai pengaman.");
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

namespace {

namespace fs = std::filesystem;

fs::path dengan_akhiran(const fs::path& p, std::string_view akhiran) {
    fs::path r = p;
    r += std::string(akhiran);
    return r;
}

void hapus_berkas(std::initializer_list<fs::path> daftar) {
    std::error_code ec;
    for (const auto& p : daftar) fs::remove(p, ec);
}

// Pages of a file that do not carry this key's authentication, read through
// the engine on a file of its own: nullopt when it does not open with the key
// at all. With `log`, the file's -wal is first taken into it by a checkpoint,
// so the log's pages are judged as well.
Hasil<std::optional<std::set<std::int64_t>>> halaman_asing(const fs::path& p, const KunciDatabase& kunci, bool log) {
    std::optional<std::set<std::int64_t>> tidak_terbuka;
    auto k = Koneksi::buka(p);
    if (!k) return tidak_terbuka;
    LUMBIRA_COBA(pasang_kunci(*k, kunci));
    if (!uji_kunci(*k)) return tidak_terbuka;
    if (log) {
        auto st = k->siapkan("PRAGMA wal_checkpoint(TRUNCATE)");
        if (!st) return tidak_terbuka;
        auto r = st->langkah();
        if (!r || !*r || st->i64(0) != 0) return tidak_terbuka;
    }
    LUMBIRA_AMBIL(st, k->siapkan("PRAGMA cipher_integrity_check"));
    std::set<std::int64_t> asing;
    static const std::regex halaman(R"(page (\d+))");
    LUMBIRA_COBA(st.setiap_baris([&](const Pernyataan& b) {
        const std::string t = b.teks(0);
        std::smatch m;
        asing.insert(std::regex_search(t, m, halaman) ? std::stoll(m[1].str()) : -1);
    }));
    return std::optional(std::move(asing));
}

// Whether the -wal beside the data file is the file's own. The first reader
// replays a log into what it reads and the last close copies it into the
// file; its frames are whole pages encrypted by whoever wrote them, so only
// decrypting every one tells this file's log from another installation's.
// The judging runs on copies in the data folder; lumbira.db is not touched.
//
//   file + log on a copy, log taken in: every page authentic   -> the file's own
//   otherwise, the file alone: does not open with the key      -> the file's trouble, the log stays
//   the file alone opens, with the log it did not              -> not the file's
//   pages failing only with the log                            -> not the file's
//   the same pages failing with and without it                 -> the file's own damage, the log stays
Hasil<bool> log_milik_file(const fs::path& folder, const fs::path& path_db, const KunciDatabase& kunci) {
    std::error_code ec;
    const auto ukuran = fs::file_size(dengan_akhiran(path_db, "-wal"), ec);
    if (ec || ukuran == 0) return true;
    const fs::path uji = folder / "lumbira-uji-log.db";
    const auto uji_wal = dengan_akhiran(uji, "-wal");
    const auto uji_shm = dengan_akhiran(uji, "-shm");
    struct Sapu {
        std::vector<fs::path> d;
        ~Sapu() {
            std::error_code e;
            for (const auto& p : d) fs::remove(p, e);
        }
    };
    auto salin = [](const fs::path& dari, const fs::path& ke) { return salin_berkas(dari, ke, true); };
    Sapu sapu{{uji, uji_wal, uji_shm}};
    hapus_berkas({uji, uji_wal, uji_shm});
    LUMBIRA_COBA(salin(path_db, uji));
    LUMBIRA_COBA(salin(dengan_akhiran(path_db, "-wal"), uji_wal));
    LUMBIRA_AMBIL(dengan_log, halaman_asing(uji, kunci, true));
    if (dengan_log && dengan_log->empty()) return true;
    hapus_berkas({uji, uji_wal, uji_shm});
    LUMBIRA_COBA(salin(path_db, uji));
    LUMBIRA_AMBIL(tanpa_log, halaman_asing(uji, kunci, false));
    if (!tanpa_log) return true;
    if (!dengan_log) return false;
    return std::ranges::includes(*tanpa_log, *dengan_log);
}

// The data file copied and its log moved under one kept-aside name: the data
// file stays in place byte for byte, and nothing replays the log into it.
Hasil<void> sisihkan_log(const fs::path& folder, const fs::path& path_db) {
    LUMBIRA_AMBIL(waktu, cap_waktu_lokal());
    LUMBIRA_AMBIL(pengaman, simpan_di_samping(path_db, folder, "log-asing", waktu));
    std::error_code ec;
    const auto wal_pengaman = dengan_akhiran(pengaman, "-wal");
    fs::rename(dengan_akhiran(path_db, "-wal"), wal_pengaman, ec);
    if (ec) return std::unexpected(GalatAplikasi(GalatIo::dari_kode(ec)));
    hapus_berkas({dengan_akhiran(path_db, "-shm")});
    LUMBIRA_COBA(flush_ke_disk(folder, true));
    log::galat("lumbira_lib::db", "File -wal yang bukan milik lumbira.db disisihkan, file data tidak diubah: " +
                                      wal_pengaman.string());
    return {};
}

}  // namespace

GalatAplikasi galat_file_rusak(const GalatAplikasi& sebab) { return galat_file_data(MasalahFileData::Rusak, &sebab); }

Hasil<std::string> cap_waktu_lokal() {
    LUMBIRA_AMBIL(k, Koneksi::buka(":memory:"));
    LUMBIRA_AMBIL(st, k.siapkan("SELECT strftime('%Y%m%d-%H%M%S', ?1, 'unixepoch', 'localtime')"));
    st.ikat_semua(sekarang_detik());
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) return std::unexpected(GalatAplikasi(galat_tanpa_baris()));
    return st.teks_ketat(0);
}

Hasil<fs::path> simpan_di_samping(const fs::path& asal, const fs::path& folder, std::string_view jenis,
                                  const std::string& waktu, const TulisBerkas* tulis) {
    for (int n = 1;; ++n) {
        std::string nama = std::string(NAMA_DB) + "." + std::string(jenis) + "-" + waktu;
        if (n > 1) {
            nama += '-';
            nama += std::to_string(n);
        }
        nama += ".bak";
        auto tujuan = folder / nama;
        auto r = salin_berkas(asal, tujuan, false, tulis);
        if (r) {
            LUMBIRA_COBA(flush_ke_disk(tujuan, false));
            LUMBIRA_COBA(flush_ke_disk(folder, true));
            return tujuan;
        }
        if (r.error().jenis() == GalatAplikasi::Jenis::File && r.error().io().kode == std::errc::file_exists) continue;
        return std::unexpected(std::move(r).error());
    }
}

Hasil<void> tandai_mulai_baru(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return std::unexpected(GalatAplikasi(GalatIo::dari_kode(ec)));
    const std::string blob = baca_kecil(folder / "kunci.bin");
    if (blob.empty()) return gagal_validasi("File kunci data (kunci.bin) tidak terbaca.");
    return tulis_tanda_mulai(folder / NAMA_TANDA_MULAI,
                             sidik_blob(std::span(reinterpret_cast<const std::uint8_t*>(blob.data()), blob.size())));
}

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
    const auto path_kunci = folder / "kunci.bin";
    // Held until the database exists with its key and schema.
    LUMBIRA_AMBIL(gembok, kunci_folder(folder));
    struct stat st {};
    bool ada = ::stat(path_db.c_str(), &st) == 0;
    struct stat st_kunci {};
    const bool ada_kunci = ::stat(path_kunci.c_str(), &st_kunci) == 0;
    if ((!ada || st.st_size == 0) && ada_kunci && !tanda_untuk_kunci_ini(tanda, path_kunci))
        return gagal_file_data(ada ? MasalahFileData::Kosong : MasalahFileData::Hilang);
    SebelumKunciDipasang tandai;
    if (!ada && !ada_kunci)
        tandai = [&](std::span<const std::uint8_t> blob) { return tulis_tanda_mulai(tanda, sidik_blob(blob)); };

    LUMBIRA_AMBIL(kunci, muat_kunci_database(folder, ada, pelindung, acak, tandai));
    if (ada && st.st_size > 0) {
        LUMBIRA_AMBIL(milik, log_milik_file(folder, path_db, kunci));
        if (!milik) LUMBIRA_COBA(sisihkan_log(folder, path_db));
    }
    auto hasil = [&]() -> Hasil<Koneksi> {
        // Until it is opened and checked, closing must not write into the file.
        LUMBIRA_AMBIL(k, buka_dengan_kunci(path_db, kunci, true));
        auto daftar = daftar_migrasi();
        LUMBIRA_AMBIL(tertunda, migrasi_tertunda(k, daftar));
        if (ada && !tertunda.empty()) {
            LUMBIRA_AMBIL(versi, baca_versi_skema(k));
            if (versi != 0) LUMBIRA_COBA(cadangkan_sebelum_migrasi(k, path_db));
        }
        LUMBIRA_COBA(jalankan_migrasi(k, daftar));
        // The lock state is part of the data: a row the engine reads as
        // damaged is a damaged data file, not a reason to start locked.
        auto pin = baca_kunci_aplikasi(k);
        if (!pin && galat_isi_rusak(pin.error())) return std::unexpected(std::move(pin).error());
        k.checkpoint_saat_tutup(true);
        return k;
    }();
    if (!hasil) {
        if (galat_isi_rusak(hasil.error())) return gagal_file_data(MasalahFileData::Rusak, &hasil.error());
        // The key loaded, yet the file does not open with it: not this key's
        // file, so only a restore (or a new start) puts data there.
        if (hasil.error().jenis() == GalatAplikasi::Jenis::KunciSalah) return gagal_file_data(MasalahFileData::Asing);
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
