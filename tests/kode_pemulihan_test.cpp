// Recovery codes: the grouped form, the even drawing from the random source
// and the normalisation of what a user types back.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/acak.hpp"
#include "repo/kode_pemulihan.hpp"

using namespace lumbira;
namespace kp = repo::kode_pemulihan;

namespace {

// Feeds the given bytes, over and over.
struct AcakTetap {
    platform::SumberAcak lama;
    // The lambda owns its copy of the bytes and its index, so a second request continues where the
    // first stopped instead of starting over. The list must not be empty, because the index is
    // taken modulo its size.
    explicit AcakTetap(std::vector<std::uint8_t> isi) {
        lama = platform::pasang_sumber_acak([isi, i = std::size_t{0}](std::span<std::uint8_t> b) mutable -> db::Hasil<void> {
            for (auto& x : b) x = isi[i++ % isi.size()];
            return {};
        });
    }
    ~AcakTetap() { platform::pasang_sumber_acak(std::move(lama)); }
};

}  // namespace

TEST(KodePemulihan, BentukBerkelompok) {
    for (std::size_t n : {kp::SIMBOL_PIN, kp::SIMBOL_BACKUP}) {
        auto k = kp::buat_kode_acak(n);
        ASSERT_TRUE(k);
        // A dash follows each group of four except the last, so 24 symbols give 24 + 6 - 1 = 29
        // characters.
        ASSERT_EQ(k->size(), n + n / 4 - 1);
        for (std::size_t i = 0; i < k->size(); ++i) {
            if ((i + 1) % 5 == 0)
                EXPECT_EQ((*k)[i], '-') << *k;
            else
                EXPECT_NE(kp::ALFABET.find((*k)[i]), std::string_view::npos) << *k;
        }
    }
    EXPECT_TRUE(kp::kode_backup_sah(*kp::buat_kode_acak(kp::SIMBOL_BACKUP)));
}

TEST(KodePemulihan, ByteDiAtas247DilewatiDanSumberGagalMenghentikan) {
    {
        // 248..255 never become symbols; 0 -> '2', 30 -> 'Z', 31 -> '2', 247 -> 247 % 31 = 30 -> 'Z'.
        AcakTetap a({248, 255, 0, 30, 31, 247, 250});
        // 248 is 8 * 31, so bytes 0..247 hit each symbol equally often. One pass over the seven
        // bytes yields 2Z2Z, and twelve symbols take three passes.
        EXPECT_EQ(*kp::buat_kode_acak(12), "2Z2Z-2Z2Z-2Z2Z");
    }
    auto lama = platform::pasang_sumber_acak(
        [](std::span<std::uint8_t>) -> db::Hasil<void> { return std::unexpected(db::GalatAplikasi(db::GalatIo::dari_errno(EIO))); });
    auto r = kp::buat_kode_acak(24);
    // Put back before the check, so later tests don't draw from the failing source.
    platform::pasang_sumber_acak(std::move(lama));
    EXPECT_FALSE(r);
}

TEST(KodePemulihan, Normalisasi) {
    EXPECT_EQ(kp::normalkan_kode_pemulihan_pin(" abcd efgh-2345 "), "ABCDEFGH2345");
    // The literal is split because \xA9 would otherwise take the 0 as another hex digit. Unlike in
    // the backup form below, 0 is kept here.
    EXPECT_EQ(kp::normalkan_kode_pemulihan_pin("ab\xC3\xA9" "0!"), "AB0");
    const std::string kode = "ABCD-EFGH-JKMN-PQRS-TUVW-XYZ2";
    struct Kasus {
        std::string diketik;
        std::optional<std::string> hasil;
    };
    // What counts is the number of symbols left after dropping: XYO2 leaves 23, so there is no
    // result.
    for (const auto& c : std::vector<Kasus>{
             {kode, kode},
             {"abcd efgh jkmn pqrs tuvw xyz2", kode},
             {"ABCDEFGHJKMNPQRSTUVWXYZ2", kode},
             {"ABCD-EFGH-JKMN-PQRS-TUVW-XYZ", std::nullopt},     // 23
             {"ABCD-EFGH-JKMN-PQRS-TUVW-XYZ23", std::nullopt},   // 25
             {"ABCD-EFGH-JKMN-PQRS-TUVW-XYO2", std::nullopt},    // O is dropped
             {"ABCD-EFGH-JKMN-PQRS-TUVW-XY02", std::nullopt},    // so is 0
         })
        EXPECT_EQ(kp::normalkan_kode_pemulihan(c.diketik), c.hasil) << c.diketik;
    // This check takes only the exact grouped form. ABCDE-FGH keeps the total length at 29, so
    // only the dash position gives it away.
    for (std::string_view s : {"", "-----", "abcd-efgh-jkmn-pqrs-tuvw-xyz2", "ABCDE-FGH-JKMN-PQRS-TUVW-XYZ2",
                               "ABCD-EFGH-JKMN-PQRS-TUVW-XYZ2-"})
        EXPECT_FALSE(kp::kode_backup_sah(s)) << s;
}
