// The budget realisation reports on the fixture year: the ledgers run down their objects,
// the per-account and per-kind reports foot to the sums of the rows and of the plan.
import { barisBadan } from '../uji/dom'
import { describe, expect, it } from 'vitest'
import type { BarisBuku, BukuKas } from '../../api/transaksi'
import { konteksContoh } from '../konteks'
import { buatPeriode } from '../periode'
import { bagianRealisasiPenerimaan, barisRealisasiBelanja, hitungRealisasi, realisasiPerRekening, ringkasanPendapatanBelanja } from '../realisasi'
import { potongBuku } from '../uji/buku'
import { TAHUN, tahunContoh } from '../uji/tahun'
import { lapBpRob, lapBpRop, lapRealisasiPendapatanBelanja, lapRealisasiRekening } from './lapRealisasi'

const th = tahunContoh()
const plan = th.rkasPerubahan
const sdAkhir = (p: { selesai: string }) => potongBuku(th.reguler.buku, `${TAHUN}-01-01`, p.selesai)

const dok = (html: string) => new DOMParser().parseFromString(`<body>${html}</body>`, 'text/html').body
const teks = (el: Element | null | undefined) => (el?.textContent ?? '').replace(/\s+/g, ' ').trim()
const tabel = (body: HTMLElement, i = 0) => barisBadan(body.querySelectorAll('table.grid')[i]!).map((tr) => [...tr.children].map((td) => teks(td)))
const rp = (n: number) => (n < 0 ? `(${(-n).toLocaleString('id-ID')})` : n.toLocaleString('id-ID'))
const kepala = (body: HTMLElement) => [...body.querySelector('table.grid thead tr')!.children].map((th) => teks(th))

const aktif = (b: BukuKas) => b.baris.filter((r) => !r.dibatalkanPada)
const belanja = (b: BukuKas) => aktif(b).filter((r) => r.jenis === 'belanja')
const sum = (rows: readonly BarisBuku[]) => rows.reduce((s, r) => s + r.nominal, 0)
const sebelum = (rows: readonly BarisBuku[], tgl: string) => rows.filter((r) => r.tanggal < tgl)
const mulaiDari = (rows: readonly BarisBuku[], tgl: string) => rows.filter((r) => r.tanggal >= tgl)

describe('per account', () => {
  it.each([
    ['month', buatPeriode('bulan', 9, TAHUN)],
    ['quarter', buatPeriode('triwulan', 2, TAHUN)],
    ['year', buatPeriode('tahun', 1, TAHUN)],
  ] as const)('of a %s: budget, earlier, within, to date and rest per account from plan and rows', (_, p) => {
    const buku = sdAkhir(p)
    const d = realisasiPerRekening(hitungRealisasi(plan, buku, p))
    const html = lapRealisasiRekening.render(konteksContoh, d)
    expect(html).not.toMatch(/NaN|Infinity/)
    const rows = tabel(dok(html))
    const b = belanja(buku)
    const akun = [...new Set([...plan.item.map((i) => i.kodeRekening), ...b.map((r) => r.kodeRekening!)])]
    for (const kode of akun) {
      const r = rows.find((x) => x[1] === kode && x[0] !== '')!
      const A = plan.item.filter((i) => i.kodeRekening === kode).reduce((s, i) => s + i.jumlah, 0)
      const m = b.filter((x) => x.kodeRekening === kode)
      const lalu = sum(sebelum(m, p.mulai))
      const ini = sum(mulaiDari(m, p.mulai))
      expect(r.slice(3), kode).toEqual([rp(A), rp(lalu), rp(ini), rp(lalu + ini), rp(A - lalu - ini)])
    }
    const A = plan.item.reduce((s, i) => s + i.jumlah, 0)
    const lalu = sum(sebelum(b, p.mulai))
    const ini = sum(mulaiDari(b, p.mulai))
    expect(rows.at(-1)).toEqual(['JUMLAH', rp(A), rp(lalu), rp(ini), rp(lalu + ini), rp(A - lalu - ini)])
    // Group rows sum their accounts; numbering skips them.
    const nomor = rows.filter((r) => r[0] !== '' && r[0] !== 'JUMLAH').map((r) => r[0])
    expect(nomor).toEqual(nomor.map((_, i) => String(i + 1)))
  })

  it('heads a monthly report and a two-stage comparison with their words', () => {
    const bulan = buatPeriode('bulan', 3, TAHUN)
    const b1 = dok(lapRealisasiRekening.render(konteksContoh, realisasiPerRekening(hitungRealisasi(plan, sdAkhir(bulan), bulan))))
    expect(kepala(b1).slice(3)).toEqual(['Anggaran Setahun (Rp)', 'Realisasi s.d. Bulan Lalu (Rp)', 'Realisasi Bulan Ini (Rp)', 'Realisasi s.d. Bulan Ini (Rp)', 'Sisa Anggaran (Rp)'])
    const t2 = buatPeriode('tahap', 2, TAHUN)
    const h = hitungRealisasi(plan, sdAkhir(t2), t2)
    const b2 = dok(lapRealisasiRekening.render(konteksContoh, realisasiPerRekening(h)))
    expect(kepala(b2)[3]).toBe('Alokasi Tahap II (Rp)')
    expect(kepala(b2)[7]).toBe('Sisa Alokasi Tahap II (Rp)')
    // Stage II budget is the second allocation; its rest ignores the first half's spending.
    const atk = tabel(b2).find((r) => r[1] === '5.1.02.01.01.0024' && r[0] !== '')!
    const m = belanja(th.reguler.buku).filter((r) => r.kodeRekening === '5.1.02.01.01.0024')
    const ini = sum(mulaiDari(m, t2.mulai))
    expect(atk.slice(3)).toEqual([rp(4_200_000), rp(sum(sebelum(m, t2.mulai))), rp(ini), rp(sum(m)), rp(4_200_000 - ini)])
  })

  it('compares a stage of a plan of three stages with the year, with a note', () => {
    const tiga = { ...plan, ringkas: { ...plan.ringkas, jumlahTahap: 3 }, item: plan.item.map((i) => ({ ...i, alokasi: [i.jumlah / 2, 0, i.jumlah / 2] })) }
    const t1 = buatPeriode('tahap', 1, TAHUN)
    const h = hitungRealisasi(tiga, sdAkhir(t1), t1)
    expect(h.pembandingTahap).toBe(false)
    expect(h.labelAnggaran).toBe('Anggaran Setahun')
    expect(h.catatan[0]).toContain('RKAS ini terbagi 3 tahap')
    expect(realisasiPerRekening(h).total.anggaran).toBe(plan.item.reduce((s, i) => s + i.jumlah, 0))
  })
})

