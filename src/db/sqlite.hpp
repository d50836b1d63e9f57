// Thin RAII wrapper over the SQLite (SQLCipher) C API: connection, prepared
// statement with ?N bindings, and a transaction guard that rolls back on
// every early return. Errors come back as GalatSql with the engine's text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "dasar/galat.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace lumbira::db {

class Pernyataan;

class Koneksi {
public:
    Koneksi() = default;
    explicit Koneksi(sqlite3* mentah) : db_(mentah) {}
    ~Koneksi();
    Koneksi(const Koneksi&) = delete;
    Koneksi& operator=(const Koneksi&) = delete;
    Koneksi(Koneksi&& o) noexcept : db_(o.db_) { o.db_ = nullptr; }
    Koneksi& operator=(Koneksi&& o) noexcept;

    // Opens read-write (creating when missing) with URI names and without the
    // library's own mutex: callers serialise all use.
    [[nodiscard]] static Hasil<Koneksi> buka(const std::filesystem::path& path, bool baca_saja = false);

    [[nodiscard]] sqlite3* mentah() const { return db_; }
    [[nodiscard]] bool terbuka() const { return db_ != nullptr; }
    void tutup();

    // Runs a batch of statements, each to completion. A statement rejected
    // while preparing reports "… in <rest of batch> at offset N".
    [[nodiscard]] Hasil<void> jalankan(std::string_view batch);
    // For statements that carry key material: the error never quotes the
    // statement text.
    [[nodiscard]] Hasil<void> jalankan_rahasia(std::string_view sql);
    [[nodiscard]] Hasil<Pernyataan> siapkan(std::string_view sql);
    // Keys the main database through the C API, so the secret never becomes
    // SQL text; the error is the engine's generic text for its code.
    [[nodiscard]] Hasil<void> pasang_kunci_rahasia(std::string_view rahasia);
    // Resets every statement still open on the connection (a step left
    // half-way keeps a read lock that blocks DETACH).
    void reset_semua_pernyataan();
    // Whether the last close of the file copies the log into it. Off while a
    // file is still being opened and checked: a log that turns out not to be
    // this file's must never reach it.
    void checkpoint_saat_tutup(bool ya);
    // For a statement whose text carries a secret (a key, a passphrase):
    // its errors, while preparing and stepping, never quote the text.
    [[nodiscard]] Hasil<Pernyataan> siapkan_rahasia(std::string_view sql);

    [[nodiscard]] std::int64_t id_terakhir() const;
    [[nodiscard]] int perubahan() const;
    [[nodiscard]] bool dalam_transaksi() const;

    [[nodiscard]] GalatSql galat_terakhir(int rc) const;

private:
    sqlite3* db_ = nullptr;
};

class Pernyataan {
public:
    Pernyataan() = default;
    Pernyataan(sqlite3* db, sqlite3_stmt* st) : db_(db), st_(st) {}
    ~Pernyataan();
    Pernyataan(const Pernyataan&) = delete;
    Pernyataan& operator=(const Pernyataan&) = delete;
    Pernyataan(Pernyataan&& o) noexcept
        : db_(o.db_), st_(o.st_), galat_ikat_(o.galat_ikat_), rahasia_(o.rahasia_) {
        o.st_ = nullptr;
    }
    Pernyataan& operator=(Pernyataan&& o) noexcept;

    // Binding, 1-based like ?1, ?2, ... A value the engine refuses (index
    // out of range, too big) is kept and returned by the next langkah().
    Pernyataan& ikat_i64(int i, std::int64_t v);
    Pernyataan& ikat_f64(int i, double v);
    Pernyataan& ikat_teks(int i, std::string_view v);
    Pernyataan& ikat_blob(int i, const void* data, std::size_t n);
    Pernyataan& ikat_null(int i);

