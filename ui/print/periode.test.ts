import { describe, expect, it } from 'vitest'
import { barisAktif, barisCetak, bukuCetak, buatPeriode, type JenisPeriode } from './periode'
import { arkas, barisBuku, bukuTahunContoh, susunBuku } from './uji/buku'

describe('buatPeriode', () => {
  it.each<[JenisPeriode, number, number, number, string, string]>([
    ['bulan', 1, 2026, 1, '2026-01-01', '2026-01-31'],
    ['bulan', 2, 2024, 2, '2024-02-01', '2024-02-29'],
    ['bulan', 2, 2026, 2, '2026-02-01', '2026-02-28'],
    ['bulan', 2, 2000, 2, '2000-02-01', '2000-02-29'],
    ['bulan', 2, 2100, 2, '2100-02-01', '2100-02-28'],
    ['bulan', 4, 2026, 4, '2026-04-01', '2026-04-30'],
    ['bulan', 12, 2026, 12, '2026-12-01', '2026-12-31'],
    ['triwulan', 1, 2024, 1, '2024-01-01', '2024-03-31'],
    ['triwulan', 2, 2026, 2, '2026-04-01', '2026-06-30'],
    ['triwulan', 3, 2026, 3, '2026-07-01', '2026-09-30'],
    ['triwulan', 4, 2026, 4, '2026-10-01', '2026-12-31'],
    ['semester', 1, 2026, 1, '2026-01-01', '2026-06-30'],
    ['semester', 2, 2026, 2, '2026-07-01', '2026-12-31'],
    ['tahap', 1, 2028, 1, '2028-01-01', '2028-06-30'],
    ['tahap', 2, 2026, 2, '2026-07-01', '2026-12-31'],
    ['tahun', 1, 2026, 1, '2026-01-01', '2026-12-31'],
    ['tahun', 7, 2026, 1, '2026-01-01', '2026-12-31'],
  ])('%s %i of %i', (jenis, ke, tahun, keHasil, mulai, selesai) => {
    expect(buatPeriode(jenis, ke, tahun)).toEqual({ jenis, ke: keHasil, tahun, mulai, selesai })
  })

  it.each<[JenisPeriode, number, string]>([
    ['bulan', 0, 'Bulan harus 1–12.'],
    ['bulan', 13, 'Bulan harus 1–12.'],
    ['bulan', 1.5, 'Bulan harus 1–12.'],
    ['triwulan', 5, 'Triwulan harus 1–4.'],
    ['semester', 3, 'Semester harus 1–2.'],
    ['tahap', 3, 'Tahap harus 1–2.'],
    ['tahap', 0, 'Tahap harus 1–2.'],
  ])('refuses %s %i', (jenis, ke, pesan) => {
    expect(() => buatPeriode(jenis, ke, 2026)).toThrow(pesan)
  })
})

describe('bukuCetak', () => {
  const maret = buatPeriode('bulan', 3, 2026)

  it('prints transfers as an outflow and an equal inflow, and imported spending line by line', () => {
    const tarik = barisBuku({ tanggal: '2026-03-02', jenis: 'tarik_tunai', nominal: 1_000_000, uraian: 'Tarik tunai', noBukti: 'BNK-1' })
    expect(barisCetak(tarik)).toEqual([
      { tanggal: '2026-03-02', noBukti: 'BNK-1', kodeKegiatan: undefined, kodeRekening: undefined, uraian: 'Tarik tunai', penerimaan: 0, pengeluaran: 1_000_000 },
      { tanggal: '2026-03-02', noBukti: 'BNK-1', kodeKegiatan: undefined, kodeRekening: undefined, uraian: 'Pergeseran Uang di Bank', penerimaan: 1_000_000, pengeluaran: 0 },
    ])
    const tiga = barisBuku({
      tanggal: '2026-03-09', jenis: 'belanja', nominal: 600, kas: 'bank', uraian: 'Impor', kodeKegiatan: '03.03.01', kodeRekening: '5.1.02.01.01.0026',
      barisArkas: [arkas(1, 'A', 100, '05.02.03', '5.2.02.10.01.0002'), arkas(2, 'B', 200, null, null), arkas(3, 'C', 300, '', '5.1.02.01.01.0025')],
    })
    expect(barisCetak(tiga).map((r) => [r.kodeKegiatan, r.kodeRekening, r.uraian, r.pengeluaran])).toEqual([
      ['05.02.03.', '5.2.02.10.01.0002', 'A', 100],
      // A line without codes prints the row's own (possibly corrected) codes.
      ['03.03.01.', '5.1.02.01.01.0026', 'B', 200],
      ['03.03.01.', '5.1.02.01.01.0025', 'C', 300],
    ])
    const satu = barisBuku({ ...tiga, id: 999, barisArkas: [arkas(1, 'Satu-satunya', 600, '01.01.01', '5.9')] })
    expect(barisCetak(satu)).toEqual([
      { tanggal: '2026-03-09', noBukti: satu.noBukti, kodeKegiatan: '03.03.01.', kodeRekening: '5.1.02.01.01.0026', uraian: 'Impor', penerimaan: 0, pengeluaran: 600 },
    ])
  })

  it.each([
    ['penerimaan_dana', 'penerimaan'],
    ['bunga', 'penerimaan'],
    ['pungut_pajak', 'penerimaan'],
    ['belanja', 'pengeluaran'],
    ['setor_pajak', 'pengeluaran'],
    ['pengembalian', 'pengeluaran'],
  ] as const)('prints %s as one %s row', (jenis, kolom) => {
    const rows = barisCetak(barisBuku({ tanggal: '2026-03-01', jenis, nominal: 500, kas: 'tunai' }))
    expect(rows).toHaveLength(1)
    expect(rows[0]![kolom]).toBe(500)
    expect(rows[0]![kolom === 'penerimaan' ? 'pengeluaran' : 'penerimaan']).toBe(0)
  })

  it('leaves cancelled rows out and carries the book balances of all eight kinds', () => {
    const tahun = bukuTahunContoh()
    const data = bukuCetak(tahun, buatPeriode('tahun', 1, 2026))
    expect(data.buku.saldoAwal).toBe(1_250_000)
    expect(data.saldoTunai).toBe(tahun.saldoAkhirTunai)
    expect(data.saldoBank).toBe(tahun.saldoAkhirBank)
    expect(data.buku.baris.some((b) => b.uraian === 'Dibatalkan')).toBe(false)
    // 14 active rows: two transfers give two rows each, the three-line import three.
    expect(data.buku.baris).toHaveLength(14 + 2 + 2)
    // The printed columns balance to the book's closing position.
    const D = data.buku.baris.reduce((s, b) => s + b.penerimaan, 0)
    const K = data.buku.baris.reduce((s, b) => s + b.pengeluaran, 0)
    expect(data.buku.saldoAwal + D - K).toBe(tahun.saldoAkhirTunai + tahun.saldoAkhirBank)
    expect(barisAktif(tahun)).toHaveLength(14)
  })

  it('prints an empty period as its opening balance only', () => {
    const kosong = susunBuku(100, 200, [])
    expect(bukuCetak(kosong, maret)).toEqual({ periode: maret, buku: { saldoAwal: 300, baris: [] }, saldoTunai: 100, saldoBank: 200 })
  })
})
