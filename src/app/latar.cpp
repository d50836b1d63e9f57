// The whole-file database commands (backup, check, restore) on a thread of their own,
// answering through the main loop so the window keeps drawing.
#include "app/latar.hpp"

#include <thread>

namespace lumbira::app {

bool perintah_latar(std::string_view nama) {
    return nama == "buat_backup" || nama == "periksa_backup" || nama == "pulihkan_backup";
}

bool perintah_pulih(std::string_view nama) { return nama == "pulihkan_backup"; }

void PekerjaanLatar::jalankan(bool pulih, std::function<void()> kerja) {
    {
        std::lock_guard g(m_);
        ++berjalan_;
        if (pulih) ++pulih_;
    }
    std::thread([this, pulih, kerja = std::move(kerja)] {
        kerja();
        std::lock_guard g(m_);
        --berjalan_;
        if (pulih) --pulih_;
        cv_.notify_all();
    }).detach();
}

bool PekerjaanLatar::pulih_berjalan() const {
    std::lock_guard g(m_);
    return pulih_ > 0;
}

void PekerjaanLatar::tunggu_semua() {
    std::unique_lock g(m_);
    cv_.wait(g, [this] { return berjalan_ == 0; });
}

}  // namespace lumbira::app
