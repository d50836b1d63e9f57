// Employees and providers: search of any text, inactive rows
// hidden unless asked for, rule messages in order, and saves that never
// touch the active flag.
#include <gtest/gtest.h>

#include "sekolah_contoh.hpp"

using namespace lumbira;
using namespace lumbira::uji::sekolah;
using uji::DbUji;
using uji::json;

namespace {

// Runs the employee and provider commands against fresh test databases and compares both the
// answers and the rows left behind. Saves that should succeed go through simpan, which returns the
// row id that later calls use to update or deactivate the row; on failure it records a test
// failure and returns 0. Refused calls are compared by their full message, and row or audit counts
// then show whether anything was written. The last test sends very long texts to these two lists
// and to the code search.
std::int64_t simpan(DbUji& d, const char* perintah, const json& data) {
    auto h = d.panggil(perintah, {{"data", data}});
    EXPECT_TRUE(h.sukses) << h.teks;
    return h.sukses ? h.nilai.get<std::int64_t>() : 0;
}

// The order of the answer is kept, so comparing the result with a list checks the sorting as well
// as the matches.
std::vector<std::string> nama_dari(const json& daftar) {
    std::vector<std::string> n;
    for (const auto& e : daftar) n.push_back(e["nama"]);
    return n;
}

}  // namespace

TEST(Pegawai, CariDanNonaktif) {
    DbUji d;
    // The percent sign here and the underscore in Cici's position each occur in one row only.
    // Taken as LIKE wildcards they would match other rows too, so the searches for "%" and "_"
    // prove that they are read literally.
    simpan(d, "simpan_pegawai", {{"nama", "budi"}, {"jabatan", "Guru Kelas 100%"}});
    auto ani = simpan(d, "simpan_pegawai", {{"nama", "Ani"}, {"nip", "198001012005011001"}});
    simpan(d, "simpan_pegawai", {{"nama", "Cici"}, {"jabatan", "Operator_TU"}});
    auto zaki = simpan(d, "simpan_pegawai", {{"nama", "Zaki"}});
    d.hasil("atur_aktif_pegawai", {{"id", ani}, {"aktif", false}});
    d.hasil("atur_aktif_pegawai", {{"id", zaki}, {"aktif", false}});
    struct Kasus {
        const char* cari;
        bool semua;
        std::vector<std::string> nama;
    };
    // Active rows come first, then names regardless of case: Ani is last but one because she is
    // inactive, and "budi" precedes "Cici" although a byte comparison would put the capital first.
    // "0050110" lies inside Ani's nip, so it finds her only when inactive rows are wanted. The
    // spaces around " operator " must be dropped, since the stored position has none.
    const Kasus kasus[] = {
        {"", false, {"budi", "Cici"}},
        {"   ", false, {"budi", "Cici"}},
        {"", true, {"budi", "Cici", "Ani", "Zaki"}},
        {"%", true, {"budi"}},
        {"_", true, {"Cici"}},
        {"0050110", true, {"Ani"}},
        {"0050110", false, {}},
        {"GURU", false, {"budi"}},
        {" operator ", false, {"Cici"}},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(std::string(k.cari) + (k.semua ? " semua" : ""));
        EXPECT_EQ(nama_dari(d.hasil("daftar_pegawai", {{"cari", k.cari}, {"termasukNonaktif", k.semua}})), k.nama);
    }
    // An empty search text is valid, but leaving the key out is an error that names both the
    // argument and the command.
    EXPECT_EQ(d.galat("daftar_pegawai", {{"termasukNonaktif", true}}),
              "invalid args `cari` for command `daftar_pegawai`: command daftar_pegawai missing required key cari");
}

