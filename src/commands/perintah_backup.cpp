// Commands of this domain; filled as the domain is built.
#include "commands/tabel.hpp"

namespace lumbira::perintah {

std::span<const EntriPerintah> perintah_backup() { return {}; }

}  // namespace lumbira::perintah
