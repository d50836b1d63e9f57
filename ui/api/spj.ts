// Client of the SPJ commands: the accountability record of one spending transaction as it
// crosses the bridge, and the numbering patterns of its letters. Optional values come back
// as null; a record sent may leave them out.
import { invoke } from './jembatan'

export type JenisPengadaan = 'barang' | 'jasa' | 'konstruksi'

export interface ItemSPJ {
  nama: string
  spesifikasi?: string | null
  /** Quantity ×100: 2,5 → 250. */
  volumeX100: number
  satuan: string
  hargaSatuan: number
  merk?: string | null
  kodeBarang?: string | null
  keterangan?: string | null
}

export interface PajakSPJ {
  jenis: string
  /** Rate in percent ×100: 11% → 1100. */
  tarifX100?: number | null
  nominal: number
  ntpn?: string | null
  kodeBilling?: string | null
  tanggalSetor?: string | null
}

export interface BiayaLainSPJ {
  uraian: string
  nominal: number
}

export interface PemeriksaSPJ {
  nama: string
  nip?: string | null
  jabatan?: string | null
}

export interface PesertaPerjalanan {
  nama: string
  nip?: string | null
  pangkatGol?: string | null
  jabatan?: string | null
  biaya: number
}

export interface PerjalananSPJ {
  maksud: string
  alatAngkut: string
  tempatBerangkat: string
  tempatTujuan: string
  tglBerangkat: string
  tglKembali: string
  noSuratTugas?: string | null
  noSppd?: string | null
  keterangan?: string | null
  peserta: PesertaPerjalanan[]
}

export interface TagihanSPJ {
  jenis: 'listrik' | 'internet' | string
  idPelanggan: string
  tarifDaya?: string | null
  /** Billing month, YYYY-MM. */
  periode: string
  standAwal?: number | null
  standAkhir?: number | null
  nominalTagihan: number
  biayaAdmin: number
  noRef?: string | null
}

export interface PelaksanaKegiatan {
  nama: string
  nip?: string | null
  jabatan?: string | null
  volumeX100: number
  satuan: string
  tarif: number
  pph21: number
}

export interface KegiatanSPJ {
  judul: string
  pelaksana: PelaksanaKegiatan[]
}

export interface DataSPJ {
  transaksiId: number
  jenisPengadaan: JenisPengadaan | string
  viaSiplah: boolean
  metode?: string | null
  penyediaId?: number | null
  hargaTermasukPpn: boolean
  lokasiPekerjaan?: string | null
  jangkaWaktuHari?: number | null
  latarBelakang?: string | null
  catatan?: string | null
  penerimaNama?: string | null
  penerimaNip?: string | null
  penerimaJabatan?: string | null
  tglPerencanaan?: string | null
  tglPesanan?: string | null
  tglBalasan?: string | null
  tglSpk?: string | null
  tglPemeriksaan?: string | null
  tglSerahTerima?: string | null
  tglFaktur?: string | null
  tglBayar?: string | null
  noPerencanaan?: string | null
  noPesanan?: string | null
  noBalasan?: string | null
  noBapp?: string | null
  noFaktur?: string | null
  noKuitansi?: string | null
  noBkp?: string | null
  noSpk?: string | null
  noHasilPemeriksaan?: string | null
  noBast?: string | null
  items: ItemSPJ[]
  pajak: PajakSPJ[]
  biayaLain: BiayaLainSPJ[]
  pemeriksa: PemeriksaSPJ[]
  perjalanan?: PerjalananSPJ | null
  tagihan?: TagihanSPJ[]
  kegiatan?: KegiatanSPJ | null
}

/** The latest reading of a bill customer, to start the next bill from. */
export interface PelangganTerakhir {
  readonly idPelanggan: string
  readonly tarifDaya: string | null
  readonly periode: string
  readonly standAkhir: number | null
}

export type JenisDokumen =
  | 'perencanaan' | 'pesanan' | 'balasan' | 'faktur' | 'bapp'
  | 'bast' | 'kuitansi' | 'bkp' | 'spk' | 'hasil_pemeriksaan'

export interface PolaNomor {
  jenisDokumen: JenisDokumen | string
  /** Empty: the kind has no pattern. */
  pola: string
  nomorTerakhir: number
}

/** Saves the SPJ; the answer is the record with the document numbers the save filled in. */
export function simpanSpj(data: DataSPJ): Promise<DataSPJ> {
  return invoke<DataSPJ>('simpan_spj', { data })
}

/** The SPJ of a transaction, or null when it has none yet. */
export function ambilSpj(transaksiId: number): Promise<DataSPJ | null> {
  return invoke<DataSPJ | null>('ambil_spj', { transaksiId })
}

export function pelangganTerakhir(jenis: 'listrik' | 'internet'): Promise<PelangganTerakhir | null> {
  return invoke<PelangganTerakhir | null>('pelanggan_terakhir', { jenis })
}

export function daftarPolaNomor(tahun: number): Promise<PolaNomor[]> {
  return invoke<PolaNomor[]>('daftar_pola_nomor', { tahun })
}

export function simpanPolaNomor(tahun: number, data: PolaNomor[]): Promise<null> {
  return invoke<null>('simpan_pola_nomor', { tahun, data })
}

