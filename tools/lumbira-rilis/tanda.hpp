// Making minisign key pairs and signatures for release packages. Only the
// release tool and the tests use this; the program itself only verifies.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lumbira::rilis {

struct PasanganKunci {
    std::string publik;   // public-key file text (comment line + key line)
    std::string rahasia;  // unencrypted minisign secret-key file text
};

PasanganKunci buat_pasangan();

enum class Bentuk { Lama, PraHash };

// The .minisig text for `data`, signed with the secret-key file text.
// Throws std::runtime_error when the key file is not readable.
std::string tandatangani(std::span<const std::uint8_t> data, std::string_view rahasia,
                         std::string_view komentar_tepercaya, Bentuk bentuk = Bentuk::PraHash);

// What the build setting LUMBIRA_UPDATE_PUBKEY holds: base64 of the public file.
std::string kunci_untuk_konfigurasi(std::string_view publik);

}  // namespace lumbira::rilis
