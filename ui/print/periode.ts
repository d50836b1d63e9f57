// Reporting periods and the rows the cash-book reports print. A period runs from the first
// day of its first month to the last day of its last month; a book is printed without its
// cancelled rows, imported spending line by line, and transfers as an outflow followed by
// an equal inflow.
import type { BarisBuku, BukuKas } from '../api/transaksi'
import { kodeTampil } from '../api/kode'
import { tanggalAngka, tanggalIso } from '../format/tanggal'

export type JenisPeriode = 'bulan' | 'triwulan' | 'semester' | 'tahap' | 'tahun'

export interface Periode {
  readonly jenis: JenisPeriode
  readonly ke: number
  readonly tahun: number
  readonly mulai: string
  readonly selesai: string
}

/** BOSP stages split the year in halves: stage 1 is January–June, stage 2 July–December. */
export const rentangTahap: Readonly<Record<number, readonly [number, number]>> = { 1: [1, 6], 2: [7, 12] }
export const jumlahTahapTahun = 2

/** Day 0 of the next month is the last day of this one, leap years included. */
function hariTerakhir(tahun: number, bulan: number): number {
  const d = new Date(Date.UTC(2000, bulan, 0))
  d.setUTCFullYear(tahun, bulan, 0)
  return d.getUTCDate()
}

/** The day before a date, on the calendar (1 January gives 31 December of the year before). */
export function hariSebelum(tanggal: string): string {
  const [th, bl, hr] = tanggal.split('-').map(Number)
  const d = new Date(Date.UTC(2000, bl! - 1, hr! - 1))
  d.setUTCFullYear(th!, bl! - 1, hr! - 1)
  return tanggalIso(d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate())
}

function dalamRentang(ke: number, maks: number): boolean {
  return Number.isInteger(ke) && ke >= 1 && ke <= maks
}

export function buatPeriode(jenis: JenisPeriode, ke: number, tahun: number): Periode {
  let awal: number
  let akhir: number
  switch (jenis) {
    case 'bulan':
      if (!dalamRentang(ke, 12)) throw new Error('Bulan harus 1–12.')
      awal = ke
      akhir = ke
      break
    case 'triwulan':
      if (!dalamRentang(ke, 4)) throw new Error('Triwulan harus 1–4.')
      awal = (ke - 1) * 3 + 1
      akhir = ke * 3
      break
    case 'semester':
      if (!dalamRentang(ke, 2)) throw new Error('Semester harus 1–2.')
      awal = (ke - 1) * 6 + 1
      akhir = ke * 6
      break
    case 'tahap': {
      const rentang = dalamRentang(ke, jumlahTahapTahun) ? rentangTahap[ke] : undefined
      if (!rentang) throw new Error('Tahap harus 1–2.')
      ;[awal, akhir] = rentang
      break
    }
    case 'tahun':
      ke = 1
      awal = 1
      akhir = 12
      break
  }
  return {
    jenis,
    ke,
    tahun,
    mulai: tanggalIso(tahun, awal, 1),
    selesai: tanggalIso(tahun, akhir, hariTerakhir(tahun, akhir)),
  }
}

/** Whether a row still counts: cancelled rows stay in the book but not in any figure. */
export const adalahAktif = (b: { readonly dibatalkanPada?: string | null }) => !b.dibatalkanPada

/** The rows of a book that still count. */
export function barisAktif<B extends { readonly dibatalkanPada?: string | null }>(buku: {
  readonly baris: readonly B[]
}): B[] {
  return buku.baris.filter(adalahAktif)
}

/**
 * A report that cannot be built until some rows are completed names every one of them, a
 * line a row, so the user can find each in the cash book.
 */
export function galatBaris(judul: string, baris: readonly BarisBuku[]): Error {
  const sebut = (b: BarisBuku) => `${tanggalAngka(b.tanggal)} ${b.noBukti || '(tanpa bukti)'} — ${b.uraian}`
  return new Error([`${judul}:`, ...baris.map(sebut)].join('\n'))
}

/** Spending rows lacking an activity or an account code refuse the reports that group by both. */
export function tolakTanpaKode(belanja: readonly BarisBuku[]): void {
  const tanpaKode = belanja.filter((b) => !b.kodeKegiatan || !b.kodeRekening)
  if (tanpaKode.length > 0)
    throw galatBaris(
      `Kode kegiatan/rekening belum diisi pada ${tanpaKode.length} transaksi belanja berikut (buka halaman Transaksi → Ubah)`,
      tanpaKode,
    )
}

/** One printed row of the cash-book reports. */
export interface BarisCetak {
  readonly tanggal: string
  readonly noBukti?: string
  readonly kodeKegiatan?: string
  readonly kodeRekening?: string
  readonly uraian: string
  readonly penerimaan: number
  readonly pengeluaran: number
}

/** The data of the printed cash books. */
export interface DataBuku {
  readonly periode: Periode
  readonly tanggalTtd?: string
  readonly buku: { readonly saldoAwal: number; readonly baris: readonly BarisCetak[] }
  readonly saldoTunai?: number
  readonly saldoBank?: number
}

const adaTeks = (t: string | null | undefined): string | undefined => (t ? t : undefined)

/** The printed rows of one active book row. */
export function barisCetak(b: BarisBuku): BarisCetak[] {
  const dasar = {
    tanggal: b.tanggal,
    noBukti: adaTeks(b.noBukti),
    kodeKegiatan: adaTeks(kodeTampil(b.kodeKegiatan)),
    kodeRekening: adaTeks(b.kodeRekening),
  }
  switch (b.jenis) {
    case 'belanja':
      if (b.barisArkas.length >= 2) {
        // A source line without codes of its own keeps the row's codes, which the treasurer
        // may have corrected after the import.
        return b.barisArkas.map((l) => ({
          ...dasar,
          kodeKegiatan: adaTeks(kodeTampil(l.kodeKegiatan)) ?? dasar.kodeKegiatan,
          kodeRekening: adaTeks(l.kodeRekening) ?? dasar.kodeRekening,
          uraian: l.uraian,
          penerimaan: 0,
          pengeluaran: l.nominal,
        }))
      }
      return [{ ...dasar, uraian: b.uraian, penerimaan: 0, pengeluaran: b.nominal }]
    case 'tarik_tunai':
    case 'setor_tunai':
      return [
        { ...dasar, uraian: b.uraian, penerimaan: 0, pengeluaran: b.nominal },
        { ...dasar, uraian: 'Pergeseran Uang di Bank', penerimaan: b.nominal, pengeluaran: 0 },
      ]
    case 'setor_pajak':
    case 'pengembalian':
      return [{ ...dasar, uraian: b.uraian, penerimaan: 0, pengeluaran: b.nominal }]
    default:
      // penerimaan_dana, bunga, pungut_pajak
      return [{ ...dasar, uraian: b.uraian, penerimaan: b.nominal, pengeluaran: 0 }]
  }
}

/** The combined cash-and-bank book as the general cash book prints it. */
export function bukuCetak(buku: BukuKas, periode: Periode): DataBuku {
  return {
    periode,
    buku: {
      saldoAwal: buku.saldoAwalTunai + buku.saldoAwalBank,
      baris: barisAktif(buku).flatMap(barisCetak),
    },
    saldoTunai: buku.saldoAkhirTunai,
    saldoBank: buku.saldoAkhirBank,
  }
}
