// Client of the providers commands. Providers are switched inactive, never deleted.
import { invoke } from './jembatan'

export interface Penyedia {
  id?: number | null
  nama: string
  pemilik: string | null
  jabatanPemilik: string | null
  alamat: string | null
  telepon: string | null
  npwp: string | null
  pkp: boolean
  bank: string | null
  noRekening: string | null
  aktif: boolean
}

export function daftarPenyedia(cari: string, termasukNonaktif: boolean): Promise<Penyedia[]> {
  return invoke<Penyedia[]>('daftar_penyedia', { cari, termasukNonaktif })
}

export function simpanPenyedia(data: Penyedia): Promise<number> {
  return invoke<number>('simpan_penyedia', { data })
}

export function aturAktifPenyedia(id: number, aktif: boolean): Promise<null> {
  return invoke<null>('atur_aktif_penyedia', { id, aktif })
}

/**
 * A 15-digit NPWP in its printed form 12.345.678.9-012.345; any other value as stored
 * (the 16-digit form has no agreed grouping), absent as empty.
 */
export function npwpTampil(npwp: string | null | undefined): string {
  if (!npwp) return ''
  if (npwp.length !== 15) return npwp
  const p = (a: number, b: number) => npwp.slice(a, b)
  return `${p(0, 2)}.${p(2, 5)}.${p(5, 8)}.${p(8, 9)}-${p(9, 12)}.${p(12, 15)}`
}
