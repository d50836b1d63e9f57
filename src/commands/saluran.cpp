// The one path from a message to its reply for the window, the test bridge and the tool:
// the checks before parsing, the dispatcher, and exactly one reply.
#include "commands/saluran.hpp"

#include <ostream>

#include "commands/tabel.hpp"

namespace lumbira::perintah {

namespace {

constexpr std::string_view PESAN_KOSONG = "Pesan IPC kosong.";
constexpr std::string_view PESAN_NUL = "Pesan IPC memuat byte NUL.";
constexpr std::string_view PESAN_BUKAN_OBJEK = "Pesan IPC bukan objek JSON.";
constexpr std::string_view PESAN_TANPA_NAMA = "Pesan IPC tanpa nama perintah.";
constexpr std::string_view PESAN_ARGUMEN_BUKAN_OBJEK = "Argumen perintah harus berupa objek.";

std::string pesan_terlalu_dalam() {
    return "Pesan IPC bersarang terlalu dalam (lebih dari " + std::to_string(KEDALAMAN_MAKS) + " tingkat).";
}

bool spasi(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// True when arrays and objects nest deeper than the bound anywhere in the
// text. Counts brackets outside strings only; the text need not parse.
bool terlalu_dalam(std::string_view t) {
    std::size_t kedalaman = 0;
    bool dalam_teks = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (dalam_teks) {
            if (c == '\\') ++i;
            else if (c == '"') dalam_teks = false;
        } else if (c == '"') {
            dalam_teks = true;
        } else if (c == '[' || c == '{') {
            if (++kedalaman > KEDALAMAN_MAKS) return true;
        } else if ((c == ']' || c == '}') && kedalaman > 0) {
            --kedalaman;
        }
    }
    return false;
}

// The checks every text gets before the JSON parser sees it.
std::optional<std::string> periksa_teks(std::string_view t) {
    if (t.find('\0') != std::string_view::npos) return std::string(PESAN_NUL);
    bool kosong = true;
    for (char c : t)
        if (!spasi(c)) {
            kosong = false;
            break;
        }
    if (kosong) return std::string(PESAN_KOSONG);
    if (terlalu_dalam(t)) return pesan_terlalu_dalam();
    return std::nullopt;
}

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
        } else if (kedalaman == 0 && (c == ',' || spasi(c))) {
            return i;
        }
    }
    return i;
}

std::size_t lewati_spasi(std::string_view t, std::size_t i) {
    while (i < t.size() && spasi(t[i])) ++i;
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

std::expected<PesanIpc, std::string> baca_pesan(std::string_view teks) {
    if (auto tolak = periksa_teks(teks)) return std::unexpected(std::move(*tolak));
    json j = json::parse(teks, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::unexpected(std::string(PESAN_BUKAN_OBJEK));
    auto p = j.find("perintah");
    if (p == j.end() || !p->is_string()) return std::unexpected(std::string(PESAN_TANPA_NAMA));
    PesanIpc m;
    m.perintah = p->get<std::string>();
    auto a = j.find("argumen");
    if (a == j.end() || a->is_null()) {
        m.argumen = json::object();
    } else if (a->is_object()) {
        m.argumen = std::move(*a);
        m.teks_argumen = teks_argumen_mentah(teks);
    } else {
        return std::unexpected(std::string(PESAN_ARGUMEN_BUKAN_OBJEK));
    }
    return m;
}

std::expected<json, std::string> baca_argumen(std::string_view teks) {
    if (teks.empty()) return json::object();
    if (auto tolak = periksa_teks(teks)) return std::unexpected(std::move(*tolak));
    json j = json::parse(teks, nullptr, false);
    if (j.is_discarded()) return std::unexpected(std::string("Argumen bukan JSON yang sah."));
    if (j.is_null()) return json::object();
    if (!j.is_object()) return std::unexpected(std::string(PESAN_ARGUMEN_BUKAN_OBJEK));
    return j;
}

namespace {

constexpr std::string_view AWAL_HASIL = "{\"hasil\":";
constexpr std::string_view AWAL_GALAT = "{\"galat\":";

// One allocation and one copy of the body, however large it is.
std::string bungkus(std::string_view awal, std::string_view t) {
    std::string s;
    s.reserve(awal.size() + t.size() + 1);
    s.append(awal).append(t).push_back('}');
    return s;
}

// An owned body is wrapped where it lies when its buffer has the room (the
// book's writer leaves it): the prefix moves the text along inside memory
// already written, where a second buffer of a year's book is megabytes of
// fresh pages and one more copy.
std::string bungkus(std::string_view awal, std::string&& t) {
    if (t.capacity() - t.size() < awal.size() + 1) return bungkus(awal, std::string_view(t));
    t.insert(0, awal);
    t.push_back('}');
    return std::move(t);
}

}  // namespace

std::string jawaban_hasil(std::string_view t) { return bungkus(AWAL_HASIL, t); }
std::string jawaban_galat(std::string_view t) { return bungkus(AWAL_GALAT, t); }
std::string jawaban_galat_teks(std::string_view pesan) {
    return jawaban_galat(json(std::string(pesan)).dump(-1, ' ', false, json::error_handler_t::replace));
}
std::string jawaban(bool sukses, std::string_view t) { return sukses ? jawaban_hasil(t) : jawaban_galat(t); }
std::string jawaban(Jawaban&& j) { return bungkus(j.sukses ? AWAL_HASIL : AWAL_GALAT, std::move(j.json_teks)); }

Jawaban jalankan_pesan(db::KeadaanDatabase* db, const PesanIpc& pesan) {
    Panggilan p{.nama = pesan.perintah, .muatan = &pesan.argumen, .db = db, .teks_muatan = pesan.teks_argumen};
    if (auto j = arahkan_perintah(p)) return std::move(*j);
    return gagal_teks(teks_tidak_ditemukan(pesan.perintah));
}

std::optional<std::string> jawab_pesan(db::KeadaanDatabase* db, std::string_view teks, const PenjawabShell& shell,
                                       const PengamatPesan& amati, const PengalihPesan& alihkan) {
    auto pesan = baca_pesan(teks);
    if (!pesan) return jawaban_galat_teks(pesan.error());
    if (amati) amati(*pesan);
    if (shell && pesan->perintah.starts_with("plugin:")) return shell(*pesan);
    if (alihkan && alihkan(*pesan)) return std::nullopt;
    return jawaban(jalankan_pesan(db, *pesan));
}

void tulis_jawaban_pesan(db::KeadaanDatabase* db, std::string_view teks, std::ostream& keluar) {
    auto pesan = baca_pesan(teks);
    if (!pesan) {
        keluar << jawaban_galat_teks(pesan.error());
        return;
    }
    auto j = jalankan_pesan(db, *pesan);
    keluar << (j.sukses ? AWAL_HASIL : AWAL_GALAT) << j.json_teks << '}';
}

}  // namespace lumbira::perintah
