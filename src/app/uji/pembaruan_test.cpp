// The updater against a real HTTPS server on the loopback interface, with a
// self-signed certificate made here and trusted only through the test's own
// CA setting.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <thread>

#include "platform/pembaruan.hpp"
#include "tanda.hpp"

using namespace lumbira;
namespace pb = platform::pembaruan;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Runs the updater's check, download and install steps against a live local server, and compares
// version strings in a last test without one. The fixture makes a certificate, a signing key and a
// random package, then serves manifest and package from a second thread. A test fills the
// manifest, may bend it or the settings, calls pb::periksa, and hands the release it gets to
// pb::unduh and pb::pasang. The handlers read the fixture's members without a lock, so a test sets
// them before it sends the request that reads them.
std::string baca(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::span<const std::uint8_t> bita(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Each test gets its own folder, server and key pair, so no state passes from one test to the
// next.
class UjiPembaruan : public ::testing::Test {
protected:
    fs::path dir;
    std::unique_ptr<httplib::SSLServer> server;
    std::thread utas;
    int port = 0;
    rilis::PasanganKunci kunci = rilis::buat_pasangan();
    std::string paket;          // an "ELF" program
    json manifest;              // what the endpoint answers
    int status_manifest = 200;
    std::string jalur_diminta;  // the endpoint path the updater asked for
    int tunda_ms = 0;

    void SetUp() override {
        dir = fs::temp_directory_path() / ("lumbira-pembaruan-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        // The certificate names the address as an IP in subjectAltName, the field TLS clients
        // match for a numeric host.
        std::string cmd = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
                          "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
                          (dir / "kunci.pem").string() + " -out " + (dir / "sertifikat.pem").string() +
                          " >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);

        // The literal is split because E is a hex digit and would otherwise join the \x7f escape.
        paket = std::string("\x7f" "ELF", 4);
        // The fixed seed repeats the same bytes on each run; with the four header bytes the
        // package is 200004 long.
        std::mt19937 g(7);
        for (int i = 0; i < 200000; ++i) paket += static_cast<char>(g());

        server = std::make_unique<httplib::SSLServer>((dir / "sertifikat.pem").c_str(), (dir / "kunci.pem").c_str());
        ASSERT_TRUE(server->is_valid());
        server->Get(R"(/api/lumbira/update/.*)", [this](const httplib::Request& q, httplib::Response& r) {
            jalur_diminta = q.path;
            if (tunda_ms) std::this_thread::sleep_for(std::chrono::milliseconds(tunda_ms));
            r.status = status_manifest;
            if (status_manifest == 200) r.set_content(manifest.dump(), "application/json");
        });
        server->Get("/paket/lumbira", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content(paket, "application/octet-stream");
        });
        port = server->bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        // The port is bound before this thread starts, so it is already known; the loop below then
        // holds the test back until the server runs.
        utas = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    void TearDown() override {
        // gtest calls TearDown even when an ASSERT in SetUp failed, so server or thread may not
        // exist yet. Stopping comes first, as join would otherwise wait on a listening server for
        // good.
        if (server) server->stop();
        if (utas.joinable()) utas.join();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    pb::Setelan setelan() {
        pb::Setelan s;
        // One placeholder is written percent-encoded; the updater has to fill both forms, giving
        // linux/x86_64/0.1.5 at the end of the path.
        s.endpoint = "https://127.0.0.1:" + std::to_string(port) +
                     "/api/lumbira/update/{{target}}/%7B%7Barch%7D%7D/{{current_version}}";
        s.kunci_publik = rilis::kunci_untuk_konfigurasi(kunci.publik);
        s.berkas_ca = (dir / "sertifikat.pem").string();
        s.versi_sekarang = "0.1.5";
        s.target = "linux";
        s.arch = "x86_64";
        return s;
    }

    std::string url_paket() { return "https://127.0.0.1:" + std::to_string(port) + "/paket/lumbira"; }

    // Rebuilds the whole manifest, which also undoes what an earlier case erased or changed. The
    // url needs the bound port, so this is of use only after SetUp.
    void siapkan_manifest(const std::string& tanda) {
        manifest = {{"version", "0.2.0"},
                    {"notes", "Perbaikan cetak.\nLebih cepat."},
                    {"pub_date", "2025-03-07T10:00:00Z"},
                    {"platforms", {{"linux-x86_64", {{"url", url_paket()}, {"signature", tanda}}}}}};
    }

    // Signs the package as it stands at the call, then passes the signature through the same
    // helper that puts the public key into its configuration form.
    std::string tanda_baik() {
        return rilis::kunci_untuk_konfigurasi(rilis::tandatangani(bita(paket), kunci.rahasia, "file:lumbira"));
    }

    fs::path program_lama() {
        fs::path p = dir / "bin" / "lumbira";
        fs::create_directories(p.parent_path());
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before the mode is set; a repeated call puts the old program back for the next case.
        std::ofstream(p, std::ios::binary) << "program lama";
        ::chmod(p.c_str(), 0755);
        return p;
    }

    std::size_t isi_folder(const fs::path& d) {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(d), fs::directory_iterator{}));
    }
};

}  // namespace

TEST_F(UjiPembaruan, PeriksaLaluPasangPaketYangDitandatanganiDenganBenar) {
    siapkan_manifest(tanda_baik());
    auto r = pb::periksa(setelan(), std::chrono::milliseconds(30000));
    ASSERT_TRUE(r) << r.error();
    // Two layers: the outer result fails on an error, the inner one is empty when there is nothing
    // newer.
    ASSERT_TRUE(r->has_value());
    EXPECT_EQ(jalur_diminta, "/api/lumbira/update/linux/x86_64/0.1.5");
    // A reference into r, which must stay alive; within this test the name also hides the rilis
    // namespace.
    const pb::Rilis& rilis = **r;
    EXPECT_EQ(rilis.versi, "0.2.0");
    EXPECT_EQ(rilis.versi_sekarang, "0.1.5");
    EXPECT_EQ(rilis.catatan, "Perbaikan cetak.\nLebih cepat.");
    EXPECT_EQ(rilis.tanggal, "2025-03-07T10:00:00Z");

    std::optional<std::uint64_t> panjang;
    std::size_t diterima = 0;
    int mulai = 0, selesai = 0;
    pb::Pelapor lapor{[&](std::optional<std::uint64_t> n) { ++mulai, panjang = n; },
                      [&](std::size_t k) {
                          EXPECT_EQ(mulai, 1);
                          diterima += k;
                      },
                      [&] { ++selesai; }};
    auto isi = pb::unduh(setelan(), rilis, lapor);
    ASSERT_TRUE(isi) << isi.error();
    EXPECT_EQ(mulai, 1);
    EXPECT_EQ(selesai, 1);
    EXPECT_EQ(panjang, paket.size());
    EXPECT_EQ(diterima, paket.size());

    fs::path prog = program_lama();
    auto ok = pb::pasang(setelan(), rilis, *isi, prog);
    ASSERT_TRUE(ok) << ok.error();
    EXPECT_EQ(baca(prog), paket);
    EXPECT_EQ(fs::status(prog).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    EXPECT_EQ(isi_folder(prog.parent_path()), 1u);  // no temporary file left behind
}

TEST_F(UjiPembaruan, PaketTanpaTandaTanganSahTidakPernahDipasang) {
    auto lain = rilis::buat_pasangan();
    std::string diubah = paket;
    // One flipped bit gives a signature by the right key over other content than the server sends.
    diubah[100] ^= 1;
    struct Kasus {
        const char* nama;
        std::string tanda;
    } kasus[] = {
        {"kunci lain", rilis::tandatangani(bita(paket), lain.rahasia, "file:lumbira")},
        {"isi lain", rilis::tandatangani(bita(diubah), kunci.rahasia, "file:lumbira")},
        {"tanpa tanda tangan", ""},
        {"bukan minisign", "c2VtYmFyYW5n"},
    };
    for (auto& k : kasus) {
        siapkan_manifest(k.tanda);
        auto r = pb::periksa(setelan(), std::chrono::milliseconds(30000));
        if (k.tanda.empty()) {
            // An empty signature still reads; the install is what must refuse.
            ASSERT_TRUE(r) << k.nama << ": " << r.error();
        }
        ASSERT_TRUE(r && r->has_value()) << k.nama;
        // The download succeeds in each case; refusal is left to pasang, which must keep the old
        // bytes and leave no extra file.
        auto isi = pb::unduh(setelan(), **r, {});
        ASSERT_TRUE(isi) << k.nama;
        fs::path prog = program_lama();
        auto ok = pb::pasang(setelan(), **r, *isi, prog);
        EXPECT_FALSE(ok) << k.nama;
        EXPECT_EQ(baca(prog), "program lama") << k.nama;
        EXPECT_EQ(isi_folder(prog.parent_path()), 1u) << k.nama;
    }
}

TEST_F(UjiPembaruan, TidakAdaYangLebihBaru) {
    status_manifest = 204;
    auto r = pb::periksa(setelan(), std::chrono::milliseconds(30000));
    ASSERT_TRUE(r) << r.error();
    EXPECT_FALSE(r->has_value());

    status_manifest = 200;
    siapkan_manifest(tanda_baik());
    // Equal, lower, and a pre-release, which sorts below its own 0.1.5 release, so none is an
    // update.
    for (auto v : {"0.1.5", "0.1.4", "0.1.5-rc.1"}) {
        manifest["version"] = v;
        auto s = pb::periksa(setelan(), std::chrono::milliseconds(30000));
        ASSERT_TRUE(s) << v;
        EXPECT_FALSE(s->has_value()) << v;
    }
}

TEST_F(UjiPembaruan, SertifikatDiperiksaDanHanyaHttps) {
    // Each change to a good check, with the exact refusal it must give: a
    // failure for another reason would hide the one under test.
    struct Kasus {
        const char* nama;
        std::function<void(pb::Setelan&)> ubah;
        std::string galat;
    };
    const Kasus kasus[] = {
        {"sertifikat di luar CA yang dipercaya", [](pb::Setelan& s) { s.berkas_ca.clear(); },
         "SSL peer certificate or SSH remote key was not OK: SSL certificate problem: self-signed certificate"},
        {"endpoint http",
         [this](pb::Setelan& s) { s.endpoint = "http://127.0.0.1:" + std::to_string(port) + "/api/lumbira/update/x"; },
         "Unsupported protocol: Protocol \"http\" not supported or disabled in libcurl"},
        {"paket http", [this](pb::Setelan&) { manifest["platforms"]["linux-x86_64"]["url"] = "http://127.0.0.1:1/paket"; },
         "alamat paket bukan https"},
        {"tanpa platforms dan tanpa paket", [this](pb::Setelan&) { manifest.erase("platforms"); },
         "paket rilis tanpa `url` atau `signature`"},
        {"platform lain saja",
         [this](pb::Setelan&) { manifest["platforms"] = {{"windows-x86_64", manifest["platforms"]["linux-x86_64"]}}; },
         "rilis tidak memuat paket untuk linux-x86_64"},
        {"HTTP 500", [this](pb::Setelan&) { status_manifest = 500; }, "server pembaruan menjawab HTTP 500"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        siapkan_manifest(tanda_baik());
        status_manifest = 200;
        auto s = setelan();
        // Runs after the manifest and status are reset, so each case starts from a check that
        // would pass and differs by one change.
        k.ubah(s);
        auto r = pb::periksa(s, std::chrono::milliseconds(30000));
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), k.galat);
    }

    // A manifest may carry its one package at the top instead of per platform.
    siapkan_manifest(tanda_baik());
    // The last case of the loop left 500 here.
    status_manifest = 200;
    manifest["url"] = url_paket();
    manifest["signature"] = tanda_baik();
    manifest.erase("platforms");
    auto r = pb::periksa(setelan(), std::chrono::milliseconds(30000));
    ASSERT_TRUE(r) << r.error();
    ASSERT_TRUE(r->has_value());
    EXPECT_EQ((*r)->url, url_paket());
    EXPECT_EQ((*r)->versi, "0.2.0");
}

TEST_F(UjiPembaruan, BatasWaktuPeriksa) {
    siapkan_manifest(tanda_baik());
    tunda_ms = 1500;
    auto mulai = std::chrono::steady_clock::now();
    EXPECT_FALSE(pb::periksa(setelan(), std::chrono::milliseconds(300)));
    // The bound lies between the 300 ms limit and the 1500 ms delay, so meeting it means the check
    // gave up by itself rather than on the late answer.
    EXPECT_LT(std::chrono::steady_clock::now() - mulai, std::chrono::milliseconds(1400));
}

TEST(Versi, UrutanSemver) {
    // Numbers compare as numbers, so 0.1.10 is above 0.1.9 and rc.2 below rc.10; a word outranks a
    // number in a pre-release, a leading v is accepted and build data does not count.
    struct {
        const char *a, *b;
        int hasil;
    } kasus[] = {{"0.1.5", "0.1.5", 0},      {"0.2.0", "0.1.5", 1},          {"0.1.10", "0.1.9", 1},
                 {"1.0.0-rc.1", "1.0.0", -1}, {"1.0.0-rc.2", "1.0.0-rc.10", -1}, {"1.0.0-alpha", "1.0.0-1", 1},
                 {"v0.2.0", "0.1.5", 1},      {"0.1.5+build.7", "0.1.5", 0}};
    for (auto& k : kasus) EXPECT_EQ(pb::banding_versi(k.a, k.b), k.hasil) << k.a << " vs " << k.b;
    // A version needs exactly three numeric parts, without leading zeros, and a non-empty
    // pre-release after a dash; otherwise there is no result instead of an order.
    for (auto v : {"", "1", "1.2", "1.2.3.4", "01.2.3", "1.x.3", "1.2.3-"}) EXPECT_FALSE(pb::banding_versi(v, "0.1.5")) << v;
}
