// The realisation figures on a small two-stage plan and a year's book that holds every
// kind of row the figures must count, leave out or report.
import { describe, expect, it } from 'vitest'
import type { BarisBuku, BukuKas } from '../api/transaksi'
import type { DetailRkas, ItemRkas, RingkasanRkas } from '../api/rkas'
import { buatPeriode } from './periode'
import { barisBuku, susunBuku } from './uji/buku'
import {
  bandingkanRkas,
  barisRealisasiBelanja,
  hitungRealisasi,
  labelKolomRealisasi,
  pilihRkasBerlaku,
  realisasiJudul,
  realisasiPerRekening,
  ringkasanPendapatanBelanja,
  rkasSatuTahap,
  serapan,
  susunBarisRkas,
  totalRealisasi,
} from './realisasi'

const ringkas: RingkasanRkas = {
  id: 1, sumberDanaId: 1, namaSumberDana: 'BOSP Reguler', tahun: 2026, jenis: 'awal', tahapDokumen: 'I dan II',
  jumlahTahap: 2, tempatDokumen: 'Emas', tanggalDokumen: '2026-01-15', namaFile: 'rkas.pdf', terkunci: false,
  jumlahItem: 4, total: 10_600_000, totalPerTahap: [6_600_000, 4_000_000], dibuatPada: '2026-01-20T02:00:00Z',
}

function item(noUrut: number, kodeKegiatan: string, kodeRekening: string, namaRekening: string, volume: number, tarif: number, alokasi: number[]): ItemRkas {
  return { id: noUrut * 10, noUrut, kodeKegiatan, kodeRekening, namaRekening, uraian: `Rincian ${noUrut}`, volume, satuan: 'Buah', tarif, jumlah: alokasi[0]! + alokasi[1]!, alokasi }
}

const detail: DetailRkas = {
  ringkas,
  penerimaan: [{ kode: '4.3.1.01', uraian: 'BOSP Reguler', jumlah: 10_600_000 }],
  judul: [
    { kode: '02', nama: 'Pengembangan Standar Isi', noUrut: 1 },
    { kode: '02.02', nama: 'Pengembangan Perpustakaan', noUrut: 2 },
    { kode: '02.02.01', nama: 'Pemberdayaan Perpustakaan', noUrut: 3 },
    { kode: '07', nama: 'Pengembangan Standar Pembiayaan', noUrut: 7 },
    { kode: '07.12', nama: 'Pembayaran Honor', noUrut: 8 },
    { kode: '07.12.01', nama: 'Pembayaran Honor Guru/Pendidik', noUrut: 9 },
  ],
  item: [
    item(4, '02.02.01', '5.1.02.01.01.0024', 'Belanja Alat Tulis Kantor', 30, 100_000, [2_000_000, 1_000_000]),
    item(5, '02.02.01', '5.2.05.01.01.0001', 'Belanja Modal Buku', 10, 150_000, [1_500_000, 0]),
    item(6, '02.02.01', '5.2.02.05.01.0001', 'Belanja Modal Meja', 1, 100_000, [100_000, 0]),
    item(10, '07.12.01', '5.1.02.02.01.0013', 'Honorarium Guru', 12, 500_000, [3_000_000, 3_000_000]),
  ],
}

let no = 0
function baris(tanggal: string, jenis: string, nominal: number, lain: Partial<BarisBuku> = {}): BarisBuku {
  no++
  return barisBuku({ id: no, tanggal, jenis, nominal, noBukti: `BKU-${String(no).padStart(3, '0')}`, uraian: `Transaksi ${no}`, ...lain })
}
const atk = { kodeKegiatan: '02.02.01', kodeRekening: '5.1.02.01.01.0024', namaRekening: 'Belanja Alat Tulis Kantor' }

const buku: BukuKas = susunBuku(0, 0, [
    baris('2026-01-20', 'penerimaan_dana', 5_300_000),
    baris('2026-02-01', 'tarik_tunai', 2_000_000),
    baris('2026-02-10', 'belanja', 1_000_000, atk),
    baris('2026-03-01', 'belanja', 500_000, { ...atk, dibatalkanPada: '2026-03-02T01:00:00Z' }),
    baris('2026-06-30', 'bunga', 12_345),
    baris('2026-07-15', 'belanja', 600_000, atk),
    baris('2026-08-01', 'belanja', 250_000, {
      kodeKegiatan: '03.03.01', namaKegiatan: 'Bahan Habis Pakai', kodeRekening: '5.1.02.01.01.0025', namaRekening: 'Kertas', noBukti: null, uraian: 'Kertas ujian',
    }),
])

