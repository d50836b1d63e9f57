// The one error type of the back end. Every fallible function returns
// Hasil<T>; the command layer turns the error into its Indonesian display
// text, which is what the treasurer reads.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <system_error>
#include <utility>

namespace lumbira::db {

// An error reported by the database engine, carried unchanged.
struct GalatSql {
    int kode = 0;          // extended result code (0 when not from the engine)
    std::string pesan;     // the engine's text, shown to the user as it is
    int errno_sistem = 0;  // the system's error number behind a file failure (0: none)
};

// An input/output error of the operating system.
struct GalatIo {
    std::error_code kode;
    std::string pesan;     // the system's own text for the failure

    static GalatIo dari_errno(int e);
    static GalatIo dari_kode(std::error_code k);
};

class GalatAplikasi {
public:
    enum class Jenis : std::uint8_t {
        Database,
        Terkunci,
        Validasi,
        KunciHilang,
        KunciSalah,
        VersiLebihBaru,
        Migrasi,
        File,
        Sql,
    };

    // Database and file failures pass straight up.
    GalatAplikasi(GalatSql e);  // NOLINT(google-explicit-constructor)
    GalatAplikasi(GalatIo e);   // NOLINT(google-explicit-constructor)

    static GalatAplikasi database(std::string teks);
    static GalatAplikasi terkunci();
    static GalatAplikasi validasi(std::string teks);
    static GalatAplikasi kunci_hilang();
    static GalatAplikasi kunci_salah();
    static GalatAplikasi versi_lebih_baru(std::uint32_t db, std::uint32_t aplikasi);
    static GalatAplikasi migrasi(std::uint32_t versi, std::string pesan);

    [[nodiscard]] Jenis jenis() const { return jenis_; }
    // Text of Database/Validasi, the engine's text of Sql, pesan of Migrasi.
    [[nodiscard]] const std::string& teks() const { return teks_; }
    [[nodiscard]] std::uint32_t versi_db() const { return angka1_; }
    [[nodiscard]] std::uint32_t versi_aplikasi() const { return angka2_; }
    [[nodiscard]] const GalatSql& sql() const { return sql_; }
    [[nodiscard]] const GalatIo& io() const { return io_; }

    // A full disk (or a used-up quota), by the system's error number or the
    // engine's code: the one failure that more room mends.
    [[nodiscard]] bool disk_penuh() const;

    // What the user sees.
    [[nodiscard]] std::string pesan() const;
    // For log records: variant name with its data.
    [[nodiscard]] std::string diagnostik() const;

private:
    explicit GalatAplikasi(Jenis j) : jenis_(j) {}
    Jenis jenis_;
    std::string teks_;
    std::uint32_t angka1_ = 0;
    std::uint32_t angka2_ = 0;
    GalatSql sql_;
    GalatIo io_;
};

template <class T>
using Hasil = std::expected<T, GalatAplikasi>;

inline std::unexpected<GalatAplikasi> gagal(GalatAplikasi g) { return std::unexpected(std::move(g)); }
inline std::unexpected<GalatAplikasi> gagal_validasi(std::string teks) {
    return std::unexpected(GalatAplikasi::validasi(std::move(teks)));
}

// Propagate the error of an expression yielding Hasil<...>.
#define LUMBIRA_COBA(expr)                                      \
    do {                                                        \
        if (auto lumbira_h_ = (expr); !lumbira_h_)              \
            return std::unexpected(std::move(lumbira_h_).error()); \
    } while (0)

// Bind the value of a Hasil<T> expression or propagate its error.
#define LUMBIRA_AMBIL(var, expr)                                \
    auto var##_hasil_ = (expr);                                 \
    if (!var##_hasil_)                                          \
        return std::unexpected(std::move(var##_hasil_).error()); \
    auto var = std::move(*var##_hasil_)

}  // namespace lumbira::db
