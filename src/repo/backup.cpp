// Backup files. A backup is keyed with the recovery code as a passphrase,
// never as a raw key, so it opens on any computer when the code is typed;
// the live database instead is keyed with this installation's raw key,
// which is what a restore's export re-encrypts to. Secrets reach the engine
// only as bound values or through the key call, never as SQL text.
//
// Writing (tulis_backup), all under the connection lock:
//   stored code (grouped 24 symbols) -> folder -> school row -> names valid,
//   the target not a folder -> old temporary file gone
//   -> ATTACH temp AS cadangan KEY ?2
//   -> export, user_version, identity row          failure: detach, drop temp
//   -> DETACH (retried after resetting statements and rolling back; when it
//      still fails the live connection is opened again)  failure: drop temp
//   -> size within what a restore accepts          failure: drop temp
//   -> full verification of the temp file          failure: drop temp
//   -> temp flushed (once: the export itself does not flush it),
//      BEGIN IMMEDIATE (busy wait),
//      history row                                 failure: drop temp
//   -> an earlier file of the target's name linked (or, without hard links,
//      moved) to "<target>.lama", temp renamed to the target
//                                                  failure: earlier file back
//   -> folder flushed -> COMMIT                     failure: roll back, earlier
//                                                    file back (or the target
//                                                    gone), folder flushed
//   -> "<target>.lama" removed
//
// Checking (periksa_isi_backup): key probe, then every page's HMAC
// (cipher_integrity_check), then the b-trees (integrity_check), then the
// identity row, whose format and schema must agree with the file itself.
#include "repo/backup.hpp"

#include <openssl/crypto.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <mutex>
#include <system_error>

#include "dasar/log.hpp"
#include "db/buka.hpp"
#include "db/jam.hpp"
#include "db/kunci.hpp"
#include "db/migrasi/migrasi.hpp"
#include "platform/folder.hpp"
#include "repo/kode_pemulihan.hpp"
#include "repo/validasi.hpp"

namespace lumbira::repo::backup {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view PESAN_KODE_TIDAK_SAH = "Kode Pemulihan tidak sah.";
constexpr std::string_view PESAN_KODE_SALAH = "Kode Pemulihan salah, atau file ini bukan backup Lumbira.";
constexpr std::string_view PESAN_BUKAN_BACKUP = "File ini bukan backup Lumbira.";
constexpr std::string_view PESAN_RUSAK = "File backup rusak atau sudah diubah. Gunakan file backup lain.";
constexpr std::string_view PESAN_LOKASI = "Lokasi folder mengandung karakter yang tidak didukung.";
constexpr std::string_view PESAN_BELUM_ADA_KODE = "Kode Pemulihan belum dibuat.";
constexpr std::string_view AKHIRAN_SEMENTARA = ".sementara";
// The cipher settings of format 1, pinned so that files kept for years stay
// readable when the engine's defaults move on.
constexpr std::string_view PENGATURAN_SANDI_FORMAT_1 = "PRAGMA cipher_compatibility = 4;";

db::Hasil<void> dari_kaitan(const std::function<std::optional<db::GalatAplikasi>()>& f) {
    if (f)
        if (auto g = f()) return std::unexpected(std::move(*g));
    return {};
}

bool hex_kunci_sah(std::string_view hex) {
    if (hex.size() != 64) return false;
    for (char c : hex)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// Paths are bytes here; the engine and the history record need text.
bool utf8_sah(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t n;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + n >= s.size()) return false;  // truncated sequence
        for (std::size_t j = 1; j <= n; ++j) {
            auto d = static_cast<unsigned char>(s[i + j]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

// Removes a file; a missing one is fine.
db::Hasil<void> hapus_file(const fs::path& p) {
    std::error_code ec;
    fs::remove(p, ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
        return std::unexpected(db::GalatAplikasi(db::GalatIo::dari_kode(ec)));
    return {};
}

db::GalatAplikasi galat_fs(std::error_code ec) { return db::GalatAplikasi(db::GalatIo::dari_kode(ec)); }

// A statement failure while reading a backup: damaged content has its own
// message, anything else passes unchanged.
db::GalatAplikasi galat_baca(db::GalatAplikasi g) {
    if (db::galat_isi_rusak(g)) return db::GalatAplikasi::validasi(std::string(PESAN_RUSAK));
    return g;
}

db::Hasil<IdentitasBackup> baca_identitas(db::Koneksi& k) {
    auto st = k.siapkan(
        "SELECT format, versi_skema, versi_aplikasi, npsn, nama_sekolah, jumlah_transaksi, dibuat_pada "
        "FROM lumbira_backup LIMIT 1");
    auto bukan = [] { return std::unexpected(db::GalatAplikasi::validasi(std::string(PESAN_BUKAN_BACKUP))); };
    if (!st) return bukan();
    auto ada = st->langkah();
    if (!ada || !*ada) return bukan();
    auto teks_opsional = [&](int i) -> std::optional<std::optional<std::string>> {
        if (st->null(i)) return std::optional<std::string>{};
        auto t = st->teks_ketat(i);
        if (!t) return std::nullopt;
        return std::optional<std::string>(*t);
    };
    auto format = st->i64_ketat(0);
    auto versi = st->i64_ketat(1);
    auto aplikasi = st->teks_ketat(2);
    auto npsn = teks_opsional(3);
    auto nama = teks_opsional(4);
    auto jumlah = st->i64_ketat(5);
    auto dibuat = st->teks_ketat(6);
    if (!format || !versi || !aplikasi || !npsn || !nama || !jumlah || !dibuat) return bukan();
    IdentitasBackup i;
    i.format = *format;
    i.versi_skema = *versi;
    i.versi_aplikasi = std::move(*aplikasi);
    i.npsn = std::move(*npsn);
    i.nama_sekolah = std::move(*nama);
    i.jumlah_transaksi = *jumlah;
    i.dibuat_pada = std::move(*dibuat);
    // A format below the first, or a schema that is not the file's own, is
    // not something this program ever wrote.
    if (i.format < 1 || i.versi_skema < 1) return bukan();
    auto uv = k.siapkan("PRAGMA user_version");
    if (!uv) return bukan();
    auto r = uv->langkah();
    if (!r || !*r || uv->i64(0) != i.versi_skema) return bukan();
    return i;
}

db::Hasil<std::optional<db::TeksRahasia>> baca_kode(db::Koneksi& k) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT kode FROM backup_kode WHERE id = 1"));
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) return std::optional<db::TeksRahasia>{};
    LUMBIRA_AMBIL(kode, st.teks_ketat(0));
    return std::optional<db::TeksRahasia>(db::TeksRahasia(std::move(kode)));
}

struct Sekolah {
    std::optional<std::string> npsn;
    std::optional<std::string> nama;
    bool ada = false;
};

db::Hasil<Sekolah> baca_sekolah(db::Koneksi& k) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT npsn, nama FROM sekolah WHERE id = 1"));
    LUMBIRA_AMBIL(ada, st.langkah());
    Sekolah s;
    if (!ada) return s;
    s.ada = true;
    s.npsn = st.teks_opsional(0);
    s.nama = st.teks_opsional(1);
    return s;
}

db::Hasil<std::int64_t> hitung_transaksi(db::Koneksi& k) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT count(*) FROM transaksi"));
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) return std::unexpected(db::GalatAplikasi(db::galat_tanpa_baris()));
    return st.i64(0);
}

