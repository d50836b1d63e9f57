// The budget plan taken over from an ARKAS budget PDF: its preview checks, the save that
// repeats them in one transaction, and the store's list, detail, lock and delete.
#include "repo/rkas.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>

#include "repo/anggaran.hpp"
#include "repo/kode.hpp"
#include "repo/pesan.hpp"
#include "repo/sekolah.hpp"
#include "repo/validasi.hpp"

namespace lumbira::repo::rkas {

namespace {

using pesan::format_rupiah;
using validasi::pangkas;

// Shared by the detail, the lock switch and the delete, so an unknown id reads the same to the
// user in all three.
constexpr const char* TIDAK_DITEMUKAN = "RKAS tidak ditemukan.";

// Text of blanks alone counts as empty. The save trims with the same pangkas, so what passes here
// still has text in it when it is stored.
bool kosong(std::string_view s) { return pangkas(s).empty(); }

// Sums of rupiah never wrap: a sum beyond 64 bits is refused, naming the row.
[[nodiscard]] bool tambah_aman(std::int64_t& jumlah, std::int64_t nilai) {
    // On overflow the builtin has already put the wrapped value in jumlah, so after false the sum
    // is unusable. Callers must give up at once instead of adding on or showing it.
    return !__builtin_add_overflow(jumlah, nilai, &jumlah);
}

// An unexpected without a value type converts to a Hasil of whatever kind, so checks that answer a
// total, a struct or nothing can all return it directly.
std::unexpected<db::GalatAplikasi> luapan(std::string teks) { return db::gagal_validasi(std::move(teks)); }

// SQLite's sum() stops with "integer overflow" instead of wrapping; say so
// in words the treasurer can read.
db::GalatAplikasi petakan_luapan(db::GalatAplikasi g, std::string_view teks) {
    // The kind is tested first because sql() is read only for an SQL error. Other errors, and SQL
    // errors with another text, pass through unchanged.
    if (g.jenis() == db::GalatAplikasi::Jenis::Sql && g.sql().pesan == "integer overflow")
        return db::GalatAplikasi::validasi(std::string(teks));
    return g;
}

// Sizes the per-stage vectors from a stored row. Without the lower bound a negative count would
// turn into a huge size_t in the cast; the upper bound is the limit jumlah_tahap sets on import.
std::size_t batas_tahap(std::int64_t jumlah_tahap) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(jumlah_tahap, 0, 4));
}

// "tahap-k" with 1 <= k <= n gives k - 1.
std::optional<std::size_t> posisi_tahap(std::string_view periode, std::size_t n) {
    constexpr std::string_view awalan = "tahap-";
    if (!periode.starts_with(awalan)) return std::nullopt;
    auto angka = periode.substr(awalan.size());
    if (angka.empty()) return std::nullopt;
    std::size_t k = 0;
    // from_chars takes no sign or blank for an unsigned target and stops at the first foreign
    // character, hence the test that it reached the end. With n = 4, "tahap-3" gives 2, while
    // "tahap-0", "tahap-5" and "tahap-2x" give nothing.
    auto [p, ec] = std::from_chars(angka.data(), angka.data() + angka.size(), k);
    if (ec != std::errc{} || p != angka.data() + angka.size() || k < 1 || k > n) return std::nullopt;
    return k - 1;
}

// The column order is a contract with baca_baris_ringkasan_rkas, which reads by position. The
// trailing blank lets callers append their WHERE. Count and sum are subqueries, so a plan without
// items still gives one row, with 0 and 0.
constexpr std::string_view SQL_RINGKASAN =
    "SELECT r.id, r.sumber_dana_id, s.nama, r.jenis, r.tahap_dokumen, r.jumlah_tahap, r.tempat_dokumen, "
    "r.tanggal_dokumen, r.nama_file, r.terkunci, r.dibuat_pada, "
    "(SELECT count(*) FROM rkas_item i WHERE i.rkas_id = r.id), "
    "(SELECT coalesce(sum(i.jumlah), 0) FROM rkas_item i WHERE i.rkas_id = r.id), s.tahun "
    "FROM rkas r JOIN sumber_dana s ON s.id = r.sumber_dana_id ";

// Expects a statement built on SQL_RINGKASAN and standing on a row. It leaves total_per_tahap
// untouched; hitung_total_per_tahap fills that with a query of its own.
RingkasanRkas baca_baris_ringkasan_rkas(const db::Pernyataan& st) {
    RingkasanRkas r;
    r.id = st.i64(0);
    r.sumber_dana_id = st.i64(1);
    r.nama_sumber_dana = st.teks(2);
    r.jenis = st.teks(3);
    r.tahap_dokumen = st.teks(4);
    r.jumlah_tahap = st.i64(5);
    r.tempat_dokumen = st.teks_opsional(6);
    r.tanggal_dokumen = st.teks_opsional(7);
    r.nama_file = st.teks(8);
    r.terkunci = st.i64(9) != 0;
    r.dibuat_pada = st.teks(10);
    r.jumlah_item = st.i64(11);
    r.total = st.i64(12);
    r.tahun = st.i64(13);
    return r;
}

}  // namespace

std::string teks_volume(double v) {
    char buf[512];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (ec != std::errc{}) return std::to_string(v);
    return std::string(buf, p);
}

