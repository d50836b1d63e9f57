// The database key: 32 random bytes drawn on the first start, kept in
// kunci.bin protected for the current user, never shown or exported.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "dasar/acak.hpp"
#include "dasar/galat.hpp"
#include "dasar/pelindung.hpp"

namespace lumbira::db {

// Wipes itself when it goes out of scope.
struct KunciDatabase {
    std::array<std::uint8_t, 32> byte{};
    KunciDatabase() = default;
    KunciDatabase(const KunciDatabase&) = default;
    KunciDatabase& operator=(const KunciDatabase&) = default;
    ~KunciDatabase();
};

// Wiped on destruction; for the hex text of the key.
class TeksRahasia {
public:
    TeksRahasia() = default;
    explicit TeksRahasia(std::string s) : s_(std::move(s)) {}
    TeksRahasia(const TeksRahasia&) = delete;
    TeksRahasia& operator=(const TeksRahasia&) = delete;
    TeksRahasia(TeksRahasia&& o) noexcept : s_(std::move(o.s_)) {}
    ~TeksRahasia();
    [[nodiscard]] const std::string& teks() const { return s_; }
    std::string& teks() { return s_; }

private:
    std::string s_;
};

// Exclusive hold on the data folder's lumbira.lock while it lives: openers
// take it across "no key file -> new key -> new database", so two processes
// starting together on a new folder cannot each make a key.
class KunciFolder {
public:
    explicit KunciFolder(int fd) : fd_(fd) {}
    KunciFolder(KunciFolder&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    KunciFolder(const KunciFolder&) = delete;
    KunciFolder& operator=(const KunciFolder&) = delete;
    KunciFolder& operator=(KunciFolder&&) = delete;
    ~KunciFolder();

private:
    int fd_;
};
// Waits for other openers of the folder.
[[nodiscard]] Hasil<KunciFolder> kunci_folder(const std::filesystem::path& folder);

// What a new key file will hold, shown to the caller before kunci.bin takes
// it: its protected blob, never the key.
using SebelumKunciDipasang = std::function<Hasil<void>(std::span<const std::uint8_t> blob)>;

// A new key is drawn from acak, only when neither kunci.bin nor the data file
// is there.
[[nodiscard]] Hasil<KunciDatabase> muat_kunci_database(const std::filesystem::path& folder, bool file_data_ada,
                                                       platform::PelindungData& pelindung,
                                                       const platform::SumberAcak& acak,
                                                       const SebelumKunciDipasang& sebelum_dipasang = {});
// 64 upper-case hex digits.
[[nodiscard]] TeksRahasia hex_kunci(const KunciDatabase& k);
void tambah_hex_byte(std::span<const std::uint8_t> byte, std::string& teks);

}  // namespace lumbira::db
