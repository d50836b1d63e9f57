// The application's own URI scheme in the web view: every page file comes
// from a provider (the embedded assets), never from the network or the disk.
// The scheme is registered secure (a secure context: SubtleCrypto works) and
// CORS-enabled for module scripts from the same origin.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumbira::platform {

struct JawabanSkema {
    int status = 200;
    std::string jenis;  // content type
    std::string isi;
    std::vector<std::pair<std::string, std::string>> header;
};

// Called on the main thread with the request's path ("/index.html").
using PenyediaSkema = std::function<JawabanSkema(std::string_view jalur)>;

void daftarkan_skema(WebKitWebContext* konteks, const char* skema, PenyediaSkema penyedia);

}  // namespace lumbira::platform
