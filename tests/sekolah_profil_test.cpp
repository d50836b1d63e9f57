// School profile, its logo and picture, and the local government: rule
// messages and their order, normalised storage, image limits, audit rows,
// and the answers' key order.
#include <gtest/gtest.h>

#include "sekolah_contoh.hpp"

using namespace lumbira;
using namespace lumbira::uji::sekolah;
using uji::DbUji;
using uji::json;

// Exercises the school profile, the logos, the school picture and the local government record
// through their commands, then reads back the answers, columns and audit counts. The profile and
// the local government record must already exist before they can be changed, so most tests run
// jalankan_setup first, while the picture works without it. Input rules are checked before that
// existence, and faults are joined with line breaks in a fixed order. A refused save is followed
// by a check that the audit count has not moved.
TEST(ProfilSekolah, SemuaKosongMemberiDelapanPesanBerurutan) {
    DbUji d;
    // Spaces, a tab, a newline and a no-break space all count as blank. "bentuk" and "status" are
    // matched against known values instead, so an empty one is reported as unknown, with the value
    // in quotes.
    json kosong = {{"npsn", "  "},   {"nama", " "},     {"bentuk", ""},      {"status", ""},
                   {"alamat", "\t"}, {"kecamatan", ""}, {"kabupaten", "\n"}, {"provinsi", "\u00a0"}};
    const std::string delapan =
        "NPSN wajib diisi.\nNama satuan pendidikan wajib diisi.\nBentuk satuan pendidikan tidak dikenal: \"\".\n"
        "Status tidak dikenal: \"\".\nAlamat wajib diisi.\nKecamatan wajib diisi.\nKabupaten/kota wajib diisi.\n"
        "Provinsi wajib diisi.";
    // Before setup the rules still come first, and after it nothing is written either.
    EXPECT_EQ(d.galat("simpan_profil_sekolah", {{"data", kosong}}), delapan);
    jalankan_setup(d);
    auto audit = riwayat_modul(d);
    EXPECT_EQ(d.galat("simpan_profil_sekolah", {{"data", kosong}}), delapan);
    EXPECT_EQ(riwayat_modul(d), audit);
    EXPECT_EQ(d.hasil("ambil_profil_sekolah")["nama"], "SD Negeri 1 Woha");
}

TEST(ProfilSekolah, AturanPerBidang) {
    struct Kasus {
        const char* kunci;
        json nilai;
        const char* pesan;      // empty: accepted
        const char* kolom;      // column to check when accepted
        const char* tersimpan;  // its stored value, "<NULL>" for NULL
    };
    // Free text and numbers are trimmed, but "bentuk" is compared exactly, so " SD" is refused
    // while " 20512345 " is stored clean. Blank optional codes become NULL. Account numbers lose
    // spaces, dots and dashes: " 12 34.56-78 " is stored as "12345678". Codes are checked for form
    // only, which is why a regency code from another province passes, and an e-mail address needs
    // no particular form.
    const Kasus kasus[] = {
        {"npsn", " 20512345 ", "", "npsn", "20512345"},
        {"npsn", "2051234", "NPSN harus 8 digit angka.", "", ""},
        {"npsn", "205123456", "NPSN harus 8 digit angka.", "", ""},
        {"npsn", "2051234a", "NPSN harus 8 digit angka.", "", ""},
        {"bentuk", "sd", "Bentuk satuan pendidikan tidak dikenal: \"sd\".", "", ""},
        {"bentuk", " SD", "Bentuk satuan pendidikan tidak dikenal: \" SD\".", "", ""},
        {"bentuk", "PKBM", "", "bentuk", "PKBM"},
        {"status", "Negeri", "Status tidak dikenal: \"Negeri\".", "", ""},
        {"kodeProvinsi", "5", "Kode provinsi tidak sah.", "", ""},
        {"kodeProvinsi", "52.06", "Kode provinsi tidak sah.", "", ""},
        {"kodeProvinsi", "5a", "Kode provinsi tidak sah.", "", ""},
        {"kodeKabkota", "52.", "Kode kabupaten/kota tidak sah.", "", ""},
        {"kodeKabkota", "61.01", "", "kode_kabkota", "61.01"},  // other province: accepted
        {"kodeKecamatan", "   ", "", "kode_kecamatan", "<NULL>"},
        {"kodeKecamatan", "52.06.4", "Kode kecamatan tidak sah.", "", ""},
        {"kodePos", "8417", "Kode pos harus 5 digit angka.", "", ""},
        {"kodePos", "  ", "", "kode_pos", "<NULL>"},
        {"noRekening", " 12 34.56-78 ", "", "no_rekening", "12345678"},
        {"email", "bukan-surel", "", "email", "bukan-surel"},
        {"nama", "  SD Negeri 2  ", "", "nama", "SD Negeri 2"},
        {"desa", nullptr, "", "desa", "<NULL>"},
    };
    // One database serves all cases, so audit counts are compared with a baseline taken before
    // each save.
    DbUji d;
    jalankan_setup(d);
    for (const auto& k : kasus) {
        SCOPED_TRACE(std::string(k.kunci) + "=" + k.nilai.dump());
        // Each case starts again from the valid profile, so a value accepted earlier cannot affect
        // a later case.
        json data = profil_sah();
        data[k.kunci] = k.nilai;
        auto audit = riwayat(d, "sekolah");
        if (*k.pesan) {
            EXPECT_EQ(d.galat("simpan_profil_sekolah", {{"data", data}}), k.pesan);
            EXPECT_EQ(riwayat(d, "sekolah"), audit);
        } else {
            EXPECT_EQ(d.hasil("simpan_profil_sekolah", {{"data", data}}), nullptr);
            // Reads the column itself, since the stored form is what matters here. No WHERE is
            // needed while the table holds a single school.
            EXPECT_EQ(kolom(d, std::string("SELECT ") + k.kolom + " FROM sekolah"), k.tersimpan);
            EXPECT_EQ(riwayat(d, "sekolah"), audit + 1);
        }
    }
}