db::Hasil<bool> terlampir(db::Koneksi& k, std::string_view nama) {
    LUMBIRA_AMBIL(st, k.siapkan("SELECT 1 FROM pragma_database_list WHERE name = ?1"));
    st.ikat_semua(nama);
    return st.langkah();
}

// Detaches the backup from the live connection, whatever state a failed
// export left it in. A DETACH refused because a statement or transaction
// still holds the file is retried once those are cleared; when it is still
// refused the live connection is opened again, which drops the attachment,
// so the next backup starts clean.
db::Hasil<void> lepas_cadangan(db::Koneksi& k, const OpsiTulis& opsi) {
    auto coba = [&]() -> db::Hasil<void> {
        if (opsi.kaitan) LUMBIRA_COBA(dari_kaitan(opsi.kaitan->lepas));
        return k.jalankan("DETACH DATABASE cadangan;");
    };
    auto pertama = coba();
    if (pertama) return {};
    k.reset_semua_pernyataan();
    if (k.dalam_transaksi()) (void)k.jalankan("ROLLBACK");
    if (coba()) return {};
    if (opsi.buka_ulang) {
        auto baru = opsi.buka_ulang();
        if (baru) k = std::move(*baru);
    }
    return pertama;
}

db::Hasil<RiwayatBackup> baca_riwayat(db::Pernyataan& st) {
    RiwayatBackup r;
    LUMBIRA_AMBIL(id, st.i64_ketat(0));
    LUMBIRA_AMBIL(nama, st.teks_ketat(1));
    LUMBIRA_AMBIL(lokasi, st.teks_ketat(2));
    LUMBIRA_AMBIL(ukuran, st.i64_ketat(3));
    LUMBIRA_AMBIL(versi, st.i64_ketat(4));
    LUMBIRA_AMBIL(dibuat, st.teks_ketat(5));
    r.id = id;
    r.nama_file = std::move(nama);
    r.lokasi = std::move(lokasi);
    r.ukuran_byte = ukuran;
    r.versi_skema = versi;
    r.dibuat_pada = std::move(dibuat);
    return r;
}

std::mutex mutex_penyelesai;
PenyelesaiDokumen& penyelesai() {
    static PenyelesaiDokumen p;
    return p;
}

// The restored data says when it was last backed up: by the backup it came
// from, whose own history row was written after the file itself. Schemas
// from before the history table have nothing to record it in.
db::Hasil<void> catat_riwayat_pulih(db::Koneksi& k, const AsalBackup& asal, const IdentitasBackup& identitas) {
    LUMBIRA_AMBIL(ada, [&]() -> db::Hasil<bool> {
        LUMBIRA_AMBIL(st, k.siapkan("SELECT 1 FROM baru.sqlite_schema WHERE type = 'table' AND name = 'backup_riwayat'"));
        return st.langkah();
    }());
    if (!ada) return {};
    LUMBIRA_AMBIL(ins, k.siapkan("INSERT INTO baru.backup_riwayat (nama_file, lokasi, ukuran_byte, versi_skema, "
                                 "dibuat_pada) VALUES (?1, ?2, ?3, ?4, ?5)"));
    ins.ikat_semua(asal.nama_file, asal.lokasi, asal.ukuran_byte, identitas.versi_skema, identitas.dibuat_pada);
    return ins.jalankan();
}

