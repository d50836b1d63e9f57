// Display and diagnostic forms of GalatAplikasi. The display texts are part
// of the user interface and must stay exactly as they are.
#include "dasar/galat.hpp"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace lumbira::db {

namespace {

// Wraps text in quotes for diagnostik(). Quotes and backslashes gain a backslash, and a newline
// becomes the two characters \n, so it cannot split the diagnostic; other control characters, such
// as a tab, pass through unchanged.
std::string kutip(const std::string& s) {
    std::string r = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') r += '\\';
        // The continue keeps the raw newline from being appended after its escaped form.
        if (c == '\n') { r += "\\n"; continue; }
        r += c;
    }
    r += '"';
    return r;
}

// Failures of the disk or of the file system, told so that the treasurer
// knows what to do; the system's or the engine's own text follows in
// brackets. One row per kind: the system's error numbers that mean it, and
// the engine's primary result code that means it when no number is known.
struct Gangguan {
    // A row with one number fills the second slot with 0, which gangguan_sistem never looks up.
    std::array<int, 2> nomor_sistem;
    // 0 means the row has no engine code; gangguan_sql skips it, because 0 is also SQLITE_OK.
    int kode_sqlite;
    std::string_view teks;
};

// The first row is the full disk.
constexpr Gangguan GANGGUAN[] = {
    {{ENOSPC, EDQUOT}, SQLITE_FULL,
     "Ruang disk penuh, jadi data tidak bisa ditulis. Kosongkan ruang disk (hapus atau pindahkan file yang tidak "
     "perlu), lalu ulangi."},
    {{EROFS, 0}, SQLITE_READONLY,
     "Disk atau folder ini hanya bisa dibaca, jadi data tidak bisa ditulis. Pilih lokasi lain atau lepas kunci "
     "tulis flashdisk/kartu memori, lalu ulangi."},
    {{EACCES, EPERM}, SQLITE_PERM,
     "Lumbira tidak diberi izin membuka file atau folder ini. Pilih lokasi lain (misalnya folder Dokumen) atau "
     "minta izin akses ke folder itu, lalu ulangi."},
    {{ENOENT, ENOTDIR}, 0,
     "File atau folder tidak ditemukan. Periksa lokasinya (flashdisk masih terpasang, folder tidak dipindah atau "
     "dihapus), lalu ulangi."},
    {{EIO, 0}, SQLITE_IOERR,
     "Disk gagal dibaca atau ditulis (kerusakan perangkat). Cabut lalu pasang lagi flashdisk atau periksa disk, "
     "lalu ulangi; bila terus terjadi, buat backup ke disk lain."},
};

// Returns a pointer into the static table, or null when no row lists the number. Callers may
// compare the address to tell which row matched, as disk_penuh does.
const Gangguan* gangguan_sistem(int nomor) {
    // Without this, "no error number" would match the 0 that fills the second slot of the EROFS
    // row and be reported as a read-only disk.
    if (nomor == 0) return nullptr;
    for (const auto& g : GANGGUAN)
        if (g.nomor_sistem[0] == nomor || g.nomor_sistem[1] == nomor) return &g;
    return nullptr;
}

// The system's number goes first because it is more precise: SQLITE_IOERR with ENOSPC gives the
// full-disk row, not the damaged-device one. A number the table doesn't list falls through to the
// engine's code.
const Gangguan* gangguan_sql(const GalatSql& e) {
    if (const Gangguan* g = gangguan_sistem(e.errno_sistem)) return g;
    // Extended result codes keep the primary code in the low byte: SQLITE_IOERR_WRITE is 778, and
    // 778 & 0xff is 10, SQLITE_IOERR.
    const int utama = e.kode & 0xff;
    for (const auto& g : GANGGUAN) {
        if (g.kode_sqlite == 0) continue;
        if (g.kode_sqlite == utama) return &g;
        // An SQL function (the export into a backup) passes the failure up
        // as its text under the general code.
        if (utama == SQLITE_ERROR && e.pesan == sqlite3_errstr(g.kode_sqlite)) return &g;
    }
    return nullptr;
}

// Values of other categories are not system error numbers and could match a row by accident:
// std::io_errc::stream has the value 1, the same as EPERM on Linux.
const Gangguan* gangguan_io(const GalatIo& e) {
    if (e.kode.category() != std::generic_category() && e.kode.category() != std::system_category()) return nullptr;
    return gangguan_sistem(e.kode.value());
}

// pesan() both tests for this prefix and adds it, so the two uses must share one text.
constexpr std::string_view AWALAN_DATABASE = "Database tidak bisa dibuka: ";

}  // namespace

GalatIo GalatIo::dari_errno(int e) { return dari_kode(std::error_code(e, std::generic_category())); }

GalatIo GalatIo::dari_kode(std::error_code k) {
    GalatIo g;
    g.kode = k;
    g.pesan = k.message();
    // The number is appended only where it is a system one; on Linux, errno 2 gives "No such file
    // or directory (os error 2)".
    if (k.category() == std::generic_category() || k.category() == std::system_category())
        g.pesan += " (os error " + std::to_string(k.value()) + ")";
    return g;
}

// Members are initialised in the order the class declares them, so teks_ has to be declared before
// sql_ (and io_ below): its copy of e.pesan must be taken before e is moved from.
GalatAplikasi::GalatAplikasi(GalatSql e) : jenis_(Jenis::Sql), teks_(e.pesan), sql_(std::move(e)) {}
GalatAplikasi::GalatAplikasi(GalatIo e) : jenis_(Jenis::File), teks_(e.pesan), io_(std::move(e)) {}

