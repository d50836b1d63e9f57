// Shared ground of the benchmarks: one database in a temporary folder
// holding ten budget years of busy months imported from ARKAS, and the
// generator of such a month as the import page sends it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "commands/rekaman_transaksi.hpp"
#include "commands/tabel.hpp"
#include "db/keadaan.hpp"
#include "platform/acak.hpp"
#include "platform/perlindungan_data.hpp"
#include "repo/impor.hpp"

namespace lumbira::bangku {

using perintah::json;

// With JUMLAH_TAHUN the years run from 2017 to 2026. impor_bench.cpp takes 2027 as its fresh year,
// so extending the range would make that year an already filled one.
constexpr int TAHUN_AWAL = 2017;
constexpr int JUMLAH_TAHUN = 10;
constexpr int BULAN_DIBACA = 7;  // the month the book benchmarks read, of the last year

// Throws, so a step that fails while the data is built stops the benchmark before it measures a
// partial database.
inline void wajib(bool ok, const char* apa) {
    if (!ok) throw std::runtime_error(apa);
}

// Takes the result as an rvalue and moves the value out, so a borrowed connection or a prepared
// statement passes to the caller.
template <class T>
T ambil(db::Hasil<T>&& h, const char* apa) {
    if (!h) throw std::runtime_error(std::string(apa) + ": " + h.error().pesan());
    return std::move(*h);
}

// A busy month: one fund receipt, 20 cash withdrawals, 280 spending receipts
// (240 of four lines, 40 of three), 40 of them with a tax collected and paid
// over, and 19 interest rows: 400 proposals and 1,200 source lines. The
// closing balances follow from the opening ones.
// Receipt numbers repeat from year to year, as a school's do (each year's
// fund has its own BPU01001 ...); `seri` sets a series apart.
inline json bulan_sibuk(std::int64_t sumber, int tahun, int bulan, std::int64_t bank, std::int64_t tunai,
                        std::uint64_t benih, int seri = 0) {
    // Pairs of activity code and account code. Each receipt draws one pair, and its lines and tax
    // rows share it.
    static const std::pair<const char*, const char*> kode[] = {
        {"03.03.01", "5.1.02.01.01.0024"}, {"03.03.01", "5.1.02.01.01.0025"}, {"06.05.03", "5.1.02.01.01.0024"},
        {"07.10.01", "5.1.02.02.01.0061"}, {"07.12.01", "5.1.02.02.01.0013"}, {"02.02.01", "5.1.02.01.01.0052"},
    };
    // Taken before the loop, because bank and tunai are then used as running balances and end as
    // the closing ones.
    const json saldo_awal = {{"bank", bank}, {"tunai", tunai}};
    // All variation comes from this seed, so equal arguments give an identical month.
    std::mt19937_64 acak(benih);
    json usulan = json::array();
    int nomor = 0, bpu = 0, pajak = 0, tarik = 0, bunga = 0;
    // Spreads 400 rows over days 1 to 28 without ever going backwards: row 14 gives 1 + 392 / 400
    // = 1, row 15 gives 2, and row 399 gives 28.
    auto tanggal = [&](int i) {
        char t[40];
        std::snprintf(t, sizeof t, "%04d-%02d-%02d", tahun, bulan, 1 + i * 28 / 400);
        return std::string(t);
    };
    auto satu_baris = [](const std::string& uraian, std::int64_t n, int halaman) {
        return json::array({{{"urutan", 1}, {"uraian", uraian}, {"nominal", n}, {"halaman", halaman}}});
    };
    // The loop ends only at 400 rows, so the quotas must reach that sum: 1 + 20 + 19 + 280 + 2 *
    // 40. A pass may add three rows or none: the 280th receipt comes at i = 311, and the remaining
    // withdrawals and interest rows fill up to i = 381.
    for (int i = 0; static_cast<int>(usulan.size()) < 400; ++i) {
        // Twelve rows to a page, so the last row, with 399 before it, lands on page 34.
        int halaman = 1 + static_cast<int>(usulan.size()) / 12;
        std::string tgl = tanggal(static_cast<int>(usulan.size()));
        if (usulan.empty()) {
            std::int64_t n = 500000000;
            std::string bbu = "BBU" + std::to_string(bulan);
            usulan.push_back({{"kunci", bbu},
                              {"tanggal", tgl},
                              {"jenis", "penerimaan_dana"},
                              {"kas", "bank"},
                              {"nominal", n},
                              {"noBukti", bbu},
                              {"uraian", "Terima Dana BOS Tahap"},
                              {"baris", satu_baris("Terima Dana BOS Tahap", n, halaman)}});
            bank += n;
        } else if (i % 20 == 1 && tarik < 20) {
            ++tarik;
            // Twenty withdrawals bring 100,000,000 into cash. Spending cannot exceed 1,080 lines
            // of 49,900, or 53,892,000, and the first withdrawal comes before the first receipt,
            // so cash stays above zero.
            std::int64_t n = 5000000;
            // nomor is shared by withdrawals, interest and tax rows, which keeps these keys
            // distinct within the month. The row has no kas because it touches both balances.
            usulan.push_back({{"kunci", "baris-" + std::to_string(++nomor)},
                              {"tanggal", tgl},
                              {"jenis", "tarik_tunai"},
                              {"nominal", n},
                              {"uraian", "Tarik Tunai"},
                              {"baris", satu_baris("Tarik Tunai", n, halaman)}});
            bank -= n;
            tunai += n;
        } else if (i % 21 == 2 && bunga < 19) {
            ++bunga;
            std::int64_t n = 1000 + static_cast<std::int64_t>(acak() % 9000);
            usulan.push_back({{"kunci", "baris-" + std::to_string(++nomor)},
                              {"tanggal", tgl},
                              {"jenis", "bunga"},
                              {"kas", "bank"},
                              {"nominal", n},
                              {"uraian", "Bunga Bank"},
                              {"baris", satu_baris("Bunga Bank", n, halaman)}});
            bank += n;
        } else if (bpu < 280) {
            ++bpu;
            const auto& k = kode[acak() % std::size(kode)];
            // Series, month and counter: series 0, July, receipt 15 gives BPU007015.
            char no[40];
            // Unique in the year: the preview refuses a number an earlier month used.
            std::snprintf(no, sizeof no, "BPU%d%02d%03d", seri, bulan, bpu);
            // 240 * 4 + 40 * 3 makes 1,080 lines; the 120 other rows have one each, which gives
            // the 1,200.
            int jumlah_baris = bpu <= 240 ? 4 : 3;
            json baris = json::array();
            std::int64_t total = 0;
            std::string uraian;
            for (int u = 1; u <= jumlah_baris; ++u) {
                // From 10,000 to 49,900 in steps of 100. The row's amount is the sum of these, so
                // a receipt and its lines agree.
                std::int64_t n = 10000 + static_cast<std::int64_t>(acak() % 400) * 100;
                std::string teks = "Barang " + std::to_string(u) + " bukti " + no;
                baris.push_back({{"urutan", u},
                                 {"uraian", teks},
                                 {"nominal", n},
                                 {"kodeKegiatan", k.first},
                                 {"kodeRekening", k.second},
                                 {"halaman", halaman}});
                total += n;
                uraian += (u > 1 ? ", " : "") + teks;
            }
            usulan.push_back({{"kunci", no},
                              {"tanggal", tgl},
                              {"jenis", "belanja"},
                              {"kas", "tunai"},
                              {"nominal", total},
                              {"noBukti", no},
                              {"uraian", uraian},
                              {"kodeKegiatan", k.first},
                              {"kodeRekening", k.second},
                              {"baris", baris}});
            tunai -= total;
            // Every seventh receipt of 280 gives the 40 taxed ones. The size test admits both tax
            // rows or neither, so the list cannot pass 400.
            if (bpu % 7 == 0 && pajak < 40 && usulan.size() + 2 <= 400) {
                ++pajak;
                // Line amounts are multiples of 100, so the division leaves no remainder: 120,500
                // gives 13,255.
                std::int64_t n = total * 11 / 100;
                // The same amount comes in and goes out, so tunai needs no change. These rows must
                // directly follow their receipt: simpan_polos in impor_bench.cpp links them to the
                // latest belanja row.
                for (const char* jenis : {"pungut_pajak", "setor_pajak"}) {
                    std::string teks = std::string(jenis[0] == 'p' ? "Terima" : "Setor") + " PPN 11% bukti " + no;
                    usulan.push_back({{"kunci", "baris-" + std::to_string(++nomor)},
                                      {"tanggal", tgl},
                                      {"jenis", jenis},
                                      {"kas", "tunai"},
                                      {"nominal", n},
                                      {"uraian", teks},
                                      {"kodeKegiatan", k.first},
                                      {"kodeRekening", k.second},
                                      {"jenisPajak", "PPN"},
                                      {"tarifX100", 1100},
                                      {"indukKunci", no},
                                      {"baris", satu_baris(teks, n, halaman)}});
                }
            }
        }
    }
    // Four groups of 16 hex digits and the terminator fill the 65 characters. It has the form of a
    // SHA-256 but is assembled from fund, month and seed, so it differs whenever one of those
    // does.
    char sidik[65];
    std::snprintf(sidik, sizeof sidik, "%016llx%016llx%016llx%016llx", static_cast<unsigned long long>(sumber),
                  static_cast<unsigned long long>(tahun * 100 + bulan), static_cast<unsigned long long>(benih),
                  0xabcdefULL);
    return {{"sumberDanaId", sumber},
            {"namaFile", "BKU " + std::to_string(bulan) + "-" + std::to_string(tahun) + ".pdf"},
            {"sha256", sidik},
            {"kepala",
             {{"npsn", "20231001"},
              {"namaSekolah", "SD NEGERI EMAS 1"},
              {"sumberDana", "BOS Reguler"},
              {"bulan", bulan},
              {"tahun", tahun}}},
            {"jumlahBaris", 1300},
            {"saldoAwal", saldo_awal},
            {"saldoAkhir", {{"bank", bank}, {"tunai", tunai}}},
            {"transaksi", usulan}};
}

// Both constructors end in buka, which opens the database and fills it. The flag
// tanpa_desember_akhir is set in the initializer list because isi reads it before construction is
// over.
struct Lingkungan {
    std::filesystem::path folder;  // removed at the end when `sementara`
    bool sementara = true;
    // Declared before keadaan so that it outlives it. impor_bench.cpp also opens its copies of the
    // database with this object.
    std::unique_ptr<platform::PelindungData> pelindung;
    std::unique_ptr<db::KeadaanDatabase> keadaan;
    std::int64_t sumber_terakhir = 0;  // the fund of the last year
    // The last year's balances at the end of November: December's opening.
    std::int64_t bank_november = 0, tunai_november = 0;

