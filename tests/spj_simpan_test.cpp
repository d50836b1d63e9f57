// The SPJ save and read through the dispatcher: a minimal and a full record
// round-trip (texts trimmed, blanks stored as null, NIPs without
// separators), a second save rewrites every child list in its new order,
// every check gives its exact text in order, the transaction and provider
// checks, sums that never wrap, and a refused save that writes nothing.
#include <gtest/gtest.h>

#include <limits>

#include "spj_bantuan.hpp"

using namespace lumbira;
using namespace lumbira::uji;
using namespace lumbira::uji::spj;

namespace {

// The largest signed 64-bit value. Alone as an amount it must be accepted, as BatasYangLolos
// shows, while one rupiah more in the same section's total must be refused, as
// JumlahTidakPernahMeluap shows.
constexpr std::int64_t MAKS = std::numeric_limits<std::int64_t>::max();

// Puts a newline between messages and none after the last, so a list of one gives the bare
// message. The expected text is therefore sensitive to order, to a missing message and to an extra
// one.
std::string baris(std::initializer_list<const char*> pesan) {
    std::string t;
    for (auto p : pesan) {
        if (!t.empty()) t += '\n';
        t += p;
    }
    return t;
}

// What the read gives for a record: the sent record with every key, the
// defaulted ones filled in.
json dengan_bawaan(json d) {
    // Only absent keys are filled, and a key that was sent keeps its value, padding included. A
    // new optional field of the record has to be added here, or the whole-object comparisons in
    // the round-trip tests will fail.
    for (auto k : {"metode", "penyediaId", "lokasiPekerjaan", "jangkaWaktuHari", "latarBelakang", "catatan",
                   "penerimaNama", "penerimaNip", "penerimaJabatan", "tglPerencanaan", "tglPesanan", "tglBalasan",
                   "tglSpk", "tglPemeriksaan", "tglSerahTerima", "tglFaktur", "tglBayar", "noPerencanaan",
                   "noPesanan", "noBalasan", "noBapp", "noFaktur", "noKuitansi", "noBkp", "noSpk",
                   "noHasilPemeriksaan", "noBast", "perjalanan", "kegiatan"})
        if (!d.contains(k)) d[k] = nullptr;
    // An unsent bill list comes back as an empty list, unlike an unsent trip or activity, which
    // come back as null.
    if (!d.contains("tagihan")) d["tagihan"] = json::array();
    return d;
}

// Fills absent keys with null in place. It is needed because dengan_bawaan handles the top level
// only, while rows inside lists and the trip object have optional keys of their own.
void lengkapi(json& o, std::initializer_list<const char*> kunci) {
    for (auto k : kunci)
        if (!o.contains(k)) o[k] = nullptr;
}

}  // namespace

TEST_F(SpjUji, MinimalBolakBalik) {
    const std::int64_t id = belanja();
    // A transaction that has no SPJ yet and an id that does not exist give the same answer, a JSON
    // null and not an error.
    EXPECT_EQ(d.panggil("ambil_spj", {{"transaksiId", id}}).teks, "null");
    EXPECT_EQ(d.panggil("ambil_spj", {{"transaksiId", 999}}).teks, "null");

    json data = spj_minimal(id);
    auto h = d.panggil("simpan_spj", {{"data", data}});
    ASSERT_TRUE(h.sukses) << h.teks;
    // No number pattern is set in this test, so a document number that was not sent must stay
    // null. With patterns set, the save fills such numbers itself, as
    // TransaksiDanPenyediaDiperiksa shows.
    EXPECT_EQ(h.nilai, dengan_bawaan(data));
    EXPECT_EQ(d.hasil("ambil_spj", {{"transaksiId", id}}), dengan_bawaan(data));
    EXPECT_EQ(d.hitung("transaksi_spj"), 1);
    // A record without these sections must leave no placeholder rows in their tables.
    for (auto t : {"transaksi_item", "transaksi_pajak", "transaksi_biaya_lain", "transaksi_pemeriksa",
                   "transaksi_perjalanan", "transaksi_tagihan", "transaksi_kegiatan"})
        EXPECT_EQ(d.hitung(t), 0) << t;
}

