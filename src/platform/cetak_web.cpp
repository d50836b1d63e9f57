/*
 * Takes one print request at a time through a worker thread and back. cetak_dokumen claims
 * sedang_mencetak, fills a Pekerjaan and starts a thread that calls html_ke_pdf; di_utas_utama
 * then brings the result to buka_dialog, which connects the GTK operation's signals to the
 * handlers. The job passes by shared pointer from one stage to the next, and the operation holds
 * it last. The first call of jawab frees the flag and reaches the caller; later ones are dropped.
 */
#include "platform/cetak_web.hpp"

#include <poppler.h>

#include <atomic>
#include <memory>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>
#include <utility>

#include "dasar/log.hpp"
#include "platform/chromium_pdf.hpp"
#include "platform/utas_utama.hpp"

namespace lumbira::platform {

namespace {

constexpr const char* TARGET_LOG = "lumbira_lib::shell";
// The name GTK's file back end gives its printer (untranslated under LC_ALL=C).
constexpr const char* PRINTER_BERKAS = "Print to File";
// 300 tries set 100 ms apart add up to about 30 s of looking for the dialog.
constexpr guint JEDA_CARI_DIALOG_MS = 100;
constexpr int BATAS_CARI_DIALOG = 300;
constexpr const char* PESAN_SEDANG_MENCETAK = "Dokumen sebelumnya masih dicetak. Tunggu sampai dialog cetak ditutup.";

// 72 points to an inch of 25.4 mm: A4's 210 mm come to about 595.28 points, F4's 215 mm to about
// 609.45.
constexpr double PT_PER_MM = 72.0 / 25.4;
constexpr double A4_LEBAR_MM = 210;
constexpr double A4_TINGGI_MM = 297;
constexpr double F4_LEBAR_MM = 215;
constexpr double F4_TINGGI_MM = 330;
// Chromium rounds page sizes to whole CSS pixels: within a point is the same paper.
constexpr double SELISIH_KERTAS_PT = 1.5;

SetelanUjiCetak uji;
std::atomic<bool> sedang_mencetak{false};
// The printer and options chosen last, offered again by the next dialog (main thread only).
GtkPrintSettings* setelan_terakhir = nullptr;

using Jam = std::chrono::steady_clock;

double ms_sejak(Jam::time_point t) { return std::chrono::duration<double, std::milli>(Jam::now() - t).count(); }

std::string teks_ms(double ms) {
    char b[32];
    std::snprintf(b, sizeof b, "%.0f ms", ms);
    return b;
}

// A4's short side and F4's lie about 14 points apart, so this tolerance cannot take one for the
// other.
bool sama(double a, double b) { return std::fabs(a - b) <= SELISIH_KERTAS_PT; }

// The paper of a page `lebar` × `tinggi` points as it is read: A4 and F4 by
// their names (the dialog shows them as today), any other size as itself;
// a page wider than tall is that paper turned.
GtkPageSetup* setup_halaman(double lebar, double tinggi) {
    // Comparing sorted sides recognises a turned page as well: 842 × 595 gives 595 and 842, within
    // 0.3 of A4, and the orientation set below keeps the turn.
    const double pendek = std::min(lebar, tinggi), panjang = std::max(lebar, tinggi);
    GtkPaperSize* kertas = nullptr;
    if (sama(pendek, A4_LEBAR_MM * PT_PER_MM) && sama(panjang, A4_TINGGI_MM * PT_PER_MM))
        kertas = gtk_paper_size_new(GTK_PAPER_NAME_A4);
    else if (sama(pendek, F4_LEBAR_MM * PT_PER_MM) && sama(panjang, F4_TINGGI_MM * PT_PER_MM))
        kertas = gtk_paper_size_new_custom("lumbira-f4", "F4", F4_LEBAR_MM, F4_TINGGI_MM, GTK_UNIT_MM);
    else
        kertas = gtk_paper_size_new_custom("lumbira-dokumen", "Dokumen", pendek, panjang, GTK_UNIT_POINTS);
    GtkPageSetup* ps = gtk_page_setup_new();
    gtk_page_setup_set_paper_size(ps, kertas);
    gtk_paper_size_free(kertas);
    gtk_page_setup_set_orientation(ps, lebar > tinggi ? GTK_PAGE_ORIENTATION_LANDSCAPE : GTK_PAGE_ORIENTATION_PORTRAIT);
    // The PDF's pages carry the document's margins already.
    for (auto atur : {gtk_page_setup_set_top_margin, gtk_page_setup_set_bottom_margin, gtk_page_setup_set_left_margin,
                      gtk_page_setup_set_right_margin})
        atur(ps, 0, GTK_UNIT_POINTS);
    return ps;
}

// One print from request to answer. It is held by shared pointer because the worker, the call back
// to the main thread and the print operation take it over in turn.
struct Pekerjaan {
    PermintaanCetak permintaan;
    std::function<void(HasilCetak)> selesai;
    // Set to null by GLib when the window is destroyed, through the weak pointer that
    // cetak_dokumen registers.
    GtkWindow* induk = nullptr;
    Jam::time_point mulai = Jam::now();
    PopplerDocument* dokumen = nullptr;
    bool dijawab = false;

