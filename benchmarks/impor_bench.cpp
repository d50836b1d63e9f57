// The save of a busy ARKAS month through the dispatcher (decode, the preview
// again, the batch, 400 rows and 1,200 source lines, commit) beside the same
// INSERT statements run bare in one transaction on the same connection, in
// interleaved pairs. Two months:
//   January of a fresh fund, the cheapest month (nothing before it);
//   December of the tenth year, whose preview takes the opening balance
//   from the eleven months before it. Each run saves it into a fresh copy
//   of the ten years whose last year ends with November, warmed by an
//   untimed preview of that December: a run never meets what the runs
//   before it saved or cancelled.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "bangku.hpp"
#include "pelapor.hpp"

namespace {

using namespace lumbira;
using bangku::ambil;
using bangku::lingkungan;
using perintah::json;

constexpr int TAHUN_BARU = 2027;
constexpr int TAHUN_AKHIR = bangku::TAHUN_AWAL + bangku::JUMLAH_TAHUN - 1;

std::uint64_t benih = 1;

// Each saved January is a fund of its own, as a school has one per year: its
// numbers meet only the ten years' (a series of their own per run).
json januari_baru() {
    auto& l = lingkungan();
    std::int64_t sumber = l.sumber_baru(TAHUN_BARU, "BOS " + std::to_string(++benih));
    return bangku::bulan_sibuk(sumber, TAHUN_BARU, 1, 0, 0, benih, static_cast<int>(benih));
}

// The ten years with the last one ending in November, written once.
bangku::Lingkungan& sampai_november() {
    static bangku::Lingkungan l(true);
    return l;
}

// A copy of those ten years in a folder of its own, open, with December's
// preview read once (untimed) so that the save finds the pages it reads in
// the connection's cache as the app's long-open connection would.
struct Salinan {
    std::filesystem::path folder;
    std::unique_ptr<db::KeadaanDatabase> keadaan;
    json desember;

    Salinan() {
        auto& asal = sampai_november();
        {
            auto pinjam = ambil(asal.keadaan->ambil_koneksi(), "koneksi");
            bangku::wajib(bool(pinjam->jalankan("PRAGMA wal_checkpoint(TRUNCATE);")), "checkpoint");
        }
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() / ("lumbira-bench-salinan-" + std::to_string(rd()));
        std::filesystem::create_directories(folder);
        for (const char* f : {"lumbira.db", "kunci.bin"})
            std::filesystem::copy_file(asal.folder / "data" / f, folder / f);
        keadaan = db::buka_keadaan_database(folder, *asal.pelindung, platform::isi_acak);
        bangku::wajib(!keadaan->galat_buka(), "buka salinan");
        ++benih;
        desember = bangku::bulan_sibuk(asal.sumber_terakhir, TAHUN_AKHIR, 12, asal.bank_november, asal.tunai_november,
                                       benih, static_cast<int>(benih));
        json arg = {{"data", desember}};
        perintah::Panggilan p{"pratinjau_impor", &arg, keadaan.get()};
        auto j = perintah::arahkan_perintah(p);
        if (!j || !j->sukses) throw std::runtime_error(j ? j->json_teks : std::string("pratinjau tidak ada"));
    }
    ~Salinan() {
        keadaan.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

// One save through the dispatcher; the month is made untimed.
double simpan_perintah(db::KeadaanDatabase* keadaan, json d) {
    json arg = {{"data", std::move(d)}};
    return bench::waktu_ms([&] {
        perintah::Panggilan p{"simpan_impor", &arg, keadaan};
        auto j = perintah::arahkan_perintah(p);
        if (!j || !j->sukses) throw std::runtime_error(j ? j->json_teks : std::string("perintah tidak ada"));
    });
}

// The floor: the batch, the rows and their lines, bound from the same
// decoded record, in one transaction.
double simpan_polos(db::KeadaanDatabase* keadaan, const json& d) {
    namespace q = repo::impor::sql;
    auto data = ambil(db::Hasil<repo::impor::DataImpor>(*perintah::Pembaca<repo::impor::DataImpor>::baca(d)), "dekode");
    return bench::waktu_ms([&] {
        auto pinjam = ambil(keadaan->ambil_koneksi(), "koneksi");
        db::Koneksi& k = pinjam.koneksi();
        auto trx = ambil(db::Transaksi::mulai(k), "begin");
        auto batch_st = ambil(k.siapkan(q::TAMBAH_BATCH), "batch");
        batch_st.ikat_semua(data.sumber_dana_id, data.kepala.tahun, data.kepala.bulan, data.nama_file, data.sha256,
                            data.jumlah_baris, data.saldo_akhir.bank, data.saldo_akhir.tunai);
        bangku::wajib(bool(batch_st.jalankan()), "batch");
        std::int64_t batch = k.id_terakhir();
        auto baris_st = ambil(k.siapkan(q::TAMBAH_TRANSAKSI), "transaksi");
        auto asli_st = ambil(k.siapkan(q::TAMBAH_BARIS), "baris");
        std::int64_t induk = 0;
        for (const auto& u : data.transaksi) {
            baris_st.reset();
            baris_st.ikat_semua(data.sumber_dana_id, u.tanggal, u.jenis, u.kas, u.nominal, u.no_bukti, u.uraian,
                                u.kode_kegiatan, u.kode_rekening, u.jenis_pajak,
                                u.induk_kunci ? std::optional<std::int64_t>(induk) : std::nullopt, batch);
            bangku::wajib(bool(baris_st.jalankan()), "transaksi");
            std::int64_t id = k.id_terakhir();
            if (u.jenis == "belanja") induk = id;
            for (const auto& b : u.baris) {
                asli_st.reset();
                asli_st.ikat_semua(id, b.urutan, b.uraian, b.nominal, b.kode_kegiatan, b.kode_rekening, b.halaman);
                bangku::wajib(bool(asli_st.jalankan()), "baris");
            }
        }
        bangku::wajib(bool(trx.commit()), "commit");
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::mulai(argc, argv)) return 1;
    lingkungan();  // build the ten years before timing
    db::KeadaanDatabase* bersama = lingkungan().keadaan.get();
    auto h = bench::ukur_berpasangan([&] { return simpan_perintah(bersama, januari_baru()); },
                                     [&] { return simpan_polos(bersama, januari_baru()); }, 25, 2);
    bench::laporkan_pasangan("simpan_impor, Januari dana baru (400 usulan, 1.200 baris asli)",
                             "simpan_impor Januari bulan sibuk", h, 2.0);
    sampai_november();  // written before timing
    h = bench::ukur_berpasangan(
        [] {
            Salinan s;
            return simpan_perintah(s.keadaan.get(), s.desember);
        },
        [] {
            Salinan s;
            return simpan_polos(s.keadaan.get(), s.desember);
        },
        25, 2);
    bench::laporkan_pasangan("simpan_impor, Desember tahun ke-10 (400 usulan, 1.200 baris asli, 11 bulan sebelumnya)",
                             "simpan_impor Desember (10 tahun data)", h, 2.0);
    return 0;
}
