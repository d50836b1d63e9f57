// The restore swap. The connection lock is held from start to end, through
// the re-check, the copies, the export, the reopening and any migrations.
//
//   step                            koneksi holds        on failure
//   re-check of the backup          old connection       return (nothing touched)
//   checkpoint (row must show the   old connection       return (nothing touched)
//     whole log moved), time stamp
//   safety copy (free name),        old connection       return File
//     flushed with its folder
//   key, export lumbira-pulih.db    old connection       return (old data still open)
//   in-memory placeholder           old connection       return Sql
//   close old, drop -wal/-shm       placeholder
//   rename new -> lumbira.db        placeholder          recover
//   buka_database                   placeholder          recover
//   success                         restored connection  terkunci from the restored PIN row
//
//   recover: log, drop -wal/-shm of the failed file, copy the safety copy
//   back under a temporary name, flush, rename it over lumbira.db, open it;
//   the first error is returned. If the copy back or its opening fails the
//   state becomes "opening failed" with a text naming the safety copy, so
//   no command ever meets the empty placeholder.
//
// Without live data (the opening failed on a damaged, empty or missing data
// file) there is nothing to check against or checkpoint: the damaged file
// and its log are copied aside as they lie, and a failed attempt puts them
// back (or removes the failed file where there was none) without opening
// them, so the state stays the failed opening it was. A live connection
// whose pages turned out damaged is restored the same way, its checkpoint
// failure on the damage notwithstanding.
#include "db/pulih.hpp"

#include <system_error>

#include "dasar/log.hpp"
#include "db/baris_pin.hpp"
#include "db/buka.hpp"
#include "db/kunci.hpp"

namespace lumbira::db {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view TARGET = "lumbira_lib::db";
constexpr std::string_view NAMA_DB = "lumbira.db";

GalatAplikasi galat_fs(std::error_code ec) { return GalatAplikasi(GalatIo::dari_kode(ec)); }

std::optional<GalatAplikasi> tanya(const KaitanPulih* kaitan,
                                   std::function<std::optional<GalatAplikasi>()> KaitanPulih::*titik) {
    if (kaitan && kaitan->*titik) return (kaitan->*titik)();
    return std::nullopt;
}

void hapus_berkas_samping(const fs::path& folder) {
    std::error_code ec;
    for (std::string_view akhiran : {"-wal", "-shm"}) fs::remove(folder / (std::string(NAMA_DB) + std::string(akhiran)), ec);
}

Hasil<void> flush(const fs::path& p, bool folder) { return flush_ke_disk(p, folder); }

// A free name: two restores within one second must not overwrite the first
// safety copy.
Hasil<fs::path> salin_pengaman(const fs::path& asal, const fs::path& folder, const std::string& waktu,
                               const TulisBerkas* tulis) {
    return simpan_di_samping(asal, folder, "sebelum-pulih", waktu, tulis);
}

// The log beside a data file that is copied aside without a checkpoint
// holds its latest commits: it goes with it, under the copy's name.
Hasil<void> salin_log(const fs::path& asal_db, const fs::path& tujuan_db, const TulisBerkas* tulis) {
    fs::path asal = asal_db;
    asal += "-wal";
    std::error_code ec;
    auto ukuran = fs::file_size(asal, ec);
    if (ec || ukuran == 0) return {};
    fs::path tujuan = tujuan_db;
    tujuan += "-wal";
    LUMBIRA_COBA(salin_berkas(asal, tujuan, true, tulis));
    return flush(tujuan, false);
}

// The old data back in place in one rename: a crash leaves either the
// failed file or the whole old one, never half a copy.
Hasil<void> salin_balik(const fs::path& pengaman, const fs::path& path_db, const TulisBerkas* tulis) {
    fs::path sementara = path_db;
    sementara += ".kembali";
    std::error_code ec;
    auto r = salin_berkas(pengaman, sementara, true, tulis);
    if (r) r = flush(sementara, false);
    if (r) {
        fs::rename(sementara, path_db, ec);
        if (ec) r = std::unexpected(galat_fs(ec));
    }
    if (!r) {
        fs::remove(sementara, ec);
        return r;
    }
    return flush(path_db.parent_path(), true);
}

// PRAGMA wal_checkpoint answers (busy, log frames, checkpointed frames):
// only a checkpoint that was not blocked and moved the whole log leaves the
// data file complete on its own.
Hasil<void> checkpoint_penuh(Koneksi& k) {
    LUMBIRA_AMBIL(st, k.siapkan("PRAGMA wal_checkpoint(TRUNCATE)"));
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada || st.i64(0) != 0 || st.i64(1) != st.i64(2))
        return gagal_validasi("Database sedang dipakai sehingga belum bisa dipulihkan. Tidak ada yang diubah; coba lagi.");
    return {};
}

}  // namespace

