// Cash-book client module: thin wrappers of the cash-book, import and fund-source
// commands and the table of the eight kinds as the pages show them. It keeps no state; the
// back end's balance rule stays the only source of balances.
import { invoke } from './jembatan'

export { cariKode } from './kode'

// ---- Fund sources ----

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

// ---- Kinds ----

export type JenisTransaksi =
  | 'penerimaan_dana'
  | 'belanja'
  | 'tarik_tunai'
  | 'setor_tunai'
  | 'pungut_pajak'
  | 'setor_pajak'
  | 'bunga'
  | 'pengembalian'

export type Kas = 'tunai' | 'bank'
/** How a page's own sums count a row; balances always come from the back end. */
export type ArahTransaksi = 'masuk' | 'keluar' | 'pindah'

export interface InfoJenisTransaksi {
  readonly kunci: JenisTransaksi
  readonly label: string
  /** The cash sides a form offers; none for the two transfers. */
  readonly kas: readonly Kas[]
  readonly arah: ArahTransaksi
}

/** In the order of the kind selector. */
export const jenisTransaksi: readonly InfoJenisTransaksi[] = [
  { kunci: 'penerimaan_dana', label: 'Penerimaan dana (transfer)', kas: ['bank'], arah: 'masuk' },
  { kunci: 'belanja', label: 'Belanja', kas: ['tunai', 'bank'], arah: 'keluar' },
  { kunci: 'tarik_tunai', label: 'Tarik tunai (bank → kas)', kas: [], arah: 'pindah' },
  { kunci: 'setor_tunai', label: 'Setor tunai (kas → bank)', kas: [], arah: 'pindah' },
  { kunci: 'pungut_pajak', label: 'Pungut pajak', kas: ['tunai', 'bank'], arah: 'masuk' },
  { kunci: 'setor_pajak', label: 'Setor pajak', kas: ['tunai', 'bank'], arah: 'keluar' },
  { kunci: 'bunga', label: 'Bunga / jasa giro', kas: ['bank'], arah: 'masuk' },
  { kunci: 'pengembalian', label: 'Pengembalian dana', kas: ['tunai', 'bank'], arah: 'keluar' },
]

export const JENIS_PAJAK = ['PPN', 'PPh 21', 'PPh 22', 'PPh 23', 'PPh 4(2)', 'Pajak Daerah'] as const

// ---- Books ----

/** One stored ARKAS source line of an imported row. */
export interface BarisArkas {
  readonly urutan: number
  readonly uraian: string
  readonly nominal: number
  readonly kodeKegiatan: string | null
  readonly kodeRekening: string | null
}

/** One row of a computed book: the stored row, its change and the running balances after it. */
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

export interface BukuKas {
  readonly saldoAwalTunai: number
  readonly saldoAwalBank: number
  readonly baris: readonly BarisBuku[]
  readonly saldoAkhirTunai: number
  readonly saldoAkhirBank: number
}

export function bukuBulan(sumberDanaId: number, tahun: number, bulan: number): Promise<BukuKas> {
  return invoke<BukuKas>('buku_bulan', { sumberDanaId, tahun, bulan })
}

export function bukuPeriode(sumberDanaId: number, mulai: string, selesai: string): Promise<BukuKas> {
  return invoke<BukuKas>('buku_periode', { sumberDanaId, mulai, selesai })
}

// ---- Entry, reading and cancellation ----

/** The entry form's record: no id creates a row, an id edits it. */
export interface IsianTransaksi {
  readonly id?: number | null
  readonly sumberDanaId: number
  readonly tanggal: string
  readonly jenis: string
  readonly kas?: string | null
  readonly nominal: number
  readonly noBukti?: string | null
  readonly uraian: string
  readonly kodeKegiatan?: string | null
  readonly namaKegiatan?: string | null
  readonly kodeRekening?: string | null
  readonly namaRekening?: string | null
  readonly jenisPajak?: string | null
}

