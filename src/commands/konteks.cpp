// One IPC call as a handler sees it: the argument accessors and the wire texts of the
// refusals they give.
#include "commands/konteks.hpp"

#include "repo/validasi.hpp"

namespace lumbira::perintah {

Panggilan::Arg<db::KeadaanDatabase*> Panggilan::ambil_db() const {
    if (!db)
        return std::unexpected(gagal_teks("state not managed for field `db` on command `" + std::string(nama) +
                                          "`. You must register the state with the application before using "
                                          "this command."));
    return db;
}

const json* Panggilan::cari(std::string_view kunci) const {
    if (!muatan || !muatan->is_object()) return nullptr;
    auto it = muatan->find(std::string(kunci));
    return it == muatan->end() ? nullptr : &*it;
}

std::string Panggilan::detail_hilang(std::string_view kunci) const {
    if (!muatan)
        return "command " + std::string(nama) + " expected a value for key " + std::string(kunci) +
               " but the IPC call used a bytes payload";
    return "command " + std::string(nama) + " missing required key " + std::string(kunci);
}

Jawaban Panggilan::tolak(std::string_view kunci, std::string_view detail) const {
    return gagal_teks("invalid args `" + std::string(kunci) + "` for command `" + std::string(nama) +
                      "`: " + std::string(detail));
}

Panggilan::Arg<std::string> Panggilan::teks_rahasia(std::string_view kunci) const {
    const json* v = cari(kunci);
    if (!v) return std::unexpected(tolak(kunci, detail_hilang(kunci)));
    if (v->is_string()) return v->get<std::string>();
    // The kind alone: the value may be the secret itself.
    return std::unexpected(tolak(kunci, "invalid type: " + jenis_ditemui(*v, false) + ", expected a string"));
}

Panggilan::Arg<std::optional<std::string>> Panggilan::teks_opsional(std::string_view kunci) const {
    if (!muatan) return std::unexpected(tolak(kunci, detail_hilang(kunci)));
    const json* v = cari(kunci);
    if (!v) return std::optional<std::string>{};
    auto r = baca_teks_opsional(*v);
    if (!r) return std::unexpected(tolak(kunci, r.error()));
    return std::move(*r);
}

// A path is judged exactly as the command will use it: a file that was
// chosen by its whole name (a tab, line break or U+0085 at its end
// included), a target without the blanks at either end that mean nothing
// there (a blank one is the default place).
Panggilan::Arg<std::string> Panggilan::jalur(std::string_view kunci) const {
    auto r = teks(kunci);
    if (r && jalur_berkarakter_kendali(*r)) return std::unexpected(gagal_teks(PESAN_JALUR_TIDAK_SAH));
    return r;
}

Panggilan::Arg<std::optional<std::string>> Panggilan::jalur_opsional(std::string_view kunci) const {
    auto r = teks_opsional(kunci);
    if (!r || !*r) return r;
    std::string dipakai(repo::validasi::pangkas(**r));
    if (jalur_berkarakter_kendali(dipakai)) return std::unexpected(gagal_teks(PESAN_JALUR_TIDAK_SAH));
    return std::optional<std::string>(std::move(dipakai));
}

Panggilan::Arg<std::map<std::string, std::string>> Panggilan::peta_teks(std::string_view kunci) const {
    const json* v = cari(kunci);
    if (!v) return std::unexpected(tolak(kunci, detail_hilang(kunci)));
    auto r = baca_peta_teks(*v);
    if (!r) return std::unexpected(tolak(kunci, r.error()));
    return std::move(*r);
}

}  // namespace lumbira::perintah
