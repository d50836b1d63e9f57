// The Dashboard against a real back end: right after the first run it is the first screen,
// and its figures, missing-SPJ list, print marks and backup advice follow the stored books.
import type { Browser, Page } from 'playwright-core'
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { BukuKas } from '../ui/api/transaksi'
import { bukaPeramban, halamanBaru, mulaiJembatan, simpanTangkapan, type Jembatan } from './bantuan'
import { tanamBuku, TAHUN_BUKU, type BukuTertanam } from './isiBuku'

let peramban: Browser
let jembatan: Jembatan
let buku: BukuTertanam

beforeAll(async () => {
  peramban = await bukaPeramban()
  jembatan = await mulaiJembatan()
  buku = await tanamBuku(jembatan)
  await jembatan.invoke('catat_cetak', {
    data: [{ templateId: 'lap.bku', judul: 'Buku Kas Umum', periode: `Bulan Desember ${TAHUN_BUKU}`, sumberDanaId: buku.kinerja }],
  })
}, 60_000)
afterAll(async () => {
  await peramban?.close()
  await jembatan?.berhenti()
})

const rp = (n: number) => n.toLocaleString('id-ID')
const teks = (h: Page, uji: string) => h.locator(`[data-uji="${uji}"]`).innerText()

describe('Dashboard', () => {
  it('is the first screen after setup and shows the figures of the books', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(jembatan.url)
    await halaman.getByRole('heading', { name: 'SD NEGERI EMAS 1' }).waitFor()
    expect(new URL(halaman.url()).hash).toBe('#/')
    await halaman.locator('[data-uji="sisa-dana"]').waitFor()

    const b = await jembatan.invoke<BukuKas>('buku_periode', { sumberDanaId: buku.reguler, mulai: '2026-01-01', selesai: '2026-12-31' })
    expect([b.saldoAkhirBank, b.saldoAkhirTunai]).toEqual([25_900_000, 150_000])
    expect(await teks(halaman, 'sisa-dana')).toBe(rp(b.saldoAkhirBank + b.saldoAkhirTunai))
    expect(await teks(halaman, 'saldo-bank')).toBe(rp(b.saldoAkhirBank))
    expect(await teks(halaman, 'saldo-tunai')).toBe(rp(b.saldoAkhirTunai))
    expect(await teks(halaman, 'belanja')).toBe(rp(5_250_000))
    await halaman.getByText('BOSP Reguler · Tahun Anggaran 2026').waitFor()

    // Against the plan: goods and services within it, capital spending 400.000 over.
    await halaman.getByText(`Dibanding anggaran RKAS tahun ${TAHUN_BUKU}`).waitFor()
    await halaman.getByText(`${rp(2_250_000)} / ${rp(27_075_000)}`).waitFor()
    await halaman.getByText(`${rp(3_000_000)} / ${rp(2_600_000)}`).waitFor()
    await halaman.getByText(`Melebihi anggaran RKAS sebesar ${rp(400_000)}`).waitFor()
    expect(await halaman.getByRole('progressbar', { name: 'Realisasi Belanja Modal' }).getAttribute('aria-valuenow')).toBe('100')
    expect(await halaman.getByRole('progressbar', { name: 'Realisasi Belanja Barang dan Jasa' }).getAttribute('aria-valuenow')).toBe('8')

    // Exactly the active spending rows without SPJ that are not honor payments, newest first.
    const tanpaSpj = b.baris.filter((r) => r.jenis === 'belanja' && !r.dibatalkanPada && !r.adaSpj && r.noBukti !== 'BNU04')
    const daftar = halaman.locator('section', { hasText: 'Perlu dilengkapi' }).locator('li')
    expect(await daftar.locator('strong').allInnerTexts()).toEqual(['BNU03', 'BNU02', 'BNU01'])
    expect(tanpaSpj.map((r) => r.noBukti).sort()).toEqual(['BNU01', 'BNU02', 'BNU03'])
    expect(await daftar.first().innerText()).toContain('Rincian tagihan belum diisi')
    expect(await daftar.first().getByRole('link', { name: 'Lengkapi' }).getAttribute('href')).toBe(`#/transaksi/${buku.belanja['BNU03']}/spj`)

    // The BKU printed for the other fund this month counts; the rest are not printed.
    const laporan = halaman.locator('section', { hasText: `Laporan Desember ${TAHUN_BUKU}` })
    expect(await laporan.locator('li').first().innerText()).toMatch(/^Buku Kas Umum.*\s+Dicetak \d+ Des$/s)
    expect(await laporan.getByText('Belum dicetak').count()).toBe(4)
    await halaman.getByText('Data belum pernah di-backup. Bila komputer rusak, data hanya bisa dikembalikan dari file backup.').waitFor()
    await halaman.getByRole('button', { name: 'Backup Sekarang' }).waitFor()
    expect(await halaman.locator('section', { hasText: 'Pajak belum disetor' }).locator('strong').innerText()).toBe(rp(50_000))
    expect(await halaman.locator('table.tabel tbody tr').count()).toBe(1)
    await simpanTangkapan(halaman, 'dashboard.png')

    // The other fund: its own balances, no RKAS.
    await halaman.getByLabel('Sumber dana').selectOption({ label: 'BOSP Kinerja' })
    await halaman.getByText('BOSP Kinerja · Tahun Anggaran 2026').waitFor()
    await halaman.getByText('RKAS belum diimport, jadi anggaran belum bisa dibandingkan.').waitFor()
    expect(await teks(halaman, 'sisa-dana')).toBe(rp(5_000_000))
    await halaman.getByText('Tidak ada belanja yang perlu dilengkapi.').waitFor()
    await simpanTangkapan(halaman, 'dashboard-kinerja.png')
    expect(masalah).toEqual([])
  }, 60_000)

  it('offers master data in a year without fund sources', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(jembatan.url)
    await halaman.locator('[data-uji="sisa-dana"]').waitFor()
    await halaman.locator('label.pilih-tahun select').selectOption(String(TAHUN_BUKU + 1))
    await halaman.getByRole('heading', { name: `Belum ada sumber dana untuk tahun ${TAHUN_BUKU + 1}` }).waitFor()
    await halaman.getByRole('button', { name: 'Buka Master Data' }).click()
    await halaman.waitForURL(/#\/master\?tab=sumber-dana$/)
    await halaman.locator('label.pilih-tahun select').selectOption(String(TAHUN_BUKU))
    expect(masalah).toEqual([])
  }, 30_000)
})
