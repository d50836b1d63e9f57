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

/** One ARKAS source line of an imported cash-book row. */
export interface BarisArkas {
  readonly urutan: number
  readonly uraian: string
  readonly nominal: number
  readonly kodeKegiatan: string | null
  readonly kodeRekening: string | null
}

/** One row of the computed cash book, cancelled rows included, with its running balances. */
export interface BarisBuku {
  readonly id: number
  readonly tanggal: string
  readonly jenis: string
  readonly kas: string | null
  readonly nominal: number
  readonly noBukti: string | null
  readonly uraian: string
  readonly kodeKegiatan: string | null
  readonly namaKegiatan: string | null
  readonly kodeRekening: string | null
  readonly namaRekening: string | null
  readonly jenisPajak: string | null
  readonly asal: string
  readonly dibatalkanPada: string | null
  readonly alasanBatal: string | null
  readonly adaSpj: boolean
  readonly indukId: number | null
  readonly barisArkas: readonly BarisArkas[]
  readonly ubahTunai: number
  readonly ubahBank: number
  readonly saldoTunai: number
  readonly saldoBank: number
}

/** The cash book of one fund source over a month or a date range; no balance is stored. */
export interface BukuKas {
  readonly saldoAwalTunai: number
  readonly saldoAwalBank: number
  readonly baris: readonly BarisBuku[]
  readonly saldoAkhirTunai: number
  readonly saldoAkhirBank: number
}

export function bukuPeriode(sumberDanaId: number, mulai: string, selesai: string): Promise<BukuKas> {
  return invoke<BukuKas>('buku_periode', { sumberDanaId, mulai, selesai })
}
