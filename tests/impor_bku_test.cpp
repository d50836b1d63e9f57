// The ARKAS month import through the dispatcher: the golden January of
// tests/data/impor-bku-emas.json previews clean, saves as one batch that the
// month book reproduces, is listed and cancelled; every preview check gives
// its exact text; a failed save or cancellation leaves every table as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "bantuan.hpp"
#include "commands/rekaman_transaksi.hpp"
#include "repo/impor.hpp"

using namespace lumbira;
using perintah::json;

namespace {

// The path is joined from a build-time macro and a literal. A file that cannot be opened gives an
// empty text, on which parse throws, so the test fails at once instead of going on with an empty
// month.
json baca_emas() {
    std::ifstream f(LUMBIRA_SUMBER "/tests/data/impor-bku-emas.json");
    std::stringstream ss;
    ss << f.rdbuf();
    return json::parse(ss.str());
}

// The unchanged file gives this one warning: its last row deposits the tax on bank interest, and
// no row of the file collects that tax. Tests on changed copies expect it too, beside whatever
// their change adds.
const std::string PAJAK_BUNGA =
    "2026-01-31 \"Setor PPh 4(2) 20% Bunga Bank\xE2\x80\xA6\": setor pajak tanpa pungutan di file ini (mis. pajak bulan lalu), "
    "dicatat tanpa kaitan ke bukti belanja.";

// GoogleTest builds a new fixture for each test, so each starts with its own database, one school,
// one fund and an unchanged copy of the golden month.
class Impor : public ::testing::Test {
protected:
    // The school's NPSN must equal the one in the golden file, or each preview would begin with
    // the error of a foreign school. The fund opens at zero, which lets the first import fill in
    // the year's opening balances.
    void SetUp() override {
        sql("INSERT INTO sekolah (id, npsn, nama, bentuk, status, alamat, kecamatan, kabupaten, provinsi) VALUES "
            "(1, '20231001', 'SD Negeri Emas 1', 'SD', 'negeri', 'Jl. Merdeka No. 1', 'Emas', 'Kabupaten Emas', "
            "'Emas Raya')");
        sumber = buat_sumber("BOSP Reguler");
        emas = baca_emas();
        // The fund's id is known only once it is made, so it is written into the message here.
        emas["sumberDanaId"] = sumber;
    }

    std::int64_t buat_sumber(const std::string& nama, std::int64_t tunai = 0, std::int64_t bank = 0) {
        return d
            .hasil("simpan_sumber_dana", {{"data",
                                           {{"tahun", 2026},
                                            {"nama", nama},
                                            {"jenis", "bos"},
                                            {"skema", "reguler"},
                                            {"saldoAwalTunai", tunai},
                                            {"saldoAwalBank", bank}}}})
            .get<std::int64_t>();
    }

    // ASSERT_TRUE needs a void function and leaves just this helper, so the calling test goes on
    // after a failed statement. The connection is given back when k goes out of scope.
    void sql(const std::string& s) {
        auto k = d.koneksi();
        auto r = k->jalankan(s);
        ASSERT_TRUE(r) << r.error().pesan() << "\n" << s;
    }

    // Reads the first column of the first row as text. A null gives "NULL", no row or a failed
    // step gives "-", and a query that cannot be prepared gives the engine's message, so a mistake
    // in the SQL shows up in the comparison.
    std::string teks(const std::string& q) {
        auto k = d.koneksi();
        auto st = k->siapkan(q);
        if (!st) return st.error().pesan();
        auto r = st->langkah();
        return r && *r ? (st->null(0) ? "NULL" : st->teks(0)) : "-";
    }

    // Goes through hasil because a preview that finds problems is still a successful command: the
    // problems are listed in its reply.
    json pratinjau(const json& data) { return d.hasil("pratinjau_impor", {{"data", data}}); }
    // The list inside the preview's reply, unlike d.galat, which takes the text of a command that
    // was refused.
    json galat(const json& data) { return pratinjau(data)["galat"]; }

    // One month after the golden January: interest only.
    json februari() const {
        // Starts from the golden month, so the school, the year and the fund stay valid and just
        // the parts that belong to one month are replaced.
        json f = emas;
        f["namaFile"] = "BKU_Februari_2026_SDN_Emas_1.pdf";
        // 64 characters, as a SHA-256 in hex has, and different from January's; otherwise the
        // check for an identical file would refuse it.
        f["sha256"] = std::string(63, 'b') + "2";
        f["kepala"]["bulan"] = 2;
        f["jumlahBaris"] = 3;
        // The opening repeats January's closing, as the import compares the two. The one interest
        // row then gives 8,585,032 + 10,000 = 8,595,032 in the bank and leaves the cash alone.
        f["saldoAwal"] = {{"bank", 8585032}, {"tunai", 460000}};
        f["saldoAkhir"] = {{"bank", 8595032}, {"tunai", 460000}};
        // The year's opening balances belong to January, so a later month does not ask to fill
        // them.
        f["isiSaldoAwalTahun"] = false;
        f["transaksi"] = json::array(
            {{{"kunci", "baris-3"},
              {"tanggal", "2026-02-28"},
              {"jenis", "bunga"},
              {"kas", "bank"},
              {"nominal", 10000},
              {"uraian", "Bunga Bank"},
              {"baris",
               json::array({{{"urutan", 1}, {"uraian", "Bunga Bank"}, {"nominal", 10000}, {"halaman", 1}}})}}});
        return f;
    }

