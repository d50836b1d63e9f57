// The dispatcher and the argument readers: exact names, wire texts of
// refused arguments, lock and open-failure answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "bantuan.hpp"
#include "commands/argumen.hpp"
#include "commands/konteks.hpp"
#include "commands/saluran.hpp"
#include "repo/pesan.hpp"

using namespace lumbira;
using perintah::json;

TEST(Dispatcher, NamaHarusSamaPersis) {
    uji::DbUji d;
    EXPECT_TRUE(d.panggil("info_database").sukses);
    for (const char* nama : {"Info_database", "info_database ", "info-database", "info_databas", "INFO_DATABASE",
                             "plugin:updater|check", ""})
        EXPECT_EQ(d.galat(nama), "Command " + std::string(nama) + " not found");
    // Not a command: no lock answer even while locked.
    d.keadaan().terkunci.kunci();
    EXPECT_EQ(d.galat("hapus_semua"), "Command hapus_semua not found");
}

TEST(Dispatcher, InfoDatabaseDenganKunciUrutan) {
    uji::DbUji d;
    d.keadaan().terkunci.kunci();  // answers while the PIN lock is closed
    auto h = d.panggil("info_database", json::object({{"lebih", 1}}));
    ASSERT_TRUE(h.sukses) << h.teks;
    std::vector<std::string> kunci;
    auto o = perintah::ojson::parse(h.teks);
    for (auto it = o.begin(); it != o.end(); ++it) kunci.push_back(it.key());
    EXPECT_EQ(kunci, (std::vector<std::string>{"lokasi", "versiSkema", "versiSkemaAplikasi", "versiSqlcipher",
                                               "modeKunci", "ukuranByte"}));
    EXPECT_EQ(o["lokasi"], (d.folder.path / "data" / "lumbira.db").string());
    EXPECT_EQ(o["modeKunci"], "dpapi");
    EXPECT_EQ(o["versiSkemaAplikasi"], 19);
    EXPECT_EQ(o["versiSkema"], o["versiSkemaAplikasi"]);
    EXPECT_TRUE(o["versiSqlcipher"].get<std::string>().starts_with("4."));
    EXPECT_GT(o["ukuranByte"].get<std::uint64_t>(), 0u);
}

TEST(Dispatcher, GagalBukaDiteruskanKeSetiapPerintah) {
    uji::DbUji d;
    d.keadaan();
    std::filesystem::remove(d.folder.path / "data" / "kunci.bin");
    d.buka_ulang();
    EXPECT_EQ(d.galat("info_database"),
              "Database tidak bisa dibuka: Kunci database tidak ditemukan, padahal file data sudah ada. Jangan hapus "
              "apa pun \xE2\x80\x94 hubungi Rekanta untuk pemulihan dari backup.");
    EXPECT_FALSE(d.keadaan().terkunci);
}

namespace {

struct Contoh {
    std::int64_t id = 0;
    std::string nama;
    std::optional<std::string> catatan;
    bool aktif = true;
    std::vector<std::int64_t> angka;
};

}  // namespace

template <>
struct perintah::Pembaca<Contoh> {
    static constexpr std::string_view nama = "Contoh";
    static perintah::HasilBaca<Contoh> baca(const json& v) {
        static const perintah::Bidang<Contoh> b[] = {
            perintah::bidang("id", &Contoh::id),
            perintah::bidang("nama", &Contoh::nama),
            perintah::bidang("catatan", &Contoh::catatan),
            perintah::bidang_bawaan("aktif", &Contoh::aktif),
            perintah::bidang("angka", &Contoh::angka),
        };
        return perintah::baca_rekaman<Contoh>(v, nama, b);
    }
};

