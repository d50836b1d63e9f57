// Strict readers for command arguments and the records they carry. A value
// of the wrong JSON kind, a number written with a point or an exponent, an
// integer out of range, or a missing required key is refused before any
// command body runs. The detail texts follow one fixed wording so the front
// end always shows the same message for the same fault.
#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace lumbira::perintah {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

// A refused value: the detail text ("invalid type: …", "missing field `x`", …).
using Detail = std::string;
template <class T>
using HasilBaca = std::expected<T, Detail>;

// What was met, for "invalid type: {found}, expected {expected}"; without
// its value where the value may be a secret.
std::string jenis_ditemui(const json& v, bool dengan_nilai = true);
Detail tipe_salah(const json& v, std::string_view diharapkan);

// Primitive kinds.
HasilBaca<std::int64_t> baca_i64(const json& v);
HasilBaca<std::uint32_t> baca_u32(const json& v);
HasilBaca<bool> baca_bool(const json& v);
HasilBaca<std::string> baca_teks(const json& v);
// null -> none; a string -> the text (empty stays a text).
HasilBaca<std::optional<std::string>> baca_teks_opsional(const json& v);
// Whether a file path holds a control character (C0, DEL or C1). The
// system cuts a path at a NUL and a newline makes a different name than the
// one shown and recorded, so such a path is never used.
[[nodiscard]] inline bool jalur_berkarakter_kendali(std::string_view jalur) {
    for (std::size_t i = 0; i < jalur.size(); ++i) {
        auto b = static_cast<unsigned char>(jalur[i]);
        if (b < 0x20 || b == 0x7F) return true;
        // U+0080..U+009F are C2 80..C2 9F in UTF-8.
        if (b == 0xC2 && i + 1 < jalur.size()) {
            auto c = static_cast<unsigned char>(jalur[i + 1]);
            if (c >= 0x80 && c <= 0x9F) return true;
        }
    }
    return false;
}
// The refusal of such a path.
inline constexpr std::string_view PESAN_JALUR_TIDAK_SAH =
    "Lokasi file tidak sah: namanya memuat karakter kendali (misalnya NUL atau baris baru). Pilih lokasi atau "
    "nama file lain.";
// Any JSON number (integers too); refuses non-finite values.
HasilBaca<double> baca_f64(const json& v);
// An object whose values are all strings; keys in byte order.
HasilBaca<std::map<std::string, std::string>> baca_peta_teks(const json& v);

// Reader of a record type: specialise with
//   static constexpr std::string_view nama = "IsianTransaksi";
//   static HasilBaca<IsianTransaksi> baca(const json& v);
template <class T>
struct Pembaca;

// Reads one value by its C++ type: integers, bool, double, texts,
// optional<...>, vector<...>, and records through Pembaca<T>.
template <class T>
HasilBaca<T> baca_nilai(const json& v);

template <class T>
struct adalah_optional : std::false_type {};
template <class T>
struct adalah_optional<std::optional<T>> : std::true_type {};
template <class T>
struct adalah_vector : std::false_type {};
template <class T>
struct adalah_vector<std::vector<T>> : std::true_type {};

template <class T>
HasilBaca<std::vector<T>> baca_daftar(const json& v) {
    if (!v.is_array()) return std::unexpected(tipe_salah(v, "a sequence"));
    std::vector<T> hasil;
    hasil.reserve(v.size());
    for (const auto& e : v) {
        auto r = baca_nilai<T>(e);
        if (!r) return std::unexpected(std::move(r).error());
        hasil.push_back(std::move(*r));
    }
    return hasil;
}

template <class T>
HasilBaca<T> baca_nilai(const json& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return baca_bool(v);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return baca_i64(v);
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return baca_u32(v);
    } else if constexpr (std::is_same_v<T, double>) {
        return baca_f64(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return baca_teks(v);
    } else if constexpr (adalah_optional<T>::value) {
        using D = typename T::value_type;
        if (v.is_null()) return T{};
        auto r = baca_nilai<D>(v);
        if (!r) return std::unexpected(std::move(r).error());
        return T{std::move(*r)};
    } else if constexpr (adalah_vector<T>::value) {
        return baca_daftar<typename T::value_type>(v);
    } else {
        return Pembaca<T>::baca(v);
    }
}

// Writes one value by its C++ type: integers, bool, double, texts (null
// for an empty optional), vectors as arrays, and records whose Pembaca<T>
// has a field table (static daftar_bidang()) in the table's order.
template <class T>
ojson tulis_nilai(const T& v);

template <class T>
concept RekamanBertabel = requires { Pembaca<T>::daftar_bidang(); };

// Whether tulis_nilai knows the kind (records only through their table).
template <class T>
constexpr bool bisa_ditulis() {
    if constexpr (adalah_optional<T>::value || adalah_vector<T>::value)
        return bisa_ditulis<typename T::value_type>();
    else
        return std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || RekamanBertabel<T>;
}

