// Wire forms of the school and master-data records: strict readers of the arguments and
// writers that keep each record's key order.
#include "commands/rekaman_sekolah.hpp"

namespace lumbira::perintah {

namespace rs = repo::sekolah;
namespace rp = repo::pemda;
namespace rj = repo::pejabat;
namespace rg = repo::pegawai;
namespace ry = repo::penyedia;
namespace rt = repo::tim_bosp;
namespace ra = repo::pengaturan;
namespace su = repo::setup;


// The table is local to the reader and used for reading alone; enkode_profil_sekolah lists its
// keys by itself. A new field therefore needs an entry in both. The logo is left out here on
// purpose of the split commands: it is saved by simpan_logo_sekolah.
HasilBaca<rs::ProfilSekolah> Pembaca<rs::ProfilSekolah>::baca(const json& v) {
    using R = rs::ProfilSekolah;
    // Static, so the table is built on the first call and shared by later ones.
    static const Bidang<R> b[] = {
        bidang("npsn", &R::npsn),
        bidang("nama", &R::nama),
        bidang("bentuk", &R::bentuk),
        bidang("status", &R::status),
        bidang("alamat", &R::alamat),
        bidang("desa", &R::desa),
        bidang("kodeKecamatan", &R::kode_kecamatan),
        bidang("kecamatan", &R::kecamatan),
        bidang("kodeKabkota", &R::kode_kabkota),
        bidang("kabupaten", &R::kabupaten),
        bidang("kodeProvinsi", &R::kode_provinsi),
        bidang("provinsi", &R::provinsi),
        bidang("kodePos", &R::kode_pos),
        bidang("telepon", &R::telepon),
        bidang("email", &R::email),
        bidang("bank", &R::bank),
        bidang("noRekening", &R::no_rekening),
        bidang("kodeSurat", &R::kode_surat),
    };
    return baca_rekaman<R>(v, nama, b);
}

// Eight fields, again without the logo, which the writer does answer. A profile sent back as it
// was received would thus carry a key this table does not list.
HasilBaca<rp::ProfilPemda> Pembaca<rp::ProfilPemda>::baca(const json& v) {
    using R = rp::ProfilPemda;
    static const Bidang<R> b[] = {
        bidang("tingkat", &R::tingkat),          bidang("kodeWilayah", &R::kode_wilayah),
        bidang("namaPemda", &R::nama_pemda),     bidang("namaDinas", &R::nama_dinas),
        bidang("alamatDinas", &R::alamat_dinas), bidang("namaBud", &R::nama_bud),
        bidang("alamatBud", &R::alamat_bud),     bidang("kotaTtd", &R::kota_ttd),
    };
    return baca_rekaman<R>(v, nama, b);
}

// One reader serves both adding and changing an official. The id member is optional in the record,
// and the writer below answers it as null when it is empty.
HasilBaca<rj::Pejabat> Pembaca<rj::Pejabat>::baca(const json& v) {
    using R = rj::Pejabat;
    static const Bidang<R> b[] = {
        bidang("id", &R::id),   bidang("peran", &R::peran),     bidang("nama", &R::nama),
        bidang("nip", &R::nip), bidang("jabatan", &R::jabatan), bidang("berlakuMulai", &R::berlaku_mulai),
    };
    return baca_rekaman<R>(v, nama, b);
}

// aktif is the one entry made with bidang_bawaan; the others use bidang. Keep that difference when
// fields are added or moved, as the two are distinct kinds of entry.
HasilBaca<rg::Pegawai> Pembaca<rg::Pegawai>::baca(const json& v) {
    using R = rg::Pegawai;
    static const Bidang<R> b[] = {
        bidang("id", &R::id),
        bidang("nama", &R::nama),
        bidang("nip", &R::nip),
        bidang("jabatan", &R::jabatan),
        bidang("golongan", &R::golongan),
        bidang("npwp", &R::npwp),
        bidang("bank", &R::bank),
        bidang("noRekening", &R::no_rekening),
        bidang_bawaan("aktif", &R::aktif),
        bidang("kelompokHonor", &R::kelompok_honor),
    };
    return baca_rekaman<R>(v, nama, b);
}

// Two flags are treated differently: pkp is an ordinary field, while aktif uses bidang_bawaan as
// it does for employees.
HasilBaca<ry::Penyedia> Pembaca<ry::Penyedia>::baca(const json& v) {
    using R = ry::Penyedia;
    static const Bidang<R> b[] = {
        bidang("id", &R::id),
        bidang("nama", &R::nama),
        bidang("pemilik", &R::pemilik),
        bidang("jabatanPemilik", &R::jabatan_pemilik),
        bidang("alamat", &R::alamat),
        bidang("telepon", &R::telepon),
        bidang("npwp", &R::npwp),
        bidang("pkp", &R::pkp),
        bidang("bank", &R::bank),
        bidang("noRekening", &R::no_rekening),
        bidang_bawaan("aktif", &R::aktif),
    };
    return baca_rekaman<R>(v, nama, b);
}

// Reads one member of a team. Members have no id of their own, so they are known just by their
// place in the team's list.
HasilBaca<rt::AnggotaTim> Pembaca<rt::AnggotaTim>::baca(const json& v) {
    using R = rt::AnggotaTim;
    static const Bidang<R> b[] = {
        bidang("nama", &R::nama),
        bidang("nip", &R::nip),
        bidang("unsur", &R::unsur),
        bidang("jabatanTim", &R::jabatan_tim),
    };
    return baca_rekaman<R>(v, nama, b);
}

// Carries the whole team in one record, including the list under anggota, whose elements have the
// reader above.
HasilBaca<rt::TimBosp> Pembaca<rt::TimBosp>::baca(const json& v) {
    using R = rt::TimBosp;
    static const Bidang<R> b[] = {
        bidang("tahun", &R::tahun),          bidang("nomorSk", &R::nomor_sk),
        bidang("tanggalSk", &R::tanggal_sk), bidang("menimbang", &R::menimbang),
        bidang("mengingat", &R::mengingat),  bidang("memperhatikan", &R::memperhatikan),
        bidang("tugas", &R::tugas),          bidang("anggota", &R::anggota),
    };
    return baca_rekaman<R>(v, nama, b);
}

// The fixed settings of the first-run form, read as a part of SetupAwal. Later changes come in as
// a free map of texts and do not pass through this table.
HasilBaca<ra::IsianPengaturan> Pembaca<ra::IsianPengaturan>::baca(const json& v) {
    using R = ra::IsianPengaturan;
    static const Bidang<R> b[] = {
        bidang("tahunAktif", &R::tahun_aktif),
        bidang("kertas", &R::kertas),
        bidang("tempatTtd", &R::tempat_ttd),
        bidang("sumberDana", &R::sumber_dana),
    };
    return baca_rekaman<R>(v, nama, b);
}

// Groups the four parts of the first-run form, each with its own key and record. The nested school
// and local government records follow the tables above, so neither lists a logo.
HasilBaca<su::SetupAwal> Pembaca<su::SetupAwal>::baca(const json& v) {
    using R = su::SetupAwal;
    static const Bidang<R> b[] = {
        bidang("sekolah", &R::sekolah),
        bidang("pemda", &R::pemda),
        bidang("pejabat", &R::pejabat),
        bidang("pengaturan", &R::pengaturan),
    };
    return baca_rekaman<R>(v, nama, b);
}

// Keys are assigned in a fixed order, and every key is set even when its value is empty. Optional
// members go through opsional_json; the others are copied directly.
ojson enkode_profil_sekolah(const rs::ProfilSekolah& p) {
    ojson o = ojson::object();
    o["npsn"] = p.npsn;
    o["nama"] = p.nama;
    o["bentuk"] = p.bentuk;
    o["status"] = p.status;
    o["alamat"] = p.alamat;
    o["desa"] = opsional_json(p.desa);
    o["kodeKecamatan"] = opsional_json(p.kode_kecamatan);
    o["kecamatan"] = p.kecamatan;
    o["kodeKabkota"] = opsional_json(p.kode_kabkota);
    o["kabupaten"] = p.kabupaten;
    o["kodeProvinsi"] = opsional_json(p.kode_provinsi);
    o["provinsi"] = p.provinsi;
    o["kodePos"] = opsional_json(p.kode_pos);
    o["telepon"] = opsional_json(p.telepon);
    o["email"] = opsional_json(p.email);
    o["bank"] = opsional_json(p.bank);
    o["noRekening"] = opsional_json(p.no_rekening);
    o["kodeSurat"] = opsional_json(p.kode_surat);
    // Answered here but not listed in the reader, so the logo travels outwards with the profile
    // and inwards by its own command.
    o["logo"] = opsional_json(p.logo);
    return o;
}

// The required names and the signing town are copied as they are, while the code, the addresses
// and the treasurer's name may be empty.
ojson enkode_profil_pemda(const rp::ProfilPemda& p) {
    ojson o = ojson::object();
    o["tingkat"] = p.tingkat;
    o["kodeWilayah"] = opsional_json(p.kode_wilayah);
    o["namaPemda"] = p.nama_pemda;
    o["namaDinas"] = p.nama_dinas;
    o["alamatDinas"] = opsional_json(p.alamat_dinas);
    o["namaBud"] = opsional_json(p.nama_bud);
    o["alamatBud"] = opsional_json(p.alamat_bud);
    o["kotaTtd"] = p.kota_ttd;
    o["logo"] = opsional_json(p.logo);
    return o;
}

// Unlike the two profiles, this record is answered as an element of a list, so the id is what lets
// a later change or deletion name the row.
ojson enkode_pejabat(const rj::Pejabat& p) {
    ojson o = ojson::object();
    // Both branches build an ojson because a number and nullptr have no common type for the
    // conditional.
    o["id"] = p.id ? ojson(*p.id) : ojson(nullptr);
    o["peran"] = p.peran;
    o["nama"] = p.nama;
    o["nip"] = opsional_json(p.nip);
    o["jabatan"] = p.jabatan;
    o["berlakuMulai"] = p.berlaku_mulai;
    return o;
}

// Apart from id, nama and aktif, the fields are optional and pass through opsional_json, so a list
// row has the same keys for every employee.
ojson enkode_pegawai(const rg::Pegawai& p) {
    ojson o = ojson::object();
    o["id"] = p.id ? ojson(*p.id) : ojson(nullptr);
    o["nama"] = p.nama;
    o["nip"] = opsional_json(p.nip);
    o["jabatan"] = opsional_json(p.jabatan);
    o["golongan"] = opsional_json(p.golongan);
    o["npwp"] = opsional_json(p.npwp);
    o["bank"] = opsional_json(p.bank);
    o["noRekening"] = opsional_json(p.no_rekening);
    // A plain flag, so the front end can tell inactive employees apart when the list was asked to
    // include them.
    o["aktif"] = p.aktif;
    o["kelompokHonor"] = opsional_json(p.kelompok_honor);
    return o;
}

// Mirrors the field order of the reader, from id to aktif; keep both in step when a field is
// added.
ojson enkode_penyedia(const ry::Penyedia& p) {
    ojson o = ojson::object();
    o["id"] = p.id ? ojson(*p.id) : ojson(nullptr);
    o["nama"] = p.nama;
    o["pemilik"] = opsional_json(p.pemilik);
    o["jabatanPemilik"] = opsional_json(p.jabatan_pemilik);
    o["alamat"] = opsional_json(p.alamat);
    o["telepon"] = opsional_json(p.telepon);
    o["npwp"] = opsional_json(p.npwp);
    // Copied directly, as pkp and aktif are not optional members like most of their neighbours.
    o["pkp"] = p.pkp;
    o["bank"] = opsional_json(p.bank);
    o["noRekening"] = opsional_json(p.no_rekening);
    o["aktif"] = p.aktif;
    return o;
}

// Writes the decree fields first and the members last, in the same order as the reader's table.
ojson enkode_tim_bosp(const rt::TimBosp& t) {
    ojson o = ojson::object();
    o["tahun"] = t.tahun;
    o["nomorSk"] = opsional_json(t.nomor_sk);
    o["tanggalSk"] = opsional_json(t.tanggal_sk);
    o["menimbang"] = t.menimbang;
    o["mengingat"] = t.mengingat;
    o["memperhatikan"] = opsional_json(t.memperhatikan);
    o["tugas"] = t.tugas;
    // Starts as an explicit array, so a team without members is answered as [] and not as null,
    // which a default ojson would give.
    ojson anggota = ojson::array();
    for (const auto& a : t.anggota) {
        ojson e = ojson::object();
        e["nama"] = a.nama;
        e["nip"] = opsional_json(a.nip);
        e["unsur"] = opsional_json(a.unsur);
        e["jabatanTim"] = a.jabatan_tim;
        // Moved to avoid copying the object; e is created anew in each round, so nothing reads it
        // afterwards. Members keep the order they have in the record.
        anggota.push_back(std::move(e));
    }
    o["anggota"] = std::move(anggota);
    return o;
}

// Wraps the single flag in an object, for example {"sudahSetup":true}, so further keys could be
// added without changing the kind of answer.
ojson enkode_status_aplikasi(const su::StatusAplikasi& s) {
    ojson o = ojson::object();
    o["sudahSetup"] = s.sudah_setup;
    return o;
}

// The keys come from the data, not from a fixed list, so a newly stored setting appears without a
// change here. An empty map gives {} because o starts as an object.
ojson enkode_pengaturan(const ra::PetaPengaturan& peta) {
    ojson o = ojson::object();
    for (const auto& [k, v] : peta) o[k] = v;
    return o;
}

}  // namespace lumbira::perintah
