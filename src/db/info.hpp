// What info_database tells the front end about the live database.
#pragma once

#include <cstdint>
#include <string>

#include "db/keadaan.hpp"

namespace lumbira::db {

struct InfoDatabase {
    std::string lokasi;
    std::uint32_t versi_skema = 0;
    std::uint32_t versi_skema_aplikasi = 0;
    std::string versi_sqlcipher;
    std::string mode_kunci;
    std::uint64_t ukuran_byte = 0;
};

[[nodiscard]] Hasil<InfoDatabase> info_database(KeadaanDatabase& s);

}  // namespace lumbira::db