fs::path salinan_periksa(const db::KeadaanDatabase& keadaan) {
    return keadaan.folder_data / std::string(NAMA_SALINAN_PERIKSA);
}

}  // namespace

PenyelesaiDokumen pasang_penyelesai_dokumen(PenyelesaiDokumen p) {
    std::lock_guard g(mutex_penyelesai);
    std::swap(penyelesai(), p);
    return p;
}

db::Hasil<fs::path> folder_backup_bawaan() {
    PenyelesaiDokumen p;
    {
        std::lock_guard g(mutex_penyelesai);
        p = penyelesai();
    }
    db::Hasil<fs::path> dokumen = p ? p() : db::Hasil<fs::path>(platform::folder_dokumen());
    if (!dokumen) return db::gagal_validasi("Folder Dokumen tidak ditemukan: " + dokumen.error().pesan());
    return *dokumen / "Lumbira Backup";
}

db::Hasil<std::string> nama_backup_bawaan(db::Koneksi& k, std::int64_t sekarang) {
    std::string npsn = "sekolah";
    {
        LUMBIRA_AMBIL(st, k.siapkan("SELECT npsn FROM sekolah WHERE id = 1"));
        LUMBIRA_AMBIL(ada, st.langkah());
        if (ada) npsn = st.teks(0);
    }
    LUMBIRA_AMBIL(st, k.siapkan("SELECT strftime('%Y%m%d-%H%M%S', ?1, 'unixepoch', 'localtime')"));
    st.ikat_semua(sekarang);
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) return std::unexpected(db::GalatAplikasi(db::galat_tanpa_baris()));
    return "lumbira-" + npsn + "-" + st.teks(0) + ".lumbira";
}

db::Hasil<fs::path> tujuan_backup(db::Koneksi& k, const std::optional<std::string>& tujuan, std::int64_t sekarang) {
    fs::path target;
    std::string dirapikan = tujuan ? std::string(validasi::pangkas(*tujuan)) : std::string();
    if (!dirapikan.empty()) {
        target = dirapikan;
    } else {
        LUMBIRA_AMBIL(nama, nama_backup_bawaan(k, sekarang));
        LUMBIRA_AMBIL(folder, folder_backup_bawaan());
        target = folder / nama;
    }
    if (target.extension() != ".lumbira") target.replace_extension(".lumbira");
    return target;
}

db::Hasil<db::Koneksi> buka_file_backup(const fs::path& path, std::string_view kode, bool boleh_tulis) {
    if (!kode_pemulihan::kode_backup_sah(kode)) return db::gagal_validasi(std::string(PESAN_KODE_TIDAK_SAH));
    LUMBIRA_AMBIL(k, db::Koneksi::buka(path, !boleh_tulis));
    if (!k.pasang_kunci_rahasia(kode)) return db::gagal_validasi(std::string(PESAN_KODE_SALAH));
    LUMBIRA_COBA(k.jalankan(PENGATURAN_SANDI_FORMAT_1));
    // A wrong code and a file that is no database look the same; a file the
    // code opens but whose pages are damaged has its own message.
    auto tolak = [](db::GalatAplikasi g) {
        return std::unexpected(db::galat_isi_rusak(g) ? galat_baca(std::move(g))
                                                      : db::GalatAplikasi::validasi(std::string(PESAN_KODE_SALAH)));
    };
    auto st = k.siapkan("SELECT count(*) FROM sqlite_master");
    if (!st) return tolak(std::move(st).error());
    auto r = st->langkah();
    if (!r) return tolak(std::move(r).error());
    if (!*r) return db::gagal_validasi(std::string(PESAN_KODE_SALAH));
    return k;
}

namespace {

// The checks of periksa_isi_backup on a backup already opened with its code.
db::Hasil<IdentitasBackup> periksa_backup_terbuka(db::Koneksi& k, const fs::path& path) {
    bool halaman_rusak = false;
    {
        LUMBIRA_AMBIL(st, k.siapkan("PRAGMA cipher_integrity_check"));
        for (;;) {
            auto ada = st.langkah();
            if (!ada) return std::unexpected(galat_baca(std::move(ada).error()));
            if (!*ada) break;
            halaman_rusak = true;
        }
    }
    std::string integritas;
    if (!halaman_rusak) {
        // The b-tree check revisits index pages many times; each visit to a
        // page that fell out of the cache costs a decryption. A cache the
        // size of the file (up to 128 MiB) keeps every page decrypted once.
        std::error_code ec;
        auto ukuran = fs::file_size(path, ec);
        std::uintmax_t kib = ec ? 0 : std::min<std::uintmax_t>(ukuran / 1024 + 1024, 131072);
        if (kib > 0) LUMBIRA_COBA(k.jalankan("PRAGMA cache_size = -" + std::to_string(kib) + ";"));
        LUMBIRA_AMBIL(st, k.siapkan("PRAGMA integrity_check"));
        auto ada = st.langkah();
        if (!ada) return std::unexpected(galat_baca(std::move(ada).error()));
        if (*ada) integritas = st.teks(0);
    }
    if (halaman_rusak || integritas != "ok") return db::gagal_validasi(std::string(PESAN_RUSAK));
    return baca_identitas(k);
}

}  // namespace

