// One lumbira-perintah --baris process driven through its pipes for the crash test:
// requests in, replies out, and SIGKILL at a chosen moment.
#include "tabrakan/proses.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

// Starts a child with pipes on its standard input and output, buffers what it prints until whole
// lines can be handed out, and ends it by SIGKILL or by closing its input. While pid_ is positive
// the child has not been reaped; both endings set it to -1, and the destructor kills and reaps
// whatever is left. A second class turns inotify events in watched folders into short texts,
// without blocking. Failed system calls are thrown as Gagal.
extern char** environ;

namespace lumbira::uji::tabrakan {

namespace {

// Reads errno as it stands, so call it before anything else can change it.
[[noreturn]] void gagal_sistem(const std::string& apa) { throw Gagal(apa + ": " + std::strerror(errno)); }

std::string status_teks(int st) {
    if (WIFEXITED(st)) return "keluar dengan kode " + std::to_string(WEXITSTATUS(st));
    if (WIFSIGNALED(st)) return std::string("berhenti oleh sinyal ") + strsignal(WTERMSIG(st));
    return "status " + std::to_string(st);
}

}  // namespace

Proses::Proses(const std::filesystem::path& alat, const std::filesystem::path& data, const std::filesystem::path& log) {
    int ke_anak[2], dari_anak[2];
    // The dup2 copies on 0, 1 and 2 survive the exec, while these originals close. Otherwise the
    // child would hold the write end of its own input and never see it end when selesai closes
    // ours.
    if (::pipe2(ke_anak, O_CLOEXEC) != 0) gagal_sistem("pipe");
    if (::pipe2(dari_anak, O_CLOEXEC) != 0) gagal_sistem("pipe");
    int galat = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (galat < 0) gagal_sistem("log " + log.string());

    posix_spawn_file_actions_t aksi;
    posix_spawn_file_actions_init(&aksi);
    posix_spawn_file_actions_adddup2(&aksi, ke_anak[0], 0);
    posix_spawn_file_actions_adddup2(&aksi, dari_anak[1], 1);
    posix_spawn_file_actions_adddup2(&aksi, galat, 2);
    std::string a0 = alat.string(), a2 = data.string();
    char o1[] = "--data", o3[] = "--baris";
    char* argv[] = {a0.data(), o1, a2.data(), o3, nullptr};
    int rc = ::posix_spawn(&pid_, a0.c_str(), &aksi, nullptr, argv, environ);
    // The parent then drops its copies of the child's ends. If it kept dari_anak[1], reading would
    // never reach the end of the pipe after the child died.
    posix_spawn_file_actions_destroy(&aksi);
    ::close(ke_anak[0]);
    ::close(dari_anak[1]);
    ::close(galat);
    if (rc != 0) {
        ::close(ke_anak[1]);
        ::close(dari_anak[0]);
        // posix_spawn returns its error number instead of setting errno, which gagal_sistem reads.
        errno = rc;
        gagal_sistem("menjalankan " + a0);
    }
    masuk_ = ke_anak[1];
    keluar_ = dari_anak[0];
}

Proses::~Proses() {
    if (masuk_ >= 0) ::close(masuk_);
    if (keluar_ >= 0) ::close(keluar_);
    // The check matters because kill with -1 would signal every process this user may signal.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        int st;
        ::waitpid(pid_, &st, 0);
    }
}

void Proses::tulis(const std::string& teks) {
    std::size_t n = 0;
    // A write may take only part of the text, so continue from the first byte not yet taken.
    while (n < teks.size()) {
        ssize_t w = ::write(masuk_, teks.data() + n, teks.size() - n);
        if (w < 0) {
            if (errno == EINTR) continue;
            gagal_sistem("menulis ke lumbira-perintah");
        }
        n += static_cast<std::size_t>(w);
    }
}

// Blocks when the pipe is empty but still open; baca_baris polls first for that reason.
bool Proses::isi() {
    if (habis_) return false;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(keluar_, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            gagal_sistem("membaca dari lumbira-perintah");
        }
        // Zero bytes means no write end is open any more. The append below then adds nothing, and
        // later calls return at once.
        if (n == 0) habis_ = true;
        sisa_.append(buf, static_cast<std::size_t>(n));
        return n > 0;
    }
}

std::optional<std::string> Proses::ambil_baris() {
    // With "ok\nse" buffered, this returns "ok" and keeps "se" until its newline arrives.
    auto i = sisa_.find('\n');
    if (i == std::string::npos) return std::nullopt;
    std::string baris = sisa_.substr(0, i);
    sisa_.erase(0, i + 1);
    return baris;
}

