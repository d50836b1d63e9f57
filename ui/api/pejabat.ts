// Client of the officials commands, with the role tables that the officials tab, the
// setup page and the printed documents share: the display labels, the default job title
// of a first entry, and the two role groups.
import { invoke } from './jembatan'

export type PeranPejabat =
  | 'kepala_sekolah'
  | 'bendahara'
  | 'pengurus_barang'
  | 'ketua_komite'
  | 'kepala_dinas'
  | 'ppk_skpd'
  | 'bendahara_skpd'
  | 'kuasa_bud'

export interface Pejabat {
  readonly id: number
  readonly peran: PeranPejabat
  readonly nama: string
  readonly nip: string | null
  readonly jabatan: string
  readonly berlakuMulai: string
}

/** An official as sent: no id for a new entry, `nip` as digits or left out. */
export interface IsianPejabat {
  readonly id?: number
  readonly peran: PeranPejabat
  readonly nama: string
  readonly nip?: string | null
  readonly jabatan: string
  readonly berlakuMulai: string
}

export const PERAN_SEKOLAH: readonly PeranPejabat[] = ['kepala_sekolah', 'bendahara', 'pengurus_barang', 'ketua_komite']
export const PERAN_DINAS: readonly PeranPejabat[] = ['kepala_dinas', 'ppk_skpd', 'bendahara_skpd', 'kuasa_bud']
export const PERAN_WAJIB: readonly PeranPejabat[] = ['kepala_sekolah', 'bendahara']

export const LABEL_PERAN: Readonly<Record<PeranPejabat, string>> = {
  kepala_sekolah: 'Pimpinan Satuan Pendidikan',
  bendahara: 'Bendahara',
  pengurus_barang: 'Pengurus Barang',
  ketua_komite: 'Ketua Komite',
  kepala_dinas: 'Kepala Dinas (PA)',
  ppk_skpd: 'PPK-SKPD',
  bendahara_skpd: 'Bendahara Pengeluaran SKPD',
  kuasa_bud: 'Kuasa BUD',
}

export const JABATAN_BAWAAN: Readonly<Record<PeranPejabat, string>> = {
  kepala_sekolah: 'Kepala Sekolah',
  bendahara: 'Bendahara BOSP',
  pengurus_barang: 'Pengurus Barang',
  ketua_komite: 'Ketua Komite',
  kepala_dinas: 'Kepala Dinas',
  ppk_skpd: 'PPK-SKPD',
  bendahara_skpd: 'Bendahara Pengeluaran SKPD',
  kuasa_bud: 'Kuasa Bendahara Umum Daerah',
}

/** A role's entries, the latest start first (dates compare as text). */
export function riwayatPeran(daftar: readonly Pejabat[], peran: PeranPejabat): Pejabat[] {
  return daftar
    .filter((p) => p.peran === peran)
    .sort((a, b) => (a.berlakuMulai < b.berlakuMulai ? 1 : a.berlakuMulai > b.berlakuMulai ? -1 : 0))
}

/** The holder in force on a date: the latest entry that starts on or before it. */
export function pejabatBerlaku(daftar: readonly Pejabat[], peran: PeranPejabat, tanggal: string): Pejabat | null {
  return riwayatPeran(daftar, peran).find((p) => p.berlakuMulai <= tanggal) ?? null
}

export function daftarPejabat(): Promise<Pejabat[]> {
  return invoke<Pejabat[]>('daftar_pejabat')
}

export function tambahPejabat(data: IsianPejabat): Promise<number> {
  return invoke<number>('tambah_pejabat', { data })
}

export function ubahPejabat(data: IsianPejabat & { readonly id: number }): Promise<null> {
  return invoke<null>('ubah_pejabat', { data })
}

export function hapusPejabat(id: number): Promise<null> {
  return invoke<null>('hapus_pejabat', { id })
}
