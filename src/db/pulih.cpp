// The restore swap. The connection lock is held from start to end, through
// the copies, the export, the reopening and any migrations.
//
//   step                          koneksi holds        on failure
//   checkpoint, time stamp        old connection       return (nothing touched)
//   safety copy (free name)       old connection       return File
//   key, export lumbira-pulih.db  old connection       return (old data still open)
//   in-memory placeholder         old connection       return Sql
//   close old, drop -wal/-shm     placeholder
//   rename new -> lumbira.db      placeholder          recover
//   buka_database                 placeholder          recover
//   success                       restored connection  terkunci from the restored PIN row
//
//   recover: log, drop -wal/-shm of the failed file, copy the safety copy
//   back, open it; the first error is returned. If the copy back or its
//   opening fails, the placeholder stays until the next start.
#include "db/pulih.hpp"

#include <system_error>

#include "db/buka.hpp"
#include "db/kunci.hpp"
#include "db/log.hpp"
#include "repo/backup.hpp"
#include "repo/pin.hpp"

namespace lumbira::db {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view TARGET = "lumbira_lib::db";
constexpr std::string_view NAMA_DB = "lumbira.db";

GalatAplikasi galat_fs(std::error_code ec) { return GalatAplikasi(GalatIo::dari_kode(ec)); }

std::optional<GalatAplikasi> tanya(const KaitanPulih* kaitan,
                                   std::function<std::optional<GalatAplikasi>()> KaitanPulih::*titik) {
    if (kaitan && kaitan->*titik) return (kaitan->*titik)();
    return std::nullopt;
}

void hapus_berkas_samping(const fs::path& folder) {
    std::error_code ec;
    for (std::string_view akhiran : {"-wal", "-shm"}) fs::remove(folder / (std::string(NAMA_DB) + std::string(akhiran)), ec);
}

// Copies the live file to a name no earlier restore has used: two restores
// within one second must not overwrite the first safety copy.
Hasil<fs::path> salin_pengaman(const fs::path& asal, const fs::path& folder, const std::string& waktu) {
    for (int n = 1;; ++n) {
        std::string nama = std::string(NAMA_DB) + ".sebelum-pulih-" + waktu;
        if (n > 1) {
            nama += '-';
            nama += std::to_string(n);
        }
        nama += ".bak";
        auto tujuan = folder / nama;
        std::error_code ec;
        if (fs::copy_file(asal, tujuan, fs::copy_options::none, ec)) return tujuan;
        if (ec == std::errc::file_exists) continue;
        return std::unexpected(galat_fs(ec));
    }
}

Hasil<Koneksi> buka_memori() { return Koneksi::buka(":memory:"); }

}  // namespace

Hasil<std::string> pulihkan_database(KeadaanDatabase& keadaan, const fs::path& backup, std::string_view kode,
                                     const KaitanPulih* kaitan) {
    if (keadaan.galat_buka()) return std::unexpected(GalatAplikasi::database(keadaan.galat_buka()->pesan()));
    auto gembok = keadaan.kunci_koneksi();
    Koneksi& koneksi = keadaan.koneksi_mentah();
    const fs::path& folder = keadaan.folder_data;
    const fs::path path_db = folder / NAMA_DB;

    LUMBIRA_COBA(koneksi.jalankan("PRAGMA wal_checkpoint(TRUNCATE);"));
    std::string waktu;
    {
        LUMBIRA_AMBIL(st, koneksi.siapkan("SELECT strftime('%Y%m%d-%H%M%S', 'now', 'localtime')"));
        LUMBIRA_AMBIL(ada, st.langkah());
        if (!ada) return std::unexpected(GalatAplikasi(galat_tanpa_baris()));
        LUMBIRA_AMBIL(t, st.teks_ketat(0));
        waktu = std::move(t);
    }

    if (auto g = tanya(kaitan, &KaitanPulih::salin_pengaman)) return std::unexpected(std::move(*g));
    LUMBIRA_AMBIL(path_pengaman, salin_pengaman(path_db, folder, waktu));
    const std::string teks_pengaman = path_pengaman.string();

    const fs::path path_baru = folder / "lumbira-pulih.db";
    {
        LUMBIRA_AMBIL(kunci, muat_kunci_database(folder, true, keadaan.pelindung));
        auto hex = hex_kunci(kunci);
        LUMBIRA_COBA(repo::backup::ekspor_backup_ke_file_baru(backup, kode, path_baru, hex.teks()));
    }

    LUMBIRA_AMBIL(sementara, buka_memori());
    {
        Koneksi lama = std::move(koneksi);
        koneksi = std::move(sementara);
        lama.tutup();
    }
    hapus_berkas_samping(folder);

    auto pasang = [&]() -> Hasil<Koneksi> {
        if (auto g = tanya(kaitan, &KaitanPulih::ganti_nama)) return std::unexpected(std::move(*g));
        std::error_code ec;
        fs::rename(path_baru, path_db, ec);
        if (ec) return std::unexpected(galat_fs(ec));
        if (auto g = tanya(kaitan, &KaitanPulih::buka_ulang)) return std::unexpected(std::move(*g));
        return buka_database(folder, keadaan.pelindung);
    };
    auto baru = pasang();
    if (baru) {
        koneksi = std::move(*baru);
        // Fails closed: restored data whose PIN row cannot be read stays locked.
        auto pin = repo::pin::pin_aktif(koneksi);
        keadaan.terkunci.exchange(!pin || *pin);
        log::info(TARGET, "Data dipulihkan dari backup; salinan data lama: " + teks_pengaman);
        return teks_pengaman;
    }

    GalatAplikasi e = std::move(baru).error();
    log::galat(TARGET, "Pulihkan gagal, data lama dikembalikan: " + e.diagnostik());
    // A log left by the failed file must not be replayed over the old data.
    hapus_berkas_samping(folder);
    if (auto g = tanya(kaitan, &KaitanPulih::salin_balik)) return std::unexpected(std::move(*g));
    std::error_code ec;
    fs::copy_file(path_pengaman, path_db, fs::copy_options::overwrite_existing, ec);
    if (ec) return std::unexpected(galat_fs(ec));
    LUMBIRA_AMBIL(lama, buka_database(folder, keadaan.pelindung));
    koneksi = std::move(lama);
    return std::unexpected(std::move(e));
}

}  // namespace lumbira::db
