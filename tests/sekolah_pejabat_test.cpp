// Officials and their periods of office: the holder in force on a date,
// start-date clashes, corrections that keep the role, and the rule that
// the only school head or treasurer cannot be deleted.
#include <gtest/gtest.h>

#include "repo/pejabat.hpp"
#include "sekolah_contoh.hpp"

using namespace lumbira;
using namespace lumbira::uji::sekolah;
using uji::DbUji;
using uji::json;

namespace {

// Checks who holds an office on a given date and which changes to the list of officials are
// refused. A record carries only a start date, so a term lasts until the next holder of the same
// role begins. Tests add officials with tambah, which returns the new id, or 0 after recording a
// failure, and then use the commands; the lookup by date is called directly on a connection. After
// refusals the row or audit counts must stay as they were.
std::int64_t tambah(DbUji& d, const json& p) {
    auto h = d.panggil("tambah_pejabat", {{"data", p}});
    EXPECT_TRUE(h.sukses) << h.teks;
    return h.sukses ? h.nilai.get<std::int64_t>() : 0;
}

}  // namespace

TEST(Pejabat, PemegangBerlakuPadaTanggal) {
    DbUji d;
    tambah(d, pejabat("ketua_komite", "A", "2023-01-01"));
    auto b = tambah(d, pejabat("ketua_komite", "B", "2024-07-01"));
    tambah(d, pejabat("bendahara", "C", "2020-01-01"));
    struct Kasus {
        const char* tanggal;
        const char* nama;  // empty: nobody in office
    };
    // The start day itself counts: A is in office up to 2024-06-30 and B from 2024-07-01, with no
    // end after that. On 2022-12-31 the treasurer C is already serving, but must not be returned
    // for another role.
    const Kasus kasus[] = {
        {"2022-12-31", ""}, {"2023-01-01", "A"}, {"2024-06-30", "A"}, {"2024-07-01", "B"}, {"2030-01-01", "B"}};
    auto k = d.koneksi();
    for (const auto& c : kasus) {
        SCOPED_TRACE(c.tanggal);
        // The result has two layers: the outer one tells whether the query worked, the inner one
        // is empty when nobody was in office.
        auto r = repo::pejabat::cari_pejabat_berlaku(*k, "ketua_komite", c.tanggal);
        ASSERT_TRUE(r) << r.error().pesan();
        if (*c.nama) {
            ASSERT_TRUE(r->has_value());
            EXPECT_EQ((*r)->nama, c.nama);
        } else {
            EXPECT_FALSE(r->has_value());
        }
    }
    auto r = repo::pejabat::cari_pejabat_berlaku(*k, "ketua_komite", "2025-01-01");
    ASSERT_TRUE(r && *r);
    EXPECT_EQ((*r)->id, b);
    EXPECT_EQ((*r)->nip, std::nullopt);
    EXPECT_EQ((*r)->jabatan, "Jabatan B");
}

TEST(Pejabat, AturanPesan) {
    struct Kasus {
        json ubah;
        const char* pesan;
    };
    // Each case replaces some fields of a valid school head. Messages use the label of the sent
    // role, or plain "pejabat" when the role is unknown, and roles must match exactly, including
    // case. The refused nip has 17 digits, February 30 does not exist, and a date with a leading
    // space is refused, not trimmed.
    const Kasus kasus[] = {
        {{{"nip", "19800101 200501.1-001"}}, ""},
        {{{"nip", "   "}}, ""},
        {{{"peran", "bendahara"}, {"nip", "19800101200501100"}}, "NIP bendahara harus 18 digit angka."},
        {{{"peran", "Bendahara"}, {"nama", " "}},
         "Peran pejabat tidak dikenal: \"Bendahara\".\nNama pejabat wajib diisi."},
        {{{"peran", "kepala sekolah"}}, "Peran pejabat tidak dikenal: \"kepala sekolah\"."},
        {{{"nama", ""}, {"jabatan", " "}, {"berlakuMulai", "2024-02-30"}},
         "Nama pimpinan satuan pendidikan wajib diisi.\nJabatan pimpinan satuan pendidikan wajib diisi.\n"
         "Tanggal mulai menjabat pimpinan satuan pendidikan bukan tanggal yang benar."},
        {{{"peran", "ppk_skpd"}, {"berlakuMulai", " 2024-01-01"}},
         "Tanggal mulai menjabat PPK-SKPD bukan tanggal yang benar."},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.ubah.dump());
        DbUji d;
        json p = pejabat("kepala_sekolah", "Siti", "2024-01-01");
        // Only the keys named in the case are overwritten, so a message can come only from those
        // fields.
        p.update(k.ubah);
        if (*k.pesan) {
            EXPECT_EQ(d.galat("tambah_pejabat", {{"data", p}}), k.pesan);
            EXPECT_EQ(d.hitung("pejabat"), 0);
            EXPECT_EQ(riwayat_modul(d), 0);
        } else {
            tambah(d, p);
            EXPECT_EQ(riwayat(d, "pejabat"), 1);
        }
    }
    DbUji d;
    tambah(d, pejabat("bendahara", "Budi", "2024-01-01", " 1980.0101-2005 011 001 "));
    tambah(d, pejabat("pengurus_barang", "Ani", "2024-01-01", "  "));
    auto daftar = d.hasil("daftar_pejabat");
    // Separators are dropped before storage, leaving 18 digits; the blank nip of the second
    // official is stored as null.
    EXPECT_EQ(daftar[0]["nip"], "198001012005011001");
    EXPECT_EQ(daftar[1]["nip"], nullptr);
}

