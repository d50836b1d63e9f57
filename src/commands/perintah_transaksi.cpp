// Commands of the cash book: the book of a month and of a date range,
// entry, editing and cancellation of one row, and the ARKAS month import
// (preview, save, history, cancellation). Handlers only decode, call one
// domain operation under the connection lock and encode.
#include "commands/rekaman_transaksi.hpp"
#include "commands/tabel.hpp"

namespace lumbira::perintah {

namespace tr = repo::transaksi;
namespace im = repo::impor;

namespace {

// Turns year and month into two dates and then writes the book exactly as h_buku_periode does. If
// rentang_bulan refuses the pair, its error is the answer and no book is written.
Jawaban h_buku_bulan(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(sumber_dana_id, p.i64("sumberDanaId"));
    LUMBIRA_ARG(tahun, p.i64("tahun"));
    // Read as an unsigned 32-bit number, and turned into dates by rentang_bulan, not by arithmetic
    // here.
    LUMBIRA_ARG(bulan, p.u32("bulan"));
    LUMBIRA_KONEKSI(k, db);
    auto rentang = tr::rentang_bulan(tahun, bulan);
    if (!rentang) return galat_ke_ipc(rentang.error());
    return tulis_buku(k, sumber_dana_id, rentang->first, rentang->second);
}

// The two texts go on as sent, with no test of their form or order in this handler.
Jawaban h_buku_periode(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(sumber_dana_id, p.i64("sumberDanaId"));
    LUMBIRA_ARG(mulai, p.teks("mulai"));
    LUMBIRA_ARG(selesai, p.teks("selesai"));
    LUMBIRA_KONEKSI(k, db);
    return tulis_buku(k, sumber_dana_id, mulai, selesai);
}

// The new or edited row arrives as one IsianTransaksi, and the value returned by tulis_transaksi
// is answered without a record encoder.
Jawaban h_simpan_transaksi(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(data, p.ambil<tr::IsianTransaksi>("data"));
    LUMBIRA_KONEKSI(k, db);
    return jawab_nilai(tr::tulis_transaksi(k, data));
}

Jawaban h_ambil_transaksi(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(id, p.i64("id"));
    LUMBIRA_KONEKSI(k, db);
    return jawab(tr::baca_transaksi(k, id), enkode_detail_transaksi);
}

// Needs a reason beside the id; both are decoded before the connection is taken.
Jawaban h_batalkan_transaksi(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(id, p.i64("id"));
    LUMBIRA_ARG(alasan, p.teks("alasan"));
    LUMBIRA_KONEKSI(k, db);
    return jawab_kosong(tr::batalkan_baris_transaksi(k, id, alasan));
}

// The argument is called transaksiId here, while reading and cancelling a row call it id.
Jawaban h_pajak_terkait(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(id, p.i64("transaksiId"));
    LUMBIRA_KONEKSI(k, db);
    return jawab(tr::daftar_pajak_terkait(k, id),
                 [](const auto& d) { return daftar_json(d, enkode_pajak_terkait); });
}

// Takes the same DataImpor as simpan_impor but calls the checking operation and answers its
// findings.
Jawaban h_pratinjau_impor(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(data, p.ambil<im::DataImpor>("data"));
    LUMBIRA_KONEKSI(k, db);
    return jawab(im::periksa_impor_bku(k, data), enkode_pratinjau_impor);
}

// The whole import is sent again. This handler keeps nothing from an earlier preview and does not
// ask whether there was one.
Jawaban h_simpan_impor(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(data, p.ambil<im::DataImpor>("data"));
    LUMBIRA_KONEKSI(k, db);
    return jawab_nilai(im::tulis_impor(k, data));
}

// Lists the batches of one fund, with no year or month to narrow them.
Jawaban h_daftar_impor(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(sumber_dana_id, p.i64("sumberDanaId"));
    LUMBIRA_KONEKSI(k, db);
    return jawab(im::daftar_batch_impor(k, sumber_dana_id),
                 [](const auto& d) { return daftar_json(d, enkode_impor_batch); });
}

// The id is that of an import batch, not of a cash book row as in h_batalkan_transaksi.
Jawaban h_batalkan_impor(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(id, p.i64("id"));
    LUMBIRA_ARG(alasan, p.teks("alasan"));
    LUMBIRA_KONEKSI(k, db);
    return jawab_kosong(im::batalkan_batch_impor(k, id, alasan));
}

// Names and handlers must be paired by hand; every handler has the same signature, so the compiler
// accepts a swapped pair.
constexpr EntriPerintah entri[] = {
    {"buku_bulan", h_buku_bulan},
    {"buku_periode", h_buku_periode},
    {"simpan_transaksi", h_simpan_transaksi},
    {"ambil_transaksi", h_ambil_transaksi},
    {"batalkan_transaksi", h_batalkan_transaksi},
    {"pajak_terkait", h_pajak_terkait},
    {"pratinjau_impor", h_pratinjau_impor},
    {"simpan_impor", h_simpan_impor},
    {"daftar_impor", h_daftar_impor},
    {"batalkan_impor", h_batalkan_impor},
};

}  // namespace

std::span<const EntriPerintah> perintah_transaksi() { return entri; }

}  // namespace lumbira::perintah