TEST(Argumen, JenisNilaiDanTeksPenolakan) {
    auto tolak = [](const char* teks_json, auto baca) -> std::string {
        auto r = baca(json::parse(teks_json));
        return r ? std::string("<diterima>") : r.error();
    };
    auto i64 = [](const json& v) { return perintah::baca_i64(v); };
    auto u32 = [](const json& v) { return perintah::baca_u32(v); };
    auto boolean = [](const json& v) { return perintah::baca_bool(v); };
    auto teks = [](const json& v) { return perintah::baca_teks(v); };
    auto contoh = [](const json& v) { return perintah::baca_nilai<Contoh>(v); };
    auto daftar = [](const json& v) { return perintah::baca_nilai<std::vector<Contoh>>(v); };
    struct {
        std::string hasil, harap;
    } kasus[] = {
        {tolak("2025", i64), "<diterima>"},
        {tolak("-9223372036854775808", i64), "<diterima>"},
        {tolak("true", i64), "invalid type: boolean `true`, expected i64"},
        {tolak("null", i64), "invalid type: null, expected i64"},
        {tolak("2025.0", i64), "invalid type: floating point `2025.0`, expected i64"},
        {tolak("2e3", i64), "invalid type: floating point `2000.0`, expected i64"},
        {tolak("\"2025\"", i64), "invalid type: string \"2025\", expected i64"},
        {tolak("9223372036854775808", i64), "invalid value: integer `9223372036854775808`, expected i64"},
        {tolak("-1", u32), "invalid value: integer `-1`, expected u32"},
        {tolak("4294967296", u32), "invalid value: integer `4294967296`, expected u32"},
        {tolak("4294967295", u32), "<diterima>"},
        {tolak("1", boolean), "invalid type: integer `1`, expected a boolean"},
        {tolak("\"true\"", boolean), "invalid type: string \"true\", expected a boolean"},
        {tolak("[1]", teks), "invalid type: sequence, expected a string"},
        {tolak("{}", teks), "invalid type: map, expected a string"},
        {tolak("null", contoh), "invalid type: null, expected struct Contoh"},
        {tolak("{}", contoh), "missing field `id`"},
        {tolak(R"({"id": 1, "angka": []})", contoh), "missing field `nama`"},
        // Keys are visited in byte order: "angka" before "id".
        {tolak(R"({"id": "x", "angka": "y"})", contoh), "invalid type: string \"y\", expected a sequence"},
        {tolak(R"({"nama": 5})", contoh), "invalid type: integer `5`, expected a string"},
        {tolak(R"({"id": 1, "nama": "a", "angka": [1.5], "lain": true})", contoh),
         "invalid type: floating point `1.5`, expected i64"},
        {tolak(R"({"id": 1, "nama": "a", "angka": [], "catatan": null})", contoh), "<diterima>"},
        {tolak(R"([1, "a", null])", contoh), "invalid length 4, expected struct Contoh with 5 elements"},
        {tolak(R"([1, "a"])", contoh), "invalid length 2, expected struct Contoh with 5 elements"},
        {tolak(R"([1, "a", null, true, [], 9])", contoh), "invalid length 6, expected fewer elements in array"},
        {tolak(R"([1, "a", null, true, []])", contoh), "<diterima>"},
        {tolak(R"({"id": 1})", daftar), "invalid type: map, expected a sequence"},
        {tolak(R"([{"id": 1, "nama": "a", "angka": []}, {"id": 2}])", daftar), "missing field `nama`"},
    };
    for (const auto& k : kasus) EXPECT_EQ(k.hasil, k.harap);
    auto c = perintah::baca_nilai<Contoh>(json::parse(R"({"id": 3, "nama": " x ", "angka": [1, 2]})"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->nama, " x ");  // texts are taken as sent
    EXPECT_TRUE(c->aktif);
    EXPECT_FALSE(c->catatan);
}

TEST(Argumen, PanggilanMenolakSebelumBadanBerjalan) {
    json muatan = json::parse(R"({"tahun": 2025.0, "gambar": 5, "teks": "a", "peta": {"b": "1", "a": 2}})");
    perintah::Panggilan p{"daftar_rkas", &muatan, nullptr};
    EXPECT_EQ(p.i64("tahun").error().json_teks,
              json("invalid args `tahun` for command `daftar_rkas`: invalid type: floating point `2025.0`, expected "
                   "i64")
                  .dump());
    EXPECT_EQ(p.i64("bulan").error().json_teks,
              json("invalid args `bulan` for command `daftar_rkas`: command daftar_rkas missing required key bulan")
                  .dump());
    EXPECT_FALSE(p.teks_opsional("gambar"));
    EXPECT_EQ(*p.teks_opsional("tidak_ada"), std::nullopt);
    EXPECT_FALSE(p.peta_teks("peta"));
    EXPECT_EQ(p.ambil_db().error().json_teks.find("state not managed for field `db` on command `daftar_rkas`"), 1u);

    perintah::Panggilan byte{"status_kunci", nullptr, nullptr};
    EXPECT_EQ(byte.teks_opsional("tujuan").error().json_teks,
              json("invalid args `tujuan` for command `status_kunci`: command status_kunci expected a value for key "
                   "tujuan but the IPC call used a bytes payload")
                  .dump());
    json bukan_objek = json::array();
    perintah::Panggilan arr{"hapus_rkas", &bukan_objek, nullptr};
    EXPECT_NE(arr.i64("id").error().json_teks.find("missing required key id"), std::string::npos);
}

TEST(Keadaan, TerkunciDanKoneksiBersihSetelahPemegangGagal) {
    uji::DbUji d;
    d.keadaan().terkunci.kunci();
    auto r = d.keadaan().ambil_koneksi();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().pesan(), "Aplikasi terkunci. Masukkan PIN untuk membuka.");
    EXPECT_TRUE(d.keadaan().ambil_koneksi_tanpa_kunci());
    d.keadaan().terkunci.buka();
    {
        auto k = d.keadaan().ambil_koneksi();
        ASSERT_TRUE(k);
        ASSERT_TRUE((*k)->jalankan("CREATE TABLE uji_t(x); BEGIN; INSERT INTO uji_t VALUES (1);"));
        // The holder goes away with its transaction still open.
    }
    auto k = d.keadaan().ambil_koneksi();
    ASSERT_TRUE(k);
    EXPECT_FALSE((*k)->dalam_transaksi());
    auto st = (*k)->siapkan("SELECT count(*) FROM uji_t");
    ASSERT_TRUE(st && *st->langkah());
    EXPECT_EQ(st->i64(0), 0);
}

