// The answer a handler gives: success as JSON text through an encoder, or
// an error's wire form, and the small writers the record encoders share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/argumen.hpp"
#include "dasar/galat.hpp"

namespace lumbira::perintah {

// Exactly one answer per call: success carries JSON text, failure a JSON value.
struct Jawaban {
    bool sukses = false;
    std::string json_teks;  // compact JSON text (for failures: a JSON string)
};

Jawaban sukses_json(const ojson& v);
Jawaban sukses_null();
// The wire form of an error: the JSON string of its display text.
Jawaban galat_ke_ipc(const db::GalatAplikasi& g);
Jawaban gagal_teks(std::string_view pesan);
json enkode_galat(const db::GalatAplikasi& g);

// Success through an encoder, or the error's wire form.
template <class T, class F>
Jawaban jawab(db::Hasil<T>&& h, F&& enkode) {
    if (!h) return galat_ke_ipc(h.error());
    return sukses_json(enkode(*h));
}
inline Jawaban jawab_kosong(db::Hasil<void>&& h) {
    if (!h) return galat_ke_ipc(h.error());
    return sukses_null();
}
// Row ids, texts, booleans, plain JSON values.
template <class T>
Jawaban jawab_nilai(db::Hasil<T>&& h) {
    if (!h) return galat_ke_ipc(h.error());
    return sukses_json(ojson(*h));
}

// Writers share two small helpers: records are written with ordered_json
// so keys keep their declared order.
// null for none, else the value itself or its encoding.
template <class T>
ojson opsional_json(const std::optional<T>& o) {
    return o ? ojson(*o) : ojson(nullptr);
}
template <class T, class F>
ojson opsional_json(const std::optional<T>& o, F&& enkode) {
    return o ? ojson(enkode(*o)) : ojson(nullptr);
}
// A JSON array of the encoded elements, in order.
template <class R, class F>
ojson daftar_json(const R& daftar, F&& enkode) {
    ojson a = ojson::array();
    for (const auto& e : daftar) a.push_back(enkode(e));
    return a;
}

}  // namespace lumbira::perintah