// Saving the profile needs an existing row and must leave the logo alone, because the logo has its
// own command.
TEST(ProfilSekolah, SebelumSetupDanLogoTetapSetelahSimpan) {
    DbUji d;
    EXPECT_EQ(d.hasil("ambil_profil_sekolah"), nullptr);
    EXPECT_EQ(d.galat("simpan_profil_sekolah", {{"data", profil_sah()}}),
              "Profil sekolah belum ada. Lakukan setup awal dulu.");
    jalankan_setup(d);
    auto logo = data_url(1000);
    EXPECT_EQ(d.hasil("simpan_logo_sekolah", {{"logo", logo}}), nullptr);
    // Taken after the logo save, so that its audit row is not counted with the two profile saves.
    auto audit = riwayat(d, "sekolah");
    d.hasil("simpan_profil_sekolah", {{"data", profil_sah()}});
    // Saving an identical profile still adds an audit row, hence the + 2 below. The settings store
    // behaves differently and skips unchanged values.
    d.hasil("simpan_profil_sekolah", {{"data", profil_sah()}});
    EXPECT_EQ(riwayat(d, "sekolah"), audit + 2);
    auto p = d.panggil("ambil_profil_sekolah");
    EXPECT_EQ(p.nilai["logo"], logo);
    EXPECT_EQ(p.nilai["noRekening"], "0010203");
    EXPECT_EQ(p.nilai["telepon"], nullptr);
    // Key order is read from the raw text, because a parsed object need not keep it.
    EXPECT_EQ(urutan_kunci(p.teks),
              (std::vector<std::string>{"npsn", "nama", "bentuk", "status", "alamat", "desa", "kodeKecamatan",
                                        "kecamatan", "kodeKabkota", "kabupaten", "kodeProvinsi", "provinsi", "kodePos",
                                        "telepon", "email", "bank", "noRekening", "kodeSurat", "logo"}));
    // The trail keeps the logo's length, never the picture itself.
    auto baru = json::parse(kolom(d,
                                  "SELECT data_baru FROM riwayat_perubahan WHERE tabel = 'sekolah' "
                                  "ORDER BY id DESC LIMIT 1"));
    // The recorded length equals the size asked of data_url, 1000.
    EXPECT_EQ(baru["logo_panjang"], 1000);
    EXPECT_FALSE(baru.contains("logo"));
}

