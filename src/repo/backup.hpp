// Backup files: SQLCipher databases keyed with the 24-symbol recovery code as
// a passphrase, holding a copy of every table plus the identity table
// lumbira_backup. This module opens and verifies them and, for a restore,
// exports one into a new file keyed like the live database.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "db/galat.hpp"
#include "db/sqlite.hpp"

namespace lumbira::repo::backup {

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

// Opens a backup file on a connection of its own and proves the code.
// A code holding anything but "-" and the code alphabet never reaches the
// key statement: Validasi "Kode Pemulihan tidak sah.".
[[nodiscard]] db::Hasil<db::Koneksi> buka_file_backup(const std::filesystem::path& path, std::string_view kode,
                                                      bool boleh_tulis);

// Full check of a backup file: page HMACs, b-tree integrity, identity row.
[[nodiscard]] db::Hasil<IdentitasBackup> periksa_isi_backup(const std::filesystem::path& path, std::string_view kode);

// Turns a verified backup into a database file of this installation: the
// target is encrypted with the local raw key (64 upper-case hex digits),
// holds every table of the backup but lumbira_backup, and carries the
// backup's schema version. Used only by the restore swap.
[[nodiscard]] db::Hasil<void> ekspor_backup_ke_file_baru(const std::filesystem::path& backup, std::string_view kode,
                                                         const std::filesystem::path& tujuan,
                                                         std::string_view kunci_hex);

}  // namespace lumbira::repo::backup
