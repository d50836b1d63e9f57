// Entry, editing and cancellation of single cash-book rows through the
// dispatcher: the refusals of the save in their order, codes registered in
// the save's own transaction, what an imported row lets the form change,
// and the tax rows linked to a spending row.
#include <gtest/gtest.h>

#include "bantuan.hpp"

using namespace lumbira;
using perintah::json;

namespace {

// Five cases of the imported-row test compare against this whole sentence, so a change of wording
// in the application has to be repeated here. Moving an imported row to another fund has a message
// of its own and does not use this one.
const std::string ARKAS_TETAP =
    "Transaksi dari ARKAS: tanggal, nominal, nomor bukti, dan jenis tidak boleh diubah. Perbaiki di ARKAS lalu import "
    "ulang.";

// GoogleTest builds a new fixture object for each test, so ids and counts are not carried over in
// its members. Requests go through the dispatcher held by `d`; rows the entry form cannot produce
// are put in with plain SQL.
class Entri : public ::testing::Test {
protected:
    // Both funds belong to 2026. A move from one to the other therefore passes the budget-year
    // check, and a refusal can only come from the rule about moving funds.
    void SetUp() override {
        sumber = buat_sumber("BOS Reguler", 2026);
        lain = buat_sumber("BOS Kinerja", 2026);
    }

    // Opening balances are zero, so a closing balance read later is the sum of the counted rows
    // alone.
    std::int64_t buat_sumber(const std::string& nama, std::int64_t tahun) {
        return d
            .hasil("simpan_sumber_dana", {{"data",
                                           {{"tahun", tahun},
                                            {"nama", nama},
                                            {"jenis", "bos"},
                                            {"skema", "reguler"},
                                            {"saldoAwalTunai", 0},
                                            {"saldoAwalBank", 0}}}})
            .get<std::int64_t>();
    }

    // A payload that the save accepts as it stands; tests change one thing at a time from here.
    // The blanks around `noBukti` and `uraian` are deliberate, since the stored values are
    // expected without them. Both codes are accepted without a name, unlike an unknown code, which
    // needs one. There is no `id`, so saving it unchanged creates a new row.
    json belanja() const {
        return {{"sumberDanaId", sumber},
                {"tanggal", "2026-03-10"},
                {"jenis", "belanja"},
                {"kas", "tunai"},
                {"nominal", 250000},
                {"noBukti", " BPU-007 "},
                {"uraian", " Beli spidol "},
                {"kodeKegiatan", "03.03.01"},
                {"kodeRekening", "5.1.02.01.01.0024"}};
    }

    // Without `id` in the data a row is created and its new id comes back; with `id` that row is
    // edited and the same id is returned.
    std::int64_t simpan(const json& data) { return d.hasil("simpan_transaksi", {{"data", data}}).get<std::int64_t>(); }

    std::string tolak(const json& data) { return d.galat("simpan_transaksi", {{"data", data}}); }

    // Reads the table directly, so a check does not depend on what the read commands choose to
    // show. The column name is joined into the SQL because an identifier cannot be bound as a
    // parameter; pass only literal column names. A NULL comes back as the text "NULL", and numbers
    // come back as text too, hence the `std::to_string` in comparisons.
    std::string kolom(std::int64_t id, const std::string& kolom) {
        auto k = d.koneksi();
        auto st = k->siapkan("SELECT ifnull(" + kolom + ", 'NULL') FROM transaksi WHERE id = ?1");
        st->ikat_i64(1, id);
        EXPECT_TRUE(*st->langkah());
        return st->teks(0);
    }

    // `ASSERT_TRUE` returns from this helper only, which is why it must be void; after a failed
    // statement the calling test still runs on. One string may hold several statements separated
    // by semicolons.
    void sql(const std::string& s) {
        auto k = d.koneksi();
        auto r = k->jalankan(s);
        ASSERT_TRUE(r) << r.error().pesan() << "\n" << s;
    }

