import { describe, expect, it } from 'vitest'
import {
  angkaRomawi,
  bacaRupiah,
  bacaX100,
  formatAngka,
  formatRibuan,
  formatVolume,
  jumlahHarga,
  jumlahkan,
  kelompokRibuan,
  maksRupiah,
  teksRp,
  teksUkuran,
  teksX100,
  terbilang,
} from './angka'

describe('money', () => {
  it.each([
    [1234567, false, '1.234.567'],
    [-1500, false, '(1.500)'],
    [0, true, ''],
    [0, false, '0'],
    [null, false, '0'],
    ['abc', false, '0'],
    [2.5, false, '3'],
    [-2.5, false, '(2)'],
    [999.4, false, '999'],
    [Number.MAX_SAFE_INTEGER, false, '9.007.199.254.740.991'],
  ])('formatAngka(%j, %j) → %j', (v, kosong, hasil) => {
    expect(formatAngka(v, kosong)).toBe(hasil)
  })

  it.each([
    [-2500, '-Rp 2.500'],
    [0, 'Rp 0'],
    [1000000, 'Rp 1.000.000'],
  ])('teksRp(%j) → %j', (v, hasil) => {
    expect(teksRp(v)).toBe(hasil)
  })

  it('groups thousands from the right on the exact digits', () => {
    expect([0, 7, 999, 1000, -1234, 100000, 12345678901234].map(kelompokRibuan)).toEqual([
      '0', '7', '999', '1.000', '-1.234', '100.000', '12.345.678.901.234',
    ])
  })

  it('fixes the volume to two decimals before pricing a line', () => {
    expect(jumlahHarga(0.333, 3000)).toBe(990)
    expect(jumlahHarga(2.5, 15000)).toBe(37500)
    expect(jumlahHarga(3, 1999)).toBe(5997)
  })

  it('writes volumes whole with grouping, else with up to two decimals', () => {
    expect([12, 1200, 2.5, 0.666, 1.005e3].map(formatVolume)).toEqual(['12', '1.200', '2,5', '0,67', '1.005'])
  })

  it('sums, counting non-numbers as 0, and refuses a total past the exact range', () => {
    expect(jumlahkan([1, 'x', null, 2, Number.NaN, 3], (x) => x)).toBe(6)
    expect(jumlahkan([], (x) => x)).toBe(0)
    expect(jumlahkan([Number.MAX_SAFE_INTEGER - 1, 1], (x) => x)).toBe(Number.MAX_SAFE_INTEGER)
    expect(() => jumlahkan([Number.MAX_SAFE_INTEGER, 1], (x) => x)).toThrow('Jumlah melebihi batas angka')
  })
})

describe('terbilang', () => {
  // The edges of each word group: the special forms below 12, "belas", "puluh", "seratus",
  // "ratus", "seribu", "ribu", "juta", "miliar", "triliun" and the largest exact amount.
  it.each([
    [0, 'Nol Rupiah'],
    [1, 'Satu Rupiah'],
    [10, 'Sepuluh Rupiah'],
    [11, 'Sebelas Rupiah'],
    [12, 'Dua Belas Rupiah'],
    [19, 'Sembilan Belas Rupiah'],
    [20, 'Dua Puluh Rupiah'],
    [99, 'Sembilan Puluh Sembilan Rupiah'],
    [100, 'Seratus Rupiah'],
    [101, 'Seratus Satu Rupiah'],
    [199, 'Seratus Sembilan Puluh Sembilan Rupiah'],
    [200, 'Dua Ratus Rupiah'],
    [999, 'Sembilan Ratus Sembilan Puluh Sembilan Rupiah'],
    [1000, 'Seribu Rupiah'],
    [1001, 'Seribu Satu Rupiah'],
    [1999, 'Seribu Sembilan Ratus Sembilan Puluh Sembilan Rupiah'],
    [2000, 'Dua Ribu Rupiah'],
    [11000, 'Sebelas Ribu Rupiah'],
    [100000, 'Seratus Ribu Rupiah'],
    [999999, 'Sembilan Ratus Sembilan Puluh Sembilan Ribu Sembilan Ratus Sembilan Puluh Sembilan Rupiah'],
    [1000000, 'Satu Juta Rupiah'],
    [1234567, 'Satu Juta Dua Ratus Tiga Puluh Empat Ribu Lima Ratus Enam Puluh Tujuh Rupiah'],
    [999999999, 'Sembilan Ratus Sembilan Puluh Sembilan Juta Sembilan Ratus Sembilan Puluh Sembilan Ribu Sembilan Ratus Sembilan Puluh Sembilan Rupiah'],
    [1000000000, 'Satu Miliar Rupiah'],
    [1000000001, 'Satu Miliar Satu Rupiah'],
    [999999999999, 'Sembilan Ratus Sembilan Puluh Sembilan Miliar Sembilan Ratus Sembilan Puluh Sembilan Juta Sembilan Ratus Sembilan Puluh Sembilan Ribu Sembilan Ratus Sembilan Puluh Sembilan Rupiah'],
    [1000000000000, 'Satu Triliun Rupiah'],
    [1001000000000, 'Satu Triliun Satu Miliar Rupiah'],
    // A quotient by 10^12 taken in floating point would round this up to 9007 triliun.
    [8999999999999999, 'Delapan Ribu Sembilan Ratus Sembilan Puluh Sembilan Triliun Sembilan Ratus Sembilan Puluh Sembilan Miliar Sembilan Ratus Sembilan Puluh Sembilan Juta Sembilan Ratus Sembilan Puluh Sembilan Ribu Sembilan Ratus Sembilan Puluh Sembilan Rupiah'],
    [Number.MAX_SAFE_INTEGER, 'Sembilan Ribu Tujuh Triliun Seratus Sembilan Puluh Sembilan Miliar Dua Ratus Lima Puluh Empat Juta Tujuh Ratus Empat Puluh Ribu Sembilan Ratus Sembilan Puluh Satu Rupiah'],
    [-25, 'Minus Dua Puluh Lima Rupiah'],
    [12.5, 'Tiga Belas Rupiah'],
    ['x', 'Nol Rupiah'],
  ])('%j → %s', (v, hasil) => {
    expect(terbilang(v)).toBe(hasil)
  })

  it('takes another unit or none', () => {
    expect(terbilang(11, '')).toBe('Sebelas')
    expect(terbilang(100, '')).toBe('Seratus')
    expect(terbilang(3, 'Lembar')).toBe('Tiga Lembar')
  })

  it('refuses an amount whose digits are no longer exact instead of writing wrong words', () => {
    for (const v of [Number.MAX_SAFE_INTEGER + 1, -(2 ** 60), Number.POSITIVE_INFINITY]) {
      expect(() => terbilang(v), String(v)).toThrow('Jumlah terlalu besar untuk ditulis dengan huruf')
    }
  })
})