// Needs r.id and r.jumlah_tahap filled in already. The sums collect in a local vector and reach r
// only after the whole read succeeded, so a failure leaves r as it was. A stage without
// allocations stays 0.
db::Hasil<void> hitung_total_per_tahap(db::Koneksi& k, RingkasanRkas& r) {
    std::size_t n = batas_tahap(r.jumlah_tahap);
    std::vector<std::int64_t> total(n, 0);
    LUMBIRA_AMBIL(st, k.siapkan("SELECT a.periode, sum(a.nominal) FROM rkas_alokasi a "
                                "JOIN rkas_item i ON i.id = a.rkas_item_id WHERE i.rkas_id = ?1 GROUP BY a.periode"));
    st.ikat_i64(1, r.id);
    auto jalan = st.setiap_baris([&](const db::Pernyataan& b) {
        // A period that is not one of this plan's n stages is left out of the totals rather than
        // stored outside the vector.
        if (auto pos = posisi_tahap(b.teks(0), n)) total[*pos] = b.i64(1);
    });
    if (!jalan)
        return std::unexpected(petakan_luapan(std::move(jalan).error(),
                                              "Total per tahap RKAS \"" + pesan::cuplik(r.nama_file) + "\" melebihi batas hitungan."));
    r.total_per_tahap = std::move(total);
    return {};
}

// The summaries are collected first and then completed with one extra query per plan. A sum that
// overflows in one plan fails the whole list, as the query stops there; a year without plans gives
// an empty list.
db::Hasil<std::vector<RingkasanRkas>> daftar_rkas_tahun(db::Koneksi& k, std::int64_t tahun) {
    LUMBIRA_AMBIL(st, k.siapkan(std::string(SQL_RINGKASAN) + "WHERE s.tahun = ?1 ORDER BY s.id, r.jenis"));
    st.ikat_i64(1, tahun);
    auto semua = st.kumpulkan(baca_baris_ringkasan_rkas);
    if (!semua)
        return std::unexpected(petakan_luapan(std::move(semua).error(), "Total RKAS melebihi batas hitungan."));
    std::vector<RingkasanRkas> hasil = std::move(*semua);
    for (auto& r : hasil) LUMBIRA_COBA(hitung_total_per_tahap(k, r));
    return hasil;
}

// Builds the detail from separate reads: summary, stage totals, receipts, headings, allocations,
// items. The summary comes first because it settles whether the id exists and gives the stage
// count that sizes the allocation vectors.
db::Hasil<DetailRkas> baca_detail_rkas(db::Koneksi& k, std::int64_t id) {
    DetailRkas d;
    {
        LUMBIRA_AMBIL(st, k.siapkan(std::string(SQL_RINGKASAN) + "WHERE r.id = ?1"));
        st.ikat_i64(1, id);
        auto langkah = st.langkah();
        // The step has three outcomes: an error, such as an overflowing sum in the row's subquery,
        // no row for an unknown id, or a row to read.
        if (!langkah)
            return std::unexpected(petakan_luapan(std::move(langkah).error(), "Total RKAS melebihi batas hitungan."));
        if (!*langkah) return db::gagal_validasi(TIDAK_DITEMUKAN);
        d.ringkas = baca_baris_ringkasan_rkas(st);
    }
    LUMBIRA_COBA(hitung_total_per_tahap(k, d.ringkas));
    std::size_t n = batas_tahap(d.ringkas.jumlah_tahap);

    LUMBIRA_AMBIL(terima, k.siapkan("SELECT kode, uraian, jumlah FROM rkas_penerimaan WHERE rkas_id = ?1 "
                                    "ORDER BY urutan"));
    terima.ikat_i64(1, id);
    LUMBIRA_COBA(terima.setiap_baris([&](const db::Pernyataan& b) {
        d.penerimaan.push_back(PenerimaanRkas{b.teks(0), b.teks(1), b.i64(2)});
    }));

    LUMBIRA_AMBIL(judul, k.siapkan("SELECT kode, nama, no_urut FROM rkas_judul WHERE rkas_id = ?1 ORDER BY no_urut"));
    judul.ikat_i64(1, id);
    LUMBIRA_COBA(judul.setiap_baris(
        [&](const db::Pernyataan& b) { d.judul.push_back(JudulRkas{b.teks(0), b.teks(1), b.i64(2)}); }));

    // All allocations in one read, spread over the items through a map.
    std::unordered_map<std::int64_t, std::vector<std::int64_t>> alokasi;
    LUMBIRA_AMBIL(alo, k.siapkan("SELECT a.rkas_item_id, a.periode, a.nominal FROM rkas_alokasi a "
                                 "JOIN rkas_item i ON i.id = a.rkas_item_id WHERE i.rkas_id = ?1"));
    alo.ikat_i64(1, id);
    LUMBIRA_COBA(alo.setiap_baris([&](const db::Pernyataan& b) {
        // n and 0 are the vector's constructor arguments, used only when the item is seen for the
        // first time: n zeros. Later rows of the item find the same vector and fill in their own
        // stage, so row order does not matter.
        auto& daftar = alokasi.try_emplace(b.i64(0), n, 0).first->second;
        if (auto pos = posisi_tahap(b.teks(1), n)) daftar[*pos] = b.i64(2);
    }));

    // The inner join supplies the account name and would drop an item whose account is not in
    // rekening. periksa_kode_rekening keeps such items from being imported.
    LUMBIRA_AMBIL(item, k.siapkan("SELECT i.id, i.no_urut, i.kode_kegiatan, i.kode_rekening, r.nama, i.uraian, "
                                  "i.volume, i.satuan, i.tarif, i.jumlah FROM rkas_item i "
                                  "JOIN rekening r ON r.kode = i.kode_rekening WHERE i.rkas_id = ?1 "
                                  "ORDER BY i.no_urut"));
    item.ikat_i64(1, id);
    LUMBIRA_COBA(item.setiap_baris([&](const db::Pernyataan& b) {
        ItemRkas it;
        it.id = b.i64(0);
        it.no_urut = b.i64(1);
        it.kode_kegiatan = b.teks(2);
        it.kode_rekening = b.teks(3);
        it.nama_rekening = b.teks(4);
        it.uraian = b.teks(5);
        it.volume = b.f64(6);
        it.satuan = b.teks(7);
        it.tarif = b.i64(8);
        it.jumlah = b.i64(9);
        // Either way the item ends up with exactly n entries, so a reader can index stages without
        // checking the length. The vector is moved out, which leaves the map's entry spent.
        if (auto cari = alokasi.find(it.id); cari != alokasi.end())
            it.alokasi = std::move(cari->second);
        else
            it.alokasi.assign(n, 0);
        d.item.push_back(std::move(it));
    }));
    return d;
}

