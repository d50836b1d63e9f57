// The Transaksi page's own reckoning: the month's incoming and outgoing sums, the display
// signs, the entry form and its checks, and the record the form sends. Balances are never
// computed here: they come from the back end's book.
import type { KodeReferensi } from '../../api/kode'
import { kodeBertitikSah, kodeTampil, normalkanKode } from '../../api/kode'
import { formatRibuan } from '../../format/angka'
import { tanggalIso } from '../../format/tanggal'
import {
  jenisTransaksi,
  type BarisBuku,
  type BukuKas,
  type InfoJenisTransaksi,
  type IsianTransaksi,
  type Kas,
} from '../../api/transaksi'
import { bulanQuery } from '../../komponen/alamat'

export const PESAN = {
  tanggalWajib: 'Tanggal wajib diisi',
  nominal: 'Nominal harus lebih dari 0',
  uraianWajib: 'Uraian wajib diisi',
  kodeKegiatan: 'Angka dipisah titik, mis. 07.12.01.',
  kodeRekening: 'Angka dipisah titik, mis. 5.1.02.01.01.0024',
  namaKegiatan: 'Kode baru: isi nama kegiatan',
  namaRekening: 'Kode baru: isi nama rekening',
  jenisPajak: 'Pilih jenis pajaknya',
} as const

export function infoJenis(jenis: string): InfoJenisTransaksi | undefined {
  return jenisTransaksi.find((j) => j.kunci === jenis)
}

/** Kinds whose rows carry activity and account codes. */
export const berkode = (jenis: string) => jenis === 'belanja' || jenis === 'pengembalian'
export const kenaPajak = (jenis: string) => jenis === 'pungut_pajak' || jenis === 'setor_pajak'

/** The month a route query asks for, else the current calendar month. */
export function bulanDariQuery(q: unknown, sekarang: Date = new Date()): number {
  return bulanQuery(q) ?? sekarang.getMonth() + 1
}

export function ringkasanBulan(buku: BukuKas): { masuk: number; keluar: number } {
  let masuk = 0
  let keluar = 0
  for (const b of buku.baris) {
    if (b.dibatalkanPada) continue
    const arah = infoJenis(b.jenis)?.arah
    if (arah === 'masuk') masuk += b.nominal
    else if (arah === 'keluar') keluar += b.nominal
  }
  return { masuk, keluar }
}

/** A change of cash or bank: empty for 0, else a sign (U+2212 for minus) and the grouped amount. */
export function teksUbah(n: number): string {
  if (n === 0) return ''
  return `${n > 0 ? '+' : '\u2212'}${formatRibuan(Math.abs(n))}`
}

// ─── Entry form ──────────────────────────────────────────────────────────────────────

export interface FormTransaksi {
  id: number | null
  tanggal: string
  jenis: string
  kas: Kas | null
  nominal: number | null
  noBukti: string
  uraian: string
  kodeKegiatan: string
  namaKegiatan: string
  kodeRekening: string
  namaRekening: string
  jenisPajak: string
  asal: string
}

/** What an edited row held when the form opened: its kind and stored codes. */
export interface AsalForm {
  readonly jenis: string
  readonly kodeKegiatan: string | null
  readonly kodeRekening: string | null
}

export type GalatForm = Partial<Record<'tanggal' | 'nominal' | 'uraian' | 'kodeKegiatan' | 'kodeRekening' | 'namaKegiatan' | 'namaRekening' | 'jenisPajak', string>>

export function formBaru(tahun: number, bulan: number, hariIni: Date = new Date()): FormTransaksi {
  const sekarang = hariIni.getFullYear() === tahun && hariIni.getMonth() + 1 === bulan
  return {
    id: null,
    tanggal: tanggalIso(tahun, bulan, sekarang ? hariIni.getDate() : 1),
    jenis: 'belanja',
    kas: 'tunai',
    nominal: null,
    noBukti: '',
    uraian: '',
    kodeKegiatan: '',
    namaKegiatan: '',
    kodeRekening: '',
    namaRekening: '',
    jenisPajak: '',
    asal: 'manual',
  }
}

export function formDariBaris(b: BarisBuku): FormTransaksi {
  return {
    id: b.id,
    tanggal: b.tanggal,
    jenis: b.jenis,
    kas: b.kas === 'tunai' || b.kas === 'bank' ? b.kas : null,
    nominal: b.nominal,
    noBukti: b.noBukti ?? '',
    uraian: b.uraian,
    kodeKegiatan: b.kodeKegiatan ? kodeTampil(b.kodeKegiatan) : '',
    namaKegiatan: '',
    kodeRekening: b.kodeRekening ?? '',
    namaRekening: '',
    jenisPajak: b.jenisPajak ?? '',
    asal: b.asal,
  }
}

