// The latest bill reading: the latest billing month wins across all
// transactions, then the line inserted last; cancelled transactions and
// other kinds do not count.
#include <gtest/gtest.h>

#include "spj_bantuan.hpp"

using namespace lumbira;
using namespace lumbira::uji;
using namespace lumbira::uji::spj;

namespace {

// Checks what pelanggan_terakhir returns for a kind of bill as SPJ records are saved, cancelled
// and saved again. tagihan builds one bill line, and the test saves lists of them on several
// spending rows in the same database. Each check builds on the earlier saves, so their order is
// part of the test.
json tagihan(const char* jenis, const char* id_pelanggan, const char* periode, const json& stand_akhir,
             const json& tarif_daya = nullptr) {
    return {{"jenis", jenis},           {"idPelanggan", id_pelanggan}, {"tarifDaya", tarif_daya},
            {"periode", periode},       {"standAkhir", stand_akhir},   {"nominalTagihan", 250000},
            {"biayaAdmin", 2500}};
}

}  // namespace

TEST_F(SpjUji, PelangganTerakhir) {
    auto terakhir = [&](const char* jenis) { return d.panggil("pelanggan_terakhir", {{"jenis", jenis}}); };
    // Saves a whole SPJ, so a second call for the same transaction replaces its earlier bill
    // lines.
    auto simpan = [&](std::int64_t id, const json& daftar) {
        json data = spj_minimal(id);
        data["tagihan"] = daftar;
        auto h = d.panggil("simpan_spj", {{"data", data}});
        ASSERT_TRUE(h.sukses) << h.teks;
    };
    EXPECT_EQ(terakhir("listrik").teks, "null");

    // Only cancelled electricity lines: none.
    const std::int64_t batal = belanja("2026-09-01");
    // December is the latest month used here, so this line would win every later electricity check
    // if cancelled rows counted.
    simpan(batal, json::array({tagihan("listrik", "BATAL", "2026-12", 999)}));
    batalkan_transaksi(d, batal);
    EXPECT_EQ(terakhir("listrik").teks, "null");

    const std::int64_t lama = belanja("2026-07-20");
    const std::int64_t baru = belanja("2026-08-05");
    simpan(lama, json::array({tagihan("listrik", "A-06", "2026-06", 100), tagihan("internet", "JST-1", "2026-07", nullptr)}));
    // Both lines share a month, so the second wins, even though its meter reading is null.
    simpan(baru, json::array({tagihan("listrik", "B-07", "2026-07", 200, "R1/900 VA"),
                              tagihan("listrik", "C-07", "2026-07", nullptr, "R1/1300 VA")}));
    auto h = terakhir("listrik");
    ASSERT_TRUE(h.sukses) << h.teks;
    EXPECT_EQ(h.teks, R"({"idPelanggan":"C-07","tarifDaya":"R1/1300 VA","periode":"2026-07","standAkhir":null})");
    EXPECT_EQ(terakhir("internet").nilai,
              json({{"idPelanggan", "JST-1"}, {"tarifDaya", nullptr}, {"periode", "2026-07"}, {"standAkhir", nullptr}}));

    // A later month added afterwards on an older transaction wins.
    simpan(lama, json::array({tagihan("listrik", "A-08", "2026-08", 350)}));
    // The July transaction beats the August one, because its bill month is later.
    EXPECT_EQ(terakhir("listrik").nilai,
              json({{"idPelanggan", "A-08"}, {"tarifDaya", nullptr}, {"periode", "2026-08"}, {"standAkhir", 350}}));
    EXPECT_EQ(terakhir("air").teks, "null");
    // The kind is matched with its exact case, and an unknown one gives null, not an error.
    EXPECT_EQ(terakhir("Listrik").teks, "null");
}
