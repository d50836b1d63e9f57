// Letter numbering: pattern expansion, the pattern list and its save, the
// letters each kind of SPJ numbers (those its bundle prints), numbers dated
// by their own letter's date, typed numbers that stay,
// counters kept by a changed pattern and restarted by an emptied one, a
// thousand saves without gap or duplicate, and a failed save that gives its
// numbers back.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>

#include "repo/nomor_surat.hpp"
#include "spj_bantuan.hpp"

using namespace lumbira;
using namespace lumbira::uji;
using namespace lumbira::uji::spj;

namespace {

const char* const JENIS[] = {"perencanaan", "pesanan", "balasan", "faktur", "bapp",
                             "bast",        "kuitansi", "bkp",    "spk",    "hasil_pemeriksaan"};

// The number key of each kind.
const char* const KUNCI[] = {"noPerencanaan", "noPesanan", "noBalasan", "noFaktur", "noBapp",
                             "noBast",        "noKuitansi", "noBkp",    "noSpk",    "noHasilPemeriksaan"};

}  // namespace

// The cases come from the table the numbering dialog's preview test reads too, so
// the preview and the saved number cannot drift apart.
TEST(SpjPolaNomor, IsiPola) {
    using repo::spj::isi_pola_nomor;
    std::ifstream f(LUMBIRA_SUMBER "/tests/data/pola-nomor.json");
    ASSERT_TRUE(f) << "tests/data/pola-nomor.json";
    const json tabel = json::parse(f);
    ASSERT_FALSE(tabel["kasus"].empty());
    for (const auto& k : tabel["kasus"]) {
        const auto pola = k["pola"].get<std::string>();
        EXPECT_EQ(
            isi_pola_nomor(pola, k["n"].get<std::int64_t>(), k["tahun"].get<std::int64_t>(),
                           k["bulan"].get<std::int64_t>(), k["kode"].get<std::string>(), k["npsn"].get<std::string>()),
            k["hasil"].get<std::string>())
            << pola;
    }
}

