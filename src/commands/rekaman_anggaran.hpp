// Wire forms of the fund, code and budget-plan records: one field table per
// record (Pembaca<T>::daftar_bidang()) drives the strict reading of what the front
// end sends and, for records that go both ways, the writing of what the
// commands answer; records that are only answered have their own writers.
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
    static std::span<const Bidang<repo::anggaran::SumberDana>> daftar_bidang();
};
template <>
struct Pembaca<repo::rkas::KepalaRkas> {
    static constexpr std::string_view nama = "KepalaRkas";
    static HasilBaca<repo::rkas::KepalaRkas> baca(const json& v);
    static std::span<const Bidang<repo::rkas::KepalaRkas>> daftar_bidang();
};
template <>
struct Pembaca<repo::rkas::PenerimaanRkas> {
    static constexpr std::string_view nama = "PenerimaanRkas";
    static HasilBaca<repo::rkas::PenerimaanRkas> baca(const json& v);
    static std::span<const Bidang<repo::rkas::PenerimaanRkas>> daftar_bidang();
};
template <>
struct Pembaca<repo::rkas::JudulImpor> {
    static constexpr std::string_view nama = "JudulImpor";
    static HasilBaca<repo::rkas::JudulImpor> baca(const json& v);
    static std::span<const Bidang<repo::rkas::JudulImpor>> daftar_bidang();
};
template <>
struct Pembaca<repo::rkas::ItemImpor> {
    static constexpr std::string_view nama = "ItemImpor";
    static HasilBaca<repo::rkas::ItemImpor> baca(const json& v);
    static std::span<const Bidang<repo::rkas::ItemImpor>> daftar_bidang();
};
template <>
struct Pembaca<repo::rkas::DataRkas> {
    static constexpr std::string_view nama = "DataRkas";
    static HasilBaca<repo::rkas::DataRkas> baca(const json& v);
    static std::span<const Bidang<repo::rkas::DataRkas>> daftar_bidang();
};

// The `data` argument of pratinjau_rkas and simpan_rkas.
Panggilan::Arg<repo::rkas::DataRkas> dekode_arg_data_rkas(const Panggilan& p);

ojson enkode_sumber_dana(const repo::anggaran::SumberDana& s);
ojson enkode_kode_referensi(const repo::kode::KodeReferensi& k);
ojson enkode_ringkasan_rkas(const repo::rkas::RingkasanRkas& r);
ojson enkode_detail_rkas(const repo::rkas::DetailRkas& d);
ojson enkode_pratinjau_rkas(const repo::rkas::PratinjauRkas& p);

}  // namespace lumbira::perintah