    // An imported spending row of `sumber` with one tax row pointing at it.
    std::pair<std::int64_t, std::int64_t> baris_arkas() {
        // The batch goes in first because the rows name it by id, and spending row 71 precedes tax
        // row 72, which points at it through `induk_id`. The ids are fixed, so call this once per
        // test and keep 70 to 72 free. Row 71 has no codes and row 72 no tax kind: those are the
        // gaps the form may fill in later.
        sql("INSERT INTO impor_batch (id, sumber, sumber_dana_id, tahun, bulan, nama_file, sha256_file, jumlah_baris, "
            "saldo_akhir_bank, saldo_akhir_tunai) VALUES (70, 'arkas_pdf', " +
            std::to_string(sumber) + ", 2026, 1, 'bku.pdf', '" + std::string(64, 'c') +
            "', 3, 0, 0);"
            "INSERT INTO transaksi (id, sumber_dana_id, tanggal, jenis, kas, nominal, no_bukti, uraian, asal, "
            "impor_batch_id) VALUES (71, " +
            std::to_string(sumber) +
            ", '2026-01-08', 'belanja', 'tunai', 100000, 'BPU01', 'Spidol', 'arkas', 70);"
            "INSERT INTO transaksi (id, sumber_dana_id, tanggal, jenis, kas, nominal, uraian, asal, impor_batch_id, "
            "induk_id) VALUES (72, " +
            std::to_string(sumber) +
            ", '2026-01-08', 'pungut_pajak', 'tunai', 11000, 'Terima PPN Spidol', 'arkas', 70, 71);"
            "INSERT INTO transaksi_baris_arkas (transaksi_id, urutan, uraian, nominal, halaman) VALUES "
            "(71, 1, 'Spidol', 100000, 1)");
        return {71, 72};
    }

    uji::DbUji d;
    std::int64_t sumber = 0, lain = 0;
};

}  // namespace

TEST_F(Entri, PenolakanBerurutanTanpaMenulis) {
    // Read after `SetUp`, so whatever creating the funds added to the history is already in the
    // baseline.
    const auto riwayat = d.hitung("riwayat_perubahan");
    // Starts from a fresh valid payload on every call, so changes do not leak between cases. A
    // null value removes the key instead of sending JSON null, which is how the cases for a
    // missing `kas` and a missing `uraian` are made.
    auto dengan = [&](std::initializer_list<std::pair<const char*, json>> ubah) {
        json j = belanja();
        for (const auto& [k, v] : ubah) {
            if (v.is_null())
                j.erase(k);
            else
                j[k] = v;
        }
        return j;
    };
    // Cases with two faults fix the order of the checks. An impossible date with fund 999 reports
    // only the date, so the date is checked before the fund is looked up. Fund 999 with an empty
    // description reports only the fund, so that lookup comes before the field checks. Field
    // faults are then gathered and joined by newlines, as the first case shows with four of them.
    struct Kasus {
        json data;
        std::string pesan;
    };
    // The amount limit is 2^53 - 1 = 9007199254740991, so the first amount case is exactly one too
    // high. The second is the largest signed 64-bit value: it still decodes as an integer and is
    // refused by the limit, together with the empty description. An amount of 1.5 or an absent
    // `uraian` fails earlier, while the arguments are decoded, and gives the English message.
    const Kasus kasus[] = {
        {dengan({{"jenis", "hibah"}, {"uraian", " "}, {"nominal", 0}, {"kas", nullptr}}),
         "Jenis transaksi tidak dikenal: \"hibah\".\nUraian wajib diisi.\nNominal harus lebih dari 0.\n"
         "Pilih kas: tunai atau bank."},
        {dengan({{"jenis", "tarik_tunai"}}), "Tarik/setor tunai tidak memilih kas."},
        {dengan({{"jenis", "bunga"}}), "Penerimaan dana & bunga selalu masuk ke bank."},
        {dengan({{"jenis", "penerimaan_dana"}, {"kas", nullptr}}), "Penerimaan dana & bunga selalu masuk ke bank."},
        {dengan({{"kas", "Tunai"}}), "Pilih kas: tunai atau bank."},
        {dengan({{"jenis", "pungut_pajak"}}), "Pilih jenis pajaknya (PPN, PPh 21, dst.)."},
        {dengan({{"jenis", "setor_pajak"}, {"jenisPajak", "   "}}), "Pilih jenis pajaknya (PPN, PPh 21, dst.)."},
        {dengan({{"jenis", "pungut_pajak"}, {"jenisPajak", " PPh 99 "}}), "Jenis pajak tidak dikenal: \"PPh 99\"."},
        {dengan({{"jenisPajak", "PPN"}}), "Jenis pajak hanya untuk transaksi pungut/setor pajak."},
        {dengan({{"tanggal", "2025-12-31"}}), "Tanggal harus di tahun anggaran 2026 (BOS Reguler)."},
        {dengan({{"tanggal", "2026-02-30"}, {"sumberDanaId", 999}}), "Tanggal bukan tanggal yang benar."},
        {dengan({{"sumberDanaId", 999}, {"uraian", ""}}), "Sumber dana tidak ditemukan."},
        {dengan({{"nominal", 9007199254740992}}), "Nominal melebihi batas Rp 9.007.199.254.740.991."},
        {dengan({{"nominal", 9223372036854775807}, {"uraian", ""}}),
         "Uraian wajib diisi.\nNominal melebihi batas Rp 9.007.199.254.740.991."},
        {dengan({{"kodeKegiatan", "07..12"}}),
         "Kode kegiatan \"07..12\" tidak sah. Gunakan angka dipisah titik, mis. 5.1.02.01.01.0024."},
        {dengan({{"kodeRekening", "5.1.02.99.99.9999"}}),
         "Kode rekening 5.1.02.99.99.9999 belum dikenal. Isi juga namanya."},
        {dengan({{"id", 999}, {"kodeKegiatan", "09.09.09"}, {"namaKegiatan", "Kegiatan Baru"}}),
         "Transaksi tidak ditemukan."},
        {dengan({{"nominal", 1.5}}),
         "invalid args `data` for command `simpan_transaksi`: invalid type: floating point `1.5`, expected i64"},
        {dengan({{"uraian", nullptr}}), "invalid args `data` for command `simpan_transaksi`: missing field `uraian`"},
    };
    for (const auto& c : kasus) EXPECT_EQ(tolak(c.data), c.pesan) << c.data.dump();
    // Nothing of any refused save stayed, the new code of the failed edit neither.
    EXPECT_EQ(d.hitung("transaksi"), 0);
    EXPECT_EQ(d.hitung("riwayat_perubahan"), riwayat);
    // The edit of row 999 carried this code with a name, which would have been enough to register
    // it.
    EXPECT_EQ(d.hasil("cari_kode", {{"jenis", "kegiatan"}, {"cari", "09.09.09"}}), json::array());
    // Kept for the end because the state stays locked for the rest of the test. The payload is the
    // valid one, so only the lock can explain the refusal.
    d.keadaan().terkunci.kunci();
    EXPECT_EQ(tolak(belanja()), "Aplikasi terkunci. Masukkan PIN untuk membuka.");
}