db::Hasil<IdentitasBackup> periksa_isi_backup(const fs::path& path, std::string_view kode) {
    LUMBIRA_AMBIL(k, buka_file_backup(path, kode, false));
    return periksa_backup_terbuka(k, path);
}

namespace {

constexpr std::string_view TARGET_LOG = "lumbira_lib::repo::backup";

// Puts a verified new file under the target's name while an earlier file
// of that name stays under a side name (the target's name followed by
// ".lama") until the history row of the new one is committed, so that a
// failure before that puts the earlier file back as it was. Where the file
// system has no hard links (FAT flash drives) the earlier file is moved
// aside instead, and for the moment between the two renames the target
// has no file; the next backup to the same target puts back a side file
// that a run cut off there left alone.
class Penggantian {
public:
    static db::Hasil<Penggantian> pasang(const fs::path& baru, const fs::path& tujuan) {
        Penggantian p;
        p.tujuan_ = tujuan;
        p.lama_ = tujuan;
        p.lama_ += ".lama";
        std::error_code ec;
        auto ada = [&ec](const fs::path& f) {
            auto st = fs::symlink_status(f, ec);
            if (st.type() == fs::file_type::not_found) ec.clear();
            return !ec && fs::exists(st);
        };
        bool ada_tujuan = ada(tujuan);
        if (ec) return std::unexpected(galat_fs(ec));
        if (ada(p.lama_)) {
            if (ada_tujuan) fs::remove(p.lama_, ec);
            else fs::rename(p.lama_, tujuan, ec);
            if (ec) return std::unexpected(galat_fs(ec));
            ada_tujuan = true;
        } else if (ec) {
            return std::unexpected(galat_fs(ec));
        }
        if (ada_tujuan) {
            fs::create_hard_link(tujuan, p.lama_, ec);
            if (ec) {
                ec.clear();
                fs::rename(tujuan, p.lama_, ec);
                if (ec) return std::unexpected(galat_fs(ec));
            }
            p.ada_lama_ = true;
        }
        fs::rename(baru, tujuan, ec);
        if (ec) {
            auto g = galat_fs(ec);
            (void)p.batalkan();
            return std::unexpected(std::move(g));
        }
        return p;
    }

    // The earlier file back under its name, or no file where there was none.
    db::Hasil<void> batalkan() const {
        std::error_code ec;
        if (ada_lama_) {
            fs::rename(lama_, tujuan_, ec);
            if (ec) return std::unexpected(galat_fs(ec));
            // Still there when both names were links of the one earlier file.
            fs::remove(lama_, ec);
        } else {
            fs::remove(tujuan_, ec);
        }
        return db::flush_ke_disk(tujuan_.parent_path(), true);
    }

    // The new file holds: the earlier one goes.
    void selesai() const {
        std::error_code ec;
        if (ada_lama_) fs::remove(lama_, ec);
    }

    [[nodiscard]] const fs::path& path_lama() const { return lama_; }

private:
    fs::path tujuan_, lama_;
    bool ada_lama_ = false;
};

}  // namespace

