// Test fixtures: a temporary data folder, a database state with an
// in-memory key protector, and a way to call commands through the
// dispatcher exactly as the front end does.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commands/tabel.hpp"
#include "dasar/log.hpp"
#include "db/keadaan.hpp"
#include "platform/perlindungan_data.hpp"

namespace lumbira::uji {

using perintah::json;

struct FolderSementara {
    std::filesystem::path path;
    FolderSementara();
    ~FolderSementara();
    FolderSementara(const FolderSementara&) = delete;
    FolderSementara& operator=(const FolderSementara&) = delete;
};

// Outcome of one call: success with its JSON value, or the failure value.
struct HasilPanggil {
    bool sukses = false;
    json nilai;         // parsed JSON of the answer (failure: the message string)
    std::string teks;   // raw JSON text of the answer
    // The failure message (empty on success).
    [[nodiscard]] std::string galat() const { return sukses ? std::string() : nilai.get<std::string>(); }
};

// A shell command's standard output (its errors dropped) and exit code.
struct KeluaranProses {
    int kode = -1;
    std::string teks;
};
KeluaranProses jalankan_proses(const std::string& perintah);

class DbUji {
public:
    // Opens (creating) the database in a fresh temporary folder.
    DbUji();
    // Reopens the state on the same folder and protector (a restart).
    void buka_ulang();

    HasilPanggil panggil(std::string_view nama, const json& argumen = json::object());
    // With the payload as JSON text, as the shell hands it over (duplicate
    // keys survive in the text).
    HasilPanggil panggil_teks(std::string_view nama, std::string_view teks_json);
    // Success value; fails the test otherwise.
    json hasil(std::string_view nama, const json& argumen = json::object());
    // Failure message; fails the test on success.
    std::string galat(std::string_view nama, const json& argumen = json::object());

    db::KeadaanDatabase& keadaan() { return *keadaan_; }
    // Exclusive connection for direct SQL in tests (ignores the app lock).
    db::PinjamanKoneksi koneksi();
    // Count rows of a table.
    std::int64_t hitung(std::string_view tabel);

    FolderSementara folder;
    std::unique_ptr<platform::PelindungData> pelindung;

private:
    HasilPanggil panggil_dengan(std::string_view nama, const json& argumen, std::string_view teks);
    std::unique_ptr<db::KeadaanDatabase> keadaan_;
};

// Every command name of the dispatcher's table, in table order.
std::vector<std::string> nama_semua_perintah();
// The valid message of a command in the fuzz seed corpus
// (tests/fuzz/korpus/{nama}.json, its first line); discarded when missing.
json pesan_benih(const std::string& nama);

// The first column of the first row as text ("NULL" for a null); throws
// when the statement fails or answers no row.
std::string teks_pertama(db::Koneksi& k, const std::string& sql);

// Collects the log records ("{target} {text}") while it lives.
struct TangkapLog {
    std::vector<std::string> baris;
    log::Penampung lama;
    TangkapLog() {
        lama = log::pasang_penampung([this](log::Tingkat, std::string_view target, std::string_view t) {
            baris.push_back(std::string(target) + " " + std::string(t));
        });
    }
    ~TangkapLog() { log::pasang_penampung(std::move(lama)); }
    TangkapLog(const TangkapLog&) = delete;
    TangkapLog& operator=(const TangkapLog&) = delete;
};

}  // namespace lumbira::uji
