// The book of a busy month and of a whole year after ten years of such
// months, through the dispatcher (decode, SQL, balances, JSON text) beside
// the same SQL statements stepped bare on the same connection, in
// interleaved pairs; prints the median of the per-pair ratios with their
// least and greatest. The saves are measured
// by a binary of their own (impor_bench.cpp), so the books are read from a
// database that no benchmark writes to meanwhile.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bangku.hpp"
#include "pelapor.hpp"
#include "repo/transaksi.hpp"

namespace {

using namespace lumbira;
using bangku::ambil;
using bangku::lingkungan;
using perintah::json;

constexpr int TAHUN_DIBACA = bangku::TAHUN_AWAL + bangku::JUMLAH_TAHUN - 1;

// A book command through the dispatcher, as the page calls it: one run.
void buku_lewat_perintah(const char* nama, const json& arg) {
    perintah::Panggilan p{nama, &arg, lingkungan().keadaan.get()};
    auto j = perintah::arahkan_perintah(p);
    if (!j || !j->sukses) throw std::runtime_error(j ? j->json_teks : std::string("perintah tidak ada"));
    benchmark::DoNotOptimize(j->json_teks.data());
}

json arg_bulan() {
    return {{"sumberDanaId", lingkungan().sumber_terakhir}, {"tahun", TAHUN_DIBACA}, {"bulan", bangku::BULAN_DIBACA}};
}

// The whole last year, as the dashboard and the yearly reports ask for it.
json arg_tahun() {
    return {{"sumberDanaId", lingkungan().sumber_terakhir},
            {"mulai", std::to_string(TAHUN_DIBACA) + "-01-01"},
            {"selesai", std::to_string(TAHUN_DIBACA) + "-12-31"}};
}

// The domain function alone: the book as records, before any JSON.
void BM_BukuBulan_Domain(benchmark::State& state) {
    auto& l = lingkungan();
    for (auto _ : state) {
        auto pinjam = ambil(l.keadaan->ambil_koneksi(), "koneksi");
        auto b = ambil(
            repo::transaksi::susun_buku_bulan(pinjam.koneksi(), l.sumber_terakhir,
                                              bangku::TAHUN_AWAL + bangku::JUMLAH_TAHUN - 1, bangku::BULAN_DIBACA),
            "buku");
        benchmark::DoNotOptimize(b.baris.size());
    }
}

// Steps a statement to the end, touching every column of every row.
std::size_t langkahi(db::Pernyataan& st) {
    sqlite3_stmt* s = st.mentah();
    std::size_t sel = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        int n = sqlite3_column_count(s);
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(s, c)) {
                case SQLITE_INTEGER:
                    benchmark::DoNotOptimize(sqlite3_column_int64(s, c));
                    break;
                case SQLITE_FLOAT:
                    benchmark::DoNotOptimize(sqlite3_column_double(s, c));
                    break;
                case SQLITE_TEXT:
                    benchmark::DoNotOptimize(sqlite3_column_text(s, c));
                    break;
                default:
                    break;
            }
            ++sel;
        }
    }
    return sel;
}

// The floor: the statements of the book stepped bare, every column read;
// one run, answering the cells read.
std::size_t buku_sql_polos(const std::string& mulai, const std::string& selesai) {
    auto& l = lingkungan();
    namespace q = repo::transaksi::sql;
    std::size_t sel = 0;
    {
        auto pinjam = ambil(l.keadaan->ambil_koneksi(), "koneksi");
        db::Koneksi& k = pinjam.koneksi();
        auto sd = ambil(k.siapkan("SELECT id, tahun, nama, jenis, skema, pagu, saldo_awal_tunai, saldo_awal_bank, "
                                  "aktif FROM sumber_dana WHERE id = ?1"),
                        "sumber");
        sd.ikat_i64(1, l.sumber_terakhir);
        sel = langkahi(sd);
        auto awal = ambil(k.siapkan(q::SALDO_SEBELUM), "saldo");
        awal.ikat_semua(l.sumber_terakhir, mulai);
        sel += langkahi(awal);
        auto arkas = ambil(k.siapkan(q::BARIS_ARKAS_BUKU), "arkas");
        arkas.ikat_semua(l.sumber_terakhir, mulai, selesai);
        sel += langkahi(arkas);
        auto baris = ambil(k.siapkan(q::BARIS), "baris");
        baris.ikat_semua(l.sumber_terakhir, mulai, selesai);
        sel += langkahi(baris);
    }
    return sel;
}