    // Row counts taken before and after a failure. They show rows added or removed but not rows
    // changed in place, so the tests read balances and cancellation marks separately.
    struct Jumlah {
        std::int64_t batch, transaksi, baris, riwayat, kegiatan;
        bool operator==(const Jumlah&) const = default;
    };
    Jumlah jumlah() {
        return {d.hitung("impor_batch"), d.hitung("transaksi"), d.hitung("transaksi_baris_arkas"),
                d.hitung("riwayat_perubahan"), d.hitung("kegiatan")};
    }

    uji::DbUji d;
    std::int64_t sumber = 0;
    // Tests change copies of this, never the member itself, so it can be sent again later in the
    // same test.
    json emas;
};

}  // namespace

TEST_F(Impor, BulanEmasTersimpanUtuh) {
    auto p = pratinjau(emas);
    EXPECT_EQ(p, json::parse(R"({"galat":[],"peringatan":[)" + json(PAJAK_BUNGA).dump() +
                             R"(],"saldoAwalDb":{"bank":0,"tunai":0},"bolehIsiSaldoAwalTahun":true})"));
    // Looks at the raw reply, where the order of keys shows: its first ten characters are the key
    // of the error list and its bracket.
    EXPECT_EQ(d.panggil("pratinjau_impor", {{"data", emas}}).teks.substr(0, 10), "{\"galat\":[");

    auto batch = d.hasil("simpan_impor", {{"data", emas}}).get<std::int64_t>();
    // One batch holds 17 transactions with 21 original lines, because a receipt that pays for
    // several things is one transaction with several lines.
    EXPECT_EQ(d.hitung("impor_batch"), 1);
    EXPECT_EQ(d.hitung("transaksi"), 17);
    EXPECT_EQ(d.hitung("transaksi_baris_arkas"), 21);
    auto sd = d.hasil("daftar_sumber_dana", {{"tahun", 2026}})[0];
    // The fund was made with zeros; these amounts came from the file with the save.
    EXPECT_EQ(sd["saldoAwalBank"], 3250000);
    EXPECT_EQ(sd["saldoAwalTunai"], 150000);

    auto buku = d.hasil("buku_bulan", {{"sumberDanaId", sumber}, {"tahun", 2026}, {"bulan", 1}});
    EXPECT_EQ(buku["saldoAwalBank"], 3250000);
    EXPECT_EQ(buku["saldoAwalTunai"], 150000);
    // The month book works its closing out of the stored rows, so agreement with the file's own
    // closing shows that amounts, directions and cash or bank were kept.
    EXPECT_EQ(buku["saldoAkhirBank"], emas["saldoAkhir"]["bank"]);
    EXPECT_EQ(buku["saldoAkhirTunai"], emas["saldoAkhir"]["tunai"]);
    const auto& baris = buku["baris"];
    ASSERT_EQ(baris.size(), 17u);
    std::map<std::string, json> per_bukti;
    for (const auto& b : baris) {
        EXPECT_EQ(b["asal"], "arkas");
        // Withdrawals, taxes and interest may have no receipt number, and a null cannot be a key
        // here, so they are left out of the map.
        if (b["noBukti"].is_string()) per_bukti[b["noBukti"]] = b;
    }
    // Rows keep the file's order within a day; taxes point at their spending row.
    EXPECT_EQ(baris[2]["noBukti"], "BPU01");
    EXPECT_EQ(baris[2]["uraian"], "Spidol Whiteboard, Penghapus Whiteboard");
    EXPECT_EQ(baris[2]["barisArkas"].size(), 2u);
    EXPECT_EQ(baris[3]["jenis"], "pungut_pajak");
    // The file links a tax to its spending by key; once stored, the link is the id of the spending
    // row.
    EXPECT_EQ(baris[3]["indukId"], baris[2]["id"]);
    EXPECT_EQ(baris[3]["jenisPajak"], "PPN");
    EXPECT_EQ(baris[4]["indukId"], baris[2]["id"]);
    EXPECT_EQ(baris[16]["jenis"], "setor_pajak");
    // The deposit behind the warning in the preview: it is stored, without a parent.
    EXPECT_EQ(baris[16]["indukId"], nullptr);
    EXPECT_EQ(baris[16]["kas"], "bank");
    EXPECT_EQ(per_bukti["BPU04"]["barisArkas"][2]["uraian"], "Honor GTT Januari 2026 a.n. Rina Wulandari");
    // The lines keep the page they came from; the inner query sorts the pages so that the joined
    // text is stable.
    EXPECT_EQ(teks("SELECT group_concat(halaman) FROM (SELECT DISTINCT halaman FROM transaksi_baris_arkas "
                   "ORDER BY halaman)"),
              "1,2");

    auto daftar = d.hasil("daftar_impor", {{"sumberDanaId", sumber}});
    ASSERT_EQ(daftar.size(), 1u);
    auto teks_daftar = d.panggil("daftar_impor", {{"sumberDanaId", sumber}}).teks;
    // Found at position 1 because the reply is an array, so the bracket comes first. The raw text
    // also fixes the order of the first keys.
    EXPECT_EQ(teks_daftar.substr(0, 60).find("{\"id\":" + std::to_string(batch) + ",\"tahun\":2026,\"bulan\":1,"), 1u);
    EXPECT_EQ(daftar[0]["namaFile"], "BKU_Januari_2026_SDN_Emas_1.pdf");
    // The number of rows the file states, kept as given; it is larger than the number of
    // transactions made from them.
    EXPECT_EQ(daftar[0]["jumlahBaris"], 25);
    EXPECT_EQ(daftar[0]["jumlahTransaksi"], 17);
    EXPECT_EQ(daftar[0]["saldoAkhirBank"], 8585032);
    EXPECT_EQ(daftar[0]["saldoAkhirTunai"], 460000);
    EXPECT_EQ(daftar[0]["dibatalkanPada"], nullptr);
    // An unknown fund gives an empty list, not an error.
    EXPECT_EQ(d.hasil("daftar_impor", {{"sumberDanaId", 999}}), json::array());

    // The same file again.
    EXPECT_EQ(d.galat("simpan_impor", {{"data", emas}}),
              "BKU Januari 2026 sudah pernah diimport (file \"BKU_Januari_2026_SDN_Emas_1.pdf\"). Batalkan import "
              "itu dulu bila ingin mengganti.\n"
              "File yang sama persis sudah diimport sebagai BKU Januari 2026.\n"
              "Sudah ada 17 transaksi tercatat mulai Januari 2026: 2026-01-06 BBU01 Terima Dana BOSP Reguler Tahap 1 "
              "Tahun\xE2\x80\xA6 Rp 15.325.000 (sama dengan isi file); 2026-01-07 Tarik Tunai Rp 5.000.000 (sama dengan isi "
              "file); 2026-01-08 BPU01 Spidol Whiteboard, Penghapus Whiteboard Rp 1.070.000 (sama dengan isi file); "
              "2026-01-08 Terima PPN 11% Spidol Whiteboard Terima\xE2\x80\xA6 Rp 117.700 (sama dengan isi file); 2026-01-08 "
              "Setor PPN 11% Spidol Whiteboard Setor\xE2\x80\xA6 Rp 117.700 (sama dengan isi file); \xE2\x80\xA6. Batalkan "
              "dulu transaksi itu supaya tidak dobel.\n"
              "No. Bukti sudah dipakai transaksi lain di Lumbira: BBU01, BPU01, BPU02, BPU03, BPU04, BPU05, BPU06.");

    // February follows; months are cancelled from the latest backwards.
    auto feb = d.hasil("simpan_impor", {{"data", februari()}}).get<std::int64_t>();
    // While February stands, cancelling January would take away the closing balance that
    // February's opening was checked against.
    EXPECT_EQ(d.galat("batalkan_impor", {{"id", batch}, {"alasan", "Salah file"}}),
              "Batalkan dulu import BKU Februari 2026. Import hanya bisa dibatalkan mulai dari bulan terakhir.");
    // A reason of spaces counts as empty.
    EXPECT_EQ(d.galat("batalkan_impor", {{"id", feb}, {"alasan", " "}}), "Alasan pembatalan wajib diisi.");
    EXPECT_EQ(d.hasil("batalkan_impor", {{"id", feb}, {"alasan", " Diulang "}}), nullptr);
    // A batch already cancelled gets the same answer as an id that does not exist.
    EXPECT_EQ(d.galat("batalkan_impor", {{"id", feb}, {"alasan", "lagi"}}),
              "Import tidak ditemukan atau sudah dibatalkan.");
    EXPECT_EQ(d.galat("batalkan_impor", {{"id", 999}, {"alasan", "x"}}),
              "Import tidak ditemukan atau sudah dibatalkan.");
    // With February cancelled, January is the latest month left and may go.
    EXPECT_EQ(d.hasil("batalkan_impor", {{"id", batch}, {"alasan", "Salah file"}}), nullptr);

    daftar = d.hasil("daftar_impor", {{"sumberDanaId", sumber}});
    ASSERT_EQ(daftar.size(), 2u);
    // The list follows the months, not the order of cancelling: January comes first though it was
    // cancelled last. February's reason has lost the spaces around it.
    EXPECT_EQ(daftar[0]["alasanBatal"], "Salah file");
    EXPECT_EQ(daftar[1]["alasanBatal"], "Diulang");
    EXPECT_TRUE(daftar[0]["dibatalkanPada"].is_string());
    // Still 17, since cancelling marks the rows and deletes none.
    EXPECT_EQ(daftar[0]["jumlahTransaksi"], 17);
    // Joins three facts into one text: how many rows the batch has, the reason written on them,
    // and 1 when the earliest and latest cancellation times are equal, that is, when the rows were
    // marked with a single time.
    EXPECT_EQ(teks("SELECT count(*) || '|' || min(alasan_batal) || '|' || (min(dibatalkan_pada) = max(dibatalkan_pada))"
                   " FROM transaksi WHERE impor_batch_id = " +
                   std::to_string(batch)),
              "17|Import BKU Januari 2026 dibatalkan: Salah file|1");
    EXPECT_EQ(teks("SELECT count(*) FROM transaksi WHERE dibatalkan_pada IS NULL"), "0");
    // Lines and the filled opening stay; January may come again.
    EXPECT_EQ(d.hitung("transaksi_baris_arkas"), 22);
    buku = d.hasil("buku_bulan", {{"sumberDanaId", sumber}, {"tahun", 2026}, {"bulan", 1}});
    // With the rows cancelled, the closing falls back to the opening that the first save filled
    // in.
    EXPECT_EQ(buku["saldoAkhirBank"], 3250000);
    auto ulang = pratinjau(emas);
    EXPECT_EQ(ulang["galat"], json::array());
    // The year's opening is no longer zero, so it may not be filled again; it equals the file's,
    // so there is no error either.
    EXPECT_EQ(ulang["bolehIsiSaldoAwalTahun"], false);
    EXPECT_TRUE(d.panggil("simpan_impor", {{"data", emas}}).sukses);
}