namespace {

// Row count of every table: a refused call must leave it as it was.
std::int64_t semua_baris(uji::DbUji& d) {
    std::vector<std::string> tabel;
    {
        auto k = d.koneksi();
        auto st = k->siapkan("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
        EXPECT_TRUE(st && st->setiap_baris([&](const db::Pernyataan& r) { tabel.push_back(r.teks(0)); }));
    }
    std::int64_t n = 0;
    for (const auto& t : tabel) n += d.hitung(t);
    return n;
}

}  // namespace

TEST(Saluran, MasukanRusakDitolakDiSetiapPerintah) {
    // The malformed-input classes of a hostile caller, against every
    // command through the one path the window, bridge and tool share: each
    // message gets one well-formed reply, arguments of the wrong kind at
    // every key a command reads are refused, nothing is written, and the
    // state keeps answering.
    uji::DbUji d;
    const std::int64_t baris_awal = semua_baris(d);
    // The keys the handlers read, by command (those without any take none).
    const std::map<std::string, std::vector<std::string>> kunci_arg = {
        {"cari_kode", {"jenis", "cari"}}, {"daftar_sumber_dana", {"tahun"}}, {"simpan_sumber_dana", {"data"}},
        {"daftar_rkas", {"tahun"}}, {"detail_rkas", {"id"}}, {"kunci_rkas", {"id", "kunci"}},
        {"hapus_rkas", {"id"}}, {"pratinjau_rkas", {"data"}}, {"simpan_rkas", {"data"}},
        {"simpan_profil_sekolah", {"data"}}, {"simpan_logo_sekolah", {"logo"}},
        {"simpan_gambar_sekolah", {"gambar"}}, {"simpan_pengaturan", {"data"}}, {"simpan_pemda", {"data"}},
        {"simpan_logo_pemda", {"logo"}}, {"tambah_pejabat", {"data"}}, {"ubah_pejabat", {"data"}},
        {"hapus_pejabat", {"id"}}, {"daftar_pegawai", {"cari", "termasukNonaktif"}}, {"simpan_pegawai", {"data"}},
        {"atur_aktif_pegawai", {"id", "aktif"}}, {"daftar_penyedia", {"cari", "termasukNonaktif"}},
        {"simpan_penyedia", {"data"}}, {"atur_aktif_penyedia", {"id", "aktif"}}, {"ambil_tim_bosp", {"tahun"}},
        {"simpan_tim_bosp", {"data"}}, {"simpan_setup_awal", {"data"}}, {"buku_bulan", {"sumberDanaId", "tahun", "bulan"}},
        {"buku_periode", {"sumberDanaId", "mulai", "selesai"}},
    };
    // Kinds no key of any command takes.
    const json salah[] = {1.5, json::array(), json::object(), 18446744073709551615ull, -1e300,
                          json::array({json::array({1})})};
    const std::vector<std::string> nama = uji::nama_semua_perintah();
    ASSERT_GE(nama.size(), 38u);

    const std::string dalam = std::string(200, '[') + std::string(200, ']');
    const std::string sepuluh_mb(10u << 20, 'x');
    auto jawab = [&](std::string_view teks) {
        auto j = perintah::jawab_pesan(&d.keadaan(), teks);
        d.keadaan().terkunci.buka();  // kunci_sekarang must not hide the rest
        EXPECT_TRUE(j.has_value());
        auto v = json::parse(j.value_or(""), nullptr, false);
        EXPECT_TRUE(v.is_object() && v.size() == 1 && (v.contains("hasil") || v.contains("galat")))
            << std::string(teks.substr(0, 120)) << " -> " << j.value_or("").substr(0, 200);
        return v;
    };
    auto pesan = [](const std::string& n, const json& arg) {
        return json({{"perintah", n}, {"argumen", arg}}).dump();
    };
    for (const auto& n : nama) {
        SCOPED_TRACE(n);
        auto it = kunci_arg.find(n);
        bool ada_arg = it != kunci_arg.end();
        for (const auto& v : salah) {
            json arg = json::object();
            if (ada_arg)
                for (const auto& k : it->second) arg[k] = v;
            else
                arg["tidakDipakai"] = v;
            auto r = jawab(pesan(n, arg));
            if (!ada_arg) continue;
            // An empty map of settings is a save of nothing.
            if (n == "simpan_pengaturan" && v == json::object()) continue;
            EXPECT_TRUE(r.contains("galat")) << v.dump() << " -> " << r.dump().substr(0, 200);
            // One wrong key at a time, the others absent.
            for (const auto& k : it->second) {
                auto r1 = jawab(pesan(n, json({{k, v}})));
                EXPECT_TRUE(r1.contains("galat")) << k << "=" << v.dump();
            }
        }
        // A string of 10 MB at the command's first key, and the text-level classes.
        // The refusal quotes its start only.
        auto besar = jawab(R"({"perintah":")" + n + R"(","argumen":{")" + (ada_arg ? it->second[0] : "x") + R"(":")" +
                           sepuluh_mb + R"("}})");
        if (besar.contains("galat")) {
            EXPECT_LT(besar.dump().size(), 1024u);
        }
        const std::pair<std::string, std::string> teks_rusak[] = {
            {R"({"perintah":")" + n + R"(","argumen":{"data":)" + dalam + "}}",
             "Pesan IPC bersarang terlalu dalam (lebih dari 128 tingkat)."},
            {R"({"perintah":")" + n + R"(","argumen":{"cari":"\xC3\x28"}})", "Pesan IPC bukan objek JSON."},
            {R"({"perintah":")" + n + R"(","argumen":{"cari":"a)" + std::string(1, '\0') + R"("}})",
             "Pesan IPC memuat byte NUL."},
            {R"({"perintah":")" + n + R"(","argumen":[1]})", "Argumen perintah harus berupa objek."},
            {R"({"perintah":")" + n + R"(",)", "Pesan IPC bukan objek JSON."},
        };
        for (const auto& [t, galat] : teks_rusak) EXPECT_EQ(jawab(t), json({{"galat", galat}})) << t.substr(0, 80);
    }
    // A line of 100 MB reads through to the dispatcher.
    std::string seratus_mb = R"({"perintah":"tak_ada","argumen":{"a":")";
    seratus_mb.append(100u << 20, 'y');
    seratus_mb += R"("}})";
    for (const auto& [t, galat] : std::vector<std::pair<std::string, std::string>>{
             {"", "Pesan IPC kosong."},
             {"\r", "Pesan IPC kosong."},
             {"bukan json", "Pesan IPC bukan objek JSON."},
             {seratus_mb, "Command tak_ada not found"},
         })
        EXPECT_EQ(jawab(t), json({{"galat", galat}}));
    EXPECT_EQ(semua_baris(d), baris_awal);
    EXPECT_TRUE(jawab(R"({"perintah":"info_database"})").contains("hasil"));
}

