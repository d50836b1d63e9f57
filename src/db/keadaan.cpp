// The database state every command shares: the live connection behind its lock (or the
// error that kept it from opening), the data folder and the app-locked flag.
#include "db/keadaan.hpp"

#include "dasar/log.hpp"
#include "db/baris_pin.hpp"
#include "db/buka.hpp"

namespace lumbira::db {

KeadaanDatabase::KeadaanDatabase(std::filesystem::path folder, platform::PelindungData& p, platform::SumberAcak a)
    : folder_data(std::move(folder)), pelindung(p), acak(std::move(a)) {}

std::unique_ptr<KeadaanDatabase> buka_keadaan_database(const std::filesystem::path& folder,
                                                       platform::PelindungData& pelindung, platform::SumberAcak acak) {
    auto s = std::make_unique<KeadaanDatabase>(folder, pelindung, std::move(acak));
    auto k = buka_database(folder, pelindung, s->acak, &s->masalah_data_);
    if (!k) {
        log::galat("lumbira_lib::db", "Gagal membuka database: " + k.error().diagnostik());
        s->galat_buka_ = std::move(k).error();
        s->terkunci.lepas();
        return s;
    }
    s->koneksi_ = std::move(*k);
    // Fails closed: a PIN row that cannot be read starts the application
    // locked (one the engine reads as damaged already failed the opening).
    auto baris = baca_kunci_aplikasi(s->koneksi_);
    s->terkunci.ikuti_pin(!baris || baris->has_value());
    return s;
}

Hasil<PinjamanKoneksi> KeadaanDatabase::ambil_koneksi() {
    if (terkunci.load()) return std::unexpected(GalatAplikasi::terkunci());
    return ambil_koneksi_tanpa_kunci();
}

Hasil<PinjamanKoneksi> KeadaanDatabase::ambil_koneksi_tanpa_kunci() {
    std::unique_lock g(mutex_);
    if (galat_buka_) return std::unexpected(GalatAplikasi::database(galat_buka_->pesan()));
    // A holder that failed mid-transaction must not leave it open for the
    // next command.
    if (koneksi_.dalam_transaksi()) (void)koneksi_.jalankan("ROLLBACK");
    return PinjamanKoneksi(std::move(g), koneksi_);
}

GalatAplikasi KeadaanDatabase::tandai_jika_rusak(GalatAplikasi g) {
    if (galat_buka_ || !galat_isi_rusak(g)) return g;
    log::galat("lumbira_lib::db", "File data rusak saat dibaca: " + g.diagnostik());
    koneksi_.checkpoint_saat_tutup(false);
    galat_buka_ = galat_file_rusak(g);
    masalah_data_ = MasalahFileData::Rusak;
    terkunci.lepas();
    return GalatAplikasi::database(galat_buka_->pesan());
}

Hasil<PinjamanPulih> KeadaanDatabase::ambil_untuk_pulih() {
    std::unique_lock g(mutex_);
    if (terkunci.load()) {
        // Locked means a PIN guards this data; a PIN row the engine cannot
        // read guards nothing, and the data file is then damaged.
        if (galat_buka_) return std::unexpected(GalatAplikasi::terkunci());
        if (koneksi_.dalam_transaksi()) (void)koneksi_.jalankan("ROLLBACK");
        auto baris = baca_kunci_aplikasi(koneksi_);
        if (baris || !galat_isi_rusak(baris.error())) return std::unexpected(GalatAplikasi::terkunci());
        (void)tandai_jika_rusak(std::move(baris).error());
    }
    if (galat_buka_) {
        if (masalah_data_ == MasalahFileData::Tidak) return std::unexpected(GalatAplikasi::database(galat_buka_->pesan()));
        return PinjamanPulih{std::move(g), nullptr};
    }
    if (koneksi_.dalam_transaksi()) (void)koneksi_.jalankan("ROLLBACK");
    return PinjamanPulih{std::move(g), &koneksi_};
}

}  // namespace lumbira::db