// Each case breaks the golden file in one way and expects the complete error list in order, so a
// message too many fails as surely as one missing.
TEST_F(Impor, PratinjauGalatDanPeringatan) {
    // Works on a copy, so the changes of one case do not reach the next.
    auto ubah = [&](auto&& f) {
        json j = emas;
        f(j);
        return j;
    };
    auto& t = emas["transaksi"];
    // The cases pick rows by position. This stops the test here if the golden file's order
    // changes, before the cases alter the wrong rows.
    ASSERT_EQ(t[2]["noBukti"], "BPU01");
    struct Kasus {
        const char* nama;
        json data;
        std::vector<std::string> galat;
    };
    // The sentence alone is expected when the year's opening cannot be filled; the case below adds
    // the hint that it still can.
    const std::string awal_beda =
        "Saldo awal Januari di file (bank Rp 3.250.000, tunai Rp 150.000) tidak sama dengan saldo awal tahun (bank Rp "
        "0, tunai Rp 0).";
    // Where a change moves money, the closing check answers as well. An opening cash of -1 instead
    // of 150,000 gives 460,000 - 150,000 - 1 = 309,999; the negative opening is reported in place
    // of the comparison with the year's. In the swapped case a tax stands before its spending and
    // finds no receipt, because links are looked up among the rows already read.
    const Kasus kasus[] = {
        {"sekolah lain",
         ubah([](json& j) { j["kepala"]["npsn"] = " 20231002"; }),
         {"File ini BKU milik SD NEGERI EMAS 1 (NPSN  20231002), bukan SD Negeri Emas 1 (NPSN 20231001)."}},
        {"tahun lain, tanggal di luar", ubah([](json& j) { j["kepala"]["tahun"] = 2027; }), {}},
        {"file tanpa sidik",
         ubah([](json& j) {
             // The length is right but the letters are capitals, and the fingerprint is refused;
             // February's, in small letters, is accepted.
             j["sha256"] = std::string(64, 'A');
             j["jumlahBaris"] = -1;
         }),
         {"Data file tidak lengkap (nama atau sidik file).", "Jumlah baris tidak sah."}},
        {"tanpa isi saldo awal",
         ubah([](json& j) { j["isiSaldoAwalTahun"] = false; }),
         {awal_beda + " Saldo awal tahun di Lumbira masih 0 \xE2\x80\x94 bisa diisi dari file ini."}},
        {"saldo awal negatif",
         ubah([](json& j) { j["saldoAwal"]["tunai"] = -1; }),
         {"Saldo awal di file negatif.",
          "Saldo akhir hasil hitung (bank Rp 8.585.032, tunai Rp 309.999) tidak sama dengan penutupan BKU (bank Rp "
          "8.585.032, tunai Rp 460.000)."}},
        {"baris rusak",
         ubah([](json& j) {
             // Many faults in one row, to show that its checks go on after the first and keep
             // their order.
             auto& b = j["transaksi"][2];
             b["kunci"] = "BBU01";
             b["tanggal"] = "2026-02-01";
             // With the capital letter this is not the cash box, and the sum treats the row as
             // bank: 1,070,000 leaves the bank (7,515,032) and stays in cash (1,530,000).
             b["kas"] = "Tunai";
             b["jenisPajak"] = "PPN";
             b["kodeRekening"] = nullptr;
             // Lines must be numbered 1, 2, 3 and so on without a gap, so a second line numbered 3
             // is refused.
             b["baris"][1]["urutan"] = 3;
             b["baris"][0]["uraian"] = " ";
         }),
         {"2026-02-01 BPU01: data ganda.", "2026-02-01 BPU01: tanggal di luar Januari 2026.",
          "2026-02-01 BPU01: kas tunai/bank tidak sesuai jenisnya.",
          "2026-02-01 BPU01: jenis pajak hanya untuk baris pajak.",
          "2026-02-01 BPU01: belanja tanpa kode kegiatan/rekening.", "2026-02-01 BPU01: baris ke-1 tidak sah.",
          "2026-02-01 BPU01: baris ke-2 tidak sah.",
          // Registered under its own key, the spending row no longer answers to BPU01.
          "2026-01-08 \"Terima PPN 11% Spidol\xE2\x80\xA6\": bukti belanja yang dipajaki tidak ditemukan.",
          "2026-01-08 \"Setor PPN 11% Spidol\xE2\x80\xA6\": bukti belanja yang dipajaki tidak ditemukan.",
          "Saldo akhir hasil hitung (bank Rp 7.515.032, tunai Rp 1.530.000) tidak sama dengan penutupan BKU (bank Rp "
          "8.585.032, tunai Rp 460.000)."}},
        {"jenis tak bisa diimport",
         ubah([](json& j) {
             // A kind that cannot be imported ends the checks of its row, so the blank description
             // brings no message of its own. The row moves no money either: the 5,000,000
             // withdrawal stays in the bank, giving 13,585,032, and cash falls to -4,540,000.
             j["transaksi"][1]["jenis"] = "setor_tunai";
             j["transaksi"][1]["uraian"] = " ";
         }),
         {"2026-01-07 \" \": jenis \"setor_tunai\" tidak bisa diimport.",
          "Saldo akhir hasil hitung (bank Rp 13.585.032, tunai Rp -4.540.000) tidak sama dengan penutupan BKU (bank "
          "Rp 8.585.032, tunai Rp 460.000)."}},
        {"pajak sebelum belanjanya",
         ubah([](json& j) { std::swap(j["transaksi"][2], j["transaksi"][3]); }),
         {"2026-01-08 \"Terima PPN 11% Spidol\xE2\x80\xA6\": bukti belanja yang dipajaki tidak ditemukan."}},
        {"pungutan tanpa kaitan, kaitan pada belanja",
         ubah([](json& j) {
             // A collected tax must name its spending. A deposit without a link gets a warning
             // instead, as another test shows.
             j["transaksi"][3].erase("indukKunci");
             j["transaksi"][5]["indukKunci"] = "BPU01";
             // A missing tax kind and an unknown one have different messages; the second quotes
             // what was sent.
             j["transaksi"][6]["jenisPajak"] = nullptr;
             j["transaksi"][7]["jenisPajak"] = "PPh22";
         }),
         {"2026-01-08 \"Terima PPN 11% Spidol\xE2\x80\xA6\": pajak tidak terkait ke bukti belanja.",
          "2026-01-12 BPU02: kaitan pajak hanya untuk baris pajak.",
          "2026-01-12 \"Terima PPh 22 1,5% Buku Bacaan\xE2\x80\xA6\": jenis pajak tidak terbaca.",
          "2026-01-12 \"Setor PPh 22 1,5% Buku Bacaan\xE2\x80\xA6\": jenis pajak \"PPh22\" tidak dikenal."}},
        {"kas pajak lain",
         ubah([](json& j) {
             // Both tax rows move together, so 117,700 enters and leaves the bank and the closing
             // still agrees. Just the comparison with the spending's cash or bank can notice this.
             j["transaksi"][3]["kas"] = "bank";
             j["transaksi"][4]["kas"] = "bank";
         }),
         {"2026-01-08 \"Terima PPN 11% Spidol\xE2\x80\xA6\": kas pajak berbeda dengan kas belanjanya.",
          "2026-01-08 \"Setor PPN 11% Spidol\xE2\x80\xA6\": kas pajak berbeda dengan kas belanjanya."}},
        {"nomor ganda dan kosong",
         ubah([](json& j) {
             // Numbers are compared without the spaces around them, so this repeats BPU01. The
             // message names the row with its number as sent and the duplicate in its trimmed
             // form.
             j["transaksi"][5]["noBukti"] = "BPU01 ";
             // Spaces count as no number, which spending may not have; the row is then named by
             // the start of its description.
             j["transaksi"][8]["noBukti"] = "  ";
             j["transaksi"][9]["nominal"] = 0;
             j["transaksi"][9]["baris"] = json::array();
         }),
         {"2026-01-12 BPU01 : No. Bukti BPU01 muncul dua kali di file.",
          "2026-01-15 \"Kertas HVS A4 70 gram, Kertas\xE2\x80\xA6\": belanja tanpa No. Bukti.",
          "2026-01-19 \"Tarik Tunai\": nominal harus lebih dari 0.",
          "2026-01-19 \"Tarik Tunai\": baris asli BKU kosong.",
          "Saldo akhir hasil hitung (bank Rp 13.585.032, tunai Rp -4.540.000) tidak sama dengan penutupan BKU (bank "
          "Rp 8.585.032, tunai Rp 460.000)."}},
        {"kode tak dikenal",
         ubah([](json& j) {
             // This one brings no error: the space inside the code is dropped before the lookup.
             // Unknown codes of rows and lines are gathered into one message for each sort of
             // code.
             j["transaksi"][2]["kodeKegiatan"] = "03 .03.01";
             j["transaksi"][2]["baris"][0]["kodeKegiatan"] = "09.09.09";
             j["transaksi"][2]["baris"][1]["kodeRekening"] = "5..1";
             // The dot at the end is dropped as well, so the message shows the code without it.
             j["transaksi"][5]["kodeRekening"] = "5.1.02.99.99.9999.";
         }),
         {"Kode kegiatan belum ada di Lumbira: 09.09.09. Tambahkan dulu lewat form transaksi atau hubungi Rekanta.",
          "Kode rekening belum ada di Lumbira: 5..1, 5.1.02.99.99.9999. Tambahkan dulu lewat form transaksi atau "
          "hubungi Rekanta."}},
        {"nominal di atas batas",
         ubah([](json& j) {
             // One above the limit, 2^53 - 1, the largest whole number up to which a double holds
             // each integer exactly. The row is refused but still summed: 9,007,199,254,740,992 -
             // 15,325,000 + 8,585,032 = 9,007,199,248,001,024.
             j["transaksi"][0]["nominal"] = 9007199254740992;
             j["transaksi"][0]["baris"][0]["nominal"] = 9007199254740992;
             // The limit holds on the negative side too.
             j["saldoAkhir"]["bank"] = -9007199254740992;
         }),
         {"Saldo akhir di file melebihi batas Rp 9.007.199.254.740.991.",
          "2026-01-06 BBU01: nominal melebihi batas Rp 9.007.199.254.740.991.",
          "2026-01-06 BBU01: baris ke-1 tidak sah.",
          "Saldo akhir hasil hitung (bank Rp 9.007.199.248.001.024, tunai Rp 460.000) tidak sama dengan penutupan BKU "
          "(bank Rp -9.007.199.254.740.992, tunai Rp 460.000)."}},
    };
    for (const auto& c : kasus) {
        auto hasil = pratinjau(c.data);
        if (std::string(c.nama) == "tahun lain, tanggal di luar") {
            // Every row is dated outside the file's month then.
            const auto& g = hasil["galat"];
            // One error for the year and one for each of the 17 rows, which stays under the 20
            // lines that a list shows.
            ASSERT_EQ(g.size(), 18u);
            EXPECT_EQ(g[0], "File ini BKU tahun 2027, sedangkan sumber dana \"BOSP Reguler\" untuk tahun 2026.");
            EXPECT_EQ(g[1], "2026-01-06 BBU01: tanggal di luar Januari 2027.");
            EXPECT_EQ(g[17], "2026-01-31 \"Setor PPh 4(2) 20% Bunga Bank\xE2\x80\xA6\": tanggal di luar Januari 2027.");
            EXPECT_EQ(hasil["peringatan"], json({PAJAK_BUNGA}));
            continue;
        }
        EXPECT_EQ(hasil["galat"], json(c.galat)) << c.nama;
    }
    // The fund name is compared without regard to case; otherwise a warning.
    json nama = emas;
    // Spaces around the name are ignored too.
    nama["kepala"]["sumberDana"] = " bosp REGULER ";
    EXPECT_EQ(pratinjau(nama)["peringatan"], json({PAJAK_BUNGA}));
    // A different name may be a matter of spelling, so it does not block the import; its warning
    // comes before those of the rows.
    nama["kepala"]["sumberDana"] = "BOS Kinerja";
    EXPECT_EQ(pratinjau(nama)["peringatan"],
              json({"Sumber dana di file \"BOS Kinerja\", akan dicatat ke \"BOSP Reguler\". Pastikan sudah benar.",
                    PAJAK_BUNGA}));
    // No school profile: one error, the rest still checked.
    sql("DELETE FROM sekolah");
    EXPECT_EQ(galat(emas), json({"Profil sekolah belum diisi."}));
}