TEST_F(SpjUji, DaftarDanSimpanPola) {
    auto daftar = d.panggil("daftar_pola_nomor", {{"tahun", 1850}});
    ASSERT_TRUE(daftar.sukses);
    ASSERT_EQ(daftar.nilai.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(daftar.nilai[i], json({{"jenisDokumen", JENIS[i]}, {"pola", ""}, {"nomorTerakhir", 0}}));
    EXPECT_EQ(sekolah::urutan_kunci(ojson::parse(daftar.teks)[0].dump()),
              (std::vector<std::string>{"jenisDokumen", "pola", "nomorTerakhir"}));

    auto entri = [](const char* jenis, const char* pola, std::int64_t n = 0) {
        return json{{"jenisDokumen", jenis}, {"pola", pola}, {"nomorTerakhir", n}};
    };
    for (std::int64_t tahun : {1999, 2101})
        EXPECT_EQ(d.galat("simpan_pola_nomor", {{"tahun", tahun}, {"data", json::array()}}), "Tahun tidak wajar.");
    for (std::int64_t tahun : {2000, 2100})
        EXPECT_TRUE(d.panggil("simpan_pola_nomor", {{"tahun", tahun}, {"data", json::array({entri("bkp", "{urut}")})}})
                        .sukses);
    sql(d, "DELETE FROM nomor_surat");

    EXPECT_EQ(d.galat("simpan_pola_nomor",
                      {{"tahun", 2026},
                       {"data", json::array({entri("kuitansi", "KW/{urut}"), entri("Kuitansi", " KW/{URUT} "),
                                             entri("bkp", "  "), entri("spk", "SPK/{tahun}")})}}),
              "Jenis dokumen tidak dikenal: \"Kuitansi\".\n"
              "Pola \"KW/{URUT}\" harus memuat {urut} (nomor urut dokumen).\n"
              "Pola \"SPK/{tahun}\" harus memuat {urut} (nomor urut dokumen).");
    EXPECT_EQ(d.hitung("nomor_surat"), 0);

    // A misspelt placeholder is refused by name; known ones and plain braces pass.
    EXPECT_EQ(d.galat("simpan_pola_nomor",
                      {{"tahun", 2026},
                       {"data", json::array({entri("kuitansi", "KW/{urut}/{tahn}"), entri("bkp", "{urut}/{Kode}/{x}"),
                                             entri("spk", "{urut}/{kode}/{romawi}/{bulan}/{tahun}/{npsn}/{}")})}}),
              "Pola \"KW/{urut}/{tahn}\" memuat {tahn} yang tidak dikenal. Pakai {urut}, {kode}, {romawi}, {bulan}, "
              "{tahun} atau {npsn}.\n"
              "Pola \"{urut}/{Kode}/{x}\" memuat {Kode} yang tidak dikenal. Pakai {urut}, {kode}, {romawi}, {bulan}, "
              "{tahun} atau {npsn}.");
    EXPECT_EQ(d.hitung("nomor_surat"), 0);

    // The array form of an entry holds exactly its three values.
    EXPECT_EQ(d.galat("simpan_pola_nomor", {{"tahun", 2026}, {"data", json::array({json::array({"bkp", "{urut}"})})}}),
              "invalid args `data` for command `simpan_pola_nomor`: invalid length 2, expected struct PolaNomor with 3 "
              "elements");
    ASSERT_TRUE(
        d.panggil("simpan_pola_nomor", {{"tahun", 2027}, {"data", json::array({json::array({"bkp", "B/{urut}", 5})})}})
            .sukses);
    EXPECT_EQ(d.hasil("daftar_pola_nomor", {{"tahun", 2027}})[7], entri("bkp", "B/{urut}", 0));

    // The counter sent is ignored; patterns are stored trimmed.
    ASSERT_TRUE(d.panggil("simpan_pola_nomor",
                          {{"tahun", 2026}, {"data", json::array({entri("kuitansi", " KW/{urut}/{tahun} ", 77),
                                                                 entri("bkp", "BKP/{urut}")})}})
                    .sukses);
    auto baru = d.hasil("daftar_pola_nomor", {{"tahun", 2026}});
    EXPECT_EQ(baru[6], entri("kuitansi", "KW/{urut}/{tahun}", 0));
    EXPECT_EQ(baru[7], entri("bkp", "BKP/{urut}", 0));
    EXPECT_EQ(d.hasil("daftar_pola_nomor", {{"tahun", 2028}})[6], entri("kuitansi", "", 0));
    // Kinds left out of the list stay; a blank pattern deletes its row.
    ASSERT_TRUE(d.panggil("simpan_pola_nomor", {{"tahun", 2026}, {"data", json::array({entri("bkp", " \t ")})}}).sukses);
    baru = d.hasil("daftar_pola_nomor", {{"tahun", 2026}});
    EXPECT_EQ(baru[6]["pola"], "KW/{urut}/{tahun}");
    EXPECT_EQ(baru[7]["pola"], "");
    EXPECT_EQ(kolom(d, "SELECT group_concat(aksi || ' ' || id_baris, ',') FROM (SELECT * FROM riwayat_perubahan "
                       "WHERE tabel = 'nomor_surat' AND id_baris LIKE '2026/%' ORDER BY id)"),
              "tambah 2026/kuitansi,tambah 2026/bkp,hapus 2026/bkp");
}

// The kinds each SPJ numbers come from the shared table that the front
// end's bundle test reads too: a save numbers exactly the letters its own
// bundle prints.
TEST_F(SpjUji, DokumenBernomorMengikutiBundel) {
    std::ifstream f(LUMBIRA_SUMBER "/tests/data/dokumen-bernomor.json");
    ASSERT_TRUE(f) << "tests/data/dokumen-bernomor.json";
    const json tabel = json::parse(f);
    ASSERT_EQ(tabel["kasus"].size(), 8u);
    json semua = json::object();
    for (auto j : JENIS) semua[j] = "{urut}/" + std::string(j) + "/{kode}/{romawi}/{bulan}/{tahun}/{npsn}";
    pola(2026, semua);
    std::map<std::string, int> terpakai;
    for (const auto& k : tabel["kasus"]) {
        SCOPED_TRACE(k["nama"].get<std::string>());
        const std::int64_t id = belanja("2026-08-14");
        json data = spj_minimal(id);
        data.update(k["spj"]);
        auto h = d.panggil("simpan_spj", {{"data", data}});
        ASSERT_TRUE(h.sukses) << h.teks;
        auto dibaca = d.hasil("ambil_spj", {{"transaksiId", id}});
        std::set<std::string> bernomor;
        for (const auto& j : k["bernomor"]) bernomor.insert(j.get<std::string>());
        for (std::size_t i = 0; i < 10; ++i) {
            if (bernomor.contains(JENIS[i])) {
                int n = ++terpakai[JENIS[i]];
                char urut[16];
                std::snprintf(urut, sizeof urut, "%03d", n);
                std::string harap = std::string(urut) + "/" + JENIS[i] + "/SDN1W/VIII/08/2026/20512345";
                EXPECT_EQ(h.nilai[KUNCI[i]], harap) << JENIS[i];
                EXPECT_EQ(dibaca[KUNCI[i]], harap) << JENIS[i];
            } else {
                EXPECT_TRUE(h.nilai[KUNCI[i]].is_null()) << JENIS[i];
            }
        }
        json harap_hitung = json::object();
        for (auto j : JENIS) harap_hitung[j] = terpakai[j];
        EXPECT_EQ(penghitung(2026), harap_hitung);
    }
}

// Trips and bills between two goods purchases leave the goods letters'
// register without a gap.
TEST_F(SpjUji, PerjalananDanTagihanTidakMemakaiNomorSuratBarang) {
    pola(2026, {{"perencanaan", "PR/{urut}"}, {"pesanan", "SP/{urut}"}, {"bast", "BAST/{urut}"}, {"kuitansi", "KW/{urut}"}});
    std::ifstream f(LUMBIRA_SUMBER "/tests/data/dokumen-bernomor.json");
    const json tabel = json::parse(f);
    auto kasus = [&](std::string_view nama) {
        for (const auto& k : tabel["kasus"])
            if (k["nama"] == nama) return k["spj"];
        return json();
    };
    auto simpan = [&](const json& isi) {
        json data = spj_minimal(belanja("2026-07-24"));
        data.update(isi);
        auto h = d.panggil("simpan_spj", {{"data", data}});
        EXPECT_TRUE(h.sukses) << h.teks;
        return h.nilai;
    };
    EXPECT_EQ(simpan({{"jenisPengadaan", "barang"}})["noPesanan"], "SP/001");
    const json trip = simpan(kasus("perjalanan dinas disimpan sebagai barang"));
    const json bill = simpan(kasus("tagihan listrik disimpan sebagai barang"));
    for (const json* h : {&trip, &bill}) {
        EXPECT_TRUE((*h)["noPerencanaan"].is_null());
        EXPECT_TRUE((*h)["noPesanan"].is_null());
        EXPECT_TRUE((*h)["noBast"].is_null());
    }
    EXPECT_EQ(trip["noKuitansi"], "KW/002");
    EXPECT_EQ(bill["noKuitansi"], "KW/003");
    const json kedua = simpan({{"jenisPengadaan", "barang"}});
    EXPECT_EQ(kedua["noPerencanaan"], "PR/002");
    EXPECT_EQ(kedua["noPesanan"], "SP/002");
    EXPECT_EQ(kedua["noBast"], "BAST/002");
    EXPECT_EQ(kedua["noKuitansi"], "KW/004");
}

// A letter is numbered with the month and year of its own date; only an
// undated one takes the transaction's. A date in the year before draws on
// that year's register.
TEST_F(SpjUji, NomorMengikutiTanggalDokumen) {
    const char* POLA = "{urut}/{kode}/{romawi}/{tahun}";
    pola(2026, {{"perencanaan", POLA}, {"pesanan", POLA}, {"balasan", POLA}, {"faktur", POLA},
                {"bapp", POLA}, {"bast", POLA}, {"kuitansi", POLA}, {"bkp", POLA}});
    pola(2025, {{"perencanaan", POLA}});
    json data = spj_minimal(belanja("2026-08-14"), "barang");
    data["tglPerencanaan"] = " 2026-07-20 ";
    data["tglPesanan"] = "2026-07-22";
    data["tglPemeriksaan"] = "2026-07-30";  // the BAPP's
    data["tglBayar"] = "2026-09-01";        // the receipt's and the voucher's
    data["tglBalasan"] = "   ";
    auto h = d.panggil("simpan_spj", {{"data", data}});
    ASSERT_TRUE(h.sukses) << h.teks;
    EXPECT_EQ(h.nilai["noPerencanaan"], "001/SDN1W/VII/2026");
    EXPECT_EQ(h.nilai["noPesanan"], "001/SDN1W/VII/2026");
    EXPECT_EQ(h.nilai["noBalasan"], "001/SDN1W/VIII/2026");
    EXPECT_EQ(h.nilai["noFaktur"], "001/SDN1W/VIII/2026");
    EXPECT_EQ(h.nilai["noBapp"], "001/SDN1W/VII/2026");
    EXPECT_EQ(h.nilai["noBast"], "001/SDN1W/VIII/2026");
    EXPECT_EQ(h.nilai["noKuitansi"], "001/SDN1W/IX/2026");
    EXPECT_EQ(h.nilai["noBkp"], "001/SDN1W/IX/2026");

    json januari = spj_minimal(belanja("2026-01-06"), "barang");
    januari["tglPerencanaan"] = "2025-12-29";
    auto h2 = d.panggil("simpan_spj", {{"data", januari}});
    ASSERT_TRUE(h2.sukses) << h2.teks;
    EXPECT_EQ(h2.nilai["noPerencanaan"], "001/SDN1W/XII/2025");
    EXPECT_EQ(h2.nilai["noPesanan"], "002/SDN1W/I/2026");
    EXPECT_EQ(penghitung(2025), json({{"perencanaan", 1}}));
    EXPECT_EQ(penghitung(2026)["perencanaan"], 1);
}

// Which date numbers which letter is the table the front end prints each
// letter's date from: every letter, the work order and the inspection
// report among them, takes the month of its own date.
TEST_F(SpjUji, NomorSuratMenurutTanggalnyaSendiri) {
    std::ifstream f(LUMBIRA_SUMBER "/tests/data/dokumen-bernomor.json");
    ASSERT_TRUE(f) << "tests/data/dokumen-bernomor.json";
    const json tanggal_nomor = json::parse(f)["tanggalNomor"];
    ASSERT_EQ(tanggal_nomor.size(), 10u);
    // Each date field its own month, so a number shows whose date it took.
    const std::map<std::string, std::string> BULAN = {
        {"tglPerencanaan", "2026-01-12"}, {"tglPesanan", "2026-02-12"}, {"tglBalasan", "2026-03-12"},
        {"tglFaktur", "2026-04-12"},      {"tglPemeriksaan", "2026-05-12"}, {"tglSerahTerima", "2026-06-12"},
        {"tglBayar", "2026-07-12"},       {"tglSpk", "2026-09-12"}};
    json semua = json::object();
    for (auto j : JENIS) semua[j] = "{urut}/{bulan}";
    pola(2026, semua);
    for (const char* jenis : {"barang", "konstruksi"}) {
        json data = spj_minimal(belanja("2026-11-20"), jenis);
        for (const auto& [kunci, tgl] : BULAN) data[kunci] = tgl;
        auto h = d.panggil("simpan_spj", {{"data", data}});
        ASSERT_TRUE(h.sukses) << h.teks;
        for (std::size_t i = 0; i < 10; ++i) {
            if (h.nilai[KUNCI[i]].is_null()) continue;
            SCOPED_TRACE(std::string(jenis) + " " + JENIS[i]);
            const std::string tgl = BULAN.at(tanggal_nomor.at(JENIS[i]).get<std::string>());
            EXPECT_EQ(h.nilai[KUNCI[i]].get<std::string>().substr(4), tgl.substr(5, 2));
        }
    }
    // Both kinds together number all ten letters.
    EXPECT_EQ(penghitung(2026), json({{"perencanaan", 2}, {"pesanan", 1}, {"balasan", 1}, {"faktur", 1}, {"bapp", 1},
                                      {"bast", 2}, {"kuitansi", 2}, {"bkp", 2}, {"spk", 1}, {"hasil_pemeriksaan", 1}}));
}

// A letter dated in a year that has no pattern of its kind is numbered from
// the transaction year's pattern and register instead of printing none.
TEST_F(SpjUji, TahunTanpaPolaMemakaiPolaTahunTransaksi) {
    pola(2026, {{"perencanaan", "PR/{urut}/{romawi}/{tahun}"}, {"pesanan", "SP/{urut}/{romawi}/{tahun}"}});
    json data = spj_minimal(belanja("2026-01-06"), "barang");
    data["tglPerencanaan"] = "2025-12-29";
    data["tglPesanan"] = "2026-01-02";
    auto h = d.panggil("simpan_spj", {{"data", data}});
    ASSERT_TRUE(h.sukses) << h.teks;
    EXPECT_EQ(h.nilai["noPerencanaan"], "PR/001/I/2026");
    EXPECT_EQ(h.nilai["noPesanan"], "SP/001/I/2026");
    EXPECT_EQ(penghitung(2026), json({{"perencanaan", 1}, {"pesanan", 1}}));
    EXPECT_EQ(d.hitung("nomor_surat"), 2);
    // Neither year has one: the letter stays unnumbered.
    EXPECT_TRUE(h.nilai["noBast"].is_null());
}

TEST_F(SpjUji, NomorKetikanTetapDanTahunTransaksi) {
    pola(2026, {{"kuitansi", "KW/{urut}/{tahun}"}, {"bkp", "BKP/{urut}/{tahun}"}, {"pesanan", "SP/{urut}"}});
    pola(2027, {{"kuitansi", "KW27/{urut}/{romawi}"}});
    const std::int64_t id = belanja("2026-08-14");
    json data = spj_minimal(id, "konstruksi");
    data["noKuitansi"] = " KW-MANUAL ";
    data["noBkp"] = "   ";
    data["noPesanan"] = "SP-KETIK";  // not a document of a construction SPJ: stays, numbers nothing
    auto h = d.panggil("simpan_spj", {{"data", data}});
    ASSERT_TRUE(h.sukses) << h.teks;
    EXPECT_EQ(h.nilai["noKuitansi"], " KW-MANUAL ");
    EXPECT_EQ(h.nilai["noBkp"], "BKP/001/2026");
    EXPECT_EQ(h.nilai["noPesanan"], "SP-KETIK");
    EXPECT_EQ(kolom(d, "SELECT no_kuitansi || '|' || no_bkp || '|' || no_pesanan FROM transaksi_spj"),
              "KW-MANUAL|BKP/001/2026|SP-KETIK");
    EXPECT_EQ(penghitung(2026), json({{"bkp", 1}, {"kuitansi", 0}, {"pesanan", 0}}));

    // Saved again: the numbers are no longer empty and stay. Cleared, the
    // field takes the next number.
    auto kembali = d.hasil("ambil_spj", {{"transaksiId", id}});
    ASSERT_TRUE(d.panggil("simpan_spj", {{"data", kembali}}).sukses);
    kembali["noBkp"] = "";
    auto h2 = d.panggil("simpan_spj", {{"data", kembali}});
    EXPECT_EQ(h2.nilai["noBkp"], "BKP/002/2026");
    EXPECT_EQ(penghitung(2026), json({{"bkp", 2}, {"kuitansi", 0}, {"pesanan", 0}}));

    // January 2027 uses the 2027 patterns; a kind without one stays empty.
    const std::int64_t januari = belanja("2027-01-05");
    auto h3 = d.panggil("simpan_spj", {{"data", spj_minimal(januari, "konstruksi")}});
    ASSERT_TRUE(h3.sukses) << h3.teks;
    EXPECT_EQ(h3.nilai["noKuitansi"], "KW27/001/I");
    EXPECT_TRUE(h3.nilai["noBkp"].is_null());
}

TEST_F(SpjUji, PolaBerubahDanDikosongkan) {
    pola(2026, {{"kuitansi", "KW/{urut}"}});
    sql(d, "UPDATE nomor_surat SET nomor_terakhir = 12");
    pola(2026, {{"kuitansi", "KUI-{urut}"}});
    auto h = d.panggil("simpan_spj", {{"data", spj_minimal(belanja())}});
    EXPECT_EQ(h.nilai["noKuitansi"], "KUI-013");
    pola(2026, {{"kuitansi", ""}});
    EXPECT_TRUE(d.panggil("simpan_spj", {{"data", spj_minimal(belanja())}}).nilai["noKuitansi"].is_null());
    pola(2026, {{"kuitansi", "KUI-{urut}"}});
    EXPECT_EQ(d.panggil("simpan_spj", {{"data", spj_minimal(belanja())}}).nilai["noKuitansi"], "KUI-001");

    // A counter at the end of its range refuses instead of wrapping.
    sql(d, "UPDATE nomor_surat SET nomor_terakhir = 9223372036854775807");
    ditolak_tanpa_jejak(spj_minimal(belanja()), "Nomor urut kuitansi tahun 2026 sudah mencapai batas.");
}

TEST_F(SpjUji, KodeSuratBerisiPlaceholder) {
    // The letter code itself holds the placeholders: expanded once, no loop.
    sql(d, "UPDATE sekolah SET kode_surat = '{kode}/{npsn}'");
    pola(2026, {{"kuitansi", "{urut}/{kode}"}});
    auto h = d.panggil("simpan_spj", {{"data", spj_minimal(belanja())}});
    ASSERT_TRUE(h.sukses) << h.teks;
    EXPECT_EQ(h.nilai["noKuitansi"], "001/{kode}/20512345");
    // Without a letter code, {kode} is empty.
    sql(d, "UPDATE sekolah SET kode_surat = NULL");
    EXPECT_EQ(d.panggil("simpan_spj", {{"data", spj_minimal(belanja())}}).nilai["noKuitansi"], "002/");
}

TEST_F(SpjUji, SeribuSimpanTanpaCelah) {
    pola(2026, {{"kuitansi", "KW/{urut}"}, {"bkp", "BKP/{urut}"}});
    std::set<std::string> nomor;
    for (int i = 1; i <= 1000; ++i) {
        auto h = d.panggil("simpan_spj", {{"data", spj_minimal(belanja(), "konstruksi")}});
        ASSERT_TRUE(h.sukses) << h.teks;
        char harap[24];
        std::snprintf(harap, sizeof harap, "KW/%03d", i);
        ASSERT_EQ(h.nilai["noKuitansi"], harap);
        nomor.insert(h.nilai["noKuitansi"].get<std::string>());
    }
    EXPECT_EQ(nomor.size(), 1000u);
    EXPECT_EQ(penghitung(2026), json({{"bkp", 1000}, {"kuitansi", 1000}}));
    EXPECT_EQ(kolom(d, "SELECT count(DISTINCT no_bkp) FROM transaksi_spj"), "1000");
}

TEST_F(SpjUji, GagalSetelahPenomoranTidakMemakaiNomor) {
    pola(2026, {{"kuitansi", "KW/{urut}"}, {"bkp", "BKP/{urut}"}});
    const std::int64_t id = belanja();
    json data = spj_minimal(id, "konstruksi");
    data["pemeriksa"] = json::array({{{"nama", "Siti"}}});
    auto pertama = d.panggil("simpan_spj", {{"data", data}});
    ASSERT_TRUE(pertama.sukses) << pertama.teks;
    const auto sebelum = d.panggil("ambil_spj", {{"transaksiId", id}}).teks;
    const auto riwayat_awal = d.hitung("riwayat_perubahan");

    // A child-row insert that fails after the numbering has run.
    sql(d, "CREATE TEMP TRIGGER gagal_uji BEFORE INSERT ON main.transaksi_pemeriksa "
           "BEGIN SELECT RAISE(ABORT, 'pemeriksa gagal ditulis'); END;");
    json ubah = data;
    ubah["noKuitansi"] = nullptr;
    ubah["items"] = json::array({item("Kertas", 100, 1000)});
    EXPECT_EQ(d.galat("simpan_spj", {{"data", ubah}}), "pemeriksa gagal ditulis");
    const std::int64_t baru = belanja();
    json lain = spj_minimal(baru, "konstruksi");
    lain["pemeriksa"] = data["pemeriksa"];
    EXPECT_EQ(d.galat("simpan_spj", {{"data", lain}}), "pemeriksa gagal ditulis");

    EXPECT_EQ(d.panggil("ambil_spj", {{"transaksiId", id}}).teks, sebelum);
    EXPECT_EQ(d.panggil("ambil_spj", {{"transaksiId", baru}}).teks, "null");
    EXPECT_EQ(penghitung(2026), json({{"bkp", 1}, {"kuitansi", 1}}));
    EXPECT_EQ(d.hitung("riwayat_perubahan"), riwayat_awal + 1);  // the cash-book row above

    sql(d, "DROP TRIGGER temp.gagal_uji");
    auto h = d.panggil("simpan_spj", {{"data", lain}});
    ASSERT_TRUE(h.sukses) << h.teks;
    EXPECT_EQ(h.nilai["noKuitansi"], "KW/002");
    EXPECT_EQ(h.nilai["noBkp"], "BKP/002");
}
