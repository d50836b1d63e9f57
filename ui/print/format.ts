// Date wording of printed documents, also used by the update dialog.

export const NAMA_BULAN = [
  'Januari', 'Februari', 'Maret', 'April', 'Mei', 'Juni',
  'Juli', 'Agustus', 'September', 'Oktober', 'November', 'Desember',
] as const

/** "2025-03-07" → "7 Maret 2025"; "2025" → "1 Januari 2025"; "" → "". */
export function formatTanggalPanjang(teks: string | null | undefined): string {
  if (!teks) return ''
  const [th, bl, hr] = teks.slice(0, 10).split('-')
  const tahun = Number(th)
  const bulan = bl ? Number(bl) : 1
  const hari = hr ? Number(hr) : 1
  // A local-time Date normalises days past the month's end the way the calendar does.
  const tanggal = new Date(tahun, bulan - 1, hari)
  if (Number.isNaN(tanggal.getTime())) return ''
  tanggal.setFullYear(tahun)
  return `${tanggal.getDate()} ${NAMA_BULAN[tanggal.getMonth()]} ${tanggal.getFullYear()}`
}

/** The documents' own name for the long date: "2026-01-05" → "5 Januari 2026". */
export const tanggalPanjang = formatTanggalPanjang

/** "2026-01-05" (or a longer timestamp) → "05-01-2026"; absent → "". */
export function tanggalPendek(teks: string | null | undefined): string {
  if (!teks) return ''
  const [th = '', bl = '', hr = ''] = teks.slice(0, 10).split('-')
  return `${hr}-${bl}-${th}`
}

const ROMAWI: readonly (readonly [number, string])[] = [
  [1000, 'M'], [900, 'CM'], [500, 'D'], [400, 'CD'], [100, 'C'], [90, 'XC'],
  [50, 'L'], [40, 'XL'], [10, 'X'], [9, 'IX'], [5, 'V'], [4, 'IV'], [1, 'I'],
]

/** 4 → "IV", 2026 → "MMXXVI"; 0 or less → "". */
export function angkaRomawi(n: number): string {
  let sisa = Math.trunc(n)
  let hasil = ''
  for (const [nilai, huruf] of ROMAWI) {
    while (sisa >= nilai) {
      hasil += huruf
      sisa -= nilai
    }
  }
  return hasil
}

const FORMAT_VOLUME = new Intl.NumberFormat('id-ID', { maximumFractionDigits: 2 })

/** Quantities as the documents print them: 1200 → "1.200", 2.5 → "2,5", 0.667 → "0,67". */
export function angkaVolume(n: number): string {
  return FORMAT_VOLUME.format(n)
}

export type JenisPeriode = 'bulan' | 'triwulan' | 'semester' | 'tahap' | 'tahun'

export interface Periode {
  readonly jenis: JenisPeriode
  readonly ke: number
  readonly tahun: number
  readonly mulai: string
  readonly selesai: string
}

function duaDigit(n: number): string {
  return String(n).padStart(2, '0')
}

function hariTerakhir(tahun: number, bulan: number): number {
  // Day 0 of the next month is the last day of this one, leap years included.
  return new Date(Date.UTC(tahun, bulan, 0)).getUTCDate()
}

/** BOSP stages split the year in halves: stage 1 is January–June, stage 2 July–December. */
const RENTANG_TAHAP: Readonly<Record<number, readonly [number, number]>> = { 1: [1, 6], 2: [7, 12] }

/** A report period: the first day of its first month to the last day of its last month. */
export function buatPeriode(jenis: JenisPeriode, ke: number, tahun: number): Periode {
  let awal: number
  let akhir: number
  switch (jenis) {
    case 'bulan':
      if (!Number.isInteger(ke) || ke < 1 || ke > 12) throw new Error('Bulan harus 1–12.')
      awal = ke
      akhir = ke
      break
    case 'triwulan':
      if (!Number.isInteger(ke) || ke < 1 || ke > 4) throw new Error('Triwulan harus 1–4.')
      awal = (ke - 1) * 3 + 1
      akhir = ke * 3
      break
    case 'semester':
      if (!Number.isInteger(ke) || ke < 1 || ke > 2) throw new Error('Semester harus 1–2.')
      awal = (ke - 1) * 6 + 1
      akhir = ke * 6
      break
    case 'tahap': {
      const rentang = RENTANG_TAHAP[ke]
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
    mulai: `${tahun}-${duaDigit(awal)}-01`,
    selesai: `${tahun}-${duaDigit(akhir)}-${duaDigit(hariTerakhir(tahun, akhir))}`,
  }
}

/** The rows of a book that still count: cancelled rows stay in the book but not in any figure. */
export function barisAktif<B extends { readonly dibatalkanPada?: string | null }>(buku: {
  readonly baris: readonly B[]
}): B[] {
  return buku.baris.filter((b) => !b.dibatalkanPada)
}
