// libFuzzer target over the message reader and the dispatcher: the one path
// by which the window, the test bridge and lumbira-perintah turn a text into
// a reply. An input is read as the tool's single-command argument
// (baca_argumen) and then, line by line as lumbira-perintah --baris reads it,
// as messages answered by jawab_pesan against a real database, so that a
// message may set up state (a PIN, a recovery code, a saved year) that the
// next line of the same input meets.
//
// The sandbox, made once per process:
//   temporary folder  lumbira-fuzz-XXXXXX under $TMPDIR, removed at exit
//     data/           the database, keyed through an in-memory protector
//                     (never the desktop keyring)
//     dokumen/        the Documents folder of saran_backup's default place
// The three commands that read or write a file named by the caller
// (buat_backup's `tujuan`, periksa_backup's `path`, and pulihkan_backup,
// which restores what periksa_backup verified) are left out of the
// dispatch: the harness takes them before the dispatcher does. Each of
// them also keys a file with the recovery code, which costs a second per
// message and would starve the rest of the run; their arguments are read
// by the same readers as every other command's. No other command reads or
// writes a file by a name it was given.
//
// Every reply must be exactly one JSON object {"hasil": …} or {"galat": …},
// and a refusal may not grow with the size of what it refuses: either
// fault aborts, which libFuzzer reports as a crash with its input.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "commands/saluran.hpp"
#include "dasar/log.hpp"
#include "db/keadaan.hpp"
#include "platform/acak.hpp"
#include "platform/perlindungan_data.hpp"
#include "repo/backup.hpp"

using namespace lumbira;
namespace fs = std::filesystem;

namespace {

// A refusal names its cause, the command and a short quote of the value;
// validation lists add a line per problem, at most the input's size again.
constexpr std::size_t GALAT_MAKS_TETAP = 8192;

struct Kotak {
    fs::path akar;
    std::unique_ptr<platform::PelindungData> pelindung;
    std::unique_ptr<db::KeadaanDatabase> keadaan;
};

Kotak* kotak = nullptr;

void bersihkan() {
    if (!kotak) return;
    kotak->keadaan.reset();
    std::error_code ec;
    fs::remove_all(kotak->akar, ec);
}

[[noreturn]] void gagal(const char* sebab, std::string_view masuk, std::string_view jawab) {
    std::fprintf(stderr, "lumbira-fuzz: %s\n  pesan: %.*s\n  jawaban: %.*s\n", sebab,
                 static_cast<int>(std::min<std::size_t>(masuk.size(), 400)), masuk.data(),
                 static_cast<int>(std::min<std::size_t>(jawab.size(), 400)), jawab.data());
    std::abort();
}

// The commands left out of the dispatch (see the table above).
bool di_luar_dispatch(std::string_view nama) {
    return nama == "buat_backup" || nama == "periksa_backup" || nama == "pulihkan_backup";
}

bool ambil_berkas(perintah::PesanIpc& p) { return di_luar_dispatch(p.perintah); }

void periksa_jawaban(std::string_view masuk, const std::optional<std::string>& j) {
    if (!j) {
        auto p = perintah::baca_pesan(masuk);
        if (!p || !di_luar_dispatch(p->perintah)) gagal("tanpa jawaban", masuk, "");
        return;
    }
    auto v = perintah::json::parse(*j, nullptr, false);
    if (v.is_discarded() || !v.is_object() || v.size() != 1 || !(v.contains("hasil") || v.contains("galat")))
        gagal("jawaban bukan {\"hasil\"} atau {\"galat\"}", masuk, *j);
    if (v.contains("galat")) {
        if (!v["galat"].is_string()) gagal("galat bukan teks", masuk, *j);
        if (j->size() > GALAT_MAKS_TETAP + masuk.size()) gagal("penolakan sebesar masukannya", masuk, *j);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Opening and migration log lines would drown the fuzzer's own output.
    log::pasang_penampung([](log::Tingkat, std::string_view, std::string_view) {});
    std::string pola = (fs::temp_directory_path() / "lumbira-fuzz-XXXXXX").string();
    if (!::mkdtemp(pola.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    kotak = new Kotak;
    kotak->akar = pola;
    fs::create_directories(kotak->akar / "dokumen");
    (void)repo::backup::pasang_penyelesai_dokumen(
        [d = kotak->akar / "dokumen"]() -> db::Hasil<fs::path> { return d; });
    kotak->pelindung = platform::buat_pelindung_memori();
    kotak->keadaan = db::buka_keadaan_database(kotak->akar / "data", *kotak->pelindung, platform::isi_acak);
    if (auto k = kotak->keadaan->ambil_koneksi(); !k) {
        std::fprintf(stderr, "lumbira-fuzz: database tidak terbuka: %s\n", k.error().pesan().c_str());
        std::abort();
    }
    std::atexit(bersihkan);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t ukuran) {
    std::string_view teks(reinterpret_cast<const char*>(data), ukuran);
    (void)perintah::baca_argumen(teks);
    std::size_t awal = 0;
    for (;;) {
        std::size_t akhir = teks.find('\n', awal);
        std::string_view baris = teks.substr(awal, akhir == std::string_view::npos ? teks.npos : akhir - awal);
        periksa_jawaban(baris, perintah::jawab_pesan(kotak->keadaan.get(), baris, {}, {}, ambil_berkas));
        if (akhir == std::string_view::npos) break;
        awal = akhir + 1;
    }
    // A lock set by kunci_sekarang would turn every later input into the
    // same refusal.
    kotak->keadaan->terkunci.buka();
    return 0;
}
