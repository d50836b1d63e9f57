// The month-by-month ARKAS cash-book import: the preview checks against the books, the save
// of one batch with its source lines, the history and the cancellation of a month.
#include "repo/impor.hpp"

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "repo/anggaran.hpp"
#include "repo/kode.hpp"
#include "repo/pesan.hpp"
#include "repo/sekolah.hpp"
#include "repo/transaksi.hpp"
#include "repo/validasi.hpp"

namespace lumbira::repo::impor {

namespace {

using pesan::singkat_kata;
using pesan::cuplik;
using pesan::DaftarPesanTerbatas;
using pesan::format_rupiah;
using pesan::tambah_pesan_terbatas;
using pesan::tambah_pesan_terbatas_teks;
using transaksi::NOMINAL_MAKS;
using validasi::pangkas;

using Lebar = __int128;

// The array starts at index 0 for January, so a month number from 1 to 12 must lose one before it
// is used here. nama_bulan does that and checks the range first.
constexpr std::string_view BULAN[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                      "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};

// Only these kinds pass the row check. The rules on kas, tax and balance in the later row steps
// are written for them, so a new kind added here also needs a case in kas_sesuai_jenis and in the
// tax steps.
constexpr std::string_view DAPAT_DIIMPOR[] = {"penerimaan_dana", "belanja",     "tarik_tunai",
                                              "pungut_pajak",    "setor_pajak", "bunga"};


// A number made of blanks counts as absent, so the label, the duplicate check and the rule that
// spending needs a number all treat it like a missing one.
bool ada_nomor(const std::optional<std::string>& no) { return no && !pangkas(*no).empty(); }

// Names a row in messages by its date and number. Without a number the description stands in,
// quoted and shortened with a limit of 30, so that the user can still find the row in the file.
std::string label_baris(const UsulanTransaksi& u) {
    if (ada_nomor(u.no_bukti)) return cuplik(u.tanggal) + " " + cuplik(*u.no_bukti);
    return cuplik(u.tanggal) + " \"" + singkat_kata(u.uraian, 30) + "\"";
}

// Folds only A to Z. Bytes of multi-byte UTF-8 letters must match exactly, and the result does not
// depend on the locale. Sizes are compared first because std::equal with one end iterator would
// otherwise read past a shorter b.
bool sama_tanpa_huruf_besar(std::string_view a, std::string_view b) {
    auto kecil = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return kecil(x) == kecil(y); });
}

// Accepts just the lower-case spelling of the 64 hex digits. The look-up of an identical file
// binds this text as given, so one file must not have two spellings.
bool sidik_sah(std::string_view s) {
    return s.size() == 64 &&
           std::ranges::all_of(s, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The range is symmetric because a closing balance may be negative. Callers that forbid negative
// amounts test for that separately.
bool dalam_batas(std::int64_t n) { return n >= -NOMINAL_MAKS && n <= NOMINAL_MAKS; }

std::string gabung(const std::vector<std::string>& daftar, std::string_view pemisah) {
    std::string hasil;
    for (const auto& d : daftar) {
        if (!hasil.empty()) hasil += pemisah;
        hasil += d;
    }
    return hasil;
}

// Gives the form of a code that goes into the database, with a code that normalises to nothing
// becoming NULL. The registration check and the save both go through here, so the code that was
// looked up is the code that is stored.
std::optional<std::string> kode_tersimpan(const std::optional<std::string>& kode) {
    if (!kode) return std::nullopt;
    std::string normal = kode::normalkan_kode(*kode);
    if (normal.empty()) return std::nullopt;
    return normal;
}

// Takes the UTC time from SQLite, to the second, as text such as 2025-03-31T08:15:00Z. Having it
// as a value lets several statements write the identical time, which separate strftime calls could
// not promise.
db::Hasil<std::string> waktu_sekarang(db::Koneksi& k) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT strftime('%Y-%m-%dT%H:%M:%SZ', 'now')"));
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) return std::unexpected(db::GalatAplikasi(db::galat_tanpa_baris()));
    return st.teks(0);
}

// SQLite ends a transaction by itself after some failures (a full disk, an
// interrupted statement); writing on would commit each row alone.
db::Hasil<void> masih_dalam_transaksi(db::Koneksi& k) {
    if (k.dalam_transaksi()) return {};
    // Carries SQLite's generic error code and its own wording for a COMMIT outside a transaction,
    // so callers see the same failure as if the commit itself had been refused.
    return std::unexpected(db::GalatAplikasi(db::GalatSql{1, "cannot commit - no transaction is active"}));
}

// Without a hook, or with an empty one, this answers no error and the real look-up goes ahead. An
// answered error takes the place of that look-up's result.
std::optional<db::GalatAplikasi> tanya_bukti(const KaitanImpor* kaitan, std::string_view no) {
    if (kaitan && kaitan->cari_no_bukti) return kaitan->cari_no_bukti(no);
    return std::nullopt;
}

// What the preview's steps share: the file and the two capped lists its
// messages collect in.
struct Pemeriksaan {
    // Held by reference, so the caller's data must outlive the whole check. The views collected
    // while checking rows point into the same strings.
    const DataImpor& data;
    DaftarPesanTerbatas galat;
    DaftarPesanTerbatas peringatan;
};

// The file's month, named for the messages, and its first and last day.
struct BulanFile {
    std::string bulan;
    std::string tahun;
    std::string bulan_tahun;
    // Both days stay empty until isi_rentang_bulan has run. Steps that compare dates or query from
    // the first day must come after it.
    std::string hari_awal;
    std::string hari_akhir;
};

// 3.
db::Hasil<BulanFile> nama_bulan_file(const KepalaBku& kepala) {
    // This stops the preview at once instead of joining the list of messages, because the date
    // range, the sequence check and nearly every later message need a valid month.
    if (kepala.bulan < 1 || kepala.bulan > 12) return db::gagal_validasi("Bulan di file tidak sah.");
    BulanFile b;
    b.bulan = std::string(nama_bulan(kepala.bulan));
    b.tahun = std::to_string(kepala.tahun);
    b.bulan_tahun = b.bulan + " " + b.tahun;
    return b;
}

// 4.
void periksa_tahun(Pemeriksaan& p, const anggaran::SumberDana& sumber, const BulanFile& b) {
    if (p.data.kepala.tahun != sumber.tahun)
        tambah_pesan_terbatas(p.galat, "File ini BKU tahun " + b.tahun + ", sedangkan sumber dana \"" +
                                           cuplik(sumber.nama) + "\" untuk tahun " + std::to_string(sumber.tahun) +
                                           ".");
}

// 5-6.
void periksa_data_file(Pemeriksaan& p) {
    // A blank name and a malformed hash share one message. The hash is checked for its form only;
    // nothing here recomputes it from the file.
    if (pangkas(p.data.nama_file).empty() || !sidik_sah(p.data.sha256))
        tambah_pesan_terbatas_teks(p.galat, "Data file tidak lengkap (nama atau sidik file).");
    if (p.data.jumlah_baris < 0) tambah_pesan_terbatas_teks(p.galat, "Jumlah baris tidak sah.");
}

// 7.
void periksa_nama_sumber(Pemeriksaan& p, const anggaran::SumberDana& sumber) {
    const auto& di_file = p.data.kepala.sumber_dana;
    // A differing name is only a warning, since the fund chosen by the user decides where the rows
    // go. Letter case and blanks around the file's name are ignored: " bos reguler " matches a
    // fund stored as "BOS Reguler".
    if (!sama_tanpa_huruf_besar(sumber.nama, pangkas(di_file)))
        tambah_pesan_terbatas(p.peringatan, "Sumber dana di file \"" + cuplik(di_file) + "\", akan dicatat ke \"" +
                                                cuplik(sumber.nama) + "\". Pastikan sudah benar.");
}

// 8.
db::Hasil<void> isi_rentang_bulan(const KepalaBku& kepala, BulanFile& b) {
    LUMBIRA_AMBIL(rentang, transaksi::rentang_bulan(kepala.tahun, kepala.bulan));
    b.hari_awal = std::move(rentang.first);
    b.hari_akhir = std::move(rentang.second);
    return {};
}

// 9-10.
db::Hasil<void> periksa_urutan_bulan(db::Koneksi& k, Pemeriksaan& p, const BulanFile& b) {
    const auto& data = p.data;
    LUMBIRA_AMBIL(st, k.siapkan("SELECT nama_file FROM impor_batch WHERE sumber_dana_id = ?1 AND tahun = ?2 "
                                "AND bulan = ?3 AND dibatalkan_pada IS NULL"));
    st.ikat_semua(data.sumber_dana_id, data.kepala.tahun, data.kepala.bulan);
    LUMBIRA_AMBIL(ada, st.langkah());
    if (ada) {
        tambah_pesan_terbatas(p.galat, "BKU " + b.bulan_tahun + " sudah pernah diimport (file \"" + cuplik(st.teks(0)) +
                                           "\"). Batalkan import itu dulu bila ingin mengganti.");
        // Leaving here avoids a second, confusing message. With January and February imported and
        // February chosen again, the sequence check below would also ask for March.
        return {};
    }
    LUMBIRA_AMBIL(maks, k.siapkan("SELECT max(bulan) FROM impor_batch WHERE sumber_dana_id = ?1 AND "
                                  "tahun = ?2 AND dibatalkan_pada IS NULL"));
    maks.ikat_semua(data.sumber_dana_id, data.kepala.tahun);
    LUMBIRA_AMBIL(baris, maks.langkah());
    // max() over no rows still yields one row holding NULL, which means no active import this
    // year, so January is expected. With March as the latest active month, 3 + 1 makes April the
    // only month accepted.
    std::int64_t harap = baris && !maks.null(0) ? maks.i64(0) + 1 : 1;
    if (harap != data.kepala.bulan)
        tambah_pesan_terbatas(p.galat, "Import harus berurutan per bulan. Yang berikutnya: BKU " +
                                           std::string(nama_bulan(harap)) + " " + b.tahun + ".");
    return {};
}

// 11. In any fund.
db::Hasil<void> periksa_file_sama(db::Koneksi& k, Pemeriksaan& p) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT bulan, tahun FROM impor_batch WHERE sha256_file = ?1 AND "
                                "dibatalkan_pada IS NULL"));
    // Cancelled batches are left out, so the same file can be imported again once its earlier
    // import has been cancelled.
    st.ikat_teks(1, p.data.sha256);
    LUMBIRA_AMBIL(ada, st.langkah());
    if (ada)
        tambah_pesan_terbatas(p.galat, "File yang sama persis sudah diimport sebagai BKU " +
                                           std::string(nama_bulan(st.i64(0))) + " " + std::to_string(st.i64(1)) + ".");
    return {};
}

