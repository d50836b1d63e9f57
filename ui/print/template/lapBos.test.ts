// The BOS recaps on one fixture year: every printed figure against sums taken straight from
// the fixture rows, and the cross-footings with the general cash book.
import { barisBadan } from '../uji/dom'
import { describe, expect, it } from 'vitest'
import type { BarisBuku, BukuKas } from '../../api/transaksi'
import { konteksContoh } from '../konteks'
import { buatPeriode, bukuCetak } from '../periode'
import { dataForm1C, dataK7, dataK7a, dataK8, dataRekapBelanjaTahap, dataRekapPengeluaran } from '../rekapBos'
import { potongBuku, susunBuku, barisBuku } from '../uji/buku'
import { TAHUN, tahunContoh } from '../uji/tahun'
import { renderBundel } from '.'
import { lapForm1c, lapK7, lapK7a, lapK8, lapRekapBelanjaBos, lapRekapPengeluaranBos } from './lapBos'

const th = tahunContoh()
const tahun = buatPeriode('tahun', 1, TAHUN)
const potong = (b: BukuKas, mulai: string, selesai: string) => potongBuku(b, mulai, selesai)

const dok = (html: string) => new DOMParser().parseFromString(`<body>${html}</body>`, 'text/html').body
const teks = (el: Element | null | undefined) => (el?.textContent ?? '').replace(/\s+/g, ' ').trim()
const baris = (body: HTMLElement) => barisBadan(body.querySelector('table.grid')!).map((tr) => [...tr.children].map((td) => teks(td)))
const rp = (n: number) => (n < 0 ? `(${(-n).toLocaleString('id-ID')})` : n.toLocaleString('id-ID'))
const rpK = (n: number) => (n === 0 ? '' : rp(n))

// Independent of the recap code: the active spending rows, read as the test sees them.
const aktif = (b: BukuKas) => b.baris.filter((r) => !r.dibatalkanPada)
const belanja = (b: BukuKas) => aktif(b).filter((r) => r.jenis === 'belanja')
const sum = (rows: readonly BarisBuku[]) => rows.reduce((s, r) => s + r.nominal, 0)
const dalam = (rows: readonly BarisBuku[], m1: number, m2: number) => rows.filter((r) => Number(r.tanggal.slice(5, 7)) >= m1 && Number(r.tanggal.slice(5, 7)) <= m2)
const komponen = (r: BarisBuku) => String(Number(r.kodeKegiatan!.split('.')[1]))
const standar = (r: BarisBuku) => r.kodeKegiatan!.split('.')[0]!
const tanpaNaN = (html: string) => expect(html).not.toMatch(/NaN|Infinity|undefined/)

