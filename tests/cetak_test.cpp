// The print log (all entries of a call or none, newest first, clamped
// limit) and the document context: who is in office on the document's
// date, and the order in which missing data is reported.
#include <gtest/gtest.h>

#include "sekolah_contoh.hpp"

using namespace lumbira;
using namespace lumbira::uji::sekolah;
using uji::DbUji;
using uji::json;

namespace {

// Builds one log entry. Without a third argument sumberDanaId is sent as null, not left out.
json catat(const std::string& template_id, const std::string& judul, const json& sumber = nullptr) {
    return {{"templateId", template_id}, {"judul", judul}, {"periode", "Bulan Oktober 2026"}, {"sumberDanaId", sumber}};
}

// Creates a fund and returns its id, for entries that need a reference that really exists.
std::int64_t sumber_dana(DbUji& d) {
    json s = {{"tahun", 2026},   {"nama", "BOSP Reguler"}, {"jenis", "bos"},     {"skema", "reguler"},
              {"pagu", nullptr}, {"saldoAwalTunai", 0},    {"saldoAwalBank", 0}, {"aktif", true}};
    return d.hasil("simpan_sumber_dana", {{"data", s}}).get<std::int64_t>();
}

// Adds an official and stops at the first failure. ASSERT leaves only this helper, but the
// recorded failure still fails the test.
void tambah_pejabat(DbUji& d, const json& p) {
    auto h = d.panggil("tambah_pejabat", {{"data", p}});
    ASSERT_TRUE(h.sukses) << h.teks;
}

// Reduces the officials to "peran:nama" in the order of the reply, so one comparison checks who is
// listed and in which order.
std::vector<std::string> nama_pejabat(const json& konteks) {
    std::vector<std::string> n;
    for (const auto& p : konteks["pejabat"])
        n.push_back(p["peran"].get<std::string>() + ":" + p["nama"].get<std::string>());
    return n;
}

}  // namespace

TEST(CatatCetak, JudulDipangkasDanSumberDanaBoleh) {
    DbUji d;
    auto sd = sumber_dana(d);
    // The title is padded with a no-break space and a tab besides plain blanks, and all of them
    // must be gone from the stored text. The command itself answers null.
    EXPECT_EQ(d.hasil("catat_cetak", {{"data", json::array({catat("lap.bku", " \u00a0 BKU Oktober\t"),
                                                            catat("spj.kuitansi", "Kuitansi", sd)})}}),
              nullptr);
    auto k = d.koneksi();
    // Ordering by id gives the rows back in the order of the array: first the entry without a
    // fund, then the one with it.
    auto st = k->siapkan("SELECT template_id, judul, periode, sumber_dana_id FROM riwayat_cetak ORDER BY id");
    ASSERT_TRUE(st);
    ASSERT_TRUE(*st->langkah());
    EXPECT_EQ(st->teks(0), "lap.bku");
    EXPECT_EQ(st->teks(1), "BKU Oktober");
    EXPECT_EQ(st->teks(2), "Bulan Oktober 2026");
    EXPECT_TRUE(st->null(3));
    ASSERT_TRUE(*st->langkah());
    EXPECT_EQ(st->i64(3), sd);
    EXPECT_FALSE(*st->langkah());
}