// 12. From the first day on, with no upper bound.
db::Hasil<void> periksa_transaksi_tercatat(db::Koneksi& k, Pemeriksaan& p, const BulanFile& b) {
    using Isi = std::tuple<std::string_view, std::int64_t, std::optional<std::string_view>>;
    // The key is made of views and copies no text. Those in the set point into the file's data,
    // while the one built for a look-up borrows local strings and lives only for that call. A
    // missing number differs from an empty one.
    auto isi = [](std::string_view tanggal, std::int64_t nominal, const std::optional<std::string>& no) {
        return Isi{tanggal, nominal, no ? std::optional<std::string_view>(*no) : std::nullopt};
    };
    std::set<Isi> isi_file;
    for (const auto& u : p.data.transaksi) isi_file.insert(isi(u.tanggal, u.nominal, u.no_bukti));
    // The query's columns are read by position: date, number, description, amount. A change to its
    // select list must be matched in the loop below.
    LUMBIRA_AMBIL(st, k.siapkan(sql::TERCATAT_SEJAK));
    st.ikat_semua(p.data.sumber_dana_id, b.hari_awal);
    std::int64_t n = 0;
    std::vector<std::string> contoh;
    for (;;) {
        LUMBIRA_AMBIL(ada, st.langkah());
        if (!ada) break;
        // Rows past the fifth are still stepped through so that the total is right, but they add
        // no text. With 7 recorded rows the message says 7, shows five examples and ends in an
        // ellipsis.
        if (++n > 5) continue;
        std::string tgl = st.teks(0);
        auto no = st.teks_opsional(1);
        std::int64_t nominal = st.i64(3);
        std::string teks = tgl + " " + (no ? cuplik(*no) + " " : std::string()) + singkat_kata(st.teks(2), 40) +
                           " Rp " + format_rupiah(nominal);
        // The mark tells the user that date, amount and number all equal a row of the file, so the
        // entry was probably typed in by hand before the import. Unmarked rows block the import
        // just the same.
        if (isi_file.contains(isi(tgl, nominal, no))) teks += " (sama dengan isi file)";
        contoh.push_back(std::move(teks));
    }
    if (n > 0)
        tambah_pesan_terbatas(p.galat, "Sudah ada " + std::to_string(n) + " transaksi tercatat mulai " + b.bulan_tahun +
                                           ": " + gabung(contoh, "; ") + (n > 5 ? "; \xE2\x80\xA6" : "") +
                                           ". Batalkan dulu transaksi itu supaya tidak dobel.");
    return {};
}

