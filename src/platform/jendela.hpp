// The one application window: a GtkApplicationWindow holding the web view
// that shows the front end from our own scheme. The window carries every IPC
// message of the page to a receiver and its answer back, pushes channel
// messages into the page, refuses every navigation that leaves our origin,
// and keeps the web view's local storage in the data folder.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/asal.hpp"
#include "platform/skema.hpp"

namespace lumbira::platform {

struct SetelanJendelaWeb {
    std::string label;
    std::string judul;
    int lebar = 0, tinggi = 0, lebar_min = 0, tinggi_min = 0;
    std::string skema;      // "lumbira"
    std::string asal;       // "lumbira://app"
    std::string halaman;    // "index.html"
    std::filesystem::path folder_web;  // local storage and caches of the web view
    bool alat_pengembang = false;
    std::string ikon_png;   // window icon, may be empty
};

// Answers one IPC message; call exactly once, on the main thread, with the
// JSON text {"hasil": …} or {"galat": …}.
using Balas = std::function<void(std::string teks)>;
// Receives one IPC message (the page's text) from our own main document.
using PenerimaPesan = std::function<void(std::string teks, Balas balas)>;

class Jendela {
public:
    static Jendela* buat(GtkApplication* app, SetelanJendelaWeb setelan, PenyediaSkema penyedia,
                         PenerimaPesan penerima);
    // The same in two steps: the web view alone (GTK initialised), which can
    // start loading before the application has registered, then the window
    // around it. A view never given its window is freed with `buang`.
    static Jendela* buat_web(SetelanJendelaWeb setelan, PenyediaSkema penyedia, PenerimaPesan penerima);
    void pasang_jendela(GtkApplication* app);
    void buang();
    // The window labelled "main", or null when there is none (yet).
    static Jendela* utama();

    GtkWindow* gtk() const { return jendela_; }
    WebKitWebView* web() const { return web_; }
    const SetelanJendelaWeb& setelan() const { return setelan_; }

    void muat_halaman();
    // window.__lumbiraSaluran(id, message) in the page; message is JSON text.
    void kirim_saluran(std::uint64_t id, std::string_view json);
    // Maximises when the outer size is wider or higher than the work area of
    // the window's monitor; any failure is ignored.
    void sesuaikan_dengan_layar();
    // Un-minimise, show, present; each step runs even if one before fails.
    void tampilkan_ke_depan();

    // Whether the view's main document is one of our own pages.
    bool halaman_milik_kita() const;

private:
    Jendela() = default;
    SetelanJendelaWeb setelan_;
    PenerimaPesan penerima_;
    GtkWindow* jendela_ = nullptr;
    WebKitWebView* web_ = nullptr;

    static gboolean saat_pesan(WebKitUserContentManager*, JSCValue* nilai, WebKitScriptMessageReply* balasan,
                               gpointer data);
    static gboolean saat_kebijakan(WebKitWebView*, WebKitPolicyDecision* d, WebKitPolicyDecisionType jenis,
                                   gpointer data);
};

}  // namespace lumbira::platform
