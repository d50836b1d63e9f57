// Shared fixtures of the SPJ tests: a school (letter code "SDN1W", NPSN
// "20512345") with one fund source, spending rows to hang SPJs on, and a
// minimal and a full record.
#pragma once

#include <string>

#include "bantuan.hpp"
#include "sekolah_contoh.hpp"

namespace lumbira::uji::spj {

using perintah::ojson;
using sekolah::kolom;
using sekolah::sql;

// Gives the SPJ tests a ready database and the inputs to save into it. SpjUji sets up the school
// and one fund before each test, and its helpers create spending rows, suppliers and numbering
// patterns for that fund and school. The spj_ functions build only JSON, all starting from
// spj_minimal, and touch no database. A test usually takes an id from belanja or penyedia, puts it
// into such a record and sends it to simpan_spj.
constexpr const char* TERKUNCI = "Aplikasi terkunci. Masukkan PIN untuk membuka.";

// The one place where the tests create cash-book rows; it writes the row
// directly so the SPJ tests do not depend on the cash-book entry commands.
inline std::int64_t buat_transaksi(DbUji& d, std::int64_t sumber_dana_id, const std::string& tanggal,
                                   const std::string& jenis = "belanja", std::int64_t nominal = 1500000) {
    auto k = d.koneksi();
    // Moves between bank and cash get a null kas, and every other kind is booked as bank.
    // Parameter ?3 is used three times but bound once.
    auto st = k->siapkan(
        "INSERT INTO transaksi (sumber_dana_id, tanggal, jenis, kas, nominal, uraian) "
        "VALUES (?1, ?2, ?3, CASE WHEN ?3 IN ('tarik_tunai', 'setor_tunai') THEN NULL ELSE 'bank' END, ?4, ?5)");
    if (!st) throw std::runtime_error(st.error().pesan());
    // The values are bound by position, so their order must follow ?1 to ?5.
    st->ikat_semua(sumber_dana_id, tanggal, jenis, nominal, "Belanja uji " + tanggal);
    // Throws rather than returning, so a refused row cannot pass for a valid id.
    if (auto r = st->jalankan(); !r) throw std::runtime_error(r.error().pesan());
    // Read from the connection that ran the insert, since SQLite keeps the last row id separately
    // for each connection.
    return k->id_terakhir();
}

// Marks the row as cancelled without deleting it, so an SPJ saved on it stays in place.
inline void batalkan_transaksi(DbUji& d, std::int64_t id) {
    sql(d, "UPDATE transaksi SET dibatalkan_pada = '2026-09-01T00:00:00Z', alasan_batal = 'Salah catat' "
           "WHERE id = " + std::to_string(id));
}

// The lists are present but empty, while parts such as perjalanan, tagihan and kegiatan are left
// out altogether.
inline json spj_minimal(std::int64_t transaksi_id, const std::string& jenis = "jasa") {
    return {{"transaksiId", transaksi_id}, {"jenisPengadaan", jenis}, {"viaSiplah", false},
            {"hargaTermasukPpn", false},   {"items", json::array()},  {"pajak", json::array()},
            {"biayaLain", json::array()},  {"pemeriksa", json::array()}};
}

// The volume goes in as given, without scaling: item("Pulpen", 1200, 3500) carries volumeX100
// 1200.
inline json item(const std::string& nama, std::int64_t volume_x100, std::int64_t harga) {
    return {{"nama", nama}, {"volumeX100", volume_x100}, {"satuan", "Buah"}, {"hargaSatuan", harga}};
}

// A goods SPJ with every part a goods SPJ can have, texts padded with
// blanks, blank optional texts and NIPs written in groups.
inline json spj_lengkap(std::int64_t transaksi_id, std::int64_t penyedia_id) {
    json d = spj_minimal(transaksi_id, "barang");
    d["metode"] = "  Pengadaan Langsung ";
    d["penyediaId"] = penyedia_id;
    // Optional texts are left empty in different ways in this record: blanks here, an empty string
    // for catatan and null for penerimaJabatan.
    d["lokasiPekerjaan"] = "   ";
    d["jangkaWaktuHari"] = 7;
    d["latarBelakang"] = "Kebutuhan ATK semester 1";
    d["catatan"] = "";
    d["penerimaNama"] = " Ahmad ";
    // Mixes a blank, dots and a hyphen between the groups; the digits alone are 18 long.
    d["penerimaNip"] = "19800101 200501.1-001";
    d["penerimaJabatan"] = nullptr;
    d["tglPerencanaan"] = " 2026-08-01 ";
    d["tglPesanan"] = "2026-08-02";
    d["tglBayar"] = "   ";
    d["noKuitansi"] = " KW-TULIS/01 ";
    // The first item fills every field and needs trimming, while the other two carry just the
    // fields that item sets.
    d["items"] = json::array({{{"nama", " Kertas HVS "},
                               {"spesifikasi", "A4 70 gsm"},
                               {"volumeX100", 250},
                               {"satuan", " Rim "},
                               {"hargaSatuan", 55000},
                               {"merk", " "},
                               {"kodeBarang", "1.1.7.01"},
                               {"keterangan", nullptr}},
                              item("Pulpen", 1200, 3500), item("Map", 100, 2000)});
    // The second tax has no rate, NTPN or payment date, so missing keys are covered next to an
    // empty kodeBilling.
    d["pajak"] = json::array({{{"jenis", "PPN"}, {"tarifX100", 1100}, {"nominal", 15000}, {"ntpn", " NT1 "},
                               {"tanggalSetor", " 2026-08-20 "}},
                              {{"jenis", "PPh 22"}, {"nominal", 2000}, {"kodeBilling", ""}}});
    d["biayaLain"] = json::array({{{"uraian", " Ongkos kirim "}, {"nominal", 10000}}, {{"uraian", "Parkir"}, {"nominal", 2000}}});
    d["pemeriksa"] = json::array({{{"nama", " Siti "}, {"nip", "198001012005012001"}, {"jabatan", "Guru"}},
                                  {{"nama", "Budi"}, {"nip", " "}, {"jabatan", nullptr}}});
    // Leaves and returns on the same day, and the second participant has a cost of 0 and no NIP.
    d["perjalanan"] = {{"maksud", " Antar barang "},
                       {"alatAngkut", "Motor"},
                       {"tempatBerangkat", "Woha"},
                       {"tempatTujuan", "Bima"},
                       {"tglBerangkat", "2026-08-03"},
                       {"tglKembali", "2026-08-03"},
                       {"noSuratTugas", " ST/01 "},
                       {"peserta", json::array({{{"nama", " Andi "},
                                                 {"nip", "19800101-200501-1-002"},
                                                 {"pangkatGol", "III/a"},
                                                 {"biaya", 150000}},
                                                {{"nama", "Beni"}, {"biaya", 0}}})}};
    // The internet bill has no meter readings, and its admin fee of 0 is a given value, not a
    // missing one.
    d["tagihan"] = json::array({{{"jenis", "listrik"},
                                 {"idPelanggan", " 5300123 "},
                                 {"tarifDaya", "R1/900 VA"},
                                 {"periode", "2026-07"},
                                 {"standAwal", 100},
                                 {"standAkhir", 250},
                                 {"nominalTagihan", 300000},
                                 {"biayaAdmin", 2500},
                                 {"noRef", " "}},
                                {{"jenis", "internet"},
                                 {"idPelanggan", "JST-9"},
                                 {"periode", "2026-07"},
                                 {"nominalTagihan", 350000},
                                 {"biayaAdmin", 0}}});
    return d;
}

// A service SPJ with an activity and its executors.
inline json spj_kegiatan(std::int64_t transaksi_id) {
    json d = spj_minimal(transaksi_id, "jasa");
    // The first executor has a tax of 0 and a NIP written with blanks; the second has a tax of
    // 5000 and neither NIP nor position.
    d["kegiatan"] = {{"judul", " Transport Peserta Lomba "},
                     {"pelaksana", json::array({{{"nama", " Rina "},
                                                 {"nip", "19900202 201001 2 003"},
                                                 {"jabatan", "Guru"},
                                                 {"volumeX100", 200},
                                                 {"satuan", " OH "},
                                                 {"tarif", 100000},
                                                 {"pph21", 0}},
                                                {{"nama", "Sari"},
                                                 {"volumeX100", 100},
                                                 {"satuan", "OH"},
                                                 {"tarif", 100000},
                                                 {"pph21", 5000}}})}};
    return d;
}

// GoogleTest creates a new object for each test, so no test sees rows left by another.
class SpjUji : public ::testing::Test {
protected:
    void SetUp() override {
        // The setup runs before the first command that saves data, and the fund comes after it.
        sekolah::jalankan_setup(d);
        auto h = d.panggil("simpan_sumber_dana", {{"data",
                                                   {{"tahun", 2026},
                                                    {"nama", "BOS Reguler"},
                                                    {"jenis", "bos"},
                                                    {"skema", "reguler"},
                                                    {"saldoAwalTunai", 0},
                                                    {"saldoAwalBank", 0}}}});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // fund.
        ASSERT_TRUE(h.sukses) << h.teks;
        sumber = h.nilai.get<std::int64_t>();
    }

