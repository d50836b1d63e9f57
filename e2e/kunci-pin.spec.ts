// The PIN lock against a real back end: turning it on from the settings page with its
// recovery code shown once, locking by the button, the back-off of wrong PINs, the idle
// auto-lock on a fast page clock, the reset with the recovery code, and turning it off.
// The tests run in order on one data folder, each leaving the PIN as the next expects.
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { Browser, Page } from 'playwright-core'
import { bukaPeramban, contohSetupAwal, halamanBaru, mulaiJembatan, simpanTangkapan, type Jembatan } from './bantuan'

const NAMA_SEKOLAH = 'SD Negeri 1 Sukamaju'
const NAMA_KEPALA = 'Siti Aminah'
const PIN = '048213'
const PIN_BARU = '111111' // too easy for the settings dialog, accepted by the reset form

let peramban: Browser
let jembatan: Jembatan
let kodePemulihan = ''

beforeAll(async () => {
  peramban = await bukaPeramban()
  jembatan = await mulaiJembatan()
  await jembatan.invoke('simpan_setup_awal', { data: contohSetupAwal(new Date().getFullYear()) })
})
afterAll(async () => {
  await jembatan?.berhenti()
  await peramban?.close()
})

const layarKunci = (h: Page) => h.locator('.layar-kunci')

async function ketikPin(h: Page, pin: string) {
  const kolom = h.locator('#pin-kunci')
  await expect.poll(() => kolom.isEnabled(), { timeout: 40_000 }).toBe(true)
  await kolom.fill(pin)
}

// Every text about losing the PIN tells the same story and names which code it means:
// the PIN or its recovery code opens the lock, which is not the backup's code; a lost PIN
// loses no data, and nothing promises what the maker's support cannot do.
async function ceritaSatu(teks: string, kataSendiri: string) {
  const t = teks.replace(/\s+/g, ' ')
  expect(t).toContain('kode pemulihan PIN')
  expect(t).toMatch(/bukan kode pemulihan (backup|PIN)/)
  expect(t).toContain(kataSendiri)
  for (const salah of ['juga oleh Rekanta', 'tidak bisa dibuka lagi', 'Kunci tidak bisa dibuka']) expect(t).not.toContain(salah)
}

async function selesaikanLembarKode(h: Page): Promise<string> {
  const lembar = h.getByRole('dialog', { name: 'Catat Kode Pemulihan PIN' })
  await lembar.waitFor()
  await ceritaSatu(await lembar.innerText(), 'Lupa PIN dan kode hilang? Data tetap aman; hubungi Rekanta.')
  const kode = (await lembar.locator('[data-uji="kode"]').innerText()).trim()
  const selesai = lembar.getByRole('button', { name: 'Selesai' })
  expect(await selesai.isDisabled()).toBe(true)
  await lembar.getByRole('checkbox').check()
  await selesai.click()
  await lembar.waitFor({ state: 'detached' })
  return kode
}

