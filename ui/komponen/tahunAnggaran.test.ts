import { beforeEach, describe, expect, it, vi } from 'vitest'

const pengaturan = vi.hoisted(() => ({ ambilPengaturan: vi.fn(), simpanPengaturan: vi.fn() }))
const database = vi.hoisted(() => ({ diDalamAplikasi: true }))
vi.mock('../api/pengaturan', () => pengaturan)
vi.mock('../api/database', () => database)

const { hitungTahunPilihan, muatTahunAktif, pilihTahunAnggaran, tahunAnggaranAktif } = await import('./tahunAnggaran')

beforeEach(() => {
  database.diDalamAplikasi = true
  tahunAnggaranAktif.value = 2025
  pengaturan.ambilPengaturan.mockReset()
  pengaturan.simpanPengaturan.mockReset()
})

describe('hitungTahunPilihan', () => {
  it.each([
    [2026, 2026, [2024, 2025, 2026, 2027]],
    [2026, 2020, [2020, 2024, 2025, 2026, 2027]],
    [2026, 2030, [2024, 2025, 2026, 2027, 2030]],
  ])('clock %i, active %i', (sekarang, aktif, daftar) => {
    expect(hitungTahunPilihan(sekarang, aktif)).toEqual(daftar)
  })
})

describe('muatTahunAktif', () => {
  it('takes the stored year', async () => {
    pengaturan.ambilPengaturan.mockResolvedValue({ tahun_aktif: '2024', kertas: 'A4' })
    await muatTahunAktif()
    expect(tahunAnggaranAktif.value).toBe(2024)
  })

  it.each([[{}], [{ tahun_aktif: 'dua ribu' }], [{ tahun_aktif: '2024.5' }], [{ tahun_aktif: '0' }]])(
    'leaves the year for %j',
    async (isi) => {
      pengaturan.ambilPengaturan.mockResolvedValue(isi)
      await muatTahunAktif()
      expect(tahunAnggaranAktif.value).toBe(2025)
    },
  )

  it('passes the command failure on', async () => {
    pengaturan.ambilPengaturan.mockRejectedValue('Aplikasi terkunci.')
    await expect(muatTahunAktif()).rejects.toBe('Aplikasi terkunci.')
  })
})

describe('pilihTahunAnggaran', () => {
  it('switches at once and saves only tahun_aktif as text', async () => {
    let lepas!: () => void
    pengaturan.simpanPengaturan.mockReturnValue(new Promise((r) => (lepas = () => r(null))))
    const janji = pilihTahunAnggaran(2027)
    expect(tahunAnggaranAktif.value).toBe(2027)
    expect(pengaturan.simpanPengaturan).toHaveBeenCalledWith({ tahun_aktif: '2027' })
    lepas()
    await janji
    expect(tahunAnggaranAktif.value).toBe(2027)
  })

  it('rolls back when the save is refused', async () => {
    pengaturan.simpanPengaturan.mockRejectedValue('Tahun anggaran tidak wajar.')
    await expect(pilihTahunAnggaran(1999)).rejects.toBe('Tahun anggaran tidak wajar.')
    expect(tahunAnggaranAktif.value).toBe(2025)
  })

  it('changes the year in memory only outside the shell', async () => {
    database.diDalamAplikasi = false
    await pilihTahunAnggaran(2023)
    await muatTahunAktif()
    expect(tahunAnggaranAktif.value).toBe(2023)
    expect(pengaturan.simpanPengaturan).not.toHaveBeenCalled()
    expect(pengaturan.ambilPengaturan).not.toHaveBeenCalled()
  })
})
