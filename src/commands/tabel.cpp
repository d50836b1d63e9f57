// The dispatcher: exact, byte-for-byte lookup of the command name, then the
// command's handler, which answers exactly once.
#include "commands/tabel.hpp"

#include <array>
#include <exception>

#include "repo/pesan.hpp"

namespace lumbira::perintah {

std::span<const BagianPerintah> semua_bagian() {
    static constexpr std::array<BagianPerintah, 8> bagian = {perintah_database,  perintah_sekolah, perintah_anggaran,
                                                             perintah_transaksi, perintah_spj,     perintah_cetak,
                                                             perintah_pin,       perintah_backup};
    return bagian;
}

Penangan cari_penangan(std::string_view nama) {
    for (auto b : semua_bagian())
        for (const auto& e : b())
            if (e.nama == nama) return e.penangan;
    return nullptr;
}

std::optional<Jawaban> arahkan_perintah(Panggilan& p) {
    Penangan h = cari_penangan(p.nama);
    if (!h) return std::nullopt;
    try {
        return h(p);
    } catch (const std::exception& e) {
        // Never let a fault escape the command layer unanswered.
        return gagal_teks(std::string("Terjadi kesalahan internal: ") + e.what());
    }
}

std::string teks_tidak_ditemukan(std::string_view nama) {
    return "Command " + repo::pesan::cuplik(nama) + " not found";
}

}  // namespace lumbira::perintah
