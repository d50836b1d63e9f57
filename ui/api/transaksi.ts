// Cash-book client module. For now it carries the two amount helpers that the shared
// rupiah field uses; the cash-book commands join them with the Transaksi page.

/** The largest whole rupiah the front end accepts: JavaScript's safe-integer limit. */
export const RUPIAH_MAKS = 9007199254740991

/** 1234567 → "1.234.567"; -1000 → "-1.000"; null → "". */
export function formatRibuan(nilai: number | null): string {
  if (nilai === null) return ''
  const negatif = nilai < 0
  const angka = String(Math.trunc(Math.abs(nilai)))
  let hasil = ''
  for (let i = 0; i < angka.length; i++) {
    if (i > 0 && (angka.length - i) % 3 === 0) hasil += '.'
    hasil += angka[i]
  }
  return negatif ? `-${hasil}` : hasil
}

/**
 * Reads typed text as whole rupiah: every non-digit is dropped (so "1.250,00" reads as
 * 125000: the amount field has no decimals). Nothing left gives null; a number past the
 * safe-integer limit gives undefined, which the field treats as a refused keystroke.
 */
export function uraiRupiah(teks: string): number | null | undefined {
  let digit = teks.replace(/[^0-9]/g, '')
  if (digit === '') return null
  digit = digit.replace(/^0+(?=\d)/, '')
  const nilai = Number(digit)
  if (nilai > RUPIAH_MAKS) return undefined
  return nilai
}
