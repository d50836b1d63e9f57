// The shape of a random source: fills the whole span or fails. The database
// layer draws its new key from one its caller hands in (platform::isi_acak
// outside tests).
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "dasar/galat.hpp"

namespace lumbira::platform {

using SumberAcak = std::function<db::Hasil<void>(std::span<std::uint8_t>)>;

}  // namespace lumbira::platform
