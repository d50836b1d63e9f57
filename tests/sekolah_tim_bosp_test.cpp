// The BOSP team decree: tidy multi-line texts, the rule messages in order,
// and members rewritten in list order on every save.
#include <gtest/gtest.h>

#include "repo/tim_bosp.hpp"
#include "sekolah_contoh.hpp"

using namespace lumbira;
using namespace lumbira::uji::sekolah;
using uji::DbUji;
using uji::json;

namespace {

// Drives the simpan_tim_bosp and ambil_tim_bosp commands through a DbUji database, and the text
// tidier directly. sk_sah and anggota build an input that the save accepts, and the cases then
// patch or replace parts of it. Each rule case opens its own DbUji, so its row counts start from
// zero. The last test shares one database across all its steps, so the order of its saves and
// reads matters.
json anggota(const char* nama, const char* jabatan, const json& nip = nullptr) {
    return {{"nama", nama}, {"nip", nip}, {"unsur", nullptr}, {"jabatanTim", jabatan}};
}

// Some values are untidy on purpose: blanks around nomorSk, CRLF endings and an empty line in
// menimbang. The read-back test depends on them to show that the stored text is tidied.
json sk_sah() {
    return {{"tahun", 2025},
            {"nomorSk", " 421/12/SD/2025 "},
            {"tanggalSk", "2025-01-06"},
            {"menimbang", "  a. bahwa perlu dibentuk tim  \r\n\r\n b. bahwa ... \r\n"},
            {"mengingat", "UU 20/2003"},
            {"memperhatikan", nullptr},
            {"tugas", "Menyusun RKAS"},
            {"anggota", json::array({anggota("Siti", "Penanggung jawab"), anggota("Budi", "Bendahara"),
                                     anggota("Cici", "Anggota")})}};
}

}  // namespace

TEST(TimBosp, RapikanTeksBaris) {
    using repo::tim_bosp::rapikan_teks_baris;
    EXPECT_EQ(rapikan_teks_baris("  satu  \r\n\r\n  dua\r\n"), "satu\ndua");
    // Text made of whitespace alone becomes empty, with no line breaks left over.
    EXPECT_EQ(rapikan_teks_baris(" \n \n\t"), "");
    EXPECT_EQ(rapikan_teks_baris("dua  kata"), "dua  kata");
    // A lone carriage return inside a line is neither a line break nor trimmed.
    EXPECT_EQ(rapikan_teks_baris("a\rb\n"), "a\rb");
}

TEST(TimBosp, AturanPesan) {
    struct Kasus {
        json ubah;
        const char* pesan;
    };
    // An empty pesan means the save must succeed. The 2024 leap day passes although tahun stays
    // 2025, so the decree date need not fall in the budget year. Several faults come back in one
    // message joined by newlines, and member rows count from 1. The NIP case has 17 digits once
    // its blank is ignored, one short of 18.
    const Kasus kasus[] = {
        {{{"tahun", 2000}}, ""},
        {{{"tahun", 2100}}, ""},
        {{{"tahun", 1999}}, "Tahun anggaran tidak sah."},
        {{{"tanggalSk", "2024-02-29"}}, ""},
        {{{"tanggalSk", "2025-02-29"}}, "Tanggal SK bukan tanggal yang benar."},
        {{{"tanggalSk", "   "}}, ""},
        {{{"tugas", " "}, {"anggota", json::array()}},
         "Tugas Tim BOSP wajib diisi.\nIsi minimal satu anggota Tim BOSP."},
        {{{"menimbang", ""}, {"mengingat", "\n"}}, "Menimbang wajib diisi.\nMengingat wajib diisi."},
        {{{"anggota", json::array({anggota("A", "X"), anggota(" ", "Y"), anggota("C", "Z")})}},
         "Anggota baris 2: nama wajib diisi."},
        {{{"anggota", json::array({anggota("A", " ", "1234567890123456 7")})}},
         "Anggota baris 1: jabatan dalam tim wajib diisi.\nNIP anggota baris 1 harus 18 digit angka."},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.ubah.dump());
        DbUji d;
        json data = sk_sah();
        // update replaces whole top-level keys, so a case that sets anggota drops the three
        // default members.
        data.update(k.ubah);
        if (*k.pesan) {
            EXPECT_EQ(d.galat("simpan_tim_bosp", {{"data", data}}), k.pesan);
            EXPECT_EQ(d.hitung("tim_bosp"), 0);
            EXPECT_EQ(riwayat_modul(d), 0);
        } else {
            EXPECT_EQ(d.hasil("simpan_tim_bosp", {{"data", data}}), nullptr);
            EXPECT_EQ(d.hitung("tim_bosp"), 1);
        }
    }
}

