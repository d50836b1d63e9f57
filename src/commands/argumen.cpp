#include "commands/argumen.hpp"

#include <cmath>
#include <limits>

namespace lumbira::perintah {

std::string jenis_ditemui(const json& v) {
    switch (v.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return std::string("boolean `") + (v.get<bool>() ? "true" : "false") + "`";
        case json::value_t::number_integer: return "integer `" + std::to_string(v.get<std::int64_t>()) + "`";
        case json::value_t::number_unsigned: return "integer `" + std::to_string(v.get<std::uint64_t>()) + "`";
        case json::value_t::number_float: return "floating point `" + v.dump() + "`";
        case json::value_t::string:
            return "string " + v.dump(-1, ' ', false, json::error_handler_t::replace);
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
Detail nilai_salah(const json& v, std::string_view diharapkan) {
    return "invalid value: " + jenis_ditemui(v) + ", expected " + std::string(diharapkan);
}
}  // namespace

HasilBaca<std::int64_t> baca_i64(const json& v) {
    if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<std::int64_t>();
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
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

}  // namespace lumbira::perintah
