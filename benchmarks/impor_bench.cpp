// The save of a busy ARKAS month through the dispatcher (decode, the preview
// again, the batch, 400 rows and 1,200 source lines, commit) beside the same
// INSERT statements run bare in one transaction on the same connection, in
// interleaved pairs. Two months:
//   January of a fresh fund, the cheapest month (nothing before it);
//   December of the tenth year, whose preview takes the opening balance
//   from the eleven months before it. Each run cancels the December saved
//   by the run before it (untimed), as a school that imports it again.
#include <benchmark/benchmark.h>

#include "bangku.hpp"
#include "pelapor.hpp"

namespace {

using namespace lumbira;
using bangku::ambil;
using bangku::lingkungan;
using perintah::json;

constexpr int TAHUN_BARU = 2027;
constexpr int TAHUN_AKHIR = bangku::TAHUN_AWAL + bangku::JUMLAH_TAHUN - 1;

std::uint64_t benih = 1;

// Each saved January is a fund of its own, as a school has one per year: its
// numbers meet only the ten years' (a series of their own per run).
json januari_baru() {
    auto& l = lingkungan();
    std::int64_t sumber = l.sumber_baru(TAHUN_BARU, "BOS " + std::to_string(++benih));
    return bangku::bulan_sibuk(sumber, TAHUN_BARU, 1, 0, 0, benih, static_cast<int>(benih));
}

// December of the last year again, after the one saved before is cancelled.
json desember_lagi() {
    auto& l = lingkungan();
    {
        auto pinjam = ambil(l.keadaan->ambil_koneksi(), "koneksi");
        auto st = ambil(pinjam->siapkan("SELECT id FROM impor_batch WHERE sumber_dana_id = ?1 AND tahun = ?2 AND "
                                        "bulan = 12 AND dibatalkan_pada IS NULL"),
                        "batch desember");
        st.ikat_semua(l.sumber_terakhir, TAHUN_AKHIR);
        if (ambil(st.langkah(), "batch desember")) {
            std::int64_t id = st.i64(0);
            st.reset();
            bangku::wajib(bool(repo::impor::batalkan_batch_impor(pinjam.koneksi(), id, "Diimport ulang")),
                          "batal desember");
        }
    }
    ++benih;
    return bangku::bulan_sibuk(l.sumber_terakhir, TAHUN_AKHIR, 12, l.bank_november, l.tunai_november, benih,
                               static_cast<int>(benih));
}

// One save through the dispatcher; the month is made untimed.
double simpan_perintah(json (*bulan)()) {
    json arg = {{"data", bulan()}};
    return bench::waktu_ms([&] {
        perintah::Panggilan p{"simpan_impor", &arg, lingkungan().keadaan.get()};
        auto j = perintah::arahkan_perintah(p);
        if (!j || !j->sukses) throw std::runtime_error(j ? j->json_teks : std::string("perintah tidak ada"));
    });
}

// The floor: the batch, the rows and their lines, bound from the same
// decoded record, in one transaction.
double simpan_polos(json (*bulan)()) {
    auto& l = lingkungan();
    namespace q = repo::impor::sql;
    json d = bulan();
    auto data = ambil(db::Hasil<repo::impor::DataImpor>(*perintah::Pembaca<repo::impor::DataImpor>::baca(d)), "dekode");
    return bench::waktu_ms([&] {
        auto pinjam = ambil(l.keadaan->ambil_koneksi(), "koneksi");
        db::Koneksi& k = pinjam.koneksi();
        auto trx = ambil(db::Transaksi::mulai(k), "begin");
        auto batch_st = ambil(k.siapkan(q::TAMBAH_BATCH), "batch");
        batch_st.ikat_semua(data.sumber_dana_id, data.kepala.tahun, data.kepala.bulan, data.nama_file, data.sha256,
                            data.jumlah_baris, data.saldo_akhir.bank, data.saldo_akhir.tunai);
        bangku::wajib(bool(batch_st.jalankan()), "batch");
        std::int64_t batch = k.id_terakhir();
        auto baris_st = ambil(k.siapkan(q::TAMBAH_TRANSAKSI), "transaksi");
        auto asli_st = ambil(k.siapkan(q::TAMBAH_BARIS), "baris");
        std::int64_t induk = 0;
        for (const auto& u : data.transaksi) {
            baris_st.reset();
            baris_st.ikat_semua(data.sumber_dana_id, u.tanggal, u.jenis, u.kas, u.nominal, u.no_bukti, u.uraian,
                                u.kode_kegiatan, u.kode_rekening, u.jenis_pajak,
                                u.induk_kunci ? std::optional<std::int64_t>(induk) : std::nullopt, batch);
            bangku::wajib(bool(baris_st.jalankan()), "transaksi");
            std::int64_t id = k.id_terakhir();
            if (u.jenis == "belanja") induk = id;
            for (const auto& b : u.baris) {
                asli_st.reset();
                asli_st.ikat_semua(id, b.urutan, b.uraian, b.nominal, b.kode_kegiatan, b.kode_rekening, b.halaman);
                bangku::wajib(bool(asli_st.jalankan()), "baris");
            }
        }
        bangku::wajib(bool(trx.commit()), "commit");
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::mulai(argc, argv)) return 1;
    lingkungan();  // build the ten years before timing
    auto h = bench::ukur_berpasangan([] { return simpan_perintah(januari_baru); },
                                     [] { return simpan_polos(januari_baru); }, 25, 2);
    bench::laporkan_pasangan("simpan_impor, Januari dana baru (400 usulan, 1.200 baris asli)",
                             "simpan_impor Januari bulan sibuk", h, 2.0);
    h = bench::ukur_berpasangan([] { return simpan_perintah(desember_lagi); },
                                [] { return simpan_polos(desember_lagi); }, 25, 2);
    bench::laporkan_pasangan("simpan_impor, Desember tahun ke-10 (400 usulan, 1.200 baris asli, 11 bulan sebelumnya)",
                             "simpan_impor Desember (10 tahun data)", h, 2.0);
    return 0;
}
