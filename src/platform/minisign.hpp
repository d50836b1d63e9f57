// Checking minisign signatures of update packages (Ed25519). Both forms are
// accepted: the legacy one ("Ed", signature over the file itself) and the
// pre-hashed one ("ED", over the BLAKE2b-512 of the file). The trusted
// comment is covered by the global signature and checked too.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>

namespace lumbira::platform::minisign {

struct KunciPublik {
    std::array<std::uint8_t, 8> id{};
    std::array<std::uint8_t, 32> kunci{};
};

// The key as the configuration holds it: base64 of the public-key file
// (comment line and key line). The file text itself and the bare key line
// are taken too.
std::expected<KunciPublik, std::string> baca_kunci_publik(std::string_view teks);

// Verifies `data` against a signature given as the .minisig text or as the
// base64 of that text. Success: the trusted comment.
std::expected<std::string, std::string> periksa(std::span<const std::uint8_t> data, std::string_view tanda,
                                                const KunciPublik& kunci);

// Base64 (standard alphabet, padding, whitespace ignored) for the key and
// signature formats; nullopt-like failure as an empty expected.
std::expected<std::string, std::string> dari_base64(std::string_view teks);
std::string ke_base64(std::span<const std::uint8_t> data);

}  // namespace lumbira::platform::minisign
