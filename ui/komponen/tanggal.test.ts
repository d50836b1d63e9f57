import { describe, expect, it } from 'vitest'
import { bacaTanggalKetik } from './tanggal'

describe('bacaTanggalKetik', () => {
  it.each([
    ['10-03-2026', '2026-03-10'],
    ['10/03/2026', '2026-03-10'],
    ['10.3.2026', '2026-03-10'],
    [' 1 3 2026 ', '2026-03-01'],
    ['10032026', '2026-03-10'],
    ['2026-03-10', '2026-03-10'],
    ['29-02-2028', '2028-02-29'],
    ['', ''],
  ])('reads %j day first as %j', (teks, hasil) => {
    expect(bacaTanggalKetik(teks)).toBe(hasil)
  })

  it.each(['03/10', '31-04-2026', '29-02-2026', '10-13-2026', '00-01-2026', '10-03-202', '2026/03/10', 'besok'])(
    'refuses %j while typing',
    (teks) => {
      expect(bacaTanggalKetik(teks, { tahun: 2026 })).toBeNull()
    },
  )

  it('takes short years and the budget year only once the entry is finished', () => {
    expect(bacaTanggalKetik('10-03-26', { selesai: true })).toBe('2026-03-10')
    expect(bacaTanggalKetik('10/3', { tahun: 2026, selesai: true })).toBe('2026-03-10')
    expect(bacaTanggalKetik('10/3', { selesai: true })).toBeNull()
    expect(bacaTanggalKetik('31/4', { tahun: 2026, selesai: true })).toBeNull()
  })
})
