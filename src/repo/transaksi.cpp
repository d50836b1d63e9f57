// The cash book of one fund source computed from the transaction rows, and the entry,
// editing and cancellation of one typed row.
#include "repo/transaksi.hpp"

#include <cstdio>
#include <limits>

#include "repo/anggaran.hpp"
#include "repo/kode.hpp"
#include "repo/pesan.hpp"
#include "repo/validasi.hpp"

namespace lumbira::repo::transaksi {

namespace {

// Derives cash and bank balances from a fund's transaction rows, and writes, cancels and reads
// single rows. The walk in jelajahi_tampilan_buku steps two statements side by side, one for the
// rows and one for their ARKAS lines, and hands out views into them. jelajahi_buku_periode copies
// those views into one reused owning row, and susun_buku_periode collects copies of that row into
// a BukuKas. Both the opening sum and the running balances go through hitung_perubahan_saldo, so a
// new kind of row must be given its effect there.
std::int64_t negatif(std::int64_t n) {
    // Only rows with a positive amount reach the books; the guard keeps the
    // rule total for any input.
    return n == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -n;
}

// Must be asked before a wide sum is narrowed to 64 bits; a cast alone would silently change a
// value outside the range.
bool muat_i64(__int128 v) {
    return v >= std::numeric_limits<std::int64_t>::min() && v <= std::numeric_limits<std::int64_t>::max();
}

}  // namespace

// The sign comes from the kind, as nominal is entered as a positive amount. A belanja of 50000
// from "tunai" gives {-50000, 0}; a tarik_tunai of 200000 gives {200000, -200000}, which moves
// money between the two without changing their total.
PerubahanSaldo hitung_perubahan_saldo(std::string_view jenis, std::optional<std::string_view> kas,
                                      std::int64_t nominal) {
    const bool tunai = kas && *kas == "tunai";
    auto ke_akun = [&](std::int64_t n) { return tunai ? PerubahanSaldo{n, 0} : PerubahanSaldo{0, n}; };
    if (jenis == "penerimaan_dana" || jenis == "pungut_pajak" || jenis == "bunga") return ke_akun(nominal);
    if (jenis == "belanja" || jenis == "setor_pajak" || jenis == "pengembalian") return ke_akun(negatif(nominal));
    if (jenis == "tarik_tunai") return {nominal, negatif(nominal)};
    if (jenis == "setor_tunai") return {negatif(nominal), nominal};
    // An unknown kind moves neither balance and raises no error here; tulis_transaksi checks the
    // kind before a row is written.
    return {};
}

db::Hasil<std::pair<std::string, std::string>> rentang_bulan(std::int64_t tahun, std::uint32_t bulan) {
    // Checked before the month length is looked up, and it also keeps the month within the two
    // digits of the format below.
    if (bulan < 1 || bulan > 12) return db::gagal_validasi("Bulan tidak sah.");
    int akhir = validasi::hari_dalam_bulan(tahun, static_cast<int>(bulan));
    char mulai[48];
    char selesai[48];
    // The cast matches %lld on platforms where int64_t is a plain long.
    auto th = static_cast<long long>(tahun);
    // Zero padding keeps text order equal to date order, which the BETWEEN and < comparisons in
    // the statements rely on. Year 2025 and month 4 give "2025-04-01" and "2025-04-30".
    std::snprintf(mulai, sizeof mulai, "%04lld-%02u-01", th, bulan);
    std::snprintf(selesai, sizeof selesai, "%04lld-%02u-%02d", th, bulan, akhir);
    return std::pair<std::string, std::string>{mulai, selesai};
}

db::Hasil<BukuKas> susun_buku_bulan(db::Koneksi& k, std::int64_t sumber_dana_id, std::int64_t tahun,
                                    std::uint32_t bulan) {
    LUMBIRA_AMBIL(rentang, rentang_bulan(tahun, bulan));
    return susun_buku_periode(k, sumber_dana_id, rentang.first, rentang.second);
}

// Collects the lines by transaction id, in urutan order within a transaction because the statement
// sorts them so. A transaction without lines has no entry, so look it up with find. Lines of
// cancelled rows are included.
db::Hasil<PetaBarisArkas> baca_baris_arkas_periode(db::Koneksi& k, std::int64_t sumber_dana_id, std::string_view mulai,
                                                   std::string_view selesai) {
    LUMBIRA_AMBIL(st, k.siapkan(sql::BARIS_ARKAS));
    st.ikat_semua(sumber_dana_id, mulai, selesai);
    PetaBarisArkas peta;
    for (;;) {
        LUMBIRA_AMBIL(ada, st.langkah());
        if (!ada) break;
        peta[st.i64(0)].push_back(
            BarisArkas{st.i64(1), st.teks(2), st.i64(3), st.teks_opsional(4), st.teks_opsional(5)});
    }
    return peta;
}

// Steps the line statement and records where it stands. False means the read failed; reaching the
// end is a success with ada_ false.
bool BarisArkasBerjalan::langkah() {
    auto r = st_->langkah();
    if (!r) {
        galat_ = std::move(r).error();
        ada_ = false;
        return false;
    }
    ada_ = *r;
    // Read once per line: each row's end asks it again of the next row's first line.
    if (ada_) id_baris_ = st_->i64(0);
    return true;
}

// Has to run before the first berikut: until a step has been made ada_ is false and no row would
// receive any line. A range without lines succeeds as well.
db::Hasil<void> BarisArkasBerjalan::mulai() {
    if (!langkah()) return std::unexpected(std::move(*galat_));
    return {};
}

// Works with one line of look-ahead. For lines belonging to rows 7, 7, 9, row 7 gets two lines and
// then false, row 8 gets false at once, and row 9 gets the line the statement was already standing
// on.
bool BarisArkasBerjalan::berikut(TampilanBarisArkas& a) {
    if (galat_) return false;
    // The step past a handed-out line waits until the next call, because stepping earlier would
    // invalidate the views the receiver is still using.
    if (maju_) {
        maju_ = false;
        if (!langkah()) return false;
    }
    // A line of another row ends this one without being consumed; it stays current until
    // untuk_baris names its row.
    if (!ada_ || id_baris_ != id_) return false;
    a.urutan = st_->i64(1);
    a.uraian = st_->lihat_teks(2);
    a.nominal = st_->i64(3);
    a.kode_kegiatan = st_->lihat_teks_opsional(4);
    a.kode_rekening = st_->lihat_teks_opsional(5);
    maju_ = true;
    return true;
}

// Moves past whatever the receiver left unread. Otherwise the statement would stay on a line of
// this row, no later id would match it, and the following rows would appear to have no lines. If
// the receiver read to the end, this makes no further step.
db::Hasil<void> BarisArkasBerjalan::selesai_baris() {
    TampilanBarisArkas a;
    while (berikut(a)) {
    }
    // berikut answers false both at the end of a row and on a failed read, so the failure has to
    // be picked up here.
    if (galat_) return std::unexpected(std::move(*galat_));
    return {};
}

db::Hasil<SaldoBuku> jelajahi_tampilan_buku(db::Koneksi& k, std::int64_t sumber_dana_id, std::string_view mulai,
                                            std::string_view selesai, const TerimaSaldo& awal,
                                            const TerimaTampilan& terima) {
    // Dates are compared as text, which is date order for year-month-day with fixed widths. Equal
    // dates pass and give a one-day book.
    if (!validasi::tanggal_sah(mulai) || !validasi::tanggal_sah(selesai) || mulai > selesai)
        return db::gagal_validasi("Rentang tanggal tidak sah.");
    LUMBIRA_AMBIL(sumber, anggaran::baca_sumber_dana(k, sumber_dana_id));

    // Opening balances: every earlier active row, whatever its year. Summed
    // wide so that the order of the rows cannot matter; only the result must
    // fit in 64 bits.
    SaldoBuku saldo;
    {
        __int128 tunai = sumber.saldo_awal_tunai;
        __int128 bank = sumber.saldo_awal_bank;
        LUMBIRA_AMBIL(st, k.siapkan(sql::SALDO_SEBELUM));
        // Takes only dates strictly before mulai; rows dated mulai itself belong to the walk
        // below, so no row is counted twice.
        st.ikat_semua(sumber_dana_id, mulai);
        for (;;) {
            LUMBIRA_AMBIL(ada, st.langkah());
            if (!ada) break;
            auto u = hitung_perubahan_saldo(st.lihat_teks(0), st.lihat_teks_opsional(1), st.i64(2));
            tunai += u.tunai;
            bank += u.bank;
        }
        if (!muat_i64(tunai) || !muat_i64(bank))
            return db::gagal_validasi("Saldo awal per " + std::string(mulai) + " melebihi batas hitungan.");
        saldo = {static_cast<std::int64_t>(tunai), static_cast<std::int64_t>(bank)};
    }
    // Called once the range, the fund and the opening sum have passed, and before any row. A later
    // failure can still follow, so receiving this is no sign that the book is complete.
    awal(saldo);

    // The lines come in book order too (date, then transaction id, then
    // position), so each row takes its own from the front of the second
    // statement, as its receiver writes them.
    LUMBIRA_AMBIL(arkas, k.siapkan(sql::BARIS_ARKAS_BUKU));
    // Bound with the same fund and dates as the row statement below. If the two ranges or sort
    // orders differed, a line whose row never comes would block the lines behind it.
    arkas.ikat_semua(sumber_dana_id, mulai, selesai);
    BarisArkasBerjalan garis(arkas);
    LUMBIRA_COBA(garis.mulai());

    LUMBIRA_AMBIL(st, k.siapkan(sql::BARIS));
    st.ikat_semua(sumber_dana_id, mulai, selesai);
    // One object serves all rows. Each pass assigns every column again, so a new field must be set
    // in the loop too or it would carry over from the previous row.
    TampilanBaris b;
    b.baris_arkas = &garis;
    for (;;) {
        LUMBIRA_AMBIL(ada, st.langkah());
        if (!ada) break;
        b.id = st.i64(0);
        b.tanggal = st.lihat_teks(1);
        b.jenis = st.lihat_teks(2);
        b.kas = st.lihat_teks_opsional(3);
        b.nominal = st.i64(4);
        b.no_bukti = st.lihat_teks_opsional(5);
        b.uraian = st.lihat_teks(6);
        b.kode_kegiatan = st.lihat_teks_opsional(7);
        b.nama_kegiatan = st.lihat_teks_opsional(8);
        b.kode_rekening = st.lihat_teks_opsional(9);
        b.nama_rekening = st.lihat_teks_opsional(10);
        b.jenis_pajak = st.lihat_teks_opsional(11);
        b.asal = st.lihat_teks(12);
        b.dibatalkan_pada = st.lihat_teks_opsional(13);
        b.alasan_batal = st.lihat_teks_opsional(14);
        b.ada_spj = st.i64(15) != 0;
        b.induk_id = st.i64_opsional(16);
        PerubahanSaldo u;
        if (!b.dibatalkan_pada) u = hitung_perubahan_saldo(b.jenis, b.kas, b.nominal);
        b.ubah_tunai = u.tunai;
        b.ubah_bank = u.bank;
        // Unlike the opening sum, each intermediate balance is handed out, so it must fit in 64
        // bits by itself. The builtin reports an overflow, where plain signed addition would be
        // undefined.
        if (__builtin_add_overflow(saldo.tunai, b.ubah_tunai, &saldo.tunai) ||
            __builtin_add_overflow(saldo.bank, b.ubah_bank, &saldo.bank))
            return db::gagal_validasi("Saldo berjalan melebihi batas hitungan pada transaksi " + std::to_string(b.id) +
                                      " tanggal " + std::string(b.tanggal) + ".");
        b.saldo_tunai = saldo.tunai;
        b.saldo_bank = saldo.bank;
        // These three steps belong together in this order: name the row, let the receiver read its
        // lines, then pass over the rest before the next row is stepped to.
        garis.untuk_baris(b.id);
        terima(b);
        LUMBIRA_COBA(garis.selesai_baris());
    }
    // For a range without rows this is still the opening balance.
    return saldo;
}

db::Hasil<SaldoBuku> jelajahi_buku_periode(db::Koneksi& k, std::int64_t sumber_dana_id, std::string_view mulai,
                                           std::string_view selesai, const TerimaSaldo& awal,
                                           const TerimaBaris& terima) {
    BarisBuku b;
    std::vector<BarisArkas> cadangan;  // line records kept with their buffers
    // An absent value has to clear the target, or the field would show what the previous row held.
    auto isi = [](std::optional<std::string>& ke, const std::optional<std::string_view>& dari) {
        if (dari)
            ke.emplace(*dari);
        else
            ke.reset();
    };
    return jelajahi_tampilan_buku(k, sumber_dana_id, mulai, selesai, awal, [&](const TampilanBaris& t) {
        b.id = t.id;
        b.tanggal.assign(t.tanggal);
        b.jenis.assign(t.jenis);
        isi(b.kas, t.kas);
        b.nominal = t.nominal;
        isi(b.no_bukti, t.no_bukti);
        b.uraian.assign(t.uraian);
        isi(b.kode_kegiatan, t.kode_kegiatan);
        isi(b.nama_kegiatan, t.nama_kegiatan);
        isi(b.kode_rekening, t.kode_rekening);
        isi(b.nama_rekening, t.nama_rekening);
        isi(b.jenis_pajak, t.jenis_pajak);
        b.asal.assign(t.asal);
        isi(b.dibatalkan_pada, t.dibatalkan_pada);
        isi(b.alasan_batal, t.alasan_batal);
        b.ada_spj = t.ada_spj;
        b.induk_id = t.induk_id;
        // The line records keep their buffers from row to row.
        std::size_t n = 0;
        TampilanBarisArkas a;
        while (t.baris_arkas->berikut(a)) {
            // n counts the records filled for this row. Existing ones are overwritten first, then
            // spares are taken back from cadangan, and only then is a new one made.
            if (n == b.baris_arkas.size()) {
                if (cadangan.empty()) {
                    b.baris_arkas.emplace_back();
                } else {
                    b.baris_arkas.push_back(std::move(cadangan.back()));
                    cadangan.pop_back();
                }
            }
            BarisArkas& x = b.baris_arkas[n++];
            // All five fields are overwritten, so a recycled record keeps nothing of its earlier
            // line.
            x.urutan = a.urutan;
            x.uraian.assign(a.uraian);
            x.nominal = a.nominal;
            isi(x.kode_kegiatan, a.kode_kegiatan);
            isi(x.kode_rekening, a.kode_rekening);
        }
        // Records beyond n still hold an earlier row's lines and must go before the receiver
        // looks. After a row with three lines, a row with one moves two records to cadangan, and a
        // following row with two takes one of them back.
        while (b.baris_arkas.size() > n) {
            cadangan.push_back(std::move(b.baris_arkas.back()));
            b.baris_arkas.pop_back();
        }
        b.ubah_tunai = t.ubah_tunai;
        b.ubah_bank = t.ubah_bank;
        b.saldo_tunai = t.saldo_tunai;
        b.saldo_bank = t.saldo_bank;
        terima(b);
    });
}

// Keeps the whole period in memory. push_back has to copy the row, since the walk refills the same
// object for the next one. On failure the partly filled buku is dropped and only the error is
// returned.
db::Hasil<BukuKas> susun_buku_periode(db::Koneksi& k, std::int64_t sumber_dana_id, std::string_view mulai,
                                      std::string_view selesai) {
    BukuKas buku;
    LUMBIRA_AMBIL(akhir, jelajahi_buku_periode(
                             k, sumber_dana_id, mulai, selesai,
                             [&](const SaldoBuku& s) {
                                 buku.saldo_awal_tunai = s.tunai;
                                 buku.saldo_awal_bank = s.bank;
                             },
                             [&](const BarisBuku& b) { buku.baris.push_back(b); }));
    buku.saldo_akhir_tunai = akhir.tunai;
    buku.saldo_akhir_bank = akhir.bank;
    return buku;
}

namespace {

bool jenis_pajak_dikenal(std::string_view j) {
    for (auto p : JENIS_PAJAK)
        if (p == j) return true;
    return false;
}

constexpr const char* TIDAK_DITEMUKAN = "Transaksi tidak ditemukan.";

}  // namespace

db::Hasil<std::int64_t> tulis_transaksi(db::Koneksi& k, const IsianTransaksi& data) {
    validasi::DaftarPesan pesan;
    const std::string_view jenis = data.jenis;
    // 1-4: kind, date, description, amount.
    validasi::periksa_pilihan(pesan, "Jenis transaksi", jenis, JENIS_TRANSAKSI);
    // Kept for the fund-year check further down, which needs a valid date to compare.
    const bool tanggal_benar = validasi::tanggal_sah(data.tanggal);
    if (!tanggal_benar) pesan.emplace_back("Tanggal bukan tanggal yang benar.");
    if (validasi::pangkas(data.uraian).empty()) pesan.emplace_back("Uraian wajib diisi.");
    if (data.nominal < 1)
        pesan.emplace_back("Nominal harus lebih dari 0.");
    else if (data.nominal > NOMINAL_MAKS)
        pesan.emplace_back("Nominal melebihi batas Rp " + pesan::format_rupiah(NOMINAL_MAKS) + ".");
    // 5. Cash account, compared exactly.
    if (jenis == "tarik_tunai" || jenis == "setor_tunai") {
        // The kind alone fixes both sides of a transfer, so naming an account is refused and kas
        // is stored empty.
        if (data.kas) pesan.emplace_back("Tarik/setor tunai tidak memilih kas.");
    } else if (jenis == "penerimaan_dana" || jenis == "bunga") {
        // A missing kas compares unequal to "bank", so leaving it out is refused as well.
        if (data.kas != "bank") pesan.emplace_back("Penerimaan dana & bunga selalu masuk ke bank.");
    } else if (data.kas != "tunai" && data.kas != "bank") {
        pesan.emplace_back("Pilih kas: tunai atau bank.");
    }
    // 6. Tax kind.
    const auto jenis_pajak = validasi::rapikan_teks_opsional(data.jenis_pajak);
    // A tax row needs one of the listed kinds; on any other row a tax kind is an error instead of
    // being dropped silently.
    if (jenis == "pungut_pajak" || jenis == "setor_pajak") {
        if (!jenis_pajak)
            pesan.emplace_back("Pilih jenis pajaknya (PPN, PPh 21, dst.).");
        else if (!jenis_pajak_dikenal(*jenis_pajak))
            validasi::periksa_pilihan(pesan, "Jenis pajak", *jenis_pajak, JENIS_PAJAK);
    } else if (jenis_pajak) {
        pesan.emplace_back("Jenis pajak hanya untuk transaksi pungut/setor pajak.");
    }
    // 7. Fund year; a missing fund fails alone.
    if (tanggal_benar) {
        LUMBIRA_AMBIL(sumber, anggaran::baca_sumber_dana(k, data.sumber_dana_id));
        // The first four characters are the year: "2025-03-14" fits a fund of 2025 and no other.
        // This ties a row to its fund's budget year on edits too.
        if (data.tanggal.substr(0, 4) != std::to_string(sumber.tahun))
            pesan.emplace_back("Tanggal harus di tahun anggaran " + std::to_string(sumber.tahun) + " (" + sumber.nama +
                               ").");
    }
    LUMBIRA_COBA(validasi::hasil_validasi(std::move(pesan)));

    // Opened only after the form checks have passed, so a rejected form writes nothing, new codes
    // included.
    LUMBIRA_AMBIL(trx, db::Transaksi::mulai(k));
    // 10-11. Codes; a new one is registered inside this transaction, so a
    // failed save leaves it behind neither.
    std::optional<std::string> kode_kegiatan;
    std::optional<std::string> kode_rekening;
    if (auto kk = validasi::rapikan_teks_opsional(data.kode_kegiatan)) {
        // The row stores the code returned here, not the text as typed.
        LUMBIRA_AMBIL(normal, kode::pastikan_kode_dikenal(k, kode::JenisKode::Kegiatan, *kk, data.nama_kegiatan));
        kode_kegiatan = std::move(normal);
    }
    if (auto kr = validasi::rapikan_teks_opsional(data.kode_rekening)) {
        LUMBIRA_AMBIL(normal, kode::pastikan_kode_dikenal(k, kode::JenisKode::Rekening, *kr, data.nama_rekening));
        kode_rekening = std::move(normal);
    }

    std::int64_t id = 0;
    if (data.id) {
        // 12. Edit.
        LUMBIRA_AMBIL(baca, k.siapkan("SELECT t.dibatalkan_pada IS NOT NULL, t.jenis, "
                                      "EXISTS (SELECT 1 FROM transaksi_spj s WHERE s.transaksi_id = t.id), "
                                      "t.asal, t.sumber_dana_id, "
                                      "EXISTS (SELECT 1 FROM transaksi p WHERE p.induk_id = t.id) "
                                      "FROM transaksi t WHERE t.id = ?1"));
        // Result columns: 0 cancelled, 1 kind, 2 has SPJ, 3 origin, 4 fund, 5 has linked rows.
        // They are read in the same transaction as the UPDATE, so the checks and the write see the
        // same state.
        baca.ikat_i64(1, *data.id);
        LUMBIRA_AMBIL(ada, baca.langkah());
        if (!ada) return db::gagal_validasi(TIDAK_DITEMUKAN);
        if (baca.i64(0) != 0) return db::gagal_validasi("Transaksi yang sudah dibatalkan tidak bisa diubah.");
        // With an SPJ filled in, the other fields can still be edited; only the kind is fixed.
        if (baca.i64(2) != 0 && baca.teks(1) != data.jenis)
            return db::gagal_validasi("Jenis transaksi tidak bisa diubah karena SPJ-nya sudah diisi.");
        // An imported row belongs to its fund's batch, month and closing
        // balances; a spending row with tax rows keeps them in its fund.
        const bool pindah = baca.i64(4) != data.sumber_dana_id;
        if (pindah && baca.teks(3) == "arkas")
            return db::gagal_validasi(
                "Transaksi dari ARKAS tidak bisa dipindah ke sumber dana lain. Batalkan import bulannya lalu "
                "import ulang ke sumber dana yang benar.");
        if (pindah && baca.i64(5) != 0)
            return db::gagal_validasi(
                "Transaksi ini punya baris pajak terkait, jadi tidak bisa dipindah ke sumber dana lain.");
        // asal, induk_id and the cancellation columns are not in the list, so an edit keeps a
        // row's origin and its link to a parent.
        LUMBIRA_AMBIL(ubah, k.siapkan("UPDATE transaksi SET sumber_dana_id = ?1, tanggal = ?2, jenis = ?3, kas = ?4, "
                                      "nominal = ?5, no_bukti = ?6, uraian = ?7, kode_kegiatan = ?8, "
                                      "kode_rekening = ?9, jenis_pajak = ?10, "
                                      "diubah_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') WHERE id = ?11"));
        ubah.ikat_semua(data.sumber_dana_id, data.tanggal, data.jenis, data.kas, data.nominal,
                        validasi::rapikan_teks_opsional(data.no_bukti), validasi::pangkas(data.uraian), kode_kegiatan,
                        kode_rekening, jenis_pajak, *data.id);
        LUMBIRA_COBA(ubah.jalankan());
        id = *data.id;
    } else {
        // 13. Create.
        LUMBIRA_AMBIL(tambah,
                      k.siapkan("INSERT INTO transaksi (sumber_dana_id, tanggal, jenis, kas, nominal, no_bukti, "
                                "uraian, kode_kegiatan, kode_rekening, jenis_pajak) "
                                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"));
        tambah.ikat_semua(data.sumber_dana_id, data.tanggal, data.jenis, data.kas, data.nominal,
                          validasi::rapikan_teks_opsional(data.no_bukti), validasi::pangkas(data.uraian), kode_kegiatan,
                          kode_rekening, jenis_pajak);
        LUMBIRA_COBA(tambah.jalankan());
        // Must be read straight after this insert, as another insert on the connection would
        // replace it.
        id = k.id_terakhir();
    }
    // The id is answered only once the commit has succeeded.
    LUMBIRA_COBA(trx.commit());
    return id;
}

// The left joins keep a row findable when it has no code or its code has no registered name; the
// name is then empty. Cancelled rows are returned too, with dibatalkan_pada set.
db::Hasil<DetailTransaksi> baca_transaksi(db::Koneksi& k, std::int64_t id) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT t.id, t.sumber_dana_id, s.tahun, t.tanggal, t.jenis, t.kas, t.nominal, "
                                "t.no_bukti, t.uraian, t.kode_kegiatan, kg.nama, t.kode_rekening, rk.nama, t.asal, "
                                "t.dibatalkan_pada, EXISTS (SELECT 1 FROM transaksi_spj x WHERE x.transaksi_id = t.id) "
                                "FROM transaksi t JOIN sumber_dana s ON s.id = t.sumber_dana_id "
                                "LEFT JOIN kegiatan kg ON kg.kode = t.kode_kegiatan "
                                "LEFT JOIN rekening rk ON rk.kode = t.kode_rekening WHERE t.id = ?1"));
    st.ikat_i64(1, id);
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) return db::gagal_validasi(TIDAK_DITEMUKAN);
    DetailTransaksi d;
    d.id = st.i64(0);
    d.sumber_dana_id = st.i64(1);
    d.tahun = st.i64(2);
    d.tanggal = st.teks(3);
    d.jenis = st.teks(4);
    d.kas = st.teks_opsional(5);
    d.nominal = st.i64(6);
    d.no_bukti = st.teks_opsional(7);
    d.uraian = st.teks(8);
    d.kode_kegiatan = st.teks_opsional(9);
    d.nama_kegiatan = st.teks_opsional(10);
    d.kode_rekening = st.teks_opsional(11);
    d.nama_rekening = st.teks_opsional(12);
    d.asal = st.teks(13);
    d.dibatalkan_pada = st.teks_opsional(14);
    d.ada_spj = st.i64(15) != 0;
    // Reuses the period reader with a range of one day. It loads the lines of all the fund's rows
    // on that date, and the row's own are then picked by id.
    LUMBIRA_AMBIL(peta, baca_baris_arkas_periode(k, d.sumber_dana_id, d.tanggal, d.tanggal));
    // No entry in the map means the row has no lines, and baris_arkas stays empty.
    if (auto it = peta.find(d.id); it != peta.end()) d.baris_arkas = std::move(it->second);
    return d;
}

