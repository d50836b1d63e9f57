// The shell's own commands ("plugin:…") inside the app window: version,
// file dialogs, reveal in folder, restart, resources and the updater. They
// never reach the dispatcher and never touch the database state.
#pragma once

#include <gtk/gtk.h>

#include <functional>

#include "app/ipc.hpp"
#include "platform/jendela.hpp"

namespace lumbira::app {

// Answers one granted shell command through `balas` (main thread, once).
void jalankan_perintah_shell(GtkApplication* app, const PesanIpc& pesan, platform::Balas balas);

// Runs `f` on the main loop; callable from any thread.
void ke_utas_utama(std::function<void()> f);

// Hands an answer made on another thread to the main loop, which calls
// `balas` with it.
void jawab_dari_utas(platform::Balas balas, std::string teks);

// The updater's failure text after an install that succeeded and a restart
// that did not: the new program is in place, only the restart is missing.
inline constexpr std::string_view PESAN_TERPASANG_BELUM_MULAI_ULANG =
    "Pembaruan sudah terpasang. Tutup dan buka lagi Lumbira.";

}  // namespace lumbira::app
