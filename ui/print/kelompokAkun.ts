// Where an account code and a cash-book row fall in the reports: the three spending groups
// (personnel, goods and services, capital), the kinds of capital spending, and which rows
// are receipts. Every recap, summary and dashboard figure asks here, so a code never lands
// in one group on one report and in another group on the next.
import { normalkanKode } from '../api/kode'
import type { BarisBuku } from '../api/transaksi'

export type KelompokRekening = 'pegawai' | 'barangJasa' | 'modal'

/**
 * Capital spending under 5.2, staff spending under 5.1.01, everything else goods and
 * services. The test is a plain text prefix.
 */
export function kelompokRekening(kode: string): KelompokRekening {
  if (kode.startsWith('5.2')) return 'modal'
  if (kode.startsWith('5.1.01')) return 'pegawai'
  return 'barangJasa'
}

export type KategoriBelanja = 'pegawai' | 'barangJasa' | 'peralatanMesin' | 'gedungBangunan' | 'jalanIrigasiJaringan' | 'asetTetapLainnya'

/** The spending group, with capital spending split by the kind of asset it buys. */
export function kategoriBelanja(kode: string): KategoriBelanja {
  const kelompok = kelompokRekening(kode)
  if (kelompok !== 'modal') return kelompok
  if (kode.startsWith('5.2.02')) return 'peralatanMesin'
  if (kode.startsWith('5.2.03')) return 'gedungBangunan'
  if (kode.startsWith('5.2.04')) return 'jalanIrigasiJaringan'
  return 'asetTetapLainnya'
}

/**
 * The group a code is shown under on a recap that heads its rows by group, or null for a
 * code outside the spending accounts (5.1 and 5.2), which such a recap shows apart rather
 * than counting as goods and services.
 */
export function kelompokJudul(kode: string): KelompokRekening | null {
  return /^5\.[12](\.|$)/.test(kode) ? kelompokRekening(kode) : null
}

/** Money coming in: fund transfers and bank interest; taxes withheld and refunds are not. */
export function adalahPenerimaan(b: Pick<BarisBuku, 'jenis'>): boolean {
  return b.jenis === 'penerimaan_dana' || b.jenis === 'bunga'
}

/** Travel spending (5.1.02.04…): a trip's SPJ, never an honorarium. */
export function rekeningPerjalanan(kode: string | null | undefined): boolean {
  return normalkanKode(kode).startsWith('5.1.02.04')
}