    // The last year without its December (to save it in the benchmark).
    bool tanpa_desember_akhir = false;

    // In a temporary folder, keyed in memory.
    explicit Lingkungan(bool tanpa_desember_akhir_ = false)
        : pelindung(platform::buat_pelindung_memori()), tanpa_desember_akhir(tanpa_desember_akhir_) {
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() / ("lumbira-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(folder);
        buka(folder / "data");
    }
    // In the data folder `data`, kept, keyed with `p` (the app's own data for
    // the window benchmark).
    Lingkungan(const std::filesystem::path& data, std::unique_ptr<platform::PelindungData> p)
        : folder(data), sementara(false), pelindung(std::move(p)) {
        // This folder is filled as well: isi inserts the school under the fixed id 1 and then ten
        // new funds.
        buka(data);
    }
    ~Lingkungan() {
        // The database is closed first, whether or not the folder is then removed.
        keadaan.reset();
        std::error_code ec;
        if (sementara) std::filesystem::remove_all(folder, ec);
    }

    void buka(const std::filesystem::path& data) {
        keadaan = db::buka_keadaan_database(data, *pelindung, platform::isi_acak);
        wajib(!keadaan->galat_buka(), "buka database");
        isi();
    }

    // The id is read while the same connection is still borrowed, since SQLite keeps the last
    // inserted id per connection.
    std::int64_t sumber_baru(int tahun, const std::string& nama) {
        auto pinjam = ambil(keadaan->ambil_koneksi(), "koneksi");
        auto st = ambil(pinjam->siapkan("INSERT INTO sumber_dana (tahun, nama, jenis, skema) VALUES (?1, ?2, 'bos', "
                                        "'reguler')"),
                        "siapkan sumber");
        st.ikat_semua(tahun, nama);
        wajib(bool(st.jalankan()), "sumber dana");
        return pinjam->id_terakhir();
    }

    // Ten years, one fund each, every month imported through the save.
    void isi() {
        {
            // The block returns the connection before sumber_baru borrows one for itself.
            auto pinjam = ambil(keadaan->ambil_koneksi(), "koneksi");
            wajib(bool(pinjam->jalankan(
                      "INSERT INTO sekolah (id, npsn, nama, bentuk, status, alamat, kecamatan, kabupaten, provinsi) "
                      "VALUES (1, '20231001', 'SD NEGERI EMAS 1', 'SD', 'negeri', 'Jl. Merdeka 1', 'Emas', "
                      "'Kabupaten Emas', 'Emas Raya')")),
                  "sekolah");
        }
        for (int t = 0; t < JUMLAH_TAHUN; ++t) {
            int tahun = TAHUN_AWAL + t;
            std::int64_t sumber = sumber_baru(tahun, "BOS Reguler");
            // Each year has its own fund and starts from zero; balances carry over only from month
            // to month.
            std::int64_t bank = 0, tunai = 0;
            // Only the last year can stop at November, and only when the flag asks for it.
            const int bulan_akhir = tanpa_desember_akhir && t == JUMLAH_TAHUN - 1 ? 11 : 12;
            for (int b = 1; b <= bulan_akhir; ++b) {
                // The seed comes from year and month, 202607 for July 2026, so each build writes
                // the same amounts.
                json d = bulan_sibuk(sumber, tahun, b, bank, tunai, static_cast<std::uint64_t>(tahun * 100 + b));
                auto data = perintah::Pembaca<repo::impor::DataImpor>::baca(d);
                wajib(bool(data), "dekode bulan");
                auto pinjam = ambil(keadaan->ambil_koneksi(), "koneksi");
                ambil(repo::impor::tulis_impor(pinjam.koneksi(), *data), "impor bulan");
                // The closing balances become the next month's opening ones, so the months must be
                // imported in order.
                bank = d["saldoAkhir"]["bank"];
                tunai = d["saldoAkhir"]["tunai"];
                // Overwritten each year, so the last year's values remain when the loop ends.
                if (b == 11) bank_november = bank, tunai_november = tunai;
            }
            sumber_terakhir = sumber;
        }
    }
};

// Built on first use, which takes 120 imports; callers should touch it before they start a clock.
inline Lingkungan& lingkungan() {
    static Lingkungan l;
    return l;
}

}  // namespace lumbira::bangku
