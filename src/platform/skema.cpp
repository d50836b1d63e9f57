// The application's own URI scheme in the web view: every page file comes from the embedded
// assets, never from the network or the disk.
#include "platform/skema.hpp"

#include <memory>

namespace lumbira::platform {

namespace {

void saat_permintaan(WebKitURISchemeRequest* req, gpointer data) {
    auto* penyedia = static_cast<PenyediaSkema*>(data);
    const char* jalur = webkit_uri_scheme_request_get_path(req);
    JawabanSkema j = (*penyedia)(jalur ? jalur : "/");

    auto* isi = new std::string(std::move(j.isi));
    GInputStream* aliran = g_memory_input_stream_new_from_data(
        isi->data(), static_cast<gssize>(isi->size()), [](gpointer) {});
    // The string must outlive the stream; tie it to the stream's life.
    g_object_set_data_full(G_OBJECT(aliran), "isi", isi, [](gpointer p) { delete static_cast<std::string*>(p); });

    WebKitURISchemeResponse* resp = webkit_uri_scheme_response_new(aliran, static_cast<gint64>(isi->size()));
    webkit_uri_scheme_response_set_status(resp, static_cast<guint>(j.status), nullptr);
    webkit_uri_scheme_response_set_content_type(resp, j.jenis.c_str());
    SoupMessageHeaders* h = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    for (auto& [k, v] : j.header) soup_message_headers_append(h, k.c_str(), v.c_str());
    soup_message_headers_replace(h, "Content-Type", j.jenis.c_str());
    webkit_uri_scheme_response_set_http_headers(resp, h);  // takes ownership
    webkit_uri_scheme_request_finish_with_response(req, resp);
    g_object_unref(resp);
    g_object_unref(aliran);
}

}  // namespace

void daftarkan_skema(WebKitWebContext* konteks, const char* skema, PenyediaSkema penyedia) {
    auto* p = new PenyediaSkema(std::move(penyedia));
    webkit_web_context_register_uri_scheme(konteks, skema, saat_permintaan, p,
                                           [](gpointer d) { delete static_cast<PenyediaSkema*>(d); });
    WebKitSecurityManager* sm = webkit_web_context_get_security_manager(konteks);
    webkit_security_manager_register_uri_scheme_as_secure(sm, skema);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(sm, skema);
}

}  // namespace lumbira::platform