db::Hasil<void> setel_kunci_rkas(db::Koneksi& k, std::int64_t id, bool kunci) {
    // The condition on terkunci keeps diubah_pada from moving when the plan already has the wanted
    // state.
    LUMBIRA_AMBIL(ubah, k.siapkan("UPDATE rkas SET terkunci = ?2, diubah_pada = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') "
                                  "WHERE id = ?1 AND terkunci <> ?2"));
    ubah.ikat_semua(id, kunci);
    LUMBIRA_COBA(ubah.jalankan());
    // Zero changed rows has two meanings: the plan already had that state, which is success, or
    // the id does not exist. The EXISTS query below tells them apart, so locking twice is no
    // error.
    if (k.perubahan() > 0) return {};
    LUMBIRA_AMBIL(cek, k.siapkan("SELECT EXISTS (SELECT 1 FROM rkas WHERE id = ?1)"));
    cek.ikat_i64(1, id);
    LUMBIRA_AMBIL(baris, cek.langkah());
    if (baris && cek.i64(0) != 0) return {};
    return db::gagal_validasi(TIDAK_DITEMUKAN);
}

db::Hasil<void> hapus_baris_rkas(db::Koneksi& k, std::int64_t id) {
    // Reading the flag first, instead of adding it to the DELETE's condition, lets an unknown id
    // and a locked plan get different messages.
    LUMBIRA_AMBIL(baca, k.siapkan("SELECT terkunci FROM rkas WHERE id = ?1"));
    baca.ikat_i64(1, id);
    LUMBIRA_AMBIL(ada, baca.langkah());
    if (!ada) return db::gagal_validasi(TIDAK_DITEMUKAN);
    if (baca.i64(0) != 0)
        return db::gagal_validasi("RKAS ini sudah dikunci. Buka kuncinya dulu bila memang ingin menghapus.");
    LUMBIRA_AMBIL(hapus, k.siapkan("DELETE FROM rkas WHERE id = ?1"));
    hapus.ikat_i64(1, id);
    return hapus.jalankan();
}

db::Hasil<bool> ada_rkas_awal(db::Koneksi& k, std::int64_t sumber_dana_id) {
    // Looks at the fund source alone: whether that plan is locked or which file it came from makes
    // no difference.
    LUMBIRA_AMBIL(st, k.siapkan("SELECT EXISTS (SELECT 1 FROM rkas WHERE sumber_dana_id = ?1 AND jenis = 'awal')"));
    st.ikat_i64(1, sumber_dana_id);
    LUMBIRA_AMBIL(ada, st.langkah());
    return ada && st.i64(0) != 0;
}

