// Client of the print log and of the shell's paper setting, and the wire form of the document context that the print
// context is built from (the context itself is fetched through the settings client).
import { invoke } from './jembatan'
import type { ProfilPemda } from './pemda'
import type { Pejabat } from './pejabat'
import type { Pengaturan } from './pengaturan'
import type { ProfilSekolah } from './sekolah'

/** One printed template: the stable template id, its title and the period or object label. */
export interface CatatCetak {
  readonly templateId: string
  readonly judul: string
  readonly periode: string
  readonly sumberDanaId?: number | null
}

export interface RiwayatCetak {
  readonly templateId: string
  readonly judul: string
  readonly periode: string
  readonly dicetakPada: string
}

/** The school, the local government, the officials in office on the date, every setting. */
export interface KonteksDokumen {
  readonly sekolah: ProfilSekolah
  readonly pemda: ProfilPemda
  readonly pejabat: readonly Pejabat[]
  readonly pengaturan: Pengaturan
}

/** All entries are logged or none. */
export function simpanCatatCetak(data: readonly CatatCetak[]): Promise<null> {
  return invoke<null>('catat_cetak', { data })
}

/** The latest rows, newest first; the back end clamps the limit to 1..200. */
export function ambilRiwayatCetak(batas: number): Promise<RiwayatCetak[]> {
  return invoke<RiwayatCetak[]>('riwayat_cetak_terbaru', { batas })
}

/** The paper of the next print as the desktop shell takes it; margins in millimetres. */
export interface KertasCetak {
  readonly kertas: 'A4' | 'F4'
  readonly mendatar: boolean
  /** Top, right, bottom, left. */
  readonly tepi?: readonly [number, number, number, number]
}

/** Refused outside the desktop shell, which alone prints through a web view. */
export function aturKertasCetak(k: KertasCetak): Promise<null> {
  return invoke<null>('plugin:cetak|kertas', { ...k })
}
