// Printing the documents of an SPJ: each document carries its own date (the order letter
// its order date, the receipt its payment date, …), and is signed by the officials in
// office on that date, so each distinct date gets its own print context, loaded once.
import { tanggalNomor, type JenisDokumen } from '../../api/spj'
import type { MuatKonteks } from '../muatKonteks'
import { bagianDokumen, bungkusDokumen, konteksHalaman } from '../mesin'
import type { DaftarHonor, KuitansiHonor } from '../honor'
import type { KunciTanggalDok, TransaksiSPJ } from '../transaksiSpj'
import { tanggalDokumen } from '../blokSpj'
import { ambilTemplat, type EntriBundel } from './index'

/** The template that prints each numbered letter. */
export const TEMPLAT_NOMOR: Readonly<Record<string, JenisDokumen>> = {
  'spj.dokumen-perencanaan': 'perencanaan',
  'spj.surat-pesanan': 'pesanan',
  'spj.surat-balasan': 'balasan',
  'spj.faktur': 'faktur',
  'spj.ba-pemeriksaan-penerimaan': 'bapp',
  'spj.ba-serah-terima': 'bast',
  'spj.kuitansi': 'kuitansi',
  'spj.bukti-kas-pengeluaran': 'bkp',
  'spj.spk': 'spk',
  'spj.hasil-pemeriksaan': 'hasil_pemeriksaan',
}

// A letter is dated on the date that numbers it; the lists of a payment on the payment.
const JENIS_TANGGAL: Readonly<Record<string, KunciTanggalDok>> = {
  ...Object.fromEntries(Object.entries(TEMPLAT_NOMOR).map(([id, jenis]) => [id, tanggalNomor[jenis]])),
  'spj.daftar-upah': 'bayar',
  'spj.daftar-rincian-kuitansi': 'bayar',
  'spj.rincian-tugas': 'bayar',
  'spj.rincian-tagihan': 'bayar',
}

/** An entry that may carry the date it is signed on, as a decree its decree date. */
export type EntriBertanggal = EntriBundel & { readonly tanggal?: string }

/** The date a document of an SPJ is dated and signed on. */
export function tanggalTemplatSpj(id: string, data: unknown): string {
  if (id === 'spj.kuitansi-honor' || id === 'spj.daftar-honor') return (data as KuitansiHonor | DaftarHonor).tanggal
  const spj = data as TransaksiSPJ
  if (id === 'spj.surat-tugas' || id === 'spj.sppd') return spj.perjalanan?.tglBerangkat ?? spj.tanggal
  const jenis = JENIS_TANGGAL[id]
  return jenis ? tanggalDokumen(spj, jenis) : spj.tanggal
}

/**
 * The date printed on a document, which its signers must have been in office on: its own
 * date (an SPJ document's document date, else the transaction date; a report's signing
 * date, as a plan's document date), else `cadangan`, the last day of a report's period.
 */
export function tanggalCetak(e: EntriBertanggal, cadangan: string): string {
  if (e.tanggal) return e.tanggal
  if (e.id.startsWith('spj.')) return tanggalTemplatSpj(e.id, e.data)
  const ttd = (e.data as { tanggalTtd?: unknown } | null)?.tanggalTtd
  return typeof ttd === 'string' && ttd ? ttd : cadangan
}

/**
 * Every entry rendered with the context of its printed date (`tanggalCetak`, a report
 * without a date of its own on `cadangan`), into one document. Each section carries the
 * mark of its own context (a sample page among real ones is marked); the paper is that of
 * the first real context. An error of any template stops it all, with the template's message.
 */
export async function renderBundelBertanggal(
  muat: MuatKonteks,
  entri: readonly EntriBertanggal[],
  judul = 'Bundel SPJ',
  cadangan = '',
): Promise<string> {
  if (entri.length === 0) throw new Error('Tidak ada dokumen yang dipilih.')
  const konteks = await Promise.all(entri.map((x) => muat(tanggalCetak(x, cadangan))))
  const bagian = entri.map((x, i) => bagianDokumen(ambilTemplat(x.id), konteks[i]!, x.data))
  return bungkusDokumen(konteksHalaman(konteks), bagian, judul)
}

/** The documents of one SPJ titled after its receipt number and description, each on its own date. */
export function renderSpjBertanggal(muat: MuatKonteks, spj: TransaksiSPJ, ids: readonly string[]): Promise<string> {
  return renderBundelBertanggal(
    muat,
    ids.map((id) => ({ id, data: spj })),
    `SPJ ${spj.noBukti} - ${spj.uraian}`,
  )
}
