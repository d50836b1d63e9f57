// Protection of the database key at rest, bound to the current user.
// On this platform the key is wrapped with AES-256-GCM under a random
// wrapping key kept in the user's Secret Service keyring; tests inject an
// in-memory wrapping key instead.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/galat.hpp"

namespace lumbira::platform {

// Fixed label bound into every protected blob (30 bytes). Never change it:
// key files written by earlier builds must keep opening.
inline constexpr char LABEL_ENTROPI[] = "id.rekanta.lumbira.kunci-db.v1";
static_assert(sizeof(LABEL_ENTROPI) - 1 == 30);

class PelindungData {
public:
    virtual ~PelindungData() = default;
    // Failure: Database("DPAPI gagal: …"); a keyring that is locked or
    // cannot be reached names that cause instead (Validasi), so the start
    // tells the user to unlock it rather than that something is broken.
    [[nodiscard]] virtual db::Hasil<std::vector<std::uint8_t>> lindungi(std::span<const std::uint8_t> data) = 0;
    // Failure: KunciSalah when the blob does not open (damaged, another
    // user, machine or label); the keyring's own failures (locked, not
    // reachable) name their cause instead, since the key itself may be fine.
    [[nodiscard]] virtual db::Hasil<std::vector<std::uint8_t>> buka(std::span<const std::uint8_t> blob) = 0;
};

// The user's keyring (libsecret). No plaintext fallback: without a reachable
// keyring, protecting fails.
std::unique_ptr<PelindungData> buat_pelindung_keyring();
// For tests: a wrapping key held in memory; two instances never share it.
std::unique_ptr<PelindungData> buat_pelindung_memori();
// For tests: a given wrapping key and entropy label.
std::unique_ptr<PelindungData> buat_pelindung_memori(std::span<const std::uint8_t, 32> kunci_pembungkus,
                                                     std::string_view label);

}  // namespace lumbira::platform