/** The bill kind a spending row pays by its activity code: electricity, internet or none. */
export function jenisTagihanDariKegiatan(kode: string | null | undefined): 'listrik' | 'internet' | undefined {
  const k = (kode ?? '').trim().replace(/\.+$/, '')
  if (k === '06.07.01') return 'listrik'
  if (k === '06.07.05') return 'internet'
  return undefined
}

// ---- Kinds and labels the SPJ pages show ----

export const labelJenisPengadaan: Readonly<Record<JenisPengadaan, string>> = {
  barang: 'Pengadaan barang',
  jasa: 'Jasa',
  konstruksi: 'Konstruksi / pekerjaan fisik',
}

export const jenisPajakSpj = ['PPN', 'PPh 21', 'PPh 22', 'PPh 23', 'PPh 4(2)', 'Pajak Daerah'] as const

export const labelDokumen: Readonly<Record<JenisDokumen, string>> = {
  perencanaan: 'Dokumen Perencanaan',
  pesanan: 'Surat Pesanan',
  balasan: 'Surat Balasan Penyedia',
  faktur: 'Faktur / Nota',
  bapp: 'BA Pemeriksaan & Penerimaan',
  bast: 'BA Serah Terima',
  kuitansi: 'Kuitansi',
  bkp: 'Bukti Kas Pengeluaran',
  spk: 'Surat Perintah Kerja (SPK)',
  hasil_pemeriksaan: 'BA Hasil Pemeriksaan Pekerjaan',
}

export type KunciNomorSpj =
  | 'noPerencanaan' | 'noPesanan' | 'noBalasan' | 'noFaktur' | 'noBapp'
  | 'noBast' | 'noKuitansi' | 'noBkp' | 'noSpk' | 'noHasilPemeriksaan'

export const kolomNomor: Readonly<Record<JenisDokumen, KunciNomorSpj>> = {
  perencanaan: 'noPerencanaan',
  pesanan: 'noPesanan',
  balasan: 'noBalasan',
  faktur: 'noFaktur',
  bapp: 'noBapp',
  bast: 'noBast',
  kuitansi: 'noKuitansi',
  bkp: 'noBkp',
  spk: 'noSpk',
  hasil_pemeriksaan: 'noHasilPemeriksaan',
}

/** The documents a SIPLah partner issues itself. */
export const dokumenTerbitanSiplah: readonly JenisDokumen[] = ['pesanan', 'faktur', 'kuitansi', 'bast']

export type BentukSpj = Pick<DataSPJ, 'jenisPengadaan' | 'viaSiplah' | 'perjalanan' | 'tagihan' | 'kegiatan'>

/**
 * A trip or a bill: the SPJ pays for travel or a utility whatever its procurement kind
 * says, and files its own papers instead of a purchase's. The back end decides the same.
 */
export function perjalananAtauTagihan(spj: { readonly perjalanan?: unknown; readonly tagihan?: readonly unknown[] | null }): boolean {
  return !!spj.perjalanan || (spj.tagihan?.length ?? 0) > 0
}

/** The document dates of an SPJ, by the key its form and its print record use. */
export type KunciTanggalSpj = 'perencanaan' | 'pesanan' | 'balasan' | 'spk' | 'pemeriksaan' | 'serahTerima' | 'faktur' | 'bayar'

/**
 * The date each numbered letter is dated on, and numbered by (its month and year's
 * register); the back end numbers by the same table (tests/data/dokumen-bernomor.json).
 */
export const tanggalNomor: Readonly<Record<JenisDokumen, KunciTanggalSpj>> = {
  perencanaan: 'perencanaan',
  pesanan: 'pesanan',
  balasan: 'balasan',
  faktur: 'faktur',
  bapp: 'pemeriksaan',
  bast: 'serahTerima',
  kuitansi: 'bayar',
  bkp: 'bayar',
  spk: 'spk',
  hasil_pemeriksaan: 'pemeriksaan',
}

/**
 * The document kinds the back end numbers for an SPJ, in print order: the numbered letters
 * it files (those of its bundle, `dokumenSpj`, and a service's voucher, printed from Cetak
 * Laporan; an activity prints only its honorarium papers), so no letter it never prints
 * takes a number from the register.
 */
export function jenisDokumenBernomor(spj: BentukSpj): JenisDokumen[] {
  if (spj.kegiatan) return []
  if (spj.viaSiplah) return ['perencanaan', 'bkp']
  if (perjalananAtauTagihan(spj) || spj.jenisPengadaan === 'jasa') return ['kuitansi', 'bkp']
  if (spj.jenisPengadaan === 'barang') return ['perencanaan', 'pesanan', 'balasan', 'faktur', 'bapp', 'bast', 'kuitansi', 'bkp']
  return ['perencanaan', 'spk', 'hasil_pemeriksaan', 'bast', 'kuitansi', 'bkp']
}

/** The number fields the SPJ form shows. */
export function nomorDokumenDitampilkan(spj: BentukSpj): JenisDokumen[] {
  return spj.viaSiplah && !spj.kegiatan ? ['perencanaan', 'pesanan', 'faktur', 'kuitansi', 'bast', 'bkp'] : jenisDokumenBernomor(spj)
}