// 13.
db::Hasil<Saldo> saldo_awal_buku(db::Koneksi& k, const DataImpor& data, const BulanFile& b) {
    // Walks the book over the first day alone and keeps just the balance handed to the first
    // callback; the rows themselves are dropped. This is the book's side of the comparison with
    // the file's opening balance.
    transaksi::SaldoBuku awal;
    LUMBIRA_COBA(transaksi::jelajahi_buku_periode(
        k, data.sumber_dana_id, b.hari_awal, b.hari_awal, [&](const transaksi::SaldoBuku& s) { awal = s; },
        [](const transaksi::BarisBuku&) {}));
    return Saldo{awal.bank, awal.tunai};
}

// 14.
db::Hasil<bool> boleh_isi_saldo_awal_tahun(db::Koneksi& k, const DataImpor& data, const anggaran::SumberDana& sumber) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT EXISTS (SELECT 1 FROM transaksi WHERE sumber_dana_id = ?1 AND "
                                "dibatalkan_pada IS NULL)"));
    st.ikat_i64(1, data.sumber_dana_id);
    LUMBIRA_AMBIL(ada, st.langkah());
    const bool ada_transaksi = ada && st.i64(0) != 0;
    // Filling is offered only for a January file into a fund with no active transaction and both
    // opening balances at 0, so it can never overwrite a balance or shift an existing book. A file
    // that opens at 0 and 0 has nothing to fill in.
    return data.kepala.bulan == 1 && !ada_transaksi && sumber.saldo_awal_bank == 0 && sumber.saldo_awal_tunai == 0 &&
           (data.saldo_awal.bank != 0 || data.saldo_awal.tunai != 0);
}

// 15.
void periksa_saldo_file(Pemeriksaan& p, const PratinjauImpor& hasil, const BulanFile& b) {
    const auto& data = p.data;
    const Saldo& sa = data.saldo_awal;
    // The branches exclude each other, so one bad opening balance gives one message. As negatives
    // are taken first, the limit test after it can only meet amounts that are too large.
    if (sa.bank < 0 || sa.tunai < 0) {
        tambah_pesan_terbatas_teks(p.galat, "Saldo awal di file negatif.");
    } else if (!dalam_batas(sa.bank) || !dalam_batas(sa.tunai)) {
        tambah_pesan_terbatas(p.galat, "Saldo awal di file melebihi batas Rp " + format_rupiah(NOMINAL_MAKS) + ".");
    } else if (sa != hasil.saldo_awal_db && !(data.isi_saldo_awal_tahun && hasil.boleh_isi_saldo_awal_tahun)) {
        // Reached when file and books differ and the difference is not excused. The excuse needs
        // both the user's request and the permission worked out earlier; the request alone is not
        // enough. For month 4 the message refers to the closing balance of Maret, for month 1 to
        // the year's opening balance.
        std::string acuan = data.kepala.bulan == 1
                                ? std::string("saldo awal tahun")
                                : "saldo akhir " + std::string(nama_bulan(data.kepala.bulan - 1)) + " di Lumbira";
        tambah_pesan_terbatas(p.galat,
                              "Saldo awal " + b.bulan + " di file (bank Rp " + format_rupiah(sa.bank) + ", tunai Rp " +
                                  format_rupiah(sa.tunai) + ") tidak sama dengan " + acuan + " (bank Rp " +
                                  format_rupiah(hasil.saldo_awal_db.bank) + ", tunai Rp " +
                                  format_rupiah(hasil.saldo_awal_db.tunai) + ")." +
                                  (hasil.boleh_isi_saldo_awal_tahun
                                       ? " Saldo awal tahun di Lumbira masih 0 \xE2\x80\x94 bisa diisi dari file ini."
                                       : ""));
    }
    // Only the size is checked here. Whether the closing balance agrees with the rows is settled
    // after they have been summed.
    if (!dalam_batas(data.saldo_akhir.bank) || !dalam_batas(data.saldo_akhir.tunai))
        tambah_pesan_terbatas(p.galat, "Saldo akhir di file melebihi batas Rp " + format_rupiah(NOMINAL_MAKS) + ".");
}

