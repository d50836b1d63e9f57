// Printing from the page. Documents print from a hidden frame whose print()
// reaches the web view's "print" signal; WebKit then shows GTK's print
// dialog for that frame (it can also print to a PDF file), parented to the
// window. The test build can aim the dialog at a PDF file and accept it by
// itself, so a window test can print a real document without a person.
#pragma once

#include <webkit2/webkit2.h>

#include <optional>
#include <string>

namespace lumbira::platform {

enum class KertasCetak { A4, F4 };

// The paper of the next print only; a print the page did not name runs on
// A4 portrait.
void atur_kertas_cetak(KertasCetak kertas, bool mendatar);

// `berkas_pdf_uji`: test builds only; an absolute path the dialog prints to,
// accepted as soon as it has found its printer.
void pasang_cetak(WebKitWebView* web, std::optional<std::string> berkas_pdf_uji = std::nullopt);

}  // namespace lumbira::platform
