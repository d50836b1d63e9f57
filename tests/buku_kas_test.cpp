// The balance rule and the books by month and by period over rows of all
// eight kinds: opening balances from the fund and the earlier rows,
// cancelled rows at zero, ARKAS lines, and sums that never wrap.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "bantuan.hpp"
#include "commands/rekaman_transaksi.hpp"
#include "commands/saluran.hpp"
#include "repo/transaksi.hpp"

using namespace lumbira;
using perintah::json;
using perintah::ojson;
namespace tr = repo::transaksi;

namespace {

// The book as a JSON value, written the plain way: what the streaming
// writer of the command must give byte for byte.
ojson enkode_baris_arkas(const tr::BarisArkas& a) {
    // An ojson object keeps its keys in the order they are first assigned, where plain json sorts
    // them by name. The order of the assignments is therefore part of the expected bytes: swapping
    // two lines here changes the text the writer is compared with.
    ojson o = ojson::object();
    o["urutan"] = a.urutan;
    o["uraian"] = a.uraian;
    o["nominal"] = a.nominal;
    o["kodeKegiatan"] = perintah::opsional_json(a.kode_kegiatan);
    o["kodeRekening"] = perintah::opsional_json(a.kode_rekening);
    return o;
}

// Gives one row with all 22 keys. An optional field that is unset still gets its key, with null as
// the value, so the shape of a row never depends on its kind. BulanFebruari lists the same keys in
// the same order, so a new field has to be added in both places.
ojson enkode_baris_buku(const tr::BarisBuku& b) {
    ojson o = ojson::object();
    o["id"] = b.id;
    o["tanggal"] = b.tanggal;
    o["jenis"] = b.jenis;
    o["kas"] = perintah::opsional_json(b.kas);
    o["nominal"] = b.nominal;
    o["noBukti"] = perintah::opsional_json(b.no_bukti);
    o["uraian"] = b.uraian;
    o["kodeKegiatan"] = perintah::opsional_json(b.kode_kegiatan);
    o["namaKegiatan"] = perintah::opsional_json(b.nama_kegiatan);
    o["kodeRekening"] = perintah::opsional_json(b.kode_rekening);
    o["namaRekening"] = perintah::opsional_json(b.nama_rekening);
    o["jenisPajak"] = perintah::opsional_json(b.jenis_pajak);
    o["asal"] = b.asal;
    o["dibatalkanPada"] = perintah::opsional_json(b.dibatalkan_pada);
    o["alasanBatal"] = perintah::opsional_json(b.alasan_batal);
    o["adaSpj"] = b.ada_spj;
    o["indukId"] = perintah::opsional_json(b.induk_id);
    // Starts as an explicit array so that a row with no lines encodes as []. A default-constructed
    // ojson would encode as null.
    ojson arkas = ojson::array();
    for (const auto& a : b.baris_arkas) arkas.push_back(enkode_baris_arkas(a));
    o["barisArkas"] = std::move(arkas);
    o["ubahTunai"] = b.ubah_tunai;
    o["ubahBank"] = b.ubah_bank;
    o["saldoTunai"] = b.saldo_tunai;
    o["saldoBank"] = b.saldo_bank;
    return o;
}

ojson enkode_buku_kas(const tr::BukuKas& b) {
    ojson o = ojson::object();
    o["saldoAwalTunai"] = b.saldo_awal_tunai;
    o["saldoAwalBank"] = b.saldo_awal_bank;
    // An explicit array again: a book without rows must give "baris":[] and not null, which the
    // empty book at the end of SamaDenganPenyandiJson checks.
    ojson baris = ojson::array();
    for (const auto& r : b.baris) baris.push_back(enkode_baris_buku(r));
    o["baris"] = std::move(baris);
    o["saldoAkhirTunai"] = b.saldo_akhir_tunai;
    o["saldoAkhirBank"] = b.saldo_akhir_bank;
    return o;
}

// The streaming writer's rows in the book's frame.
std::string tulis_buku_kas(const tr::BukuKas& b) {
    // Only the frame is written by hand here; the text of each row comes from the function under
    // test. The keys must stand in the same order as in enkode_buku_kas, because the two results
    // are compared as strings.
    std::string t = "{\"saldoAwalTunai\":" + std::to_string(b.saldo_awal_tunai) +
                    ",\"saldoAwalBank\":" + std::to_string(b.saldo_awal_bank) + ",\"baris\":[";
    for (std::size_t i = 0; i < b.baris.size(); ++i) {
        // The comma goes before every row but the first, so neither an empty book nor the last row
        // leaves a stray one.
        if (i) t += ',';
        t += perintah::tulis_baris_buku(b.baris[i]);
    }
    return t + "],\"saldoAkhirTunai\":" + std::to_string(b.saldo_akhir_tunai) +
           ",\"saldoAkhirBank\":" + std::to_string(b.saldo_akhir_bank) + "}";
}

}  // namespace

