// The BKU import page against a real back end: a month made by the fixture maker is read
// in the browser, its notes and the back end's preview are shown, the save lands in the
// books with the file's closing balances, the history lists it and the latest month is
// cancelled with a reason; a spreadsheet is refused before anything is read.
import { mkdtemp, rm, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import type { Browser, Page } from 'playwright-core'
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { BukuKas, ImporBatch } from '../ui/api/transaksi'
import { buatPdfBku, rencanaDariData } from '../ui/impor/uji/buatPdfBku'
import { januariEmas } from '../ui/impor/uji/bulanContoh'
import { bukaPeramban, contohSetupAwal, halamanBaru, mulaiJembatan, simpanTangkapan, type Jembatan } from './bantuan'

let peramban: Browser
let jembatan: Jembatan
let folder: string
let danaId: number
const file = { januari: '', terbelah: '', lembar: '' }

beforeAll(async () => {
  peramban = await bukaPeramban()
  jembatan = await mulaiJembatan()
  const setup = contohSetupAwal(2026)
  await jembatan.invoke('simpan_setup_awal', {
    data: { ...setup, sekolah: { ...setup.sekolah, npsn: januariEmas.kepala.npsn, nama: januariEmas.kepala.namaSekolah } },
  })
  const dana = await jembatan.invoke<{ id: number; nama: string }[]>('daftar_sumber_dana', { tahun: 2026 })
  danaId =
    dana.find((d) => d.nama === 'BOSP Reguler')?.id ??
    (await jembatan.invoke<number>('simpan_sumber_dana', {
      data: { tahun: 2026, nama: 'BOSP Reguler', jenis: 'bos', skema: 'reguler', pagu: null, saldoAwalTunai: 0, saldoAwalBank: 0 },
    }))

  folder = await mkdtemp(join(tmpdir(), 'lumbira-e2e-bku-'))
  const { rencana, halamanBaru: putus } = rencanaDariData(januariEmas)
  file.januari = join(folder, 'BKU Januari 2026.pdf')
  await writeFile(file.januari, (await buatPdfBku(rencana, { halamanBaru: putus })).bytes)
  // The same month whose closing block splits the same total differently between bank and cash.
  file.terbelah = join(folder, 'bku-penutupan-lain.PDF')
  const timpa = { 'penutupan.bank': ': Rp. 39.271.350', 'penutupan.tunai': ': 7.770.000' }
  await writeFile(file.terbelah, (await buatPdfBku(rencana, { halamanBaru: putus, timpa })).bytes)
  file.lembar = join(folder, 'bku.xlsx')
  await writeFile(file.lembar, 'PK\u0003\u0004 spreadsheet')
})

afterAll(async () => {
  await jembatan?.berhenti()
  await peramban?.close()
  if (folder) await rm(folder, { recursive: true, force: true })
})

async function pilihFile(halaman: Page, path: string) {
  await halaman.getByLabel('File BKU').setInputFiles(path)
}

describe('Import BKU ARKAS', () => {
  it('reads a month, saves it into the books, lists it and cancels it', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/transaksi/impor`)
    const impor = halaman.getByRole('region', { name: 'Import BKU dari ARKAS' })
    await impor.getByText('Berikutnya: BKU Januari 2026').waitFor()
    const riwayat = halaman.getByRole('region', { name: 'Riwayat import 2026' })
    await riwayat.getByText('Belum ada BKU yang diimport untuk sumber dana ini.').waitFor()

    // A spreadsheet is refused by its name.
    await pilihFile(halaman, file.lembar)
    await impor.getByRole('alert').getByText('Pilih file PDF hasil unduhan BKU dari ARKAS.').waitFor()

    // A closing block that the rows do not add up to: the reader notes it, and the back end,
    // which receives the printed block, finds its own closing different too.
    await pilihFile(halaman, file.terbelah)
    const pratinjau = halaman.getByRole('region', { name: 'Pratinjau BKU' })
    const periksa = pratinjau.getByRole('list', { name: 'Hasil pemeriksaan' })
    await periksa
      .getByText('Saldo akhir hasil baca (bank Rp 40.271.350, tunai Rp 6.770.000) tidak sama dengan penutupan BKU (bank Rp 39.271.350, tunai Rp 7.770.000).')
      .waitFor()
    await periksa.getByText(/^Saldo akhir hasil hitung \(bank Rp 40\.271\.350, tunai Rp 6\.770\.000\) tidak sama dengan penutupan BKU/).waitFor()
    expect(await impor.getByRole('alert').count()).toBe(0)
    expect(await pratinjau.getByRole('button', { name: 'Simpan 10 Transaksi' }).isDisabled()).toBe(true)
    await simpanTangkapan(halaman, 'impor-bku-catatan.png')

    // The clean month: only the year's opening balance stands in the way, until it is filled from the file.
    await pilihFile(halaman, file.januari)
    await pratinjau.getByRole('heading', { name: 'BKU Januari 2026' }).waitFor()
    await periksa.getByText(/^Saldo awal Januari di file .* saldo awal tahun .*bisa diisi dari file ini\.$/).waitFor()
    await pratinjau.getByText('Perbaiki 1 masalah di atas sebelum menyimpan.').waitFor()
    const teks = await pratinjau.innerText()
    expect(teks).toContain('BKU Januari 2026.pdf')
    expect(teks).toMatch(/Saldo akhir\s+47\.041\.350\s+Bank 40\.271\.350 · Tunai 6\.770\.000/i)
    expect(teks).toContain('14 baris BKU: 1 penerimaan dana (transfer), 1 tarik tunai (bank → kas), 3 belanja, 2 pungut pajak, 2 setor pajak, 1 bunga / jasa giro')
    expect(teks).toContain('Pungut pajak · PPN 11% atas BPU01 · Keg. 02.02.01. · 5.1.02.01.01.0024')
    await pratinjau.getByLabel('Isi saldo awal tahun 2026 dari file ini (bank 5.250.000, tunai 350.000)').check()
    await periksa.getByText('Cocok dengan data di Lumbira (sekolah, urutan bulan, saldo awal).').waitFor()
    expect(await periksa.locator('li.gagal').count()).toBe(0)
    await pratinjau.getByRole('heading', { name: 'BKU Januari 2026' }).scrollIntoViewIfNeeded()
    await simpanTangkapan(halaman, 'impor-bku.png')

    await pratinjau.getByRole('button', { name: 'Simpan 10 Transaksi' }).click()
    await halaman.getByText('BKU Januari 2026 berhasil diimport (10 transaksi). Jangan lupa backup ke flashdisk.').waitFor()
    await pratinjau.waitFor({ state: 'detached' })
    const buku = await jembatan.invoke<BukuKas>('buku_bulan', { sumberDanaId: danaId, tahun: 2026, bulan: 1 })
    expect([buku.saldoAwalBank, buku.saldoAwalTunai, buku.saldoAkhirBank, buku.saldoAkhirTunai]).toEqual([5_250_000, 350_000, 40_271_350, 6_770_000])
    expect(buku.baris).toHaveLength(10)
    expect(buku.baris.every((b) => b.asal === 'arkas')).toBe(true)

    // The history lists the month; the next one is February.
    await impor.getByText('Berikutnya: BKU Februari 2026').waitFor()
    const baris = riwayat.getByRole('row', { name: /Januari/ })
    expect(await baris.innerText()).toMatch(/Januari\s+BKU Januari 2026\.pdf\s+10\s+47\.041\.350/)
    await riwayat.scrollIntoViewIfNeeded()
    await simpanTangkapan(halaman, 'impor-bku-riwayat.png')

    // The same month again: the back end lists what is already recorded, each description
    // shortened at a word with "…", never into a half number or word.
    await pilihFile(halaman, file.januari)
    await pratinjau.getByRole('heading', { name: 'BKU Januari 2026' }).waitFor()
    const dobel = periksa.getByText(/^Sudah ada 10 transaksi tercatat mulai Januari 2026: /)
    await dobel.waitFor()
    const pesanDobel = await dobel.innerText()
    expect(pesanDobel).toMatch(/ Terima Dana BOSP Reguler Tahap I Tahun… Rp [\d.]+ \(sama dengan isi file\); /)
    expect(pesanDobel).toMatch(/ Kertas HVS A4 80 gram, Spidol whiteboard… Rp [\d.]+ /)
    await dobel.scrollIntoViewIfNeeded()
    await simpanTangkapan(halaman, 'impor-bku-dobel.png')
    await halaman.reload()
    await impor.getByText('Berikutnya: BKU Februari 2026').waitFor()

    // Cancelled with a reason; the reason is required.
    await baris.getByRole('button', { name: 'Batalkan' }).click()
    const dialog = halaman.getByRole('dialog')
    await dialog.getByRole('heading', { name: 'Batalkan import?' }).waitFor()
    expect(await dialog.innerText()).toContain('Semua transaksi dari BKU Januari (10 transaksi) tidak lagi dihitung di saldo.')
    await dialog.getByRole('button', { name: 'Ya, Batalkan' }).click()
    await dialog.getByText('Alasan wajib diisi').waitFor()
    await dialog.getByLabel('Alasan pembatalan').fill('BKU direvisi di ARKAS')
    await dialog.getByRole('button', { name: 'Ya, Batalkan' }).click()
    await halaman.getByText('Import dibatalkan. Transaksinya tidak lagi dihitung, data tetap tersimpan di riwayat.').waitFor()
    await dialog.waitFor({ state: 'detached' })
    await riwayat.getByText('Dibatalkan: BKU direvisi di ARKAS').waitFor()
    expect(await baris.getByRole('button').count()).toBe(0)
    await impor.getByText('Berikutnya: BKU Januari 2026').waitFor()
    const batch = await jembatan.invoke<ImporBatch[]>('daftar_impor', { sumberDanaId: danaId })
    expect(batch.map((b) => [b.bulan, b.alasanBatal, b.jumlahTransaksi])).toEqual([[1, 'BKU direvisi di ARKAS', 10]])
    const sesudah = await jembatan.invoke<BukuKas>('buku_bulan', { sumberDanaId: danaId, tahun: 2026, bulan: 1 })
    expect([sesudah.saldoAkhirBank, sesudah.saldoAkhirTunai]).toEqual([5_250_000, 350_000])
    await simpanTangkapan(halaman, 'impor-bku-batal.png')

    expect(masalah).toEqual([])
    await halaman.close()
  })
})
