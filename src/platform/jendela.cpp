// The application window: the web view on our own scheme, page messages carried to the
// receiver and back, channel pushes, and no navigation away from our origin.
#include "platform/jendela.hpp"

#include <cstdio>
#include <memory>

#include "dasar/log.hpp"

namespace lumbira::platform {

namespace {

// A `Jendela` ties a WebKit view, its GTK window and the IPC receiver together. `buat_web` makes
// the context, scheme, message handler and view; `pasang_jendela` then puts the view in a window,
// and `muat_halaman` starts the load separately. Page messages enter through `saat_pesan`, which
// checks the page's address before passing them on with a reply function, while `kirim_saluran`
// pushes data the other way. Once a window exists, its destroy signal deletes the object; before
// that, `buang` does.
constexpr const char* TARGET_LOG = "lumbira_lib::shell";
// Set by `pasang_jendela` for the label "main" and cleared when that window is destroyed, so the
// pointer does not outlive its object.
Jendela* jendela_utama = nullptr;

// Builds the same {"galat": …} shape the receiver answers with, so the page handles a refusal here
// like any other error. The text `a"b` gives `{"galat":"a\"b"}`.
std::string galat_json(std::string_view pesan) {
    std::string s = "{\"galat\":\"";
    for (char c : pesan) {
        if (c == '"' || c == '\\') s += '\\';
        s += c;
    }
    return s + "\"}";
}

// The icon is optional: empty or undecodable data leaves the window without one.
void pasang_ikon(GtkWindow* w, const std::string& png) {
    if (png.empty()) return;
    GdkPixbufLoader* l = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (!l) return;
    if (gdk_pixbuf_loader_write(l, reinterpret_cast<const guchar*>(png.data()), png.size(), nullptr) &&
        gdk_pixbuf_loader_close(l, nullptr)) {
        // The pixbuf belongs to the loader and the window takes its own reference, so releasing
        // the loader below does not take the icon away.
        if (GdkPixbuf* p = gdk_pixbuf_loader_get_pixbuf(l)) gtk_window_set_icon(w, p);
    } else {
        // A loader has to be closed before its last reference goes, also after a failed write.
        gdk_pixbuf_loader_close(l, nullptr);
    }
    g_object_unref(l);
}

}  // namespace

Jendela* Jendela::utama() { return jendela_utama; }

// Creates view and window in one go but loads nothing; the caller still has to call
// `muat_halaman`.
Jendela* Jendela::buat(GtkApplication* app, SetelanJendelaWeb setelan, PenyediaSkema penyedia,
                       PenerimaPesan penerima) {
    Jendela* j = buat_web(std::move(setelan), std::move(penyedia), std::move(penerima));
    j->pasang_jendela(app);
    return j;
}

void Jendela::buang() {
    // Only a view that never got its window: the window owns it otherwise.
    if (jendela_) return;
    // The view's signal handlers carry `this` as their data, so the view is released before the
    // object is deleted.
    g_object_unref(web_);
    delete this;
}

Jendela* Jendela::buat_web(SetelanJendelaWeb setelan, PenyediaSkema penyedia, PenerimaPesan penerima) {
    auto* j = new Jendela();
    j->setelan_ = std::move(setelan);
    j->penerima_ = std::move(penerima);
    // Refers to the stored copy, because the parameter has been moved from and must not be read
    // any more.
    const auto& s = j->setelan_;

    // The window keeps the light theme whatever the desktop prefers.
    if (GtkSettings* gs = gtk_settings_get_default())
        g_object_set(gs, "gtk-application-prefer-dark-theme", FALSE, nullptr);

    std::error_code ec;
    // The `ec` overload reports failure without throwing, so a folder that cannot be made does not
    // stop the start here.
    std::filesystem::create_directories(s.folder_web, ec);
    std::string data = (s.folder_web / "data").string();
    std::string cache = (s.folder_web / "cache").string();
    WebKitWebsiteDataManager* dm = webkit_website_data_manager_new("base-data-directory", data.c_str(),
                                                                   "base-cache-directory", cache.c_str(), nullptr);
    WebKitWebContext* ctx = webkit_web_context_new_with_website_data_manager(dm);
    g_object_unref(dm);
    // The document-viewer model turns the memory cache off, and a module preload is only
    // reused from it: every module of the start and of the first page was fetched twice.
    webkit_web_context_set_cache_model(ctx, WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);
    // The web view's own controls, number and date formats and Accept-Language follow the
    // application's language, not the desktop's: an English desktop would otherwise show
    // dates month first. GTK's own dialogs (printing) keep the desktop's language.
    static const gchar* const bahasa[] = {"id-ID", "id", nullptr};
    webkit_web_context_set_preferred_languages(ctx, bahasa);
    // The scheme is registered on the context before the view exists, so that the first load can
    // already be served. `penyedia` is moved away here.
    daftarkan_skema(ctx, s.skema.c_str(), std::move(penyedia));

    WebKitUserContentManager* ucm = webkit_user_content_manager_new();
    // The name after `::` must equal the one registered on the next line. Connecting first means
    // no message can arrive without a handler.
    g_signal_connect(ucm, "script-message-with-reply-received::lumbira", G_CALLBACK(&Jendela::saat_pesan), j);
    webkit_user_content_manager_register_script_message_handler_with_reply(ucm, "lumbira", nullptr);

    WebKitSettings* ws = webkit_settings_new_with_settings(
        "enable-developer-extras", s.alat_pengembang ? TRUE : FALSE,
        "enable-write-console-messages-to-stdout", TRUE,
        "javascript-can-open-windows-automatically", FALSE,
        "allow-file-access-from-file-urls", FALSE,
        "allow-universal-access-from-file-urls", FALSE,
        "enable-back-forward-navigation-gestures", FALSE, nullptr);
    // Forms and tables need no GPU compositing; without it the first screen
    // paints promptly also on old school PCs and under software GL.
    webkit_settings_set_hardware_acceleration_policy(ws, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);

    // Context and content manager can be set only while the view is being constructed, hence
    // `g_object_new` with properties instead of setters afterwards.
    j->web_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", ctx, "user-content-manager", ucm,
                                           "settings", ws, nullptr));
    // The view holds its own references to these three, so the local ones are dropped.
    g_object_unref(ws);
    g_object_unref(ucm);
    g_object_unref(ctx);
    g_signal_connect(j->web_, "decide-policy", G_CALLBACK(&Jendela::saat_kebijakan), j);
    // window.open and target=_blank never make a second window.
    g_signal_connect(j->web_, "create", G_CALLBACK(+[](WebKitWebView*, WebKitNavigationAction*, gpointer) -> GtkWidget* {
                         return nullptr;
                     }),
                     nullptr);
    if (!s.alat_pengembang) {
        // No inspector and no "reload"/"back" entries that could leave the app's state half-made.
        g_signal_connect(j->web_, "context-menu",
                         G_CALLBACK(+[](WebKitWebView*, WebKitContextMenu* m, GdkEvent*, WebKitHitTestResult* h,
                                        gpointer) -> gboolean {
                             if (webkit_hit_test_result_context_is_editable(h) ||
                                 webkit_hit_test_result_context_is_selection(h)) {
                                 // Keep clipboard entries only.
                                 GList* it = webkit_context_menu_get_items(m);
                                 // Entries are collected first and removed after the walk, since
                                 // removing one while iterating would pull the list node from
                                 // under the loop.
                                 std::vector<WebKitContextMenuItem*> buang;
                                 for (; it; it = it->next) {
                                     auto* item = WEBKIT_CONTEXT_MENU_ITEM(it->data);
                                     switch (webkit_context_menu_item_get_stock_action(item)) {
                                         case WEBKIT_CONTEXT_MENU_ACTION_COPY:
                                         case WEBKIT_CONTEXT_MENU_ACTION_CUT:
                                         case WEBKIT_CONTEXT_MENU_ACTION_PASTE:
                                         case WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL:
                                         case WEBKIT_CONTEXT_MENU_ACTION_DELETE:
                                             break;
                                         default:
                                             // Whatever is not a clipboard or selection action
                                             // goes, separators included.
                                             buang.push_back(item);
                                     }
                                 }
                                 // FALSE lets WebKit show the trimmed menu; TRUE, as returned
                                 // below, suppresses it.
                                 for (auto* b : buang) webkit_context_menu_remove(m, b);
                                 return FALSE;
                             }
                             return TRUE;  // no menu at all elsewhere
                         }),
                         nullptr);
    }
    // Held until the window takes it.
    g_object_ref_sink(j->web_);
    return j;
}

