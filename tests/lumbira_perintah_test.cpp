// The command-line tool, as a script would use it (needs the keyring).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <sys/wait.h>

#include "bantuan.hpp"
#include "db/keadaan.hpp"
#include "platform/acak.hpp"
#include "platform/perlindungan_data.hpp"

using namespace lumbira;
using perintah::json;

namespace {

using uji::json;

// Callers build complete shell command lines: single quotes keep each path in one piece and `<`
// feeds a file to the tool, so the text must stay valid shell syntax. The result carries the exit
// code in kode and the printed output in teks.
uji::KeluaranProses jalankan(const std::string& perintah) { return uji::jalankan_proses(perintah); }

std::string alat() { return std::string(LUMBIRA_BIN) + "/lumbira-perintah"; }

}  // namespace

TEST(LumbiraPerintah, SatuPerintahDanBaris) {
    // Only the presence of the variable counts, not its value. Without it the test is reported as
    // skipped, not passed, because the tool has to reach a keyring to open its database.
    if (!std::getenv("LUMBIRA_KEYRING_AKTIF")) GTEST_SKIP() << "jalankan lewat scripts/with-keyring";
    uji::FolderSementara f;
    auto data = (f.path / "data").string();
    auto a = jalankan(alat() + " --data '" + data + "' info_database");
    EXPECT_EQ(a.kode, 0);
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test.
    // The rest of the value is the temporary folder's path, which differs from run to run.
    EXPECT_EQ(a.teks.rfind("{\"lokasi\":", 0), 0u) << a.teks;
    // The keys are matched as one run of text, so their order in the reply is pinned too. Both
    // numbers are 19 because this first call creates the folder and brings it up to the newest
    // step; a new schema step changes both.
    EXPECT_NE(a.teks.find("\"versiSkema\":19,\"versiSkemaAplikasi\":19,\"versiSqlcipher\":"), std::string::npos)
        << a.teks;

    // Command names are case-sensitive. In the single-command form a refusal is a bare JSON
    // string, quotes included, with exit code 1.
    auto b = jalankan(alat() + " --data '" + data + "' Info_database");
    EXPECT_EQ(b.kode, 1);
    EXPECT_EQ(b.teks, "\"Command Info_database not found\"\n");

    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool reads it.
    std::ofstream(f.path / "masuk.txt") << "{\"perintah\":\"info_database\"}\n{\"perintah\":\"status_kunci_x\"}\n";
    auto c = jalankan(alat() + " --data '" + data + "' --baris < '" + (f.path / "masuk.txt").string() + "'");
    // With --baris a refused line leaves the exit code at 0; the refusal is visible only in that
    // line's own reply.
    EXPECT_EQ(c.kode, 0);
    EXPECT_EQ(c.teks.rfind("{\"hasil\":{\"lokasi\":", 0), 0u) << c.teks;
    // The newline in front shows that the refusal starts a line of its own after the first reply,
    // and the one behind it shows that the line is finished.
    EXPECT_NE(c.teks.find("\n{\"galat\":\"Command status_kunci_x not found\"}\n"), std::string::npos) << c.teks;

    // The database file stays while its key goes. The tool has to report the absent key instead of
    // making a new one, which could not open the existing file.
    std::filesystem::remove(f.path / "data" / "kunci.bin");
    auto d = jalankan(alat() + " --data '" + data + "' info_database");
    EXPECT_EQ(d.kode, 1);
    EXPECT_EQ(d.teks.rfind("\"Database tidak bisa dibuka: Kunci database tidak ditemukan", 0), 0u) << d.teks;
}