describe('hitungRealisasi', () => {
  it('counts a whole year against the yearly budget', () => {
    const h = hitungRealisasi(detail, buku, buatPeriode('tahun', 1, 2026))
    expect(h.pembandingTahap).toBe(false)
    expect(h.labelAnggaran).toBe('Anggaran Setahun')
    expect(h.belanja.map((e) => [e.kodeRekening, e.anggaran, e.lalu, e.ini, e.sisa, e.diLuarRkas])).toEqual([
      ['5.1.02.01.01.0024', 3_000_000, 0, 1_600_000, 1_400_000, false],
      ['5.2.05.01.01.0001', 1_500_000, 0, 0, 1_500_000, false],
      ['5.2.02.05.01.0001', 100_000, 0, 0, 100_000, false],
      ['5.1.02.02.01.0013', 6_000_000, 0, 0, 6_000_000, false],
      ['5.1.02.01.01.0025', 0, 0, 250_000, -250_000, true],
    ])
    const luar = h.belanja[4]!
    expect(luar).toMatchObject({ namaKegiatan: 'Bahan Habis Pakai', program: null, subProgram: null })
    expect(h.belanja[0]).toMatchObject({
      namaKegiatan: 'Pemberdayaan Perpustakaan',
      program: { kode: '02', nama: 'Pengembangan Standar Isi' },
      subProgram: { kode: '02.02', nama: 'Pengembangan Perpustakaan' },
    })
    expect(h.catatan).toEqual([
      '1 belanja memakai pasangan kode kegiatan + rekening yang tidak ada di RKAS (ditampilkan sebagai "di luar RKAS"):\n' +
        '01-08-2026  keg. 03.03.01 rek. 5.1.02.01.01.0025 — Kertas ujian',
    ])
    expect(h.penerimaan.map((p) => [p.uraian, p.anggaran, p.ini])).toEqual([
      ['BOSP Reguler', 10_600_000, 5_300_000],
      ['Bunga / jasa giro bank', 0, 12_345],
    ])
    expect(totalRealisasi(h)).toBe(1_850_000)
    expect(serapan(totalRealisasi(h), ringkas.total)).toBe('17,5%')
    expect(realisasiJudul(h, '02')).toBe(1_600_000)
    expect(realisasiJudul(h, '07')).toBe(0)
    expect(labelKolomRealisasi(h)).toEqual({
      anggaran: 'Anggaran Setahun', lalu: 's.d. Periode Lalu', ini: 'Periode Ini', sdIni: 's.d. Periode Ini', sisa: 'Sisa Anggaran',
    })
  })

  it('measures a stage against its own allocation', () => {
    const satu = hitungRealisasi(detail, buku, buatPeriode('tahap', 1, 2026))
    expect(satu.pembandingTahap).toBe(true)
    expect(satu.labelAnggaran).toBe('Alokasi Tahap I')
    // The July purchase lies after the stage's end and does not count.
    expect(satu.belanja[0]).toMatchObject({ anggaran: 2_000_000, lalu: 0, ini: 1_000_000, sisa: 1_000_000 })
    expect(satu.penerimaan[0]!.anggaran).toBe(6_600_000)
    expect(labelKolomRealisasi(satu).sisa).toBe('Sisa Alokasi Tahap I')

    const dua = hitungRealisasi(detail, buku, buatPeriode('tahap', 2, 2026))
    expect(dua.belanja[0]).toMatchObject({ anggaran: 1_000_000, lalu: 1_000_000, ini: 600_000, sisa: 400_000 })
    expect(barisRealisasiBelanja(dua)[0]).toMatchObject({
      program: '02. Pengembangan Standar Isi / 02.02. Pengembangan Perpustakaan',
      kegiatan: '02.02.01. Pemberdayaan Perpustakaan',
      realisasiAwal: 0,
    })
  })

  it('counts a row dated the day before the period as earlier, and one on its first day as in it', () => {
    const tepi = susunBuku(0, 0, [
      baris('2026-02-28', 'penerimaan_dana', 700_000),
      baris('2026-02-28', 'belanja', 300_000, atk),
      baris('2026-03-01', 'penerimaan_dana', 70_000),
      baris('2026-03-01', 'belanja', 30_000, atk),
    ])
    const h = hitungRealisasi(detail, tepi, buatPeriode('bulan', 3, 2026))
    expect(h.belanja[0]).toMatchObject({ lalu: 300_000, ini: 30_000 })
    expect(h.belanja[0]!.transaksi.map((t) => t.tanggal)).toEqual(['2026-03-01'])
    expect(h.penerimaan[0]).toMatchObject({ lalu: 700_000, ini: 70_000 })
    expect(h.penerimaan[0]!.transaksi.map((t) => t.tanggal)).toEqual(['2026-03-01'])
  })

  it('refuses spending without codes, listing each row', () => {
    const rusak: BukuKas = { ...buku, baris: [...buku.baris, baris('2026-04-02', 'belanja', 75_000, { uraian: 'Fotokopi', noBukti: null })] }
    expect(() => hitungRealisasi(detail, rusak, buatPeriode('tahun', 1, 2026))).toThrow(
      'Kode kegiatan/rekening belum diisi pada 1 transaksi belanja berikut (buka halaman Transaksi → Ubah):\n02-04-2026 (tanpa bukti) — Fotokopi',
    )
  })

  it('puts the receipts of a plan with two receipt lines aside, unmapped', () => {
    const dua: DetailRkas = {
      ...detail,
      penerimaan: [
        { kode: '4.3.1.01', uraian: 'BOSP Reguler', jumlah: 10_000_000 },
        { kode: '4.3.1.02', uraian: 'BOSP Kinerja', jumlah: 600_000 },
      ],
    }
    const h = hitungRealisasi(dua, buku, buatPeriode('tahun', 1, 2026))
    expect(h.penerimaan.map((p) => [p.kode, p.uraian, p.anggaran, p.ini])).toEqual([
      ['4.3.1.01', 'BOSP Reguler', 10_000_000, 0],
      ['4.3.1.02', 'BOSP Kinerja', 600_000, 0],
      ['', 'Penerimaan dana (belum dipetakan ke sumber penerimaan)', 0, 5_300_000],
      ['', 'Bunga / jasa giro bank', 0, 12_345],
    ])
    expect(h.catatan).toContain('RKAS memiliki lebih dari satu sumber penerimaan; penerimaan dana di BKU belum bisa dipetakan per sumber.')
  })
})