// Checks the change a single transaction makes to cash and to bank, apart from any database. The
// amount is fixed at 700, so the sign and the column of each expected value show the direction of
// the money.
TEST(AturanSaldo, DelapanJenis) {
    struct Kasus {
        const char* jenis;
        std::optional<std::string> kas;
        std::int64_t tunai, bank;
    };
    // Only the exact lower-case "tunai" selects cash: a purchase with no kas, or with "Tunai", is
    // taken from the bank. The two transfers move both balances by opposite amounts and ignore
    // kas, so their total stays the same. A kind outside the eight, such as "hibah", changes
    // nothing.
    const Kasus kasus[] = {
        {"penerimaan_dana", "bank", 0, 700},
        {"penerimaan_dana", "tunai", 700, 0},
        {"belanja", "tunai", -700, 0},
        {"belanja", "bank", 0, -700},
        {"belanja", std::nullopt, 0, -700},
        {"belanja", "Tunai", 0, -700},
        {"tarik_tunai", std::nullopt, 700, -700},
        {"tarik_tunai", "tunai", 700, -700},
        {"setor_tunai", "bank", -700, 700},
        {"setor_tunai", std::nullopt, -700, 700},
        {"pungut_pajak", "tunai", 700, 0},
        {"pungut_pajak", "bank", 0, 700},
        {"setor_pajak", "tunai", -700, 0},
        {"setor_pajak", "bank", 0, -700},
        {"bunga", "bank", 0, 700},
        {"pengembalian", "tunai", -700, 0},
        {"pengembalian", "bank", 0, -700},
        {"hibah", "tunai", 0, 0},
    };
    for (const auto& c : kasus) {
        auto u = tr::hitung_perubahan_saldo(c.jenis, c.kas, 700);
        EXPECT_EQ(u.tunai, c.tunai) << c.jenis << " " << c.kas.value_or("-");
        EXPECT_EQ(u.bank, c.bank) << c.jenis << " " << c.kas.value_or("-");
    }
}

