// The settings store: each key's rule and stored form, the first fault in
// key order refusing the whole save, and one audit row per real change.
#include <gtest/gtest.h>

#include "repo/validasi.hpp"
#include "sekolah_contoh.hpp"

using namespace lumbira;
using namespace lumbira::uji::sekolah;
using uji::DbUji;
using uji::json;

// Drives the settings commands on DbUji databases and compares each answer with what reached the
// pengaturan table and the audit trail. A save is judged as a whole before anything is written, so
// a refusal must leave both tables as they were. Reads go through ambil_pengaturan, and direct SQL
// is kept for timestamps and audit rows, which that command does not return. The table in this
// first test gives every key its limits, while the later tests combine several keys in one save.
TEST(Pengaturan, AturanTiapKunci) {
    struct Kasus {
        const char* kunci;
        std::string nilai;
        const char* tersimpan;  // null: refused with pesan
        const char* pesan;
    };
    // 200 characters but 400 bytes. Its acceptance proves that the limit counts characters, and
    // the case with one more é proves that 201 is refused.
    const std::string huruf200 = [] {
        std::string s;
        for (int i = 0; i < 200; ++i) s += "\xC3\xA9";  // é, two bytes each
        return s;
    }();
    // 1004 bytes as sent, 1000 once trimmed. It passes, so the limit applies to the trimmed text,
    // while 1001 unpadded characters are refused.
    const std::string tembusan1000 = "  " + std::string(1000, 'x') + "  ";
    // A year is parsed and written back as a plain number, so " +02025 " becomes "2025", while a
    // double sign, a decimal point or an inner space is refused. The 20-digit year does not fit in
    // 64 bits and must give the ordinary message. When both pointers are null, the value is
    // accepted and expected back merely trimmed.
    const Kasus kasus[] = {
        {"kertas", " F4 ", "F4", nullptr},
        {"kertas", "A4", "A4", nullptr},
        {"kertas", "a4", nullptr, "Ukuran kertas tidak dikenal."},
        {"kertas", "A5", nullptr, "Ukuran kertas tidak dikenal."},
        {"tahun_aktif", "2000", "2000", nullptr},
        {"tahun_aktif", "2100", "2100", nullptr},
        {"tahun_aktif", " +02025 ", "2025", nullptr},
        {"tahun_aktif", "1999", nullptr, "Tahun anggaran tidak wajar."},
        {"tahun_aktif", "2101", nullptr, "Tahun anggaran tidak wajar."},
        {"tahun_aktif", "-", nullptr, "Tahun anggaran tidak wajar."},
        {"tahun_aktif", "+-2025", nullptr, "Tahun anggaran tidak wajar."},
        {"tahun_aktif", "2025.0", nullptr, "Tahun anggaran tidak wajar."},
        {"tahun_aktif", "20 25", nullptr, "Tahun anggaran tidak wajar."},
        {"tahun_aktif", "", nullptr, "Tahun anggaran tidak wajar."},
        {"tahun_aktif", "99999999999999999999", nullptr, "Tahun anggaran tidak wajar."},
        {"tempat_ttd", "   ", nullptr, "Isian wajib diisi."},
        {"tempat_ttd", std::string(500, 'W'), nullptr, nullptr},  // stored as sent
        {"sumber_dana", " BOSP Reguler ", "BOSP Reguler", nullptr},
        {"kop_korwil", "", "", nullptr},
        {"pengantar_kepada", huruf200, nullptr, nullptr},
        {"pengantar_kepada", huruf200 + "\xC3\xA9", nullptr, "Isian terlalu panjang (maks. 200 karakter)."},
        {"pengantar_cq", std::string(201, 'c'), nullptr, "Isian terlalu panjang (maks. 200 karakter)."},
        {"pengantar_tembusan", "  Kepala Dinas  \r\n\r\n Arsip \r\n", "Kepala Dinas\nArsip", nullptr},
        {"pengantar_tembusan", tembusan1000, nullptr, nullptr},
        {"pengantar_tembusan", std::string(1001, 'x'), nullptr, "Tembusan terlalu panjang."},
        {"Kertas", "A4", nullptr, "Pengaturan tidak dikenal."},
        {"warna", "biru", nullptr, "Pengaturan tidak dikenal."},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(std::string(k.kunci) + "=" + k.nilai.substr(0, 40));
        // A new database per case lets the counts below be absolute: 0 after a refusal, 1 after a
        // save.
        DbUji d;
        json data = {{k.kunci, k.nilai}};
        if (k.pesan) {
            EXPECT_EQ(d.galat("simpan_pengaturan", {{"data", data}}), k.pesan);
            EXPECT_EQ(d.hitung("pengaturan"), 0);
            EXPECT_EQ(riwayat_modul(d), 0);
        } else {
            EXPECT_EQ(d.hasil("simpan_pengaturan", {{"data", data}}), nullptr);
            // pangkas only strips the ends. The multi-line tembusan case therefore spells out its
            // stored form, since its inner lines are trimmed and blank ones dropped as well.
            std::string harap = k.tersimpan ? k.tersimpan : std::string(repo::validasi::pangkas(k.nilai));
            EXPECT_EQ(d.hasil("ambil_pengaturan")[k.kunci], harap);
            EXPECT_EQ(riwayat(d, "pengaturan"), 1);
        }
    }
}

