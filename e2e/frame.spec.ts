// The frame against a real back end: the first-run guard, the year selector's save, the
// theme's local-storage keys, and a look at the result.
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { Browser } from 'playwright-core'
import { bukaPeramban, contohSetupAwal, halamanBaru, mulaiJembatan, simpanTangkapan, type Jembatan } from './bantuan'

let peramban: Browser

beforeAll(async () => {
  peramban = await bukaPeramban()
})
afterAll(async () => {
  await peramban?.close()
})

describe('a fresh database', () => {
  let jembatan: Jembatan
  beforeAll(async () => {
    jembatan = await mulaiJembatan()
  })
  afterAll(async () => {
    await jembatan?.berhenti()
  })

  it('sends every route to Setup Awal', async () => {
    for (const path of ['/', '/anggaran', '/transaksi/12/spj', '/backup', '/pengaturan', '/tidak-ada']) {
      const { halaman, masalah } = await halamanBaru(peramban)
      await halaman.goto(`${jembatan.url}#${path}`)
      await halaman.getByRole('heading', { name: 'Setup Awal' }).waitFor()
      expect(new URL(halaman.url()).hash, path).toBe('#/setup')
      // No layout on the setup page: no menu, no year selector.
      expect(await halaman.getByRole('navigation', { name: 'Menu utama' }).count()).toBe(0)
      expect(masalah, path).toEqual([])
      if (path === '/') await simpanTangkapan(halaman, 'frame-setup-awal.png')
      await halaman.close()
    }
  })

  it('drops a stored school theme once the back end says there is no school', async () => {
    const { halaman } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/setup`)
    await halaman.evaluate(() => {
      localStorage.setItem('lumbira.tampilan.tema', 'smp')
      localStorage.setItem('lumbira.tampilan.logo', 'data:image/png;base64,AAAA')
    })
    await halaman.reload()
    await halaman.getByRole('heading', { name: 'Setup Awal' }).waitFor()
    await halaman.waitForFunction(() => localStorage.getItem('lumbira.tampilan.tema') === null)
    expect(await halaman.evaluate(() => document.documentElement.hasAttribute('data-tema'))).toBe(false)
    expect(await halaman.evaluate(() => localStorage.getItem('lumbira.tampilan.logo'))).toBeNull()
    await halaman.close()
  })
})

describe('after first-run setup', () => {
  const tahunIni = new Date().getFullYear()
  let jembatan: Jembatan
  beforeAll(async () => {
    jembatan = await mulaiJembatan()
    await jembatan.invoke('simpan_setup_awal', { data: contohSetupAwal(tahunIni) })
  })
  afterAll(async () => {
    await jembatan?.berhenti()
  })

  it('leads /setup to the dashboard and applies the school theme', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/setup`)
    await halaman.getByRole('heading', { name: 'Dashboard', level: 1 }).waitFor()
    expect(new URL(halaman.url()).hash).toBe('#/')
    await halaman.waitForFunction(() => localStorage.getItem('lumbira.tampilan.tema') === 'sd')
    expect(await halaman.evaluate(() => document.documentElement.getAttribute('data-tema'))).toBe('sd')
    // The school has neither logo nor picture yet: both keys stay absent.
    expect(await halaman.evaluate(() => localStorage.getItem('lumbira.tampilan.logo'))).toBeNull()
    expect(await halaman.evaluate(() => localStorage.getItem('lumbira.tampilan.gambar'))).toBeNull()
    await halaman.getByText(/^Versi 0\.1\.5$/).waitFor()
    expect(masalah).toEqual([])
    await simpanTangkapan(halaman, 'frame-dashboard.png')
    await halaman.close()
  })

  it('saves the chosen year with simpan_pengaturan', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    const kiriman: unknown[] = []
    halaman.on('request', (r) => {
      if (r.url().endsWith('/invoke')) kiriman.push(r.postDataJSON())
    })
    await halaman.goto(`${jembatan.url}#/`)
    const pilih = halaman.getByLabel('Tahun Anggaran')
    await pilih.waitFor()
    await halaman.waitForFunction(() => localStorage.getItem('lumbira.tampilan.tema') === 'sd')
    expect(await pilih.inputValue()).toBe(String(tahunIni))

    const tahunBaru = tahunIni + 1
    await pilih.selectOption(String(tahunBaru))
    await halaman.getByText(`Tahun anggaran aktif: ${tahunBaru}`).waitFor()
    expect(kiriman).toContainEqual({ perintah: 'simpan_pengaturan', argumen: { data: { tahun_aktif: String(tahunBaru) } } })
    const pengaturan = await jembatan.invoke<Record<string, string>>('ambil_pengaturan')
    expect(pengaturan['tahun_aktif']).toBe(String(tahunBaru))

    // A reload reads the saved year back.
    await halaman.reload()
    await halaman.getByLabel('Tahun Anggaran').waitFor()
    await halaman.waitForFunction((t) => (document.querySelector('select') as HTMLSelectElement | null)?.value === t, String(tahunBaru))
    expect(masalah).toEqual([])
    await halaman.close()
  })

  it('highlights the menu entry of the route', async () => {
    const { halaman } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/backup`)
    await halaman.getByRole('heading', { name: 'Backup & Pulihkan', level: 1 }).waitFor()
    const aktif = halaman.locator('nav a[aria-current="page"]')
    expect(await aktif.innerText()).toContain('Pengaturan')
    await halaman.getByRole('link', { name: 'Transaksi' }).click()
    await halaman.getByRole('heading', { name: 'Transaksi', level: 1 }).waitFor()
    expect(await aktif.innerText()).toContain('Transaksi')
    await halaman.close()
  })
})
