// Strict readers of command arguments: JSON kind, whole numbers in range, required keys,
// duplicate keys, each refused with its fixed wording before a command body runs.
#include "commands/argumen.hpp"

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "repo/pesan.hpp"

namespace lumbira::perintah {

// Turns one JSON argument into a typed C++ value or a fixed refusal text. Each baca_ reader tests
// the kind the parser stored and then, for numbers, the range; a wrong kind goes to tipe_salah and
// a number out of range to nilai_salah, and both describe the value through jenis_ditemui.
// Repeated keys can no longer be seen in a parsed object, so kunci_ganda walks the raw payload
// text instead, with PemeriksaKunciGanda keeping the state of that walk.
std::string jenis_ditemui(const json& v, bool dengan_nilai) {
    auto nilai = [&](std::string jenis, const std::string& teks) {
        return dengan_nilai ? jenis + " `" + teks + "`" : jenis;
    };
    switch (v.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return nilai("boolean", v.get<bool>() ? "true" : "false");
        case json::value_t::number_integer: return nilai("integer", std::to_string(v.get<std::int64_t>()));
        case json::value_t::number_unsigned: return nilai("integer", std::to_string(v.get<std::uint64_t>()));
        case json::value_t::number_float: return nilai("floating point", v.dump());
        case json::value_t::string:
            if (!dengan_nilai) return "string";
            // Dumping as JSON adds the quotes and escapes; the replace handler keeps invalid UTF-8
            // from throwing while an error is being worded.
            return "string " + json(repo::pesan::cuplik(v.get_ref<const std::string&>()))
                                   .dump(-1, ' ', false, json::error_handler_t::replace);
        case json::value_t::array: return "sequence";
        case json::value_t::object: return "map";
        case json::value_t::binary: return "byte array";
        case json::value_t::discarded: return "unit value";
    }
    return "unit value";
}

Detail tipe_salah(const json& v, std::string_view diharapkan) {
    return "invalid type: " + jenis_ditemui(v) + ", expected " + std::string(diharapkan);
}

namespace {
// For a right kind whose value does not fit, such as 4294967296 for a u32; null there is a wrong
// kind instead.
Detail nilai_salah(const json& v, std::string_view diharapkan) {
    return "invalid value: " + jenis_ditemui(v) + ", expected " + std::string(diharapkan);
}
}  // namespace

HasilBaca<std::int64_t> baca_i64(const json& v) {
    // is_number_integer is also true for unsigned values, so they are excluded here and get the
    // range test below.
    if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<std::int64_t>();
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        // 9223372036854775807 still fits; one more would turn negative in the cast and is refused.
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(u);
        return std::unexpected(nilai_salah(v, "i64"));
    }
    return std::unexpected(tipe_salah(v, "i64"));
}

HasilBaca<std::uint32_t> baca_u32(const json& v) {
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u <= std::numeric_limits<std::uint32_t>::max()) return static_cast<std::uint32_t>(u);
        return std::unexpected(nilai_salah(v, "u32"));
    }
    // The parser stores non-negative numbers as unsigned, so parsed text reaches this branch with
    // negatives such as -1, which are refused; a value built in code may be signed and still fit.
    if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        if (i >= 0 && i <= static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max()))
            return static_cast<std::uint32_t>(i);
        return std::unexpected(nilai_salah(v, "u32"));
    }
    return std::unexpected(tipe_salah(v, "u32"));
}

HasilBaca<bool> baca_bool(const json& v) {
    if (v.is_boolean()) return v.get<bool>();
    return std::unexpected(tipe_salah(v, "a boolean"));
}

HasilBaca<std::string> baca_teks(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    return std::unexpected(tipe_salah(v, "a string"));
}

HasilBaca<std::optional<std::string>> baca_teks_opsional(const json& v) {
    if (v.is_null()) return std::optional<std::string>{};
    if (v.is_string()) return std::optional<std::string>(v.get<std::string>());
    return std::unexpected(tipe_salah(v, "a string"));
}

HasilBaca<double> baca_f64(const json& v) {
    if (!v.is_number()) return std::unexpected(tipe_salah(v, "f64"));
    double d = v.get<double>();
    if (!std::isfinite(d)) return std::unexpected(nilai_salah(v, "a finite f64"));
    return d;
}

HasilBaca<std::map<std::string, std::string>> baca_peta_teks(const json& v) {
    if (!v.is_object()) return std::unexpected(tipe_salah(v, "a map"));
    std::map<std::string, std::string> hasil;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (!it.value().is_string()) return std::unexpected(tipe_salah(it.value(), "a string"));
        hasil.emplace(it.key(), it.value().get<std::string>());
    }
    return hasil;
}

namespace {

// Walks the payload text once, remembering the keys of every open object,
// and stops at the first key met twice inside the argument's value.
class PemeriksaKunciGanda {
public:
    explicit PemeriksaKunciGanda(std::string_view kunci) : kunci_(kunci) {}
    // Set at most once, as key() then ends the parse. Broken text ends it too but leaves this as
    // it was.
    std::optional<Detail> ganda;

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t, const json::string_t&) { return true; }
    bool string(json::string_t&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool start_object(std::size_t) {
        // Arrays raise the depth as well but push no key set, so objek_.back() is the innermost
        // open object whenever a key arrives.
        buka();
        objek_.emplace_back();
        return true;
    }
    bool end_object() {
        objek_.pop_back();
        return tutup();
    }
    bool start_array(std::size_t) {
        buka();
        return true;
    }
    bool end_array() { return tutup(); }
    bool key(json::string_t& k) {
        if (kedalaman_ == 1) atas_terakhir_ = k;
        // With kunci_ "data", a second top-level data is reported, as is a repeat within one
        // object at any depth inside its value; a repeat of another top-level key is let pass.
        bool diperiksa = dalam_arg_ || (kedalaman_ == 1 && k == kunci_);
        if (!objek_.back().kunci.insert(k).second && diperiksa) {
            ganda = "duplicate field `" + repo::pesan::cuplik(k) + "`";
            return false;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }

private:
    struct Objek {
        std::set<std::string> kunci;
    };
    void buka() {
        ++kedalaman_;
        // In {"data":{"a":{}}} the root is depth 1 and the value of data opens at 2, which is kept
        // as the argument's depth; the value of a opens at 3 and changes nothing.
        if (!dalam_arg_ && kedalaman_ == 2 && atas_terakhir_ == kunci_) {
            dalam_arg_ = true;
            kedalaman_arg_ = kedalaman_;
        }
    }
    bool tutup() {
        // Compared before the decrement, so only the bracket that closes the argument's own value
        // ends it.
        if (dalam_arg_ && kedalaman_ == kedalaman_arg_) dalam_arg_ = false;
        --kedalaman_;
        return true;
    }
    std::string_view kunci_;
    std::vector<Objek> objek_;
    std::size_t kedalaman_ = 0;
    std::size_t kedalaman_arg_ = 0;
    bool dalam_arg_ = false;
    std::string atas_terakhir_;
};

}  // namespace

std::optional<Detail> kunci_ganda(std::string_view teks_muatan, std::string_view kunci) {
    // The parse result is dropped because it is false both for a found duplicate and for broken
    // text; ganda tells them apart.
    PemeriksaKunciGanda p(kunci);
    (void)json::sax_parse(teks_muatan, &p);
    return p.ganda;
}

}  // namespace lumbira::perintah
