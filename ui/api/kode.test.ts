import { describe, expect, it } from 'vitest'
import { kodeSah, kodeTampil, normalkanKode } from './kode'

describe('the code rules', () => {
  it.each([
    [' 5.1.02.01.01.0024. ', '5.1.02.01.01.0024'],
    ['5.1.02.01.01.0024..', '5.1.02.01.01.0024'],
    ['07.12.01.', '07.12.01'],
    ['5.1. 02', '5.1.02'],
    ['\u00a007.\t12.01\ufeff', '07.12.01'],
    ['...', ''],
    ['', ''],
  ])('normalises %j to %j', (teks, kode) => {
    expect(normalkanKode(teks)).toBe(kode)
  })

  it('accepts only digit runs between single dots, after normalising', () => {
    expect(['5.1.02.01.01.0024', '07.12.01', '5', '0', '07.12.01.', ' 5.1 '].every(kodeSah)).toBe(true)
    expect(['', '.5', '5..1', '5.1a', 'a', '.'].some(kodeSah)).toBe(false)
  })

  it('writes activity codes the ARKAS way', () => {
    expect(kodeTampil('07.12.01')).toBe('07.12.01.')
    expect(kodeTampil(' 07.12.01. ')).toBe('07.12.01.')
    expect(kodeTampil('')).toBe('')
    expect(kodeTampil(null)).toBe('')
  })
})