describe('K7A', () => {
  it.each([
    ['month', buatPeriode('bulan', 5, TAHUN), 5, 5],
    ['quarter', buatPeriode('triwulan', 3, TAHUN), 7, 9],
    ['semester', buatPeriode('semester', 1, TAHUN), 1, 6],
    ['year', tahun, 1, 12],
  ] as const)('of a %s matches the cells summed from the rows', (_, p, m1, m2) => {
    const buku = potong(th.reguler.buku, p.mulai, p.selesai)
    const d = dataK7a(buku, p)
    const html = lapK7a.render(konteksContoh, d)
    tanpaNaN(html)
    const body = dok(html)
    const rows = baris(body)
    const kolom = d.rekap.kolom.map((c) => c.kode)
    // "7" and "07" are one column, listed once.
    expect(kolom.filter((c) => c === '7')).toHaveLength(1)
    expect(new Set(kolom).size).toBe(kolom.length)
    const rowsFixture = dalam(belanja(th.reguler.buku), m1, m2)
    d.rekap.baris.forEach((s, i) => {
      const milik = rowsFixture.filter((r) => standar(r) === s.kode)
      expect(rows[i]!.slice(2, -1)).toEqual(kolom.map((c) => rpK(sum(milik.filter((r) => komponen(r) === c)))))
      expect(rows[i]!.at(-1)).toBe(rpK(sum(milik)))
    })
    const total = rows.at(-1)!
    expect(total[0]).toBe('JUMLAH')
    expect(total.at(-1)).toBe(rp(sum(rowsFixture)))
    expect(total.slice(1, -1)).toEqual(kolom.map((c) => rp(sum(rowsFixture.filter((r) => komponen(r) === c)))))
    // Cross-footing: the matrix holds all the spending the cash book prints for the period.
    const bku = bukuCetak(buku, p)
    const pengeluaranBelanja = bku.buku.baris.filter((b) => b.kodeRekening?.startsWith('5.')).reduce((s, b) => s + b.pengeluaran, 0)
    expect(total.at(-1)).toBe(rp(pengeluaranBelanja))
  })

  it('of a month without spending lists the fixed rows and columns with a zero total', () => {
    const p = buatPeriode('bulan', 2, TAHUN)
    const d = dataK7a(susunBuku(0, 0, []), p)
    expect(d.rekap.baris.map((b) => b.kode)).toEqual(['02', '03', '04', '05', '06', '07', '08'])
    expect(d.rekap.kolom.map((c) => c.kode)).toEqual(['1', '2', '3', '4', '5', '6', '7', '8', '9', '12'])
    const body = dok(lapK7a.render(konteksContoh, d))
    expect(baris(body).at(-1)).toEqual(['JUMLAH', ...Array(11).fill('0')])
    expect(teks(body.querySelector('.catatan-kaki'))).toMatch(/^Keterangan kode kolom: 1 = Kegiatan Penerimaan Peserta Didik Baru; .* 12 = Pembayaran Honor\.$/)
  })

  it('adds optional and unknown codes after the fixed ones', () => {
    const p = buatPeriode('bulan', 2, TAHUN)
    const b = (kodeKegiatan: string) => barisBuku({ tanggal: '2026-02-02', jenis: 'belanja', nominal: 100, kas: 'bank', kodeKegiatan, kodeRekening: '5.1.02.01' })
    const d = dataK7a(susunBuku(0, 1000, [b('01.10.01'), b('09.15.01'), b('02.11.01')]), p)
    expect(d.rekap.baris.map((r) => r.kode)).toEqual(['01', '02', '03', '04', '05', '06', '07', '08', '09'])
    expect(d.rekap.baris.at(-1)!.nama).toBe('Standar 09')
    expect(d.rekap.kolom.map((c) => c.kode)).toEqual(['1', '2', '3', '4', '5', '6', '7', '8', '9', '10', '11', '12', '15'])
    expect(d.rekap.kolom.at(-1)!.nama).toBe('Komponen 15')
  })

  it('refuses spending without codes, by name', () => {
    const buku = susunBuku(0, 1000, [barisBuku({ tanggal: '2026-02-02', jenis: 'belanja', nominal: 100, kas: 'bank', uraian: 'Tanpa kode', noBukti: 'B-9' })])
    expect(() => dataK7a(buku, buatPeriode('bulan', 2, TAHUN))).toThrow(
      'Kode kegiatan/rekening belum diisi pada 1 transaksi belanja berikut (buka halaman Transaksi → Ubah):\n02-02-2026 B-9 — Tanpa kode',
    )
  })
})

