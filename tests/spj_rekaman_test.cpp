// The SPJ record on the wire: what the reader refuses before the save runs
// (and that nothing is written then), defaulted keys, the array forms, and
// the written form with every key in declaration order.
#include <gtest/gtest.h>

#include <functional>

#include "spj_bantuan.hpp"

using namespace lumbira;
using namespace lumbira::uji;
using namespace lumbira::uji::spj;

namespace {

// Both tests that expect a refusal build their text here, so the fixed prefix naming the argument
// and the command stands in one place. A case then gives just the reader's own complaint.
std::string ditolak(std::string_view detail) {
    return "invalid args `data` for command `simpan_spj`: " + std::string(detail);
}

// The first n values of a record object in the given key order, as its
// array form; absent keys give null.
json sebagai_larik(const json& o, std::initializer_list<const char*> kunci, std::size_t n) {
    // Values are placed by position alone, so the result is right only if the key list follows the
    // order in which the reader takes array elements.
    json a = json::array();
    // Keys past the first n are skipped. An n above the number of keys gives a shorter array and
    // no error, which is why the case with 39 values takes 38 here and appends the last one
    // itself.
    for (auto k : kunci)
        if (a.size() < n) a.push_back(o.contains(k) ? o.at(k) : json(nullptr));
    return a;
}

// The 38 keys in declaration order. The order matters twice: it sets the positions in the array
// form and it is the key order expected of the written record. Counting from 0, pemeriksa is 34,
// perjalanan 35, tagihan 36 and kegiatan 37, so an array of 35 values ends just after pemeriksa
// and leaves out the last three. A new field must go in at its declared place, and the lengths and
// the index 36 used in the cases below must move with it.
const std::initializer_list<const char*> KUNCI_DATA = {
    "transaksiId",     "jenisPengadaan", "viaSiplah",     "metode",          "penyediaId",     "hargaTermasukPpn",
    "lokasiPekerjaan", "jangkaWaktuHari", "latarBelakang", "catatan",        "penerimaNama",   "penerimaNip",
    "penerimaJabatan", "tglPerencanaan", "tglPesanan",    "tglBalasan",      "tglSpk",         "tglPemeriksaan",
    "tglSerahTerima",  "tglFaktur",      "tglBayar",      "noPerencanaan",   "noPesanan",      "noBalasan",
    "noBapp",          "noFaktur",       "noKuitansi",    "noBkp",           "noSpk",          "noHasilPemeriksaan",
    "noBast",          "items",          "pajak",         "biayaLain",       "pemeriksa",      "perjalanan",
    "tagihan",         "kegiatan"};

}  // namespace

