// The month book of the busiest month of a fund with 10,000 transactions in
// its year, through the dispatcher (decode, SQL, balances, JSON text)
// beside the same SQL statements stepped bare on the same connection.
// Prints both medians and their ratio.
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/tabel.hpp"
#include "db/keadaan.hpp"
#include "platform/perlindungan_data.hpp"
#include "pelapor.hpp"
#include "repo/transaksi.hpp"

namespace {

using namespace lumbira;
using perintah::json;

constexpr int JUMLAH_TRANSAKSI = 10000;
constexpr int BULAN_SIBUK = 7;
constexpr int DI_BULAN_SIBUK = 2500;

void wajib(bool ok, const char* apa) {
    if (!ok) throw std::runtime_error(apa);
}

template <class T>
T ambil(db::Hasil<T>&& h, const char* apa) {
    if (!h) throw std::runtime_error(std::string(apa) + ": " + h.error().pesan());
    return std::move(*h);
}

struct Lingkungan {
    std::filesystem::path folder;
    std::unique_ptr<platform::PelindungData> pelindung = platform::buat_pelindung_memori();
    std::unique_ptr<db::KeadaanDatabase> keadaan;
    std::int64_t sumber = 0;

    Lingkungan() {
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() / ("lumbira-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(folder);
        keadaan = db::buka_keadaan_database(folder / "data", *pelindung);
        wajib(!keadaan->galat_buka(), "buka database");
        isi();
    }
    ~Lingkungan() {
        keadaan.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // A year of a school's BOS book: mostly spending with codes, cash drawn
    // now and then, taxes withheld and paid, monthly interest, a few
    // cancelled rows, and the busiest month partly imported from ARKAS.
    void isi() {
        auto pinjam = ambil(keadaan->ambil_koneksi(), "koneksi");
        db::Koneksi& k = pinjam.koneksi();
        auto trx = ambil(db::Transaksi::mulai(k), "begin");
        wajib(bool(k.jalankan("INSERT INTO sumber_dana (tahun, nama, jenis, skema, saldo_awal_tunai, saldo_awal_bank) "
                              "VALUES (2026, 'BOS Reguler', 'bos', 'reguler', 2500000, 41000000)")),
              "sumber dana");
        sumber = k.id_terakhir();
        wajib(bool(k.jalankan("INSERT INTO impor_batch (sumber, sumber_dana_id, tahun, bulan, nama_file, sha256_file, "
                              "jumlah_baris, saldo_akhir_bank, saldo_akhir_tunai) VALUES ('arkas_pdf', " +
                              std::to_string(sumber) + ", 2026, 7, 'BKU Juli.pdf', '" + std::string(64, 'f') +
                              "', 600, 0, 0)")),
              "batch");
        std::int64_t batch = k.id_terakhir();
        auto tambah = ambil(k.siapkan("INSERT INTO transaksi (sumber_dana_id, tanggal, jenis, kas, nominal, no_bukti, "
                                      "uraian, kode_kegiatan, kode_rekening, asal, impor_batch_id, dibatalkan_pada, "
                                      "alasan_batal, jenis_pajak, induk_id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, "
                                      "?9, ?10, ?11, ?12, ?13, ?14, ?15)"),
                            "siapkan transaksi");
        auto baris = ambil(k.siapkan("INSERT INTO transaksi_baris_arkas (transaksi_id, urutan, uraian, nominal, "
                                     "kode_kegiatan, kode_rekening, halaman) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
                           "siapkan baris");
        auto spj = ambil(k.siapkan("INSERT INTO transaksi_spj (transaksi_id, jenis_pengadaan) VALUES (?1, 'barang')"),
                         "siapkan spj");
        static const std::pair<const char*, const char*> kode[] = {
            {"03.03.01", "5.1.02.01.01.0024"}, {"03.03.01", "5.1.02.01.01.0025"}, {"06.05.03", "5.1.02.01.01.0024"},
            {"07.10.01", "5.1.02.02.01.0061"}, {"07.12.01", "5.1.02.02.01.0013"}, {"02.02.01", "5.1.02.01.01.0052"},
        };
        std::mt19937_64 acak(20260701);
        int per_bulan[13] = {};
        for (int b = 1; b <= 12; ++b) per_bulan[b] = b == BULAN_SIBUK ? DI_BULAN_SIBUK : 0;
        for (int i = 0, b = 1; i < JUMLAH_TRANSAKSI - DI_BULAN_SIBUK; ++i, b = b % 12 + 1) {
            if (b == BULAN_SIBUK) b = b % 12 + 1;
            ++per_bulan[b];
        }
        std::int64_t belanja_terakhir = 0;
        int nomor = 0;
        for (int b = 1; b <= 12; ++b) {
            int arkas_di_bulan = b == BULAN_SIBUK ? 200 : 0;
            for (int i = 0; i < per_bulan[b]; ++i) {
                int hari = 1 + static_cast<int>(static_cast<long long>(i) * 28 / per_bulan[b]);
                char tanggal[32];
                std::snprintf(tanggal, sizeof tanggal, "2026-%02d-%02d", b, hari);
                std::string jenis = "belanja";
                std::optional<std::string> kas = (acak() % 3) ? "tunai" : "bank";
                std::int64_t nominal = 10000 + static_cast<std::int64_t>(acak() % 2000) * 500;
                std::optional<std::string> kk, kr, pajak, bukti;
                std::optional<std::int64_t> induk;
                if (i == 0) {
                    jenis = "penerimaan_dana";
                    kas = "bank";
                    nominal = 150000000;
                } else if (i % 25 == 0) {
                    jenis = "tarik_tunai";
                    kas.reset();
                    nominal = 5000000;
                } else if (i % 40 == 0) {
                    jenis = "setor_tunai";
                    kas.reset();
                } else if (i % 9 == 0 && belanja_terakhir) {
                    jenis = "pungut_pajak";
                    pajak = "PPN";
                    induk = belanja_terakhir;
                } else if (i % 11 == 0) {
                    jenis = "setor_pajak";
                    pajak = "PPh 21";
                } else if (i == per_bulan[b] - 1) {
                    jenis = "bunga";
                    kas = "bank";
                    nominal = 12000 + static_cast<std::int64_t>(acak() % 1000);
                } else if (i % 97 == 0) {
                    jenis = "pengembalian";
                }
                if (jenis == "belanja") {
                    const auto& c = kode[acak() % std::size(kode)];
                    kk = c.first;
                    kr = c.second;
                    bukti = "BPU-" + std::to_string(++nomor);
                }
                bool dari_arkas = jenis == "belanja" && arkas_di_bulan > 0 && i % 5 == 1;
                if (dari_arkas) --arkas_di_bulan;
                bool batal = !dari_arkas && acak() % 50 == 0;
                tambah.reset();
                tambah.ikat_semua(sumber, tanggal, jenis, kas, nominal, bukti,
                                  "Transaksi " + jenis + " nomor " + std::to_string(i), kk, kr,
                                  dari_arkas ? "arkas" : "manual",
                                  dari_arkas ? std::optional<std::int64_t>(batch) : std::nullopt,
                                  batal ? std::optional<std::string>("2026-12-01T00:00:00Z") : std::nullopt,
                                  batal ? std::optional<std::string>("Salah input") : std::nullopt, pajak, induk);
                wajib(bool(tambah.jalankan()), "tambah transaksi");
                std::int64_t id = k.id_terakhir();
                if (jenis == "belanja") belanja_terakhir = id;
                if (dari_arkas) {
                    for (int u = 1; u <= 3; ++u) {
                        baris.reset();
                        baris.ikat_semua(id, u, "Rincian " + std::to_string(u),
                                         nominal / 3 + (u == 1 ? nominal % 3 : 0), kk, kr, 1 + i / 40);
                        wajib(bool(baris.jalankan()), "tambah baris arkas");
                    }
                }
                if (jenis == "belanja" && b == BULAN_SIBUK && i % 23 == 0) {
                    spj.reset();
                    spj.ikat_i64(1, id);
                    wajib(bool(spj.jalankan()), "tambah spj");
                }
            }
        }
        wajib(bool(trx.commit()), "commit");
    }
};

Lingkungan& lingkungan() {
    static Lingkungan l;
    return l;
}

void BM_BukuBulan_Perintah(benchmark::State& state) {
    auto& l = lingkungan();
    json arg = {{"sumberDanaId", l.sumber}, {"tahun", 2026}, {"bulan", BULAN_SIBUK}};
    std::size_t panjang = 0;
    for (auto _ : state) {
        perintah::Panggilan p{"buku_bulan", &arg, l.keadaan.get()};
        auto j = perintah::arahkan_perintah(p);
        if (!j || !j->sukses) {
            state.SkipWithError(j ? j->json_teks.c_str() : "perintah tidak ada");
            break;
        }
        panjang = j->json_teks.size();
        benchmark::DoNotOptimize(j->json_teks.data());
    }
    state.counters["byte_json"] = static_cast<double>(panjang);
}

// The domain function alone: the book as records, before any JSON.
void BM_BukuBulan_Domain(benchmark::State& state) {
    auto& l = lingkungan();
    for (auto _ : state) {
        auto pinjam = ambil(l.keadaan->ambil_koneksi(), "koneksi");
        auto b = ambil(repo::transaksi::susun_buku_bulan(pinjam.koneksi(), l.sumber, 2026, BULAN_SIBUK), "buku");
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

void BM_BukuBulan_SqlPolos(benchmark::State& state) {
    auto& l = lingkungan();
    namespace q = repo::transaksi::sql;
    const std::string mulai = "2026-07-01", selesai = "2026-07-31";
    std::size_t sel = 0;
    for (auto _ : state) {
        auto pinjam = ambil(l.keadaan->ambil_koneksi(), "koneksi");
        db::Koneksi& k = pinjam.koneksi();
        auto sd = ambil(k.siapkan("SELECT id, tahun, nama, jenis, skema, pagu, saldo_awal_tunai, saldo_awal_bank, "
                                  "aktif FROM sumber_dana WHERE id = ?1"),
                        "sumber");
        sd.ikat_i64(1, l.sumber);
        sel = langkahi(sd);
        auto awal = ambil(k.siapkan(q::SALDO_SEBELUM), "saldo");
        awal.ikat_semua(l.sumber, mulai);
        sel += langkahi(awal);
        auto arkas = ambil(k.siapkan(q::BARIS_ARKAS), "arkas");
        arkas.ikat_semua(l.sumber, mulai, selesai);
        sel += langkahi(arkas);
        auto baris = ambil(k.siapkan(q::BARIS), "baris");
        baris.ikat_semua(l.sumber, mulai, selesai);
        sel += langkahi(baris);
    }
    state.counters["sel"] = static_cast<double>(sel);
}

BENCHMARK(BM_BukuBulan_Perintah)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ComputeStatistics("min", bench::terkecil)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BukuBulan_Domain)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ComputeStatistics("min", bench::terkecil)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BukuBulan_SqlPolos)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ComputeStatistics("min", bench::terkecil)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::mulai(argc, argv)) return 1;
    lingkungan();  // build the year's rows before timing
    bench::PelaporMedian pelapor;
    benchmark::RunSpecifiedBenchmarks(&pelapor);
    std::fflush(stdout);
    std::printf("\n");
    for (const char* agregat : {"median", "min"}) {
        auto& n = pelapor.nilai[agregat];
        if (!n.contains("BM_BukuBulan_Perintah") || !(n["BM_BukuBulan_SqlPolos"] > 0)) continue;
        double perintah = n["BM_BukuBulan_Perintah"], polos = n["BM_BukuBulan_SqlPolos"];
        std::printf(
            "buku_bulan, bulan tersibuk dari %d transaksi setahun (%s): perintah %.3f ms, domain tanpa JSON "
            "%.3f ms, SQL polos %.3f ms, rasio perintah/SQL %.2fx (target <= 1.50x)\n",
            JUMLAH_TRANSAKSI, agregat, perintah, n["BM_BukuBulan_Domain"], polos, perintah / polos);
    }
    benchmark::Shutdown();
    return 0;
}