namespace {

// Arguments whose absence reads as none rather than a refusal.
bool boleh_tiada(std::string_view kunci) { return kunci == "tujuan" || kunci == "logo" || kunci == "gambar"; }

// Reply to a message text: {"hasil"} or {"galat"}, nothing else.
json jawab_teks(uji::DbUji& d, std::string_view teks) {
    auto j = perintah::jawab_pesan(&d.keadaan(), teks);
    EXPECT_TRUE(j.has_value());
    auto v = json::parse(j.value_or(""), nullptr, false);
    EXPECT_TRUE(v.is_object() && v.size() == 1 && (v.contains("hasil") || v.contains("galat")))
        << std::string(teks.substr(0, 120)) << " -> " << j.value_or("").substr(0, 200);
    return v;
}

std::string galat_dari(const json& jawaban) {
    return jawaban.contains("galat") && jawaban["galat"].is_string() ? jawaban["galat"].get<std::string>()
                                                                      : "<bukan galat: " + jawaban.dump() + ">";
}

std::string pesan_teks(const std::string& nama, const json& argumen) {
    return json({{"perintah", nama}, {"argumen", argumen}}).dump();
}

// Every object inside the value gets one key no record defines.
json dengan_kunci_asing(json v) {
    if (v.is_object()) {
        for (auto& [k, isi] : v.items()) isi = dengan_kunci_asing(isi);
        v["kunciAsing"] = "tidak dikenal";
    } else if (v.is_array()) {
        for (auto& isi : v) isi = dengan_kunci_asing(isi);
    }
    return v;
}

}  // namespace

