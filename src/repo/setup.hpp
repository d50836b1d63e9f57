// First-run setup: the profile, the local government, the officials and
// the four core settings, checked together and stored in one transaction.
// It is the only writer that creates the school and local-government rows.
#pragma once

#include <vector>

#include "dasar/galat.hpp"
#include "db/sqlite.hpp"
#include "repo/pejabat.hpp"
#include "repo/pemda.hpp"
#include "repo/pengaturan.hpp"
#include "repo/sekolah.hpp"

namespace lumbira::repo::setup {

struct SetupAwal {
    sekolah::ProfilSekolah sekolah;
    pemda::ProfilPemda pemda;
    std::vector<pejabat::Pejabat> pejabat;
    pengaturan::IsianPengaturan pengaturan;
};

struct StatusAplikasi {
    bool sudah_setup = false;
};

// Whether the school row exists.
[[nodiscard]] db::Hasil<bool> cek_sudah_setup(db::Koneksi& k);
[[nodiscard]] db::Hasil<void> simpan_data_setup_awal(db::Koneksi& k, const SetupAwal& s);

}  // namespace lumbira::repo::setup