TEST(Pegawai, AturanSimpanDanBendera) {
    DbUji d;
    // The three faults are reported together, one per line, in field order. The nip has 17 digits
    // once the space is dropped and the npwp has 14, each one short of an accepted length.
    EXPECT_EQ(d.galat("simpan_pegawai",
                      {{"data", {{"nama", " "}, {"nip", "1234567890123456 7"}, {"npwp", "12345678901234"}}}}),
              "Nama pegawai wajib diisi.\nNIP harus 18 digit angka.\nNPWP harus 15 atau 16 digit angka.");
    // Separators alone do not count as an empty field: no digit is left, and the length rule still
    // applies.
    EXPECT_EQ(d.galat("simpan_pegawai", {{"data", {{"nama", "A"}, {"nip", ".-.-"}}}}), "NIP harus 18 digit angka.");
    EXPECT_EQ(riwayat_modul(d), 0);

    // A new employee is active even when sent inactive.
    auto id = simpan(d, "simpan_pegawai",
                     {{"nama", " Ani "},
                      {"nip", "19800101 200501 1 001"},
                      {"npwp", "01.234.567.8-901.000"},
                      {"golongan", "  "},
                      {"kelompokHonor", "  Ekstrakurikuler "},
                      {"aktif", false}});
    // Inactive rows are asked for so that the new row would appear even if it had been saved
    // inactive; the flag itself is then compared below.
    auto p = d.panggil("daftar_pegawai", {{"cari", ""}, {"termasukNonaktif", true}});
    EXPECT_EQ(urutan_kunci(perintah::ojson::parse(p.teks)[0].dump()),
              (std::vector<std::string>{"id", "nama", "nip", "jabatan", "golongan", "npwp", "bank", "noRekening",
                                        "aktif", "kelompokHonor"}));
    EXPECT_EQ(p.nilai[0], json({{"id", id},
                                {"nama", "Ani"},
                                {"nip", "198001012005011001"},
                                {"jabatan", nullptr},
                                {"golongan", nullptr},
                                {"npwp", "012345678901000"},
                                {"bank", nullptr},
                                {"noRekening", nullptr},
                                {"aktif", true},
                                {"kelompokHonor", "Ekstrakurikuler"}}));

    // Saving an inactive employee keeps it inactive.
    d.hasil("atur_aktif_pegawai", {{"id", id}, {"aktif", false}});
    // An update answers with the id it was given. The true sent here has no effect: the read below
    // still finds false, so reactivation has to go through atur_aktif_pegawai.
    EXPECT_EQ(simpan(d, "simpan_pegawai", {{"id", id}, {"nama", "Ani S."}, {"aktif", true}}), id);
    EXPECT_EQ(d.hasil("daftar_pegawai", {{"cari", ""}, {"termasukNonaktif", true}})[0]["aktif"], false);

    // The saves and the flag change above have already written audit rows, so the checks below
    // compare against this count instead of a fixed number.
    auto audit = riwayat(d, "pegawai");
    d.hasil("atur_aktif_pegawai", {{"id", id}, {"aktif", false}});  // same value: still a change
    EXPECT_EQ(riwayat(d, "pegawai"), audit + 1);
    // An unknown id is refused and does not create a row. Neither this call nor the next one may
    // add to the audit count.
    EXPECT_EQ(d.galat("simpan_pegawai", {{"data", {{"id", id + 1}, {"nama", "X"}}}}), "Data pegawai tidak ditemukan.");
    EXPECT_EQ(d.galat("atur_aktif_pegawai", {{"id", id + 1}, {"aktif", true}}), "Data pegawai tidak ditemukan.");
    EXPECT_EQ(riwayat(d, "pegawai"), audit + 1);
    // The flag may be left out, as in the saves above, but an explicit null is a type error.
    EXPECT_EQ(d.galat("simpan_pegawai", {{"data", {{"nama", "X"}, {"aktif", nullptr}}}}),
              "invalid args `data` for command `simpan_pegawai`: invalid type: null, expected a boolean");
    EXPECT_EQ(d.galat("atur_aktif_pegawai", {{"id", id}, {"aktif", 1}}),
              "invalid args `aktif` for command `atur_aktif_pegawai`: invalid type: integer `1`, expected a boolean");
}

