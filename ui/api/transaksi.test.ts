import { describe, expect, it } from 'vitest'
import { formatRibuan, RUPIAH_MAKS, uraiRupiah } from './transaksi'

describe('formatRibuan', () => {
  it.each([
    [null, ''],
    [0, '0'],
    [999, '999'],
    [1000, '1.000'],
    [1234567, '1.234.567'],
    [-1000, '-1.000'],
    [-100, '-100'],
    [RUPIAH_MAKS, '9.007.199.254.740.991'],
  ])('%s → %j', (nilai, teks) => {
    expect(formatRibuan(nilai)).toBe(teks)
  })
})

describe('uraiRupiah', () => {
  it.each([
    ['', null],
    ['abc', null],
    ['007', 7],
    ['000', 0],
    ['1.234.567', 1234567],
    ['-500', 500],
    ['1.250,00', 125000],
    ['Rp 12 500', 12500],
    ['9007199254740991', RUPIAH_MAKS],
    ['9007199254740992', undefined],
    ['99999999999999999999', undefined],
  ])('%j → %s', (teks, nilai) => {
    expect(uraiRupiah(teks)).toBe(nilai)
  })
})
