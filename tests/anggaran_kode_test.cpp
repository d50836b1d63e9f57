// Activity and account codes: normalising, the code form, making sure a
// code is known, and the cari_kode look-up over the seeded tables.
#include <gtest/gtest.h>

#include "bantuan.hpp"
#include "repo/kode.hpp"

using namespace lumbira;
using perintah::json;
namespace kd = repo::kode;

// Exercises the code helpers from the inside out: first the pure text functions, then
// pastikan_kode_dikenal on a real connection, then the cari_kode command. The database tests each
// make their own uji::DbUji and reach it in two ways, through koneksi for direct SQL and through
// hasil, galat or panggil for the command. Direct SQL supplies the expected rows or the extra
// ones, and the command is then compared with them. Error texts are compared word for word.
TEST(Kode, NormalkanKode) {
    // Blanks go wherever they stand, dots only at the end. "5.1a" comes through unchanged because
    // judging the form is the job of kode_bertitik_sah. The literal with the em space is split
    // before "5" because a hex escape would otherwise take the 5 as one more digit.
    const std::pair<const char*, const char*> kasus[] = {
        {" 5.1.02.01.01.0024. ", "5.1.02.01.01.0024"},
        {"5.1.02.01.01.0024..", "5.1.02.01.01.0024"},
        {"07.12.01.", "07.12.01"},
        {"5.1. 02", "5.1.02"},
        {"07\xC2\xA0.12\t.01\xE3\x80\x80", "07.12.01"},  // no-break and ideographic spaces
        {"\xE2\x80\x83"
         "5\xE2\x80\xA8",
         "5"},
        {" . . ", ""},
        {"5.1a", "5.1a"},
    };
    for (auto [masuk, keluar] : kasus) EXPECT_EQ(kd::normalkan_kode(masuk), keluar) << masuk;
}

TEST(Kode, BentukBertitik) {
    // The form fixes neither the number of parts nor their length, so a lone "5" passes.
    for (const char* sah : {"5.1.02.01.01.0024", "07.12.01", "5", "0"}) EXPECT_TRUE(kd::kode_bertitik_sah(sah)) << sah;
    // "5 .1" fails here although normalkan_kode would mend it: the form check expects text that is
    // already normalised.
    for (const char* salah : {"", ".5", "5.", "5..1", "5.1a", "5 .1", "."})
        EXPECT_FALSE(kd::kode_bertitik_sah(salah)) << salah;
    EXPECT_EQ(kd::jumlah_bagian_kode("5.1.02.01.01.0024"), 6u);
    EXPECT_EQ(kd::jumlah_bagian_kode("07.12.01"), 3u);
}

