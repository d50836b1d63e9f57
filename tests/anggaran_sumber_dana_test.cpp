// Fund sources through the dispatcher: field checks, the duplicate-name
// message, the year rule and the list order.
#include <gtest/gtest.h>

#include <limits>

#include "bantuan.hpp"

using namespace lumbira;
using perintah::json;

namespace {

// A payload that saves as it stands, so a test changes just the field it is about. It has no "id",
// which makes simpan_sumber_dana insert a row rather than update one, and no "aktif", which is
// then stored as true.
json sumber(std::string nama = "BOS Reguler", std::int64_t tahun = 2026) {
    return {{"tahun", tahun},  {"nama", nama},        {"jenis", "bos"},    {"skema", "reguler"},
            {"pagu", nullptr}, {"saldoAwalTunai", 0}, {"saldoAwalBank", 0}};
}

// EXPECT rather than ASSERT, because a gtest ASSERT can't be used in a function that returns a
// value. After a refused save the test therefore goes on with id 0, and the reply text is in the
// failure message.
std::int64_t simpan(uji::DbUji& d, const json& data) {
    auto h = d.panggil("simpan_sumber_dana", {{"data", data}});
    EXPECT_TRUE(h.sukses) << h.teks;
    return h.sukses ? h.nilai.get<std::int64_t>() : 0;
}

}  // namespace

TEST(SumberDana, PesanDalamUrutan) {
    uji::DbUji d;
    // Four faults in one payload: the reply joins their messages with newlines in the order year,
    // name, jenis, skema. The name is blank once trimmed, and "BOS" fails where "bos" passes
    // because case counts.
    auto s = sumber("  ", 1999);
    s["jenis"] = "BOS";
    s["skema"] = "Reguler";
    EXPECT_EQ(d.galat("simpan_sumber_dana", {{"data", s}}),
              "Tahun anggaran tidak wajar.\nNama sumber dana wajib diisi.\nJenis dana tidak dikenal: \"BOS\".\n"
              "Skema tidak dikenal: \"Reguler\".");
    // Two negative amounts share one message, so it appears once and not per field.
    auto negatif = sumber();
    negatif["pagu"] = -1;
    negatif["saldoAwalBank"] = -5;
    EXPECT_EQ(d.galat("simpan_sumber_dana", {{"data", negatif}}), "Pagu dan saldo awal tidak boleh negatif.");
    EXPECT_EQ(d.hitung("sumber_dana"), 0);
}

TEST(SumberDana, PaguDanSaldoAwalDibatasiSepertiSetiapNominal) {
    // 2^53 - 1 is the largest amount the front end holds exactly.
    constexpr std::int64_t MAKS = 9'007'199'254'740'991;
    uji::DbUji d;
    const std::string pesan = "Pagu dan saldo awal melebihi batas Rp 9.007.199.254.740.991.";
    for (const char* kunci : {"pagu", "saldoAwalTunai", "saldoAwalBank"}) {
        for (std::int64_t nilai : {MAKS + 1, std::numeric_limits<std::int64_t>::max()}) {
            auto s = sumber();
            s[kunci] = nilai;
            EXPECT_EQ(d.galat("simpan_sumber_dana", {{"data", s}}), pesan) << kunci << " " << nilai;
        }
    }
    EXPECT_EQ(d.hitung("sumber_dana"), 0);
    auto s = sumber();
    // The bound holds for each amount by itself: all three at MAKS pass, though their sum is far
    // above it.
    s["pagu"] = MAKS;
    s["saldoAwalTunai"] = MAKS;
    s["saldoAwalBank"] = MAKS;
    auto id = simpan(d, s);
    // An edit is held to the same bound and leaves the row as it was.
    s["id"] = id;
    s["saldoAwalBank"] = MAKS + 1;
    EXPECT_EQ(d.galat("simpan_sumber_dana", {{"data", s}}), pesan);
    EXPECT_EQ(d.hasil("daftar_sumber_dana", {{"tahun", 2026}})[0]["saldoAwalBank"], MAKS);
}

