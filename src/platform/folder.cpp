// Where the application keeps its data and where backups go by default.
#include "platform/folder.hpp"

#include <glib.h>

#include <cstdlib>

namespace lumbira::platform {

namespace {

std::filesystem::path rumah() {
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    return g_get_home_dir();
}

}  // namespace

std::filesystem::path folder_data() {
    std::filesystem::path dasar;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x && std::filesystem::path(x).is_absolute())
        dasar = x;
    else
        dasar = rumah() / ".local" / "share";
    return dasar / LUMBIRA_APP_ID;
}

std::filesystem::path folder_dokumen() {
    if (const char* d = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS); d && *d) return d;
    return rumah() / "Documents";
}

}  // namespace lumbira::platform