TEST(Saluran, KunciHilangAsingGandaDiSetiapPerintah) {
    // From each command's valid message: a key taken away is refused by its
    // name; a wrong value is refused alike whether unknown keys stand beside
    // it (at the top and inside every record) or not; a key given twice is
    // read with its last value, by the dispatcher and by any observer alike,
    // except inside the RKAS file record, which refuses the repetition.
    // None of it reaches a command body: nothing is written.
    uji::DbUji d;
    const std::int64_t baris_awal = semua_baris(d);
    for (const auto& n : uji::nama_semua_perintah()) {
        SCOPED_TRACE(n);
        json benih = uji::pesan_benih(n);
        ASSERT_TRUE(benih.is_object()) << "tests/fuzz/korpus/" << n << ".json hilang: jalankan buat_korpus.py";
        ASSERT_EQ(benih["perintah"], n);
        const json& arg = benih["argumen"];
        for (auto it = arg.begin(); it != arg.end(); ++it) {
            const std::string k = it.key();
            SCOPED_TRACE(k);
            const std::string awalan = "invalid args `" + k + "` for command `" + n + "`: ";
            json tanpa = arg;
            tanpa.erase(k);
            if (!boleh_tiada(k)) {
                EXPECT_EQ(galat_dari(jawab_teks(d, pesan_teks(n, tanpa))),
                          awalan + "command " + n + " missing required key " + k);
            }

            json salah = arg;
            salah[k] = json::array({1});
            const std::string tolak = galat_dari(jawab_teks(d, pesan_teks(n, salah)));
            EXPECT_TRUE(tolak.starts_with(awalan)) << tolak;
            EXPECT_EQ(galat_dari(jawab_teks(d, pesan_teks(n, dengan_kunci_asing(salah)))), tolak);

            // The valid value first, the wrong one last.
            std::string teks_arg = arg.dump();
            teks_arg.pop_back();
            std::string ganda = R"({"perintah":")" + n + R"(","argumen":)" + teks_arg + R"(,")" + k + R"(":[1]}})";
            std::string diamati;
            auto j = perintah::jawab_pesan(&d.keadaan(), ganda, {},
                                           [&](const perintah::PesanIpc& p) { diamati = p.argumen.dump(); });
            EXPECT_EQ(diamati, salah.dump());
            const bool rkas = (n == "simpan_rkas" || n == "pratinjau_rkas") && k == "data";
            EXPECT_EQ(galat_dari(json::parse(j.value_or("null"))), rkas ? awalan + "duplicate field `data`" : tolak);
        }
        d.keadaan().terkunci.buka();
    }
    EXPECT_EQ(semua_baris(d), baris_awal);
}

