// Printing from the page: the web view's print signal and GTK's print dialog parented to the
// window with the chosen paper; the test build can aim it at a PDF file.
#include "platform/cetak_web.hpp"

#include <gtk/gtk.h>

#include <cstring>
#include <utility>

#include "dasar/log.hpp"

namespace lumbira::platform {

namespace {

constexpr const char* TARGET_LOG = "lumbira_lib::shell";
// The name GTK's file back end gives its printer (untranslated under LC_ALL=C).
constexpr const char* PRINTER_BERKAS = "Print to File";
constexpr guint JEDA_CARI_DIALOG_MS = 100;
constexpr int BATAS_CARI_DIALOG = 300;

// Main thread only: set by the page's command, taken by the print it precedes.
std::optional<HalamanCetak> halaman_berikut;

constexpr double F4_LEBAR_MM = 215;
constexpr double F4_TINGGI_MM = 330;
constexpr double A4_LEBAR_MM = 210;
constexpr double A4_TINGGI_MM = 297;

// A turned page is a paper of the turned size, not GTK's landscape
// orientation: WebKitGTK prints empty pages for the latter.
GtkPageSetup* buat_page_setup(const HalamanCetak& h) {
    const bool f4 = h.kertas == KertasCetak::F4;
    GtkPaperSize* kertas = nullptr;
    if (!f4 && !h.mendatar) {
        kertas = gtk_paper_size_new(GTK_PAPER_NAME_A4);
    } else {
        const double w = f4 ? F4_LEBAR_MM : A4_LEBAR_MM;
        const double t = f4 ? F4_TINGGI_MM : A4_TINGGI_MM;
        kertas = gtk_paper_size_new_custom(h.mendatar ? (f4 ? "lumbira-f4-mendatar" : "lumbira-a4-mendatar")
                                                      : "lumbira-f4",
                                           h.mendatar ? (f4 ? "F4 mendatar" : "A4 mendatar") : "F4",
                                           h.mendatar ? t : w, h.mendatar ? w : t, GTK_UNIT_MM);
    }
    GtkPageSetup* ps = gtk_page_setup_new();
    gtk_page_setup_set_paper_size(ps, kertas);
    gtk_paper_size_free(kertas);
    gtk_page_setup_set_orientation(ps, GTK_PAGE_ORIENTATION_PORTRAIT);
    gtk_page_setup_set_top_margin(ps, h.tepi_mm[0], GTK_UNIT_MM);
    gtk_page_setup_set_right_margin(ps, h.tepi_mm[1], GTK_UNIT_MM);
    gtk_page_setup_set_bottom_margin(ps, h.tepi_mm[2], GTK_UNIT_MM);
    gtk_page_setup_set_left_margin(ps, h.tepi_mm[3], GTK_UNIT_MM);
    return ps;
}

struct Uji {
    std::string uri;
    int percobaan = 0;
};

// Accepts the print dialog once it has selected a printer; gives up after
// half a minute so a broken set-up ends the test instead of hanging it.
gboolean terima_dialog(gpointer data) {
    auto* u = static_cast<Uji*>(data);
    GList* semua = gtk_window_list_toplevels();
    bool diterima = false;
    for (GList* it = semua; it; it = it->next) {
        GtkWidget* w = GTK_WIDGET(it->data);
        if (std::strcmp(G_OBJECT_TYPE_NAME(w), "GtkPrintUnixDialog") != 0 || !gtk_widget_get_visible(w)) continue;
        GObject* printer = nullptr;
        g_object_get(w, "selected-printer", &printer, nullptr);
        if (!printer) continue;
        g_object_unref(printer);
        gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_OK);
        diterima = true;
    }
    g_list_free(semua);
    if (diterima) {
        log::info(TARGET_LOG, "Uji cetak: dialog cetak diterima");
        return G_SOURCE_REMOVE;
    }
    if (++u->percobaan >= BATAS_CARI_DIALOG) {
        log::info(TARGET_LOG, "Uji cetak: dialog cetak tidak muncul");
        return G_SOURCE_REMOVE;
    }
    return G_SOURCE_CONTINUE;
}

void arahkan_ke_berkas(WebKitPrintOperation* op, const std::string& uri) {
    GtkPrintSettings* s = gtk_print_settings_new();
    gtk_print_settings_set_printer(s, PRINTER_BERKAS);
    gtk_print_settings_set(s, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    gtk_print_settings_set(s, GTK_PRINT_SETTINGS_OUTPUT_URI, uri.c_str());
    webkit_print_operation_set_print_settings(op, s);
    g_object_unref(s);
    auto* u = new Uji{uri};
    g_timeout_add_full(G_PRIORITY_DEFAULT, JEDA_CARI_DIALOG_MS, terima_dialog, u,
                       [](gpointer d) { delete static_cast<Uji*>(d); });
}

gboolean saat_cetak(WebKitWebView*, WebKitPrintOperation* op, gpointer data) {
    log::info(TARGET_LOG, "Cetak diminta halaman");
    g_signal_connect(op, "finished",
                     G_CALLBACK(+[](WebKitPrintOperation*, gpointer) { log::info(TARGET_LOG, "Cetak selesai"); }),
                     nullptr);
    g_signal_connect(op, "failed", G_CALLBACK(+[](WebKitPrintOperation*, GError* e, gpointer) {
                         log::info(TARGET_LOG, std::string("Cetak gagal: ") + (e && e->message ? e->message : ""));
                     }),
                     nullptr);
    // A print the page did not name keeps GTK's own page setup.
    if (const auto h = std::exchange(halaman_berikut, std::nullopt)) {
        GtkPageSetup* ps = buat_page_setup(*h);
        webkit_print_operation_set_page_setup(op, ps);
        g_object_unref(ps);
        log::info(TARGET_LOG, std::string("Kertas cetak: ") + (h->kertas == KertasCetak::F4 ? "F4" : "A4") +
                                  (h->mendatar ? " mendatar" : " tegak"));
    }
    if (auto* uri = static_cast<std::string*>(data)) arahkan_ke_berkas(op, *uri);
    // WebKit's own handler runs the dialog for the frame that asked.
    return FALSE;
}

}  // namespace

void atur_kertas_cetak(const HalamanCetak& halaman) { halaman_berikut = halaman; }

void pasang_cetak(WebKitWebView* web, std::optional<std::string> berkas_pdf_uji) {
    std::string* uri = nullptr;
    if (berkas_pdf_uji) {
        gchar* u = g_filename_to_uri(berkas_pdf_uji->c_str(), nullptr, nullptr);
        if (u) uri = new std::string(u);
        g_free(u);
    }
    g_signal_connect_data(
        web, "print", G_CALLBACK(saat_cetak), uri, [](gpointer d, GClosure*) { delete static_cast<std::string*>(d); },
        GConnectFlags{});
}

}  // namespace lumbira::platform
