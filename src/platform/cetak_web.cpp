#include "platform/cetak_web.hpp"

#include <gtk/gtk.h>

#include <cstring>
#include <utility>

#include "db/log.hpp"

namespace lumbira::platform {

namespace {

constexpr const char* TARGET_LOG = "lumbira_lib::shell";
// The name GTK's file back end gives its printer (untranslated under LC_ALL=C).
constexpr const char* PRINTER_BERKAS = "Print to File";
constexpr guint JEDA_CARI_DIALOG_MS = 100;
constexpr int BATAS_CARI_DIALOG = 300;

struct Kertas {
    KertasCetak ukuran = KertasCetak::A4;
    bool mendatar = false;
};
// Main thread only: set by the page's command, taken by the print it precedes.
Kertas kertas_berikut;

// F4 is no paper GTK knows by name.
constexpr double F4_LEBAR_MM = 215;
constexpr double F4_TINGGI_MM = 330;

GtkPageSetup* buat_page_setup(const Kertas& k) {
    GtkPageSetup* ps = gtk_page_setup_new();
    GtkPaperSize* kertas = k.ukuran == KertasCetak::F4
                               ? gtk_paper_size_new_custom("lumbira-f4", "F4", F4_LEBAR_MM, F4_TINGGI_MM, GTK_UNIT_MM)
                               : gtk_paper_size_new(GTK_PAPER_NAME_A4);
    gtk_page_setup_set_paper_size(ps, kertas);
    gtk_paper_size_free(kertas);
    gtk_page_setup_set_orientation(ps, k.mendatar ? GTK_PAGE_ORIENTATION_LANDSCAPE : GTK_PAGE_ORIENTATION_PORTRAIT);
    for (auto atur : {gtk_page_setup_set_top_margin, gtk_page_setup_set_bottom_margin, gtk_page_setup_set_left_margin,
                      gtk_page_setup_set_right_margin})
        atur(ps, 0, GTK_UNIT_MM);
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
    const Kertas k = std::exchange(kertas_berikut, Kertas{});
    GtkPageSetup* ps = buat_page_setup(k);
    webkit_print_operation_set_page_setup(op, ps);
    g_object_unref(ps);
    log::info(TARGET_LOG, std::string("Kertas cetak: ") + (k.ukuran == KertasCetak::F4 ? "F4" : "A4") +
                              (k.mendatar ? " mendatar" : " tegak"));
    if (auto* uri = static_cast<std::string*>(data)) arahkan_ke_berkas(op, *uri);
    // WebKit's own handler runs the dialog for the frame that asked.
    return FALSE;
}

}  // namespace

void atur_kertas_cetak(KertasCetak kertas, bool mendatar) { kertas_berikut = {kertas, mendatar}; }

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
