// The one print action of the pages that log what they print: print, then log one entry
// per printed template, and only when the document went to the printer (a closed
// dialog logs nothing). The two failures read differently on
// purpose: a failed print invites another try, while a print whose logging failed has
// reached the printer already and must not be printed again.
import { simpanCatatCetak, type CatatCetak } from '../api/cetak'
import { teksGalat } from '../komponen/toast'
import { cetakHtml } from './cetak'

export class GalatCetak extends Error {
  /** True when the document was printed and only the log failed. */
  readonly sudahDicetak: boolean
  constructor(pesan: string, sudahDicetak: boolean) {
    super(pesan)
    this.name = 'GalatCetak'
    this.sudahDicetak = sudahDicetak
  }
}

export interface JalurCetak {
  readonly cetak: (html: string) => Promise<boolean>
  readonly catat: (entri: readonly CatatCetak[]) => Promise<unknown>
}

const jalurBawaan: JalurCetak = { cetak: cetakHtml, catat: simpanCatatCetak }

/**
 * Prints `html` and, once it was printed, logs `entri` (nothing is logged for an empty
 * list). Resolves whether it was printed; rejects with a GalatCetak whose message is the
 * text to show the user.
 */
export async function cetakDanCatat(
  html: string,
  entri: readonly CatatCetak[],
  jalur: JalurCetak = jalurBawaan,
): Promise<boolean> {
  let dicetak: boolean
  try {
    dicetak = await jalur.cetak(html)
  } catch (e) {
    throw new GalatCetak(`Gagal membuka dialog cetak: ${teksGalat(e)}`, false)
  }
  if (!dicetak) return false
  if (entri.length === 0) return true
  try {
    await jalur.catat(entri)
  } catch (e) {
    throw new GalatCetak(`Dokumen sudah dicetak, tetapi riwayat cetak gagal dicatat: ${teksGalat(e)}`, true)
  }
  return true
}
