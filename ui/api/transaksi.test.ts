import { beforeEach, describe, expect, it, vi } from 'vitest'

const wire = vi.hoisted(() => ({ invoke: vi.fn() }))
vi.mock('./jembatan', () => wire)

const t = await import('./transaksi')
const { jenisTransaksi } = t

describe('jenisTransaksi', () => {
  it('lists the eight kinds in selector order with their cash sides and direction', () => {
    expect(jenisTransaksi.map((j) => [j.kunci, j.label, j.kas.join('/'), j.arah])).toEqual([
      ['penerimaan_dana', 'Penerimaan dana (transfer)', 'bank', 'masuk'],
      ['belanja', 'Belanja', 'tunai/bank', 'keluar'],
      ['tarik_tunai', 'Tarik tunai (bank → kas)', '', 'pindah'],
      ['setor_tunai', 'Setor tunai (kas → bank)', '', 'pindah'],
      ['pungut_pajak', 'Pungut pajak', 'tunai/bank', 'masuk'],
      ['setor_pajak', 'Setor pajak', 'tunai/bank', 'keluar'],
      ['bunga', 'Bunga / jasa giro', 'bank', 'masuk'],
      ['pengembalian', 'Pengembalian dana', 'tunai/bank', 'keluar'],
    ])
  })
})

describe('command wrappers', () => {
  beforeEach(() => {
    wire.invoke.mockReset()
    wire.invoke.mockResolvedValue('jawaban')
  })

  const data = { sumberDanaId: 1 } as never
  it.each([
    ['daftarSumberDana', () => t.daftarSumberDana(2026), 'daftar_sumber_dana', { tahun: 2026 }],
    ['simpanSumberDana', () => t.simpanSumberDana(data), 'simpan_sumber_dana', { data }],
    ['cariKode', () => t.cariKode('rekening', '5.1'), 'cari_kode', { jenis: 'rekening', cari: '5.1' }],
    ['bukuBulan', () => t.bukuBulan(3, 2026, 2), 'buku_bulan', { sumberDanaId: 3, tahun: 2026, bulan: 2 }],
    [
      'bukuPeriode',
      () => t.bukuPeriode(3, '2026-01-01', '2026-06-30'),
      'buku_periode',
      { sumberDanaId: 3, mulai: '2026-01-01', selesai: '2026-06-30' },
    ],
    ['simpanTransaksi', () => t.simpanTransaksi(data), 'simpan_transaksi', { data }],
    ['ambilTransaksi', () => t.ambilTransaksi(9), 'ambil_transaksi', { id: 9 }],
    ['batalkanTransaksi', () => t.batalkanTransaksi(9, 'salah input'), 'batalkan_transaksi', { id: 9, alasan: 'salah input' }],
    ['pajakTerkait', () => t.pajakTerkait(9), 'pajak_terkait', { transaksiId: 9 }],
    ['pratinjauImpor', () => t.pratinjauImpor(data), 'pratinjau_impor', { data }],
    ['simpanImpor', () => t.simpanImpor(data), 'simpan_impor', { data }],
    ['daftarImpor', () => t.daftarImpor(3), 'daftar_impor', { sumberDanaId: 3 }],
    ['batalkanImpor', () => t.batalkanImpor(4, 'file salah'), 'batalkan_impor', { id: 4, alasan: 'file salah' }],
  ] as const)('%s calls %s', async (_n, panggil, perintah, argumen) => {
    await expect(panggil()).resolves.toBe('jawaban')
    expect(wire.invoke).toHaveBeenCalledExactlyOnceWith(perintah, argumen)
  })

  it('passes a refusal on as its message text', async () => {
    wire.invoke.mockRejectedValue('Transaksi tidak ditemukan.')
    await expect(t.ambilTransaksi(1)).rejects.toBe('Transaksi tidak ditemukan.')
  })
})
