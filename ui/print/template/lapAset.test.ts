// The spending, asset and bill recaps on the fixture year: the groups against the rows, the
// asset lines as the SPJ totals them (each total the sum of its printed lines) and the bills.
import { describe, expect, it } from 'vitest'
import type { BukuKas } from '../../api/transaksi'
import { konteksContoh, type KonteksCetak } from '../konteks'
import { buatPeriode } from '../periode'
import { dataAset, rekapBelanja } from '../rekap'
import { barisBuku, potongBuku, susunBuku } from '../uji/buku'
import { barisGrid, dok, teks } from '../uji/dom'
import { TAHUN, tahunContoh } from '../uji/tahun'
import { templatTab } from '.'
import { dataRekapTagihan, lapRekapBelanjaModalBarjas, lapRekapBmdAset, lapRekapPembelianBmd, lapRekapTagihan } from './lapAset'

const th = tahunContoh()
const rp = (n: number) => n.toLocaleString('id-ID')
const periodeBuku = (p: { mulai: string; selesai: string }) => potongBuku(th.reguler.buku, p.mulai, p.selesai)
const belanja = (b: BukuKas) => b.baris.filter((r) => !r.dibatalkanPada && r.jenis === 'belanja')

describe('spending recap by group', () => {
  it('letters the groups by whether there is personnel spending and totals them from the rows', () => {
    const p = buatPeriode('bulan', 3, TAHUN)
    const buku = periodeBuku(p)
    const rows = barisGrid(dok(lapRekapBelanjaModalBarjas.render(konteksContoh, rekapBelanja(buku, p))))
    expect(rows.filter((r) => /^[ABC]$/.test(r[0]!)).map((r) => r[0] + ' ' + r[2])).toEqual(['A Belanja Pegawai', 'B Belanja Barang dan Jasa', 'C Belanja Modal'])
    const T = belanja(buku).reduce((s, r) => s + r.nominal, 0)
    expect(rows.at(-1)).toEqual(['TOTAL BELANJA', rp(T)])
    const modal = belanja(buku).filter((r) => r.kodeRekening!.startsWith('5.2')).reduce((s, r) => s + r.nominal, 0)
    expect(rows.find((r) => r[0] === 'Sub Jumlah Belanja Modal')).toEqual(['Sub Jumlah Belanja Modal', rp(modal)])
    const tanpa = susunBuku(0, 1000, [barisBuku({ tanggal: '2026-03-02', jenis: 'belanja', nominal: 100, kas: 'bank', kodeKegiatan: '02.02.01', kodeRekening: '5.1.02.01.01.0024' })])
    const r2 = barisGrid(dok(lapRekapBelanjaModalBarjas.render(konteksContoh, rekapBelanja(tanpa, p))))
    expect(r2.filter((r) => /^[ABC]$/.test(r[0]!)).map((r) => r[0] + ' ' + r[2])).toEqual(['A Belanja Barang dan Jasa', 'B Belanja Modal'])
    expect(r2.find((r) => r[0] === 'Sub Jumlah Belanja Modal')![1]).toBe('0')
  })
})

describe('asset lists', () => {
  const p = buatPeriode('semester', 1, TAHUN)
  const { data, catatan } = dataAset(periodeBuku(p), p, th.spj)

  it('print each line as the SPJ totals it and total the printed lines (1,5 × 333 twice is 500 + 500 = 1.000)', () => {
    for (const tpl of [lapRekapBmdAset, lapRekapPembelianBmd]) {
      const rows = barisGrid(dok(tpl.render(konteksContoh, data)))
      const kolom = tpl === lapRekapBmdAset ? 11 : 4
      const cerita = rows.filter((r) => r.some((c) => c.startsWith('Buku cerita')))
      expect(cerita.map((r) => r[kolom])).toEqual(['500', '500'])
      const dicetak = rows.slice(0, -1).reduce((s, r) => s + Number(r[kolom]!.replace(/\./g, '')), 0)
      expect(rows.at(-1)!.find((c) => /^\d/.test(c))).toBe(rp(dicetak))
      expect(dicetak).toBe(7_500_000 + 1_000)
    }
    // The SPJ's goods total 1.000 against a book amount of 999: noted, not corrected.
    expect(catatan.join('\n')).toContain('jumlah rincian barang Rp 1.000, nominal BKU Rp 999')
  })

  it('say there is nothing in a period without capital spending', () => {
    const kosong = dataAset(susunBuku(0, 0, []), p, th.spj).data
    expect(barisGrid(dok(lapRekapBmdAset.render(konteksContoh, kosong)))[0]).toEqual(['Tidak ada belanja aset pada periode ini'])
    expect(barisGrid(dok(lapRekapPembelianBmd.render(konteksContoh, kosong)))).toEqual([['Tidak ada pembelian barang milik daerah pada periode ini'], ['JUMLAH', '0']])
  })

  it('offer the public-school list to state schools only, the general list to both', () => {
    const swasta: KonteksCetak = { ...konteksContoh, sekolah: { ...konteksContoh.sekolah, status: 'swasta' } }
    const ids = (k: KonteksCetak) => templatTab(k, 'semester').map((t) => t.id)
    expect(ids(konteksContoh)).toEqual(expect.arrayContaining(['lap.rekap-pembelian-bmd', 'lap.rekap-bmd-aset']))
    expect(ids(swasta)).toContain('lap.rekap-bmd-aset')
    expect(ids(swasta)).not.toContain('lap.rekap-pembelian-bmd')
  })
})

describe('bill recap', () => {
  it('lists the bills of the period with their readings and notes a bill that misses the book amount', () => {
    const p = buatPeriode('triwulan', 2, TAHUN)
    const { data, catatan } = dataRekapTagihan(periodeBuku(p), p, th.spj)
    expect(data.baris).toHaveLength(3)
    expect(catatan).toEqual([expect.stringMatching(/^BKU-\d+: rincian tagihan 253\.500 tidak sama dengan nominal BKU 254\.000\.$/)])
    const body = dok(lapRekapTagihan.render(konteksContoh, data))
    expect(teks(body)).toContain('Listrik — ID Pelanggan 531000111 (R1/1300 VA)')
    expect(teks(body)).not.toContain('Jumlah seluruh tagihan')
    const rows = barisGrid(body)
    const G = data.baris.reduce((s, b) => s + b.nominalTagihan + b.biayaAdmin, 0)
    expect(rows.at(-1)!.at(-1)).toBe(rp(G))
    expect(rows[0]!.slice(1, 4)).toEqual(['21-04-2026', expect.stringMatching(/^BKU-/), 'April 2026'])
  })

  it('refuses a period without bill payments, and payments without bill lines by name', () => {
    const p = buatPeriode('bulan', 2, TAHUN)
    expect(() => dataRekapTagihan(susunBuku(0, 0, []), p, th.spj)).toThrow('Tidak ada pembayaran tagihan listrik/internet (kegiatan 06.07.01 / 06.07.05) pada Bulan Februari 2026.')
    expect(() => dataRekapTagihan(periodeBuku(p), p, new Map())).toThrow(/^Rincian tagihan belum diisi untuk 1 pembayaran berikut \(buka Transaksi → Lengkapi SPJ\):\n22-02-2026 BKU-\d+ — Tagihan listrik bulan 2$/)
  })
})
