// Opening the database state beside the page load, and holding the page's first messages
// until it is open, so the first screen never waits for the key and the schema.
#include "app/pembukaan_db.hpp"

#include <pthread.h>

#include <system_error>

namespace lumbira::app {

PembukaanDatabase::~PembukaanDatabase() {
    if (utas_.joinable()) utas_.join();
}

void PembukaanDatabase::mulai(Buka buka, KeUtama ke_utama) {
    auto kerja = [this, buka = std::move(buka), ke_utama = std::move(ke_utama)] {
        auto keadaan = buka();
        {
            std::lock_guard g(m_);
            terbuka_ = std::move(keadaan);
        }
        ke_utama([this] { serahkan(); });
    };
    try {
        utas_ = std::thread(kerja);
        pthread_setname_np(utas_.native_handle(), "buka-db");
    } catch (const std::system_error&) {
        // Without a thread the state is opened here, as it always could be;
        // the hand-over still goes through the main loop.
        kerja();
    }
}

void PembukaanDatabase::serahkan() {
    {
        std::lock_guard g(m_);
        if (!terbuka_) return;
        db_ = std::move(terbuka_);
    }
    auto menunggu = std::move(antrean_);
    antrean_.clear();
    for (auto& k : menunggu) k(db_.get());
}

void PembukaanDatabase::saat_siap(Kerja kerja) {
    if (db_) return kerja(db_.get());
    antrean_.push_back(std::move(kerja));
}

void PembukaanDatabase::selesai() {
    if (utas_.joinable()) utas_.join();
    std::lock_guard g(m_);
    if (terbuka_ && !db_) db_ = std::move(terbuka_);
}

}  // namespace lumbira::app