TEST_F(SpjUji, LengkapBolakBalikDanSimpanUlang) {
    const std::int64_t id = belanja();
    const std::int64_t toko = penyedia();
    json data = spj_lengkap(id, toko);
    auto h = d.panggil("simpan_spj", {{"data", data}});
    ASSERT_TRUE(h.sukses) << h.teks;
    // The answer echoes the texts as sent, every key written.
    json dikirim = dengan_bawaan(data);
    // The loops take references so that the nested rows of dikirim itself gain the missing keys.
    // Each list gets its own key set because the rows differ in what is optional.
    for (auto& i : dikirim["items"]) lengkapi(i, {"spesifikasi", "merk", "kodeBarang", "keterangan"});
    for (auto& p : dikirim["pajak"]) lengkapi(p, {"tarifX100", "ntpn", "kodeBilling", "tanggalSetor"});
    lengkapi(dikirim["perjalanan"], {"noSppd", "keterangan"});
    for (auto& p : dikirim["perjalanan"]["peserta"]) lengkapi(p, {"nip", "pangkatGol", "jabatan"});
    for (auto& g : dikirim["tagihan"]) lengkapi(g, {"tarifDaya", "standAwal", "standAkhir", "noRef"});
    // The save answers with the texts as they were sent, while the later read gives their stored
    // form. That is why this compares with dikirim and the read compares with harap.
    EXPECT_EQ(h.nilai, dikirim);

    // Starts from the sent record and overrides the fields whose stored form is to be checked:
    // trimmed text, blanks turned to null, NIPs reduced to digits. Every field not overridden must
    // come back exactly as sent, so a change to spj_lengkap may need a matching change here.
    json harap = dikirim;
    harap["metode"] = "Pengadaan Langsung";
    harap["lokasiPekerjaan"] = nullptr;
    harap["catatan"] = nullptr;
    harap["penerimaNama"] = "Ahmad";
    harap["penerimaNip"] = "198001012005011001";
    harap["tglPerencanaan"] = "2026-08-01";
    harap["tglBayar"] = nullptr;
    harap["noKuitansi"] = "KW-TULIS/01";
    harap["items"][0]["nama"] = "Kertas HVS";
    harap["items"][0]["satuan"] = "Rim";
    harap["items"][0]["merk"] = nullptr;
    harap["pajak"][0]["ntpn"] = "NT1";
    harap["pajak"][0]["tanggalSetor"] = "2026-08-20";
    harap["pajak"][1]["kodeBilling"] = nullptr;
    harap["biayaLain"][0]["uraian"] = "Ongkos kirim";
    harap["pemeriksa"][0]["nama"] = "Siti";
    harap["pemeriksa"][1]["nip"] = nullptr;
    auto& j = harap["perjalanan"];
    j["maksud"] = "Antar barang";
    j["noSuratTugas"] = "ST/01";
    j["peserta"][0]["nama"] = "Andi";
    j["peserta"][0]["nip"] = "198001012005011002";
    harap["tagihan"][0]["idPelanggan"] = "5300123";
    harap["tagihan"][0]["noRef"] = nullptr;
    EXPECT_EQ(d.hasil("ambil_spj", {{"transaksiId", id}}), harap);

    // Second save: some lines removed, the rest in a new order.
    json kedua = data;
    // The first item is dropped and the other two swap places, so a save that only updated rows by
    // position, or only appended, would not give the expected list.
    kedua["items"] = json::array({data["items"][2], data["items"][1]});
    // The raw row is sent again, so the stored form is worked out afresh. The result is compared
    // with the second tax row of harap, not with what is sent here.
    kedua["pajak"] = json::array({data["pajak"][1]});
    kedua["biayaLain"] = json::array();
    kedua["pemeriksa"] = json::array({data["pemeriksa"][1], data["pemeriksa"][0]});
    // The key is removed altogether, not set to null. A save replaces the whole record, so an
    // absent trip means that the stored trip is deleted, not that it is left alone.
    kedua.erase("perjalanan");
    kedua["tagihan"] = json::array();
    kedua["noKuitansi"] = nullptr;
    // Back-dates the row to a value no real save can produce. Two saves close together could
    // otherwise carry the same time, and the check could not tell a refreshed stamp from an
    // untouched one.
    sql(d, "UPDATE transaksi_spj SET diubah_pada = '2000-01-01T00:00:00Z'");
    ASSERT_TRUE(d.panggil("simpan_spj", {{"data", kedua}}).sukses);
    EXPECT_NE(kolom(d, "SELECT diubah_pada FROM transaksi_spj"), "2000-01-01T00:00:00Z");
    auto baca = d.hasil("ambil_spj", {{"transaksiId", id}});
    ASSERT_EQ(baca["items"].size(), 2u);
    EXPECT_EQ(baca["items"][0]["nama"], "Map");
    EXPECT_EQ(baca["items"][1]["nama"], "Pulpen");
    EXPECT_EQ(baca["pajak"], json::array({harap["pajak"][1]}));
    EXPECT_EQ(baca["biayaLain"], json::array());
    EXPECT_EQ(baca["pemeriksa"][0]["nama"], "Budi");
    EXPECT_EQ(baca["pemeriksa"][1]["nama"], "Siti");
    EXPECT_TRUE(baca["perjalanan"].is_null());
    EXPECT_EQ(baca["tagihan"], json::array());
    EXPECT_TRUE(baca["noKuitansi"].is_null());
    // Reads the table directly to show that urutan starts again from 1 without gaps after the
    // rewrite. The inner query sorts first because group_concat joins rows in the order it
    // receives them.
    EXPECT_EQ(kolom(d, "SELECT group_concat(urutan || ':' || nama, ',') FROM (SELECT * FROM transaksi_item "
                       "ORDER BY urutan)"),
              "1:Map,2:Pulpen");
    for (auto t : {"transaksi_biaya_lain", "transaksi_perjalanan", "transaksi_perjalanan_peserta", "transaksi_tagihan"})
        EXPECT_EQ(d.hitung(t), 0) << t;
    // The head row was updated (after the test's own back-dating), never
    // deleted; every old child row left its deletion in the audit trail, the
    // travellers through the cascade.
    EXPECT_EQ(kolom(d, "SELECT group_concat(aksi, ',') FROM (SELECT aksi FROM riwayat_perubahan "
                       "WHERE tabel = 'transaksi_spj' ORDER BY id)"),
              "tambah,ubah,ubah");
    // All three items of the first save count as deleted, including the two that were sent again:
    // a save removes every old row and inserts new ones, it does not match them up.
    EXPECT_EQ(kolom(d, "SELECT count(*) FROM riwayat_perubahan WHERE tabel = 'transaksi_item' AND aksi = 'hapus'"),
              "3");
    EXPECT_EQ(kolom(d, "SELECT count(*) FROM riwayat_perubahan WHERE tabel = 'transaksi_perjalanan_peserta' "
                       "AND aksi = 'hapus'"),
              "2");

    // The activity form and its removal.
    const std::int64_t jasa = belanja();
    // Uses a separate transaction, since an activity must be of type jasa and cannot share a
    // record with a trip or bills.
    ASSERT_TRUE(d.panggil("simpan_spj", {{"data", spj_kegiatan(jasa)}}).sukses);
    auto g = d.hasil("ambil_spj", {{"transaksiId", jasa}})["kegiatan"];
    EXPECT_EQ(g["judul"], "Transport Peserta Lomba");
    EXPECT_EQ(g["pelaksana"][0],
              json({{"nama", "Rina"}, {"nip", "199002022010012003"}, {"jabatan", "Guru"}, {"volumeX100", 200},
                    {"satuan", "OH"}, {"tarif", 100000}, {"pph21", 0}}));
    EXPECT_EQ(g["pelaksana"][1]["nama"], "Sari");
    // Saving a record without an activity removes the stored one. The count that follows covers
    // the whole table and can be zero only because no other transaction in this test has an
    // activity.
    ASSERT_TRUE(d.panggil("simpan_spj", {{"data", spj_minimal(jasa)}}).sukses);
    EXPECT_TRUE(d.hasil("ambil_spj", {{"transaksiId", jasa}})["kegiatan"].is_null());
    EXPECT_EQ(d.hitung("transaksi_kegiatan_pelaksana"), 0);
}