Hasil<std::string> pulihkan_database(KeadaanDatabase& keadaan, const SumberPulih& sumber, const KaitanPulih* kaitan) {
    auto gembok = keadaan.kunci_koneksi();
    const bool tanpa_data = keadaan.galat_buka().has_value();
    if (tanpa_data && !keadaan.data_bisa_diganti())
        return std::unexpected(GalatAplikasi::database(keadaan.galat_buka()->pesan()));
    Koneksi& koneksi = keadaan.koneksi_mentah();
    const fs::path& folder = keadaan.folder_data;
    const fs::path path_db = folder / NAMA_DB;
    const TulisBerkas* tulis = kaitan ? &kaitan->tulis_salinan : nullptr;

    if (!sumber.ekspor) return gagal_validasi("Tidak ada file backup yang bisa dipulihkan.");
    if (sumber.periksa) LUMBIRA_COBA(sumber.periksa(tanpa_data ? nullptr : &koneksi));
    LUMBIRA_AMBIL(sementara, Koneksi::buka(":memory:"));
    bool log_tertinggal = tanpa_data;
    if (!tanpa_data) {
        auto cp = checkpoint_penuh(koneksi);
        if (!cp && !galat_isi_rusak(cp.error())) return std::unexpected(std::move(cp).error());
        log_tertinggal = !cp;
    }
    LUMBIRA_AMBIL(waktu, cap_waktu_lokal());

    if (auto g = tanya(kaitan, &KaitanPulih::salin_pengaman)) return std::unexpected(std::move(*g));
    std::error_code ec_ada;
    const bool ada_file = fs::exists(path_db, ec_ada);
    if (ec_ada) return std::unexpected(galat_fs(ec_ada));
    std::optional<fs::path> path_pengaman;
    if (ada_file || !tanpa_data) {
        LUMBIRA_AMBIL(p, salin_pengaman(path_db, folder, waktu, tulis));
        if (log_tertinggal) LUMBIRA_COBA(salin_log(path_db, p, tulis));
        path_pengaman = std::move(p);
    }
    const std::string teks_pengaman = path_pengaman ? path_pengaman->string() : std::string();

    const fs::path path_baru = folder / "lumbira-pulih.db";
    {
        LUMBIRA_AMBIL(kunci, muat_kunci_database(folder, true, keadaan.pelindung, keadaan.acak));
        auto hex = hex_kunci(kunci);
        LUMBIRA_COBA(sumber.ekspor(path_baru, hex.teks()));
    }

    {
        Koneksi lama = std::move(koneksi);
        koneksi = std::move(sementara);
        lama.tutup();
    }
    hapus_berkas_samping(folder);

    auto pasang = [&]() -> Hasil<Koneksi> {
        if (auto g = tanya(kaitan, &KaitanPulih::ganti_nama)) return std::unexpected(std::move(*g));
        std::error_code ec;
        fs::rename(path_baru, path_db, ec);
        if (ec) return std::unexpected(galat_fs(ec));
        LUMBIRA_COBA(flush(folder, true));
        if (auto g = tanya(kaitan, &KaitanPulih::buka_ulang)) return std::unexpected(std::move(*g));
        return buka_database(folder, keadaan.pelindung, keadaan.acak);
    };
    auto baru = pasang();
    if (baru) {
        koneksi = std::move(*baru);
        keadaan.tandai_terbuka();
        // Fails closed: restored data whose PIN row cannot be read stays locked.
        auto pin = pin_aktif(koneksi);
        keadaan.terkunci.ikuti_pin(!pin || *pin);
        log::info(TARGET, "Data dipulihkan dari backup; salinan data lama: " +
                              (path_pengaman ? teks_pengaman : std::string("tidak ada (file data tidak ada)")));
        return teks_pengaman;
    }

    GalatAplikasi e = std::move(baru).error();
    log::galat(TARGET, "Pulihkan gagal, data lama dikembalikan: " + e.diagnostik());
    // A log left by the failed file must not be replayed over the old data.
    hapus_berkas_samping(folder);
    if (tanpa_data) {
        // Back to the failed opening as it was: the damaged or empty file in
        // its place, or no file where there was none.
        auto kembali = [&]() -> Hasil<void> {
            if (auto g = tanya(kaitan, &KaitanPulih::salin_balik)) return std::unexpected(std::move(*g));
            if (!path_pengaman) {
                std::error_code ec;
                fs::remove(path_db, ec);
                if (ec) return std::unexpected(galat_fs(ec));
                return flush(folder, true);
            }
            LUMBIRA_COBA(salin_log(*path_pengaman, path_db, tulis));
            return salin_balik(*path_pengaman, path_db, tulis);
        }();
        if (!kembali) {
            log::galat(TARGET, "File data lama tidak bisa dikembalikan: " + kembali.error().diagnostik() +
                                   "; salinan data lama: " + teks_pengaman);
            return std::unexpected(std::move(kembali).error());
        }
        return std::unexpected(std::move(e));
    }
    auto kembali = [&]() -> Hasil<Koneksi> {
        if (auto g = tanya(kaitan, &KaitanPulih::salin_balik)) return std::unexpected(std::move(*g));
        LUMBIRA_COBA(salin_balik(*path_pengaman, path_db, tulis));
        if (auto g = tanya(kaitan, &KaitanPulih::buka_kembali)) return std::unexpected(std::move(*g));
        return buka_database(folder, keadaan.pelindung, keadaan.acak);
    }();
    if (kembali) {
        koneksi = std::move(*kembali);
        return std::unexpected(std::move(e));
    }
    // Neither the new nor the old data is open. Every command now says so
    // and where the old data lies, rather than answering from the empty
    // placeholder as if the books were empty; a restore may still be tried.
    std::string teks = "pemulihan gagal dan data lama belum bisa dibuka kembali (" + kembali.error().pesan() +
                       "). Data lama tersimpan utuh di " + teks_pengaman +
                       ". Tutup aplikasi dan jangan hapus file itu.";
    log::galat(TARGET, "Data lama tidak bisa dibuka kembali: " + kembali.error().diagnostik() +
                           "; salinan data lama: " + teks_pengaman);
    keadaan.tandai_gagal_buka(GalatAplikasi::validasi(teks), MasalahFileData::Rusak);
    keadaan.terkunci.lepas();
    return std::unexpected(GalatAplikasi::database(std::move(teks)));
}

