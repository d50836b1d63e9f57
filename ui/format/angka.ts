// Number formatting below every floor of the front end: the command clients, the readers,
// the print code and the pages all group thousands the same way.

/**
 * An integer with "." before every group of three digits from the right, a minus sign kept
 * in front: 1234567 → "1.234.567", -1234 → "-1.234". Works on the decimal text, so every
 * safe integer comes out exact.
 */
export function kelompokRibuan(n: number): string {
  const negatif = n < 0
  const angka = String(Math.trunc(Math.abs(n)))
  let hasil = ''
  for (let i = 0; i < angka.length; i++) {
    if (i > 0 && (angka.length - i) % 3 === 0) hasil += '.'
    hasil += angka[i]
  }
  return negatif ? `-${hasil}` : hasil
}
