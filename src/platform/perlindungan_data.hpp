// Protection of the database key at rest, bound to the current user.
// On this platform the key is wrapped with AES-256-GCM under a random
// wrapping key kept in the user's Secret Service keyring; tests inject an
// in-memory wrapping key instead.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "dasar/pelindung.hpp"

namespace lumbira::platform {

// Fixed label bound into every protected blob (30 bytes). Never change it:
// key files written by earlier builds must keep opening.
inline constexpr char LABEL_ENTROPI[] = "id.rekanta.lumbira.kunci-db.v1";
static_assert(sizeof(LABEL_ENTROPI) - 1 == 30);

// The user's keyring (libsecret). No plaintext fallback: without a reachable
// keyring, protecting fails.
std::unique_ptr<PelindungData> buat_pelindung_keyring();
// For tests: a wrapping key held in memory; two instances never share it.
std::unique_ptr<PelindungData> buat_pelindung_memori();
// For tests: a given wrapping key and entropy label.
std::unique_ptr<PelindungData> buat_pelindung_memori(std::span<const std::uint8_t, 32> kunci_pembungkus,
                                                     std::string_view label);

}  // namespace lumbira::platform
