// Routing of one page call: a "plugin:…" name goes to the shell when the grant allows it,
// every other name to the command dispatcher.
#include "app/ipc.hpp"

#include "app/konfigurasi.hpp"

namespace lumbira::app {

Rute rute_perintah(std::string_view nama) {
    if (!nama.starts_with("plugin:")) return Rute::Dispatcher;
    return perintah_shell_diizinkan(nama) ? Rute::Shell : Rute::Ditolak;
}

}  // namespace lumbira::app
