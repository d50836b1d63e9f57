import { mount } from '@vue/test-utils'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, nextTick } from 'vue'
import { JEDA_CARI_MS, pakaiDaftar } from './daftar'

function pasang(ambil: (cari: string, nonaktif: boolean) => Promise<string[]>) {
  let api!: ReturnType<typeof pakaiDaftar<string>>
  mount(defineComponent({ setup: () => ((api = pakaiDaftar(ambil)), () => null) }))
  return api
}

beforeEach(() => vi.useFakeTimers())
afterEach(() => vi.useRealTimers())

describe('searchable list', () => {
  it('sends one request after the typing pauses, and one at once for the inactive switch', async () => {
    const ambil = vi.fn(async (cari: string) => [cari])
    const d = pasang(ambil)
    for (const teks of ['b', 'bu', 'bud', 'budi']) {
      d.cari.value = teks
      await nextTick()
      vi.advanceTimersByTime(100)
    }
    expect(ambil).not.toHaveBeenCalled()
    vi.advanceTimersByTime(JEDA_CARI_MS)
    await vi.runAllTimersAsync()
    expect(ambil.mock.calls).toEqual([['budi', false]])
    d.termasukNonaktif.value = true
    await nextTick()
    expect(ambil.mock.calls.at(-1)).toEqual(['budi', true])
  })

  it('keeps the rows of the latest request and the previous rows after a failure', async () => {
    let selesaikan: ((v: string[]) => void)[] = []
    const ambil = vi.fn(() => new Promise<string[]>((ok) => selesaikan.push(ok)))
    const d = pasang(ambil)
    const lama = d.muat()
    const baru = d.muat()
    selesaikan[1]!(['baru'])
    selesaikan[0]!(['lama'])
    await Promise.all([lama, baru])
    expect(d.daftar.value).toEqual(['baru'])
    expect(d.memuat.value).toBe(false)

    selesaikan = []
    ambil.mockImplementationOnce(() => Promise.reject('Aplikasi terkunci.'))
    await d.muat()
    expect(d.daftar.value).toEqual(['baru'])
    expect(d.galat.value).toBe('Aplikasi terkunci.')
  })
})