TEST_F(Entri, SimpanUbahBacaDanKodeBaru) {
    json data = belanja();
    // The trailing dot is dropped before storing, giving 07.12.09, whereas an empty part in the
    // middle, as in 07..12, is refused. The code is new, so the name has to be sent along.
    data["kodeKegiatan"] = "07.12.09.";
    data["namaKegiatan"] = " Honor Pembina Pramuka ";
    auto id = simpan(data);
    EXPECT_EQ(kolom(id, "no_bukti"), "BPU-007");
    EXPECT_EQ(kolom(id, "uraian"), "Beli spidol");
    EXPECT_EQ(kolom(id, "kode_kegiatan"), "07.12.09");
    EXPECT_EQ(kolom(id, "asal"), "manual");
    EXPECT_EQ(d.hasil("cari_kode", {{"jenis", "kegiatan"}, {"cari", "07.12.09"}}),
              json::parse(R"([{"kode":"07.12.09","nama":"Honor Pembina Pramuka"}])"));

    // The account name was not in the request, so the read has to supply it from the code.
    auto detail = d.hasil("ambil_transaksi", {{"id", id}});
    EXPECT_EQ(detail.dump(), json::parse(R"({"id":)" + std::to_string(id) + R"(,"sumberDanaId":)" +
                                         std::to_string(sumber) + R"(,"tahun":2026,"tanggal":"2026-03-10",
        "jenis":"belanja","kas":"tunai","nominal":250000,"noBukti":"BPU-007","uraian":"Beli spidol",
        "kodeKegiatan":"07.12.09","namaKegiatan":"Honor Pembina Pramuka","kodeRekening":"5.1.02.01.01.0024",
        "namaRekening":"Belanja Alat/Bahan untuk Kegiatan Kantor-Alat Tulis Kantor","asal":"manual",
        "dibatalkanPada":null,"adaSpj":false,"barisArkas":[]})")
                                 .dump());
    // Key order as declared.
    auto teks = d.panggil("ambil_transaksi", {{"id", id}}).teks;
    EXPECT_LT(teks.find("\"sumberDanaId\""), teks.find("\"tahun\""));
    // This is the pair that proves the order: sorted alphabetically, `adaSpj` would come first.
    // The pair above would pass under sorting as well. The raw reply text is searched so that
    // parsing cannot rearrange the keys.
    EXPECT_LT(teks.find("\"dibatalkanPada\""), teks.find("\"adaSpj\""));

    // An edit: blank optional texts are stored as NULL, the tax kind trimmed.
    data = belanja();
    // The id turns the save into an edit. The payload is built anew and sent whole, not as a list
    // of changes.
    data["id"] = id;
    data["jenis"] = "pungut_pajak";
    data["jenisPajak"] = " PPN ";
    data["noBukti"] = "  ";
    data["kodeKegiatan"] = " ";
    EXPECT_EQ(simpan(data), id);
    EXPECT_EQ(kolom(id, "jenis_pajak"), "PPN");
    EXPECT_EQ(kolom(id, "no_bukti"), "NULL");
    EXPECT_EQ(kolom(id, "kode_kegiatan"), "NULL");
    // A typed row without tax rows may move to another fund of the year.
    data = belanja();
    data["id"] = id;
    // The same edit also turns the row from a tax row back into spending, so no tax kind is sent.
    data["sumberDanaId"] = lain;
    EXPECT_EQ(simpan(data), id);
    EXPECT_EQ(kolom(id, "sumber_dana_id"), std::to_string(lain));
    EXPECT_EQ(d.galat("ambil_transaksi", {{"id", 999}}), "Transaksi tidak ditemukan.");
    // A receipt keeps an account code it was sent with.
    json terima = {
        {"sumberDanaId", sumber}, {"tanggal", "2026-01-05"},  {"jenis", "penerimaan_dana"},         {"kas", "bank"},
        {"nominal", 1000000},     {"uraian", "Dana tahap 1"}, {"kodeRekening", "5.1.02.01.01.0024"}};
    EXPECT_EQ(kolom(simpan(terima), "kode_rekening"), "5.1.02.01.01.0024");
}

