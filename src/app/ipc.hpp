// The wire of one page call as the shell sees it. Reading the message and
// wrapping the reply live in the command layer (commands/saluran.hpp), one
// path for the window, the test bridge and the tool; the shell adds only
// its routing of "plugin:…" names within the grant.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "commands/saluran.hpp"

namespace lumbira::app {

using perintah::PesanIpc;

// Failure: the Indonesian text for the page.
inline std::expected<PesanIpc, std::string> baca_pesan_ipc(std::string_view teks) { return perintah::baca_pesan(teks); }

using perintah::jawaban;
using perintah::jawaban_galat;
using perintah::jawaban_galat_teks;
using perintah::jawaban_hasil;

enum class Rute { Shell, Dispatcher, Ditolak };
// Shell commands inside the grant -> Shell, outside it -> Ditolak; the
// system's own names -> Dispatcher (which answers "not found" itself).
Rute rute_perintah(std::string_view nama);

}  // namespace lumbira::app
