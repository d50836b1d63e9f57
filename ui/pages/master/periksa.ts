// Small checks shared by the Master Data forms and the setup wizard. The back end repeats
// every rule with its own messages; these only spare the user a round trip and put the
// message under the field.

export function kosong(teks: string | null | undefined): boolean {
  return (teks ?? '').trim() === ''
}

/** A number typed with blanks, dots or hyphens between its digits, without them. */
export function bersihkanNomor(teks: string | null | undefined): string {
  return (teks ?? '').replace(/[\s.-]/g, '')
}

/** Only ASCII digits, and exactly one of the given lengths. */
export function digitTepat(teks: string, ...panjang: number[]): boolean {
  return /^[0-9]+$/.test(teks) && panjang.includes(teks.length)
}

/** Trimmed, or null when nothing is left: the form the back end reads as "none". */
export function atauNull(teks: string | null | undefined): string | null {
  const t = (teks ?? '').trim()
  return t === '' ? null : t
}

/** Today as local YYYY-MM-DD (not UTC: a school in WIT must not see yesterday at 07:00). */
export function hariIni(sekarang: Date = new Date()): string {
  const d = (n: number) => String(n).padStart(2, '0')
  return `${sekarang.getFullYear()}-${d(sekarang.getMonth() + 1)}-${d(sekarang.getDate())}`
}

// Trimmed first and then cut, so a pasted number with blanks around it keeps all its
// digits (a maxlength attribute would cut before the trim). The field is written back at
// once because an unchanged model would leave the extra characters on screen.
export function rapikan(e: Event, maks = Infinity): string {
  const el = e.target as HTMLInputElement
  const nilai = el.value.trim().slice(0, maks)
  if (el.value !== nilai) el.value = nilai
  return nilai
}