GalatAplikasi GalatAplikasi::database(std::string teks) {
    GalatAplikasi g(Jenis::Database);
    g.teks_ = std::move(teks);
    return g;
}
GalatAplikasi GalatAplikasi::terkunci() { return GalatAplikasi(Jenis::Terkunci); }
GalatAplikasi GalatAplikasi::validasi(std::string teks) {
    GalatAplikasi g(Jenis::Validasi);
    g.teks_ = std::move(teks);
    return g;
}
GalatAplikasi GalatAplikasi::kunci_hilang() { return GalatAplikasi(Jenis::KunciHilang); }
GalatAplikasi GalatAplikasi::kunci_salah() { return GalatAplikasi(Jenis::KunciSalah); }
// Both numbers have the same type, so swapping them compiles silently and makes pesan() name the
// wrong schema as the newer one.
GalatAplikasi GalatAplikasi::versi_lebih_baru(std::uint32_t db, std::uint32_t aplikasi) {
    GalatAplikasi g(Jenis::VersiLebihBaru);
    g.angka1_ = db;
    g.angka2_ = aplikasi;
    return g;
}
// Shares angka1_ and teks_ with other kinds; here they hold the schema version and the cause, so
// they can only be read after checking jenis_.
GalatAplikasi GalatAplikasi::migrasi(std::uint32_t versi, std::string pesan) {
    GalatAplikasi g(Jenis::Migrasi);
    g.angka1_ = versi;
    g.teks_ = std::move(pesan);
    return g;
}

// Compares addresses, so the full-disk row must stay first in GANGGUAN. Kinds other than File and
// Sql give null and so false, even a Migrasi error whose text tells of a full disk.
bool GalatAplikasi::disk_penuh() const {
    const Gangguan* g = jenis_ == Jenis::File ? gangguan_io(io_) : jenis_ == Jenis::Sql ? gangguan_sql(sql_) : nullptr;
    return g == &GANGGUAN[0];
}

std::string GalatAplikasi::pesan() const {
    switch (jenis_) {
        case Jenis::Database:
            // A kept opening failure that was itself a Database error already
            // says so: the prefix comes once.
            if (teks_.starts_with(AWALAN_DATABASE)) return teks_;
            return std::string(AWALAN_DATABASE) + teks_;
        case Jenis::Terkunci: return "Aplikasi terkunci. Masukkan PIN untuk membuka.";
        case Jenis::Validasi: return teks_;
        case Jenis::KunciHilang:
            return "Kunci database tidak ditemukan, padahal file data sudah ada. Jangan hapus apa pun "
                   "\xE2\x80\x94 hubungi Rekanta untuk pemulihan dari backup.";
        case Jenis::KunciSalah:
            return "Kunci database tidak cocok dengan file data. Bila Windows baru diinstal ulang atau "
                   "aplikasi dipindah ke komputer lain, pulihkan data dari backup. Hubungi Rekanta bila "
                   "butuh bantuan.";
        case Jenis::VersiLebihBaru:
            return "Data ini dibuat oleh Lumbira versi yang lebih baru (skema " + std::to_string(angka1_) +
                   ", aplikasi ini " + std::to_string(angka2_) +
                   "). Perbarui aplikasi Lumbira terlebih dahulu.";
        case Jenis::Migrasi:
            return "Pembaruan struktur data (versi " + std::to_string(angka1_) +
                   ") gagal, data tidak diubah: " + teks_;
        case Jenis::File:
            // With a matching row the advice comes first and the system's own text follows in
            // brackets; otherwise that text stands alone after the same prefix.
            if (const Gangguan* g = gangguan_io(io_))
                return "Gagal membaca/menulis file: " + std::string(g->teks) + " (" + io_.pesan + ")";
            return "Gagal membaca/menulis file: " + io_.pesan;
        // Corruption is tested before the table, so a damaged file gets the restore advice even
        // when errno_sistem holds a listed number such as EIO.
        case Jenis::Sql:
            // SQLITE_CORRUPT: the file itself is damaged; nothing but a backup
            // brings the lost pages back.
            if ((sql_.kode & 0xff) == SQLITE_CORRUPT)
                return sql_.pesan + " \xE2\x80\x94 file data rusak. Pulihkan data dari backup terakhir. Hubungi "
                                    "Rekanta bila butuh bantuan.";
            if (const Gangguan* g = gangguan_sql(sql_)) return std::string(g->teks) + " (" + sql_.pesan + ")";
            return sql_.pesan;
    }
    return {};
}

// Builds from the stored fields alone, without the GANGGUAN advice, so the raw cause stays
// visible.
std::string GalatAplikasi::diagnostik() const {
    switch (jenis_) {
        case Jenis::Database: return "Database(" + kutip(teks_) + ")";
        case Jenis::Terkunci: return "Terkunci";
        case Jenis::Validasi: return "Validasi(" + kutip(teks_) + ")";
        case Jenis::KunciHilang: return "KunciHilang";
        case Jenis::KunciSalah: return "KunciSalah";
        case Jenis::VersiLebihBaru:
            return "VersiLebihBaru { db: " + std::to_string(angka1_) + ", aplikasi: " + std::to_string(angka2_) +
                   " }";
        case Jenis::Migrasi:
            return "Migrasi { versi: " + std::to_string(angka1_) + ", pesan: " + kutip(teks_) + " }";
        case Jenis::File:
            // Only the number is written, not its category, so equal values from different
            // categories differ here only by their message.
            return "File(Os { code: " + std::to_string(io_.kode.value()) + ", message: " + kutip(io_.pesan) + " })";
        case Jenis::Sql:
            // The code is written unmasked, keeping the extended detail that pesan() drops: 778
            // here, where the lookup uses 10.
            return "Sql(SqliteFailure { code: " + std::to_string(sql_.kode) + ", message: " + kutip(sql_.pesan) +
                   " })";
    }
    return {};
}

}  // namespace lumbira::db
