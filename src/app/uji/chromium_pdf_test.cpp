// The print path's Chromium step: a document's HTML laid out as PDF with its own page
// sizes, scripts off, nothing left behind; and a clear message without Chromium.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <string>

#include "platform/chromium_pdf.hpp"

namespace fs = std::filesystem;
using namespace lumbira::platform;

namespace {

// Each page's size in points, within one point of the paper it should be
// (Chromium rounds sizes to its own units); Chromium's PDF writer leaves the
// page dictionaries uncompressed.
std::vector<std::string> kotak_halaman(const std::vector<std::uint8_t>& pdf) {
    const std::string teks(pdf.begin(), pdf.end());
    static const std::regex MEDIABOX(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
    const std::pair<const char*, std::pair<double, double>> kertas[] = {
        {"A4", {595.28, 841.89}}, {"A4 mendatar", {841.89, 595.28}}, {"F4", {609.45, 935.43}}};
    std::vector<std::string> hasil;
    for (auto it = std::sregex_iterator(teks.begin(), teks.end(), MEDIABOX); it != std::sregex_iterator(); ++it) {
        const double w = std::stod((*it)[1]), h = std::stod((*it)[2]);
        std::string nama = (*it)[1].str() + " x " + (*it)[2].str();
        for (const auto& [n, u] : kertas)
            if (std::fabs(w - u.first) <= 1 && std::fabs(h - u.second) <= 1) nama = n;
        hasil.push_back(nama);
    }
    return hasil;
}

struct TmpdirSendiri {
    fs::path jalur;
    std::string lama;
    TmpdirSendiri() {
        std::string t = (fs::temp_directory_path() / "lumbira-uji-tmp-XXXXXX").string();
        jalur = ::mkdtemp(t.data());
        if (const char* l = std::getenv("TMPDIR")) lama = l;
        ::setenv("TMPDIR", jalur.c_str(), 1);
    }
    ~TmpdirSendiri() {
        if (lama.empty()) ::unsetenv("TMPDIR");
        else ::setenv("TMPDIR", lama.c_str(), 1);
        std::error_code ec;
        fs::remove_all(jalur, ec);
    }
};

}  // namespace

TEST(ChromiumPdf, SetiapHalamanUkuranCssSendiriTanpaSisa) {
    if (!cari_chromium()) GTEST_SKIP() << "chromium tidak terpasang";
    TmpdirSendiri tmp;
    // A portrait A4 page, a landscape one through a named page, and a script
    // that would add a third page if it ran.
    const std::string html =
        "<!doctype html><style>@page { size: 210mm 297mm; margin: 10mm } @page mendatar { size: 297mm 210mm }"
        ".m { page: mendatar }</style><p>Tegak</p><div class=\"m\">Mendatar</div>"
        "<script>document.body.insertAdjacentHTML('beforeend', '<div style=\"break-before: page\">Skrip</div>')"
        "</script>";
    auto pdf = html_ke_pdf(html);
    ASSERT_TRUE(pdf) << pdf.error();
    EXPECT_EQ(std::string(pdf->begin(), pdf->begin() + 5), "%PDF-");
    EXPECT_EQ(kotak_halaman(*pdf), (std::vector<std::string>{"A4", "A4 mendatar"}));
    // The profile folder and whatever Chromium put in the temporary folder are gone.
    EXPECT_TRUE(fs::is_empty(tmp.jalur));

    // A document that names no size takes the paper it is given.
    SetelanChromium f4;
    f4.lebar_mm = 215;
    f4.tinggi_mm = 330;
    auto polos = html_ke_pdf("<p>Tanpa ukuran</p>", f4);
    ASSERT_TRUE(polos) << polos.error();
    EXPECT_EQ(kotak_halaman(*polos), (std::vector<std::string>{"F4"}));
}

TEST(ChromiumPdf, TanpaChromiumPesanJelas) {
    SetelanChromium s;
    s.program = "/tidak/ada/chromium";
    EXPECT_FALSE(cari_chromium(s.program));
    auto pdf = html_ke_pdf("<p>x</p>", s);
    ASSERT_FALSE(pdf);
    EXPECT_EQ(pdf.error(), PESAN_CHROMIUM_TIDAK_ADA);
}

TEST(ChromiumPdf, ChromiumYangBerhentiDilaporkanTanpaMenggantung) {
    TmpdirSendiri tmp;
    SetelanChromium s;
    // A program that is no Chromium: it ends at once, without a word on the pipe.
    s.program = "/bin/true";
    s.batas_waktu = std::chrono::seconds(20);
    auto pdf = html_ke_pdf("<p>x</p>", s);
    ASSERT_FALSE(pdf);
    EXPECT_TRUE(pdf.error().starts_with("Dokumen gagal disiapkan untuk dicetak: ")) << pdf.error();
    EXPECT_TRUE(fs::is_empty(tmp.jalur));
}