// Each case breaks many rules in one record and expects all the messages together, which shows
// that checking goes on after the first failure. The transaction itself is valid, so only the
// content of the record can cause the refusal, and since nothing is saved the same id serves every
// case.
TEST_F(SpjUji, PesanPemeriksaanBerurutan) {
    const std::int64_t id = belanja();
    struct Kasus {
        const char* nama;
        json data;
        std::string pesan;
    };
    // The type is matched with regard to case, so the capital letter alone makes it unknown. The
    // message quotes the value as it was sent.
    json kepala = spj_minimal(id, "Barang");
    kepala["viaSiplah"] = true;
    kepala["jangkaWaktuHari"] = 0;
    // Nineteen digits, one more than a NIP has. The other cases give one that is too short, one
    // with letters, and one of the right length that ends in a letter.
    kepala["penerimaNip"] = "1980010120050110011";
    // Each of the eight dates fails in its own way: a day February never has, slashes, no date at
    // all, month 13, a year that is too early, missing zero padding, 29 February in a common year,
    // and month 00. 1899-12-31 is a real day, so its refusal shows that the year has a lower
    // limit.
    kepala["tglPerencanaan"] = "2026-02-30";
    kepala["tglPesanan"] = "2026/08/01";
    kepala["tglBalasan"] = "x";
    kepala["tglSpk"] = "2026-13-01";
    kepala["tglPemeriksaan"] = "1899-12-31";
    kepala["tglSerahTerima"] = "2026-8-1";
    kepala["tglFaktur"] = "2026-02-29";
    kepala["tglBayar"] = "2026-00-10";
    // The first row breaks all four item rules. The second is valid and must add no message, and
    // the messages show that rows are counted from 1.
    kepala["items"] = json::array({{{"nama", " "}, {"volumeX100", 0}, {"satuan", ""}, {"hargaSatuan", -1}},
                                   item("Pulpen", 100, 1000)});
    // The rates 0 and 10001 lie just outside the accepted range of 1 to 10000, which is 0.01% to
    // 100%. The blank deposit date in the second row counts as not given and adds no message,
    // while the impossible date in the first row does.
    kepala["pajak"] = json::array({{{"jenis", "ppn"}, {"tarifX100", 0}, {"nominal", 0}, {"tanggalSetor", "2026-02-29"}},
                                   {{"jenis", "PPh 23"}, {"tarifX100", 10001}, {"nominal", 1}, {"tanggalSetor", " "}}});
    kepala["biayaLain"] = json::array({{{"uraian", " "}, {"nominal", 0}}});

    json bagian = spj_minimal(id, "barang");
    // Both dates are real days, so only their order is at fault and a single date message is
    // expected. The tab shows that blank means any whitespace, not just spaces.
    bagian["perjalanan"] = {{"maksud", " "},
                            {"alatAngkut", ""},
                            {"tempatBerangkat", "\t"},
                            {"tempatTujuan", " "},
                            {"tglBerangkat", "2026-08-05"},
                            {"tglKembali", "2026-08-04"},
                            {"peserta", json::array({{{"nama", " "}, {"nip", "1980"}, {"biaya", -1}}})}};
    // The activity sits in a goods record next to a trip and bills, which adds two messages about
    // the combination before its own fields are checked. A rate of 0 is allowed, so the shared
    // message on rate and PPh 21 comes from the -1 alone.
    bagian["kegiatan"] = {{"judul", " "},
                          {"pelaksana", json::array({{{"nama", ""},
                                                      {"nip", "abc"},
                                                      {"volumeX100", 0},
                                                      {"satuan", " "},
                                                      {"tarif", 0},
                                                      {"pph21", -1}}})}};
    // In the first bill only the negative reading is reported, because 5 is not below -1. In the
    // second both readings are valid alone and it is their order that fails, 100 being less than
    // 500.
    bagian["tagihan"] = json::array({{{"jenis", "Listrik"},
                                      {"idPelanggan", " "},
                                      {"periode", "2026-8"},
                                      {"standAwal", -1},
                                      {"standAkhir", 5},
                                      {"nominalTagihan", 0},
                                      {"biayaAdmin", -1}},
                                     {{"jenis", "internet"},
                                      {"idPelanggan", "JST"},
                                      {"periode", "2026-13"},
                                      {"standAwal", 500},
                                      {"standAkhir", 100},
                                      {"nominalTagihan", 1},
                                      {"biayaAdmin", 0}}});
    // Seventeen digits and a letter make 18 characters, so a check of the length alone would let
    // this through.
    bagian["pemeriksa"] = json::array({{{"nama", " "}, {"nip", "12345678901234567X"}}});

    json kosong = spj_minimal(id, "jasa");
    // The padded dates are refused here, while BatasYangLolos has a padded invoice date accepted
    // and trimmed. As neither date counts as valid, no message about their order follows.
    kosong["perjalanan"] = {{"maksud", "Lomba"},           {"alatAngkut", "Bus"},          {"tempatBerangkat", "Woha"},
                            {"tempatTujuan", "Bima"},       {"tglBerangkat", " 2026-08-05"}, {"tglKembali", "2026-08-05 "},
                            {"peserta", json::array()}};
    kosong["kegiatan"] = {{"judul", "Lomba"}, {"pelaksana", json::array()}};

    // The trailing space makes the type unknown, so it is compared without trimming. September has
    // 30 days, so the payment date fails as well.
    json dua = spj_minimal(id, "jasa ");
    dua["tglBayar"] = "2026-09-31";

    // The expected order is part of the test: head fields, items, taxes and other costs in the
    // first case, then trip, activity, bills and examiners in the second. Moving a check in the
    // save changes these texts.
    const Kasus kasus[] = {
        {"kepala, barang, pajak, biaya lain", kepala,
         baris({"Jenis pengadaan tidak dikenal: \"Barang\".",
                "Belanja lewat SIPLah: PPN/PPh dipungut dan disetor mitra SIPLah, bukan bendahara — kosongkan bagian "
                "pajak.",
                "Jangka waktu pekerjaan harus lebih dari 0 hari.", "NIP penerima uang harus 18 digit angka.",
                "Tanggal perencanaan bukan tanggal yang benar.", "Tanggal pesanan bukan tanggal yang benar.",
                "Tanggal surat balasan bukan tanggal yang benar.", "Tanggal SPK bukan tanggal yang benar.",
                "Tanggal pemeriksaan bukan tanggal yang benar.", "Tanggal serah terima bukan tanggal yang benar.",
                "Tanggal faktur bukan tanggal yang benar.", "Tanggal bayar bukan tanggal yang benar.",
                "Rincian barang baris 1: nama wajib diisi.",
                "Rincian barang baris 1: satuan wajib diisi (mis. Rim, Buah).",
                "Rincian barang baris 1: volume harus lebih dari 0.",
                "Rincian barang baris 1: harga satuan tidak boleh negatif.", "Jenis pajak tidak dikenal: \"ppn\".",
                "Pajak baris 1: nominal harus lebih dari 0.", "Pajak baris 1: tarif harus antara 0,01% dan 100%.",
                "Pajak baris 1: tanggal setor bukan tanggal yang benar.",
                "Pajak baris 2: tarif harus antara 0,01% dan 100%.",
                "Biaya lain baris 1: uraian wajib diisi (mis. Ongkos kirim).",
                "Biaya lain baris 1: nominal harus lebih dari 0."})},
        {"perjalanan, kegiatan, tagihan, pemeriksa", bagian,
         baris({"Maksud perjalanan dinas wajib diisi.", "Alat angkut wajib diisi.", "Tempat berangkat wajib diisi.",
                "Tempat tujuan wajib diisi.", "Tanggal kembali tidak boleh sebelum tanggal berangkat.",
                "Peserta perjalanan baris 1: nama wajib diisi.", "Peserta perjalanan baris 1: biaya tidak boleh negatif.",
                "NIP peserta perjalanan baris 1 harus 18 digit angka.", "SPJ kegiatan harus berjenis pengadaan jasa.",
                "SPJ kegiatan tidak bisa digabung dengan perjalanan dinas atau tagihan listrik/internet.",
                "Judul kegiatan wajib diisi.", "Pelaksana baris 1: nama wajib diisi.",
                "Pelaksana baris 1: satuan wajib diisi (mis. OH, kali).", "Pelaksana baris 1: volume harus lebih dari 0.",
                "Pelaksana baris 1: tarif dan PPh 21 tidak boleh negatif.", "NIP pelaksana baris 1 harus 18 digit angka.",
                "Tagihan baris 1: jenis harus listrik atau internet.",
                "Tagihan baris 1: ID pelanggan / nomor Jastel wajib diisi.", "Tagihan baris 1: bulan tagihan belum benar.",
                "Tagihan baris 1: nominal tagihan harus lebih dari 0.",
                "Tagihan baris 1: biaya admin tidak boleh negatif.", "Tagihan baris 1: stand meter tidak boleh negatif.",
                "Tagihan baris 2: bulan tagihan belum benar.",
                "Tagihan baris 2: stand akhir lebih kecil dari stand awal.", "Pemeriksa baris 1: nama wajib diisi.",
                "NIP pemeriksa baris 1 harus 18 digit angka."})},
        // Travel dates are checked as sent, without trimming.
        {"daftar kosong", kosong,
         baris({"Tanggal berangkat bukan tanggal yang benar.", "Tanggal kembali bukan tanggal yang benar.",
                "Perjalanan dinas: isi minimal satu pegawai yang diperintah.",
                "SPJ kegiatan tidak bisa digabung dengan perjalanan dinas atau tagihan listrik/internet.",
                "SPJ kegiatan: isi minimal satu pelaksana."})},
        {"jenis dan tanggal bayar", dua,
         baris({"Jenis pengadaan tidak dikenal: \"jasa \".", "Tanggal bayar bukan tanggal yang benar."})},
    };
    // Patterns are set before the refused saves so that a number taken too early would show. The
    // counters must still be 0 at the end, since a refused save may not use up a number.
    pola(2026, {{"kuitansi", "KW/{urut}"}, {"perencanaan", "P/{urut}"}});
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        ditolak_tanpa_jejak(k.data, k.pesan);
    }
    EXPECT_EQ(d.hitung("transaksi_spj"), 0);
    EXPECT_EQ(penghitung(2026), json({{"kuitansi", 0}, {"perencanaan", 0}}));
}