// Call this once per view: it gives up the reference `buat_web` took, and from then on destroying
// the window deletes this object.
void Jendela::pasang_jendela(GtkApplication* app) {
    auto* j = this;
    const auto& s = setelan_;
    GtkWidget* w = gtk_application_window_new(app);
    j->jendela_ = GTK_WINDOW(w);
    gtk_window_set_title(j->jendela_, s.judul.c_str());
    gtk_window_set_default_size(j->jendela_, s.lebar, s.tinggi);
    // GDK_HINT_MIN_SIZE makes GTK read just the two minimum fields; the others stay zero and are
    // ignored.
    GdkGeometry g{};
    g.min_width = s.lebar_min;
    g.min_height = s.tinggi_min;
    gtk_window_set_geometry_hints(j->jendela_, nullptr, &g, GDK_HINT_MIN_SIZE);
    gtk_window_set_position(j->jendela_, GTK_WIN_POS_CENTER);
    gtk_window_set_resizable(j->jendela_, TRUE);
    pasang_ikon(j->jendela_, s.ikon_png);
    gtk_container_add(GTK_CONTAINER(w), GTK_WIDGET(j->web_));
    // `buat_web` turned the view's floating reference into a real one, so the container added a
    // second. Dropping ours leaves the window as owner, and `web_` is from here on a borrowed
    // pointer.
    g_object_unref(j->web_);  // the window holds it now
    // After this handler every pointer to the `Jendela` is dangling. The global is compared first,
    // so closing another window leaves the main one registered.
    g_signal_connect(w, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer d) {
                         auto* jj = static_cast<Jendela*>(d);
                         if (jendela_utama == jj) jendela_utama = nullptr;
                         delete jj;
                     }),
                     j);
    if (s.label == "main") jendela_utama = j;
    gtk_widget_show_all(w);
}

