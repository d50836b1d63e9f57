// Placeholder list until the schema steps land.
#include "db/migrasi/migrasi.hpp"

namespace lumbira::db {

std::span<const LangkahMigrasi> daftar_migrasi() { return {}; }

}  // namespace lumbira::db
