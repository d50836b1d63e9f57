// Shared wording of printed documents: escaping, money, amounts in words, dates, Roman
// numerals, period labels and sums. Every helper is a pure function of its
// arguments; none reads the clock.
import { kelompokRibuan } from '../format/angka'
import type { Periode } from './periode'

export { kelompokRibuan }

/** A value for an attribute or the title, never markup: only escaped. */
export function amanAtribut(v: unknown): string {
  if (v === null || v === undefined) return ''
  return String(v)
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;')
    .replace(/'/g, '&#39;')
}

/**
 * More characters without a blank than any word, name, code or number of a document has:
 * such a run is text typed or imported without spaces, and left whole it would widen its
 * table cell past the page.
 */
const KATA_TERPANJANG = 20
const POLA_KATA_PANJANG = new RegExp(`(\\S{${KATA_TERPANJANG + 1},})`)

/**
 * Text for HTML, never markup: every value from the books or the settings goes through here.
 * A run longer than any real word is set in a `putus` span, which the print style sheet lets
 * break between any two characters, so it wraps inside its cell; every shorter word prints
 * exactly as before.
 */
export function amanHtml(v: unknown): string {
  if (v === null || v === undefined) return ''
  return String(v)
    .split(POLA_KATA_PANJANG)
    // A line of dots is a blank to be filled in by hand: drawn at its own length.
    .map((bagian, i) => (i % 2 === 1 && !/^\.+$/.test(bagian) ? `<span class="putus">${amanAtribut(bagian)}</span>` : amanAtribut(bagian)))
    .join('')
}

/** Longer than any letter number, code, NIP or NPWP a school writes. */
const NOMOR_TERPANJANG = 40

/**
 * A letter number, code, NIP or NPWP in one piece: a number broken over two lines reads as
 * two numbers. Only a run without blanks of a length such values have is held together; a
 * longer text is set as amanHtml sets it, so it still wraps inside its cell.
 */
export function utuh(v: unknown): string {
  if (v === null || v === undefined) return ''
  const t = String(v)
  return t !== '' && t.length <= NOMOR_TERPANJANG && !/\s/.test(t) ? `<span class="nw">${amanAtribut(t)}</span>` : amanHtml(t)
}

/** A value as a whole number: non-numbers count 0, halves round upwards. */
function bulat(v: unknown): number {
  const n = typeof v === 'number' ? v : typeof v === 'string' && v.trim() !== '' ? Number(v) : 0
  return Number.isFinite(n) ? Math.round(n) : 0
}

/** Table amounts: 1234567 → "1.234.567", -1500 → "(1.500)"; with the flag, 0 → "". */
export function formatAngka(v: unknown, kosongBilaNol = false): string {
  const n = bulat(v)
  if (kosongBilaNol && n === 0) return ''
  const teks = kelompokRibuan(Math.abs(n))
  return n < 0 ? `(${teks})` : teks
}

/** Amounts in sentences: "Rp 2.500", "-Rp 2.500". */
export function teksRp(v: unknown): string {
  const n = bulat(v)
  return `${n < 0 ? '-' : ''}Rp ${kelompokRibuan(Math.abs(n))}`
}

/** The amount of a line with a fractional quantity, the quantity first fixed to two decimals. */
export function jumlahHarga(volume: number, harga: number): number {
  const v = Math.round(volume * 100)
  const kali = v * harga
  if (Number.isSafeInteger(kali) || !Number.isInteger(harga) || !Number.isFinite(kali)) return Math.round(kali / 100)
  // A product past the safe-integer range is worked out exactly, with the same rounding
  // (halves upwards); a line amount that itself leaves the range is refused.
  const p = BigInt(v) * BigInt(harga)
  let q = p / 100n
  const sisa = p % 100n
  if (sisa * 2n >= 100n) q += 1n
  else if (sisa * 2n < -100n) q -= 1n
  const hasil = Number(q)
  if (!Number.isSafeInteger(hasil)) throw new Error('Jumlah melebihi batas angka yang dapat dihitung dengan tepat.')
  return hasil
}

const FORMAT_VOLUME = new Intl.NumberFormat('id-ID', { maximumFractionDigits: 2 })

/** Quantities: 1200 → "1.200", 2.5 → "2,5", 0.667 → "0,67". */
export function formatVolume(v: number): string {
  return Number.isInteger(v) ? kelompokRibuan(v) : FORMAT_VOLUME.format(v)
}

// ─── Amounts in words ────────────────────────────────────────────────────────────────

const SATUAN = ['', 'satu', 'dua', 'tiga', 'empat', 'lima', 'enam', 'tujuh', 'delapan', 'sembilan', 'sepuluh', 'sebelas']

const GOLONGAN: readonly (readonly [bigint, string])[] = [
  [1_000_000_000_000n, 'triliun'],
  [1_000_000_000n, 'miliar'],
  [1_000_000n, 'juta'],
  [1_000n, 'ribu'],
]

// BigInt arithmetic: quotients of large amounts by 10^12 are not exact in floating point.
function eja(n: bigint): string {
  if (n < 12n) return SATUAN[Number(n)]!
  if (n < 20n) return `${eja(n - 10n)} belas`
  if (n < 100n) return `${eja(n / 10n)} puluh ${eja(n % 10n)}`
  if (n < 200n) return `seratus ${eja(n - 100n)}`
  if (n < 1000n) return `${eja(n / 100n)} ratus ${eja(n % 100n)}`
  if (n < 2000n) return `seribu ${eja(n - 1000n)}`
  for (const [besar, nama] of GOLONGAN) {
    if (n >= besar) return `${eja(n / besar)} ${nama} ${eja(n % besar)}`
  }
  return ''
}

/**
 * Amounts in words: 1234567 → "Satu Juta Dua Ratus Tiga Puluh Empat Ribu Lima Ratus Enam
 * Puluh Tujuh Rupiah". An amount past the safe-integer limit is refused: its digits are no
 * longer exact, and wrong words on a receipt are worse than none.
 */
export function terbilang(v: unknown, satuan = 'Rupiah'): string {
  const n = v === Infinity || v === -Infinity ? v : bulat(v)
  if (!Number.isSafeInteger(n)) {
    throw new Error(`Jumlah terlalu besar untuk ditulis dengan huruf (paling besar ${kelompokRibuan(Number.MAX_SAFE_INTEGER)}).`)
  }
  const mutlak = Math.abs(n)
  const kata = mutlak === 0 ? 'nol' : eja(BigInt(mutlak))
  const rapi = kata
    .replace(/\s+/g, ' ')
    .trim()
    .replace(/(^|\s)(\S)/g, (_, spasi: string, huruf: string) => spasi + huruf.toUpperCase())
  return `${n < 0 ? 'Minus ' : ''}${rapi}${satuan === '' ? '' : ` ${satuan}`}`
}

// ─── Dates ───────────────────────────────────────────────────────────────────────────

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

const TITIK_12 = '.'.repeat(12)

/** "2026-08-12" → "Rabu tanggal Dua Belas bulan Agustus tahun Dua Ribu Dua Puluh Enam". */
export function tanggalKalimat(teks: string | null | undefined): string {
  const d = tanggalSah(teks)
  if (!d) return `${TITIK_12} tanggal ${TITIK_12} bulan ${TITIK_12} tahun ${TITIK_12}`
  return `${namaHari[d.getDay()]} tanggal ${terbilang(d.getDate(), '')} bulan ${namaBulan[d.getMonth()]} tahun ${terbilang(d.getFullYear(), '')}`
    .replace(/\s+/g, ' ')
}

// ─── Numerals, periods, patterns, sums ───────────────────────────────────────────────

const ROMAWI: readonly (readonly [number, string])[] = [
  [1000, 'M'], [900, 'CM'], [500, 'D'], [400, 'CD'], [100, 'C'], [90, 'XC'],
  [50, 'L'], [40, 'XL'], [10, 'X'], [9, 'IX'], [5, 'V'], [4, 'IV'], [1, 'I'],
]

/** 4 → "IV", 2026 → "MMXXVI"; 0 or less → "". */
export function angkaRomawi(n: number): string {
  let sisa = Math.trunc(n)
  let hasil = ''
  for (const [nilai, huruf] of ROMAWI) {
    while (sisa >= nilai) {
      hasil += huruf
      sisa -= nilai
    }
  }
  return hasil
}

/** "Bulan Maret 2026", "Triwulan III Tahun 2026", "Tahun Anggaran 2026", … */
export function labelPeriode(p: Periode): string {
  switch (p.jenis) {
    case 'bulan':
      return `Bulan ${namaBulan[p.ke - 1] ?? ''} ${p.tahun}`
    case 'tahap':
      return `Tahap ${angkaRomawi(p.ke)} Tahun ${p.tahun}`
    case 'triwulan':
      return `Triwulan ${angkaRomawi(p.ke)} Tahun ${p.tahun}`
    case 'semester':
      return `Semester ${angkaRomawi(p.ke)} Tahun ${p.tahun}`
    case 'tahun':
      return `Tahun Anggaran ${p.tahun}`
    default:
      return ''
  }
}

/** "1 Maret 2026 s.d. 31 Maret 2026". */
export function labelRentang(p: Periode): string {
  return `${tanggalPanjang(p.mulai)} s.d. ${tanggalPanjang(p.selesai)}`
}

/**
 * The sum of f over a list, a non-number counting 0. Whole amounts stay exact or fail: a
 * total past the safe-integer limit would silently lose rupiah.
 */
export function jumlahkan<T>(daftar: readonly T[], f: (x: T) => unknown): number {
  let total = 0
  for (const x of daftar) {
    const v = f(x)
    total += typeof v === 'number' && Number.isFinite(v) ? v : 0
    if (Number.isInteger(total) && !Number.isSafeInteger(total)) {
      throw new Error('Jumlah melebihi batas angka yang dapat dihitung dengan tepat.')
    }
  }
  return total
}