db::Hasil<RiwayatBackup> tulis_backup(db::Koneksi& k, const fs::path& tujuan, std::int64_t sekarang,
                                      const OpsiTulis& opsi) {
    LUMBIRA_AMBIL(kode, baca_kode(k));
    if (!kode) return db::gagal_validasi(std::string(PESAN_BELUM_ADA_KODE));
    // An empty or malformed key would write the school's data in the clear.
    if (!kode_pemulihan::kode_backup_sah(kode->teks()))
        return db::gagal_validasi(
            "Kode Pemulihan yang tersimpan tidak sah. Buat kode baru dengan \"Ganti Kode\" sebelum membuat backup.");
    if (!tujuan.has_parent_path() || !tujuan.has_filename())
        return db::gagal_validasi("Lokasi simpan backup tidak sah.");
    const fs::path folder = tujuan.parent_path();
    {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) return std::unexpected(galat_fs(ec));
    }
    LUMBIRA_AMBIL(sekolah, baca_sekolah(k));
    const std::string nama_file = tujuan.filename().string();
    if (nama_file.empty() || !utf8_sah(nama_file)) return db::gagal_validasi("Nama file backup tidak sah.");
    {
        // Found before the export, rather than by the rename at the end.
        std::error_code ec;
        if (fs::is_directory(tujuan, ec))
            return db::gagal_validasi("Di lokasi itu sudah ada folder bernama \"" + nama_file +
                                      "\", jadi backup tidak bisa disimpan dengan nama itu. Pilih nama file lain.");
    }
    const fs::path sementara = folder / (nama_file + std::string(AKHIRAN_SEMENTARA));
    LUMBIRA_COBA(hapus_file(sementara));
    LUMBIRA_AMBIL(versi, db::baca_versi_skema(k));
    LUMBIRA_AMBIL(jumlah, hitung_transaksi(k));
    const std::string path_sementara = sementara.string();
    if (!utf8_sah(path_sementara)) return db::gagal_validasi(std::string(PESAN_LOKASI));

    // A backup left attached by a run whose connection could not be reopened.
    LUMBIRA_AMBIL(sisa, terlampir(k, "cadangan"));
    if (sisa) LUMBIRA_COBA(lepas_cadangan(k, opsi));

    {
        if (opsi.kaitan) LUMBIRA_COBA(dari_kaitan(opsi.kaitan->lampirkan));
        LUMBIRA_AMBIL(st, k.siapkan("ATTACH DATABASE ?1 AS cadangan KEY ?2"));
        st.ikat_teks(1, path_sementara).ikat_teks(2, kode->teks());
        auto r = st.jalankan();
        if (!r) {
            (void)hapus_file(sementara);
            return std::unexpected(std::move(r).error());
        }
    }
    auto ekspor = [&]() -> db::Hasil<void> {
        LUMBIRA_COBA(k.jalankan("PRAGMA cadangan.cipher_compatibility = 4;"));
        // The export commits table by table, and each commit would flush the
        // temporary file and its folder. Until the file takes the target's
        // name it is worth nothing (a cut-off run leaves a temporary file the
        // next backup removes), so it is flushed once, whole, before that.
        LUMBIRA_COBA(k.jalankan("PRAGMA cadangan.synchronous = OFF;"));
        LUMBIRA_COBA(k.jalankan("SELECT sqlcipher_export('cadangan')"));
        LUMBIRA_COBA(k.jalankan("PRAGMA cadangan.user_version = " + std::to_string(versi) + ";"));
        if (opsi.kaitan) LUMBIRA_COBA(dari_kaitan(opsi.kaitan->ekspor));
        LUMBIRA_COBA(k.jalankan(
            "CREATE TABLE cadangan.lumbira_backup (format INTEGER NOT NULL, versi_skema INTEGER NOT NULL, "
            "versi_aplikasi TEXT NOT NULL, npsn TEXT, nama_sekolah TEXT, jumlah_transaksi INTEGER NOT NULL, "
            "dibuat_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))) STRICT"));
        LUMBIRA_AMBIL(st, k.siapkan("INSERT INTO cadangan.lumbira_backup (format, versi_skema, versi_aplikasi, npsn, "
                                    "nama_sekolah, jumlah_transaksi, dibuat_pada) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"));
        st.ikat_semua(FORMAT_BACKUP, static_cast<std::int64_t>(versi), std::string_view(LUMBIRA_VERSI), sekolah.npsn,
                      sekolah.nama, jumlah, db::teks_waktu_utc(sekarang));
        return st.jalankan();
    }();
    auto lepas = lepas_cadangan(k, opsi);
    auto gagal = [&](db::GalatAplikasi g) -> db::Hasil<RiwayatBackup> {
        LUMBIRA_COBA(hapus_file(sementara));
        return std::unexpected(std::move(g));
    };
    if (!lepas) return gagal(std::move(lepas).error());
    if (!ekspor) return gagal(std::move(ekspor).error());

    std::error_code ec;
    auto ukuran_sementara = fs::file_size(sementara, ec);
    if (ec) return gagal(galat_fs(ec));
    if (ukuran_sementara > opsi.ukuran_maks)
        return gagal(db::GalatAplikasi::validasi(
            "Data terlalu besar untuk satu file backup (lebih dari " + std::to_string(opsi.ukuran_maks / 1048576) +
            " MiB): file sebesar itu tidak bisa dipulihkan. Backup dibatalkan."));
    if (auto r = periksa_isi_backup(sementara, kode->teks()); !r) return gagal(std::move(r).error());

    // The file and its history row come together: the row is written in a
    // transaction that first waits (for the connection's busy timeout) for
    // another process on the folder to finish its save; the file, already
    // on the disk, takes its name inside it, and the folder is flushed
    // before the commit, so a power loss leaves at most a file without its
    // row, never a row without its file. A failure up to the commit puts
    // back the earlier file of that name as it was.
    if (auto r = db::flush_ke_disk(sementara, false); !r) return gagal(std::move(r).error());
    auto tx = db::Transaksi::mulai(k);
    if (!tx) return gagal(std::move(tx).error());
    std::int64_t id = 0;
    {
        auto ins = k.siapkan("INSERT INTO backup_riwayat (nama_file, lokasi, ukuran_byte, versi_skema, dibuat_pada) "
                             "VALUES (?1, ?2, ?3, ?4, ?5)");
        if (!ins) return gagal(std::move(ins).error());
        // The path is valid text: the temporary path beside it was checked.
        ins->ikat_semua(nama_file, tujuan.string(), static_cast<std::int64_t>(ukuran_sementara),
                        static_cast<std::int64_t>(versi), db::teks_waktu_utc(sekarang));
        if (auto r = ins->jalankan(); !r) return gagal(std::move(r).error());
        id = k.id_terakhir();
    }
    auto ganti = Penggantian::pasang(sementara, tujuan);
    if (!ganti) return gagal(std::move(ganti).error());
    auto simpan = db::flush_ke_disk(folder, true);
    if (simpan) simpan = tx->commit();
    if (!simpan) {
        tx->rollback();
        if (auto r = ganti->batalkan(); !r)
            log::galat(TARGET_LOG, "Backup sebelumnya tidak bisa dikembalikan ke " + tujuan.string() + ": " +
                                       r.error().diagnostik() + "; tersimpan di " + ganti->path_lama().string());
        return std::unexpected(std::move(simpan).error());
    }
    ganti->selesai();
    LUMBIRA_AMBIL(st, k.siapkan("SELECT id, nama_file, lokasi, ukuran_byte, versi_skema, dibuat_pada "
                                "FROM backup_riwayat WHERE id = ?1"));
    st.ikat_semua(id);
    LUMBIRA_AMBIL(ada, st.langkah());
    if (!ada) return std::unexpected(db::GalatAplikasi(db::galat_tanpa_baris()));
    return baca_riwayat(st);
}

