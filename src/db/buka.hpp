// Opening the live database: folder, key, SQLCipher raw key, probe,
// connection settings, safety copy, pending schema steps.
#pragma once

#include <filesystem>

#include "db/galat.hpp"
#include "db/kunci.hpp"
#include "db/sqlite.hpp"
#include "platform/perlindungan_data.hpp"

namespace lumbira::db {

[[nodiscard]] Hasil<Koneksi> buka_database(const std::filesystem::path& folder, platform::PelindungData& pelindung);
[[nodiscard]] Hasil<void> cadangkan_sebelum_migrasi(Koneksi& k, const std::filesystem::path& path_db);

// Opens an SQLCipher file with a raw key and proves it: KunciSalah when the
// key does not open it. Applies the connection settings.
[[nodiscard]] Hasil<Koneksi> buka_dengan_kunci(const std::filesystem::path& path_db, const KunciDatabase& kunci);

}  // namespace lumbira::db