// One field of a record: the same entry reads the key and writes it, so a
// record's wire form is declared once.
template <class R>
struct Bidang {
    std::string_view kunci;  // camelCase key
    // Required fields refuse the record when absent; optional ones
    // (std::optional members) and defaulted ones are left as they are.
    enum class Sifat { Wajib, Opsional, Bawaan } sifat;
    std::function<std::optional<Detail>(R&, const json&)> isi;
    // Puts the member under `kunci` (empty when its kind has no writer: a
    // nested record without a field table).
    std::function<void(const R&, ojson&)> tulis{};
};

// Field bound to a member; std::optional members are optional.
template <class R, class M>
Bidang<R> bidang(std::string_view kunci, M R::*anggota) {
    using Sifat = typename Bidang<R>::Sifat;
    return Bidang<R>{kunci, adalah_optional<M>::value ? Sifat::Opsional : Sifat::Wajib,
                     [anggota](R& r, const json& v) -> std::optional<Detail> {
                         auto h = baca_nilai<M>(v);
                         if (!h) return std::move(h).error();
                         r.*anggota = std::move(*h);
                         return std::nullopt;
                     },
                     [anggota, kunci]() -> std::function<void(const R&, ojson&)> {
                         if constexpr (bisa_ditulis<M>())
                             return [anggota, kunci](const R& r, ojson& o) {
                                 o[std::string(kunci)] = tulis_nilai(r.*anggota);
                             };
                         else
                             return {};
                     }()};
}

// Field that takes the member's initial value when absent (also in the
// array form when the array runs out).
template <class R, class M>
Bidang<R> bidang_bawaan(std::string_view kunci, M R::*anggota) {
    auto b = bidang(kunci, anggota);
    b.sifat = Bidang<R>::Sifat::Bawaan;
    return b;
}

// Reads a record from an object (keys visited in ascending byte order,
// unknown keys skipped, then the first absent required field in declaration
// order) or from an array of its fields in declaration order.
template <class R>
HasilBaca<R> baca_rekaman(const json& v, std::string_view nama, std::span<const Bidang<R>> daftar) {
    using Sifat = typename Bidang<R>::Sifat;
    R r{};
    if (v.is_object()) {
        // nlohmann keeps object keys sorted in byte order.
        std::vector<bool> ada(daftar.size(), false);
        for (auto it = v.begin(); it != v.end(); ++it) {
            for (std::size_t i = 0; i < daftar.size(); ++i) {
                if (daftar[i].kunci != it.key()) continue;
                ada[i] = true;
                if (auto d = daftar[i].isi(r, it.value())) return std::unexpected(std::move(*d));
                break;
            }
        }
        for (std::size_t i = 0; i < daftar.size(); ++i)
            if (!ada[i] && daftar[i].sifat == Sifat::Wajib)
                return std::unexpected("missing field `" + std::string(daftar[i].kunci) + "`");
        return r;
    }
    if (v.is_array()) {
        for (std::size_t i = 0; i < daftar.size(); ++i) {
            if (i >= v.size()) {
                if (daftar[i].sifat == Sifat::Bawaan) continue;
                return std::unexpected("invalid length " + std::to_string(i) + ", expected struct " +
                                       std::string(nama) + " with " + std::to_string(daftar.size()) +
                                       " elements");
            }
            if (auto d = daftar[i].isi(r, v[i])) return std::unexpected(std::move(*d));
        }
        if (v.size() > daftar.size())
            return std::unexpected("invalid length " + std::to_string(v.size()) +
                                   ", expected fewer elements in array");
        return r;
    }
    return std::unexpected(tipe_salah(v, "struct " + std::string(nama)));
}

// A record written through its field table, keys in declaration order.
template <class R>
ojson tulis_rekaman(const R& r, std::span<const Bidang<R>> daftar) {
    ojson o = ojson::object();
    for (const auto& b : daftar)
        if (b.tulis) b.tulis(r, o);
    return o;
}

template <class T>
ojson tulis_nilai(const T& v) {
    if constexpr (adalah_optional<T>::value) {
        return v ? tulis_nilai(*v) : ojson(nullptr);
    } else if constexpr (adalah_vector<T>::value) {
        ojson a = ojson::array();
        for (const auto& e : v) a.push_back(tulis_nilai(e));
        return a;
    } else if constexpr (RekamanBertabel<T>) {
        return tulis_rekaman<T>(v, Pembaca<T>::daftar_bidang());
    } else {
        return ojson(v);
    }
}

// The first key given twice inside the value of the payload's argument
// `kunci` (or `kunci` itself given twice), as "duplicate field `{key}`";
// none when the text has no such duplicate or is not JSON. For records
// that refuse duplicate keys: the parsed value keeps only one of them.
std::optional<Detail> kunci_ganda(std::string_view teks_muatan, std::string_view kunci);

}  // namespace lumbira::perintah
