// The RAII wrapper over the SQLCipher C API: connection, prepared statements with bound
// parameters, the transaction guard, and GalatSql carrying the engine's text.
#include "db/sqlite.hpp"

#include <sqlite3.h>

#include <cctype>
#include <cstring>

namespace lumbira::db {

namespace {

GalatSql galat_tanpa_koneksi(int rc) {
    return GalatSql{rc, "Error code " + std::to_string(rc) + ": " + sqlite3_errstr(rc)};
}

// Set on a connection once the engine has found its file damaged. The
// codec of a damaged page then fails every later read and write, which the
// pager can only report as "out of memory": on a marked connection that
// code is the damage again, so the user keeps seeing the real cause.
constexpr const char* TANDA_RUSAK = "lumbira.rusak";

GalatSql galat_koneksi(sqlite3* db) {
    GalatSql g{sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
    int utama = g.kode & 0xff;
    // The system's number tells a full disk from a missing folder or a
    // refused permission; it means something only after a file failure.
    if (utama == SQLITE_IOERR || utama == SQLITE_CANTOPEN || utama == SQLITE_FULL || utama == SQLITE_READONLY ||
        utama == SQLITE_PERM)
        g.errno_sistem = sqlite3_system_errno(db);
    if (utama == SQLITE_CORRUPT) {
        sqlite3_set_clientdata(db, TANDA_RUSAK, db, nullptr);
    } else if (utama == SQLITE_NOMEM && sqlite3_get_clientdata(db, TANDA_RUSAK)) {
        g = GalatSql{SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT)};
    }
    return g;
}

// For statements that carry a secret: the engine's generic text for the
// code only, since a parser message may quote the token it stopped at.
GalatSql galat_rahasia(sqlite3* db, int rc) {
    GalatSql g = galat_koneksi(db);
    if ((g.kode & 0xff) == SQLITE_CORRUPT) return g;
    return GalatSql{rc, sqlite3_errstr(rc)};
}

// A statement the parser refused: the message names the statement and the
// place the parser stopped at, so a faulty query is found from the log.
GalatAplikasi galat_siapkan(GalatSql g, sqlite3* db, int rc, std::string_view sql) {
    int off = sqlite3_error_offset(db);
    if ((rc & 0xff) == SQLITE_ERROR && off >= 0)
        g.pesan += " in " + std::string(sql) + " at offset " + std::to_string(off);
    return GalatAplikasi(std::move(g));
}

bool hanya_kosong(std::string_view s) {
    // Blank text and comments only (-- to end of line, /* */).
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (s.compare(i, 2, "--") == 0) {
            auto nl = s.find('\n', i);
            if (nl == std::string_view::npos) return true;
            i = nl + 1;
        } else if (s.compare(i, 2, "/*") == 0) {
            auto e = s.find("*/", i + 2);
            if (e == std::string_view::npos) return true;
            i = e + 2;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

GalatSql galat_tanpa_baris() { return GalatSql{SQLITE_DONE, "Query returned no rows"}; }

bool galat_isi_rusak(const GalatAplikasi& g) {
    return g.jenis() == GalatAplikasi::Jenis::Sql && (g.sql().kode & 0xff) == SQLITE_CORRUPT;
}

Koneksi::~Koneksi() { tutup(); }

Koneksi& Koneksi::operator=(Koneksi&& o) noexcept {
    if (this != &o) {
        tutup();
        db_ = o.db_;
        o.db_ = nullptr;
    }
    return *this;
}

void Koneksi::tutup() {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

Hasil<Koneksi> Koneksi::buka(const std::filesystem::path& path, bool baca_saja) {
    sqlite3* db = nullptr;
    int flags = (baca_saja ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) |
                SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        GalatSql g = db ? galat_koneksi(db) : galat_tanpa_koneksi(rc);
        if (db) sqlite3_close_v2(db);
        return std::unexpected(GalatAplikasi(std::move(g)));
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 5000);
    return Koneksi(db);
}

GalatSql Koneksi::galat_terakhir(int rc) const {
    if (!db_) return galat_tanpa_koneksi(rc);
    return galat_koneksi(db_);
}

Hasil<void> Koneksi::jalankan(std::string_view batch) {
    const char* mulai = batch.data();
    const char* akhir = batch.data() + batch.size();
    while (mulai < akhir) {
        std::string_view sisa(mulai, static_cast<std::size_t>(akhir - mulai));
        if (hanya_kosong(sisa)) break;
        sqlite3_stmt* st = nullptr;
        const char* ekor = nullptr;
        int rc = sqlite3_prepare_v2(db_, mulai, static_cast<int>(sisa.size()), &st, &ekor);
        if (rc != SQLITE_OK) return std::unexpected(galat_siapkan(galat_terakhir(rc), db_, rc, sisa));
        Pernyataan p(db_, st);
        mulai = ekor;
        if (!st) continue;  // only comments/whitespace
        for (;;) {
            auto r = p.langkah();
            if (!r) return std::unexpected(std::move(r).error());
            if (!*r) break;
        }
    }
    return {};
}

Hasil<void> Koneksi::jalankan_rahasia(std::string_view sql) {
    LUMBIRA_AMBIL(p, siapkan_rahasia(sql));
    return p.jalankan();
}

Hasil<Pernyataan> Koneksi::siapkan_rahasia(std::string_view sql) {
    if (!db_) return std::unexpected(GalatAplikasi(galat_tanpa_koneksi(SQLITE_MISUSE)));
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &st, nullptr);
    if (rc != SQLITE_OK) {
        if (st) sqlite3_finalize(st);
        return std::unexpected(GalatAplikasi(galat_rahasia(db_, rc)));
    }
    Pernyataan p(db_, st);
    p.rahasia_ = true;
    return p;
}

Hasil<Pernyataan> Koneksi::siapkan(std::string_view sql) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &st, nullptr);
    if (rc != SQLITE_OK) return std::unexpected(galat_siapkan(galat_terakhir(rc), db_, rc, sql));
    return Pernyataan(db_, st);
}

Hasil<void> Koneksi::pasang_kunci_rahasia(std::string_view rahasia) {
    int rc = sqlite3_key_v2(db_, "main", rahasia.data(), static_cast<int>(rahasia.size()));
    if (rc != SQLITE_OK) return std::unexpected(GalatAplikasi(galat_tanpa_koneksi(rc)));
    return {};
}

void Koneksi::checkpoint_saat_tutup(bool ya) {
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, ya ? 0 : 1, nullptr);
}