namespace {

// Fixture with one fund and a small ledger running from December 2025 to February 2026. The
// expected balances in the tests are worked out by hand from these rows, so changing an amount, a
// date or the insertion order here means recomputing them. The rows go in by SQL, which lets the
// fixture set the cancelled, imported and linked states directly.
class Buku : public ::testing::Test {
protected:
    void SetUp() override {
        // The fund has to exist first, since its id goes into every row below. It opens with
        // 500,000 in cash and 10,000,000 in the bank.
        sumber = buat_sumber("BOS Reguler", 500000, 10000000);
        auto k = d.koneksi();
        // Adds one row and returns its id. The later UPDATE statements and the tests find their
        // rows through these ids, not through assumed numbers.
        auto tambah = [&](const char* tanggal, const char* jenis, std::optional<std::string> kas, std::int64_t n,
                          const char* uraian) {
            auto st = k->siapkan(
                "INSERT INTO transaksi (sumber_dana_id, tanggal, jenis, kas, nominal, uraian) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
            st->ikat_semua(sumber, tanggal, jenis, kas, n, uraian);
            // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot be
            // used in a function that returns one.
            EXPECT_TRUE(st->jalankan());
            // Read straight after the insert: the next insert on this connection, into whatever
            // table, replaces the last id.
            return k->id_terakhir();
        };
        auto sql = [&](const std::string& s) { ASSERT_TRUE(k->jalankan(s)) << s; };
        // Lies before both periods under test, so it is never listed and shows only in the opening
        // balance: 10,000,000 + 1,000 = 10,001,000 in the bank.
        tambah("2025-12-31", "bunga", "bank", 1000, "Jasa giro Desember");
        terima = tambah("2026-01-10", "penerimaan_dana", "bank", 50000000, "Terima BOSP tahap 1");
        tambah("2026-01-12", "tarik_tunai", std::nullopt, 5000000, "Tarik tunai");
        tambah("2026-01-20", "belanja", "tunai", 1200000, "Beli ATK");
        // Has the same date as the purchase before it but a higher id, which makes it the last row
        // of January. Being cancelled, it must not take its 300,000 from any balance.
        auto batal_jan = tambah("2026-01-20", "belanja", "bank", 300000, "Salah catat");
        sql("UPDATE transaksi SET dibatalkan_pada = '2026-01-21T01:00:00Z', alasan_batal = 'Dobel' WHERE id = " +
            std::to_string(batal_jan));
        // The fullest row of the ledger: it gets a receipt number, an activity code, an account
        // code and a transaksi_spj entry. Only the codes are stored, so the names that the book
        // shows for them have to be looked up.
        spidol = tambah("2026-02-03", "belanja", "tunai", 750000, "Beli spidol");
        sql("UPDATE transaksi SET no_bukti = 'BPU-001', kode_kegiatan = '03.03.01', "
            "kode_rekening = '5.1.02.01.01.0024' WHERE id = " +
            std::to_string(spidol));
        sql("INSERT INTO transaksi_spj (transaksi_id, jenis_pengadaan) VALUES (" + std::to_string(spidol) +
            ", 'barang')");
        // Shares its date with the purchase it points to through induk_id, so the two rows rely on
        // the id to keep their order within the day.
        pajak = tambah("2026-02-03", "pungut_pajak", "tunai", 75000, "Pungut PPN spidol");
        sql("UPDATE transaksi SET jenis_pajak = 'PPN', induk_id = " + std::to_string(spidol) +
            " WHERE id = " + std::to_string(pajak));
        tambah("2026-02-05", "setor_pajak", "bank", 75000, "Setor PPN");
        tambah("2026-02-10", "setor_tunai", std::nullopt, 1000000, "Setor sisa tunai");
        tambah("2026-02-12", "pengembalian", "bank", 200000, "Pengembalian ke kas negara");
        // Cancelled in the middle of February, between two active rows, so the running balance has
        // to pass through it unchanged.
        batal_feb = tambah("2026-02-14", "belanja", "tunai", 99000, "Keliru");
        sql("UPDATE transaksi SET dibatalkan_pada = '2026-02-15T01:00:00Z', alasan_batal = 'Keliru input' "
            "WHERE id = " +
            std::to_string(batal_feb));
        tambah("2026-02-28", "bunga", "bank", 12345, "Jasa giro Februari");
        // An imported row: dated before the others of the month, created last.
        sql("INSERT INTO impor_batch (sumber, sumber_dana_id, tahun, bulan, nama_file, sha256_file, jumlah_baris, "
            "saldo_akhir_bank, saldo_akhir_tunai) VALUES ('arkas_pdf', " +
            std::to_string(sumber) + ", 2026, 2, 'BKU Februari.pdf', '" + std::string(64, 'a') + "', 2, 0, 0)");
        // Taken before the next insert, which would replace it. The imported row below refers to
        // this batch.
        auto batch = k->id_terakhir();
        sql("INSERT INTO transaksi (sumber_dana_id, tanggal, jenis, kas, nominal, uraian, asal, impor_batch_id) "
            "VALUES (" +
            std::to_string(sumber) +
            ", '2026-02-01', 'belanja', 'bank', 400000, 'Belanja ARKAS', "
            "'arkas', " +
            std::to_string(batch) + ")");
        arkas = k->id_terakhir();
        // The lines go in with urutan 2 before urutan 1, so reading them back in insertion order
        // would fail the test. Together they make up the amount of their row: 150,000 + 250,000 =
        // 400,000.
        sql("INSERT INTO transaksi_baris_arkas (transaksi_id, urutan, uraian, nominal, kode_kegiatan, kode_rekening, "
            "halaman) VALUES (" +
            std::to_string(arkas) + ", 2, 'Tinta', 150000, NULL, NULL, 1), (" + std::to_string(arkas) +
            ", 1, 'Kertas', 250000, '03.03.01', '5.1.02.01.01.0025', 1)");
    }

    // Creates a fund through the real command and returns its id. Tests that need a ledger of
    // their own call it again with another name, which leaves the fixture's rows out of their
    // sums.
    std::int64_t buat_sumber(const std::string& nama, std::int64_t tunai, std::int64_t bank) {
        auto h = d.panggil("simpan_sumber_dana", {{"data",
                                                   {{"tahun", 2026},
                                                    {"nama", nama},
                                                    {"jenis", "bos"},
                                                    {"skema", "reguler"},
                                                    {"saldoAwalTunai", tunai},
                                                    {"saldoAwalBank", bank}}}});
        EXPECT_TRUE(h.sukses) << h.teks;
        // On failure this returns 0 without converting the reply to a number. The EXPECT above has
        // already recorded the error with its text.
        return h.sukses ? h.nilai.get<std::int64_t>() : 0;
    }

    // Adds a plain active row to any fund over a connection of its own. Unlike the lambda in SetUp
    // it returns nothing, so ASSERT can be used; a failed ASSERT leaves this helper but not the
    // calling test.
    void tambah_baris(std::int64_t s, const char* tanggal, const char* jenis, const char* kas, std::int64_t n) {
        auto k = d.koneksi();
        auto st = k->siapkan(
            "INSERT INTO transaksi (sumber_dana_id, tanggal, jenis, kas, nominal, uraian) "
            "VALUES (?1, ?2, ?3, ?4, ?5, 'Uji')");
        st->ikat_semua(s, tanggal, jenis, kas, n);
        ASSERT_TRUE(st->jalankan());
    }

    // gtest builds a new fixture object for every test, so each test starts with its own DbUji and
    // the ledger from SetUp, and rows added by one test do not reach another.
    uji::DbUji d;
    std::int64_t sumber = 0, terima = 0, spidol = 0, pajak = 0, batal_feb = 0, arkas = 0;
};

// Lists the keys in the order they stand in the object. The parameter has to be ojson, since a
// json value would give them sorted and hide a wrong order.
std::vector<std::string> kunci_dari(const ojson& o) {
    std::vector<std::string> k;
    for (auto it = o.begin(); it != o.end(); ++it) k.push_back(it.key());
    return k;
}

}  // namespace

TEST_F(Buku, BulanFebruari) {
    // Uses panggil rather than hasil because the raw text is needed: it is parsed again as ojson
    // below, which keeps the key order for the checks.
    auto h = d.panggil("buku_bulan", {{"sumberDanaId", sumber}, {"tahun", 2026}, {"bulan", 2}});
    ASSERT_TRUE(h.sukses) << h.teks;
    auto b = ojson::parse(h.teks);
    EXPECT_EQ(kunci_dari(b), (std::vector<std::string>{"saldoAwalTunai", "saldoAwalBank", "baris", "saldoAkhirTunai",
                                                       "saldoAkhirBank"}));
    // Opening: the fund's balances, the December row and January's active rows.
    EXPECT_EQ(b["saldoAwalTunai"], 500000 + 5000000 - 1200000);
    // The cancelled January purchase of 300,000 is left out of the sum on purpose. The opening
    // balances are thus 4,300,000 in cash and 55,001,000 in the bank.
    EXPECT_EQ(b["saldoAwalBank"], 10000000 + 1000 + 50000000 - 5000000);
    struct Harap {
        const char* jenis;
        std::int64_t ubah_tunai, ubah_bank, tunai, bank;
    };
    // Each line carries on from the one before. The bank goes from 55,001,000 to 54,601,000 with
    // the imported purchase, cash from 4,300,000 to 3,550,000 with the markers, then back up to
    // 3,625,000 with the tax withheld. The seventh line is the cancelled purchase: zero change,
    // same balances.
    const Harap harap[] = {
        {"belanja", 0, -400000, 4300000, 54601000},
        {"belanja", -750000, 0, 3550000, 54601000},
        {"pungut_pajak", 75000, 0, 3625000, 54601000},
        {"setor_pajak", 0, -75000, 3625000, 54526000},
        {"setor_tunai", -1000000, 1000000, 2625000, 55526000},
        {"pengembalian", 0, -200000, 2625000, 55326000},
        {"belanja", 0, 0, 2625000, 55326000},
        {"bunga", 0, 12345, 2625000, 55338345},
    };
    const auto& baris = b["baris"];
    // ASSERT, because the loop indexes harap by the size of baris and would run past its end if
    // the book had more rows.
    ASSERT_EQ(baris.size(), std::size(harap));
    for (std::size_t i = 0; i < baris.size(); ++i) {
        EXPECT_EQ(baris[i]["jenis"], harap[i].jenis) << i;
        EXPECT_EQ(baris[i]["ubahTunai"], harap[i].ubah_tunai) << i;
        EXPECT_EQ(baris[i]["ubahBank"], harap[i].ubah_bank) << i;
        EXPECT_EQ(baris[i]["saldoTunai"], harap[i].tunai) << i;
        EXPECT_EQ(baris[i]["saldoBank"], harap[i].bank) << i;
    }
    EXPECT_EQ(b["saldoAkhirTunai"], 2625000);
    EXPECT_EQ(b["saldoAkhirBank"], 55338345);

    EXPECT_EQ(kunci_dari(baris[1]),
              (std::vector<std::string>{
                  "id",        "tanggal",        "jenis",        "kas",          "nominal",      "noBukti",
                  "uraian",    "kodeKegiatan",   "namaKegiatan", "kodeRekening", "namaRekening", "jenisPajak",
                  "asal",      "dibatalkanPada", "alasanBatal",  "adaSpj",       "indukId",      "barisArkas",
                  "ubahTunai", "ubahBank",       "saldoTunai",   "saldoBank"}));
    // The imported row comes first by date and carries its lines in order.
    EXPECT_EQ(baris[0]["id"], arkas);
    EXPECT_EQ(baris[0]["asal"], "arkas");
    // Comparing the dumped text checks the sorting by urutan, the key order within a line and the
    // nulls for missing codes all at once.
    EXPECT_EQ(baris[0]["barisArkas"].dump(),
              R"([{"urutan":1,"uraian":"Kertas","nominal":250000,"kodeKegiatan":"03.03.01",)"
              R"("kodeRekening":"5.1.02.01.01.0025"},{"urutan":2,"uraian":"Tinta","nominal":150000,)"
              R"("kodeKegiatan":null,"kodeRekening":null}])");
    EXPECT_EQ(baris[1]["id"], spidol);
    EXPECT_EQ(baris[1]["noBukti"], "BPU-001");
    // The fixture stored only the codes 03.03.01 and 5.1.02.01.01.0024, so this name and the next
    // one show that the lookup worked.
    EXPECT_EQ(baris[1]["namaKegiatan"], "Pelaksanaan Kegiatan Pembelajaran dan Ekstrakurikuler (kegiatan 01)");
    EXPECT_EQ(baris[1]["namaRekening"], "Belanja Alat/Bahan untuk Kegiatan Kantor-Alat Tulis Kantor");
    EXPECT_EQ(baris[1]["adaSpj"], true);
    EXPECT_EQ(baris[1]["barisArkas"], ojson::array());
    EXPECT_EQ(baris[2]["id"], pajak);
    EXPECT_EQ(baris[2]["indukId"], spidol);
    EXPECT_EQ(baris[2]["jenisPajak"], "PPN");
    EXPECT_EQ(baris[2]["adaSpj"], false);
    // With no activity code there is nothing to look up, so the code and the name are both null
    // rather than empty strings.
    EXPECT_EQ(baris[2]["kodeKegiatan"], nullptr);
    EXPECT_EQ(baris[2]["namaKegiatan"], nullptr);
    // A transfer touches both balances and is stored with no kas; the book passes that on as null.
    EXPECT_EQ(baris[4]["kas"], nullptr);
    // A cancelled row stays in the book at its place by date, with the time and the reason, and is
    // not filtered out.
    EXPECT_EQ(baris[6]["id"], batal_feb);
    EXPECT_EQ(baris[6]["dibatalkanPada"], "2026-02-15T01:00:00Z");
    EXPECT_EQ(baris[6]["alasanBatal"], "Keliru input");

    // An empty month: the opening is the previous closing, and nothing else.
    auto april = d.hasil("buku_bulan", {{"sumberDanaId", sumber}, {"tahun", 2026}, {"bulan", 4}});
    EXPECT_EQ(april["baris"], json::array());
    EXPECT_EQ(april["saldoAwalTunai"], 2625000);
    EXPECT_EQ(april["saldoAkhirTunai"], 2625000);
    EXPECT_EQ(april["saldoAwalBank"], 55338345);
    EXPECT_EQ(april["saldoAkhirBank"], 55338345);
}

TEST_F(Buku, PeriodeDuaBulan) {
    // The period starts on 1 January, so only the December interest goes into the opening:
    // 10,000,000 + 1,000 in the bank, and cash as the fund has it.
    auto b = d.hasil("buku_periode", {{"sumberDanaId", sumber}, {"mulai", "2026-01-01"}, {"selesai", "2026-02-28"}});
    EXPECT_EQ(b["saldoAwalTunai"], 500000);
    EXPECT_EQ(b["saldoAwalBank"], 10001000);
    const auto& baris = b["baris"];
    // Four rows from January and eight from February, with the two cancelled ones included.
    ASSERT_EQ(baris.size(), 12u);
    std::set<std::string> jenis;
    for (const auto& r : baris) jenis.insert(r["jenis"].get<std::string>());
    // Makes sure the ledger covers all eight kinds, so that dropping one from SetUp does not go
    // unnoticed.
    EXPECT_EQ(jenis.size(), 8u);
    EXPECT_EQ(baris[0]["id"], terima);
    // January's last row is the cancelled one: it repeats the balances before it.
    EXPECT_EQ(baris[3]["ubahBank"], 0);
    EXPECT_EQ(baris[3]["saldoTunai"], 4300000);
    // 10,001,000 + 50,000,000 - 5,000,000 = 55,001,000: the cancelled 300,000 is not taken off.
    EXPECT_EQ(baris[3]["saldoBank"], 55001000);
    EXPECT_EQ(baris[2]["saldoTunai"], baris[3]["saldoTunai"]);
    EXPECT_EQ(b["saldoAkhirTunai"], 2625000);
    EXPECT_EQ(b["saldoAkhirBank"], 55338345);
    // A period of a single day takes in both of its ends, so the two rows of 3 February are found.
    // The opening balance covers everything before that day, including the imported row of 1
    // February, which brings the bank to 54,601,000.
    auto hari = d.hasil("buku_periode", {{"sumberDanaId", sumber}, {"mulai", "2026-02-03"}, {"selesai", "2026-02-03"}});
    ASSERT_EQ(hari["baris"].size(), 2u);
    EXPECT_EQ(hari["baris"][0]["id"], spidol);
    EXPECT_EQ(hari["baris"][1]["id"], pajak);
    EXPECT_EQ(hari["saldoAwalBank"], 54601000);
}

// Checks the ends of months, the refusals with their exact texts, and last the lock. It uses a new
// fund with zero balances so that the sums stay small.
TEST_F(Buku, BatasBulanDanTanggal) {
    auto lain = buat_sumber("Dana Lain", 0, 0);
    // 2024 is a leap year, so February must reach the 29th or this row drops out of its month.
    // 2100 is divisible by 100 but not by 400, so its February ends on the 28th.
    tambah_baris(lain, "2024-02-29", "bunga", "bank", 10);
    tambah_baris(lain, "2100-02-28", "bunga", "bank", 20);
    EXPECT_EQ(d.hasil("buku_bulan", {{"sumberDanaId", lain}, {"tahun", 2024}, {"bulan", 2}})["baris"].size(), 1u);
    // Opening 10 from the row of 2024 plus 20 from this month gives 30.
    EXPECT_EQ(d.hasil("buku_bulan", {{"sumberDanaId", lain}, {"tahun", 2100}, {"bulan", 2}})["saldoAkhirBank"], 30);
    // 2000 is divisible by 400 and so is a leap year. Together with December below, the call only
    // has to succeed: both months are empty for this fund.
    EXPECT_TRUE(d.panggil("buku_bulan", {{"sumberDanaId", lain}, {"tahun", 2000}, {"bulan", 2}}).sukses);
    EXPECT_TRUE(d.panggil("buku_bulan", {{"sumberDanaId", lain}, {"tahun", 2026}, {"bulan", 12}}).sukses);

    struct Kasus {
        const char* perintah;
        json arg;
        std::string pesan;
    };
    // Months 0 and 13 are valid u32 numbers and are refused by the month check. -1 and 4294967296,
    // which is 2^32 and one past the largest u32, already fail while the arguments are decoded and
    // get another text. Dates must be real and zero-padded, and a period may not end before it
    // starts.
    const Kasus kasus[] = {
        {"buku_bulan", {{"sumberDanaId", lain}, {"tahun", 2026}, {"bulan", 0}}, "Bulan tidak sah."},
        {"buku_bulan", {{"sumberDanaId", lain}, {"tahun", 2026}, {"bulan", 13}}, "Bulan tidak sah."},
        {"buku_bulan", {{"sumberDanaId", lain}, {"tahun", 1800}, {"bulan", 1}}, "Rentang tanggal tidak sah."},
        {"buku_bulan", {{"sumberDanaId", 999}, {"tahun", 2026}, {"bulan", 1}}, "Sumber dana tidak ditemukan."},
        {"buku_bulan",
         {{"sumberDanaId", lain}, {"tahun", 2026}, {"bulan", -1}},
         "invalid args `bulan` for command `buku_bulan`: invalid value: integer `-1`, expected u32"},
        {"buku_bulan",
         {{"sumberDanaId", lain}, {"tahun", 2026}, {"bulan", 4294967296}},
         "invalid args `bulan` for command `buku_bulan`: invalid value: integer `4294967296`, expected u32"},
        {"buku_periode",
         {{"sumberDanaId", lain}, {"mulai", "2026-03-10"}, {"selesai", "2026-03-09"}},
         "Rentang tanggal tidak sah."},
        {"buku_periode",
         {{"sumberDanaId", lain}, {"mulai", "2026-02-30"}, {"selesai", "2026-03-09"}},
         "Rentang tanggal tidak sah."},
        {"buku_periode",
         {{"sumberDanaId", lain}, {"mulai", "2026-3-01"}, {"selesai", "2026-03-09"}},
         "Rentang tanggal tidak sah."},
        {"buku_periode",
         {{"sumberDanaId", 999}, {"mulai", "2026-03-01"}, {"selesai", "2026-03-09"}},
         "Sumber dana tidak ditemukan."},
        {"buku_periode",
         {{"sumberDanaId", lain}, {"mulai", "2026-03-01"}},
         "invalid args `selesai` for command `buku_periode`: command buku_periode missing required key selesai"},
    };
    for (const auto& c : kasus) EXPECT_EQ(d.galat(c.perintah, c.arg), c.pesan) << c.arg.dump();
    // Comes last, as the lock makes the commands refuse. The call below has valid arguments, so
    // its error can only come from the lock.
    d.keadaan().terkunci.kunci();
    EXPECT_EQ(d.galat("buku_bulan", {{"sumberDanaId", lain}, {"tahun", 2026}, {"bulan", 1}}),
              "Aplikasi terkunci. Masukkan PIN untuk membuka.");
}

// Covers the two places where a sum can pass 64 bits: the running balance within a book, and the
// opening balance gathered from earlier rows. Both must give an error and never a wrapped number.
TEST_F(Buku, SaldoMelampaui64BitDitolak) {
    constexpr auto maks = std::numeric_limits<std::int64_t>::max();
    auto s = buat_sumber("Dana Besar", 0, 0);
    // Puts the bank exactly at the 64-bit maximum. The next row goes one over it and the third
    // comes back down by one.
    tambah_baris(s, "2026-01-05", "penerimaan_dana", "bank", maks);
    tambah_baris(s, "2026-01-06", "bunga", "bank", 1);
    tambah_baris(s, "2026-01-07", "belanja", "bank", 1);
    // The message names the offending transaction, so the test needs its real id. The block around
    // the query ends the statement and its connection before the next commands run.
    std::int64_t bunga = 0;
    {
        auto k = d.koneksi();
        auto st = k->siapkan("SELECT id FROM transaksi WHERE sumber_dana_id = ?1 AND jenis = 'bunga'");
        st->ikat_i64(1, s);
        ASSERT_TRUE(*st->langkah());
        bunga = st->i64(0);
    }
    // Running through January the bank passes the maximum at the interest row.
    EXPECT_EQ(
        d.galat("buku_bulan", {{"sumberDanaId", s}, {"tahun", 2026}, {"bulan", 1}}),
        "Saldo berjalan melebihi batas hitungan pada transaksi " + std::to_string(bunga) + " tanggal 2026-01-06.");
    // Summed as an opening balance, only the result must fit.
    auto feb = d.hasil("buku_bulan", {{"sumberDanaId", s}, {"tahun", 2026}, {"bulan", 2}});
    // The maximum + 1 - 1 is the maximum again, so the opening is accepted although a partial sum
    // lies outside 64 bits.
    EXPECT_EQ(feb["saldoAwalBank"], maks);
    // Now the total is the maximum + 2, which does not fit, and February fails on its opening
    // balance before there is any row to list.
    tambah_baris(s, "2026-01-08", "bunga", "bank", 2);
    EXPECT_EQ(d.galat("buku_bulan", {{"sumberDanaId", s}, {"tahun", 2026}, {"bulan", 2}}),
              "Saldo awal per 2026-02-01 melebihi batas hitungan.");
}

// Builds one large book in which each text stands in several fields, and compares the streamed
// bytes with those of the JSON library. No database is involved.
TEST(TulisBukuKas, SamaDenganPenyandiJson) {
    tr::BukuKas b;
    b.saldo_awal_tunai = -5;
    b.saldo_awal_bank = std::numeric_limits<std::int64_t>::max();
    // One literal is split after \xA8 because a hex escape takes in every hex digit that follows,
    // and the b of "baris" is one. Joining the pieces would change the bytes.
    const char* teks_sulit[] = {"Biasa",
                                "Kutip \"ganda\" dan \\ garis",
                                "Baris\nbaru\tdan\r\x01\x1f\x7f",
                                "Caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x93\x9A",
                                // U+2028 and U+2029, which JSON leaves as they are.
                                "Pisah\xE2\x80\xA8" "baris\xE2\x80\xA9" "paragraf",
                                "Rusak \xFF\xC3 byte",
                                ""};
    // The writer checks whole words as it copies (eight bytes, the last word
    // overlapping the one before, two halves of four for short texts):
    // every byte that needs care, at every place of texts of every length
    // up to past two words, and plain texts of every length around a word.
    std::vector<std::string> teks(std::begin(teks_sulit), std::end(teks_sulit));
    // The inner loops put the special piece at every offset di among n - 1 plain letters. For n =
    // 3 the texts are the piece before "bb", between "a" and "b", and after "aa". Different
    // letters on either side make a shifted or doubled copy visible. \xFF and the cut-off \xE2\x80
    // are invalid UTF-8.
    for (std::string sulit : {"\"", "\\", "\n", "\x1f", "\x7f", "\xC3\xA9", "\xFF", "\xE2\x80", "\xE2\x80\xA8"})
        for (std::size_t n = 1; n <= 20; ++n)
            for (std::size_t di = 0; di < n; ++di)
                teks.push_back(std::string(di, 'a') + sulit + std::string(n - 1 - di, 'b'));
    for (std::size_t n = 0; n <= 17; ++n) teks.push_back(std::string(n, 'k'));
    std::int64_t id = 0;
    for (const std::string& t : teks) {
        auto& r = b.baris.emplace_back();
        r.id = ++id;
        r.tanggal = "2026-02-03";
        r.jenis = "belanja";
        // The remainders of id mix set and unset optionals from row to row, so a comma or a null
        // in the wrong place shows up. Row 1 has kas but no parent, row 2 the reverse, and row 3
        // is the first without kode_rekening.
        r.kas = id % 2 ? std::optional<std::string>("tunai") : std::nullopt;
        r.nominal = 1000 * id;
        r.no_bukti = t;
        r.uraian = t;
        r.nama_kegiatan = t;
        r.kode_rekening = id % 3 ? std::optional<std::string>("5.1.02.01.01.0024") : std::nullopt;
        r.asal = "arkas";
        r.alasan_batal = t;
        r.ada_spj = id % 2 == 0;
        r.induk_id = id > 1 ? std::optional<std::int64_t>(id - 1) : std::nullopt;
        // Odd rows carry two lines and even rows one, which exercises the separator between lines
        // as well as its absence.
        if (id % 2) r.baris_arkas.push_back(tr::BarisArkas{1, t, 500, std::nullopt, "5.1.02.01.01.0025"});
        r.baris_arkas.push_back(tr::BarisArkas{2, "Dua", 500, "03.03.01", std::nullopt});
        r.ubah_tunai = -r.nominal;
        r.saldo_tunai = std::numeric_limits<std::int64_t>::min();
    }
    // The earlier arguments only restate compact output without ASCII escaping, to reach the error
    // handler. With replace, the library writes U+FFFD for invalid UTF-8; its default handler
    // would throw on the broken texts above.
    EXPECT_EQ(tulis_buku_kas(b),
              enkode_buku_kas(b).dump(-1, ' ', false, ojson::error_handler_t::replace));
    tr::BukuKas kosong;
    EXPECT_EQ(tulis_buku_kas(kosong), enkode_buku_kas(kosong).dump());
}

// Every place a number goes, with numbers of every length and sign: both
// sides of each power of ten, the ends of 64 bits, and values of random
// magnitude.
TEST(TulisBukuKas, AngkaSamaDenganPenyandiJson) {
    constexpr auto min = std::numeric_limits<std::int64_t>::min(), maks = std::numeric_limits<std::int64_t>::max();
    std::vector<std::int64_t> angka = {0, min, min + 1, maks, maks - 1};
    // Walks through 1, 10, 100 and on to 10^18, adding the neighbours and the negatives: for p =
    // 1000 that is 999, 1000 and 1001, where the number of digits changes.
    for (std::int64_t p = 1;; p *= 10) {
        for (std::int64_t v : {p - 1, p, p + 1}) {
            angka.push_back(v);
            angka.push_back(-v);
        }
        // Tested before the multiplication: 10^18 is already above a tenth of the maximum, and one
        // more step would overflow a signed integer, which is undefined behaviour.
        if (p > maks / 10) break;
    }
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937_64 acak(36);
    // The shift by 0 to 63 bits spreads the magnitudes. Without it nearly all random values would
    // have 18 or 19 digits. The sign is kept, so negative numbers of any length occur too.
    for (int i = 0; i < 2000; ++i) angka.push_back(static_cast<std::int64_t>(acak()) >> (acak() % 64));
    for (std::size_t i = 0; i < angka.size(); ++i) {
        // Takes the number geser places further on and wraps at the end of the list. As i runs
        // through the whole list, each number passes through all nine integer fields, next to
        // different neighbours.
        auto v = [&](std::size_t geser) { return angka[(i + geser) % angka.size()]; };
        tr::BarisBuku r;
        r.id = v(0);
        r.nominal = v(1);
        r.induk_id = v(2);
        r.ubah_tunai = v(3);
        r.ubah_bank = v(4);
        r.saldo_tunai = v(5);
        r.saldo_bank = v(6);
        r.baris_arkas.push_back(tr::BarisArkas{v(7), "Satu", v(8), std::nullopt, std::nullopt});
        ASSERT_EQ(perintah::tulis_baris_buku(r), enkode_baris_buku(r).dump()) << "angka " << v(0);
    }
}

// The shell's reply wraps the book where its text lies; the bytes are those
// of the plain wrapper, for a book, an error and a text with no room left.
TEST_F(Buku, BalasanShellSamaDenganPembungkus) {
    const json arg = {{"sumberDanaId", sumber}, {"tahun", 2026}, {"bulan", 2}};
    auto teks = d.panggil("buku_bulan", arg).teks;
    // Builds the message the way jawab_pesan expects it, with the command name under "perintah"
    // and its arguments under "argumen".
    const std::string pesan = json{{"perintah", "buku_bulan"}, {"argumen", arg}}.dump();
    EXPECT_EQ(perintah::jawab_pesan(&d.keadaan(), pesan), perintah::jawaban(true, teks));
    const std::string salah = json{{"perintah", "buku_bulan"}, {"argumen", {{"sumberDanaId", sumber}, {"tahun", 2026}, {"bulan", 13}}}}.dump();
    EXPECT_EQ(perintah::jawab_pesan(&d.keadaan(), salah), R"({"galat":"Bulan tidak sah."})");
    for (bool sukses : {true, false}) {
        // The text is 42 bytes with its quotes, longer than common string implementations keep
        // inside the object, so the wrapper has to deal with a separate buffer that may have no
        // spare room.
        std::string penuh = "\"" + std::string(40, 'a') + "\"";
        penuh.shrink_to_fit();  // no room after the text
        EXPECT_EQ(perintah::jawaban(perintah::Jawaban{sukses, penuh}), perintah::jawaban(sukses, penuh));
    }
}

// Ties the layers together: the book built straight from the repository, written by the streaming
// writer and by the JSON library, must equal the text the command returns. An invalid month gives
// the same message at this level as through the command.
TEST_F(Buku, RekamanDanPerintahSama) {
    auto teks = d.panggil("buku_bulan", {{"sumberDanaId", sumber}, {"tahun", 2026}, {"bulan", 2}}).teks;
    auto k = d.koneksi();
    auto buku = tr::susun_buku_bulan(*k, sumber, 2026, 2);
    ASSERT_TRUE(buku) << buku.error().pesan();
    EXPECT_EQ(tulis_buku_kas(*buku), teks);
    EXPECT_EQ(enkode_buku_kas(*buku).dump(), teks);
    auto salah = tr::susun_buku_bulan(*k, sumber, 2026, 13);
    ASSERT_FALSE(salah);
    EXPECT_EQ(salah.error().pesan(), "Bulan tidak sah.");
}
