// Wire forms of the SPJ records and the numbering patterns: strict readers of what the front
// end sends and writers that give every key in declaration order.
#include "commands/rekaman_spj.hpp"

namespace lumbira::perintah {

namespace s = repo::spj;

// A reader holds no parsing code of its own: it pairs each wire key with the member it fills and
// leaves the walk over the value to baca_rekaman. Keys are camelCase and members snake_case with
// no automatic mapping between them, so a renamed key has to be changed here and in enkode_item
// alike.
HasilBaca<s::ItemSPJ> Pembaca<s::ItemSPJ>::baca(const json& v) {
    using R = s::ItemSPJ;
    // Built once, on the first call, and shared by later calls; C++ makes that first
    // initialization thread-safe. Row order matters as well as spelling: a record sent as an array
    // carries no key names, so a value is known only by its place, nama first and keterangan
    // eighth.
    static const Bidang<R> b[] = {
        bidang("nama", &R::nama),
        bidang("spesifikasi", &R::spesifikasi),
        bidang("volumeX100", &R::volume_x100),
        bidang("satuan", &R::satuan),
        bidang("hargaSatuan", &R::harga_satuan),
        bidang("merk", &R::merk),
        bidang("kodeBarang", &R::kode_barang),
        bidang("keterangan", &R::keterangan),
    };
    // The bare nama is the reader's own constant, "ItemSPJ", and not the record's field of the
    // same name, which the table reaches as &R::nama.
    return baca_rekaman<R>(v, nama, b);
}

HasilBaca<s::PajakSPJ> Pembaca<s::PajakSPJ>::baca(const json& v) {
    using R = s::PajakSPJ;
    // The rows run left to right and then down, so the order is jenis, tarifX100, nominal, ntpn,
    // kodeBilling, tanggalSetor, the same as in enkode_pajak.
    static const Bidang<R> b[] = {
        bidang("jenis", &R::jenis), bidang("tarifX100", &R::tarif_x100),    bidang("nominal", &R::nominal),
        bidang("ntpn", &R::ntpn),   bidang("kodeBilling", &R::kode_billing), bidang("tanggalSetor", &R::tanggal_setor),
    };
    return baca_rekaman<R>(v, nama, b);
}

HasilBaca<s::BiayaLainSPJ> Pembaca<s::BiayaLainSPJ>::baca(const json& v) {
    using R = s::BiayaLainSPJ;
    static const Bidang<R> b[] = {
        bidang("uraian", &R::uraian),
        bidang("nominal", &R::nominal),
    };
    return baca_rekaman<R>(v, nama, b);
}

HasilBaca<s::PemeriksaSPJ> Pembaca<s::PemeriksaSPJ>::baca(const json& v) {
    using R = s::PemeriksaSPJ;
    static const Bidang<R> b[] = {
        bidang("nama", &R::nama),
        bidang("nip", &R::nip),
        bidang("jabatan", &R::jabatan),
    };
    return baca_rekaman<R>(v, nama, b);
}

HasilBaca<s::PesertaPerjalanan> Pembaca<s::PesertaPerjalanan>::baca(const json& v) {
    using R = s::PesertaPerjalanan;
    // Read across before down: biaya is the fifth key, although it stands under nip. Realigning
    // the columns is harmless, but moving an entry changes its place in the array form.
    static const Bidang<R> b[] = {
        bidang("nama", &R::nama),       bidang("nip", &R::nip),     bidang("pangkatGol", &R::pangkat_gol),
        bidang("jabatan", &R::jabatan), bidang("biaya", &R::biaya),
    };
    return baca_rekaman<R>(v, nama, b);
}

HasilBaca<s::PerjalananSPJ> Pembaca<s::PerjalananSPJ>::baca(const json& v) {
    using R = s::PerjalananSPJ;
    // Each row describes one key by itself, so a rule between two keys, such as tglBerangkat and
    // tglKembali, has no place in this table. The last row is a list whose elements have their own
    // reader, Pembaca<PesertaPerjalanan>.
    static const Bidang<R> b[] = {
        bidang("maksud", &R::maksud),
        bidang("alatAngkut", &R::alat_angkut),
        bidang("tempatBerangkat", &R::tempat_berangkat),
        bidang("tempatTujuan", &R::tempat_tujuan),
        bidang("tglBerangkat", &R::tgl_berangkat),
        bidang("tglKembali", &R::tgl_kembali),
        bidang("noSuratTugas", &R::no_surat_tugas),
        bidang("noSppd", &R::no_sppd),
        bidang("keterangan", &R::keterangan),
        bidang("peserta", &R::peserta),
    };
    return baca_rekaman<R>(v, nama, b);
}

HasilBaca<s::TagihanSPJ> Pembaca<s::TagihanSPJ>::baca(const json& v) {
    using R = s::TagihanSPJ;
    // One bill; DataSPJ holds a list of these. Four of the keys come back in
    // enkode_pelanggan_terakhir with the same spelling: idPelanggan, tarifDaya, periode and
    // standAkhir.
    static const Bidang<R> b[] = {
        bidang("jenis", &R::jenis),
        bidang("idPelanggan", &R::id_pelanggan),
        bidang("tarifDaya", &R::tarif_daya),
        bidang("periode", &R::periode),
        bidang("standAwal", &R::stand_awal),
        bidang("standAkhir", &R::stand_akhir),
        bidang("nominalTagihan", &R::nominal_tagihan),
        bidang("biayaAdmin", &R::biaya_admin),
        bidang("noRef", &R::no_ref),
    };
    return baca_rekaman<R>(v, nama, b);
}

HasilBaca<s::PelaksanaKegiatan> Pembaca<s::PelaksanaKegiatan>::baca(const json& v) {
    using R = s::PelaksanaKegiatan;
    static const Bidang<R> b[] = {
        bidang("nama", &R::nama),         bidang("nip", &R::nip),       bidang("jabatan", &R::jabatan),
        bidang("volumeX100", &R::volume_x100), bidang("satuan", &R::satuan), bidang("tarif", &R::tarif),
        bidang("pph21", &R::pph21),
    };
    return baca_rekaman<R>(v, nama, b);
}

HasilBaca<s::KegiatanSPJ> Pembaca<s::KegiatanSPJ>::baca(const json& v) {
    using R = s::KegiatanSPJ;
    // The list of PelaksanaKegiatan sits inside this record, so a fault in one of them is met
    // while KegiatanSPJ is being read, itself a part of DataSPJ.
    static const Bidang<R> b[] = {
        bidang("judul", &R::judul),
        bidang("pelaksana", &R::pelaksana),
    };
    return baca_rekaman<R>(v, nama, b);
}

// The last three keys are defaulted: absent (or, for the two objects, null)
// is none or the empty list, and the array form may leave them off.
HasilBaca<s::DataSPJ> Pembaca<s::DataSPJ>::baca(const json& v) {
    using R = s::DataSPJ;
    // The defaulted rows have to stay at the end, because an array can only leave off its tail. Of
    // the 38 rows 35 are plain: an array of 35 values ends at pemeriksa and leaves perjalanan
    // none, tagihan empty and kegiatan none. A plain row added after them would break that short
    // form.
    static const Bidang<R> b[] = {
        bidang("transaksiId", &R::transaksi_id),
        bidang("jenisPengadaan", &R::jenis_pengadaan),
        bidang("viaSiplah", &R::via_siplah),
        bidang("metode", &R::metode),
        bidang("penyediaId", &R::penyedia_id),
        bidang("hargaTermasukPpn", &R::harga_termasuk_ppn),
        bidang("lokasiPekerjaan", &R::lokasi_pekerjaan),
        bidang("jangkaWaktuHari", &R::jangka_waktu_hari),
        bidang("latarBelakang", &R::latar_belakang),
        bidang("catatan", &R::catatan),
        bidang("penerimaNama", &R::penerima_nama),
        bidang("penerimaNip", &R::penerima_nip),
        bidang("penerimaJabatan", &R::penerima_jabatan),
        bidang("tglPerencanaan", &R::tgl_perencanaan),
        bidang("tglPesanan", &R::tgl_pesanan),
        bidang("tglBalasan", &R::tgl_balasan),
        bidang("tglSpk", &R::tgl_spk),
        bidang("tglPemeriksaan", &R::tgl_pemeriksaan),
        bidang("tglSerahTerima", &R::tgl_serah_terima),
        bidang("tglFaktur", &R::tgl_faktur),
        bidang("tglBayar", &R::tgl_bayar),
        bidang("noPerencanaan", &R::no_perencanaan),
        bidang("noPesanan", &R::no_pesanan),
        bidang("noBalasan", &R::no_balasan),
        bidang("noBapp", &R::no_bapp),
        bidang("noFaktur", &R::no_faktur),
        bidang("noKuitansi", &R::no_kuitansi),
        bidang("noBkp", &R::no_bkp),
        bidang("noSpk", &R::no_spk),
        bidang("noHasilPemeriksaan", &R::no_hasil_pemeriksaan),
        bidang("noBast", &R::no_bast),
        bidang("items", &R::items),
        bidang("pajak", &R::pajak),
        bidang("biayaLain", &R::biaya_lain),
        bidang("pemeriksa", &R::pemeriksa),
        bidang_bawaan("perjalanan", &R::perjalanan),
        bidang_bawaan("tagihan", &R::tagihan),
        bidang_bawaan("kegiatan", &R::kegiatan),
    };
    return baca_rekaman<R>(v, nama, b);
}

HasilBaca<s::PolaNomor> Pembaca<s::PolaNomor>::baca(const json& v) {
    using R = s::PolaNomor;
    // nomorTerakhir is read like the other two keys, so the caller's value replaces whatever the
    // record held by default; nothing here counts it up or compares it with an earlier one.
    static const Bidang<R> b[] = {
        bidang("jenisDokumen", &R::jenis_dokumen),
        bidang("pola", &R::pola),
        bidang("nomorTerakhir", &R::nomor_terakhir),
    };
    return baca_rekaman<R>(v, nama, b);
}

namespace {

// The writers of the nested records are private to this file and stand before their callers, which
// pass them by name to daftar_json or opsional_json.
ojson enkode_item(const s::ItemSPJ& i) {
    // ojson keeps keys in the order they are first assigned, so the sequence of the lines below is
    // the order on the wire.
    ojson o = ojson::object();
    o["nama"] = i.nama;
    // An absent value still gets its key, with null; skipping the assignment would drop the key
    // and change the shape that readers of the answer see.
    o["spesifikasi"] = opsional_json(i.spesifikasi);
    // The stored integer goes out unscaled: a volume_x100 of 250 is written as 250, and the reader
    // takes it back the same way. Whoever shows it has to know the scale.
    o["volumeX100"] = i.volume_x100;
    o["satuan"] = i.satuan;
    o["hargaSatuan"] = i.harga_satuan;
    o["merk"] = opsional_json(i.merk);
    o["kodeBarang"] = opsional_json(i.kode_barang);
    o["keterangan"] = opsional_json(i.keterangan);
    return o;
}

ojson enkode_pajak(const s::PajakSPJ& p) {
    ojson o = ojson::object();
    o["jenis"] = p.jenis;
    // The rate may be none while nominal is written regardless. Neither is worked out from the
    // other here, so a record with no rate gives null beside its amount.
    o["tarifX100"] = opsional_json(p.tarif_x100);
    o["nominal"] = p.nominal;
    o["ntpn"] = opsional_json(p.ntpn);
    o["kodeBilling"] = opsional_json(p.kode_billing);
    o["tanggalSetor"] = opsional_json(p.tanggal_setor);
    return o;
}

ojson enkode_biaya_lain(const s::BiayaLainSPJ& b) {
    ojson o = ojson::object();
    o["uraian"] = b.uraian;
    o["nominal"] = b.nominal;
    return o;
}

ojson enkode_pemeriksa(const s::PemeriksaSPJ& p) {
    ojson o = ojson::object();
    o["nama"] = p.nama;
    o["nip"] = opsional_json(p.nip);
    o["jabatan"] = opsional_json(p.jabatan);
    return o;
}

ojson enkode_peserta(const s::PesertaPerjalanan& p) {
    ojson o = ojson::object();
    o["nama"] = p.nama;
    o["nip"] = opsional_json(p.nip);
    o["pangkatGol"] = opsional_json(p.pangkat_gol);
    o["jabatan"] = opsional_json(p.jabatan);
    o["biaya"] = p.biaya;
    return o;
}

// Three of the ten keys can be null: noSuratTugas, noSppd and keterangan. The others are written
// straight from the record.
ojson enkode_perjalanan(const s::PerjalananSPJ& j) {
    ojson o = ojson::object();
    o["maksud"] = j.maksud;
    o["alatAngkut"] = j.alat_angkut;
    o["tempatBerangkat"] = j.tempat_berangkat;
    o["tempatTujuan"] = j.tempat_tujuan;
    o["tglBerangkat"] = j.tgl_berangkat;
    o["tglKembali"] = j.tgl_kembali;
    o["noSuratTugas"] = opsional_json(j.no_surat_tugas);
    o["noSppd"] = opsional_json(j.no_sppd);
    o["keterangan"] = opsional_json(j.keterangan);
    // daftar_json runs enkode_peserta on each element, and a trip without participants gives []
    // rather than null.
    o["peserta"] = daftar_json(j.peserta, enkode_peserta);
    return o;
}

ojson enkode_tagihan(const s::TagihanSPJ& g) {
    ojson o = ojson::object();
    o["jenis"] = g.jenis;
    o["idPelanggan"] = g.id_pelanggan;
    o["tarifDaya"] = opsional_json(g.tarif_daya);
    o["periode"] = g.periode;
    // The two readings are separate optionals, so one can be null while the other has a number; no
    // usage is derived from them.
    o["standAwal"] = opsional_json(g.stand_awal);
    o["standAkhir"] = opsional_json(g.stand_akhir);
    o["nominalTagihan"] = g.nominal_tagihan;
    o["biayaAdmin"] = g.biaya_admin;
    o["noRef"] = opsional_json(g.no_ref);
    return o;
}

ojson enkode_pelaksana(const s::PelaksanaKegiatan& p) {
    ojson o = ojson::object();
    o["nama"] = p.nama;
    o["nip"] = opsional_json(p.nip);
    o["jabatan"] = opsional_json(p.jabatan);
    o["volumeX100"] = p.volume_x100;
    o["satuan"] = p.satuan;
    o["tarif"] = p.tarif;
    // Written as stored, beside volumeX100 and tarif; it is not computed from them here.
    o["pph21"] = p.pph21;
    return o;
}

ojson enkode_kegiatan(const s::KegiatanSPJ& g) {
    ojson o = ojson::object();
    o["judul"] = g.judul;
    o["pelaksana"] = daftar_json(g.pelaksana, enkode_pelaksana);
    return o;
}

}  // namespace

// The counterpart of Pembaca<DataSPJ>, with the same 38 keys in the same order. A new field needs
// a line in both, at the same position, or what is written no longer matches what is read.
ojson enkode_data_spj(const s::DataSPJ& d) {
    ojson o = ojson::object();
    o["transaksiId"] = d.transaksi_id;
    o["jenisPengadaan"] = d.jenis_pengadaan;
    o["viaSiplah"] = d.via_siplah;
    o["metode"] = opsional_json(d.metode);
    o["penyediaId"] = opsional_json(d.penyedia_id);
    o["hargaTermasukPpn"] = d.harga_termasuk_ppn;
    o["lokasiPekerjaan"] = opsional_json(d.lokasi_pekerjaan);
    o["jangkaWaktuHari"] = opsional_json(d.jangka_waktu_hari);
    o["latarBelakang"] = opsional_json(d.latar_belakang);
    o["catatan"] = opsional_json(d.catatan);
    o["penerimaNama"] = opsional_json(d.penerima_nama);
    o["penerimaNip"] = opsional_json(d.penerima_nip);
    o["penerimaJabatan"] = opsional_json(d.penerima_jabatan);
    // The dates and the numbers further down do not run in parallel: tglSpk is fourth of its
    // group, while noSpk is eighth of the other. Take the place of a key from the reader's table
    // and not from its neighbour group.
    o["tglPerencanaan"] = opsional_json(d.tgl_perencanaan);
    o["tglPesanan"] = opsional_json(d.tgl_pesanan);
    o["tglBalasan"] = opsional_json(d.tgl_balasan);
    o["tglSpk"] = opsional_json(d.tgl_spk);
    o["tglPemeriksaan"] = opsional_json(d.tgl_pemeriksaan);
    o["tglSerahTerima"] = opsional_json(d.tgl_serah_terima);
    o["tglFaktur"] = opsional_json(d.tgl_faktur);
    o["tglBayar"] = opsional_json(d.tgl_bayar);
    o["noPerencanaan"] = opsional_json(d.no_perencanaan);
    o["noPesanan"] = opsional_json(d.no_pesanan);
    o["noBalasan"] = opsional_json(d.no_balasan);
    o["noBapp"] = opsional_json(d.no_bapp);
    o["noFaktur"] = opsional_json(d.no_faktur);
    o["noKuitansi"] = opsional_json(d.no_kuitansi);
    o["noBkp"] = opsional_json(d.no_bkp);
    o["noSpk"] = opsional_json(d.no_spk);
    o["noHasilPemeriksaan"] = opsional_json(d.no_hasil_pemeriksaan);
    o["noBast"] = opsional_json(d.no_bast);
    o["items"] = daftar_json(d.items, enkode_item);
    o["pajak"] = daftar_json(d.pajak, enkode_pajak);
    o["biayaLain"] = daftar_json(d.biaya_lain, enkode_biaya_lain);
    o["pemeriksa"] = daftar_json(d.pemeriksa, enkode_pemeriksa);
    // With an encoder as second argument, an optional record becomes its object when present and
    // null when none. The reader takes that null back as none.
    o["perjalanan"] = opsional_json(d.perjalanan, enkode_perjalanan);
    // A list, so no bills gives [] and not null. Input that left the key out therefore comes back
    // with the key present.
    o["tagihan"] = daftar_json(d.tagihan, enkode_tagihan);
    o["kegiatan"] = opsional_json(d.kegiatan, enkode_kegiatan);
    return o;
}

ojson enkode_pola_nomor(const s::PolaNomor& p) {
    ojson o = ojson::object();
    o["jenisDokumen"] = p.jenis_dokumen;
    o["pola"] = p.pola;
    o["nomorTerakhir"] = p.nomor_terakhir;
    return o;
}

// Output only, with no reader beside it. It carries the closing reading but no opening one, and
// tarifDaya and standAkhir may be null.
ojson enkode_pelanggan_terakhir(const s::PelangganTerakhir& p) {
    ojson o = ojson::object();
    o["idPelanggan"] = p.id_pelanggan;
    o["tarifDaya"] = opsional_json(p.tarif_daya);
    o["periode"] = p.periode;
    o["standAkhir"] = opsional_json(p.stand_akhir);
    return o;
}

}  // namespace lumbira::perintah
