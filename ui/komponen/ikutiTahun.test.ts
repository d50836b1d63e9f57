// A page that follows the active year mounts before the frame has read it, and reads its
// data once, for the stored year, then again at each change (a module of its own, so the
// year starts unread).
import { flushPromises, mount } from '@vue/test-utils'
import { describe, expect, it, vi } from 'vitest'
import { defineComponent, h } from 'vue'

const pengaturan = vi.hoisted(() => ({ ambilPengaturan: vi.fn(), simpanPengaturan: vi.fn() }))
vi.mock('../api/pengaturan', () => pengaturan)
vi.mock('../api/database', () => ({ diDalamAplikasi: true }))

const { ikutiTahunAnggaran, muatTahunAktif, pilihTahunAnggaran, tahunAnggaranAktif } = await import('./tahunAnggaran')

function halaman(muat: (tahun: number) => void) {
  return defineComponent({
    setup() {
      ikutiTahunAnggaran(muat)
      return () => h('div')
    },
  })
}

describe('ikutiTahunAnggaran', () => {
  it('waits for the stored year, reads it once, then follows each change', async () => {
    const muat = vi.fn()
    const w = mount(halaman(muat))
    await flushPromises()
    expect(muat).not.toHaveBeenCalled()

    pengaturan.ambilPengaturan.mockResolvedValue({ tahun_aktif: '2019' })
    await muatTahunAktif()
    await flushPromises()
    expect(muat.mock.calls).toEqual([[2019]])

    pengaturan.simpanPengaturan.mockResolvedValue(undefined)
    await pilihTahunAnggaran(2020)
    await flushPromises()
    expect(muat.mock.calls).toEqual([[2019], [2020]])

    // A page opened later reads at once; one gone reads nothing more.
    const lain = vi.fn()
    const w2 = mount(halaman(lain))
    await flushPromises()
    expect(lain.mock.calls).toEqual([[2020]])
    w.unmount()
    w2.unmount()
    tahunAnggaranAktif.value = 2021
    await flushPromises()
    expect(muat.mock.calls).toEqual([[2019], [2020]])
    expect(lain.mock.calls).toEqual([[2020]])
  })
})