TEST(Pengaturan, KesalahanPertamaMenurutKunciDanTidakAdaYangDitulis) {
    DbUji d;
    // An empty store answers with an empty object, not null, so a reader can look up keys without
    // a special case.
    EXPECT_EQ(d.hasil("ambil_pengaturan"), json::object());
    // "kertas" sorts before "tahun_aktif", whatever the payload's order.
    EXPECT_EQ(d.galat("simpan_pengaturan", {{"data", {{"tahun_aktif", "1"}, {"kertas", "B5"}}}}),
              "Ukuran kertas tidak dikenal.");
    // "kertas" is valid and sorts first, yet the zero count further down shows it was not written
    // before "zona" was refused.
    EXPECT_EQ(d.galat("simpan_pengaturan", {{"data", {{"kertas", "A4"}, {"zona", "WITA"}}}}),
              "Pengaturan tidak dikenal.");
    // A number is not converted to text here. Decoding the argument fails before the settings
    // rules are reached.
    EXPECT_EQ(d.galat("simpan_pengaturan", {{"data", {{"kertas", "A4"}, {"tahun_aktif", 2025}}}}),
              "invalid args `data` for command `simpan_pengaturan`: invalid type: integer `2025`, expected a "
              "string");
    EXPECT_EQ(d.galat("simpan_pengaturan", {{"data", json::array()}}),
              "invalid args `data` for command `simpan_pengaturan`: invalid type: sequence, expected a map");
    EXPECT_EQ(d.hitung("pengaturan"), 0);
    EXPECT_EQ(riwayat_modul(d), 0);
    // An empty map is a valid save that changes nothing.
    EXPECT_EQ(d.hasil("simpan_pengaturan", {{"data", json::object()}}), nullptr);
}

TEST(Pengaturan, NilaiSamaTidakMenambahRiwayat) {
    DbUji d;
    json data = {{"tempat_ttd", "Woha"}, {"kertas", "A4"}, {"tahun_aktif", "2025"}};
    d.hasil("simpan_pengaturan", {{"data", data}});
    EXPECT_EQ(riwayat(d, "pengaturan"), 3);
    sql(d, "UPDATE pengaturan SET diubah_pada = '2020-01-01T00:00:00Z'");  // audited too
    // Must be read after the UPDATE above, which adds audit rows of its own. Taken earlier, the
    // baseline would be too low.
    auto audit = riwayat(d, "pengaturan");
    // " A4 " trims to the stored "A4" and counts as unchanged, so only the move from 2025 to 2026
    // adds a row. The backdated timestamps then show which row was really written.
    d.hasil("simpan_pengaturan", {{"data", {{"kertas", " A4 "}, {"tahun_aktif", "2026"}}}});
    EXPECT_EQ(riwayat(d, "pengaturan"), audit + 1);
    EXPECT_EQ(kolom(d, "SELECT diubah_pada FROM pengaturan WHERE kunci = 'kertas'"), "2020-01-01T00:00:00Z");
    EXPECT_NE(kolom(d, "SELECT diubah_pada FROM pengaturan WHERE kunci = 'tahun_aktif'"), "2020-01-01T00:00:00Z");
    auto h = d.panggil("ambil_pengaturan");
    // Comparing the raw text also pins the key order and the year being a string. "tempat_ttd" was
    // not in the second save and must survive it.
    EXPECT_EQ(h.teks, R"({"kertas":"A4","tahun_aktif":"2026","tempat_ttd":"Woha"})");
    // The newest audit row for the key holds the value before the change, 2025, under the name
    // "nilai".
    EXPECT_EQ(kolom(d,
                    "SELECT data_lama FROM riwayat_perubahan WHERE id_baris = 'tahun_aktif' "
                    "ORDER BY id DESC LIMIT 1"),
              R"({"nilai":"2025"})");
}
