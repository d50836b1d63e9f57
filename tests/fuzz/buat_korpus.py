#!/usr/bin/env python3
"""Writes the seed corpus of lumbira-fuzz into tests/fuzz/korpus: one valid
message per command (a file named after it), and a few multi-line inputs
that set up the state later messages need (a school, a fund source, a
transaction, a PIN), as lumbira-perintah --baris reads them.
It also writes perintah.dict, the fuzzer's dictionary of names and keys.
Run it again after a command or a record changes; the files are kept in git.
"""
import json
import pathlib

akar = pathlib.Path(__file__).resolve().parent
data = akar.parent / "data"
keluar = akar / "korpus"

profil = {"npsn": "20512345", "nama": "SD Negeri 1 Woha", "bentuk": "SD", "status": "negeri",
          "alamat": "Jl. Lintas Sumbawa No. 5", "desa": "Naru", "kodeKecamatan": "52.06.04",
          "kecamatan": "Woha", "kodeKabkota": "52.06", "kabupaten": "Kabupaten Bima", "kodeProvinsi": "52",
          "provinsi": "Nusa Tenggara Barat", "kodePos": "84171", "telepon": None,
          "email": "sdn1woha@contoh.id", "bank": "Bank NTB Syariah", "noRekening": "001-02.03",
          "kodeSurat": "SDN1W"}
pemda = {"tingkat": "kabupaten", "kodeWilayah": "52.06", "namaPemda": "PEMERINTAH KABUPATEN BIMA",
         "namaDinas": "DINAS PENDIDIKAN DAN KEBUDAYAAN", "alamatDinas": "Jl. Garuda No. 1", "namaBud": None,
         "alamatBud": None, "kotaTtd": "Woha"}


def pejabat(peran, nama, mulai, nip=None):
    return {"peran": peran, "nama": nama, "nip": nip, "jabatan": "Jabatan " + nama, "berlakuMulai": mulai}


setup = {"sekolah": profil, "pemda": pemda,
         "pejabat": [pejabat("kepala_sekolah", "Siti Aminah", "2024-01-01", "198001012005012001"),
                     pejabat("bendahara", "Budi Santoso", "2024-01-01")],
         "pengaturan": {"tahunAktif": 2026, "kertas": "F4", "tempatTtd": "Woha", "sumberDana": "BOSP"}}
sumber = {"tahun": 2026, "nama": "BOSP Reguler", "jenis": "bos", "skema": "reguler", "pagu": None,
          "saldoAwalTunai": 0, "saldoAwalBank": 0, "aktif": True}
belanja = {"sumberDanaId": 1, "tanggal": "2026-03-10", "jenis": "belanja", "kas": "tunai", "nominal": 250000,
           "noBukti": "BPU-007", "uraian": "Beli spidol", "kodeKegiatan": "03.03.01",
           "kodeRekening": "5.1.02.01.01.0024"}
spj = {"transaksiId": 1, "jenisPengadaan": "barang", "viaSiplah": False, "hargaTermasukPpn": False,
       "metode": "Pengadaan Langsung", "penyediaId": 1, "jangkaWaktuHari": 7, "tglPesanan": "2026-03-02",
       "noKuitansi": "KW/01",
       "items": [{"nama": "Kertas HVS", "spesifikasi": "A4 70 gsm", "volumeX100": 250, "satuan": "Rim",
                  "hargaSatuan": 55000, "merk": None, "kodeBarang": "1.1.7.01", "keterangan": None}],
       "pajak": [{"jenis": "PPN", "tarifX100": 1100, "nominal": 15000, "ntpn": "NT1",
                  "tanggalSetor": "2026-03-20"}],
       "biayaLain": [{"uraian": "Ongkos kirim", "nominal": 10000}],
       "pemeriksa": [{"nama": "Siti", "nip": "198001012005012001", "jabatan": "Guru"}],
       "perjalanan": {"maksud": "Antar barang", "alatAngkut": "Motor", "tempatBerangkat": "Woha",
                      "tempatTujuan": "Bima", "tglBerangkat": "2026-03-03", "tglKembali": "2026-03-03",
                      "noSuratTugas": "ST/01",
                      "peserta": [{"nama": "Andi", "nip": None, "pangkatGol": "III/a", "biaya": 150000}]},
       "tagihan": [{"jenis": "listrik", "idPelanggan": "5300123", "tarifDaya": "R1/900 VA", "periode": "2026-02",
                    "standAwal": 100, "standAkhir": 250, "nominalTagihan": 300000, "biayaAdmin": 2500,
                    "noRef": None}]}
