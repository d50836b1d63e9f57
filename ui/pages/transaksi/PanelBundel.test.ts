import { flushPromises, mount } from '@vue/test-utils'
import { describe, expect, it, vi } from 'vitest'

const cetakDanCatat = vi.hoisted(() => vi.fn().mockResolvedValue(undefined))
vi.mock('../../print/cetakDanCatat', () => ({ cetakDanCatat }))
vi.mock('../../print/cetak', () => ({ pratinjauHtml: vi.fn() }))
const { default: PanelBundel } = await import('./PanelBundel.vue')

const hasil = (alasanContoh: string | null) => ({
  judul: 'Semua SPJ Maret 2026',
  html: '<p>x</p>',
  entri: [{ templateId: 'spj.kuitansi', judul: 'Kuitansi', periode: 'SPJ BPU001', sumberDanaId: 1 }],
  jumlahTransaksi: 1,
  selisih: ['BPU001'],
  catatan: [],
  alasanContoh,
})

describe('bundle panel', () => {
  it('prints and logs a bundle on the real context', async () => {
    const w = mount(PanelBundel, { props: { hasil: hasil(null), judulFrame: 'Pratinjau semua SPJ' } })
    await w.findAll('button').find((b) => b.text() === 'Cetak')!.trigger('click')
    await flushPromises()
    expect(cetakDanCatat).toHaveBeenCalledWith('<p>x</p>', hasil(null).entri)
    expect(w.text()).toContain('Total rincian SPJ berikut belum sama dengan nominal BKU: BPU001.')
  })

  it('never prints or logs a bundle built on the sample context, and says why', async () => {
    cetakDanCatat.mockClear()
    const w = mount(PanelBundel, { props: { hasil: hasil('Data pejabat sekolah belum lengkap.'), judulFrame: 'Pratinjau semua SPJ' } })
    const tombol = w.findAll('button').find((b) => b.text() === 'Cetak')!
    expect(tombol.attributes('disabled')).toBeDefined()
    await tombol.trigger('click')
    await flushPromises()
    expect(cetakDanCatat).not.toHaveBeenCalled()
    expect(w.get('[role=alert]').text()).toContain('Data pejabat sekolah belum lengkap.')
  })
})
