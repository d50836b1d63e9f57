// A data folder whose key file was removed: the back end keeps the opening failure and the
// frame shows it on its card instead of loading anything.
import { mkdtemp, rm } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { afterAll, beforeAll, expect, it } from 'vitest'
import type { Browser } from 'playwright-core'
import { bukaPeramban, halamanBaru, mulaiJembatan } from './bantuan'

let peramban: Browser
let folder: string

beforeAll(async () => {
  peramban = await bukaPeramban()
  folder = await mkdtemp(join(tmpdir(), 'lumbira-e2e-kunci-'))
})
afterAll(async () => {
  await peramban?.close()
  await rm(folder, { recursive: true, force: true })
})

it('shows "Data tidak bisa dibuka" with the missing-key text when kunci.bin is gone', async () => {
  const pertama = await mulaiJembatan({ folderData: folder })
  await pertama.invoke('info_database')
  await pertama.berhenti()
  await rm(join(folder, 'kunci.bin'))

  const kedua = await mulaiJembatan({ folderData: folder })
  try {
    const { halaman } = await halamanBaru(peramban)
    await halaman.goto(`${kedua.url}#/`)
    const kartu = halaman.getByRole('alert').filter({ hasText: 'Data tidak bisa dibuka' })
    await kartu.waitFor()
    expect(await kartu.textContent()).toContain(
      'Database tidak bisa dibuka: Kunci database tidak ditemukan, padahal file data sudah ada. Jangan hapus apa pun — hubungi Rekanta untuk pemulihan dari backup.',
    )
    // The sidebar stays; nothing of the page behind the card is loaded.
    expect(await halaman.getByRole('navigation', { name: 'Menu utama' }).count()).toBe(1)
    await halaman.close()
  } finally {
    await kedua.berhenti()
  }
})