void Koneksi::reset_semua_pernyataan() {
    if (!db_) return;
    for (sqlite3_stmt* st = sqlite3_next_stmt(db_, nullptr); st; st = sqlite3_next_stmt(db_, st)) sqlite3_reset(st);
}

std::int64_t Koneksi::id_terakhir() const { return sqlite3_last_insert_rowid(db_); }
int Koneksi::perubahan() const { return sqlite3_changes(db_); }
bool Koneksi::dalam_transaksi() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

Pernyataan::~Pernyataan() {
    if (st_) sqlite3_finalize(st_);
}

Pernyataan& Pernyataan::operator=(Pernyataan&& o) noexcept {
    if (this != &o) {
        if (st_) sqlite3_finalize(st_);
        db_ = o.db_;
        st_ = o.st_;
        galat_ikat_ = o.galat_ikat_;
        rahasia_ = o.rahasia_;
        o.st_ = nullptr;
    }
    return *this;
}

Pernyataan& Pernyataan::ikat_i64(int i, std::int64_t v) {
    catat_ikat(sqlite3_bind_int64(st_, i, v));
    return *this;
}
Pernyataan& Pernyataan::ikat_f64(int i, double v) {
    catat_ikat(sqlite3_bind_double(st_, i, v));
    return *this;
}
Pernyataan& Pernyataan::ikat_teks(int i, std::string_view v) {
    catat_ikat(sqlite3_bind_text64(st_, i, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}
Pernyataan& Pernyataan::ikat_blob(int i, const void* data, std::size_t n) {
    catat_ikat(sqlite3_bind_blob64(st_, i, data, n, SQLITE_TRANSIENT));
    return *this;
}
Pernyataan& Pernyataan::ikat_null(int i) {
    catat_ikat(sqlite3_bind_null(st_, i));
    return *this;
}

void Pernyataan::catat_ikat(int rc) {
    // The first refused value is the one to report; the statement must not
    // run with a parameter silently left NULL.
    if (rc != SQLITE_OK && galat_ikat_ == SQLITE_OK) galat_ikat_ = rc;
}

Hasil<bool> Pernyataan::langkah() {
    if (galat_ikat_ != SQLITE_OK)
        return std::unexpected(GalatAplikasi(GalatSql{galat_ikat_, std::string("Gagal mengikat nilai: ") +
                                                                       sqlite3_errstr(galat_ikat_)}));
    int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    GalatSql g = rahasia_ ? galat_rahasia(db_, rc) : galat_koneksi(db_);
    sqlite3_reset(st_);
    return std::unexpected(GalatAplikasi(std::move(g)));
}

Hasil<void> Pernyataan::jalankan() {
    for (;;) {
        auto r = langkah();
        if (!r) return std::unexpected(std::move(r).error());
        if (!*r) return {};
    }
}

void Pernyataan::reset() {
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
    galat_ikat_ = SQLITE_OK;
}

bool Pernyataan::null(int k) const { return sqlite3_column_type(st_, k) == SQLITE_NULL; }
std::int64_t Pernyataan::i64(int k) const { return sqlite3_column_int64(st_, k); }
double Pernyataan::f64(int k) const { return sqlite3_column_double(st_, k); }
std::string Pernyataan::teks(int k) const {
    const unsigned char* p = sqlite3_column_text(st_, k);
    if (!p) return {};
    return std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(st_, k)));
}
void Pernyataan::teks_ke(int k, std::string& ke) const {
    const unsigned char* p = sqlite3_column_text(st_, k);
    if (!p) {
        ke.clear();
        return;
    }
    ke.assign(reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(st_, k)));
}