TEST(Pejabat, BentrokTanggalMulai) {
    DbUji d;
    auto a = tambah(d, pejabat("kepala_sekolah", "A", "2024-01-01"));
    auto b = tambah(d, pejabat("kepala_sekolah", "B", "2025-01-01"));
    tambah(d, pejabat("bendahara", "C", "2024-01-01"));  // other role, same date: fine
    // A clash needs the same role and the same start date, which is why the treasurer above could
    // be added.
    EXPECT_EQ(d.galat("tambah_pejabat", {{"data", pejabat("kepala_sekolah", "D", "2024-01-01")}}),
              "Sudah ada pimpinan satuan pendidikan yang mulai menjabat pada tanggal 2024-01-01.");
    // Moving B onto A's date must be refused just like adding a new holder there, and without an
    // audit row.
    json ubah = pejabat("kepala_sekolah", "B baru", "2024-01-01");
    ubah["id"] = b;
    auto audit = riwayat(d, "pejabat");
    EXPECT_EQ(d.galat("ubah_pejabat", {{"data", ubah}}),
              "Sudah ada pimpinan satuan pendidikan yang mulai menjabat pada tanggal 2024-01-01.");
    EXPECT_EQ(riwayat(d, "pejabat"), audit);
    // Keeping its own date is no clash.
    ubah = pejabat("kepala_sekolah", "  A. Rahman ", "2024-01-01", "198001012005011001");
    ubah["id"] = a;
    EXPECT_EQ(d.hasil("ubah_pejabat", {{"data", ubah}}), nullptr);
    EXPECT_EQ(riwayat(d, "pejabat"), audit + 1);
    auto daftar = d.hasil("daftar_pejabat");
    // The treasurer is listed first, then school heads from the newest start date: B of 2025, then
    // A of 2024 at index 2.
    EXPECT_EQ(daftar[2]["nama"], "A. Rahman");
}

TEST(Pejabat, UbahTidakMengubahPeran) {
    DbUji d;
    auto a = tambah(d, pejabat("bendahara", "A", "2024-01-01"));
    json p = pejabat("pengurus_barang", "A", "2024-01-01");
    EXPECT_EQ(d.galat("ubah_pejabat", {{"data", p}}), "Data pejabat tidak dikenal.");
    p["nama"] = "";  // the missing id is reported alone
    EXPECT_EQ(d.galat("ubah_pejabat", {{"data", p}}), "Data pejabat tidak dikenal.");
    p = pejabat("pengurus_barang", "A", "2024-01-01");
    p["id"] = a;
    // The id exists but belongs to a treasurer. A different role is answered as not found, the
    // same as the unknown id below, and the stored role stays.
    EXPECT_EQ(d.galat("ubah_pejabat", {{"data", p}}), "Data pejabat tidak ditemukan.");
    p["id"] = a + 100;
    p["peran"] = "bendahara";
    EXPECT_EQ(d.galat("ubah_pejabat", {{"data", p}}), "Data pejabat tidak ditemukan.");
    EXPECT_EQ(d.hasil("daftar_pejabat")[0]["peran"], "bendahara");
    // The one audit row comes from the add; none of the refused changes left one.
    EXPECT_EQ(riwayat(d, "pejabat"), 1);
}

