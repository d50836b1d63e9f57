// File open and save dialogs (GtkFileChooserNative, so a portal is used
// where the desktop has one). The answer comes back through a callback on
// the main thread once the user has chosen or cancelled.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumbira::platform {

struct SaringanBerkas {
    std::string nama;
    std::vector<std::string> ekstensi;  // without the dot; "*" = any
};

struct SetelanDialog {
    std::string judul;
    std::optional<std::string> jalur_awal;  // a folder, or a file (its folder and name)
    std::vector<SaringanBerkas> saringan;
    bool banyak = false;    // open: several files
    bool folder = false;    // open: pick a folder
};

// Chosen paths; empty when cancelled.
using HasilDialog = std::function<void(std::vector<std::string> jalur)>;

void dialog_buka(GtkWindow* induk, const SetelanDialog& s, HasilDialog selesai);
void dialog_simpan(GtkWindow* induk, const SetelanDialog& s, HasilDialog selesai);

}  // namespace lumbira::platform
