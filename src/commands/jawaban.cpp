// The answers' wire texts: success as compact JSON, an error as the JSON
// string of its display text.
#include "commands/jawaban.hpp"

namespace lumbira::perintah {

namespace {
std::string dump(const json& v) { return v.dump(-1, ' ', false, json::error_handler_t::replace); }
std::string dump(const ojson& v) { return v.dump(-1, ' ', false, ojson::error_handler_t::replace); }
}  // namespace

Jawaban sukses_json(const ojson& v) { return Jawaban{true, dump(v)}; }
Jawaban sukses_null() { return Jawaban{true, "null"}; }
json enkode_galat(const db::GalatAplikasi& g) { return json(g.pesan()); }
Jawaban galat_ke_ipc(const db::GalatAplikasi& g) { return Jawaban{false, dump(enkode_galat(g))}; }
Jawaban gagal_teks(std::string_view pesan) { return Jawaban{false, dump(json(std::string(pesan)))}; }

}  // namespace lumbira::perintah
