// The SPJ tab across a change of month: while the new month's list is still on its way,
// nothing of the earlier month can be chosen, previewed or printed under the new month.
import { flushPromises, mount } from '@vue/test-utils'
import { describe, expect, it, vi } from 'vitest'
import type { DataSPJ } from '../../api/spj'
import type { BukuKas } from '../../api/transaksi'
import { konteksContoh } from '../../print/konteks'
import { barisBuku, susunBuku } from '../../print/uji/buku'
import { penyediaContoh, spjBarang } from '../../print/uji/spj'

const ATK = { kodeKegiatan: '05.02.01', kodeRekening: '5.1.02.01.01.0024' }
const juli = barisBuku({ tanggal: '2026-07-20', jenis: 'belanja', nominal: 500_000, noBukti: 'BPU030', uraian: 'Beli ATK Juli', adaSpj: true, ...ATK })
const agustus = barisBuku({ tanggal: '2026-08-12', jenis: 'belanja', nominal: 500_000, noBukti: 'BPU041', uraian: 'Beli ATK Agustus', adaSpj: true, ...ATK })
const spj = new Map<number, DataSPJ>([
  [juli.id, { ...spjBarang, transaksiId: juli.id }],
  [agustus.id, { ...spjBarang, transaksiId: agustus.id }],
])

// Each month's list answers when the test says so.
const jawaban = vi.hoisted(() => new Map<number, (b: BukuKas) => void>())
vi.mock('../../api/transaksi', async (asli) => ({
  ...(await asli<object>()),
  bukuBulan: (_dana: number, _tahun: number, bulan: number) => new Promise<BukuKas>((r) => jawaban.set(bulan, r)),
  bukuPeriode: vi.fn(),
}))
vi.mock('../../api/spj', async (asli) => ({ ...(await asli<object>()), ambilSpj: async (id: number) => spj.get(id) ?? null }))
vi.mock('../../api/penyedia', async (asli) => ({ ...(await asli<object>()), daftarPenyedia: async () => [penyediaContoh] }))
vi.mock('../../api/pegawai', async (asli) => ({ ...(await asli<object>()), daftarPegawai: async () => [] }))
vi.mock('../../print/muatKonteks', async (asli) => ({ ...(await asli<object>()), muatKonteksCetak: async () => konteksContoh }))
const { default: TabSpj } = await import('./TabSpj.vue')

const dana = { id: 1, tahun: 2026, nama: 'BOSP Reguler', jenis: 'bos', skema: 'reguler', pagu: null, saldoAwalTunai: 0, saldoAwalBank: 0, aktif: true }

describe('SPJ tab across a change of month', () => {
  it('offers, previews and prints only the month whose list has landed', async () => {
    const w = mount(TabSpj, { props: { dana, tahun: 2026, bulan: 7, query: {} }, global: { stubs: { RouterLink: true } } })
    type Tab = { bangun: () => Promise<{ html: string } | null>; kunci: string }
    const tab = () => w.vm as unknown as Tab
    const pilihan = () => w.get('select').findAll('option').map((o) => o.text())

    expect(pilihan()).toEqual(['— Memuat… —'])
    expect(await tab().bangun()).toBeNull()
    jawaban.get(7)!(susunBuku(0, 10_000_000, [juli]))
    await flushPromises()
    expect(pilihan()).toEqual(['BPU030 — Beli ATK Juli'])
    expect((await tab().bangun())!.html).toContain('BPU030')

    // August is chosen; its list is still on its way.
    const kunciJuli = tab().kunci
    await w.setProps({ bulan: 8 })
    await flushPromises()
    expect(pilihan()).toEqual(['— Memuat… —'])
    expect(tab().kunci).not.toBe(kunciJuli)
    expect(await tab().bangun()).toBeNull()

    jawaban.get(8)!(susunBuku(0, 10_000_000, [agustus]))
    await flushPromises()
    expect(pilihan()).toEqual(['BPU041 — Beli ATK Agustus'])
    const agustusHtml = (await tab().bangun())!.html
    expect(agustusHtml).toContain('BPU041')
    expect(agustusHtml).not.toContain('BPU030')
  })

  it('says the month has none only once its list has landed empty', async () => {
    const w = mount(TabSpj, { props: { dana, tahun: 2026, bulan: 9, query: {} }, global: { stubs: { RouterLink: true } } })
    expect(w.get('select option').text()).toBe('— Memuat… —')
    jawaban.get(9)!(susunBuku(0, 0, []))
    await flushPromises()
    expect(w.get('select option').text()).toBe('— Tidak ada di bulan ini —')
  })
})
