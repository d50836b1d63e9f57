// The RKAS through the dispatcher: the golden two-stage plan of
// tests/data/rkas-emas.json previews clean, saves, lists, locks and is
// replaced; every preview check gives its exact text; a failed save
// stores nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "bantuan.hpp"

using namespace lumbira;
using perintah::json;
using perintah::ojson;

namespace {

// Drives the RKAS commands end to end on a database that the fixture prepares for each test: a
// school and a source of funds that agree with the golden plan's header, and the plan itself in
// emas. Tests copy emas, change a few fields, and compare what preview, save, list and detail
// answer. Amounts are repeated in headings and receipts, so selaraskan recomputes those after a
// change when only one fault should show. Around failed saves, jumlah_baris is taken before and
// after to show that nothing was kept.
constexpr std::int64_t TOTAL_EMAS = 29675000;

// The path starts from LUMBIRA_SUMBER, so the working directory does not matter. A file that
// cannot be opened gives empty text, which fails in the parse.
json baca_emas() {
    std::ifstream f(LUMBIRA_SUMBER "/tests/data/rkas-emas.json");
    std::stringstream ss;
    ss << f.rdbuf();
    return json::parse(ss.str());
}

// Subtotals and the receipt follow the items again after a change.
void selaraskan(json& d) {
    std::int64_t total = 0;
    for (const auto& it : d["item"]) total += it["jumlah"].get<std::int64_t>();
    for (auto& j : d["judul"]) {
        std::string kode = j["kode"];
        std::int64_t jumlah = 0;
        // One slot per stage, taken from the plan's own jumlahTahap.
        std::vector<std::int64_t> alokasi(d["jumlahTahap"].get<std::size_t>(), 0);
        for (const auto& it : d["item"]) {
            std::string kk = it["kodeKegiatan"];
            // A heading covers items at its own code or below it. The added dot makes the prefix
            // stop at a whole part: "07.12" takes in "07.12.01", but "0" does not.
            if (kk != kode && !kk.starts_with(kode + ".")) continue;
            jumlah += it["jumlah"].get<std::int64_t>();
            // Both bounds are needed, because a test may give an item fewer or more allotments
            // than the plan has stages.
            for (std::size_t t = 0; t < alokasi.size() && t < it["alokasi"].size(); ++t)
                alokasi[t] += it["alokasi"][t].get<std::int64_t>();
        }
        j["jumlah"] = jumlah;
        j["alokasi"] = alokasi;
    }
    // The whole total goes into the first receipt row, so this suits a plan with a single receipt,
    // as the golden one has.
    d["penerimaan"][0]["jumlah"] = total;
}

// Returns a reference into d, so callers edit the plan in place. An unknown number throws, which
// makes a mistyped one fail the test instead of changing nothing.
json& item_no(json& d, int no) {
    for (auto& it : d["item"])
        if (it["noUrut"] == no) return it;
    throw std::runtime_error("tidak ada item " + std::to_string(no));
}

// Headings and items are numbered in one run, with heading 3 ahead of item 4 and heading 23 ahead
// of item 24, so the number alone does not tell which list to look in.
json& judul_no(json& d, int no) {
    for (auto& j : d["judul"])
        if (j["noUrut"] == no) return j;
    throw std::runtime_error("tidak ada judul " + std::to_string(no));
}

// GoogleTest builds a new fixture object for each test, so changes to d or emas do not reach the
// next one.
class Rkas : public ::testing::Test {
protected:
    void SetUp() override {
        auto k = d.koneksi();
        // The NPSN has to equal the one in the plan's header, or previews would report another
        // school's file. A fatal failure in SetUp also keeps the test body from running.
        ASSERT_TRUE(
            k->jalankan("INSERT INTO sekolah (id, npsn, nama, bentuk, status, alamat, kecamatan, kabupaten, "
                        "provinsi) VALUES (1, '20231001', 'SD Negeri Emas 1', 'SD', 'negeri', "
                        "'Jl. Merdeka No. 1', 'Emas', 'Kabupaten Emas', 'Emas Raya')"));
        k.lepas();
        // pagu equals the golden total and tahun equals the plan's year. With another ceiling the
        // preview would carry a warning and the clean result expected below would not hold.
        auto h = d.panggil("simpan_sumber_dana", {{"data",
                                                   {{"tahun", 2026},
                                                    {"nama", "BOS Reguler"},
                                                    {"jenis", "bos"},
                                                    {"skema", "reguler"},
                                                    {"pagu", TOTAL_EMAS},
                                                    {"saldoAwalTunai", 0},
                                                    {"saldoAwalBank", 0}}}});
        ASSERT_TRUE(h.sukses) << h.teks;
        sumber_id = h.nilai;
        emas = baca_emas();
        // The id is known only once the source of funds is stored, so it is written over whatever
        // the file holds.
        emas["sumberDanaId"] = sumber_id;
    }

    // For plans that the command is expected to accept, with or without findings.
    json pratinjau(const json& data) { return d.hasil("pratinjau_rkas", {{"data", data}}); }
    // Puts two kinds of refusal into one list: the findings of a preview that ran, or a single
    // entry marked "(gagal)" when the call itself failed. That lets one table of cases expect
    // either.
    std::vector<std::string> galat(const json& data) {
        auto p = d.panggil("pratinjau_rkas", {{"data", data}});
        if (!p.sukses) return {"(gagal) " + p.galat()};
        return p.nilai["galat"].get<std::vector<std::string>>();
    }