TEST(SumberDana, NamaDipangkasDanGanda) {
    uji::DbUji d;
    auto id = simpan(d, sumber("  BOS Reguler  "));
    // Compares the raw reply text, so the order of the keys and the explicit null for pagu are
    // part of what is checked.
    EXPECT_EQ(d.panggil("daftar_sumber_dana", {{"tahun", 2026}}).teks,
              R"([{"id":)" + std::to_string(id) +
                  R"(,"tahun":2026,"nama":"BOS Reguler","jenis":"bos","skema":"reguler",)"
                  R"("pagu":null,"saldoAwalTunai":0,"saldoAwalBank":0,"aktif":true}])");
    EXPECT_EQ(d.galat("simpan_sumber_dana", {{"data", sumber("BOS Reguler")}}),
              "Sumber dana \"BOS Reguler\" tahun 2026 sudah ada.");
    // The clash also comes through an update that takes another row's name.
    auto lain = simpan(d, sumber("bos reguler"));
    // "bos reguler" was accepted beside "BOS Reguler" because names differ by case. The spaces
    // here are trimmed before the comparison, so this update does clash.
    auto ubah = sumber(" BOS Reguler ");
    ubah["id"] = lain;
    EXPECT_EQ(d.galat("simpan_sumber_dana", {{"data", ubah}}), "Sumber dana \"BOS Reguler\" tahun 2026 sudah ada.");
    // A name has to be unique within its year only, so the same one is free in 2027.
    EXPECT_EQ(simpan(d, sumber("BOS Reguler", 2027)) > 0, true);
}

TEST(SumberDana, TahunTerkunciOlehTransaksi) {
    uji::DbUji d;
    auto id = simpan(d, sumber());
    auto ubah = sumber("BOS Reguler", 2027);
    ubah["id"] = id;
    {
        auto k = d.koneksi();
        auto st = k->siapkan(
            "INSERT INTO transaksi (sumber_dana_id, tanggal, jenis, kas, nominal, uraian, "
            "dibatalkan_pada, alasan_batal) VALUES (?1, '2026-01-05', 'belanja', 'tunai', 1000, "
            "'Uji', '2026-01-06T00:00:00Z', 'salah ketik')");
        st->ikat_i64(1, id);
        ASSERT_TRUE(st->jalankan());
    }
    // A cancelled transaction still holds the year.
    EXPECT_EQ(d.galat("simpan_sumber_dana", {{"data", ubah}}),
              "Tahun sumber dana tidak bisa diubah karena sudah ada transaksinya.");
    // With the year back at 2026 the edit passes despite the transaction: the other fields stay
    // editable, and an update returns the id it was given.
    ubah["tahun"] = 2026;
    ubah["pagu"] = 150000000;
    EXPECT_EQ(simpan(d, ubah), id);
    // Without transactions a source may move from 2026 to 2027.
    auto tanpa = simpan(d, sumber("Dana Komite"));
    auto pindah = sumber("Dana Komite", 2027);
    pindah["id"] = tanpa;
    EXPECT_EQ(simpan(d, pindah), tanpa);
    auto hilang = sumber();
    // An unknown id is refused, not turned into an insert.
    hilang["id"] = 999;
    EXPECT_EQ(d.galat("simpan_sumber_dana", {{"data", hilang}}), "Sumber dana tidak ditemukan.");
}

TEST(SumberDana, AktifDanUrutanDaftar) {
    uji::DbUji d;
    auto a = simpan(d, sumber("A"));
    auto b_data = sumber("B");
    b_data["aktif"] = false;
    auto b = simpan(d, b_data);
    auto c = simpan(d, sumber("C"));
    // The array form: eight values leave aktif true.
    auto e = simpan(d, json::array({nullptr, 2026, "E", "lainnya", "lainnya", 5, 1, 2}));
    auto daftar = d.hasil("daftar_sumber_dana", {{"tahun", 2026}});
    std::vector<std::int64_t> id;
    for (const auto& s : daftar) id.push_back(s["id"]);
    // Active sources come before inactive ones, so B, saved second, is listed last.
    EXPECT_EQ(id, (std::vector<std::int64_t>{a, c, e, b}));
    // The sixth array value is pagu, after id, tahun, nama, jenis and skema; E is third in the
    // list.
    EXPECT_EQ(daftar[2]["pagu"], 5);
    EXPECT_EQ(daftar[3]["aktif"], false);
    // Listing doesn't apply the year check that saving does: 1850 gives an empty list, not an
    // error.
    EXPECT_EQ(d.hasil("daftar_sumber_dana", {{"tahun", 1850}}), json::array());

    auto nol = sumber("Z");
    // Null is not the same as absent: a missing "aktif" means true, while null is refused as an
    // argument of the wrong type.
    nol["aktif"] = nullptr;
    EXPECT_EQ(d.galat("simpan_sumber_dana", {{"data", nol}}),
              "invalid args `data` for command `simpan_sumber_dana`: invalid type: null, expected a boolean");
    // Locking comes last because from here on even reading the list is refused.
    d.keadaan().terkunci.kunci();
    EXPECT_EQ(d.galat("daftar_sumber_dana", {{"tahun", 2026}}), "Aplikasi terkunci. Masukkan PIN untuk membuka.");
}