    // The weak pointer must be removed, or GLib would later write null into freed memory. An
    // answered job leaves the flag alone, because a newer job may hold it by then.
    ~Pekerjaan() {
        if (induk) g_object_remove_weak_pointer(G_OBJECT(induk), reinterpret_cast<gpointer*>(&induk));
        if (dokumen) g_object_unref(dokumen);
        if (!dijawab) sedang_mencetak = false;
    }
    // The flag is lowered before the callback runs, so the callback itself may start the next
    // print. A second answer does nothing, which lets both the done signal and a failed run report
    // the same error.
    void jawab(HasilCetak h) {
        if (dijawab) return;
        dijawab = true;
        sedang_mencetak = false;
        switch (h.jenis) {
            case HasilCetak::Jenis::Dicetak: log::info(TARGET_LOG, "Cetak selesai"); break;
            case HasilCetak::Jenis::Batal: log::info(TARGET_LOG, "Cetak dibatalkan"); break;
            case HasilCetak::Jenis::Gagal: log::info(TARGET_LOG, "Cetak gagal: " + h.pesan); break;
        }
        selesai(std::move(h));
    }
};

// Accepts the print dialog once it has selected a printer; gives up after
// half a minute so a broken set-up ends the test instead of hanging it.
gboolean terima_dialog(gpointer data) {
    auto* percobaan = static_cast<int*>(data);
    // Answering the dialog destroys windows of the list: each is held meanwhile.
    GList* semua = gtk_window_list_toplevels();
    g_list_foreach(semua, reinterpret_cast<GFunc>(+[](gpointer w, gpointer) { g_object_ref(w); }), nullptr);
    bool diterima = false;
    for (GList* it = semua; it && !diterima; it = it->next) {
        GtkWidget* w = GTK_WIDGET(it->data);
        if (std::strcmp(G_OBJECT_TYPE_NAME(w), "GtkPrintUnixDialog") != 0 || !gtk_widget_get_visible(w)) continue;
        GObject* printer = nullptr;
        // A null printer means that none is selected yet, so a later tick tries again.
        // g_object_get hands over a reference, which is dropped because only the printer's
        // presence matters.
        g_object_get(w, "selected-printer", &printer, nullptr);
        if (!printer) continue;
        g_object_unref(printer);
        gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_OK);
        diterima = true;
    }
    g_list_free_full(semua, g_object_unref);
    if (diterima) {
        log::info(TARGET_LOG, "Uji cetak: dialog cetak diterima");
        return G_SOURCE_REMOVE;
    }
    if (++*percobaan >= BATAS_CARI_DIALOG) {
        log::info(TARGET_LOG, "Uji cetak: dialog cetak tidak muncul");
        return G_SOURCE_REMOVE;
    }
    return G_SOURCE_CONTINUE;
}

GtkPrintSettings* setelan_awal() {
    // A copy, so the changes below do not reach the remembered settings; the scale is set after
    // copying to override one chosen earlier.
    GtkPrintSettings* s = setelan_terakhir ? gtk_print_settings_copy(setelan_terakhir) : gtk_print_settings_new();
    // Documents are laid out to the millimetre: never shrunk or grown.
    gtk_print_settings_set_scale(s, 100);
    if (uji.berkas_pdf) {
        gchar* uri = g_filename_to_uri(uji.berkas_pdf->c_str(), nullptr, nullptr);
        gtk_print_settings_set_printer(s, PRINTER_BERKAS);
        gtk_print_settings_set(s, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
        if (uri) gtk_print_settings_set(s, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
        g_free(uri);
    }
    return s;
}

// GTK asks this for each page before drawing it, and ps is that page's setup, changed in place.
// Both GTK and poppler count pages from zero, so the number passes through unchanged. A page
// poppler cannot give keeps the default setup.
void saat_minta_setup(GtkPrintOperation*, GtkPrintContext*, gint nomor, GtkPageSetup* ps, gpointer data) {
    auto* p = static_cast<Pekerjaan*>(data);
    PopplerPage* hal = poppler_document_get_page(p->dokumen, nomor);
    if (!hal) return;
    double w = 0, h = 0;
    poppler_page_get_size(hal, &w, &h);
    g_object_unref(hal);
    GtkPageSetup* milik = setup_halaman(w, h);
    gtk_page_setup_set_paper_size(ps, gtk_page_setup_get_paper_size(milik));
    gtk_page_setup_set_orientation(ps, gtk_page_setup_get_orientation(milik));
    for (auto atur : {gtk_page_setup_set_top_margin, gtk_page_setup_set_bottom_margin, gtk_page_setup_set_left_margin,
                      gtk_page_setup_set_right_margin})
        atur(ps, 0, GTK_UNIT_POINTS);
    g_object_unref(milik);
}

void saat_gambar(GtkPrintOperation*, GtkPrintContext* ctx, gint nomor, gpointer data) {
    auto* p = static_cast<Pekerjaan*>(data);
    PopplerPage* hal = poppler_document_get_page(p->dokumen, nomor);
    if (!hal) return;
    // Full page, in points: the PDF page's own coordinates, at 100 %.
    poppler_page_render_for_printing(hal, gtk_print_context_get_cairo_context(ctx));
    g_object_unref(hal);
}

void saat_selesai(GtkPrintOperation* op, GtkPrintOperationResult hasil, gpointer data) {
    auto* p = static_cast<Pekerjaan*>(data);
    if (hasil == GTK_PRINT_OPERATION_RESULT_APPLY) {
        // Only an accepted print is remembered, so a cancelled dialog keeps the earlier choice.
        // The operation owns the settings it returns; the copy outlives it.
        if (setelan_terakhir) g_object_unref(setelan_terakhir);
        setelan_terakhir = gtk_print_settings_copy(gtk_print_operation_get_print_settings(op));
        p->jawab({HasilCetak::Jenis::Dicetak, {}});
    } else if (hasil == GTK_PRINT_OPERATION_RESULT_ERROR) {
        GError* e = nullptr;
        gtk_print_operation_get_error(op, &e);
        p->jawab({HasilCetak::Jenis::Gagal,
                  std::string("Dokumen gagal dicetak: ") + (e && e->message ? e->message : "galat pencetak")});
        if (e) g_error_free(e);
    } else {
        p->jawab({HasilCetak::Jenis::Batal, {}});
    }
}

// Main thread: the PDF is ready; GTK's dialog prints it.
void buka_dialog(const std::shared_ptr<Pekerjaan>& p, const std::vector<std::uint8_t>& pdf) {
    // g_bytes_new copies the data, so the caller's vector may go while the document is still being
    // printed.
    GBytes* bytes = g_bytes_new(pdf.data(), pdf.size());
    GError* e = nullptr;
    p->dokumen = poppler_document_new_from_bytes(bytes, nullptr, &e);
    g_bytes_unref(bytes);
    if (!p->dokumen) {
        p->jawab({HasilCetak::Jenis::Gagal,
                  std::string("Dokumen gagal disiapkan untuk dicetak: ") + (e && e->message ? e->message : "PDF rusak")});
        if (e) g_error_free(e);
        return;
    }
    const int n = poppler_document_get_n_pages(p->dokumen);
    GtkPrintOperation* op = gtk_print_operation_new();
    gtk_print_operation_set_n_pages(op, n);
    // Full page and points put the origin at the paper's corner in the PDF's own unit. saat_gambar
    // relies on both: it hands the cairo context to poppler without moving or scaling it.
    gtk_print_operation_set_use_full_page(op, TRUE);
    gtk_print_operation_set_unit(op, GTK_UNIT_POINTS);
    // With this, run may return while printing goes on; the answer then comes from the done
    // signal.
    gtk_print_operation_set_allow_async(op, TRUE);
    gtk_print_operation_set_job_name(op, "Lumbira");
    // The requested paper is only the starting setup: saat_minta_setup replaces it page by page
    // from the PDF's real sizes.
    const bool f4 = p->permintaan.kertas == KertasCetak::F4;
    GtkPageSetup* awal = setup_halaman(f4 ? F4_LEBAR_MM * PT_PER_MM : A4_LEBAR_MM * PT_PER_MM,
                                       f4 ? F4_TINGGI_MM * PT_PER_MM : A4_TINGGI_MM * PT_PER_MM);
    gtk_print_operation_set_default_page_setup(op, awal);
    g_object_unref(awal);
    GtkPrintSettings* s = setelan_awal();
    gtk_print_operation_set_print_settings(op, s);
    g_object_unref(s);

    // The handlers get a bare pointer. It stays valid because the operation holds a shared pointer
    // to the job and drops it only when the operation itself is freed.
    Pekerjaan* milik = p.get();
    g_signal_connect(op, "request-page-setup", G_CALLBACK(saat_minta_setup), milik);
    g_signal_connect(op, "draw-page", G_CALLBACK(saat_gambar), milik);
    g_signal_connect(op, "done", G_CALLBACK(saat_selesai), milik);
    // The job outlives the dialog (spooling); the work goes with the operation.
    g_object_set_data_full(G_OBJECT(op), "lumbira-pekerjaan", new std::shared_ptr<Pekerjaan>(p),
                           +[](gpointer d) { delete static_cast<std::shared_ptr<Pekerjaan>*>(d); });
    log::info(TARGET_LOG, "Dialog cetak dibuka: " + std::to_string(n) + " halaman, " +
                              teks_ms(ms_sejak(milik->mulai)) + " sejak diminta");
    // Started before run, which may not return until the dialog is closed.
    if (uji.berkas_pdf)
        g_timeout_add_full(G_PRIORITY_DEFAULT, JEDA_CARI_DIALOG_MS, terima_dialog, new int(0),
                           +[](gpointer d) { delete static_cast<int*>(d); });
    GError* galat = nullptr;
    const auto r = gtk_print_operation_run(op, GTK_PRINT_OPERATION_ACTION_PRINT_DIALOG, milik->induk, &galat);
    if (r == GTK_PRINT_OPERATION_RESULT_ERROR)
        milik->jawab({HasilCetak::Jenis::Gagal,
                      std::string("Dialog cetak gagal dibuka: ") + (galat && galat->message ? galat->message : "")});
    if (galat) g_error_free(galat);
    // The operation holds itself while a job is in progress.
    g_object_unref(op);
}

}  // namespace

void atur_uji_cetak(SetelanUjiCetak s) { uji = std::move(s); }

void cetak_dokumen(GtkWindow* induk, PermintaanCetak permintaan, std::function<void(HasilCetak)> selesai) {
    // Exchange tests and claims the flag in one step. A refused request is answered at once,
    // before this returns, and leaves the running job's flag raised.
    if (sedang_mencetak.exchange(true)) return selesai({HasilCetak::Jenis::Gagal, PESAN_SEDANG_MENCETAK});
    auto p = std::make_shared<Pekerjaan>();
    p->permintaan = std::move(permintaan);
    p->selesai = std::move(selesai);
    // The window may go while Chromium works: the dialog then has no parent.
    p->induk = induk;
    // GLib keeps the address of induk, so the job must stay where make_shared put it.
    if (induk) g_object_add_weak_pointer(G_OBJECT(induk), reinterpret_cast<gpointer*>(&p->induk));
    log::info(TARGET_LOG, "Cetak diminta halaman");
    SetelanChromium s;
    if (uji.chromium) s.program = *uji.chromium;
    if (p->permintaan.kertas == KertasCetak::F4) {
        s.lebar_mm = F4_LEBAR_MM;
        s.tinggi_mm = F4_TINGGI_MM;
    }
    // Laying out a year's book takes seconds: off the main thread.
    std::thread([p = std::move(p), s]() mutable {
        // Behind a shared pointer, so the closure sent to the main thread does not carry a copy of
        // the PDF.
        auto pdf = std::make_shared<std::expected<std::vector<std::uint8_t>, std::string>>(
            html_ke_pdf(p->permintaan.html, s));
        p->permintaan.html.clear();
        if (*pdf)
            log::info(TARGET_LOG, "PDF dari Chromium: " + std::to_string((*pdf)->size()) + " bita, " +
                                      teks_ms(ms_sejak(p->mulai)));
        // The job is moved on, not copied: its destructor calls GObject, so the worker must keep
        // no reference that could turn out to be the last.
        di_utas_utama([p = std::move(p), pdf] {
            if (!*pdf) return p->jawab({HasilCetak::Jenis::Gagal, pdf->error()});
            buka_dialog(p, **pdf);
        });
    }).detach();
}

}  // namespace lumbira::platform