// Runs a table of edits. Each row changes one valid minimal record and then expects either a
// refusal with the given detail or a successful save.
TEST_F(SpjUji, RekamanDitolakSebelumSimpan) {
    const std::int64_t id = belanja();
    using Ubah = std::function<void(json&)>;
    // The parameter d of each edit is the record being changed. It hides the d that the loop
    // further down calls commands and SQL on.
    struct Kasus {
        const char* nama;
        Ubah ubah;
        const char* detail;  // empty: accepted
    };
    // Whole numbers are refused too when their JSON type is wrong: 12.0 is a floating point value,
    // not an i64. The id 9223372036854775808 is one above the largest i64 and needs the ull
    // suffix, since no signed 64-bit literal can hold it.
    const Kasus kasus[] = {
        {"bukan objek", [](json& d) { d = "SPJ"; }, "invalid type: string \"SPJ\", expected struct DataSPJ"},
        {"id pecahan", [](json& d) { d["transaksiId"] = 12.0; }, "invalid type: floating point `12.0`, expected i64"},
        {"id di atas 2^63-1", [](json& d) { d["transaksiId"] = 9223372036854775808ull; },
         "invalid value: integer `9223372036854775808`, expected i64"},
        // Keys are read in sorted order: jenisPengadaan before viaSiplah.
        {"dua kunci salah, yang pertama terurut dilaporkan",
         [](json& d) {
             // Both fields get an integer where none is allowed. The different numbers show which
             // field the message is about: `5` belongs to jenisPengadaan, although viaSiplah was
             // set first.
             d["viaSiplah"] = 1;
             d["jenisPengadaan"] = 5;
         },
         "invalid type: integer `5`, expected a string"},
        {"viaSiplah null", [](json& d) { d["viaSiplah"] = nullptr; }, "invalid type: null, expected a boolean"},
        {"viaSiplah angka", [](json& d) { d["viaSiplah"] = 1; }, "invalid type: integer `1`, expected a boolean"},
        {"hargaTermasukPpn tidak ada", [](json& d) { d.erase("hargaTermasukPpn"); },
         "missing field `hargaTermasukPpn`"},
        // Missing keys are named in declaration order.
        {"dua kunci wajib hilang",
         [](json& d) {
             // Erased in the opposite order to the expected report, so the order of the edits
             // plays no part in which key is named.
             d.erase("pemeriksa");
             d.erase("jenisPengadaan");
         },
         "missing field `jenisPengadaan`"},
        {"items null", [](json& d) { d["items"] = nullptr; }, "invalid type: null, expected a sequence"},
        {"tagihan null", [](json& d) { d["tagihan"] = nullptr; }, "invalid type: null, expected a sequence"},
        {"metode angka", [](json& d) { d["metode"] = 3; }, "invalid type: integer `3`, expected a string"},
        {"volume pecahan di dalam items", [](json& d) { d["items"] = json::array({item("Kertas", 1, 1)}); d["items"][0]["volumeX100"] = 2.5; },
         "invalid type: floating point `2.5`, expected i64"},
        {"peserta hilang di dalam perjalanan",
         [](json& d) {
             // Three more keys are absent here: noSuratTugas, noSppd and keterangan. They are
             // declared before peserta, yet peserta is the one reported, so those three may be
             // left out.
             d["perjalanan"] = {{"maksud", "x"},         {"alatAngkut", "x"},   {"tempatBerangkat", "x"},
                                {"tempatTujuan", "x"},   {"tglBerangkat", "2026-08-01"}, {"tglKembali", "2026-08-01"}};
         },
         "missing field `peserta`"},
        {"nama pelaksana null",
         [](json& d) {
             // The null sits two levels down, in a record inside a list inside kegiatan. The
             // message still carries no path, just the type found and the type expected.
             d["kegiatan"] = {{"judul", "x"},
                              {"pelaksana", json::array({{{"nama", nullptr}, {"volumeX100", 1}, {"satuan", "OH"},
                                                          {"tarif", 1}, {"pph21", 0}}})}};
         },
         "invalid type: null, expected a string"},
        {"tagihan bukan larik", [](json& d) { d["tagihan"] = json::object(); }, "invalid type: map, expected a sequence"},
        {"larik 34 nilai", [](json& d) { d = sebagai_larik(d, KUNCI_DATA, 34); },
         "invalid length 34, expected struct DataSPJ with 38 elements"},
        {"larik 39 nilai", [](json& d) { d = sebagai_larik(d, KUNCI_DATA, 38); d[36] = json::array(); d.push_back(nullptr); },
         "invalid length 39, expected fewer elements in array"},
        {"larik ItemSPJ 7 nilai", [](json& d) { d["items"] = json::array({json::array({"Kertas", nullptr, 100, "Rim", 1, nullptr, nullptr})}); },
         "invalid length 7, expected struct ItemSPJ with 8 elements"},
        {"larik ItemSPJ 9 nilai",
         [](json& d) {
             // The first eight values equal those of the accepted ItemSPJ array at the end of the
             // table, so the ninth alone causes the refusal. An array that is too long is worded
             // differently from one that is too short: it names no struct and no expected count.
             d["items"] = json::array({json::array({"Kertas", nullptr, 100, "Rim", 1, nullptr, nullptr, nullptr, 1})});
         },
         "invalid length 9, expected fewer elements in array"},
        {"larik BiayaLainSPJ 1 nilai",
         [](json& d) { d["biayaLain"] = json::array({json::array({"Ongkir"})}); },
         "invalid length 1, expected struct BiayaLainSPJ with 2 elements"},
        // Accepted forms.
        {"perjalanan dan kegiatan null", [](json& d) { d["perjalanan"] = nullptr; d["kegiatan"] = nullptr; }, ""},
        {"kunci asing diabaikan", [](json& d) { d["namaPenyedia"] = 42; }, ""},
        {"jangkaWaktuHari null", [](json& d) { d["jangkaWaktuHari"] = nullptr; }, ""},
        {"larik 35 nilai", [](json& d) { d = sebagai_larik(d, KUNCI_DATA, 35); }, ""},
        {"larik 38 nilai", [](json& d) { d = sebagai_larik(d, KUNCI_DATA, 38); d[36] = json::array(); }, ""},
        {"larik ItemSPJ 8 nilai",
         [](json& d) {
             d["items"] = json::array({json::array({"Kertas", nullptr, 100, "Rim", 1, nullptr, nullptr, nullptr})});
         },
         ""},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        // Built anew for every row, so an edit such as an erased key does not carry over into the
        // next case.
        json data = spj_minimal(id);
        k.ubah(data);
        if (*k.detail) {
            ditolak_tanpa_jejak(data, ditolak(k.detail));
        } else {
            auto h = d.panggil("simpan_spj", {{"data", data}});
            EXPECT_TRUE(h.sukses) << h.teks;
            // All rows share one transaction id. Removing the SPJ just saved lets the next row
            // start from a transaction without one.
            sql(d, "DELETE FROM transaksi_spj");
        }
    }
}

TEST_F(SpjUji, AngkaBerbentukEksponenDitolak) {
    const std::int64_t id = belanja();
    // Sent as raw text because a json value built in C++ would not keep the spelling 1e3. The
    // parser reads that as the floating point number 1000.0, which is refused although it is
    // whole, and the message shows the parsed value and not the text that was sent.
    auto h = d.panggil_teks("simpan_spj", R"({"data":{"transaksiId":)" + std::to_string(id) +
                                              R"(,"jenisPengadaan":"jasa","viaSiplah":false,"hargaTermasukPpn":false,)"
                                              R"("jangkaWaktuHari":1e3,"items":[],"pajak":[],"biayaLain":[],"pemeriksa":[]}})");
    EXPECT_FALSE(h.sukses);
    EXPECT_EQ(h.galat(), ditolak("invalid type: floating point `1000.0`, expected i64"));
    EXPECT_EQ(d.hitung("transaksi_spj"), 0);
}

