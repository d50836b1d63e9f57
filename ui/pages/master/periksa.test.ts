import { describe, expect, it } from 'vitest'
import { PESAN_NIP, periksaNip, rapikanIsian } from './periksa'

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

describe('periksaNip', () => {
  it.each([
    ['', null],
    ['   ', null],
    ['196804121994031008', null],
    ['19680412 199403 1 008', null],
    ['19680412.199403.1.008', null],
    ['1968-0412-1994-0310-08', null],
    ['19680412199403100', PESAN_NIP],
    ['1968041219940310081', PESAN_NIP],
    ['19680412199403100O', PESAN_NIP],
    ['１９６８０４１２１９９４０３１００８', PESAN_NIP],
    ['.-.', PESAN_NIP],
  ])('%j gives %j', (nip, pesan) => {
    expect(periksaNip(nip)).toBe(pesan)
  })
})
