// The system's random source. A short or failed read is an error: a key or
// code is never used half filled.
#pragma once

#include <cstdint>
#include <span>

#include "db/galat.hpp"

namespace lumbira::platform {

[[nodiscard]] db::Hasil<void> isi_acak(std::span<std::uint8_t> tujuan);

}  // namespace lumbira::platform
