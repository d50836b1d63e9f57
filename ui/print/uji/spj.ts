// SPJ records for the print tests: one per procurement kind, a trip, bills and an activity
// with executors, each with its cash-book row and provider, turned into the print records
// the documents read.
import type { Penyedia } from '../../api/penyedia'
import type { DataSPJ } from '../../api/spj'
import { susunTransaksiSpj, type BarisTransaksi, type TransaksiSPJ } from '../transaksiSpj'

export const penyediaContoh: Penyedia = {
  id: 7,
  nama: 'CV Sinar Pustaka',
  pemilik: 'Bambang Sutrisno',
  jabatanPemilik: 'Direktur',
  alamat: 'Jl. Merdeka No. 12, Sukamulya',
  telepon: '0812-3456-7890',
  npwp: '01.234.567.8-901.000',
  pkp: true,
  bank: 'Bank Daerah Contoh',
  noRekening: '0098765432',
  aktif: true,
} as Penyedia

export function baris(isi: Partial<BarisTransaksi> & Pick<BarisTransaksi, 'id' | 'tanggal' | 'nominal'>): BarisTransaksi {
  return {
    jenis: 'belanja',
    noBukti: `BPU${String(isi.id).padStart(3, '0')}`,
    uraian: `Transaksi ${isi.id}`,
    kodeKegiatan: null,
    namaKegiatan: null,
    kodeRekening: null,
    namaRekening: null,
    jenisPajak: null,
    indukId: null,
    dibatalkanPada: null,
    barisArkas: [],
    ...isi,
  }
}

/** A tax withheld on 10 March, linked to the spending row `indukId` (or to none). */
export function barisPph(id: number, indukId: number | null, nominal: number, jenisPajak: string | null = 'PPh 21', extra: Partial<BarisTransaksi> = {}): BarisTransaksi {
  return baris({ id, tanggal: '2026-03-10', nominal, jenis: 'pungut_pajak', indukId, jenisPajak, noBukti: null, ...extra })
}

export function dataSpj(isi: Partial<DataSPJ> & Pick<DataSPJ, 'transaksiId'>): DataSPJ {
  return {
    jenisPengadaan: 'barang',
    viaSiplah: false,
    penyediaId: 7,
    hargaTermasukPpn: false,
    items: [],
    pajak: [],
    biayaLain: [],
    pemeriksa: [],
    tagihan: [],
    ...isi,
  }
}

/** Goods: 3 lines, PPN and PPh 22, every document date and number set. 5.550.000 + 610.500 PPN. */
export const barisBarang = baris({
  id: 41, tanggal: '2026-03-20', nominal: 6_160_500, noBukti: 'BPU041', uraian: 'Belanja Alat Tulis Kantor',
  kodeKegiatan: '05.02.01', namaKegiatan: 'Pengadaan ATK Sekolah', kodeRekening: '5.1.02.01.01.0024', namaRekening: 'Belanja Alat/Bahan untuk Kegiatan Kantor-Alat Tulis Kantor',
})
export const spjBarang = dataSpj({
  transaksiId: 41,
  metode: 'Pengadaan Langsung',
  jangkaWaktuHari: 7,
  tglPerencanaan: '2026-03-02', tglPesanan: '2026-03-04', tglBalasan: '2026-03-05', tglPemeriksaan: '2026-03-12',
  tglSerahTerima: '2026-03-13', tglFaktur: '2026-03-12', tglBayar: '2026-03-20',
  noPerencanaan: '027/01-PRC/SD/2026', noPesanan: '027/02-SP/SD/2026', noBalasan: '12/SP-SPT/III/2026', noBapp: '027/03-BAPP/SD/2026',
  noFaktur: 'INV-2026-0311', noKuitansi: '027/04-KW/SD/2026', noBkp: 'BKP-041', noBast: '027/05-BAST/SD/2026',
  items: [
    { nama: 'Kertas HVS A4 70 gram', spesifikasi: 'Rim isi 500 lembar', volumeX100: 5000, satuan: 'Rim', hargaSatuan: 55_000 },
    { nama: 'Tinta printer hitam', volumeX100: 1000, satuan: 'Botol', hargaSatuan: 150_000, merk: 'Epson' },
    { nama: 'Spidol papan tulis', volumeX100: 2000, satuan: 'Kotak', hargaSatuan: 65_000 },
  ],
  pajak: [
    { jenis: 'PPN', tarifX100: 1100, nominal: 610_500 },
    { jenis: 'PPh 22', tarifX100: 150, nominal: 83_250, ntpn: 'A1B2C3D4E5F6G7H8' },
  ],
  pemeriksa: [{ nama: 'Dedi Pemeriksa', nip: '198001012005011001', jabatan: 'Guru Kelas' }],
})

