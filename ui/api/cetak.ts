// Client of the print log and of the shell's print command, and the wire form of the document context that the print
// context is built from (the context itself is fetched through the settings client).
import { diJendelaDesktop, invoke } from './jembatan'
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

/** What the desktop shell answers once its print dialog is closed. */
export interface HasilCetakJendela {
  /** True only when the dialog was accepted and the job handed to the printer. */
  readonly dicetak: boolean
}

/** True inside the desktop window: documents are printed by its shell, not by a frame. */
export function dicetakJendela(): boolean {
  return diJendelaDesktop()
}

/**
 * Hands the document to the desktop shell, which lays it out with Chromium and prints it
 * through the system's print dialog; `kertas` is the dialog's paper (and the paper of a
 * document whose @page rule names none). Refused outside the desktop shell.
 */
export function cetakDiJendela(html: string, kertas: 'A4' | 'F4'): Promise<HasilCetakJendela> {
  return invoke<HasilCetakJendela>('plugin:cetak|dokumen', { html, kertas })
}