// The accepting side of the checks above: the values lie on or just inside a limit, and one save
// must take them all.
TEST_F(SpjUji, BatasYangLolos) {
    const std::int64_t id = belanja();
    json data = spj_minimal(id, "barang");
    // Leading spaces and a trailing tab are removed before the date is checked, so the stored
    // value is the bare date.
    data["tglFaktur"] = "  2026-08-10\t";
    data["penerimaNip"] = "19800101.200501.1.001";
    // The rates 1 and 10000 are the two ends of the range and both pass. The third row has no rate
    // at all, which is allowed, while a rate of 0 is not.
    data["pajak"] = json::array({{{"jenis", "PPh 4(2)"}, {"tarifX100", 1}, {"nominal", 1}},
                                 {{"jenis", "Pajak Daerah"}, {"tarifX100", 10000}, {"nominal", 1}},
                                 {{"jenis", "PPh 21"}, {"nominal", 1}}});
    // Returning on the day of departure is allowed, and a traveller may cost nothing. Only an
    // earlier return or a negative cost is refused.
    data["perjalanan"] = {{"maksud", "Rapat"},          {"alatAngkut", "Motor"},        {"tempatBerangkat", "Woha"},
                          {"tempatTujuan", "Bima"},     {"tglBerangkat", "2026-08-05"}, {"tglKembali", "2026-08-05"},
                          {"peserta", json::array({{{"nama", "Andi"}, {"biaya", 0}}})}};
    // With only the opening reading given there is nothing to compare, so the order check must not
    // treat the missing closing reading as 0, which would be below 500.
    data["tagihan"] = json::array({{{"jenis", "listrik"},
                                    {"idPelanggan", "1"},
                                    {"periode", "2026-12"},
                                    {"standAwal", 500},
                                    {"nominalTagihan", 1},
                                    {"biayaAdmin", 0}}});
    // The largest goods amount that still fits in 64 bits.
    data["items"] = json::array({item("Mesin", 100, MAKS)});
    // The goods total alone already reaches the limit, yet the taxes and the bill beside it are
    // accepted. Each section's total is limited on its own, and no sum across sections is refused.
    auto h = d.panggil("simpan_spj", {{"data", data}});
    ASSERT_TRUE(h.sukses) << h.teks;
    EXPECT_EQ(kolom(d, "SELECT tgl_faktur || '|' || penerima_nip FROM transaksi_spj"), "2026-08-10|198001012005011001");
}