/** Services: two workers; no document dates, so every document is dated on the transaction date. */
export const barisJasa = baris({
  id: 52, tanggal: '2026-04-10', nominal: 1_250_000, noBukti: 'BPU052', uraian: 'Jasa kebersihan halaman',
  kodeKegiatan: '06.01.02', namaKegiatan: 'Pemeliharaan Kebersihan', kodeRekening: '5.1.02.02.01.0013',
})
export const spjJasa = dataSpj({
  transaksiId: 52, jenisPengadaan: 'jasa', penyediaId: null,
  penerimaNama: 'Slamet Riyadi', penerimaJabatan: 'Pekerja harian',
  items: [
    { nama: 'Slamet Riyadi', spesifikasi: 'Membersihkan halaman', volumeX100: 500, satuan: 'Hari', hargaSatuan: 150_000 },
    { nama: 'Joko Purnomo', spesifikasi: 'Memangkas pohon', volumeX100: 250, satuan: 'Hari', hargaSatuan: 200_000 },
  ],
})

/** Construction on the wage account: the wage list is part of its bundle. */
export const barisKonstruksi = baris({
  id: 63, tanggal: '2026-05-22', nominal: 12_500_000, noBukti: 'BPU063', uraian: 'Rehab ringan atap ruang kelas',
  kodeKegiatan: '05.08.02', namaKegiatan: 'Pemeliharaan Sarana Prasarana', kodeRekening: '5.1.02.02.01.0016', namaRekening: 'Belanja Jasa Tenaga Kerja',
})
export const spjKonstruksi = dataSpj({
  transaksiId: 63, jenisPengadaan: 'konstruksi', lokasiPekerjaan: 'Ruang kelas 4',
  tglSpk: '2026-05-04', tglPemeriksaan: '2026-05-19', tglSerahTerima: '2026-05-20', tglBayar: '2026-05-22',
  noSpk: '027/06-SPK/SD/2026', noHasilPemeriksaan: '027/07-HP/SD/2026', noBast: '027/08-BAST/SD/2026',
  items: [
    { nama: 'Tukang kayu', spesifikasi: 'Perbaikan rangka atap', volumeX100: 2000, satuan: 'OH', hargaSatuan: 150_000 },
    { nama: 'Genteng beton', volumeX100: 40000, satuan: 'Buah', hargaSatuan: 20_000 },
    { nama: 'Kuli angkut', volumeX100: 1000, satuan: 'OH', hargaSatuan: 150_000 },
  ],
  pajak: [{ jenis: 'PPh 4(2)', tarifX100: 175, nominal: 218_750 }],
  pemeriksa: [
    { nama: 'Dedi Pemeriksa', nip: '198001012005011001', jabatan: 'Guru Kelas' },
    { nama: 'Sri Wahyuni', jabatan: 'Komite Sekolah' },
  ],
})

/** A trip of three participants, 3 to 5 June. */
export const barisPerjalanan = baris({
  id: 74, tanggal: '2026-06-08', nominal: 2_250_000, noBukti: 'BPU074', uraian: 'Perjalanan dinas KKG ke kabupaten',
  kodeKegiatan: '07.03.01', namaKegiatan: 'Pengembangan Profesi Guru', kodeRekening: '5.1.02.04.01.0001', namaRekening: 'Belanja Perjalanan Dinas Biasa',
})
export const spjPerjalanan = dataSpj({
  transaksiId: 74, jenisPengadaan: 'jasa', penyediaId: null, tglBayar: '2026-06-08',
  penerimaNama: 'Ani Suryani, S.Pd.', penerimaJabatan: 'Guru Kelas',
  items: [{ nama: 'Uang harian perjalanan dinas', volumeX100: 300, satuan: 'Orang', hargaSatuan: 750_000 }],
  perjalanan: {
    maksud: 'Mengikuti KKG Kurikulum Merdeka', alatAngkut: 'Kendaraan umum', tempatBerangkat: 'Sukamulya', tempatTujuan: 'Kota Contoh',
    tglBerangkat: '2026-06-03', tglKembali: '2026-06-05', noSuratTugas: '800/09-ST/SD/2026', noSppd: '090/10-SPPD/SD/2026',
    peserta: [
      { nama: 'Ani Suryani, S.Pd.', nip: '198803032014022003', pangkatGol: 'III/b', jabatan: 'Guru Kelas', biaya: 750_000 },
      { nama: 'Budi Hartono', pangkatGol: 'III/a', jabatan: 'Guru PJOK', biaya: 750_000 },
      { nama: 'Citra Lestari', jabatan: 'Guru Honorer', biaya: 750_000 },
    ],
  },
})

