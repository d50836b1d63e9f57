// Every read command the pages call on opening and browsing, through the
// same path as the window (message text -> reader -> dispatcher -> reply
// text), on ten years of busy months with an RKAS for each year, an SPJ on
// a spending row of the month read, and masters and print history beside.
// Each command must answer within 50 ms; prints one summary line per
// command for `make bench`, from the floor of its repetitions (the median
// is in the report above it).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bangku.hpp"
#include "commands/saluran.hpp"
#include "pelapor.hpp"

namespace {

using namespace lumbira;
using bangku::ambil;
using bangku::lingkungan;
using bangku::wajib;
using perintah::json;

// Only printed beside the measurements: the code here never compares a time with it, and a slower
// command does not change the exit status.
constexpr double BATAS_MS = 50;
// The last year that holds data, counted inclusively: a first year of 2000 with ten years would
// give 2009.
constexpr int TAHUN = bangku::TAHUN_AWAL + bangku::JUMLAH_TAHUN - 1;

// Sends a seeding command straight to the dispatcher, without the message text that the timed path
// parses. It throws when the command fails, so nothing is measured on half-filled data. The call
// record holds only the address of `arg`, which has to outlive the dispatch.
json panggil(const char* nama, const json& arg) {
    perintah::Panggilan p{nama, &arg, lingkungan().keadaan.get()};
    auto j = perintah::arahkan_perintah(p);
    // A missing reply and a refused one both end here; the second adds its own text to the
    // exception.
    if (!j || !j->sukses) throw std::runtime_error(std::string(nama) + ": " + (j ? j->json_teks : "tidak ada"));
    return json::parse(j->json_teks);
}

json baca_json(const std::string& path) {
    std::ifstream f(path);
    wajib(bool(f), "fixture RKAS");
    std::stringstream ss;
    ss << f.rdbuf();
    return json::parse(ss.str());
}

struct Pesan {
    std::string nama;
    std::string teks;
};

// What the pages hold besides the cash book: an RKAS per year (the test
// fixture's, moved to each year's fund), an SPJ, staff, providers, the
// number patterns of the year and a print history.
struct Isi {
    // Overwritten for each fund in ascending year order, so it ends as the id saved for the latest
    // year.
    std::int64_t rkas_terakhir = 0;
    std::int64_t belanja = 0;
    // Filled by the constructor and left alone afterwards. The position in this list is the
    // argument of each benchmark and the index of its report name.
    std::vector<Pesan> pesan;

