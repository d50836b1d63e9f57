// Printing from the page. Documents print from a hidden frame whose print()
// reaches the web view's "print" signal; WebKit then shows GTK's print
// dialog for that frame (it can also print to a PDF file), parented to the
// window. The test build can aim the dialog at a PDF file and accept it by
// itself, so a window test can print a real document without a person.
#pragma once

#include <webkit2/webkit2.h>

#include <array>
#include <optional>
#include <string>

namespace lumbira::platform {

enum class KertasCetak { A4, F4 };

struct HalamanCetak {
    KertasCetak kertas = KertasCetak::A4;
    bool mendatar = false;
    // Top, right, bottom, left, in millimetres, of the page as it is read.
    std::array<double, 4> tepi_mm{};
};

// The page of the next print only; a print the page did not name keeps
// GTK's default page setup.
void atur_kertas_cetak(const HalamanCetak& halaman);

// `berkas_pdf_uji`: test builds only; an absolute path the dialog prints to,
// accepted as soon as it has found its printer.
void pasang_cetak(WebKitWebView* web, std::optional<std::string> berkas_pdf_uji = std::nullopt);

}  // namespace lumbira::platform
