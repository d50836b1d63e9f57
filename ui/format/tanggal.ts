// Dates as every page and printed document writes them: month and day names, the reading
// of a stored date, the long, numeric and in-words forms, and a stored moment as a short
// local date and time. None reads the clock.
import { terbilang } from './angka'

export const namaBulan = [
  'Januari', 'Februari', 'Maret', 'April', 'Mei', 'Juni',
  'Juli', 'Agustus', 'September', 'Oktober', 'November', 'Desember',
] as const

export const namaHari = ['Minggu', 'Senin', 'Selasa', 'Rabu', 'Kamis', 'Jumat', 'Sabtu'] as const

/**
 * "2026-03-07" (or a longer timestamp) as a local calendar date. A missing or zero month or
 * day counts as 1; a day past the month's end runs on into the next month, as the calendar does.
 */
export function bacaTanggal(teks: string): Date {
  const [th = '', bl = '', hr = ''] = teks.slice(0, 10).split('-')
  const tahun = Number(th)
  const bulan = Number(bl) || 1
  const hari = Number(hr) || 1
  const tanggal = new Date(tahun, bulan - 1, hari)
  // Years below 100 would otherwise be read as 19xx.
  if (tahun >= 0 && tahun < 100) tanggal.setFullYear(tahun, bulan - 1, hari)
  return tanggal
}

function tanggalSah(teks: string | null | undefined): Date | null {
  if (!teks) return null
  const d = bacaTanggal(teks)
  return Number.isNaN(d.getTime()) ? null : d
}

const duaDigit = (n: number) => String(n).padStart(2, '0')

/** A calendar date in the stored form: (2026, 3, 7) → "2026-03-07". */
export function tanggalIso(tahun: number, bulan: number, hari: number): string {
  return `${String(tahun).padStart(4, '0')}-${duaDigit(bulan)}-${duaDigit(hari)}`
}

/** "2026-01-05" → "5 Januari 2026"; empty → "". */
export function tanggalPanjang(teks: string | null | undefined): string {
  const d = tanggalSah(teks)
  return d ? `${d.getDate()} ${namaBulan[d.getMonth()]} ${d.getFullYear()}` : ''
}

/** "2026-01-05" → "05-01-2026"; empty → "". */
export function tanggalAngka(teks: string | null | undefined): string {
  const d = tanggalSah(teks)
  return d ? `${duaDigit(d.getDate())}-${duaDigit(d.getMonth() + 1)}-${d.getFullYear()}` : ''
}

/** A stored month "2026-03" in words: "Maret 2026"; anything else as it is. */
export function bulanTampil(periode: string): string {
  const m = /^(\d{4})-(\d{2})$/.exec(periode)
  const bulan = m ? Number(m[2]) : 0
  return m && bulan >= 1 && bulan <= 12 ? `${namaBulan[bulan - 1]} ${m[1]}` : periode
}

const TITIK_12 = '.'.repeat(12)

/** "2026-08-12" → "Rabu tanggal Dua Belas bulan Agustus tahun Dua Ribu Dua Puluh Enam". */
export function tanggalKalimat(teks: string | null | undefined): string {
  const d = tanggalSah(teks)
  if (!d) return `${TITIK_12} tanggal ${TITIK_12} bulan ${TITIK_12} tahun ${TITIK_12}`
  return `${namaHari[d.getDay()]} tanggal ${terbilang(d.getDate(), '')} bulan ${namaBulan[d.getMonth()]} tahun ${terbilang(d.getFullYear(), '')}`
    .replace(/\s+/g, ' ')
}

// ─── Moments ─────────────────────────────────────────────────────────────────────────

const FORMAT_WAKTU = new Intl.DateTimeFormat('id-ID', {
  day: 'numeric',
  month: 'short',
  year: 'numeric',
  hour: '2-digit',
  minute: '2-digit',
})

/** A moment as a short local date and time: "5 Mar 2026, 14.05". */
export function waktuSingkat(d: Date): string {
  return FORMAT_WAKTU.format(d)
}

/** A stored time in the local form; a text that is no valid time stays as it is. */
export function teksWaktu(teks: string): string {
  const t = new Date(teks)
  return Number.isNaN(t.getTime()) ? teks : waktuSingkat(t)
}