namespace {

// What the preview's steps share: the file and the two capped lists its
// messages collect in.
struct Pemeriksaan {
    // A reference, not a copy: the imported data must outlive the check. periksa_impor_rkas
    // creates the struct as a local, so it ends before the caller's data does.
    const DataRkas& data;
    pesan::DaftarPesanTerbatas galat;
    pesan::DaftarPesanTerbatas peringatan;
};

// 3.
void periksa_tahun(Pemeriksaan& p, const anggaran::SumberDana& sumber) {
    // A mismatch is collected and the check goes on, so the user sees this next to the file's
    // other errors.
    if (p.data.kepala.tahun != sumber.tahun)
        pesan::tambah_pesan_terbatas(p.galat, "File ini RKAS tahun " + std::to_string(p.data.kepala.tahun) +
                                                  ", sedangkan sumber dana \"" + pesan::cuplik(sumber.nama) +
                                                  "\" untuk tahun " + std::to_string(sumber.tahun) + ".");
}

// 4. Answers whether it is a revision.
db::Hasil<bool> jenis_perubahan(const KepalaRkas& kepala) {
    // Ends the preview instead of collecting a message, because the kind is part of the key by
    // which the stored plan is looked up and, on saving, replaced.
    if (kepala.jenis != "awal" && kepala.jenis != "perubahan") return db::gagal_validasi("Jenis RKAS tidak sah.");
    return kepala.jenis == "perubahan";
}

// 5-7. The file, the stage text and the date as sent.
void periksa_kepala(Pemeriksaan& p) {
    const auto& data = p.data;
    // Only 64 lower-case hex digits pass. The hash is later compared as plain text with the stored
    // one, so the same hash in capitals would count as a different file.
    bool sidik_sah = data.sha256.size() == 64 && std::ranges::all_of(data.sha256, [](char c) {
                         return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                     });
    if (kosong(data.nama_file) || !sidik_sah)
        pesan::tambah_pesan_terbatas_teks(p.galat, "Data file tidak lengkap (nama atau sidik file).");
    if (kosong(data.kepala.tahap)) pesan::tambah_pesan_terbatas_teks(p.galat, "Tulisan tahap di kepala RKAS kosong.");
    // A missing date is accepted; only one that was sent has to be valid.
    if (data.kepala.tanggal && !validasi::tanggal_sah(*data.kepala.tanggal))
        pesan::tambah_pesan_terbatas(p.galat,
                                     "Tanggal dokumen \"" + pesan::cuplik(*data.kepala.tanggal) + "\" tidak sah.");
}

// 8.
db::Hasil<std::size_t> jumlah_tahap(const DataRkas& data) {
    // Ends the preview, since the count sizes the per-stage vectors of the later steps. The range
    // test also has to precede the cast, where a negative count would become huge.
    if (data.jumlah_tahap < 1 || data.jumlah_tahap > 4)
        return db::gagal_validasi("Jumlah tahap di RKAS harus 1 sampai 4.");
    return static_cast<std::size_t>(data.jumlah_tahap);
}

// The stored RKAS of the same fund source and kind.
struct RkasTersimpan {
    bool terkunci = false;
    std::string sha256;
};

// 9.
db::Hasil<std::optional<RkasTersimpan>> baca_rkas_tersimpan(db::Koneksi& k, const DataRkas& data) {
    // Reading the first row is enough: tulis_rkas deletes what is stored under this source and
    // kind before it inserts, so a save leaves one plan per pair.
    LUMBIRA_AMBIL(st, k.siapkan("SELECT terkunci, sha256_file FROM rkas WHERE sumber_dana_id = ?1 AND jenis = ?2"));
    st.ikat_semua(data.sumber_dana_id, data.kepala.jenis);
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) return std::optional<RkasTersimpan>{};
    return std::optional<RkasTersimpan>(RkasTersimpan{st.i64(0) != 0, st.teks(1)});
}

// 10. For a revision.
db::Hasil<void> periksa_rkas_awal(db::Koneksi& k, Pemeriksaan& p) {
    // A revision without its initial plan can still be imported; this only adds a warning.
    LUMBIRA_AMBIL(ada_awal, ada_rkas_awal(k, p.data.sumber_dana_id));
    if (!ada_awal)
        pesan::tambah_pesan_terbatas_teks(p.peringatan,
                                          "RKAS awal (murni) belum diimport, jadi perbandingan sebelum/sesudah "
                                          "perubahan belum bisa dicetak.");
    return {};
}

// 11. Answers whether the stored one is replaced.
bool periksa_penggantian(Pemeriksaan& p, const anggaran::SumberDana& sumber, const RkasTersimpan& tersimpan,
                         bool perubahan) {
    std::string label = perubahan ? "RKAS Perubahan" : "RKAS";
    // The lock is tested before the hash, so a locked plan gives the lock message even when the
    // same file is sent again.
    if (tersimpan.terkunci) {
        pesan::tambah_pesan_terbatas(p.galat, label + " \"" + pesan::cuplik(sumber.nama) + "\" tahun " +
                                                  std::to_string(sumber.tahun) +
                                                  " sudah ada dan dikunci. Buka kuncinya dulu bila memang ingin "
                                                  "menggantinya.");
        return false;
    }
    // Only this branch answers true. Another hash means new content and a warning; an equal hash
    // falls through to an error, because importing the same file again would change nothing.
    if (tersimpan.sha256 != p.data.sha256) {
        pesan::tambah_pesan_terbatas(p.peringatan, label + " \"" + pesan::cuplik(sumber.nama) +
                                                       "\" yang lama akan diganti dengan isi file ini.");
        return true;
    }
    pesan::tambah_pesan_terbatas_teks(p.galat, "File RKAS ini sudah diimport sebelumnya.");
    return false;
}

// 12. Answers their total.
db::Hasil<std::int64_t> periksa_penerimaan(Pemeriksaan& p) {
    // An empty section is an error but not the end: the total stays 0 and the remaining steps
    // still report what they find.
    if (p.data.penerimaan.empty()) pesan::tambah_pesan_terbatas_teks(p.galat, "Bagian penerimaan kosong.");
    std::int64_t total = 0;
    for (const auto& t : p.data.penerimaan) {
        if (kosong(t.kode) || kosong(t.uraian) || t.jumlah < 0)
            pesan::tambah_pesan_terbatas(p.galat, "Baris penerimaan \"" + pesan::cuplik(t.uraian) + "\" tidak sah.");
        // An overflow ends the preview and drops the messages collected so far, because the total
        // that step 18 compares against could no longer be computed. A merely invalid row is
        // reported above and still added in.
        if (!tambah_aman(total, t.jumlah))
            return luapan("Baris penerimaan \"" + pesan::cuplik(t.uraian) +
                          "\": total penerimaan melebihi batas hitungan.");
    }
    return total;
}

// What step 15 gathers for steps 16-20.
struct IsiItem {
    // Runs parallel to data.item: entry i belongs to item i. Later steps index both with one
    // counter, so there must be an entry for invalid codes too.
    std::vector<std::string> kegiatan;  // each item's normalised activity code, in item order
    // Holds well-formed codes only, each once however many items use it, so the lookup in step 20
    // asks once per account.
    std::set<std::string> rekening_dipakai;
    std::int64_t total_belanja = 0;
};