// A record may arrive as an object or as an array of its fields in declared order. Both forms are
// decoded before any profile rule runs.
TEST(ProfilSekolah, BentukRekamanDiTerimaDanDitolak) {
    DbUji d;
    jalankan_setup(d);
    // The order of these 18 names is the positional contract: swapping two would put values in the
    // wrong fields.
    json arr = json::array();
    for (const char* k :
         {"npsn", "nama", "bentuk", "status", "alamat", "desa", "kodeKecamatan", "kecamatan", "kodeKabkota",
          "kabupaten", "kodeProvinsi", "provinsi", "kodePos", "telepon", "email", "bank", "noRekening", "kodeSurat"})
        arr.push_back(profil_sah()[k]);
    EXPECT_EQ(d.hasil("simpan_profil_sekolah", {{"data", arr}}), nullptr);
    // A logo inside the profile is not read.
    json dengan_logo = profil_sah();
    dengan_logo["logo"] = data_url(30);
    d.hasil("simpan_profil_sekolah", {{"data", dengan_logo}});
    // Setup stores no logo, so null here means the one sent inside the profile was ignored.
    EXPECT_EQ(d.hasil("ambil_profil_sekolah")["logo"], nullptr);

    json tanpa_nama = profil_sah();
    tanpa_nama.erase("nama");
    EXPECT_EQ(d.galat("simpan_profil_sekolah", {{"data", tanpa_nama}}),
              "invalid args `data` for command `simpan_profil_sekolah`: missing field `nama`");
    // A 19th element is one too many. Extra array elements are refused, whereas the extra "logo"
    // key in an object was ignored.
    arr.push_back("lebih");
    EXPECT_EQ(d.galat("simpan_profil_sekolah", {{"data", arr}}),
              "invalid args `data` for command `simpan_profil_sekolah`: invalid length 19, expected fewer elements "
              "in array");
    // With the whole argument absent, the message names the missing key of the command instead of
    // a field of the record.
    EXPECT_EQ(d.galat("simpan_profil_sekolah", json::object()),
              "invalid args `data` for command `simpan_profil_sekolah`: command simpan_profil_sekolah missing "
              "required key data");
    EXPECT_EQ(d.galat("simpan_logo_sekolah", {{"logo", 5}}),
              "invalid args `logo` for command `simpan_logo_sekolah`: invalid type: integer `5`, expected a string");
}

// Logo rules are shared by the school and the local government.
TEST(LogoDanGambar, BatasUkuranDanJenis) {
    struct Kasus {
        std::string nilai;
        const char* pesan_logo;  // empty: accepted
    };
    // Both strings must outlive the table below, which keeps only their c_str() pointers.
    const std::string bentuk = "Logo harus berupa gambar PNG, JPG, atau WebP.";
    const std::string ukuran = "Ukuran logo terlalu besar. Pilih gambar yang lebih kecil.";
    // The limit is inclusive: 500000 passes and 500001 does not. The type is checked before the
    // size, so a GIF of 600000 gets the type message. The prefix must match exactly, which rules
    // out "image/jpg" and upper case, but nothing has to follow it, so a bare PNG prefix is
    // accepted.
    const Kasus kasus[] = {
        {data_url(500000), ""},
        {data_url(500001), ukuran.c_str()},
        {data_url(100, "data:image/jpeg;base64,"), ""},
        {data_url(100, "data:image/webp;base64,"), ""},
        {"data:image/png;base64,", ""},
        {data_url(100, "data:image/gif;base64,"), bentuk.c_str()},
        {data_url(100, "data:image/svg+xml;base64,"), bentuk.c_str()},
        {data_url(100, "data:image/jpg;base64,"), bentuk.c_str()},
        {data_url(100, "DATA:IMAGE/PNG;BASE64,"), bentuk.c_str()},
        {data_url(600000, "data:image/gif;base64,"), bentuk.c_str()},
        {"", bentuk.c_str()},
    };
    DbUji d;
    jalankan_setup(d);
    for (const char* perintah : {"simpan_logo_sekolah", "simpan_logo_pemda"}) {
        // Wrapped in string_view to compare the text. Comparing two const char* would compare
        // addresses.
        const char* baca = std::string_view(perintah) == "simpan_logo_sekolah" ? "ambil_profil_sekolah" : "ambil_pemda";
        // A known logo is in place before every case, so a refusal can be shown to have left it
        // untouched.
        d.hasil(perintah, {{"logo", "data:image/png;base64,LAMA"}});
        for (const auto& k : kasus) {
            SCOPED_TRACE(std::string(perintah) + " " + k.nilai.substr(0, 30) + " len " +
                         std::to_string(k.nilai.size()));
            if (*k.pesan_logo) {
                EXPECT_EQ(d.galat(perintah, {{"logo", k.nilai}}), k.pesan_logo);
                EXPECT_EQ(d.hasil(baca)["logo"], "data:image/png;base64,LAMA");
            } else {
                d.hasil(perintah, {{"logo", k.nilai}});
                EXPECT_EQ(d.hasil(baca)["logo"], k.nilai);
                // Puts the marker back, since the next case may be a refusal that expects to find
                // it.
                d.hasil(perintah, {{"logo", "data:image/png;base64,LAMA"}});
            }
        }
        // Absent and null both clear.
        d.hasil(perintah, {{"logo", nullptr}});
        EXPECT_EQ(d.hasil(baca)["logo"], nullptr);
        // A logo must be present again here, or the call without an argument would have nothing to
        // clear and prove nothing.
        d.hasil(perintah, {{"logo", "data:image/png;base64,LAGI"}});
        d.hasil(perintah, json::object());
        EXPECT_EQ(d.hasil(baca)["logo"], nullptr);
    }
}

