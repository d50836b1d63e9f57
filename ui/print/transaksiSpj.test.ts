import { describe, expect, it } from 'vitest'
import { rentangNoBukti, susunKuitansiGabungan, susunTransaksiSpj, totalDataSpj } from './transaksiSpj'
import { baris, barisBarang, barisPph, dataSpj, penyediaContoh, spjBarang } from './uji/spj'

describe('susunTransaksiSpj', () => {
  const t = susunTransaksiSpj(barisBarang, spjBarang, penyediaContoh)

  it('copies the row and the SPJ, divides the ×100 values and leaves empty parts out', () => {
    expect(t.items[0]).toEqual({ nama: 'Kertas HVS A4 70 gram', spesifikasi: 'Rim isi 500 lembar', volume: 50, satuan: 'Rim', hargaSatuan: 55_000 })
    expect(t.pajak[1]).toEqual({ jenis: 'PPh 22', tarif: 1.5, nominal: 83_250, ntpn: 'A1B2C3D4E5F6G7H8' })
    expect(t.nomor).toMatchObject({ pesanan: '027/02-SP/SD/2026', bkp: 'BKP-041' })
    expect(t.tanggalDok).toMatchObject({ pesanan: '2026-03-04', serahTerima: '2026-03-13', bayar: '2026-03-20' })
    expect(t.penyedia).toMatchObject({ nama: 'CV Sinar Pustaka', pemilik: 'Bambang Sutrisno', pkp: true })
    for (const kunci of ['biayaLain', 'perjalanan', 'tagihan', 'penerimaUang', 'latarBelakang']) expect(t).not.toHaveProperty(kunci)
    expect(Object.values(t).includes(null)).toBe(false)
  })

  it.each([
    ['own voucher number', { noBkp: 'BKP-9' }, 'BPU041', 'BKP-9'],
    ['falls back to the receipt number', { noBkp: null }, 'BPU041', 'BPU041'],
    ['none at all', { noBkp: null }, null, undefined],
  ])('voucher number: %s', (_, spj, noBukti, bkp) => {
    expect(susunTransaksiSpj({ ...barisBarang, noBukti }, { ...spjBarang, ...spj }, null).nomor.bkp).toBe(bkp)
  })

  it('without a provider names only an empty provider; a named payee becomes penerimaUang', () => {
    const j = susunTransaksiSpj(barisBarang, { ...spjBarang, penerimaNama: 'Tono', penerimaJabatan: null }, null)
    expect(j.penyedia).toEqual({ nama: '' })
    expect(j.penerimaUang).toEqual({ nama: 'Tono', nip: '', jabatan: '' })
  })

  it('totals in whole rupiah; a total past the exact range is refused, not printed wrong', () => {
    expect(totalDataSpj(spjBarang)).toEqual({ subtotal: 5_550_000, biayaLain: 0, ppn: 610_500, total: 6_160_500, potongan: 693_750, bersih: 5_466_750 })
    // 0,33 × 1.001 = 330,33 → 330; 1,5 × 333 = 499,5 → 500.
    const pecahan = dataSpj({ transaksiId: 1, items: [
      { nama: 'a', volumeX100: 33, satuan: 'x', hargaSatuan: 1001 },
      { nama: 'b', volumeX100: 150, satuan: 'x', hargaSatuan: 333 },
    ] })
    expect(totalDataSpj(pecahan).subtotal).toBe(830)
    const raksasa = dataSpj({ transaksiId: 1, items: [
      { nama: 'a', volumeX100: 100, satuan: 'x', hargaSatuan: 2 ** 53 - 10 },
      { nama: 'b', volumeX100: 100, satuan: 'x', hargaSatuan: 100 },
    ] })
    expect(() => totalDataSpj(raksasa)).toThrow(/batas angka/)
    // Half of a price near the limit: the product leaves the exact range, the amount does not.
    const separuh = dataSpj({ transaksiId: 1, items: [{ nama: 'a', volumeX100: 50, satuan: 'x', hargaSatuan: 2 ** 53 - 2 }] })
    expect(totalDataSpj(separuh).subtotal).toBe(2 ** 52 - 1)
    const ppnBesar = dataSpj({ transaksiId: 1, items: [{ nama: 'a', volumeX100: 100, satuan: 'x', hargaSatuan: 2 ** 53 - 10 }], pajak: [{ jenis: 'PPN', nominal: 100 }] })
    expect(() => totalDataSpj(ppnBesar)).toThrow(/batas angka/)
    expect(totalDataSpj({ ...ppnBesar, hargaTermasukPpn: true }).total).toBe(2 ** 53 - 10)
    const kali = dataSpj({ transaksiId: 1, items: [{ nama: 'a', volumeX100: 99_999_900, satuan: 'x', hargaSatuan: 9_000_000_000_000 }] })
    expect(() => totalDataSpj(kali)).toThrow(/batas angka/)
  })
})

