// The built-in list of schema steps, in order. A released step is never
// edited: every change of the schema is a new step with the next number, so
// that a database made by any earlier build migrates the same way.
#include <array>

#include "db/migrasi/langkah_001_identitas.hpp"
#include "db/migrasi/langkah_002_pin.hpp"
#include "db/migrasi/langkah_003_anggaran.hpp"
#include "db/migrasi/langkah_004_transaksi.hpp"
#include "db/migrasi/langkah_005_jenis_pajak.hpp"
#include "db/migrasi/langkah_006_riwayat_cetak.hpp"
#include "db/migrasi/langkah_007_siplah.hpp"
#include "db/migrasi/langkah_008_referensi_kode.hpp"
#include "db/migrasi/langkah_009_impor_pdf.hpp"
#include "db/migrasi/langkah_010_rkas.hpp"
#include "db/migrasi/langkah_011_backup.hpp"
#include "db/migrasi/langkah_012_kosong.hpp"
#include "db/migrasi/langkah_013_perjalanan.hpp"
#include "db/migrasi/langkah_014_tagihan.hpp"
#include "db/migrasi/langkah_015_tim_bosp.hpp"
#include "db/migrasi/langkah_016_kelompok_honor.hpp"
#include "db/migrasi/langkah_017_gambar_sekolah.hpp"
#include "db/migrasi/langkah_018_kegiatan_pelaksana.hpp"
#include "db/migrasi/langkah_019_transaksi_aktif.hpp"
#include "db/migrasi/migrasi.hpp"

namespace lumbira::db {

namespace {

// The names are stored as released; step 17's carries its number.
constexpr std::array<LangkahMigrasi, 19> DAFTAR_MIGRASI{{
    {"identitas", skema::LANGKAH_001_IDENTITAS, 1},
    {"pin", skema::LANGKAH_002_PIN, 2},
    {"anggaran", skema::LANGKAH_003_ANGGARAN, 3},
    {"transaksi", skema::LANGKAH_004_TRANSAKSI, 4},
    {"jenis_pajak", skema::LANGKAH_005_JENIS_PAJAK, 5},
    {"riwayat_cetak", skema::LANGKAH_006_RIWAYAT_CETAK, 6},
    {"siplah", skema::LANGKAH_007_SIPLAH, 7},
    {"referensi_kode", skema::LANGKAH_008_REFERENSI_KODE, 8},
    {"impor_pdf", skema::LANGKAH_009_IMPOR_PDF, 9},
    {"rkas", skema::LANGKAH_010_RKAS, 10},
    {"backup", skema::LANGKAH_011_BACKUP, 11},
    {"kosong", skema::LANGKAH_012_KOSONG, 12},
    {"perjalanan", skema::LANGKAH_013_PERJALANAN, 13},
    {"tagihan", skema::LANGKAH_014_TAGIHAN, 14},
    {"tim_bosp", skema::LANGKAH_015_TIM_BOSP, 15},
    {"kelompok_honor", skema::LANGKAH_016_KELOMPOK_HONOR, 16},
    {"017_gambar_sekolah", skema::LANGKAH_017_GAMBAR_SEKOLAH, 17},
    {"kegiatan_pelaksana", skema::LANGKAH_018_KEGIATAN_PELAKSANA, 18},
    {"transaksi_aktif", skema::LANGKAH_019_TRANSAKSI_AKTIF, 19},
}};

static_assert(DAFTAR_MIGRASI.back().versi == VERSI_SKEMA_APLIKASI);
constexpr bool bernomor_urut() {
    for (std::size_t i = 0; i < DAFTAR_MIGRASI.size(); ++i)
        if (DAFTAR_MIGRASI[i].versi != i + 1) return false;
    return true;
}
static_assert(bernomor_urut());

}  // namespace

std::span<const LangkahMigrasi> daftar_migrasi() { return DAFTAR_MIGRASI; }

}  // namespace lumbira::db
