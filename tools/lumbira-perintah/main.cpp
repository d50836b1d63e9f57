// Runs back-end commands on a data folder, for tests and scripting.
//   lumbira-perintah --data DIR COMMAND [JSON-ARGS]
//   lumbira-perintah --data DIR --baris   (one {"perintah","argumen"} per line)
#include <cstdio>
#include <iostream>
#include <string>

#include "commands/tabel.hpp"
#include "db/keadaan.hpp"
#include "platform/perlindungan_data.hpp"

using namespace lumbira;
using perintah::json;

namespace {

int pakai() {
    std::fprintf(stderr,
                 "Pemakaian: lumbira-perintah --data FOLDER PERINTAH [ARGUMEN-JSON]\n"
                 "           lumbira-perintah --data FOLDER --baris\n");
    return 2;
}

perintah::Jawaban jalankan(db::KeadaanDatabase& s, const std::string& nama, const json& argumen,
                           std::string_view teks_argumen = {}) {
    perintah::Panggilan p{nama, &argumen, &s, nullptr};
    p.teks_muatan = teks_argumen;
    if (auto j = perintah::arahkan_perintah(p)) return *j;
    return perintah::gagal_teks(perintah::teks_tidak_ditemukan(nama));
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

    auto pelindung = platform::buat_pelindung_keyring();
    auto keadaan = db::buka_keadaan_database(folder, *pelindung);

    if (!baris) {
        json argumen = json::object();
        if (!teks_argumen.empty()) {
            argumen = json::parse(teks_argumen, nullptr, false);
            if (argumen.is_discarded()) {
                std::fprintf(stderr, "Argumen bukan JSON yang sah.\n");
                return 2;
            }
        }
        auto j = jalankan(*keadaan, nama, argumen, teks_argumen);
        std::cout << j.json_teks << std::endl;
        return j.sukses ? 0 : 1;
    }

    std::string baris_masuk;
    while (std::getline(std::cin, baris_masuk)) {
        if (baris_masuk.find_first_not_of(" \t\r") == std::string::npos) continue;
        json masuk = json::parse(baris_masuk, nullptr, false);
        std::string jawab;
        if (masuk.is_discarded() || !masuk.is_object() || !masuk.contains("perintah") ||
            !masuk["perintah"].is_string()) {
            jawab = R"({"galat":"Baris bukan {\"perintah\": ..., \"argumen\": {...}}."})";
        } else {
            json argumen = masuk.contains("argumen") ? masuk["argumen"] : json::object();
            auto j = jalankan(*keadaan, masuk["perintah"].get<std::string>(), argumen);
            jawab = std::string(j.sukses ? R"({"hasil":)" : R"({"galat":)") + j.json_teks + "}";
        }
        std::cout << jawab << std::endl;  // flushed before the next line is read
    }
    return 0;
}