describe('PIN lock', () => {
  it('turns the PIN on from the settings page and shows its recovery code once', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/pengaturan`)
    const baris = halaman.getByRole('button', { name: /PIN Aplikasi/ })
    await expect.poll(() => baris.innerText()).toContain('Mati')
    await baris.click()
    const dialog = halaman.getByRole('dialog')
    await dialog.getByRole('heading', { name: 'Aktifkan PIN' }).waitFor()
    // The settings dialog refuses an easy PIN before asking the back end.
    await halaman.locator('#pin-baru').fill('123456')
    await halaman.locator('#pin-ulang').fill('123456')
    await dialog.getByRole('button', { name: 'Aktifkan PIN' }).click()
    await dialog.getByText(/^PIN terlalu mudah ditebak/).waitFor()
    await halaman.locator('#pin-baru').fill(PIN)
    await halaman.locator('#pin-ulang').fill(PIN)
    await ceritaSatu(await dialog.innerText(), 'PIN tidak mengenkripsi data — lupa PIN tidak membuat data hilang.')
    await simpanTangkapan(halaman, 'kunci-dialog-pin.png')
    await dialog.getByRole('button', { name: 'Aktifkan PIN' }).click()

    await halaman.getByRole('dialog', { name: 'Catat Kode Pemulihan' }).waitFor()
    await simpanTangkapan(halaman, 'kunci-lembar-kode.png')
    kodePemulihan = await selesaikanLembarKode(halaman)
    expect(kodePemulihan).toMatch(/^[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}$/)
    await halaman.getByText('PIN aktif. Aplikasi akan meminta PIN setiap kali dibuka.').waitFor()
    await expect.poll(() => baris.innerText()).toContain('Aktif')
    const status = await jembatan.invoke<{ pin: { aktif: boolean }; terkunci: boolean }>('status_kunci')
    expect(status).toMatchObject({ pin: { aktif: true }, terkunci: false })

    // Shown once: opening the dialog again offers the menu, never the code.
    await baris.click()
    await dialog.getByRole('heading', { name: 'PIN Aplikasi' }).waitFor()
    expect(await halaman.locator('body').innerText()).not.toContain(kodePemulihan)
    await dialog.getByRole('button', { name: 'Tutup', exact: true }).last().click()
    expect(masalah).toEqual([])
    await halaman.close()
  })

  it('locks with the button, leaves nothing of the page behind, backs off wrong PINs, and unlocks', async () => {
    const { halaman } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/master?tab=pejabat`)
    await halaman.getByText(NAMA_KEPALA).first().waitFor()
    await halaman.getByRole('button', { name: 'Kunci', exact: true }).click()
    await layarKunci(halaman).waitFor()
    // Nothing of the page stays in the document: no text, no markup, no field value.
    expect(await halaman.locator('body').innerText()).not.toContain(NAMA_KEPALA)
    expect(await halaman.content()).not.toContain(NAMA_KEPALA)
    const nilaiKolom = await halaman.evaluate(() => Array.from(document.querySelectorAll('input'), (i) => i.value).join('|'))
    expect(nilaiKolom).not.toContain(NAMA_SEKOLAH)
    expect(await halaman.getByRole('navigation', { name: 'Menu utama' }).count()).toBe(0)
    await simpanTangkapan(halaman, 'kunci-layar.png')

    for (let sisa = 4; sisa >= 1; sisa--) {
      await ketikPin(halaman, '999999')
      await halaman.getByText(`PIN salah. Sisa ${sisa} kali percobaan sebelum harus menunggu.`).waitFor()
      expect(await halaman.locator('#pin-kunci').inputValue()).toBe('')
    }
    await ketikPin(halaman, '999999')
    // The wait starts at 30 s; on a busy machine the screen may read the status a moment later.
    const tunggu = halaman.getByText(/^PIN salah\. Tunggu \d+ detik sebelum mencoba lagi\.$/)
    await tunggu.waitFor()
    const detikAwal = Number((await tunggu.innerText()).match(/(\d+) detik/)![1])
    expect(detikAwal).toBeGreaterThanOrEqual(20)
    expect(detikAwal).toBeLessThanOrEqual(30)
    expect(await halaman.locator('#pin-kunci').isDisabled()).toBe(true)
    await simpanTangkapan(halaman, 'kunci-layar-tunggu.png')
    // The countdown falls while it waits.
    await expect
      .poll(async () => Number((await tunggu.innerText()).match(/(\d+) detik/)![1]), { timeout: 15_000 })
      .toBeLessThan(detikAwal)

    // Once the countdown is over the screen no longer tells anyone to wait.
    await expect.poll(() => halaman.locator('#pin-kunci').isEnabled(), { timeout: 40_000 }).toBe(true)
    expect(await layarKunci(halaman).innerText()).not.toMatch(/Tunggu|Coba lagi dalam/)
    // Type the right PIN once the back end's own wait is over too.
    await expect
      .poll(async () => (await jembatan.invoke<{ pin: { tungguDetik: number } }>('status_kunci')).pin.tungguDetik, {
        timeout: 40_000,
        interval: 500,
      })
      .toBe(0)
    await ketikPin(halaman, PIN)
    await layarKunci(halaman).waitFor({ state: 'detached' })
    // The page behind mounts afresh and reads its data again.
    await halaman.getByText(NAMA_KEPALA).first().waitFor()
    await halaman.close()
  }, 120_000)

  it('locks by itself after the idle minutes (on a fast page clock)', async () => {
    const { halaman } = await halamanBaru(peramban)
    await halaman.clock.install()
    await halaman.goto(`${jembatan.url}#/pengaturan`)
    await halaman.getByRole('button', { name: /PIN Aplikasi/ }).click()
    await halaman.locator('#pin-otomatis').selectOption('5')
    await halaman.getByText('Aplikasi terkunci otomatis setelah 5 menit tidak dipakai').waitFor()
    await halaman.getByRole('dialog').getByRole('button', { name: 'Tutup', exact: true }).last().click()

    await halaman.clock.runFor(4 * 60_000)
    // Activity starts the wait again. Chromium hands a mouse move to the page with its
    // next frame, after the move has returned: the clock may only go on once the page
    // has seen it (its own listener, added first, has then run too).
    const digerakkan = halaman.evaluate(() => new Promise<void>((r) => window.addEventListener('mousemove', () => r(), { once: true })))
    await halaman.mouse.move(200, 200)
    await digerakkan
    await halaman.clock.runFor(4 * 60_000)
    expect(await layarKunci(halaman).count()).toBe(0)
    await halaman.clock.runFor(60_000 + 20_000)
    await layarKunci(halaman).waitFor()
    expect((await jembatan.invoke<{ terkunci: boolean }>('status_kunci')).terkunci).toBe(true)

    await ketikPin(halaman, PIN)
    await layarKunci(halaman).waitFor({ state: 'detached' })
    // Auto-lock off again for the tests after this one.
    await halaman.getByRole('button', { name: /PIN Aplikasi/ }).click()
    await halaman.locator('#pin-otomatis').selectOption('0')
    await halaman.getByText('Kunci otomatis dimatikan').waitFor()
    await halaman.close()
  })

  it('resets a forgotten PIN with the recovery code', async () => {
    await jembatan.invoke('kunci_sekarang')
    const { halaman } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/`)
    await layarKunci(halaman).waitFor()
    await halaman.getByRole('button', { name: 'Lupa PIN?' }).click()
    await halaman.locator('#kode-lupa').fill(kodePemulihan.replaceAll('-', '').toLowerCase())
    await halaman.locator('#pin-baru-lupa').fill(PIN_BARU)
    await halaman.locator('#ulang-pin-lupa').fill(PIN_BARU)
    await ceritaSatu(await layarKunci(halaman).innerText(), 'Kode pemulihan PIN juga hilang? Data sekolah tetap aman — hubungi Rekanta.')
    await simpanTangkapan(halaman, 'kunci-lupa-pin.png')
    await halaman.getByRole('button', { name: 'Atur PIN Baru' }).click()
    const kodeBaru = await selesaikanLembarKode(halaman)
    expect(kodeBaru).not.toBe(kodePemulihan)
    await layarKunci(halaman).waitFor({ state: 'detached' })
    await halaman.getByRole('heading', { name: 'Dashboard', level: 1 }).waitFor()

    // The old code opens nothing any more; the new PIN does.
    await jembatan.invoke('kunci_sekarang')
    await expect(jembatan.invoke('atur_ulang_pin', { kode: kodePemulihan, pinBaru: '222222' })).rejects.toThrow(
      /Kode pemulihan salah/,
    )
    await jembatan.invoke('buka_kunci', { pin: PIN_BARU })
    await halaman.close()
  })

  it('turns the PIN off', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/pengaturan`)
    await halaman.getByRole('button', { name: /PIN Aplikasi/ }).click()
    const dialog = halaman.getByRole('dialog')
    await dialog.getByRole('button', { name: 'Matikan PIN' }).click()
    await dialog.getByRole('heading', { name: 'Matikan PIN' }).waitFor()
    await halaman.locator('#pin-lama').fill(PIN_BARU)
    await dialog.getByRole('button', { name: 'Matikan PIN' }).click()
    await halaman.getByText('PIN dimatikan. Aplikasi tidak lagi meminta PIN.').waitFor()
    await expect.poll(() => halaman.getByRole('button', { name: /PIN Aplikasi/ }).innerText()).toContain('Mati')
    expect(await halaman.getByRole('button', { name: 'Kunci', exact: true }).count()).toBe(0)
    expect((await jembatan.invoke<{ pin: { aktif: boolean } }>('status_kunci')).pin.aktif).toBe(false)
    expect(masalah).toEqual([])
    await halaman.close()
  })
})
