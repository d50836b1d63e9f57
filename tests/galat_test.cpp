// The error type's display and diagnostic texts for every variant, and the wording of
// disk and database failures as the user reads them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "bantuan.hpp"
#include "dasar/galat.hpp"

using lumbira::db::GalatAplikasi;
using lumbira::db::GalatIo;
using lumbira::db::GalatSql;

// Pairs error values with the exact text pesan() must give for them. Two disk rows show what the
// text depends on: "No space left on device" arrives here with an empty code and stays as it is
// behind the file prefix, while the same text made by dari_errno(ENOSPC) in a later test gains a
// full explanation.
TEST(Galat, TeksTampilanSetiapVarian) {
    struct Kasus {
        GalatAplikasi g;
        std::string teks;
    };
    // GalatSql takes SQLite's result codes. 1811 is 19 + 7 * 256, a constraint raised by a
    // trigger, so the trigger's own sentence is shown bare. 11 is a corrupt file, where the
    // engine's text comes first and the advice follows the dash.
    const Kasus kasus[] = {
        {GalatAplikasi::database("Perlindungan kunci database gagal: x"),
         "Database tidak bisa dibuka: Perlindungan kunci database gagal: x"},
        {GalatAplikasi::terkunci(), "Aplikasi terkunci. Masukkan PIN untuk membuka."},
        {GalatAplikasi::validasi("A wajib diisi.\nB wajib diisi.\nC."), "A wajib diisi.\nB wajib diisi.\nC."},
        {GalatAplikasi::kunci_hilang(),
         "Kunci database tidak ditemukan, padahal file data sudah ada. Jangan hapus apa pun \xE2\x80\x94 hubungi "
         "Rekanta untuk pemulihan dari backup."},
        {GalatAplikasi::kunci_salah(),
         "Kunci database tidak cocok dengan file data. Bila Windows baru diinstal ulang atau aplikasi dipindah ke "
         "komputer lain, pulihkan data dari backup. Hubungi Rekanta bila butuh bantuan."},
        {GalatAplikasi::versi_lebih_baru(19, 18),
         "Data ini dibuat oleh Lumbira versi yang lebih baru (skema 19, aplikasi ini 18). Perbarui aplikasi Lumbira "
         "terlebih dahulu."},
        {GalatAplikasi::migrasi(9, "NOT NULL constraint failed: impor_batch_baru.tahun"),
         "Pembaruan struktur data (versi 9) gagal, data tidak diubah: NOT NULL constraint failed: "
         "impor_batch_baru.tahun"},
        {GalatAplikasi(GalatIo{{}, "No space left on device (os error 28)"}),
         "Gagal membaca/menulis file: No space left on device (os error 28)"},
        {GalatAplikasi(GalatSql{1811, "Nomor bukti ARKAS tidak boleh diubah."}), "Nomor bukti ARKAS tidak boleh diubah."},
        {GalatAplikasi(GalatSql{11, "database disk image is malformed"}),
         "database disk image is malformed \xE2\x80\x94 file data rusak. Pulihkan data dari backup terakhir. Hubungi "
         "Rekanta bila butuh bantuan."},
    };
    for (const auto& k : kasus) EXPECT_EQ(k.g.pesan(), k.teks);
    // Lengths are in bytes, not characters: the dash takes three bytes in UTF-8, so 128 characters
    // give 130. They are a second check, independent of the literals above, where a space lost at
    // a line break is easy to overlook.
    EXPECT_EQ(GalatAplikasi::kunci_hilang().pesan().size(), 130u);
    EXPECT_EQ(GalatAplikasi::kunci_salah().pesan().size(), 181u);
}

// The diagnostic form names the variant: alone when it carries nothing, with its text in quotes,
// or with its fields by name.
TEST(Galat, BentukDiagnostik) {
    EXPECT_EQ(GalatAplikasi::kunci_salah().diagnostik(), "KunciSalah");
    // Quotes inside the text come out with a backslash, so the end of the quoted value stays
    // clear.
    EXPECT_EQ(GalatAplikasi::validasi("a \"b\"").diagnostik(), "Validasi(\"a \\\"b\\\"\")");
    EXPECT_EQ(GalatAplikasi::versi_lebih_baru(19, 18).diagnostik(), "VersiLebihBaru { db: 19, aplikasi: 18 }");
}

