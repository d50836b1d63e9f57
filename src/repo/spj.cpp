// The accountability record of one spending transaction: the checks of its save,
// the save in one transaction and the read.
#include "repo/spj.hpp"

#include "repo/nomor_surat.hpp"
#include "repo/validasi.hpp"

namespace lumbira::repo::spj {

namespace {

namespace v = validasi;
using v::pangkas;

// Text made of blanks counts as empty. The writes trim with the same pangkas, so a required text
// that passes this test cannot end up stored as an empty string.
bool kosong(std::string_view s) { return pangkas(s).empty(); }
bool kosong_opsional(const std::optional<std::string>& s) { return !s || kosong(*s); }
std::string rapi(std::string_view s) { return std::string(pangkas(s)); }

// Rows are numbered from 1 for the reader: baris("Pajak", 2, "nominal harus lebih dari 0.") gives
// "Pajak baris 2: nominal harus lebih dari 0."
std::string baris(std::string_view awal, std::size_t n, std::string_view sisa) {
    return std::string(awal) + " baris " + std::to_string(n) + ": " + std::string(sisa);
}

// The number is tidied by the same function the writes use, so the 18 digits are counted on the
// form that gets stored.
void periksa_nip(v::DaftarPesan& p, const std::string& label, const std::optional<std::string>& nip) {
    v::periksa_digit(p, label, v::rapikan_nomor_opsional(nip), {18});
}

// A running total of rupiah that refuses to leave 64 bits instead of
// wrapping. Volume lines pass their amount as a 128-bit product.
class Total {
public:
    // The range is tested before the cast, since narrowing a larger 128-bit value would silently
    // drop its high bits; the builtin then catches a sum that leaves 64 bits. The flag is sticky:
    // after an overflow jumlah_ holds a wrapped value, and the early return keeps later amounts,
    // negative ones included, from making the total look valid again.
    void tambah(__int128 nilai) {
        if (luap_) return;
        if (nilai > INT64_MAX || nilai < INT64_MIN || __builtin_add_overflow(jumlah_, static_cast<std::int64_t>(nilai),
                                                                           &jumlah_))
            luap_ = true;
    }
    // volume ×100 times a rate per unit.
    void tambah_volume(std::int64_t volume_x100, std::int64_t tarif) {
        // Widening comes before the multiplication, so the product of two 64-bit values cannot
        // overflow. Dividing last keeps the fraction of the volume: 2.5 units at 15000 is 250 *
        // 15000 / 100 = 37500, whereas dividing first would give 30000. What remains below one
        // rupiah is cut off.
        tambah(static_cast<__int128>(volume_x100) * tarif / 100);
    }
    // Adds at most one message per total, however many rows took part in the overflow.
    void laporkan(v::DaftarPesan& p, std::string_view pesan) const {
        if (luap_) p.emplace_back(pesan);
    }

private:
    // Meaningful only while luap_ is false.
    std::int64_t jumlah_ = 0;
    bool luap_ = false;
};

// Pairs a date field, as a pointer to member, with the label its message uses, so one loop can
// check them all.
struct TanggalDokumen {
    std::optional<std::string> DataSPJ::* kolom;
    std::string_view label;
};
// Drives the date loop in periksa_spj. A new document date must be entered here as well as in the
// SQL of tulis_kepala and baca_spj, or it would be stored without a check. The trip's two dates
// are required and have their own checks.
constexpr TanggalDokumen TANGGAL_DOKUMEN[] = {
    {&DataSPJ::tgl_perencanaan, "Tanggal perencanaan"},
    {&DataSPJ::tgl_pesanan, "Tanggal pesanan"},
    {&DataSPJ::tgl_balasan, "Tanggal surat balasan"},
    {&DataSPJ::tgl_spk, "Tanggal SPK"},
    {&DataSPJ::tgl_pemeriksaan, "Tanggal pemeriksaan"},
    {&DataSPJ::tgl_serah_terima, "Tanggal serah terima"},
    {&DataSPJ::tgl_faktur, "Tanggal faktur"},
    {&DataSPJ::tgl_bayar, "Tanggal bayar"},
};

// "YYYY-MM" with a month from 01 to 12, as sent.
bool periode_sah(std::string_view s) {
    auto d = [](char c) { return c >= '0' && c <= '9'; };
    // The length test comes first, which makes the indexes 0 to 6 below valid. Nothing is trimmed,
    // so "2024-05 " with a trailing blank fails; the bill is stored with the period exactly as
    // sent.
    if (s.size() != 7 || s[4] != '-') return false;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u})
        if (!d(s[i])) return false;
    // The digits are known to be digits by now, so the arithmetic is sound: "2024-13" gives 13 and
    // "2024-00" gives 0, and both are refused.
    int bulan = (s[5] - '0') * 10 + (s[6] - '0');
    return bulan >= 1 && bulan <= 12;
}

// The statement must take the transaction id as its single parameter. Deleting from an empty list
// is a success, so a first save can use the same path.
[[nodiscard]] db::Hasil<void> hapus_anak(db::Koneksi& k, std::string_view sql, std::int64_t id) {
    LUMBIRA_AMBIL(st, k.siapkan(sql));
    st.ikat_semua(id);
    return st.jalankan();
}

