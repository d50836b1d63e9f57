// Commands of the cash book: the book of a month and of a date range.
#include "commands/rekaman_transaksi.hpp"
#include "commands/tabel.hpp"

namespace lumbira::perintah {

namespace tr = repo::transaksi;

namespace {

template <class T>
ojson opsi(const std::optional<T>& o) {
    return o ? ojson(*o) : ojson(nullptr);
}

ojson enkode_baris_arkas(const tr::BarisArkas& a) {
    ojson o = ojson::object();
    o["urutan"] = a.urutan;
    o["uraian"] = a.uraian;
    o["nominal"] = a.nominal;
    o["kodeKegiatan"] = opsi(a.kode_kegiatan);
    o["kodeRekening"] = opsi(a.kode_rekening);
    return o;
}

ojson enkode_baris_buku(const tr::BarisBuku& b) {
    ojson o = ojson::object();
    o["id"] = b.id;
    o["tanggal"] = b.tanggal;
    o["jenis"] = b.jenis;
    o["kas"] = opsi(b.kas);
    o["nominal"] = b.nominal;
    o["noBukti"] = opsi(b.no_bukti);
    o["uraian"] = b.uraian;
    o["kodeKegiatan"] = opsi(b.kode_kegiatan);
    o["namaKegiatan"] = opsi(b.nama_kegiatan);
    o["kodeRekening"] = opsi(b.kode_rekening);
    o["namaRekening"] = opsi(b.nama_rekening);
    o["jenisPajak"] = opsi(b.jenis_pajak);
    o["asal"] = b.asal;
    o["dibatalkanPada"] = opsi(b.dibatalkan_pada);
    o["alasanBatal"] = opsi(b.alasan_batal);
    o["adaSpj"] = b.ada_spj;
    o["indukId"] = opsi(b.induk_id);
    ojson arkas = ojson::array();
    for (const auto& a : b.baris_arkas) arkas.push_back(enkode_baris_arkas(a));
    o["barisArkas"] = std::move(arkas);
    o["ubahTunai"] = b.ubah_tunai;
    o["ubahBank"] = b.ubah_bank;
    o["saldoTunai"] = b.saldo_tunai;
    o["saldoBank"] = b.saldo_bank;
    return o;
}

Jawaban h_buku_bulan(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(sumber_dana_id, p.i64("sumberDanaId"));
    LUMBIRA_ARG(tahun, p.i64("tahun"));
    LUMBIRA_ARG(bulan, p.u32("bulan"));
    auto k = db.ambil_koneksi();
    if (!k) return galat_ke_ipc(k.error());
    return jawab(tr::susun_buku_bulan(k->koneksi(), sumber_dana_id, tahun, bulan), enkode_buku_kas);
}

Jawaban h_buku_periode(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(sumber_dana_id, p.i64("sumberDanaId"));
    LUMBIRA_ARG(mulai, p.teks("mulai"));
    LUMBIRA_ARG(selesai, p.teks("selesai"));
    auto k = db.ambil_koneksi();
    if (!k) return galat_ke_ipc(k.error());
    return jawab(tr::susun_buku_periode(k->koneksi(), sumber_dana_id, mulai, selesai), enkode_buku_kas);
}

constexpr EntriPerintah entri[] = {
    {"buku_bulan", h_buku_bulan},
    {"buku_periode", h_buku_periode},
};

}  // namespace

ojson enkode_buku_kas(const tr::BukuKas& b) {
    ojson o = ojson::object();
    o["saldoAwalTunai"] = b.saldo_awal_tunai;
    o["saldoAwalBank"] = b.saldo_awal_bank;
    ojson baris = ojson::array();
    baris.get_ref<ojson::array_t&>().reserve(b.baris.size());
    for (const auto& r : b.baris) baris.push_back(enkode_baris_buku(r));
    o["baris"] = std::move(baris);
    o["saldoAkhirTunai"] = b.saldo_akhir_tunai;
    o["saldoAkhirBank"] = b.saldo_akhir_bank;
    return o;
}

std::span<const EntriPerintah> perintah_transaksi() { return entri; }

}  // namespace lumbira::perintah