describe('rentangNoBukti', () => {
  it.each([
    [[], ''],
    [['BPU041'], 'BPU041'],
    [['BPU041', 'BPU042'], 'BPU041 – BPU042'],
    [['BPU041', 'BPU042', 'BPU043'], 'BPU041 – BPU043'],
    [['BPU041', 'BPU043'], 'BPU041, BPU043'],
    [['BNU1', 'BPU2'], 'BNU1, BPU2'],
    [['BPU041', '42'], 'BPU041, 42'],
    [['bpu1', 'bpu2'], 'bpu1, bpu2'],
  ])('%j → %s', (nomor, hasil) => expect(rentangNoBukti(nomor)).toBe(hasil))
})

describe('susunKuitansiGabungan', () => {
  const rows = [
    baris({ id: 3, tanggal: '2026-03-02', nominal: 300_000, noBukti: 'BPU10', uraian: 'Konsumsi rapat', kodeKegiatan: '03.01.01', namaKegiatan: 'Rapat', kodeRekening: '5.1.02.01.01.0052' }),
    baris({ id: 1, tanggal: '2026-03-02', nominal: 100_000, noBukti: 'BPU9', uraian: 'Snack', kodeKegiatan: '03.01.01', namaKegiatan: 'Rapat', kodeRekening: '5.1.02.01.01.0052' }),
    baris({ id: 2, tanggal: '2026-03-01', nominal: 200_000, noBukti: 'BPU8', uraian: 'Air mineral', kodeKegiatan: null, kodeRekening: '5.1.02.01.01.0053' }),
  ]
  const pajak = [barisPph(10, 3, 15_000), barisPph(11, 1, 5_000, null), barisPph(12, 2, 2_000, 'Pajak Daerah'), barisPph(13, 99, 9_999)]
  const g = susunKuitansiGabungan(rows, pajak, { penerima: 'Warung Bu Ina', jabatan: ' ', untuk: 'Konsumsi rapat bulanan', tanggal: '2026-03-05' })

  it('sorts by date and numeric receipt number, and gives the range as its number', () => {
    expect(g.items.map((i) => i.spesifikasi)).toEqual(['BPU8', 'BPU9', 'BPU10'])
    expect(g.noBukti).toBe('BPU8 – BPU10')
    expect(g.items[0]).toEqual({ nama: 'Air mineral', spesifikasi: 'BPU8', volume: 1, satuan: 'bukti', hargaSatuan: 200_000 })
  })

  it('sums the linked taxes by kind (PPh 21 for none) and lists the distinct accounts', () => {
    expect(g.pajak).toEqual([{ jenis: 'PPh 21', nominal: 20_000 }, { jenis: 'Pajak Daerah', nominal: 2_000 }])
    expect(g.kodeRekening).toBe('5.1.02.01.01.0053, 5.1.02.01.01.0052')
    expect(g).toMatchObject({ kodeKegiatan: '03.01.01', namaKegiatan: 'Rapat', jenisPengadaan: 'jasa', hargaTermasukPpn: true, nomor: {} })
    expect(g.tanggalDok).toEqual({ bayar: '2026-03-05' })
    expect(g.penerimaUang).toEqual({ nama: 'Warung Bu Ina', nip: '', jabatan: 'Penerima' })
  })

  it('leaves the activity out when the rows carry two', () => {
    const dua = susunKuitansiGabungan([...rows, baris({ id: 4, tanggal: '2026-03-03', nominal: 1, kodeKegiatan: '05.01.01', kodeRekening: '5.1.02.01.01.0052' })], [], { penerima: 'X', untuk: 'Y', tanggal: '2026-03-05' })
    expect(dua).not.toHaveProperty('kodeKegiatan')
    expect(dua).not.toHaveProperty('namaKegiatan')
  })
})
