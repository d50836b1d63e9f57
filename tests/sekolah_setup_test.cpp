// First-run setup and the setup status: every check reported together,
// one transaction that leaves nothing behind on failure, a second setup
// refused, settings written before setup no obstacle, and the status
// answered while the PIN lock is closed.
#include <gtest/gtest.h>

#include "dasar/log.hpp"
#include "sekolah_contoh.hpp"

using namespace lumbira;
using namespace lumbira::uji::sekolah;
using uji::DbUji;
using uji::json;

// Runs first-run setup through the command interface and checks both what it writes and what it
// leaves behind when it fails. A call passes through fixed stages: the arguments are decoded, the
// lock is checked, the rules are run, an existing school is looked for, and only then are the rows
// written. The status command skips the lock, since it must answer before a PIN is entered.
// Databases begin empty, so tests of later states call jalankan_setup themselves.
TEST(SetupAwal, StatusJugaSaatTerkunci) {
    DbUji d;
    d.keadaan().terkunci.kunci();
    EXPECT_EQ(d.panggil("status_aplikasi").teks, R"({"sudahSetup":false})");
    EXPECT_EQ(d.galat("simpan_setup_awal", {{"data", setup_sah()}}), "Aplikasi terkunci. Masukkan PIN untuk membuka.");
    EXPECT_EQ(d.hitung("sekolah"), 0);
    // Setup itself is refused while locked, so the lock has to be opened before it and closed
    // again after it.
    d.keadaan().terkunci.buka();
    jalankan_setup(d);
    d.keadaan().terkunci.kunci();
    EXPECT_EQ(d.panggil("status_aplikasi").teks, R"({"sudahSetup":true})");
}

// The status ignores the lock but still needs the database. If that cannot be opened it answers
// with an error, not with a false "sudahSetup".
TEST(SetupAwal, StatusSaatDatabaseGagalDibuka) {
    DbUji d;
    // Without this file the reopening below fails. Only the start of the message is compared,
    // because the rest depends on the cause.
    std::filesystem::remove(d.folder.path / "data" / "kunci.bin");
    d.buka_ulang();
    EXPECT_TRUE(d.galat("status_aplikasi").starts_with("Database tidak bisa dibuka: "));
    EXPECT_TRUE(d.galat("ambil_profil_sekolah").starts_with("Database tidak bisa dibuka: "));
}

