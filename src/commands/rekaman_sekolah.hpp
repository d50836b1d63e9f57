// The wire forms of the school and master-data records: strict readers
// (Pembaca<>) for the arguments and writers that keep each record's
// declared key order. The document context reuses the writers.
#pragma once

#include <optional>
#include <vector>

#include "commands/argumen.hpp"
#include "commands/jawaban.hpp"
#include "repo/pegawai.hpp"
#include "repo/pejabat.hpp"
#include "repo/pemda.hpp"
#include "repo/pengaturan.hpp"
#include "repo/penyedia.hpp"
#include "repo/sekolah.hpp"
#include "repo/setup.hpp"
#include "repo/tim_bosp.hpp"

namespace lumbira::perintah {

#define LUMBIRA_PEMBACA(Tipe, Nama)                    \
    template <>                                        \
    struct Pembaca<Tipe> {                             \
        static constexpr std::string_view nama = Nama; \
        static HasilBaca<Tipe> baca(const json& v);    \
    }

LUMBIRA_PEMBACA(repo::sekolah::ProfilSekolah, "ProfilSekolah");
LUMBIRA_PEMBACA(repo::pemda::ProfilPemda, "ProfilPemda");
LUMBIRA_PEMBACA(repo::pejabat::Pejabat, "Pejabat");
LUMBIRA_PEMBACA(repo::pegawai::Pegawai, "Pegawai");
LUMBIRA_PEMBACA(repo::penyedia::Penyedia, "Penyedia");
LUMBIRA_PEMBACA(repo::tim_bosp::AnggotaTim, "AnggotaTim");
LUMBIRA_PEMBACA(repo::tim_bosp::TimBosp, "TimBosp");
LUMBIRA_PEMBACA(repo::pengaturan::IsianPengaturan, "IsianPengaturan");
LUMBIRA_PEMBACA(repo::setup::SetupAwal, "SetupAwal");

#undef LUMBIRA_PEMBACA

ojson enkode_profil_sekolah(const repo::sekolah::ProfilSekolah& p);
ojson enkode_profil_pemda(const repo::pemda::ProfilPemda& p);
ojson enkode_pejabat(const repo::pejabat::Pejabat& p);
ojson enkode_pegawai(const repo::pegawai::Pegawai& p);
ojson enkode_penyedia(const repo::penyedia::Penyedia& p);
ojson enkode_tim_bosp(const repo::tim_bosp::TimBosp& t);
ojson enkode_status_aplikasi(const repo::setup::StatusAplikasi& s);
// Keys in ascending byte order, string values.
ojson enkode_pengaturan(const repo::pengaturan::PetaPengaturan& peta);

}  // namespace lumbira::perintah
