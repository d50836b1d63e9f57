import { describe, expect, it } from 'vitest'
import { rapikanIsian } from './periksa'

// What the field shows after one input event with `teks` in it.
function ketik(teks: string, maks?: number): [string, string] {
  const el = { value: teks } as HTMLInputElement
  const nilai = rapikanIsian({ target: el } as unknown as Event, maks)
  return [nilai, el.value]
}

describe('rapikanIsian', () => {
  it.each([
    // Printed forms keep their separators and are cut only past the last digit.
    ['19680412 199403 1 008', 18, '19680412 199403 1 008'],
    ['19680412 199403 1 0089', 18, '19680412 199403 1 008'],
    ['19680412 ', 18, '19680412 '],
    ['  5020.1234  ', 8, '5020.1234'],
    ['502012345', 8, '50201234'],
    ['  sd@contoh.id ', undefined, 'sd@contoh.id'],
  ])('%j with at most %s digits becomes %j', (teks, maks, hasil) => {
    expect(ketik(teks, maks)).toEqual([hasil, hasil])
  })
})