TEST(SetupAwal, SimpanLengkapSekaliDalamSatuTransaksi) {
    DbUji d;
    std::vector<std::string> log_info;
    // The call returns the previous log sink, which is kept so it can be put back afterwards. The
    // new one holds a reference to log_info and must not stay installed beyond this test.
    auto lama = log::pasang_penampung([&](log::Tingkat t, std::string_view target, std::string_view teks) {
        if (t == log::Tingkat::Info) log_info.push_back(std::string(target) + " " + std::string(teks));
    });
    json data = setup_sah();
    // Padding is added here and to the place of signing, to show that setup trims both. The log
    // line below carries the trimmed number.
    data["sekolah"]["npsn"] = " 20512345 ";
    data["pengaturan"]["tempatTtd"] = "  Woha ";
    // A committee chair is optional, and makes three officials with the two already in the sample.
    data["pejabat"].push_back(pejabat("ketua_komite", "Hasan", "2023-06-01"));
    jalankan_setup(d, data);
    log::pasang_penampung(std::move(lama));
    EXPECT_EQ(log_info,
              (std::vector<std::string>{"lumbira_lib::repo::setup Setup awal tersimpan untuk NPSN 20512345"}));

    EXPECT_EQ(d.hitung("sekolah"), 1);
    EXPECT_EQ(d.hitung("pemda"), 1);
    EXPECT_EQ(d.hitung("pejabat"), 3);
    EXPECT_EQ(d.hasil("ambil_pengaturan"),
              json({{"kertas", "F4"}, {"sumber_dana", "BOSP"}, {"tahun_aktif", "2025"}, {"tempat_ttd", "Woha"}}));
    EXPECT_EQ(riwayat(d, "sekolah"), 1);
    EXPECT_EQ(riwayat(d, "pemda"), 1);
    EXPECT_EQ(riwayat(d, "pejabat"), 3);
    EXPECT_EQ(riwayat(d, "pengaturan"), 4);
    // Sorted by audit id, the keys appear in the order they were written. Setup uses its own order
    // here, not the alphabetical one. The inner query sorts before group_concat joins the names.
    EXPECT_EQ(kolom(d,
                    "SELECT group_concat(id_baris, ',') FROM (SELECT id_baris FROM riwayat_perubahan "
                    "WHERE tabel = 'pengaturan' ORDER BY id)"),
              "tahun_aktif,kertas,tempat_ttd,sumber_dana");
    EXPECT_EQ(d.hasil("ambil_profil_sekolah")["logo"], nullptr);
    EXPECT_EQ(d.hasil("ambil_pemda")["logo"], nullptr);
    EXPECT_EQ(d.hitung("gambar_sekolah"), 0);

    // A second setup, valid or not, changes nothing; faults come first.
    auto audit = riwayat_modul(d);
    json lain = setup_sah();
    lain["pengaturan"]["kertas"] = "A4";
    EXPECT_EQ(d.galat("simpan_setup_awal", {{"data", lain}}),
              "Profil sekolah sudah pernah diisi. Ubah lewat menu Master Data.");
    // Two faults at once: a bad year and an existing school. The year is the one reported, so the
    // rules run before the check for an earlier setup.
    lain["pengaturan"]["tahunAktif"] = 1999;
    EXPECT_EQ(d.galat("simpan_setup_awal", {{"data", lain}}), "Tahun anggaran tidak wajar.");
    EXPECT_EQ(riwayat_modul(d), audit);
    EXPECT_EQ(d.hasil("ambil_pengaturan")["kertas"], "F4");
    EXPECT_EQ(d.panggil("status_aplikasi").teks, R"({"sudahSetup":true})");
}

