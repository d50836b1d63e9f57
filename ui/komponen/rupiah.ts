// Caret arithmetic of the rupiah field, kept apart from the component so it can be tested.

/** Number of digits in `teks` before position `caret`. */
export function digitSebelum(teks: string, caret: number): number {
  return teks.slice(0, caret).replace(/[^0-9]/g, '').length
}

/** Position in `teks` right after its `digit`-th digit (the end when it has fewer). */
export function posisiSetelahDigit(teks: string, digit: number): number {
  if (digit <= 0) return 0
  let dilihat = 0
  for (let i = 0; i < teks.length; i++) {
    const c = teks.charCodeAt(i)
    if (c >= 48 && c <= 57) dilihat++
    if (dilihat === digit) return i + 1
  }
  return teks.length
}