// What step 17 carries from row to row and hands to steps 18-20. The
// running balance is wide (16): no row, however absurd, wraps it.
struct JejakBaris {
    Lebar bank = 0;
    Lebar tunai = 0;
    // These views point into the file's data, as do the keys and pointers of the map below, so the
    // struct must not outlive that data, nor may the rows be moved meanwhile.
    std::unordered_set<std::string_view> kunci_dipakai;
    std::unordered_map<std::string_view, const std::optional<std::string>*> belanja;  // kunci -> its kas
    std::set<std::string> nomor;
    std::set<std::string> kode_kegiatan;
    std::set<std::string> kode_rekening;
};

using TambahGalat = std::function<void(std::string_view)>;

// Row step 6.
bool kas_sesuai_jenis(const UsulanTransaksi& u) {
    // An absent kas compares unequal to any text, so it fails wherever "bank" or "tunai" is
    // required. A cash withdrawal is the opposite case and must leave it empty.
    if (u.jenis == "penerimaan_dana" || u.jenis == "bunga") return u.kas == "bank";
    if (u.jenis == "tarik_tunai") return !u.kas;
    return u.kas == "bank" || u.kas == "tunai";
}

// Row step 7.
void periksa_jenis_pajak(const UsulanTransaksi& u, bool pajak, const TambahGalat& tambah) {
    // The order matters: the last branch reads the tax type and is reached only when the row is a
    // tax row and the type is present.
    if (!pajak && u.jenis_pajak) {
        tambah("jenis pajak hanya untuk baris pajak.");
    } else if (pajak && !u.jenis_pajak) {
        tambah("jenis pajak tidak terbaca.");
    } else if (pajak && std::ranges::find(transaksi::JENIS_PAJAK, std::string_view(*u.jenis_pajak)) ==
                            std::end(transaksi::JENIS_PAJAK)) {
        tambah("jenis pajak \"" + cuplik(*u.jenis_pajak) + "\" tidak dikenal.");
    }
}

// Row step 8. Taxes collected at the end of a month are paid over in the
// next: such a deposit has no spending row in this file.
void periksa_kaitan_pajak(Pemeriksaan& p, const JejakBaris& j, const UsulanTransaksi& u, bool pajak,
                          const std::string& label, const TambahGalat& tambah) {
    if (!pajak && u.induk_kunci) {
        tambah("kaitan pajak hanya untuk baris pajak.");
    } else if (pajak && !u.induk_kunci) {
        if (u.jenis == "setor_pajak")
            tambah_pesan_terbatas(p.peringatan, label +
                                                    ": setor pajak tanpa pungutan di file ini (mis. pajak bulan "
                                                    "lalu), dicatat tanpa kaitan ke bukti belanja.");
        else
            tambah("pajak tidak terkait ke bukti belanja.");
    } else if (pajak) {
        // The map holds only spending rows that came earlier in the file, so a tax row placed
        // before its spending is reported as not found. The tax must also use the same kas: a tax
        // from the bank on spending paid in cash is refused.
        auto induk = j.belanja.find(*u.induk_kunci);
        if (induk == j.belanja.end())
            tambah("bukti belanja yang dipajaki tidak ditemukan.");
        else if (*induk->second != u.kas)
            tambah("kas pajak berbeda dengan kas belanjanya.");
    }
}

// Row steps 9-10.
void periksa_nomor_bukti(JejakBaris& j, const UsulanTransaksi& u, bool adalah_belanja, const TambahGalat& tambah) {
    if (ada_nomor(u.no_bukti)) {
        std::string no(pangkas(*u.no_bukti));
        // Every kind of row records its number, but only spending objects to a repeat. A spending
        // row and then its tax may both carry BK01; a second spending row with BK01 is reported.
        // The collected set is later checked against the books.
        bool baru = j.nomor.insert(no).second;
        if (adalah_belanja && !baru) tambah("No. Bukti " + no + " muncul dua kali di file.");
    } else if (adalah_belanja) {
        tambah("belanja tanpa No. Bukti.");
    }
    // Looks only at whether both codes are given. Whether they are registered is checked once for
    // the whole file, after all rows.
    if (adalah_belanja && (!u.kode_kegiatan || !u.kode_rekening)) tambah("belanja tanpa kode kegiatan/rekening.");
}

