import { beforeEach, describe, expect, it, vi } from 'vitest'

const wire = vi.hoisted(() => ({ invoke: vi.fn() }))
vi.mock('./jembatan', () => wire)

const { ambilRiwayatCetak, cetakDiJendela, simpanCatatCetak } = await import('./cetak')

describe('print-log client', () => {
  beforeEach(() => {
    wire.invoke.mockReset()
    wire.invoke.mockResolvedValue(null)
  })

  it('logs the entries under `data` and reads the latest rows under `batas`', async () => {
    const entri = [{ templateId: 'lap.bku', judul: 'BKU', periode: 'Bulan Oktober 2026', sumberDanaId: 2 }]
    await simpanCatatCetak(entri)
    expect(wire.invoke).toHaveBeenLastCalledWith('catat_cetak', { data: entri })
    wire.invoke.mockResolvedValue([])
    await expect(ambilRiwayatCetak(20)).resolves.toEqual([])
    expect(wire.invoke).toHaveBeenLastCalledWith('riwayat_cetak_terbaru', { batas: 20 })
  })

  it('hands the document and its paper to the shell and passes its answer on', async () => {
    wire.invoke.mockResolvedValue({ dicetak: false })
    await expect(cetakDiJendela('<p>x</p>', 'F4')).resolves.toEqual({ dicetak: false })
    expect(wire.invoke).toHaveBeenLastCalledWith('plugin:cetak|dokumen', { html: '<p>x</p>', kertas: 'F4' })
  })

  it('passes the back end message on unchanged', async () => {
    wire.invoke.mockRejectedValue('Aplikasi terkunci. Masukkan PIN untuk membuka.')
    await expect(simpanCatatCetak([])).rejects.toBe('Aplikasi terkunci. Masukkan PIN untuk membuka.')
  })
})
