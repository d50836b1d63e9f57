// The command-line tool runs a whole first-run setup and the reads that
// follow it, answering each line with the records' keys in declared order.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "sekolah_contoh.hpp"

using namespace lumbira;
using namespace lumbira::uji::sekolah;
using uji::json;


// Writes ten requests to a file, feeds them to the lumbira-perintah program as its standard input,
// and compares its output line by line. All requests share one data folder and run in order, so
// each answer depends on the ones before it: the status flips after setup, and the reads return
// what setup stored. The answers are compared as raw text, which also fixes key order and explicit
// nulls.
TEST(SekolahLewatAlat, SetupLaluBacaPerBaris) {
    // Without this environment variable the test is skipped, not failed, so a plain test run still
    // passes.
    if (!std::getenv("LUMBIRA_KEYRING_AKTIF")) GTEST_SKIP() << "jalankan lewat scripts/with-keyring";
    uji::FolderSementara f;
    // dump() without an indent puts no line breaks in the JSON, which keeps each request on
    // exactly one line.
    auto baris = [](const char* perintah, const json& argumen) {
        return json({{"perintah", perintah}, {"argumen", argumen}}).dump() + "\n";
    };
    {
        // The enclosing block closes the stream, so the file is completely flushed before the
        // program starts reading it.
        std::ofstream masuk(f.path / "masuk.txt");
        // Setup is sent twice on purpose. The second must be refused without stopping the requests
        // behind it.
        masuk << baris("status_aplikasi", json::object()) << baris("simpan_setup_awal", {{"data", setup_sah()}})
              << baris("simpan_setup_awal", {{"data", setup_sah()}}) << baris("status_aplikasi", json::object())
              << baris("ambil_profil_sekolah", json::object()) << baris("ambil_pemda", json::object())
              << baris("daftar_pejabat", json::object()) << baris("ambil_pengaturan", json::object())
              << baris("simpan_pegawai", {{"data", {{"nama", "Ani"}}}})
              << baris("daftar_pegawai", {{"cari", ""}, {"termasukNonaktif", false}});
    }
    auto [kode, teks] = uji::jalankan_proses(std::string(LUMBIRA_BIN) + "/lumbira-perintah --data '" +
                                             (f.path / "data").string() + "' --baris < '" +
                                             (f.path / "masuk.txt").string() + "'");
    // The refused second setup is reported as a "galat" line and does not affect the exit code.
    EXPECT_EQ(kode, 0);
    std::vector<std::string> jawaban;
    std::istringstream is(teks);
    for (std::string b; std::getline(is, b);) jawaban.push_back(b);
    // An assertion that stops the test, because the checks below index up to jawaban[9].
    ASSERT_EQ(jawaban.size(), 10u) << teks;
    EXPECT_EQ(jawaban[0], R"({"hasil":{"sudahSetup":false}})");
    EXPECT_EQ(jawaban[1], R"({"hasil":null})");
    EXPECT_EQ(jawaban[2], R"({"galat":"Profil sekolah sudah pernah diisi. Ubah lewat menu Master Data."})");
    EXPECT_EQ(jawaban[3], R"({"hasil":{"sudahSetup":true}})");
    EXPECT_EQ(jawaban[4],
              R"({"hasil":{"npsn":"20512345","nama":"SD Negeri 1 Woha","bentuk":"SD","status":"negeri",)"
              R"("alamat":"Jl. Lintas Sumbawa No. 5","desa":"Naru","kodeKecamatan":"52.06.04","kecamatan":"Woha",)"
              R"("kodeKabkota":"52.06","kabupaten":"Kabupaten Bima","kodeProvinsi":"52",)"
              R"("provinsi":"Nusa Tenggara Barat","kodePos":"84171","telepon":null,"email":"sdn1woha@contoh.id",)"
              R"("bank":"Bank NTB Syariah","noRekening":"0010203","kodeSurat":"SDN1W","logo":null}})");
    EXPECT_EQ(jawaban[5],
              R"({"hasil":{"tingkat":"kabupaten","kodeWilayah":"52.06","namaPemda":"PEMERINTAH KABUPATEN BIMA",)"
              R"("namaDinas":"DINAS PENDIDIKAN DAN KEBUDAYAAN","alamatDinas":"Jl. Garuda No. 1","namaBud":null,)"
              R"("alamatBud":null,"kotaTtd":"Woha","logo":null}})");
    // The treasurer with id 2 comes before the head with id 1, so the list does not follow
    // insertion order.
    EXPECT_EQ(jawaban[6],
              R"({"hasil":[{"id":2,"peran":"bendahara","nama":"Budi Santoso","nip":null,"jabatan":"Jabatan Budi )"
              R"(Santoso","berlakuMulai":"2024-01-01"},{"id":1,"peran":"kepala_sekolah","nama":"Siti Aminah",)"
              R"("nip":"198001012005012001","jabatan":"Jabatan Siti Aminah","berlakuMulai":"2024-01-01"}]})");
    EXPECT_EQ(jawaban[7], R"({"hasil":{"kertas":"F4","sumber_dana":"BOSP","tahun_aktif":"2025","tempat_ttd":"Woha"}})");
    // Saving a new employee answers with its id, the same 1 that the next answer lists.
    EXPECT_EQ(jawaban[8], R"({"hasil":1})");
    // Only "nama" was sent: the other fields come back as null, and "aktif" starts as true.
    EXPECT_EQ(jawaban[9], R"({"hasil":[{"id":1,"nama":"Ani","nip":null,"jabatan":null,"golongan":null,"npwp":null,)"
                          R"("bank":null,"noRekening":null,"aktif":true,"kelompokHonor":null}]})");
}
