// Date fields under an English browser: a native date input would show 03/10/2026 for
// 10 March there; ours read and show day, month, year whatever the locale.
import type { Browser } from 'playwright-core'
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { BukuKas } from '../ui/api/transaksi'
import { bukaPeramban, contohSetupAwal, halamanBaru, mulaiJembatan, simpanTangkapan, type Jembatan } from './bantuan'

const TAHUN = 2026
let peramban: Browser
let jembatan: Jembatan
let danaId: number

beforeAll(async () => {
  peramban = await bukaPeramban({ bahasa: 'en-US' })
  jembatan = await mulaiJembatan()
  await jembatan.invoke('simpan_setup_awal', { data: contohSetupAwal(TAHUN) })
  danaId = await jembatan.invoke<number>('simpan_sumber_dana', {
    data: { tahun: TAHUN, nama: 'BOSP Reguler', jenis: 'bos', skema: 'reguler', pagu: 120_000_000, saldoAwalTunai: 250_000, saldoAwalBank: 4_000_000, aktif: true },
  })
})

afterAll(async () => {
  await jembatan?.berhenti()
  await peramban?.close()
})

describe('InputTanggal under an English locale', () => {
  it('reads and shows dates day first, and says so when a date is not one', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    expect(await halaman.evaluate(() => navigator.language)).toBe('en-US')
    await halaman.goto(`${jembatan.url}#/transaksi?bulan=3`)
    await halaman.getByText(`Belum ada transaksi di Maret ${TAHUN}.`).waitFor()

    await halaman.getByRole('button', { name: '+ Tambah Transaksi' }).click()
    const d = halaman.getByRole('dialog')
    await d.getByLabel('Jenis transaksi').selectOption({ label: 'Penerimaan dana (transfer)' })
    const tanggal = d.getByLabel('Tanggal')

    // Not a calendar date: the field says so and nothing is taken.
    await tanggal.fill(`31/04/${TAHUN}`)
    await tanggal.blur()
    await d.getByText(`Tanggal 31-04-${TAHUN} tidak ada di kalender`).waitFor()
    await simpanTangkapan(halaman, 'tanggal-inggris-salah.png')

    // Typed the way a treasurer reads it, then shown in the program's one form.
    await tanggal.fill('10/3')
    await tanggal.blur()
    expect(await tanggal.inputValue()).toBe(`10-03-${TAHUN}`)
    expect(await d.getByRole('alert').count()).toBe(0)
    await d.getByLabel('Nominal').fill('30000000')
    await d.getByLabel('No. bukti').fill('BBU01')
    await d.getByLabel('Uraian').fill('Terima dana BOSP tahap 1')
    await simpanTangkapan(halaman, 'tanggal-inggris-dialog.png')
    await d.getByRole('button', { name: 'Simpan' }).click()
    await halaman.getByText('Transaksi disimpan').first().waitFor()

    const buku = await jembatan.invoke<BukuKas>('buku_bulan', { sumberDanaId: danaId, tahun: TAHUN, bulan: 3 })
    expect(buku.baris.map((b) => b.tanggal)).toEqual([`${TAHUN}-03-10`])

    // Opened again, the stored date comes back day first.
    await halaman.getByRole('row', { name: /Terima dana BOSP/ }).getByRole('button', { name: 'Ubah transaksi' }).click()
    expect(await d.getByLabel('Tanggal').inputValue()).toBe(`10-03-${TAHUN}`)
    await d.getByRole('button', { name: 'Batal' }).click()
    expect(masalah).toEqual([])
    await halaman.close()
  })
})