/** One row with its fund year and source lines, as the SPJ pages start from it. */
export interface DetailTransaksi
  extends Pick<
    BarisBuku,
    | 'id'
    | 'tanggal'
    | 'jenis'
    | 'kas'
    | 'nominal'
    | 'noBukti'
    | 'uraian'
    | 'kodeKegiatan'
    | 'namaKegiatan'
    | 'kodeRekening'
    | 'namaRekening'
    | 'asal'
    | 'dibatalkanPada'
    | 'adaSpj'
    | 'barisArkas'
  > {
  readonly sumberDanaId: number
  /** The year of the row's fund source. */
  readonly tahun: number
}

/** An active tax row linked to a spending row. */
export interface PajakTerkait {
  readonly id: number
  readonly tanggal: string
  readonly jenis: string
  readonly jenisPajak: string | null
  readonly nominal: number
  readonly uraian: string
}

/** Answers the id of the created or edited row. */
export function simpanTransaksi(data: IsianTransaksi): Promise<number> {
  return invoke<number>('simpan_transaksi', { data })
}

export function ambilTransaksi(id: number): Promise<DetailTransaksi> {
  return invoke<DetailTransaksi>('ambil_transaksi', { id })
}

export function batalkanTransaksi(id: number, alasan: string): Promise<null> {
  return invoke<null>('batalkan_transaksi', { id, alasan })
}

export function pajakTerkait(transaksiId: number): Promise<PajakTerkait[]> {
  return invoke<PajakTerkait[]>('pajak_terkait', { transaksiId })
}

// ---- ARKAS import ----

export interface Saldo {
  readonly bank: number
  readonly tunai: number
}

export interface KepalaBku {
  readonly npsn: string
  readonly namaSekolah: string
  readonly sumberDana: string
  readonly bulan: number
  readonly tahun: number
}

/** One source line of the file behind a proposed transaction. */
export interface BarisAsli {
  readonly urutan: number
  readonly uraian: string
  readonly nominal: number
  readonly kodeKegiatan?: string | null
  readonly kodeRekening?: string | null
  readonly halaman: number
}

/** A proposed cash-book row; tax rows name their spending row by its `kunci`. */
export interface UsulanTransaksi {
  readonly kunci: string
  readonly tanggal: string
  readonly jenis: string
  readonly kas?: string | null
  readonly nominal: number
  readonly noBukti?: string | null
  readonly uraian: string
  readonly kodeKegiatan?: string | null
  readonly kodeRekening?: string | null
  readonly jenisPajak?: string | null
  readonly indukKunci?: string | null
  readonly baris: readonly BarisAsli[]
}

/** One month's BKU file as read in the front end. */
export interface DataImpor {
  readonly sumberDanaId: number
  readonly namaFile: string
  readonly sha256: string
  readonly kepala: KepalaBku
  readonly jumlahBaris: number
  readonly saldoAwal: Saldo
  readonly saldoAkhir: Saldo
  readonly transaksi: readonly UsulanTransaksi[]
  readonly isiSaldoAwalTahun?: boolean
}

export interface PratinjauImpor {
  readonly galat: readonly string[]
  readonly peringatan: readonly string[]
  readonly saldoAwalDb: Saldo
  readonly bolehIsiSaldoAwalTahun: boolean
}

export interface ImporBatch {
  readonly id: number
  readonly tahun: number
  readonly bulan: number
  readonly namaFile: string
  readonly jumlahBaris: number
  readonly jumlahTransaksi: number
  readonly saldoAkhirBank: number
  readonly saldoAkhirTunai: number
  readonly dibuatPada: string
  readonly dibatalkanPada: string | null
  readonly alasanBatal: string | null
}

export function pratinjauImpor(data: DataImpor): Promise<PratinjauImpor> {
  return invoke<PratinjauImpor>('pratinjau_impor', { data })
}

/** Answers the id of the new batch. */
export function simpanImpor(data: DataImpor): Promise<number> {
  return invoke<number>('simpan_impor', { data })
}

export function daftarImpor(sumberDanaId: number): Promise<ImporBatch[]> {
  return invoke<ImporBatch[]>('daftar_impor', { sumberDanaId })
}

export function batalkanImpor(id: number, alasan: string): Promise<null> {
  return invoke<null>('batalkan_impor', { id, alasan })
}
