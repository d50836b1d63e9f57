// Reading a typed date, kept apart from the date field so it can be tested. Dates are
// typed day first, as every list and document of the program prints them.
import { tanggalIso } from '../format/tanggal'

function iso(tahun: number, bulan: number, hari: number): string | null {
  if (tahun < 1000 || bulan < 1 || bulan > 12 || hari < 1) return null
  // The calendar's own month lengths, leap years included.
  const d = new Date(Date.UTC(tahun, bulan - 1, hari))
  if (d.getUTCMonth() !== bulan - 1) return null
  return tanggalIso(tahun, bulan, hari)
}

const PEMISAH = '[-/. ]'
const HARI_DULU = new RegExp(`^(\\d{1,2})${PEMISAH}(\\d{1,2})${PEMISAH}(\\d{4})$`)
const HARI_DULU_SINGKAT = new RegExp(`^(\\d{1,2})${PEMISAH}(\\d{1,2})(?:${PEMISAH}(\\d{2}))?$`)
const ISO = /^(\d{4})-(\d{1,2})-(\d{1,2})$/
const RAPAT = /^(\d{2})(\d{2})(\d{4})$/

/**
 * A typed date as "YYYY-MM-DD": "" when nothing is typed, null when it is not a calendar
 * date. Day, month, year ("10-03-2026", "10/3/2026", "10.03.2026", "10032026") or the
 * stored form ("2026-03-10", as pasted). A finished entry (`selesai`, the field left) may
 * also shorten the year to two digits ("10-03-26") or leave it out when the field keeps
 * to a budget year (`tahun`); while typing those would be read too early.
 */
export function bacaTanggalKetik(teks: string, pilihan: { tahun?: number | null; selesai?: boolean } = {}): string | null {
  const t = teks.trim()
  if (t === '') return ''
  let m = HARI_DULU.exec(t) ?? RAPAT.exec(t)
  if (m) return iso(Number(m[3]), Number(m[2]), Number(m[1]))
  m = ISO.exec(t)
  if (m) return iso(Number(m[1]), Number(m[2]), Number(m[3]))
  if (!pilihan.selesai) return null
  m = HARI_DULU_SINGKAT.exec(t)
  if (!m) return null
  const tahun = m[3] !== undefined ? 2000 + Number(m[3]) : pilihan.tahun
  return tahun ? iso(tahun, Number(m[2]), Number(m[1])) : null
}
