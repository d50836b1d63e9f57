// The print log and the document context. Documents are built and printed
// in the front end; the back end only remembers what was printed and hands
// out, for a document date, everything a letterhead and a signature block
// need: the school, the local government, the officials in office on that
// date and the settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dasar/galat.hpp"
#include "db/sqlite.hpp"
#include "repo/pejabat.hpp"
#include "repo/pemda.hpp"
#include "repo/pengaturan.hpp"
#include "repo/sekolah.hpp"

namespace lumbira::repo::cetak {

struct CatatCetak {
    std::string template_id;
    std::string judul;
    std::string periode;
    std::optional<std::int64_t> sumber_dana_id;
};

struct RiwayatCetak {
    std::string template_id;
    std::string judul;
    std::string periode;
    std::string dicetak_pada;
};

struct KonteksDokumen {
    sekolah::ProfilSekolah sekolah;
    pemda::ProfilPemda pemda;
    std::vector<pejabat::Pejabat> pejabat;  // at most one per role, in role order
    pengaturan::PetaPengaturan pengaturan;
};

inline constexpr std::int64_t BATAS_RIWAYAT_MAKS = 200;

// All entries of one call or none: the table's own checks (blank template
// id or title, unknown fund source) roll the whole call back.
[[nodiscard]] db::Hasil<void> tulis_riwayat_cetak(db::Koneksi& k, const std::vector<CatatCetak>& entri);
// The latest rows, newest first; the limit is clamped to 1..200.
[[nodiscard]] db::Hasil<std::vector<RiwayatCetak>> baca_riwayat_cetak(db::Koneksi& k, std::int64_t batas);
// The context of a document dated `tanggal` (YYYY-MM-DD, checked as given),
// or the first missing piece that keeps anything from being printed.
[[nodiscard]] db::Hasil<KonteksDokumen> susun_konteks_dokumen(db::Koneksi& k, std::string_view tanggal);

}  // namespace lumbira::repo::cetak