TEST(TimBosp, SimpanUlangMenggantiAnggota) {
    DbUji d;
    EXPECT_EQ(d.hasil("ambil_tim_bosp", {{"tahun", 2025}}), nullptr);
    // Saving refuses a year this early, but reading it just finds nothing.
    EXPECT_EQ(d.hasil("ambil_tim_bosp", {{"tahun", 1500}}), nullptr);
    d.hasil("simpan_tim_bosp", {{"data", sk_sah()}});
    EXPECT_EQ(riwayat(d, "tim_bosp"), 1);
    EXPECT_EQ(riwayat(d, "tim_bosp_anggota"), 3);
    // Backdating makes the new timestamp visible even if both saves happen within the same
    // instant.
    sql(d, "UPDATE tim_bosp SET diubah_pada = '2020-01-01T00:00:00Z'");

    json kedua = sk_sah();
    kedua["nomorSk"] = nullptr;
    kedua["memperhatikan"] = " \n  \n";
    // Cici moves from third to first and Budi is left out, so leftover rows or old positions would
    // show up below.
    kedua["anggota"] = json::array({anggota(" Cici ", " Ketua ", "19800101.200501.1.001"), anggota("Siti", "Anggota")});
    kedua["anggota"][1]["unsur"] = " Komite ";
    d.hasil("simpan_tim_bosp", {{"data", kedua}});
    EXPECT_NE(kolom(d, "SELECT diubah_pada FROM tim_bosp"), "2020-01-01T00:00:00Z");
    EXPECT_EQ(kolom(d,
                    "SELECT group_concat(urutan || ':' || nama, ',') FROM "
                    "(SELECT urutan, nama FROM tim_bosp_anggota ORDER BY urutan)"),
              "1:Cici,2:Siti");

    auto h = d.panggil("ambil_tim_bosp", {{"tahun", 2025}});
    EXPECT_EQ(
        h.nilai,
        json({{"tahun", 2025},
              {"nomorSk", nullptr},
              {"tanggalSk", "2025-01-06"},
              {"menimbang", "a. bahwa perlu dibentuk tim\nb. bahwa ..."},
              {"mengingat", "UU 20/2003"},
              {"memperhatikan", nullptr},
              {"tugas", "Menyusun RKAS"},
              {"anggota",
               json::array(
                   {{{"nama", "Cici"}, {"nip", "198001012005011001"}, {"unsur", nullptr}, {"jabatanTim", "Ketua"}},
                    {{"nama", "Siti"}, {"nip", nullptr}, {"unsur", "Komite"}, {"jabatanTim", "Anggota"}}})}}));
    // Comparing json values ignores key order, so the raw reply is parsed again to check it.
    auto o = perintah::ojson::parse(h.teks);
    EXPECT_EQ(urutan_kunci(o.dump()), (std::vector<std::string>{"tahun", "nomorSk", "tanggalSk", "menimbang",
                                                                "mengingat", "memperhatikan", "tugas", "anggota"}));
    EXPECT_EQ(urutan_kunci(o["anggota"][0].dump()), (std::vector<std::string>{"nama", "nip", "unsur", "jabatanTim"}));
    EXPECT_EQ(d.hasil("ambil_tim_bosp", {{"tahun", 2024}}), nullptr);
    // A missing field is refused with a message about the command's arguments, not with one of the
    // rule messages.
    EXPECT_EQ(d.galat("simpan_tim_bosp", {{"data", {{"tahun", 2025}}}}),
              "invalid args `data` for command `simpan_tim_bosp`: missing field `menimbang`");
}
