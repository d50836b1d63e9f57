// Client of the settings table: snake_case keys mapped to texts.
import { invoke } from './jembatan'

export type Pengaturan = Readonly<Record<string, string>>

export function ambilPengaturan(): Promise<Pengaturan> {
  return invoke<Pengaturan>('ambil_pengaturan')
}

/** Saves only the given keys; the back end checks every key before it writes any. */
export function simpanPengaturan(data: Pengaturan): Promise<null> {
  return invoke<null>('simpan_pengaturan', { data })
}