TEST_F(Impor, DaftarPesanDibatasiDuaPuluh) {
    json j = emas;
    for (auto& u : j["transaksi"]) {
        u["uraian"] = " ";
        // Pages count from 1, so 0 makes the line invalid.
        u["baris"][0]["halaman"] = 0;
    }
    auto p = pratinjau(j);
    // 17 empty descriptions and 17 bad first lines; the warning list is its own.
    ASSERT_EQ(p["galat"].size(), 21u);
    EXPECT_EQ(p["galat"][20], "\xE2\x80\xA6 dan 14 masalah lain.");
    EXPECT_EQ(p["peringatan"].size(), 1u);
    // The save reports the same lines.
    auto g = d.galat("simpan_impor", {{"data", j}});
    // Takes what follows the last line break, the closing line of the joined message.
    EXPECT_EQ(g.substr(g.rfind('\n') + 1), "\xE2\x80\xA6 dan 14 masalah lain.");
}

TEST_F(Impor, UrutanBulanDanSaldoAwalTahun) {
    // A manual row of the fund: the year opening may no longer be filled.
    json manual = {{"sumberDanaId", sumber}, {"tanggal", "2026-01-02"}, {"jenis", "belanja"},
                   {"kas", "tunai"},         {"nominal", 1000},         {"uraian", "Materai"}};
    auto id = d.hasil("simpan_transaksi", {{"data", manual}}).get<std::int64_t>();
    auto p = pratinjau(emas);
    // Filling the opening under a row already recorded would shift balances that exist, so the
    // offer is withdrawn although the fund still opens at zero. The balance error below therefore
    // comes without the hint about filling it.
    EXPECT_EQ(p["bolehIsiSaldoAwalTahun"], false);
    EXPECT_EQ(p["saldoAwalDb"], json::parse(R"({"bank":0,"tunai":0})"));
    EXPECT_EQ(p["galat"],
              json({"Sudah ada 1 transaksi tercatat mulai Januari 2026: 2026-01-02 Materai Rp 1.000. Batalkan dulu "
                    "transaksi itu supaya tidak dobel.",
                    "Saldo awal Januari di file (bank Rp 3.250.000, tunai Rp 150.000) tidak sama dengan saldo awal "
                    "tahun (bank Rp 0, tunai Rp 0)."}));
    // A cancelled row no longer counts as recorded, so the next preview is free of it.
    d.hasil("batalkan_transaksi", {{"id", id}, {"alasan", "salah"}});
    // Opening balances of 0 in the file: nothing to fill, nothing to compare.
    json nol = emas;
    nol["saldoAwal"] = {{"bank", 0}, {"tunai", 0}};
    p = pratinjau(nol);
    EXPECT_EQ(p["bolehIsiSaldoAwalTahun"], false);
    // The rows are summed from the stated opening, so with zeros they no longer reach the closing
    // in the file.
    EXPECT_EQ(p["galat"].size(), 1u);  // only the closing balance
    // Months in order: March before February is refused, naming February.
    json maret = emas;
    // The rows keep their January dates, so the list also holds date errors; the test looks just
    // at the first lines.
    maret["kepala"]["bulan"] = 3;
    auto g = galat(maret);
    EXPECT_EQ(g[0], "Import harus berurutan per bulan. Yang berikutnya: BKU Januari 2026.");
    d.hasil("simpan_impor", {{"data", emas}});
    g = galat(maret);
    // The month to come next moves on with the January just saved.
    EXPECT_EQ(g[0], "Import harus berurutan per bulan. Yang berikutnya: BKU Februari 2026.");
    EXPECT_EQ(g[1], "File yang sama persis sudah diimport sebagai BKU Januari 2026.");
    // Rows of an earlier month do not count as recorded from March on.
    EXPECT_EQ(
        g[2],
        "Saldo awal Maret di file (bank Rp 3.250.000, tunai Rp 150.000) tidak sama dengan saldo akhir Februari di "
        "Lumbira (bank Rp 8.585.032, tunai Rp 460.000).");
    // The same file for another fund names the month it holds.
    auto kinerja = buat_sumber("BOSP Kinerja");
    json lain = emas;
    lain["sumberDanaId"] = kinerja;
    lain["kepala"]["sumberDana"] = "BOSP Kinerja";
    // The fingerprint is looked up across funds, so one file cannot be recorded under two of them.
    EXPECT_EQ(galat(lain)[0], "File yang sama persis sudah diimport sebagai BKU Januari 2026.");
    // The preview fails whole for a missing fund and a month outside 1..12.
    json salah = emas;
    salah["sumberDanaId"] = 999;
    EXPECT_EQ(d.galat("pratinjau_impor", {{"data", salah}}), "Sumber dana tidak ditemukan.");
    salah = emas;
    salah["kepala"]["bulan"] = 13;
    // 13 is a valid number for the argument reader, so the preview's own check refuses it. The -1
    // below does not get that far, as the reader takes no negative month.
    EXPECT_EQ(d.galat("pratinjau_impor", {{"data", salah}}), "Bulan di file tidak sah.");
    salah["kepala"]["bulan"] = -1;
    EXPECT_EQ(d.galat("pratinjau_impor", {{"data", salah}}),
              "invalid args `data` for command `pratinjau_impor`: invalid value: integer `-1`, expected u32");
    salah = emas;
    salah["isiSaldoAwalTahun"] = nullptr;
    EXPECT_EQ(d.galat("simpan_impor", {{"data", salah}}),
              "invalid args `data` for command `simpan_impor`: invalid type: null, expected a boolean");
    salah = emas;
    salah["transaksi"][0].erase("baris");
    EXPECT_EQ(d.galat("pratinjau_impor", {{"data", salah}}),
              "invalid args `data` for command `pratinjau_impor`: missing field `baris`");
}