    // Row counts of every table, the audit trail included.
    std::map<std::string, std::int64_t> jumlah_baris() {
        // The names come from the schema, so a table added later is counted without a change here.
        std::vector<std::string> tabel;
        {
            auto k = d.koneksi();
            auto st = k->siapkan("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
            while (*st->langkah()) tabel.push_back(st->teks(0));
        }
        std::map<std::string, std::int64_t> hasil;
        // Only counts are kept, so a row changed in place does not show by itself; the audit
        // table's count is what can give it away.
        for (const auto& t : tabel) hasil[t] = d.hitung(t);
        return hasil;
    }

    uji::DbUji d;
    std::int64_t sumber_id = 0;
    json emas;
};

}  // namespace

TEST_F(Rkas, EmasDariPratinjauSampaiDiganti) {
    auto p = d.panggil("pratinjau_rkas", {{"data", emas}});
    ASSERT_TRUE(p.sukses) << p.teks;
    // The raw text is compared, which fixes the order of the keys and rules out extra ones.
    EXPECT_EQ(p.teks, R"({"galat":[],"peringatan":[],"menggantikan":false})");

    auto id = d.hasil("simpan_rkas", {{"data", emas}}).get<std::int64_t>();
    EXPECT_EQ(d.hitung("rkas_item"), 9);
    EXPECT_EQ(d.hitung("rkas_judul"), 15);
    // Nine items times two stages. An allotment of zero has its row too, as the second item shows
    // further down.
    EXPECT_EQ(d.hitung("rkas_alokasi"), 18);

    auto daftar = d.panggil("daftar_rkas", {{"tahun", 2026}});
    ASSERT_TRUE(daftar.sukses) << daftar.teks;
    // ojson keeps the keys in the order they were written, which the comparison of kunci relies
    // on; json would sort them.
    auto ringkas = ojson::parse(daftar.teks);
    ASSERT_EQ(ringkas.size(), 1u);
    std::vector<std::string> kunci;
    for (auto it = ringkas[0].begin(); it != ringkas[0].end(); ++it) kunci.push_back(it.key());
    EXPECT_EQ(kunci, (std::vector<std::string>{"id", "sumberDanaId", "namaSumberDana", "tahun", "jenis", "tahapDokumen",
                                               "jumlahTahap", "tempatDokumen", "tanggalDokumen", "namaFile", "terkunci",
                                               "jumlahItem", "total", "totalPerTahap", "dibuatPada"}));
    EXPECT_EQ(ringkas[0]["id"], id);
    EXPECT_EQ(ringkas[0]["namaSumberDana"], "BOS Reguler");
    EXPECT_EQ(ringkas[0]["tahapDokumen"], "I dan II");
    EXPECT_EQ(ringkas[0]["tempatDokumen"], "Emas");
    EXPECT_EQ(ringkas[0]["tanggalDokumen"], "2026-01-15");
    EXPECT_EQ(ringkas[0]["terkunci"], false);
    EXPECT_EQ(ringkas[0]["jumlahItem"], 9);
    EXPECT_EQ(ringkas[0]["total"], TOTAL_EMAS);
    // The two stages add up to the plan's total: 15,325,000 + 14,350,000 = 29,675,000.
    EXPECT_EQ(ringkas[0]["totalPerTahap"], ojson({15325000, 14350000}));
    // A year without plans gives an empty list, not an error.
    EXPECT_EQ(d.hasil("daftar_rkas", {{"tahun", 2025}}), json::array());

    auto detail_h = d.panggil("detail_rkas", {{"id", id}});
    ASSERT_TRUE(detail_h.sukses) << detail_h.teks;
    auto detail = json::parse(detail_h.teks);
    EXPECT_EQ(detail["penerimaan"], json::parse(R"([{"kode":"4.3.1.01","uraian":"BOSP Reguler","jumlah":29675000}])"));
    ASSERT_EQ(detail["judul"].size(), 15u);
    // The whole object is compared, so this also shows that a heading comes back without
    // subtotals.
    EXPECT_EQ(detail["judul"][2], json({{"kode", "02.02.01"},
                                        {"nama",
                                         "Kegiatan Pemberdayaan Perpustakaan Terutama untuk Pengembangan Minat "
                                         "Baca Peserta Didik"},
                                        {"noUrut", 3}}));
    ASSERT_EQ(detail["item"].size(), 9u);
    // Position and number differ because headings use up numbers: the fourth item is No. 10. Its
    // amount is 12.5 × 52,000 = 650,000, split evenly over the stages.
    auto kertas = detail["item"][3];
    EXPECT_EQ(kertas["noUrut"], 10);
    EXPECT_EQ(kertas["kodeRekening"], "5.1.02.01.01.0025");
    EXPECT_EQ(kertas["namaRekening"], "Belanja Alat/Bahan untuk Kegiatan Kantor- Kertas dan Cover");
    EXPECT_EQ(kertas["volume"], 12.5);
    EXPECT_EQ(kertas["satuan"], "Rim");
    EXPECT_EQ(kertas["alokasi"], json({325000, 325000}));
    // A whole quantity is written with its fraction.
    EXPECT_NE(detail_h.teks.find(R"("volume":40.0,"satuan":"Eksemplar")"), std::string::npos);
    EXPECT_EQ(detail["item"][1]["alokasi"], json({750000, 0}));

    // Locked: neither replaced nor deleted.
    EXPECT_TRUE(d.panggil("kunci_rkas", {{"id", id}, {"kunci", true}}).sukses);
    // Locking a locked plan succeeds and changes nothing: the audit trail read at the end holds
    // one "ubah" for the lock and one for the unlock.
    EXPECT_TRUE(d.panggil("kunci_rkas", {{"id", id}, {"kunci", true}}).sukses);
    auto ganti = emas;
    // A different digest makes this count as another file; with the old one the save after
    // unlocking would be refused as a repeat.
    ganti["sha256"] = std::string(64, 'b');
    ganti["namaFile"] = "RKAS_Tahap_I_II_2026_SDN_Emas_1_revisi.pdf";
    // Item 24 goes from 18,000,000 to 11 × 1,500,000 = 16,500,000, all of it taken from stage two.
    // The total drops to 28,175,000 and stage two to 12,850,000.
    item_no(ganti, 24)["volume"] = 11;
    item_no(ganti, 24)["jumlah"] = 16500000;
    item_no(ganti, 24)["alokasi"] = {9000000, 7500000};
    selaraskan(ganti);
    const std::string pesan_kunci =
        "RKAS \"BOS Reguler\" tahun 2026 sudah ada dan dikunci. Buka kuncinya dulu bila memang ingin menggantinya.";
    EXPECT_EQ(galat(ganti), std::vector<std::string>{pesan_kunci});
    // The unchanged file is also a repeat, yet only the lock is reported, so the lock is the
    // finding that wins.
    EXPECT_EQ(galat(emas), std::vector<std::string>{pesan_kunci});
    EXPECT_EQ(d.galat("simpan_rkas", {{"data", ganti}}), pesan_kunci);
    EXPECT_EQ(d.galat("hapus_rkas", {{"id", id}}),
              "RKAS ini sudah dikunci. Buka kuncinya dulu bila memang ingin menghapus.");
    EXPECT_EQ(d.hasil("detail_rkas", {{"id", id}})["ringkas"]["terkunci"], true);

    // Unlocked: the same file again is refused, a changed one replaces it.
    EXPECT_TRUE(d.panggil("kunci_rkas", {{"id", id}, {"kunci", false}}).sukses);
    EXPECT_EQ(d.galat("simpan_rkas", {{"data", emas}}), "File RKAS ini sudah diimport sebelumnya.");
    auto pg = pratinjau(ganti);
    EXPECT_EQ(pg["galat"], json::array());
    // Neither warning stops a save: the same data is stored just below. The second one appears
    // because the ceiling stayed at 29,675,000 while the total fell.
    EXPECT_EQ(pg["peringatan"],
              json({"RKAS \"BOS Reguler\" yang lama akan diganti dengan isi file ini.",
                    "Pagu sumber dana \"BOS Reguler\" Rp 29.675.000, sedangkan total RKAS Rp 28.175.000."}));
    EXPECT_EQ(pg["menggantikan"], true);
    auto id_baru = d.hasil("simpan_rkas", {{"data", ganti}}).get<std::int64_t>();
    // Replacing deletes the old plan and inserts a new one, so ids held from before are no longer
    // valid.
    EXPECT_NE(id_baru, id);
    EXPECT_EQ(d.galat("detail_rkas", {{"id", id}}), "RKAS tidak ditemukan.");
    auto baru = d.hasil("daftar_rkas", {{"tahun", 2026}});
    ASSERT_EQ(baru.size(), 1u);
    EXPECT_EQ(baru[0]["total"], 28175000);
    EXPECT_EQ(baru[0]["totalPerTahap"], json({15325000, 12850000}));
    EXPECT_EQ(baru[0]["terkunci"], false);
    EXPECT_EQ(d.hitung("rkas_item"), 9);
    // Its items are new rows too: no id of the old plan's items comes back.
    std::set<std::int64_t> item_lama;
    // detail was read before the replacement, which is why the old item ids are still at hand.
    for (const auto& it : detail["item"]) item_lama.insert(it["id"].get<std::int64_t>());
    auto detail_baru = d.hasil("detail_rkas", {{"id", id_baru}});
    ASSERT_EQ(detail_baru["item"].size(), 9u);
    for (const auto& it : detail_baru["item"])
        EXPECT_FALSE(item_lama.contains(it["id"].get<std::int64_t>())) << it["noUrut"];

    // The audit trail has the head rows only: insert, lock, unlock, delete, insert.
    {
        auto k = d.koneksi();
        auto st = k->siapkan("SELECT aksi FROM riwayat_perubahan WHERE tabel = 'rkas' ORDER BY id");
        std::vector<std::string> aksi;
        while (*st->langkah()) aksi.push_back(st->teks(0));
        EXPECT_EQ(aksi, (std::vector<std::string>{"tambah", "ubah", "ubah", "hapus", "tambah"}));
    }
    EXPECT_TRUE(d.panggil("hapus_rkas", {{"id", id_baru}}).sukses);
    // Deleting the head takes its items and their allotments with it.
    EXPECT_EQ(d.hitung("rkas_item"), 0);
    EXPECT_EQ(d.hitung("rkas_alokasi"), 0);
    for (const char* perintah : {"hapus_rkas", "detail_rkas"})
        EXPECT_EQ(d.galat(perintah, {{"id", id_baru}}), "RKAS tidak ditemukan.");
    EXPECT_EQ(d.galat("kunci_rkas", {{"id", id_baru}, {"kunci", true}}), "RKAS tidak ditemukan.");
}

// Each case applies one edit to a fresh copy of the golden plan and compares the complete list of
// findings. Both the order and the absence of further messages are therefore part of what is
// tested.
TEST_F(Rkas, PesanPratinjauMenurutUrutan) {
    struct Kasus {
        const char* nama;
        std::function<void(json&)> ubah;
        std::vector<std::string> galat;
    };
    const std::string baris_kosong = "Baris penerimaan \"\" tidak sah.";
    // Twenty findings are shown and the rest are only counted: 25 bad rows give 20 lines and one
    // that says 5 more.
    std::vector<std::string> dua_puluh_lima(20, baris_kosong);
    dua_puluh_lima.push_back("\xE2\x80\xA6 dan 5 masalah lain.");
    const std::vector<Kasus> kasus = {
        {"utuh", [](json&) {}, {}},
        {"npsn",
         [](json& d) { d["kepala"]["npsn"] = "20239999"; },
         {"File ini RKAS milik SD NEGERI EMAS 1 (NPSN 20239999), bukan SD Negeri Emas 1 (NPSN 20231001)."}},
        {"npsn berspasi", [](json& d) { d["kepala"]["npsn"] = " 20231001 "; }, {}},
        {"tahun",
         [](json& d) { d["kepala"]["tahun"] = 2025; },
         {"File ini RKAS tahun 2025, sedangkan sumber dana \"BOS Reguler\" untuk tahun 2026."}},
        {"sidik huruf besar",
         [](json& d) {
             // The digest is accepted in lower case only, so the same digest in capitals counts as
             // missing file data.
             std::string s = d["sha256"];
             for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             d["sha256"] = s;
         },
         {"Data file tidak lengkap (nama atau sidik file)."}},
        {"nama file kosong",
         [](json& d) { d["namaFile"] = " \t"; },
         {"Data file tidak lengkap (nama atau sidik file)."}},
        {"tahap kosong", [](json& d) { d["kepala"]["tahap"] = "  "; }, {"Tulisan tahap di kepala RKAS kosong."}},
        {"tanggal kosong", [](json& d) { d["kepala"]["tanggal"] = ""; }, {"Tanggal dokumen \"\" tidak sah."}},
        {"tanggal 30 Februari",
         [](json& d) { d["kepala"]["tanggal"] = "2026-02-30"; },
         {"Tanggal dokumen \"2026-02-30\" tidak sah."}},
        {"tanpa tempat dan tanggal",
         [](json& d) {
             // A missing key and a null both mean that the document gives no value. An empty date
             // text, by contrast, is refused in the case above.
             d["kepala"].erase("tempat");
             d["kepala"]["tanggal"] = nullptr;
         },
         {}},
        {"penerimaan kosong",
         [](json& d) { d["penerimaan"] = json::array(); },
         {"Bagian penerimaan kosong.", "Total belanja 29.675.000 tidak sama dengan total penerimaan 0."}},
        {"penerimaan tanpa uraian",
         [](json& d) { d["penerimaan"][0]["uraian"] = " "; },
         {"Baris penerimaan \" \" tidak sah."}},
        {"hasil kali dan per tahap",
         [](json& d) { item_no(d, 10)["jumlah"] = 650001; },
         {"No. 10: 12.5 \xC3\x97 52.000 tidak sama dengan 650.001.",
          "No. 10: jumlah per tahap tidak sama dengan 650.001.",
          "Subtotal 03 di file 2.020.000, jumlah rinciannya 2.020.001.",
          "Subtotal 03.03 di file 2.020.000, jumlah rinciannya 2.020.001.",
          "Subtotal 03.03.01 di file 1.600.000, jumlah rinciannya 1.600.001.",
          "Total belanja 29.675.001 tidak sama dengan total penerimaan 29.675.000."}},
        {"pembulatan ke atas",
         [](json& d) {
             // 2.5 × 3 = 7.5 is rounded up, so 8 is the accepted amount. The next case gives 7 and
             // is refused, which rules out cutting off the fraction.
             auto& it = item_no(d, 4);
             it["volume"] = 2.5;
             it["tarif"] = 3;
             it["jumlah"] = 8;
             it["alokasi"] = {8, 0};
             selaraskan(d);
         },
         {}},
        {"pembulatan tidak cocok",
         [](json& d) {
             // The subtotals are brought in line with the wrong amount, so the product is the only
             // thing left to report.
             auto& it = item_no(d, 4);
             it["volume"] = 2.5;
             it["tarif"] = 3;
             it["jumlah"] = 7;
             it["alokasi"] = {7, 0};
             selaraskan(d);
         },
         {"No. 4: 2.5 \xC3\x97 3 tidak sama dengan 7."}},
        {"nomor urut ganda", [](json& d) { item_no(d, 9)["noUrut"] = 7; }, {"Nomor urut 7 dipakai lebih dari sekali."}},
        {"kode kegiatan dinormalkan", [](json& d) { item_no(d, 9)["kodeKegiatan"] = " 03.03.01. "; }, {}},
        {"kode kegiatan dua bagian",
         [](json& d) { item_no(d, 9)["kodeKegiatan"] = "03.03"; },
         {"No. 9: kode kegiatan \"03.03\" tidak sah.",
          "Subtotal 03.03.01 di file 1.600.000, jumlah rinciannya 650.000."}},
        {"kode rekening lima bagian",
         [](json& d) { item_no(d, 24)["kodeRekening"] = "5.1.02.02.01"; },
         {"No. 24: kode rekening \"5.1.02.02.01\" tidak sah."}},
        {"kode rekening belum ada",
         [](json& d) {
             // Two unknown codes give one message that lists both, not one message per item.
             item_no(d, 24)["kodeRekening"] = "5.1.02.02.01.9999";
             item_no(d, 21)["kodeRekening"] = "5.1.02.02.01.0999";
         },
         {"Kode rekening belum ada di Lumbira: 5.1.02.02.01.0999, 5.1.02.02.01.9999. Tambahkan dulu lewat form "
          "transaksi atau hubungi Rekanta."}},
        {"uraian kosong", [](json& d) { item_no(d, 5)["uraian"] = "\xC2\xA0"; }, {"No. 5: uraian kosong."}},
        {"volume nol", [](json& d) { item_no(d, 4)["volume"] = 0; }, {"No. 4: volume, tarif, atau jumlah tidak sah."}},
        {"tarif negatif",
         [](json& d) { item_no(d, 4)["tarif"] = -65000; },
         {"No. 4: volume, tarif, atau jumlah tidak sah."}},
        {"alokasi kurang",
         [](json& d) { item_no(d, 4)["alokasi"] = {2600000}; },
         {"No. 4: alokasi per tahap tidak sah.", "Subtotal 02 di file 3.350.000, jumlah rinciannya 3.350.000.",
          "Subtotal 02.02 di file 3.350.000, jumlah rinciannya 3.350.000.",
          "Subtotal 02.02.01 di file 3.350.000, jumlah rinciannya 3.350.000."}},
        {"alokasi negatif",
         [](json& d) {
             // 800,000 - 50,000 is still the item's 750,000, so it is the negative part that is
             // refused, not the sum. The headings are reported with equal figures because their
             // totals agree and only the split over the stages differs.
             item_no(d, 5)["alokasi"] = {800000, -50000};
         },
         {"No. 5: alokasi per tahap tidak sah.", "Subtotal 02 di file 3.350.000, jumlah rinciannya 3.350.000.",
          "Subtotal 02.02 di file 3.350.000, jumlah rinciannya 3.350.000.",
          "Subtotal 02.02.01 di file 3.350.000, jumlah rinciannya 3.350.000."}},
        {"judul tanpa nama",
         [](json& d) { judul_no(d, 3)["nama"] = ""; },
         {"Judul No. 3 (\"02.02.01\") tidak sah.", "Kegiatan 02.02.01 (No. 4) tidak punya baris judul."}},
        {"judul ganda",
         [](json& d) { judul_no(d, 8)["kode"] = "03.03.04"; },
         {"Subtotal 03.03.04 di file 1.600.000, jumlah rinciannya 420.000.",
          "Judul kegiatan 03.03.04 muncul lebih dari sekali.", "Kegiatan 03.03.01 (No. 9) tidak punya baris judul."}},
        {"awalan judul berhenti di titik",
         [](json& d) { judul_no(d, 18)["kode"] = "0"; },
         {"Subtotal 0 di file 23.400.000, jumlah rinciannya 0."}},
        {"kegiatan tanpa judul",
         [](json& d) { item_no(d, 24)["kodeKegiatan"] = "07.12.02"; },
         {"Subtotal 07.12.01 di file 18.000.000, jumlah rinciannya 0.",
          "Kegiatan 07.12.02 (No. 24) tidak punya baris judul."}},
        {"dua puluh lima masalah",
         [](json& d) {
             // The added rows carry an amount of 0, so the receipts still match the spending and
             // the blank descriptions are the only findings.
             for (int i = 0; i < 25; ++i)
                 d["penerimaan"].push_back({{"kode", "4.3.1.01"}, {"uraian", ""}, {"jumlah", 0}});
         },
         dua_puluh_lima},
        {"jenis mengalahkan yang lain",
         [](json& d) {
             // Three faults at once, but only the kind is reported and the call fails as a whole.
             // "Awal" with a capital is not a known kind.
             d["kepala"]["tahun"] = 2025;
             d["kepala"]["jenis"] = "Awal";
             d["jumlahTahap"] = 9;
         },
         {"(gagal) Jenis RKAS tidak sah."}},
        {"jumlah tahap", [](json& d) { d["jumlahTahap"] = 5; }, {"(gagal) Jumlah tahap di RKAS harus 1 sampai 4."}},
        {"jumlah tahap nol", [](json& d) { d["jumlahTahap"] = 0; }, {"(gagal) Jumlah tahap di RKAS harus 1 sampai 4."}},
        {"sumber dana hilang", [](json& d) { d["sumberDanaId"] = 999; }, {"(gagal) Sumber dana tidak ditemukan."}},
    };
    for (const auto& c : kasus) {
        // A copy per case keeps one edit from leaking into the next.
        json data = emas;
        c.ubah(data);
        EXPECT_EQ(galat(data), c.galat) << c.nama;
    }
}

TEST_F(Rkas, SimpanGagalTidakMenyimpanApaPun) {
    // Stored plan first, so a failed replacement must keep it whole.
    ASSERT_TRUE(d.panggil("simpan_rkas", {{"data", emas}}).sukses);
    // Taken after the first save, so the stored plan and its audit rows are part of what must
    // survive.
    auto sebelum = jumlah_baris();

    // The preview's own findings: the joined messages, capped, nothing written.
    auto banyak = emas;
    // With the stored plan's digest, the repeated file would add a finding of its own and upset
    // the expected text.
    banyak["sha256"] = std::string(64, 'c');
    // 23 bad rows: 20 messages, then a last line that counts the other 3. The save joins them with
    // line breaks and ends without one.
    for (int i = 0; i < 23; ++i) banyak["penerimaan"].push_back({{"kode", "4.3.1.01"}, {"uraian", ""}, {"jumlah", 0}});
    std::string harap;
    for (int i = 0; i < 20; ++i) harap += "Baris penerimaan \"\" tidak sah.\n";
    harap += "\xE2\x80\xA6 dan 3 masalah lain.";
    EXPECT_EQ(d.galat("simpan_rkas", {{"data", banyak}}), harap);
    EXPECT_EQ(jumlah_baris(), sebelum);

    // A row the preview lets through but the item table refuses: the old
    // plan was already deleted and a new activity code added when it fails.
    auto nol = emas;
    nol["sha256"] = std::string(64, 'd');
    // Heading and item move to the new code together, so the item keeps its heading. The subtotals
    // above hold because 07.12.09 still lies under 07.12.
    judul_no(nol, 23)["kode"] = "07.12.09";
    judul_no(nol, 23)["nama"] = "Pembayaran Honor Pengelola Perpustakaan";
    // A reference into nol, so the later change of noUrut reaches the plan that is saved again.
    // Nothing may replace nol["item"] in between.
    auto& honor = item_no(nol, 24);
    honor["kodeKegiatan"] = "07.12.09";
    honor["noUrut"] = 0;
    auto p = pratinjau(nol);
    EXPECT_EQ(p["galat"], json::array());
    // Entry 0 is the warning that the stored plan will be replaced.
    EXPECT_EQ(p["peringatan"][1], "Kode kegiatan baru akan ditambahkan dengan nama dari RKAS: 07.12.09.");
    auto g = d.galat("simpan_rkas", {{"data", nol}});
    // Only part of the text is matched, since this message comes from the database engine and not
    // from the preview's checks.
    EXPECT_NE(g.find("CHECK constraint failed"), std::string::npos) << g;
    EXPECT_EQ(jumlah_baris(), sebelum);
    // Equal counts could hide a swap of rows, so the new activity code is looked up by itself.
    EXPECT_EQ(d.hasil("cari_kode", {{"jenis", "kegiatan"}, {"cari", "07.12.09"}}), json::array());

    // The same plan numbered properly adds the code under the heading's name.
    honor["noUrut"] = 24;
    ASSERT_TRUE(d.panggil("simpan_rkas", {{"data", nol}}).sukses);
    EXPECT_EQ(d.hasil("cari_kode", {{"jenis", "kegiatan"}, {"cari", "07.12.09"}}),
              json::parse(R"([{"kode":"07.12.09","nama":"Pembayaran Honor Pengelola Perpustakaan"}])"));
}

TEST_F(Rkas, PerubahanDisimpanDiSampingAwal) {
    auto ubah = emas;
    ubah["kepala"]["jenis"] = "perubahan";
    // A blank place is accepted and stored as null, as the last check of this test shows.
    ubah["kepala"]["tempat"] = "  ";
    auto p = pratinjau(ubah);
    EXPECT_EQ(p["galat"], json::array());
    EXPECT_EQ(p["peringatan"], json({"RKAS awal (murni) belum diimport, jadi perbandingan sebelum/sesudah perubahan "
                                     "belum bisa dicetak."}));
    auto id_ubah = d.hasil("simpan_rkas", {{"data", ubah}});
    // Both plans carry the same digest and both are stored, so a file counts as a repeat only
    // within its own kind. Sending the revised plan again is refused.
    auto id_awal = d.hasil("simpan_rkas", {{"data", emas}});
    EXPECT_EQ(pratinjau(ubah)["galat"], json({"File RKAS ini sudah diimport sebelumnya."}));
    auto daftar = d.hasil("daftar_rkas", {{"tahun", 2026}});
    ASSERT_EQ(daftar.size(), 2u);
    // The initial plan is listed first although it was stored second, so the order does not follow
    // the time of saving.
    EXPECT_EQ(daftar[0]["id"], id_awal);
    EXPECT_EQ(daftar[0]["jenis"], "awal");
    EXPECT_EQ(daftar[1]["id"], id_ubah);
    EXPECT_EQ(daftar[1]["tempatDokumen"], nullptr);
}

// Covers what is refused while the argument is being read, before any of the plan's own checks.
// Each message starts with the same prefix, kept in awal.
TEST_F(Rkas, PembacaKetat) {
    auto tolak = [&](const json& data) { return d.galat("pratinjau_rkas", {{"data", data}}); };
    const std::string awal = "invalid args `data` for command `pratinjau_rkas`: ";
    auto tarif = emas;
    // 65000.0 is a whole number in value, but an integer field goes by how the number is written
    // and refuses a fraction part.
    item_no(tarif, 4)["tarif"] = 65000.0;
    EXPECT_EQ(tolak(tarif), awal + "invalid type: floating point `65000.0`, expected i64");
    auto alokasi = emas;
    item_no(alokasi, 4)["alokasi"] = 2600000;
    EXPECT_EQ(tolak(alokasi), awal + "invalid type: integer `2600000`, expected a sequence");
    auto id = emas;
    id["sumberDanaId"] = "1";
    EXPECT_EQ(tolak(id), awal + "invalid type: string \"1\", expected i64");
    auto volume = emas;
    // Unlike tarif, volume takes whole and fractional numbers alike, but not a number in quotes.
    item_no(volume, 4)["volume"] = "40";
    EXPECT_EQ(tolak(volume), awal + "invalid type: string \"40\", expected f64");
    auto tanpa = emas;
    tanpa["kepala"].erase("tahap");
    EXPECT_EQ(tolak(tanpa), awal + "missing field `tahap`");
    auto larik = emas;
    // A record may also be given as an array of its values in field order. Two values are too few
    // and four too many, while the three below read the same as the object.
    larik["penerimaan"][0] = {"4.3.1.01", "BOSP Reguler"};
    EXPECT_EQ(tolak(larik), awal + "invalid length 2, expected struct PenerimaanRkas with 3 elements");
    larik["penerimaan"][0] = {"4.3.1.01", "BOSP Reguler", TOTAL_EMAS, 1};
    EXPECT_EQ(tolak(larik), awal + "invalid length 4, expected fewer elements in array");
    larik["penerimaan"][0] = {"4.3.1.01", "BOSP Reguler", TOTAL_EMAS};
    EXPECT_EQ(pratinjau(larik)["galat"], json::array());

    // A JSON text cannot carry an infinite number (the parser refuses
    // 1e999), but a parsed value handed over by other means still can.
    for (double v : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        // Infinity and NaN end in the same message, which shows the number as null because JSON
        // has no way to write either.
        auto tak_hingga = emas;
        item_no(tak_hingga, 10)["volume"] = v;
        EXPECT_EQ(tolak(tak_hingga), awal + "invalid value: floating point `null`, expected a finite f64");
    }
}

TEST_F(Rkas, KunciGandaDitolak) {
    const std::string awal = "invalid args `data` for command `simpan_rkas`: ";
    // A json object cannot hold the same key twice, so the duplicates are spliced into the dumped
    // text and sent as text.
    auto teks = json({{"data", emas}, {"lain", {{"x", 1}}}}).dump();
    auto ganda_atas = teks;
    // The new pair goes right in front of the existing key, which puts both in the same object.
    ganda_atas.insert(ganda_atas.find("\"sha256\""), "\"sha256\":\"" + std::string(64, 'e') + "\",");
    EXPECT_EQ(d.panggil_teks("simpan_rkas", ganda_atas).galat(), awal + "duplicate field `sha256`");
    auto ganda_item = teks;
    ganda_item.insert(ganda_item.find("\"uraian\":\"Spidol"), "\"uraian\":\"Spidol Permanen\",");
    EXPECT_EQ(d.panggil_teks("simpan_rkas", ganda_item).galat(), awal + "duplicate field `uraian`");
    auto ganda_data = teks;
    // Position 1 is just after the opening brace, so the second "data" sits at the top level.
    ganda_data.insert(1, "\"data\":{},");
    EXPECT_EQ(d.panggil_teks("simpan_rkas", ganda_data).galat(), awal + "duplicate field `data`");
    EXPECT_EQ(d.hitung("rkas"), 0);
    // Keys outside the argument are never looked at.
    auto ganda_lain = teks;
    ganda_lain.insert(ganda_lain.find("\"x\":1"), "\"x\":2,");
    // The repeated "x" lies under "lain", so the save goes through.
    auto h = d.panggil_teks("simpan_rkas", ganda_lain);
    EXPECT_TRUE(h.sukses) << h.teks;
}

// One of these fits in 64 bits, but two make 10^19, past the largest signed value of about 9.22 ×
// 10^18.
constexpr std::int64_t besar = 5000000000000000000;

TEST_F(Rkas, JumlahMelampaui64BitDitolak) {
    struct Kasus {
        const char* nama;
        std::function<void(json&)> ubah;
        std::string pesan;
    };
    const std::vector<Kasus> kasus = {
        {"penerimaan",
         [](json& d) {
             // The first row alone still fits. The message names the second, where the running
             // total would pass the limit.
             d["penerimaan"][0]["jumlah"] = besar;
             d["penerimaan"].push_back({{"kode", "4.3.1.02"}, {"uraian", "BOSP Kinerja"}, {"jumlah", besar}});
         },
         "Baris penerimaan \"BOSP Kinerja\": total penerimaan melebihi batas hitungan."},
        {"per tahap",
         [](json& d) {
             // The sum over one item's stages is guarded separately from the plan's totals.
             item_no(d, 9)["alokasi"] = {besar, besar};
         },
         "No. 9: jumlah per tahap melebihi batas hitungan."},
        {"total belanja",
         [](json& d) {
             // Volume 1 times besar equals the amount and the stages agree, so each item is sound
             // by itself and the sum fails only when No. 5 is added.
             for (int no : {4, 5}) {
                 auto& it = item_no(d, no);
                 it["volume"] = 1;
                 it["tarif"] = besar;
                 it["jumlah"] = besar;
                 it["alokasi"] = {besar, 0};
             }
         },
         "No. 5: total belanja melebihi batas hitungan."},
    };
    for (const auto& c : kasus) {
        json data = emas;
        c.ubah(data);
        // The overflow fails the call itself and is not listed among the findings. Preview and
        // save must give the same text.
        EXPECT_EQ(d.galat("pratinjau_rkas", {{"data", data}}), c.pesan) << c.nama;
        EXPECT_EQ(d.galat("simpan_rkas", {{"data", data}}), c.pesan) << c.nama;
    }
    EXPECT_EQ(d.hitung("rkas"), 0);
}

TEST_F(Rkas, TotalPerTahapTidakMeluap) {
    auto id = d.hasil("simpan_rkas", {{"data", emas}}).get<std::int64_t>();
    {
        // Rows no save would write (the preview refuses them), put in directly.
        auto k = d.koneksi();
        // Two rows are needed, since a single besar still fits.
        for (int no : {90, 91}) {
            // The amounts are 0, so the plan's total stays small and the sum per stage is the only
            // one that can overflow.
            auto st = k->siapkan(
                "INSERT INTO rkas_item (rkas_id, no_urut, kode_kegiatan, kode_rekening, uraian, volume, "
                "satuan, tarif, jumlah) VALUES (?1, ?2, '07.12.01', '5.1.02.02.01.0013', 'Besar', 1, "
                "'OB', 0, 0)");
            st->ikat_semua(id, no);
            ASSERT_TRUE(st->jalankan());
            auto alo =
                k->siapkan("INSERT INTO rkas_alokasi (rkas_item_id, periode, nominal) VALUES (?1, 'tahap-1', ?2)");
            // id_terakhir names the item inserted just before, so no other insert may come between
            // the two.
            alo->ikat_semua(k->id_terakhir(), besar);
            ASSERT_TRUE(alo->jalankan());
        }
    }
    const std::string pesan = "Total per tahap RKAS \"RKAS_Tahap_I_II_2026_SDN_Emas_1.pdf\" melebihi batas hitungan.";
    // The list and the detail both add up the stages, so both must refuse rather than show a
    // wrapped number.
    EXPECT_EQ(d.galat("daftar_rkas", {{"tahun", 2026}}), pesan);
    EXPECT_EQ(d.galat("detail_rkas", {{"id", id}}), pesan);
}

// An imported plan names the activity codes that still carry a built-in
// name with its own headings' wording; a name the school typed, or one an
// earlier plan gave, stays.
TEST_F(Rkas, NamaKegiatanBawaanDiambilDariRkas) {
    // Looks the name up through the command and takes the first hit, which works because full
    // codes are searched. An unknown code gives an empty text.
    auto nama = [&](const std::string& kode) {
        auto r = d.hasil("cari_kode", {{"jenis", "kegiatan"}, {"cari", kode}});
        return r.empty() ? std::string() : r[0]["nama"].get<std::string>();
    };
    EXPECT_EQ(nama("03.03.01"), "Pelaksanaan Kegiatan Pembelajaran dan Ekstrakurikuler (kegiatan 01)");
    // Plays the part of a name typed by the school. The golden plan has a heading for this code,
    // so the save has a chance to overwrite it.
    ASSERT_TRUE(d.koneksi()->jalankan("UPDATE kegiatan SET nama = 'Remedial kelas 6' WHERE kode = '03.03.04'"));

    ASSERT_TRUE(d.panggil("simpan_rkas", {{"data", emas}}).sukses);
    EXPECT_EQ(nama("03.03.01"), "Penyediaan Bahan Habis Pakai untuk Kegiatan Pembelajaran");
    EXPECT_EQ(nama("06.05.03"), "Pengadaan Alat Tulis Kantor");
    EXPECT_EQ(nama("07.10.01"), "Pembayaran Langganan Listrik");
    EXPECT_EQ(nama("03.03.04"), "Remedial kelas 6");
    EXPECT_EQ(nama("07.12.01"), "Pembayaran Honor Guru/Pendidik");
    {
        auto k = d.koneksi();
        // The inner query sorts before the codes are joined, and a code renamed twice would appear
        // twice.
        auto st = k->siapkan("SELECT group_concat(id_baris, ',') FROM (SELECT id_baris FROM riwayat_perubahan "
                             "WHERE tabel = 'kegiatan' AND aksi = 'ubah' ORDER BY id_baris)");
        ASSERT_TRUE(*st->langkah());
        // 03.03.04 is here because of the direct update above, the other three because of the
        // save. 07.12.01 is absent, so it was not rewritten.
        EXPECT_EQ(st->teks(0), "03.03.01,03.03.04,06.05.03,07.10.01");
    }

    // A later plan with other wording no longer renames them.
    auto lagi = emas;
    // A new digest lets this plan replace the first one instead of being refused as a repeat.
    lagi["sha256"] = std::string(64, 'e');
    for (auto& j : lagi["judul"])
        if (j["kode"] == "03.03.01") j["nama"] = "Bahan Habis Pakai";
    ASSERT_TRUE(d.panggil("simpan_rkas", {{"data", lagi}}).sukses);
    // The name is now one that an earlier plan gave, so the wording "Bahan Habis Pakai" is not
    // taken over.
    EXPECT_EQ(nama("03.03.01"), "Penyediaan Bahan Habis Pakai untuk Kegiatan Pembelajaran");
}
