// A printed document's HTML laid out as PDF by Chromium's paged-media engine, the same
// engine the browser tests print with (DevTools Page.printToPDF, the document's own
// @page sizes). Chromium runs headless for one document only, spoken to over the
// DevTools pipe on fds 3 and 4 (no listening socket), with a private profile folder
// (mkdtemp, 0700) that is removed afterwards, no network, no extensions and scripts
// switched off. The HTML goes to the page through the protocol and the PDF comes back
// the same way, so neither the document nor its PDF is ever written to disk.
#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumbira::platform {

inline constexpr std::string_view PESAN_CHROMIUM_TIDAK_ADA =
    "Chromium belum terpasang, jadi dokumen tidak bisa dicetak. Pasang paket chromium, lalu cetak lagi.";

struct SetelanChromium {
    // Empty: "chromium" on PATH, else /usr/bin/chromium.
    std::filesystem::path program;
    // The paper of a document whose @page rule names no size, in millimetres.
    double lebar_mm = 210;
    double tinggi_mm = 297;
    std::chrono::seconds batas_waktu{180};
};

// The program that would be run, or nothing when there is none.
std::optional<std::filesystem::path> cari_chromium(const std::filesystem::path& program = {});

// The PDF's bytes, or an Indonesian message fit to show beside the print button.
std::expected<std::vector<std::uint8_t>, std::string> html_ke_pdf(const std::string& html,
                                                                  const SetelanChromium& s = {});

}  // namespace lumbira::platform
