// The cash-book documents on a year's book holding every kind of row: what each prints,
// in which column, and the closing statements.
import { barisBadan } from '../uji/dom'
import { describe, expect, it } from 'vitest'
import { konteksContoh } from '../konteks'
import { buatPeriode, bukuCetak } from '../periode'
import { barisBuku, bukuTahunContoh, potongBuku, susunBuku } from '../uji/buku'
import { bukuPembantuBank, bukuPembantuKas, lapBku, lapBukuPembantuBank, lapBukuPembantuKas } from './bku'
import { dataPemeriksaanKas, lapK7b, lapK7c, pecahanKertas, pecahanLogam } from './kas'
import { bukuPajak, lapBukuPembantuPajak } from './pajak'

const maret = buatPeriode('bulan', 3, 2026)
const tahunBuku = bukuTahunContoh()
const bukuMaret = potongBuku(tahunBuku, maret.mulai, maret.selesai)
const bukuSdMaret = potongBuku(tahunBuku, '2026-01-01', maret.selesai)

const dok = (html: string) => new DOMParser().parseFromString(`<body>${html}</body>`, 'text/html').body
/** The text as a reader sees it: the pieces of neighbouring elements apart. */
function teks(el: Element | null): string {
  if (!el) return ''
  const potongan: string[] = []
  const jalan = el.ownerDocument.createTreeWalker(el, NodeFilter.SHOW_TEXT)
  while (jalan.nextNode()) potongan.push(jalan.currentNode.textContent ?? '')
  return potongan.join(' ').replace(/\s+/g, ' ').trim()
}
const barisTabel = (body: HTMLElement, pilih = 'table.grid') =>
  barisBadan(body.querySelector(pilih)!).map((tr) => [...tr.children].map((td) => teks(td)))

describe('lap.bku', () => {
  const body = dok(lapBku.render(konteksContoh, bukuCetak(bukuMaret, maret)))
  const rows = barisTabel(body)

  it('opens with the balance, prints each line with codes and running balance, and totals the period', () => {
    expect(teks(body.querySelector('.judul'))).toBe('Buku Kas Umum Dana BOSP Reguler Bulan Maret 2026 (1 Maret 2026 s.d. 31 Maret 2026)')
    const awal = bukuMaret.saldoAwalTunai + bukuMaret.saldoAwalBank
    expect(rows[0]).toEqual(['', '01-03-2026', '', '', '', 'Saldo awal', '', '', awal.toLocaleString('id-ID')])
    // The withdrawal: spending with its own text, then the same amount back as a receipt.
    expect(rows[1]!.slice(5, 8)).toEqual(['Penarikan tunai', '', '5.000.000'])
    expect(rows[2]!.slice(5, 8)).toEqual(['Pergeseran Uang di Bank', '5.000.000', ''])
    // The imported row: one line per ARKAS line, a line without codes printing the row's.
    const impor = rows.filter((r) => r[1] === '09-03-2026')
    expect(impor.map((r) => [r[2], r[3], r[5], r[7]])).toEqual([
      ['03.03.01.', '5.1.02.01.01.0025', 'Kertas HVS 70 gram', '1.500.000'],
      ['03.03.01.', '5.1.02.01.01.0026', 'Tinta printer', '1.200.000'],
      ['07.12.01.', '5.1.02.02.01.0013', 'Honor operator bulan Maret', '800.000'],
    ])
    expect(body.innerHTML).toContain('Honor operator\nbulan Maret')
    expect(rows.some((r) => r.includes('Dibatalkan'))).toBe(false)
    const data = bukuCetak(bukuMaret, maret)
    const D = data.buku.baris.reduce((s, b) => s + b.penerimaan, 0)
    const K = data.buku.baris.reduce((s, b) => s + b.pengeluaran, 0)
    const A = awal + D - K
    expect(rows.at(-1)).toEqual(['Jumlah periode ini', D.toLocaleString('id-ID'), K.toLocaleString('id-ID'), A.toLocaleString('id-ID')])
    expect(rows.at(-2)![8]).toBe(A.toLocaleString('id-ID'))
  })

  it('closes with the balance in figures and words, split into bank and cash', () => {
    const ringkas = teks(body.querySelector('.jaga'))
    expect(ringkas).toContain('Pada hari ini, Selasa tanggal Tiga Puluh Satu bulan Maret tahun Dua Ribu Dua Puluh Enam, Buku Kas Umum ditutup')
    const A = bukuMaret.saldoAkhirTunai + bukuMaret.saldoAkhirBank
    expect(ringkas).toContain(`Saldo Buku Kas Umum : Rp ${A.toLocaleString('id-ID')}`)
    expect(ringkas).toContain(`a. Saldo Bank : Rp ${bukuMaret.saldoAkhirBank.toLocaleString('id-ID')}`)
    expect(ringkas).toContain(`b. Saldo Tunai : Rp ${bukuMaret.saldoAkhirTunai.toLocaleString('id-ID')}`)
    expect(teks(body.querySelector('table.ttd'))).toContain('Mengetahui, Kepala Sekolah')
    expect(teks(body.querySelector('table.ttd'))).toContain('Sukamulya, 31 Maret 2026')
  })

  it('prints an empty period and a negative balance', () => {
    const negatif = susunBuku(0, 1000, [barisBuku({ tanggal: '2026-03-03', jenis: 'belanja', nominal: 3500, kas: 'bank', kodeRekening: '5.1.02', uraian: 'Lebih' })])
    const b = dok(lapBku.render(konteksContoh, bukuCetak(negatif, maret)))
    expect(barisTabel(b).at(-2)![8]).toBe('(2.500)')
    expect(teks(b.querySelector('.jaga'))).toContain('-Rp 2.500 (Minus Dua Ribu Lima Ratus Rupiah)')
    const kosong = dok(lapBku.render(konteksContoh, bukuCetak(susunBuku(300, 700, []), maret)))
    expect(barisTabel(kosong)).toEqual([['', '01-03-2026', '', '', '', 'Saldo awal', '', '', '1.000'], ['Jumlah periode ini', '0', '0', '1.000']])
    expect(teks(kosong.querySelector('.jaga'))).toContain('Rp 1.000 (Seribu Rupiah)')
  })
})

