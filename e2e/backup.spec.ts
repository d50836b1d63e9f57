// Backup and restore against real back ends: the recovery code with its printed sheet, a
// backup written where the (scripted) save dialog points, the question before a name the
// extension rule changed, and the restore of that backup into a second, fresh data folder
// from Setup Awal, after a wrong code and a damaged copy were refused without effect.
import { execFile } from 'node:child_process'
import { copyFile, mkdtemp, readFile, rm, stat, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { promisify } from 'node:util'
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { Browser } from 'playwright-core'
import {
  bukaPeramban,
  contohSetupAwal,
  FOLDER_TANGKAPAN,
  halamanBaru,
  mulaiJembatan,
  simpanTangkapan,
  tungguTenang,
  type Jembatan,
} from './bantuan'

const jalankan = promisify(execFile)
const NAMA_SEKOLAH = 'SD Negeri 1 Sukamaju'

let peramban: Browser
let asal: Jembatan
let folder: string
let kode = ''
const fileBackup = () => join(folder, 'cadangan.lumbira')

beforeAll(async () => {
  peramban = await bukaPeramban()
  folder = await mkdtemp(join(tmpdir(), 'lumbira-e2e-backup-'))
  asal = await mulaiJembatan()
  await asal.invoke('simpan_setup_awal', { data: contohSetupAwal(new Date().getFullYear()) })
})
afterAll(async () => {
  await asal?.berhenti()
  await peramban?.close()
  await rm(folder, { recursive: true, force: true })
})

describe('backup', () => {
  it('creates the recovery code, prints its sheet, and writes a backup to the chosen file', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${asal.url}#/backup`)
    await halaman.getByText('Buat Kode Pemulihan dulu.').waitFor()
    expect(await halaman.getByRole('button', { name: 'Backup Sekarang' }).isDisabled()).toBe(true)
    // The default folder is named as it is on this computer: the Documents folder the
    // back end writes to, not another system's spelling of it.
    const { folder: bawaan } = await asal.invoke<{ folder: string }>('saran_backup')
    expect(bawaan).toMatch(/\/Lumbira Backup$/)
    expect(await halaman.locator('.folder-bawaan').innerText()).toBe(bawaan)
    await halaman.getByRole('button', { name: 'Buat Kode Pemulihan' }).click()

    const dialog = halaman.getByRole('dialog')
    await dialog.getByRole('heading', { name: 'Kode Pemulihan' }).waitFor()
    kode = (await dialog.locator('[data-uji="kode"]').innerText()).trim()
    expect(kode).toMatch(/^([2-9A-HJKMNP-Z]{4}-){5}[2-9A-HJKMNP-Z]{4}$/)
    // Not closed before the box is ticked.
    await dialog.getByRole('button', { name: 'Selesai' }).click()
    await halaman.getByText('Centang dulu bahwa kode sudah dicatat atau dicetak.').waitFor()
    await simpanTangkapan(halaman, 'backup-dialog-kode.png')

    // The sheet goes to a hidden print frame; read it there and look at it as paper.
    await dialog.getByRole('button', { name: 'Cetak Kode' }).click()
    const frame = await halaman.waitForFunction(() => {
      const f = document.querySelector<HTMLIFrameElement>('iframe[sandbox]')
      return f?.contentDocument?.body?.textContent?.includes('Kode Pemulihan Backup Lumbira') ? f : null
    })
    const html = await frame.evaluate((f) => `<!doctype html>${(f as HTMLIFrameElement).contentDocument!.documentElement.outerHTML}`)
    expect(await frame.evaluate((f) => (f as HTMLIFrameElement).getAttribute('sandbox'))).toBe('allow-same-origin allow-modals')
    const kertas = await peramban.newPage()
    await kertas.setContent(html)
    const pdf = join(FOLDER_TANGKAPAN, 'backup-lembar-kode.pdf')
    await kertas.pdf({ path: pdf, preferCSSPageSize: true })
    await kertas.close()
    const { stdout: teks } = await jalankan('pdftotext', ['-layout', pdf, '-'])
    expect(teks).toContain('Kode Pemulihan Backup Lumbira')
    expect(teks).toContain(`${NAMA_SEKOLAH} (NPSN 20212345)`)
    expect(teks).toContain(kode)
    expect(teks).toContain('Bila komputer rusak')
    const { stdout: info } = await jalankan('pdfinfo', [pdf])
    expect(info).toMatch(/Pages:\s+1\n/)
    expect(info).toMatch(/Page size:\s+59[45]\.\d+ x 841\.\d+ pts \(A4\)/)
    await jalankan('pdftoppm', ['-png', '-r', '60', '-singlefile', pdf, join(FOLDER_TANGKAPAN, 'backup-lembar-kode')])

    await dialog.getByRole('checkbox').check()
    await dialog.getByRole('button', { name: 'Selesai' }).click()
    await dialog.waitFor({ state: 'detached' })

    await asal.aturDialog('plugin:dialog|save', fileBackup())
    await halaman.getByRole('button', { name: 'Backup Sekarang' }).click()
    await halaman.getByText(`Backup tersimpan: ${fileBackup()}`).waitFor()
    expect((await stat(fileBackup())).size).toBeGreaterThan(0)
    const simpan = (await asal.panggilanDialog())['plugin:dialog|save']!
    expect(simpan[0]).toMatchObject({
      title: 'Simpan backup Lumbira',
      filters: [{ name: 'Backup Lumbira', extensions: ['lumbira'] }],
    })
    expect(String(simpan[0]!['defaultPath'])).toMatch(/Lumbira Backup\/lumbira-20212345-\d{8}-\d{6}\.lumbira$/)
    await halaman.getByRole('cell', { name: /cadangan\.lumbira/ }).waitFor()
    await simpanTangkapan(halaman, 'backup-halaman.png')
    expect(masalah).toEqual([])
    await halaman.close()
  })

  it('asks before a name changed by the extension rule replaces a file, and writes nothing on no', async () => {
    const { halaman } = await halamanBaru(peramban)
    await halaman.goto(`${asal.url}#/backup`)
    const sebelum = (await stat(fileBackup())).mtimeMs
    await asal.aturDialog('plugin:dialog|save', join(folder, 'cadangan.db'))
    await halaman.getByRole('button', { name: 'Backup Sekarang' }).click()
    const tanya = halaman.getByRole('dialog')
    await tanya.getByText('backup disimpan sebagai "cadangan.lumbira"').waitFor()
    await tanya.getByRole('button', { name: 'Batal' }).click()
    expect((await stat(fileBackup())).mtimeMs).toBe(sebelum)
    expect((await asal.invoke<{ riwayat: unknown[] }>('info_backup')).riwayat).toHaveLength(1)

    // A cancelled save dialog writes nothing and says nothing.
    await asal.aturDialog('plugin:dialog|save', null)
    const dialogSebelum = (await asal.panggilanDialog())['plugin:dialog|save']!.length
    await halaman.getByRole('button', { name: 'Backup Sekarang' }).click()
    await tungguTenang(halaman)
    expect((await asal.panggilanDialog())['plugin:dialog|save']).toHaveLength(dialogSebelum + 1)
    expect((await asal.invoke<{ riwayat: unknown[] }>('info_backup')).riwayat).toHaveLength(1)
    expect(await halaman.locator('.toast').count()).toBe(0)
    await halaman.close()
  })

  it('restores it in a fresh data folder from Setup Awal after refusing a wrong code and a damaged copy', async () => {
    const rusak = join(folder, 'rusak.lumbira')
    await copyFile(fileBackup(), rusak)
    const isi = await readFile(rusak)
    for (let i = 0; i < 64; i++) isi[8192 + i] = isi[8192 + i]! ^ 0x5a
    await writeFile(rusak, isi)

    const baru = await mulaiJembatan()
    try {
      const { halaman, masalah } = await halamanBaru(peramban)
      await halaman.goto(`${baru.url}#/`)
      await halaman.getByRole('heading', { name: 'Setup Awal' }).waitFor()
      await halaman.getByRole('button', { name: 'Pindah dari komputer lama? Pulihkan dari file backup (.lumbira)' }).click()

      const periksa = halaman.getByRole('button', { name: 'Periksa Backup' })
      const galat = halaman.locator('.kotak-galat')
      // A damaged copy.
      await baru.aturDialog('plugin:dialog|open', rusak)
      await halaman.getByRole('button', { name: 'Pilih File Backup…' }).click()
      await halaman.getByText('rusak.lumbira').waitFor()
      await halaman.locator('#kode-pulih').fill(kode.toLowerCase().replaceAll('-', ' '))
      await periksa.click()
      await expect.poll(() => galat.innerText()).toBe('File backup rusak atau sudah diubah. Gunakan file backup lain.')
      // The right file with a wrong code.
      await baru.aturDialog('plugin:dialog|open', fileBackup())
      await halaman.getByRole('button', { name: 'Pilih File Backup…' }).click()
      await halaman.locator('#kode-pulih').fill(kode.replace(/^..../, 'ZZZZ'))
      await periksa.click()
      await expect.poll(() => galat.innerText()).toBe('Kode Pemulihan salah, atau file ini bukan backup Lumbira.')
      expect((await baru.invoke<{ sudahSetup: boolean }>('status_aplikasi')).sudahSetup).toBe(false)

      // The right code.
      await halaman.locator('#kode-pulih').fill(kode)
      await periksa.click()
      await halaman.getByText('File asli (tidak diubah) dan Kode Pemulihan cocok.').waitFor()
      await halaman.getByText(NAMA_SEKOLAH).waitFor()
      await simpanTangkapan(halaman, 'backup-pulihkan-setup.png')
      await halaman.getByRole('button', { name: 'Pulihkan Data Ini' }).click()
      await halaman.getByRole('button', { name: 'Ya, Pulihkan' }).click()
      // The page reloads itself at the dashboard, now with the school of the backup.
      await halaman.getByRole('heading', { name: 'Dashboard', level: 1 }).waitFor({ timeout: 20_000 })
      expect((await baru.invoke<{ nama: string }>('ambil_profil_sekolah')).nama).toBe(NAMA_SEKOLAH)
      await halaman.goto(`${baru.url}#/master?tab=pejabat`)
      await halaman.getByText('Siti Aminah').first().waitFor()
      expect(masalah).toEqual([])
      await halaman.close()
    } finally {
      await baru.berhenti()
    }
  }, 120_000)
})