TEST(SetupAwal, AturanPesan) {
    // Returns a changed copy of the valid setup, so each case shows only what differs from it.
    auto dengan = [](auto ubah) {
        json d = setup_sah();
        ubah(d);
        return d;
    };
    struct Kasus {
        const char* nama;
        json data;
        std::string pesan;  // empty: accepted
    };
    // Messages follow the sections: school, local government, officials, settings. With three
    // treasurers, the first added one is a duplicate, and the second has a date with a leading
    // space, so it gives a date fault and then its own duplicate. Roles and paper sizes are not
    // trimmed here: "bendahara " is both unknown and leaves the treasurer missing, and "F4 " is
    // refused, though simpan_pengaturan accepts " F4 ".
    const Kasus kasus[] = {
        {"pejabat kosong", dengan([](json& d) { d["pejabat"] = json::array(); }),
         "Data pimpinan satuan pendidikan wajib diisi.\nData bendahara wajib diisi."},
        {"urutan bagian", dengan([](json& d) {
             d["sekolah"]["npsn"] = "";
             d["pemda"]["namaDinas"] = "";
             d["pejabat"] = json::array();
             d["pengaturan"] = {{"tahunAktif", 2101}, {"kertas", "a4"}, {"tempatTtd", "   "}, {"sumberDana", ""}};
         }),
         "NPSN wajib diisi.\nNama dinas wajib diisi.\nData pimpinan satuan pendidikan wajib diisi.\nData bendahara "
         "wajib diisi.\nTahun anggaran tidak wajar.\nUkuran kertas tidak dikenal: \"a4\".\nTempat tanda tangan wajib "
         "diisi.\nSumber dana wajib diisi."},
        {"dua komite", dengan([](json& d) {
             d["pejabat"].push_back(pejabat("ketua_komite", "A", "2024-01-01"));
             d["pejabat"].push_back(pejabat("ketua_komite", "B", "2024-02-01"));
         }),
         "Data ketua komite diisi lebih dari sekali."},
        {"tiga bendahara", dengan([](json& d) {
             d["pejabat"].push_back(pejabat("bendahara", "A", "2024-03-01"));
             d["pejabat"].push_back(pejabat("bendahara", "B", " 2024-02-01"));
         }),
         "Data bendahara diisi lebih dari sekali.\nTanggal mulai menjabat bendahara bukan tanggal yang benar.\n"
         "Data bendahara diisi lebih dari sekali."},
        {"bendahara spasi", dengan([](json& d) { d["pejabat"][1]["peran"] = "bendahara "; }),
         "Data bendahara wajib diisi.\nPeran pejabat tidak dikenal: \"bendahara \"."},
        {"kertas spasi", dengan([](json& d) { d["pengaturan"]["kertas"] = "F4 "; }),
         "Ukuran kertas tidak dikenal: \"F4 \"."},
        {"tahun 1999", dengan([](json& d) { d["pengaturan"]["tahunAktif"] = 1999; }), "Tahun anggaran tidak wajar."},
        {"tahun 2000", dengan([](json& d) { d["pengaturan"]["tahunAktif"] = 2000; }), ""},
        {"tahun 2100", dengan([](json& d) { d["pengaturan"]["tahunAktif"] = 2100; }), ""},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        // Each case needs a new database, because one accepted setup would make every later one
        // refused.
        DbUji d;
        if (!k.pesan.empty()) {
            EXPECT_EQ(d.galat("simpan_setup_awal", {{"data", k.data}}), k.pesan);
            EXPECT_EQ(riwayat_modul(d), 0);
        } else {
            jalankan_setup(d, k.data);
        }
    }
}

// Whether setup has been done does not depend on the settings table. Setup overwrites its own four
// keys there and keeps others such as "kop_korwil".
TEST(SetupAwal, PengaturanYangSudahAdaTidakMenghalangi) {
    DbUji d;
    d.hasil("simpan_pengaturan", {{"data", {{"kertas", "A4"}, {"tahun_aktif", "2024"}, {"kop_korwil", "KORWIL"}}}});
    jalankan_setup(d);
    EXPECT_EQ(d.hasil("ambil_pengaturan"), json({{"kertas", "F4"},
                                                 {"kop_korwil", "KORWIL"},
                                                 {"sumber_dana", "BOSP"},
                                                 {"tahun_aktif", "2025"},
                                                 {"tempat_ttd", "Woha"}}));
    EXPECT_EQ(d.panggil("status_aplikasi").teks, R"({"sudahSetup":true})");
}

TEST(SetupAwal, GagalDiTengahTidakMeninggalkanApaPun) {
    DbUji d;
    // A local-government row without a school can only come from outside
    // the app, but it makes the second insert fail after the first one ran.
    sql(d, "INSERT INTO pemda (id, tingkat, nama_pemda, nama_dinas, kota_ttd) VALUES (1, 'kota', 'P', 'D', 'K')");
    // Read after the manual insert, so any audit row it causes is part of the baseline.
    auto audit = riwayat_modul(d);
    auto g = d.galat("simpan_setup_awal", {{"data", setup_sah()}});
    // The text is searched for, not compared whole, so wording around the database's own message
    // does not matter.
    EXPECT_NE(g.find("UNIQUE constraint failed: pemda.id"), std::string::npos) << g;
    // Zero schools shows that the insert which had already run was rolled back, and the unchanged
    // audit count shows its trail went with it.
    EXPECT_EQ(d.hitung("sekolah"), 0);
    EXPECT_EQ(d.hitung("pejabat"), 0);
    EXPECT_EQ(d.hitung("pengaturan"), 0);
    EXPECT_EQ(riwayat_modul(d), audit);
}

