// One IPC call as a handler sees it and the argument accessors that produce
// the wire texts of refused arguments; the answers are in jawaban.hpp.
//
// A handler looks like:
//   Jawaban h_daftar_rkas(Panggilan& p) {
//       LUMBIRA_DB(db, p);
//       LUMBIRA_ARG(tahun, p.i64("tahun"));
//       return jawab(repo::rkas::daftar_rkas(*db, tahun), enkode_ringkasan_rkas_daftar);
//   }
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "commands/argumen.hpp"
#include "commands/jawaban.hpp"
#include "dasar/galat.hpp"
#include "db/keadaan.hpp"

namespace lumbira::perintah {

// What the shell hands over: name, payload (JSON or bytes), state.
struct Panggilan {
    std::string_view nama;
    const json* muatan = nullptr;       // null for a bytes payload
    db::KeadaanDatabase* db = nullptr;  // null when no state is registered
    // The payload's JSON text as the shell received it, when it has it: the
    // parsed value keeps one of two equal keys, so records that refuse
    // duplicate keys check the text (empty: not available).
    std::string_view teks_muatan{};

    template <class T>
    using Arg = std::expected<T, Jawaban>;

    [[nodiscard]] Arg<db::KeadaanDatabase*> ambil_db() const;

    [[nodiscard]] Arg<std::int64_t> i64(std::string_view kunci) const { return ambil<std::int64_t>(kunci); }
    [[nodiscard]] Arg<std::uint32_t> u32(std::string_view kunci) const { return ambil<std::uint32_t>(kunci); }
    [[nodiscard]] Arg<bool> boolean(std::string_view kunci) const { return ambil<bool>(kunci); }
    [[nodiscard]] Arg<std::string> teks(std::string_view kunci) const { return ambil<std::string>(kunci); }
    [[nodiscard]] Arg<std::optional<std::string>> teks_opsional(std::string_view kunci) const;
    // A file path: a text without control characters; one that holds any
    // is refused with PESAN_JALUR_TIDAK_SAH before the command does anything.
    // The required path is judged and answered whole; the optional one
    // (a target) without the blanks at either end.
    [[nodiscard]] Arg<std::string> jalur(std::string_view kunci) const;
    [[nodiscard]] Arg<std::optional<std::string>> jalur_opsional(std::string_view kunci) const;
    // For a PIN or a code: a value of the wrong kind is refused by its kind
    // alone, so the refusal never quotes what may be the secret.
    [[nodiscard]] Arg<std::string> teks_rahasia(std::string_view kunci) const;
    [[nodiscard]] Arg<std::map<std::string, std::string>> peta_teks(std::string_view kunci) const;

    // Records and lists of records through Pembaca<T>.
    template <class T>
    [[nodiscard]] Arg<T> ambil(std::string_view kunci) const {
        const json* v = cari(kunci);
        if (!v) return std::unexpected(tolak(kunci, detail_hilang(kunci)));
        auto r = baca_nilai<T>(*v);
        if (!r) return std::unexpected(tolak(kunci, r.error()));
        return std::move(*r);
    }

    // The same, for records that refuse duplicate keys: the payload's text
    // is checked first, since the parsed value kept only one of two.
    template <class T>
    [[nodiscard]] Arg<T> ambil_unik(std::string_view kunci) const {
        if (!teks_muatan.empty())
            if (auto d = kunci_ganda(teks_muatan, kunci)) return std::unexpected(tolak(kunci, *d));
        return ambil<T>(kunci);
    }

    // "invalid args `{key}` for command `{command}`: {detail}"
    [[nodiscard]] Jawaban tolak(std::string_view kunci, std::string_view detail) const;

private:
    [[nodiscard]] const json* cari(std::string_view kunci) const;
    [[nodiscard]] std::string detail_hilang(std::string_view kunci) const;
};

#define LUMBIRA_DB(var, p)                                   \
    auto var##_arg_ = (p).ambil_db();                        \
    if (!var##_arg_) return std::move(var##_arg_).error();   \
    ::lumbira::db::KeadaanDatabase& var = **var##_arg_

// The live connection under its lock for the rest of the handler, or the
// answer of the lock or opening failure:
//   LUMBIRA_KONEKSI(k, db);  return jawab(repo::x::baca(k, ...), enkode);
#define LUMBIRA_KONEKSI(var, keadaan)                                                 \
    auto var##_pinjam_ = (keadaan).ambil_koneksi();                                  \
    if (!var##_pinjam_) return ::lumbira::perintah::galat_ke_ipc(var##_pinjam_.error()); \
    ::lumbira::db::Koneksi& var = var##_pinjam_->koneksi()

// Runs the work under the connection lock; the lock or opening failure is
// the work's error.
template <class F>
auto dengan_koneksi(db::KeadaanDatabase& db, F&& kerja) -> decltype(kerja(std::declval<db::Koneksi&>())) {
    auto k = db.ambil_koneksi();
    if (!k) return std::unexpected(std::move(k).error());
    return kerja(**k);
}

#define LUMBIRA_ARG(var, expr)                               \
    auto var##_arg_ = (expr);                                \
    if (!var##_arg_) return std::move(var##_arg_).error();   \
    auto var = std::move(*var##_arg_)

}  // namespace lumbira::perintah