TEST(Penyedia, AturanSimpan) {
    struct Kasus {
        json data;
        const char* pesan;
    };
    // An empty message means that the save must succeed. A blank npwp counts as missing and
    // triggers the PKP rule, while "1234" and ".-." count as given and fail on their digits
    // instead, so the two npwp messages do not appear together. A provider without PKP may still
    // send a number, here one of 16 digits.
    const Kasus kasus[] = {
        {{{"nama", "Toko A"}, {"pkp", true}}, "Penyedia PKP wajib punya NPWP."},
        {{{"nama", "Toko A"}, {"pkp", true}, {"npwp", "  "}}, "Penyedia PKP wajib punya NPWP."},
        {{{"nama", " "}, {"pkp", true}}, "Nama penyedia wajib diisi.\nPenyedia PKP wajib punya NPWP."},
        {{{"nama", ""}, {"pkp", true}, {"npwp", "1234"}},
         "Nama penyedia wajib diisi.\nNPWP harus 15 atau 16 digit angka."},
        {{{"nama", "Toko A"}, {"pkp", true}, {"npwp", ".-."}}, "NPWP harus 15 atau 16 digit angka."},
        {{{"nama", "Toko A"}, {"pkp", true}, {"npwp", "01.234.567.8-901.000"}}, ""},
        {{{"nama", "Toko A"}, {"pkp", false}, {"npwp", "1234567890123456"}}, ""},
        {{{"nama", "Toko A"}, {"pkp", false}}, ""},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.data.dump());
        // Each case gets its own database, so the counts of 0 and 1 below are exact and do not
        // depend on the order of the cases.
        DbUji d;
        if (*k.pesan) {
            EXPECT_EQ(d.galat("simpan_penyedia", {{"data", k.data}}), k.pesan);
            EXPECT_EQ(d.hitung("penyedia"), 0);
            EXPECT_EQ(riwayat_modul(d), 0);
        } else {
            simpan(d, "simpan_penyedia", k.data);
            EXPECT_EQ(riwayat(d, "penyedia"), 1);
        }
    }
    DbUji d;
    // Unlike the active flag, pkp has no default and must be sent.
    EXPECT_EQ(d.galat("simpan_penyedia", {{"data", {{"nama", "Toko A"}}}}),
              "invalid args `data` for command `simpan_penyedia`: missing field `pkp`");
    // An array is read as the fields of the struct by position, so two elements are refused for
    // their length.
    EXPECT_EQ(d.galat("simpan_penyedia", {{"data", json::array({nullptr, "Toko"})}}),
              "invalid args `data` for command `simpan_penyedia`: invalid length 2, expected struct Penyedia with 11 "
              "elements");
}

TEST(Penyedia, CariDanNonaktif) {
    DbUji d;
    // Sent as inactive, yet the searches below find this row without asking for inactive ones: a
    // new provider starts active.
    auto a = simpan(d, "simpan_penyedia",
                    {{"nama", "  Toko Maju  "},
                     {"pkp", true},
                     {"npwp", "01.234.567.8-901.000"},
                     {"pemilik", " "},
                     {"alamat", "Jl. Sultan_Salahuddin"},
                     {"aktif", false}});
    simpan(d, "simpan_penyedia", {{"nama", "cv Bima"}, {"pkp", false}, {"pemilik", "Pak Hasan"}});
    auto c = simpan(d, "simpan_penyedia", {{"nama", "Apotek 50%"}, {"pkp", false}});
    d.hasil("atur_aktif_penyedia", {{"id", c}, {"aktif", false}});
    struct Kasus {
        const char* cari;
        bool semua;
        std::vector<std::string> nama;
    };
    // The underscore is only in an address and "hasan" only in an owner's name, so these cases
    // also prove that both columns are searched. "Apotek 50%" comes last because it is inactive,
    // although its name sorts first.
    const Kasus kasus[] = {
        {"", false, {"cv Bima", "Toko Maju"}},
        {"", true, {"cv Bima", "Toko Maju", "Apotek 50%"}},
        {"%", true, {"Apotek 50%"}},
        {"_", true, {"Toko Maju"}},
        {"hasan", false, {"cv Bima"}},
        {"2345678901", false, {"Toko Maju"}},
        {"01.234", false, {}},  // stored as digits only
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(std::string(k.cari) + (k.semua ? " semua" : ""));
        EXPECT_EQ(nama_dari(d.hasil("daftar_penyedia", {{"cari", k.cari}, {"termasukNonaktif", k.semua}})), k.nama);
    }
    // The whole row is compared once: the name is trimmed, the blank owner is null, and fields
    // that were not sent are present as null.
    auto h = d.panggil("daftar_penyedia", {{"cari", "maju"}, {"termasukNonaktif", false}});
    EXPECT_EQ(h.nilai[0], json({{"id", a},
                                {"nama", "Toko Maju"},
                                {"pemilik", nullptr},
                                {"jabatanPemilik", nullptr},
                                {"alamat", "Jl. Sultan_Salahuddin"},
                                {"telepon", nullptr},
                                {"npwp", "012345678901000"},
                                {"pkp", true},
                                {"bank", nullptr},
                                {"noRekening", nullptr},
                                {"aktif", true}}));
    EXPECT_EQ(urutan_kunci(perintah::ojson::parse(h.teks)[0].dump()),
              (std::vector<std::string>{"id", "nama", "pemilik", "jabatanPemilik", "alamat", "telepon", "npwp", "pkp",
                                        "bank", "noRekening", "aktif"}));
    EXPECT_EQ(d.galat("simpan_penyedia", {{"data", {{"id", 99}, {"nama", "X"}, {"pkp", false}}}}),
              "Data penyedia tidak ditemukan.");
    EXPECT_EQ(d.galat("atur_aktif_penyedia", {{"id", 99}, {"aktif", false}}), "Data penyedia tidak ditemukan.");
}

