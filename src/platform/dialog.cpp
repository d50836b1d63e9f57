// The desktop's file open and save dialogs (through a portal where there is one),
// answering on the main thread once the user has chosen or cancelled.
#include "platform/dialog.hpp"

#include <filesystem>

namespace lumbira::platform {

namespace {

// Both public functions pick a chooser action and hand over to `jalankan`, which builds the native
// dialog, shows it and returns without waiting. The callback travels in a heap-allocated `Tunggu`
// passed as the signal's data. `saat_jawab` later collects the paths, frees that state and the
// dialog, and then calls back. An empty list means nothing was accepted.
struct Tunggu {
    HasilDialog selesai;
};

void pasang_saringan(GtkFileChooser* fc, const SetelanDialog& s) {
    for (const auto& f : s.saringan) {
        GtkFileFilter* ff = gtk_file_filter_new();
        gtk_file_filter_set_name(ff, f.nama.c_str());
        for (const auto& e : f.ekstensi) {
            if (e == "*") {
                gtk_file_filter_add_pattern(ff, "*");
                continue;
            }
            // Case-insensitive by spelling out both cases of each letter.
            std::string pola = "*.";
            // "jpg" becomes `*.[jJ][pP][gG]`, and "7z" becomes `*.7[zZ]` because a digit has no
            // second case.
            for (char c : e) {
                if (g_ascii_isalpha(c)) {
                    pola += '[';
                    pola += g_ascii_tolower(c);
                    pola += g_ascii_toupper(c);
                    pola += ']';
                } else {
                    pola += c;
                }
            }
            gtk_file_filter_add_pattern(ff, pola.c_str());
        }
        // A new filter has a floating reference that the chooser takes over, so it is not released
        // here.
        gtk_file_chooser_add_filter(fc, ff);
    }
}

void saat_jawab(GtkNativeDialog* d, gint respon, gpointer data) {
    auto* t = static_cast<Tunggu*>(data);
    std::vector<std::string> jalur;
    if (respon == GTK_RESPONSE_ACCEPT) {
        GSList* daftar = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(d));
        // The caller owns both the strings and the list nodes: each string is freed once copied,
        // the nodes after the loop.
        for (GSList* i = daftar; i; i = i->next) {
            jalur.emplace_back(static_cast<char*>(i->data));
            g_free(i->data);
        }
        g_slist_free(daftar);
    }
    // The callback is moved out first so that state and dialog are gone before it runs. It may
    // then open another dialog, and nothing here is touched after it.
    auto selesai = std::move(t->selesai);
    delete t;
    g_object_unref(d);
    selesai(std::move(jalur));
}

void jalankan(GtkWindow* induk, const SetelanDialog& s, GtkFileChooserAction aksi, HasilDialog selesai) {
    const char* judul_baku = aksi == GTK_FILE_CHOOSER_ACTION_SAVE ? "Simpan" : "Buka";
    GtkFileChooserNative* d = gtk_file_chooser_native_new(s.judul.empty() ? judul_baku : s.judul.c_str(), induk,
                                                          aksi, aksi == GTK_FILE_CHOOSER_ACTION_SAVE ? "_Simpan"
                                                                                                      : "_Buka",
                                                          "_Batal");
    auto* fc = GTK_FILE_CHOOSER(d);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(d), TRUE);
    if (aksi == GTK_FILE_CHOOSER_ACTION_SAVE) gtk_file_chooser_set_do_overwrite_confirmation(fc, TRUE);
    if (aksi == GTK_FILE_CHOOSER_ACTION_OPEN) gtk_file_chooser_set_select_multiple(fc, s.banyak);
    if (s.jalur_awal) {
        // When saving, "/data/surat.pdf" opens /data with surat.pdf filled in, provided /data
        // exists; when opening, just the folder is used. The `ec` overloads keep an unreadable
        // path from throwing.
        std::filesystem::path p = *s.jalur_awal;
        std::error_code ec;
        if (std::filesystem::is_directory(p, ec)) {
            gtk_file_chooser_set_current_folder(fc, p.c_str());
        } else {
            if (p.has_parent_path() && std::filesystem::is_directory(p.parent_path(), ec))
                gtk_file_chooser_set_current_folder(fc, p.parent_path().c_str());
            if (aksi == GTK_FILE_CHOOSER_ACTION_SAVE && p.has_filename())
                gtk_file_chooser_set_current_name(fc, p.filename().c_str());
        }
    }
    pasang_saringan(fc, s);
    // `saat_jawab` deletes this `Tunggu`, so it relies on a single response per dialog.
    g_signal_connect(d, "response", G_CALLBACK(saat_jawab), new Tunggu{std::move(selesai)});
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(d));
}

}  // namespace

void dialog_buka(GtkWindow* induk, const SetelanDialog& s, HasilDialog selesai) {
    // `folder` wins over `banyak`: multiple selection is set for the plain open action alone.
    jalankan(induk, s, s.folder ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN, std::move(selesai));
}

void dialog_simpan(GtkWindow* induk, const SetelanDialog& s, HasilDialog selesai) {
    jalankan(induk, s, GTK_FILE_CHOOSER_ACTION_SAVE, std::move(selesai));
}

}  // namespace lumbira::platform
