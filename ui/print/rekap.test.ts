import { describe, expect, it } from 'vitest'
import { buatPeriode } from './periode'
import { belanjaBerkode, belanjaModal, dataAset, rekapBelanja, rekapBulanan, rekapPerRekening, ringkasBuku } from './rekap'
import { barisBuku, bukuTahunContoh, susunBuku } from './uji/buku'

const tahun = buatPeriode('tahun', 1, 2026)

describe('recaps over a book of all eight kinds', () => {
  const buku = bukuTahunContoh()

  it('summarises receipts and spending per group, leaving taxes, refunds and cancelled rows out', () => {
    expect(ringkasBuku(buku)).toEqual({
      saldoAwal: 1_250_000,
      penerimaan: 60_000_000 + 12_345,
      belanjaPegawai: 600_000,
      belanjaBarangJasa: 1_250_000 + 3_500_000,
      belanjaModal: 7_500_000,
      saldoAkhir: buku.saldoAkhirTunai + buku.saldoAkhirBank,
    })
  })

  it('recaps per account under the first row name, sorted by code', () => {
    const r = rekapBelanja(buku, tahun)
    expect(r.barangJasa).toEqual([
      { kodeRekening: '5.1.02.01.01.0024', uraian: 'Belanja Alat Tulis Kantor', nilai: { jumlah: 1_250_000 } },
      { kodeRekening: '5.1.02.01.01.0026', uraian: 'Belanja sesuai ARKAS', nilai: { jumlah: 3_500_000 } },
    ])
    expect(r.modal).toEqual([{ kodeRekening: '5.2.02.10.01.0002', uraian: 'Belanja Modal Laptop', nilai: { jumlah: 7_500_000 } }])
    expect(r.pegawai).toEqual([{ kodeRekening: '5.1.01.01.01.0001', uraian: 'Honorarium', nilai: { jumlah: 600_000 } }])
    const tanpaPegawai = rekapBelanja(susunBuku(0, 0, buku.baris.filter((b) => !b.kodeRekening?.startsWith('5.1.01'))), tahun)
    expect('pegawai' in tanpaPegawai).toBe(false)
  })

  it('names an account after its first row even when a later row names it otherwise', () => {
    const a = barisBuku({ tanggal: '2026-01-02', jenis: 'belanja', nominal: 10, kodeRekening: '5.1.02.9', namaRekening: null, uraian: 'Pertama' })
    const b = barisBuku({ tanggal: '2026-01-03', jenis: 'belanja', nominal: 5, kodeRekening: '5.1.02.9', namaRekening: 'Nama kedua' })
    const c = barisBuku({ tanggal: '2026-01-03', jenis: 'belanja', nominal: 1, kodeRekening: '5.1.02.10' })
    expect(rekapPerRekening([a, b, c])).toEqual([
      { kodeRekening: '5.1.02.10', uraian: c.uraian, nilai: { jumlah: 1 } },
      { kodeRekening: '5.1.02.9', uraian: 'Pertama', nilai: { jumlah: 15 } },
    ])
  })

  it('adds the months up', () => {
    const r = rekapBulanan(buku, tahun)
    expect(r.saldoAwal).toBe(1_250_000)
    expect(r.bulan[0]).toEqual({ penerimaan: 60_000_000, pegawai: 0, barangJasa: 0, modal: 0 })
    expect(r.bulan[2]).toEqual({ penerimaan: 12_345, pegawai: 600_000, barangJasa: 4_750_000, modal: 7_500_000 })
    expect(r.bulan.slice(3).every((m) => m.penerimaan + m.pegawai + m.barangJasa + m.modal === 0)).toBe(true)
  })

  it('refuses spending without an account code, naming each row', () => {
    const rusak = susunBuku(0, 0, [
      ...buku.baris,
      barisBuku({ tanggal: '2026-04-02', jenis: 'belanja', nominal: 75_000, kas: 'tunai', uraian: 'Fotokopi', noBukti: null }),
      barisBuku({ tanggal: '2026-04-03', jenis: 'belanja', nominal: 5_000, kas: 'tunai', uraian: 'Materai', noBukti: 'K-9' }),
    ])
    const pesan =
      'Kode rekening belum diisi pada 2 transaksi belanja berikut (buka halaman Transaksi → Ubah):\n' +
      '02-04-2026 (tanpa bukti) — Fotokopi\n03-04-2026 K-9 — Materai'
    expect(() => belanjaBerkode(rusak)).toThrow(pesan)
    for (const f of [() => ringkasBuku(rusak), () => rekapBelanja(rusak, tahun), () => rekapBulanan(rusak, tahun)]) expect(f).toThrow(pesan)
  })
})

describe('dataAset', () => {
  const buku = bukuTahunContoh()
  const laptop = belanjaModal(buku)

  it('needs the goods of every capital purchase', () => {
    expect(laptop.map((b) => b.uraian)).toEqual(['Belanja modal laptop'])
    expect(() => dataAset(buku, tahun, new Map())).toThrow(
      `Rincian barang SPJ belum dilengkapi untuk 1 belanja modal berikut (buka Transaksi → Lengkapi SPJ):\n16-03-2026 ${laptop[0]!.noBukti} — Belanja modal laptop`,
    )
  })

  it('lists each item and notes a purchase whose items do not add up to its book amount', () => {
    const id = laptop[0]!.id
    const items = [
      { kodeBarang: '3.10.02.03', nama: 'Laptop', merk: 'Merek A', spesifikasi: '14 inci', volumeX100: 100, satuan: 'Unit', hargaSatuan: 7_000_000, keterangan: null },
      { nama: 'Tas laptop', volumeX100: 300, satuan: 'Buah', hargaSatuan: 166_667 },
    ]
    const { data, catatan } = dataAset(buku, tahun, new Map([[id, { items }]]))
    expect(data.aset).toEqual([
      {
        kodeBarang: '3.10.02.03', nama: 'Laptop', merk: 'Merek A', ukuran: '14 inci', tahunPerolehan: 2026, noBukti: laptop[0]!.noBukti,
        tanggal: '2026-03-16', jumlah: 1, satuan: 'Unit', hargaSatuan: 7_000_000, jumlahHarga: 7_000_000, kodeRekening: '5.2.02.10.01.0002',
      },
      {
        nama: 'Tas laptop', tahunPerolehan: 2026, noBukti: laptop[0]!.noBukti, tanggal: '2026-03-16', jumlah: 3, satuan: 'Buah',
        hargaSatuan: 166_667, jumlahHarga: 500_001, kodeRekening: '5.2.02.10.01.0002',
      },
    ])
    expect(catatan).toEqual([
      `${laptop[0]!.noBukti}: jumlah rincian barang Rp 7.500.001, nominal BKU Rp 7.500.000 (selisih PPN/biaya lain tidak dibagi ke barang).`,
    ])
  })
})