TEST_F(Entri, SpjMembekukanJenisDanBatalSekali) {
    auto id = simpan(belanja());
    // The mere presence of this row makes `adaSpj` true and freezes the kind; amount and
    // description stay editable, as the next save shows.
    sql("INSERT INTO transaksi_spj (transaksi_id, jenis_pengadaan) VALUES (" + std::to_string(id) + ", 'barang')");
    json ubah = belanja();
    ubah["id"] = id;
    ubah["nominal"] = 300000;
    ubah["uraian"] = "Beli spidol dan penghapus";
    EXPECT_EQ(simpan(ubah), id);
    EXPECT_EQ(d.hasil("ambil_transaksi", {{"id", id}})["adaSpj"], true);
    ubah["jenis"] = "pengembalian";
    EXPECT_EQ(tolak(ubah), "Jenis transaksi tidak bisa diubah karena SPJ-nya sudah diisi.");

    EXPECT_EQ(d.galat("batalkan_transaksi", {{"id", id}, {"alasan", "  "}}), "Alasan pembatalan wajib diisi.");
    // The reason is trimmed before it is stored, so one made only of blanks counts as empty.
    // Success returns null.
    EXPECT_EQ(d.hasil("batalkan_transaksi", {{"id", id}, {"alasan", "  Salah input  "}}), nullptr);
    EXPECT_EQ(kolom(id, "alasan_batal"), "Salah input");
    EXPECT_NE(kolom(id, "dibatalkan_pada"), "NULL");
    // A second cancellation and an unknown id share one message, so the caller cannot tell them
    // apart.
    EXPECT_EQ(d.galat("batalkan_transaksi", {{"id", id}, {"alasan", "lagi"}}),
              "Transaksi tidak ditemukan atau sudah dibatalkan.");
    EXPECT_EQ(d.galat("batalkan_transaksi", {{"id", 999}, {"alasan", "x"}}),
              "Transaksi tidak ditemukan atau sudah dibatalkan.");
    // Puts the kind back so that the SPJ rule has nothing to object to and the cancelled state is
    // what refuses the edit.
    ubah["jenis"] = "belanja";
    EXPECT_EQ(tolak(ubah), "Transaksi yang sudah dibatalkan tidak bisa diubah.");
    // The cancelled row was 300000 in cash in March. With an opening balance of 0 it would leave
    // -300000 if it still counted.
    EXPECT_EQ(d.hasil("buku_bulan", {{"sumberDanaId", sumber}, {"tahun", 2026}, {"bulan", 3}})["saldoAkhirTunai"], 0);
}

