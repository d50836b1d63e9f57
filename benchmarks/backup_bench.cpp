// buat_backup of a 50 MB database through the dispatcher (export, identity
// row, full verification of the new file, rename, history row) beside its
// floor done bare: sqlcipher_export of the same database to a file keyed
// with the same passphrase, on the same connection, then the checks a
// backup must pass, on a connection of their own opened with the code
// (key, probe, cipher_integrity_check, integrity_check). In interleaved
// pairs; prints the median of the per-pair ratios with their least and
// greatest, and the time of each part of the check.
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
#include "platform/acak.hpp"
#include "platform/perlindungan_data.hpp"
#include "repo/backup.hpp"
#include "pelapor.hpp"

namespace {

using namespace lumbira;
using perintah::json;
namespace fs = std::filesystem;

// That is 52,428,800 bytes. Filling stops at the first size reading at or above it, so the
// finished database is this large or slightly larger, and main prints it in units of 1e6 bytes, as
// 52.4 MB or more.
constexpr std::int64_t UKURAN_TARGET = 50LL * 1024 * 1024;

// Throws on failure, and main has no catch, so a failed step ends the run instead of leaving a
// timing of work that was not done.
void wajib(bool ok, const char* apa) {
    if (!ok) throw std::runtime_error(apa);
}

// Moves the value out of a result, or throws with the caller's label before the error's own
// message.
template <class T>
T ambil(db::Hasil<T>&& h, const char* apa) {
    if (!h) throw std::runtime_error(std::string(apa) + ": " + h.error().pesan());
    return std::move(*h);
}

// Two failures are told apart: an empty answer means the dispatcher gave none for that name, while
// an answer without sukses carries its error in json_teks. The argument is passed by pointer and
// must live until the dispatcher returns.
json panggil(db::KeadaanDatabase& s, const char* nama, const json& arg) {
    perintah::Panggilan p{nama, &arg, &s};
    auto j = perintah::arahkan_perintah(p);
    if (!j || !j->sukses) throw std::runtime_error(std::string(nama) + ": " + (j ? j->json_teks : "tidak ada"));
    return json::parse(j->json_teks);
}

// The database is opened with *pelindung, so pelindung is declared before keadaan and is destroyed
// after it.
struct Lingkungan {
    fs::path folder;
    std::unique_ptr<platform::PelindungData> pelindung = platform::buat_pelindung_memori();
    std::unique_ptr<db::KeadaanDatabase> keadaan;
    std::string kode;
    std::int64_t ukuran = 0;