describe('cash and bank sub-ledgers', () => {
  it('show each transfer once, on its own side, without code columns', () => {
    const kas = dok(lapBukuPembantuKas.render(konteksContoh, bukuPembantuKas(bukuMaret, maret)))
    const bank = dok(lapBukuPembantuBank.render(konteksContoh, bukuPembantuBank(bukuMaret, maret)))
    expect(kas.querySelectorAll('table.grid thead tr')[0]!.children).toHaveLength(7)
    const rk = barisTabel(kas)
    expect(rk[0]).toEqual(['', '01-03-2026', '', 'Saldo awal', '', '', bukuMaret.saldoAwalTunai.toLocaleString('id-ID')])
    expect(rk.filter((r) => r[3] === 'Penarikan tunai').map((r) => r.slice(4, 6))).toEqual([['5.000.000', '']])
    const rb = barisTabel(bank)
    expect(rb.filter((r) => r[3] === 'Penarikan tunai').map((r) => r.slice(4, 6))).toEqual([['', '5.000.000']])
    // The imported spending is one line here, whatever its ARKAS lines.
    expect(rb.filter((r) => r[1] === '09-03-2026')).toHaveLength(1)
    expect(rk.at(-1)!.at(-1)).toBe(bukuMaret.saldoAkhirTunai.toLocaleString('id-ID'))
    expect(rb.at(-1)!.at(-1)).toBe(bukuMaret.saldoAkhirBank.toLocaleString('id-ID'))
    expect(teks(kas.querySelector('h1'))).toBe('Buku Pembantu Kas Tunai')
    expect(teks(bank.querySelector('p.i'))).toBe('Rekening: Bank Daerah Contoh No. 0012345678901 a.n. SD Negeri Contoh 1')
    const tanpaRekening = { ...konteksContoh, sekolah: { ...konteksContoh.sekolah, noRekening: undefined } }
    expect(dok(lapBukuPembantuBank.render(tanpaRekening, bukuPembantuBank(bukuMaret, maret))).querySelector('p.i')).toBeNull()
  })
})

describe('lap.buku-pembantu-pajak', () => {
  it('opens with the tax still held and adds the optional columns only when used', () => {
    const data = bukuPajak(bukuSdMaret, maret)
    // February's PPN was collected and deposited, so March opens at 0.
    expect(data.buku.saldoAwal).toBe(0)
    expect(data.buku.baris.map((b) => [b.arah, b.pph21, b.pajakDaerah])).toEqual([
      ['pungut', 150_000, undefined],
      ['pungut', 0, 40_000],
      ['setor', 150_000, undefined],
    ])
    const body = dok(lapBukuPembantuPajak.render(konteksContoh, data))
    expect([...body.querySelectorAll('thead tr')[1]!.children].map(teks)).toEqual(['PPN', 'PPh 21', 'PPh 22', 'PPh 23', 'Pajak Daerah'])
    const rows = barisTabel(body)
    expect(rows.at(-1)).toEqual(['Jumlah', '0', '300.000', '0', '0', '40.000', '190.000', '150.000', '40.000'])
    const februari = buatPeriode('bulan', 2, 2026)
    const feb = bukuPajak(potongBuku(tahunBuku, '2026-01-01', februari.selesai), februari)
    const febBody = dok(lapBukuPembantuPajak.render(konteksContoh, feb))
    expect(febBody.querySelectorAll('thead tr')[1]!.children).toHaveLength(4)
    const april = bukuPajak(potongBuku(tahunBuku, '2026-01-01', '2026-04-30'), buatPeriode('bulan', 4, 2026))
    expect(april.buku.saldoAwal).toBe(40_000)
  })

  it('refuses tax rows without a tax kind from January on', () => {
    const rusak = susunBuku(0, 0, [
      ...bukuSdMaret.baris,
      barisBuku({ tanggal: '2026-01-05', jenis: 'pungut_pajak', nominal: 10, kas: 'tunai', uraian: 'Tanpa jenis', noBukti: null }),
    ])
    expect(() => bukuPajak(rusak, maret)).toThrow(
      'Jenis pajak belum diisi pada 1 transaksi berikut (buka halaman Transaksi → Ubah):\n05-01-2026 (tanpa bukti) — Tanpa jenis',
    )
  })
})