describe('numerals', () => {
  it('writes Roman numerals greedily', () => {
    expect([1, 2, 4, 9, 14, 40, 90, 400, 2026, 0, -3].map(angkaRomawi)).toEqual([
      'I', 'II', 'IV', 'IX', 'XIV', 'XL', 'XC', 'CD', 'MMXXVI', '', '',
    ])
  })

})

describe('formatRibuan', () => {
  it.each([
    [null, ''],
    [0, '0'],
    [999, '999'],
    [1000, '1.000'],
    [1234567, '1.234.567'],
    [-1500, '-1.500'],
    [-1234, '-1.234'],
    [-100, '-100'],
    [maksRupiah, '9.007.199.254.740.991'],
  ])('%s → %j', (nilai, teks) => {
    expect(formatRibuan(nilai)).toBe(teks)
  })
})

describe('bacaRupiah', () => {
  it.each([
    ['', null],
    ['abc', null],
    ['Rp', null],
    ['007', 7],
    ['000', 0],
    ['Rp 1.250.000', 1250000],
    ['-500', 500],
    ['1.250,00', 125000],
    ['Rp 12 500', 12500],
    ['9007199254740991', maksRupiah],
    ['0009007199254740991', maksRupiah],
    ['9007199254740992', undefined],
    ['99999999999999999999', undefined],
  ])('%j → %s', (teks, nilai) => {
    expect(bacaRupiah(teks)).toBe(nilai)
  })

  it('reads back what formatRibuan writes', () => {
    for (const n of [0, 5, 1000, 1234567, maksRupiah]) expect(bacaRupiah(formatRibuan(n))).toBe(n)
  })
})

describe('quantities as text', () => {
  it.each([
    ['', undefined], ['0', 0], ['2,5', 250], ['2.5', 250], ['2,555', undefined], ['1500', 150_000], [' 0,29 ', 29], ['1.000,5', undefined],
  ])('bacaX100(%j) = %j', (teks, nilai) => expect(bacaX100(teks)).toBe(nilai))
  it('teksX100 writes what bacaX100 reads back', () => {
    for (const n of [0, 25_000, 250, 150_000, 29, 1, 105]) expect(bacaX100(teksX100(n))).toBe(n)
    expect([teksX100(25_000), teksX100(250), teksX100(150_000)]).toEqual(['250', '2,5', '1500'])
  })
})

describe('sizes', () => {
  it.each([
    [1048576, '1,0 MB'],
    [5347738, '5,1 MB'],
    [1048575, '1024 KB'],
    [1025, '2 KB'],
  ])('%d bytes → %s', (byte, teks) => {
    expect(teksUkuran(byte)).toBe(teks)
  })
})