namespace {

constexpr std::string_view PESAN_TANPA_DATA =
    "Data Lumbira saat ini rusak atau tidak ada, jadi sekolahnya tidak bisa dibandingkan dengan backup ini. "
    "Pastikan backup ini milik sekolah Anda; isinya akan menjadi data Lumbira.";

db::Hasil<void> ekspor_dari_backup_terbuka(db::Koneksi& k, const fs::path& backup, const fs::path& tujuan,
                                           std::string_view kunci_hex, const KaitanBackup* kaitan,
                                           const AsalBackup* asal);

// The comparison of a verified backup's identity with this installation.
// `hidup` null: the data file is damaged, empty or missing. Live data whose
// pages turn out damaged cannot be compared either; the restore is then the
// way to mend it, not a reason to refuse it.
db::Hasil<HasilPeriksaBackup> bandingkan_untuk_pulih(db::Koneksi* hidup, IdentitasBackup isi) {
    HasilPeriksaBackup h;
    h.isi = std::move(isi);
    if (h.isi.format > FORMAT_BACKUP)
        h.galat.push_back("Backup ini dibuat oleh Lumbira versi yang lebih baru. Perbarui aplikasi dulu.");
    const auto aplikasi = static_cast<std::int64_t>(db::VERSI_SKEMA_APLIKASI);
    if (h.isi.versi_skema > aplikasi)
        h.galat.push_back("Backup ini dibuat oleh Lumbira versi yang lebih baru (" + h.isi.versi_aplikasi +
                          "). Perbarui aplikasi dulu.");
    else if (h.isi.versi_skema < aplikasi)
        h.peringatan.push_back("Backup dari versi Lumbira yang lebih lama; struktur datanya akan diperbarui otomatis.");
    auto data_rusak = [&](const db::GalatAplikasi& g) {
        if (!db::galat_isi_rusak(g)) return false;
        h.peringatan.push_back(std::string(PESAN_TANPA_DATA));
        return true;
    };
    if (!hidup) {
        h.peringatan.push_back(std::string(PESAN_TANPA_DATA));
        return h;
    }
    auto sekolah = baca_sekolah(*hidup);
    if (!sekolah) {
        if (data_rusak(sekolah.error())) return h;
        return std::unexpected(std::move(sekolah).error());
    }
    if (sekolah->ada && h.isi.npsn && sekolah->npsn &&
        validasi::pangkas(*sekolah->npsn) != validasi::pangkas(*h.isi.npsn))
        h.galat.push_back("Backup ini milik " + h.isi.nama_sekolah.value_or("sekolah lain") + " (NPSN " + *h.isi.npsn +
                          "), bukan " + sekolah->nama.value_or("") + " (NPSN " + *sekolah->npsn + ").");
    auto n = hitung_transaksi(*hidup);
    if (!n) {
        if (data_rusak(n.error())) return h;
        return std::unexpected(std::move(n).error());
    }
    if (*n > 0)
        h.peringatan.push_back("Semua data di Lumbira saat ini (" + std::to_string(*n) +
                               " transaksi) akan diganti isi backup. Salinan data saat ini disimpan dulu sebagai "
                               "pengaman.");
    return h;
}

fs::path path_asal(const fs::path& salinan) {
    fs::path p = salinan;
    p += ".asal";
    return p;
}

void hapus_salinan_periksa(const fs::path& salinan) {
    std::error_code ec;
    fs::remove(salinan, ec);
    fs::remove(path_asal(salinan), ec);
}

// The check's copy comes whole or not at all: a copy cut short (a full disk)
// must not be taken for a damaged backup by the next restore, nor may the
// copy of an earlier check stand in for the file just chosen.
db::Hasil<void> salin_untuk_periksa(const fs::path& asal, const fs::path& salinan, const KaitanBackup* kaitan) {
    hapus_salinan_periksa(salinan);
    fs::path sementara = salinan;
    sementara += AKHIRAN_SEMENTARA;
    LUMBIRA_COBA(db::salin_berkas(asal, sementara, true, kaitan ? &kaitan->tulis_salinan : nullptr));
    std::error_code ec;
    fs::rename(sementara, salinan, ec);
    if (!ec) return {};
    auto g = galat_fs(ec);
    fs::remove(sementara, ec);
    return std::unexpected(std::move(g));
}

// Where the checked file came from, for the history row of its restore.
void catat_asal(const fs::path& salinan, const fs::path& asal) {
    std::error_code ec;
    auto lengkap = fs::absolute(asal, ec);
    std::ofstream f(path_asal(salinan), std::ios::binary | std::ios::trunc);
    f << (ec ? asal : lengkap).string();
}

std::optional<AsalBackup> baca_asal(const fs::path& salinan) {
    std::ifstream f(path_asal(salinan), std::ios::binary);
    if (!f) return std::nullopt;
    std::string lokasi((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (lokasi.empty() || !utf8_sah(lokasi)) return std::nullopt;
    AsalBackup a;
    a.nama_file = fs::path(lokasi).filename().string();
    a.lokasi = std::move(lokasi);
    std::error_code ec;
    auto ukuran = fs::file_size(salinan, ec);
    if (ec || a.nama_file.empty()) return std::nullopt;
    a.ukuran_byte = static_cast<std::int64_t>(ukuran);
    return a;
}

db::Hasil<HasilPeriksaBackup> periksa_terhadap(db::Koneksi* hidup, const fs::path& path, std::string_view kode) {
    LUMBIRA_AMBIL(isi, periksa_isi_backup(path, kode));
    return bandingkan_untuk_pulih(hidup, std::move(isi));
}

}  // namespace

db::Hasil<HasilPeriksaBackup> periksa_backup(db::KeadaanDatabase& keadaan, const std::string& path,
                                             std::string_view kode, const KaitanBackup* kaitan) {
    auto normal = kode_pemulihan::normalkan_kode_pemulihan(kode);
    if (!normal) return db::gagal_validasi("Kode Pemulihan harus 24 huruf/angka (mis. ABCD-EFGH-\xE2\x80\xA6).");
    db::TeksRahasia kode_normal(std::move(*normal));
    std::error_code ec;
    auto status = fs::status(path, ec);
    if (ec || !fs::is_regular_file(status)) return db::gagal_validasi("File backup tidak ditemukan.");
    auto ukuran = fs::file_size(path, ec);
    if (ec) return db::gagal_validasi("File backup tidak ditemukan.");
    if (ukuran < 1 || ukuran > UKURAN_MAKS) return db::gagal_validasi("Ukuran file backup tidak wajar.");
    LUMBIRA_AMBIL(pinjam, keadaan.ambil_untuk_pulih());
    const fs::path salinan = salinan_periksa(keadaan);
    LUMBIRA_COBA(salin_untuk_periksa(path, salinan, kaitan));
    auto h = periksa_terhadap(pinjam.hidup, salinan, kode_normal.teks());
    if (!h) hapus_salinan_periksa(salinan);
    else catat_asal(salinan, path);
    return h;
}

db::Hasil<std::string> pulihkan_backup(db::KeadaanDatabase& keadaan, std::string_view kode,
                                       const db::KaitanPulih* kaitan) {
    auto normal = kode_pemulihan::normalkan_kode_pemulihan(kode);
    if (!normal) return db::gagal_validasi("Kode Pemulihan tidak sah.");
    db::TeksRahasia kode_normal(std::move(*normal));
    {
        LUMBIRA_AMBIL(pinjam, keadaan.ambil_untuk_pulih());
    }
    const fs::path salinan = salinan_periksa(keadaan);
    const auto asal = baca_asal(salinan);
    db::SumberPulih sumber;
    // Opened with the code once, by the re-check, and exported from on the
    // same connection: the code's key is a deliberately slow derivation.
    std::optional<db::Koneksi> backup;
    // Re-checked inside the swap's lock hold: no check of another file can
    // replace the copy between this check and the export.
    sumber.periksa = [&](db::Koneksi* hidup) -> db::Hasil<void> {
        std::error_code ec;
        if (!fs::exists(salinan, ec) || ec)
            return db::gagal_validasi("Pilih file backup dan periksa dulu sebelum memulihkan.");
        backup.reset();
        LUMBIRA_AMBIL(k, buka_file_backup(salinan, kode_normal.teks(), true));
        LUMBIRA_AMBIL(isi, periksa_backup_terbuka(k, salinan));
        LUMBIRA_AMBIL(h, bandingkan_untuk_pulih(hidup, std::move(isi)));
        if (!h.galat.empty()) {
            std::string teks;
            for (const auto& g : h.galat) {
                if (!teks.empty()) teks += '\n';
                teks += g;
            }
            return db::gagal_validasi(std::move(teks));
        }
        backup.emplace(std::move(k));
        return {};
    };
    const AsalBackup* dari = asal ? &*asal : nullptr;
    sumber.ekspor = [&](const fs::path& tujuan, std::string_view hex) -> db::Hasil<void> {
        if (!backup) return ekspor_backup_ke_file_baru(salinan, kode_normal.teks(), tujuan, hex, nullptr, dari);
        return ekspor_dari_backup_terbuka(*backup, salinan, tujuan, hex, nullptr, dari);
    };
    auto hasil = db::pulihkan_database(keadaan, sumber, kaitan);
    backup.reset();
    LUMBIRA_AMBIL(pengaman, std::move(hasil));
    hapus_salinan_periksa(salinan);
    return pengaman;
}

db::Hasil<void> ekspor_backup_ke_file_baru(const fs::path& backup, std::string_view kode, const fs::path& tujuan,
                                           std::string_view kunci_hex, const KaitanBackup* kaitan,
                                           const AsalBackup* asal) {
    // The check once more and the export on one connection: the code's key,
    // a deliberately slow derivation, is derived once for both.
    LUMBIRA_AMBIL(k, buka_file_backup(backup, kode, true));
    return ekspor_dari_backup_terbuka(k, backup, tujuan, kunci_hex, kaitan, asal);
}

namespace {

db::Hasil<void> ekspor_dari_backup_terbuka(db::Koneksi& k, const fs::path& backup, const fs::path& tujuan,
                                           std::string_view kunci_hex, const KaitanBackup* kaitan,
                                           const AsalBackup* asal) {
    LUMBIRA_AMBIL(identitas, periksa_backup_terbuka(k, backup));
    LUMBIRA_COBA(hapus_file(tujuan));
    const std::string path_tujuan = tujuan.string();
    if (!utf8_sah(path_tujuan)) return db::gagal_validasi(std::string(PESAN_LOKASI));
    if (!hex_kunci_sah(kunci_hex)) return db::gagal_validasi("Kunci database tidak sah.");
    {
        // x'…' as the bound key text is taken as a raw key, not a passphrase.
        db::TeksRahasia kunci;
        kunci.teks().reserve(67);
        kunci.teks().append("x'").append(kunci_hex).append("'");
        if (kaitan) LUMBIRA_COBA(dari_kaitan(kaitan->lampirkan));
        LUMBIRA_AMBIL(st, k.siapkan("ATTACH DATABASE ?1 AS baru KEY ?2"));
        st.ikat_teks(1, path_tujuan).ikat_teks(2, kunci.teks());
        auto r = st.jalankan();
        if (!r) {
            (void)hapus_file(tujuan);
            return r;
        }
    }
    auto ekspor = [&]() -> db::Hasil<void> {
        LUMBIRA_COBA(k.jalankan("SELECT sqlcipher_export('baru')"));
        if (asal) LUMBIRA_COBA(catat_riwayat_pulih(k, *asal, identitas));
        if (kaitan) LUMBIRA_COBA(dari_kaitan(kaitan->ekspor));
        return k.jalankan("DROP TABLE baru.lumbira_backup; PRAGMA baru.user_version = " +
                          std::to_string(identitas.versi_skema) + ";");
    }();
    k.reset_semua_pernyataan();
    auto lepas = k.jalankan("DETACH DATABASE baru;");
    if (!lepas) {
        (void)hapus_file(tujuan);
        return lepas;
    }
    if (!ekspor) {
        LUMBIRA_COBA(hapus_file(tujuan));
        return ekspor;
    }
    return {};
}

}  // namespace

db::Hasil<std::string> buat_kode_pemulihan(db::Koneksi& k, bool ganti, std::int64_t sekarang) {
    LUMBIRA_AMBIL(lama, baca_kode(k));
    if (lama && !ganti)
        return db::gagal_validasi(
            "Kode Pemulihan sudah ada. Pilih \"Ganti Kode\" bila memang ingin membuat yang baru.");
    LUMBIRA_AMBIL(kode, kode_pemulihan::buat_kode_acak(kode_pemulihan::SIMBOL_BACKUP));
    db::TeksRahasia simpan(std::move(kode));
    LUMBIRA_AMBIL(st, k.siapkan("INSERT INTO backup_kode (id, kode, dibuat_pada) VALUES (1, ?1, ?2) "
                                "ON CONFLICT (id) DO UPDATE SET kode = excluded.kode, dibuat_pada = excluded.dibuat_pada"));
    st.ikat_semua(simpan.teks(), db::teks_waktu_utc(sekarang));
    LUMBIRA_COBA(st.jalankan());
    return std::string(simpan.teks());
}

db::Hasil<std::string> ambil_kode_pemulihan(db::Koneksi& k) {
    LUMBIRA_AMBIL(kode, baca_kode(k));
    if (!kode) return db::gagal_validasi(std::string(PESAN_BELUM_ADA_KODE));
    return std::string(kode->teks());
}

db::Hasil<InfoBackup> info_backup(db::Koneksi& k, std::int64_t sekarang) {
    InfoBackup info;
    {
        LUMBIRA_AMBIL(st, k.siapkan("SELECT dibuat_pada FROM backup_kode WHERE id = 1"));
        LUMBIRA_AMBIL(ada, st.langkah());
        info.ada_kode = ada;
        if (ada) info.kode_dibuat_pada = st.teks_opsional(0);
    }
    {
        LUMBIRA_AMBIL(st, k.siapkan("SELECT id, nama_file, lokasi, ukuran_byte, versi_skema, dibuat_pada "
                                    "FROM backup_riwayat ORDER BY dibuat_pada DESC, id DESC LIMIT 10"));
        for (;;) {
            LUMBIRA_AMBIL(ada, st.langkah());
            if (!ada) break;
            LUMBIRA_AMBIL(r, baca_riwayat(st));
            info.riwayat.push_back(std::move(r));
        }
    }
    LUMBIRA_AMBIL(st, k.siapkan("SELECT CAST(julianday(?1, 'unixepoch') - julianday(max(dibuat_pada)) AS INTEGER) "
                                "FROM backup_riwayat"));
    st.ikat_semua(sekarang);
    LUMBIRA_AMBIL(ada, st.langkah());
    if (ada) info.hari_sejak_terakhir = st.i64_opsional(0);
    return info;
}

}  // namespace lumbira::repo::backup