TEST(CatatCetak, SatuEntriGagalTidakMenyimpanApaPun) {
    struct Kasus {
        const char* nama;
        json salah;
        const char* pesan;  // part of the engine's text
    };
    // A title or template made only of white space counts as empty, also when it consists of tabs
    // or the wide blank U+3000, and the CHECK of the table refuses it. An unknown fund id is
    // stopped by the foreign key.
    const Kasus kasus[] = {
        {"judul kosong", catat("lap.bku", "   "), "CHECK constraint failed"},
        {"template spasi", catat("   ", "BKU"), "CHECK constraint failed"},
        {"template tab", catat(" \t\u3000", "BKU"), "CHECK constraint failed"},
        {"judul tab", catat("lap.bku", "\t\n"), "CHECK constraint failed"},
        {"sumber dana tak dikenal", catat("lap.bku", "BKU", 999), "FOREIGN KEY constraint failed"},
    };
    for (const auto& c : kasus) {
        SCOPED_TRACE(c.nama);
        DbUji d;
        // The faulty entry stands last, so the two good ones come before it. A count of zero then
        // shows that they were not kept either.
        auto data = json::array({catat("lap.a", "A"), catat("lap.b", "B"), c.salah});
        auto g = d.galat("catat_cetak", {{"data", data}});
        EXPECT_NE(g.find(c.pesan), std::string::npos) << g;
        EXPECT_EQ(d.hitung("riwayat_cetak"), 0);
    }
}

TEST(CatatCetak, DaftarKosongDanArgumenSalah) {
    DbUji d;
    // An empty list is a valid call that has nothing to store, not an error.
    EXPECT_EQ(d.hasil("catat_cetak", {{"data", json::array()}}), nullptr);
    // The second entry lacks periode, and the error names that field. The arguments are decoded as
    // a whole before anything is stored, so the valid first entry leaves no row.
    auto g = d.galat("catat_cetak",
                     {{"data", json::array({catat("lap.a", "A"), {{"templateId", "lap.b"}, {"judul", "B"}}})}});
    EXPECT_EQ(g, "invalid args `data` for command `catat_cetak`: missing field `periode`");
    g = d.galat("catat_cetak", {{"data", json::array({catat("lap.a", "A", 1.5)})}});
    EXPECT_NE(g.find("invalid args `data`"), std::string::npos) << g;
    EXPECT_EQ(d.hitung("riwayat_cetak"), 0);
}

TEST(RiwayatCetak, TerbaruDuluDanBatasDijepit) {
    DbUji d;
    EXPECT_EQ(d.hasil("riwayat_cetak_terbaru", {{"batas", 20}}), json::array());

    json banyak = json::array();
    // 205 entries are more than the upper bound of 200, so the clamping can be seen.
    for (int i = 1; i <= 205; ++i) banyak.push_back(catat("lap.bku", "BKU " + std::to_string(i)));
    ASSERT_EQ(d.hasil("catat_cetak", {{"data", banyak}}), nullptr);
    // Older timestamps on higher ids: time decides first, the id only within one second.
    sql(d,
        "INSERT INTO riwayat_cetak (template_id, judul, periode, dicetak_pada) VALUES "
        "('lap.lama', 'Lama 1', '', '2020-01-01T00:00:00Z'), ('lap.lama', 'Lama 2', '', '2020-01-01T00:00:00Z'), "
        "('lap.lama', 'Lebih lama', '', '2019-12-31T23:59:59Z')");

    struct Kasus {
        std::int64_t batas;
        std::size_t jumlah;
    };
    // The limit is moved into the range 1 to 200 rather than refused: 0 and -5 give one row, 500
    // gives 200 out of the 208 stored.
    for (auto [batas, jumlah] : {Kasus{0, 1}, Kasus{-5, 1}, Kasus{3, 3}, Kasus{500, 200}, Kasus{200, 200}}) {
        SCOPED_TRACE(batas);
        EXPECT_EQ(d.hasil("riwayat_cetak_terbaru", {{"batas", batas}}).size(), jumlah);
    }

    auto semua = d.hasil("riwayat_cetak_terbaru", {{"batas", 200}});
    // Rows of the one call share a second or two: within a second, newest id first.
    EXPECT_EQ(semua[0]["judul"], "BKU 205");
    EXPECT_EQ(semua[1]["judul"], "BKU 204");
    // The reply is an array with one object. Cutting off the first and last character leaves the
    // object itself, whose keys are read from the raw text because a json value would sort them.
    auto teks = d.panggil("riwayat_cetak_terbaru", {{"batas", 1}}).teks;
    EXPECT_EQ(urutan_kunci(teks.substr(1, teks.size() - 2)),
              (std::vector<std::string>{"templateId", "judul", "periode", "dicetakPada"}));

    // Leaves the three old rows. "Lama 2" comes before "Lama 1" by its higher id within the same
    // second, and "Lebih lama" comes last despite having the highest id, as it is one second
    // older.
    sql(d, "DELETE FROM riwayat_cetak WHERE template_id = 'lap.bku'");
    auto lama = d.hasil("riwayat_cetak_terbaru", {{"batas", 10}});
    ASSERT_EQ(lama.size(), 3u);
    EXPECT_EQ(lama[0]["judul"], "Lama 2");
    EXPECT_EQ(lama[1]["judul"], "Lama 1");
    EXPECT_EQ(lama[2]["judul"], "Lebih lama");
    EXPECT_EQ(lama[2]["dicetakPada"], "2019-12-31T23:59:59Z");

    // 2.0 is a whole number in value but a float in JSON, and an integer argument does not accept
    // it.
    EXPECT_NE(d.galat("riwayat_cetak_terbaru", {{"batas", 2.0}}).find("invalid args `batas`"), std::string::npos);
}