tim = {"tahun": 2026, "nomorSk": "421/12/SD/2026", "tanggalSk": "2026-01-06", "menimbang": "a. bahwa perlu",
       "mengingat": "UU 20/2003", "memperhatikan": None, "tugas": "Menyusun RKAS",
       "anggota": [{"nama": "Siti", "nip": None, "unsur": None, "jabatanTim": "Penanggung jawab"}]}
rkas = json.loads((data / "rkas-emas.json").read_text())
impor = json.loads((data / "impor-bku-emas.json").read_text())
# The golden files belong to another school: make them this one's.
for berkas in (rkas, impor):
    berkas["kepala"].update(npsn=profil["npsn"], namaSekolah=profil["nama"])
kode = "ABCD-EFGH-JKLM-NPQR-STUV-WXYZ"
logo = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg=="

perintah = {
    "info_database": {},
    "cari_kode": {"jenis": "rekening", "cari": "5.1.02"},
    "daftar_sumber_dana": {"tahun": 2026},
    "simpan_sumber_dana": {"data": sumber},
    "daftar_rkas": {"tahun": 2026},
    "detail_rkas": {"id": 1},
    "kunci_rkas": {"id": 1, "kunci": True},
    "hapus_rkas": {"id": 1},
    "pratinjau_rkas": {"data": rkas},
    "simpan_rkas": {"data": rkas},
    "status_kunci": {},
    "buka_kunci": {"pin": "123456"},
    "kunci_sekarang": {},
    "aktifkan_pin": {"pin": "123456"},
    "ubah_pin": {"pinLama": "123456", "pinBaru": "654321"},
    "matikan_pin": {"pin": "654321"},
    "atur_ulang_pin": {"kode": kode, "pinBaru": "111111"},
    "atur_kunci_otomatis": {"menit": 5},
    "buat_backup": {"tujuan": None},
    "periksa_backup": {"path": "cadangan.lumbira", "kode": kode},
    "pulihkan_backup": {"kode": kode},
    "mulai_data_kosong": {},
    "buat_kode_pemulihan": {"ganti": False},
    "ambil_kode_pemulihan": {},
    "info_backup": {},
    "saran_backup": {},
    "catat_cetak": {"data": [{"templateId": "lap.bku", "judul": "BKU Maret", "periode": "Bulan Maret 2026",
                              "sumberDanaId": 1}]},
    "riwayat_cetak_terbaru": {"batas": 10},
    "ambil_konteks": {"tanggal": "2026-03-10"},
    "ambil_profil_sekolah": {},
    "simpan_profil_sekolah": {"data": profil},
    "simpan_logo_sekolah": {"logo": logo},
    "ambil_gambar_sekolah": {},
    "simpan_gambar_sekolah": {"gambar": logo},
    "ambil_pengaturan": {},
    "simpan_pengaturan": {"data": {"kertas": "A4", "tahun_aktif": "2026", "tempat_ttd": "Woha"}},
    "ambil_pemda": {},
    "simpan_pemda": {"data": pemda},
    "simpan_logo_pemda": {"logo": logo},
    "daftar_pejabat": {},
    "tambah_pejabat": {"data": pejabat("bendahara", "Rina", "2026-01-01")},
    "ubah_pejabat": {"data": dict(pejabat("bendahara", "Rina Sari", "2026-01-01"), id=2)},
    "hapus_pejabat": {"id": 3},
    "daftar_pegawai": {"cari": "", "termasukNonaktif": False},
    "simpan_pegawai": {"data": {"nama": "Ani", "nip": "198001012005011001", "jabatan": "Guru Kelas"}},
    "atur_aktif_pegawai": {"id": 1, "aktif": False},
    "daftar_penyedia": {"cari": "", "termasukNonaktif": True},
    "simpan_penyedia": {"data": {"nama": "Toko Maju", "pemilik": "Pak Maju", "pkp": False}},
    "atur_aktif_penyedia": {"id": 1, "aktif": True},
    "ambil_tim_bosp": {"tahun": 2026},
    "simpan_tim_bosp": {"data": tim},
    "status_aplikasi": {},
    "simpan_setup_awal": {"data": setup},
    "simpan_spj": {"data": spj},
    "ambil_spj": {"transaksiId": 1},
    "pelanggan_terakhir": {"jenis": "listrik"},
    "daftar_pola_nomor": {"tahun": 2026},
    "simpan_pola_nomor": {"tahun": 2026, "data": [{"jenisDokumen": "kuitansi", "pola": "{urut}/KW/{tahun}",
                                                   "nomorTerakhir": 0}]},
    "buku_bulan": {"sumberDanaId": 1, "tahun": 2026, "bulan": 3},
    "buku_periode": {"sumberDanaId": 1, "mulai": "2026-01-01", "selesai": "2026-03-31"},
    "simpan_transaksi": {"data": belanja},
    "ambil_transaksi": {"id": 1},
    "batalkan_transaksi": {"id": 1, "alasan": "Salah catat"},
    "pajak_terkait": {"transaksiId": 1},
    "pratinjau_impor": {"data": impor},
    "simpan_impor": {"data": impor},
    "daftar_impor": {"sumberDanaId": 1},
    "batalkan_impor": {"id": 1, "alasan": "Salah file"},
}