    // The order matters: the database must be open before isi can fill it, and isi gives its
    // connection back on return, before the command that makes the recovery code runs. That code
    // later serves as the key of both kinds of backup file.
    Lingkungan() {
        std::random_device rd;
        folder = fs::temp_directory_path() / ("lumbira-bench-backup-" + std::to_string(rd()));
        fs::create_directories(folder);
        keadaan = db::buka_keadaan_database(folder / "data", *pelindung, platform::isi_acak);
        wajib(!keadaan->galat_buka(), "buka database");
        isi();
        kode = panggil(*keadaan, "buat_kode_pemulihan", {{"ganti", false}}).get<std::string>();
    }
    ~Lingkungan() {
        // Closes the database before its files are deleted. The error_code overload keeps a failed
        // removal from throwing out of the destructor.
        keadaan.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // Years of cash-book rows with long descriptions, until the file holds 50 MB.
    void isi() {
        auto pinjam = ambil(keadaan->ambil_koneksi(), "koneksi");
        db::Koneksi& k = pinjam.koneksi();
        // One transaction holds every insert, so the fill pays for a single commit instead of one
        // per row.
        auto trx = ambil(db::Transaksi::mulai(k), "begin");
        wajib(bool(k.jalankan("INSERT INTO sumber_dana (tahun, nama, jenis, skema, saldo_awal_tunai, saldo_awal_bank) "
                              "VALUES (2026, 'BOS Reguler', 'bos', 'reguler', 0, 0)")),
              "sumber dana");
        // Must be read before the next insert on this connection, which would replace the last id.
        // Each cash-book row refers to this fund.
        std::int64_t sumber = k.id_terakhir();
        auto tambah = ambil(k.siapkan("INSERT INTO transaksi (sumber_dana_id, tanggal, jenis, kas, nominal, uraian) "
                                      "VALUES (?1, ?2, 'belanja', 'tunai', ?3, ?4)"),
                            "siapkan");
        // The fixed seed gives the same amounts on each build, so runs can be compared.
        std::mt19937_64 acak(2026);
        const std::string isian(180, 'x');
        // Has no bound of its own: the size check inside is the only normal way out.
        for (int i = 0;; ++i) {
            // Measuring only every 5,000 rows keeps the query's cost small. The count includes
            // pages the open transaction has added, and the check at i = 0 gives ukuran a value
            // from the start.
            if (i % 5000 == 0) {
                auto st = ambil(k.siapkan("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size"),
                                "ukuran");
                wajib(bool(st.langkah()), "ukuran");
                ukuran = st.i64(0);
                if (ukuran >= UKURAN_TARGET) break;
            }
            // Days stop at 28, so the date exists in every month: i = 30 gives month 1 + 6 and day
            // 1 + 2, 2026-07-03.
            char tanggal[16];
            std::snprintf(tanggal, sizeof tanggal, "2026-%02d-%02d", 1 + i % 12, 1 + i % 28);
            // SQLite refuses new bindings on a statement that has been stepped and not reset.
            tambah.reset();
            tambah.ikat_semua(sumber, tanggal, 1000 + static_cast<std::int64_t>(acak() % 100000),
                              "Belanja nomor " + std::to_string(i) + " " + isian);
            wajib(bool(tambah.jalankan()), "tambah");
        }
        wajib(bool(trx.commit()), "commit");
        // Runs after the commit because a checkpoint cannot run inside a write transaction. It
        // moves the pages from the write-ahead log into the database file and empties the log.
        wajib(bool(k.jalankan("PRAGMA wal_checkpoint(TRUNCATE);")), "checkpoint");
    }
};

// Built on the first call and kept until the program exits. main calls it before the benchmarks,
// so the fill falls outside their times.
Lingkungan& lingkungan() {
    static Lingkungan l;
    return l;
}

// One backup through the dispatcher; the file is removed untimed.
double backup_perintah() {
    auto& l = lingkungan();
    const fs::path tujuan = l.folder / "bench.lumbira";
    // Built before the clock starts; parsing the command's reply, inside panggil, is part of the
    // measured time.
    const json arg = {{"tujuan", tujuan.string()}};
    double ms = bench::waktu_ms([&] { benchmark::DoNotOptimize(panggil(*l.keadaan, "buat_backup", arg)); });
    fs::remove(tujuan);
    return ms;
}

// Runs one statement to its end and reads the first column of each row. The SQL text doubles as
// the error message.
void langkahi_polos(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    wajib(sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK, sql);
    int r;
    while ((r = sqlite3_step(st)) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(st, 0));
    // Finalized before the result is checked, so the statement is released even when wajib throws.
    sqlite3_finalize(st);
    wajib(r == SQLITE_DONE, sql);
}

// The floor: the export and the checks, bare. The check's connection keeps
// the whole file in its page cache, as the command's does.
double backup_polos() {
    auto& l = lingkungan();
    const fs::path tujuan = l.folder / "polos.lumbira";
    double ms = bench::waktu_ms([&] {
        {
            // The inner block finalizes the statement and gives the connection back before the new
            // file is opened for checking.
            auto pinjam = ambil(l.keadaan->ambil_koneksi(), "koneksi");
            db::Koneksi& k = pinjam.koneksi();
            auto st = ambil(k.siapkan("ATTACH DATABASE ?1 AS polos KEY ?2"), "attach");
            st.ikat_semua(tujuan.string(), l.kode);
            wajib(bool(st.jalankan()), "attach");
            // DETACH closes the exported file on this connection, so the checks below open a
            // finished one.
            wajib(bool(k.jalankan("SELECT sqlcipher_export('polos'); DETACH DATABASE polos;")), "ekspor");
        }
        sqlite3* db = nullptr;
        wajib(sqlite3_open_v2(tujuan.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK, "buka");
        // The key must be set before anything is read. Setting it does not prove it right: a wrong
        // key shows only at the first read, which is the count on sqlite_master below.
        wajib(sqlite3_key(db, l.kode.data(), static_cast<int>(l.kode.size())) == SQLITE_OK, "kunci");
        langkahi_polos(db, "SELECT count(*) FROM sqlite_master");
        langkahi_polos(db, "PRAGMA cipher_integrity_check");
        // A negative cache_size counts KiB. A file of 52,428,800 bytes gives 51,200 + 1,024 =
        // 52,224, so the whole file fits with 1 MiB to spare; the cap of 131,072 is 128 MiB.
        const std::string cache =
            "PRAGMA cache_size = -" + std::to_string(std::min<std::uintmax_t>(fs::file_size(tujuan) / 1024 + 1024, 131072));
        langkahi_polos(db, cache.c_str());
        langkahi_polos(db, "PRAGMA integrity_check");
        sqlite3_close(db);
    });
    fs::remove(tujuan);
    return ms;
}

// The parts of the verification, on a backup written once: opening with the
// code (the key derivation and the probe), then each check on its own.
const fs::path& backup_jadi() {
    // The static local runs the command once, and later calls return the same path. The file goes
    // away with the folder when lingkungan is destroyed.
    static const fs::path p = [] {
        auto& l = lingkungan();
        fs::path t = l.folder / "ukur.lumbira";
        panggil(*l.keadaan, "buat_backup", {{"tujuan", t.string()}});
        return t;
    }();
    return p;
}

void BM_Periksa_BukaDenganKode(benchmark::State& state) {
    for (auto _ : state) {
        auto k = ambil(repo::backup::buka_file_backup(backup_jadi(), lingkungan().kode, false), "buka");
        benchmark::DoNotOptimize(k.mentah());
    }
}

void periksa_pragma(benchmark::State& state, const char* pragma) {
    for (auto _ : state) {
        state.PauseTiming();
        auto k = ambil(repo::backup::buka_file_backup(backup_jadi(), lingkungan().kode, false), "buka");
        wajib(bool(k.jalankan("PRAGMA cache_size = -131072;")), "cache");
        state.ResumeTiming();
        auto st = ambil(k.siapkan(pragma), "siapkan");
        while (ambil(st.langkah(), pragma)) {
        }
    }
}
void BM_Periksa_CipherIntegrityCheck(benchmark::State& state) { periksa_pragma(state, "PRAGMA cipher_integrity_check"); }
void BM_Periksa_IntegrityCheck(benchmark::State& state) { periksa_pragma(state, "PRAGMA integrity_check"); }

// Takes the path and the code, not an open connection, so its time can be set beside the sum of
// the three parts above.
void BM_Periksa_Penuh(benchmark::State& state) {
    for (auto _ : state) {
        auto i = ambil(repo::backup::periksa_isi_backup(backup_jadi(), lingkungan().kode), "periksa");
        benchmark::DoNotOptimize(i.format);
    }
}

// One iteration per repetition makes five samples, from which the median and the minimum are
// reported. The name "min" must match the key main looks up.
BENCHMARK(BM_Periksa_BukaDenganKode)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
    ->ComputeStatistics("min", bench::terkecil)->ReportAggregatesOnly(true);
BENCHMARK(BM_Periksa_CipherIntegrityCheck)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
    ->ComputeStatistics("min", bench::terkecil)->ReportAggregatesOnly(true);
BENCHMARK(BM_Periksa_IntegrityCheck)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
    ->ComputeStatistics("min", bench::terkecil)->ReportAggregatesOnly(true);
BENCHMARK(BM_Periksa_Penuh)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
    ->ComputeStatistics("min", bench::terkecil)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::mulai(argc, argv)) return 1;
    auto& l = lingkungan();
    bench::PelaporMedian pelapor;
    benchmark::RunSpecifiedBenchmarks(&pelapor);
    std::fflush(stdout);
    // A filter on the command line can leave these benchmarks out; the summary is then skipped.
    for (const char* agregat : {"median", "min"}) {
        auto& v = pelapor.nilai[agregat];
        if (!v.contains("BM_Periksa_Penuh")) continue;
        std::printf("  pemeriksaan (%s): buka dengan kode %.1f ms, cipher_integrity_check %.1f ms, integrity_check "
                    "%.1f ms, periksa_isi_backup utuh %.1f ms\n",
                    agregat, v["BM_Periksa_BukaDenganKode"], v["BM_Periksa_CipherIntegrityCheck"],
                    v["BM_Periksa_IntegrityCheck"], v["BM_Periksa_Penuh"]);
    }
    // Both functions keep their own clock and return milliseconds, so preparing arguments and
    // removing files stay out of the ratios.
    auto h = bench::ukur_berpasangan(backup_perintah, backup_polos, 9, 1);
    char judul[200], ringkas[120];
    std::snprintf(judul, sizeof judul,
                  "buat_backup, database %.1f MB, lantai: sqlcipher_export + buka dengan kode + cipher_integrity_check "
                  "+ integrity_check",
                  static_cast<double>(l.ukuran) / 1e6);
    std::snprintf(ringkas, sizeof ringkas, "buat_backup %.0f MB (ekspor + pemeriksaan)",
                  static_cast<double>(l.ukuran) / 1e6);
    bench::laporkan_pasangan(judul, ringkas, h, 1.1);
    benchmark::Shutdown();
    return 0;
}