// 15, of one item: the volume times the rate is its amount.
void periksa_perkalian(Pemeriksaan& p, const ItemImpor& it, const std::string& no) {
    // Returning here keeps NaN, infinity and negative factors away from the rounding and the
    // integer cast below.
    if (!std::isfinite(it.volume) || !(it.volume > 0) || it.tarif < 0 || it.jumlah < 0) {
        pesan::tambah_pesan_terbatas(p.galat, "No. " + no + ": volume, tarif, atau jumlah tidak sah.");
        return;
    }
    // Halves round away from zero: 2.5 × 1001 is 2502.5 and must stand in the file as 2503.
    // Comparing unrounded values would refuse correct rows with fractional volumes.
    double kali = std::round(it.volume * static_cast<double>(it.tarif));
    // Casting a double of 2^63 or more to a 64-bit integer is undefined, so such a product is held
    // at the largest value. No lower bound is needed because neither factor is negative here.
    std::int64_t hasil_kali =
        kali >= 9223372036854775808.0 ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(kali);
    if (hasil_kali != it.jumlah)
        pesan::tambah_pesan_terbatas(p.galat, "No. " + no + ": " + teks_volume(it.volume) + " \xC3\x97 " +
                                                  format_rupiah(it.tarif) + " tidak sama dengan " +
                                                  format_rupiah(it.jumlah) + ".");
}

// 15, of one item: the stages add up to its amount.
db::Hasil<void> periksa_alokasi(Pemeriksaan& p, const ItemImpor& it, const std::string& no, std::size_t n_tahap) {
    // The length must equal the stage count exactly; a stage without spending has to be present as
    // 0.
    bool alokasi_sah =
        it.alokasi.size() == n_tahap && std::ranges::none_of(it.alokasi, [](std::int64_t a) { return a < 0; });
    if (!alokasi_sah) {
        // Success is returned although a message was added: the Hasil fails only for what must end
        // the preview, so the items after this one are still checked.
        pesan::tambah_pesan_terbatas(p.galat, "No. " + no + ": alokasi per tahap tidak sah.");
        return {};
    }
    // With two stages, an amount of 300 needs for instance 100 and 200; 100 and 100 add up to 200
    // and are reported.
    std::int64_t jumlah = 0;
    for (std::int64_t a : it.alokasi)
        if (!tambah_aman(jumlah, a)) return luapan("No. " + no + ": jumlah per tahap melebihi batas hitungan.");
    if (jumlah != it.jumlah)
        pesan::tambah_pesan_terbatas(
            p.galat, "No. " + no + ": jumlah per tahap tidak sama dengan " + format_rupiah(it.jumlah) + ".");
    return {};
}

// 13-15. Row numbers are shared by headings and items.
db::Hasil<IsiItem> periksa_item(Pemeriksaan& p, std::size_t n_tahap) {
    const auto& data = p.data;
    if (data.item.empty()) pesan::tambah_pesan_terbatas_teks(p.galat, "Rincian belanja RKAS kosong.");
    std::set<std::int64_t> nomor;
    auto cek_nomor = [&](std::int64_t no) {
        // insert answers false for a number already in the set, so each use after the first gives
        // a message: a number used three times is reported twice.
        if (!nomor.insert(no).second)
            pesan::tambah_pesan_terbatas(p.galat, "Nomor urut " + std::to_string(no) + " dipakai lebih dari sekali.");
    };
    for (const auto& j : data.judul) cek_nomor(j.no_urut);
    IsiItem isi;
    isi.kegiatan.reserve(data.item.size());
    for (const auto& it : data.item) {
        const std::string no = std::to_string(it.no_urut);
        cek_nomor(it.no_urut);
        // Codes are normalised before they are counted, compared or stored, and headings go
        // through the same function. Comparing raw text could miss a match between an item and its
        // heading.
        std::string kk = kode::normalkan_kode(it.kode_kegiatan);
        if (kode::jumlah_bagian_kode(kk) != 3)
            pesan::tambah_pesan_terbatas(p.galat,
                                         "No. " + no + ": kode kegiatan \"" + pesan::cuplik(kk) + "\" tidak sah.");
        std::string kr = kode::normalkan_kode(it.kode_rekening);
        // A malformed account code is reported here and kept out of the set, so step 20 does not
        // list it a second time as unknown.
        if (kode::jumlah_bagian_kode(kr) != 6)
            pesan::tambah_pesan_terbatas(p.galat,
                                         "No. " + no + ": kode rekening \"" + pesan::cuplik(kr) + "\" tidak sah.");
        else
            isi.rekening_dipakai.insert(kr);
        if (kosong(it.uraian)) pesan::tambah_pesan_terbatas(p.galat, "No. " + no + ": uraian kosong.");
        periksa_perkalian(p, it, no);
        LUMBIRA_COBA(periksa_alokasi(p, it, no, n_tahap));
        if (!tambah_aman(isi.total_belanja, it.jumlah))
            return luapan("No. " + no + ": total belanja melebihi batas hitungan.");
        // Added whether or not the code was valid, to keep the list aligned with data.item. It
        // comes last because the move empties kk, which the messages above still use.
        isi.kegiatan.push_back(std::move(kk));
    }
    return isi;
}

