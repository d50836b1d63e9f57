// Small checks shared by the Master Data forms and the setup wizard. The back end repeats
// every rule with its own messages; these only spare the user a round trip and put the
// message under the field.
import { tanggalIso } from '../../format/tanggal'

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

export const PESAN_NIP = 'NIP harus 18 digit angka'

/**
 * The one NIP rule of every form, the back end's own: blanks, dots and hyphens between the
 * digits are allowed (a NIP copied from a decree), what is left must be 18 ASCII digits, and
 * a blank NIP passes (one of separators alone does not). Its message, or null when the NIP passes.
 */
export function periksaNip(teks: string | null | undefined): string | null {
  if (kosong(teks)) return null
  return digitTepat(bersihkanNomor(teks), 18) ? null : PESAN_NIP
}

/** Trimmed, or null when nothing is left: the form the back end reads as "none". */
export function atauNull(teks: string | null | undefined): string | null {
  const t = (teks ?? '').trim()
  return t === '' ? null : t
}

/** Today as local YYYY-MM-DD (not UTC: a school in WIT must not see yesterday at 07:00). */
export function hariIni(sekarang: Date = new Date()): string {
  return tanggalIso(sekarang.getFullYear(), sekarang.getMonth() + 1, sekarang.getDate())
}

// A number field keeps at most `maks` digits, counted without the blanks, dots and hyphens
// of its printed form ("19680412 199403 1 008" is a whole NIP), so a NIP copied from a
// decree is not cut before it is checked; leading blanks go at once, trailing ones once
// the number is whole (a maxlength attribute would count the separators and cut early).
// Without `maks` the field is trimmed. The field is written back at once because an
// unchanged model would leave the extra characters on screen.
export function rapikanIsian(e: Event, maks = Infinity): string {
  const el = e.target as HTMLInputElement
  let nilai = el.value.trim()
  if (maks !== Infinity) {
    const awal = el.value.trimStart()
    let isi = 0
    let akhir = awal.length
    for (let i = 0; i < awal.length; i++) {
      if (/[\s.-]/.test(awal[i]!)) continue
      if (++isi > maks) {
        akhir = i
        break
      }
    }
    nilai = awal.slice(0, akhir)
    if (isi >= maks) nilai = nilai.trimEnd()
  }
  if (el.value !== nilai) el.value = nilai
  return nilai
}