db::Hasil<void> batalkan_baris_transaksi(db::Koneksi& k, std::int64_t id, std::string_view alasan) {
    std::string_view rapi = validasi::pangkas(alasan);
    if (rapi.empty()) return db::gagal_validasi("Alasan pembatalan wajib diisi.");
    {
        LUMBIRA_AMBIL(asal, k.siapkan("SELECT asal FROM transaksi WHERE id = ?1"));
        asal.ikat_i64(1, id);
        LUMBIRA_AMBIL(ada, asal.langkah());
        // Serves to give imported rows their own message. A missing row passes through here and is
        // answered by the change count after the UPDATE.
        if (ada && asal.teks(0) == "arkas")
            return db::gagal_validasi(
                "Transaksi dari ARKAS tidak bisa dibatalkan satu per satu. Batalkan import bulannya di halaman "
                "Import ARKAS.");
    }
    // The origin is tested again in the statement itself: an imported row
    // is never cancelled without the rest of its month.
    LUMBIRA_AMBIL(batal, k.siapkan("UPDATE transaksi SET dibatalkan_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now'), "
                                   "alasan_batal = ?2, diubah_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') "
                                   "WHERE id = ?1 AND dibatalkan_pada IS NULL AND asal = 'manual'"));
    // ?1 is the id and ?2 the trimmed reason, although ?2 comes first in the statement's text.
    batal.ikat_semua(id, rapi);
    LUMBIRA_COBA(batal.jalankan());
    // The WHERE clause also skips rows already cancelled, so a second attempt changes nothing,
    // keeps the first date and reason, and ends here.
    if (k.perubahan() == 0) return db::gagal_validasi("Transaksi tidak ditemukan atau sudah dibatalkan.");
    return {};
}

// Finds the rows whose induk_id points at the given transaction. An id without linked rows, or one
// that does not exist, gives an empty list and no error.
db::Hasil<std::vector<PajakTerkait>> daftar_pajak_terkait(db::Koneksi& k, std::int64_t transaksi_id) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT id, tanggal, jenis, jenis_pajak, nominal, uraian FROM transaksi "
                                "WHERE induk_id = ?1 AND dibatalkan_pada IS NULL ORDER BY tanggal, id"));
    st.ikat_i64(1, transaksi_id);
    std::vector<PajakTerkait> hasil;
    for (;;) {
        LUMBIRA_AMBIL(ada, st.langkah());
        if (!ada) break;
        hasil.push_back(PajakTerkait{st.i64(0), st.teks(1), st.teks(2), st.teks_opsional(3), st.i64(4), st.teks(5)});
    }
    return hasil;
}

}  // namespace lumbira::repo::transaksi