// 16, of one valid heading: the items under its code add up to its subtotal.
db::Hasil<void> periksa_subtotal(Pemeriksaan& p, const JudulImpor& j, const std::string& kj, std::size_t n_tahap,
                                 const IsiItem& isi) {
    const auto& item = p.data.item;
    std::int64_t jumlah = 0;
    std::vector<std::int64_t> per_tahap(n_tahap, 0);
    // Each heading adds up the items themselves, not the headings below it. An item 3.2.1
    // therefore counts under 3, 3.2 and 3.2.1, and the order of the headings is irrelevant.
    for (std::size_t i = 0; i < item.size(); ++i) {
        const std::string& kk = isi.kegiatan[i];
        // The character after the prefix must be a dot, so that only whole parts match: heading
        // 3.2 covers 3.2 and 3.2.1 but not 3.20.1, where a "0" stands in that place.
        bool tercakup = kk == kj || (kk.size() > kj.size() && kk.starts_with(kj) && kk[kj.size()] == '.');
        if (!tercakup) continue;
        bool aman = tambah_aman(jumlah, item[i].jumlah);
        // Bounded by the item's own vector as well, because an item with the wrong number of
        // stages was only reported in step 15 and is still in the list. Testing aman stops the
        // loop at the first overflow.
        for (std::size_t t = 0; aman && t < n_tahap && t < item[i].alokasi.size(); ++t)
            aman = tambah_aman(per_tahap[t], item[i].alokasi[t]);
        if (!aman) return luapan("Judul No. " + std::to_string(j.no_urut) + ": subtotal melebihi batas hitungan.");
    }
    // Items of 300 (100, 200) and 200 (200, 0) need a heading of 500 with stages (300, 200).
    // Comparing the vectors also compares their lengths, and a heading that covers no items must
    // be 0 throughout.
    if (j.alokasi != per_tahap || j.jumlah != jumlah)
        pesan::tambah_pesan_terbatas(p.galat, "Subtotal " + pesan::cuplik(kj) + " di file " + format_rupiah(j.jumlah) +
                                                  ", jumlah rinciannya " + format_rupiah(jumlah) + ".");
    return {};
}

using JudulSah = std::map<std::string, std::string>;  // normalised code -> trimmed name

// 16.
db::Hasil<JudulSah> periksa_judul(Pemeriksaan& p, std::size_t n_tahap, const IsiItem& isi) {
    JudulSah judul_sah;
    for (const auto& j : p.data.judul) {
        std::string kj = kode::normalkan_kode(j.kode);
        std::size_t bagian = kode::jumlah_bagian_kode(kj);
        // Headings may have one to three parts. An invalid one is skipped before it enters
        // judul_sah, so an item that relies on it is also reported in step 17 as having no
        // heading.
        if (bagian < 1 || bagian > 3 || kosong(j.nama)) {
            pesan::tambah_pesan_terbatas(
                p.galat, "Judul No. " + std::to_string(j.no_urut) + " (\"" + pesan::cuplik(j.kode) + "\") tidak sah.");
            continue;
        }
        // For a repeated code the map keeps the first name. The repeated row still has its own
        // subtotal checked below.
        if (!judul_sah.emplace(kj, std::string(pangkas(j.nama))).second)
            pesan::tambah_pesan_terbatas(p.galat, "Judul kegiatan " + kj + " muncul lebih dari sekali.");
        LUMBIRA_COBA(periksa_subtotal(p, j, kj, n_tahap, isi));
    }
    return judul_sah;
}

// 17. A heading for each, and new ones to add.
db::Hasil<void> periksa_kode_kegiatan(db::Koneksi& k, Pemeriksaan& p, const IsiItem& isi, const JudulSah& judul_sah) {
    // One prepared statement serves all the lookups of the loop.
    LUMBIRA_AMBIL(cek, kode::siapkan_cek_kode(k, kode::JenisKode::Kegiatan));
    std::set<std::string> dilihat;
    std::vector<std::string> baru;
    for (std::size_t i = 0; i < p.data.item.size(); ++i) {
        const std::string& kk = isi.kegiatan[i];
        // Each code is handled once, at its first item, so a message gives the number of the first
        // row that uses it and not one line per item.
        if (!dilihat.insert(kk).second) continue;
        // Needs a heading with the full code; a heading 3.2 does not stand in for 3.2.1.
        if (!judul_sah.contains(kk)) {
            pesan::tambah_pesan_terbatas(p.galat, "Kegiatan " + pesan::cuplik(kk) + " (No. " +
                                                      std::to_string(p.data.item[i].no_urut) +
                                                      ") tidak punya baris judul.");
            continue;
        }
        // A code that fails this test is not looked up and not announced as new.
        if (!kode::kode_bertitik_sah(kk)) continue;
        LUMBIRA_AMBIL(ada, kode::kode_ada(cek, kk));
        if (!ada) baru.push_back(kk);
    }
    if (!baru.empty()) {
        // The codes were gathered in item order; sorting makes the warning's text independent of
        // how the file arranges its rows.
        std::ranges::sort(baru);
        std::string daftar;
        for (const auto& b : baru) daftar += (daftar.empty() ? "" : ", ") + pesan::cuplik(b);
        pesan::tambah_pesan_terbatas(p.peringatan,
                                     "Kode kegiatan baru akan ditambahkan dengan nama dari RKAS: " + daftar + ".");
    }
    return {};
}

