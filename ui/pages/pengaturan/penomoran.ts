// The numbering dialog's logic: the ready-made forms of number with an optional fixed
// prefix, recognising the form in use from the stored rows, the previews of the next number
// and the checks before a save. The back end numbers the documents; these only propose.
import { labelDokumen, type JenisDokumen, type PolaNomor } from '../../api/spj'
import { angkaRomawi } from '../../format/angka'
import { isiPolaNomor } from '../../format/polaNomor'

export const BENTUK_NOMOR = [
  '{urut}/{kode}/{romawi}/{tahun}',
  '{urut}/{kode}/{bulan}/{tahun}',
  '{urut}/{kode}/{tahun}',
  '{urut}/{npsn}/{romawi}/{tahun}',
] as const

export const TOMBOL_SISIP: readonly { readonly label: string; readonly isi: string }[] = [
  { label: 'Nomor Urut', isi: '{urut}' },
  { label: 'Kode Sekolah', isi: '{kode}' },
  { label: 'Bulan Romawi', isi: '{romawi}' },
  { label: 'Bulan Angka', isi: '{bulan}' },
  { label: 'Tahun', isi: '{tahun}' },
  { label: 'NPSN', isi: '{npsn}' },
]

export const labelJenis = (jenis: string) => labelDokumen[jenis as JenisDokumen] ?? jenis

/** The prefix without blanks and outer slashes, then a slash and the form; empty without a form. */
export function susunBentuk(bentuk: string, kodeDepan: string): string {
  if (!bentuk) return ''
  const depan = kodeDepan.trim().replace(/^\/+|\/+$/g, '')
  return depan ? `${depan}/${bentuk}` : bentuk
}

export interface Sekolah {
  readonly kode: string
  readonly npsn: string
}

/** The number a pattern gives for sequence n: this month of the computer, the active year. */
export function pratinjauPola(pola: string, n: number, tahun: number, sekolah: Sekolah, sekarang = new Date()): string {
  return isiPolaNomor(pola, { urut: n, tahun, bulan: sekarang.getMonth() + 1, kode: sekolah.kode, npsn: sekolah.npsn })
}

/** The common form of the rows and its prefix, when all ten hold the same pattern built from a form. */
export function kenaliBentuk(baris: readonly PolaNomor[]): { bentuk: string; kodeDepan: string } {
  const pola = baris.map((b) => b.pola.trim())
  const pertama = pola[0] ?? ''
  if (!pertama || pola.some((p) => p !== pertama)) return { bentuk: '', kodeDepan: '' }
  for (const b of BENTUK_NOMOR) {
    if (pertama === b) return { bentuk: b, kodeDepan: '' }
    if (pertama.endsWith(`/${b}`)) return { bentuk: b, kodeDepan: pertama.slice(0, -(b.length + 1)) }
  }
  return { bentuk: '', kodeDepan: '' }
}

/** The section per document opens by itself when the rows hold patterns but no common form. */
export function bukaPerDokumen(baris: readonly PolaNomor[]): boolean {
  return baris.some((b) => b.pola.trim() !== '') && kenaliBentuk(baris).bentuk === ''
}

export const tanpaUrut = (b: PolaNomor) => b.pola.trim() !== '' && !b.pola.includes('{urut}')

/** Why the rows cannot be saved yet, or null. */
export function periksaSimpan(baris: readonly PolaNomor[], belumDiterapkan: boolean, bentukTersusun: string): string | null {
  if (belumDiterapkan && bentukTersusun)
    return 'Bentuk nomor yang baru belum dipakai. Klik "Terapkan ke semua dokumen" dulu, lalu Simpan.'
  const kurang = baris.filter(tanpaUrut)
  if (kurang.length > 0)
    return `Nomor urut belum ada di: ${kurang.map((b) => labelJenis(b.jenisDokumen)).join(', ')}. Klik kolomnya, lalu tombol Nomor Urut.`
  return null
}

/** The school letter code is blank while some pattern would print it. */
export function kodeKosongDipakai(sekolah: Sekolah, bentukTersusun: string, baris: readonly PolaNomor[]): boolean {
  return !sekolah.kode.trim() && (bentukTersusun.includes('{kode}') || baris.some((b) => b.pola.includes('{kode}')))
}

/** Puts `isi` at the caret of a text, replacing the selection; the new caret follows it. */
export function sisipkan(teks: string, mulai: number, akhir: number, isi: string): { teks: string; caret: number } {
  return { teks: teks.slice(0, mulai) + isi + teks.slice(akhir), caret: mulai + isi.length }
}
