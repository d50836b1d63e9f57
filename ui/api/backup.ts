// Backup module: the wrappers of the backup commands, the shell's file dialogs and folder
// opener, and the small text rules the backup page and the restore form share.
//
// A backup is always written as "….lumbira": the back end replaces any other extension.
// The front end applies the same rule to the path the user chose, so that when the name
// changes the page can ask before a file of the new name is replaced (the save dialog only
// asked about the name the user typed).
import { invoke } from './jembatan'

export interface IdentitasBackup {
  readonly format: number
  readonly versiSkema: number
  readonly versiAplikasi: string
  readonly npsn: string | null
  readonly namaSekolah: string | null
  readonly jumlahTransaksi: number
  readonly dibuatPada: string
}

export interface RiwayatBackup {
  readonly id: number
  readonly namaFile: string
  readonly lokasi: string
  readonly ukuranByte: number
  readonly versiSkema: number
  readonly dibuatPada: string
}

export interface InfoBackup {
  readonly adaKode: boolean
  readonly kodeDibuatPada: string | null
  readonly riwayat: readonly RiwayatBackup[]
  readonly hariSejakTerakhir: number | null
}

export interface SaranBackup {
  readonly path: string
  /** The folder of that path, the default backup folder on this computer. */
  readonly folder: string
}

export interface HasilPeriksaBackup {
  readonly isi: IdentitasBackup
  readonly galat: readonly string[]
  readonly peringatan: readonly string[]
}

export const EKSTENSI_BACKUP = 'lumbira'
const SARINGAN = [{ name: 'Backup Lumbira', extensions: [EKSTENSI_BACKUP] }]

export function infoBackup(): Promise<InfoBackup> {
  return invoke<InfoBackup>('info_backup')
}
export function buatKodePemulihan(ganti: boolean): Promise<string> {
  return invoke<string>('buat_kode_pemulihan', { ganti })
}
export function ambilKodePemulihan(): Promise<string> {
  return invoke<string>('ambil_kode_pemulihan')
}
export function buatBackup(tujuan: string | null): Promise<RiwayatBackup> {
  return invoke<RiwayatBackup>('buat_backup', { tujuan })
}
export function periksaBackup(path: string, kode: string): Promise<HasilPeriksaBackup> {
  return invoke<HasilPeriksaBackup>('periksa_backup', { path, kode })
}
export function pulihkanBackup(kode: string): Promise<string> {
  return invoke<string>('pulihkan_backup', { kode })
}
/** Empty books in place of a data file that could not be opened; answers where the old file was kept ('' when none). */
export function mulaiDataKosong(): Promise<string> {
  return invoke<string>('mulai_data_kosong')
}
export function saranBackup(): Promise<SaranBackup> {
  return invoke<SaranBackup>('saran_backup')
}

/** The save dialog at the suggested place; the chosen path, or null when cancelled. */
export async function pilihTujuanBackup(): Promise<string | null> {
  const saran = await saranBackup()
  const jalur = await invoke<unknown>('plugin:dialog|save', {
    options: { title: 'Simpan backup Lumbira', defaultPath: saran.path, filters: SARINGAN },
  })
  return typeof jalur === 'string' && jalur !== '' ? jalur : null
}

/** The open dialog for one backup file; its path, or null when cancelled. */
export async function pilihFileBackup(): Promise<string | null> {
  const jalur = await invoke<unknown>('plugin:dialog|open', {
    options: { title: 'Pilih file backup Lumbira', multiple: false, directory: false, filters: SARINGAN },
  })
  return typeof jalur === 'string' ? jalur : null
}

export function tampilkanDiFolder(path: string): Promise<null> {
  return invoke<null>('plugin:opener|reveal_item_in_dir', { paths: [path] })
}

export function namaFileDariPath(path: string): string {
  return path.slice(Math.max(path.lastIndexOf('\\'), path.lastIndexOf('/')) + 1)
}

/**
 * The path the back end will write for a chosen target: the extension becomes exactly
 * "lumbira" (compared case-sensitively), an existing one replaced, a missing one added.
 */
export function denganEkstensiBackup(path: string): string {
  const awalNama = Math.max(path.lastIndexOf('\\'), path.lastIndexOf('/')) + 1
  const nama = path.slice(awalNama)
  const titik = nama.lastIndexOf('.')
  // A leading dot starts a hidden name, not an extension.
  const dasar = titik > 0 ? nama.slice(0, titik) : nama
  if (titik > 0 && nama.slice(titik + 1) === EKSTENSI_BACKUP) return path
  return `${path.slice(0, awalNama)}${dasar}.${EKSTENSI_BACKUP}`
}

/** "C:" for "c:\\…"; empty for a path without a drive letter. */
export function driveDariPath(path: string): string {
  return /^[A-Za-z]:/.test(path) ? path.slice(0, 2).toUpperCase() : ''
}

/** A typed backup code is complete when 24 letters or digits remain after dropping the rest. */
export function kodeBackupLengkap(kode: string): boolean {
  return kode.replace(/[^A-Za-z0-9]/g, '').length === 24
}

/** The restore form's own extension test: ".lumbira" in any case. */
export function berakhiranLumbira(path: string): boolean {
  return path.toLowerCase().endsWith(`.${EKSTENSI_BACKUP}`)
}