    template <class T>
    Pernyataan& ikat(int i, const T& v) {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, std::nullopt_t>) {
            return ikat_null(i);
        } else if constexpr (std::is_same_v<U, bool>) {
            return ikat_i64(i, v ? 1 : 0);
        } else if constexpr (std::is_integral_v<U>) {
            return ikat_i64(i, static_cast<std::int64_t>(v));
        } else if constexpr (std::is_floating_point_v<U>) {
            return ikat_f64(i, static_cast<double>(v));
        } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
            return ikat_teks(i, std::string_view(v));
        } else {
            // std::optional<...>
            if (!v) return ikat_null(i);
            return ikat(i, *v);
        }
    }

    // Binds every argument in order to ?1, ?2, ...
    template <class... A>
    Pernyataan& ikat_semua(const A&... a) {
        int i = 0;
        (ikat(++i, a), ...);
        return *this;
    }

    // true: a row is ready; false: the statement is done.
    [[nodiscard]] Hasil<bool> langkah();
    // Steps to completion, ignoring any rows.
    [[nodiscard]] Hasil<void> jalankan();
    void reset();

    // Calls baca(*this) for every row; baca returns void or Hasil<void>
    // (an error stops the walk and is returned).
    template <class F>
    [[nodiscard]] Hasil<void> setiap_baris(F&& baca) {
        for (;;) {
            auto r = langkah();
            if (!r) return std::unexpected(std::move(r).error());
            if (!*r) return {};
            if constexpr (std::is_void_v<std::invoke_result_t<F&, const Pernyataan&>>) {
                baca(std::as_const(*this));
            } else {
                if (auto h = baca(std::as_const(*this)); !h) return std::unexpected(std::move(h).error());
            }
        }
    }
    // Every row as baca(*this) makes it (a T or a Hasil<T>), in order.
    template <class F>
    [[nodiscard]] auto kumpulkan(F&& baca) {
        using R = std::invoke_result_t<F&, const Pernyataan&>;
        using T = typename decltype(hasil_baris(std::declval<R>()))::value_type;
        Hasil<std::vector<T>> semua{std::in_place};
        auto r = setiap_baris([&](const Pernyataan& st) -> Hasil<void> {
            auto h = hasil_baris(baca(st));
            if (!h) return std::unexpected(std::move(h).error());
            semua->push_back(std::move(*h));
            return {};
        });
        if (!r) return Hasil<std::vector<T>>(std::unexpected(std::move(r).error()));
        return semua;
    }

    [[nodiscard]] bool null(int kolom) const;
    [[nodiscard]] std::int64_t i64(int kolom) const;
    [[nodiscard]] double f64(int kolom) const;
    [[nodiscard]] std::string teks(int kolom) const;
    [[nodiscard]] std::optional<std::string> teks_opsional(int kolom) const;
    // Refills `ke` in place, keeping its buffer (NULL reads as empty / none):
    // a walk over thousands of rows then allocates only for its longest text.
    void teks_ke(int kolom, std::string& ke) const;
    void teks_ke(int kolom, std::optional<std::string>& ke) const;
    [[nodiscard]] std::optional<std::int64_t> i64_opsional(int kolom) const;
    // Strict reads: the column must hold a value of that storage class.
    [[nodiscard]] Hasil<std::int64_t> i64_ketat(int kolom) const;
    [[nodiscard]] Hasil<std::string> teks_ketat(int kolom) const;
    // "Integer {} out of range at index {}" when it does not fit.
    [[nodiscard]] Hasil<std::uint32_t> u32(int kolom) const;

    // The column's text where the engine holds it: valid until the next
    // step, reset or finalize of the statement (NULL gives none).
    [[nodiscard]] std::string_view lihat_teks(int kolom) const;
    [[nodiscard]] std::optional<std::string_view> lihat_teks_opsional(int kolom) const;

    [[nodiscard]] sqlite3_stmt* mentah() const { return st_; }

private:
    friend class Koneksi;
    template <class T>
    static Hasil<T> hasil_baris(Hasil<T>&& h) { return std::move(h); }
    template <class T>
    static Hasil<T> hasil_baris(T&& v) { return Hasil<T>(std::move(v)); }
    void catat_ikat(int rc);
    sqlite3* db_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
    int galat_ikat_ = 0;
    bool rahasia_ = false;
};

// BEGIN … COMMIT, rolled back by the destructor unless committed.
class Transaksi {
public:
    [[nodiscard]] static Hasil<Transaksi> mulai(Koneksi& k, bool segera = true);
    Transaksi(Transaksi&& o) noexcept : k_(o.k_), aktif_(o.aktif_) { o.aktif_ = false; }
    Transaksi(const Transaksi&) = delete;
    Transaksi& operator=(const Transaksi&) = delete;
    Transaksi& operator=(Transaksi&&) = delete;
    ~Transaksi();
    [[nodiscard]] Hasil<void> commit();
    void rollback();

private:
    explicit Transaksi(Koneksi& k) : k_(&k), aktif_(true) {}
    Koneksi* k_;
    bool aktif_;
};

// "Query returned no rows"
GalatSql galat_tanpa_baris();

// An Sql error whose primary code says the file's content is damaged
// (SQLITE_CORRUPT) rather than unreadable with this key.
[[nodiscard]] bool galat_isi_rusak(const GalatAplikasi& g);

}  // namespace lumbira::db
