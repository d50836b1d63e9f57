// Commands of the funds and budget plan: fund sources, code look-up and
// the RKAS store, preview and save. Handlers only decode, call one domain
// operation under the connection lock and encode.
#include <vector>

#include "commands/rekaman_anggaran.hpp"
#include "commands/tabel.hpp"

namespace lumbira::perintah {

namespace rk = repo::rkas;
using repo::anggaran::SumberDana;

namespace {

// f encodes one element, not the whole vector: daftar_json calls it for each row in order. An
// empty result is answered as the success text [], not as null.
template <class T, class F>
Jawaban jawab_daftar(db::Hasil<std::vector<T>>&& h, F&& f) {
    if (!h) return galat_ke_ipc(h.error());
    return sukses_json(daftar_json(*h, f));
}

// Arguments are taken in order and each macro may return, so the first fault is the one answered:
// an object payload with neither key is refused for jenis, and cari is not looked at.
Jawaban h_cari_kode(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(jenis, p.teks("jenis"));
    LUMBIRA_ARG(cari, p.teks("cari"));
    // The kind is checked before the lock, so it answers also while locked.
    auto j = repo::kode::jenis_dari_teks(jenis);
    if (!j) return galat_ke_ipc(db::GalatAplikasi::validasi("Jenis kode tidak dikenal."));
    LUMBIRA_KONEKSI(k, db);
    return jawab_daftar(repo::kode::cari_kode_referensi(k, *j, cari), enkode_kode_referensi);
}

Jawaban h_daftar_sumber_dana(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(tahun, p.i64("tahun"));
    LUMBIRA_KONEKSI(k, db);
    return jawab_daftar(repo::anggaran::daftar_sumber_dana_tahun(k, tahun), enkode_sumber_dana);
}

// The record is decoded through its reader before the lock is taken, so a malformed one is refused
// without touching the connection. The value the write returns is answered as plain JSON.
Jawaban h_simpan_sumber_dana(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(data, p.ambil<SumberDana>("data"));
    LUMBIRA_KONEKSI(k, db);
    return jawab_nilai(repo::anggaran::tulis_sumber_dana(k, data));
}

Jawaban h_daftar_rkas(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(tahun, p.i64("tahun"));
    LUMBIRA_KONEKSI(k, db);
    return jawab_daftar(rk::daftar_rkas_tahun(k, tahun), enkode_ringkasan_rkas);
}

Jawaban h_detail_rkas(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(id, p.i64("id"));
    LUMBIRA_KONEKSI(k, db);
    return jawab(rk::baca_detail_rkas(k, id), enkode_detail_rkas);
}

// kunci is the wanted state, not a toggle: true and false both go to setel_kunci_rkas as given,
// and success answers null.
Jawaban h_kunci_rkas(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(id, p.i64("id"));
    LUMBIRA_ARG(kunci, p.boolean("kunci"));
    LUMBIRA_KONEKSI(k, db);
    return jawab_kosong(rk::setel_kunci_rkas(k, id, kunci));
}

Jawaban h_hapus_rkas(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(id, p.i64("id"));
    LUMBIRA_KONEKSI(k, db);
    return jawab_kosong(rk::hapus_baris_rkas(k, id));
}

Jawaban h_pratinjau_rkas(Panggilan& p) {
    LUMBIRA_DB(db, p);
    // Preview and save share this decoder, so both read the same payload form. Its error must
    // already be a Jawaban, because LUMBIRA_ARG returns it as the handler's answer.
    LUMBIRA_ARG(data, dekode_arg_data_rkas(p));
    LUMBIRA_KONEKSI(k, db);
    return jawab(rk::periksa_impor_rkas(k, data), enkode_pratinjau_rkas);
}

Jawaban h_simpan_rkas(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(data, dekode_arg_data_rkas(p));
    LUMBIRA_KONEKSI(k, db);
    return jawab_nilai(rk::tulis_rkas(k, data));
}

constexpr EntriPerintah entri[] = {
    {"cari_kode", h_cari_kode},
    {"daftar_sumber_dana", h_daftar_sumber_dana},
    {"simpan_sumber_dana", h_simpan_sumber_dana},
    {"daftar_rkas", h_daftar_rkas},
    {"detail_rkas", h_detail_rkas},
    {"kunci_rkas", h_kunci_rkas},
    {"hapus_rkas", h_hapus_rkas},
    {"pratinjau_rkas", h_pratinjau_rkas},
    {"simpan_rkas", h_simpan_rkas},
};

}  // namespace

// The span points into entri, which has static storage, so it stays valid after the call.
std::span<const EntriPerintah> perintah_anggaran() { return entri; }

}  // namespace lumbira::perintah
