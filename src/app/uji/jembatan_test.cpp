// The test bridge as a browser test meets it: a real lumbira-jembatan
// process on the loopback interface.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>

#include <nlohmann/json.hpp>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the bridge
// runs with the test's own environment.
extern char** environ;

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// One bridge process serves the whole suite, hence the static members. Whatever it remembers, such
// as scripted dialog answers and the record of dialog calls, carries over from one test to the
// next.
class UjiJembatan : public ::testing::Test {
protected:
    static inline fs::path dir;
    static inline pid_t pid = -1;
    static inline int port = 0;
    static inline std::string token;

    static void SetUpTestSuite() {
        // Process id plus a random number keeps test runs going on at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() /
              ("lumbira-jembatan-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir / "ui" / "assets");
        std::ofstream(dir / "ui" / "index.html")
            << "<!doctype html><html><head><title>Lumbira</title>"
               "<script type=\"module\" src=\"/assets/index.js\"></script></head><body></body></html>";
        std::ofstream(dir / "ui" / "assets" / "index.js") << "console.log('lumbira')";
        // Bait: it lies beside `ui`, not inside it, so a path that climbs one level out of the UI
        // folder would find it.
        std::ofstream(dir / "rahasia.txt") << "jangan terbaca";

        int pipa[2];
        // Close-on-exec keeps both pipe ends out of the child. The dup2 action below makes a copy
        // as descriptor 1 without that flag, so standard output is what the child keeps.
        ASSERT_EQ(::pipe2(pipa, O_CLOEXEC), 0);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, pipa[1], 1);
        std::string bin = std::string(LUMBIRA_BIN) + "/lumbira-jembatan";
        std::string data = (dir / "data").string(), ui = (dir / "ui").string();
        const char* argv[] = {bin.c_str(), "--data", data.c_str(), "--ui", ui.c_str(), nullptr};
        ASSERT_EQ(posix_spawn(&pid, bin.c_str(), &fa, nullptr, const_cast<char**>(argv), environ), 0);
        posix_spawn_file_actions_destroy(&fa);
        ::close(pipa[1]);

        // The first line tells where it listens.
        std::string baris;
        pollfd p{pipa[0], POLLIN, 0};
        // The line may arrive in pieces, so reading goes on until a newline. The 20 seconds apply
        // to each wait, not to the whole loop.
        while (baris.find('\n') == std::string::npos && ::poll(&p, 1, 20000) > 0) {
            char buf[256];
            ssize_t n = ::read(pipa[0], buf, sizeof buf);
            // Zero means the write end is closed. It can be seen because the parent closed its own
            // copy after the spawn; otherwise a bridge that died early would cost the full
            // timeout.
            if (n <= 0) break;
            baris.append(buf, static_cast<std::size_t>(n));
        }
        ::close(pipa[0]);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(baris, m, std::regex(R"(^LUMBIRA_JEMBATAN http://127\.0\.0\.1:(\d+)/\n)")))
            << baris;
        port = std::stoi(m[1]);

        httplib::Client c("127.0.0.1", port);
        auto r = c.Get("/");
        ASSERT_TRUE(r);
        std::smatch t;
        // The token is taken from the start page, as a browser would get it: 64 hex digits in a
        // meta tag.
        ASSERT_TRUE(std::regex_search(r->body, t, std::regex(R"re(<meta name="lumbira-jembatan" content="([0-9a-f]{64})")re")));
        token = t[1];
    }

    static void TearDownTestSuite() {
        // A failed setup can leave `pid` at -1, and kill with -1 signals every process the user
        // may signal.
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            int st = 0;
            ::waitpid(pid, &st, 0);
        }
        // The process has been waited for, so it no longer writes to the folder. The error code
        // overload keeps a failed removal from throwing.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    std::string asal() const { return "http://127.0.0.1:" + std::to_string(port); }

    // Adds no token by itself, so that tests can leave it out or spoil it. The result is empty
    // when no response came, which is why callers assert on it before reading the status.
    httplib::Result panggil(const std::string& perintah, httplib::Headers h) {
        httplib::Client c("127.0.0.1", port);
        return c.Post("/invoke", h, json{{"perintah", perintah}, {"argumen", json::object()}}.dump(),
                      "application/json");
    }
};

}  // namespace

