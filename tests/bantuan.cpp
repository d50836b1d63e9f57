#include "bantuan.hpp"

#include <random>

namespace lumbira::uji {

FolderSementara::FolderSementara() {
    std::random_device rd;
    auto dasar = std::filesystem::temp_directory_path();
    for (;;) {
        path = dasar / ("lumbira-uji-" + std::to_string(rd()) + std::to_string(rd()));
        if (std::filesystem::create_directory(path)) break;
    }
}

FolderSementara::~FolderSementara() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

DbUji::DbUji() : pelindung(platform::buat_pelindung_memori()) {
    keadaan_ = db::buka_keadaan_database(folder.path / "data", *pelindung);
}

void DbUji::buka_ulang() {
    keadaan_.reset();
    keadaan_ = db::buka_keadaan_database(folder.path / "data", *pelindung);
}

HasilPanggil DbUji::panggil(std::string_view nama, const json& argumen) {
    perintah::Panggilan p{nama, &argumen, keadaan_.get(), nullptr};
    auto j = perintah::arahkan_perintah(p);
    HasilPanggil h;
    if (!j) {
        h.sukses = false;
        h.teks = json(perintah::teks_tidak_ditemukan(nama)).dump();
    } else {
        h.sukses = j->sukses;
        h.teks = j->json_teks;
    }
    h.nilai = json::parse(h.teks);
    return h;
}

json DbUji::hasil(std::string_view nama, const json& argumen) {
    auto h = panggil(nama, argumen);
    EXPECT_TRUE(h.sukses) << nama << " " << argumen.dump() << " -> " << h.teks;
    return h.nilai;
}

std::string DbUji::galat(std::string_view nama, const json& argumen) {
    auto h = panggil(nama, argumen);
    EXPECT_FALSE(h.sukses) << nama << " " << argumen.dump() << " -> " << h.teks;
    return h.sukses ? std::string() : h.nilai.get<std::string>();
}

db::PinjamanKoneksi DbUji::koneksi() {
    auto k = keadaan_->ambil_koneksi_tanpa_kunci();
    if (!k) throw std::runtime_error(k.error().pesan());
    return std::move(*k);
}

std::int64_t DbUji::hitung(std::string_view tabel) {
    auto k = koneksi();
    auto st = k->siapkan("SELECT count(*) FROM \"" + std::string(tabel) + "\"");
    if (!st) throw std::runtime_error(st.error().pesan());
    auto r = st->langkah();
    if (!r || !*r) throw std::runtime_error("hitung gagal");
    return st->i64(0);
}

}  // namespace lumbira::uji
