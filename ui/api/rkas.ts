// Client of the RKAS commands: the stored plans (list, detail, lock, delete) and the
// takeover of a plan read from an ARKAS PDF (preview, save). Records mirror the back end.
import { invoke } from './jembatan'

export type JenisRkas = 'awal' | 'perubahan'

export interface RingkasanRkas {
  readonly id: number
  readonly sumberDanaId: number
  readonly namaSumberDana: string
  readonly tahun: number
  readonly jenis: JenisRkas
  readonly tahapDokumen: string
  readonly jumlahTahap: number
  readonly tempatDokumen: string | null
  readonly tanggalDokumen: string | null
  readonly namaFile: string
  readonly terkunci: boolean
  readonly jumlahItem: number
  readonly total: number
  readonly totalPerTahap: readonly number[]
  readonly dibuatPada: string
}

export interface PenerimaanRkas {
  readonly kode: string
  readonly uraian: string
  readonly jumlah: number
}

export interface JudulRkas {
  readonly kode: string
  readonly nama: string
  readonly noUrut: number
}

export interface ItemRkas {
  readonly id: number
  readonly noUrut: number
  readonly kodeKegiatan: string
  readonly kodeRekening: string
  readonly namaRekening: string
  readonly uraian: string
  readonly volume: number
  readonly satuan: string
  readonly tarif: number
  readonly jumlah: number
  readonly alokasi: readonly number[]
}

export interface DetailRkas {
  readonly ringkas: RingkasanRkas
  readonly penerimaan: readonly PenerimaanRkas[]
  readonly judul: readonly JudulRkas[]
  readonly item: readonly ItemRkas[]
}

export interface KepalaRkas {
  readonly npsn: string
  readonly namaSekolah: string
  readonly tahun: number
  readonly tahap: string
  readonly jenis: JenisRkas
  readonly tempat: string | null
  readonly tanggal: string | null
}

export interface JudulImpor {
  readonly noUrut: number
  readonly halaman?: number
  readonly kode: string
  readonly nama: string
  readonly jumlah: number
  readonly alokasi: readonly number[]
}

export interface ItemImpor {
  readonly noUrut: number
  readonly halaman?: number
  readonly kodeKegiatan: string
  readonly kodeRekening: string
  readonly uraian: string
  readonly volume: number
  readonly satuan: string
  readonly tarif: number
  readonly jumlah: number
  readonly alokasi: readonly number[]
}

export interface DataRkas {
  readonly sumberDanaId: number
  readonly namaFile: string
  readonly sha256: string
  readonly kepala: KepalaRkas
  readonly penerimaan: readonly PenerimaanRkas[]
  readonly judul: readonly JudulImpor[]
  readonly item: readonly ItemImpor[]
  readonly jumlahTahap: number
}

export interface PratinjauRkas {
  readonly galat: readonly string[]
  readonly peringatan: readonly string[]
  readonly menggantikan: boolean
}

export function pratinjauRkas(data: DataRkas): Promise<PratinjauRkas> {
  return invoke<PratinjauRkas>('pratinjau_rkas', { data })
}

export function simpanRkas(data: DataRkas): Promise<number> {
  return invoke<number>('simpan_rkas', { data })
}

export function daftarRkas(tahun: number): Promise<RingkasanRkas[]> {
  return invoke<RingkasanRkas[]>('daftar_rkas', { tahun })
}

export function detailRkas(id: number): Promise<DetailRkas> {
  return invoke<DetailRkas>('detail_rkas', { id })
}

export function kunciRkas(id: number, kunci: boolean): Promise<null> {
  return invoke<null>('kunci_rkas', { id, kunci })
}

export function hapusRkas(id: number): Promise<null> {
  return invoke<null>('hapus_rkas', { id })
}