TEST(AmbilKonteks, SebelumDanSesudahSetup) {
    DbUji d;
    // The month lacks its leading zero. The date is checked before the school profile, so this
    // error appears even on a database that has not been set up.
    EXPECT_EQ(d.galat("ambil_konteks", {{"tanggal", "2026-2-01"}}), "Tanggal dokumen tidak sah.");
    EXPECT_EQ(d.galat("ambil_konteks", {{"tanggal", "2026-03-01"}}), "Profil sekolah belum diisi.");
    jalankan_setup(d);
    ASSERT_EQ(d.hasil("simpan_logo_sekolah", {{"logo", data_url(100)}}), nullptr);

    auto h = d.panggil("ambil_konteks", {{"tanggal", "2026-03-01"}});
    ASSERT_TRUE(h.sukses) << h.teks;
    EXPECT_EQ(urutan_kunci(h.teks), (std::vector<std::string>{"sekolah", "pemda", "pejabat", "pengaturan"}));
    // Parsed as ojson so that the key order of the nested objects survives; h.nilai serves only
    // for looking up values.
    auto bagian = perintah::ojson::parse(h.teks);
    EXPECT_EQ(urutan_kunci(bagian["sekolah"].dump()).back(), "logo");
    EXPECT_EQ(urutan_kunci(bagian["pemda"].dump()).back(), "logo");
    EXPECT_EQ(urutan_kunci(bagian["pejabat"][0].dump()),
              (std::vector<std::string>{"id", "peran", "nama", "nip", "jabatan", "berlakuMulai"}));
    EXPECT_EQ(h.nilai["sekolah"]["logo"], data_url(100));
    EXPECT_EQ(h.nilai["sekolah"]["npsn"], "20512345");
    // No logo was saved for the local government, and the key is still there with null.
    EXPECT_EQ(h.nilai["pemda"]["logo"], nullptr);
    EXPECT_EQ(h.nilai["pemda"]["kotaTtd"], "Woha");
    EXPECT_EQ(nama_pejabat(h.nilai),
              (std::vector<std::string>{"kepala_sekolah:Siti Aminah", "bendahara:Budi Santoso"}));
    EXPECT_EQ(h.nilai["pejabat"][0]["nip"], "198001012005012001");

    // Every stored setting travels, in ascending key order, also those nobody checks.
    sql(d, "INSERT INTO pengaturan (kunci, nilai) VALUES ('kop_korwil', ''), ('pengantar_tembusan', 'Arsip')");
    h = d.panggil("ambil_konteks", {{"tanggal", "2026-03-01"}});
    // The keys inserted above land among those from the setup, sorted by name, and an empty value
    // is kept as an empty string.
    EXPECT_EQ(urutan_kunci(perintah::ojson::parse(h.teks)["pengaturan"].dump()),
              (std::vector<std::string>{"kertas", "kop_korwil", "pengantar_tembusan", "sumber_dana", "tahun_aktif",
                                        "tempat_ttd"}));
    EXPECT_EQ(h.nilai["pengaturan"]["kop_korwil"], "");
    EXPECT_EQ(h.nilai["pengaturan"]["tahun_aktif"], "2025");
}

