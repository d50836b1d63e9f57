import { describe, expect, it } from 'vitest'
import { periksaPinBaru, pinTerlaluMudah, saringPin } from './pin'

describe('PIN rules', () => {
  it('keep digits only, six at most, leading zeros included', () => {
    expect(saringPin('12a3 4-5')).toBe('12345')
    expect(saringPin('0012345678')).toBe('001234')
    expect(saringPin('١٢٣')).toBe('') // other scripts' digits are no PIN digits
  })

  it.each([
    ['111111', true],
    ['000000', true],
    ['123456', true],
    ['456789', true],
    ['987654', true],
    ['543210', true],
    ['890123', false], // no wrap from 9 to 0
    ['210987', false],
    ['123457', false],
    ['012345', true],
    ['024680', false],
  ])('too easy: %s → %s', (pin, mudah) => {
    expect(pinTerlaluMudah(pin)).toBe(mudah)
  })

  it('report the first failure of a new PIN', () => {
    expect(periksaPinBaru('12345', '12345')).toBe('PIN baru harus 6 digit angka.')
    expect(periksaPinBaru('111111', '222222')).toBe('Ulangi PIN tidak sama.')
    const mudah = periksaPinBaru('111111', '111111')!
    expect(mudah.startsWith('PIN terlalu mudah ditebak')).toBe(true)
    expect(mudah.endsWith('Pilih angka lain.')).toBe(true)
    expect(periksaPinBaru('482916', '482916')).toBeNull()
  })
})
