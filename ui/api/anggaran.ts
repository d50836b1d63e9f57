// Client of the fund-source commands and of the period book that the budget page reads
// for its realisation figures. The cash-book pages share these calls.
import { invoke } from './jembatan'

export type JenisDana = 'bos' | 'bop_paud' | 'bop_kesetaraan' | 'lainnya'
export type SkemaDana = 'reguler' | 'kinerja' | 'afirmasi' | 'lainnya'

export interface SumberDana {
  readonly id?: number | null
  readonly tahun: number
  readonly nama: string
  readonly jenis: string
  readonly skema: string
  readonly pagu: number | null
  readonly saldoAwalTunai: number
  readonly saldoAwalBank: number
  readonly aktif: boolean
}

export const labelJenisDana: Readonly<Record<JenisDana, string>> = {
  bos: 'BOS',
  bop_paud: 'BOP PAUD',
  bop_kesetaraan: 'BOP Kesetaraan',
  lainnya: 'Lainnya',
}

export const labelSkema: Readonly<Record<SkemaDana, string>> = {
  reguler: 'Reguler',
  kinerja: 'Kinerja',
  afirmasi: 'Afirmasi',
  lainnya: 'Lainnya',
}

export function daftarSumberDana(tahun: number): Promise<SumberDana[]> {
  return invoke<SumberDana[]>('daftar_sumber_dana', { tahun })
}

export function simpanSumberDana(data: SumberDana): Promise<number> {
  return invoke<number>('simpan_sumber_dana', { data })
}

/** One row of the cash book as the realisation figures read it. */
export interface BarisBuku {
  readonly id?: number
  readonly tanggal: string
  readonly jenis: string
  readonly nominal: number
  readonly noBukti?: string | null
  readonly uraian: string
  readonly kodeKegiatan?: string | null
  readonly namaKegiatan?: string | null
  readonly kodeRekening?: string | null
  readonly namaRekening?: string | null
  readonly dibatalkanPada?: string | null
  readonly [kunci: string]: unknown
}

export interface BukuKas {
  readonly saldoAwalTunai: number
  readonly saldoAwalBank: number
  readonly baris: readonly BarisBuku[]
  readonly [kunci: string]: unknown
}

export function bukuPeriode(sumberDanaId: number, mulai: string, selesai: string): Promise<BukuKas> {
  return invoke<BukuKas>('buku_periode', { sumberDanaId, mulai, selesai })
}
