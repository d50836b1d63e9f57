import { afterEach, describe, expect, it, vi } from 'vitest'
import { muatHuruf } from './huruf'

function wajah(muat: () => Promise<unknown>) {
  return { load: vi.fn(muat) } as unknown as FontFace
}

afterEach(() => {
  vi.useRealTimers()
})

describe('muatHuruf', () => {
  it('waits for every face, and a face that fails holds nothing up', async () => {
    let lepas!: () => void
    const lambat = new Promise<void>((r) => (lepas = r))
    const wajahWajah = [wajah(() => lambat), wajah(() => Promise.reject(new Error('rusak')))]
    let selesai = false
    const janji = muatHuruf(wajahWajah as unknown as FontFaceSet).then(() => (selesai = true))
    await Promise.resolve()
    await Promise.resolve()
    expect(selesai).toBe(false)
    expect(wajahWajah.every((w) => (w.load as ReturnType<typeof vi.fn>).mock.calls.length === 1)).toBe(true)
    lepas()
    await janji
    expect(selesai).toBe(true)
  })

  it('gives up after its limit on a face that never loads', async () => {
    vi.useFakeTimers()
    let selesai = false
    void muatHuruf([wajah(() => new Promise(() => {}))] as unknown as FontFaceSet, 1000).then(() => (selesai = true))
    await vi.advanceTimersByTimeAsync(999)
    expect(selesai).toBe(false)
    await vi.advanceTimersByTimeAsync(1)
    expect(selesai).toBe(true)
  })

  it('asks nothing where the page has no font set', async () => {
    await expect(muatHuruf(undefined)).resolves.toBeUndefined()
  })
})
