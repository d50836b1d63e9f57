// Shared fixtures of the school and master-data tests: a valid first-run
// record, ways to count audit rows, and the key order of an answer.
#pragma once

#include <string>
#include <vector>

#include "bantuan.hpp"
#include "commands/argumen.hpp"

namespace lumbira::uji::sekolah {

// Supplies valid JSON for the first-run command and small readers that look at what a command left
// in the database. setup_sah nests the profile, the local government and two officials into the
// single record that jalankan_setup sends, so a change to an inner builder reaches the tests that
// start from the default record. The readers open their own connection from DbUji, and a statement
// that cannot be prepared is thrown as a runtime_error instead of being returned as a count or a
// text.
inline json profil_sah() {
    return {{"npsn", "20512345"},
            {"nama", "SD Negeri 1 Woha"},
            {"bentuk", "SD"},
            {"status", "negeri"},
            {"alamat", "Jl. Lintas Sumbawa No. 5"},
            {"desa", "Naru"},
            {"kodeKecamatan", "52.06.04"},
            {"kecamatan", "Woha"},
            {"kodeKabkota", "52.06"},
            {"kabupaten", "Kabupaten Bima"},
            {"kodeProvinsi", "52"},
            {"provinsi", "Nusa Tenggara Barat"},
            {"kodePos", "84171"},
            {"telepon", nullptr},
            {"email", "sdn1woha@contoh.id"},
            {"bank", "Bank NTB Syariah"},
            {"noRekening", "001-02.03"},
            {"kodeSurat", "SDN1W"}};
}

inline json pemda_sah() {
    return {{"tingkat", "kabupaten"},
            {"kodeWilayah", "52.06"},
            {"namaPemda", "PEMERINTAH KABUPATEN BIMA"},
            {"namaDinas", "DINAS PENDIDIKAN DAN KEBUDAYAAN"},
            {"alamatDinas", "Jl. Garuda No. 1"},
            {"namaBud", nullptr},
            {"alamatBud", nullptr},
            {"kotaTtd", "Woha"}};
}

// The position is derived from the name, so "Siti" gets "Jabatan Siti" and a test can tell holders
// apart by either field. Without the last argument the nip key is still sent, as null.
inline json pejabat(const std::string& peran, const std::string& nama, const std::string& mulai,
                    const json& nip = nullptr) {
    return {{"peran", peran}, {"nama", nama}, {"nip", nip}, {"jabatan", "Jabatan " + nama}, {"berlakuMulai", mulai}};
}

inline json setup_sah() {
    return {{"sekolah", profil_sah()},
            {"pemda", pemda_sah()},
            {"pejabat", json::array({pejabat("kepala_sekolah", "Siti Aminah", "2024-01-01", "198001012005012001"),
                                     pejabat("bendahara", "Budi Santoso", "2024-01-01")})},
            {"pengaturan", {{"tahunAktif", 2025}, {"kertas", "F4"}, {"tempatTtd", "Woha"}, {"sumberDana", "BOSP"}}}};
}

// A fatal assertion leaves only this function, so the calling test goes on after a failed setup.
// The text "null" shows that the command succeeds without returning a value.
inline void jalankan_setup(DbUji& d, const json& data = setup_sah()) {
    auto h = d.panggil("simpan_setup_awal", {{"data", data}});
    ASSERT_TRUE(h.sukses) << h.teks;
    ASSERT_EQ(h.teks, "null");
}

// Audit rows of one table.
inline std::int64_t riwayat(DbUji& d, std::string_view tabel) {
    auto k = d.koneksi();
    auto st = k->siapkan("SELECT count(*) FROM riwayat_perubahan WHERE tabel = ?1");
    if (!st) throw std::runtime_error(st.error().pesan());
    st->ikat_semua(tabel);
    // count(*) yields one row even for an empty table, so having no row here is treated as an
    // error, like a failed step.
    if (auto r = st->langkah(); !r || !*r) throw std::runtime_error("riwayat gagal");
    return st->i64(0);
}

// Audit rows of this module's tables (the code seed writes its own).
inline std::int64_t riwayat_modul(DbUji& d) {
    auto k = d.koneksi();
    auto st = k->siapkan(
        "SELECT count(*) FROM riwayat_perubahan WHERE tabel IN ('sekolah', 'pemda', 'pejabat', "
        "'pegawai', 'penyedia', 'pengaturan', 'tim_bosp', 'tim_bosp_anggota')");
    if (!st) throw std::runtime_error(st.error().pesan());
    if (auto r = st->langkah(); !r || !*r) throw std::runtime_error("riwayat gagal");
    return st->i64(0);
}

// One text column of one row, "<NULL>" for NULL.
inline std::string kolom(DbUji& d, const std::string& sql) {
    auto k = d.koneksi();
    auto st = k->siapkan(sql);
    if (!st) throw std::runtime_error(st.error().pesan());
    auto r = st->langkah();
    // A failed step and an empty result both give this text, while a NULL in the first row gives
    // "<NULL>".
    if (!r || !*r) return "<tanpa baris>";
    return st->null(0) ? "<NULL>" : st->teks(0);
}

inline void sql(DbUji& d, const std::string& batch) {
    auto k = d.koneksi();
    auto r = k->jalankan(batch);
    if (!r) throw std::runtime_error(r.error().pesan());
}

// Keys of a JSON object answer in the order they were written.
inline std::vector<std::string> urutan_kunci(const std::string& teks_json) {
    // The raw text is parsed again because ojson keeps the written order of the keys.
    auto o = perintah::ojson::parse(teks_json);
    std::vector<std::string> k;
    for (auto it = o.begin(); it != o.end(); ++it) k.push_back(it.key());
    return k;
}

// The length counts the prefix: the default one has 22 characters, so 30 adds eight 'A'. A length
// below the prefix returns the prefix uncut.
inline std::string data_url(std::size_t panjang, std::string_view awal = "data:image/png;base64,") {
    std::string s(awal);
    if (s.size() < panjang) s.append(panjang - s.size(), 'A');
    return s;
}

}  // namespace lumbira::uji::sekolah
