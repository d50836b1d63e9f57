// Letter numbering of the SPJ documents: the pattern and running counter of each year
// and kind, the pattern checks, and the numbers the SPJ save fills in.
#include "repo/nomor_surat.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <optional>
#include <string>

#include "repo/pesan.hpp"
#include "repo/validasi.hpp"

namespace lumbira::repo::spj {

namespace {

using validasi::pangkas;

// A typo such as {tahn} would otherwise print as it stands on every numbered document.
std::optional<std::string> tempat_asing(std::string_view pola) {
    constexpr std::string_view DIKENAL[] = {"urut", "kode", "romawi", "bulan", "tahun", "npsn"};
    for (std::size_t buka = pola.find('{'); buka != std::string_view::npos; buka = pola.find('{', buka + 1)) {
        std::size_t tutup = buka + 1;
        while (tutup < pola.size() && (std::isalnum(static_cast<unsigned char>(pola[tutup])) || pola[tutup] == '_')) ++tutup;
        if (tutup == buka + 1 || tutup >= pola.size() || pola[tutup] != '}') continue;
        auto nama = pola.substr(buka + 1, tutup - buka - 1);
        if (std::find(std::begin(DIKENAL), std::end(DIKENAL), nama) == std::end(DIKENAL))
            return std::string(pola.substr(buka, tutup - buka + 1));
    }
    return std::nullopt;
}

constexpr std::string_view SQL_BACA_POLA =
    "SELECT pola, nomor_terakhir FROM nomor_surat WHERE tahun = ?1 AND jenis_dokumen = ?2";

// Each kind with the record field that holds its number and the document
// date the letter is dated on (the receipt and the voucher are dated on the
// payment).
struct KolomNomor {
    std::string_view jenis;
    std::optional<std::string> DataSPJ::* kolom;
    std::optional<std::string> DataSPJ::* tanggal;
};
constexpr KolomNomor KOLOM_NOMOR[] = {
    {"perencanaan", &DataSPJ::no_perencanaan, &DataSPJ::tgl_perencanaan},
    {"pesanan", &DataSPJ::no_pesanan, &DataSPJ::tgl_pesanan},
    {"balasan", &DataSPJ::no_balasan, &DataSPJ::tgl_balasan},
    {"faktur", &DataSPJ::no_faktur, &DataSPJ::tgl_faktur},
    {"bapp", &DataSPJ::no_bapp, &DataSPJ::tgl_pemeriksaan},
    {"bast", &DataSPJ::no_bast, &DataSPJ::tgl_serah_terima},
    {"kuitansi", &DataSPJ::no_kuitansi, &DataSPJ::tgl_bayar},
    {"bkp", &DataSPJ::no_bkp, &DataSPJ::tgl_bayar},
    {"spk", &DataSPJ::no_spk, &DataSPJ::tgl_spk},
    {"hasil_pemeriksaan", &DataSPJ::no_hasil_pemeriksaan, &DataSPJ::tgl_pemeriksaan},
};

const KolomNomor* kolom_jenis(std::string_view jenis) {
    for (const auto& k : KOLOM_NOMOR)
        if (k.jenis == jenis) return &k;
    return nullptr;
}

// The numbered letters each kind of SPJ files: a letter it never prints must
// not take a number from the school's register. A trip or a bill is saved
// under a procurement kind too, yet files only its own papers with the
// receipt and the voucher; a service files its receipt and voucher (the
// voucher printed from Cetak Laporan); an activity files its honorarium
// receipt and list, which carry no letter number.
constexpr std::string_view DOKUMEN_SIPLAH[] = {"perencanaan", "bkp"};
constexpr std::string_view DOKUMEN_PEMBAYARAN[] = {"kuitansi", "bkp"};
constexpr std::string_view DOKUMEN_BARANG[] = {"perencanaan", "pesanan", "balasan", "faktur",
                                               "bapp",        "bast",    "kuitansi", "bkp"};
constexpr std::string_view DOKUMEN_KONSTRUKSI[] = {"perencanaan", "spk", "hasil_pemeriksaan",
                                                   "bast",        "kuitansi", "bkp"};

// Digits of tanggal[awal, awal+n) as a number, or the fallback.
std::int64_t angka_tanggal(std::string_view tanggal, std::size_t awal, std::size_t n, std::int64_t cadangan) {
    if (tanggal.size() < awal + n) return cadangan;
    std::int64_t hasil = 0;
    auto bagian = tanggal.substr(awal, n);
    auto [p, ec] = std::from_chars(bagian.data(), bagian.data() + bagian.size(), hasil);
    if (ec != std::errc{} || p != bagian.data() + bagian.size()) return cadangan;
    return hasil;
}

// Decimal, zero-padded to at least `lebar` digits.
std::string angka_berlapis(std::int64_t n, std::size_t lebar) {
    std::string s = std::to_string(n);
    if (s.size() < lebar) s.insert(0, lebar - s.size(), '0');
    return s;
}

constexpr std::string_view ROMAWI[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// Left to right, non-overlapping; the search resumes after the inserted
// text, so a replacement that holds the placeholder itself cannot loop.
void ganti_semua(std::string& s, std::string_view dari, std::string_view ke) {
    std::string hasil;
    std::size_t awal = 0;
    for (;;) {
        auto pos = s.find(dari, awal);
        if (pos == std::string::npos) break;
        hasil.append(s, awal, pos - awal);
        hasil.append(ke);
        awal = pos + dari.size();
    }
    if (awal == 0) return;
    hasil.append(s, awal, std::string::npos);
    s = std::move(hasil);
}

}  // namespace

std::span<const std::string_view> dokumen_bernomor(const DataSPJ& d) {
    if (d.kegiatan) return {};
    if (d.via_siplah) return DOKUMEN_SIPLAH;
    if (perjalanan_atau_tagihan(d) || d.jenis_pengadaan == "jasa") return DOKUMEN_PEMBAYARAN;
    if (d.jenis_pengadaan == "barang") return DOKUMEN_BARANG;
    return DOKUMEN_KONSTRUKSI;
}

std::optional<std::string>* kolom_nomor_dokumen(DataSPJ& d, std::string_view jenis) {
    const auto* k = kolom_jenis(jenis);
    return k ? &(d.*k->kolom) : nullptr;
}

TahunBulan tahun_bulan(std::string_view tanggal) {
    return {angka_tanggal(tanggal, 0, 4, 0), angka_tanggal(tanggal, 5, 2, 1)};
}

std::string isi_pola_nomor(std::string_view pola, std::int64_t n, std::int64_t tahun, std::int64_t bulan,
                           std::string_view kode, std::string_view npsn) {
    std::string s(pola);
    ganti_semua(s, "{urut}", angka_berlapis(n, 3));
    ganti_semua(s, "{tahun}", std::to_string(tahun));
    ganti_semua(s, "{bulan}", angka_berlapis(bulan, 2));
    ganti_semua(s, "{romawi}", bulan >= 1 && bulan <= 12 ? ROMAWI[bulan - 1] : std::string_view{});
    ganti_semua(s, "{kode}", kode);
    ganti_semua(s, "{npsn}", npsn);
    return s;
}

db::Hasil<std::optional<PolaTersimpan>> baca_pola_nomor(db::Koneksi& k, std::int64_t tahun, std::string_view jenis) {
    LUMBIRA_AMBIL(st, k.siapkan(SQL_BACA_POLA));
    st.ikat_semua(tahun, jenis);
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) return std::optional<PolaTersimpan>{};
    return std::optional<PolaTersimpan>(PolaTersimpan{st.teks(0), st.i64(1)});
}

db::Hasil<std::optional<KodeSuratNpsn>> baca_kode_surat_npsn(db::Koneksi& k) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT kode_surat, npsn FROM sekolah LIMIT 1"));
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) return std::optional<KodeSuratNpsn>{};
    return std::optional<KodeSuratNpsn>(KodeSuratNpsn{st.teks_opsional(0), st.teks(1)});
}

