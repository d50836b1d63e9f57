// The build-time configuration of the shell and the two pure rules the shell
// applies to every page: the content security policy and the command grant.
#include "app/konfigurasi.hpp"

#include <algorithm>
#include <array>

#include "app/aset.hpp"

namespace lumbira::app {

SetelanPembaruan setelan_pembaruan() {
    SetelanPembaruan s;
    s.host = LUMBIRA_UPDATE_HOST;
    s.endpoint = "https://" + s.host + "/api/lumbira/update/{{target}}/{{arch}}/{{current_version}}";
    s.kunci_publik = LUMBIRA_UPDATE_PUBKEY;
    return s;
}

std::string_view arsitektur() {
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__aarch64__)
    return "aarch64";
#elif defined(__i386__)
    return "i686";
#else
    return "unknown";
#endif
}

// Our pages talk to the back end through a script message handler, which no
// policy directive governs, so 'self' is the only IPC-free origin we need.
static constexpr std::string_view SUMBER_DEFAULT = "'self'";

std::string kebijakan_dasar(std::string_view host_pembaruan) {
    std::string s;
    s += "default-src ";
    s += SUMBER_DEFAULT;
    s += "; connect-src ";
    s += SUMBER_DEFAULT;
    s += " https://";
    s += host_pembaruan;
    s += "; img-src 'self' data: blob:";
    s += "; style-src 'self' 'unsafe-inline'";
    s += "; font-src 'self' data:";
    return s;
}

std::string kebijakan_halaman(std::string_view host_pembaruan, std::string_view nonce,
                              std::span<const std::string_view> hash_skrip) {
    std::string s = kebijakan_dasar(host_pembaruan);
    s += "; script-src ";
    s += SUMBER_DEFAULT;
    if (!nonce.empty()) {
        s += " 'nonce-";
        s += nonce;
        s += "'";
    }
    for (auto h : hash_skrip) {
        s += ' ';
        s += h;
    }
    return s;
}

namespace {
// Every shell command the front end uses, all inside the grant. Everything
// else of the shell (message boxes, opening addresses or files, ending the
// process, the log) is refused.
constexpr std::array<std::string_view, 11> TERIZIN = {
    "plugin:app|version",
    "plugin:cetak|dokumen",
    "plugin:dialog|open",
    "plugin:dialog|save",
    "plugin:opener|reveal_item_in_dir",
    "plugin:process|restart",
    "plugin:resources|close",
    "plugin:updater|check",
    "plugin:updater|download",
    "plugin:updater|install",
    "plugin:updater|download_and_install",
};
}  // namespace

bool perintah_shell_diizinkan(std::string_view nama) {
    return std::ranges::find(TERIZIN, nama) != TERIZIN.end();
}

std::span<const std::string_view> perintah_shell_terizin() { return TERIZIN; }

std::string teks_tidak_diizinkan(std::string_view nama) {
    return "Perintah " + std::string(nama) + " tidak diizinkan untuk halaman ini.";
}

std::expected<KonteksAplikasi, std::string> konteks_aplikasi(const TabelAset& aset) {
    KonteksAplikasi k;
    k.pembaruan = setelan_pembaruan();
    k.aset = &aset;
    const EntriAset* halaman = cari_aset(aset, std::string("/").append(JENDELA.halaman));
    if (!halaman || !bongkar_aset(*halaman)) return std::unexpected("halaman awal tidak ada di aset tertanam");
    for (const auto& e : aset.entri)
        if (e.jalur.starts_with("/assets/ikon-128") && e.jalur.ends_with(".png")) {
            if (auto isi = bongkar_aset(e)) k.ikon_png = std::move(*isi);
            break;
        }
    return k;
}

}  // namespace lumbira::app