// Asks whether the record exists and then updates or inserts, so it belongs inside the caller's
// transaction, where the answer stays true until the write. Both statements use ?1 to ?31 for the
// same fields, with ?1 as the key in the WHERE clause or as the first inserted value.
[[nodiscard]] db::Hasil<void> tulis_kepala(db::Koneksi& k, const DataSPJ& s) {
    LUMBIRA_AMBIL(ada, ada_spj(k, s.transaksi_id));
    LUMBIRA_AMBIL(st, k.siapkan(
                          ada ? "UPDATE transaksi_spj SET jenis_pengadaan = ?2, metode = ?3, penyedia_id = ?4, "
                                "harga_termasuk_ppn = ?5, lokasi_pekerjaan = ?6, jangka_waktu_hari = ?7, "
                                "latar_belakang = ?8, catatan = ?9, penerima_nama = ?10, penerima_nip = ?11, "
                                "penerima_jabatan = ?12, tgl_perencanaan = ?13, tgl_pesanan = ?14, "
                                "tgl_balasan = ?15, tgl_spk = ?16, tgl_pemeriksaan = ?17, tgl_serah_terima = ?18, "
                                "tgl_faktur = ?19, tgl_bayar = ?20, no_perencanaan = ?21, no_pesanan = ?22, "
                                "no_balasan = ?23, no_bapp = ?24, no_faktur = ?25, no_kuitansi = ?26, no_bkp = ?27, "
                                "no_spk = ?28, no_hasil_pemeriksaan = ?29, no_bast = ?30, via_siplah = ?31, "
                                "diubah_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') WHERE transaksi_id = ?1"
                              : "INSERT INTO transaksi_spj (transaksi_id, jenis_pengadaan, metode, penyedia_id, "
                                "harga_termasuk_ppn, lokasi_pekerjaan, jangka_waktu_hari, latar_belakang, catatan, "
                                "penerima_nama, penerima_nip, penerima_jabatan, tgl_perencanaan, tgl_pesanan, "
                                "tgl_balasan, tgl_spk, tgl_pemeriksaan, tgl_serah_terima, tgl_faktur, tgl_bayar, "
                                "no_perencanaan, no_pesanan, no_balasan, no_bapp, no_faktur, no_kuitansi, no_bkp, "
                                "no_spk, no_hasil_pemeriksaan, no_bast, via_siplah) VALUES (?1, ?2, ?3, ?4, ?5, "
                                "?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, "
                                "?23, ?24, ?25, ?26, ?27, ?28, ?29, ?30, ?31)"));
    auto t = [](const std::optional<std::string>& x) { return v::rapikan_teks_opsional(x); };
    // The order here is the INSERT's column order. Most of these values have the same type, so two
    // swapped dates or numbers would compile and be stored in each other's column.
    st.ikat_semua(s.transaksi_id, s.jenis_pengadaan, t(s.metode), s.penyedia_id, s.harga_termasuk_ppn,
                  t(s.lokasi_pekerjaan), s.jangka_waktu_hari, t(s.latar_belakang), t(s.catatan), t(s.penerima_nama),
                  v::rapikan_nomor_opsional(s.penerima_nip), t(s.penerima_jabatan), t(s.tgl_perencanaan),
                  t(s.tgl_pesanan), t(s.tgl_balasan), t(s.tgl_spk), t(s.tgl_pemeriksaan), t(s.tgl_serah_terima),
                  t(s.tgl_faktur), t(s.tgl_bayar), t(s.no_perencanaan), t(s.no_pesanan), t(s.no_balasan),
                  t(s.no_bapp), t(s.no_faktur), t(s.no_kuitansi), t(s.no_bkp), t(s.no_spk),
                  t(s.no_hasil_pemeriksaan), t(s.no_bast), s.via_siplah);
    return st.jalankan();
}

