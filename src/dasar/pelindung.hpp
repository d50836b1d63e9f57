// What the database layer needs of the platform to keep its key, handed in
// by whoever opens it: the protector of the key at rest. The keyring and
// in-memory protectors live in platform/perlindungan_data.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "dasar/galat.hpp"

namespace lumbira::platform {

class PelindungData {
public:
    virtual ~PelindungData() = default;
    // Failure: Database("Perlindungan kunci database gagal: …"); a keyring
    // that is locked or cannot be reached names that cause instead
    // (Validasi), so the start tells the user to unlock it rather than that
    // something is broken.
    [[nodiscard]] virtual db::Hasil<std::vector<std::uint8_t>> lindungi(std::span<const std::uint8_t> data) = 0;
    // Failure: KunciSalah when the blob does not open (damaged, another
    // user, machine or label); the keyring's own failures (locked, not
    // reachable) name their cause instead, since the key itself may be fine.
    [[nodiscard]] virtual db::Hasil<std::vector<std::uint8_t>> buka(std::span<const std::uint8_t> blob) = 0;
};

}  // namespace lumbira::platform