TEST_F(Entri, BarisArkasHanyaUraianKodeDanPajak) {
    auto [belanja_id, pajak_id] = baris_arkas();
    auto detail = d.hasil("ambil_transaksi", {{"id", belanja_id}});
    EXPECT_EQ(detail["asal"], "arkas");
    EXPECT_EQ(
        detail["barisArkas"],
        json::parse(R"([{"urutan":1,"uraian":"Spidol","nominal":100000,"kodeKegiatan":null,"kodeRekening":null}])"));

    // Date, kind, cash box, amount and receipt number repeat the imported values exactly; only the
    // description differs and the codes are added, so the save goes through.
    json sama = {{"id", belanja_id},
                 {"sumberDanaId", sumber},
                 {"tanggal", "2026-01-08"},
                 {"jenis", "belanja"},
                 {"kas", "tunai"},
                 {"nominal", 100000},
                 {"noBukti", "BPU01"},
                 {"uraian", "Spidol whiteboard"},
                 {"kodeKegiatan", "03.03.01"},
                 {"kodeRekening", "5.1.02.01.01.0024"}};
    EXPECT_EQ(simpan(sama), belanja_id);
    EXPECT_EQ(kolom(belanja_id, "kode_kegiatan"), "03.03.01");

    // Taken after the permitted edit, so that edit's own history does not disturb the comparison
    // below.
    const auto riwayat = d.hitung("riwayat_perubahan");
    struct Kasus {
        const char* kunci;
        json nilai;
        std::string pesan;
    };
    // Each case alters one field. Clearing the receipt number counts as changing it, and here the
    // null is really sent, since the loop assigns it instead of erasing the key.
    const Kasus kasus[] = {
        {"nominal", 90000, ARKAS_TETAP},
        {"tanggal", "2026-01-09", ARKAS_TETAP},
        {"noBukti", nullptr, ARKAS_TETAP},
        {"kas", "bank", ARKAS_TETAP},
        {"jenis", "pengembalian", ARKAS_TETAP},
        {"sumberDanaId", lain,
         "Transaksi dari ARKAS tidak bisa dipindah ke sumber dana lain. Batalkan import bulannya lalu import ulang ke "
         "sumber dana yang benar."},
    };
    // Every refused request also carries changes that are allowed by themselves: a new description
    // and a new named code. The checks after the loop then show that the save is refused as a
    // whole and not applied in part.
    for (const auto& c : kasus) {
        json j = sama;
        j["uraian"] = "Diubah";
        j["kodeKegiatan"] = "09.09.08";
        j["namaKegiatan"] = "Kode baru yang ikut batal";
        j[c.kunci] = c.nilai;
        EXPECT_EQ(tolak(j), c.pesan) << c.kunci;
    }
    EXPECT_EQ(d.hitung("riwayat_perubahan"), riwayat);
    EXPECT_EQ(kolom(belanja_id, "uraian"), "Spidol whiteboard");
    EXPECT_EQ(d.hasil("cari_kode", {{"jenis", "kegiatan"}, {"cari", "09.09.08"}}), json::array());

    // The tax row completes its kind; an imported row is never cancelled alone.
    json pajak = {
        {"id", pajak_id}, {"sumberDanaId", sumber}, {"tanggal", "2026-01-08"},       {"jenis", "pungut_pajak"},
        {"kas", "tunai"}, {"nominal", 11000},       {"uraian", "Terima PPN Spidol"}, {"jenisPajak", "PPN"}};
    EXPECT_EQ(simpan(pajak), pajak_id);
    // The form does not send the parent link, so the edit must leave the stored one alone.
    EXPECT_EQ(kolom(pajak_id, "induk_id"), std::to_string(belanja_id));
    EXPECT_EQ(d.galat("batalkan_transaksi", {{"id", belanja_id}, {"alasan", "salah"}}),
              "Transaksi dari ARKAS tidak bisa dibatalkan satu per satu. Batalkan import bulannya di halaman Import "
              "ARKAS.");
    EXPECT_EQ(kolom(belanja_id, "dibatalkan_pada"), "NULL");
}

