// Client of the settings table (snake_case keys mapped to texts) and of the document
// context that every printed document is built from.
import { invoke } from './jembatan'

export type Pengaturan = Readonly<Record<string, string>>

export function ambilPengaturan(): Promise<Pengaturan> {
  return invoke<Pengaturan>('ambil_pengaturan')
}

/** Saves only the given keys; the back end checks every key before it writes any. */
export function simpanPengaturan(data: Pengaturan): Promise<null> {
  return invoke<null>('simpan_pengaturan', { data })
}

/** The document context of a date; its record belongs to the reports module. */
export function ambilKonteks<T = unknown>(tanggal: string): Promise<T> {
  return invoke<T>('ambil_konteks', { tanggal })
}

/** The letterhead's regional-coordinator line when none is stored; empty without a district. */
export function kopKorwilBawaan(kecamatan: string | null | undefined): string {
  const nama = (kecamatan ?? '').trim()
  return nama === '' ? '' : `KOORDINATOR WILAYAH PENDIDIKAN KECAMATAN ${nama.toUpperCase()}`
}

/** The line documents print: the stored key whenever it exists (even empty), else the default. */
export function kopKorwilBerlaku(pengaturan: Pengaturan, kecamatan: string | null | undefined): string {
  if (Object.prototype.hasOwnProperty.call(pengaturan, 'kop_korwil')) return pengaturan['kop_korwil'] ?? ''
  return kopKorwilBawaan(kecamatan)
}
