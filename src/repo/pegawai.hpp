// The school's staff and the other people paid honoraria. Never deleted:
// a row no longer wanted is switched inactive and stays readable for the
// documents that name it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dasar/galat.hpp"
#include "db/sqlite.hpp"

namespace lumbira::repo::pegawai {

struct Pegawai {
    std::optional<std::int64_t> id;
    std::string nama;
    std::optional<std::string> nip;
    std::optional<std::string> jabatan;
    std::optional<std::string> golongan;
    std::optional<std::string> npwp;
    std::optional<std::string> bank;
    std::optional<std::string> no_rekening;
    bool aktif = true;  // ignored by the save
    std::optional<std::string> kelompok_honor;
};

// Name, NIP or position containing the text; inactive ones only when asked.
[[nodiscard]] db::Hasil<std::vector<Pegawai>> cari_pegawai(db::Koneksi& k, std::string_view cari,
                                                           bool termasuk_nonaktif);
// Inserts (no id) or updates; answers the row id.
[[nodiscard]] db::Hasil<std::int64_t> tulis_pegawai(db::Koneksi& k, const Pegawai& p);
[[nodiscard]] db::Hasil<void> setel_aktif_pegawai(db::Koneksi& k, std::int64_t id, bool aktif);

}  // namespace lumbira::repo::pegawai