namespace {

// These sentences stop before the bracket with the system's own text, because that part depends on
// where the failure came from. The table below appends the whole bracket; the test on a mounted
// disk looks just for the sentence and " (".
const std::string PENUH =
    "Ruang disk penuh, jadi data tidak bisa ditulis. Kosongkan ruang disk (hapus atau pindahkan file yang tidak perlu), "
    "lalu ulangi.";
// Expected both for the system's EROFS and for the engine's SQLITE_READONLY.
const std::string HANYA_BACA =
    "Disk atau folder ini hanya bisa dibaca, jadi data tidak bisa ditulis. Pilih lokasi lain atau lepas kunci tulis "
    "flashdisk/kartu memori, lalu ulangi.";
// EACCES and EPERM share this sentence; so does an engine failure to open that carries EACCES.
const std::string TANPA_IZIN =
    "Lumbira tidak diberi izin membuka file atau folder ini. Pilih lokasi lain (misalnya folder Dokumen) atau minta "
    "izin akses ke folder itu, lalu ulangi.";
const std::string TIDAK_ADA =
    "File atau folder tidak ditemukan. Periksa lokasinya (flashdisk masih terpasang, folder tidak dipindah atau "
    "dihapus), lalu ulangi.";
// For the engine this is the answer to a write error that brings no system number. With ENOSPC
// behind it, the same code is told as a full disk.
const std::string PERANGKAT =
    "Disk gagal dibaca atau ditulis (kerusakan perangkat). Cabut lalu pasang lagi flashdisk atau periksa disk, lalu "
    "ulangi; bila terus terjadi, buat backup ke disk lain.";

}  // namespace

// Disk failures must read the same whether the file layer or the database engine met them; they
// differ in the prefix, which the file layer alone adds.
TEST(Galat, GangguanDiskDijelaskanDenganTeksSistemDalamKurung) {
    struct Kasus {
        GalatAplikasi g;
        std::string teks;
    };
    const std::string file = "Gagal membaca/menulis file: ";
    // The bracketed numbers and texts are those of Linux, such as 122 for EDQUOT. For the engine's
    // rows the order of choice matters: SQLITE_IOERR_WRITE with ENOSPC is a full disk, without it
    // a device fault. SQLITE_CANTOPEN without a number has no clear cause and keeps its own text,
    // and a general SQLITE_ERROR is still known as a full disk by its wording.
    const Kasus kasus[] = {
        {GalatIo::dari_errno(ENOSPC), file + PENUH + " (No space left on device (os error 28))"},
        {GalatIo::dari_errno(EDQUOT), file + PENUH + " (Disk quota exceeded (os error 122))"},
        {GalatIo::dari_errno(EROFS), file + HANYA_BACA + " (Read-only file system (os error 30))"},
        {GalatIo::dari_errno(EACCES), file + TANPA_IZIN + " (Permission denied (os error 13))"},
        {GalatIo::dari_errno(EPERM), file + TANPA_IZIN + " (Operation not permitted (os error 1))"},
        {GalatIo::dari_errno(ENOENT), file + TIDAK_ADA + " (No such file or directory (os error 2))"},
        {GalatIo::dari_errno(EIO), file + PERANGKAT + " (Input/output error (os error 5))"},
        {GalatIo::dari_kode(std::make_error_code(std::errc::no_space_on_device)),
         file + PENUH + " (No space left on device (os error 28))"},
        // Others keep the system's text alone.
        {GalatIo::dari_errno(EEXIST), file + "File exists (os error 17)"},
        // The engine: by the system's number behind the failure when it has one, else by its code.
        {GalatSql{SQLITE_FULL, "database or disk is full"}, PENUH + " (database or disk is full)"},
        {GalatSql{SQLITE_IOERR_WRITE, "disk I/O error", ENOSPC}, PENUH + " (disk I/O error)"},
        {GalatSql{SQLITE_IOERR_WRITE, "disk I/O error"}, PERANGKAT + " (disk I/O error)"},
        {GalatSql{SQLITE_READONLY, "attempt to write a readonly database"},
         HANYA_BACA + " (attempt to write a readonly database)"},
        {GalatSql{SQLITE_CANTOPEN, "unable to open database file", ENOENT}, TIDAK_ADA + " (unable to open database file)"},
        {GalatSql{SQLITE_CANTOPEN, "unable to open database file", EACCES},
         TANPA_IZIN + " (unable to open database file)"},
        {GalatSql{SQLITE_CANTOPEN, "unable to open database file"}, "unable to open database file"},
        {GalatSql{SQLITE_ERROR, "database or disk is full"}, PENUH + " (database or disk is full)"},
        {GalatSql{SQLITE_ERROR, "no such table: x"}, "no such table: x"},
        {GalatSql{SQLITE_BUSY, "database is locked"}, "database is locked"},
        {GalatSql{SQLITE_CONSTRAINT_CHECK, "CHECK constraint failed: nominal > 0"},
         "CHECK constraint failed: nominal > 0"},
    };
    for (const auto& k : kasus) EXPECT_EQ(k.g.pesan(), k.teks);
}

