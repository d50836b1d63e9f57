// Numbers and money as every page and printed document writes them: thousands grouping,
// table amounts, rupiah in sentences and in words, quantities, Roman numerals, exact sums,
// the reading of a typed amount, and file sizes. Every helper is a pure function of its
// arguments.

/** A value as a whole number: non-numbers count 0, halves round upwards. */
function bulat(v: unknown): number {
  const n = typeof v === 'number' ? v : typeof v === 'string' && v.trim() !== '' ? Number(v) : 0
  return Number.isFinite(n) ? Math.round(n) : 0
}

/**
 * An integer with "." before every group of three digits from the right, a minus sign kept
 * in front: 1234567 → "1.234.567", -1234 → "-1.234". Works on the decimal text, so every
 * safe integer comes out exact.
 */
export function kelompokRibuan(n: number): string {
  const negatif = n < 0
  const angka = String(Math.trunc(Math.abs(n)))
  let hasil = ''
  for (let i = 0; i < angka.length; i++) {
    if (i > 0 && (angka.length - i) % 3 === 0) hasil += '.'
    hasil += angka[i]
  }
  return negatif ? `-${hasil}` : hasil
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

// ─── Sums ────────────────────────────────────────────────────────────────────────────

/**
 * nilai ÷ dasar × 100 with the given decimals and a decimal comma, the one way every printed
 * percentage is written (each report decides its decimals and whether a "%" follows); null
 * against a base of 0.
 */
export function angkaPersen(nilai: number, dasar: number, desimal: number): string | null {
  const x = (nilai / dasar) * 100
  if (dasar === 0 || !Number.isFinite(x)) return null
  return x.toFixed(desimal).replace('.', ',')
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

// ─── Roman numerals ──────────────────────────────────────────────────────────────────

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

// ─── Typed amounts and quantities ────────────────────────────────────────────────────

/** The largest whole rupiah the front end accepts: JavaScript's safe-integer limit. */
export const maksRupiah = Number.MAX_SAFE_INTEGER

/** 1234567 → "1.234.567"; -1500 → "-1.500"; null → "". No currency prefix. */
export function formatRibuan(nilai: number | null): string {
  return nilai === null ? '' : kelompokRibuan(nilai)
}

/**
 * Reads typed text as whole rupiah: every non-digit is dropped (so "1.250,00" reads as
 * 125000: the amount field has no decimals). Nothing left gives null; a number past
 * `maksRupiah` gives undefined, which the field treats as a refused keystroke.
 */
export function bacaRupiah(teks: string): number | null | undefined {
  let digit = teks.replace(/[^0-9]/g, '')
  if (digit === '') return null
  digit = digit.replace(/^0+(?=\d)/, '')
  const nilai = Number(digit)
  if (!Number.isSafeInteger(nilai) || nilai > maksRupiah) return undefined
  return nilai
}

/** "2,5" → 250; "" or "2,555" → undefined. Quantities and rates are typed as text. */
export function bacaX100(teks: string): number | undefined {
  const t = teks.trim().replace(',', '.')
  if (!/^\d+(\.\d{1,2})?$/.test(t)) return undefined
  const [bulat, pecahan = ''] = t.split('.') as [string, string?]
  // Whole and decimal parts apart: 0.29 × 100 is not 29 in binary floating point.
  return Number(bulat) * 100 + Number((pecahan + '00').slice(0, 2))
}

/** 250 → "2,5"; 150000 → "1500": the text `bacaX100` reads back. */
export function teksX100(n: number): string {
  const bulat = Math.trunc(n / 100)
  const sisa = Math.abs(n % 100)
  if (sisa === 0) return String(bulat)
  return `${bulat},${String(sisa).padStart(2, '0').replace(/0$/, '')}`
}

// ─── Sizes ───────────────────────────────────────────────────────────────────────────

/** Size text of a history row: "1,5 MB" from 1 MiB on, else whole KB rounded up. */
export function teksUkuran(byte: number): string {
  if (byte >= 1048576) return `${(byte / 1024 / 1024).toFixed(1).replace('.', ',')} MB`
  return `${Math.ceil(byte / 1024)} KB`
}