// 18-19. Spending against receipts, then against the ceiling.
void periksa_total(Pemeriksaan& p, const anggaran::SumberDana& sumber, std::int64_t total_belanja,
                   std::int64_t total_penerimaan) {
    if (total_belanja != total_penerimaan)
        pesan::tambah_pesan_terbatas(p.galat, "Total belanja " + format_rupiah(total_belanja) +
                                                  " tidak sama dengan total penerimaan " +
                                                  format_rupiah(total_penerimaan) + ".");
    // A ceiling that is absent or 0 is not compared. A differing one gives only a warning and does
    // not block the save, unlike the receipts above.
    if (sumber.pagu && *sumber.pagu > 0 && *sumber.pagu != total_belanja)
        pesan::tambah_pesan_terbatas(p.peringatan, "Pagu sumber dana \"" + pesan::cuplik(sumber.nama) + "\" Rp " +
                                                       format_rupiah(*sumber.pagu) + ", sedangkan total RKAS Rp " +
                                                       format_rupiah(total_belanja) + ".");
}

// 20. The import never adds any.
db::Hasil<void> periksa_kode_rekening(db::Koneksi& k, Pemeriksaan& p, const std::set<std::string>& rekening) {
    // Unlike new activity codes, unknown accounts block the import. They are gathered into one
    // message, so they take a single place in the capped list.
    LUMBIRA_AMBIL(cek, kode::siapkan_cek_kode(k, kode::JenisKode::Rekening));
    std::string hilang;
    for (const auto& kr : rekening) {  // std::set: already in ascending order
        LUMBIRA_AMBIL(ada, kode::kode_ada(cek, kr));
        if (!ada) hilang += (hilang.empty() ? "" : ", ") + pesan::cuplik(kr);
    }
    if (!hilang.empty())
        pesan::tambah_pesan_terbatas(p.galat, "Kode rekening belum ada di Lumbira: " + hilang +
                                                  ". Tambahkan dulu lewat form transaksi atau hubungi Rekanta.");
    return {};
}

}  // namespace

// There are two ways to fail. A returned error means the check could not go on; findings about the
// file arrive in hasil.galat inside a successful result. A caller must look at both before it
// treats the file as importable.
db::Hasil<PratinjauRkas> periksa_impor_rkas(db::Koneksi& k, const DataRkas& data) {
    Pemeriksaan p{data, {}, {}};
    PratinjauRkas hasil;
    LUMBIRA_COBA(sekolah::periksa_sekolah_file(k, p.galat, "RKAS", data.kepala.nama_sekolah, data.kepala.npsn));
    LUMBIRA_AMBIL(sumber, anggaran::baca_sumber_dana(k, data.sumber_dana_id));
    periksa_tahun(p, sumber);
    // Has to precede the lookup of the stored plan, which uses the kind as half of its key.
    LUMBIRA_AMBIL(perubahan, jenis_perubahan(data.kepala));
    periksa_kepala(p);
    // Settled before the items and headings, which both measure their allocations against it.
    LUMBIRA_AMBIL(n_tahap, jumlah_tahap(data));
    LUMBIRA_AMBIL(tersimpan, baca_rkas_tersimpan(k, data));
    if (perubahan) LUMBIRA_COBA(periksa_rkas_awal(k, p));
    // When nothing is stored under this source and kind, menggantikan keeps its default.
    if (tersimpan) hasil.menggantikan = periksa_penggantian(p, sumber, *tersimpan, perubahan);
    LUMBIRA_AMBIL(total_penerimaan, periksa_penerimaan(p));
    // isi carries the item results forward: the codes to the heading and activity steps, the total
    // to step 18 and the accounts to step 20. These steps cannot move ahead of it.
    LUMBIRA_AMBIL(isi, periksa_item(p, n_tahap));
    LUMBIRA_AMBIL(judul_sah, periksa_judul(p, n_tahap, isi));
    LUMBIRA_COBA(periksa_kode_kegiatan(k, p, isi, judul_sah));
    periksa_total(p, sumber, isi.total_belanja, total_penerimaan);
    LUMBIRA_COBA(periksa_kode_rekening(k, p, isi.rekening_dipakai));
    // The lists are closed and moved out only here, after the last step that can add to them.
    hasil.galat = pesan::tutup_daftar_pesan(std::move(p.galat));
    hasil.peringatan = pesan::tutup_daftar_pesan(std::move(p.peringatan));
    return hasil;
}