TEST_F(UjiJembatan, TokenWajibPadaSetiapPanggilan) {
    auto benar = panggil("plugin:app|version", {{"X-Lumbira-Token", token}});
    ASSERT_TRUE(benar);
    EXPECT_EQ(benar->status, 200);
    // The version is pinned here, so raising it in the program means changing this line as well.
    EXPECT_EQ(json::parse(benar->body), json({{"hasil", "0.1.5"}}));

    std::string salah = token;
    // Changes one digit but keeps length and alphabet, so the refusal must come from the value and
    // not from the form.
    salah[0] = salah[0] == 'a' ? 'b' : 'a';
    // Missing, wrong, cut to 32 of 64 digits, and empty. The half token would pass a comparison
    // that stops at the shorter length.
    for (auto h : {httplib::Headers{}, httplib::Headers{{"X-Lumbira-Token", salah}},
                   httplib::Headers{{"X-Lumbira-Token", token.substr(0, 32)}},
                   httplib::Headers{{"X-Lumbira-Token", ""}}}) {
        auto r = panggil("plugin:app|version", h);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 403);
    }
}

TEST_F(UjiJembatan, AsalDanHostAsingDitolak) {
    auto sendiri = panggil("plugin:app|version", {{"X-Lumbira-Token", token}, {"Origin", asal()}});
    ASSERT_TRUE(sendiri);
    EXPECT_EQ(sendiri->status, 200);

    // Origins are compared in full: `localhost` with the right port is still foreign, and so is
    // the right address with the port one higher. Browsers send `null` for pages with an opaque
    // origin.
    for (std::string o : std::vector<std::string>{"http://evil.example", "http://localhost:" + std::to_string(port), "null",
                          "http://127.0.0.1:" + std::to_string(port + 1)}) {
        auto r = panggil("plugin:app|version", {{"X-Lumbira-Token", token}, {"Origin", o}});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 403) << o;
    }
    // A page reached under another name (DNS rebinding) gets nothing, not even the token.
    for (std::string h : std::vector<std::string>{"evil.example", "localhost:" + std::to_string(port), "127.0.0.1"}) {
        httplib::Client c("127.0.0.1", port);
        auto g = c.Get("/", {{"Host", h}});
        ASSERT_TRUE(g);
        EXPECT_EQ(g->status, 403) << h;
        EXPECT_EQ(g->body.find(token), std::string::npos);
        // The right token does not make up for a wrong Host.
        auto p = c.Post("/invoke", {{"Host", h}, {"X-Lumbira-Token", token}}, R"({"perintah":"plugin:app|version"})",
                        "application/json");
        ASSERT_TRUE(p);
        EXPECT_EQ(p->status, 403) << h;
    }
}

TEST_F(UjiJembatan, PerintahShellDiLuarDesktop) {
    // Closing a resource succeeds with null, granted commands that need the desktop say so, `exit`
    // is refused as not granted, and a plain unknown name is reported as not found.
    struct {
        const char* perintah;
        json jawab;
    } kasus[] = {
        {"plugin:resources|close", {{"hasil", nullptr}}},
        {"plugin:dialog|open", {{"galat", "Fitur ini tidak tersedia di luar aplikasi desktop."}}},
        {"plugin:updater|check", {{"galat", "Fitur ini tidak tersedia di luar aplikasi desktop."}}},
        {"plugin:process|restart", {{"galat", "Fitur ini tidak tersedia di luar aplikasi desktop."}}},
        {"plugin:process|exit", {{"galat", "Perintah plugin:process|exit tidak diizinkan untuk halaman ini."}}},
        {"bukan_perintah", {{"galat", "Command bukan_perintah not found"}}},
    };
    for (auto& k : kasus) {
        auto r = panggil(k.perintah, {{"X-Lumbira-Token", token}});
        ASSERT_TRUE(r);
        // A command that fails still answers 200 with `galat` in the body; 403 is kept for a bad
        // token, Origin or Host.
        EXPECT_EQ(r->status, 200) << k.perintah;
        EXPECT_EQ(json::parse(r->body), k.jawab) << k.perintah;
    }
}