TEST(LumbiraPerintah, BarisSelaluDijawabSatuBarisPerBaris) {
    // Each input line gets exactly one reply line, through the same reader
    // as the window: deep nesting, blank and CR-only lines, a NUL byte and
    // duplicate keys are refused, and the tool keeps answering after them.
    if (!std::getenv("LUMBIRA_KEYRING_AKTIF")) GTEST_SKIP() << "jalankan lewat scripts/with-keyring";
    uji::FolderSementara f;
    auto data = (f.path / "data").string();
    // The brackets balance, so depth is the only fault: 100,000 levels against the 128 named in
    // the reply.
    const std::string dalam = std::string(100'000, '[') + std::string(100'000, ']');
    struct Kasus {
        std::string baris;
        std::string jawab;  // the whole reply line; empty: any {"hasil":…}
    };
    // The replies are matched by position, so the order counts. The last entry is a sound command
    // after all the refused ones, and it ends in a CR: a CR after a message is tolerated, while a
    // line holding only a CR counts as blank.
    const Kasus kasus[] = {
        {R"({"perintah":"info_database","argumen":{"x":)" + dalam + "}}",
         R"({"galat":"Pesan IPC bersarang terlalu dalam (lebih dari 128 tingkat)."})"},
        {"", R"({"galat":"Pesan IPC kosong."})"},
        {" \t ", R"({"galat":"Pesan IPC kosong."})"},
        {"\r", R"({"galat":"Pesan IPC kosong."})"},
        {std::string(R"({"perintah":"info_database"})") + '\0' + "sisa", R"({"galat":"Pesan IPC memuat byte NUL."})"},
        {"bukan json", R"({"galat":"Pesan IPC bukan objek JSON."})"},
        {R"({"perintah":"simpan_rkas","argumen":{"data":{"namaFile":"a.pdf","namaFile":"b.pdf"}}})",
         R"({"galat":"invalid args `data` for command `simpan_rkas`: duplicate field `namaFile`"})"},
        {R"({"perintah":"plugin:app|version"})", R"({"galat":"Command plugin:app|version not found"})"},
        {"{\"perintah\":\"info_database\"}\r", ""},
    };
    {
        // Binary mode and writing whole std::string values keep the CR and NUL bytes as they are.
        // The block closes the file before the tool is started.
        std::ofstream masuk(f.path / "masuk.txt", std::ios::binary);
        for (const auto& k : kasus) masuk << k.baris << '\n';
    }
    auto c = jalankan(alat() + " --data '" + data + "' --baris < '" + (f.path / "masuk.txt").string() + "'");
    EXPECT_EQ(c.kode, 0);
    std::vector<std::string> baris;
    std::size_t awal = 0;
    // Only text ended by a newline becomes an entry, and awal ends up one past the last newline.
    // For "a\nb" the list is {"a"} and awal is 2 while the size is 3, which the check below
    // reports as an unfinished line.
    for (std::size_t i; (i = c.teks.find('\n', awal)) != std::string::npos; awal = i + 1)
        baris.push_back(c.teks.substr(awal, i - awal));
    EXPECT_EQ(awal, c.teks.size()) << "sisa tanpa akhir baris";
    // This must stop the test on a mismatch, because the loop below uses the same index for the
    // replies and for kasus.
    ASSERT_EQ(baris.size(), std::size(kasus)) << c.teks.substr(0, 2000);
    for (std::size_t i = 0; i < baris.size(); ++i) {
        if (kasus[i].jawab.empty()) {
            EXPECT_TRUE(baris[i].starts_with(R"({"hasil":{"lokasi":)")) << baris[i];
        } else {
            EXPECT_EQ(baris[i], kasus[i].jawab) << "baris " << i;
        }
    }

    // The single-command form reads its argument the same way.
    auto d = jalankan(alat() + " --data '" + data + "' simpan_rkas '{\"data\":{\"sha256\":\"a\",\"sha256\":\"b\"}}'");
    EXPECT_EQ(d.kode, 1);
    // The text equals what --baris puts under "galat" for a repeated field, here as a bare JSON
    // string.
    EXPECT_EQ(d.teks, "\"invalid args `data` for command `simpan_rkas`: duplicate field `sha256`\"\n");
}

namespace {

// Rows of every table of the tool's data folder, opened as the tool opens it.
std::map<std::string, std::int64_t> baris_per_tabel(const std::filesystem::path& data) {
    // The protector is declared first, so it outlives the state, and the state outlives the
    // connection. All of them are gone when the function returns, so the tool can open the folder
    // again afterwards.
    auto pelindung = platform::buat_pelindung_keyring();
    auto keadaan = db::buka_keadaan_database(data, *pelindung, platform::isi_acak);
    auto k = keadaan->ambil_koneksi_tanpa_kunci();
    if (!k) throw std::runtime_error(k.error().pesan());
    std::vector<std::string> tabel;
    // SQLite's own tables, such as sqlite_sequence, are left out. A failure throws instead of
    // giving an empty map, since two empty maps would compare equal and hide it.
    auto st = (*k)->siapkan("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    if (!st || !st->setiap_baris([&](const db::Pernyataan& r) { tabel.push_back(r.teks(0)); }))
        throw std::runtime_error("daftar tabel gagal");
    std::map<std::string, std::int64_t> hasil;
    for (const auto& t : tabel) hasil[t] = std::stoll(uji::teks_pertama(**k, "SELECT count(*) FROM \"" + t + "\""));
    return hasil;
}

// Text after the last newline is dropped and blank lines are kept: "a\n\nb" gives "a" and "". A
// caller that needs one reply per line has to check the count.
std::vector<std::string> baris_baris(const std::string& teks) {
    std::vector<std::string> baris;
    std::size_t awal = 0;
    for (std::size_t i; (i = teks.find('\n', awal)) != std::string::npos; awal = i + 1)
        baris.push_back(teks.substr(awal, i - awal));
    return baris;
}

}  // namespace

TEST(LumbiraPerintah, BarisBermusuhanDitolakTanpaMenulisDanBarisBerikutnyaDijawab) {
    // A folder holding a school, a fund source, a transaction and its SPJ,
    // then, for every command, its arguments of the wrong kind, none, only
    // unknown ones, one repeated with a wrong last value, numbers past 64
    // bits, with a point or an exponent; and the text-level faults: 10 MB
    // texts, a 100 MB line, deep nesting, invalid UTF-8, a NUL byte, blank
    // and non-JSON lines. Each is refused with a short text, the line after
    // it is answered, and no table gains or loses a row.
    if (!std::getenv("LUMBIRA_KEYRING_AKTIF")) GTEST_SKIP() << "jalankan lewat scripts/with-keyring";
    uji::FolderSementara f;
    const auto data = f.path / "data";
    const std::string perintah_alat = alat() + " --data '" + data.string() + "' --baris < ";
    {
        // The starting rows go in through the tool itself, one message per line. If one were
        // refused, the checks below would run against a folder that lacks the rows they are about.
        auto a = jalankan(perintah_alat + "'" + LUMBIRA_SUMBER + "/tests/fuzz/korpus/rangkaian-awal.json'");
        ASSERT_EQ(a.kode, 0);
        for (const auto& b : baris_baris(a.teks)) ASSERT_TRUE(b.starts_with("{\"hasil\":")) << b.substr(0, 200);
    }
    const auto sebelum = baris_per_tabel(data);

    std::vector<std::string> rusak;
    auto pesan = [](const std::string& n, const json& arg) { return json({{"perintah", n}, {"argumen", arg}}).dump(); };
    for (const auto& n : uji::nama_semua_perintah()) {
        const json arg = uji::pesan_benih(n)["argumen"];
        if (arg.empty()) continue;  // takes no argument: nothing to refuse
        json salah = arg;
        // The keys stay and each top-level value becomes the list [1], so the names are right and
        // only the kind of value is wrong.
        for (auto& [k, v] : salah.items()) v = json::array({1});
        rusak.push_back(pesan(n, salah));
        // For these four, an empty argument object is a valid call. It would be answered with
        // "hasil" and break the rule that each entry of rusak is refused.
        if (!(n == "buat_backup" || n == "simpan_logo_sekolah" || n == "simpan_gambar_sekolah" ||
              n == "simpan_logo_pemda")) {  // their one argument may be absent
            rusak.push_back(pesan(n, json::object()));
            rusak.push_back(pesan(n, {{"kunciAsing", 1}}));
        }
        std::string teks = arg.dump();
        // A json object cannot hold a key twice, so the repeat is added as text. {"id":1} loses
        // its closing brace and becomes {"id":1,"id":[1]}, and the second brace appended closes
        // the whole message.
        teks.pop_back();
        rusak.push_back(R"({"perintah":")" + n + R"(","argumen":)" + teks + R"(,")" + arg.begin().key() +
                        R"(":[1]}})");
        for (auto it = arg.begin(); it != arg.end(); ++it) {
            if (!it->is_number_integer()) continue;
            // The first is 2^64 and the second 2^63, one past the largest signed 64-bit value;
            // 1e400 is beyond a double. The last two are whole numbers in value but not written as
            // integers.
            for (const char* angka : {"18446744073709551616", "9223372036854775808", "1e400", "2026.0", "2e3"}) {
                json t = arg;
                // A json value could not carry these spellings through dump(), so a marker string
                // is put in first and its four characters, quotes included, are then replaced by
                // the bare number.
                t[it.key()] = "@@";
                std::string s = pesan(n, t);
                s.replace(s.find("\"@@\""), 4, angka);
                rusak.push_back(s);
            }
        }
    }
    const std::string sepuluh_mb(10u << 20, 'x');
    rusak.push_back(pesan("simpan_transaksi", {{"data", sepuluh_mb}}));
    // Here the command name itself is 10 MB. The limit on the reply's length below shows that the
    // refusal does not repeat it in full.
    rusak.push_back(pesan(sepuluh_mb, json::object()));
    rusak.push_back(pesan("simpan_transaksi", {{"data", {{"uraian", std::string(100u << 20, 'y')}}}}));
    rusak.push_back(R"({"perintah":"simpan_transaksi","argumen":{"data":)" + std::string(100'000, '[') +
                    std::string(100'000, ']') + "}}");
    rusak.push_back(R"({"perintah":"simpan_pegawai","argumen":{"data":{"nama":"\xC3\x28"}}})");
    rusak.push_back(std::string(R"({"perintah":"simpan_pegawai","argumen":{"data":{"nama":"a)") + '\0' + R"("}}})");
    for (const char* t : {"", " ", "\r", "bukan json", "{", "[]", "null", R"({"perintah":5})",
                          R"({"perintah":"simpan_pegawai","argumen":[]})", R"({"perintah":"simpan_pegawai"},)"})
        rusak.emplace_back(t);

    const std::string penanda = R"({"perintah":"status_aplikasi"})";
    {
        std::ofstream masuk(f.path / "masuk.txt", std::ios::binary);
        // Each bad line is followed by a sound one, which shows that the reader finds the next
        // line again whatever came before it.
        for (const auto& r : rusak) masuk << r << '\n' << penanda << '\n';
    }
    auto c = jalankan(perintah_alat + "'" + (f.path / "masuk.txt").string() + "'");
    EXPECT_EQ(c.kode, 0);
    const auto jawaban = baris_baris(c.teks);
    // Two replies per entry is what makes the pairing valid: rusak[3] is answered at index 6 and
    // the sound line after it at index 7.
    ASSERT_EQ(jawaban.size(), 2 * rusak.size()) << c.teks.substr(0, 2000);
    for (std::size_t i = 0; i < rusak.size(); ++i) {
        const std::string& j = jawaban[2 * i];
        // With exceptions turned off, a reply that is not JSON parses to a discarded value, which
        // is no object, so the check below fails and shows the input instead of the test ending in
        // a throw.
        auto v = json::parse(j, nullptr, false);
        EXPECT_TRUE(v.is_object() && v.size() == 1 && v.contains("galat") && v["galat"].is_string() &&
                    j.size() < 1024)
            << rusak[i].substr(0, 200) << " -> " << j.substr(0, 300);
        EXPECT_TRUE(jawaban[2 * i + 1].starts_with("{\"hasil\":")) << "sesudah " << rusak[i].substr(0, 200);
    }
    // The audit table riwayat_perubahan is counted as well, so a change made in place to an
    // audited row would also show up, as one more record there.
    EXPECT_EQ(baris_per_tabel(data), sebelum);
}

TEST(LumbiraPerintah, BarisMenulisJawabanBesarSamaDenganBentukTunggal) {
    // --baris writes the reply in pieces, without gluing it into one text
    // first: each reply must still be exactly {"hasil":…} or {"galat":…}
    // around what the single-command form prints, also for a book of
    // hundreds of rows whose texts need escaping.
    if (!std::getenv("LUMBIRA_KEYRING_AKTIF")) GTEST_SKIP() << "jalankan lewat scripts/with-keyring";
    uji::FolderSementara f;
    auto data = (f.path / "data").string();
    auto sumber = jalankan(alat() + " --data '" + data +
                           "' simpan_sumber_dana '{\"data\":{\"tahun\":2026,\"nama\":\"BOS Reguler\",\"jenis\":\"bos\","
                           "\"skema\":\"reguler\",\"saldoAwalTunai\":0,\"saldoAwalBank\":0}}'");
    ASSERT_EQ(sumber.kode, 0) << sumber.teks;
    // The single form prints the new id and a newline. Dropping the last character leaves the
    // number as text, ready to be put into the messages below.
    const std::string id = sumber.teks.substr(0, sumber.teks.size() - 1);
    {
        std::ofstream masuk(f.path / "isi.txt", std::ios::binary);
        // The day is 1 + i % 28, with a leading zero while i % 28 is below 9: i = 8 gives 09, i =
        // 9 gives 10, i = 28 starts again at 01. All 300 rows fall in March 2026, so the month's
        // book holds as many as the year's.
        for (int i = 0; i < 300; ++i)
            masuk << json{{"perintah", "simpan_transaksi"},
                          {"argumen",
                           {{"data",
                             {{"sumberDanaId", std::stoll(id)},
                              {"tanggal", "2026-03-" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(1 + i % 28)},
                              {"jenis", "penerimaan_dana"},
                              {"kas", "bank"},
                              {"nominal", 1000 + i},
                              {"uraian", "Terima \"dana\" tahap " + std::to_string(i) + " \\ caf\xC3\xA9 " +
                                             std::string(200, 'x')}}}}}}
                         .dump()
                  << '\n';
    }
    auto isi = jalankan(alat() + " --data '" + data + "' --baris < '" + (f.path / "isi.txt").string() + "'");
    ASSERT_EQ(isi.kode, 0);
    // One refused row would make the books smaller without any other sign, as the exit code stays
    // 0. The texts saved here do not contain the word themselves.
    ASSERT_EQ(isi.teks.find("galat"), std::string::npos) << isi.teks.substr(0, 2000);

    const std::pair<std::string, std::string> perintah[] = {
        {"buku_periode", R"({"sumberDanaId":)" + id + R"(,"mulai":"2026-01-01","selesai":"2026-12-31"})"},
        {"buku_bulan", R"({"sumberDanaId":)" + id + R"(,"tahun":2026,"bulan":3})"},
        {"buku_bulan", R"({"sumberDanaId":)" + id + R"(,"tahun":2026,"bulan":13})"},
        {"daftar_sumber_dana", R"({"tahun":2026})"},
        {"buku_periode", R"({"sumberDanaId":"x"})"},
    };
    std::string baris;
    std::string harap;
    for (const auto& [nama, arg] : perintah) {
        baris += R"({"perintah":")" + nama + R"(","argumen":)" + arg + "}\n";
        auto satu = jalankan(alat() + " --data '" + data + "' " + nama + " '" + arg + "'");
        // Codes 0 and 1 are the two regular outcomes, and they choose the wrapper below. Any other
        // code means the tool ended without an answer to compare with.
        ASSERT_TRUE(satu.kode == 0 || satu.kode == 1) << satu.teks;
        ASSERT_TRUE(satu.teks.ends_with("\n"));
        // The newline is taken off before wrapping and put back after the brace, so an output of
        // 42 becomes {"hasil":42} on its own line.
        harap += (satu.kode == 0 ? "{\"hasil\":" : "{\"galat\":") + satu.teks.substr(0, satu.teks.size() - 1) + "}\n";
    }
    std::ofstream(f.path / "baca.txt", std::ios::binary) << baris;
    // Without the test run's recording, which answers through a copy.
    auto c = jalankan("env -u LUMBIRA_UJI_REKAM " + alat() + " --data '" + data + "' --baris < '" +
                      (f.path / "baca.txt").string() + "'");
    EXPECT_EQ(c.kode, 0);
    // The padding alone is 300 times 200 characters, 60,000 per book, and two of the commands list
    // the same rows. A smaller output would mean that no large reply was compared.
    EXPECT_GT(c.teks.size(), 100'000u);
    // Comparing inside EXPECT_TRUE keeps a failure readable: it prints the first 600 characters of
    // each side instead of both texts in full.
    EXPECT_TRUE(c.teks == harap) << c.teks.substr(0, 600) << "\n---\n" << harap.substr(0, 600);
    EXPECT_NE(c.teks.find(R"(Terima \"dana\" tahap 7 \\ café)"), std::string::npos);
}
