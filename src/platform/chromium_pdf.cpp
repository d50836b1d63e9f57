/*
 * Turns HTML into PDF by running a headless Chromium for that one document and driving it with
 * JSON messages over two pipes. html_ke_pdf finds the program, makes a private folder, spawns the
 * process and gives the pipe ends to a Sesi; cetak_di then sends the commands in order: open a
 * page, attach, set the HTML, print, read the stream. One deadline bounds the waits for answers.
 * After success or failure, the process is waited for or killed before the folder is deleted.
 */
#include "platform/chromium_pdf.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sodium.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

extern char** environ;

namespace lumbira::platform {

namespace fs = std::filesystem;
using nlohmann::json;
using Jam = std::chrono::steady_clock;

namespace {

constexpr double MM_PER_INCI = 25.4;
constexpr std::size_t POTONGAN_BACA = 1u << 20;
constexpr auto JEDA_TUTUP = std::chrono::seconds(5);

std::string galat_siapkan(std::string_view detail) {
    return "Dokumen gagal disiapkan untuk dicetak: " + std::string(detail);
}

bool bisa_dijalankan(const fs::path& p) { return !p.empty() && ::access(p.c_str(), X_OK) == 0 && !fs::is_directory(p); }

struct FolderSementara {
    fs::path jalur;
    FolderSementara() {
        std::error_code ec;
        // mkdtemp writes the final name over the X's in t and makes a folder for this user alone.
        // When it fails, jalur stays empty, which html_ke_pdf tests and the destructor skips.
        std::string t = (fs::temp_directory_path(ec) / "lumbira-cetak-XXXXXX").string();
        if (::mkdtemp(t.data())) jalur = t;
    }
    ~FolderSementara() {
        std::error_code ec;
        if (!jalur.empty()) fs::remove_all(jalur, ec);
    }
    FolderSementara(const FolderSementara&) = delete;
    FolderSementara& operator=(const FolderSementara&) = delete;
};

struct Fd {
    int fd = -1;
    explicit Fd(int f = -1) : fd(f) {}
    ~Fd() { tutup(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    // Setting fd to -1 makes a second call do nothing: without it, the destructor could close a
    // number that has since been given to another file.
    void tutup() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

// A pipe whose ends are above the numbers the child is given (3 and 4) and
// close on exec, so only the dup2 of the spawn hands them over.
bool pipa(Fd& baca, Fd& tulis) {
    int p[2];
    if (::pipe2(p, O_CLOEXEC) != 0) return false;
    // F_DUPFD_CLOEXEC takes the lowest free number from 10 up. An end sitting on 3 or 4 could be
    // overwritten by one dup2 of the spawn before the other had copied it.
    baca.fd = ::fcntl(p[0], F_DUPFD_CLOEXEC, 10);
    tulis.fd = ::fcntl(p[1], F_DUPFD_CLOEXEC, 10);
    ::close(p[0]);
    ::close(p[1]);
    return baca.fd >= 0 && tulis.fd >= 0;
}

// Speaks Chromium's debugging protocol over two descriptors it borrows and does not close: JSON
// objects, each ended by a NUL byte. The deadline is one point in time for the whole session, so
// slow early steps leave less for the later ones.
class Sesi {
public:
    Sesi(int ke_chromium, int dari_chromium, Jam::time_point batas)
        : tulis_(ke_chromium), baca_(dari_chromium), batas_(batas) {}

    // One command's result; events that arrive meanwhile are kept.
    std::expected<json, std::string> perintah(const std::string& metode, json param = json::object(),
                                              const std::string& sesi = {}) {
        const int id = ++id_;
        json m = {{"id", id}, {"method", metode}, {"params", std::move(param)}};
        if (!sesi.empty()) m["sessionId"] = sesi;
        // Bytes that are not valid UTF-8 become replacement characters instead of an exception.
        // The text cannot contain a NUL of its own, since JSON escapes it, so the one added next
        // marks the end.
        std::string teks = m.dump(-1, ' ', false, json::error_handler_t::replace);
        teks.push_back('\0');
        if (auto t = tulis_semua(teks); !t) return std::unexpected(t.error());
        for (;;) {
            auto pesan = berikut();
            if (!pesan) return std::unexpected(pesan.error());
            if (pesan->contains("id") && (*pesan)["id"] == id) {
                if (pesan->contains("error"))
                    return std::unexpected(metode + ": " + (*pesan)["error"].value("message", std::string("galat")));
                return pesan->value("result", json::object());
            }
            peristiwa_.push_back(std::move(*pesan));
        }
    }

    // Waits for the event `metode` of `sesi` that arrives after `sejak` events were seen.
    std::expected<void, std::string> tunggu_peristiwa(const std::string& metode, const std::string& sesi,
                                                      std::size_t sejak) {
        // Events are never removed from peristiwa_, so a count taken earlier is still a valid
        // starting index. Events that perintah stored meanwhile are looked at first, and only then
        // is the pipe read.
        for (std::size_t i = sejak;; ++i) {
            while (i >= peristiwa_.size()) {
                auto pesan = berikut();
                if (!pesan) return std::unexpected(pesan.error());
                if (!pesan->contains("id")) peristiwa_.push_back(std::move(*pesan));
            }
            const json& e = peristiwa_[i];
            if (e.value("method", std::string()) == metode && e.value("sessionId", std::string()) == sesi) return {};
        }
    }

    std::size_t jumlah_peristiwa() const { return peristiwa_.size(); }

private:
    std::expected<void, std::string> tulis_semua(const std::string& teks) {
        std::size_t n = 0;
        while (n < teks.size()) {
            // A pipe may take only part of a long document at a time, so n moves on by what was
            // accepted. A closed pipe shows as an error here because TahanSigpipe holds the
            // signal.
            ssize_t k = ::write(tulis_, teks.data() + n, teks.size() - n);
            if (k < 0 && errno == EINTR) continue;
            if (k <= 0) return std::unexpected(std::string("Chromium berhenti sebelum dokumen selesai"));
            n += static_cast<std::size_t>(k);
        }
        return {};
    }

    std::expected<json, std::string> berikut() {
        for (;;) {
            // A read may end in the middle of a message or bring several: whole ones are handed
            // out one per call, and an unfinished tail waits in sisa_ for the next read.
            if (auto nul = sisa_.find('\0'); nul != std::string::npos) {
                json j = json::parse(sisa_.begin(), sisa_.begin() + static_cast<std::ptrdiff_t>(nul), nullptr, false);
                sisa_.erase(0, nul + 1);
                if (j.is_discarded() || !j.is_object()) return std::unexpected(std::string("jawaban Chromium rusak"));
                return j;
            }
            const auto sisa_waktu = std::chrono::duration_cast<std::chrono::milliseconds>(batas_ - Jam::now());
            // Checked before poll, for which a negative timeout would mean waiting without end.
            if (sisa_waktu.count() <= 0) return std::unexpected(std::string("Chromium tidak selesai pada waktunya"));
            pollfd p{baca_, POLLIN, 0};
            int r = ::poll(&p, 1, static_cast<int>(sisa_waktu.count()));
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) continue;
            char buf[64 * 1024];
            ssize_t k = ::read(baca_, buf, sizeof buf);
            if (k < 0 && errno == EINTR) continue;
            if (k <= 0) return std::unexpected(std::string("Chromium berhenti sebelum dokumen selesai"));
            sisa_.append(buf, static_cast<std::size_t>(k));
        }
    }

    int tulis_;
    int baca_;
    Jam::time_point batas_;
    int id_ = 0;
    std::string sisa_;
    std::vector<json> peristiwa_;
};

std::expected<std::vector<std::uint8_t>, std::string> dari_base64(const std::string& b64) {
    // Every 4 characters hold at most 3 bytes, and the extra 3 cover the rounding down: 1,398,104
    // characters reserve 1,048,581 bytes for 1,048,576. Decoding then reports the true length in
    // n.
    std::vector<std::uint8_t> hasil(b64.size() / 4 * 3 + 3);
    std::size_t n = 0;
    if (sodium_base642bin(hasil.data(), hasil.size(), b64.data(), b64.size(), "\n\r ", &n, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::unexpected(std::string("PDF dari Chromium rusak"));
    hasil.resize(n);
    return hasil;
}

// The document laid out and printed inside a running Chromium.
std::expected<std::vector<std::uint8_t>, std::string> cetak_di(Sesi& s, const std::string& html,
                                                               const SetelanChromium& st) {
    auto t = s.perintah("Target.createTarget", {{"url", "about:blank"}});
    if (!t) return std::unexpected(t.error());
    auto a = s.perintah("Target.attachToTarget", {{"targetId", (*t).value("targetId", "")}, {"flatten", true}});
    if (!a) return std::unexpected(a.error());
    const std::string sesi = (*a).value("sessionId", "");
    // The print frame runs no script; neither does this page.
    for (const char* m : {"Emulation.setScriptExecutionDisabled", "Page.enable"}) {
        // Page.enable takes no parameters here; it has to come before the HTML is set, since page
        // events are not sent without it.
        json p = std::string_view(m) == "Page.enable" ? json::object() : json{{"value", true}};
        if (auto r = s.perintah(m, p, sesi); !r) return std::unexpected(r.error());
    }
    auto pohon = s.perintah("Page.getFrameTree", json::object(), sesi);
    if (!pohon) return std::unexpected(pohon.error());
    const std::string frame = (*pohon)["frameTree"]["frame"].value("id", "");
    // Counted before the HTML is set: the load event may arrive ahead of that command's reply, and
    // perintah would then have stored it already.
    const std::size_t sejak = s.jumlah_peristiwa();
    if (auto r = s.perintah("Page.setDocumentContent", {{"frameId", frame}, {"html", html}}, sesi); !r)
        return std::unexpected(r.error());
    // Images (the logos are data: addresses) are in once the load event fires.
    if (auto r = s.tunggu_peristiwa("Page.loadEventFired", sesi, sejak); !r) return std::unexpected(r.error());
    // As the tests print (Playwright's page.pdf with preferCSSPageSize): the
    // document's @page sizes and margins, no header or footer, no scaling.
    json p = {{"landscape", false},
              {"displayHeaderFooter", false},
              {"printBackground", true},
              {"scale", 1},
              {"paperWidth", st.lebar_mm / MM_PER_INCI},
              {"paperHeight", st.tinggi_mm / MM_PER_INCI},
              {"marginTop", 0},
              {"marginBottom", 0},
              {"marginLeft", 0},
              {"marginRight", 0},
              {"pageRanges", ""},
              {"preferCSSPageSize", true},
              {"generateTaggedPDF", false},
              {"generateDocumentOutline", false},
              {"transferMode", "ReturnAsStream"}};
    // ReturnAsStream makes the reply carry a handle instead of the PDF, which the loop below reads
    // piece by piece until eof.
    auto pdf = s.perintah("Page.printToPDF", std::move(p), sesi);
    if (!pdf) return std::unexpected(pdf.error());
    const std::string aliran = (*pdf).value("stream", "");
    std::vector<std::uint8_t> isi;
    for (;;) {
        auto r = s.perintah("IO.read", {{"handle", aliran}, {"size", POTONGAN_BACA}}, sesi);
        if (!r) return std::unexpected(r.error());
        const std::string data = (*r).value("data", "");
        if ((*r).value("base64Encoded", false)) {
            auto b = dari_base64(data);
            if (!b) return std::unexpected(b.error());
            isi.insert(isi.end(), b->begin(), b->end());
        } else {
            isi.insert(isi.end(), data.begin(), data.end());
        }
        if ((*r).value("eof", false)) break;
    }
    (void)s.perintah("IO.close", {{"handle", aliran}}, sesi);
    if (isi.size() < 5 || std::memcmp(isi.data(), "%PDF-", 5) != 0)
        return std::unexpected(std::string("Chromium tidak menghasilkan PDF"));
    return isi;
}

// A Chromium that ends early turns our next write into SIGPIPE, which would end
// the whole program: it is held for this thread and taken away afterwards, and
// the write sees EPIPE instead.
struct TahanSigpipe {
    sigset_t lama{};
    TahanSigpipe() {
        sigset_t s;
        sigemptyset(&s);
        sigaddset(&s, SIGPIPE);
        // The mask belongs to the calling thread, and a SIGPIPE from write goes to the thread that
        // wrote, so this object must live on the thread that uses the Sesi.
        pthread_sigmask(SIG_BLOCK, &s, &lama);
    }
    ~TahanSigpipe() {
        sigset_t s;
        sigemptyset(&s);
        sigaddset(&s, SIGPIPE);
        // A zero timeout takes a signal already pending and does not wait. It must be gone before
        // the old mask returns, or it would be delivered then.
        const timespec nol{0, 0};
        while (::sigtimedwait(&s, nullptr, &nol) == SIGPIPE) {
        }
        pthread_sigmask(SIG_SETMASK, &lama, nullptr);
    }
    TahanSigpipe(const TahanSigpipe&) = delete;
    TahanSigpipe& operator=(const TahanSigpipe&) = delete;
};

// Waits up to `batas` for the process; true when it has ended.
bool tunggu_selesai(pid_t pid, std::chrono::milliseconds batas) {
    const auto akhir = Jam::now() + batas;
    for (;;) {
        int st = 0;
        pid_t r = ::waitpid(pid, &st, WNOHANG);
        // waitpid also collects the ended process, so no zombie stays. An error other than EINTR
        // counts as ended, and a limit of zero still gets this one look.
        if (r == pid || (r < 0 && errno != EINTR)) return true;
        if (Jam::now() >= akhir) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace

std::optional<fs::path> cari_chromium(const fs::path& program) {
    // A program named by the caller is final: if it cannot be run, PATH is not tried.
    if (!program.empty()) return bisa_dijalankan(program) ? std::optional(program) : std::nullopt;
    if (const char* path = std::getenv("PATH")) {
        std::string_view sisa = path;
        while (!sisa.empty()) {
            auto titik = sisa.find(':');
            fs::path d(std::string(sisa.substr(0, titik)));
            sisa = titik == std::string_view::npos ? std::string_view{} : sisa.substr(titik + 1);
            // Only absolute entries count, so the current folder has no say: from /a::b:/c the
            // loop tests /a/chromium and /c/chromium and skips the empty entry and b.
            if (d.is_absolute() && bisa_dijalankan(d / "chromium")) return d / "chromium";
        }
    }
    if (bisa_dijalankan("/usr/bin/chromium")) return fs::path("/usr/bin/chromium");
    return std::nullopt;
}

std::expected<std::vector<std::uint8_t>, std::string> html_ke_pdf(const std::string& html, const SetelanChromium& s) {
    const auto program = cari_chromium(s.program);
    if (!program) return std::unexpected(std::string(PESAN_CHROMIUM_TIDAK_ADA));
    if (sodium_init() < 0) return std::unexpected(galat_siapkan("libsodium tidak siap"));
    // Declared before the pipes and the session, so it is deleted last, after Chromium has been
    // waited for.
    FolderSementara profil;
    if (profil.jalur.empty()) return std::unexpected(galat_siapkan("folder sementara tidak bisa dibuat"));

    // Named from Chromium's side: it reads commands from masuk on descriptor 3 and writes answers
    // to keluar on 4, the numbers --remote-debugging-pipe expects.
    Fd masuk_baca, masuk_tulis, keluar_baca, keluar_tulis;
    if (!pipa(masuk_baca, masuk_tulis) || !pipa(keluar_baca, keluar_tulis))
        return std::unexpected(galat_siapkan("pipa ke Chromium tidak bisa dibuat"));

    // The profile folder keeps this run apart from a Chromium the user has open, and the resolver
    // rule turns host name lookups into failures.
    std::vector<std::string> arg = {
        program->string(),
        "--headless",
        "--remote-debugging-pipe",
        "--user-data-dir=" + (profil.jalur / "profil").string(),
        "--no-first-run",
        "--no-default-browser-check",
        "--disable-extensions",
        "--disable-background-networking",
        "--disable-sync",
        "--disable-component-update",
        "--disable-default-apps",
        "--disable-domain-reliability",
        "--disable-client-side-phishing-detection",
        "--disable-breakpad",
        "--metrics-recording-only",
        "--no-proxy-server",
        "--host-resolver-rules=MAP * ~NOTFOUND",
        "--mute-audio",
        "--hide-scrollbars",
    };
    // Chromium refuses its sandbox to root (test machines and containers).
    if (::geteuid() == 0) arg.push_back("--no-sandbox");
    arg.push_back("about:blank");
    std::vector<char*> argv;
    // argv points into the strings of arg, so arg must not change from here until the spawn; envp
    // depends on env_teks in the same way.
    for (auto& a : arg) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Whatever Chromium puts in the temporary folder (its singleton socket, shared
    // memory files) stays inside the private folder and goes with it.
    std::error_code ec;
    fs::create_directory(profil.jalur / "tmp", ec);
    std::vector<std::string> env_teks = {"TMPDIR=" + (profil.jalur / "tmp").string()};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "TMPDIR=", 7) != 0) env_teks.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env_teks) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t aksi;
    posix_spawn_file_actions_init(&aksi);
    posix_spawn_file_actions_addopen(&aksi, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aksi, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aksi, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&aksi, masuk_baca.fd, 3);
    posix_spawn_file_actions_adddup2(&aksi, keluar_tulis.fd, 4);
    posix_spawnattr_t atribut;
    posix_spawnattr_init(&atribut);
    // Its own process group, so a Chromium that hangs is ended with all its helpers.
    posix_spawnattr_setflags(&atribut, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group numbered like the child's pid, which is what lets kill take -pid
    // below.
    posix_spawnattr_setpgroup(&atribut, 0);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, program->c_str(), &aksi, &atribut, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&aksi);
    posix_spawnattr_destroy(&atribut);
    // Our copies of the child's ends must go: while we held the write end of keluar, reading would
    // never report that Chromium had ended.
    masuk_baca.tutup();
    keluar_tulis.tutup();
    if (rc != 0) return std::unexpected(galat_siapkan(std::string("Chromium tidak bisa dijalankan: ") + std::strerror(rc)));

    // Made after the spawn, because a child inherits the signal mask and Chromium would otherwise
    // start with SIGPIPE blocked.
    TahanSigpipe tahan;
    Sesi sesi(masuk_tulis.fd, keluar_baca.fd, Jam::now() + s.batas_waktu);
    auto hasil = cetak_di(sesi, html, s);
    if (hasil) (void)sesi.perintah("Browser.close");
    masuk_tulis.tutup();
    keluar_baca.tutup();
    // After success Chromium gets 5 seconds to leave by itself; after a failure it gets one look
    // and is then killed with its group.
    if (!tunggu_selesai(pid, hasil ? std::chrono::milliseconds(JEDA_TUTUP) : std::chrono::milliseconds(0))) {
        ::kill(-pid, SIGKILL);
        tunggu_selesai(pid, std::chrono::milliseconds(JEDA_TUTUP));
    }
    if (!hasil) return std::unexpected(galat_siapkan(hasil.error()));
    return hasil;
}

}  // namespace lumbira::platform