// There is no row to hold a logo before setup, and each command names its own missing record.
TEST(LogoDanGambar, LogoSebelumSetupDitolak) {
    DbUji d;
    EXPECT_EQ(d.galat("simpan_logo_sekolah", {{"logo", data_url(100)}}),
              "Profil sekolah belum ada. Lakukan setup awal dulu.");
    EXPECT_EQ(d.galat("simpan_logo_pemda", {{"logo", data_url(100)}}),
              "Data pemda belum ada. Lakukan setup awal dulu.");
    // Clearing is refused as well. It does not count as a harmless no-op when the row is missing.
    EXPECT_EQ(d.galat("simpan_logo_sekolah", {{"logo", nullptr}}),
              "Profil sekolah belum ada. Lakukan setup awal dulu.");
    // A bad image is still named as such.
    EXPECT_EQ(d.galat("simpan_logo_pemda", {{"logo", "x"}}), "Logo harus berupa gambar PNG, JPG, atau WebP.");
    EXPECT_EQ(riwayat_modul(d), 0);
}

// The picture is stored in its own table, so it can be saved, replaced and removed before any
// setup.
TEST(LogoDanGambar, GambarSekolahTanpaProfil) {
    DbUji d;
    EXPECT_EQ(d.hasil("ambil_gambar_sekolah"), nullptr);
    EXPECT_EQ(d.hasil("simpan_gambar_sekolah", json::object()), nullptr);  // nothing to remove
    // Exactly at the picture limit of 1500000, three times that of a logo. One more is refused
    // below.
    auto penuh = data_url(1500000, "data:image/jpeg;base64,");
    EXPECT_EQ(d.hasil("simpan_gambar_sekolah", {{"gambar", penuh}}), nullptr);
    EXPECT_EQ(d.hasil("ambil_gambar_sekolah"), penuh);
    EXPECT_EQ(d.galat("simpan_gambar_sekolah", {{"gambar", data_url(1500001)}}),
              "Ukuran gambar terlalu besar. Pilih gambar yang lebih kecil.");
    EXPECT_EQ(d.galat("simpan_gambar_sekolah", {{"gambar", data_url(10, "data:image/gif;base64,")}}),
              "Gambar sekolah harus berupa PNG, JPG, atau WebP.");
    // Neither the oversized picture nor the GIF replaced the stored one.
    EXPECT_EQ(d.hasil("ambil_gambar_sekolah"), penuh);
    auto kecil = data_url(50, "data:image/webp;base64,");
    d.hasil("simpan_gambar_sekolah", {{"gambar", kecil}});
    EXPECT_EQ(d.hasil("ambil_gambar_sekolah"), kecil);
    // Saving again replaces the picture, so the table never collects old ones.
    EXPECT_EQ(d.hitung("gambar_sekolah"), 1);
    d.hasil("simpan_gambar_sekolah", {{"gambar", nullptr}});
    EXPECT_EQ(d.hasil("ambil_gambar_sekolah"), nullptr);
    EXPECT_EQ(d.galat("simpan_gambar_sekolah", {{"gambar", 5}}),
              "invalid args `gambar` for command `simpan_gambar_sekolah`: invalid type: integer `5`, expected a "
              "string");
    // Decoration only: no audit trail.
    EXPECT_EQ(riwayat_modul(d), 0);
}

