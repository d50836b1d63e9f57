// The restore swap: replaces the live database with a verified backup while
// the application keeps running, so that at every moment either the old or
// the new data lies complete in the data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "db/galat.hpp"
#include "db/keadaan.hpp"

namespace lumbira::db {

// Fault points for tests: a hook that answers an error makes that step fail
// with it, as the file system or the opening would.
struct KaitanPulih {
    std::function<std::optional<GalatAplikasi>()> salin_pengaman;  // copying the live file aside
    std::function<std::optional<GalatAplikasi>()> ganti_nama;      // moving the new file into place
    std::function<std::optional<GalatAplikasi>()> buka_ulang;      // opening the restored file
    std::function<std::optional<GalatAplikasi>()> salin_balik;     // recovery: copying the old data back
};

// Answers the full path of the safety copy of the replaced data.
[[nodiscard]] Hasil<std::string> pulihkan_database(KeadaanDatabase& keadaan, const std::filesystem::path& backup,
                                                   std::string_view kode, const KaitanPulih* kaitan = nullptr);

}  // namespace lumbira::db