db::Hasil<std::vector<PolaNomor>> daftar_pola_tahun(db::Koneksi& k, std::int64_t tahun) {
    LUMBIRA_AMBIL(st, k.siapkan(SQL_BACA_POLA));
    std::vector<PolaNomor> hasil;
    hasil.reserve(std::size(JENIS_DOKUMEN));
    for (auto jenis : JENIS_DOKUMEN) {
        st.reset();
        st.ikat_semua(tahun, jenis);
        LUMBIRA_AMBIL(ada, st.langkah());
        if (ada)
            hasil.push_back({std::string(jenis), st.teks(0), st.i64(1)});
        else
            hasil.push_back({std::string(jenis), std::string(), 0});
    }
    return hasil;
}

db::Hasil<void> tulis_pola_nomor(db::Koneksi& k, std::int64_t tahun, const std::vector<PolaNomor>& isi) {
    if (tahun < 2000 || tahun > 2100) return db::gagal_validasi("Tahun tidak wajar.");
    validasi::DaftarPesan pesan;
    for (const auto& e : isi) {
        validasi::periksa_pilihan(pesan, "Jenis dokumen", e.jenis_dokumen, JENIS_DOKUMEN);
        auto pola = pangkas(e.pola);
        if (!pola.empty() && pola.find("{urut}") == std::string_view::npos)
            pesan.push_back("Pola \"" + pesan::cuplik(pola) + "\" harus memuat {urut} (nomor urut dokumen).");
        else if (auto asing = tempat_asing(pola))
            pesan.push_back("Pola \"" + pesan::cuplik(pola) + "\" memuat " + pesan::cuplik(*asing) +
                            " yang tidak dikenal. Pakai {urut}, {kode}, {romawi}, {bulan}, {tahun} atau {npsn}.");
    }
    LUMBIRA_COBA(validasi::hasil_validasi(std::move(pesan)));

    LUMBIRA_AMBIL(trx, db::Transaksi::mulai(k));
    LUMBIRA_AMBIL(simpan, k.siapkan("INSERT INTO nomor_surat (tahun, jenis_dokumen, pola) VALUES (?1, ?2, ?3)\n"
                                    "ON CONFLICT (tahun, jenis_dokumen) DO UPDATE SET pola = excluded.pola"));
    LUMBIRA_AMBIL(hapus, k.siapkan("DELETE FROM nomor_surat WHERE tahun = ?1 AND jenis_dokumen = ?2"));
    for (const auto& e : isi) {
        auto pola = pangkas(e.pola);
        if (pola.empty()) {
            hapus.reset();
            hapus.ikat_semua(tahun, e.jenis_dokumen);
            LUMBIRA_COBA(hapus.jalankan());
        } else {
            simpan.reset();
            simpan.ikat_semua(tahun, e.jenis_dokumen, pola);
            LUMBIRA_COBA(simpan.jalankan());
        }
    }
    return trx.commit();
}

