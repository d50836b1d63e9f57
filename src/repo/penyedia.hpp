// The shops and firms the school buys from. Never deleted (an SPJ record
// refers to its provider by id): switched inactive instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dasar/galat.hpp"
#include "db/sqlite.hpp"

namespace lumbira::repo::penyedia {

struct Penyedia {
    std::optional<std::int64_t> id;
    std::string nama;
    std::optional<std::string> pemilik;
    std::optional<std::string> jabatan_pemilik;
    std::optional<std::string> alamat;
    std::optional<std::string> telepon;
    std::optional<std::string> npwp;
    bool pkp = false;
    std::optional<std::string> bank;
    std::optional<std::string> no_rekening;
    bool aktif = true;  // ignored by the save
};

// Name, owner, address or NPWP containing the text; inactive ones only when asked.
[[nodiscard]] db::Hasil<std::vector<Penyedia>> cari_penyedia(db::Koneksi& k, std::string_view cari,
                                                             bool termasuk_nonaktif);
[[nodiscard]] db::Hasil<std::int64_t> tulis_penyedia(db::Koneksi& k, const Penyedia& p);
[[nodiscard]] db::Hasil<void> setel_aktif_penyedia(db::Koneksi& k, std::int64_t id, bool aktif);

}  // namespace lumbira::repo::penyedia
