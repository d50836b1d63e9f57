// A date field holding a text that is no date stops its form's save with the field's own
// message, and the date stored before stays; the short form "10/3" is read in the field's
// budget year, else in this year, on every form.
import type { Browser, Page } from 'playwright-core'
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { BukuKas } from '../ui/api/transaksi'
import { bukaPeramban, catatPerintah, halamanBaru, mulaiJembatan, simpanTangkapan, type Jembatan } from './bantuan'
import { tanamBuku, TAHUN_BUKU as TAHUN, type BukuTertanam } from './isiBuku'

let peramban: Browser
let jembatan: Jembatan
let buku: BukuTertanam
let belanja: number

// Texts the calendar does not have, or that are no date at all.
const BUKAN_TANGGAL: readonly [string, string][] = [
  [`32/1/${TAHUN}`, `Tanggal 32-01-${TAHUN} tidak ada di kalender`],
  [`31/9/${TAHUN}`, `Tanggal 31-09-${TAHUN} tidak ada di kalender`],
  ['20/1/2O26', 'Tanggal tidak dikenali: tulis hari-bulan-tahun, mis. 10-03-2026'],
]

beforeAll(async () => {
  peramban = await bukaPeramban()
  jembatan = await mulaiJembatan()
  buku = await tanamBuku(jembatan)
  belanja = buku.belanja['BNU01']!
  await jembatan.invoke('simpan_spj', {
    data: {
      transaksiId: belanja, jenisPengadaan: 'jasa', viaSiplah: false, hargaTermasukPpn: false, tglBayar: `${TAHUN}-01-20`,
      items: [{ nama: 'Kertas HVS', volumeX100: 100, satuan: 'Paket', hargaSatuan: 400_000 }],
      pajak: [], biayaLain: [], pemeriksa: [],
    },
  })
  await jembatan.invoke('simpan_tim_bosp', {
    data: {
      tahun: TAHUN, nomorSk: null, tanggalSk: `${TAHUN}-01-05`, menimbang: 'a', mengingat: 'b', memperhatikan: null, tugas: 'c',
      anggota: [{ nama: 'Budi Santoso', nip: null, unsur: 'Pendidik', jabatanTim: 'Bendahara' }],
    },
  })
}, 60_000)
afterAll(async () => {
  await peramban?.close()
  await jembatan?.berhenti()
})

/** Saves, and answers the commands the page sent for it. */
async function cobaSimpan(halaman: Page, tombol: string): Promise<string[]> {
  const catatan = catatPerintah(halaman)
  await halaman.getByRole('button', { name: tombol }).click()
  return catatan.map((c) => c.perintah)
}

