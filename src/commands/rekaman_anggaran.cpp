// The field tables and writers of the fund, code and budget-plan records
// declared in rekaman_anggaran.hpp.
#include "commands/rekaman_anggaran.hpp"

namespace lumbira::perintah {

namespace rk = repo::rkas;
using repo::anggaran::SumberDana;

// This one table serves both directions: baca reads by it and enkode_sumber_dana writes by it
// through tulis_nilai. Renaming a key here changes what is accepted and what is answered together.
std::span<const Bidang<SumberDana>> Pembaca<SumberDana>::daftar_bidang() {
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so the returned span stays valid. The last entry, aktif, is made with bidang_bawaan, unlike
    // the rest.
    static const Bidang<SumberDana> b[] = {
        bidang("id", &SumberDana::id),
        bidang("tahun", &SumberDana::tahun),
        bidang("nama", &SumberDana::nama),
        bidang("jenis", &SumberDana::jenis),
        bidang("skema", &SumberDana::skema),
        bidang("pagu", &SumberDana::pagu),
        bidang("saldoAwalTunai", &SumberDana::saldo_awal_tunai),
        bidang("saldoAwalBank", &SumberDana::saldo_awal_bank),
        bidang_bawaan("aktif", &SumberDana::aktif),
    };
    return b;
}

// nama is the constant of this specialisation, so baca_rekaman knows which record it is reading.
// The readers below follow the same pattern.
HasilBaca<SumberDana> Pembaca<SumberDana>::baca(const json& v) { return baca_rekaman<SumberDana>(v, nama, daftar_bidang()); }

// The header of a budget document is read as part of DataRkas. On the way out it has no writer
// here; the summary carries its own fields for stage, place and date.
std::span<const Bidang<rk::KepalaRkas>> Pembaca<rk::KepalaRkas>::daftar_bidang() {
    static const Bidang<rk::KepalaRkas> b[] = {
        bidang("npsn", &rk::KepalaRkas::npsn),       bidang("namaSekolah", &rk::KepalaRkas::nama_sekolah),
        bidang("tahun", &rk::KepalaRkas::tahun),     bidang("tahap", &rk::KepalaRkas::tahap),
        bidang("jenis", &rk::KepalaRkas::jenis),     bidang("tempat", &rk::KepalaRkas::tempat),
        bidang("tanggal", &rk::KepalaRkas::tanggal),
    };
    return b;
}

HasilBaca<rk::KepalaRkas> Pembaca<rk::KepalaRkas>::baca(const json& v) { return baca_rekaman<rk::KepalaRkas>(v, nama, daftar_bidang()); }

// Used both ways: the rows are read inside DataRkas and written again by enkode_penerimaan, so
// this table also sets the keys of the answered rows.
std::span<const Bidang<rk::PenerimaanRkas>> Pembaca<rk::PenerimaanRkas>::daftar_bidang() {
    static const Bidang<rk::PenerimaanRkas> b[] = {
        bidang("kode", &rk::PenerimaanRkas::kode),
        bidang("uraian", &rk::PenerimaanRkas::uraian),
        bidang("jumlah", &rk::PenerimaanRkas::jumlah),
    };
    return b;
}

HasilBaca<rk::PenerimaanRkas> Pembaca<rk::PenerimaanRkas>::baca(const json& v) { return baca_rekaman<rk::PenerimaanRkas>(v, nama, daftar_bidang()); }

// For incoming headings only. Answered headings are JudulRkas, written by hand in
// enkode_detail_rkas without jumlah and alokasi.
std::span<const Bidang<rk::JudulImpor>> Pembaca<rk::JudulImpor>::daftar_bidang() {
    static const Bidang<rk::JudulImpor> b[] = {
        bidang("noUrut", &rk::JudulImpor::no_urut),  bidang("kode", &rk::JudulImpor::kode),
        bidang("nama", &rk::JudulImpor::nama),       bidang("jumlah", &rk::JudulImpor::jumlah),
        bidang("alokasi", &rk::JudulImpor::alokasi),
    };
    return b;
}

HasilBaca<rk::JudulImpor> Pembaca<rk::JudulImpor>::baca(const json& v) { return baca_rekaman<rk::JudulImpor>(v, nama, daftar_bidang()); }

// The incoming form of a budget line. The answered form, ItemRkas, adds id and namaRekening, so a
// field shared by both has to be changed in this table and in that writer.
std::span<const Bidang<rk::ItemImpor>> Pembaca<rk::ItemImpor>::daftar_bidang() {
    static const Bidang<rk::ItemImpor> b[] = {
        bidang("noUrut", &rk::ItemImpor::no_urut),
        bidang("kodeKegiatan", &rk::ItemImpor::kode_kegiatan),
        bidang("kodeRekening", &rk::ItemImpor::kode_rekening),
        bidang("uraian", &rk::ItemImpor::uraian),
        bidang("volume", &rk::ItemImpor::volume),
        bidang("satuan", &rk::ItemImpor::satuan),
        bidang("tarif", &rk::ItemImpor::tarif),
        bidang("jumlah", &rk::ItemImpor::jumlah),
        bidang("alokasi", &rk::ItemImpor::alokasi),
    };
    return b;
}

HasilBaca<rk::ItemImpor> Pembaca<rk::ItemImpor>::baca(const json& v) { return baca_rekaman<rk::ItemImpor>(v, nama, daftar_bidang()); }

// The outermost record of an import. Its kepala, penerimaan, judul and item entries hold the
// nested records whose readers stand above, beside the fund, the file name, its sha256 text and
// the number of stages.
std::span<const Bidang<rk::DataRkas>> Pembaca<rk::DataRkas>::daftar_bidang() {
    static const Bidang<rk::DataRkas> b[] = {
        bidang("sumberDanaId", &rk::DataRkas::sumber_dana_id),
        bidang("namaFile", &rk::DataRkas::nama_file),
        bidang("sha256", &rk::DataRkas::sha256),
        bidang("kepala", &rk::DataRkas::kepala),
        bidang("penerimaan", &rk::DataRkas::penerimaan),
        bidang("judul", &rk::DataRkas::judul),
        bidang("item", &rk::DataRkas::item),
        bidang("jumlahTahap", &rk::DataRkas::jumlah_tahap),
    };
    return b;
}

HasilBaca<rk::DataRkas> Pembaca<rk::DataRkas>::baca(const json& v) { return baca_rekaman<rk::DataRkas>(v, nama, daftar_bidang()); }

namespace {

// Gives the table-driven tulis_nilai the shape of a plain function, so that daftar_json can call
// it for each row.
ojson enkode_penerimaan(const rk::PenerimaanRkas& p) { return tulis_nilai(p); }

}  // namespace

// Fixes the argument name in one place, so the commands sharing it cannot drift apart. It goes
// through ambil_unik, not the ambil used for smaller records.
Panggilan::Arg<rk::DataRkas> dekode_arg_data_rkas(const Panggilan& p) { return p.ambil_unik<rk::DataRkas>("data"); }

ojson enkode_sumber_dana(const SumberDana& s) { return tulis_nilai(s); }

// Written by hand because this record is only answered and has no field table.
ojson enkode_kode_referensi(const repo::kode::KodeReferensi& k) {
    ojson o = ojson::object();
    o["kode"] = k.kode;
    o["nama"] = k.nama;
    return o;
}

// Used alone and as the ringkas part of a detail, so a key added here shows up in both answers.
ojson enkode_ringkasan_rkas(const rk::RingkasanRkas& r) {
    ojson o = ojson::object();
    o["id"] = r.id;
    o["sumberDanaId"] = r.sumber_dana_id;
    o["namaSumberDana"] = r.nama_sumber_dana;
    o["tahun"] = r.tahun;
    o["jenis"] = r.jenis;
    o["tahapDokumen"] = r.tahap_dokumen;
    o["jumlahTahap"] = r.jumlah_tahap;
    // Place and date of the document may be missing in the record and go through opsional_json;
    // the key itself is set in either case.
    o["tempatDokumen"] = opsional_json(r.tempat_dokumen);
    o["tanggalDokumen"] = opsional_json(r.tanggal_dokumen);
    o["namaFile"] = r.nama_file;
    o["terkunci"] = r.terkunci;
    o["jumlahItem"] = r.jumlah_item;
    // total and totalPerTahap are copied from the record as separate values. Nothing is added up
    // here, so their agreement depends on whoever filled the record.
    o["total"] = r.total;
    o["totalPerTahap"] = r.total_per_tahap;
    o["dibuatPada"] = r.dibuat_pada;
    return o;
}

// The summary is nested under ringkas, not spread over the top level, with the three lists beside
// it: {"ringkas":{...},"penerimaan":[...],"judul":[...],"item":[...]}.
ojson enkode_detail_rkas(const rk::DetailRkas& d) {
    ojson o = ojson::object();
    o["ringkas"] = enkode_ringkasan_rkas(d.ringkas);
    o["penerimaan"] = daftar_json(d.penerimaan, enkode_penerimaan);
    // Key order differs from the incoming heading: kode, nama and then noUrut, where the import
    // table starts with noUrut.
    o["judul"] = daftar_json(d.judul, [](const rk::JudulRkas& j) {
        ojson x = ojson::object();
        x["kode"] = j.kode;
        x["nama"] = j.nama;
        x["noUrut"] = j.no_urut;
        return x;
    });
    // Lines refer to their activity and account by code. The account also gets its name, but the
    // activity does not.
    o["item"] = daftar_json(d.item, [](const rk::ItemRkas& i) {
        ojson x = ojson::object();
        x["id"] = i.id;
        x["noUrut"] = i.no_urut;
        x["kodeKegiatan"] = i.kode_kegiatan;
        x["kodeRekening"] = i.kode_rekening;
        x["namaRekening"] = i.nama_rekening;
        x["uraian"] = i.uraian;
        x["volume"] = i.volume;
        x["satuan"] = i.satuan;
        x["tarif"] = i.tarif;
        x["jumlah"] = i.jumlah;
        x["alokasi"] = i.alokasi;
        return x;
    });
    return o;
}

// All three keys are set whether or not there is anything to report, so the front end can read
// them without testing for presence.
ojson enkode_pratinjau_rkas(const rk::PratinjauRkas& p) {
    ojson o = ojson::object();
    o["galat"] = p.galat;
    o["peringatan"] = p.peringatan;
    o["menggantikan"] = p.menggantikan;
    return o;
}

}  // namespace lumbira::perintah