    // Despite the name, another kind can be passed, for tests that need a row that is not
    // spending.
    std::int64_t belanja(const std::string& tanggal = "2026-08-14", const std::string& jenis = "belanja") {
        return buat_transaksi(d, sumber, tanggal, jenis);
    }

    std::int64_t penyedia(bool aktif = true) {
        auto h = d.panggil("simpan_penyedia", {{"data", {{"nama", "Toko Maju"}, {"pemilik", "Pak Maju"}, {"pkp", false}}}});
        // EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a value.
        EXPECT_TRUE(h.sukses) << h.teks;
        std::int64_t id = h.nilai.get<std::int64_t>();
        // The supplier is saved first and then switched off directly in the table.
        if (!aktif) sql(d, "UPDATE penyedia SET aktif = 0 WHERE id = " + std::to_string(id));
        return id;
    }

    // Patterns for the year, {kind: pattern}.
    void pola(std::int64_t tahun, const json& peta) {
        json isi = json::array();
        // Every counter starts at 0, so a number seen later in penghitung comes from a save made
        // after this call.
        for (auto it = peta.begin(); it != peta.end(); ++it)
            isi.push_back({{"jenisDokumen", it.key()}, {"pola", it.value()}, {"nomorTerakhir", 0}});
        auto h = d.panggil("simpan_pola_nomor", {{"tahun", tahun}, {"data", isi}});
        ASSERT_TRUE(h.sukses) << h.teks;
    }

    // {kind: counter} of the year's rows.
    json penghitung(std::int64_t tahun) {
        json p = json::object();
        // Kinds with an empty pattern are listed by the command too; they are skipped, so the
        // result names just the kinds that have one.
        for (const auto& e : d.hasil("daftar_pola_nomor", {{"tahun", tahun}}))
            if (!e["pola"].get<std::string>().empty()) p[e["jenisDokumen"].get<std::string>()] = e["nomorTerakhir"];
        return p;
    }

    // A refused save: its message, and no row changed. Every SPJ table and
    // the numbering counters leave an audit row on each change, so an
    // unchanged audit trail means nothing was written.
    void ditolak_tanpa_jejak(const json& data, const std::string& pesan) {
        // Counted right before the save, so rows from the setup and from earlier steps do not
        // matter.
        const auto riwayat = d.hitung("riwayat_perubahan");
        EXPECT_EQ(d.galat("simpan_spj", {{"data", data}}), pesan);
        EXPECT_EQ(d.hitung("riwayat_perubahan"), riwayat);
    }

    DbUji d;
    // Stays 0 until SetUp stores the id of the saved fund, which belanja then uses.
    std::int64_t sumber = 0;
};

}  // namespace lumbira::uji::spj