// For a SIPLah purchase the save sets the tax-included flag itself. The flag must be the same in
// the answer, in the table and in the read, so a caller can rely on the answer without reading
// again.
TEST_F(SpjUji, SiplahSelaluTermasukPpn) {
    const std::int64_t id = belanja();
    json data = spj_minimal(id, "barang");
    data["viaSiplah"] = true;
    auto h = d.panggil("simpan_spj", {{"data", data}});
    ASSERT_TRUE(h.sukses) << h.teks;
    EXPECT_EQ(h.nilai["hargaTermasukPpn"], true);
    // The two flags are joined as text, so "11" means that both are stored as 1, not that they add
    // up to something.
    EXPECT_EQ(kolom(d, "SELECT harga_termasuk_ppn || via_siplah FROM transaksi_spj"), "11");
    EXPECT_EQ(d.hasil("ambil_spj", {{"transaksiId", id}})["hargaTermasukPpn"], true);
}

TEST_F(SpjUji, TransaksiDanPenyediaDiperiksa) {
    const std::int64_t bunga = belanja("2026-08-14", "bunga");
    const std::int64_t batal = belanja();
    batalkan_transaksi(d, batal);
    const std::int64_t sah = belanja();
    pola(2026, {{"kuitansi", "KW/{urut}"}, {"bkp", "BKP/{urut}"}});
    // Built on the valid transaction, so that the unknown provider is the only reason left for a
    // refusal.
    json tanpa_toko = spj_minimal(sah);
    tanpa_toko["penyediaId"] = 999;
    struct Kasus {
        const char* nama;
        json data;
        const char* pesan;
    };
    // The cases cover an unknown transaction, one of another kind, a cancelled one and an unknown
    // provider. Each expects exactly one message.
    const Kasus kasus[] = {
        {"tidak ada", spj_minimal(4242), "Transaksi tidak ditemukan."},
        {"bukan belanja", spj_minimal(bunga), "SPJ hanya untuk transaksi belanja."},
        {"dibatalkan", spj_minimal(batal), "Transaksi ini sudah dibatalkan — SPJ-nya tidak bisa diubah."},
        {"penyedia tidak ada", tanpa_toko, "Penyedia tidak ditemukan."},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        ditolak_tanpa_jejak(k.data, k.pesan);
    }
    EXPECT_EQ(d.hitung("transaksi_spj"), 0);
    EXPECT_EQ(penghitung(2026), json({{"bkp", 0}, {"kuitansi", 0}}));

    // An inactive provider is still a provider.
    json data = spj_minimal(sah);
    data["penyediaId"] = penyedia(false);
    auto h = d.panggil("simpan_spj", {{"data", data}});
    ASSERT_TRUE(h.sukses) << h.teks;
    // The number is 001 although four saves were refused before it, so none of them had taken one.
    EXPECT_EQ(h.nilai["noKuitansi"], "KW/001");
    EXPECT_EQ(h.nilai["noBkp"], "BKP/001");

    // Once its transaction is cancelled, the SPJ stays and is read, but can
    // no longer be saved.
    batalkan_transaksi(d, sah);
    // The same record was accepted a moment ago, so the refusal can only come from the
    // cancellation. Both counters must stay at 1 afterwards: the refused save does not draw a
    // second number.
    EXPECT_EQ(d.galat("simpan_spj", {{"data", data}}), "Transaksi ini sudah dibatalkan — SPJ-nya tidak bisa diubah.");
    EXPECT_EQ(d.hasil("ambil_spj", {{"transaksiId", sah}})["noKuitansi"], "KW/001");
    EXPECT_EQ(penghitung(2026), json({{"bkp", 1}, {"kuitansi", 1}}));  // a service files its receipt and voucher
}

