// Commands of the school profile and master data. Each body takes the
// connection (refused while the PIN lock is closed, except the setup
// status), runs one domain function and releases it on every path.
#include "commands/rekaman_sekolah.hpp"
#include "commands/tabel.hpp"

namespace lumbira::perintah {

namespace {

namespace rs = repo::sekolah;
namespace rp = repo::pemda;
namespace rj = repo::pejabat;
namespace rg = repo::pegawai;
namespace ry = repo::penyedia;
namespace rt = repo::tim_bosp;
namespace ra = repo::pengaturan;
namespace su = repo::setup;



// --- School profile and pictures ---

Jawaban h_ambil_profil_sekolah(Panggilan& p) {
    LUMBIRA_DB(db, p);
    // jawab receives the finished result of dengan_koneksi, so the JSON is built after the domain
    // call has ended. The profile is optional, which is why the encoder is wrapped in
    // opsional_json.
    return jawab(dengan_koneksi(db, [](db::Koneksi& k) { return rs::baca_profil_sekolah(k); }),
                 [](const auto& v) { return opsional_json(v, enkode_profil_sekolah); });
}

// The record is decoded before the connection is asked for, so a malformed argument is answered
// without touching the database.
Jawaban h_simpan_profil_sekolah(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(data, p.ambil<rs::ProfilSekolah>("data"));
    return jawab_kosong(dengan_koneksi(db, [&](db::Koneksi& k) { return rs::perbarui_profil_sekolah(k, data); }));
}

// The logo has its own command because the reader of ProfilSekolah has no logo field, although the
// answered profile carries one. An absent logo reaches the repository as an empty optional.
Jawaban h_simpan_logo_sekolah(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(logo, p.teks_opsional("logo"));
    return jawab_kosong(dengan_koneksi(db, [&](db::Koneksi& k) { return rs::tulis_logo_sekolah(k, logo); }));
}

// The picture is answered as plain text, or as null when none is stored. It is not part of the
// encoded profile, so a front end that needs both makes two calls.
Jawaban h_ambil_gambar_sekolah(Panggilan& p) {
    LUMBIRA_DB(db, p);
    return jawab(dengan_koneksi(db, [](db::Koneksi& k) { return rs::baca_gambar_sekolah(k); }),
                 [](const std::optional<std::string>& g) { return g ? ojson(*g) : ojson(nullptr); });
}

Jawaban h_simpan_gambar_sekolah(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(gambar, p.teks_opsional("gambar"));
    return jawab_kosong(dengan_koneksi(db, [&](db::Koneksi& k) { return rs::tulis_gambar_sekolah(k, gambar); }));
}

// --- Settings ---

Jawaban h_ambil_pengaturan(Panggilan& p) {
    // The answer is one object with a key per stored setting, as enkode_pengaturan copies the map
    // it gets.
    LUMBIRA_DB(db, p);
    return jawab(dengan_koneksi(db, [](db::Koneksi& k) { return ra::baca_semua_pengaturan(k); }), enkode_pengaturan);
}

// Takes a free map of texts, not the fixed IsianPengaturan record that the first-run setup reads.
// The keys are therefore not checked against a field table here.
Jawaban h_simpan_pengaturan(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(data, p.peta_teks("data"));
    return jawab_kosong(dengan_koneksi(db, [&](db::Koneksi& k) { return ra::simpan_isian_pengaturan(k, data); }));
}

// --- Local government ---

Jawaban h_ambil_pemda(Panggilan& p) {
    LUMBIRA_DB(db, p);
    return jawab(dengan_koneksi(db, [](db::Koneksi& k) { return rp::baca_profil_pemda(k); }),
                 [](const auto& v) { return opsional_json(v, enkode_profil_pemda); });
}

// Saves the text fields of the profile. The logo is not in the field table of ProfilPemda and goes
// through simpan_logo_pemda.
Jawaban h_simpan_pemda(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(data, p.ambil<rp::ProfilPemda>("data"));
    return jawab_kosong(dengan_koneksi(db, [&](db::Koneksi& k) { return rp::perbarui_profil_pemda(k, data); }));
}

Jawaban h_simpan_logo_pemda(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(logo, p.teks_opsional("logo"));
    return jawab_kosong(dengan_koneksi(db, [&](db::Koneksi& k) { return rp::tulis_logo_pemda(k, logo); }));
}

// --- Officials ---

Jawaban h_daftar_pejabat(Panggilan& p) {
    LUMBIRA_DB(db, p);
    return jawab(dengan_koneksi(db, [](db::Koneksi& k) { return rj::daftar_pejabat(k); }),
                 [](const auto& v) { return daftar_json(v, enkode_pejabat); });
}

// Adding answers the value returned by the repository, while changing and deleting answer with
// nothing but success or an error.
Jawaban h_tambah_pejabat(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(data, p.ambil<rj::Pejabat>("data"));
    return jawab_nilai(dengan_koneksi(db, [&](db::Koneksi& k) { return rj::tambah_baris_pejabat(k, data); }));
}

// The row to change is named by the id inside data, not by an argument of its own. That id is
// optional in the record, so decoding alone does not prove that one was given.
Jawaban h_ubah_pejabat(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(data, p.ambil<rj::Pejabat>("data"));
    return jawab_kosong(dengan_koneksi(db, [&](db::Koneksi& k) { return rj::ubah_baris_pejabat(k, data); }));
}

// Officials are the one group in this file with a delete command; employees and providers are
// switched between active and inactive.
Jawaban h_hapus_pejabat(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(id, p.i64("id"));
    return jawab_kosong(dengan_koneksi(db, [&](db::Koneksi& k) { return rj::hapus_baris_pejabat(k, id); }));
}

// --- Employees ---

Jawaban h_daftar_pegawai(Panggilan& p) {
    LUMBIRA_DB(db, p);
    // Both arguments are read before the search, and the front end's termasukNonaktif becomes
    // semua, which widens the search to inactive employees.
    LUMBIRA_ARG(cari, p.teks("cari"));
    LUMBIRA_ARG(semua, p.boolean("termasukNonaktif"));
    // The lambda captures cari and semua by reference. That holds because dengan_koneksi returns
    // the lambda's result, so it has run while both are still alive.
    return jawab(dengan_koneksi(db, [&](db::Koneksi& k) { return rg::cari_pegawai(k, cari, semua); }),
                 [](const auto& v) { return daftar_json(v, enkode_pegawai); });
}

// There is a single save command for employees, with no separate add and change as for officials.
// The record's id may be empty, and the value returned by tulis_pegawai is passed on to the front
// end.
Jawaban h_simpan_pegawai(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(data, p.ambil<rg::Pegawai>("data"));
    return jawab_nilai(dengan_koneksi(db, [&](db::Koneksi& k) { return rg::tulis_pegawai(k, data); }));
}

// Sets the state to the value that was sent and does not toggle, so repeating the same call asks
// for the same state.
Jawaban h_atur_aktif_pegawai(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(id, p.i64("id"));
    LUMBIRA_ARG(aktif, p.boolean("aktif"));
    return jawab_kosong(dengan_koneksi(db, [&](db::Koneksi& k) { return rg::setel_aktif_pegawai(k, id, aktif); }));
}

// --- Providers ---

Jawaban h_daftar_penyedia(Panggilan& p) {
    // Works like the employee list, with the same two argument names, so the front end can treat
    // both searches alike.
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(cari, p.teks("cari"));
    LUMBIRA_ARG(semua, p.boolean("termasukNonaktif"));
    return jawab(dengan_koneksi(db, [&](db::Koneksi& k) { return ry::cari_penyedia(k, cari, semua); }),
                 [](const auto& v) { return daftar_json(v, enkode_penyedia); });
}

// As with employees, new and existing providers come through the same command, told apart by
// nothing in this handler.
Jawaban h_simpan_penyedia(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(data, p.ambil<ry::Penyedia>("data"));
    return jawab_nilai(dengan_koneksi(db, [&](db::Koneksi& k) { return ry::tulis_penyedia(k, data); }));
}

// Switches one provider by id without sending the whole record, so its other fields need not be
// known to the caller.
Jawaban h_atur_aktif_penyedia(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(id, p.i64("id"));
    LUMBIRA_ARG(aktif, p.boolean("aktif"));
    return jawab_kosong(dengan_koneksi(db, [&](db::Koneksi& k) { return ry::setel_aktif_penyedia(k, id, aktif); }));
}

// --- BOSP team ---

Jawaban h_ambil_tim_bosp(Panggilan& p) {
    // The team is looked up by year. The result is optional, so a year without a team is not an
    // error and goes through opsional_json.
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(tahun, p.i64("tahun"));
    return jawab(dengan_koneksi(db, [&](db::Koneksi& k) { return rt::baca_tim_bosp(k, tahun); }),
                 [](const auto& v) { return opsional_json(v, enkode_tim_bosp); });
}

// The year is not a separate argument as it is when reading; it travels inside the record as
// tahun, together with the members.
Jawaban h_simpan_tim_bosp(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(data, p.ambil<rt::TimBosp>("data"));
    return jawab_kosong(dengan_koneksi(db, [&](db::Koneksi& k) { return rt::simpan_tim_bosp(k, data); }));
}

// --- First-run setup ---

Jawaban h_status_aplikasi(Panggilan& p) {
    // The work sits in a lambda that returns db::Hasil, because LUMBIRA_AMBIL needs such a
    // function to return an error from, while the handler itself returns Jawaban. The connection
    // handle ends with the lambda, before the answer is encoded.
    LUMBIRA_DB(db, p);
    // The router asks before the lock screen is up, so this one ignores the PIN lock.
    auto hasil = [&]() -> db::Hasil<su::StatusAplikasi> {
        auto k = db.ambil_koneksi_tanpa_kunci();
        if (!k) return std::unexpected(std::move(k).error());
        LUMBIRA_AMBIL(sudah, su::cek_sudah_setup(**k));
        return su::StatusAplikasi{sudah};
    }();
    return jawab(std::move(hasil), enkode_status_aplikasi);
}

// School, local government, official and settings go to one domain operation in one call. Unlike
// status_aplikasi it takes the connection through dengan_koneksi, so the PIN lock applies.
Jawaban h_simpan_setup_awal(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(data, p.ambil<su::SetupAwal>("data"));
    return jawab_kosong(dengan_koneksi(db, [&](db::Koneksi& k) { return su::simpan_data_setup_awal(k, data); }));
}

// The left text is the name of the command and the right side its handler. A handler without a row
// here cannot be reached through this table.
constexpr EntriPerintah entri[] = {
    {"ambil_profil_sekolah", h_ambil_profil_sekolah},
    {"simpan_profil_sekolah", h_simpan_profil_sekolah},
    {"simpan_logo_sekolah", h_simpan_logo_sekolah},
    {"ambil_gambar_sekolah", h_ambil_gambar_sekolah},
    {"simpan_gambar_sekolah", h_simpan_gambar_sekolah},
    {"ambil_pengaturan", h_ambil_pengaturan},
    {"simpan_pengaturan", h_simpan_pengaturan},
    {"ambil_pemda", h_ambil_pemda},
    {"simpan_pemda", h_simpan_pemda},
    {"simpan_logo_pemda", h_simpan_logo_pemda},
    {"daftar_pejabat", h_daftar_pejabat},
    {"tambah_pejabat", h_tambah_pejabat},
    {"ubah_pejabat", h_ubah_pejabat},
    {"hapus_pejabat", h_hapus_pejabat},
    {"daftar_pegawai", h_daftar_pegawai},
    {"simpan_pegawai", h_simpan_pegawai},
    {"atur_aktif_pegawai", h_atur_aktif_pegawai},
    {"daftar_penyedia", h_daftar_penyedia},
    {"simpan_penyedia", h_simpan_penyedia},
    {"atur_aktif_penyedia", h_atur_aktif_penyedia},
    {"ambil_tim_bosp", h_ambil_tim_bosp},
    {"simpan_tim_bosp", h_simpan_tim_bosp},
    {"status_aplikasi", h_status_aplikasi},
    {"simpan_setup_awal", h_simpan_setup_awal},
};

}  // namespace

// The span points at a constant array with static storage, so callers may keep it for the life of
// the program.
std::span<const EntriPerintah> perintah_sekolah() { return entri; }

}  // namespace lumbira::perintah
