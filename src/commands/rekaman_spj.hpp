// Wire forms of the SPJ records and the numbering patterns: strict readers
// (Pembaca<T>) for what the front end sends and writers that give every key
// in declaration order, null for none and [] for an empty list.
#pragma once

#include <optional>
#include <string_view>

#include "commands/argumen.hpp"
#include "commands/jawaban.hpp"
#include "repo/nomor_surat.hpp"
#include "repo/spj.hpp"

namespace lumbira::perintah {

// The specializations must be visible before any code uses Pembaca for these records: C++ does not
// allow one to be declared after the template has been instantiated for that type. Include this
// header wherever such a record is read.
template <>
struct Pembaca<repo::spj::ItemSPJ> {
    // Given to baca_rekaman with the value. A constexpr static member is implicitly inline, so it
    // needs no definition in the source file.
    static constexpr std::string_view nama = "ItemSPJ";
    static HasilBaca<repo::spj::ItemSPJ> baca(const json& v);
};
template <>
struct Pembaca<repo::spj::PajakSPJ> {
    static constexpr std::string_view nama = "PajakSPJ";
    static HasilBaca<repo::spj::PajakSPJ> baca(const json& v);
};
template <>
struct Pembaca<repo::spj::BiayaLainSPJ> {
    static constexpr std::string_view nama = "BiayaLainSPJ";
    static HasilBaca<repo::spj::BiayaLainSPJ> baca(const json& v);
};
template <>
struct Pembaca<repo::spj::PemeriksaSPJ> {
    static constexpr std::string_view nama = "PemeriksaSPJ";
    static HasilBaca<repo::spj::PemeriksaSPJ> baca(const json& v);
};
template <>
struct Pembaca<repo::spj::PesertaPerjalanan> {
    static constexpr std::string_view nama = "PesertaPerjalanan";
    static HasilBaca<repo::spj::PesertaPerjalanan> baca(const json& v);
};
template <>
struct Pembaca<repo::spj::PerjalananSPJ> {
    static constexpr std::string_view nama = "PerjalananSPJ";
    static HasilBaca<repo::spj::PerjalananSPJ> baca(const json& v);
};
template <>
struct Pembaca<repo::spj::TagihanSPJ> {
    static constexpr std::string_view nama = "TagihanSPJ";
    static HasilBaca<repo::spj::TagihanSPJ> baca(const json& v);
};
template <>
struct Pembaca<repo::spj::PelaksanaKegiatan> {
    static constexpr std::string_view nama = "PelaksanaKegiatan";
    static HasilBaca<repo::spj::PelaksanaKegiatan> baca(const json& v);
};
template <>
struct Pembaca<repo::spj::KegiatanSPJ> {
    static constexpr std::string_view nama = "KegiatanSPJ";
    static HasilBaca<repo::spj::KegiatanSPJ> baca(const json& v);
};
// The outermost record: the nine readers above serve the parts nested in it, directly or, for
// PesertaPerjalanan and PelaksanaKegiatan, one level further down.
template <>
struct Pembaca<repo::spj::DataSPJ> {
    static constexpr std::string_view nama = "DataSPJ";
    static HasilBaca<repo::spj::DataSPJ> baca(const json& v);
};
template <>
struct Pembaca<repo::spj::PolaNomor> {
    static constexpr std::string_view nama = "PolaNomor";
    static HasilBaca<repo::spj::PolaNomor> baca(const json& v);
};

// Writes the nested parts too; their own writers are not declared here, so other files can only
// get them as part of the whole.
ojson enkode_data_spj(const repo::spj::DataSPJ& d);
ojson enkode_pola_nomor(const repo::spj::PolaNomor& p);
// This record has a writer but no Pembaca here: it is answered, not accepted.
ojson enkode_pelanggan_terakhir(const repo::spj::PelangganTerakhir& p);

}  // namespace lumbira::perintah