Hasil<std::string> mulai_data_kosong(KeadaanDatabase& keadaan) {
    auto gembok = keadaan.kunci_koneksi();
    if (!keadaan.galat_buka())
        return gagal_validasi("Data Lumbira terbuka dengan baik, jadi tidak dimulai dari kosong.");
    if (!keadaan.data_bisa_diganti()) return std::unexpected(GalatAplikasi::database(keadaan.galat_buka()->pesan()));
    const fs::path& folder = keadaan.folder_data;
    const fs::path path_db = folder / NAMA_DB;
    // A connection left open on data found damaged while running closes
    // without taking its log in: the log goes aside with the file.
    keadaan.koneksi_mentah().checkpoint_saat_tutup(false);
    keadaan.koneksi_mentah().tutup();

    std::error_code ec;
    const bool ada_file = fs::exists(path_db, ec);
    if (ec) return std::unexpected(galat_fs(ec));
    std::string teks_pengaman;
    if (ada_file) {
        LUMBIRA_AMBIL(waktu, cap_waktu_lokal());
        LUMBIRA_AMBIL(pengaman, simpan_di_samping(path_db, folder, "sebelum-kosong", waktu));
        LUMBIRA_COBA(salin_log(path_db, pengaman, nullptr));
        teks_pengaman = pengaman.string();
        hapus_berkas_samping(folder);
        fs::remove(path_db, ec);
        if (ec) return std::unexpected(galat_fs(ec));
    }
    LUMBIRA_COBA(tandai_mulai_baru(folder));
    auto masalah = MasalahFileData::Tidak;
    auto baru = buka_database(folder, keadaan.pelindung, keadaan.acak, &masalah);
    if (!baru) {
        log::galat(TARGET, "Data kosong tidak bisa dibuat: " + baru.error().diagnostik());
        keadaan.tandai_gagal_buka(baru.error(), masalah);
        return std::unexpected(std::move(baru).error());
    }
    keadaan.koneksi_mentah() = std::move(*baru);
    keadaan.tandai_terbuka();
    keadaan.terkunci.ikuti_pin(false);
    log::info(TARGET, "Data dimulai dari kosong; file data lama: " +
                          (ada_file ? teks_pengaman : std::string("tidak ada (file data tidak ada)")));
    return teks_pengaman;
}

}  // namespace lumbira::db
