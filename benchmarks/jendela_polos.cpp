// The floor of the window's start-up: a bare GtkWindow holding a
// WebKitWebView that loads one small static page from a scheme of its own,
// with no database, no assets to unpack and no front end. It is set up the
// way the app's view is where that costs time (own website data folders, a
// secure custom scheme, a script message handler with reply, no GPU
// compositing, the same window size), so the difference to the app is what
// the app itself adds. The page posts one message as soon as its module
// script runs, as the app's page sends its first command; the program
// answers it at once and logs both moments in the lines of
// app/waktu_mulai.hpp (with LUMBIRA_WAKTU_MULAI set); the page then shows
// its answer and says on the console, as the app's Dashboard does for its
// figures, when that frame is drawn.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/waktu_mulai.hpp"

namespace {

constexpr char HALAMAN[] = R"(<!doctype html>
<html lang="id">
  <head>
    <meta charset="UTF-8" />
    <title>Jendela polos</title>
    <style>
      html, body { height: 100%; margin: 0; }
      .pembuka { background: #0b1d45; color: #fff; height: 100%; display: flex;
                 align-items: center; justify-content: center; font: 16px sans-serif; }
    </style>
    <script type="module">
      const h = window.webkit.messageHandlers.lumbira
      h.postMessage(JSON.stringify({ perintah: 'status_aplikasi', argumen: {} })).then(() => {
        document.querySelector('.pembuka').textContent = 'Siap'
        requestAnimationFrame(() => setTimeout(() => {
          console.info('Waktu halaman: bingkai pertama ' + (performance.timeOrigin + performance.now()).toFixed(1))
        }))
      })
    </script>
  </head>
  <body><div class="pembuka">Membuka</div></body>
</html>
)";

bool sudah_tiba = false;

void catat(const char* peristiwa) {
    if (auto b = lumbira::app::baris_waktu_mulai(peristiwa)) {
        std::fprintf(stderr, "%s\n", b->c_str());
        std::fflush(stderr);
    }
}

void layani(WebKitURISchemeRequest* req, gpointer) {
    GInputStream* s = g_memory_input_stream_new_from_data(HALAMAN, sizeof HALAMAN - 1, nullptr);
    webkit_uri_scheme_request_finish(req, s, sizeof HALAMAN - 1, "text/html");
    g_object_unref(s);
}

gboolean saat_pesan(WebKitUserContentManager*, JSCValue* nilai, WebKitScriptMessageReply* balasan, gpointer) {
    const bool pertama = !sudah_tiba;
    sudah_tiba = true;
    if (pertama) catat("perintah pertama tiba");
    JSCValue* v = jsc_value_new_string(jsc_value_get_context(nilai), "{\"hasil\":null}");
    webkit_script_message_reply_return_value(balasan, v);
    g_object_unref(v);
    if (pertama) catat("perintah pertama dijawab");
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);

    const char* xdg = g_get_user_data_dir();
    const std::filesystem::path web = std::filesystem::path(xdg) / "id.rekanta.lumbira.polos" / "webview";
    std::error_code ec;
    std::filesystem::create_directories(web, ec);
    const std::string data = (web / "data").string(), cache = (web / "cache").string();
    WebKitWebsiteDataManager* dm = webkit_website_data_manager_new("base-data-directory", data.c_str(),
                                                                   "base-cache-directory", cache.c_str(), nullptr);
    WebKitWebContext* ctx = webkit_web_context_new_with_website_data_manager(dm);
    g_object_unref(dm);
    webkit_web_context_set_cache_model(ctx, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    webkit_web_context_register_uri_scheme(ctx, "polos", layani, nullptr, nullptr);
    webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(ctx), "polos");

    WebKitUserContentManager* ucm = webkit_user_content_manager_new();
    g_signal_connect(ucm, "script-message-with-reply-received::lumbira", G_CALLBACK(saat_pesan), nullptr);
    webkit_user_content_manager_register_script_message_handler_with_reply(ucm, "lumbira", nullptr);

    WebKitSettings* ws = webkit_settings_new_with_settings("enable-write-console-messages-to-stdout", TRUE, nullptr);
    webkit_settings_set_hardware_acceleration_policy(ws, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    auto* view = WEBKIT_WEB_VIEW(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", ctx, "user-content-manager", ucm, "settings", ws, nullptr));
    g_object_unref(ws);
    g_object_unref(ucm);
    g_object_unref(ctx);

    GtkWidget* w = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(w), "Jendela polos");
    gtk_window_set_default_size(GTK_WINDOW(w), 1280, 800);
    gtk_container_add(GTK_CONTAINER(w), GTK_WIDGET(view));
    g_signal_connect(w, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(w);
    webkit_web_view_load_uri(view, "polos://app/index.html");
    gtk_main();
    return EXIT_SUCCESS;
}
