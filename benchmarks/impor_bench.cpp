// The save of a busy ARKAS month through the dispatcher (decode, the preview
// again, the batch, 400 rows and 1,200 source lines, commit) beside the same
// INSERT statements run bare in one transaction on the same connection.
// Each iteration saves January of a fresh fund, so both start alike.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bangku.hpp"
#include "pelapor.hpp"

namespace {

using namespace lumbira;
using bangku::ambil;
using bangku::lingkungan;
using perintah::json;

constexpr int TAHUN = 2027;

std::uint64_t benih = 1;

// Each saved January is a fund of its own, as a school has one per year: its
// numbers meet only the ten years' (a series of their own per iteration).
json bulan_baru(std::int64_t sumber) {
    ++benih;
    return bangku::bulan_sibuk(sumber, TAHUN, 1, 0, 0, benih, static_cast<int>(benih));
}

void BM_SimpanImpor_Perintah(benchmark::State& state) {
    auto& l = lingkungan();
    for (auto _ : state) {
        state.PauseTiming();
        json arg = {{"data", bulan_baru(l.sumber_baru(TAHUN, "BOS " + std::to_string(benih)))}};
        state.ResumeTiming();
        perintah::Panggilan p{"simpan_impor", &arg, l.keadaan.get()};
        auto j = perintah::arahkan_perintah(p);
        if (!j || !j->sukses) {
            state.SkipWithError(j ? j->json_teks.c_str() : "perintah tidak ada");
            break;
        }
    }
}

// The floor: the batch, the rows and their lines, bound from the same
// decoded record, in one transaction.
void BM_SimpanImpor_SqlPolos(benchmark::State& state) {
    auto& l = lingkungan();
    namespace q = repo::impor::sql;
    for (auto _ : state) {
        state.PauseTiming();
        json d = bulan_baru(l.sumber_baru(TAHUN, "BOS " + std::to_string(benih)));
        auto data =
            ambil(db::Hasil<repo::impor::DataImpor>(*perintah::Pembaca<repo::impor::DataImpor>::baca(d)), "dekode");
        state.ResumeTiming();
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
    }
}

BENCHMARK(BM_SimpanImpor_Perintah)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->Repetitions(12)
    ->ComputeStatistics("min", bench::terkecil)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SimpanImpor_SqlPolos)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->Repetitions(12)
    ->ComputeStatistics("min", bench::terkecil)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::mulai(argc, argv)) return 1;
    lingkungan();  // build the ten years before timing
    bench::PelaporCpu pelapor;
    benchmark::RunSpecifiedBenchmarks(&pelapor);
    const bench::Pasangan pasangan[] = {
        {"BM_SimpanImpor_Perintah", "BM_SimpanImpor_SqlPolos", "simpan_impor, bulan sibuk (400 usulan, 1.200 baris asli)",
         "simpan_impor bulan sibuk", 2.0},
    };
    bench::laporkan(pelapor, pasangan);
    benchmark::Shutdown();
    return 0;
}