TEST(Galat, AwalanDatabaseHanyaSekali) {
    // A kept opening failure is handed to every command as Database of its
    // display text; one that was Database already keeps a single prefix.
    const auto simpan = GalatAplikasi::database("Perlindungan kunci database gagal: x");
    // The text passed in already starts with the prefix, so it must come back unchanged.
    EXPECT_EQ(GalatAplikasi::database(simpan.pesan()).pesan(),
              "Database tidak bisa dibuka: Perlindungan kunci database gagal: x");
    // The text of another variant has no such prefix yet and gains it once.
    EXPECT_EQ(GalatAplikasi::database(GalatAplikasi::kunci_salah().pesan()).pesan(),
              "Database tidak bisa dibuka: " + GalatAplikasi::kunci_salah().pesan());
}

namespace {

// A tiny tmpfs of its own (root only; skipped where mounting is refused).
struct DiskKecil {
    std::filesystem::path path;
    // Stays false without root or when mount fails. The test then skips, and the destructor leaves
    // the folder alone.
    bool terpasang = false;
    // The folder is made first because mount needs an existing mount point. The path is put in
    // single quotes so that a space in it does not split the shell command.
    explicit DiskKecil(const std::filesystem::path& p, const char* ukuran) : path(p) {
        std::filesystem::create_directories(p);
        if (geteuid() != 0) return;
        terpasang = std::system(("mount -t tmpfs -o size=" + std::string(ukuran) + " tmpfs '" + p.string() +
                                 "' 2>/dev/null").c_str()) == 0;
    }
    // Changes the mode of the mounted disk in place, so its size and contents stay; true when the
    // command succeeded.
    bool hanya_baca() {
        return std::system(("mount -o remount,ro '" + path.string() + "' 2>/dev/null").c_str()) == 0;
    }
    // In the test the disk is declared after the database, so it is destroyed first: the unmount
    // comes before the folder that holds the mount point goes away.
    ~DiskKecil() {
        if (terpasang) (void)std::system(("umount '" + path.string() + "'").c_str());
    }
};

}  // namespace

TEST(Galat, BackupKeDiskPenuhDanHanyaBacaMenjelaskanSebabnya) {
    lumbira::uji::DbUji d;
    // A backup is keyed with the recovery code, so one must exist before the disk can be the
    // reason of a failure.
    ASSERT_TRUE(d.panggil("buat_kode_pemulihan", {{"ganti", false}}).sukses);
    // 64 KiB is meant to be too little for the backup, so the write itself runs out of space.
    DiskKecil disk(d.folder.path / "flashdisk", "64k");
    if (!disk.terpasang) GTEST_SKIP() << "tmpfs tidak bisa dipasang di sini";
    const auto tujuan = (disk.path / "a.lumbira").string();
    auto penuh = d.galat("buat_backup", {{"tujuan", tujuan}});
    EXPECT_NE(penuh.find(PENUH + " ("), std::string::npos) << penuh;
    // The order matters: the full disk is tried while it can still be written, then the same
    // target is refused for its mode.
    ASSERT_TRUE(disk.hanya_baca());
    auto baca = d.galat("buat_backup", {{"tujuan", tujuan}});
    EXPECT_NE(baca.find(HANYA_BACA + " ("), std::string::npos) << baca;
    // Neither failed attempt may be entered in the backup history.
    EXPECT_EQ(d.hitung("backup_riwayat"), 0);
}