TEST(Cari, SetiapDaftarMencariTeksSepanjangApaPun) {
    // The engine refuses LIKE patterns past 50,000 bytes; no list search may
    // answer with that, and a long text still finds the row that holds it.
    DbUji d;
    // The stored names are 50,005 bytes long, so the search text of 50,000 letters is a true part
    // of them.
    simpan(d, "simpan_pegawai", {{"nama", "Guru " + std::string(50'000, 'x')}});
    simpan(d, "simpan_penyedia", {{"nama", "Toko " + std::string(50'000, 'y')}, {"pkp", false}});
    struct Daftar {
        const char* perintah;
        json argumen;
        std::size_t cocok;  // rows found by the long text of its own row
        std::string panjang;
    };
    // The long texts are in capitals while the names hold small letters, so the match must ignore
    // case at this length too. No code contains such a run of digits, hence 0.
    const Daftar daftar[] = {
        {"daftar_pegawai", {{"termasukNonaktif", true}}, 1, std::string(50'000, 'X')},
        {"daftar_penyedia", {{"termasukNonaktif", true}}, 1, std::string(50'000, 'Y')},
        {"cari_kode", {{"jenis", "kegiatan"}}, 0, std::string(50'000, '0')},
        {"cari_kode", {{"jenis", "rekening"}}, 0, std::string(50'000, '5')},
    };
    for (const auto& l : daftar) {
        // The lengths surround the limit: 49,999 letters pass it only once a wildcard is added at
        // both ends, 30,000 underscores only once each is escaped, and the other two exceed it as
        // they are. No row holds such runs, so an empty list is the right answer.
        for (const std::string& cari : {std::string(49'999, 'a'), std::string(60'000, '%'), std::string(30'000, '_'),
                                        std::string(50'001, '\\')}) {
            // The arguments are copied for each search, so the table entry stays as written.
            json a = l.argumen;
            a["cari"] = cari;
            auto h = d.panggil(l.perintah, a);
            // On failure only the first 200 bytes of the answer are printed, since it may hold a
            // name of 50,000 letters.
            EXPECT_TRUE(h.sukses && h.nilai == json::array()) << l.perintah << " " << cari.size() << ": " << h.teks.substr(0, 200);
        }
        json a = l.argumen;
        a["cari"] = l.panjang;
        auto h = d.panggil(l.perintah, a);
        ASSERT_TRUE(h.sukses) << l.perintah << ": " << h.teks.substr(0, 200);
        EXPECT_EQ(h.nilai.size(), l.cocok) << l.perintah;
    }
}
