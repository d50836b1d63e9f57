// Client of the employees commands. Employees are switched inactive, never deleted.
import { invoke } from './jembatan'

export interface Pegawai {
  id?: number | null
  nama: string
  nip: string | null
  jabatan: string | null
  golongan: string | null
  npwp: string | null
  bank: string | null
  noRekening: string | null
  aktif: boolean
  kelompokHonor: string | null
}

export function daftarPegawai(cari: string, termasukNonaktif: boolean): Promise<Pegawai[]> {
  return invoke<Pegawai[]>('daftar_pegawai', { cari, termasukNonaktif })
}

/** Without an id a new employee; with one, that employee. Answers the saved id. */
export function simpanPegawai(data: Pegawai): Promise<number> {
  return invoke<number>('simpan_pegawai', { data })
}

export function aturAktifPegawai(id: number, aktif: boolean): Promise<null> {
  return invoke<null>('atur_aktif_pegawai', { id, aktif })
}
