// Commands that read or write a whole database file (backup, check,
// restore) take seconds to minutes; they run on a thread of their own so the
// window keeps drawing, and answer through the main loop like the shell's
// own slow commands. While a restore runs the data file is being replaced,
// so the window must not close; at exit every running job is waited for.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string_view>

namespace lumbira::app {

// Whether a dispatcher command runs off the main thread.
[[nodiscard]] bool perintah_latar(std::string_view nama);
// Whether it replaces the live database (the window refuses to close).
[[nodiscard]] bool perintah_pulih(std::string_view nama);

class PekerjaanLatar {
public:
    // Runs `kerja` on a new thread; `kerja` hands its answer to the main
    // loop itself.
    void jalankan(bool pulih, std::function<void()> kerja);
    [[nodiscard]] bool pulih_berjalan() const;
    // Blocks until no job runs.
    void tunggu_semua();

private:
    mutable std::mutex m_;
    std::condition_variable cv_;
    int berjalan_ = 0;
    int pulih_ = 0;
};

}  // namespace lumbira::app
