// Client of the shell's updater: the check, the download-and-install with its progress
// channel, and the restart. The shell verifies the package's signature before it installs
// anything; the page only reports what happens.
import { invoke, Saluran, tutupSumberDaya } from './jembatan'

export const PESAN_GAGAL_PERIKSA =
  'Tidak bisa memeriksa pembaruan. Periksa koneksi internet, lalu coba lagi.'
export const BATAS_WAKTU_PERIKSA_MS = 30000

/** The release handle the shell's updater makes from the check's answer. */
export interface PeganganPembaruan {
  readonly rid: number
  readonly available?: boolean
  readonly currentVersion: string
  readonly version: string
  readonly date?: string | null
  readonly body?: string | null
  readonly rawJson?: unknown
}

export interface InfoPembaruan {
  readonly versi: string
  readonly tanggal?: string
  readonly catatan?: string
  readonly update: PeganganPembaruan
}

export type PeristiwaUnduh =
  | { event: 'Started'; data: { contentLength?: number | null } }
  | { event: 'Progress'; data: { chunkLength: number } }
  | { event: 'Finished'; data?: unknown }

export function cekPembaruan(timeout: number): Promise<PeganganPembaruan | null> {
  return invoke<PeganganPembaruan | null>('plugin:updater|check', { timeout })
}

export function unduhDanPasang(rid: number, saluran: Saluran<PeristiwaUnduh>): Promise<null> {
  return invoke<null>('plugin:updater|download_and_install', { rid, saluran: saluran.id })
}

/** Downloads only; answers the resource of the downloaded bytes. No page uses it. */
export function unduh(rid: number, saluran: Saluran<PeristiwaUnduh>): Promise<number> {
  return invoke<number>('plugin:updater|download', { rid, saluran: saluran.id })
}

/** Installs bytes fetched by `unduh`. No page uses it. */
export function pasang(updateRid: number, bytesRid: number): Promise<null> {
  return invoke<null>('plugin:updater|install', { updateRid, bytesRid })
}

/** Releases a release handle. No page uses it: closing the dialog simply forgets it. */
export function tutupPegangan(pegangan: PeganganPembaruan): Promise<null> {
  return tutupSumberDaya(pegangan.rid)
}

export function mulaiUlang(): Promise<null> {
  return invoke<null>('plugin:process|restart')
}

/** null when nothing newer exists; every failure becomes the one connection message. */
export async function periksaPembaruan(): Promise<InfoPembaruan | null> {
  let pegangan: PeganganPembaruan | null
  try {
    pegangan = await cekPembaruan(BATAS_WAKTU_PERIKSA_MS)
  } catch {
    throw new Error(PESAN_GAGAL_PERIKSA)
  }
  if (pegangan === null || pegangan === undefined) return null
  const info: { -readonly [K in keyof InfoPembaruan]: InfoPembaruan[K] } = {
    versi: pegangan.version,
    update: pegangan,
  }
  if (pegangan.date !== null && pegangan.date !== undefined) info.tanggal = pegangan.date
  if (pegangan.body !== null && pegangan.body !== undefined) info.catatan = pegangan.body
  return info
}

/** Turns the channel's messages into whole percents (null while the size is unknown). */
export function pengukurKemajuan(lapor: (persen: number | null) => void) {
  let total = 0
  let diterima = 0
  return (pesan: PeristiwaUnduh) => {
    switch (pesan.event) {
      case 'Started':
        total = pesan.data?.contentLength ?? 0
        break
      case 'Progress':
        diterima += pesan.data.chunkLength
        lapor(total !== 0 ? Math.min(100, Math.round((diterima / total) * 100)) : null)
        break
      case 'Finished':
        lapor(100)
        break
    }
  }
}

export type TahapPasang = 'pasang' | 'mulai-ulang'

/** Thrown by pasangPembaruan so the dialog can tell an install failure from a restart one. */
export class GagalPasang extends Error {
  constructor(
    readonly tahap: TahapPasang,
    readonly sebab: unknown,
  ) {
    super(typeof sebab === 'string' ? sebab : sebab instanceof Error ? sebab.message : String(sebab))
  }
}

/** Downloads and installs, then restarts the program. */
export async function pasangPembaruan(
  info: InfoPembaruan,
  lapor: (persen: number | null) => void,
): Promise<void> {
  const saluran = new Saluran<PeristiwaUnduh>(pengukurKemajuan(lapor))
  try {
    await unduhDanPasang(info.update.rid, saluran)
  } catch (e) {
    throw new GagalPasang('pasang', e)
  } finally {
    saluran.tutup()
  }
  try {
    await mulaiUlang()
  } catch (e) {
    throw new GagalPasang('mulai-ulang', e)
  }
}