describe('sub-ledgers', () => {
  const p = buatPeriode('bulan', 8, TAHUN)
  const h = hitungRealisasi(plan, sdAkhir(p), p)
  const objek = barisRealisasiBelanja(h)

  it('run each object down from its earlier realisation', () => {
    const atk = objek.find((o) => o.kodeRekening === '5.1.02.01.01.0024')!
    const body = dok(lapBpRob.render(konteksContoh, atk))
    const rows = tabel(body)
    const m = belanja(th.reguler.buku).filter((r) => r.kodeRekening === '5.1.02.01.01.0024' && r.kodeKegiatan === '02.02.01')
    const lalu = sum(sebelum(m, p.mulai))
    const A = 12 * 700_000
    expect(rows[0]).toEqual(['', '', '', 'Realisasi s.d. Bulan Lalu', rp(lalu), rp(lalu), rp(A - lalu)])
    const ini = m.filter((r) => r.tanggal.startsWith(`${TAHUN}-08`))
    expect(rows[1]!.slice(4)).toEqual([rp(ini[0]!.nominal), rp(lalu + ini[0]!.nominal), rp(A - lalu - ini[0]!.nominal)])
    expect(rows.at(-1)).toEqual(['JUMLAH BULAN INI', rp(sum(ini)), rp(lalu + sum(ini)), rp(A - lalu - sum(ini))])
    expect(teks(body)).toContain('Program:02. Pengembangan Standar Isi / 02.02. Pengembangan Perpustakaan')
  })

  it('marks an object outside the plan, with a budget of 0 and a negative rest', () => {
    const luar = objek.find((o) => o.diLuarRkas && o.kodeRekening === '5.1.02.01.01.0025')!
    const body = dok(lapBpRob.render(konteksContoh, luar))
    expect(teks(body)).toContain('5.1.02.01.01.0025 — Belanja Kertas (di luar RKAS)')
    expect(tabel(body).at(-1)).toEqual(['JUMLAH BULAN INI', '420.000', '420.000', '(420.000)'])
    expect(h.catatan.join('\n')).toContain('tidak ada di RKAS')
  })

  it('prints "Tidak ada realisasi" for an object without spending in the period', () => {
    const honor = barisRealisasiBelanja(hitungRealisasi(plan, sdAkhir(p), p)).find((o) => o.kodeRekening === '5.2.05.01.01.0001')!
    const rows = tabel(dok(lapBpRob.render(konteksContoh, honor)))
    expect(rows[1]).toEqual(['Tidak ada realisasi pada periode ini'])
  })

  it('receipts: the grant against its budget and interest as its own object', () => {
    const t = buatPeriode('tahun', 1, TAHUN)
    const d = bagianRealisasiPenerimaan(hitungRealisasi(plan, th.reguler.buku, t))
    const body = dok(lapBpRop.render(konteksContoh, d))
    const terima = aktif(th.reguler.buku).filter((r) => r.jenis === 'penerimaan_dana')
    const bunga = aktif(th.reguler.buku).filter((r) => r.jenis === 'bunga')
    expect(tabel(body, 0).at(-1)).toEqual(['JUMLAH PERIODE INI', rp(sum(terima)), rp(sum(terima)), rp(plan.penerimaan[0]!.jumlah - sum(terima))])
    expect(tabel(body, 1).at(-1)).toEqual(['JUMLAH PERIODE INI', rp(sum(bunga)), rp(sum(bunga)), rp(-sum(bunga))])
    expect(teks(body)).toContain('Kode dan Nama Rekening:Bunga / jasa giro bank')
    expect(teks(body)).toContain('Kode dan Nama Rekening:4.2.01.01.01. — Dana BOSP Reguler')
  })
})

