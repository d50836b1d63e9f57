import { describe, expect, it, vi } from 'vitest'
import type { CatatCetak } from '../api/cetak'
import { cetakDanCatat, GalatCetak } from './cetakDanCatat'

const entri: CatatCetak[] = [{ templateId: 'lap.bku', judul: 'BKU', periode: 'Bulan Oktober 2026', sumberDanaId: 3 }]

describe('cetakDanCatat', () => {
  it('logs after the print and only then', async () => {
    const urutan: string[] = []
    const cetak = vi.fn(async () => urutan.push('cetak') > 0)
    const catat = vi.fn(async () => void urutan.push('catat'))
    expect(await cetakDanCatat('<p>x</p>', entri, { cetak, catat })).toBe(true)
    expect(cetak).toHaveBeenCalledWith('<p>x</p>')
    expect(catat).toHaveBeenCalledWith(entri)
    expect(urutan).toEqual(['cetak', 'catat'])
  })

  it.each([
    ['an empty list', [], true, true],
    ['a print dialog closed without printing', entri, false, false],
  ])('logs nothing for %s', async (_n, daftar, dicetak, hasil) => {
    const catat = vi.fn()
    expect(await cetakDanCatat('<p>x</p>', daftar, { cetak: async () => dicetak, catat })).toBe(hasil)
    expect(catat).not.toHaveBeenCalled()
  })

  it.each([
    ['a failed print', 'Gagal membuat frame cetak', null, 'Gagal membuka dialog cetak: Gagal membuat frame cetak', false],
    [
      'a print whose log failed',
      null,
      'FOREIGN KEY constraint failed',
      'Dokumen sudah dicetak, tetapi riwayat cetak gagal dicatat: FOREIGN KEY constraint failed',
      true,
    ],
  ])('reports %s in its own words', async (_n, gagalCetak, gagalCatat, pesan, sudah) => {
    const catat = vi.fn(() => (gagalCatat === null ? Promise.resolve(null) : Promise.reject(gagalCatat)))
    const e = await cetakDanCatat('<p>x</p>', entri, {
      cetak: () => (gagalCetak === null ? Promise.resolve(true) : Promise.reject(new Error(gagalCetak))),
      catat,
    }).catch((x: unknown) => x)
    expect(e).toBeInstanceOf(GalatCetak)
    expect((e as GalatCetak).message).toBe(pesan)
    expect((e as GalatCetak).sudahDicetak).toBe(sudah)
    expect(catat).toHaveBeenCalledTimes(sudah ? 1 : 0)
  })
})
