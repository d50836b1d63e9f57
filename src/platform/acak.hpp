// The system's random source. A short or failed read is an error: a key or
// code is never used half filled.
#pragma once

#include <cstdint>
#include <span>

#include "dasar/acak.hpp"
#include "dasar/galat.hpp"

namespace lumbira::platform {

[[nodiscard]] db::Hasil<void> isi_acak(std::span<std::uint8_t> tujuan);

// Tests replace the source to make it fail; an empty function restores the
// system's. Answers the previous replacement.
SumberAcak pasang_sumber_acak(SumberAcak s);

}  // namespace lumbira::platform
