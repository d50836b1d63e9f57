// Commands of backups and the recovery code: writing, checking and
// restoring a backup, its default place and the history. Now is read once
// per command from the clock of db/jam.
#include "commands/tabel.hpp"
#include "db/buka.hpp"
#include "db/jam.hpp"
#include "db/pulih.hpp"
#include "repo/backup.hpp"

namespace lumbira::perintah {

namespace {

namespace bk = repo::backup;

// Serves both the answer of a new backup and each history row in enkode_info, so a key changed
// here changes both wire forms.
ojson enkode_riwayat(const bk::RiwayatBackup& r) {
    ojson o = ojson::object();
    o["id"] = r.id;
    o["namaFile"] = r.nama_file;
    o["lokasi"] = r.lokasi;
    o["ukuranByte"] = r.ukuran_byte;
    o["versiSkema"] = r.versi_skema;
    o["dibuatPada"] = r.dibuat_pada;
    return o;
}

// Only an absent text becomes null; an empty one stays an empty string.
ojson teks_atau_null(const std::optional<std::string>& t) { return t ? ojson(*t) : ojson(nullptr); }

ojson enkode_periksa(const bk::HasilPeriksaBackup& h) {
    ojson isi = ojson::object();
    isi["format"] = h.isi.format;
    isi["versiSkema"] = h.isi.versi_skema;
    isi["versiAplikasi"] = h.isi.versi_aplikasi;
    isi["npsn"] = teks_atau_null(h.isi.npsn);
    isi["namaSekolah"] = teks_atau_null(h.isi.nama_sekolah);
    isi["jumlahTransaksi"] = h.isi.jumlah_transaksi;
    isi["dibuatPada"] = h.isi.dibuat_pada;
    ojson o = ojson::object();
    o["isi"] = std::move(isi);
    // Findings of the check travel inside a success answer; only a failed result of periksa_backup
    // itself becomes a failure answer.
    o["galat"] = h.galat;
    o["peringatan"] = h.peringatan;
    return o;
}

ojson enkode_info(const bk::InfoBackup& i) {
    ojson o = ojson::object();
    o["adaKode"] = i.ada_kode;
    o["kodeDibuatPada"] = teks_atau_null(i.kode_dibuat_pada);
    ojson riwayat = ojson::array();
    for (const auto& r : i.riwayat) riwayat.push_back(enkode_riwayat(r));
    o["riwayat"] = std::move(riwayat);
    // Zero days is written as 0; null means there is no value at all.
    o["hariSejakTerakhir"] = i.hari_sejak_terakhir ? ojson(*i.hari_sejak_terakhir) : ojson(nullptr);
    return o;
}

// The one reading of the clock goes to both the target and the write, so a second that passes
// between the two calls cannot give them different times.
db::Hasil<bk::RiwayatBackup> buat_backup(db::KeadaanDatabase& db, const std::optional<std::string>& tujuan) {
    std::int64_t kini = db::sekarang_detik();
    LUMBIRA_AMBIL(k, db.ambil_koneksi());
    LUMBIRA_AMBIL(target, bk::tujuan_backup(*k, tujuan, kini));
    bk::OpsiTulis opsi;
    // Captures db by reference, which holds because opsi is local and db outlives this call. It
    // reopens from the same folder_data, pelindung and acak that db carries.
    opsi.buka_ulang = [&db] { return db::buka_database(db.folder_data, db.pelindung, db.acak); };
    return bk::tulis_backup(*k, target, kini, opsi);
}

// The default place of a backup, whole and its folder alone: the page names the folder
// as it is on this computer.
struct SaranBackup {
    // Kept apart from nama so the encoder can give both the folder and the joined path. nama must
    // stay relative, since joining an absolute path would discard the folder.
    std::filesystem::path folder;
    std::string nama;
};

db::Hasil<SaranBackup> saran_backup(db::KeadaanDatabase& db) {
    std::string nama;
    {
        // The borrowed connection lives only in this block, so it is given back before the default
        // folder is looked up. nama is declared outside to survive it.
        LUMBIRA_AMBIL(k, db.ambil_koneksi());
        LUMBIRA_AMBIL(n, bk::nama_backup_bawaan(*k, db::sekarang_detik()));
        nama = std::move(n);
    }
    LUMBIRA_AMBIL(folder, bk::folder_backup_bawaan());
    return SaranBackup{std::move(folder), std::move(nama)};
}

Jawaban h_buat_backup(Panggilan& p) {
    LUMBIRA_DB(db, p);
    // An absent key and null both give none. Blanks at either end are trimmed before the control
    // character check, and a refusal returns before the connection is borrowed.
    LUMBIRA_ARG(tujuan, p.jalur_opsional("tujuan"));
    return jawab(buat_backup(db, tujuan), enkode_riwayat);
}

Jawaban h_periksa_backup(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(path, p.jalur("path"));
    // Read with teks_rahasia so that a code sent as a number, say 1234, is refused by its kind
    // without the digits appearing in the message.
    LUMBIRA_ARG(kode, p.teks_rahasia("kode"));
    return jawab(bk::periksa_backup(db, path, kode), enkode_periksa);
}

// Like h_mulai_data_kosong, this passes the whole database state on and holds no borrowed
// connection of its own while the operation runs.
Jawaban h_pulihkan_backup(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(kode, p.teks_rahasia("kode"));
    return jawab_nilai(bk::pulihkan_backup(db, kode));
}

Jawaban h_mulai_data_kosong(Panggilan& p) {
    LUMBIRA_DB(db, p);
    return jawab_nilai(db::mulai_data_kosong(db));
}

Jawaban h_buat_kode_pemulihan(Panggilan& p) {
    LUMBIRA_DB(db, p);
    // Required, so a caller has to state whether to replace; a missing key is refused rather than
    // read as false.
    LUMBIRA_ARG(ganti, p.boolean("ganti"));
    auto k = db.ambil_koneksi();
    if (!k) return galat_ke_ipc(k.error());
    // The first star opens the result and the second the borrowed connection; k must stay in scope
    // until the call returns.
    return jawab_nilai(bk::buat_kode_pemulihan(**k, ganti, db::sekarang_detik()));
}

Jawaban h_ambil_kode_pemulihan(Panggilan& p) {
    LUMBIRA_DB(db, p);
    auto k = db.ambil_koneksi();
    if (!k) return galat_ke_ipc(k.error());
    return jawab_nilai(bk::ambil_kode_pemulihan(**k));
}

Jawaban h_info_backup(Panggilan& p) {
    LUMBIRA_DB(db, p);
    auto k = db.ambil_koneksi();
    if (!k) return galat_ke_ipc(k.error());
    return jawab(bk::info_backup(**k, db::sekarang_detik()), enkode_info);
}

Jawaban h_saran_backup(Panggilan& p) {
    LUMBIRA_DB(db, p);
    return jawab(saran_backup(db), [](const SaranBackup& s) {
        ojson o = ojson::object();
        o["path"] = (s.folder / s.nama).string();
        o["folder"] = s.folder.string();
        return o;
    });
}

constexpr EntriPerintah entri[] = {
    {"buat_backup", h_buat_backup},
    {"periksa_backup", h_periksa_backup},
    {"pulihkan_backup", h_pulihkan_backup},
    {"mulai_data_kosong", h_mulai_data_kosong},
    {"buat_kode_pemulihan", h_buat_kode_pemulihan},
    {"ambil_kode_pemulihan", h_ambil_kode_pemulihan},
    {"info_backup", h_info_backup},
    {"saran_backup", h_saran_backup},
};

}  // namespace

std::span<const EntriPerintah> perintah_backup() { return entri; }

}  // namespace lumbira::perintah
