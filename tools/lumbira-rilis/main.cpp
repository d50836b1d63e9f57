// Release signing for the updater.
//   lumbira-rilis buat-kunci FOLDER        writes lumbira-rilis.pub and lumbira-rilis.key (0600)
//   lumbira-rilis tanda KUNCI PAKET [KOMENTAR]   writes PAKET.minisig (pre-hashed form)
//   lumbira-rilis konfigurasi BERKAS.pub   prints the value for -DLUMBIRA_UPDATE_PUBKEY=
// The secret key never belongs in the repository.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "tanda.hpp"

namespace fs = std::filesystem;

namespace {
// Binary mode keeps key text and package bytes exactly as stored, so the signature covers the real
// file content. A file that cannot be opened throws, and main turns that into exit status 1.
std::string baca(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) throw std::runtime_error("tidak bisa membaca " + p.string());
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}
void tulis(const fs::path& p, const std::string& isi, mode_t mode) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << isi;
    // Closing before the test matters: buffered bytes may only reach the disk here, and a failed
    // flush shows up in the stream state only afterwards.
    f.close();
    if (!f) throw std::runtime_error("tidak bisa menulis " + p.string());
    ::chmod(p.c_str(), mode);
}
}  // namespace

// The handler belongs to the whole function, so errors from reading, writing or signing end in one
// message and status 1, while a wrong argument list gives 2.
int main(int argc, char** argv) try {
    std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 2 && a[0] == "buat-kunci") {
        fs::path d = a[1];
        fs::create_directories(d);
        // Checked before any key is generated, since replacing the secret key would make further
        // signatures under the old public key impossible.
        if (fs::exists(d / "lumbira-rilis.key")) throw std::runtime_error("kunci sudah ada; tidak ditimpa");
        auto p = lumbira::rilis::buat_pasangan();
        ::umask(077);
        // With the umask at 077 a new key file is never open to group or others, even before chmod
        // runs inside tulis. The public file needs that chmod to reach 0644.
        tulis(d / "lumbira-rilis.key", p.rahasia, 0600);
        tulis(d / "lumbira-rilis.pub", p.publik, 0644);
        std::cout << "LUMBIRA_UPDATE_PUBKEY=" << lumbira::rilis::kunci_untuk_konfigurasi(p.publik) << "\n";
        return 0;
    }
    if ((a.size() == 3 || a.size() == 4) && a[0] == "tanda") {
        std::string rahasia = baca(a[1]);
        std::string isi = baca(a[2]);
        // The default names only the last path component: signing out/app.tar gives
        // "file:app.tar". Either text is covered by the second signature that tandatangani makes.
        std::string komentar = a.size() == 4 ? a[3] : "file:" + fs::path(a[2]).filename().string();
        auto t = lumbira::rilis::tandatangani(
            {reinterpret_cast<const std::uint8_t*>(isi.data()), isi.size()}, rahasia, komentar);
        tulis(a[2] + ".minisig", t, 0644);
        return 0;
    }
    if (a.size() == 2 && a[0] == "konfigurasi") {
        std::cout << lumbira::rilis::kunci_untuk_konfigurasi(baca(a[1])) << "\n";
        return 0;
    }
    std::cerr << "Pemakaian: lumbira-rilis buat-kunci FOLDER | tanda KUNCI PAKET [KOMENTAR] | konfigurasi BERKAS.pub\n";
    return 2;
} catch (const std::exception& e) {
    std::cerr << "lumbira-rilis: " << e.what() << "\n";
    return 1;
}