// An official holds the role from the start date on, that day included, until a successor for the
// same role starts. The document's date decides who is named.
TEST(AmbilKonteks, PejabatBergantiDiTengahTahun) {
    DbUji d;
    jalankan_setup(d);
    tambah_pejabat(d, pejabat("kepala_sekolah", "Kepala Baru", "2026-07-01"));
    // Starts one day after the new head, so 1 July must show the new head beside the old
    // treasurer.
    tambah_pejabat(d, pejabat("bendahara", "Bendahara Baru", "2026-07-02"));
    tambah_pejabat(d, pejabat("ketua_komite", "Ketua Komite", "2026-01-01"));
    tambah_pejabat(d, pejabat("kuasa_bud", "Kuasa BUD", "2020-01-01"));
    // Begins only in August and is therefore missing from the first three cases. Though added
    // last, it is listed third on 31 December, so the order follows the role and not the
    // insertion.
    tambah_pejabat(d, pejabat("pengurus_barang", "Pengurus", "2026-08-01"));
    struct Kasus {
        const char* tanggal;
        std::vector<std::string> pejabat;
    };
    const Kasus kasus[] = {
        {"2026-06-30",
         {"kepala_sekolah:Siti Aminah", "bendahara:Budi Santoso", "ketua_komite:Ketua Komite", "kuasa_bud:Kuasa BUD"}},
        {"2026-07-01",
         {"kepala_sekolah:Kepala Baru", "bendahara:Budi Santoso", "ketua_komite:Ketua Komite", "kuasa_bud:Kuasa BUD"}},
        {"2026-07-02",
         {"kepala_sekolah:Kepala Baru", "bendahara:Bendahara Baru", "ketua_komite:Ketua Komite",
          "kuasa_bud:Kuasa BUD"}},
        {"2026-12-31",
         {"kepala_sekolah:Kepala Baru", "bendahara:Bendahara Baru", "pengurus_barang:Pengurus",
          "ketua_komite:Ketua Komite", "kuasa_bud:Kuasa BUD"}},
    };
    for (const auto& c : kasus) {
        SCOPED_TRACE(c.tanggal);
        EXPECT_EQ(nama_pejabat(d.hasil("ambil_konteks", {{"tanggal", c.tanggal}})), c.pejabat);
    }
}