describe('absorption as the budget page writes it', () => {
  it.each([
    [0, 0, '–'],
    [5, 0, '–'],
    [1, 3, '33,3%'],
    [453, 1000, '45,3%'],
    [1, 1, '100,0%'],
    [14_530, 1000, '1.453,0%'],
  ])('%d of %d → %s', (jumlah, anggaran, teks) => {
    expect(serapan(jumlah, anggaran)).toBe(teks)
  })
})

describe('the plan as rows', () => {
  it('recomputes heading sums and merges headings and items by number', () => {
    const d: DetailRkas = {
      ...detail,
      judul: [...detail.judul, { kode: '020', nama: 'Bukan 02', noUrut: 11 }, { kode: '020.01', nama: 'x', noUrut: 12 }, { kode: '020.01.01', nama: 'y', noUrut: 13 }],
      item: [...detail.item, item(14, '020.01.01', '5.1.02.01.01.0024', 'ATK', 1, 50_000, [50_000, 0])],
    }
    const s = susunBarisRkas(d)
    expect(s.labelTahap).toEqual(['Tahap I', 'Tahap II'])
    expect(s.penerimaan).toEqual([{ kode: '4.3.1.01.', uraian: 'BOSP Reguler', jumlah: 10_600_000 }])
    expect(s.baris.map((b) => b.noUrut)).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14])
    expect(s.baris[0]).toMatchObject({ jenis: 'judul', level: 1, kodeProgram: '02.', jumlah: 4_600_000, alokasi: [3_600_000, 1_000_000] })
    expect(s.baris[10]).toMatchObject({ kodeProgram: '020.', jumlah: 50_000 })
    expect(s.tanggalTtd).toBe('2026-01-15')
  })

  it('gives one stage with quantities derived back where they are exact', () => {
    const d: DetailRkas = { ...detail, item: [...detail.item, item(11, '07.12.01', '5.1.02.02.01.0013', 'Honor', 1, 150_000, [100_000, 50_000])] }
    const t = rkasSatuTahap(d, 1)
    expect(t.labelTahap).toBe('Tahap I')
    const buku5 = t.baris.find((b) => b.noUrut === 5)!
    expect(buku5).toMatchObject({ jumlah: 1_500_000, alokasi: [1_500_000], volume: 10, tarif: 150_000, satuan: 'Buah' })
    const ganjil = t.baris.find((b) => b.noUrut === 11)!
    expect([ganjil.volume, ganjil.tarif, ganjil.satuan]).toEqual([undefined, undefined, undefined])
    expect(t.penerimaan).toEqual([{ kode: '4.3.1.01.', uraian: 'BOSP Reguler', jumlah: 6_700_000 }])
  })

  it('refuses a stage the plan does not have', () => {
    expect(() => rkasSatuTahap(detail, 3)).toThrow('RKAS ini hanya punya 2 tahap; Tahap III tidak ada.')
    expect(() => rkasSatuTahap({ ...detail, penerimaan: [...detail.penerimaan, detail.penerimaan[0]!] }, 1)).toThrow(
      'RKAS memiliki lebih dari satu sumber penerimaan; penerimaan per tahap tidak bisa dibagi otomatis.',
    )
  })

  it('picks the revised plan in force and compares it with the initial one', () => {
    const perubahan: DetailRkas = {
      ...detail,
      ringkas: { ...ringkas, id: 2, jenis: 'perubahan', tanggalDokumen: '2026-07-01' },
      judul: detail.judul.map((j) => (j.kode === '07.12.01' ? { ...j, nama: 'Honor Guru (revisi)' } : j)),
      item: [detail.item[0]!, { ...detail.item[3]!, jumlah: 5_000_000 }],
    }
    expect(pilihRkasBerlaku([ringkas, perubahan.ringkas], 1)?.id).toBe(2)
    expect(pilihRkasBerlaku([ringkas], 1)?.id).toBe(1)
    expect(pilihRkasBerlaku([ringkas], 9)).toBeNull()
    const b = bandingkanRkas(detail, perubahan)
    expect(b.tanggalTtd).toBe('2026-07-01')
    expect(b.baris.map((r) => [r.level, r.kode, r.sebelum, r.sesudah])).toEqual([
      [1, '02.', 4_600_000, 3_000_000],
      [2, '02.02.', 4_600_000, 3_000_000],
      [3, '02.02.01.', 4_600_000, 3_000_000],
      [4, '5.1.02.01.01.0024', 3_000_000, 3_000_000],
      [4, '5.2.02.05.01.0001', 100_000, 0],
      [4, '5.2.05.01.01.0001', 1_500_000, 0],
      [1, '07.', 6_000_000, 5_000_000],
      [2, '07.12.', 6_000_000, 5_000_000],
      [3, '07.12.01.', 6_000_000, 5_000_000],
      [4, '5.1.02.02.01.0013', 6_000_000, 5_000_000],
    ])
    expect(b.baris[8]!.uraian).toBe('Honor Guru (revisi)')
  })
})

