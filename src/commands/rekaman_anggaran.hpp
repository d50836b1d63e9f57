// Wire forms of the fund, code and budget-plan records: strict readers
// (Pembaca<T>) for what the front end sends and ordered writers for what
// the commands answer.
#pragma once

#include <optional>
#include <string_view>

#include "commands/argumen.hpp"
#include "commands/konteks.hpp"
#include "repo/anggaran.hpp"
#include "repo/kode.hpp"
#include "repo/rkas.hpp"

namespace lumbira::perintah {

template <>
struct Pembaca<repo::anggaran::SumberDana> {
    static constexpr std::string_view nama = "SumberDana";
    static HasilBaca<repo::anggaran::SumberDana> baca(const json& v);
};
template <>
struct Pembaca<repo::rkas::KepalaRkas> {
    static constexpr std::string_view nama = "KepalaRkas";
    static HasilBaca<repo::rkas::KepalaRkas> baca(const json& v);
};
template <>
struct Pembaca<repo::rkas::PenerimaanRkas> {
    static constexpr std::string_view nama = "PenerimaanRkas";
    static HasilBaca<repo::rkas::PenerimaanRkas> baca(const json& v);
};
template <>
struct Pembaca<repo::rkas::JudulImpor> {
    static constexpr std::string_view nama = "JudulImpor";
    static HasilBaca<repo::rkas::JudulImpor> baca(const json& v);
};
template <>
struct Pembaca<repo::rkas::ItemImpor> {
    static constexpr std::string_view nama = "ItemImpor";
    static HasilBaca<repo::rkas::ItemImpor> baca(const json& v);
};
template <>
struct Pembaca<repo::rkas::DataRkas> {
    static constexpr std::string_view nama = "DataRkas";
    static HasilBaca<repo::rkas::DataRkas> baca(const json& v);
};

// "duplicate field `{key}`" for the first key given twice inside the value
// of the payload's argument `kunci` (or `kunci` itself given twice); none
// when the text has no such duplicate or is not JSON.
std::optional<Detail> kunci_ganda(std::string_view teks_muatan, std::string_view kunci);

// The `data` argument of pratinjau_rkas and simpan_rkas.
Panggilan::Arg<repo::rkas::DataRkas> dekode_arg_data_rkas(const Panggilan& p);

ojson enkode_sumber_dana(const repo::anggaran::SumberDana& s);
ojson enkode_kode_referensi(const repo::kode::KodeReferensi& k);
ojson enkode_ringkasan_rkas(const repo::rkas::RingkasanRkas& r);
ojson enkode_detail_rkas(const repo::rkas::DetailRkas& d);
ojson enkode_pratinjau_rkas(const repo::rkas::PratinjauRkas& p);

}  // namespace lumbira::perintah