// Row step 11, summed wide.
void periksa_baris_asli(const UsulanTransaksi& u, const TambahGalat& tambah) {
    // An empty list also leaves the sum at 0, so a row with a positive amount then gets the
    // message about the sum as well.
    if (u.baris.empty()) tambah("baris asli BKU kosong.");
    Lebar jumlah = 0;
    for (const auto& b : u.baris) jumlah += b.nominal;
    if (jumlah != u.nominal) tambah("jumlah per baris tidak sama dengan nominal.");
    for (std::size_t i = 0; i < u.baris.size(); ++i) {
        const auto& b = u.baris[i];
        // Source lines must be numbered 1, 2, 3 without gaps, in the order they are listed. A line
        // that breaks several of these conditions still gives a single message, naming its
        // position.
        if (b.urutan != static_cast<std::int64_t>(i + 1) || b.nominal < 1 || b.nominal > NOMINAL_MAKS ||
            pangkas(b.uraian).empty() || b.halaman < 1)
            tambah("baris ke-" + std::to_string(i + 1) + " tidak sah.");
    }
}

// Row step 12, for step 20.
void kumpulkan_kode(JejakBaris& j, const UsulanTransaksi& u) {
    auto kumpulkan = [](std::set<std::string>& ke, const std::optional<std::string>& kode) {
        // Codes of the row and of its source lines land in the same sets, already in their stored
        // form. A code used by hundreds of rows is therefore looked up once and named once.
        if (auto normal = kode_tersimpan(kode)) ke.insert(std::move(*normal));
    };
    kumpulkan(j.kode_kegiatan, u.kode_kegiatan);
    kumpulkan(j.kode_rekening, u.kode_rekening);
    for (const auto& b : u.baris) {
        kumpulkan(j.kode_kegiatan, b.kode_kegiatan);
        kumpulkan(j.kode_rekening, b.kode_rekening);
    }
}

// 17, one row: steps 1-5 of the row inline, the rest in the functions above.
void periksa_satu_baris(Pemeriksaan& p, JejakBaris& j, const UsulanTransaksi& u, const BulanFile& b) {
    const std::string label = label_baris(u);
    // Puts the row's label in front of each message. It captures locals by reference, so it may be
    // used only during this call.
    const TambahGalat tambah = [&](std::string_view akhir) {
        tambah_pesan_terbatas(p.galat, label + ": " + std::string(akhir));
    };
    // A repeated key is reported but the row is still checked in full, so the user sees its other
    // errors in the same pass.
    if (!j.kunci_dipakai.insert(u.kunci).second) tambah("data ganda.");
    // The form is tested first because the comparison is on text, which follows the calendar only
    // for dates written as YYYY-MM-DD.
    if (!validasi::tanggal_sah(u.tanggal) || u.tanggal < b.hari_awal || u.tanggal > b.hari_akhir)
        tambah("tanggal di luar " + b.bulan_tahun + ".");
    if (std::ranges::find(DAPAT_DIIMPOR, std::string_view(u.jenis)) == std::end(DAPAT_DIIMPOR)) {
        tambah("jenis \"" + cuplik(u.jenis) + "\" tidak bisa diimport.");
        // None of the later rules fit an unknown kind. Its amount is left out of the running
        // balance, so the closing balance may be reported as different too, and its number and
        // codes are not looked up.
        return;
    }
    const bool pajak = u.jenis == "pungut_pajak" || u.jenis == "setor_pajak";
    const bool adalah_belanja = u.jenis == "belanja";
    if (u.nominal < 1)
        tambah("nominal harus lebih dari 0.");
    else if (u.nominal > NOMINAL_MAKS)
        tambah("nominal melebihi batas Rp " + format_rupiah(NOMINAL_MAKS) + ".");
    if (pangkas(u.uraian).empty()) tambah("uraian kosong.");
    if (!kas_sesuai_jenis(u)) tambah("kas tunai/bank tidak sesuai jenisnya.");
    periksa_jenis_pajak(u, pajak, tambah);
    periksa_kaitan_pajak(p, j, u, pajak, label, tambah);
    periksa_nomor_bukti(j, u, adalah_belanja, tambah);
    periksa_baris_asli(u, tambah);
    kumpulkan_kode(j, u);
    // 13-14. Balance, then the spending row may be named by later taxes.
    auto ubah = transaksi::hitung_perubahan_saldo(u.jenis, u.kas, u.nominal);
    j.bank += ubah.bank;
    j.tunai += ubah.tunai;
    // Recorded last, so that a row cannot name itself as the spending it belongs to. A spending
    // row with errors is recorded as well, which spares its taxes a misleading message that it was
    // not found.
    if (adalah_belanja) j.belanja[u.kunci] = &u.kas;
}

// 16-17.
JejakBaris periksa_baris(Pemeriksaan& p, const BulanFile& b) {
    JejakBaris j;
    // The sum starts from the file's own opening balance, not from the books. The closing check
    // thus tests the file against itself, and a difference with the books is reported only once,
    // by the earlier step.
    j.bank = p.data.saldo_awal.bank;
    j.tunai = p.data.saldo_awal.tunai;
    for (const auto& u : p.data.transaksi) periksa_satu_baris(p, j, u, b);
    return j;
}

// 18.
void periksa_saldo_akhir(Pemeriksaan& p, const JejakBaris& j) {
    const Saldo& akhir = p.data.saldo_akhir;
    if (j.bank != akhir.bank || j.tunai != akhir.tunai)
        tambah_pesan_terbatas(p.galat, "Saldo akhir hasil hitung (bank Rp " + pesan::format_rupiah_lebar(j.bank) +
                                           ", tunai Rp " + pesan::format_rupiah_lebar(j.tunai) +
                                           ") tidak sama dengan penutupan BKU (bank Rp " + format_rupiah(akhir.bank) +
                                           ", tunai Rp " + format_rupiah(akhir.tunai) + ").");
}