TEST(Saluran, AngkaDiLuarJangkauanDitolakDiSetiapKunciBilangan) {
    // Every integer argument of every command, written past 64 bits, past
    // the integer kind, with a point or an exponent, or in a form JSON does
    // not have: refused before the body, with the number as it was read.
    uji::DbUji d;
    const std::int64_t baris_awal = semua_baris(d);
    const std::string bukan_json = "Pesan IPC bukan objek JSON.";
    struct Kasus {
        std::string teks;
        std::string detail_i64, detail_u32;  // empty: accepted by that kind
    };
    const Kasus kasus[] = {
        {"9223372036854775808", "invalid value: integer `9223372036854775808`, expected i64",
         "invalid value: integer `9223372036854775808`, expected u32"},
        {"18446744073709551616", "invalid type: floating point `1.8446744073709552e+19`, expected i64",
         "invalid type: floating point `1.8446744073709552e+19`, expected u32"},
        {"-9223372036854775809", "invalid type: floating point `-9.223372036854776e+18`, expected i64",
         "invalid type: floating point `-9.223372036854776e+18`, expected u32"},
        {"123456789012345678901234567890", "invalid type: floating point `1.2345678901234568e+29`, expected i64",
         "invalid type: floating point `1.2345678901234568e+29`, expected u32"},
        {"4294967296", "", "invalid value: integer `4294967296`, expected u32"},
        {"-1", "", "invalid value: integer `-1`, expected u32"},
        {"2026.0", "invalid type: floating point `2026.0`, expected i64",
         "invalid type: floating point `2026.0`, expected u32"},
        {"2.026e3", "invalid type: floating point `2026.0`, expected i64",
         "invalid type: floating point `2026.0`, expected u32"},
        {"1E2", "invalid type: floating point `100.0`, expected i64", "invalid type: floating point `100.0`, expected u32"},
        {"-0.0", "invalid type: floating point `-0.0`, expected i64", "invalid type: floating point `-0.0`, expected u32"},
        {"1e400", bukan_json, bukan_json},
        {"01", bukan_json, bukan_json},
        {"+1", bukan_json, bukan_json},
        {"0x10", bukan_json, bukan_json},
        {".5", bukan_json, bukan_json},
        {"NaN", bukan_json, bukan_json},
        {"-Infinity", bukan_json, bukan_json},
    };
    std::size_t diuji = 0;
    for (const auto& n : uji::nama_semua_perintah()) {
        json arg = uji::pesan_benih(n)["argumen"];
        for (auto it = arg.begin(); it != arg.end(); ++it) {
            if (!it->is_number_integer()) continue;
            const std::string k = it.key();
            const bool u32 = n == "buku_bulan" && k == "bulan";
            for (const auto& c : kasus) {
                const std::string& detail = u32 ? c.detail_u32 : c.detail_i64;
                if (detail.empty()) continue;
                // The number spliced in as text: the JSON library would
                // otherwise write it in its own form.
                json tanda = arg;
                tanda[k] = "@@angka@@";
                std::string teks = pesan_teks(n, tanda);
                teks.replace(teks.find("\"@@angka@@\""), 11, c.teks);
                const std::string harap =
                    detail == bukan_json ? detail : "invalid args `" + k + "` for command `" + n + "`: " + detail;
                EXPECT_EQ(galat_dari(jawab_teks(d, teks)), harap) << teks;
                ++diuji;
            }
        }
    }
    EXPECT_GT(diuji, 0u);
    EXPECT_EQ(semua_baris(d), baris_awal);
}

