import { describe, expect, it } from 'vitest'
import { awalKalender, bacaBulanKetik, bacaTanggalKetik, bacaTanggalUtuh, PESAN_BULAN_TIDAK_DIKENALI, PESAN_TANGGAL_TIDAK_DIKENALI as TAK_DIKENALI } from './tanggal'

const takAda = (t: string) => ({ pesan: `Tanggal ${t} tidak ada di kalender` })

describe('bacaTanggalUtuh', () => {
  it.each([
    ['10-03-2026', 2025, { nilai: '2026-03-10' }],
    ['10/03/2026', 2025, { nilai: '2026-03-10' }],
    ['10.3.2026', 2025, { nilai: '2026-03-10' }],
    [' 1 3 2026 ', 2025, { nilai: '2026-03-01' }],
    ['10032026', 2025, { nilai: '2026-03-10' }],
    ['2026-03-10', 2025, { nilai: '2026-03-10' }],
    ['10-03-26', 2025, { nilai: '2026-03-10' }],
    // No year: the field's budget year, or the current year the caller passes.
    ['10/3', 2025, { nilai: '2025-03-10' }],
    ['10/3', 2026, { nilai: '2026-03-10' }],
    ['', 2026, { nilai: '' }],
    ['   ', 2026, { nilai: '' }],
    // Leap years.
    ['29/2/2028', 2026, { nilai: '2028-02-29' }],
    ['29/2/2025', 2026, takAda('29-02-2025')],
    ['29/2', 2028, { nilai: '2028-02-29' }],
    ['29/2', 2026, takAda('29-02-2026')],
    // Days and months the calendar does not have.
    ['32/8/2026', 2026, takAda('32-08-2026')],
    ['31/9/2026', 2026, takAda('31-09-2026')],
    ['31/4/2026', 2026, takAda('31-04-2026')],
    ['31/4', 2026, takAda('31-04-2026')],
    ['00-01-2026', 2026, takAda('00-01-2026')],
    ['10-13-2026', 2026, takAda('10-13-2026')],
    // Not a date at all.
    ['12/8/2O26', 2026, { pesan: TAK_DIKENALI }],
    ['12-08-202', 2026, { pesan: TAK_DIKENALI }],
    ['2026/03/10', 2026, { pesan: TAK_DIKENALI }],
    ['10/3/0026', 2026, { pesan: TAK_DIKENALI }],
    ['besok', 2026, { pesan: TAK_DIKENALI }],
  ])('%j (year %s) reads as %j', (teks, tahun, hasil) => {
    expect(bacaTanggalUtuh(teks, tahun)).toEqual(hasil)
  })
})

describe('bacaTanggalKetik', () => {
  it.each([
    ['10/3/2026', '2026-03-10'],
    ['10032026', '2026-03-10'],
    ['', ''],
    // Short forms wait for the entry to be finished; half-typed and impossible dates are none.
    ['10/3', null],
    ['10-03-26', null],
    ['10/3/202', null],
    ['31/4/2026', null],
    ['12/8/2O26', null],
  ])('%j while typing is %j', (teks, hasil) => {
    expect(bacaTanggalKetik(teks)).toBe(hasil)
  })
})

describe('bacaBulanKetik', () => {
  it.each([
    ['Maret 2026', { nilai: '2026-03' }],
    ['  maret   2026 ', { nilai: '2026-03' }],
    ['Mar 2026', { nilai: '2026-03' }],
    ['agt 2025', { nilai: '2025-08' }],
    ['3/2026', { nilai: '2026-03' }],
    ['03-2026', { nilai: '2026-03' }],
    ['2026-03', { nilai: '2026-03' }],
    ['Desember', { nilai: '2026-12' }],
    ['12', { nilai: '2026-12' }],
    ['', { nilai: '' }],
    ['March 2026', { pesan: PESAN_BULAN_TIDAK_DIKENALI }],
    ['13/2026', { pesan: PESAN_BULAN_TIDAK_DIKENALI }],
    ['Ma 2026', { pesan: PESAN_BULAN_TIDAK_DIKENALI }],
    ['Maret 2O26', { pesan: PESAN_BULAN_TIDAK_DIKENALI }],
  ])('%j reads as %j', (teks, hasil) => {
    expect(bacaBulanKetik(teks, 2026)).toEqual(hasil)
  })
})

describe('awalKalender', () => {
  it.each([
    ['2025-06-07', 2025, new Date(2026, 11, 27), '2025-06-07'],
    ['', 2025, new Date(2026, 11, 27), '2025-12-27'],
    ['', 2025, new Date(2028, 1, 29), '2025-02-28'],
    ['', null, new Date(2026, 11, 27), ''],
  ])('value %j, year %s, today %s opens on %j', (nilai, tahun, hariIni, hasil) => {
    expect(awalKalender(nilai, tahun, hariIni)).toBe(hasil)
  })
})
