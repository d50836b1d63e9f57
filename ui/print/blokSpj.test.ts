import { describe, expect, it } from 'vitest'
import { hitungTotalSpj, labelKegiatan, labelRekening, penandaTanganPenyedia, tabelBarang, tanggalDokumen, type SpjBlok } from './blokSpj'

const spj: SpjBlok = {
  tanggal: '2026-03-05',
  uraian: 'Belanja ATK',
  kodeRekening: '5.1.02.01.01.0024',
  items: [
    { nama: 'Kertas', spesifikasi: 'A4 70 gram', volume: 2.5, satuan: 'Rim', hargaSatuan: 50_000 },
    { nama: 'Spidol', volume: 0.333, satuan: 'Kotak', hargaSatuan: 3000, keterangan: 'Hitam' },
  ],
  biayaLain: [{ uraian: 'Ongkos kirim', nominal: 10_000 }],
  pajak: [{ jenis: 'PPN', tarif: 11, nominal: 14_850 }, { jenis: 'PPh 22', tarif: 1.5, nominal: 2_025 }],
  hargaTermasukPpn: false,
  tanggalDok: { pesanan: '2026-03-01', faktur: '' },
}

const sel = (html: string) =>
  [...new DOMParser().parseFromString(`<body>${html}</body>`, 'text/html').querySelectorAll('tbody tr')].map((tr) =>
    [...tr.children].map((td) => td.textContent),
  )

describe('SPJ totals and goods table', () => {
  it('adds items, other costs and PPN unless the prices hold it, and subtracts every tax', () => {
    expect(hitungTotalSpj(spj)).toEqual({ subtotal: 125_990, biayaLain: 10_000, ppn: 14_850, total: 150_840, potongan: 16_875, bersih: 133_965 })
    expect(hitungTotalSpj({ ...spj, hargaTermasukPpn: true }).total).toBe(135_990)
  })

  it('prints items, the total rows and the taxes with their rates', () => {
    const rows = sel(tabelBarang(spj, { pajak: true, kolomKet: 'Ket.', ketDefault: '-' }))
    expect(rows[0]).toEqual(['1', 'KertasA4 70 gram', '2,5', 'Rim', '50.000', '125.000', '-'])
    expect(rows[1]).toEqual(['2', 'Spidol', '0,33', 'Kotak', '3.000', '990', 'Hitam'])
    expect(rows.slice(2).map((r) => r.filter((c) => c !== ''))).toEqual([
      ['Jumlah', '125.990'],
      ['Ongkos kirim', '10.000'],
      ['PPN', '14.850'],
      ['TOTAL', '150.840'],
      ['Dipungut/dipotong PPN (11%)', '(14.850)'],
      ['Dipungut/dipotong PPh 22 (1,5%)', '(2.025)'],
      ['Jumlah diterima penyedia', '133.965'],
    ])
  })

  it('shows included PPN as a note and no total rows without prices', () => {
    const rows = sel(tabelBarang({ ...spj, hargaTermasukPpn: true }))
    expect(rows.map((r) => r[0])).toContain('Harga sudah termasuk PPN 14.850')
    expect(rows.some((r) => r[0] === 'PPN')).toBe(false)
    expect(sel(tabelBarang(spj, { harga: false, total: true }))).toHaveLength(2)
  })
})

describe('SPJ labels', () => {
  it('falls back to the transaction date, the owner title and the description', () => {
    expect(tanggalDokumen(spj, 'pesanan')).toBe('2026-03-01')
    expect(tanggalDokumen(spj, 'faktur')).toBe('2026-03-05')
    expect(penandaTanganPenyedia({ nama: 'Toko Maju' }, 'Penyedia,')).toEqual({ jabatan: 'Pemilik Toko Maju', nama: '', label: 'Penyedia,' })
    expect(labelKegiatan(spj)).toBe('Belanja ATK')
    expect(labelKegiatan({ ...spj, kodeKegiatan: '02.02.01', namaKegiatan: 'A & B' })).toBe('02.02.01 — A &amp; B')
    expect(labelRekening(spj)).toBe('5.1.02.01.01.0024')
  })
})