// 19. A failed look-up fails the preview: counting the number as unused
// would let a duplicate through.
db::Hasil<void> periksa_nomor_dipakai(db::Koneksi& k, Pemeriksaan& p, const std::set<std::string>& nomor,
                                      const KaitanImpor* kaitan) {
    // Besides saving a query, this means a file without any numbers never reaches the hook.
    if (nomor.empty()) return {};
    LUMBIRA_AMBIL(cek, k.siapkan(sql::BUKTI_DIPAKAI));
    std::vector<std::string> dipakai;
    for (const auto& no : nomor) {  // std::set: already in byte order
        if (auto g = tanya_bukti(kaitan, no)) return std::unexpected(std::move(*g));
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // reset must come before the values of the next number.
        cek.reset();
        cek.ikat_semua(p.data.sumber_dana_id, no);
        LUMBIRA_AMBIL(ada, cek.langkah());
        if (ada && cek.i64(0) != 0) dipakai.push_back(cuplik(no));
    }
    if (!dipakai.empty())
        tambah_pesan_terbatas(p.galat,
                              "No. Bukti sudah dipakai transaksi lain di Lumbira: " + gabung(dipakai, ", ") + ".");
    return {};
}

// 20. The import never adds any.
db::Hasil<void> periksa_kode_terdaftar(db::Koneksi& k, Pemeriksaan& p, const JejakBaris& j) {
    for (auto jenis : {kode::JenisKode::Kegiatan, kode::JenisKode::Rekening}) {
        const auto& kumpulan = jenis == kode::JenisKode::Kegiatan ? j.kode_kegiatan : j.kode_rekening;
        if (kumpulan.empty()) continue;
        LUMBIRA_AMBIL(cek, kode::siapkan_cek_kode(k, jenis));
        std::vector<std::string> hilang;
        for (const auto& kd : kumpulan) {
            bool ada = false;
            // A code with a malformed shape is never asked of the table; it counts as missing and
            // appears in the same message as unregistered ones.
            if (kode::kode_bertitik_sah(kd)) {
                LUMBIRA_AMBIL(di_tabel, kode::kode_ada(cek, kd));
                ada = di_tabel;
            }
            if (!ada) hilang.push_back(cuplik(kd));
        }
        if (!hilang.empty())
            tambah_pesan_terbatas(p.galat, "Kode " + std::string(kode::kata_jenis(jenis)) +
                                               " belum ada di Lumbira: " + gabung(hilang, ", ") +
                                               ". Tambahkan dulu lewat form transaksi atau hubungi Rekanta.");
    }
    return {};
}

}  // namespace

std::string_view nama_bulan(std::int64_t bulan) {
    // Out-of-range months give an empty text instead of reading outside the array, so callers may
    // pass a number taken from the database.
    if (bulan < 1 || bulan > 12) return {};
    return BULAN[bulan - 1];
}

// Findings the user can act on are collected in the two lists and the check goes on, while a
// failed query or an unusable month ends it with an error. It writes nothing itself. The order
// matters: the date range precedes the queries that use it, the book's balance precedes the
// opening check, and the rows precede the checks on balance, numbers and codes.
db::Hasil<PratinjauImpor> periksa_impor_bku(db::Koneksi& k, const DataImpor& data, const KaitanImpor* kaitan) {
    Pemeriksaan p{data, {}, {}};
    PratinjauImpor hasil;
    LUMBIRA_COBA(sekolah::periksa_sekolah_file(k, p.galat, "BKU", data.kepala.nama_sekolah, data.kepala.npsn));
    LUMBIRA_AMBIL(sumber, anggaran::baca_sumber_dana(k, data.sumber_dana_id));
    LUMBIRA_AMBIL(bulan, nama_bulan_file(data.kepala));
    periksa_tahun(p, sumber, bulan);
    periksa_data_file(p);
    periksa_nama_sumber(p, sumber);
    LUMBIRA_COBA(isi_rentang_bulan(data.kepala, bulan));
    LUMBIRA_COBA(periksa_urutan_bulan(k, p, bulan));
    LUMBIRA_COBA(periksa_file_sama(k, p));
    LUMBIRA_COBA(periksa_transaksi_tercatat(k, p, bulan));
    LUMBIRA_AMBIL(saldo_db, saldo_awal_buku(k, data, bulan));
    hasil.saldo_awal_db = saldo_db;
    LUMBIRA_AMBIL(boleh_isi, boleh_isi_saldo_awal_tahun(k, data, sumber));
    hasil.boleh_isi_saldo_awal_tahun = boleh_isi;
    periksa_saldo_file(p, hasil, bulan);
    const JejakBaris jejak = periksa_baris(p, bulan);
    periksa_saldo_akhir(p, jejak);
    LUMBIRA_COBA(periksa_nomor_dipakai(k, p, jejak.nomor, kaitan));
    LUMBIRA_COBA(periksa_kode_terdaftar(k, p, jejak));
    hasil.galat = pesan::tutup_daftar_pesan(std::move(p.galat));
    hasil.peringatan = pesan::tutup_daftar_pesan(std::move(p.peringatan));
    return hasil;
}