TEST(Pemda, AturanDanUrutanPesan) {
    struct Kasus {
        json ubah;
        const char* pesan;  // empty: accepted
    };
    // The code's form depends on the level: "52" for a province, "52.71" for a city or regency,
    // and blank is allowed for either. An unknown level does not skip the code check: "Provinsi"
    // with "52" gives both messages, so it is held to the longer form. The last case breaks all
    // five rules to fix their order.
    const Kasus kasus[] = {
        {{{"tingkat", "provinsi"}, {"kodeWilayah", "52"}}, ""},
        {{{"tingkat", "provinsi"}, {"kodeWilayah", "52.06"}}, "Kode wilayah pemda tidak sah."},
        {{{"tingkat", "kota"}, {"kodeWilayah", "52.71"}}, ""},
        {{{"tingkat", "kabupaten"}, {"kodeWilayah", "52"}}, "Kode wilayah pemda tidak sah."},
        {{{"kodeWilayah", "5.271"}}, "Kode wilayah pemda tidak sah."},
        {{{"kodeWilayah", "52.7a"}}, "Kode wilayah pemda tidak sah."},
        {{{"kodeWilayah", "   "}}, ""},
        {{{"tingkat", "Provinsi"}, {"kodeWilayah", "52"}},
         "Tingkat pemda tidak dikenal: \"Provinsi\".\nKode wilayah pemda tidak sah."},
        {{{"tingkat", " kota"}}, "Tingkat pemda tidak dikenal: \" kota\"."},
        {{{"tingkat", "desa"}, {"kodeWilayah", "1"}, {"namaPemda", " "}, {"namaDinas", ""}, {"kotaTtd", "\t"}},
         "Tingkat pemda tidak dikenal: \"desa\".\nKode wilayah pemda tidak sah.\nNama pemerintah daerah wajib "
         "diisi.\nNama dinas wajib diisi.\nKota tanda tangan dokumen dinas wajib diisi."},
    };
    DbUji d;
    jalankan_setup(d);
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.ubah.dump());
        json data = pemda_sah();
        // update() overwrites just the keys listed in the case and keeps the remaining valid
        // fields.
        data.update(k.ubah);
        // The database is shared by all cases, so the count is compared with its value just before
        // the save.
        auto audit = riwayat(d, "pemda");
        if (*k.pesan) {
            EXPECT_EQ(d.galat("simpan_pemda", {{"data", data}}), k.pesan);
            EXPECT_EQ(riwayat(d, "pemda"), audit);
        } else {
            EXPECT_EQ(d.hasil("simpan_pemda", {{"data", data}}), nullptr);
            EXPECT_EQ(riwayat(d, "pemda"), audit + 1);
        }
    }
}

// The local government record follows the profile's pattern: it needs setup first, is trimmed on
// save and keeps its logo.
TEST(Pemda, SimpanTidakMengubahLogoDanMerapikan) {
    DbUji d;
    EXPECT_EQ(d.hasil("ambil_pemda"), nullptr);
    EXPECT_EQ(d.galat("simpan_pemda", {{"data", pemda_sah()}}), "Data pemda belum ada. Lakukan setup awal dulu.");
    json salah = pemda_sah();
    salah["namaDinas"] = " ";
    // There is still no row at this point, yet the blank name is reported first. The rules run
    // before the row is looked up.
    EXPECT_EQ(d.galat("simpan_pemda", {{"data", salah}}), "Nama dinas wajib diisi.");
    jalankan_setup(d);
    d.hasil("simpan_logo_pemda", {{"logo", data_url(64)}});
    json data = pemda_sah();
    data["namaPemda"] = "  PEMERINTAH KOTA BIMA ";
    data["kodeWilayah"] = " 52.72 ";
    // An optional address of only spaces is stored as null, not as an empty string.
    data["alamatBud"] = "  ";
    data["logo"] = nullptr;  // not read
    d.hasil("simpan_pemda", {{"data", data}});
    auto h = d.panggil("ambil_pemda");
    EXPECT_EQ(h.nilai["namaPemda"], "PEMERINTAH KOTA BIMA");
    EXPECT_EQ(h.nilai["kodeWilayah"], "52.72");
    EXPECT_EQ(h.nilai["alamatBud"], nullptr);
    // The logo saved earlier is still there, although the record just saved carried a null one.
    EXPECT_EQ(h.nilai["logo"], data_url(64));
    EXPECT_EQ(urutan_kunci(h.teks),
              (std::vector<std::string>{"tingkat", "kodeWilayah", "namaPemda", "namaDinas", "alamatDinas", "namaBud",
                                        "alamatBud", "kotaTtd", "logo"}));
}
