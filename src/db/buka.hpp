// Opening the live database: folder, key, SQLCipher raw key, probe,
// connection settings, safety copy, pending schema steps.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "dasar/acak.hpp"
#include "dasar/galat.hpp"
#include "dasar/pelindung.hpp"
#include "db/berkas.hpp"
#include "db/kunci.hpp"
#include "db/sqlite.hpp"

namespace lumbira::db {

// Why an opening failed when the data file itself is the trouble while its
// key is there: the school's data is then only in its backups, and a
// restore may put one in the file's place.
// Asing: the key loads, yet the file does not open with it (page 1 damaged,
// not a database, another installation's or another program's).
enum class MasalahFileData : std::uint8_t { Tidak, Rusak, Kosong, Hilang, Asing };

[[nodiscard]] Hasil<Koneksi> buka_database(const std::filesystem::path& folder, platform::PelindungData& pelindung,
                                           const platform::SumberAcak& acak, MasalahFileData* masalah = nullptr);
// The failed opening's error for a data file whose content the engine reads
// as damaged (sebab: that read's error).
[[nodiscard]] GalatAplikasi galat_file_rusak(const GalatAplikasi& sebab);
[[nodiscard]] Hasil<void> cadangkan_sebelum_migrasi(Koneksi& k, const std::filesystem::path& path_db);

// Flushes a file or a folder (its entries) to the disk.
[[nodiscard]] Hasil<void> flush_ke_disk(const std::filesystem::path& p, bool folder);

// Opens an SQLCipher file with a raw key and proves it: KunciSalah when the
// key does not open it. Applies the connection settings. With
// tahan_checkpoint the connection's close leaves the log out of the file
// until the caller allows it (Koneksi::checkpoint_saat_tutup).
[[nodiscard]] Hasil<Koneksi> buka_dengan_kunci(const std::filesystem::path& path_db, const KunciDatabase& kunci,
                                               bool tahan_checkpoint = false);

// The local time to the second (YYYYmmdd-HHMMSS) for the names of kept files.
[[nodiscard]] Hasil<std::string> cap_waktu_lokal();
// Copies a data file aside to lumbira.db.{jenis}-{waktu}.bak in the folder,
// under a name no earlier copy has (-2, -3, … appended), flushed with its
// folder. Answers the copy's path; a full disk is reported as full (`tulis`
// replaces the copy's write in fault tests).
[[nodiscard]] Hasil<std::filesystem::path> simpan_di_samping(const std::filesystem::path& asal,
                                                            const std::filesystem::path& folder,
                                                            std::string_view jenis, const std::string& waktu,
                                                            const TulisBerkas* tulis = nullptr);
// Marks the folder for a new, empty database with its present key file: the
// next opening creates it instead of reporting the data file missing.
[[nodiscard]] Hasil<void> tandai_mulai_baru(const std::filesystem::path& folder);

}  // namespace lumbira::db