void Jendela::muat_halaman() {
    std::string uri = setelan_.asal + "/" + setelan_.halaman;
    webkit_web_view_load_uri(web_, uri.c_str());
}

bool Jendela::halaman_milik_kita() const {
    // The address is null until something has been loaded, which counts as not ours, so
    // `saat_pesan` refuses messages in that state.
    const char* uri = webkit_web_view_get_uri(web_);
    return uri && alamat_milik_asal(uri, setelan_.asal);
}

void Jendela::kirim_saluran(std::uint64_t id, std::string_view json) {
    // `json` is placed in the script as an expression and must therefore be complete JSON text: id
    // 7 with {"a":1} calls `__lumbiraSaluran(7, {"a":1})`. The `&&` guard turns a push into
    // nothing while the page has not defined the function; such a message is not queued. No
    // completion callback is given, so script errors are not reported back here.
    std::string js = "window.__lumbiraSaluran && window.__lumbiraSaluran(" + std::to_string(id) + ", " +
                     std::string(json) + ");";
    webkit_web_view_evaluate_javascript(web_, js.c_str(), static_cast<gssize>(js.size()), nullptr, nullptr, nullptr,
                                        nullptr, nullptr);
}

void Jendela::sesuaikan_dengan_layar() {
    // A window has no GdkWindow until it is realised, so this has an effect only after
    // `pasang_jendela` has shown it.
    GdkWindow* gw = gtk_widget_get_window(GTK_WIDGET(jendela_));
    if (!gw) return;
    GdkDisplay* d = gdk_window_get_display(gw);
    GdkMonitor* m = d ? gdk_display_get_monitor_at_window(d, gw) : nullptr;
    if (!m) return;
    GdkRectangle area{}, luar{};
    gdk_monitor_get_workarea(m, &area);
    // The frame extents include the title bar and borders, which also have to fit in the work
    // area.
    gdk_window_get_frame_extents(gw, &luar);
    // GDK reports logical pixels. Both sides are multiplied by the same scale, so the comparison
    // is unaffected and the log shows device pixels.
    const auto skala = static_cast<unsigned>(std::max(1, gdk_window_get_scale_factor(gw)));
    if (area.width <= 0 || area.height <= 0 || luar.width <= 0 || luar.height <= 0) return;
    const unsigned lebar_luar = static_cast<unsigned>(luar.width) * skala;
    const unsigned tinggi_luar = static_cast<unsigned>(luar.height) * skala;
    const unsigned lebar_area = static_cast<unsigned>(area.width) * skala;
    const unsigned tinggi_area = static_cast<unsigned>(area.height) * skala;
    // One side too large is enough: 1280x800 on a work area of 1366x728 is maximised for its
    // height. An exact fit is left alone.
    if (lebar_luar > lebar_area || tinggi_luar > tinggi_area) {
        log::info(TARGET_LOG, "Jendela " + std::to_string(lebar_luar) + "x" + std::to_string(tinggi_luar) +
                                  " lebih besar dari area kerja " + std::to_string(lebar_area) + "x" +
                                  std::to_string(tinggi_area) + "; dimaksimalkan");
        gtk_window_maximize(jendela_);
    }
}

