// Shared wording of printed documents: escaping, unbroken numbers and period labels.
// Every helper is a pure function of its arguments; none reads the clock.
import { angkaRomawi } from '../format/angka'
import { namaBulan, tanggalPanjang } from '../format/tanggal'
import type { Periode } from './periode'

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

// ─── Periods and patterns ────────────────────────────────────────────────────────────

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
 * Every NIP is printed in one form, the 18 digits as the back end stores them, however it
 * was typed in a form not yet saved ("19800101 200501 1 002" or with points and hyphens);
 * none when blank.
 */
export function nipCetak(v: string | null | undefined): string | undefined {
  const nip = (v ?? '').trim().replace(/[\s.\-]/g, '')
  return nip === '' ? undefined : nip
}