TEST(Kode, PastikanKodeDikenal) {
    uji::DbUji d;
    auto k = d.koneksi();
    // A known code keeps its stored name whatever name comes with it.
    auto ada = kd::pastikan_kode_dikenal(*k, kd::JenisKode::Kegiatan, " 07.12.01. ", std::string("Nama lain"));
    ASSERT_TRUE(ada) << ada.error().pesan();
    EXPECT_EQ(*ada, "07.12.01");
    // A table name cannot be bound as a parameter, so it is joined into the SQL; the code is
    // bound. A missing row gives a marker text that no expected name equals.
    auto baca_nama = [&](const char* tabel, const char* kode) {
        auto st = k->siapkan(std::string("SELECT nama FROM ") + tabel + " WHERE kode = ?1");
        st->ikat_teks(1, kode);
        auto r = st->langkah();
        return (r && *r) ? st->teks(0) : std::string("(tidak ada)");
    };
    EXPECT_EQ(baca_nama("kegiatan", "07.12.01"), "Pembayaran Honor Guru/Pendidik");

    // A name of blanks counts as no name, so an unknown code is still refused.
    auto tanpa_nama = kd::pastikan_kode_dikenal(*k, kd::JenisKode::Kegiatan, "09.01.01", std::string(" \t "));
    ASSERT_FALSE(tanpa_nama);
    EXPECT_EQ(tanpa_nama.error().pesan(), "Kode kegiatan 09.01.01 belum dikenal. Isi juga namanya.");
    // " . " normalises to nothing, and the form is complained of before the missing name.
    auto kosong = kd::pastikan_kode_dikenal(*k, kd::JenisKode::Rekening, " . ", std::nullopt);
    ASSERT_FALSE(kosong);
    EXPECT_EQ(kosong.error().pesan(),
              "Kode rekening \"\" tidak sah. Gunakan angka dipisah titik, mis. 5.1.02.01.01.0024.");
    // A name that is present does not rescue a malformed code.
    auto huruf = kd::pastikan_kode_dikenal(*k, kd::JenisKode::Rekening, "5.1.x", std::string("X"));
    ASSERT_FALSE(huruf);
    EXPECT_EQ(huruf.error().pesan(),
              "Kode rekening \"5.1.x\" tidak sah. Gunakan angka dipisah titik, mis. 5.1.02.01.01.0024.");

    // The code loses its trailing dot and the name its outer blanks before either is stored.
    auto baru =
        kd::pastikan_kode_dikenal(*k, kd::JenisKode::Rekening, "5.1.02.99.01.0001.", std::string("  Belanja Uji  "));
    ASSERT_TRUE(baru) << baru.error().pesan();
    EXPECT_EQ(*baru, "5.1.02.99.01.0001");
    EXPECT_EQ(baca_nama("rekening", "5.1.02.99.01.0001"), "Belanja Uji");
    // Adding a code also leaves an audit row, keyed by the normalised code.
    auto st = k->siapkan(
        "SELECT aksi, data_baru FROM riwayat_perubahan WHERE tabel = 'rekening' "
        "AND id_baris = '5.1.02.99.01.0001'");
    ASSERT_TRUE(st && *st->langkah());
    EXPECT_EQ(st->teks(0), "tambah");
    // Comparing parsed values keeps the order of the keys in the stored text out of the test.
    EXPECT_EQ(json::parse(st->teks(1)), json({{"kode", "5.1.02.99.01.0001"}, {"nama", "Belanja Uji"}}));
}

TEST(CariKode, KosongMemberi50KodePertama) {
    uji::DbUji d;
    for (const char* jenis : {"rekening", "kegiatan"}) {
        auto hasil = d.hasil("cari_kode", {{"jenis", jenis}, {"cari", ""}});
        // This must stop the test on failure, since the loop below indexes 50 rows.
        ASSERT_EQ(hasil.size(), 50u) << jenis;
        // The expected codes are read from the table itself, so the test does not depend on a
        // fixed list of seeded codes.
        std::vector<std::string> harap;
        {
            auto k = d.koneksi();
            auto st = k->siapkan(std::string("SELECT kode FROM ") + jenis + " ORDER BY kode LIMIT 50");
            while (*st->langkah()) harap.push_back(st->teks(0));
        }
        for (std::size_t i = 0; i < 50; ++i) EXPECT_EQ(hasil[i]["kode"], harap[i]);
    }
    // A search of blanks behaves like an empty one. The raw text is compared here to fix the order
    // of the keys, kode before nama.
    auto pertama = d.panggil("cari_kode", {{"jenis", "rekening"}, {"cari", "   "}}).teks;
    EXPECT_TRUE(
        pertama.starts_with(R"([{"kode":"5.1.02.01.01.0001","nama":"Belanja Bahan-Bahan Bangunan dan Konstruksi"},)"))
        << pertama.substr(0, 100);
    EXPECT_EQ(d.hasil("cari_kode", {{"jenis", "kegiatan"}, {"cari", ""}})[0]["kode"], "02.02.01");
}

