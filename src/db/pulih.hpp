// The restore swap: replaces the live database with a verified backup while
// the application keeps running, so that at every moment either the old or
// the new data lies complete in the data folder. What a backup file is and
// how it becomes a database file is the backup module's business: the swap
// receives both as functions.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dasar/galat.hpp"
#include "db/berkas.hpp"
#include "db/keadaan.hpp"

namespace lumbira::db {

struct SumberPulih {
    // Run under the swap's lock before any file is touched, so the file it
    // checks cannot be replaced before the export reads it. `hidup` is null
    // when the data file is damaged, empty or missing and nothing is open.
    std::function<Hasil<void>(Koneksi* hidup)> periksa;
    // Writes the new database file at `tujuan`, keyed with the raw key given
    // as 64 upper-case hexadecimal digits.
    std::function<Hasil<void>(const std::filesystem::path& tujuan, std::string_view kunci_hex)> ekspor;
};

// Fault points for tests: a hook that answers an error makes that step fail
// with it, as the file system or the opening would.
struct KaitanPulih {
    std::function<std::optional<GalatAplikasi>()> salin_pengaman;  // copying the live file aside
    std::function<std::optional<GalatAplikasi>()> ganti_nama;      // moving the new file into place
    std::function<std::optional<GalatAplikasi>()> buka_ulang;      // opening the restored file
    std::function<std::optional<GalatAplikasi>()> salin_balik;     // recovery: copying the old data back
    std::function<std::optional<GalatAplikasi>()> buka_kembali;    // recovery: opening the old data
    TulisBerkas tulis_salinan;                                     // each write of the swap's file copies
};

// Answers the full path of the safety copy of the replaced data; empty when
// there was no data file to keep aside.
[[nodiscard]] Hasil<std::string> pulihkan_database(KeadaanDatabase& keadaan, const SumberPulih& sumber,
                                                   const KaitanPulih* kaitan = nullptr);

// The other way out of a failed opening on a damaged, empty, missing or
// foreign data file when no backup exists: the file and its log are kept
// aside as lumbira.db.sebelum-kosong-{YYYYmmdd-HHMMSS}.bak (nothing is
// deleted) and a new, empty database is made with the present key. Only on
// the user's request, never by itself. Answers the kept copy's path, empty
// when there was no data file.
[[nodiscard]] Hasil<std::string> mulai_data_kosong(KeadaanDatabase& keadaan);

}  // namespace lumbira::db
