// The budget page against a real back end: an RKAS PDF made by the fixture maker is read
// in the browser, previewed with its errors and warnings, stored, shown per stage, locked,
// unlocked and deleted; a spreadsheet is refused before anything is read.
import { mkdtemp, rm, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import type { Browser, Page } from 'playwright-core'
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import emas from '../tests/data/rkas-emas.json'
import { buatPdfRkas, rencanaDariData } from '../ui/impor/uji/buatPdfRkas'
import { bukaPeramban, contohSetupAwal, halamanBaru, mulaiJembatan, simpanTangkapan, type Jembatan } from './bantuan'

let peramban: Browser
let jembatan: Jembatan
let folder: string
const file = { emas: '', salah: '', lembar: '', perubahan: '', perubahanBaru: '' }

beforeAll(async () => {
  peramban = await bukaPeramban()
  jembatan = await mulaiJembatan()
  const setup = contohSetupAwal(2026)
  await jembatan.invoke('simpan_setup_awal', {
    data: { ...setup, sekolah: { ...setup.sekolah, npsn: emas.kepala.npsn, nama: emas.kepala.namaSekolah } },
  })
  await jembatan.invoke('simpan_sumber_dana', {
    data: { tahun: 2026, nama: 'BOSP Reguler', jenis: 'bos', skema: 'reguler', pagu: 30_000_000, saldoAwalTunai: 0, saldoAwalBank: 0 },
  })

  folder = await mkdtemp(join(tmpdir(), 'lumbira-e2e-rkas-'))
  const { rencana, halamanBaru: putus } = rencanaDariData(emas as unknown as Parameters<typeof rencanaDariData>[0])
  file.emas = join(folder, emas.namaFile)
  await writeFile(file.emas, (await buatPdfRkas(rencana, { halamanBaru: putus })).bytes)
  // The same plan with an account code the code table lacks.
  const salah = {
    ...rencana,
    baris: rencana.baris.map((b) => (b.jenis === 'item' && b.uraian === 'Tinta Printer' ? { ...b, rekening: '5.1.02.99.99.0001' } : b)),
  }
  file.salah = join(folder, 'rkas-kode-asing.pdf')
  await writeFile(file.salah, (await buatPdfRkas(salah, { halamanBaru: putus })).bytes)
  // A revised plan of the same year, and a second edition of it that replaces the first.
  file.perubahan = join(folder, 'rkas-perubahan.pdf')
  await writeFile(file.perubahan, (await buatPdfRkas({ ...rencana, jenis: 'perubahan', tanggal: '2026-07-01' }, { halamanBaru: putus })).bytes)
  file.perubahanBaru = join(folder, 'rkas-perubahan-2.pdf')
  await writeFile(file.perubahanBaru, (await buatPdfRkas({ ...rencana, jenis: 'perubahan', tanggal: '2026-08-03' }, { halamanBaru: putus })).bytes)
  file.lembar = join(folder, 'rkas.xlsx')
  await writeFile(file.lembar, 'PK\u0003\u0004 spreadsheet')
})

afterAll(async () => {
  await jembatan?.berhenti()
  await peramban?.close()
  if (folder) await rm(folder, { recursive: true, force: true })
})

async function pilihFile(halaman: Page, path: string) {
  await halaman.getByLabel('File RKAS').setInputFiles(path)
}

describe('Anggaran (RKAS)', () => {
  it('takes an RKAS over from ARKAS, shows it per stage, locks, unlocks and deletes it', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/anggaran`)
    const impor = halaman.getByRole('region', { name: 'Import RKAS dari ARKAS' })
    await impor.getByRole('heading', { name: 'Import RKAS dari ARKAS' }).waitFor()
    expect(await halaman.getByLabel('Sumber dana').inputValue()).not.toBe('')
    expect(await halaman.getByRole('region', { name: 'RKAS', exact: true }).count()).toBe(0)

    // A spreadsheet is refused by its name.
    await pilihFile(halaman, file.lembar)
    await impor.getByRole('alert').getByText('Pilih file PDF hasil cetak RKAS Per Tahap dari ARKAS.').waitFor()

    // A file whose account code Lumbira lacks: read, previewed, not savable.
    await pilihFile(halaman, file.salah)
    const periksa = impor.getByRole('list', { name: 'Hasil pemeriksaan' })
    await periksa
      .getByText('Kode rekening belum ada di Lumbira: 5.1.02.99.99.0001. Tambahkan dulu lewat form transaksi atau hubungi Rekanta.')
      .waitFor()
    await periksa.getByText('Pagu sumber dana "BOSP Reguler" Rp 30.000.000, sedangkan total RKAS Rp 29.675.000.').waitFor()
    await impor.getByText('Perbaiki 1 masalah di atas sebelum menyimpan.').waitFor()
    expect(await impor.getByRole('button', { name: 'Simpan RKAS' }).isDisabled()).toBe(true)
    await impor.getByRole('heading', { name: 'RKAS 2026 — SD NEGERI EMAS 1' }).waitFor()

    // The clean file: one warning, everything else matches.
    await pilihFile(halaman, file.emas)
    await periksa.getByText('Cocok dengan data di Lumbira (sekolah, tahun, kode rekening).').waitFor()
    await periksa.getByText('Pagu sumber dana "BOSP Reguler" Rp 30.000.000, sedangkan total RKAS Rp 29.675.000.').waitFor()
    expect(await periksa.locator('li.gagal').count()).toBe(0)
    expect(await impor.innerText()).toContain('9 rincian · 15 judul kegiatan')
    await impor.getByRole('button', { name: 'Simpan RKAS' }).click()
    await halaman.getByText('RKAS 2026 berhasil disimpan (9 rincian belanja).').waitFor()

    const kartu = halaman.getByRole('region', { name: 'RKAS', exact: true })
    await kartu.getByRole('heading', { name: 'RKAS BOSP Reguler 2026' }).waitFor()
    // The realisation follows the detail and the year's book.
    await halaman.waitForFunction(() => document.querySelector('section[aria-label="RKAS"]')?.textContent?.includes('Serapan'))
    const teks = await kartu.innerText()
    expect(teks).toMatch(/Total anggaran\s+29\.675\.000\s+9 rincian belanja/)
    expect(teks).toMatch(/Tahap I\s+15\.325\.000/)
    expect(teks).toMatch(/Tahap II\s+14\.350\.000/)
    expect(teks).toMatch(/Realisasi BKU\s+0\s+Serapan 0,0% · sisa 29\.675\.000/)
    expect(teks).toMatch(/Tahap I dan II\s+15 Januari 2026/)
    expect(teks).toContain(`${emas.namaFile} · diimport`)
    const rincian = halaman.getByRole('region', { name: 'Rincian Belanja' })
    await rincian.getByText('Honor Guru Tidak Tetap').waitFor()
    await halaman.evaluate(() => window.scrollTo(0, 0))
    await simpanTangkapan(halaman, 'anggaran-rkas.png')

    // The same file again is refused by the preview.
    await pilihFile(halaman, file.emas)
    await periksa.getByText('File RKAS ini sudah diimport sebelumnya.').waitFor()
    await impor.getByRole('button', { name: 'Batal' }).click()

    // Lock: no delete while locked.
    await kartu.getByRole('button', { name: 'Kunci RKAS' }).click()
    await halaman.getByText('RKAS dikunci. Tidak bisa diganti sampai kuncinya dibuka.').waitFor()
    await kartu.getByText('Dikunci', { exact: true }).waitFor()
    await kartu.getByRole('button', { name: 'Buka Kunci' }).waitFor()
    expect(await kartu.getByRole('button', { name: 'Hapus' }).count()).toBe(0)
    await kartu.getByRole('button', { name: 'Buka Kunci' }).click()
    await halaman.getByText('Kunci RKAS dibuka. RKAS bisa diganti atau dihapus.').waitFor()

    // Delete, after its confirmation; cancelling first keeps the plan.
    await kartu.getByRole('button', { name: 'Hapus' }).click()
    const dialog = halaman.getByRole('dialog')
    await dialog.getByRole('heading', { name: 'Hapus RKAS?' }).waitFor()
    expect(await dialog.innerText()).toContain(
      'RKAS BOSP Reguler 2026 akan dihapus dari Lumbira. Data di ARKAS tidak berubah, dan RKAS bisa diimport ulang kapan saja.',
    )
    await dialog.getByRole('button', { name: 'Batal' }).click()
    expect(await jembatan.invoke<unknown[]>('daftar_rkas', { tahun: 2026 })).toHaveLength(1)
    await kartu.getByRole('button', { name: 'Hapus' }).click()
    await dialog.getByRole('button', { name: 'Ya, Hapus' }).click()
    await halaman.getByText('RKAS dihapus. Silakan import ulang dari ARKAS bila diperlukan.').waitFor()
    await kartu.waitFor({ state: 'detached' })
    expect(await jembatan.invoke<unknown[]>('daftar_rkas', { tahun: 2026 })).toEqual([])
    expect(masalah).toEqual([])
    await halaman.close()
  })

  it('shows the revised plan in force beside the initial one, and offers to replace it', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/anggaran`)
    const impor = halaman.getByRole('region', { name: 'Import RKAS dari ARKAS' })
    const kartu = halaman.getByRole('region', { name: 'RKAS', exact: true })
    const periksa = impor.getByRole('list', { name: 'Hasil pemeriksaan' })

    await pilihFile(halaman, file.emas)
    await periksa.getByText('Cocok dengan data di Lumbira (sekolah, tahun, kode rekening).').waitFor()
    await impor.getByRole('button', { name: 'Simpan RKAS' }).click()
    await kartu.getByRole('heading', { name: 'RKAS BOSP Reguler 2026' }).waitFor()
    // Only the initial plan: no kind tabs, no comparison.
    expect(await halaman.getByRole('tab', { name: 'RKAS Awal' }).count()).toBe(0)
    expect(await kartu.getByRole('button', { name: 'Cetak Perbandingan…' }).count()).toBe(0)

    await pilihFile(halaman, file.perubahan)
    await impor.getByRole('heading', { name: 'RKAS Perubahan 2026 — SD NEGERI EMAS 1' }).waitFor()
    await periksa.getByText('Cocok dengan data di Lumbira (sekolah, tahun, kode rekening).').waitFor()
    await impor.getByRole('button', { name: 'Simpan RKAS' }).click()
    await halaman.getByText('RKAS Perubahan 2026 berhasil disimpan (9 rincian belanja).').waitFor()
    await kartu.getByRole('heading', { name: 'RKAS Perubahan BOSP Reguler 2026' }).waitFor()
    await halaman.getByRole('tab', { name: 'RKAS Perubahan (berlaku)', selected: true }).waitFor()
    await kartu.getByRole('button', { name: 'Cetak Perbandingan…' }).waitFor()
    await halaman.getByRole('tab', { name: 'RKAS Awal' }).click()
    await kartu.getByRole('heading', { name: 'RKAS BOSP Reguler 2026' }).waitFor()

    // Another edition of the revised plan replaces the stored one.
    await pilihFile(halaman, file.perubahanBaru)
    await periksa.getByText('RKAS Perubahan "BOSP Reguler" yang lama akan diganti dengan isi file ini.').waitFor()
    await impor.getByRole('button', { name: 'Ganti RKAS' }).waitFor()
    await impor.getByRole('button', { name: 'Batal' }).click()
    await impor.getByRole('list', { name: 'Hasil pemeriksaan' }).waitFor({ state: 'detached' })
    expect(masalah).toEqual([])
    await halaman.close()
  })
})