db::Hasil<void> isi_nomor_dokumen_spj(db::Koneksi& k, DataSPJ& d, TahunBulan transaksi, std::string_view kode,
                                      std::string_view npsn) {
    std::optional<db::Pernyataan> naikkan;
    for (auto jenis : dokumen_bernomor(d)) {
        const auto* kn = kolom_jenis(jenis);
        auto& kolom = d.*kn->kolom;
        // A typed number is the user's: it stays and moves no counter.
        if (kolom && !pangkas(*kolom).empty()) continue;
        // A letter carries the month of the date printed on it, and goes in
        // that year's register; only an undated one takes the transaction's.
        // A letter dated in a year with no pattern of its kind (a plan made
        // in December for January's purchase) is numbered in the
        // transaction's year rather than left without a number.
        const auto& tgl = d.*kn->tanggal;
        auto [tahun, bulan] = tgl && !pangkas(*tgl).empty() ? tahun_bulan(pangkas(*tgl)) : transaksi;
        LUMBIRA_AMBIL(pola, baca_pola_nomor(k, tahun, jenis));
        if (!pola && tahun != transaksi.tahun) {
            tahun = transaksi.tahun;
            bulan = transaksi.bulan;
            LUMBIRA_AMBIL(cadangan, baca_pola_nomor(k, tahun, jenis));
            pola = std::move(cadangan);
        }
        if (!pola) continue;
        std::int64_t n = 0;
        if (__builtin_add_overflow(pola->nomor_terakhir, 1, &n))
            return db::gagal_validasi("Nomor urut " + std::string(jenis) + " tahun " + std::to_string(tahun) +
                                      " sudah mencapai batas.");
        if (!naikkan) {
            LUMBIRA_AMBIL(st, k.siapkan("UPDATE nomor_surat SET nomor_terakhir = ?3 "
                                        "WHERE tahun = ?1 AND jenis_dokumen = ?2"));
            naikkan.emplace(std::move(st));
        }
        naikkan->reset();
        naikkan->ikat_semua(tahun, jenis, n);
        LUMBIRA_COBA(naikkan->jalankan());
        kolom = isi_pola_nomor(pola->pola, n, tahun, bulan, kode, npsn);
    }
    return {};
}

}  // namespace lumbira::repo::spj