TEST(CariKode, PolaDanHurufBesarKecil) {
    uji::DbUji d;
    // Blanks go with normalising: "alat tulis" looks for "alattulis".
    EXPECT_EQ(d.hasil("cari_kode", {{"jenis", "rekening"}, {"cari", "alat tulis"}}), json::array());
    auto alat = d.hasil("cari_kode", {{"jenis", "rekening"}, {"cari", "ALAT"}});
    ASSERT_FALSE(alat.empty());
    for (const auto& r : alat) {
        std::string n = r["nama"];
        // The cast matters because tolower is undefined for negative char values.
        for (auto& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_NE(n.find("alat"), std::string::npos) << n;
    }
    // The trailing dot goes too, so 06.07.12 matches beside 07.12.01 to 07.12.04.
    auto kode = d.hasil("cari_kode", {{"jenis", "kegiatan"}, {"cari", "07.12."}});
    ASSERT_EQ(kode.size(), 5u);
    EXPECT_EQ(kode[0]["kode"], "06.07.12");
    EXPECT_EQ(kode[1]["kode"], "07.12.01");
    {
        // The rows come in pairs: one holds the search text literally, the other would match only
        // if % or _ acted as a wildcard.
        auto k = d.koneksi();
        ASSERT_TRUE(
            k->jalankan("INSERT INTO kegiatan (kode, nama) VALUES ('09.09.01', 'Diskon 10% Buku'), "
                        "('09.09.02', 'Diskon 105 Buku'), ('09.09.03', 'Kode_A'), ('09.09.04', 'KodeXA')"));
    }
    auto persen = d.hasil("cari_kode", {{"jenis", "kegiatan"}, {"cari", "10%"}});
    ASSERT_EQ(persen.size(), 1u);
    EXPECT_EQ(persen[0]["kode"], "09.09.01");
    auto garis = d.hasil("cari_kode", {{"jenis", "kegiatan"}, {"cari", "e_A"}});
    ASSERT_EQ(garis.size(), 1u);
    EXPECT_EQ(garis[0]["kode"], "09.09.03");
    // Texts past the engine's LIKE limit (49,999 bytes with its two
    // wildcards) find nothing, or what holds them, never an engine error.
    std::string panjang(1500, 'Q');
    {
        auto k = d.koneksi();
        auto st = k->siapkan("INSERT INTO kegiatan (kode, nama) VALUES ('09.09.05', ?1)");
        ASSERT_TRUE(st);
        st->ikat_teks(1, "Awal " + panjang);
        ASSERT_TRUE(st->jalankan());
    }
    EXPECT_EQ(d.hasil("cari_kode", {{"jenis", "kegiatan"}, {"cari", panjang}}).size(), 1u);
    // 1501 is one more Q than the longest stored run, so it finds nothing. The sizes near 50,000
    // lie on both sides of the limit once two wildcards are counted.
    for (std::size_t n : {1501u, 49'998u, 49'999u, 50'000u, 200'000u})
        for (const char* jenis : {"kegiatan", "rekening"})
            EXPECT_EQ(d.hasil("cari_kode", {{"jenis", jenis}, {"cari", std::string(n, 'Q')}}), json::array())
                << jenis << " " << n;
    EXPECT_EQ(d.hasil("cari_kode", {{"jenis", "rekening"}, {"cari", std::string(60'000, '%')}}), json::array());
}

TEST(CariKode, JenisDiperiksaSebelumKunci) {
    uji::DbUji d;
    // The kind is matched exactly: a capital letter or a trailing blank is enough to refuse it.
    for (const char* jenis : {"Kegiatan", "kegiatan ", "", "akun"})
        EXPECT_EQ(d.galat("cari_kode", {{"jenis", jenis}, {"cari", ""}}), "Jenis kode tidak dikenal.") << jenis;
    d.keadaan().terkunci.kunci();
    // With the application locked, a bad kind still gets its own message and only a good one meets
    // the lock. The missing argument below is reported ahead of the lock too.
    EXPECT_EQ(d.galat("cari_kode", {{"jenis", "Kegiatan"}, {"cari", ""}}), "Jenis kode tidak dikenal.");
    EXPECT_EQ(d.galat("cari_kode", {{"jenis", "kegiatan"}, {"cari", ""}}),
              "Aplikasi terkunci. Masukkan PIN untuk membuka.");
    EXPECT_EQ(d.galat("cari_kode", {{"jenis", "kegiatan"}}),
              "invalid args `cari` for command `cari_kode`: command cari_kode missing required key cari");
}
