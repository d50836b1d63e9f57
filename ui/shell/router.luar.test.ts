import { expect, it, vi } from 'vitest'

// Navigating loads each page's whole import graph, which on a busy machine takes longer than 5 s.
vi.setConfig({ testTimeout: 30_000 })

const sekolah = vi.hoisted(() => ({ statusAplikasi: vi.fn(), simpanSetupAwal: vi.fn() }))
vi.mock('../api/database', () => ({ diDalamAplikasi: false }))
vi.mock('../api/sekolah', () => sekolah)

const { buatRouter } = await import('./router')

it('asks nothing and redirects nowhere outside the shell', async () => {
  const router = buatRouter()
  await router.push('/setup')
  expect(router.currentRoute.value.path).toBe('/setup')
  await router.push('/cetak')
  expect(router.currentRoute.value.path).toBe('/cetak')
  expect(sekolah.statusAplikasi).not.toHaveBeenCalled()
})