// Every amount here passes the checks on single fields, and only the total of its section is too
// large. Each case expects the message of that one section and nothing else.
TEST_F(SpjUji, JumlahTidakPernahMeluap) {
    const std::int64_t id = belanja();
    // Puts the same person in twice, so a fee or tax that fits in one row can still overflow when
    // the rows are added.
    auto kegiatan = [&](std::int64_t volume, std::int64_t tarif, std::int64_t pph21) {
        json d = spj_minimal(id, "jasa");
        json p = {{"nama", "Rina"}, {"volumeX100", volume}, {"satuan", "OH"}, {"tarif", tarif}, {"pph21", pph21}};
        d["kegiatan"] = {{"judul", "Lomba"}, {"pelaksana", json::array({p, p})}};
        return d;
    };
    struct Kasus {
        const char* nama;
        json data;
        const char* pesan;
    };
    json barang = spj_minimal(id, "barang");
    // The volume is in hundredths, so 200 is two units and this single line comes to twice the
    // limit. It overflows in the multiplication, before any rows are added.
    barang["items"] = json::array({item("Mesin", 200, MAKS)});
    json barang_dua = spj_minimal(id, "barang");
    // Each line fits on its own, the first being exactly the limit, and the second adds 1. This
    // catches a check that looks at rows but not at their running total.
    barang_dua["items"] = json::array({item("Mesin", 100, MAKS), item("Baut", 100, 1)});
    json pajak = spj_minimal(id, "barang");
    pajak["pajak"] = json::array({{{"jenis", "PPN"}, {"nominal", MAKS}}, {{"jenis", "PPh 22"}, {"nominal", 1}}});
    json lain = spj_minimal(id, "barang");
    // In wrapping 64-bit arithmetic the two amounts would add up to -2, which a simple test
    // against an upper limit would let pass.
    lain["biayaLain"] = json::array({{{"uraian", "A"}, {"nominal", MAKS}}, {{"uraian", "B"}, {"nominal", MAKS}}});
    json jalan = spj_minimal(id, "barang");
    jalan["perjalanan"] = {{"maksud", "Rapat"},          {"alatAngkut", "Motor"},        {"tempatBerangkat", "Woha"},
                           {"tempatTujuan", "Bima"},     {"tglBerangkat", "2026-08-05"}, {"tglKembali", "2026-08-05"},
                           {"peserta", json::array({{{"nama", "A"}, {"biaya", MAKS}}, {{"nama", "B"}, {"biaya", 1}}})}};
    json tagihan = spj_minimal(id, "barang");
    // One bill is enough here: its own amount and the admin fee together exceed the limit by 1, so
    // the fee has to be part of the guarded sum.
    tagihan["tagihan"] = json::array({{{"jenis", "listrik"},
                                       {"idPelanggan", "1"},
                                       {"periode", "2026-07"},
                                       {"nominalTagihan", MAKS},
                                       {"biayaAdmin", 1}}});
    // In the fee case each row is 2 x MAKS / 3 and fits, but two rows make about 4/3 of the limit.
    // In the PPh 21 case the fees total only 2, so the tax must have a guarded sum of its own.
    const Kasus kasus[] = {
        {"satu baris barang", barang, "Total rincian barang melebihi batas hitungan."},
        {"dua baris barang", barang_dua, "Total rincian barang melebihi batas hitungan."},
        {"pajak", pajak, "Total pajak melebihi batas hitungan."},
        {"biaya lain", lain, "Total biaya lain melebihi batas hitungan."},
        {"peserta", jalan, "Total biaya peserta perjalanan melebihi batas hitungan."},
        {"tagihan", tagihan, "Total tagihan melebihi batas hitungan."},
        {"honor pelaksana", kegiatan(200, MAKS / 3, 0), "Total honor pelaksana melebihi batas hitungan."},
        {"PPh 21 pelaksana", kegiatan(100, 1, MAKS), "Total PPh 21 pelaksana melebihi batas hitungan."},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.nama);
        ditolak_tanpa_jejak(k.data, k.pesan);
    }
}

