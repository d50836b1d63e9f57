// The import page's cards as rendered: the empty year, the preview's table and check list,
// the history's links.
import { flushPromises, mount } from '@vue/test-utils'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { createMemoryHistory, createRouter } from 'vue-router'
import type { ImporBatch } from '../../api/transaksi'
import type { HasilBacaBku } from '../../impor/bku'
import { januariEmas } from '../../impor/uji/bulanContoh'

const wire = vi.hoisted(() => ({ invoke: vi.fn(), diDalamShell: () => true }))
vi.mock('../../api/jembatan', () => wire)

const { default: ImporARKAS } = await import('./ImporARKAS.vue')
const { default: PratinjauBku } = await import('./PratinjauBku.vue')
const { default: RiwayatImpor } = await import('./RiwayatImpor.vue')
const { muatTahunAktif, tahunAnggaranAktif } = await import('../../komponen/tahunAnggaran')
// The frame has read the active year (none stored) before the page reads the year's data.
wire.invoke.mockResolvedValueOnce({})
await muatTahunAktif()

function router() {
  const r = createRouter({ history: createMemoryHistory(), routes: [{ path: '/:p(.*)*', component: { template: '<div />' } }] })
  return r
}

function batch(id: number, bulan: number, lain: Partial<ImporBatch> = {}): ImporBatch {
  return {
    id, tahun: 2026, bulan, namaFile: `bku-${bulan}.pdf`, jumlahBaris: 10, jumlahTransaksi: 8, saldoAkhirBank: 1_000_000, saldoAkhirTunai: 250_000,
    dibuatPada: '2026-02-03T04:05:06Z', dibatalkanPada: null, alasanBatal: null, ...lain,
  }
}

beforeEach(() => {
  tahunAnggaranAktif.value = 2026
  document.body.innerHTML = ''
  wire.invoke.mockReset()
})

describe('ImporARKAS', () => {
  it('shows only the "Belum ada sumber dana" card when the year has no active fund', async () => {
    wire.invoke.mockImplementation(async (perintah: string) => {
      if (perintah === 'daftar_sumber_dana') return [{ id: 3, tahun: 2026, nama: 'Lama', jenis: 'bos', skema: 'reguler', pagu: null, saldoAwalTunai: 0, saldoAwalBank: 0, aktif: false }]
      throw `unexpected ${perintah}`
    })
    const r = router()
    const w = mount(ImporARKAS, { global: { plugins: [r] } })
    await flushPromises()
    expect(w.text()).toContain('Belum ada sumber dana untuk tahun 2026')
    expect(w.text()).not.toContain('Import BKU dari ARKAS')
    await w.get('.kartu-kosong button').trigger('click')
    await flushPromises()
    expect(r.currentRoute.value.fullPath).toBe('/master?tab=sumber-dana')
  })
})

describe('PratinjauBku', () => {
  const belanja = { ...januariEmas.transaksi[2]!, kunci: 'BPU12', noBukti: 'BPU12' }
  const pajak = { ...januariEmas.transaksi[3]!, jenisPajak: 'PPh 22' as const, tarifX100: 150, indukKunci: 'BPU12', kodeKegiatan: '02.02.01' }
  const hasil: HasilBacaBku = { ...januariEmas, transaksi: [januariEmas.transaksi[1]!, belanja, pajak], catatan: [] }
  const pratinjau = { galat: [], peringatan: [], saldoAwalDb: { bank: 0, tunai: 0 }, bolehIsiSaldoAwalTahun: true }

  it('writes the tax row under its spending row and the kinds in their columns', () => {
    const w = mount(PratinjauBku, { props: { hasil, namaFile: 'bku.pdf', pratinjau, isiSaldoAwal: false, menyimpan: false } })
    const baris = w.findAll('tbody tr')
    expect(baris[2]!.classes()).toContain('pajak')
    expect(baris[2]!.get('small').text()).toBe('Pungut pajak · PPh 22 1,5% atas BPU12 · Keg. 02.02.01. · 5.1.02.01.01.0024')
    expect(baris[1]!.get('summary').text()).toBe('2 item — Kertas HVS A4 80 gram, Spidol whiteboard hitam')
    expect(baris.map((b) => b.findAll('td').slice(3).map((t) => t.text()))).toEqual([
      ['Bank → Tunai', '', ''],
      ['Tunai', '', '730.000'],
      ['Tunai', '80.300', ''],
    ])
    expect(w.text()).toContain('Saldo awal5.600.000Bank 5.250.000 · Tunai 350.000')
    expect(w.text()).toContain('Isi3 transaksi')
    expect(w.text()).toContain('14 baris BKU: 1 tarik tunai (bank → kas), 1 belanja, 1 pungut pajak')
    expect(w.text()).toContain('Isi saldo awal tahun 2026 dari file ini (bank 5.250.000, tunai 350.000)')
    expect(w.text()).toContain('Cocok dengan data di Lumbira (sekolah, urutan bulan, saldo awal).')
    expect(w.get('footer button:last-child').attributes('disabled')).toBeUndefined()
  })

  it('disables the save on a reader error alone and counts the problems', () => {
    const catatan = [{ tingkat: 'galat' as const, pesan: 'Saldo akhir hasil hitung berbeda.', halaman: null }]
    const w = mount(PratinjauBku, { props: { hasil: { ...hasil, catatan }, namaFile: 'bku.pdf', pratinjau, isiSaldoAwal: false, menyimpan: false } })
    expect(w.findAll('.daftar-periksa li').map((l) => l.classes()[0])).toEqual(['lolos', 'gagal'])
    expect(w.text()).toContain('Perbaiki 1 masalah di atas sebelum menyimpan.')
    expect(w.get('footer button:last-child').attributes('disabled')).toBeDefined()
    expect(w.get('footer button:last-child').text()).toBe('Simpan 3 Transaksi')
  })
})

describe('RiwayatImpor', () => {
  it('offers "Batalkan" on the latest active month only and no links on a cancelled row', async () => {
    const riwayat = [batch(1, 1), batch(2, 2), batch(3, 3, { dibatalkanPada: '2026-04-01T00:00:00Z', alasanBatal: 'salah file' })]
    const w = mount(RiwayatImpor, { props: { tahun: 2026, riwayat } })
    const baris = w.findAll('tbody tr')
    expect(baris.map((b) => b.findAll('button').map((t) => t.text()))).toEqual([['Lihat'], ['Lihat', 'Batalkan'], []])
    expect(baris[2]!.text()).toContain('Dibatalkan: salah file')
    expect(baris[0]!.findAll('td').map((t) => t.text()).slice(0, 5)).toEqual(['Januari', 'bku-1.pdf', '8', '1.250.000', '03-02-2026'])
    await baris[1]!.findAll('button')[1]!.trigger('click')
    expect(w.emitted('batalkan')?.[0]?.[0]).toMatchObject({ id: 2 })
  })
})
