import { describe, expect, it } from 'vitest'
import type { BarisRkas, HasilRealisasi } from '../../print/realisasi'
import { barisDiLuarRkas, barisTerlihat, jumlahMasalah } from './tampilan'

const judul = (noUrut: number, kode: string, uraian: string): BarisRkas => ({
  noUrut, jenis: 'judul', level: kode.split('.').length - 1, kodeProgram: kode, uraian, jumlah: 0, alokasi: [],
})
const item = (noUrut: number, kode: string, rek: string, uraian: string): BarisRkas => ({
  noUrut, jenis: 'item', level: 3, kodeProgram: kode, kodeRekening: rek, uraian, jumlah: 0, alokasi: [],
})
const baris = [
  judul(1, '02.', 'Standar Isi'),
  judul(2, '02.02.', 'Perpustakaan'),
  judul(3, '02.02.01.', 'Pemberdayaan Perpustakaan'),
  item(4, '02.02.01.', '5.1.02.01.01.0024', 'Kertas HVS'),
  judul(5, '020.', 'Bukan dua'),
  judul(6, '020.01.', 'x'),
  judul(7, '020.01.01.', 'y'),
  item(8, '020.01.01.', '5.1.02.01.01.0025', 'Spidol'),
]
const no = (b: BarisRkas[]) => b.map((x) => x.noUrut)

describe('barisTerlihat', () => {
  it('keeps top-level headings of collapsed groups and hides the rest of them', () => {
    expect(no(barisTerlihat(baris, '', new Set()))).toEqual([1, 2, 3, 4, 5, 6, 7, 8])
    expect(no(barisTerlihat(baris, '', new Set(['02'])))).toEqual([1, 5, 6, 7, 8])
  })

  it('finds an item inside a collapsed group with its headings only', () => {
    expect(no(barisTerlihat(baris, '  KERTAS ', new Set(['02', '020'])))).toEqual([1, 2, 3, 4])
    expect(no(barisTerlihat(baris, '0025', new Set()))).toEqual([5, 6, 7, 8])
    expect(no(barisTerlihat(baris, 'tidak ada', new Set()))).toEqual([])
  })
})

it('lists the spending pairs outside the plan with their receipts or dates', () => {
  const h = {
    belanja: [
      { diLuarRkas: false, kodeKegiatan: '02.02.01', kodeRekening: '5.1.02.01.01.0024', ini: 5, transaksi: [] },
      {
        diLuarRkas: true, kodeKegiatan: '03.03.01', kodeRekening: '5.1.02.01.01.0025', ini: 1_250_000,
        transaksi: [{ noBukti: 'BKU-007', tanggal: '2026-02-01' }, { noBukti: null, tanggal: '2026-03-04' }],
      },
    ],
  } as unknown as HasilRealisasi
  expect(barisDiLuarRkas(h)).toEqual(['Keg. 03.03.01. · Rek. 5.1.02.01.01.0025 — 1.250.000 (BKU-007, 04-03-2026)'])
})

it('counts the problems a capped list stands for', () => {
  expect(jumlahMasalah([])).toBe(0)
  expect(jumlahMasalah(['a.'])).toBe(1)
  expect(jumlahMasalah([...Array(20).fill('x.'), '… dan 5 masalah lain.'])).toBe(25)
})