TEST(Saluran, PenolakanMengutipNilaiPanjangSecukupnya) {
    // A refused value is quoted by its first characters and an ellipsis, so
    // a 10 MB text never comes back as a 10 MB answer: in the readers'
    // details, in the not-found name, in a repeated key and in the texts of
    // the command bodies, everything else of each text as it was.
    uji::DbUji d;
    const std::string elipsis = "\xE2\x80\xA6";
    const std::string besar(10u << 20, 'x');
    const std::string awal = std::string(repo::pesan::CUPLIKAN_MAKS, 'x') + elipsis;
    EXPECT_EQ(galat_dari(jawab_teks(d, pesan_teks("daftar_rkas", {{"tahun", besar}}))),
              "invalid args `tahun` for command `daftar_rkas`: invalid type: string \"" + awal + "\", expected i64");
    EXPECT_EQ(galat_dari(jawab_teks(d, pesan_teks(besar, json::object()))), "Command " + awal + " not found");
    EXPECT_EQ(galat_dari(jawab_teks(d, R"({"perintah":"simpan_rkas","argumen":{"data":{")" + besar + R"(":1,")" +
                                           besar + R"(":2}}})")),
              "invalid args `data` for command `simpan_rkas`: duplicate field `" + awal + "`");
    EXPECT_EQ(galat_dari(jawab_teks(d, pesan_teks("simpan_pola_nomor",
                                                  {{"tahun", 2026},
                                                   {"data", json::array({{{"jenisDokumen", besar},
                                                                          {"pola", "{urut}"},
                                                                          {"nomorTerakhir", 0}}})}}))),
              "Jenis dokumen tidak dikenal: \"" + awal + "\".");
    // Short values are quoted whole.
    EXPECT_EQ(galat_dari(jawab_teks(d, pesan_teks("daftar_rkas", {{"tahun", "2026"}}))),
              "invalid args `tahun` for command `daftar_rkas`: invalid type: string \"2026\", expected i64");

    // Every command, with a long text at each key of its own message and at
    // each text inside its records, on a database that holds a school, a
    // fund source, a transaction and its SPJ, so the bodies' own checks run.
    std::ifstream awal_data(std::string(LUMBIRA_SUMBER) + "/tests/fuzz/korpus/rangkaian-awal.json");
    for (std::string baris; std::getline(awal_data, baris);)
        ASSERT_TRUE(jawab_teks(d, baris).contains("hasil")) << baris.substr(0, 80);
    const std::string panjang(100'000, 'y');
    constexpr std::size_t JAWABAN_MAKS = 4096;
    for (const auto& n : uji::nama_semua_perintah()) {
        SCOPED_TRACE(n);
        const json arg = uji::pesan_benih(n)["argumen"];
        std::vector<json::json_pointer> teks_daun;
        std::function<void(const json&, const json::json_pointer&)> cari = [&](const json& v,
                                                                              const json::json_pointer& p) {
            if (v.is_string()) teks_daun.push_back(p);
            if (v.is_structured())
                for (auto it = v.begin(); it != v.end(); ++it)
                    cari(*it, v.is_object() ? p / it.key() : p / std::to_string(it - v.begin()));
        };
        cari(arg, json::json_pointer());
        for (auto it = arg.begin(); it != arg.end(); ++it) teks_daun.push_back(json::json_pointer("/" + it.key()));
        for (const auto& p : teks_daun) {
            // Paths name files: a long one is no refusal of the reader.
            if (p.to_string() == "/tujuan" || p.to_string() == "/path") continue;
            json ubah = arg;
            ubah[p] = panjang;
            auto j = perintah::jawab_pesan(&d.keadaan(), pesan_teks(n, ubah));
            d.keadaan().terkunci.buka();
            ASSERT_TRUE(j);
            if (j->starts_with("{\"galat\":")) {
                EXPECT_LE(j->size(), JAWABAN_MAKS) << p.to_string() << ": " << *j;
            }
        }
    }
}

