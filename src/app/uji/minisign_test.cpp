// The signature reader of the updater against signatures made by the minisign tool and by
// our own release tool; any change to key, signature or file is refused.
#include <gtest/gtest.h>

#include "platform/minisign.hpp"
#include "tanda.hpp"

using namespace lumbira;
namespace mini = platform::minisign;

namespace {

std::span<const std::uint8_t> bita(std::string_view s) { return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()}; }

// Made with the minisign tool itself (a throwaway key; only its public half
// is kept), so our reader is checked against the reference format.
constexpr std::string_view PUB_MINISIGN =
    "untrusted comment: minisign public key 6EF206E0049A5F92\n"
    "RWSSX5oE4Abybs3ok2f5KFOy9Iq1n/INDqHCsieQ3hyHp6K21wpfjjqI\n";
constexpr std::string_view PESAN = "paket uji lumbira\n";
constexpr std::string_view SIG_PRAHASH =
    "untrusted comment: signature from minisign secret key\n"
    "RUSSX5oE4Abybpw7GKIdHNTT2lkOUtH1VfcPDzgp+Sf31MpHc00S/pbxZuKLinq71NMn7S7kZXV6GLx4AI/rvxnx8zJyi+s9wQk=\n"
    "trusted comment: prehashed\n"
    "8urIwdQ6aX0+RdglzsoZBTOSTYAQYCmGjKOh1ODE3ppyZadGy6KjkSJ23Ro90OZwVfAZGkF7sVOUG+AZeuQUBw==\n";
constexpr std::string_view SIG_LAMA =
    "untrusted comment: signature from minisign secret key\n"
    "RWSSX5oE4AbybnHSDCix9IDUCJfwnjbVIwlHUc0jQnJA1SMq7VNyET4ohNurtZXUBR2g0/ysY3iTrmmjg/I1xyRHeDjcRzRRLwU=\n"
    "trusted comment: legacy\n"
    "Re1omUtqvqGHJAgnugQGJNuFg7IVnWUu7sWBH/lSXEwTGOFVAABxl1OqaOj43Wl/fkq9uZdVOKp98Hk2B6qyBA==\n";

}  // namespace

TEST(Minisign, TandaTanganAlatMinisignDiterima) {
    // The configuration form: base64 of the whole public-key file.
    auto k = mini::baca_kunci_publik(mini::ke_base64(bita(PUB_MINISIGN)));
    ASSERT_TRUE(k) << k.error();
    auto a = mini::periksa(bita(PESAN), SIG_PRAHASH, *k);
    ASSERT_TRUE(a) << a.error();
    EXPECT_EQ(*a, "prehashed");
    auto b = mini::periksa(bita(PESAN), SIG_LAMA, *k);
    ASSERT_TRUE(b) << b.error();
    EXPECT_EQ(*b, "legacy");
    // The signature as the release description carries it: base64 of the file.
    EXPECT_TRUE(mini::periksa(bita(PESAN), mini::ke_base64(bita(SIG_PRAHASH)), *k));
}

TEST(Minisign, PerubahanApaPunDitolak) {
    auto k = mini::baca_kunci_publik(PUB_MINISIGN);
    ASSERT_TRUE(k);
    std::string ubah(PESAN);
    ubah[0] = 'P';
    EXPECT_FALSE(mini::periksa(bita(ubah), SIG_PRAHASH, *k));
    EXPECT_FALSE(mini::periksa(bita(ubah), SIG_LAMA, *k));

    // A forged trusted comment breaks the global signature.
    std::string komentar(SIG_PRAHASH);
    komentar.replace(komentar.find("prehashed"), 9, "prehashex");
    auto r = mini::periksa(bita(PESAN), komentar, *k);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("komentar"), std::string::npos);

    // Another key (same file shape) is refused by key id before any maths.
    auto lain = rilis::buat_pasangan();
    auto kl = mini::baca_kunci_publik(lain.publik);
    ASSERT_TRUE(kl);
    auto s = mini::periksa(bita(PESAN), SIG_PRAHASH, *kl);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().find("kunci lain"), std::string::npos);

    for (std::string_view rusak : {std::string_view(""), std::string_view("bukan tanda tangan"),
                                   SIG_PRAHASH.substr(0, SIG_PRAHASH.size() - 40)})
        EXPECT_FALSE(mini::periksa(bita(PESAN), rusak, *k));
    EXPECT_FALSE(mini::baca_kunci_publik("untrusted comment: x\nAAAA\n"));
    EXPECT_FALSE(mini::baca_kunci_publik(""));
}

TEST(Minisign, AlatRilisKitaMenandatanganiKeduaBentuk) {
    auto p = rilis::buat_pasangan();
    auto k = mini::baca_kunci_publik(rilis::kunci_untuk_konfigurasi(p.publik));
    ASSERT_TRUE(k);
    EXPECT_EQ(rilis::kunci_untuk_konfigurasi(p.publik).size(), 152u);
    for (auto b : {rilis::Bentuk::Lama, rilis::Bentuk::PraHash}) {
        auto sig = rilis::tandatangani(bita(PESAN), p.rahasia, "file:paket", b);
        auto r = mini::periksa(bita(PESAN), sig, *k);
        ASSERT_TRUE(r) << r.error();
        EXPECT_EQ(*r, "file:paket");
    }
}
