// The database opened beside the page load: page messages that arrive
// first wait without blocking and then run in order with the opened state,
// an opening failure reaches them unchanged, and an exit before the
// hand-over still takes the state.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/pembukaan_db.hpp"
#include "commands/saluran.hpp"
#include "db/keadaan.hpp"
#include "platform/acak.hpp"
#include "platform/perlindungan_data.hpp"

using namespace lumbira;
using app::PembukaanDatabase;

namespace {

struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string t = (std::filesystem::temp_directory_path() / "lumbira-pembukaan-XXXXXX").string();
        path = ::mkdtemp(t.data());
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The main loop as the tests drive it: tasks handed over from the opener,
// run when the test says so.
struct LoopUji {
    std::mutex m;
    std::vector<std::function<void()>> tugas;
    PembukaanDatabase::KeUtama ke_utama() {
        return [this](std::function<void()> f) {
            std::lock_guard g(m);
            tugas.push_back(std::move(f));
        };
    }
    // Waits for the opener's hand-over, then runs it.
    bool jalankan_serah_terima() {
        for (int i = 0; i < 2000; ++i) {
            std::vector<std::function<void()>> ada;
            {
                std::lock_guard g(m);
                ada.swap(tugas);
            }
            if (!ada.empty()) {
                for (auto& f : ada) f();
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
};

std::string jawab(db::KeadaanDatabase* d, const char* pesan) { return perintah::jawab_pesan(d, pesan).value_or(""); }

constexpr const char* STATUS = R"({"perintah":"status_aplikasi"})";

}  // namespace

TEST(PembukaanDb, PesanAwalMenungguLaluBerjalanBerurutan) {
    Folder f;
    auto pelindung = platform::buat_pelindung_memori();
    std::promise<void> lepas;
    auto ditahan = lepas.get_future().share();
    LoopUji loop;
    PembukaanDatabase p;
    p.mulai(
        [&, ditahan] {
            ditahan.wait();
            return db::buka_keadaan_database(f.path, *pelindung, platform::isi_acak);
        },
        loop.ke_utama());

    // The opener is held: the messages queue and the caller goes on.
    std::vector<std::string> jalan;
    for (const char* n : {"a", "b", "c"})
        p.saat_siap([&jalan, n](db::KeadaanDatabase* d) {
            ASSERT_NE(d, nullptr);
            jalan.push_back(std::string(n) + ":" + jawab(d, STATUS));
        });
    EXPECT_TRUE(jalan.empty());
    EXPECT_EQ(p.db(), nullptr);

    lepas.set_value();
    ASSERT_TRUE(loop.jalankan_serah_terima());
    ASSERT_NE(p.db(), nullptr);
    const std::string status = jawab(p.db(), STATUS);
    ASSERT_NE(status.find("\"hasil\""), std::string::npos) << status;
    EXPECT_EQ(jalan, (std::vector<std::string>{"a:" + status, "b:" + status, "c:" + status}));

    // Once ready, work runs at once.
    bool langsung = false;
    p.saat_siap([&](db::KeadaanDatabase* d) { langsung = d == p.db(); });
    EXPECT_TRUE(langsung);
    p.selesai();
}

// The key-lost screen comes from the kept opening failure: a message that
// waited gets the same answer as one sent to a state opened on the spot.
TEST(PembukaanDb, GagalBukaSampaiKePesanYangMenunggu) {
    Folder f;
    auto pelindung = platform::buat_pelindung_memori();
    ASSERT_NE(db::buka_keadaan_database(f.path, *pelindung, platform::isi_acak)->ambil_koneksi_tanpa_kunci().has_value(), false);
    std::filesystem::remove(f.path / "kunci.bin");

    LoopUji loop;
    PembukaanDatabase p;
    p.mulai([&] { return db::buka_keadaan_database(f.path, *pelindung, platform::isi_acak); }, loop.ke_utama());
    std::string tertunda;
    p.saat_siap([&](db::KeadaanDatabase* d) { tertunda = jawab(d, STATUS); });
    ASSERT_TRUE(loop.jalankan_serah_terima());
    p.selesai();

    const std::string langsung = jawab(db::buka_keadaan_database(f.path, *pelindung, platform::isi_acak).get(), STATUS);
    EXPECT_NE(langsung.find("Kunci database tidak ditemukan"), std::string::npos) << langsung;
    EXPECT_EQ(tertunda, langsung);
}

// The window closed before the main loop took the state over: exit still
// takes it (and closes the connection), the waiting messages are dropped.
TEST(PembukaanDb, KeluarSebelumSerahTerima) {
    Folder f;
    auto pelindung = platform::buat_pelindung_memori();
    LoopUji loop;
    PembukaanDatabase p;
    p.mulai([&] { return db::buka_keadaan_database(f.path, *pelindung, platform::isi_acak); }, loop.ke_utama());
    bool jalan = false;
    p.saat_siap([&](db::KeadaanDatabase*) { jalan = true; });
    p.selesai();
    ASSERT_NE(p.db(), nullptr);
    EXPECT_TRUE(p.db()->ambil_koneksi_tanpa_kunci().has_value());
    EXPECT_FALSE(jalan);
}
