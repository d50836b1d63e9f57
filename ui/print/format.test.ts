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

describe('the print helpers of the budget page', () => {
  it('writes Roman numerals greedily', async () => {
    const { angkaRomawi } = await import('./format')
    expect([1, 2, 4, 9, 14, 40, 90, 400, 2026, 0, -3].map(angkaRomawi)).toEqual([
      'I', 'II', 'IV', 'IX', 'XIV', 'XL', 'XC', 'CD', 'MMXXVI', '', '',
    ])
  })

  it('writes short and long dates', async () => {
    const { tanggalPendek, tanggalPanjang } = await import('./format')
    expect(tanggalPendek('2026-01-05')).toBe('05-01-2026')
    expect(tanggalPendek('2026-07-31T09:00:00Z')).toBe('31-07-2026')
    expect(tanggalPendek(null)).toBe('')
    expect(tanggalPanjang('2026-01-05')).toBe('5 Januari 2026')
    expect(tanggalPanjang(undefined)).toBe('')
  })

  it('groups volumes and keeps at most two decimals', async () => {
    const { angkaVolume } = await import('./format')
    expect([12, 1200, 2.5, 0.666, 1.005e3].map(angkaVolume)).toEqual(['12', '1.200', '2,5', '0,67', '1.005'])
  })

  it('builds periods with month ends and leap years', async () => {
    const { buatPeriode } = await import('./format')
    expect(buatPeriode('tahun', 1, 2026)).toEqual({ jenis: 'tahun', ke: 1, tahun: 2026, mulai: '2026-01-01', selesai: '2026-12-31' })
    expect(buatPeriode('tahun', 7, 2026).ke).toBe(1)
    expect(buatPeriode('bulan', 2, 2024).selesai).toBe('2024-02-29')
    expect(buatPeriode('bulan', 2, 2026).selesai).toBe('2026-02-28')
    expect(buatPeriode('triwulan', 3, 2026)).toMatchObject({ mulai: '2026-07-01', selesai: '2026-09-30' })
    expect(buatPeriode('semester', 2, 2026)).toMatchObject({ mulai: '2026-07-01', selesai: '2026-12-31' })
    expect(buatPeriode('tahap', 1, 2026)).toMatchObject({ mulai: '2026-01-01', selesai: '2026-06-30' })
    expect(() => buatPeriode('tahap', 3, 2026)).toThrow('Tahap harus 1–2.')
    expect(() => buatPeriode('bulan', 13, 2026)).toThrow('Bulan harus 1–12.')
  })

  it('leaves cancelled rows out', async () => {
    const { barisAktif } = await import('./format')
    const buku = { baris: [{ n: 1, dibatalkanPada: null }, { n: 2, dibatalkanPada: '2026-02-01T00:00:00Z' }, { n: 3 }] }
    expect(barisAktif(buku).map((b) => b.n)).toEqual([1, 3])
  })
})