TEST(Pejabat, HapusTidakMeninggalkanKepalaAtauBendaharaKosong) {
    DbUji d;
    // Starting in the future does not matter: it is still the only one.
    auto kepala = tambah(d, pejabat("kepala_sekolah", "A", "2099-01-01"));
    auto bendahara = tambah(d, pejabat("bendahara", "B", "2024-01-01"));
    auto komite = tambah(d, pejabat("ketua_komite", "C", "2024-01-01"));
    auto audit = riwayat_modul(d);
    EXPECT_EQ(d.galat("hapus_pejabat", {{"id", kepala}}),
              "Data pimpinan satuan pendidikan tidak bisa dihapus karena hanya satu-satunya. Perbaiki datanya, atau "
              "catat pejabat pengganti dulu.");
    EXPECT_EQ(d.galat("hapus_pejabat", {{"id", bendahara}}),
              "Data bendahara tidak bisa dihapus karena hanya satu-satunya. Perbaiki datanya, atau catat pejabat "
              "pengganti dulu.");
    EXPECT_EQ(d.galat("hapus_pejabat", {{"id", 999}}), "Data pejabat tidak ditemukan.");
    EXPECT_EQ(riwayat_modul(d), audit);
    EXPECT_EQ(d.hasil("hapus_pejabat", {{"id", komite}}), nullptr);
    // Three adds and one delete make 4, so the refused deletions wrote nothing.
    EXPECT_EQ(riwayat(d, "pejabat"), 4);

    // With a second school head recorded, the first can be deleted. That leaves D as the only one,
    // so D is now protected in turn.
    auto kedua = tambah(d, pejabat("kepala_sekolah", "D", "2024-01-01"));
    EXPECT_EQ(d.hasil("hapus_pejabat", {{"id", kepala}}), nullptr);
    EXPECT_NE(d.galat("hapus_pejabat", {{"id", kedua}}), "");
    // The treasurer and D remain.
    EXPECT_EQ(d.hitung("pejabat"), 2);
    EXPECT_EQ(d.galat("hapus_pejabat", {{"id", "7"}}),
              "invalid args `id` for command `hapus_pejabat`: invalid type: string \"7\", expected i64");
}

TEST(Pejabat, DaftarUrutPeranLaluTerbaru) {
    DbUji d;
    EXPECT_EQ(d.hasil("daftar_pejabat"), json::array());
    tambah(d, pejabat("kepala_sekolah", "K1", "2020-01-01"));
    tambah(d, pejabat("kepala_sekolah", "K2", "2024-01-01"));
    tambah(d, pejabat("bendahara_skpd", "S", "2024-01-01"));
    tambah(d, pejabat("bendahara", "B", "2021-01-01"));
    auto h = d.panggil("daftar_pejabat");
    std::vector<std::string> nama;
    for (const auto& p : h.nilai) nama.push_back(p["nama"]);
    // Roles come in alphabetical order here, not in the order of adding, and within a role the
    // later start date comes first, so K2 precedes K1.
    EXPECT_EQ(nama, (std::vector<std::string>{"B", "S", "K2", "K1"}));
    // Key order is read from the raw text, while values are checked on the parsed answer.
    auto pertama = perintah::ojson::parse(h.teks)[0];
    EXPECT_EQ(urutan_kunci(pertama.dump()),
              (std::vector<std::string>{"id", "peran", "nama", "nip", "jabatan", "berlakuMulai"}));
    EXPECT_TRUE(h.nilai[0]["id"].is_number_integer());
}

TEST(Pejabat, LabelPeran) {
    using repo::pejabat::label_peran_pejabat;
    EXPECT_EQ(label_peran_pejabat("kepala_sekolah"), "pimpinan satuan pendidikan");
    EXPECT_EQ(label_peran_pejabat("kuasa_bud"), "kuasa BUD");
    // The trailing space makes the role unknown, so the general word is returned instead of an
    // error.
    EXPECT_EQ(label_peran_pejabat("bendahara "), "pejabat");
}