/** The suggestions an edit starts with: the row's own codes, so they never count as new. */
export function saranDariBaris(b: BarisBuku): { kegiatan: KodeReferensi[]; rekening: KodeReferensi[] } {
  return {
    kegiatan: b.kodeKegiatan ? [{ kode: b.kodeKegiatan, nama: b.namaKegiatan ?? '' }] : [],
    rekening: b.kodeRekening ? [{ kode: b.kodeRekening, nama: b.namaRekening ?? '' }] : [],
  }
}

/** The kas after a change of kind: kept when offered, else the first choice, else none. */
export function kasUntukJenis(jenis: string, kas: Kas | null): Kas | null {
  const pilihan = infoJenis(jenis)?.kas ?? []
  if (pilihan.length === 0) return null
  return kas !== null && pilihan.includes(kas) ? kas : pilihan[0]!
}

/** The suggestion a typed code names, compared in normal form. */
export function saranCocok(saran: readonly KodeReferensi[], teks: string): KodeReferensi | undefined {
  const n = normalkanKode(teks)
  if (n === '') return undefined
  return saran.find((s) => normalkanKode(s.kode) === n)
}

export const kodeBaru = (saran: readonly KodeReferensi[], teks: string) => normalkanKode(teks) !== '' && !saranCocok(saran, teks)

export function periksaForm(
  f: FormTransaksi,
  tahun: number,
  saran: { kegiatan: readonly KodeReferensi[]; rekening: readonly KodeReferensi[] },
): GalatForm {
  const g: GalatForm = {}
  if (!f.tanggal) g.tanggal = PESAN.tanggalWajib
  else if (!f.tanggal.startsWith(`${tahun}-`)) g.tanggal = `Harus di tahun ${tahun}`
  if (f.nominal === null || f.nominal <= 0) g.nominal = PESAN.nominal
  if (f.uraian.trim() === '') g.uraian = PESAN.uraianWajib
  if (berkode(f.jenis)) {
    if (f.kodeKegiatan.trim() !== '' && !kodeBertitikSah(f.kodeKegiatan)) g.kodeKegiatan = PESAN.kodeKegiatan
    if (f.kodeRekening.trim() !== '' && !kodeBertitikSah(f.kodeRekening)) g.kodeRekening = PESAN.kodeRekening
    if (kodeBaru(saran.kegiatan, f.kodeKegiatan) && f.namaKegiatan.trim() === '') g.namaKegiatan = PESAN.namaKegiatan
    if (kodeBaru(saran.rekening, f.kodeRekening) && f.namaRekening.trim() === '') g.namaRekening = PESAN.namaRekening
  }
  if (kenaPajak(f.jenis) && !f.jenisPajak) g.jenisPajak = PESAN.jenisPajak
  return g
}

const atauNull = (t: string) => (t === '' ? null : t)

/**
 * The record to send. `asal` is the row as it was opened: an edit that keeps a kind without
 * code fields sends the stored codes back, so fixing an imported tax row's tax kind does
 * not erase its codes; they are cleared only for a new row or a changed kind.
 */
export function isianDariForm(f: FormTransaksi, sumberDanaId: number, asal: AsalForm | null): IsianTransaksi {
  const pakaiKode = berkode(f.jenis)
  const kodeTersimpan = !pakaiKode && f.id !== null && asal !== null && asal.jenis === f.jenis
  const tanpaKas = (infoJenis(f.jenis)?.kas.length ?? 0) === 0
  return {
    ...(f.id !== null ? { id: f.id } : {}),
    sumberDanaId,
    tanggal: f.tanggal,
    jenis: f.jenis,
    kas: tanpaKas ? null : f.kas,
    nominal: f.nominal ?? 0,
    noBukti: atauNull(f.noBukti),
    uraian: f.uraian,
    kodeKegiatan: pakaiKode ? atauNull(f.kodeKegiatan) : kodeTersimpan ? asal.kodeKegiatan : null,
    namaKegiatan: pakaiKode ? atauNull(f.namaKegiatan) : null,
    kodeRekening: pakaiKode ? atauNull(f.kodeRekening) : kodeTersimpan ? asal.kodeRekening : null,
    namaRekening: pakaiKode ? atauNull(f.namaRekening) : null,
    jenisPajak: kenaPajak(f.jenis) ? atauNull(f.jenisPajak) : null,
  }
}

/**
 * Numbers the loads of a page so that only the answer of the latest one is used: a slow
 * answer for fund A must never show under fund B.
 */
export function penghitungMuat() {
  let ke = 0
  return {
    mulai: () => ++ke,
    masihBerlaku: (n: number) => n === ke,
  }
}