describe('K7', () => {
  const p = buatPeriode('semester', 2, TAHUN)
  const sumber = [th.reguler, th.kinerja].map((s) => ({ ...s, buku: potong(s.buku, p.mulai, p.selesai) }))
  const { data, catatan } = dataK7(sumber, p)
  const html = lapK7.render(konteksContoh, data)
  const rows = baris(dok(html))
  const cari = (uraian: string) => rows.find((r) => r[2] === uraian || r[1] === uraian)!

  it('prints opening, receipts, spending per heading and the rest per fund source, all from the rows', () => {
    tanpaNaN(html)
    const kolom = (s: (typeof sumber)[number]) => {
      const b = belanja(s.buku)
      return {
        awal: s.buku.saldoAwalTunai + s.buku.saldoAwalBank,
        terima: sum(aktif(s.buku).filter((r) => r.jenis === 'penerimaan_dana' || r.jenis === 'bunga')),
        pegawai: sum(b.filter((r) => r.kodeRekening!.startsWith('5.1.01.'))),
        barjas: sum(b.filter((r) => r.kodeRekening!.startsWith('5.1.') && !r.kodeRekening!.startsWith('5.1.01.'))),
        modal: sum(b.filter((r) => r.kodeRekening!.startsWith('5.2.'))),
        lain: sum(b.filter((r) => !r.kodeRekening!.startsWith('5.1.') && !r.kodeRekening!.startsWith('5.2.'))),
        semua: sum(b),
      }
    }
    const [a, b] = sumber.map(kolom) as [ReturnType<typeof kolom>, ReturnType<typeof kolom>]
    const tiga = (x: number, y: number) => [rp(x), rp(y), rp(x + y)]
    expect(cari('SALDO AWAL').slice(2)).toEqual(tiga(a.awal, b.awal))
    expect(cari('PENERIMAAN').slice(2)).toEqual(tiga(a.terima, b.terima))
    expect(cari('Belanja Pegawai').slice(3)).toEqual(tiga(a.pegawai, b.pegawai))
    expect(cari('Belanja Barang dan Jasa').slice(3)).toEqual(tiga(a.barjas, b.barjas))
    expect(cari('Belanja Modal').slice(3)).toEqual(tiga(a.modal, b.modal))
    // Spending outside 5.1 and 5.2 is shown, not dropped.
    expect(cari('Belanja Lainnya').slice(3)).toEqual(tiga(a.lain, b.lain))
    expect(a.lain).toBe(300_000)
    expect(cari('Jumlah Belanja').slice(2)).toEqual(tiga(a.semua, b.semua))
    expect(cari('SISA DANA (I + II − III)').slice(2)).toEqual(tiga(a.awal + a.terima - a.semua, b.awal + b.terima - b.semua))
    // Cross-footing with the general cash book: K7's spending is the BKU's spending rows.
    for (const [s, k] of [[sumber[0]!, a], [sumber[1]!, b]] as const) {
      const bku = bukuCetak(s.buku, p).buku.baris
      expect(k.semua).toBe(bku.filter((r) => r.kodeRekening).reduce((t, r) => t + r.pengeluaran, 0))
    }
    // Personnel accounts sit under their own heading only.
    const iPegawai = rows.findIndex((r) => r[2] === 'Belanja Pegawai')
    const iBarjas = rows.findIndex((r) => r[2] === 'Belanja Barang dan Jasa')
    expect(rows.slice(iBarjas + 1).some((r) => r[1]!.startsWith('5.1.01'))).toBe(false)
    expect(rows[iPegawai + 1]![1]).toBe('5.1.01.01')
  })

  it('notes a rest that differs from the book (a refund, a tax not yet deposited)', () => {
    const reg = sumber[0]!.buku
    const nyata = reg.saldoAkhirTunai + reg.saldoAkhirBank
    const hitung = reg.saldoAwalTunai + reg.saldoAwalBank + sum(aktif(reg).filter((r) => r.jenis === 'penerimaan_dana' || r.jenis === 'bunga')) - sum(belanja(reg))
    expect(hitung - nyata).toBe(100_000 - 30_000)
    expect(catatan).toHaveLength(1)
    expect(catatan[0]).toContain(`K7 BOSP Reguler: saldo awal + penerimaan − pengeluaran = Rp ${hitung.toLocaleString('id-ID')}, sedangkan sisa kas nyata Rp ${nyata.toLocaleString('id-ID')}`)
  })

  it('prints 0 in the bold rows of a fund source without movements', () => {
    const kosong = dataK7([{ id: 3, nama: 'Kosong', buku: susunBuku(0, 0, []) }], p).data
    const r = baris(dok(lapK7.render(konteksContoh, kosong)))
    expect(r[0]).toEqual(['I', 'SALDO AWAL', '0', '0'])
    expect(r.at(-1)).toEqual(['IV', 'SISA DANA (I + II − III)', '0', '0'])
  })
})

