// Commands of the SPJ and its letter numbering: save and read an SPJ, the
// latest bill reading, and the numbering patterns of a year. Handlers only
// decode, call one domain operation under the connection lock and encode.
#include "commands/rekaman_spj.hpp"
#include "commands/tabel.hpp"

namespace lumbira::perintah {

namespace {

namespace s = repo::spj;

template <class T, class F>
Jawaban jawab_atau_null(db::Hasil<std::optional<T>>&& h, F&& enkode) {
    if (!h) return galat_ke_ipc(h.error());
    if (!*h) return sukses_null();
    return sukses_json(enkode(**h));
}

Jawaban h_simpan_spj(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(data, p.ambil<s::DataSPJ>("data"));
    LUMBIRA_KONEKSI(k, db);
    return jawab(s::tulis_spj(k, data), enkode_data_spj);
}

Jawaban h_ambil_spj(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(transaksi_id, p.i64("transaksiId"));
    LUMBIRA_KONEKSI(k, db);
    return jawab_atau_null(s::baca_spj(k, transaksi_id), enkode_data_spj);
}

Jawaban h_pelanggan_terakhir(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(jenis, p.teks("jenis"));
    LUMBIRA_KONEKSI(k, db);
    return jawab_atau_null(s::pelanggan_tagihan_terakhir(k, jenis), enkode_pelanggan_terakhir);
}

Jawaban h_daftar_pola_nomor(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(tahun, p.i64("tahun"));
    LUMBIRA_KONEKSI(k, db);
    return jawab(s::daftar_pola_tahun(k, tahun),
                 [](const std::vector<s::PolaNomor>& d) { return daftar_json(d, enkode_pola_nomor); });
}

Jawaban h_simpan_pola_nomor(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(tahun, p.i64("tahun"));
    LUMBIRA_ARG(data, p.ambil<std::vector<s::PolaNomor>>("data"));
    LUMBIRA_KONEKSI(k, db);
    return jawab_kosong(s::tulis_pola_nomor(k, tahun, data));
}

constexpr EntriPerintah entri[] = {
    {"simpan_spj", h_simpan_spj},
    {"ambil_spj", h_ambil_spj},
    {"pelanggan_terakhir", h_pelanggan_terakhir},
    {"daftar_pola_nomor", h_daftar_pola_nomor},
    {"simpan_pola_nomor", h_simpan_pola_nomor},
};

}  // namespace

std::span<const EntriPerintah> perintah_spj() { return entri; }

}  // namespace lumbira::perintah