TEST(SetupAwal, ArgumenDitolakSebelumBadan) {
    DbUji d;
    json tanpa = setup_sah();
    tanpa.erase("pengaturan");
    EXPECT_EQ(d.galat("simpan_setup_awal", {{"data", tanpa}}),
              "invalid args `data` for command `simpan_setup_awal`: missing field `pengaturan`");
    json tahun = setup_sah();
    // The year is a number in setup, while the settings store takes it as a string. Neither
    // accepts the other's type.
    tahun["pengaturan"]["tahunAktif"] = "2025";
    EXPECT_EQ(d.galat("simpan_setup_awal", {{"data", tahun}}),
              "invalid args `data` for command `simpan_setup_awal`: invalid type: string \"2025\", expected i64");
    // Even when locked, the missing argument is what gets reported, so decoding comes before the
    // lock check.
    d.keadaan().terkunci.kunci();
    EXPECT_EQ(d.galat("simpan_setup_awal", json::object()),
              "invalid args `data` for command `simpan_setup_awal`: command simpan_setup_awal missing required key "
              "data");
}

// Every command of the module but the status refuses while locked, before any work.
TEST(SetupAwal, SemuaPerintahLainTerkunci) {
    DbUji d;
    jalankan_setup(d);
    d.keadaan().terkunci.kunci();
    // Every argument here must decode properly, since a malformed one would be reported ahead of
    // the lock and the case would fail. The ids need not matter, because the refusal comes before
    // any lookup.
    const std::pair<const char*, json> panggilan[] = {
        {"ambil_profil_sekolah", json::object()},
        {"simpan_profil_sekolah", {{"data", profil_sah()}}},
        {"simpan_logo_sekolah", {{"logo", nullptr}}},
        {"ambil_gambar_sekolah", json::object()},
        {"simpan_gambar_sekolah", {{"gambar", nullptr}}},
        {"ambil_pengaturan", json::object()},
        {"simpan_pengaturan", {{"data", {{"kertas", "A4"}}}}},
        {"ambil_pemda", json::object()},
        {"simpan_pemda", {{"data", pemda_sah()}}},
        {"simpan_logo_pemda", {{"logo", nullptr}}},
        {"daftar_pejabat", json::object()},
        {"tambah_pejabat", {{"data", pejabat("ketua_komite", "A", "2024-01-01")}}},
        {"ubah_pejabat", {{"data", pejabat("ketua_komite", "A", "2024-01-01")}}},
        {"hapus_pejabat", {{"id", 1}}},
        {"daftar_pegawai", {{"cari", ""}, {"termasukNonaktif", true}}},
        {"simpan_pegawai", {{"data", {{"nama", "A"}}}}},
        {"atur_aktif_pegawai", {{"id", 1}, {"aktif", true}}},
        {"daftar_penyedia", {{"cari", ""}, {"termasukNonaktif", true}}},
        {"simpan_penyedia", {{"data", {{"nama", "A"}, {"pkp", false}}}}},
        {"atur_aktif_penyedia", {{"id", 1}, {"aktif", true}}},
        {"ambil_tim_bosp", {{"tahun", 2025}}},
        {"simpan_tim_bosp", {{"data", json::array({2025, nullptr, nullptr, "a", "b", nullptr, "c", json::array()})}}},
        {"simpan_setup_awal", {{"data", setup_sah()}}},
    };
    // Setup has already written audit rows, so the check after the loop compares with this count
    // and not with zero.
    auto audit = riwayat_modul(d);
    for (const auto& [nama, arg] : panggilan) {
        SCOPED_TRACE(nama);
        EXPECT_EQ(d.galat(nama, arg), "Aplikasi terkunci. Masukkan PIN untuk membuka.");
    }
    EXPECT_EQ(riwayat_modul(d), audit);
    // The status still succeeds under the same lock that refused all the calls above.
    EXPECT_TRUE(d.panggil("status_aplikasi").sukses);
}
