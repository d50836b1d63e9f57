// What the ARKAS readers share: the page-numbered reading error and its wording on an import
// page, the tidying of text and amounts as the reports print them, and the fingerprint that
// marks a file taken over before.
import { kelompokRibuan } from '../format/angka'

export class GalatImpor extends Error {
  readonly halaman: number | undefined

  constructor(pesan: string, halaman?: number) {
    super(halaman === undefined ? pesan : `${pesan} (halaman ${halaman})`)
    this.name = 'GalatImpor'
    this.halaman = halaman
  }
}

/** Whitespace other than single inner spaces: only then is there something to tidy. */
const TIDAK_RAPI = /[^\S ]| {2}|^ | $/

/** Runs of whitespace as single spaces, none at either end. */
export function rapikanSpasi(teks: string): string {
  return TIDAK_RAPI.test(teks) ? teks.replace(/\s+/g, ' ').trim() : teks
}

/**
 * A description as a one-line message quotes it: tidied, and past `n` characters ended at a
 * word boundary with "…", so no half word ("Tahun 20") reads as something else. A single
 * word longer than `n` is cut at `n`.
 */
export function singkatKata(teks: string, n: number): string {
  const t = rapikanSpasi(teks)
  const huruf = [...t]
  if (huruf.length <= n) return t
  const awal = huruf.slice(0, n).join('')
  const spasi = awal.lastIndexOf(' ')
  let potong = huruf[n] === ' ' || spasi <= 0 ? awal : awal.slice(0, spasi)
  // A word boundary may leave a dangling separator ("hitam dan /").
  potong = potong.replace(/[ /,;:-]+$/, '')
  return `${potong === '' ? awal : potong}…`
}

/** "1.250.000", "Rp 750", "Rp.: 0" → whole rupiah; anything else is refused with the page. */
export function bacaAngka(teks: string, halaman: number): number {
  const isi = teks
    .replace(/^(?::\s*)?rp\.?\s*(?::\s*)?/i, '')
    .trim()
  if (!/^\d{1,3}(\.\d{3})*$/.test(isi)) throw new GalatImpor(`Angka "${teks}" tidak dikenali`, halaman)
  return dalamBatas(Number(isi.replace(/\./g, '')), teks, halaman)
}

/**
 * Past 2^53 − 1 a Number no longer holds every whole rupiah: the figure would be rounded
 * and every sum checked against it could agree by accident. Such a figure is refused,
 * with the limit the back end applies to every amount.
 */
export function dalamBatas(n: number, teks: string, halaman: number): number {
  if (!Number.isSafeInteger(n))
    throw new GalatImpor(`Nominal "${teks}" melebihi batas Rp ${kelompokRibuan(Number.MAX_SAFE_INTEGER)}.`, halaman)
  return n
}

/**
 * Every page of an exported report carries "Halaman p dari n": given the footers found (a
 * match of p and n, or null for a line without one), a page left out or one too many is refused.
 */
export function periksaJumlahHalaman(jumlahHalaman: number, kaki: Iterable<RegExpExecArray | null>): void {
  const nomor = new Set<number>()
  let dari: number | null = null
  for (const m of kaki) {
    if (!m) continue
    nomor.add(Number(m[1]))
    dari = Number(m[2])
  }
  if (dari !== jumlahHalaman || nomor.size !== jumlahHalaman)
    throw new GalatImpor(`Jumlah halaman tidak lengkap: file berisi ${jumlahHalaman} halaman, tertulis "dari ${dari ?? '?'}".`)
}

/** SHA-256 of the bytes as 64 lower-case hex digits: marks a file taken over before. */
export async function sidikFile(bytes: Uint8Array): Promise<string> {
  const sidik = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes as Uint8Array<ArrayBuffer>))
  return Array.from(sidik, (b) => b.toString(16).padStart(2, '0')).join('')
}

/** An import page's wording of a failed read: the reader's own text, or pdf.js's kind of failure. */
export function pesanGalatBaca(e: unknown, dokumen: 'RKAS' | 'BKU' = 'RKAS'): string {
  if (e instanceof GalatImpor) return e.message
  const nama = typeof e === 'object' && e !== null ? (e as { name?: unknown }).name : undefined
  // pdf.js words the damage it meets in its own language ("Bad (uncompressed) XRef entry").
  if (nama === 'InvalidPDFException' || nama === 'UnknownErrorException' || nama === 'FormatError')
    return `File ini bukan PDF yang sah atau rusak. Unduh ulang ${dokumen} dari ARKAS.`
  if (nama === 'PasswordException') return `PDF ini dikunci kata sandi. Unduh ulang ${dokumen} dari ARKAS tanpa kata sandi.`
  if (e instanceof Error) return e.message
  return String(e)
}
