import { describe, expect, it } from 'vitest'
import { formatTanggalPanjang } from './format'

describe('formatTanggalPanjang', () => {
  it.each([
    ['2025-03-07', '7 Maret 2025'],
    ['2025-12-31T10:00:00Z', '31 Desember 2025'],
    ['2024-02', '1 Februari 2024'],
    ['2024', '1 Januari 2024'],
    ['', ''],
    [null, ''],
    [undefined, ''],
  ])('%j → %j', (teks, hasil) => {
    expect(formatTanggalPanjang(teks)).toBe(hasil)
  })
})