describe('receipts and spending by kind', () => {
  it('sums receipts and each kind of spending, the totals footing', () => {
    const p = buatPeriode('semester', 2, TAHUN)
    const buku = sdAkhir(p)
    const d = ringkasanPendapatanBelanja(hitungRealisasi(plan, buku, p))
    const html = lapRealisasiPendapatanBelanja.render(konteksContoh, d)
    expect(html).not.toMatch(/NaN|Infinity/)
    const rows = tabel(dok(html))
    const b = belanja(buku)
    const seg = (f: (k: string) => boolean) => {
      const m = b.filter((r) => f(r.kodeRekening!))
      return [sum(sebelum(m, p.mulai)), sum(mulaiDari(m, p.mulai))] as const
    }
    const cek = (uraian: string, [lalu, ini]: readonly [number, number]) => {
      const r = rows.find((x) => x[1] === uraian)!
      expect(r.slice(3, 6), uraian).toEqual([rp(lalu), rp(ini), rp(lalu + ini)])
    }
    cek('a. Belanja Pegawai', seg((k) => k.startsWith('5.1.01')))
    cek('b. Belanja Barang dan Jasa', seg((k) => !k.startsWith('5.1.01') && !k.startsWith('5.2')))
    cek('c. Belanja Modal', seg((k) => k.startsWith('5.2')))
    const jumlah = rows.filter((r) => r[1] === 'Jumlah')
    expect(jumlah).toHaveLength(2)
    expect(jumlah[1]!.slice(3, 6)).toEqual([rp(sum(sebelum(b, p.mulai))), rp(sum(mulaiDari(b, p.mulai))), rp(sum(b))])
    const terima = aktif(buku).filter((r) => r.jenis === 'penerimaan_dana' || r.jenis === 'bunga')
    expect(jumlah[0]!.slice(4, 5)).toEqual([rp(sum(mulaiDari(terima, p.mulai)))])
    expect(teks(dok(html))).toContain('Kepala Satdik SD Negeri Contoh 1')
  })
})

describe('printing the sub-ledgers of a period', () => {
  it('renders one document per object and logs a report only when it rendered a section', async () => {
    const { renderLaporan } = await import('.')
    const p = buatPeriode('bulan', 8, TAHUN)
    const h = hitungRealisasi(plan, sdAkhir(p), p)
    const objek = barisRealisasiBelanja(h)
    const { html, dicetak } = renderLaporan(konteksContoh, [
      { id: 'lap.bp-rob', data: objek, perDokumen: true },
      { id: 'lap.bp-rop', data: bagianRealisasiPenerimaan(h) },
    ])
    expect(html.match(/<section class="doc">/g)).toHaveLength(objek.length + 1)
    expect(dicetak).toEqual(['lap.bp-rob', 'lap.bp-rop'])
    const kosong = renderLaporan(konteksContoh, [{ id: 'lap.bp-rob', data: [], perDokumen: true }, { id: 'lap.bp-rop', data: bagianRealisasiPenerimaan(h) }])
    expect(kosong.dicetak).toEqual(['lap.bp-rop'])
    expect(kosong.html.match(/<section/g)).toHaveLength(1)
  })
})