db::Hasil<std::int64_t> tulis_rkas(db::Koneksi& k, const DataRkas& data) {
    // The transaction opens before the check, so the rows are written against the state that was
    // checked. A plan locked or imported since the user saw the preview is noticed here.
    LUMBIRA_AMBIL(trx, db::Transaksi::mulai(k));
    LUMBIRA_AMBIL(pratinjau, periksa_impor_rkas(k, data));
    // Only errors stop the save. Warnings, such as the replacement of an older plan, are not
    // consulted here; the messages are joined one per line.
    if (!pratinjau.galat.empty()) {
        std::string teks;
        for (const auto& g : pratinjau.galat) teks += (teks.empty() ? "" : "\n") + g;
        return db::gagal_validasi(std::move(teks));
    }
    const KepalaRkas& kepala = data.kepala;
    // The replaced plan loses its id: without this, SQLite would hand the
    // freed highest id straight to the new row, and a page still holding the
    // old id would silently read the new plan.
    // The same holds for its items, whose ids the detail hands out.
    std::int64_t id = 0;
    std::int64_t id_item = 0;
    {
        // Must run before the DELETE. If the replaced plan has the highest id, 7, the new one gets
        // 8; taken afterwards, the maximum could be 6 and 7 would be given out again. In an empty
        // table coalesce makes the first id 1.
        LUMBIRA_AMBIL(maks, k.siapkan("SELECT (SELECT coalesce(max(id), 0) + 1 FROM rkas), "
                                      "(SELECT coalesce(max(id), 0) + 1 FROM rkas_item)"));
        LUMBIRA_AMBIL(ada, maks.langkah());
        id = ada ? maks.i64(0) : 1;
        id_item = ada ? maks.i64(1) : 1;
    }
    {
        // Removes nothing on a first import. A locked plan does not get this far, because
        // periksa_penggantian has put an error in the preview.
        LUMBIRA_AMBIL(hapus, k.siapkan("DELETE FROM rkas WHERE sumber_dana_id = ?1 AND jenis = ?2"));
        hapus.ikat_semua(data.sumber_dana_id, kepala.jenis);
        LUMBIRA_COBA(hapus.jalankan());
    }
    {
        LUMBIRA_AMBIL(kepala_st, k.siapkan("INSERT INTO rkas (sumber_dana_id, jenis, tahap_dokumen, jumlah_tahap, "
                                           "tempat_dokumen, tanggal_dokumen, nama_file, sha256_file, id) "
                                           "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"));
        // The values follow ?1 to ?9, with the id last as in the column list. A new column must be
        // added at the same place in both.
        kepala_st.ikat_semua(data.sumber_dana_id, kepala.jenis, pangkas(kepala.tahap), data.jumlah_tahap,
                             validasi::rapikan_teks_opsional(kepala.tempat),
                             validasi::rapikan_teks_opsional(kepala.tanggal), pangkas(data.nama_file), data.sha256, id);
        LUMBIRA_COBA(kepala_st.jalankan());
        // Must be read before the next insert changes the connection's last id; the receipts,
        // headings and items below refer to it.
        id = k.id_terakhir();
    }
    {
        LUMBIRA_AMBIL(st, k.siapkan("INSERT INTO rkas_penerimaan (rkas_id, urutan, kode, uraian, jumlah) "
                                    "VALUES (?1, ?2, ?3, ?4, ?5)"));
        // Numbers the receipts from 1 in file order, which is the order baca_detail_rkas sorts by.
        std::int64_t urutan = 0;
        for (const auto& p : data.penerimaan) {
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // the reset comes before binding in each of these loops.
            st.reset();
            st.ikat_semua(id, ++urutan, kode::normalkan_kode(p.kode), pangkas(p.uraian), p.jumlah);
            LUMBIRA_COBA(st.jalankan());
        }
    }
    {
        // Headings before items: every activity code an item uses is then known.
        LUMBIRA_AMBIL(st, k.siapkan("INSERT INTO rkas_judul (rkas_id, kode, nama, no_urut) VALUES (?1, ?2, ?3, ?4)"));
        for (const auto& j : data.judul) {
            std::string kj = kode::normalkan_kode(j.kode);
            st.reset();
            st.ikat_semua(id, kj, pangkas(j.nama), j.no_urut);
            LUMBIRA_COBA(st.jalankan());
            // Only three-part codes are activities that items can use. Shorter ones are group
            // headings and stay within this plan.
            if (kode::jumlah_bagian_kode(kj) == 3) {
                LUMBIRA_COBA(kode::pastikan_kode_dikenal(k, kode::JenisKode::Kegiatan, kj, j.nama));
                // The plan's own wording replaces a built-in placeholder name.
                LUMBIRA_COBA(kode::namai_kegiatan_bawaan(k, kj, j.nama));
            }
        }
    }
    {
        LUMBIRA_AMBIL(st, k.siapkan("INSERT INTO rkas_item (rkas_id, no_urut, kode_kegiatan, kode_rekening, uraian, "
                                    "volume, satuan, tarif, jumlah, id) "
                                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"));
        LUMBIRA_AMBIL(alo, k.siapkan("INSERT INTO rkas_alokasi (rkas_item_id, periode, nominal) VALUES (?1, ?2, ?3)"));
        for (const auto& it : data.item) {
            st.reset();
            // The preview compared normalised codes and trimmed texts but did not change data, so
            // both are applied again here. id_item counts on from the value taken before the
            // DELETE.
            st.ikat_semua(id, it.no_urut, kode::normalkan_kode(it.kode_kegiatan),
                          kode::normalkan_kode(it.kode_rekening), pangkas(it.uraian), it.volume, pangkas(it.satuan),
                          it.tarif, it.jumlah, id_item++);
            LUMBIRA_COBA(st.jalankan());
            // Taken before the allocations are inserted, since each of those inserts changes the
            // last id.
            std::int64_t item_id = k.id_terakhir();
            for (std::size_t t = 0; t < it.alokasi.size(); ++t) {
                alo.reset();
                // Stages are written from 1: index 0 becomes "tahap-1", which posisi_tahap turns
                // back into 0. Stages of 0 are stored too.
                alo.ikat_semua(item_id, "tahap-" + std::to_string(t + 1), it.alokasi[t]);
                LUMBIRA_COBA(alo.jalankan());
            }
        }
    }
    // The errors above return before this point, so a save that fails halfway is not committed and
    // the new id is handed out only once the plan is stored.
    LUMBIRA_COBA(trx.commit());
    return id;
}

}  // namespace lumbira::repo::rkas
