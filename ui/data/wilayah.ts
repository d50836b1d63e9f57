// Region tables of the front end: provinces, regencies and cities, and (loaded on first
// need) districts. The back end only checks the shape of a code and stores the names the
// page sends, so these tables are what every region select and every printed region name
// comes from.
import { TEKS_KABKOTA, TEKS_PROVINSI } from './wilayahData'

export interface Wilayah {
  readonly kode: string
  readonly nama: string
}

/** Legal basis, edit stamp and counts of the shipped edition; kept for reference only. */
export const KETERANGAN_WILAYAH = {
  dasar: 'Data Kode Wilayah sesuai Kepmendagri No 300.2.2-2138 Tahun 2025',
  diubah: '2026-02-13 16:45:21',
  jumlah: { provinsi: 38, kabkota: 514, kecamatan: 7285 },
} as const

function uraiBaris(teks: string): Wilayah[] {
  const hasil: Wilayah[] = []
  for (const baris of teks.split('\n')) {
    const jeda = baris.indexOf(' ')
    if (jeda <= 0) continue
    hasil.push(Object.freeze({ kode: baris.slice(0, jeda), nama: baris.slice(jeda + 1) }))
  }
  return hasil
}

/** Groups rows by the code of their parent: everything before the last dot. */
export function kelompokkanPerInduk(daftar: readonly Wilayah[]): Map<string, readonly Wilayah[]> {
  const peta = new Map<string, Wilayah[]>()
  for (const w of daftar) {
    const induk = w.kode.slice(0, w.kode.lastIndexOf('.'))
    let anak = peta.get(induk)
    if (!anak) {
      anak = []
      peta.set(induk, anak)
    }
    anak.push(w)
  }
  return peta
}

const PROVINSI: readonly Wilayah[] = Object.freeze(uraiBaris(TEKS_PROVINSI))
const KABKOTA = kelompokkanPerInduk(uraiBaris(TEKS_KABKOTA))
const KOSONG: readonly Wilayah[] = Object.freeze([])

export function daftarProvinsi(): readonly Wilayah[] {
  return PROVINSI
}

/** Regencies and cities of a province; an unknown code gives an empty list. */
export function kabkotaDari(kodeProvinsi: string): readonly Wilayah[] {
  return KABKOTA.get(kodeProvinsi) ?? KOSONG
}

export function namaProvinsi(kode: string): string {
  return PROVINSI.find((p) => p.kode === kode)?.nama ?? ''
}

export function namaKabkota(kode: string): string {
  const induk = kode.slice(0, kode.indexOf('.'))
  return kabkotaDari(induk).find((k) => k.kode === kode)?.nama ?? ''
}

// One load of the district module for the life of the page; a call made while it is
// still on its way waits for the same promise. A failed load is forgotten, so the next
// call tries again instead of repeating the failure forever.
let muatan: Promise<Map<string, readonly Wilayah[]>> | null = null

export type PemuatKecamatan = () => Promise<{ TEKS_KECAMATAN: string }>
let pemuat: PemuatKecamatan = () => import('./kecamatanData')

/** For tests: replaces the module loader and forgets any earlier load. */
export function aturPemuatKecamatan(baru: PemuatKecamatan) {
  pemuat = baru
  muatan = null
}

function petaKecamatan(): Promise<Map<string, readonly Wilayah[]>> {
  if (!muatan) {
    muatan = pemuat().then(
      (m) => kelompokkanPerInduk(uraiBaris(m.TEKS_KECAMATAN)),
      (e) => {
        muatan = null
        throw e
      },
    )
  }
  return muatan
}

/** Districts of a regency or city; an unknown code gives an empty list. */
export async function muatKecamatan(kodeKabkota: string): Promise<readonly Wilayah[]> {
  return (await petaKecamatan()).get(kodeKabkota) ?? KOSONG
}

export async function namaKecamatan(kode: string): Promise<string> {
  const induk = kode.slice(0, kode.lastIndexOf('.'))
  return (await muatKecamatan(induk)).find((k) => k.kode === kode)?.nama ?? ''
}
