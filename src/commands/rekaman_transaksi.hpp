// Wire forms of the cash book and the ARKAS import: strict readers for what
// the entry form and the import page send, and the writers of the book
// (BukuKas with its rows and ARKAS lines) and of the single-row answers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/argumen.hpp"
#include "commands/konteks.hpp"
#include "repo/impor.hpp"
#include "repo/transaksi.hpp"

namespace lumbira::perintah {

template <>
struct Pembaca<repo::transaksi::IsianTransaksi> {
    static constexpr std::string_view nama = "IsianTransaksi";
    static HasilBaca<repo::transaksi::IsianTransaksi> baca(const json& v);
};
template <>
struct Pembaca<repo::impor::KepalaBku> {
    static constexpr std::string_view nama = "KepalaBku";
    static HasilBaca<repo::impor::KepalaBku> baca(const json& v);
};
template <>
struct Pembaca<repo::impor::Saldo> {
    static constexpr std::string_view nama = "Saldo";
    static HasilBaca<repo::impor::Saldo> baca(const json& v);
};
template <>
struct Pembaca<repo::impor::BarisAsli> {
    static constexpr std::string_view nama = "BarisAsli";
    static HasilBaca<repo::impor::BarisAsli> baca(const json& v);
};
template <>
struct Pembaca<repo::impor::UsulanTransaksi> {
    static constexpr std::string_view nama = "UsulanTransaksi";
    static HasilBaca<repo::impor::UsulanTransaksi> baca(const json& v);
};
template <>
struct Pembaca<repo::impor::DataImpor> {
    static constexpr std::string_view nama = "DataImpor";
    static HasilBaca<repo::impor::DataImpor> baca(const json& v);
};

// The book is written straight to compact JSON text while it is read: a
// busy month holds thousands of rows, and building a JSON value first would
// cost several times the database work. The answer of the book of the fund
// from `mulai` to `selesai`, and one row as that writer puts it.
Jawaban tulis_buku(db::Koneksi& k, std::int64_t sumber_dana_id, std::string_view mulai, std::string_view selesai);
std::string tulis_baris_buku(const repo::transaksi::BarisBuku& b);

ojson enkode_detail_transaksi(const repo::transaksi::DetailTransaksi& d);
ojson enkode_pajak_terkait(const repo::transaksi::PajakTerkait& p);
ojson enkode_pratinjau_impor(const repo::impor::PratinjauImpor& p);
ojson enkode_impor_batch(const repo::impor::ImporBatch& b);

}  // namespace lumbira::perintah
