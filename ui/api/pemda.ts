// Client of the local-government commands: the single row that heads the office's documents.
import { invoke } from './jembatan'

export interface ProfilPemda {
  tingkat: string
  kodeWilayah: string | null
  namaPemda: string
  namaDinas: string
  alamatDinas: string | null
  namaBud: string | null
  alamatBud: string | null
  kotaTtd: string
  logo: string | null
}

export const PILIHAN_TINGKAT: readonly { readonly nilai: string; readonly label: string }[] = [
  { nilai: 'provinsi', label: 'Provinsi' },
  { nilai: 'kabupaten', label: 'Kabupaten' },
  { nilai: 'kota', label: 'Kota' },
]

export function ambilPemda(): Promise<ProfilPemda | null> {
  return invoke<ProfilPemda | null>('ambil_pemda')
}

/** The logo travels apart (`simpanLogoPemda`); a `logo` key here is ignored. */
export function simpanPemda(data: ProfilPemda): Promise<null> {
  return invoke<null>('simpan_pemda', { data })
}

export function simpanLogoPemda(logo: string | null): Promise<null> {
  return invoke<null>('simpan_logo_pemda', { logo })
}