describe('K8', () => {
  const d = dataK8(th.rkasPerubahan, th.reguler.buku, tahun)
  const html = lapK8.render(konteksContoh, d)
  const rows = baris(dok(html))

  it('puts the budget and the spending of each half-year under its component', () => {
    tanpaNaN(html)
    const b = belanja(th.reguler.buku)
    d.baris.forEach((row, i) => {
      const A = th.rkasPerubahan.item.filter((it) => String(Number(it.kodeKegiatan.split('.')[1])) === row.kode).reduce((s, it) => s + it.jumlah, 0)
      const milik = b.filter((r) => komponen(r) === row.kode)
      const t1 = sum(dalam(milik, 1, 6))
      const t2 = sum(dalam(milik, 7, 12))
      const R = t1 + t2
      const persen = A === 0 ? '-' : `${((R / A) * 100).toFixed(2).replace('.', ',')}%`
      expect(rows[i]).toEqual([String(i + 1), row.kode, row.nama, rp(A), rpK(t1), rpK(t2), rp(R), rp(A - R), persen])
    })
    const A = th.rkasPerubahan.item.reduce((s, it) => s + it.jumlah, 0)
    const R = sum(b)
    expect(rows.at(-1)).toEqual(['JUMLAH', rp(A), rp(sum(dalam(b, 1, 6))), rp(sum(dalam(b, 7, 12))), rp(R), rp(A - R), `${((R / A) * 100).toFixed(2).replace('.', ',')}%`])
  })

  it('prints "-" against a budget of 0 and 0,00% for a budget without spending', () => {
    const komp12 = rows.find((r) => r[1] === '12')!
    expect(komp12.at(-1)).toMatch(/%$/)
    const tanpaAnggaran = rows.find((r) => r[1] === '4')!
    expect(tanpaAnggaran[3]).toBe('0')
    expect(tanpaAnggaran.at(-1)).toBe('-')
    expect(tanpaAnggaran[7]).toMatch(/^\(/)
    const kosong = dataK8(th.rkasPerubahan, susunBuku(0, 0, []), tahun)
    const r = baris(dok(lapK8.render(konteksContoh, kosong)))
    expect(r.find((x) => x[1] === '2')!.at(-1)).toBe('0,00%')
    const nol = baris(dok(lapK8.render(konteksContoh, dataK8({ ...th.rkasPerubahan, item: [] }, susunBuku(0, 0, []), tahun))))
    expect(nol.at(-1)!.at(-1)).toBe('-')
  })
})

describe('stage recaps and Form 1C', () => {
  it('per account by stage, groups summing their accounts, totals of the accounts only', () => {
    const d = dataRekapBelanjaTahap(th.reguler.buku, tahun)
    const html = lapRekapBelanjaBos.render(konteksContoh, d)
    tanpaNaN(html)
    const rows = baris(dok(html))
    const b = belanja(th.reguler.buku)
    const akun = [...new Set(b.map((r) => r.kodeRekening!))]
    for (const kode of akun) {
      const r = rows.find((x) => x[1] === kode)!
      const m = b.filter((x) => x.kodeRekening === kode)
      expect(r.slice(3)).toEqual([rpK(sum(dalam(m, 1, 6))), rpK(sum(dalam(m, 7, 12))), rpK(sum(m))])
    }
    expect(rows.filter((r) => r[0] !== '' && r[0] !== 'JUMLAH').map((r) => r[0])).toEqual(akun.map((_, i) => String(i + 1)))
    expect(rows.at(-1)).toEqual(['JUMLAH', rp(sum(dalam(b, 1, 6))), rp(sum(dalam(b, 7, 12))), rp(sum(b))])
  })

  it('by kind of spending, with shares of the grand total', () => {
    const d = dataRekapPengeluaran(th.reguler.buku, tahun)
    const rows = baris(dok(lapRekapPengeluaranBos.render(konteksContoh, d)))
    const G = sum(belanja(th.reguler.buku))
    const total = rows.at(-1)!
    expect(total).toEqual(['JUMLAH', rp(sum(dalam(belanja(th.reguler.buku), 1, 6))), rp(sum(dalam(belanja(th.reguler.buku), 7, 12))), rp(G), '100'])
    const shares = rows.slice(0, -1).map((r) => Number(r.at(-1)!.replace(',', '.')))
    expect(Math.abs(shares.reduce((s, x) => s + x, 0) - 100)).toBeLessThan(0.1 * shares.length)
    const kosong = baris(dok(lapRekapPengeluaranBos.render(konteksContoh, dataRekapPengeluaran(susunBuku(0, 0, []), tahun))))
    expect(kosong).toEqual([['Belum ada data pada periode ini'], ['JUMLAH', '0', '0', '0', '100']])
  })

  it('Form 1C runs the balance month by month and notes the book closing', () => {
    const { data, catatan } = dataForm1C(th.reguler.buku, tahun)
    const html = lapForm1c.render(konteksContoh, data)
    tanpaNaN(html)
    const rows = baris(dok(html))
    expect(rows).toHaveLength(13)
    const buku = th.reguler.buku
    let saldo = buku.saldoAwalTunai + buku.saldoAwalBank
    for (let m = 1; m <= 12; m++) {
      const rowsM = dalam(aktif(buku), m, m)
      const terima = sum(rowsM.filter((r) => r.jenis === 'penerimaan_dana' || r.jenis === 'bunga'))
      const bel = rowsM.filter((r) => r.jenis === 'belanja')
      const peg = sum(bel.filter((r) => r.kodeRekening!.startsWith('5.1.01')))
      const mod = sum(bel.filter((r) => r.kodeRekening!.startsWith('5.2')))
      const bj = sum(bel) - peg - mod
      const awal = saldo
      saldo = awal + terima - sum(bel)
      expect(rows[m - 1]).toEqual([String(m), rows[m - 1]![1], rp(awal), rpK(terima), rpK(peg), rpK(bj), rpK(mod), rpK(sum(bel)), rp(saldo)])
    }
    expect(rows[12]![1]).toBe(rp(buku.saldoAwalTunai + buku.saldoAwalBank))
    expect(rows[12]!.at(-1)).toBe(rp(saldo))
    const nyata = buku.saldoAkhirTunai + buku.saldoAkhirBank
    expect(saldo - nyata).toBe(100_000 - 30_000)
    expect(catatan[0]).toContain(`sedangkan sisa kas nyata Rp ${nyata.toLocaleString('id-ID')}`)
  })
})

describe('registry', () => {
  it('renders every recap in a bundle with its orientation and escapes hostile names', () => {
    const jahat = '<img src=x onerror=alert(1)>'
    const k = { ...konteksContoh, sekolah: { ...konteksContoh.sekolah, nama: jahat } }
    const b = susunBuku(0, 1000, [barisBuku({ tanggal: '2026-02-02', jenis: 'belanja', nominal: 100, kas: 'bank', kodeKegiatan: '02.02.01', kodeRekening: '5.1.02.01', namaRekening: jahat })])
    const html = renderBundel(k, [
      { id: 'lap.k7a', data: dataK7a(b, tahun) },
      { id: 'lap.k7', data: dataK7([{ id: 1, nama: jahat, buku: b }], tahun).data },
      { id: 'lap.rekap-belanja-bos', data: dataRekapBelanjaTahap(b, tahun) },
    ])
    expect(html).not.toContain('<img src=x')
    expect(html.match(/<section class="doc landscape">/g)).toHaveLength(3)
  })
})
