// Runs back-end commands on a data folder, for tests and scripting.
//   lumbira-perintah --data DIR COMMAND [JSON-ARGS]
//   lumbira-perintah --data DIR --baris   (one {"perintah","argumen"} per line)
// Both forms go through the same reader and dispatcher as the app window;
// in --baris every input line gets exactly one reply line. Under `make
// test` it also records its traffic for the secret scan (rekam.hpp).
#include <cstdio>
#include <iostream>
#include <string>

#include "commands/saluran.hpp"
#include "db/keadaan.hpp"
#include "platform/acak.hpp"
#include "platform/perlindungan_data.hpp"
#include "rekam.hpp"

using namespace lumbira;

namespace {

int pakai() {
    std::fprintf(stderr,
                 "Pemakaian: lumbira-perintah --data FOLDER PERINTAH [ARGUMEN-JSON]\n"
                 "           lumbira-perintah --data FOLDER --baris\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder, nama, teks_argumen;
    bool baris = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--data" && i + 1 < argc) folder = argv[++i];
        else if (a == "--baris") baris = true;
        else if (nama.empty()) nama = a;
        else if (teks_argumen.empty()) teks_argumen = a;
        else return pakai();
    }
    if (folder.empty() || (baris == !nama.empty())) return pakai();

    auto rekam = uji::rekam::Perekam::dari_lingkungan("perintah");
    if (rekam) rekam->salurkan_stderr();
    auto pelindung = platform::buat_pelindung_keyring();
    auto keadaan = db::buka_keadaan_database(folder, *pelindung, platform::isi_acak);
    if (rekam) rekam->catat_kunci_folder(folder, *pelindung);

    if (!baris) {
        auto argumen = perintah::baca_argumen(teks_argumen);
        if (!argumen) {
            if (rekam) rekam->catat_pesan_tak_terbaca(teks_argumen);
            std::fprintf(stderr, "%s\n", argumen.error().c_str());
            return 2;
        }
        if (rekam) rekam->catat_perintah(nama, *argumen);
        perintah::PesanIpc pesan{nama, std::move(*argumen), teks_argumen};
        auto j = perintah::jalankan_pesan(keadaan.get(), pesan);
        if (rekam) rekam->catat_jawaban(perintah::jawaban(j.sukses, j.json_teks));
        std::cout << j.json_teks << std::endl;
        return j.sukses ? 0 : 1;
    }

    std::string masuk;
    while (std::getline(std::cin, masuk)) {
        // No shell here: "plugin:…" names are not commands of this tool.
        if (rekam) std::cout << uji::rekam::jawab_terekam(rekam.get(), keadaan.get(), masuk);
        else perintah::tulis_jawaban_pesan(keadaan.get(), masuk, std::cout);
        std::cout << std::endl;  // flushed before the next read
    }
    return 0;
}
