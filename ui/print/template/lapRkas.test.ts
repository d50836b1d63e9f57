// The plan reports on the fixture plans: totals of the items, stage allocations, the stage
// plan's derived quantities and the comparison of the initial and revised plans.
import { barisBadan } from '../uji/dom'
import { describe, expect, it } from 'vitest'
import { konteksContoh } from '../konteks'
import { bandingkanRkas, rkasSatuTahap, susunBarisRkas } from '../realisasi'
import { tahunContoh } from '../uji/tahun'
import { lapRkasPerbandingan, lapRkasTahap, lapRpuTahap } from './lapRkas'

const th = tahunContoh()
const dok = (html: string) => new DOMParser().parseFromString(`<body>${html}</body>`, 'text/html').body
const teks = (el: Element | null | undefined) => (el?.textContent ?? '').replace(/\s+/g, ' ').trim()
const tabel = (body: HTMLElement, i: number) => barisBadan(body.querySelectorAll('table.grid')[i]!).map((tr) => [...tr.children].map((td) => teks(td)))
const rp = (n: number) => (n < 0 ? `(${(-n).toLocaleString('id-ID')})` : n.toLocaleString('id-ID'))

describe('RKAS per stage', () => {
  it('totals the items per stage, headings not counted, and names a revised plan', () => {
    const body = dok(lapRkasTahap.render(konteksContoh, susunBarisRkas(th.rkasPerubahan)))
    expect(teks(body.querySelector('.judul h1'))).toBe('Rincian Rencana Kegiatan dan Anggaran Sekolah (RKAS) Perubahan Per Tahap')
    const items = th.rkasPerubahan.item
    const sum = (f: (i: (typeof items)[number]) => number) => items.reduce((s, i) => s + f(i), 0)
    expect(tabel(body, 1).at(-1)).toEqual(['JUMLAH', rp(sum((i) => i.jumlah)), rp(sum((i) => i.alokasi[0]!)), rp(sum((i) => i.alokasi[1]!))])
    expect(tabel(body, 0).at(-1)).toEqual(['Total Penerimaan', rp(th.rkasPerubahan.penerimaan[0]!.jumlah)])
    const awal = dok(lapRkasTahap.render(konteksContoh, susunBarisRkas(th.rkasAwal)))
    expect(teks(awal.querySelector('.judul h1'))).toBe('Rincian Rencana Kegiatan dan Anggaran Sekolah (RKAS) Per Tahap')
    // Without a committee chair: the title and a dotted name.
    const tanpa = dok(lapRkasTahap.render({ ...konteksContoh, ketuaKomite: undefined }, susunBarisRkas(th.rkasAwal)))
    expect(teks(tanpa.querySelector('table.ttd'))).toMatch(/Komite Sekolah.*\(\.{30}\)/)
  })
})

describe('stage spending plan', () => {
  it('keeps the rows of the stage with their derived quantities', () => {
    const d = rkasSatuTahap(th.rkasPerubahan, 2)
    const rows = tabel(dok(lapRpuTahap.render(konteksContoh, d)), 1)
    const items = th.rkasPerubahan.item.filter((i) => (i.alokasi[1] ?? 0) > 0)
    expect(rows.at(-1)).toEqual(['JUMLAH', rp(items.reduce((s, i) => s + i.alokasi[1]!, 0))])
    // 4.200.000 at 700.000 is exactly 6 packets; 1.000.000 at 1.001.000 is not exact.
    expect(rows.find((r) => r[3] === 'Alat tulis kantor')!.slice(4, 8)).toEqual(['6', 'paket', '700.000', '4.200.000'])
    expect(rows.find((r) => r[3] === 'Buku perpustakaan')!.slice(4, 8)).toEqual(['', '', '', '1.000.000'])
    expect(() => rkasSatuTahap(th.rkasPerubahan, 3)).toThrow('RKAS ini hanya punya 2 tahap; Tahap III tidak ada.')
  })
})

describe('initial against revised', () => {
  it('shows changes, new lines and totals of the accounts', () => {
    const d = bandingkanRkas(th.rkasAwal, th.rkasPerubahan)
    const html = lapRkasPerbandingan.render(konteksContoh, d)
    expect(html).not.toMatch(/NaN|Infinity/)
    const rows = tabel(dok(html), 0)
    const B = th.rkasAwal.item.reduce((s, i) => s + i.jumlah, 0)
    const S = th.rkasPerubahan.item.reduce((s, i) => s + i.jumlah, 0)
    expect(rows.at(-1)).toEqual(['JUMLAH', rp(B), rp(S), rp(S - B), `${(((S - B) / B) * 100).toFixed(1).replace('.', ',')}%`])
    expect(rows.find((r) => r[1] === '5.1.02.02.01.0063')!.slice(3)).toEqual(['0', '500.000', '500.000', 'baru'])
    expect(rows.find((r) => r[1] === '5.1.02.01.01.0024')!.slice(3)).toEqual(['7.200.000', '8.400.000', '1.200.000', '16,7%'])
    expect(rows.find((r) => r[1] === '5.2.02.10.01.0002')!.slice(3)).toEqual(['15.000.000', '15.000.000', '0', '0,0%'])
    const hapus = bandingkanRkas(th.rkasPerubahan, th.rkasAwal)
    const r2 = tabel(dok(lapRkasPerbandingan.render(konteksContoh, hapus)), 0)
    expect(r2.find((r) => r[1] === '5.1.02.02.01.0063')!.slice(3)).toEqual(['500.000', '0', '(500.000)', '-100,0%'])
  })
})