void Pernyataan::teks_ke(int k, std::optional<std::string>& ke) const {
    if (null(k)) {
        ke.reset();
        return;
    }
    if (!ke) ke.emplace();
    teks_ke(k, *ke);
}

std::optional<std::string> Pernyataan::teks_opsional(int k) const {
    if (null(k)) return std::nullopt;
    return teks(k);
}
std::optional<std::int64_t> Pernyataan::i64_opsional(int k) const {
    sqlite3_value* v = sqlite3_column_value(st_, k);
    if (sqlite3_value_type(v) == SQLITE_NULL) return std::nullopt;
    return sqlite3_value_int64(v);
}

namespace {

// Each column call finds the column's value anew; the views read the one
// value they find once (a book writes some 20 columns of thousands of rows).
// The value is the statement's own and lives until the next step, as the
// view does; the connection is never shared between threads.
std::string_view teks_nilai(sqlite3_value* v) {
    const unsigned char* p = sqlite3_value_text(v);
    if (!p) return {};
    return {reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_value_bytes(v))};
}

}  // namespace

std::string_view Pernyataan::lihat_teks(int k) const { return teks_nilai(sqlite3_column_value(st_, k)); }

std::optional<std::string_view> Pernyataan::lihat_teks_opsional(int k) const {
    sqlite3_value* v = sqlite3_column_value(st_, k);
    if (sqlite3_value_type(v) == SQLITE_NULL) return std::nullopt;
    return teks_nilai(v);
}

Hasil<std::int64_t> Pernyataan::i64_ketat(int k) const {
    if (sqlite3_column_type(st_, k) != SQLITE_INTEGER)
        return std::unexpected(GalatAplikasi(GalatSql{SQLITE_MISMATCH, "Invalid column type at index " +
                                                                           std::to_string(k)}));
    return i64(k);
}

Hasil<std::string> Pernyataan::teks_ketat(int k) const {
    if (sqlite3_column_type(st_, k) != SQLITE_TEXT)
        return std::unexpected(GalatAplikasi(GalatSql{SQLITE_MISMATCH, "Invalid column type at index " +
                                                                           std::to_string(k)}));
    return teks(k);
}

Hasil<std::uint32_t> Pernyataan::u32(int k) const {
    LUMBIRA_AMBIL(v, i64_ketat(k));
    if (v < 0 || v > 4294967295LL)
        return std::unexpected(GalatAplikasi(GalatSql{
            SQLITE_RANGE, "Integer " + std::to_string(v) + " out of range at index " + std::to_string(k)}));
    return static_cast<std::uint32_t>(v);
}

Hasil<Transaksi> Transaksi::mulai(Koneksi& k, bool segera) {
    LUMBIRA_COBA(k.jalankan(segera ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED"));
    return Transaksi(k);
}

Transaksi::~Transaksi() { rollback(); }

void Transaksi::rollback() {
    if (aktif_) {
        aktif_ = false;
        if (k_->dalam_transaksi()) (void)k_->jalankan("ROLLBACK");
    }
}

Hasil<void> Transaksi::commit() {
    auto r = k_->jalankan("COMMIT");
    if (!r) {
        rollback();
        return r;
    }
    aktif_ = false;
    return {};
}

}  // namespace lumbira::db
