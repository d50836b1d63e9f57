// Commands of the print log and the document context. Handlers only decode,
// call one domain operation under the connection lock and encode; the
// context reuses the writers of the school and master-data records.
#include "commands/rekaman_sekolah.hpp"
#include "commands/tabel.hpp"
#include "repo/cetak.hpp"

namespace lumbira::perintah {

namespace rc = repo::cetak;

// Has no daftar_bidang(), so the record can be read but tulis_nilai does not accept it.
template <>
struct Pembaca<rc::CatatCetak> {
    static constexpr std::string_view nama = "CatatCetak";
    static HasilBaca<rc::CatatCetak> baca(const json& v) {
        // Built once, on first use. The order matters for the array form, where values are matched
        // by position: a two-element array is refused with "invalid length 2, expected struct
        // CatatCetak with 4 elements", even if a field left out is optional.
        static const Bidang<rc::CatatCetak> b[] = {
            bidang("templateId", &rc::CatatCetak::template_id),
            bidang("judul", &rc::CatatCetak::judul),
            bidang("periode", &rc::CatatCetak::periode),
            bidang("sumberDanaId", &rc::CatatCetak::sumber_dana_id),
        };
        // The record type is named explicitly because it cannot be deduced from a plain array
        // passed as a span.
        return baca_rekaman<rc::CatatCetak>(v, nama, b);
    }
};

namespace {

ojson enkode_riwayat_cetak(const rc::RiwayatCetak& r) {
    ojson o = ojson::object();
    o["templateId"] = r.template_id;
    o["judul"] = r.judul;
    o["periode"] = r.periode;
    o["dicetakPada"] = r.dicetak_pada;
    return o;
}

ojson enkode_konteks_dokumen(const rc::KonteksDokumen& k) {
    ojson o = ojson::object();
    o["sekolah"] = enkode_profil_sekolah(k.sekolah);
    o["pemda"] = enkode_profil_pemda(k.pemda);
    o["pejabat"] = daftar_json(k.pejabat, enkode_pejabat);
    o["pengaturan"] = enkode_pengaturan(k.pengaturan);
    return o;
}

Jawaban h_catat_cetak(Panggilan& p) {
    LUMBIRA_DB(db, p);
    // One malformed element refuses the whole list before the lock, so no part of it is recorded.
    // An empty array is valid and goes on to the write.
    LUMBIRA_ARG(data, p.ambil<std::vector<rc::CatatCetak>>("data"));
    LUMBIRA_KONEKSI(k, db);
    return jawab_kosong(rc::tulis_riwayat_cetak(k, data));
}

Jawaban h_riwayat_cetak_terbaru(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(batas, p.i64("batas"));
    LUMBIRA_KONEKSI(k, db);
    // jawab calls its encoder once with the whole result, so the lambda is what turns the row
    // encoder into a list encoder.
    return jawab(rc::baca_riwayat_cetak(k, batas),
                 [](const auto& d) { return daftar_json(d, enkode_riwayat_cetak); });
}

Jawaban h_ambil_konteks(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(tanggal, p.teks("tanggal"));
    LUMBIRA_KONEKSI(k, db);
    return jawab(rc::susun_konteks_dokumen(k, tanggal), enkode_konteks_dokumen);
}

constexpr EntriPerintah entri[] = {
    {"catat_cetak", h_catat_cetak},
    {"riwayat_cetak_terbaru", h_riwayat_cetak_terbaru},
    {"ambil_konteks", h_ambil_konteks},
};

}  // namespace

// entri sits in the unnamed namespace, so the same name in other command tables does not clash;
// callers reach it through this span.
std::span<const EntriPerintah> perintah_cetak() { return entri; }

}  // namespace lumbira::perintah