TEST_F(UjiJembatan, MelayaniFrontEndDenganKebijakan) {
    httplib::Client c("127.0.0.1", port);
    auto r = c.Get("/index.html");
    ASSERT_TRUE(r);
    std::string csp = r->get_header_value("Content-Security-Policy");
    std::smatch n;
    // The nonce is read from the header and then looked for in the body, since the two must match
    // for the script to run.
    ASSERT_TRUE(std::regex_search(csp, n, std::regex(R"re('nonce-([A-Za-z0-9+/=]+)')re"))) << csp;
    EXPECT_NE(r->body.find("<script nonce=\"" + n[1].str() + "\""), std::string::npos);
    // The semicolon right after 'unsafe-inline' matters: a nonce or hash added there would make
    // browsers ignore it.
    EXPECT_NE(csp.find("style-src 'self' 'unsafe-inline';"), std::string::npos);

    auto js = c.Get("/assets/index.js");
    ASSERT_TRUE(js);
    EXPECT_EQ(js->get_header_value("Content-Type"), "text/javascript; charset=utf-8");
    // Unknown addresses show the entry page; nothing outside the UI folder is served.
    for (auto p : {"/halaman/tidak/ada", "/../rahasia.txt", "/assets/../../rahasia.txt", "/%2e%2e/rahasia.txt"}) {
        auto x = c.Get(p);
        // No response at all leaks nothing, so it counts as a pass. The status is left open; what
        // matters is that the bait text does not come back.
        if (!x) continue;
        EXPECT_EQ(x->body.find("jangan terbaca"), std::string::npos) << p;
    }
}

TEST_F(UjiJembatan, DialogBisaDijawabUjiSekaliPakai) {
    httplib::Client c("127.0.0.1", port);
    auto atur = [&](const json& isi, httplib::Headers h) {
        return c.Post("/uji/dialog", h, isi.dump(), "application/json");
    };
    // Without the token nothing is scripted.
    auto tanpa = atur({{"perintah", "plugin:dialog|save"}, {"jawaban", "/tmp/curi.lumbira"}}, {});
    ASSERT_TRUE(tanpa);
    EXPECT_EQ(tanpa->status, 403);
    // Refused in turn: a command that is no dialog, an answer left out, and an answer that is a
    // number.
    for (json salah : {json{{"perintah", "plugin:app|version"}, {"jawaban", "x"}}, json{{"perintah", "plugin:dialog|open"}},
                       json{{"perintah", "plugin:dialog|open"}, {"jawaban", 3}}}) {
        auto r = atur(salah, {{"X-Lumbira-Token", token}});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 400) << salah.dump();
    }

    ASSERT_EQ(atur({{"perintah", "plugin:dialog|save"}, {"jawaban", "/tmp/uji/a.lumbira"}}, {{"X-Lumbira-Token", token}})->status, 200);
    // An explicit null is a valid answer, unlike a missing one. Answers queue up per command and
    // are handed out in the order they were set.
    ASSERT_EQ(atur({{"perintah", "plugin:dialog|save"}, {"jawaban", nullptr}}, {{"X-Lumbira-Token", token}})->status, 200);
    auto simpan = [&] {
        return c.Post("/invoke", {{"X-Lumbira-Token", token}},
                      json{{"perintah", "plugin:dialog|save"},
                           {"argumen", {{"options", {{"title", "Simpan backup Lumbira"}, {"defaultPath", "/x/b.lumbira"}}}}}}
                          .dump(),
                      "application/json");
    };
    EXPECT_EQ(json::parse(simpan()->body), json({{"hasil", "/tmp/uji/a.lumbira"}}));
    EXPECT_EQ(json::parse(simpan()->body), json({{"hasil", nullptr}}));
    // Used up: the dialog answers as it does off the desktop again; the open dialog never had one.
    EXPECT_EQ(json::parse(simpan()->body), json({{"galat", "Fitur ini tidak tersedia di luar aplikasi desktop."}}));

    auto catatan = c.Post("/uji/dialog/panggilan", {{"X-Lumbira-Token", token}}, "", "application/json");
    ASSERT_TRUE(catatan);
    auto semua = json::parse(catatan->body)["hasil"]["plugin:dialog|save"];
    // The third call counts although it found no answer waiting. Another test in this suite that
    // calls the save dialog could change this number, because the process is shared.
    ASSERT_EQ(semua.size(), 3u);
    // What is recorded is the `options` object itself, without the argument wrapper around it.
    EXPECT_EQ(semua[0]["title"], "Simpan backup Lumbira");
    EXPECT_EQ(semua[0]["defaultPath"], "/x/b.lumbira");
    EXPECT_EQ(c.Post("/uji/dialog/panggilan", httplib::Headers{}, "", "application/json")->status, 403);
}