    // Seeds first and writes the messages last, because several of them carry ids that exist only
    // after the seeding.
    Isi() {
        auto& l = lingkungan();
        const json rkas = baca_json(std::string(LUMBIRA_SUMBER) + "/tests/data/rkas-emas.json");
        {
            // The funds are copied out so that the statement and the borrowed connection are gone
            // before simpan_rkas runs on the same state.
            std::vector<std::pair<std::int64_t, std::int64_t>> dana;
            {
                auto pinjam = ambil(l.keadaan->ambil_koneksi(), "koneksi");
                auto st = ambil(pinjam->siapkan("SELECT id, tahun FROM sumber_dana ORDER BY tahun"), "sumber");
                while (ambil(st.langkah(), "sumber")) dana.emplace_back(st.i64(0), st.i64(1));
            }
            for (auto [id, tahun] : dana) {
                // A fresh copy per year leaves the parsed fixture untouched for the next one.
                json r = rkas;
                r["sumberDanaId"] = id;
                r["kepala"]["tahun"] = tahun;
                r["kepala"]["tanggal"] = std::to_string(tahun) + "-01-15";
                // Sixty letters and a four-digit year make 64 characters, the length of a SHA-256
                // in hex, with a different value for each year.
                r["sha256"] = std::string(60, 'a') + std::to_string(tahun);
                rkas_terakhir = panggil("simpan_rkas", {{"data", r}}).get<std::int64_t>();
            }
        }
        for (int i = 0; i < 40; ++i) {
            panggil("simpan_pegawai", {{"data", {{"nama", "Pegawai " + std::to_string(i)}}}});
            panggil("simpan_penyedia",
                    {{"data", {{"nama", "Toko " + std::to_string(i)}, {"pemilik", "Pemilik"}, {"pkp", false}}}});
        }
        {
            auto pinjam = ambil(l.keadaan->ambil_koneksi(), "koneksi");
            // Dates are compared as text, which works because year-month-day strings sort in time
            // order. The id breaks ties, so the same row is chosen on every run over the same
            // data. There is no upper date: without spending in July a later row is taken.
            auto st = ambil(pinjam->siapkan("SELECT id FROM transaksi WHERE sumber_dana_id = ?1 AND jenis = "
                                            "'belanja' AND tanggal >= ?2 ORDER BY tanggal, id LIMIT 1"),
                            "belanja");
            st.ikat_semua(l.sumber_terakhir, std::to_string(TAHUN) + "-07-01");
            // The step has to yield a row before column 0 is read.
            wajib(ambil(st.langkah(), "belanja"), "belanja");
            belanja = st.i64(0);
        }
        // Saved for the row just found, so that ambil_spj below reads a stored record for it.
        panggil("simpan_spj", {{"data",
                                {{"transaksiId", belanja},
                                 {"jenisPengadaan", "jasa"},
                                 {"viaSiplah", false},
                                 {"hargaTermasukPpn", false},
                                 {"items", json::array()},
                                 {"pajak", json::array()},
                                 {"biayaLain", json::array()},
                                 {"pemeriksa", json::array()}}}});

        const std::string th = std::to_string(TAHUN);
        // Serialises the message once, here, so the timed loop pays for parsing the text but not
        // for building it.
        auto tambah = [&](const char* nama, json arg) {
            pesan.push_back({nama, json{{"perintah", nama}, {"argumen", std::move(arg)}}.dump()});
        };
        tambah("status_aplikasi", json::object());
        tambah("status_kunci", json::object());
        tambah("info_database", json::object());
        tambah("ambil_konteks", {{"tanggal", th + "-07-31"}});
        tambah("ambil_profil_sekolah", json::object());
        tambah("ambil_gambar_sekolah", json::object());
        tambah("ambil_pengaturan", json::object());
        tambah("ambil_pemda", json::object());
        tambah("daftar_pejabat", json::object());
        tambah("daftar_pegawai", {{"cari", ""}, {"termasukNonaktif", true}});
        tambah("daftar_penyedia", {{"cari", ""}, {"termasukNonaktif", true}});
        tambah("ambil_tim_bosp", {{"tahun", TAHUN}});
        tambah("daftar_sumber_dana", {{"tahun", TAHUN}});
        tambah("daftar_rkas", {{"tahun", TAHUN}});
        tambah("detail_rkas", {{"id", rkas_terakhir}});
        tambah("cari_kode", {{"jenis", "rekening"}, {"cari", ""}});
        tambah("cari_kode", {{"jenis", "kegiatan"}, {"cari", "perpus"}});
        tambah("buku_bulan", {{"sumberDanaId", l.sumber_terakhir}, {"tahun", TAHUN}, {"bulan", bangku::BULAN_DIBACA}});
        tambah("buku_periode",
               {{"sumberDanaId", l.sumber_terakhir}, {"mulai", th + "-01-01"}, {"selesai", th + "-12-31"}});
        tambah("ambil_transaksi", {{"id", belanja}});
        tambah("pajak_terkait", {{"transaksiId", belanja}});
        tambah("daftar_impor", {{"sumberDanaId", l.sumber_terakhir}});
        tambah("ambil_spj", {{"transaksiId", belanja}});
        tambah("pelanggan_terakhir", {{"jenis", "listrik"}});
        tambah("daftar_pola_nomor", {{"tahun", TAHUN}});
        tambah("riwayat_cetak_terbaru", {{"batas", 200}});
        tambah("info_backup", json::object());
        tambah("saran_backup", json::object());
    }
};

// The static is built on the first call, which main makes before it registers anything; the
// seeding therefore stays out of the timings.
Isi& isi() {
    static Isi i;
    return i;
}

// Names in the report: a command read twice with other arguments gets a
// number.
std::string nama_laporan(std::size_t i) {
    const auto& p = isi().pesan;
    // `semua` counts the entries with this name and `ke` those up to and including entry i. For
    // the second cari_kode both are 2, giving "cari_kode #2"; buku_bulan occurs once and keeps its
    // plain name.
    int ke = 0, semua = 0;
    for (std::size_t j = 0; j < p.size(); ++j)
        if (p[j].nama == p[i].nama) {
            ++semua;
            if (j <= i) ++ke;
        }
    return semua > 1 ? p[i].nama + " #" + std::to_string(ke) : p[i].nama;
}

// The index is bound at registration, so one function serves all the messages.
void BM_Jalan(benchmark::State& state, std::size_t i) {
    const auto& m = isi().pesan[i];
    std::size_t panjang = 0;
    for (auto _ : state) {
        auto jawab = perintah::jawab_pesan(lingkungan().keadaan.get(), m.teks);
        // A command that fails answers quickly, so its time would look good; the prefix test stops
        // the run instead. The loop has to be left right after SkipWithError.
        if (!jawab || !jawab->starts_with("{\"hasil\":")) {
            state.SkipWithError(jawab ? jawab->substr(0, 400).c_str() : "tanpa jawaban");
            break;
        }
        panjang = jawab->size();
        // Keeps the compiler from treating the reply as unused.
        benchmark::DoNotOptimize(jawab->data());
    }
    // Set after the loop, outside the timing: the size of the last good reply, or 0 if there was
    // none.
    state.counters["byte"] = static_cast<double>(panjang);
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::mulai(argc, argv)) return 1;
    // Builds the shared environment before the seeding and the measurements need it.
    lingkungan();
    const auto& pesan = isi().pesan;
    // Names are kept in message order, so the summary follows that order although the repetitions
    // run interleaved at random.
    std::vector<std::string> nama(pesan.size());
    for (std::size_t i = 0; i < pesan.size(); ++i) {
        nama[i] = nama_laporan(i);
        // The name "min" given to the extra statistic is the key under which the reporter stores
        // it and the summary looks it up. The millisecond unit matters too, since the reporter
        // keeps the adjusted time in the unit chosen here.
        benchmark::RegisterBenchmark(("jalan/" + nama[i]).c_str(), BM_Jalan, i)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(9)
            ->MinTime(0.05)
            ->ComputeStatistics("min", bench::terkecil)
            ->ReportAggregatesOnly(true);
    }
    bench::PelaporMedian pelapor;
    benchmark::RunSpecifiedBenchmarks(&pelapor);
    std::fflush(stdout);
    std::printf("\n");
    // Indexing creates an empty map when nothing was aggregated, so a run with no results prints
    // no summary lines.
    auto& min = pelapor.nilai["min"];
    auto& median = pelapor.nilai["median"];
    for (const auto& n : nama) {
        const std::string f = "jalan/" + n;
        // A benchmark excluded by a command-line filter has no minimum; it is left out rather than
        // shown as 0.
        if (!min.contains(f)) continue;
        std::printf("%s: terkecil %.3f ms, median %.3f ms (batas %.0f ms)\n", n.c_str(), min[f], median[f], BATAS_MS);
    }
    // A second pass keeps the tab-separated lines together after the readable ones: marker, name,
    // minimum, limit.
    for (const auto& n : nama) {
        const std::string f = "jalan/" + n;
        if (min.contains(f)) std::printf("BATAS\t%s (10 tahun data)\t%.3f\t%.0f\n", n.c_str(), min[f], BATAS_MS);
    }
    benchmark::Shutdown();
    return 0;
}
