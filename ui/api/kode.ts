// Activity and account codes on the page side: the same normalisation and form rules as
// the back end applies before it checks or stores a code, so what the page shows and
// compares is what will be stored, plus the lookup call of the code tables.
import { invoke } from './jembatan'

export interface KodeReferensi {
  readonly kode: string
  readonly nama: string
}

export type JenisKode = 'kegiatan' | 'rekening'

/** Drops every whitespace character, then every trailing dot: " 07.12.01. " → "07.12.01". */
export function normalkanKode(teks: string | null | undefined): string {
  return (teks ?? '').replace(/\s/g, '').replace(/\.+$/, '')
}

/** One or more runs of ASCII digits separated by single dots, after normalising. */
export function kodeSah(teks: string | null | undefined): boolean {
  return /^[0-9]+(\.[0-9]+)*$/.test(normalkanKode(teks))
}

/** The name the reports use for the same rule. */
export const kodeBertitikSah = kodeSah

/** ARKAS prints activity codes with a closing dot: 07.12.01 → "07.12.01."; empty stays empty. */
export function kodeTampil(teks: string | null | undefined): string {
  const kode = normalkanKode(teks)
  return kode === '' ? '' : `${kode}.`
}

/** Number of dot-separated parts of a normalised code; 0 for the empty code. */
export function jumlahBagianKode(kode: string): number {
  return kode === '' ? 0 : kode.split('.').length
}

export function cariKode(jenis: JenisKode, cari: string): Promise<KodeReferensi[]> {
  return invoke<KodeReferensi[]>('cari_kode', { jenis, cari })
}
