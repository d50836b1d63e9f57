// The numbering dialog against a real back end: a form applied to all kinds is saved,
// every kind previews its next number, a misspelt placeholder is refused with the back
// end's message, and the next SPJ save takes its numbers from the new patterns.
import type { Browser } from 'playwright-core'
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { DataSPJ, PolaNomor } from '../ui/api/spj'
import { angkaRomawi } from '../ui/format/angka'
import { bukaPeramban, halamanBaru, mulaiJembatan, simpanTangkapan, type Jembatan } from './bantuan'
import { tanamBuku, type BukuTertanam } from './isiBuku'

let peramban: Browser
let jembatan: Jembatan
let buku: BukuTertanam

beforeAll(async () => {
  peramban = await bukaPeramban()
  jembatan = await mulaiJembatan()
  buku = await tanamBuku(jembatan)
}, 60_000)
afterAll(async () => {
  await peramban?.close()
  await jembatan?.berhenti()
})

describe('Penomoran Surat', () => {
  it('saves the patterns, previews each kind and numbers the next SPJ with them', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/pengaturan`)
    await halaman.getByRole('button', { name: /Penomoran Surat/ }).click()
    const dialog = halaman.getByRole('dialog')
    await dialog.getByLabel('Bentuk nomor').waitFor()
    expect(await dialog.getByLabel('Bentuk nomor').inputValue()).toBe('')

    await dialog.getByLabel('Kode depan').fill('/027/')
    await dialog.getByLabel('Bentuk nomor').selectOption('{urut}/{npsn}/{romawi}/{tahun}')
    await dialog.getByText('Belum diterapkan').waitFor()
    await dialog.getByRole('button', { name: 'Simpan' }).click()
    await dialog.getByText('Bentuk nomor yang baru belum dipakai.', { exact: false }).waitFor()
    await dialog.getByRole('button', { name: 'Terapkan ke semua dokumen' }).click()
    await dialog.getByText('Diterapkan ke 10 dokumen. Klik Simpan untuk menyimpan.').waitFor()
    await simpanTangkapan(halaman, 'penomoran-surat-bentuk.png')

    const bulan = angkaRomawi(new Date().getMonth() + 1)
    await dialog.getByRole('button', { name: /Atur per dokumen/ }).click()
    const berikut = dialog.locator('.berikut')
    expect(await berikut.allInnerTexts()).toEqual(Array(10).fill(`Berikutnya: 027/001/20231001/${bulan}/2026`))

    // A misspelt placeholder: the back end refuses it by name and nothing is stored.
    const kuitansi = dialog.getByLabel('Kuitansi', { exact: true })
    await kuitansi.fill('KW/{urut}/{tahn}')
    await dialog.getByRole('button', { name: 'Simpan' }).click()
    await dialog
      .getByText('Pola "KW/{urut}/{tahn}" memuat {tahn} yang tidak dikenal. Pakai {urut}, {kode}, {romawi}, {bulan}, {tahun} atau {npsn}.')
      .waitFor()
    expect((await jembatan.invoke<PolaNomor[]>('daftar_pola_nomor', { tahun: 2026 })).every((p) => p.pola === '')).toBe(true)

    // Inserting at the caret: the sequence placed between two fixed parts.
    await kuitansi.fill('KW//{tahun}')
    await kuitansi.click()
    await kuitansi.evaluate((el: HTMLInputElement) => el.setSelectionRange(3, 3))
    await dialog.getByRole('button', { name: 'Nomor Urut' }).click()
    expect(await kuitansi.inputValue()).toBe('KW/{urut}/{tahun}')
    await simpanTangkapan(halaman, 'penomoran-surat.png')
    await dialog.getByRole('button', { name: 'Simpan' }).click()
    await halaman.getByText('Pola penomoran disimpan').waitFor()

    const tersimpan = await jembatan.invoke<PolaNomor[]>('daftar_pola_nomor', { tahun: 2026 })
    expect(tersimpan.find((p) => p.jenisDokumen === 'kuitansi')?.pola).toBe('KW/{urut}/{tahun}')
    expect(tersimpan.filter((p) => p.pola === '027/{urut}/{npsn}/{romawi}/{tahun}')).toHaveLength(9)

    // The next SPJ save takes its numbers from the new patterns, in the month of its date.
    const spj = await jembatan.invoke<DataSPJ>('simpan_spj', {
      data: {
        transaksiId: buku.belanja['BNU01'], jenisPengadaan: 'barang', viaSiplah: false, hargaTermasukPpn: false,
        items: [{ nama: 'Kertas HVS', volumeX100: 1000, satuan: 'Rim', hargaSatuan: 40_000 }],
        pajak: [], biayaLain: [], pemeriksa: [],
      },
    })
    expect([spj.noPesanan, spj.noKuitansi]).toEqual(['027/001/20231001/I/2026', 'KW/001/2026'])

    // Opened again, the per-document section shows the mixed patterns.
    await halaman.getByRole('button', { name: /Penomoran Surat/ }).click()
    await dialog.getByRole('button', { name: /Atur per dokumen/, expanded: true }).waitFor()
    expect(await dialog.getByLabel('Surat Pesanan', { exact: true }).inputValue()).toBe('027/{urut}/{npsn}/{romawi}/{tahun}')
    expect(await dialog.locator('.berikut').nth(1).innerText()).toBe(`Berikutnya: 027/002/20231001/${bulan}/2026`)
    expect(masalah).toEqual([])
  }, 60_000)
})
