// Months of a BOSP fund as the reader must give them back; the fixture maker prints each
// from this same record (rencanaDariData), so a month is written once, here.
import type { BarisAsli, UsulanTransaksi } from '../bku'
import type { DataBulan } from './buatPdfBku'

const KEPALA = { npsn: '20231001', namaSekolah: 'SD NEGERI EMAS 1', sumberDana: 'BOSP Reguler', tahun: 2026 }
const KERTAS = { kodeKegiatan: '02.02.01', kodeRekening: '5.1.02.01.01.0024' }
const HONOR = { kodeKegiatan: '07.12.01', kodeRekening: '5.1.02.02.01.0003' }
const SERVIS = { kodeKegiatan: '03.03.02', kodeRekening: '5.1.02.03.02.0111' }
const TANPA_KODE = { kodeKegiatan: null, kodeRekening: null }
const BUKAN_PAJAK = { jenisPajak: null, tarifX100: null, indukKunci: null }

function asli(urutan: number, uraian: string, nominal: number, kode: Pick<BarisAsli, 'kodeKegiatan' | 'kodeRekening'>, halaman = 1): BarisAsli {
  return { urutan, uraian, nominal, ...kode, halaman }
}

/** January with the year's opening balance, a fund receipt, a cash withdrawal, spending with taxes collected and paid, interest. */
export const januariEmas: DataBulan = {
  kepala: { ...KEPALA, bulan: 1 },
  jumlahBaris: 14,
  saldoAwal: { bank: 5_250_000, tunai: 350_000 },
  saldoAkhir: { bank: 40_271_350, tunai: 6_770_000 },
  transaksi: [
    {
      kunci: 'BBU01', tanggal: '2026-01-08', jenis: 'penerimaan_dana', kas: 'bank', nominal: 45_000_000, noBukti: 'BBU01',
      uraian: 'Terima Dana BOSP Reguler Tahap I Tahun 2026', ...TANPA_KODE, ...BUKAN_PAJAK,
      baris: [asli(1, 'Terima Dana BOSP Reguler Tahap I Tahun 2026', 45_000_000, TANPA_KODE)],
    },
    {
      kunci: 'baris-4', tanggal: '2026-01-09', jenis: 'tarik_tunai', kas: null, nominal: 10_000_000, noBukti: null,
      uraian: 'Tarik Tunai', ...TANPA_KODE, ...BUKAN_PAJAK,
      baris: [asli(1, 'Tarik Tunai', 10_000_000, TANPA_KODE)],
    },
    {
      kunci: 'BPU01', tanggal: '2026-01-12', jenis: 'belanja', kas: 'tunai', nominal: 730_000, noBukti: 'BPU01',
      uraian: 'Kertas HVS A4 80 gram, Spidol whiteboard hitam', ...KERTAS, ...BUKAN_PAJAK,
      baris: [asli(1, 'Kertas HVS A4 80 gram', 550_000, KERTAS), asli(2, 'Spidol whiteboard hitam', 180_000, KERTAS)],
    },
    {
      kunci: 'baris-8', tanggal: '2026-01-12', jenis: 'pungut_pajak', kas: 'tunai', nominal: 80_300, noBukti: null,
      uraian: 'Terima PPN 11% Kertas HVS A4 80 gram\nTerima PPN 11% Spidol whiteboard hitam', ...KERTAS,
      jenisPajak: 'PPN', tarifX100: 1100, indukKunci: 'BPU01',
      baris: [asli(1, 'Kertas HVS A4 80 gram\nSpidol whiteboard hitam', 80_300, KERTAS)],
    },
    {
      kunci: 'baris-9', tanggal: '2026-01-15', jenis: 'setor_pajak', kas: 'tunai', nominal: 80_300, noBukti: null,
      uraian: 'Setor PPN 11% Kertas HVS A4 80 gram\nSetor PPN 11% Spidol whiteboard hitam', ...KERTAS,
      jenisPajak: 'PPN', tarifX100: 1100, indukKunci: 'BPU01',
      baris: [asli(1, 'Kertas HVS A4 80 gram\nSpidol whiteboard hitam', 80_300, KERTAS)],
    },
    {
      kunci: 'BPU02', tanggal: '2026-01-20', jenis: 'belanja', kas: 'tunai', nominal: 1_050_000, noBukti: 'BPU02',
      uraian: 'Honor pembina ekstrakurikuler pramuka bulan Januari 2026', ...HONOR, ...BUKAN_PAJAK,
      baris: [asli(1, 'Honor pembina ekstrakurikuler pramuka bulan Januari 2026', 1_050_000, HONOR)],
    },
    {
      kunci: 'baris-11', tanggal: '2026-01-20', jenis: 'pungut_pajak', kas: 'tunai', nominal: 52_500, noBukti: null,
      uraian: 'Terima PPh 21 5% Honor pembina ekstrakurikuler pramuka bulan\nJanuari 2026', ...HONOR,
      jenisPajak: 'PPh 21', tarifX100: 500, indukKunci: 'BPU02',
      baris: [asli(1, 'Honor pembina ekstrakurikuler pramuka bulan Januari 2026', 52_500, HONOR)],
    },
    {
      kunci: 'BPU03', tanggal: '2026-01-22', jenis: 'belanja', kas: 'tunai', nominal: 1_800_000, noBukti: 'BPU03',
      uraian:
        'Buku bacaan cerita rakyat Nusantara bergambar untuk pojok baca kelas rendah dan kelas tinggi, termasuk sampul plastik dan label punggung buku',
      ...KERTAS, ...BUKAN_PAJAK,
      baris: [
        asli(
          1,
          'Buku bacaan cerita rakyat Nusantara bergambar untuk pojok baca kelas rendah dan kelas tinggi, termasuk sampul plastik dan label punggung buku',
          1_800_000,
          KERTAS,
        ),
      ],
    },
    {
      kunci: 'baris-13', tanggal: '2026-01-25', jenis: 'setor_pajak', kas: 'tunai', nominal: 52_500, noBukti: null,
      uraian: 'Setor PPh 21 5% Honor pembina ekstrakurikuler pramuka bulan\nJanuari 2026', ...HONOR,
      jenisPajak: 'PPh 21', tarifX100: 500, indukKunci: 'BPU02',
      baris: [asli(1, 'Honor pembina ekstrakurikuler pramuka bulan Januari 2026', 52_500, HONOR)],
    },
    {
      kunci: 'baris-14', tanggal: '2026-01-31', jenis: 'bunga', kas: 'bank', nominal: 21_350, noBukti: null,
      uraian: 'Bunga Bank', ...TANPA_KODE, ...BUKAN_PAJAK,
      baris: [asli(1, 'Bunga Bank', 21_350, TANPA_KODE)],
    },
  ] satisfies UsulanTransaksi[],
}

