// Backup files: SQLCipher databases keyed with the 24-symbol recovery code as
// a passphrase, holding a copy of every table plus the identity table
// lumbira_backup. This module stores the code and the history, writes,
// opens and verifies backup files, checks one against this installation
// and, for a restore, exports it into a new file keyed like the live
// database and hands that to the swap of db/pulih.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dasar/galat.hpp"
#include "db/berkas.hpp"
#include "db/keadaan.hpp"
#include "db/pulih.hpp"
#include "db/sqlite.hpp"

namespace lumbira::repo::backup {

inline constexpr std::int64_t FORMAT_BACKUP = 1;
// Largest backup a restore accepts (200 MiB); a larger one is never written.
inline constexpr std::uintmax_t UKURAN_MAKS = 209715200;
inline constexpr std::string_view NAMA_SALINAN_PERIKSA = "pulih-sementara.lumbira";

// The identity row of a backup as read back.
struct IdentitasBackup {
    std::int64_t format = 0;
    std::int64_t versi_skema = 0;
    std::string versi_aplikasi;
    std::optional<std::string> npsn;
    std::optional<std::string> nama_sekolah;
    std::int64_t jumlah_transaksi = 0;
    std::string dibuat_pada;
};

// One row of backup_riwayat.
struct RiwayatBackup {
    std::int64_t id = 0;
    std::string nama_file;
    std::string lokasi;
    std::int64_t ukuran_byte = 0;
    std::int64_t versi_skema = 0;
    std::string dibuat_pada;
};

struct HasilPeriksaBackup {
    IdentitasBackup isi;
    std::vector<std::string> galat;
    std::vector<std::string> peringatan;
};

struct InfoBackup {
    bool ada_kode = false;
    std::optional<std::string> kode_dibuat_pada;
    std::vector<RiwayatBackup> riwayat;
    std::optional<std::int64_t> hari_sejak_terakhir;
};

// Fault points for tests: a hook that answers an error makes that step fail
// with it, as the engine would.
struct KaitanBackup {
    std::function<std::optional<db::GalatAplikasi>()> lampirkan;  // ATTACH of the new file
    std::function<std::optional<db::GalatAplikasi>()> ekspor;     // after the export, before its last step
    std::function<std::optional<db::GalatAplikasi>()> lepas;      // each DETACH attempt
    db::TulisBerkas tulis_salinan;                                // each write of the check's copy
};

// The backup a restore brings back, as its history row will name it.
struct AsalBackup {
    std::string nama_file;
    std::string lokasi;
    std::int64_t ukuran_byte = 0;
};

struct OpsiTulis {
    // Opens the live database again when the backup cannot be detached: the
    // attachment then goes with the old connection.
    std::function<db::Hasil<db::Koneksi>()> buka_ulang;
    std::uintmax_t ukuran_maks = UKURAN_MAKS;
    const KaitanBackup* kaitan = nullptr;
};

// Where the user's Documents folder is; tests and the shell may replace it.
using PenyelesaiDokumen = std::function<db::Hasil<std::filesystem::path>()>;
PenyelesaiDokumen pasang_penyelesai_dokumen(PenyelesaiDokumen p);

// Documents joined with "Lumbira Backup".
[[nodiscard]] db::Hasil<std::filesystem::path> folder_backup_bawaan();
// "lumbira-{npsn or sekolah}-{YYYYmmdd-HHMMSS local}.lumbira"
[[nodiscard]] db::Hasil<std::string> nama_backup_bawaan(db::Koneksi& k, std::int64_t sekarang);
// The target of buat_backup: the trimmed text when given, else the default
// place; the extension made exactly "lumbira".
[[nodiscard]] db::Hasil<std::filesystem::path> tujuan_backup(db::Koneksi& k, const std::optional<std::string>& tujuan,
                                                             std::int64_t sekarang);

// Opens a backup file on a connection of its own and proves the code. Only
// the grouped form of 24 alphabet symbols ever keys a file: anything else
// is Validasi "Kode Pemulihan tidak sah.".
[[nodiscard]] db::Hasil<db::Koneksi> buka_file_backup(const std::filesystem::path& path, std::string_view kode,
                                                      bool boleh_tulis);
// Full check of a backup file: page HMACs, b-tree integrity, identity row.
[[nodiscard]] db::Hasil<IdentitasBackup> periksa_isi_backup(const std::filesystem::path& path, std::string_view kode);

// Writes a backup of the live connection to the target and records it.
[[nodiscard]] db::Hasil<RiwayatBackup> tulis_backup(db::Koneksi& k, const std::filesystem::path& tujuan,
                                                    std::int64_t sekarang, const OpsiTulis& opsi = {});

// Checks a chosen file and keeps its verified copy in the data folder. Works
// without live data when the data file is damaged, empty or missing.
[[nodiscard]] db::Hasil<HasilPeriksaBackup> periksa_backup(db::KeadaanDatabase& keadaan, const std::string& path,
                                                           std::string_view kode, const KaitanBackup* kaitan = nullptr);
// Restores the verified copy; answers the path of the safety copy.
[[nodiscard]] db::Hasil<std::string> pulihkan_backup(db::KeadaanDatabase& keadaan, std::string_view kode,
                                                     const db::KaitanPulih* kaitan = nullptr);

// Turns a verified backup into a database file of this installation: the
// target is encrypted with the local raw key (64 upper-case hex digits),
// holds every table of the backup but lumbira_backup, and carries the
// backup's schema version. With `asal`, the restored history also holds
// the backup itself, at the time it was made.
[[nodiscard]] db::Hasil<void> ekspor_backup_ke_file_baru(const std::filesystem::path& backup, std::string_view kode,
                                                         const std::filesystem::path& tujuan,
                                                         std::string_view kunci_hex,
                                                         const KaitanBackup* kaitan = nullptr,
                                                         const AsalBackup* asal = nullptr);

// The stored backup code and the history.
[[nodiscard]] db::Hasil<std::string> buat_kode_pemulihan(db::Koneksi& k, bool ganti, std::int64_t sekarang);
[[nodiscard]] db::Hasil<std::string> ambil_kode_pemulihan(db::Koneksi& k);
[[nodiscard]] db::Hasil<InfoBackup> info_backup(db::Koneksi& k, std::int64_t sekarang);

}  // namespace lumbira::repo::backup