// Runs the whole preview again inside the transaction, so the decision rests on the books as they
// are at the save and not on what the user saw earlier. Any error message stops the save; warnings
// do not. Each early return leaves the transaction uncommitted.
db::Hasil<std::int64_t> tulis_impor(db::Koneksi& k, const DataImpor& data, const KaitanImpor* kaitan) {
    LUMBIRA_AMBIL(trx, db::Transaksi::mulai(k));
    LUMBIRA_AMBIL(pratinjau, periksa_impor_bku(k, data, kaitan));
    if (!pratinjau.galat.empty()) return db::gagal_validasi(gabung(pratinjau.galat, "\n"));
    LUMBIRA_COBA(masih_dalam_transaksi(k));

    // Uses the very condition under which the preview excused a differing opening balance. Without
    // this update the rows would be saved on top of a year's opening balance of 0 and every
    // balance in the book would be off by the file's amount.
    if (data.isi_saldo_awal_tahun && pratinjau.boleh_isi_saldo_awal_tahun) {
        LUMBIRA_AMBIL(st, k.siapkan("UPDATE sumber_dana SET saldo_awal_bank = ?2, saldo_awal_tunai = ?3, "
                                    "diubah_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') WHERE id = ?1"));
        st.ikat_semua(data.sumber_dana_id, data.saldo_awal.bank, data.saldo_awal.tunai);
        LUMBIRA_COBA(st.jalankan());
    }
    std::int64_t batch = 0;
    {
        // The batch goes in before its rows because each of them stores the batch's id.
        LUMBIRA_AMBIL(st, k.siapkan(sql::TAMBAH_BATCH));
        st.ikat_semua(data.sumber_dana_id, data.kepala.tahun, data.kepala.bulan, pangkas(data.nama_file), data.sha256,
                      data.jumlah_baris, data.saldo_akhir.bank, data.saldo_akhir.tunai);
        LUMBIRA_COBA(st.jalankan());
        batch = k.id_terakhir();
    }
    LUMBIRA_AMBIL(baris_st, k.siapkan(sql::TAMBAH_TRANSAKSI));
    LUMBIRA_AMBIL(asli_st, k.siapkan(sql::TAMBAH_BARIS));
    // Maps a row's key in the file to the id it received. Rows are saved in file order, and the
    // preview has already required a spending row to precede its taxes, so the parent's id is
    // known by the time a tax needs it.
    std::unordered_map<std::string_view, std::int64_t> id_kunci;
    id_kunci.reserve(data.transaksi.size());
    for (std::size_t i = 0; i < data.transaksi.size(); ++i) {
        const auto& u = data.transaksi[i];
        // Stays empty for rows that name no parent, such as a deposit of last month's tax, and is
        // then stored as NULL.
        std::optional<std::int64_t> induk;
        if (u.induk_kunci)
            if (auto it = id_kunci.find(*u.induk_kunci); it != id_kunci.end()) induk = it->second;
        baris_st.reset();
        baris_st.ikat_semua(data.sumber_dana_id, u.tanggal, u.jenis, u.kas, u.nominal,
                            validasi::rapikan_teks_opsional(u.no_bukti), pangkas(u.uraian),
                            kode_tersimpan(u.kode_kegiatan), kode_tersimpan(u.kode_rekening), u.jenis_pajak, induk,
                            batch);
        LUMBIRA_COBA(baris_st.jalankan());
        // Must be read before the source lines are inserted, since each of those inserts changes
        // the last id. They all refer to this value, as do later tax rows through the map.
        const std::int64_t id = k.id_terakhir();
        id_kunci[u.kunci] = id;
        for (const auto& b : u.baris) {
            asli_st.reset();
            asli_st.ikat_semua(id, b.urutan, pangkas(b.uraian), b.nominal, kode_tersimpan(b.kode_kegiatan),
                               kode_tersimpan(b.kode_rekening), b.halaman);
            LUMBIRA_COBA(asli_st.jalankan());
        }
        // The hook gets the zero-based position of the row after the row and its source lines are
        // in. An error from it leaves with the transaction uncommitted, just like a failing
        // insert.
        if (kaitan && kaitan->setelah_baris)
            if (auto g = kaitan->setelah_baris(i)) return std::unexpected(std::move(*g));
    }
    LUMBIRA_COBA(masih_dalam_transaksi(k));
    LUMBIRA_COBA(trx.commit());
    return batch;
}

// A batch's rows are saved under the batch's fund and an edit can never move
// an imported row to another fund, so counting within the fund finds them
// all; it reads one year's rows through the fund's date index instead of
// every row of every year.
db::Hasil<std::vector<ImporBatch>> daftar_batch_impor(db::Koneksi& k, std::int64_t sumber_dana_id) {
    // The left join keeps batches without rows and shows 0 for them. The count includes cancelled
    // transactions, so a cancelled month still shows how many rows it brought in.
    LUMBIRA_AMBIL(st, k.siapkan("SELECT b.id, b.tahun, b.bulan, b.nama_file, b.jumlah_baris, coalesce(c.n, 0), "
                                "b.saldo_akhir_bank, b.saldo_akhir_tunai, b.dibuat_pada, b.dibatalkan_pada, "
                                "b.alasan_batal FROM impor_batch b LEFT JOIN (SELECT impor_batch_id AS id, "
                                "count(*) AS n FROM transaksi WHERE sumber_dana_id = ?1 AND "
                                "impor_batch_id IS NOT NULL GROUP BY impor_batch_id) c ON c.id = b.id "
                                "WHERE b.sumber_dana_id = ?1 ORDER BY b.tahun, b.bulan, b.id"));
    st.ikat_i64(1, sumber_dana_id);
    std::vector<ImporBatch> hasil;
    for (;;) {
        LUMBIRA_AMBIL(ada, st.langkah());
        if (!ada) break;
        // Filled by position, so the order of the select list and that of the struct's fields must
        // change together.
        hasil.push_back(ImporBatch{st.i64(0), st.i64(1), st.i64(2), st.teks(3), st.i64(4), st.i64(5), st.i64(6),
                                   st.i64(7), st.teks(8), st.teks_opsional(9), st.teks_opsional(10)});
    }
    return hasil;
}