TEST_F(Impor, TransaksiTercatatDihitungMulaiHariPertamaBulan) {
    // The last day of January is before the month; the 1st of February is in it.
    for (const char* tanggal : {"2026-01-31", "2026-02-01"})
        d.hasil("simpan_transaksi", {{"data",
                                      {{"sumberDanaId", sumber},
                                       {"tanggal", tanggal},
                                       {"jenis", "belanja"},
                                       {"kas", "tunai"},
                                       {"nominal", 1000},
                                       {"uraian", "Materai"}}}});
    auto g = galat(februari());
    // Searched for in the list, because January was not imported and the order of months adds an
    // error of its own. The count of 1 shows that the row of 31 January was left out.
    EXPECT_NE(std::find(g.begin(), g.end(),
                        "Sudah ada 1 transaksi tercatat mulai Februari 2026: 2026-02-01 Materai Rp 1.000. Batalkan "
                        "dulu transaksi itu supaya tidak dobel."),
              g.end())
        << g.dump(1);
}

TEST_F(Impor, SetorPajakBulanLaluDanNomorBuktiTersimpanRapi) {
    // A deposit of a tax collected last month has no spending row in the
    // file: a warning that names it, and the row is stored without a link.
    json j = emas;
    auto& setor = j["transaksi"][4];
    // Guards the position, so that the link is taken from a deposit and not from a collected tax,
    // for which a missing link is an error.
    ASSERT_EQ(setor["jenis"], "setor_pajak");
    setor.erase("indukKunci");
    auto p = pratinjau(j);
    EXPECT_EQ(p["galat"], json::array());
    // The second is the warning on interest tax that the golden file has anyway.
    ASSERT_EQ(p["peringatan"].size(), 2u);
    EXPECT_EQ(p["peringatan"][0],
              "2026-01-08 \"Setor PPN 11% Spidol\xE2\x80\xA6\": setor pajak tanpa pungutan di file ini (mis. pajak "
              "bulan lalu), dicatat tanpa kaitan ke bukti belanja.");
    // From here on, values the preview accepts but the save must tidy before storing: spaces
    // around a number, a space and a last dot in a code, and blanks where nothing is meant.
    j["transaksi"][2]["noBukti"] = " BPU01 ";
    j["transaksi"][2]["kodeKegiatan"] = "03 .03.01.";
    // A withdrawal may go without a receipt number, so spaces here are no error and are stored as
    // null.
    j["transaksi"][1]["noBukti"] = "  ";
    j["transaksi"][2]["baris"][0]["kodeKegiatan"] = " ";
    d.hasil("simpan_impor", {{"data", j}});
    EXPECT_EQ(teks("SELECT ifnull(induk_id, 'NULL') FROM transaksi WHERE jenis = 'setor_pajak' AND nominal = 117700"),
              "NULL");
    EXPECT_EQ(teks("SELECT no_bukti || '|' || kode_kegiatan FROM transaksi WHERE no_bukti LIKE '%BPU01%'"),
              "BPU01|03.03.01");
    // typeof tells a true null from an empty text. Its answer is the word "null" in small letters,
    // not the "NULL" that teks gives for a null column.
    EXPECT_EQ(teks("SELECT typeof(no_bukti) FROM transaksi WHERE jenis = 'tarik_tunai' ORDER BY id LIMIT 1"), "null");
    EXPECT_EQ(
        teks("SELECT ifnull(kode_kegiatan, 'NULL') FROM transaksi_baris_arkas WHERE uraian = 'Spidol Whiteboard'"),
        "NULL");
}

