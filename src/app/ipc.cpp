#include "app/ipc.hpp"

#include "app/konfigurasi.hpp"

namespace lumbira::app {

using nlohmann::json;

std::expected<PesanIpc, std::string> baca_pesan_ipc(std::string_view teks) {
    json j = json::parse(teks, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::unexpected("Pesan IPC bukan objek JSON.");
    auto p = j.find("perintah");
    if (p == j.end() || !p->is_string()) return std::unexpected("Pesan IPC tanpa nama perintah.");
    PesanIpc m;
    m.perintah = p->get<std::string>();
    auto a = j.find("argumen");
    if (a == j.end() || a->is_null()) {
        m.argumen = json::object();
    } else if (a->is_object()) {
        m.argumen = std::move(*a);
    } else {
        return std::unexpected("Argumen perintah harus berupa objek.");
    }
    return m;
}

std::string jawaban_hasil(std::string_view t) { return "{\"hasil\":" + std::string(t) + "}"; }
std::string jawaban_galat(std::string_view t) { return "{\"galat\":" + std::string(t) + "}"; }
std::string jawaban_galat_teks(std::string_view pesan) {
    return jawaban_galat(json(std::string(pesan)).dump(-1, ' ', false, json::error_handler_t::replace));
}
std::string jawaban(bool sukses, std::string_view t) { return sukses ? jawaban_hasil(t) : jawaban_galat(t); }

Rute rute_perintah(std::string_view nama) {
    if (!nama.starts_with("plugin:")) return Rute::Dispatcher;
    return perintah_shell_diizinkan(nama) ? Rute::Shell : Rute::Ditolak;
}

}  // namespace lumbira::app
