// One lumbira-perintah --baris process on a data folder, driven through its
// pipes: request lines in, reply lines out, and SIGKILL at a chosen moment.
// A reply counts as given when its whole line (with the newline) reached the
// pipe, even if it is only read after the kill: the program wrote it, so the
// user would have seen the save confirmed.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumbira::uji::tabrakan {

using Jam = std::chrono::steady_clock;

// A fault found by the crash test (or a broken test set-up): the message says which.
struct Gagal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Proses {
public:
    // Starts the tool; its standard error is appended to `log`.
    Proses(const std::filesystem::path& alat, const std::filesystem::path& data, const std::filesystem::path& log);
    ~Proses();
    Proses(const Proses&) = delete;
    Proses& operator=(const Proses&) = delete;

    // Writes the whole text to the tool's input.
    void tulis(const std::string& teks);
    // The next complete reply line, waiting until `batas`; none when the
    // time ran out or the tool closed its output.
    std::optional<std::string> baca_baris(Jam::time_point batas);
    // SIGKILL now; then every complete line still in the pipe. Fails when
    // the tool had already stopped by itself (a crash).
    std::vector<std::string> bunuh();
    // Closes the input and waits for a normal exit with code 0.
    void selesai(Jam::time_point batas);

    // For a caller that waits on several things at once: the output's
    // descriptor, one read from it (false at its end), and the next complete
    // line already read.
    [[nodiscard]] int fd_keluar() const { return keluar_; }
    bool isi();
    std::optional<std::string> ambil_baris();

private:
    pid_t pid_ = -1;
    int masuk_ = -1;   // the tool's standard input
    int keluar_ = -1;  // the tool's standard output
    std::string sisa_;
    bool habis_ = false;
};

// The file events of a few folders (created, deleted, renamed, closed after
// writing), named "file:EVENT": the moments where a kill is most likely to
// find a save half-way, such as a rename in place or a copy just finished.
class PengamatBerkas {
public:
    explicit PengamatBerkas(const std::vector<std::filesystem::path>& folder);
    ~PengamatBerkas();
    PengamatBerkas(const PengamatBerkas&) = delete;
    PengamatBerkas& operator=(const PengamatBerkas&) = delete;
    [[nodiscard]] int fd() const { return fd_; }
    // The events ready now (never blocks).
    std::vector<std::string> baca();

private:
    int fd_ = -1;
    std::vector<std::string> nama_;  // by watch descriptor
};

}  // namespace lumbira::uji::tabrakan
