import { beforeEach, describe, expect, it, vi } from 'vitest'

// Navigating loads each page's whole import graph, which on a busy machine takes longer than 5 s.
vi.setConfig({ testTimeout: 30_000 })

const sekolah = vi.hoisted(() => ({ statusAplikasi: vi.fn(), simpanSetupAwal: vi.fn() }))
vi.mock('../api/database', () => ({ diDalamAplikasi: true }))
vi.mock('../api/sekolah', () => sekolah)

const { buatRouter, entriAktif } = await import('./router')
const { statusSetupAwal } = await import('../komponen/statusSetup')

beforeEach(() => {
  statusSetupAwal.value = null
  sekolah.statusAplikasi.mockReset()
})

async function tujuan(router: ReturnType<typeof buatRouter>, path: string) {
  await router.push(path)
  return router.currentRoute.value.path
}

describe('setup guard inside the shell', () => {
  it('sends every path to /setup before first-run setup', async () => {
    sekolah.statusAplikasi.mockResolvedValue({ sudahSetup: false })
    for (const path of ['/', '/anggaran', '/backup', '/transaksi/12/spj', '/tidak-ada', '/transaksi/abc/spj']) {
      const router = buatRouter()
      expect(await tujuan(router, path), path).toBe('/setup')
    }
  })

  it('leads /setup to / once setup is done', async () => {
    sekolah.statusAplikasi.mockResolvedValue({ sudahSetup: true })
    const router = buatRouter()
    expect(await tujuan(router, '/setup')).toBe('/')
    expect(await tujuan(router, '/pengaturan')).toBe('/pengaturan')
  })

  it('remembers a successful answer and asks only once', async () => {
    sekolah.statusAplikasi.mockResolvedValue({ sudahSetup: true })
    const router = buatRouter()
    await tujuan(router, '/anggaran')
    await tujuan(router, '/cetak')
    await tujuan(router, '/master')
    expect(sekolah.statusAplikasi).toHaveBeenCalledTimes(1)
    expect(statusSetupAwal.value).toBe(true)
  })

  it('lets everything through after a failure and asks again next time', async () => {
    sekolah.statusAplikasi.mockRejectedValueOnce('Database tidak bisa dibuka: rusak')
    sekolah.statusAplikasi.mockResolvedValueOnce({ sudahSetup: false })
    const router = buatRouter()
    expect(await tujuan(router, '/setup')).toBe('/setup')
    expect(statusSetupAwal.value).toBeNull()
    expect(await tujuan(router, '/cetak')).toBe('/setup')
    expect(sekolah.statusAplikasi).toHaveBeenCalledTimes(2)
  })

  it('trusts the answer the setup page stored', async () => {
    statusSetupAwal.value = true
    const router = buatRouter()
    expect(await tujuan(router, '/transaksi')).toBe('/transaksi')
    expect(sekolah.statusAplikasi).not.toHaveBeenCalled()
  })

  it('routes a digit-only SPJ id and sends any other id home', async () => {
    statusSetupAwal.value = true
    const router = buatRouter()
    expect(await tujuan(router, '/transaksi/12/spj')).toBe('/transaksi/12/spj')
    expect(router.currentRoute.value.meta.judul).toBe('Lengkapi SPJ')
    expect(await tujuan(router, '/transaksi/x1/spj')).toBe('/')
  })
})

describe('entriAktif', () => {
  it.each([
    ['/', '/', true],
    ['/', '/anggaran', false],
    ['/transaksi', '/transaksi/impor', true],
    ['/transaksi', '/transaksi/12/spj', true],
    ['/pengaturan', '/backup', true],
    ['/pengaturan', '/pengaturan', true],
    ['/master', '/backup', false],
  ])('%s on %s → %s', (entri, path, aktif) => {
    expect(entriAktif(entri, path)).toBe(aktif)
  })
})