describe('K7B and K7C', () => {
  const hitung = (lembar: number[]) => pecahanKertas.map((nilai, i) => ({ nilai, lembar: lembar[i] ?? 0 }))
  const logam = pecahanLogam.map((nilai) => ({ nilai, lembar: 0 }))

  it('count the cash against the book and print the difference with opposite signs', () => {
    const data = dataPemeriksaanKas(bukuSdMaret, maret, { nomorBA: '  ', uangKertas: hitung([]), uangLogam: logam })
    expect(data.kas.nomorBA).toBeUndefined()
    expect(data.kas.saldoBku).toBe(bukuSdMaret.saldoAkhirTunai + bukuSdMaret.saldoAkhirBank)
    const cetak = bukuCetak(bukuSdMaret, maret)
    expect(data.kas.totalPenerimaan).toBe(cetak.buku.baris.reduce((s, b) => s + b.penerimaan, 0))
    expect(data.kas.bkuTerakhir).toEqual({ tanggal: '2026-03-28', noBukti: bukuSdMaret.baris.find((b) => b.jenis === 'pengembalian')!.noBukti })
    const k7b = dok(lapK7b.render(konteksContoh, data))
    const t = teks(k7b)
    // Nothing counted: the cash is the bank balance and the difference the book's cash.
    expect(t).toContain(`Saldo kas : Rp ${bukuSdMaret.saldoAkhirBank.toLocaleString('id-ID')}`)
    expect(t).toContain(`Perbedaan (saldo buku − saldo kas) : Rp ${bukuSdMaret.saldoAkhirTunai.toLocaleString('id-ID')}`)
    expect(t).toContain('Tanggal penutupan kas yang lalu : 28 Februari 2026')
    expect(t).toContain(`Penjelasan perbedaan: ${'.'.repeat(84)}`)
    const k7c = teks(dok(lapK7c.render(konteksContoh, data)))
    expect(k7c).toContain(`Nomor: ${'.'.repeat(27)}`)
    expect(k7c).toContain(`Perbedaan positif/negatif antara saldo kas dan saldo buku (${bukuSdMaret.saldoAkhirTunai.toLocaleString('id-ID')})`)
    expect(k7c).toContain('(transaksi terakhir No. ')
  })

  it('print the agreeing sentences when the count matches, and January closes after 31 December', () => {
    const tunai = bukuSdMaret.saldoAkhirTunai
    // The fixture's cash balance in notes of 1.000 and coins of 100 (it is a multiple of 100).
    const kertas = hitung([0, 0, 0, 0, 0, 0, Math.floor(tunai / 1000)])
    const koin = pecahanLogam.map((nilai) => ({ nilai, lembar: nilai === 100 ? (tunai % 1000) / 100 : 0 }))
    const data = dataPemeriksaanKas(bukuSdMaret, maret, { nomorBA: '900/01/2026', uangKertas: kertas, uangLogam: koin })
    expect(teks(dok(lapK7b.render(konteksContoh, data)))).toContain('Penjelasan perbedaan: Tidak terdapat perbedaan antara saldo buku dan saldo kas.')
    const k7c = dok(lapK7c.render(konteksContoh, data))
    expect(teks(k7c)).toContain('Berdasarkan pemeriksaan tersebut, tidak terdapat selisih antara saldo kas dan saldo Buku Kas Umum.')
    expect(teks(k7c)).toContain('Nomor: 900/01/2026')
    const ttd = [...k7c.querySelectorAll('table.ttd tr')].map((tr) => [...tr.children].map((td) => teks(td)))
    expect(ttd.slice(0, 2)).toEqual([['', 'Sukamulya, 31 Maret 2026'], ['Yang diperiksa,', 'Yang memeriksa,']])

    const januari = buatPeriode('bulan', 1, 2026)
    const jan = dataPemeriksaanKas(potongBuku(tahunBuku, '2026-01-01', januari.selesai), januari, { uangKertas: [], uangLogam: [] })
    expect(teks(dok(lapK7b.render(konteksContoh, jan)))).toContain('Tanggal penutupan kas yang lalu : 31 Desember 2025')
    const tanpaBukti = dataPemeriksaanKas(susunBuku(0, 0, [barisBuku({ tanggal: '2026-01-02', jenis: 'bunga', nominal: 5, noBukti: null })]), januari, { uangKertas: [], uangLogam: [] })
    expect(tanpaBukti.kas.bkuTerakhir).toBeUndefined()
    expect(teks(dok(lapK7c.render(konteksContoh, tanpaBukti)))).toContain('Saldo uang menurut Buku Kas Umum 5')
  })
})
