// What the shell is built with: identity, the one window, the page security
// policy, the updater settings and the grant of shell commands. All of it is
// fixed at build time; nothing here is read from a file or the environment.
#pragma once

#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumbira::app {

struct TabelAset;

inline constexpr std::string_view NAMA_PRODUK = "Lumbira";
inline constexpr std::string_view VERSI = LUMBIRA_VERSI;
inline constexpr std::string_view ID_APLIKASI = LUMBIRA_APP_ID;
inline constexpr std::string_view PENULIS = "Rekanta";
inline constexpr std::string_view DESKRIPSI = "Lumbira — lampiran SPJ & laporan Dana BOSP";
inline constexpr std::string_view NAMA_PAKET = "lumbira";

// The window `main`.
struct SetelanJendela {
    std::string_view label = "main";
    std::string_view judul = "Lumbira";
    std::string_view halaman = "index.html";
    int lebar = 1280, tinggi = 800;          // logical pixels, inner size
    int lebar_min = 1024, tinggi_min = 520;  // logical pixels
};
inline constexpr SetelanJendela JENDELA{};

// The pages' own scheme. Pages live at lumbira://app/…; the host part gives
// the scheme a proper tuple origin, which SubtleCrypto, module scripts and
// local storage need.
inline constexpr std::string_view SKEMA = "lumbira";
inline constexpr std::string_view ASAL_APLIKASI = "lumbira://app";

// Updater settings.
struct SetelanPembaruan {
    std::string host;             // the update server, host[:port]
    std::string endpoint;         // template with {{target}}, {{arch}}, {{current_version}}
    std::string kunci_publik;     // base64 of a minisign public-key file (comment + key line)
    std::string berkas_ca;        // extra CA bundle; empty = the system's store (tests only set it)
};
SetelanPembaruan setelan_pembaruan();

// The platform's names for the endpoint placeholders.
inline constexpr std::string_view TARGET = "linux";
std::string_view arsitektur();

// The policy of five directives, without the script side.
std::string kebijakan_dasar(std::string_view host_pembaruan);
// The policy as sent with an HTML page: the five directives plus a
// script-src made of default-src's sources, the page's nonce and the script
// hashes. style-src stays exactly as written so inline styles keep working.
std::string kebijakan_halaman(std::string_view host_pembaruan, std::string_view nonce,
                              std::span<const std::string_view> hash_skrip);

// The grant: which shell commands ("plugin:…") a page may call. The
// system's own commands are outside it.
bool perintah_shell_diizinkan(std::string_view nama);
std::span<const std::string_view> perintah_shell_terizin();
// The shell's refusal text for a command outside the grant.
std::string teks_tidak_diizinkan(std::string_view nama);

// The application context, built once at start on its own thread: the
// configuration together with the embedded assets it serves.
struct KonteksAplikasi {
    SetelanJendela jendela;
    SetelanPembaruan pembaruan;
    const TabelAset* aset = nullptr;
    std::string ikon_png;  // the 128 px icon from the assets, for the window
};
// Failure: the reason (the table misses the entry page or cannot be read).
std::expected<KonteksAplikasi, std::string> konteks_aplikasi(const TabelAset& aset);

}  // namespace lumbira::app
