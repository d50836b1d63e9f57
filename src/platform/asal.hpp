// Which addresses belong to the application: the one rule the window uses
// both for navigation and for accepting IPC.
#pragma once

#include <string_view>

namespace lumbira::platform {

// A page of our own origin ("lumbira://app/…"), exactly, not a look-alike
// host such as "lumbira://app.evil/".
inline bool alamat_milik_asal(std::string_view uri, std::string_view asal) {
    return uri.size() > asal.size() && uri.starts_with(asal) && uri[asal.size()] == '/';
}

// What the window may navigate to (main document or frame): our own pages,
// blob addresses made by our own pages, and the empty documents that new
// frames start with.
inline bool alamat_diizinkan(std::string_view uri, std::string_view asal) {
    if (alamat_milik_asal(uri, asal)) return true;
    if (uri.starts_with("blob:") && alamat_milik_asal(uri.substr(5), asal)) return true;
    return uri == "about:blank" || uri == "about:srcdoc";
}

}  // namespace lumbira::platform
