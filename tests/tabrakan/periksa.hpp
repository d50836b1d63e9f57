// What a data folder must look like after any kill, checked through the
// application's own opening path (key from the keyring, pending schema
// steps, the PIN row) exactly as the next start would see it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "platform/perlindungan_data.hpp"
#include "tabrakan/proses.hpp"

namespace lumbira::uji::tabrakan {

// Opens the folder as the application does and requires: it opens with its
// key, the schema is the application's, PRAGMA integrity_check answers "ok"
// and foreign_key_check nothing. Then hands the connection to `lihat`.
void buka_dan_periksa(const std::filesystem::path& folder, platform::PelindungData& pelindung,
                      const std::function<void(db::Koneksi&)>& lihat);

// integrity_check and foreign_key_check of any open database.
void periksa_keutuhan(db::Koneksi& k, const std::string& nama);

// The first column of the first row (a row is required).
std::int64_t angka(db::Koneksi& k, const std::string& sql, const std::vector<std::string>& ikat = {});
std::string teks(db::Koneksi& k, const std::string& sql, const std::vector<std::string>& ikat = {});
// The first column of every row, as text ("NULL" for a null).
std::vector<std::string> daftar_teks(db::Koneksi& k, const std::string& sql, const std::vector<std::string>& ikat = {});

// The content of every table but the engine's own and `kecuali`, one
// digest per table: two states are the same data when these are equal.
using Sidik = std::map<std::string, std::string>;
Sidik sidik_isi(db::Koneksi& k, const std::vector<std::string>& kecuali = {});
// The tables whose content differs, for a failure message.
std::string beda_sidik(const Sidik& a, const Sidik& b);

}  // namespace lumbira::uji::tabrakan