/**
 * A busy March over two pages: a deposit of tax collected in February, two taxes after one
 * spending (one at 1,5% that differs from its rate), a cash withdrawal whose two rows fall on
 * either side of the page break (`halamanBaruMaret`), deposits paired by name ignoring case,
 * a tax whose item name differs from its spending, and two collections left open.
 */
export const maretEmas: DataBulan = {
  kepala: { ...KEPALA, bulan: 3 },
  jumlahBaris: 16,
  saldoAwal: { bank: 30_000_000, tunai: 2_500_000 },
  saldoAkhir: { bank: 25_018_420, tunai: 4_504_500 },
  transaksi: [
    {
      kunci: 'baris-3', tanggal: '2026-03-02', jenis: 'setor_pajak', kas: 'tunai', nominal: 20_000, noBukti: null,
      uraian: 'Setor PPh 23 2% Jasa servis printer', ...SERVIS, jenisPajak: 'PPh 23', tarifX100: 200, indukKunci: null,
      baris: [asli(1, 'Jasa servis printer', 20_000, SERVIS)],
    },
    {
      kunci: 'BPU01', tanggal: '2026-03-03', jenis: 'belanja', kas: 'tunai', nominal: 1_500_000, noBukti: 'BPU01',
      uraian: 'Kertas HVS A4 80 gram, Tinta printer hitam', ...KERTAS, ...BUKAN_PAJAK,
      baris: [asli(1, 'Kertas HVS A4 80 gram', 1_100_000, KERTAS), asli(2, 'Tinta printer hitam', 400_000, KERTAS)],
    },
    {
      kunci: 'baris-6', tanggal: '2026-03-03', jenis: 'pungut_pajak', kas: 'tunai', nominal: 165_000, noBukti: null,
      uraian: 'Terima PPN 11% Kertas HVS A4 80 gram\nTerima PPN 11% Tinta printer hitam', ...KERTAS,
      jenisPajak: 'PPN', tarifX100: 1100, indukKunci: 'BPU01',
      baris: [asli(1, 'Kertas HVS A4 80 gram\nTinta printer hitam', 165_000, KERTAS)],
    },
    {
      kunci: 'baris-7', tanggal: '2026-03-03', jenis: 'pungut_pajak', kas: 'tunai', nominal: 22_000, noBukti: null,
      uraian: 'Terima PPh 22 1,5% Kertas HVS A4 80 gram\nTerima PPh 22 1,5% Tinta printer hitam', ...KERTAS,
      jenisPajak: 'PPh 22', tarifX100: 150, indukKunci: 'BPU01',
      baris: [asli(1, 'Kertas HVS A4 80 gram\nTinta printer hitam', 22_000, KERTAS)],
    },
    {
      kunci: 'BPU02', tanggal: '2026-03-05', jenis: 'belanja', kas: 'tunai', nominal: 500_000, noBukti: 'BPU02',
      uraian: 'Jasa Servis printer kantor', ...SERVIS, ...BUKAN_PAJAK,
      baris: [asli(1, 'Jasa Servis printer kantor', 500_000, SERVIS)],
    },
    {
      kunci: 'baris-9', tanggal: '2026-03-05', jenis: 'pungut_pajak', kas: 'tunai', nominal: 10_000, noBukti: null,
      uraian: 'Terima PPh 23 2% Jasa servis printer kantor', ...SERVIS, jenisPajak: 'PPh 23', tarifX100: 200, indukKunci: 'BPU02',
      baris: [asli(1, 'Jasa servis printer kantor', 10_000, SERVIS)],
    },
    {
      kunci: 'baris-10', tanggal: '2026-03-06', jenis: 'tarik_tunai', kas: null, nominal: 5_000_000, noBukti: null,
      uraian: 'Tarik Tunai', ...TANPA_KODE, ...BUKAN_PAJAK,
      baris: [asli(1, 'Tarik Tunai', 5_000_000, TANPA_KODE)],
    },
    {
      kunci: 'baris-12', tanggal: '2026-03-10', jenis: 'setor_pajak', kas: 'tunai', nominal: 165_000, noBukti: null,
      uraian: 'Setor PPN 11% Kertas HVS A4 80 gram\nSetor PPN 11% Tinta printer hitam', ...KERTAS,
      jenisPajak: 'PPN', tarifX100: 1100, indukKunci: 'BPU01',
      baris: [asli(1, 'Kertas HVS A4 80 gram\nTinta printer hitam', 165_000, KERTAS, 2)],
    },
    {
      kunci: 'baris-13', tanggal: '2026-03-10', jenis: 'setor_pajak', kas: 'tunai', nominal: 10_000, noBukti: null,
      uraian: 'Setor PPh 23 2% JASA SERVIS PRINTER KANTOR', ...SERVIS, jenisPajak: 'PPh 23', tarifX100: 200, indukKunci: 'BPU02',
      baris: [asli(1, 'JASA SERVIS PRINTER KANTOR', 10_000, SERVIS, 2)],
    },
    {
      kunci: 'BPU03', tanggal: '2026-03-12', jenis: 'belanja', kas: 'tunai', nominal: 1_050_000, noBukti: 'BPU03',
      uraian: 'Honor pembina ekstrakurikuler pramuka bulan Maret 2026', ...HONOR, ...BUKAN_PAJAK,
      baris: [asli(1, 'Honor pembina ekstrakurikuler pramuka bulan Maret 2026', 1_050_000, HONOR, 2)],
    },
    {
      kunci: 'baris-15', tanggal: '2026-03-12', jenis: 'pungut_pajak', kas: 'tunai', nominal: 52_500, noBukti: null,
      uraian: 'Terima PPh 21 5% Honor pembina pramuka', ...HONOR, jenisPajak: 'PPh 21', tarifX100: 500, indukKunci: 'BPU03',
      baris: [asli(1, 'Honor pembina pramuka', 52_500, HONOR, 2)],
    },
    {
      kunci: 'baris-16', tanggal: '2026-03-31', jenis: 'bunga', kas: 'bank', nominal: 18_420, noBukti: null,
      uraian: 'Bunga Bank', ...TANPA_KODE, ...BUKAN_PAJAK,
      baris: [asli(1, 'Bunga Bank', 18_420, TANPA_KODE, 2)],
    },
  ] satisfies UsulanTransaksi[],
}

/** March's page break falls between "Tarik Tunai" (row 10) and "Pergeseran Uang di Bank" (row 11). */
export const halamanBaruMaret = [11]
