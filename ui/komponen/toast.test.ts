import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { daftarToast, teksGalat, tutupToast, useToast } from './toast'

beforeEach(() => {
  vi.useFakeTimers()
  daftarToast.splice(0)
})
afterEach(() => vi.useRealTimers())

describe('useToast', () => {
  it('keeps success and info 3.5 s and failures 7 s', () => {
    const t = useToast()
    t.sukses('Tersimpan.')
    t.info('Catatan.')
    t.gagal('Gagal.')
    expect(daftarToast.map((x) => x.jenis)).toEqual(['sukses', 'info', 'gagal'])
    vi.advanceTimersByTime(3499)
    expect(daftarToast).toHaveLength(3)
    vi.advanceTimersByTime(1)
    expect(daftarToast.map((x) => x.teks)).toEqual(['Gagal.'])
    vi.advanceTimersByTime(3499)
    expect(daftarToast).toHaveLength(1)
    vi.advanceTimersByTime(1)
    expect(daftarToast).toHaveLength(0)
  })

  it('gives growing ids and does not merge equal texts', () => {
    const t = useToast()
    t.info('Sama.')
    t.info('Sama.')
    const [a, b] = daftarToast
    expect(b!.id).toBe(a!.id + 1)
  })

  it('closes by hand; the later timer and a second close find nothing', () => {
    const t = useToast()
    t.sukses('A')
    t.sukses('B')
    const id = daftarToast[0]!.id
    tutupToast(id)
    tutupToast(id)
    expect(daftarToast.map((x) => x.teks)).toEqual(['B'])
    vi.advanceTimersByTime(3500)
    expect(daftarToast).toHaveLength(0)
  })
})

describe('teksGalat', () => {
  it.each([
    ['Aplikasi terkunci.', 'Aplikasi terkunci.'],
    [new Error('putus'), 'putus'],
    [{ kode: 1 }, '{"kode":1}'],
  ])('%s → %j', (e, teks) => {
    expect(teksGalat(e)).toBe(teks)
  })
})
