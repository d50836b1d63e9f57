import { flushPromises, mount } from '@vue/test-utils'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { createMemoryHistory, createRouter } from 'vue-router'
import type { BukuKas } from '../../api/transaksi'
import { barisBuku, bukuDari } from './uji/buku'

const api = vi.hoisted(() => ({
  daftarSumberDana: vi.fn(),
  bukuBulan: vi.fn(),
  simpanTransaksi: vi.fn(),
  ambilSpj: vi.fn(),
  ambilTransaksi: vi.fn(),
  muatKonteksCetak: vi.fn(),
}))
vi.mock('../../api/transaksi', async (asli) => ({
  ...(await asli<typeof import('../../api/transaksi')>()),
  daftarSumberDana: api.daftarSumberDana,
  bukuBulan: api.bukuBulan,
  simpanTransaksi: api.simpanTransaksi,
  ambilTransaksi: api.ambilTransaksi,
}))
vi.mock('../../print/muatKonteks', async (asli) => ({ ...(await asli<object>()), muatKonteksCetak: api.muatKonteksCetak }))
vi.mock('../../api/penyedia', () => ({ daftarPenyedia: vi.fn().mockResolvedValue([]) }))
vi.mock('../../api/pegawai', () => ({ daftarPegawai: vi.fn().mockResolvedValue([]) }))
vi.mock('../../api/spj', async (asli) => ({ ...(await asli<typeof import('../../api/spj')>()), ambilSpj: api.ambilSpj }))
vi.mock('../../api/kode', async (asli) => ({ ...(await asli<typeof import('../../api/kode')>()), cariKode: vi.fn().mockResolvedValue([]) }))

const { default: Transaksi } = await import('./Transaksi.vue')
const { tahunAnggaranAktif } = await import('../../komponen/tahunAnggaran')

const dana = (id: number, nama: string) => ({ id, tahun: 2026, nama, jenis: 'bos', skema: 'reguler', pagu: null, saldoAwalTunai: 0, saldoAwalBank: 0, aktif: true })

async function pasang() {
  const router = createRouter({ history: createMemoryHistory(), routes: [{ path: '/:p(.*)*', component: { template: '<div />' } }] })
  await router.push('/transaksi?bulan=3')
  const w = mount(Transaksi, { global: { plugins: [router] }, attachTo: document.body })
  await flushPromises()
  return w
}

beforeEach(() => {
  for (const f of Object.values(api)) f.mockReset()
  tahunAnggaranAktif.value = 2026
  api.daftarSumberDana.mockResolvedValue([dana(1, 'BOS A'), dana(2, 'BOS B')])
  api.ambilSpj.mockResolvedValue(null)
  document.body.innerHTML = ''
})

describe('Transaksi page', () => {
  it('never shows the rows of a fund whose answer comes after a switch to another fund', async () => {
    let jawabA!: (b: BukuKas) => void
    api.bukuBulan.mockImplementation((id: number) =>
      id === 1 ? new Promise<BukuKas>((r) => (jawabA = r)) : Promise.resolve(bukuDari([barisBuku({ id: 20, uraian: 'Baris dana B' })])),
    )
    const w = await pasang()
    await w.find('#pilih-dana').setValue('2')
    await flushPromises()
    jawabA(bukuDari([barisBuku({ id: 10, uraian: 'Baris dana A' })]))
    await flushPromises()
    expect(w.text()).toContain('Baris dana B')
    expect(w.text()).not.toContain('Baris dana A')
    w.unmount()
  })

  it('a refused save keeps the form as typed and shows the message; an edit sends the fund of its book', async () => {
    api.bukuBulan.mockResolvedValue(bukuDari([barisBuku({ id: 7, uraian: 'Beli kertas', nominal: 50_000 })]))
    api.simpanTransaksi.mockRejectedValue('Tanggal harus di tahun anggaran sumber dana.')
    const w = await pasang()
    ;(document.querySelector('[aria-label="Ubah transaksi"]') as HTMLButtonElement).click()
    await flushPromises()
    const uraian = document.querySelector<HTMLTextAreaElement>('.modal-form textarea')!
    uraian.value = 'Beli kertas HVS\nF4 70 gram'
    uraian.dispatchEvent(new Event('input'))
    document.querySelector<HTMLFormElement>('.modal-form')!.dispatchEvent(new Event('submit'))
    await flushPromises()
    expect(api.simpanTransaksi).toHaveBeenCalledWith(expect.objectContaining({ id: 7, sumberDanaId: 1, uraian: 'Beli kertas HVS\nF4 70 gram' }))
    expect(document.querySelector('.galat-modal')?.textContent).toBe('Tanggal harus di tahun anggaran sumber dana.')
    expect(document.querySelector<HTMLTextAreaElement>('.modal-form textarea')!.value).toBe('Beli kertas HVS\nF4 70 gram')
    w.unmount()
  })

  it('shows an SPJ difference of 1.500 either way, and none for an equal total', async () => {
    api.bukuBulan.mockResolvedValue(
      bukuDari([
        barisBuku({ id: 1, adaSpj: true, nominal: 100_000 }),
        barisBuku({ id: 2, adaSpj: true, nominal: 100_000 }),
        barisBuku({ id: 3, adaSpj: true, nominal: 100_000 }),
      ]),
    )
    const spj = (id: number, harga: number) => ({ transaksiId: id, jenisPengadaan: 'barang', viaSiplah: false, hargaTermasukPpn: true, items: [{ nama: 'x', volumeX100: 100, satuan: 'a', hargaSatuan: harga }], pajak: [], biayaLain: [], pemeriksa: [] })
    api.ambilSpj.mockImplementation(async (id: number) => spj(id, id === 1 ? 101_500 : id === 2 ? 98_500 : 100_000))
    const w = await pasang()
    expect(api.bukuBulan).toHaveBeenCalledTimes(1)
    const lencana = w.findAll('.lencana.merah').map((x) => x.text())
    expect(lencana).toEqual(['Selisih SPJ 1.500', 'Selisih SPJ 1.500'])
    w.unmount()
  })

  it('drops a bundle that finishes after the month changed', async () => {
    const baris = barisBuku({ id: 41, adaSpj: true, noBukti: 'BPU041', tanggal: '2026-03-20' })
    api.bukuBulan.mockResolvedValue(bukuDari([baris]))
    api.ambilSpj.mockResolvedValue({ transaksiId: 41, jenisPengadaan: 'jasa', viaSiplah: false, hargaTermasukPpn: true, items: [], pajak: [], biayaLain: [], pemeriksa: [] })
    api.ambilTransaksi.mockResolvedValue({ ...baris, sumberDanaId: 1, tahun: 2026 })
    let konteks!: (k: unknown) => void
    api.muatKonteksCetak.mockImplementation(() => new Promise((r) => (konteks = r)))
    const w = await pasang()
    const tombol = w.findAll('button').find((b) => b.text() === 'Cetak Semua SPJ')!
    await tombol.trigger('click')
    await w.find('#pilih-bulan').setValue('4')
    await flushPromises()
    const { konteksContoh } = await import('../../print/konteks')
    konteks(konteksContoh)
    await flushPromises()
    expect(w.find('.panel-bundel').exists()).toBe(false)
    w.unmount()
  })
})