// The year's command alone, for a profile of what it adds to the floor
// (--benchmark_filter=BM_BukuPeriode_Perintah).
void BM_BukuPeriode_Perintah(benchmark::State& state) {
    const json arg = arg_tahun();
    for (auto _ : state) buku_lewat_perintah("buku_periode", arg);
}

BENCHMARK(BM_BukuPeriode_Perintah)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.1)
    ->Repetitions(5)
    ->ComputeStatistics("min", bench::terkecil)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BukuBulan_Domain)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.1)
    ->Repetitions(10)
    ->ComputeStatistics("min", bench::terkecil)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::mulai(argc, argv)) return 1;
    lingkungan();  // build the ten years before timing
    bench::PelaporMedian pelapor;
    benchmark::RunSpecifiedBenchmarks(&pelapor);
    std::fflush(stdout);
    for (const char* agregat : {"median", "min"})
        if (pelapor.nilai[agregat].contains("BM_BukuBulan_Domain"))
            std::printf("  buku_bulan sebagai rekaman, tanpa JSON (%s): %.3f ms\n", agregat,
                        pelapor.nilai[agregat]["BM_BukuBulan_Domain"]);

    const json bulan = arg_bulan(), tahun = arg_tahun();
    auto rentang = ambil(repo::transaksi::rentang_bulan(TAHUN_DIBACA, bangku::BULAN_DIBACA), "rentang");
    const std::string awal_tahun = std::to_string(TAHUN_DIBACA) + "-01-01",
                      akhir_tahun = std::to_string(TAHUN_DIBACA) + "-12-31";
    auto h = bench::ukur_berpasangan(
        [&] { return bench::waktu_ms([&] { buku_lewat_perintah("buku_bulan", bulan); }); },
        [&] { return bench::waktu_ms([&] { benchmark::DoNotOptimize(buku_sql_polos(rentang.first, rentang.second)); }); },
        41);
    bench::laporkan_pasangan(
        "buku_bulan, bulan sibuk setelah 10 tahun bulan sibuk (400 transaksi, 1.200 baris ARKAS per bulan)",
        "buku_bulan (10 tahun data)", h, 1.2);
    h = bench::ukur_berpasangan(
        [&] { return bench::waktu_ms([&] { buku_lewat_perintah("buku_periode", tahun); }); },
        [&] { return bench::waktu_ms([&] { benchmark::DoNotOptimize(buku_sql_polos(awal_tahun, akhir_tahun)); }); },
        41);
    bench::laporkan_pasangan("buku_periode, setahun penuh setelah 10 tahun (4.800 transaksi, 14.400 baris ARKAS)",
                             "buku_periode setahun (10 tahun data)", h, 1.2);
    {
        // How much of the live connection's page cache a year's book fills.
        {
            auto pinjam = ambil(lingkungan().keadaan->ambil_koneksi(), "koneksi");
            bangku::wajib(bool(pinjam->jalankan("PRAGMA shrink_memory;")), "shrink");
        }
        buku_lewat_perintah("buku_periode", tahun);
        auto pinjam = ambil(lingkungan().keadaan->ambil_koneksi(), "koneksi");
        int kini = 0, puncak = 0;
        sqlite3_db_status(pinjam->mentah(), SQLITE_DBSTATUS_CACHE_USED, &kini, &puncak, 0);
        auto st = ambil(pinjam->siapkan("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size"),
                        "ukuran");
        bangku::wajib(ambil(st.langkah(), "ukuran"), "ukuran");
        std::printf("  cache halaman koneksi setelah buku setahun: %.1f MB dari database %.1f MB\n", kini / 1e6,
                    static_cast<double>(st.i64(0)) / 1e6);
    }
    benchmark::Shutdown();
    return 0;
}