describe('a date that is no date blocks the save', () => {
  it('Lengkapi SPJ keeps the stored payment and deposit dates and takes "25/1" in the transaction year', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/transaksi/${belanja}/spj`)
    const bayar = halaman.getByRole('textbox', { name: 'Pembayaran' })
    await expect.poll(() => bayar.inputValue()).toBe(`20-01-${TAHUN}`)
    const kartu = halaman.getByRole('region', { name: 'Tanggal & Nomor Dokumen' })
    for (const [teks, pesan] of BUKAN_TANGGAL) {
      await bayar.fill(teks)
      const dikirim = await cobaSimpan(halaman, 'Simpan Kelengkapan SPJ')
      await kartu.getByRole('alert').getByText(pesan).waitFor()
      await halaman.getByText('Ada isian yang belum benar — periksa tanda merah di atas.').waitFor()
      expect(dikirim).not.toContain('simpan_spj')
      expect(await bayar.inputValue()).toBe(teks)
      expect(await halaman.evaluate(() => document.activeElement?.id)).toBe(await bayar.getAttribute('id'))
    }
    await simpanTangkapan(halaman, 'tanggal-simpan-spj-ditolak.png')
    expect(await halaman.getByText('Kelengkapan SPJ disimpan').count()).toBe(0)
    expect((await jembatan.invoke<{ tglBayar: string | null }>('ambil_spj', { transaksiId: belanja })).tglBayar).toBe(`${TAHUN}-01-20`)

    // A tax deposit date and a trip date are held the same way.
    const pajak = halaman.getByRole('region', { name: 'Pajak yang dipungut / dipotong' })
    await pajak.getByRole('button', { name: '+ Tambah Pajak' }).click()
    await pajak.getByRole('button', { name: '+ Data setoran (NTPN)' }).click()
    await pajak.getByLabel('Tanggal setor').fill('31/4/2026')
    await bayar.fill('25/1')
    expect(await cobaSimpan(halaman, 'Simpan Kelengkapan SPJ')).not.toContain('simpan_spj')
    await pajak.getByRole('alert').getByText('Tanggal 31-04-2026 tidak ada di kalender').waitFor()
    // The short form was finished by the check even though the field was never left.
    expect(await bayar.inputValue()).toBe(`25-01-${TAHUN}`)
    await pajak.getByTitle('Hapus').click()
    const perjalanan = halaman.getByRole('region', { name: 'Perjalanan Dinas' })
    await perjalanan.getByRole('checkbox').check()
    await perjalanan.getByLabel('Tanggal berangkat').fill('12/1/2O26')
    expect(await cobaSimpan(halaman, 'Simpan Kelengkapan SPJ')).not.toContain('simpan_spj')
    await perjalanan.getByRole('alert').getByText('Tanggal tidak dikenali: tulis hari-bulan-tahun, mis. 10-03-2026').waitFor()
    // The date it held stays in the form.
    expect((await perjalanan.locator('.isian', { has: halaman.getByText('Tanggal berangkat') }).innerText()).includes('Wajib diisi')).toBe(false)
    await simpanTangkapan(halaman, 'tanggal-simpan-spj-perjalanan.png')
    await perjalanan.getByRole('checkbox').uncheck()

    // Put right, the message goes, and the save goes through with the typed date.
    await bayar.fill('26/1')
    await bayar.blur()
    expect(await bayar.inputValue()).toBe(`26-01-${TAHUN}`)
    expect(await kartu.getByRole('alert').count()).toBe(0)
    await halaman.getByRole('button', { name: 'Simpan Kelengkapan SPJ' }).click()
    await halaman.getByText(/Kelengkapan SPJ disimpan|Disimpan\. Perhatian/).first().waitFor()
    expect((await jembatan.invoke<{ tglBayar: string | null }>('ambil_spj', { transaksiId: belanja })).tglBayar).toBe(`${TAHUN}-01-26`)
    await halaman.reload()
    await expect.poll(() => bayar.inputValue()).toBe(`26-01-${TAHUN}`)
    expect(masalah).toEqual([])
    await halaman.close()
  }, 60_000)

  it('Tim BOSP keeps the stored decree date', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/master?tab=tim-bosp`)
    const tanggalSk = halaman.getByLabel('Tanggal ditetapkan')
    await expect.poll(() => tanggalSk.inputValue()).toBe(`05-01-${TAHUN}`)
    for (const [teks, pesan] of BUKAN_TANGGAL) {
      await tanggalSk.fill(teks)
      const dikirim = await cobaSimpan(halaman, 'Simpan SK Tim BOSP')
      await halaman.getByRole('alert').getByText(pesan).waitFor()
      expect(dikirim).not.toContain('simpan_tim_bosp')
      // The failure toast lies over the save button.
      await halaman.getByText('Ada isian yang belum benar — periksa tanda merah.').waitFor()
      await halaman.getByRole('button', { name: 'Tutup' }).last().click()
    }
    await simpanTangkapan(halaman, 'tanggal-simpan-tim-bosp-ditolak.png')
    expect(await halaman.getByText('SK Tim BOSP berhasil disimpan.').count()).toBe(0)
    expect((await jembatan.invoke<{ tanggalSk: string | null }>('ambil_tim_bosp', { tahun: TAHUN })).tanggalSk).toBe(`${TAHUN}-01-05`)
    await halaman.reload()
    await expect.poll(() => halaman.getByLabel('Tanggal ditetapkan').inputValue()).toBe(`05-01-${TAHUN}`)

    // Without a budget year of its own the field reads "10/3" in this year.
    const tahunIni = new Date().getFullYear()
    await halaman.getByLabel('Tanggal ditetapkan').fill('10/3')
    await halaman.getByRole('button', { name: 'Simpan SK Tim BOSP' }).click()
    await halaman.getByText('SK Tim BOSP berhasil disimpan.').waitFor()
    expect((await jembatan.invoke<{ tanggalSk: string | null }>('ambil_tim_bosp', { tahun: TAHUN })).tanggalSk).toBe(`${tahunIni}-03-10`)
    expect(masalah).toEqual([])
    await halaman.close()
  }, 60_000)

  it('Tambah Transaksi says what is wrong with the date, not that it is missing', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/transaksi?bulan=3`)
    await halaman.getByRole('button', { name: '+ Tambah Transaksi' }).click()
    const d = halaman.getByRole('dialog')
    await d.getByLabel('Jenis transaksi').selectOption({ label: 'Penerimaan dana (transfer)' })
    await d.getByLabel('Nominal').fill('1000000')
    await d.getByLabel('Uraian').fill('Penerimaan uji tanggal')
    const tanggal = d.getByLabel('Tanggal')
    for (const [teks, pesan] of [...BUKAN_TANGGAL, [`31/4/${TAHUN}`, `Tanggal 31-04-${TAHUN} tidak ada di kalender`]] as const) {
      await tanggal.fill(teks)
      const dikirim = await cobaSimpan(halaman, 'Simpan')
      await d.getByRole('alert').getByText(pesan).waitFor()
      expect(dikirim).not.toContain('simpan_transaksi')
      expect(await d.getByText('Tanggal wajib diisi').count()).toBe(0)
      expect(await tanggal.inputValue()).toBe(teks)
    }
    await simpanTangkapan(halaman, 'tanggal-simpan-transaksi-ditolak.png')

    // Put right while typing, the message goes at once; "10/3" is in the budget year.
    await tanggal.fill(`10/3/${TAHUN}`)
    expect(await d.getByRole('alert').count()).toBe(0)
    await tanggal.fill('10/3')
    await d.getByRole('button', { name: 'Simpan' }).click()
    await halaman.getByText('Transaksi disimpan').first().waitFor()
    const bukuMaret = await jembatan.invoke<BukuKas>('buku_bulan', { sumberDanaId: buku.reguler, tahun: TAHUN, bulan: 3 })
    expect(bukuMaret.baris.filter((b) => b.uraian === 'Penerimaan uji tanggal').map((b) => b.tanggal)).toEqual([`${TAHUN}-03-10`])
    expect(masalah).toEqual([])
    await halaman.close()
  }, 60_000)
})

describe('the bill month', () => {
  it('is shown and read in Indonesian', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/transaksi/${belanja}/spj`)
    const tagihan = halaman.getByRole('region', { name: 'Tagihan Listrik / Internet' })
    await tagihan.getByRole('checkbox').check()
    const bulan = tagihan.getByLabel('Bulan tagihan')
    await expect.poll(() => bulan.inputValue()).toBe(`Januari ${TAHUN}`)
    await bulan.fill(`feb ${TAHUN}`)
    await bulan.blur()
    expect(await bulan.inputValue()).toBe(`Februari ${TAHUN}`)
    await bulan.fill('Febuary 2026')
    await bulan.blur()
    await tagihan.getByRole('alert').getByText('Bulan tidak dikenali: tulis nama bulan dan tahun, mis. Maret 2026').waitFor()
    expect(await cobaSimpan(halaman, 'Simpan Kelengkapan SPJ')).not.toContain('simpan_spj')
    await simpanTangkapan(halaman, 'tanggal-bulan-tagihan.png')
    await bulan.fill('3')
    await bulan.blur()
    expect(await bulan.inputValue()).toBe(`Maret ${TAHUN}`)
    expect(await tagihan.getByRole('alert').count()).toBe(0)
    expect(masalah).toEqual([])
    await halaman.close()
  }, 60_000)
})
