// Opening the live database: folder, key, SQLCipher raw key, probe,
// connection settings, safety copy, pending schema steps.
#pragma once

#include <cstdint>
#include <filesystem>

#include "dasar/acak.hpp"
#include "dasar/galat.hpp"
#include "dasar/pelindung.hpp"
#include "db/kunci.hpp"
#include "db/sqlite.hpp"

namespace lumbira::db {

// Why an opening failed when the data file itself is the trouble while its
// key is there: the school's data is then only in its backups, and a
// restore may put one in the file's place.
enum class MasalahFileData : std::uint8_t { Tidak, Rusak, Kosong, Hilang };

[[nodiscard]] Hasil<Koneksi> buka_database(const std::filesystem::path& folder, platform::PelindungData& pelindung,
                                           const platform::SumberAcak& acak, MasalahFileData* masalah = nullptr);
[[nodiscard]] Hasil<void> cadangkan_sebelum_migrasi(Koneksi& k, const std::filesystem::path& path_db);

// Flushes a file or a folder (its entries) to the disk.
[[nodiscard]] Hasil<void> flush_ke_disk(const std::filesystem::path& p, bool folder);

// Opens an SQLCipher file with a raw key and proves it: KunciSalah when the
// key does not open it. Applies the connection settings.
[[nodiscard]] Hasil<Koneksi> buka_dengan_kunci(const std::filesystem::path& path_db, const KunciDatabase& kunci);

}  // namespace lumbira::db
