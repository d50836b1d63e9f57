// The database state shared by every command: the one live connection
// behind the connection lock (or the error that kept it from opening), the
// data folder, and the app-locked flag of the PIN lock.
//
//   ambil_koneksi             : terkunci? -> Terkunci ; open error? -> Database ; else lock + guard
//   ambil_koneksi_tanpa_kunci : lock ; open error? -> Database ; else guard
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "db/galat.hpp"
#include "db/sqlite.hpp"
#include "platform/perlindungan_data.hpp"

namespace lumbira::db {

class KeadaanDatabase;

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

class KeadaanDatabase {
public:
    KeadaanDatabase(std::filesystem::path folder, platform::PelindungData& pelindung);

    [[nodiscard]] Hasil<PinjamanKoneksi> ambil_koneksi();
    [[nodiscard]] Hasil<PinjamanKoneksi> ambil_koneksi_tanpa_kunci();

    // For info_database and the restore swap, which ignore the app lock.
    [[nodiscard]] std::unique_lock<std::mutex> kunci_koneksi() { return std::unique_lock(mutex_); }
    // Only with the lock of kunci_koneksi() held: a restore whose recovery
    // failed turns the state into "opening failed" while the program runs.
    [[nodiscard]] const std::optional<GalatAplikasi>& galat_buka() const { return galat_buka_; }
    Koneksi& koneksi_mentah() { return koneksi_; }
    void tandai_gagal_buka(GalatAplikasi g) { galat_buka_ = std::move(g); }

    const std::filesystem::path folder_data;
    std::atomic<bool> terkunci{false};
    platform::PelindungData& pelindung;

private:
    friend std::unique_ptr<KeadaanDatabase> buka_keadaan_database(const std::filesystem::path&,
                                                                  platform::PelindungData&);
    std::mutex mutex_;
    Koneksi koneksi_;
    std::optional<GalatAplikasi> galat_buka_;
};

// Never fails: an opening failure is kept in the state.
std::unique_ptr<KeadaanDatabase> buka_keadaan_database(const std::filesystem::path& folder,
                                                       platform::PelindungData& pelindung);

}  // namespace lumbira::db