TEST(Argumen, JalurBerkarakterKendaliDitolakTanpaMenulisApaPun) {
    // The system cuts a path at NUL: "a\0b.lumbira" would write "a" while
    // the answer and the history name the whole text, and a check of
    // "A.lumbira\0/../x" would read A.lumbira. Nothing of it may be used.
    namespace fs = std::filesystem;
    uji::DbUji d;
    auto kode = d.hasil("buat_kode_pemulihan", {{"ganti", false}}).get<std::string>();
    const fs::path folder = d.folder.path / "backup";
    const fs::path a = folder / "A.lumbira";
    ASSERT_TRUE(d.panggil("buat_backup", {{"tujuan", a.string()}}).sukses);
    const std::string pesan(perintah::PESAN_JALUR_TIDAK_SAH);
    for (const std::string& sisip : {std::string(1, '\0'), std::string("\n"), std::string("\t"), std::string("\x1f"),
                                    std::string("\x7f"), std::string("\xc2\x85"), std::string("\xc2\x9f")}) {
        const std::string tujuan = (folder / ("a" + sisip + "b.lumbira")).string();
        EXPECT_EQ(d.galat("buat_backup", {{"tujuan", tujuan}}), pesan) << json(sisip).dump();
        EXPECT_EQ(d.galat("periksa_backup", {{"path", a.string() + sisip + "/../x.lumbira"}, {"kode", kode}}), pesan)
            << json(sisip).dump();
    }
    std::vector<std::string> ada;
    for (const auto& e : fs::directory_iterator(folder)) ada.push_back(e.path().filename().string());
    EXPECT_EQ(ada, std::vector<std::string>{"A.lumbira"});
    EXPECT_EQ(d.hitung("backup_riwayat"), 1);
    // Nothing was checked, so there is nothing to restore.
    EXPECT_FALSE(d.panggil("pulihkan_backup", {{"kode", kode}}).sukses);
    // Letters beyond ASCII, a no-break space among them, are ordinary names.
    const fs::path biasa = folder / "Cadangan\xc2\xa0Sekolah \xc3\xa9.lumbira";
    ASSERT_TRUE(d.panggil("buat_backup", {{"tujuan", biasa.string()}}).sukses);
    EXPECT_TRUE(d.panggil("periksa_backup", {{"path", biasa.string()}, {"kode", kode}}).sukses);
}

TEST(Argumen, JalurDinilaiPersisSepertiDipakai) {
    // A chosen file is used by its whole name, so its whole name is judged:
    // "A.lumbira\t" judged as "A.lumbira" would be checked, restored and
    // recorded under a name no one judged. A target is used without the
    // blanks at its ends, and written and recorded under that very text.
    namespace fs = std::filesystem;
    uji::DbUji d;
    auto kode = d.hasil("buat_kode_pemulihan", {{"ganti", false}}).get<std::string>();
    const fs::path folder = d.folder.path / "backup";
    const fs::path asli = folder / "asli.lumbira";
    ASSERT_TRUE(d.panggil("buat_backup", {{"tujuan", asli.string()}}).sukses);
    const std::string pesan(perintah::PESAN_JALUR_TIDAK_SAH);
    const std::vector<std::string> akhiran = {"\t", "\n", "\r", "\xc2\x85", "\v", "\f"};
    for (const auto& a : akhiran) {
        const fs::path p = folder / ("A.lumbira" + a);
        fs::copy_file(asli, p);
        EXPECT_EQ(d.galat("periksa_backup", {{"path", p.string()}, {"kode", kode}}), pesan) << json(a).dump();
        EXPECT_EQ(d.galat("pulihkan_backup", {{"kode", kode}}), "Pilih file backup dan periksa dulu sebelum memulihkan.")
            << json(a).dump();
        // Blanks before the name are part of it as well.
        EXPECT_EQ(d.galat("periksa_backup", {{"path", a + asli.string()}, {"kode", kode}}), pesan) << json(a).dump();
    }
    EXPECT_EQ(d.hitung("backup_riwayat"), 1);
    for (const auto& a : akhiran) {
        auto r = d.hasil("buat_backup", {{"tujuan", a + (folder / "B.lumbira").string() + a}});
        EXPECT_EQ(r["lokasi"], (folder / "B.lumbira").string()) << json(a).dump();
        EXPECT_EQ(r["namaFile"], "B.lumbira") << json(a).dump();
    }
    std::vector<std::string> ada;
    for (const auto& e : fs::directory_iterator(folder))
        if (!e.path().filename().string().starts_with("A.lumbira")) ada.push_back(e.path().filename().string());
    std::sort(ada.begin(), ada.end());
    EXPECT_EQ(ada, (std::vector<std::string>{"B.lumbira", "asli.lumbira"}));
    // A space is no control character: a file that ends in one is judged
    // and used by that same name.
    const fs::path spasi = folder / "C.lumbira ";
    fs::copy_file(asli, spasi);
    ASSERT_TRUE(d.panggil("periksa_backup", {{"path", spasi.string()}, {"kode", kode}}).sukses);
    ASSERT_TRUE(d.panggil("pulihkan_backup", {{"kode", kode}}).sukses);
    EXPECT_EQ(d.hasil("info_backup")["riwayat"][0]["lokasi"], spasi.string());
}