std::optional<std::string> Proses::baca_baris(Jam::time_point batas) {
    for (;;) {
        // Buffered lines come before the checks for end and time, so a line already read is
        // returned even after batas.
        if (auto b = ambil_baris()) return b;
        if (habis_) return std::nullopt;
        // Worked out anew on each pass, so interruptions and partial lines do not extend the wait.
        // Less than a millisecond left rounds to 0 and counts as expired.
        auto sisa_waktu = std::chrono::duration_cast<std::chrono::milliseconds>(batas - Jam::now()).count();
        if (sisa_waktu <= 0) return std::nullopt;
        pollfd p{keluar_, POLLIN, 0};
        int r = ::poll(&p, 1, static_cast<int>(sisa_waktu));
        if (r < 0) {
            if (errno == EINTR) continue;
            gagal_sistem("poll");
        }
        // A closed pipe also wakes poll, and isi then records the end.
        if (r > 0) isi();
    }
}

std::vector<std::string> Proses::bunuh() {
    int st = 0;
    // Catches a child that has already ended. This call reaps it, so pid_ is cleared before the
    // throw to keep the destructor off a number the system may reuse.
    pid_t r = ::waitpid(pid_, &st, WNOHANG);
    if (r == pid_) {
        pid_ = -1;
        throw Gagal("lumbira-perintah sudah berhenti sendiri sebelum dibunuh (" + status_teks(st) + ")");
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &st, 0);
    pid_ = -1;
    // The child may still have ended between the first waitpid and the kill; its status shows
    // which came first.
    if (!WIFSIGNALED(st) || WTERMSIG(st) != SIGKILL)
        throw Gagal("lumbira-perintah berhenti sendiri sebelum dibunuh (" + status_teks(st) + ")");
    // The write end died with the process: read to the end of the pipe.
    std::vector<std::string> baris;
    // Lines already buffered come out first; a last line cut off before its newline is not
    // returned.
    auto batas = Jam::now() + std::chrono::seconds(10);
    while (auto b = baca_baris(batas)) baris.push_back(std::move(*b));
    return baris;
}

void Proses::selesai(Jam::time_point batas) {
    ::close(masuk_);
    // Cleared so the destructor does not close a descriptor number that may by then belong to
    // something else.
    masuk_ = -1;
    int st = 0;
    for (;;) {
        pid_t r = ::waitpid(pid_, &st, WNOHANG);
        if (r == pid_) break;
        // pid_ is still set here, so the destructor kills the child that would not stop.
        if (Jam::now() > batas) throw Gagal("lumbira-perintah tidak berhenti setelah masukannya ditutup");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    pid_ = -1;
    if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) throw Gagal("lumbira-perintah " + status_teks(st));
}

PengamatBerkas::PengamatBerkas(const std::vector<std::filesystem::path>& folder) {
    // Non-blocking, so baca ends with EAGAIN once the queue is empty.
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) gagal_sistem("inotify");
    for (const auto& f : folder) {
        std::error_code ec;
        // A folder that does not exist yet is skipped and stays unwatched.
        if (!std::filesystem::is_directory(f, ec)) continue;
        int w = ::inotify_add_watch(fd_, f.c_str(), IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE);
        if (w < 0) gagal_sistem("inotify " + f.string());
        // The watch descriptor is the index: a first descriptor of 1 grows the list to two
        // entries, leaving slot 0 empty.
        if (nama_.size() <= static_cast<std::size_t>(w)) nama_.resize(static_cast<std::size_t>(w) + 1);
        nama_[static_cast<std::size_t>(w)] = f.filename().string();
    }
}

PengamatBerkas::~PengamatBerkas() {
    if (fd_ >= 0) ::close(fd_);
}

std::vector<std::string> PengamatBerkas::baca() {
    std::vector<std::string> hasil;
    alignas(inotify_event) char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN) return hasil;
            gagal_sistem("inotify");
        }
        if (n == 0) return hasil;
        for (ssize_t i = 0; i < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + i);
            // Records vary in length, as len counts the name with its padding: a 16-byte header
            // and len 16 advance i by 32. Advancing before the continue below keeps skipped events
            // from looping forever.
            i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            const char* jenis = e->mask & IN_CREATE       ? "dibuat"
                                : e->mask & IN_DELETE     ? "dihapus"
                                : e->mask & IN_MOVED_FROM ? "dipindah"
                                : e->mask & IN_MOVED_TO   ? "dipasang"
                                : e->mask & IN_CLOSE_WRITE ? "ditulis"
                                                           : nullptr;
            // Events about the watched folder itself carry no name, and kinds not asked for, such
            // as a queue overflow, have no label.
            if (!jenis || e->len == 0) continue;
            std::string folder = static_cast<std::size_t>(e->wd) < nama_.size() ? nama_[static_cast<std::size_t>(e->wd)] : "?";
            // A file a.db renamed into folder x gives "x/a.db:dipasang".
            hasil.push_back(folder + "/" + e->name + ":" + jenis);
        }
    }
}

}  // namespace lumbira::uji::tabrakan
