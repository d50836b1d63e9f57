import { describe, expect, it } from 'vitest'
import { bacaTanggal, tanggalAngka, tanggalIso, tanggalKalimat, tanggalPanjang, teksWaktu, waktuSingkat } from './tanggal'

describe('dates', () => {
  it.each([
    ['2026-03-07', '2026-03-07'],
    ['2026-03-07T23:59:00Z', '2026-03-07'],
    ['2026-00-00', '2026-01-01'],
    ['2026-05', '2026-05-01'],
    ['2024', '2024-01-01'],
    ['2025-12-32', '2026-01-01'],
    ['2026-02-29', '2026-03-01'],
    ['0050-06-15', '0050-06-15'],
  ])('bacaTanggal(%j) is %s', (teks, hasil) => {
    const d = bacaTanggal(teks)
    const iso = `${String(d.getFullYear()).padStart(4, '0')}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`
    expect(iso).toBe(hasil)
  })

  it.each([
    ['2026-01-05', '5 Januari 2026', '05-01-2026'],
    ['2026-12-31T10:00:00Z', '31 Desember 2026', '31-12-2026'],
    ['2026-00-00', '1 Januari 2026', '01-01-2026'],
    ['2024', '1 Januari 2024', '01-01-2024'],
    ['2025-12-32', '1 Januari 2026', '01-01-2026'],
    ['', '', ''],
    [null, '', ''],
    [undefined, '', ''],
    ['bukan tanggal', '', ''],
  ])('%j → %j and %j', (teks, panjang, angka) => {
    expect(tanggalPanjang(teks)).toBe(panjang)
    expect(tanggalAngka(teks)).toBe(angka)
  })

  it.each([
    [2026, 3, 7, '2026-03-07'],
    [2026, 12, 31, '2026-12-31'],
    [50, 6, 15, '0050-06-15'],
  ])('tanggalIso(%d, %d, %d) → %s', (tahun, bulan, hari, teks) => {
    expect(tanggalIso(tahun, bulan, hari)).toBe(teks)
    const d = bacaTanggal(teks)
    expect([d.getFullYear(), d.getMonth() + 1, d.getDate()]).toEqual([tahun, bulan, hari])
  })

  it('writes a date in words, or four dotted runs without one', () => {
    expect(tanggalKalimat('2026-08-12')).toBe('Rabu tanggal Dua Belas bulan Agustus tahun Dua Ribu Dua Puluh Enam')
    expect(tanggalKalimat('2026-03-01')).toBe('Minggu tanggal Satu bulan Maret tahun Dua Ribu Dua Puluh Enam')
    const titik = '.'.repeat(12)
    expect(tanggalKalimat('')).toBe(`${titik} tanggal ${titik} bulan ${titik} tahun ${titik}`)
  })
})

describe('moments', () => {
  it('writes a moment as a short local date and time, and keeps a text that is no time', () => {
    expect(waktuSingkat(new Date(2026, 2, 5, 14, 5))).toBe('5 Mar 2026, 14.05')
    expect(teksWaktu('2026-03-05T14:05:00')).toBe('5 Mar 2026, 14.05')
    expect(teksWaktu('bukan waktu')).toBe('bukan waktu')
    expect(teksWaktu('')).toBe('')
  })
})
