// Showing a file in its folder through the file manager's ShowItems call, else opening
// the folder; the file itself is never opened or run.
#include "platform/pembuka.hpp"

#include <gio/gio.h>

#include <filesystem>

namespace lumbira::platform {

namespace {

// Carried on the heap through the asynchronous D-Bus call; the path that ends the request deletes
// it.
struct Tunggu {
    std::string folder;
    std::function<void(std::string)> selesai;
};

// Takes ownership of `t` and reports the outcome exactly once.
void buka_folder(Tunggu* t) {
    GError* e = nullptr;
    gchar* uri = g_filename_to_uri(t->folder.c_str(), nullptr, &e);
    std::string galat;
    // The launch is skipped when the address could not be built, so `e` still holds the first
    // error.
    if (!uri || !g_app_info_launch_default_for_uri(uri, nullptr, &e))
        galat = std::string("Folder tidak bisa dibuka: ") + (e ? e->message : t->folder);
    if (e) g_error_free(e);
    g_free(uri);
    // Moved out so that `t` is already freed when the callback runs.
    auto selesai = std::move(t->selesai);
    delete t;
    selesai(galat);
}

}  // namespace

void tampilkan_di_folder(const std::string& jalur, std::function<void(std::string)> selesai) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(jalur, ec);
    if (ec || !std::filesystem::exists(p, ec)) {
        selesai("Berkas tidak ditemukan: " + jalur);
        return;
    }
    // A directory is its own fallback; a file falls back to its parent.
    auto* t = new Tunggu{(std::filesystem::is_directory(p, ec) ? p : p.parent_path()).string(), std::move(selesai)};

    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    gchar* uri = g_filename_to_uri(p.c_str(), nullptr, nullptr);
    if (!bus || !uri) {
        if (bus) g_object_unref(bus);
        g_free(uri);
        buka_folder(t);
        return;
    }
    const gchar* daftar[] = {uri, nullptr};
    // The reply comes later through the main loop. After 5 seconds without one the call fails, and
    // the folder is opened instead.
    g_dbus_connection_call(
        bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
        "ShowItems", g_variant_new("(^ass)", daftar, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr,
        +[](GObject* sumber, GAsyncResult* hasil, gpointer data) {
            auto* t = static_cast<Tunggu*>(data);
            GError* e = nullptr;
            GVariant* v = g_dbus_connection_call_finish(G_DBUS_CONNECTION(sumber), hasil, &e);
            if (v) {
                g_variant_unref(v);
                auto selesai = std::move(t->selesai);
                delete t;
                selesai("");
                return;
            }
            g_error_free(e);
            buka_folder(t);
        },
        t);
    // The call's arguments hold their own copy of the address, and the pending call keeps its own
    // reference to the bus, so both can be released now.
    g_free(uri);
    g_object_unref(bus);
}

}  // namespace lumbira::platform