// Removes one requirement after another and checks which message wins. The steps build on each
// other's state, so their order matters.
TEST(AmbilKonteks, UrutanKegagalan) {
    DbUji d;
    jalankan_setup(d);  // school head and treasurer from 2024-01-01
    // With both missing, one message names the two roles together. Once a head is in office on
    // that date, only the treasurer is named.
    const std::string pejabat_kosong =
        "Belum ada pimpinan satuan pendidikan dan bendahara yang menjabat pada tanggal 2023-12-31. "
        "Periksa Master Data → Pejabat.";
    const std::string pengaturan_kurang =
        "Pengaturan kertas atau tempat tanda tangan belum diisi. Periksa menu Pengaturan.";
    EXPECT_EQ(d.galat("ambil_konteks", {{"tanggal", "2023-12-31"}}), pejabat_kosong);
    tambah_pejabat(d, pejabat("kepala_sekolah", "Kepala Lama", "2023-01-01"));
    EXPECT_EQ(d.galat("ambil_konteks", {{"tanggal", "2023-12-31"}}),
              "Belum ada bendahara yang menjabat pada tanggal 2023-12-31. Periksa Master Data → Pejabat.");

    struct Kasus {
        const char* tanggal;
        const char* pesan;
    };
    // 2026 has no 29 February, a leading blank is not trimmed away, and 1899 lies before the
    // accepted years.
    for (auto c :
         {Kasus{"2026-02-29", "Tanggal dokumen tidak sah."}, Kasus{" 2024-02-29", "Tanggal dokumen tidak sah."},
          Kasus{"1899-12-31", "Tanggal dokumen tidak sah."}}) {
        SCOPED_TRACE(c.tanggal);
        EXPECT_EQ(d.galat("ambil_konteks", {{"tanggal", c.tanggal}}), c.pesan);
    }
    // A real leap day on which both officials are already in office, so the check above does not
    // turn down 29 February as such.
    EXPECT_TRUE(d.panggil("ambil_konteks", {{"tanggal", "2024-02-29"}}).sukses);

    // Settings: exact paper names only; an empty signing place is still a place.
    for (auto kertas : {"a4", "A4 ", ""}) {
        SCOPED_TRACE(kertas);
        sql(d, std::string("UPDATE pengaturan SET nilai = '") + kertas + "' WHERE kunci = 'kertas'");
        EXPECT_EQ(d.galat("ambil_konteks", {{"tanggal", "2026-01-05"}}), pengaturan_kurang);
    }
    sql(d,
        "UPDATE pengaturan SET nilai = 'A4' WHERE kunci = 'kertas'; "
        "UPDATE pengaturan SET nilai = '' WHERE kunci = 'tempat_ttd'");
    // An empty signing place passes and is returned as it is, while the missing row two lines
    // below is refused.
    EXPECT_EQ(d.hasil("ambil_konteks", {{"tanggal", "2026-01-05"}})["pengaturan"]["tempat_ttd"], "");
    sql(d, "DELETE FROM pengaturan WHERE kunci = 'tempat_ttd'");
    EXPECT_EQ(d.galat("ambil_konteks", {{"tanggal", "2026-01-05"}}), pengaturan_kurang);

    // Earlier checks win over later ones: officials before settings, the
    // local government before officials, the school before the government.
    EXPECT_EQ(d.galat("ambil_konteks", {{"tanggal", "2023-12-31"}}),
              "Belum ada bendahara yang menjabat pada tanggal 2023-12-31. Periksa Master Data → Pejabat.");
    // Now the local government, the treasurer and the signing place are all missing at once, and
    // only the first in the order of checks is reported.
    sql(d, "DELETE FROM pemda");
    EXPECT_EQ(d.galat("ambil_konteks", {{"tanggal", "2023-12-31"}}), "Data pemda belum diisi.");
    sql(d, "DELETE FROM sekolah");
    EXPECT_EQ(d.galat("ambil_konteks", {{"tanggal", "2023-12-31"}}), "Profil sekolah belum diisi.");
    // With everything else missing too, the impossible month 13 is still what gets reported: the
    // date comes before any stored data.
    EXPECT_EQ(d.galat("ambil_konteks", {{"tanggal", "2023-13-01"}}), "Tanggal dokumen tidak sah.");
}

TEST(Cetak, TerkunciMenolakSemuaPerintah) {
    DbUji d;
    jalankan_setup(d);
    // Set only after the setup, whose commands would be refused too if the application were
    // already locked.
    d.keadaan().terkunci.kunci();
    const std::string terkunci = "Aplikasi terkunci. Masukkan PIN untuk membuka.";
    EXPECT_EQ(d.galat("catat_cetak", {{"data", json::array({catat("lap.bku", "BKU")})}}), terkunci);
    EXPECT_EQ(d.galat("riwayat_cetak_terbaru", {{"batas", 5}}), terkunci);
    // The lock is looked at before the date.
    EXPECT_EQ(d.galat("ambil_konteks", {{"tanggal", "bukan tanggal"}}), terkunci);
    // Unlocked again before counting; the refused catat_cetak call must not have left a row.
    d.keadaan().terkunci.buka();
    EXPECT_EQ(d.hitung("riwayat_cetak"), 0);
}