// Key order is checked on the answer's text, since a plain json object sorts its keys and would
// hide a wrong order.
TEST_F(SpjUji, BentukTertulisSemuaKunciBerurutan) {
    const std::int64_t id = belanja();
    auto h = d.panggil("simpan_spj", {{"data", spj_minimal(id)}});
    ASSERT_TRUE(h.sukses) << h.teks;
    // Absent defaulted keys are written as [] and null; none as null.
    EXPECT_EQ(sekolah::urutan_kunci(h.teks), std::vector<std::string>(KUNCI_DATA.begin(), KUNCI_DATA.end()));
    auto o = ojson::parse(h.teks);
    // The empty list has to be written as [] and not as null: the reader refuses a null tagihan,
    // so a record written that way could not be sent back. For perjalanan and kegiatan null is
    // accepted on the way in as well.
    EXPECT_EQ(o["tagihan"], ojson::array());
    EXPECT_TRUE(o["perjalanan"].is_null());
    EXPECT_TRUE(o["kegiatan"].is_null());
    EXPECT_TRUE(o["metode"].is_null());
    EXPECT_TRUE(o["noKuitansi"].is_null());

    json lengkap = spj_lengkap(id, penyedia());
    // Uses the same transaction id as the minimal record, so this save goes over an SPJ that
    // already exists.
    auto b = d.panggil("simpan_spj", {{"data", lengkap}});
    ASSERT_TRUE(b.sukses) << b.teks;
    // The nested records are checked in what ambil_spj reads back, not in the answer of the save.
    auto dibaca = d.panggil("ambil_spj", {{"transaksiId", id}});
    auto r = ojson::parse(dibaca.teks);
    EXPECT_EQ(sekolah::urutan_kunci(r["items"][0].dump()),
              (std::vector<std::string>{"nama", "spesifikasi", "volumeX100", "satuan", "hargaSatuan", "merk",
                                        "kodeBarang", "keterangan"}));
    // Here and for pemeriksa, peserta and tagihan the second element is inspected, so spj_lengkap
    // must keep at least two entries in each of these lists.
    EXPECT_EQ(sekolah::urutan_kunci(r["pajak"][1].dump()),
              (std::vector<std::string>{"jenis", "tarifX100", "nominal", "ntpn", "kodeBilling", "tanggalSetor"}));
    EXPECT_EQ(sekolah::urutan_kunci(r["biayaLain"][0].dump()), (std::vector<std::string>{"uraian", "nominal"}));
    EXPECT_EQ(sekolah::urutan_kunci(r["pemeriksa"][1].dump()), (std::vector<std::string>{"nama", "nip", "jabatan"}));
    EXPECT_EQ(sekolah::urutan_kunci(r["perjalanan"].dump()),
              (std::vector<std::string>{"maksud", "alatAngkut", "tempatBerangkat", "tempatTujuan", "tglBerangkat",
                                        "tglKembali", "noSuratTugas", "noSppd", "keterangan", "peserta"}));
    EXPECT_EQ(sekolah::urutan_kunci(r["perjalanan"]["peserta"][1].dump()),
              (std::vector<std::string>{"nama", "nip", "pangkatGol", "jabatan", "biaya"}));
    EXPECT_EQ(sekolah::urutan_kunci(r["tagihan"][1].dump()),
              (std::vector<std::string>{"jenis", "idPelanggan", "tarifDaya", "periode", "standAwal", "standAkhir",
                                        "nominalTagihan", "biayaAdmin", "noRef"}));

    // A record read back and sent again unchanged reads to the same record.
    auto lagi = d.panggil("simpan_spj", {{"data", json::parse(dibaca.teks)}});
    ASSERT_TRUE(lagi.sukses) << lagi.teks;
    // Comparing the whole text covers values, nulls, list order and key order at once. It also
    // holds the save's answer to the same form as the earlier read.
    EXPECT_EQ(lagi.teks, dibaca.teks);

    // The keys of kegiatan are checked on a record of their own, under a new transaction, so the
    // full record above stays as it was.
    const std::int64_t jasa = belanja();
    ASSERT_TRUE(d.panggil("simpan_spj", {{"data", spj_kegiatan(jasa)}}).sukses);
    auto g = ojson::parse(d.panggil("ambil_spj", {{"transaksiId", jasa}}).teks);
    EXPECT_EQ(sekolah::urutan_kunci(g["kegiatan"].dump()), (std::vector<std::string>{"judul", "pelaksana"}));
    EXPECT_EQ(sekolah::urutan_kunci(g["kegiatan"]["pelaksana"][0].dump()),
              (std::vector<std::string>{"nama", "nip", "jabatan", "volumeX100", "satuan", "tarif", "pph21"}));
}
