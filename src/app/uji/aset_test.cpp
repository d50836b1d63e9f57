// The embedded assets: the perfect hash finds every path in one slot, unknown paths fall back
// to the start page, only our own script tags get the nonce, and damaged contents are not served.
#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <random>

#include "app/aset.hpp"
#include "app/konfigurasi.hpp"

using namespace lumbira::app;

namespace {

// Compresses at quality 5. `n` goes into the encoder as the room in `o` and comes back as the
// bytes written, so the final resize cuts off the unused tail; without it the zero padding would
// count as part of the asset.
std::string tekan(const std::string& s) {
    std::string o(BrotliEncoderMaxCompressedSize(s.size()) + 16, '\0');
    std::size_t n = o.size();
    BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, s.size(),
                          reinterpret_cast<const uint8_t*>(s.data()), &n, reinterpret_cast<uint8_t*>(o.data()));
    o.resize(n);
    return o;
}

// A table built the way the generator builds it.
struct TabelUji {
    // These strings own the bytes. `entri` holds a raw pointer into `mampat`, so the strings must
    // stay unchanged for as long as the table is in use.
    std::vector<std::string> jalur, asli, mampat;
    std::vector<EntriAset> entri;
    HashSempurna hs;
    std::vector<std::string_view> hash{"'sha256-abc='"};
    TabelAset t;

    // A copy would duplicate the strings while its entries still pointed into the original's, so
    // copying is ruled out.
    TabelUji(const TabelUji&) = delete;
    explicit TabelUji(std::vector<std::pair<std::string, std::string>> berkas) {
        for (auto& [j, isi] : berkas) {
            jalur.push_back(j);
            asli.push_back(isi);
            mampat.push_back(tekan(isi));
        }
        // A second loop on purpose: the vectors have stopped growing here. Taking pointers while
        // still pushing could leave them dangling, since a reallocation moves short strings whose
        // characters lie inside the string object.
        for (std::size_t i = 0; i < jalur.size(); ++i)
            entri.push_back({jalur[i], reinterpret_cast<const unsigned char*>(mampat[i].data()), mampat[i].size(),
                             asli[i].size()});
        hs = bangun_hash_sempurna(jalur);
        t = TabelAset{entri, hs.perpindahan, hs.slot, hash};
    }
};

}  // namespace

TEST(Aset, HashSempurnaMenemukanSetiapJalurDiSatuSlot) {
    std::vector<std::pair<std::string, std::string>> berkas;
    // With the fixed seed the same 300 paths come out on each run, so a failure can be repeated.
    std::mt19937 g(1);
    // Each content is its own index, so a lookup that lands in a neighbour's slot shows up as
    // wrong text and not merely as a hit.
    for (int i = 0; i < 300; ++i)
        berkas.emplace_back("/assets/berkas-" + std::to_string(g()) + (i % 2 ? ".js" : ".css"), std::to_string(i));
    TabelUji u(berkas);
    for (std::size_t i = 0; i < u.jalur.size(); ++i) {
        const EntriAset* e = cari_aset(u.t, u.jalur[i]);
        ASSERT_NE(e, nullptr) << u.jalur[i];
        EXPECT_EQ(bongkar_aset(*e), u.asli[i]);
    }
    // A perfect hash still yields some slot for a path it was not built from, so a miss has to be
    // told by comparing paths. The empty path is a miss too.
    EXPECT_EQ(cari_aset(u.t, "/assets/tidak-ada.js"), nullptr);
    EXPECT_EQ(cari_aset(u.t, ""), nullptr);
}

TEST(Aset, CadanganKeHalamanAwalDanKebijakanHtml) {
    TabelUji u(std::vector<std::pair<std::string, std::string>>{{"/index.html", "<html><head><script type=\"module\" src=\"/assets/a.js\"></script></head></html>"},
                {"/assets/a.js", "export {}"},
                {"/bantuan.html", "<p>bantuan</p>"},
                {"/dok/index.html", "<p>dok</p>"}});
    // A path without an extension is tried as a page and then as a folder: `/bantuan` gives
    // `/bantuan.html`, `/dok` gives `/dok/index.html`.
    EXPECT_EQ(cari_aset_atau_halaman(u.t, "/bantuan")->jalur, "/bantuan.html");
    EXPECT_EQ(cari_aset_atau_halaman(u.t, "/dok")->jalur, "/dok/index.html");
    EXPECT_EQ(cari_aset_atau_halaman(u.t, "/dok/")->jalur, "/dok/index.html");
    EXPECT_EQ(cari_aset_atau_halaman(u.t, "/apa/saja")->jalur, "/index.html");

    auto js = layani_aset(u.t, "/assets/a.js", "h.id", "N");
    EXPECT_EQ(js.jenis, "text/javascript; charset=utf-8");
    EXPECT_TRUE(js.kebijakan.empty());
    EXPECT_EQ(js.isi, "export {}");

    auto html = layani_aset(u.t, "/", "h.id", "N0");
    EXPECT_EQ(html.jenis, "text/html; charset=utf-8");
    // The nonce goes in ahead of the attributes already on the tag.
    EXPECT_NE(html.isi.find("<script nonce=\"N0\" type=\"module\""), std::string::npos) << html.isi;
    // Tag and policy must carry the same `N0`, or the browser would block the page's own script.
    EXPECT_EQ(html.kebijakan, kebijakan_halaman("h.id", "N0", u.hash));
}

TEST(Aset, NonceHanyaUntukSkripBerkas) {
    // An inline script must stay blocked: giving it the nonce would let it run.
    EXPECT_EQ(sisipkan_nonce("<script>alert(1)</script><script type=\"module\" src=\"/a.js\"></script>"
                             "<scripts></scripts>",
                             "N"),
              "<script>alert(1)</script><script nonce=\"N\" type=\"module\" src=\"/a.js\"></script>"
              "<scripts></scripts>");
}

TEST(Aset, IsiRusakTidakDilayani) {
    TabelUji u(std::vector<std::pair<std::string, std::string>>{{"/index.html", "<html></html>"}});
    // `u.t` was built before this change and still has to show it, so the table must refer to
    // `entri` and not hold a copy. The page is 13 bytes long and now claims 14.
    u.entri[0].panjang_asli += 1;  // not the length recorded at build time
    EXPECT_FALSE(bongkar_aset(u.entri[0]));
    auto b = layani_aset(u.t, "/index.html", "h.id", "N");
    EXPECT_EQ(b.status, 500);
    EXPECT_FALSE(konteks_aplikasi(u.t));
}
