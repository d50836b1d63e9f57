// The database state opened on a thread of its own while the window loads
// its page. Opening takes the key from the keyring and, on a first start,
// makes the key and the schema: long enough to hold up the first screen if
// the page had to wait for it before it could even start downloading. The
// page's messages that arrive before the state is ready wait, in arrival
// order, and run on the main thread once it is; nothing blocks the main
// loop meanwhile. The state (an opening failure included) is exactly what
// opening on the main thread made, so every answer is the same.
//
//   step            thread   what happens
//   mulai           main     the opening thread starts
//   (opening)       opener   buka() -> the state kept under the mutex -> ke_utama(serahkan)
//   serahkan        main     the state becomes db(); the waiting work runs in arrival order
//   saat_siap(k)    main     db() ready? k runs now : k waits in the queue
//   selesai         main     at exit: waits for the opener and takes a state not yet handed over
//
// Only the opener touches the state before the hand-over, only the main
// thread (and the jobs it hands the state to) after it.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "db/keadaan.hpp"

namespace lumbira::app {

class PembukaanDatabase {
public:
    using Buka = std::function<std::unique_ptr<db::KeadaanDatabase>()>;
    // Runs a task on the main loop (from any thread).
    using KeUtama = std::function<void(std::function<void()>)>;
    using Kerja = std::function<void(db::KeadaanDatabase*)>;

    PembukaanDatabase() = default;
    PembukaanDatabase(const PembukaanDatabase&) = delete;
    PembukaanDatabase& operator=(const PembukaanDatabase&) = delete;
    ~PembukaanDatabase();

    void mulai(Buka buka, KeUtama ke_utama);
    void saat_siap(Kerja kerja);
    // Null until the hand-over.
    [[nodiscard]] db::KeadaanDatabase* db() const { return db_.get(); }
    void selesai();

private:
    void serahkan();

    std::thread utas_;
    std::mutex m_;
    std::unique_ptr<db::KeadaanDatabase> terbuka_;  // under m_: made, not yet handed over
    std::unique_ptr<db::KeadaanDatabase> db_;       // main thread
    std::vector<Kerja> antrean_;                    // main thread
};

}  // namespace lumbira::app
