// Test-only bridge: serves the built front end and the command dispatcher
// over HTTP on 127.0.0.1, so browser tests can drive real pages against a
// real database. Never linked into the app.
//   lumbira-jembatan --data DIR --ui DIR [--port N]
// Every call needs the per-run token that the served index.html carries in
// <meta name="lumbira-jembatan">; requests naming another Host, or sent
// from another Origin, are refused, so no other page or site the browser
// visits can reach the back end. Under `make test` it also records its
// traffic and, when it stops, a copy of its data folder for the secret
// scan (rekam.hpp).
#include <httplib.h>
#include <signal.h>
#include <sodium.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/aset.hpp"
#include "app/ipc.hpp"
#include "app/konfigurasi.hpp"
#include "commands/saluran.hpp"
#include "db/keadaan.hpp"
#include "dialog_uji.hpp"
#include "platform/acak.hpp"
#include "platform/perlindungan_data.hpp"
#include "rekam.hpp"

namespace fs = std::filesystem;
using namespace lumbira;

namespace {

constexpr std::string_view PESAN_LUAR_DESKTOP = "Fitur ini tidak tersedia di luar aplikasi desktop.";

int pakai() {
    std::fprintf(stderr, "Pemakaian: lumbira-jembatan --data FOLDER --ui FOLDER [--port N]\n");
    return 2;
}

std::string token_acak() {
    unsigned char b[32];
    randombytes_buf(b, sizeof b);
    char hex[65];
    sodium_bin2hex(hex, sizeof hex, b, sizeof b);
    return hex;
}

bool sama_waktu_tetap(const std::string& a, const std::string& b) {
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::optional<std::string> baca_berkas(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return std::nullopt;
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A request path as a file under the UI folder; nullopt for anything that
// could step outside it.
std::optional<fs::path> berkas_ui(const fs::path& akar, const std::string& jalur) {
    if (jalur.empty() || jalur[0] != '/') return std::nullopt;
    fs::path rel = fs::path(jalur.substr(1)).lexically_normal();
    for (const auto& bagian : rel)
        if (bagian == "..") return std::nullopt;
    fs::path p = akar / rel;
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
    return std::nullopt;
}

std::string sisipkan_token(std::string html, const std::string& token) {
    const std::string meta = "<meta name=\"lumbira-jembatan\" content=\"" + token + "\" />";
    auto i = html.find("</head>");
    if (i != std::string::npos)
        html.insert(i, meta);
    else
        html.insert(0, meta);
    return html;
}

// A reply sent as it is. The library compresses every text reply at
// brotli's highest quality when the browser accepts it, which for a year's
// book costs seconds against milliseconds for the command; over the
// loopback there is nothing to save. A reply given by a content provider of
// known length is sent unencoded.
void kirim_polos(httplib::Response& r, std::string isi, const std::string& jenis) {
    if (isi.empty()) {
        r.set_content(std::move(isi), jenis);
        return;
    }
    auto data = std::make_shared<const std::string>(std::move(isi));
    r.set_content_provider(data->size(), jenis, [data](std::size_t dari, std::size_t panjang, httplib::DataSink& s) {
        return s.write(data->data() + dari, panjang);
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder_data, folder_ui;
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--data" && i + 1 < argc) folder_data = argv[++i];
        else if (a == "--ui" && i + 1 < argc) folder_ui = argv[++i];
        else if (a == "--port" && i + 1 < argc) port = std::atoi(argv[++i]);
        else return pakai();
    }
    if (folder_data.empty() || folder_ui.empty() || port < 0 || port > 65535) return pakai();
    if (sodium_init() < 0) return 1;
    if (!fs::is_regular_file(fs::path(folder_ui) / "index.html")) {
        std::fprintf(stderr, "lumbira-jembatan: %s/index.html tidak ada (jalankan npm run build:ui)\n",
                     folder_ui.c_str());
        return 1;
    }

    // SIGINT/SIGTERM end the server cleanly from a thread of their own.
    sigset_t sinyal;
    sigemptyset(&sinyal);
    sigaddset(&sinyal, SIGINT);
    sigaddset(&sinyal, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &sinyal, nullptr);

    const std::string token = token_acak();
    auto rekam = uji::rekam::Perekam::dari_lingkungan("jembatan");
    if (rekam) rekam->salurkan_stderr();
    auto pelindung = platform::buat_pelindung_keyring();
    auto keadaan = db::buka_keadaan_database(folder_data, *pelindung, platform::isi_acak);
    if (rekam) rekam->catat_kunci_folder(folder_data, *pelindung);
    std::mutex satu_per_satu;

    httplib::Server svr;
    std::string host_sah, asal_sah;
    jembatan::DialogUji dialog_uji;
    dialog_uji.pasang(svr, token, asal_sah);

    svr.set_pre_routing_handler([&](const httplib::Request& q, httplib::Response& r) {
        if (q.get_header_value("Host") != host_sah) {
            r.status = 403;
            r.set_content("Host ditolak.", "text/plain; charset=utf-8");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    svr.Post("/invoke", [&](const httplib::Request& q, httplib::Response& r) {
        if (q.has_header("Origin") && q.get_header_value("Origin") != asal_sah) {
            r.status = 403;
            r.set_content(app::jawaban_galat_teks("Asal permintaan ditolak."), "application/json");
            return;
        }
        if (!q.has_header("X-Lumbira-Token") || !sama_waktu_tetap(q.get_header_value("X-Lumbira-Token"), token)) {
            r.status = 403;
            r.set_content(app::jawaban_galat_teks("Token jembatan salah."), "application/json");
            return;
        }
        r.set_header("Cache-Control", "no-store");
        // Commands run one at a time, as on the app's main thread.
        std::lock_guard g(satu_per_satu);
        auto shell = [&dialog_uji](app::PesanIpc& p) -> std::optional<std::string> {
            const std::string& n = p.perintah;
            if (app::rute_perintah(n) == app::Rute::Ditolak)
                return app::jawaban_galat_teks(app::teks_tidak_diizinkan(n));
            if (n == "plugin:app|version") return app::jawaban_hasil(nlohmann::json(std::string(app::VERSI)).dump());
            if (n == "plugin:resources|close") return app::jawaban_hasil("null");
            if (auto d = dialog_uji.jawab(n, p.argumen)) return std::move(*d);
            return app::jawaban_galat_teks(PESAN_LUAR_DESKTOP);
        };
        kirim_polos(r, uji::rekam::jawab_terekam(rekam.get(), keadaan.get(), q.body, shell), "application/json");
    });

    svr.Get(R"(/.*)", [&](const httplib::Request& q, httplib::Response& r) {
        const fs::path akar = folder_ui;
        std::optional<fs::path> p = berkas_ui(akar, q.path);
        if (!p) p = berkas_ui(akar, q.path + ".html");
        if (!p) p = berkas_ui(akar, (q.path.ends_with('/') ? q.path : q.path + "/") + "index.html");
        if (!p) p = akar / "index.html";
        auto isi = baca_berkas(*p);
        if (!isi) {
            r.status = 404;
            r.set_content("Berkas tidak ditemukan.", "text/plain; charset=utf-8");
            return;
        }
        std::string nama = p->filename().string();
        r.set_header("Cache-Control", "no-store");
        r.set_header("X-Content-Type-Options", "nosniff");
        if (app::adalah_html(nama)) {
            std::string nonce = app::buat_nonce();
            r.set_header("Content-Security-Policy",
                         app::kebijakan_halaman(app::setelan_pembaruan().host, nonce, {}));
            kirim_polos(r, sisipkan_token(app::sisipkan_nonce(std::move(*isi), nonce), token),
                        std::string(app::jenis_konten(nama)));
        } else {
            kirim_polos(r, std::move(*isi), std::string(app::jenis_konten(nama)));
        }
    });

    if (port == 0) {
        port = svr.bind_to_any_port("127.0.0.1");
        if (port <= 0) {
            std::fprintf(stderr, "lumbira-jembatan: tidak bisa membuka port\n");
            return 1;
        }
    } else if (!svr.bind_to_port("127.0.0.1", port)) {
        std::fprintf(stderr, "lumbira-jembatan: port %d tidak bisa dipakai\n", port);
        return 1;
    }
    host_sah = "127.0.0.1:" + std::to_string(port);
    asal_sah = "http://" + host_sah;

    std::thread penjaga([&] {
        int s = 0;
        sigwait(&sinyal, &s);
        if (rekam) {
            // Before the server winds down (open keep-alive connections can
            // hold it for seconds): with no command running, the folder's
            // files together are the whole database.
            std::lock_guard g(satu_per_satu);
            rekam->catat_kunci_folder(folder_data, *pelindung);
            rekam->salin_folder_data(folder_data);
        }
        svr.stop();
    });
    penjaga.detach();

    std::cout << "LUMBIRA_JEMBATAN http://" << host_sah << "/" << std::endl;
    svr.listen_after_bind();
    return 0;
}
