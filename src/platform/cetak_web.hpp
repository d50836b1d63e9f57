// Printing a document of the page. The page hands over the document's HTML (the same
// text its print frame would get); Chromium lays it out as PDF on a worker thread
// (chromium_pdf.hpp) and GTK's print dialog, parented to the window, prints that PDF
// page by page with poppler: each page on its own paper and orientation, at 100 %,
// with no margins of its own (the PDF already has the document's). "Print to file" in
// the dialog therefore writes the same pages. The test build can aim the dialog at a
// PDF file and accept it by itself, so a window test prints a real document without
// a person.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <optional>
#include <string>

namespace lumbira::platform {

enum class KertasCetak { A4, F4 };

struct PermintaanCetak {
    std::string html;
    // The dialog's paper, and the paper of a document whose @page rule names none.
    KertasCetak kertas = KertasCetak::A4;
};

struct HasilCetak {
    enum class Jenis { Dicetak, Batal, Gagal };
    Jenis jenis = Jenis::Gagal;
    // For Gagal: the Indonesian message to show.
    std::string pesan;
};

// Main thread only; `selesai` is called once on the main thread: Dicetak only
// after the dialog was accepted and the job handed to the printer.
void cetak_dokumen(GtkWindow* induk, PermintaanCetak permintaan, std::function<void(HasilCetak)> selesai);

struct SetelanUjiCetak {
    // An absolute path the dialog prints to, accepted as soon as it has found its printer.
    std::optional<std::string> berkas_pdf;
    // Chromium's program instead of the one on PATH.
    std::optional<std::string> chromium;
};

// Test builds only.
void atur_uji_cetak(SetelanUjiCetak s);

}  // namespace lumbira::platform
