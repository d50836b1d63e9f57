// The wire of one page call, shared by the window and the test bridge:
// the page sends {"perintah": name, "argumen": {…}} and always gets back
// {"hasil": value} or {"galat": value}. Shell commands ("plugin:…") are
// answered by the shell within the grant; every other name goes to the
// dispatcher.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace lumbira::app {

struct PesanIpc {
    std::string perintah;
    nlohmann::json argumen;  // always an object
    // The argument object's text exactly as sent (empty when absent), so a
    // record that refuses duplicate keys can check what the parse collapsed.
    std::string teks_argumen;
};

// Failure: the Indonesian text for the page.
std::expected<PesanIpc, std::string> baca_pesan_ipc(std::string_view teks);

// Wraps compact JSON text as the answer.
std::string jawaban_hasil(std::string_view json_teks);
std::string jawaban_galat(std::string_view json_teks);
// {"galat": "<pesan>"}
std::string jawaban_galat_teks(std::string_view pesan);
std::string jawaban(bool sukses, std::string_view json_teks);

enum class Rute { Shell, Dispatcher, Ditolak };
// Shell commands inside the grant -> Shell, outside it -> Ditolak; the
// system's own names -> Dispatcher (which answers "not found" itself).
Rute rute_perintah(std::string_view nama);

}  // namespace lumbira::app