TEST_F(Entri, BarisBerpajakTidakPindahDana) {
    // A typed spending row that tax rows point at (kept from an older
    // version): it stays in its fund, while its other fields may change.
    auto id = simpan(belanja());
    // The link to the spending row is set by SQL, as the save payloads used here have no field for
    // it.
    sql("INSERT INTO transaksi (sumber_dana_id, tanggal, jenis, kas, nominal, uraian, jenis_pajak, induk_id) VALUES (" +
        std::to_string(sumber) + ", '2026-03-10', 'pungut_pajak', 'tunai', 25000, 'PPN spidol', 'PPN', " +
        std::to_string(id) + ")");
    json ubah = belanja();
    ubah["id"] = id;
    ubah["sumberDanaId"] = lain;
    EXPECT_EQ(tolak(ubah), "Transaksi ini punya baris pajak terkait, jadi tidak bisa dipindah ke sumber dana lain.");
    EXPECT_EQ(kolom(id, "sumber_dana_id"), std::to_string(sumber));
    // With the original fund back, the description can change although the tax row still points
    // here.
    ubah["sumberDanaId"] = sumber;
    ubah["uraian"] = "Beli spidol besar";
    EXPECT_EQ(simpan(ubah), id);
}

TEST_F(Entri, PajakTerkait) {
    auto [belanja_id, pajak_id] = baris_arkas();
    // Row 73 has a higher id than 72 but an earlier date, so the expected order 73, 72 shows
    // sorting by date and not by id. Row 74 is cancelled and must be absent from the list.
    sql("INSERT INTO transaksi (id, sumber_dana_id, tanggal, jenis, kas, nominal, uraian, jenis_pajak, asal, "
        "impor_batch_id, induk_id) VALUES (73, " +
        std::to_string(sumber) +
        ", '2026-01-07', 'setor_pajak', 'tunai', 11000, 'Setor PPN Spidol', 'PPN', 'arkas', 70, 71),"
        " (74, " +
        std::to_string(sumber) +
        ", '2026-01-09', 'setor_pajak', 'tunai', 500, 'Batal', 'PPh 23', 'arkas', 70, 71);"
        "UPDATE transaksi SET dibatalkan_pada = '2026-01-10T00:00:00Z', alasan_batal = 'x' WHERE id = 74");
    auto daftar = d.hasil("pajak_terkait", {{"transaksiId", belanja_id}});
    EXPECT_EQ(daftar.dump(),
              json::parse(R"([{"id":73,"tanggal":"2026-01-07","jenis":"setor_pajak","jenisPajak":"PPN","nominal":11000,
                 "uraian":"Setor PPN Spidol"},{"id":72,"tanggal":"2026-01-08","jenis":"pungut_pajak","jenisPajak":null,
                 "nominal":11000,"uraian":"Terima PPN Spidol"}])")
                  .dump());
    // The link is followed only from spending row to tax rows: asking with the tax row's own id
    // finds nothing. An unknown id also gives an empty list, where `ambil_transaksi` reports an
    // error.
    EXPECT_EQ(d.hasil("pajak_terkait", {{"transaksiId", pajak_id}}), json::array());
    EXPECT_EQ(d.hasil("pajak_terkait", {{"transaksiId", 999}}), json::array());
    // Cancelling a typed spending row leaves its tax rows active and listed.
    auto manual = simpan(belanja());
    sql("INSERT INTO transaksi (id, sumber_dana_id, tanggal, jenis, kas, nominal, uraian, jenis_pajak, induk_id) "
        "VALUES (80, " +
        std::to_string(sumber) + ", '2026-03-10', 'pungut_pajak', 'tunai', 25000, 'PPN', 'PPN', " +
        std::to_string(manual) + ")");
    d.hasil("batalkan_transaksi", {{"id", manual}, {"alasan", "dobel"}});
    EXPECT_EQ(d.hasil("pajak_terkait", {{"transaksiId", manual}}).size(), 1u);
}
