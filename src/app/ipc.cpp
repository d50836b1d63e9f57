#include "app/ipc.hpp"

#include "app/konfigurasi.hpp"

namespace lumbira::app {

using nlohmann::json;

namespace {

// Skips one JSON value starting at i (the text is already known to parse);
// returns the index just past it.
std::size_t lewati_nilai(std::string_view t, std::size_t i) {
    int kedalaman = 0;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c == '"') {
            for (++i; i < t.size() && t[i] != '"'; ++i)
                if (t[i] == '\\') ++i;
            if (kedalaman == 0) return i + 1;
        } else if (c == '{' || c == '[') {
            ++kedalaman;
        } else if (c == '}' || c == ']') {
            if (--kedalaman == 0) return i + 1;
        } else if (kedalaman == 0 && (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
            return i;
        }
    }
    return i;
}

std::size_t lewati_spasi(std::string_view t, std::size_t i) {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    return i;
}

// The raw text of the top-level "argumen" value of a message that parses.
std::string teks_argumen_mentah(std::string_view t) {
    std::size_t i = lewati_spasi(t, 0);
    if (i >= t.size() || t[i] != '{') return {};
    ++i;
    for (;;) {
        i = lewati_spasi(t, i);
        if (i >= t.size() || t[i] != '"') return {};
        std::size_t akhir_kunci = lewati_nilai(t, i);
        auto kunci = json::parse(t.substr(i, akhir_kunci - i), nullptr, false);
        i = lewati_spasi(t, akhir_kunci);
        if (i >= t.size() || t[i] != ':') return {};
        i = lewati_spasi(t, i + 1);
        std::size_t akhir = lewati_nilai(t, i);
        if (kunci.is_string() && kunci.get<std::string>() == "argumen") return std::string(t.substr(i, akhir - i));
        i = lewati_spasi(t, akhir);
        if (i >= t.size() || t[i] != ',') return {};
        ++i;
    }
}

}  // namespace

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
        m.teks_argumen = teks_argumen_mentah(teks);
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