void Jendela::tampilkan_ke_depan() {
    gtk_window_deiconify(jendela_);
    gtk_widget_show(GTK_WIDGET(jendela_));
    gtk_window_present(jendela_);
}

gboolean Jendela::saat_pesan(WebKitUserContentManager*, JSCValue* nilai, WebKitScriptMessageReply* balasan,
                             gpointer data) {
    auto* j = static_cast<Jendela*>(data);
    JSCContext* ctx = jsc_value_get_context(nilai);
    // The answer may come long after this handler has returned, so reply and context are kept
    // alive by these references. The reply function releases them, which is why a receiver that
    // never answers would keep both.
    webkit_script_message_reply_ref(balasan);
    g_object_ref(ctx);
    // Shared rather than captured by value, because copies of a `std::function` copy its captures:
    // one flag makes a second call through any copy do nothing, instead of releasing the
    // references twice.
    auto sekali = std::make_shared<bool>(false);
    Balas balas = [balasan, ctx, sekali](std::string teks) {
        if (*sekali) return;
        *sekali = true;
        // From bytes, an all-ASCII reply becomes an 8-bit string at once; the C-string form
        // widens it to UTF-16 first, which for the year book (4.6 MB) cost the window 15 ms.
        GBytes* b = g_bytes_new_static(teks.data(), teks.size());
        JSCValue* v = jsc_value_new_string_from_bytes(ctx, b);
        g_bytes_unref(b);
        webkit_script_message_reply_return_value(balasan, v);
        g_object_unref(v);
        webkit_script_message_reply_unref(balasan);
        g_object_unref(ctx);
    };

    // Only our own main document may talk to the back end.
    if (!j->halaman_milik_kita()) {
        const char* uri = webkit_web_view_get_uri(j->web_);
        log::tulis(log::Tingkat::Peringatan, TARGET_LOG,
                   std::string("IPC ditolak dari halaman asing: ") + (uri ? uri : "(kosong)"));
        // A refused message is still answered, otherwise the page's promise would stay pending.
        balas(galat_json("Permintaan ditolak: halaman ini bukan halaman Lumbira."));
        return TRUE;
    }
    if (!jsc_value_is_string(nilai)) {
        balas(galat_json("Pesan IPC harus berupa teks JSON."));
        return TRUE;
    }
    // The returned string is allocated for the caller, hence the copy and `g_free`.
    char* teks = jsc_value_to_string(nilai);
    std::string isi = teks ? teks : "";
    g_free(teks);
    // `balas` is handed over here, so the receiver alone is now responsible for answering.
    j->penerima_(std::move(isi), std::move(balas));
    return TRUE;
}

gboolean Jendela::saat_kebijakan(WebKitWebView*, WebKitPolicyDecision* d, WebKitPolicyDecisionType jenis,
                                 gpointer data) {
    auto* j = static_cast<Jendela*>(data);
    // Requests for a new window are refused whatever their address, even one of our own.
    if (jenis == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        webkit_policy_decision_ignore(d);
        return TRUE;
    }
    // FALSE leaves the decision to WebKit's default; here that covers the response checks, which
    // are not navigations.
    if (jenis != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
    WebKitNavigationAction* a =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(d));
    WebKitURIRequest* req = webkit_navigation_action_get_request(a);
    const char* uri = req ? webkit_uri_request_get_uri(req) : nullptr;
    // A request without an address falls through to the refusal below.
    if (uri && alamat_diizinkan(uri, j->setelan_.asal)) return FALSE;
    log::tulis(log::Tingkat::Peringatan, TARGET_LOG, std::string("Navigasi ditolak: ") + (uri ? uri : "(kosong)"));
    // `ignore` drops the navigation and the current page stays. TRUE tells WebKit that the
    // decision has been made here.
    webkit_policy_decision_ignore(d);
    return TRUE;
}

}  // namespace lumbira::platform