// Fixes the order of two refusals while the app is locked: arguments are parsed first, then the
// lock is checked. A well-formed call gets the lock message and a malformed one still gets its
// argument error.
TEST_F(SpjUji, TerkunciSetelahPembacaArgumen) {
    const std::int64_t id = belanja();
    // Counted after the transaction is created and before locking, so that any later difference
    // must come from the commands under test.
    const auto riwayat_awal = d.hitung("riwayat_perubahan");
    d.keadaan().terkunci.kunci();
    struct Kasus {
        const char* perintah;
        json sah;
        json salah;
        const char* kunci;
    };
    // The wrong arguments are missing fields, text for a number, a number for text, and a fraction
    // for a whole year. The last column names the top-level argument, which stays "data" even when
    // the fault lies in a row inside it.
    const Kasus kasus[] = {
        {"simpan_spj", {{"data", spj_minimal(id)}}, {{"data", {{"transaksiId", id}}}}, "data"},
        {"ambil_spj", {{"transaksiId", id}}, {{"transaksiId", "1"}}, "transaksiId"},
        {"pelanggan_terakhir", {{"jenis", "listrik"}}, {{"jenis", 1}}, "jenis"},
        {"daftar_pola_nomor", {{"tahun", 2026}}, {{"tahun", 2026.5}}, "tahun"},
        {"simpan_pola_nomor",
         {{"tahun", 2026}, {"data", json::array({{{"jenisDokumen", "bkp"}, {"pola", "{urut}"}, {"nomorTerakhir", 0}}})}},
         {{"tahun", 2026}, {"data", json::array({{{"jenisDokumen", "bkp"}, {"pola", "{urut}"}}})}},
         "data"},
    };
    for (const auto& k : kasus) {
        SCOPED_TRACE(k.perintah);
        EXPECT_EQ(d.galat(k.perintah, k.sah), TERKUNCI);
        // Only the start of the message is compared, namely the argument and the command. The rest
        // is detail from the parser, and it is printed if the check fails.
        auto salah = d.galat(k.perintah, k.salah);
        EXPECT_TRUE(salah.starts_with("invalid args `" + std::string(k.kunci) + "` for command `" + k.perintah + "`"))
            << salah;
    }
    d.keadaan().terkunci.buka();
    // The well-formed calls included two saves, so unchanged history and empty tables show that
    // the lock stopped them before anything was written.
    EXPECT_EQ(d.hitung("riwayat_perubahan"), riwayat_awal);
    EXPECT_EQ(d.hitung("transaksi_spj"), 0);
    EXPECT_EQ(d.hitung("nomor_surat"), 0);
}