/** Electricity of two months and one internet bill. */
export const barisTagihan = baris({
  id: 85, tanggal: '2026-08-11', nominal: 1_262_500, noBukti: 'BPU085', uraian: 'Bayar listrik dan internet Juli',
  kodeKegiatan: '06.07.01', namaKegiatan: 'Langganan Daya dan Jasa', kodeRekening: '5.1.02.02.01.0061',
})
export const spjTagihan = dataSpj({
  transaksiId: 85, jenisPengadaan: 'jasa', penyediaId: null, penerimaNama: 'PT PLN (Persero)',
  items: [{ nama: 'Tagihan listrik dan internet', volumeX100: 100, satuan: 'Paket', hargaSatuan: 1_262_500 }],
  tagihan: [
    { jenis: 'listrik', idPelanggan: '532110012345', tarifDaya: 'S2/3500 VA', periode: '2026-07', standAwal: 10_250, standAkhir: 10_980, nominalTagihan: 612_000, biayaAdmin: 2_500, noRef: 'REF-0711' },
    { jenis: 'listrik', idPelanggan: '532110012345', tarifDaya: 'S2/3500 VA', periode: '2026-08', standAwal: 10_980, standAkhir: 11_600, nominalTagihan: 340_000, biayaAdmin: 0 },
    { jenis: 'internet', idPelanggan: '0227654321', periode: '2026-07', nominalTagihan: 308_000, biayaAdmin: 0 },
  ],
})

/** An activity with three executors, PPh 21 on one of them. */
export const barisKegiatan = baris({
  id: 96, tanggal: '2026-09-15', nominal: 1_800_000, noBukti: 'BPU096', uraian: 'Honor narasumber workshop',
  kodeKegiatan: '07.12.03', namaKegiatan: 'Workshop Penyusunan Modul', kodeRekening: '5.1.02.02.01.0026', namaRekening: 'Belanja Jasa Narasumber',
})
export const spjKegiatan = dataSpj({
  transaksiId: 96, jenisPengadaan: 'jasa', penyediaId: null, tglBayar: '2026-09-16',
  items: [],
  pajak: [{ jenis: 'PPh 21', tarifX100: 500, nominal: 45_000 }],
  kegiatan: {
    judul: 'Honor Narasumber Workshop Modul',
    pelaksana: [
      { nama: 'Dr. Hadi Narasumber', nip: '197001011995031002', jabatan: 'Pengawas', volumeX100: 300, satuan: 'Jam', tarif: 300_000, pph21: 45_000 },
      { nama: 'Rudi Moderator', jabatan: 'Guru', volumeX100: 200, satuan: 'Jam', tarif: 250_000, pph21: 0 },
      { nama: 'Lina Notulis', volumeX100: 100, satuan: 'Kegiatan', tarif: 400_000, pph21: 0 },
    ],
  },
})

export const transaksiBarang: TransaksiSPJ = susunTransaksiSpj(barisBarang, spjBarang, penyediaContoh)
export const transaksiJasa: TransaksiSPJ = susunTransaksiSpj(barisJasa, spjJasa, null)
export const transaksiKonstruksi: TransaksiSPJ = susunTransaksiSpj(barisKonstruksi, spjKonstruksi, penyediaContoh)
export const transaksiPerjalanan: TransaksiSPJ = susunTransaksiSpj(barisPerjalanan, spjPerjalanan, null)
export const transaksiTagihan: TransaksiSPJ = susunTransaksiSpj(barisTagihan, spjTagihan, null)