// Every reason to refuse is tested before the first update, inside the same transaction, so the
// state that was checked is the state that is changed. Rows are marked as cancelled, never
// deleted.
db::Hasil<void> batalkan_batch_impor(db::Koneksi& k, std::int64_t id, std::string_view alasan) {
    const std::string_view rapi = pangkas(alasan);
    if (rapi.empty()) return db::gagal_validasi("Alasan pembatalan wajib diisi.");
    LUMBIRA_AMBIL(trx, db::Transaksi::mulai(k));
    std::int64_t sumber = 0, tahun = 0, bulan = 0;
    {
        LUMBIRA_AMBIL(st, k.siapkan("SELECT sumber_dana_id, tahun, bulan, dibatalkan_pada FROM impor_batch "
                                    "WHERE id = ?1"));
        st.ikat_i64(1, id);
        LUMBIRA_AMBIL(ada, st.langkah());
        // A batch that does not exist and one already cancelled share one message. Refusing the
        // second case keeps its first time and reason from being overwritten.
        if (!ada || !st.null(3)) return db::gagal_validasi("Import tidak ditemukan atau sudah dibatalkan.");
        sumber = st.i64(0);
        tahun = st.i64(1);
        bulan = st.i64(2);
    }
    {
        // Months can only be taken back from the end, which keeps the active months free of gaps;
        // the import relies on that when it expects the latest month plus one. Cancelling March
        // while April and May are active names May, the one to cancel first.
        LUMBIRA_AMBIL(st, k.siapkan("SELECT max(bulan) FROM impor_batch WHERE sumber_dana_id = ?1 AND tahun = ?2 "
                                    "AND bulan > ?3 AND dibatalkan_pada IS NULL"));
        st.ikat_semua(sumber, tahun, bulan);
        LUMBIRA_AMBIL(ada, st.langkah());
        if (ada && !st.null(0))
            return db::gagal_validasi("Batalkan dulu import BKU " + std::string(nama_bulan(st.i64(0))) + " " +
                                      std::to_string(tahun) +
                                      ". Import hanya bisa dibatalkan mulai dari bulan terakhir.");
    }
    {
        // Looks only at active rows that have an entry in transaksi_spj. One of them is enough to
        // refuse the whole month, and all are listed so that the user can deal with them in one
        // go.
        LUMBIRA_AMBIL(st, k.siapkan("SELECT t.no_bukti, t.tanggal FROM transaksi t WHERE t.impor_batch_id = ?1 AND "
                                    "t.dibatalkan_pada IS NULL AND EXISTS (SELECT 1 FROM transaksi_spj s "
                                    "WHERE s.transaksi_id = t.id) ORDER BY t.tanggal, t.id"));
        st.ikat_i64(1, id);
        std::vector<std::string> ber_spj;
        for (;;) {
            LUMBIRA_AMBIL(ada, st.langkah());
            if (!ada) break;
            // A row without a number is listed by its date, so that it does not leave an empty
            // place in the message.
            ber_spj.push_back(st.null(0) ? st.teks(1) : st.teks(0));
        }
        if (!ber_spj.empty())
            return db::gagal_validasi(
                "Import tidak bisa dibatalkan karena SPJ sudah dilengkapi untuk: " + gabung(ber_spj, ", ") + ".");
    }
    // One time for the month's rows and the batch.
    LUMBIRA_AMBIL(waktu, waktu_sekarang(k));
    {
        // Rows cancelled one by one before now keep their own time and reason, because only those
        // still active are touched. The others get a reason that names the import, such as "Import
        // BKU Maret 2025 dibatalkan: salah file".
        LUMBIRA_AMBIL(st, k.siapkan("UPDATE transaksi SET dibatalkan_pada = ?2, diubah_pada = ?2, alasan_batal = ?3 "
                                    "WHERE impor_batch_id = ?1 AND dibatalkan_pada IS NULL"));
        st.ikat_semua(id, waktu,
                      "Import BKU " + std::string(nama_bulan(bulan)) + " " + std::to_string(tahun) +
                          " dibatalkan: " + std::string(rapi));
        LUMBIRA_COBA(st.jalankan());
    }
    {
        // The batch keeps the trimmed reason without that prefix. Once its time is set, the import
        // checks no longer count it, and the month can be imported again.
        LUMBIRA_AMBIL(st, k.siapkan("UPDATE impor_batch SET dibatalkan_pada = ?2, alasan_batal = ?3 WHERE id = ?1"));
        st.ikat_semua(id, waktu, rapi);
        LUMBIRA_COBA(st.jalankan());
    }
    // Checked again after the updates, so that success is not reported when SQLite has already
    // ended the transaction by itself.
    LUMBIRA_COBA(masih_dalam_transaksi(k));
    return trx.commit();
}

}  // namespace lumbira::repo::impor