def pesan(nama):
    return json.dumps({"perintah": nama, "argumen": perintah[nama]}, ensure_ascii=False, separators=(",", ":"))


# Inputs of several lines: each line is answered in turn on the same database.
rangkaian = {
    "rangkaian-awal": ["simpan_setup_awal", "simpan_sumber_dana", "simpan_penyedia", "simpan_transaksi",
                       "simpan_spj", "ambil_spj", "buku_bulan"],
    "rangkaian-rkas": ["simpan_setup_awal", "simpan_sumber_dana", "pratinjau_rkas", "simpan_rkas", "detail_rkas",
                       "kunci_rkas", "hapus_rkas"],
    "rangkaian-impor": ["simpan_setup_awal", "simpan_sumber_dana", "pratinjau_impor", "simpan_impor", "daftar_impor", "batalkan_impor"],
    "rangkaian-pin": ["aktifkan_pin", "kunci_sekarang", "status_kunci", "buka_kunci", "ubah_pin", "matikan_pin"],
    "rangkaian-pemulihan": ["aktifkan_pin", "buat_kode_pemulihan", "ambil_kode_pemulihan", "atur_ulang_pin",
                            "info_backup", "saran_backup"],
}

keluar.mkdir(exist_ok=True)
for lama in keluar.glob("*.json"):
    lama.unlink()
for nama in perintah:
    (keluar / (nama + ".json")).write_text(pesan(nama) + "\n")
for nama, daftar in rangkaian.items():
    (keluar / (nama + ".json")).write_text("".join(pesan(n) + "\n" for n in daftar))
# The fuzzer's dictionary: every command name and every key of the seeds.
kata = set(perintah)


def kunci_dari(v):
    if isinstance(v, dict):
        for k, isi in v.items():
            kata.add(k)
            kunci_dari(isi)
    elif isinstance(v, list):
        for isi in v:
            kunci_dari(isi)


for arg in perintah.values():
    kunci_dari(arg)
kata |= {"perintah", "argumen", "plugin:"}
(akar / "perintah.dict").write_text("".join(json.dumps(k) + "\n" for k in sorted(kata)))
print(f"{len(perintah)} perintah, {len(rangkaian)} rangkaian -> {keluar}")
