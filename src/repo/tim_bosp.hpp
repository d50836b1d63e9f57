// The BOSP team decree of each budget year with its members. Members are
// rewritten on every save, in list order, so their order is the stored
// `urutan` and nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dasar/galat.hpp"
#include "db/sqlite.hpp"

namespace lumbira::repo::tim_bosp {

struct AnggotaTim {
    std::string nama;
    std::optional<std::string> nip;
    std::optional<std::string> unsur;
    std::string jabatan_tim;
};

struct TimBosp {
    std::int64_t tahun = 0;
    std::optional<std::string> nomor_sk;
    std::optional<std::string> tanggal_sk;
    std::string menimbang;
    std::string mengingat;
    std::optional<std::string> memperhatikan;
    std::string tugas;
    std::vector<AnggotaTim> anggota;
};

// One item per line: lines trimmed, blank lines dropped, joined by "\n".
[[nodiscard]] std::string rapikan_teks_baris(std::string_view teks);

// The decree of the year with its members, or none.
[[nodiscard]] db::Hasil<std::optional<TimBosp>> baca_tim_bosp(db::Koneksi& k, std::int64_t tahun);
// Checks everything, then writes the decree and replaces its members in one transaction.
[[nodiscard]] db::Hasil<void> simpan_tim_bosp(db::Koneksi& k, const TimBosp& t);

}  // namespace lumbira::repo::tim_bosp
