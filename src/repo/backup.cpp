// Opening, verifying and exporting backup files. A backup is keyed with the
// recovery code as a passphrase, never as a raw key, so it opens on any
// computer when the code is typed; the live database instead is keyed with
// this installation's raw key, which is what the export re-encrypts to.
#include "repo/backup.hpp"

#include <sqlite3.h>

#include <cerrno>
#include <system_error>

#include "db/kunci.hpp"

namespace lumbira::repo::backup {

namespace {

constexpr std::string_view ALFABET_KODE = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

constexpr std::string_view PESAN_KODE_TIDAK_SAH = "Kode Pemulihan tidak sah.";
constexpr std::string_view PESAN_KODE_SALAH = "Kode Pemulihan salah, atau file ini bukan backup Lumbira.";
constexpr std::string_view PESAN_BUKAN_BACKUP = "File ini bukan backup Lumbira.";
constexpr std::string_view PESAN_RUSAK = "File backup rusak atau sudah diubah. Gunakan file backup lain.";
constexpr std::string_view PESAN_LOKASI = "Lokasi folder mengandung karakter yang tidak didukung.";

bool kode_beralfabet(std::string_view kode) {
    if (kode.empty()) return false;
    for (char c : kode)
        if (c != '-' && ALFABET_KODE.find(c) == std::string_view::npos) return false;
    return true;
}

bool hex_kunci_sah(std::string_view hex) {
    if (hex.size() != 64) return false;
    for (char c : hex)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// Paths are bytes here; the engine and the record of the restore need text.
bool utf8_sah(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t n;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + n >= s.size()) return false;  // truncated sequence
        for (std::size_t j = 1; j <= n; ++j) {
            auto d = static_cast<unsigned char>(s[i + j]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

// Removes a file; a missing one is fine.
db::Hasil<void> hapus_file(const std::filesystem::path& p) {
    std::error_code ec;
    std::filesystem::remove(p, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) return std::unexpected(db::GalatAplikasi(db::GalatIo::dari_kode(ec)));
    return {};
}

// Runs a statement whose text holds the raw key. On failure only the
// engine's generic text for the code is given, since a parser message may
// quote the token it stopped at.
db::Hasil<void> jalankan_dengan_kunci(db::Koneksi& k, const std::string& sql, const std::string& path_terikat) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(k.mentah(), sql.data(), static_cast<int>(sql.size()), &st, nullptr);
    if (rc != SQLITE_OK) {
        if (st) sqlite3_finalize(st);
        return std::unexpected(db::GalatAplikasi(db::GalatSql{rc, sqlite3_errstr(rc)}));
    }
    db::Pernyataan p(k.mentah(), st);
    p.ikat_teks(1, path_terikat);
    return p.jalankan();
}

db::Hasil<IdentitasBackup> baca_identitas(db::Koneksi& k) {
    auto st = k.siapkan(
        "SELECT format, versi_skema, versi_aplikasi, npsn, nama_sekolah, jumlah_transaksi, dibuat_pada "
        "FROM lumbira_backup LIMIT 1");
    auto bukan = [] { return std::unexpected(db::GalatAplikasi::validasi(std::string(PESAN_BUKAN_BACKUP))); };
    if (!st) return bukan();
    auto ada = st->langkah();
    if (!ada || !*ada) return bukan();
    auto teks_opsional = [&](int i) -> std::optional<std::optional<std::string>> {
        if (st->null(i)) return std::optional<std::string>{};
        auto t = st->teks_ketat(i);
        if (!t) return std::nullopt;
        return std::optional<std::string>(*t);
    };
    auto format = st->i64_ketat(0);
    auto versi = st->i64_ketat(1);
    auto aplikasi = st->teks_ketat(2);
    auto npsn = teks_opsional(3);
    auto nama = teks_opsional(4);
    auto jumlah = st->i64_ketat(5);
    auto dibuat = st->teks_ketat(6);
    if (!format || !versi || !aplikasi || !npsn || !nama || !jumlah || !dibuat) return bukan();
    IdentitasBackup i;
    i.format = *format;
    i.versi_skema = *versi;
    i.versi_aplikasi = std::move(*aplikasi);
    i.npsn = std::move(*npsn);
    i.nama_sekolah = std::move(*nama);
    i.jumlah_transaksi = *jumlah;
    i.dibuat_pada = std::move(*dibuat);
    return i;
}

}  // namespace

db::Hasil<db::Koneksi> buka_file_backup(const std::filesystem::path& path, std::string_view kode, bool boleh_tulis) {
    if (!kode_beralfabet(kode)) return db::gagal_validasi(std::string(PESAN_KODE_TIDAK_SAH));
    LUMBIRA_AMBIL(k, db::Koneksi::buka(path, !boleh_tulis));
    // Only alphabet symbols and dashes can stand between the quotes.
    db::TeksRahasia pernyataan;
    pernyataan.teks().append("PRAGMA key = '").append(kode).append("';");
    if (!k.jalankan_rahasia(pernyataan.teks())) return db::gagal_validasi(std::string(PESAN_KODE_SALAH));
    auto st = k.siapkan("SELECT count(*) FROM sqlite_master");
    if (!st) return db::gagal_validasi(std::string(PESAN_KODE_SALAH));
    auto r = st->langkah();
    if (!r || !*r) return db::gagal_validasi(std::string(PESAN_KODE_SALAH));
    return k;
}

db::Hasil<IdentitasBackup> periksa_isi_backup(const std::filesystem::path& path, std::string_view kode) {
    LUMBIRA_AMBIL(k, buka_file_backup(path, kode, false));
    bool halaman_rusak = false;
    {
        LUMBIRA_AMBIL(st, k.siapkan("PRAGMA cipher_integrity_check"));
        for (;;) {
            LUMBIRA_AMBIL(ada, st.langkah());
            if (!ada) break;
            halaman_rusak = true;
        }
    }
    std::string integritas;
    {
        LUMBIRA_AMBIL(st, k.siapkan("PRAGMA integrity_check"));
        LUMBIRA_AMBIL(ada, st.langkah());
        if (ada) integritas = st.teks(0);
    }
    if (halaman_rusak || integritas != "ok") return db::gagal_validasi(std::string(PESAN_RUSAK));
    return baca_identitas(k);
}

db::Hasil<void> ekspor_backup_ke_file_baru(const std::filesystem::path& backup, std::string_view kode,
                                           const std::filesystem::path& tujuan, std::string_view kunci_hex) {
    LUMBIRA_AMBIL(identitas, periksa_isi_backup(backup, kode));
    LUMBIRA_AMBIL(k, buka_file_backup(backup, kode, true));
    LUMBIRA_COBA(hapus_file(tujuan));
    const std::string path_tujuan = tujuan.string();
    if (!utf8_sah(path_tujuan)) return db::gagal_validasi(std::string(PESAN_LOKASI));
    // The key goes in as a blob literal so that SQLCipher takes it raw, not
    // as a passphrase; it was checked to be exactly 64 hex digits.
    if (!hex_kunci_sah(kunci_hex))
        return std::unexpected(db::GalatAplikasi(db::GalatSql{SQLITE_MISUSE, "kunci database tidak sah"}));
    {
        db::TeksRahasia attach;
        attach.teks().reserve(128);
        attach.teks().append("ATTACH DATABASE ?1 AS baru KEY \"x'").append(kunci_hex).append("'\"");
        LUMBIRA_COBA(jalankan_dengan_kunci(k, attach.teks(), path_tujuan));
    }
    auto ekspor = [&]() -> db::Hasil<void> {
        LUMBIRA_COBA(k.jalankan("SELECT sqlcipher_export('baru')"));
        return k.jalankan("DROP TABLE baru.lumbira_backup; PRAGMA baru.user_version = " +
                          std::to_string(identitas.versi_skema) + ";");
    }();
    auto lepas = k.jalankan("DETACH DATABASE baru;");
    if (!lepas) return lepas;
    if (!ekspor) {
        LUMBIRA_COBA(hapus_file(tujuan));
        return ekspor;
    }
    return {};
}

}  // namespace lumbira::repo::backup