TEST_F(Impor, GagalDiTengahTidakMeninggalkanApaPun) {
    const auto awal = jumlah();
    // A failure after the batch and the first row are written.
    sql("CREATE TEMP TRIGGER gagal_uji AFTER INSERT ON transaksi "
        "WHEN (SELECT count(*) FROM transaksi WHERE impor_batch_id = NEW.impor_batch_id) = 2 "
        "BEGIN SELECT RAISE(ABORT, 'gagal uji'); END");
    EXPECT_EQ(d.galat("simpan_impor", {{"data", emas}}), "gagal uji");
    EXPECT_EQ(jumlah(), awal);
    // The year's opening is changed in place, which row counts cannot show, so it is read by
    // itself.
    EXPECT_EQ(teks("SELECT saldo_awal_bank FROM sumber_dana WHERE id = " + std::to_string(sumber)), "0");
    sql("DROP TRIGGER temp.gagal_uji");

    repo::impor::DataImpor data;
    {
        // The commands take no hooks, so the message is turned into the repository's own type and
        // the functions below are called directly.
        auto h = perintah::Pembaca<repo::impor::DataImpor>::baca(emas);
        ASSERT_TRUE(h) << h.error();
        data = *h;
    }
    auto k = d.koneksi();
    // A receipt number that cannot be looked up fails the save, never counts as unused.
    repo::impor::KaitanImpor kaitan;
    // Runs when a receipt number is looked up; an error returned here stands for a failed query.
    kaitan.cari_no_bukti = [](std::string_view no) -> std::optional<db::GalatAplikasi> {
        if (no == "BPU03") return db::GalatAplikasi(db::GalatSql{10, "disk I/O error"});
        return std::nullopt;
    };
    auto r = repo::impor::tulis_impor(*k, data, &kaitan);
    ASSERT_FALSE(r);
    // The failure must stay a database error and not turn into a line of the validation list,
    // where it would read as a fault of the file.
    EXPECT_EQ(r.error().jenis(), db::GalatAplikasi::Jenis::Sql);
    EXPECT_EQ(r.error().teks(), "disk I/O error");
    // The preview fails as a whole for the same reason: a list without the result of this lookup
    // would look complete.
    auto pr = repo::impor::periksa_impor_bku(*k, data, &kaitan);
    ASSERT_FALSE(pr);
    EXPECT_EQ(pr.error().teks(), "disk I/O error");
    // The engine ended the transaction by itself during the preview: nothing
    // may then be written row by row.
    kaitan.cari_no_bukti = [&](std::string_view no) -> std::optional<db::GalatAplikasi> {
        // The hook ends the transaction but reports success, so the save has to notice by itself
        // that its transaction is gone. Without one, SQLite would commit each insert on its own
        // and a later failure could not undo them.
        if (no == "BPU03") (void)k->jalankan("ROLLBACK");
        return std::nullopt;
    };
    r = repo::impor::tulis_impor(*k, data, &kaitan);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().jenis(), db::GalatAplikasi::Jenis::Sql);
    // A failure after the last row's lines.
    kaitan.cari_no_bukti = nullptr;
    kaitan.setelah_baris = [&](std::size_t i) -> std::optional<db::GalatAplikasi> {
        // True at the last index, 16 of 17 rows, when there is the most to roll back.
        if (i + 1 == data.transaksi.size()) return db::GalatAplikasi::validasi("berhenti");
        return std::nullopt;
    };
    r = repo::impor::tulis_impor(*k, data, &kaitan);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().pesan(), "berhenti");
    // A transaction left open would take in the next command's writes on this connection.
    EXPECT_FALSE(k->dalam_transaksi());
    // The connection is given back before jumlah() and the commands below need it.
    k.lepas();
    EXPECT_EQ(jumlah(), awal);

    // Cancelling: the month's rows are cancelled first, then the batch fails.
    auto batch = d.hasil("simpan_impor", {{"data", emas}}).get<std::int64_t>();
    const auto tersimpan = jumlah();
    sql("CREATE TEMP TRIGGER gagal_batal BEFORE UPDATE ON impor_batch BEGIN SELECT RAISE(ABORT, 'gagal batal'); END");
    EXPECT_EQ(d.galat("batalkan_impor", {{"id", batch}, {"alasan", "uji"}}), "gagal batal");
    // The rows' cancellation marks were already written when the batch failed; 17 live rows show
    // that they were rolled back. The counts below could not tell, as cancelling deletes nothing.
    EXPECT_EQ(teks("SELECT count(*) FROM transaksi WHERE dibatalkan_pada IS NULL"), "17");
    EXPECT_EQ(jumlah(), tersimpan);
    sql("DROP TRIGGER temp.gagal_batal");
    // A row with an SPJ keeps its month.
    sql("INSERT INTO transaksi_spj (transaksi_id, jenis_pengadaan) SELECT id, 'barang' FROM transaksi "
        "WHERE no_bukti IN ('BPU03', 'BPU01')");
    EXPECT_EQ(d.galat("batalkan_impor", {{"id", batch}, {"alasan", "uji"}}),
              "Import tidak bisa dibatalkan karena SPJ sudah dilengkapi untuk: BPU01, BPU03.");
}
