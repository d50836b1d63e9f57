// The database state shared by every command: the one live connection
// behind the connection lock (or the error that kept it from opening), the
// data folder, and the app-locked flag of the PIN lock.
//
//   ambil_koneksi             : terkunci? -> Terkunci ; open error? -> Database ; else lock + guard
//   ambil_koneksi_tanpa_kunci : lock ; open error? -> Database ; else guard
//   ambil_untuk_pulih         : lock ; terkunci and the PIN row readable? -> Terkunci ;
//                               open error a restore mends? -> no connection ;
//                               other open error? -> Database
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "dasar/acak.hpp"
#include "dasar/galat.hpp"
#include "dasar/pelindung.hpp"
#include "db/buka.hpp"
#include "db/sqlite.hpp"

namespace lumbira::db {

class KeadaanDatabase;

// The app-locked flag of the PIN lock, and its only writer. Commands read it
// before they take the connection; each event that moves it has its own
// function, so no writer decides the state by itself.
//
//   transition       state after                          event
//   ikuti_pin(ada)   Terkunci if ada, else Terbuka        opening succeeded; restore succeeded
//                                                         (ada: PIN set, or its row unreadable)
//   kunci()          Terkunci                             kunci_sekarang with a PIN set
//   buka()           Terbuka                              PIN verified; PIN reset with the recovery code
//   lepas()          Terbuka                              opening failed; restore left no data open;
//                                                         the PIN row read as damaged (tandai_jika_rusak)
//                                                         (no data to guard, so nothing to unlock)
//
// The state starts Terbuka until the opening decides it.
class BenderaTerkunci {
public:
    [[nodiscard]] bool load() const { return terkunci_.load(); }
    explicit operator bool() const { return load(); }

    void ikuti_pin(bool ada_pin) { terkunci_.store(ada_pin); }
    void kunci() { terkunci_.store(true); }
    void buka() { terkunci_.store(false); }
    void lepas() { terkunci_.store(false); }

private:
    std::atomic<bool> terkunci_{false};
};

// Exclusive use of the connection while it lives.
class PinjamanKoneksi {
public:
    PinjamanKoneksi(std::unique_lock<std::mutex> g, Koneksi& k) : gembok_(std::move(g)), k_(&k) {}
    Koneksi& operator*() const { return *k_; }
    Koneksi* operator->() const { return k_; }
    Koneksi& koneksi() const { return *k_; }
    void lepas() { gembok_.unlock(); }

private:
    std::unique_lock<std::mutex> gembok_;
    Koneksi* k_;
};

// The hold of the backup check and the restore: the live connection, or
// none when the opening failed because the data file is damaged, empty or
// missing, which is exactly when a restore is the way out.
struct PinjamanPulih {
    std::unique_lock<std::mutex> gembok;
    Koneksi* hidup = nullptr;
};

class KeadaanDatabase {
public:
    KeadaanDatabase(std::filesystem::path folder, platform::PelindungData& pelindung, platform::SumberAcak acak);

    [[nodiscard]] Hasil<PinjamanKoneksi> ambil_koneksi();
    [[nodiscard]] Hasil<PinjamanKoneksi> ambil_koneksi_tanpa_kunci();
    // Terkunci while the app is locked behind a PIN row that still reads;
    // the opening error unless a restore can mend it.
    [[nodiscard]] Hasil<PinjamanPulih> ambil_untuk_pulih();

    // For info_database and the restore swap, which ignore the app lock.
    [[nodiscard]] std::unique_lock<std::mutex> kunci_koneksi() { return std::unique_lock(mutex_); }
    // Only with the lock of kunci_koneksi() held: a restore whose recovery
    // failed turns the state into "opening failed" while the program runs.
    [[nodiscard]] const std::optional<GalatAplikasi>& galat_buka() const { return galat_buka_; }
    Koneksi& koneksi_mentah() { return koneksi_; }
    void tandai_gagal_buka(GalatAplikasi g, MasalahFileData m = MasalahFileData::Tidak) {
        galat_buka_ = std::move(g);
        masalah_data_ = m;
    }
    // A restore put sound data in place of a failed opening.
    void tandai_terbuka() {
        galat_buka_.reset();
        masalah_data_ = MasalahFileData::Tidak;
    }
    // Only with the lock held: the failed opening is one a restore mends.
    [[nodiscard]] bool data_bisa_diganti() const { return galat_buka_ && masalah_data_ != MasalahFileData::Tidak; }
    [[nodiscard]] MasalahFileData masalah_data() const { return masalah_data_; }
    // Only with the lock held, for a read of the live data that failed: one
    // the engine answers as damaged turns the state into the failed opening
    // of a damaged data file (check and restore allowed, nothing locked, the
    // file kept as it lies) and answers that opening's error; any other
    // failure is answered unchanged.
    [[nodiscard]] GalatAplikasi tandai_jika_rusak(GalatAplikasi g);

    const std::filesystem::path folder_data;
    BenderaTerkunci terkunci;
    platform::PelindungData& pelindung;
    // Where a new database key is drawn from.
    const platform::SumberAcak acak;

private:
    friend std::unique_ptr<KeadaanDatabase> buka_keadaan_database(const std::filesystem::path&,
                                                                  platform::PelindungData&, platform::SumberAcak);
    std::mutex mutex_;
    Koneksi koneksi_;
    std::optional<GalatAplikasi> galat_buka_;
    MasalahFileData masalah_data_ = MasalahFileData::Tidak;
};

// Never fails: an opening failure is kept in the state.
std::unique_ptr<KeadaanDatabase> buka_keadaan_database(const std::filesystem::path& folder,
                                                       platform::PelindungData& pelindung, platform::SumberAcak acak);

}  // namespace lumbira::db
