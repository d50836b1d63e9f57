// The shell's updater: asks the update server for the release description
// over HTTPS (certificate checks on, HTTPS only, also across redirects),
// downloads the package with progress, and installs it only after its
// minisign signature verifies against the built-in public key. Installing
// replaces the program file atomically (a sibling temporary file renamed
// over it), so a failed install leaves the old program in place.
//
// No GTK here: the shell runs these on worker threads and carries the
// results back to the main thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace lumbira::platform::pembaruan {

struct Setelan {
    std::string endpoint;        // template with the three placeholders
    std::string kunci_publik;    // base64 of the minisign public-key file
    std::string berkas_ca;       // extra CA bundle to trust; empty = system store only
    std::string versi_sekarang;  // "0.1.5"
    std::string target;          // "linux"
    std::string arch;            // "x86_64"
};

struct Rilis {
    std::string versi;
    std::string versi_sekarang;
    std::optional<std::string> tanggal;  // pub_date as sent
    std::optional<std::string> catatan;  // notes
    std::string url;                     // package address (https)
    std::string tanda;                   // the package's minisign signature
    nlohmann::json mentah;               // the release description as received
};

using Header = std::map<std::string, std::string>;

// The endpoint with {{target}}, {{arch}} and {{current_version}} (also
// percent-encoded) filled in.
std::string isi_endpoint(const Setelan& s);

// Semantic versions: <0, 0, >0. Unreadable versions compare as nullopt.
std::optional<int> banding_versi(std::string_view a, std::string_view b);

// Reads a release description: nullopt when it is not newer than the running
// version. Accepts the per-platform form ("platforms": {"linux-x86_64": {url,
// signature}}) and the single-platform form (url and signature at the top).
std::expected<std::optional<Rilis>, std::string> baca_manifest(std::string_view teks, const Setelan& s);

// The check. HTTP 204 means nothing newer.
std::expected<std::optional<Rilis>, std::string> periksa(const Setelan& s, std::chrono::milliseconds batas,
                                                         const Header& header = {});

struct Pelapor {
    std::function<void(std::optional<std::uint64_t> panjang)> mulai;
    std::function<void(std::size_t potongan)> kemajuan;
    std::function<void()> selesai;
};

// Downloads the package (at most BATAS_PAKET bytes). Nothing is verified or
// written yet.
inline constexpr std::size_t BATAS_PAKET = 512u << 20;
std::expected<std::vector<std::uint8_t>, std::string> unduh(const Setelan& s, const Rilis& r, const Pelapor& lapor,
                                                            const Header& header = {});

// Verifies the signature against the configured key, then atomically
// replaces `program` with the package. Nothing is written when the
// signature does not verify.
std::expected<void, std::string> pasang(const Setelan& s, const Rilis& r, std::span<const std::uint8_t> paket,
                                        const std::filesystem::path& program);

}  // namespace lumbira::platform::pembaruan
