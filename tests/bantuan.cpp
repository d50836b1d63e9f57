// Test fixtures: a temporary data folder, a database state with an in-memory key protector,
// and command calls through the dispatcher as the front end makes them.
#include "bantuan.hpp"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "dasar/log.hpp"
#include "platform/acak.hpp"

namespace lumbira::uji {

FolderSementara::FolderSementara() {
    std::random_device rd;
    auto dasar = std::filesystem::temp_directory_path();
    // create_directory returns false when the name is already taken, so the loop draws a new name
    // until this process has made the folder itself. Other failures, such as a missing parent,
    // throw out of the loop.
    for (;;) {
        path = dasar / ("lumbira-uji-" + std::to_string(rd()) + std::to_string(rd()));
        if (std::filesystem::create_directory(path)) break;
    }
}

FolderSementara::~FolderSementara() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path, ec);
}

// The state borrows the folder and the protector, and both are declared before it. Destruction
// runs in reverse, so the database closes before its folder is deleted.
DbUji::DbUji() : pelindung(platform::buat_pelindung_memori()) {
    keadaan_ = db::buka_keadaan_database(folder.path / "data", *pelindung, platform::isi_acak);
}

void DbUji::buka_ulang() {
    // The old state must go first: a plain assignment would open the new one while the old still
    // held the files.
    keadaan_.reset();
    keadaan_ = db::buka_keadaan_database(folder.path / "data", *pelindung, platform::isi_acak);
}

HasilPanggil DbUji::panggil_teks(std::string_view nama, std::string_view teks_json) {
    return panggil_dengan(nama, json::parse(teks_json), teks_json);
}

HasilPanggil DbUji::panggil(std::string_view nama, const json& argumen) { return panggil_dengan(nama, argumen, {}); }

HasilPanggil DbUji::panggil_dengan(std::string_view nama, const json& argumen, std::string_view teks) {
    // The call holds a pointer to the arguments and a view of the text, so both must outlive the
    // dispatch below.
    perintah::Panggilan p{nama, &argumen, keadaan_.get()};
    p.teks_muatan = teks;
    auto j = perintah::arahkan_perintah(p);
    HasilPanggil h;
    if (!j) {
        h.sukses = false;
        // An unknown name yields no answer. Its message is dumped as a JSON string so the parse
        // below gives a string value, which galat() can read like any other failure.
        h.teks = json(perintah::teks_tidak_ditemukan(nama)).dump();
    } else {
        h.sukses = j->sukses;
        h.teks = j->json_teks;
    }
    h.nilai = json::parse(h.teks);
    return h;
}

json DbUji::hasil(std::string_view nama, const json& argumen) {
    auto h = panggil(nama, argumen);
    // EXPECT does not stop the test, so after a failure the caller receives the message as its
    // value.
    EXPECT_TRUE(h.sukses) << nama << " " << argumen.dump() << " -> " << h.teks;
    return h.nilai;
}

std::string DbUji::galat(std::string_view nama, const json& argumen) {
    auto h = panggil(nama, argumen);
    EXPECT_FALSE(h.sukses) << nama << " " << argumen.dump() << " -> " << h.teks;
    return h.sukses ? std::string() : h.nilai.get<std::string>();
}

db::PinjamanKoneksi DbUji::koneksi() {
    auto k = keadaan_->ambil_koneksi_tanpa_kunci();
    if (!k) throw std::runtime_error(k.error().pesan());
    return std::move(*k);
}

std::int64_t DbUji::hitung(std::string_view tabel) {
    auto k = koneksi();
    // A table name cannot be a bound parameter, so it is spliced in as a quoted identifier.
    auto st = k->siapkan("SELECT count(*) FROM \"" + std::string(tabel) + "\"");
    if (!st) throw std::runtime_error(st.error().pesan());
    auto r = st->langkah();
    if (!r || !*r) throw std::runtime_error("hitung gagal");
    return st->i64(0);
}

std::vector<std::string> nama_semua_perintah() {
    std::vector<std::string> nama;
    for (auto bagian : perintah::semua_bagian())
        for (const auto& e : bagian()) nama.emplace_back(e.nama);
    return nama;
}

json pesan_benih(const std::string& nama) {
    std::ifstream f(std::string(LUMBIRA_SUMBER) + "/tests/fuzz/korpus/" + nama + ".json");
    std::string baris;
    std::getline(f, baris);
    // With exceptions off, a missing file, an empty line or malformed JSON gives a discarded value
    // instead of a throw.
    return json::parse(baris, nullptr, false);
}

std::string teks_pertama(db::Koneksi& k, const std::string& sql) {
    auto st = k.siapkan(sql);
    if (!st) throw std::runtime_error(st.error().pesan());
    auto r = st->langkah();
    if (!r || !*r) throw std::runtime_error("tanpa baris: " + sql);
    return st->null(0) ? "NULL" : st->teks(0);
}

KeluaranProses jalankan_proses(const std::string& perintah) {
    KeluaranProses k;
    FILE* p = ::popen((perintah + " 2>/dev/null").c_str(), "r");
    if (!p) return k;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) k.teks.append(buf, n);
    int st = ::pclose(p);
    // A shell that exits with 3 gives 3; one ended by a signal has no exit code and gives -1.
    k.kode = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return k;
}

}  // namespace lumbira::uji

namespace {

// Migration and opening log lines are noise in test output; tests that check
// them install their own sink.
class LogSenyap : public ::testing::Environment {
public:
    void SetUp() override {
        lumbira::log::pasang_penampung([](lumbira::log::Tingkat t, std::string_view target, std::string_view teks) {
            if (t == lumbira::log::Tingkat::Info) return;
            // A string_view need not end in a null byte, so the lengths are passed explicitly.
            std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(target.size()), target.data(),
                         static_cast<int>(teks.size()), teks.data());
        });
    }
};

// Registration happens during static initialization, before the tests run. GoogleTest owns the
// object and deletes it.
[[maybe_unused]] auto* const log_senyap = ::testing::AddGlobalTestEnvironment(new LogSenyap);

}  // namespace
