// A letter-number pattern filled in the way the back end fills it when it numbers a
// document, so the numbering dialog's preview is the number a save gives.
const ROMAWI_BULAN = ['I', 'II', 'III', 'IV', 'V', 'VI', 'VII', 'VIII', 'IX', 'X', 'XI', 'XII'] as const

export interface IsiNomor {
  readonly urut: number
  readonly tahun: number
  readonly bulan: number
  readonly kode: string
  readonly npsn: string
}

const berlapis = (n: number, lebar: number) => String(n).padStart(lebar, '0')

/**
 * Each placeholder replaced everywhere, one after another in a fixed order; text a step
 * inserted is never scanned again by that step, yet a later step sees it (a school code
 * holding "{npsn}" shows the NPSN there). split/join keeps "$" in a value literal.
 */
export function isiPolaNomor(pola: string, isi: IsiNomor): string {
  const langkah: readonly (readonly [string, string])[] = [
    ['{urut}', berlapis(isi.urut, 3)],
    ['{tahun}', String(isi.tahun)],
    ['{bulan}', berlapis(isi.bulan, 2)],
    ['{romawi}', ROMAWI_BULAN[isi.bulan - 1] ?? ''],
    ['{kode}', isi.kode],
    ['{npsn}', isi.npsn],
  ]
  return langkah.reduce((s, [dari, ke]) => s.split(dari).join(ke), pola)
}
