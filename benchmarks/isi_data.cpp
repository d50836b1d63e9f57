// Fills the app's own data folder (under XDG_DATA_HOME, as the app finds
// it) with the ten busy years of the benchmarks, keyed through the keyring
// as the app keys it, so that benchmarks/jendela-mulai can start the window
// on ten years of data. Run inside the keyring session the app will use.
#include <cstdio>
#include <exception>

#include "bangku.hpp"
#include "platform/folder.hpp"

int main() {
    using namespace lumbira;
    try {
        bangku::Lingkungan l(platform::folder_data(), platform::buat_pelindung_keyring());
        // The app then opens a file whose log holds nothing to replay.
        auto pinjam = bangku::ambil(l.keadaan->ambil_koneksi(), "koneksi");
        bangku::wajib(bool(pinjam->jalankan("PRAGMA wal_checkpoint(TRUNCATE);")), "checkpoint");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lumbira-bench-isi-data: %s\n", e.what());
        return 1;
    }
    return 0;
}