// Every child list deleted and written again in list order; travellers and
// executors go with their parent rows through the cascade.
[[nodiscard]] db::Hasil<void> tulis_anak(db::Koneksi& k, const DataSPJ& s) {
    const std::int64_t id = s.transaksi_id;
    auto t = [](const std::optional<std::string>& x) { return v::rapikan_teks_opsional(x); };
    auto nip = [](const std::optional<std::string>& x) { return v::rapikan_nomor_opsional(x); };

    // Between this delete and the last insert the stored record is incomplete. The function opens
    // no transaction itself and relies on tulis_spj to commit all of it or nothing. An empty list
    // in s simply leaves the stored list empty.
    LUMBIRA_COBA(hapus_anak(k, "DELETE FROM transaksi_item WHERE transaksi_id = ?1", id));
    {
        LUMBIRA_AMBIL(st, k.siapkan("INSERT INTO transaksi_item (transaksi_id, urutan, nama, spesifikasi, "
                                    "volume_x100, satuan, harga_satuan, merk, kode_barang, keterangan) "
                                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"));
        // Counted from 1 in list order. baca_spj sorts by this column, so the user gets the rows
        // back in the order they were entered.
        std::int64_t urutan = 0;
        for (const auto& i : s.items) {
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // the reset has to come before the bind. The statement is prepared once and reused for
            // the whole list.
            st.reset();
            st.ikat_semua(id, ++urutan, rapi(i.nama), t(i.spesifikasi), i.volume_x100, rapi(i.satuan),
                          i.harga_satuan, t(i.merk), t(i.kode_barang), t(i.keterangan));
            LUMBIRA_COBA(st.jalankan());
        }
    }
    // Taxes have no urutan column; the read sorts them by id, so their order rests on inserting
    // them in list order. The same holds for the other costs below.
    LUMBIRA_COBA(hapus_anak(k, "DELETE FROM transaksi_pajak WHERE transaksi_id = ?1", id));
    {
        LUMBIRA_AMBIL(st, k.siapkan("INSERT INTO transaksi_pajak (transaksi_id, jenis, tarif_x100, nominal, ntpn, "
                                    "kode_billing, tanggal_setor) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"));
        for (const auto& p : s.pajak) {
            st.reset();
            st.ikat_semua(id, p.jenis, p.tarif_x100, p.nominal, t(p.ntpn), t(p.kode_billing), t(p.tanggal_setor));
            LUMBIRA_COBA(st.jalankan());
        }
    }
    LUMBIRA_COBA(hapus_anak(k, "DELETE FROM transaksi_biaya_lain WHERE transaksi_id = ?1", id));
    {
        LUMBIRA_AMBIL(st, k.siapkan("INSERT INTO transaksi_biaya_lain (transaksi_id, uraian, nominal) "
                                    "VALUES (?1, ?2, ?3)"));
        for (const auto& b : s.biaya_lain) {
            st.reset();
            st.ikat_semua(id, rapi(b.uraian), b.nominal);
            LUMBIRA_COBA(st.jalankan());
        }
    }
    LUMBIRA_COBA(hapus_anak(k, "DELETE FROM transaksi_pemeriksa WHERE transaksi_id = ?1", id));
    {
        LUMBIRA_AMBIL(st, k.siapkan("INSERT INTO transaksi_pemeriksa (transaksi_id, urutan, nama, nip, jabatan) "
                                    "VALUES (?1, ?2, ?3, ?4, ?5)"));
        std::int64_t urutan = 0;
        for (const auto& p : s.pemeriksa) {
            st.reset();
            st.ikat_semua(id, ++urutan, rapi(p.nama), nip(p.nip), t(p.jabatan));
            LUMBIRA_COBA(st.jalankan());
        }
    }
    // Deleted even when s has no trip, so that removing the trip from the form also removes the
    // stored one.
    LUMBIRA_COBA(hapus_anak(k, "DELETE FROM transaksi_perjalanan WHERE transaksi_id = ?1", id));
    if (s.perjalanan) {
        const auto& j = *s.perjalanan;
        LUMBIRA_AMBIL(st, k.siapkan("INSERT INTO transaksi_perjalanan (transaksi_id, maksud, alat_angkut, "
                                    "tempat_berangkat, tempat_tujuan, tgl_berangkat, tgl_kembali, no_surat_tugas, "
                                    "no_sppd, keterangan) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"));
        // The two dates are bound as sent, while the texts around them are trimmed.
        st.ikat_semua(id, rapi(j.maksud), rapi(j.alat_angkut), rapi(j.tempat_berangkat), rapi(j.tempat_tujuan),
                      j.tgl_berangkat, j.tgl_kembali, t(j.no_surat_tugas), t(j.no_sppd), t(j.keterangan));
        LUMBIRA_COBA(st.jalankan());
        // The trip row is already inserted at this point: the travellers hang on it, as the
        // cascade shows, and so must follow it.
        LUMBIRA_AMBIL(ps, k.siapkan("INSERT INTO transaksi_perjalanan_peserta (transaksi_id, urutan, nama, nip, "
                                    "pangkat_gol, jabatan, biaya) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"));
        std::int64_t urutan = 0;
        for (const auto& p : j.peserta) {
            ps.reset();
            ps.ikat_semua(id, ++urutan, rapi(p.nama), nip(p.nip), t(p.pangkat_gol), t(p.jabatan), p.biaya);
            LUMBIRA_COBA(ps.jalankan());
        }
    }
    LUMBIRA_COBA(hapus_anak(k, "DELETE FROM transaksi_tagihan WHERE transaksi_id = ?1", id));
    {
        LUMBIRA_AMBIL(st, k.siapkan("INSERT INTO transaksi_tagihan (transaksi_id, urutan, jenis, id_pelanggan, "
                                    "tarif_daya, periode, stand_awal, stand_akhir, nominal_tagihan, biaya_admin, "
                                    "no_ref) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"));
        std::int64_t urutan = 0;
        for (const auto& g : s.tagihan) {
            st.reset();
            // The kind and the period go in untrimmed, which fits periksa_spj: it accepts them
            // only in their exact form.
            st.ikat_semua(id, ++urutan, g.jenis, rapi(g.id_pelanggan), t(g.tarif_daya), g.periode, g.stand_awal,
                          g.stand_akhir, g.nominal_tagihan, g.biaya_admin, t(g.no_ref));
            LUMBIRA_COBA(st.jalankan());
        }
    }
    // Same pattern as the trip: delete in any case, then the parent row, then its executors.
    // Leaving the activity out of a save clears it.
    LUMBIRA_COBA(hapus_anak(k, "DELETE FROM transaksi_kegiatan WHERE transaksi_id = ?1", id));
    if (s.kegiatan) {
        LUMBIRA_AMBIL(st, k.siapkan("INSERT INTO transaksi_kegiatan (transaksi_id, judul) VALUES (?1, ?2)"));
        st.ikat_semua(id, rapi(s.kegiatan->judul));
        LUMBIRA_COBA(st.jalankan());
        LUMBIRA_AMBIL(ps, k.siapkan("INSERT INTO transaksi_kegiatan_pelaksana (transaksi_id, urutan, nama, nip, "
                                    "jabatan, volume_x100, satuan, tarif, pph21) "
                                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"));
        std::int64_t urutan = 0;
        for (const auto& p : s.kegiatan->pelaksana) {
            ps.reset();
            ps.ikat_semua(id, ++urutan, rapi(p.nama), nip(p.nip), t(p.jabatan), p.volume_x100, rapi(p.satuan),
                          p.tarif, p.pph21);
            LUMBIRA_COBA(ps.jalankan());
        }
    }
    return {};
}

}  // namespace

// Needs no database, as it judges the record by itself; what depends on stored rows is left to
// tulis_spj. A broken rule adds a message and checking goes on, so the user gets the full list, in
// the order of the numbered steps.
db::Hasil<void> periksa_spj(const DataSPJ& d) {
    v::DaftarPesan p;
    // 1-5: the head.
    v::periksa_pilihan(p, "Jenis pengadaan", d.jenis_pengadaan, JENIS_PENGADAAN);
    if (d.via_siplah && !d.pajak.empty())
        p.emplace_back("Belanja lewat SIPLah: PPN/PPh dipungut dan disetor mitra SIPLah, bukan bendahara — "
                       "kosongkan bagian pajak.");
    // A missing duration passes; zero and negative days do not.
    if (d.jangka_waktu_hari && *d.jangka_waktu_hari < 1) p.emplace_back("Jangka waktu pekerjaan harus lebih dari 0 hari.");
    periksa_nip(p, "NIP penerima uang", d.penerima_nip);
    for (const auto& t : TANGGAL_DOKUMEN) {
        const auto& nilai = d.*t.kolom;
        // Document dates are optional, and blanks count as missing. Only a filled-in date is
        // checked, trimmed as it will be stored.
        if (kosong_opsional(nilai)) continue;
        v::periksa_tanggal(p, t.label, pangkas(*nilai));
    }

    // 6. Goods.
    Total barang;
    for (std::size_t i = 0; i < d.items.size(); ++i) {
        const auto& it = d.items[i];
        const auto n = i + 1;
        if (kosong(it.nama)) p.push_back(baris("Rincian barang", n, "nama wajib diisi."));
        if (kosong(it.satuan)) p.push_back(baris("Rincian barang", n, "satuan wajib diisi (mis. Rim, Buah)."));
        // The volume is in hundredths, so the smallest accepted value, 1, means 0.01 unit. A price
        // of zero is allowed by the next check.
        if (it.volume_x100 < 1) p.push_back(baris("Rincian barang", n, "volume harus lebih dari 0."));
        if (it.harga_satuan < 0) p.push_back(baris("Rincian barang", n, "harga satuan tidak boleh negatif."));
        // Rows that broke a rule are added too. This cannot let a bad record through, because
        // their message is already in the list, and the sum is used for nothing but the overflow
        // test.
        barang.tambah_volume(it.volume_x100, it.harga_satuan);
    }
    barang.laporkan(p, "Total rincian barang melebihi batas hitungan.");

    // 7. Taxes.
    Total pajak;
    for (std::size_t i = 0; i < d.pajak.size(); ++i) {
        const auto& x = d.pajak[i];
        const auto n = i + 1;
        v::periksa_pilihan(p, "Jenis pajak", x.jenis, JENIS_PAJAK);
        if (x.nominal < 1) p.push_back(baris("Pajak", n, "nominal harus lebih dari 0."));
        // The rate is in hundredths of a percent: 1 is 0.01%, 1100 is 11% and 10000 is 100%. Both
        // ends pass, and so does a tax without a rate.
        if (x.tarif_x100 && (*x.tarif_x100 < 1 || *x.tarif_x100 > 10000))
            p.push_back(baris("Pajak", n, "tarif harus antara 0,01% dan 100%."));
        // The deposit date may be left blank, since the tax can be recorded before it is paid in.
        if (!kosong_opsional(x.tanggal_setor) && !v::tanggal_sah(pangkas(*x.tanggal_setor)))
            p.push_back(baris("Pajak", n, "tanggal setor bukan tanggal yang benar."));
        pajak.tambah(x.nominal);
    }
    pajak.laporkan(p, "Total pajak melebihi batas hitungan.");

    // 8. Other costs.
    Total lain;
    for (std::size_t i = 0; i < d.biaya_lain.size(); ++i) {
        const auto& b = d.biaya_lain[i];
        const auto n = i + 1;
        if (kosong(b.uraian)) p.push_back(baris("Biaya lain", n, "uraian wajib diisi (mis. Ongkos kirim)."));
        if (b.nominal < 1) p.push_back(baris("Biaya lain", n, "nominal harus lebih dari 0."));
        lain.tambah(b.nominal);
    }
    lain.laporkan(p, "Total biaya lain melebihi batas hitungan.");

    // 9. The trip. Its dates are checked as sent: the table stores them so.
    if (d.perjalanan) {
        const auto& j = *d.perjalanan;
        v::periksa_wajib(p, "Maksud perjalanan dinas", j.maksud);
        v::periksa_wajib(p, "Alat angkut", j.alat_angkut);
        v::periksa_wajib(p, "Tempat berangkat", j.tempat_berangkat);
        v::periksa_wajib(p, "Tempat tujuan", j.tempat_tujuan);
        // Both results are kept because the order check below needs them: the dates are compared
        // as text, which says nothing useful when one is malformed. A return on the day of
        // departure passes, as only an earlier one is refused.
        bool berangkat_sah = v::tanggal_sah(j.tgl_berangkat);
        bool kembali_sah = v::tanggal_sah(j.tgl_kembali);
        if (!berangkat_sah) p.emplace_back("Tanggal berangkat bukan tanggal yang benar.");
        if (!kembali_sah) p.emplace_back("Tanggal kembali bukan tanggal yang benar.");
        if (berangkat_sah && kembali_sah && j.tgl_kembali < j.tgl_berangkat)
            p.emplace_back("Tanggal kembali tidak boleh sebelum tanggal berangkat.");
        if (j.peserta.empty()) p.emplace_back("Perjalanan dinas: isi minimal satu pegawai yang diperintah.");
        Total biaya;
        for (std::size_t i = 0; i < j.peserta.size(); ++i) {
            const auto& x = j.peserta[i];
            const auto n = i + 1;
            if (kosong(x.nama)) p.push_back(baris("Peserta perjalanan", n, "nama wajib diisi."));
            // Zero is allowed, so a traveller without costs can be listed.
            if (x.biaya < 0) p.push_back(baris("Peserta perjalanan", n, "biaya tidak boleh negatif."));
            periksa_nip(p, "NIP peserta perjalanan baris " + std::to_string(n), x.nip);
            biaya.tambah(x.biaya);
        }
        biaya.laporkan(p, "Total biaya peserta perjalanan melebihi batas hitungan.");
    }

    // 10. The activity.
    if (d.kegiatan) {
        const auto& g = *d.kegiatan;
        // The three rules on kind and combination concern the record as a whole, so they stand
        // before the row checks and are reported once.
        if (d.jenis_pengadaan != "jasa") p.emplace_back("SPJ kegiatan harus berjenis pengadaan jasa.");
        if (perjalanan_atau_tagihan(d))
            p.emplace_back("SPJ kegiatan tidak bisa digabung dengan perjalanan dinas atau tagihan listrik/internet.");
        if (kosong(g.judul)) p.emplace_back("Judul kegiatan wajib diisi.");
        if (g.pelaksana.empty()) p.emplace_back("SPJ kegiatan: isi minimal satu pelaksana.");
        // Two totals, because the fee is volume times rate and the tax is a plain amount. A
        // volume_x100 of 150 at a rate of 100000 adds 150000 to honor.
        Total honor, pph21;
        for (std::size_t i = 0; i < g.pelaksana.size(); ++i) {
            const auto& x = g.pelaksana[i];
            const auto n = i + 1;
            if (kosong(x.nama)) p.push_back(baris("Pelaksana", n, "nama wajib diisi."));
            if (kosong(x.satuan)) p.push_back(baris("Pelaksana", n, "satuan wajib diisi (mis. OH, kali)."));
            if (x.volume_x100 < 1) p.push_back(baris("Pelaksana", n, "volume harus lebih dari 0."));
            // One message covers both amounts, so a row with a negative rate and a negative tax is
            // reported once.
            if (x.tarif < 0 || x.pph21 < 0) p.push_back(baris("Pelaksana", n, "tarif dan PPh 21 tidak boleh negatif."));
            periksa_nip(p, "NIP pelaksana baris " + std::to_string(n), x.nip);
            honor.tambah_volume(x.volume_x100, x.tarif);
            pph21.tambah(x.pph21);
        }
        honor.laporkan(p, "Total honor pelaksana melebihi batas hitungan.");
        pph21.laporkan(p, "Total PPh 21 pelaksana melebihi batas hitungan.");
    }

    // 11. Bills.
    Total tagihan;
    for (std::size_t i = 0; i < d.tagihan.size(); ++i) {
        const auto& x = d.tagihan[i];
        const auto n = i + 1;
        if (x.jenis != "listrik" && x.jenis != "internet")
            p.push_back(baris("Tagihan", n, "jenis harus listrik atau internet."));
        if (kosong(x.id_pelanggan)) p.push_back(baris("Tagihan", n, "ID pelanggan / nomor Jastel wajib diisi."));
        if (!periode_sah(x.periode)) p.push_back(baris("Tagihan", n, "bulan tagihan belum benar."));
        if (x.nominal_tagihan < 1) p.push_back(baris("Tagihan", n, "nominal tagihan harus lebih dari 0."));
        if (x.biaya_admin < 0) p.push_back(baris("Tagihan", n, "biaya admin tidak boleh negatif."));
        // Meter readings are optional, and a missing one skips this test; internet bills can leave
        // both out.
        if ((x.stand_awal && *x.stand_awal < 0) || (x.stand_akhir && *x.stand_akhir < 0))
            p.push_back(baris("Tagihan", n, "stand meter tidak boleh negatif."));
        // Compared only when both are present. Equal readings pass, which is a month without
        // consumption.
        if (x.stand_awal && x.stand_akhir && *x.stand_akhir < *x.stand_awal)
            p.push_back(baris("Tagihan", n, "stand akhir lebih kecil dari stand awal."));
        // The two amounts are added one after the other, not summed first: a plain 64-bit sum of
        // them could overflow before Total had a chance to notice.
        tagihan.tambah(x.nominal_tagihan);
        tagihan.tambah(x.biaya_admin);
    }
    tagihan.laporkan(p, "Total tagihan melebihi batas hitungan.");

    // 12. Examiners.
    for (std::size_t i = 0; i < d.pemeriksa.size(); ++i) {
        const auto& x = d.pemeriksa[i];
        const auto n = i + 1;
        if (kosong(x.nama)) p.push_back(baris("Pemeriksa", n, "nama wajib diisi."));
        periksa_nip(p, "NIP pemeriksa baris " + std::to_string(n), x.nip);
    }
    return v::hasil_validasi(std::move(p));
}

// The record's own rules come first and need no transaction. The rest runs in one: the spending
// row and the supplier are checked, the letter numbers filled in, and head and lists written. A
// return before the commit stores nothing, so a failed save leaves the earlier record as it was.
db::Hasil<DataSPJ> tulis_spj(db::Koneksi& k, const DataSPJ& d) {
    LUMBIRA_COBA(periksa_spj(d));

    LUMBIRA_AMBIL(trx, db::Transaksi::mulai(k));
    std::string tanggal;
    {
        // The block ends this statement before the writes start, which is why the date is copied
        // out to the variable declared above it.
        LUMBIRA_AMBIL(st, k.siapkan("SELECT jenis, dibatalkan_pada, tanggal FROM transaksi WHERE id = ?1"));
        st.ikat_semua(d.transaksi_id);
        LUMBIRA_AMBIL(ada, st.langkah());
        if (!ada) return db::gagal_validasi("Transaksi tidak ditemukan.");
        if (st.teks(0) != "belanja") return db::gagal_validasi("SPJ hanya untuk transaksi belanja.");
        // A value in dibatalkan_pada marks the transaction as cancelled, so NULL is what lets the
        // save go on.
        if (!st.null(1)) return db::gagal_validasi("Transaksi ini sudah dibatalkan — SPJ-nya tidak bisa diubah.");
        tanggal = st.teks(2);
    }
    // The supplier is optional. Looking it up here gives the user a readable message for an id
    // that does not exist.
    if (d.penyedia_id) {
        LUMBIRA_AMBIL(ada, ada_penyedia(k, *d.penyedia_id));
        if (!ada) return db::gagal_validasi("Penyedia tidak ditemukan.");
    }

    // The caller's record is const, and the steps below change fields, so they work on a copy.
    // That copy is what gets written and returned; writing d instead would lose the filled-in
    // numbers.
    DataSPJ salinan = d;
    // SIPLah prices always include PPN.
    if (salinan.via_siplah) salinan.harga_termasuk_ppn = true;

    LUMBIRA_AMBIL(sekolah, baca_kode_surat_npsn(k));
    std::string kode, npsn;
    // A missing school row is no error here: both texts stay empty, and so does the letter code
    // when the profile has none.
    if (sekolah) {
        kode = sekolah->kode_surat.value_or("");
        npsn = sekolah->npsn;
    }
    // The cash-book date, not the budget year, dates a letter that has no date of its own.
    LUMBIRA_COBA(isi_nomor_dokumen_spj(k, salinan, tahun_bulan(tanggal), kode, npsn));

    LUMBIRA_COBA(tulis_kepala(k, salinan));
    LUMBIRA_COBA(tulis_anak(k, salinan));
    LUMBIRA_COBA(trx.commit());
    // The caller gets the settled price flag and document numbers back without reading again.
    // Trimming done while binding does not show in this copy; baca_spj returns the stored form.
    return salinan;
}

// The head row decides whether a record exists: without it the answer is none and the lists are
// not read. With it, missing child rows are normal and leave an empty list or an empty optional.
db::Hasil<std::optional<DataSPJ>> baca_spj(db::Koneksi& k, std::int64_t id) {
    DataSPJ s;
    s.transaksi_id = id;
    {
        LUMBIRA_AMBIL(st, k.siapkan("SELECT jenis_pengadaan, metode, penyedia_id, harga_termasuk_ppn, lokasi_pekerjaan, "
                                    "jangka_waktu_hari, latar_belakang, catatan, penerima_nama, penerima_nip, "
                                    "penerima_jabatan, tgl_perencanaan, tgl_pesanan, tgl_balasan, tgl_spk, "
                                    "tgl_pemeriksaan, tgl_serah_terima, tgl_faktur, tgl_bayar, no_perencanaan, "
                                    "no_pesanan, no_balasan, no_bapp, no_faktur, no_kuitansi, no_bkp, no_spk, "
                                    "no_hasil_pemeriksaan, no_bast, via_siplah FROM transaksi_spj "
                                    "WHERE transaksi_id = ?1"));
        st.ikat_semua(id);
        LUMBIRA_AMBIL(ada, st.langkah());
        if (!ada) return std::optional<DataSPJ>{};
        // A running index replaces fixed numbers, so the reads must keep the order of the SELECT.
        // Leaving one out shifts all fields after it.
        int c = 0;
        s.jenis_pengadaan = st.teks(c++);
        s.metode = st.teks_opsional(c++);
        s.penyedia_id = st.i64_opsional(c++);
        s.harga_termasuk_ppn = st.i64(c++) != 0;
        s.lokasi_pekerjaan = st.teks_opsional(c++);
        s.jangka_waktu_hari = st.i64_opsional(c++);
        // Covers 23 consecutive optional texts, columns 6 to 28, which leaves index 29 for
        // via_siplah below. The list must match the SELECT column by column: all members have the
        // same type, so the compiler cannot notice a wrong order.
        for (auto m : {&DataSPJ::latar_belakang, &DataSPJ::catatan, &DataSPJ::penerima_nama, &DataSPJ::penerima_nip,
                       &DataSPJ::penerima_jabatan, &DataSPJ::tgl_perencanaan, &DataSPJ::tgl_pesanan,
                       &DataSPJ::tgl_balasan, &DataSPJ::tgl_spk, &DataSPJ::tgl_pemeriksaan, &DataSPJ::tgl_serah_terima,
                       &DataSPJ::tgl_faktur, &DataSPJ::tgl_bayar, &DataSPJ::no_perencanaan, &DataSPJ::no_pesanan,
                       &DataSPJ::no_balasan, &DataSPJ::no_bapp, &DataSPJ::no_faktur, &DataSPJ::no_kuitansi,
                       &DataSPJ::no_bkp, &DataSPJ::no_spk, &DataSPJ::no_hasil_pemeriksaan, &DataSPJ::no_bast})
            s.*m = st.teks_opsional(c++);
        s.via_siplah = st.i64(c) != 0;
    }
    {
        LUMBIRA_AMBIL(st, k.siapkan("SELECT nama, spesifikasi, volume_x100, satuan, harga_satuan, merk, kode_barang, "
                                    "keterangan FROM transaksi_item WHERE transaksi_id = ?1 ORDER BY urutan"));
        st.ikat_semua(id);
        for (;;) {
            LUMBIRA_AMBIL(ada, st.langkah());
            if (!ada) break;
            // Filled by position, so the SELECT order must equal the order of the struct's fields.
            // The other lists below are built the same way.
            s.items.push_back({st.teks(0), st.teks_opsional(1), st.i64(2), st.teks(3), st.i64(4), st.teks_opsional(5),
                               st.teks_opsional(6), st.teks_opsional(7)});
        }
    }
    {
        // Sorted by id because this table stores no position of its own.
        LUMBIRA_AMBIL(st, k.siapkan("SELECT jenis, tarif_x100, nominal, ntpn, kode_billing, tanggal_setor "
                                    "FROM transaksi_pajak WHERE transaksi_id = ?1 ORDER BY id"));
        st.ikat_semua(id);
        for (;;) {
            LUMBIRA_AMBIL(ada, st.langkah());
            if (!ada) break;
            s.pajak.push_back({st.teks(0), st.i64_opsional(1), st.i64(2), st.teks_opsional(3), st.teks_opsional(4),
                               st.teks_opsional(5)});
        }
    }
    {
        LUMBIRA_AMBIL(st, k.siapkan("SELECT uraian, nominal FROM transaksi_biaya_lain WHERE transaksi_id = ?1 "
                                    "ORDER BY id"));
        st.ikat_semua(id);
        for (;;) {
            LUMBIRA_AMBIL(ada, st.langkah());
            if (!ada) break;
            s.biaya_lain.push_back({st.teks(0), st.i64(1)});
        }
    }
    {
        LUMBIRA_AMBIL(st, k.siapkan("SELECT nama, nip, jabatan FROM transaksi_pemeriksa WHERE transaksi_id = ?1 "
                                    "ORDER BY urutan"));
        st.ikat_semua(id);
        for (;;) {
            LUMBIRA_AMBIL(ada, st.langkah());
            if (!ada) break;
            s.pemeriksa.push_back({st.teks(0), st.teks_opsional(1), st.teks_opsional(2)});
        }
    }
    {
        LUMBIRA_AMBIL(st, k.siapkan("SELECT maksud, alat_angkut, tempat_berangkat, tempat_tujuan, tgl_berangkat, "
                                    "tgl_kembali, no_surat_tugas, no_sppd, keterangan FROM transaksi_perjalanan "
                                    "WHERE transaksi_id = ?1"));
        st.ikat_semua(id);
        LUMBIRA_AMBIL(ada, st.langkah());
        // Travellers are fetched only when the trip row exists; otherwise s.perjalanan stays
        // empty, which tells "no trip" apart from a trip without travellers.
        if (ada) {
            PerjalananSPJ j{st.teks(0),          st.teks(1),          st.teks(2),         st.teks(3), st.teks(4),
                            st.teks(5),          st.teks_opsional(6), st.teks_opsional(7), st.teks_opsional(8), {}};
            LUMBIRA_AMBIL(ps, k.siapkan("SELECT nama, nip, pangkat_gol, jabatan, biaya FROM "
                                        "transaksi_perjalanan_peserta WHERE transaksi_id = ?1 ORDER BY urutan"));
            ps.ikat_semua(id);
            for (;;) {
                LUMBIRA_AMBIL(lagi, ps.langkah());
                if (!lagi) break;
                j.peserta.push_back(
                    {ps.teks(0), ps.teks_opsional(1), ps.teks_opsional(2), ps.teks_opsional(3), ps.i64(4)});
            }
            // Moved in last, once the traveller list is complete; j must not be used after this.
            s.perjalanan = std::move(j);
        }
    }
    {
        LUMBIRA_AMBIL(st, k.siapkan("SELECT jenis, id_pelanggan, tarif_daya, periode, stand_awal, stand_akhir, "
                                    "nominal_tagihan, biaya_admin, no_ref FROM transaksi_tagihan "
                                    "WHERE transaksi_id = ?1 ORDER BY urutan"));
        st.ikat_semua(id);
        for (;;) {
            LUMBIRA_AMBIL(ada, st.langkah());
            if (!ada) break;
            s.tagihan.push_back({st.teks(0), st.teks(1), st.teks_opsional(2), st.teks(3), st.i64_opsional(4),
                                 st.i64_opsional(5), st.i64(6), st.i64(7), st.teks_opsional(8)});
        }
    }
    {
        LUMBIRA_AMBIL(st, k.siapkan("SELECT judul FROM transaksi_kegiatan WHERE transaksi_id = ?1"));
        st.ikat_semua(id);
        LUMBIRA_AMBIL(ada, st.langkah());
        // As with the trip, the parent row decides whether the optional is set, and the executors
        // are read under it.
        if (ada) {
            KegiatanSPJ g{st.teks(0), {}};
            LUMBIRA_AMBIL(ps, k.siapkan("SELECT nama, nip, jabatan, volume_x100, satuan, tarif, pph21 FROM "
                                        "transaksi_kegiatan_pelaksana WHERE transaksi_id = ?1 ORDER BY urutan"));
            ps.ikat_semua(id);
            for (;;) {
                LUMBIRA_AMBIL(lagi, ps.langkah());
                if (!lagi) break;
                g.pelaksana.push_back({ps.teks(0), ps.teks_opsional(1), ps.teks_opsional(2), ps.i64(3), ps.teks(4),
                                       ps.i64(5), ps.i64(6)});
            }
            s.kegiatan = std::move(g);
        }
    }
    return std::optional<DataSPJ>(std::move(s));
}

// Picks the newest bill by its billing month, not by when it was entered, so an old bill typed in
// late does not displace a newer one. Sorting the period as text works because periode_sah
// enforces "YYYY-MM": "2024-12" sorts above "2024-09". Within one month the higher id wins, and
// bills of cancelled transactions are left out.
db::Hasil<std::optional<PelangganTerakhir>> pelanggan_tagihan_terakhir(db::Koneksi& k, std::string_view jenis) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT g.id_pelanggan, g.tarif_daya, g.periode, g.stand_akhir "
                                "FROM transaksi_tagihan g JOIN transaksi t ON t.id = g.transaksi_id "
                                "WHERE g.jenis = ?1 AND t.dibatalkan_pada IS NULL "
                                "ORDER BY g.periode DESC, g.id DESC LIMIT 1"));
    st.ikat_semua(jenis);
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) return std::optional<PelangganTerakhir>{};
    return std::optional<PelangganTerakhir>(
        PelangganTerakhir{st.teks(0), st.teks_opsional(1), st.teks(2), st.i64_opsional(3)});
}

// Tells tulis_kepala whether to update or insert. The head row alone counts; the child tables are
// not consulted.
db::Hasil<bool> ada_spj(db::Koneksi& k, std::int64_t transaksi_id) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT EXISTS (SELECT 1 FROM transaksi_spj WHERE transaksi_id = ?1)"));
    st.ikat_semua(transaksi_id);
    LUMBIRA_AMBIL(ada, st.langkah());
    return ada && st.i64(0) != 0;
}

// EXISTS gives a row in either case, so the value in it decides, not the presence of a row.
db::Hasil<bool> ada_penyedia(db::Koneksi& k, std::int64_t penyedia_id) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT EXISTS (SELECT 1 FROM penyedia WHERE id = ?1)"));
    st.ikat_semua(penyedia_id);
    LUMBIRA_AMBIL(ada, st.langkah());
    return ada && st.i64(0) != 0;
}

}  // namespace lumbira::repo::spj
