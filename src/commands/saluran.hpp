// The one path from a message to its reply, shared by the app window, the
// test bridge and the command-line tool: the page (or a script) sends
// {"perintah": name, "argumen": {…}} and always gets back {"hasil": value}
// or {"galat": value}, exactly one reply per message.
//
//   text ── NUL? ── blank? ── nested deeper than KEDALAMAN_MAKS? ── JSON object? ── "perintah" a text?
//        ── "argumen" absent/null/object? ── "plugin:…" → the shell's hook (window, bridge)
//                                        └── else → the dispatcher ("not found" when no such command)
//
// Every refusal on the way is an Indonesian text, and the raw text of the
// argument object travels with the parsed value, so records that refuse
// duplicate keys see what the parse collapsed. Nothing here holds state:
// the function may run on any thread; commands take the database state's
// lock themselves.
#pragma once

#include <cstddef>
#include <expected>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "commands/konteks.hpp"
#include "db/keadaan.hpp"

namespace lumbira::perintah {

// Deeper values are refused before they are parsed: copying, writing or
// freeing a parsed value walks it recursively.
inline constexpr std::size_t KEDALAMAN_MAKS = 128;

struct PesanIpc {
    std::string perintah;
    json argumen;  // always an object
    // The argument object's text exactly as sent (empty when absent).
    std::string teks_argumen;
};

// Failure: the refusal text.
std::expected<PesanIpc, std::string> baca_pesan(std::string_view teks);
// An argument object on its own (the tool's single-command form); empty
// text is an empty object.
std::expected<json, std::string> baca_argumen(std::string_view teks);

// Wraps compact JSON text as the reply.
std::string jawaban_hasil(std::string_view json_teks);
std::string jawaban_galat(std::string_view json_teks);
// {"galat": "<pesan>"}
std::string jawaban_galat_teks(std::string_view pesan);
std::string jawaban(bool sukses, std::string_view json_teks);
// The same, taking the text: wrapped in its own buffer when that has room.
std::string jawaban(Jawaban&& j);

// Runs a read message through the dispatcher.
Jawaban jalankan_pesan(db::KeadaanDatabase* db, const PesanIpc& pesan);

// The shell's commands ("plugin:…"): the reply text now, or nullopt when
// the shell took the message to answer it later itself.
using PenjawabShell = std::function<std::optional<std::string>(PesanIpc&)>;
// Sees every message that was read, before it runs (logging).
using PengamatPesan = std::function<void(const PesanIpc&)>;

// Takes a dispatcher message to run elsewhere (the window runs the slow
// file commands on a thread of their own): true when it will reply itself.
using PengalihPesan = std::function<bool(PesanIpc&)>;

// The reply to a message text; nullopt only when the shell hook or the
// diverter took it. Without a shell hook, "plugin:…" names are not commands.
std::optional<std::string> jawab_pesan(db::KeadaanDatabase* db, std::string_view teks,
                                       const PenjawabShell& shell = {}, const PengamatPesan& amati = {},
                                       const PengalihPesan& alihkan = {});

// The same reply as jawab_pesan without a shell hook, written straight to
// `keluar` in its three pieces: a book of a year is megabytes, and gluing
// the wrapper around it would copy it all once more.
void tulis_jawaban_pesan(db::KeadaanDatabase* db, std::string_view teks, std::ostream& keluar);

}  // namespace lumbira::perintah