describe('the recaps', () => {
  const h = hitungRealisasi(detail, buku, buatPeriode('tahun', 1, 2026))

  it('groups accounts with a group row before the first of each group', () => {
    const r = realisasiPerRekening(h)
    expect(r.baris.map((b) => [b.kode, b.kelompok])).toEqual([
      ['5.1.02.01', true],
      ['5.1.02.01.01.0024', false],
      ['5.1.02.01.01.0025', false],
      ['5.1.02.02', true],
      ['5.1.02.02.01.0013', false],
      ['5.2.02', true],
      ['5.2.02.05.01.0001', false],
      ['5.2.05', true],
      ['5.2.05.01.01.0001', false],
    ])
    expect(r.baris[0]).toMatchObject({ uraian: 'Belanja Barang', anggaran: 3_000_000, ini: 1_850_000 })
    expect(r.total).toMatchObject({ anggaran: 10_600_000, ini: 1_850_000 })
  })

  it('sums receipts and spending by category, with three capital rows when roads are unused', () => {
    const r = ringkasanPendapatanBelanja(h)
    expect(r.totalPendapatan.ini).toBe(5_312_345)
    expect(r.belanja.map((b) => [b.kode, b.uraian, b.anggaran])).toEqual([
      ['a.', 'Belanja Pegawai', 0],
      ['b.', 'Belanja Barang dan Jasa', 9_000_000],
      ['c.', 'Belanja Modal', 1_600_000],
      ['1)', 'Belanja Modal Peralatan dan Mesin', 100_000],
      ['2)', 'Belanja Modal Aset Tetap Lainnya', 1_500_000],
      ['3)', 'Belanja Modal Gedung dan Bangunan', 0],
    ])
    expect(r.totalBelanja.anggaran).toBe(10_600_000)
  })
})
