// Pages that keep the treasurer's place and ask each read once, against a real back end,
// in a school whose active budget year is not the calendar's (the stand-in year before the
// stored one is read) and whose calendar year has a fund source of its own.
//   - One opening of the Dashboard or of Transaksi sends no book, detail or history command
//     twice with the same arguments; a change of fund asks only what that fund changes.
//   - The fund and month of Transaksi travel in the address: the way back from Lengkapi SPJ
//     and from the import page, a reload and the back button land on the same book.
//   - Lengkapi SPJ: the preview comes into view, the price fields have names, and the
//     table header stays on top of the amount fields it scrolls over.
import type { Browser, Page } from 'playwright-core'
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import emas from '../tests/data/rkas-emas.json'
import {
  bukaPeramban,
  catatPerintah,
  contohSetupAwal,
  dimintaUlang,
  halamanBaru,
  mulaiJembatan,
  simpanTangkapan,
  tungguTenang,
  type Jembatan,
  type PerintahTercatat,
} from './bantuan'

const KALENDER = new Date().getFullYear()
const TAHUN = KALENDER - 1
const BULAN_INI = new Date().getMonth() + 1
/** The reads whose repetition within one opening is a fault of the page. */
const BACAAN = ['daftar_sumber_dana', 'buku_bulan', 'buku_periode', 'daftar_rkas', 'detail_rkas', 'riwayat_cetak_terbaru', 'ambil_spj', 'ambil_transaksi', 'daftar_impor']

let peramban: Browser
let jembatan: Jembatan
let reguler: number
let kinerja: number
let tanpaSpj: number

beforeAll(async () => {
  peramban = await bukaPeramban()
  jembatan = await mulaiJembatan()
  const setup = contohSetupAwal(TAHUN)
  await jembatan.invoke('simpan_setup_awal', {
    data: { ...setup, sekolah: { ...setup.sekolah, npsn: emas.kepala.npsn, nama: emas.kepala.namaSekolah } },
  })
  const dana = (tahun: number, nama: string, skema: string, saldoAwalBank: number) =>
    jembatan.invoke<number>('simpan_sumber_dana', {
      data: { tahun, nama, jenis: 'bos', skema, pagu: null, saldoAwalTunai: 0, saldoAwalBank, aktif: true },
    })
  reguler = await dana(TAHUN, 'BOSP Reguler', 'reguler', 10_000_000)
  kinerja = await dana(TAHUN, 'BOSP Kinerja', 'kinerja', 2_000_000)
  await dana(KALENDER, 'BOSP Reguler', 'reguler', 7_000_000)
  await jembatan.invoke('simpan_rkas', {
    data: { ...emas, sumberDanaId: reguler, kepala: { ...emas.kepala, tahun: TAHUN, tanggal: `${TAHUN}-01-15` } },
  })
  await jembatan.invoke('simpan_penyedia', {
    data: { nama: 'CV Sinar Pustaka', pemilik: 'Bambang Sutrisno', alamat: 'Jl. Merdeka 12', pkp: false, aktif: true },
  })
  const tr = (isi: Record<string, unknown>) =>
    jembatan.invoke<number>('simpan_transaksi', { data: { kas: 'bank', noBukti: null, ...isi } })
  await tr({ sumberDanaId: reguler, tanggal: `${TAHUN}-01-10`, jenis: 'penerimaan_dana', nominal: 5_000_000, uraian: 'Penerimaan Dana BOSP Reguler' })
  const berSpj = await tr({
    sumberDanaId: kinerja, tanggal: `${TAHUN}-03-05`, jenis: 'belanja', nominal: 600_000, noBukti: 'BNU01', uraian: 'Belanja kertas HVS',
    kodeKegiatan: '03.03.01', kodeRekening: '5.1.02.01.01.0024',
  })
  tanpaSpj = await tr({
    sumberDanaId: kinerja, tanggal: `${TAHUN}-03-09`, jenis: 'belanja', nominal: 240_000, noBukti: 'BNU02', uraian: 'Belanja spidol papan tulis',
    kodeKegiatan: '03.03.01', kodeRekening: '5.1.02.01.01.0024',
  })
  await jembatan.invoke('simpan_spj', {
    data: {
      transaksiId: berSpj, jenisPengadaan: 'barang', viaSiplah: false, hargaTermasukPpn: false, tglBayar: `${TAHUN}-03-05`,
      items: [{ nama: 'Kertas HVS A4', volumeX100: 1000, satuan: 'Rim', hargaSatuan: 60_000 }],
      pajak: [], biayaLain: [], pemeriksa: [],
    },
  })
}, 60_000)

afterAll(async () => {
  await peramban?.close()
  await jembatan?.berhenti()
})

/** The calls of `catatan` to `perintah`, as "argumen" texts, in order. */
const panggilan = (catatan: readonly PerintahTercatat[], perintah: string) => catatan.filter((c) => c.perintah === perintah).map((c) => c.argumen)
const queryHalaman = (h: Page) => Object.fromEntries(new URLSearchParams(new URL(h.url()).hash.split('?')[1] ?? ''))
const rp = (n: number) => n.toLocaleString('id-ID')

describe('Each read once per opening', () => {
  it('the Dashboard reads its year once and, for another fund, only that fund’s book', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    const catatan = catatPerintah(halaman)
    await halaman.goto(jembatan.url)
    await halaman.getByText(`BOSP Reguler · Tahun Anggaran ${TAHUN}`).waitFor()
    await halaman.locator('[data-uji="sisa-dana"]').getByText(rp(15_000_000)).waitFor()
    await tungguTenang(halaman)

    expect(dimintaUlang(catatan, BACAAN)).toEqual([])
    expect(panggilan(catatan, 'daftar_sumber_dana')).toEqual([JSON.stringify({ tahun: TAHUN })])
    expect(panggilan(catatan, 'buku_periode')).toEqual([JSON.stringify({ sumberDanaId: reguler, mulai: `${TAHUN}-01-01`, selesai: `${TAHUN}-12-31` })])
    expect(panggilan(catatan, 'detail_rkas')).toHaveLength(1)
    expect(panggilan(catatan, 'riwayat_cetak_terbaru')).toHaveLength(1)
    await simpanTangkapan(halaman, 'dashboard-tahun-aktif.png')

    // Another fund of the same year: its book, and no second read of the year's lists.
    const awal = catatan.length
    await halaman.getByLabel('Sumber dana').selectOption({ label: 'BOSP Kinerja' })
    await halaman.getByText(`BOSP Kinerja · Tahun Anggaran ${TAHUN}`).waitFor()
    await halaman.locator('[data-uji="sisa-dana"]').getByText(rp(2_000_000 - 840_000)).waitFor()
    await tungguTenang(halaman)
    expect(catatan.slice(awal).filter((c) => BACAAN.includes(c.perintah))).toEqual([
      { perintah: 'buku_periode', argumen: JSON.stringify({ sumberDanaId: kinerja, mulai: `${TAHUN}-01-01`, selesai: `${TAHUN}-12-31` }) },
    ])
    expect(masalah).toEqual([])
    await halaman.close()
  }, 60_000)

  it('Transaksi reads the book it opens with once, and each chosen book once', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    const catatan = catatPerintah(halaman)
    await halaman.goto(`${jembatan.url}#/transaksi`)
    await halaman.getByRole('table').waitFor()
    await tungguTenang(halaman)
    const buku = (dana: number, bulan: number) => JSON.stringify({ sumberDanaId: dana, tahun: TAHUN, bulan })
    expect(panggilan(catatan, 'daftar_sumber_dana')).toEqual([JSON.stringify({ tahun: TAHUN })])
    expect(panggilan(catatan, 'buku_bulan')).toEqual([buku(reguler, BULAN_INI)])

    await halaman.getByLabel('Sumber dana', { exact: true }).selectOption({ label: 'BOSP Kinerja' })
    await halaman.getByLabel('Bulan', { exact: true }).selectOption({ label: `Maret ${TAHUN}` })
    await halaman.getByRole('row', { name: /Belanja kertas HVS/ }).getByRole('link', { name: 'SPJ ✓' }).waitFor()
    await tungguTenang(halaman)
    expect(dimintaUlang(catatan, BACAAN)).toEqual([])
    expect(panggilan(catatan, 'buku_bulan')).toEqual([buku(reguler, BULAN_INI), buku(kinerja, BULAN_INI), buku(kinerja, 3)])
    expect(panggilan(catatan, 'ambil_spj')).toHaveLength(1)
    expect(masalah).toEqual([])
    await halaman.close()
  }, 60_000)
})

describe('Pages keep their place', () => {
  /** The fund and month Transaksi shows, from its two selectors. */
  async function bukuTampil(h: Page) {
    await h.getByRole('table').waitFor()
    return { dana: await h.getByLabel('Sumber dana', { exact: true }).inputValue(), bulan: await h.getByLabel('Bulan', { exact: true }).inputValue() }
  }

  it('returns to the fund and month it came from, after Lengkapi SPJ, the import page, a reload and the back button', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/transaksi`)
    await bukuTampil(halaman)
    expect(queryHalaman(halaman)).toEqual({ dana: String(reguler), bulan: String(BULAN_INI) })
    await halaman.getByLabel('Sumber dana', { exact: true }).selectOption({ label: 'BOSP Kinerja' })
    await halaman.getByLabel('Bulan', { exact: true }).selectOption({ label: `Maret ${TAHUN}` })
    await halaman.getByRole('row', { name: /Belanja spidol/ }).waitFor()
    const kinerjaMaret = { dana: String(kinerja), bulan: '3' }
    expect(queryHalaman(halaman)).toEqual(kinerjaMaret)

    // Lengkapi SPJ and back by its link.
    await halaman.getByRole('row', { name: /Belanja spidol/ }).getByRole('link', { name: 'Lengkapi' }).click()
    await halaman.getByRole('region', { name: 'Pengadaan' }).waitFor()
    expect(new URL(halaman.url()).hash).toBe(`#/transaksi/${tanpaSpj}/spj`)
    await halaman.getByRole('link', { name: 'Kembali ke Transaksi' }).click()
    await halaman.getByRole('row', { name: /Belanja spidol/ }).waitFor()
    expect(await bukuTampil(halaman)).toEqual(kinerjaMaret)

    // A reload keeps the book.
    await halaman.reload()
    await halaman.getByRole('row', { name: /Belanja spidol/ }).waitFor()
    expect(await bukuTampil(halaman)).toEqual(kinerjaMaret)

    // The import page is opened for that fund and leads back to the same book.
    await halaman.getByRole('button', { name: 'Import dari ARKAS' }).click()
    await halaman.getByRole('heading', { name: `Riwayat import ${TAHUN}` }).waitFor()
    expect(await halaman.getByLabel('Dicatat ke sumber dana').inputValue()).toBe(String(kinerja))
    await halaman.getByRole('button', { name: '← Transaksi' }).click()
    await halaman.getByRole('row', { name: /Belanja spidol/ }).waitFor()
    expect(await bukuTampil(halaman)).toEqual(kinerjaMaret)

    // The back button: to the import page, then to the book shown before it.
    await halaman.goBack()
    await halaman.getByRole('heading', { name: `Riwayat import ${TAHUN}` }).waitFor()
    expect(await halaman.getByLabel('Dicatat ke sumber dana').inputValue()).toBe(String(kinerja))
    await halaman.goBack()
    await halaman.getByRole('row', { name: /Belanja spidol/ }).waitFor()
    expect(await bukuTampil(halaman)).toEqual(kinerjaMaret)
    await simpanTangkapan(halaman, 'transaksi-kembali.png')
    expect(masalah).toEqual([])
    await halaman.close()
  }, 60_000)

  it('Lengkapi SPJ: named price fields, a header above the amounts it scrolls over, a preview in view', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/transaksi/${tanpaSpj}/spj`)
    const rincian = halaman.getByRole('region', { name: 'Rincian Barang' })
    await rincian.waitFor()
    await halaman.getByLabel('Penyedia (toko / CV)').selectOption({ label: 'CV Sinar Pustaka — Bambang Sutrisno' })
    for (let i = 1; i < 12; i++) await rincian.getByRole('button', { name: '+ Tambah Baris' }).click()
    for (let i = 1; i <= 12; i++) {
      await halaman.getByLabel(`Nama barang baris ${i}`, { exact: true }).fill(`Spidol warna ${i}`)
      await halaman.getByLabel(`Volume baris ${i}`, { exact: true }).fill('1')
      await halaman.getByLabel(`Satuan baris ${i}`, { exact: true }).fill('Buah')
      await halaman.getByLabel(`Harga satuan barang baris ${i}`, { exact: true }).fill('20000')
    }
    await halaman.getByText('✓ Total sama dengan BKU').waitFor()

    // Scrolled so the rows pass under the stuck header: wherever a price field lies under
    // it, the header is what shows (and takes the click).
    const tertutup = await halaman.evaluate(() => {
      const isi = document.querySelector<HTMLElement>('.isi')!
      const kolom = Array.from(document.querySelectorAll('th')).find((th) => th.textContent === 'Harga satuan')!
      const masukan = Array.from(kolom.closest('table')!.querySelectorAll<HTMLInputElement>('td.harga input'))
      const hasil: string[] = []
      const awal = kolom.closest('table')!.getBoundingClientRect().top - isi.getBoundingClientRect().top + isi.scrollTop
      for (let geser = 0; geser < 600; geser += 8) {
        isi.scrollTop = awal + geser
        const k = kolom.getBoundingClientRect()
        for (const m of masukan) {
          const r = m.getBoundingClientRect()
          const atas = Math.max(r.top, k.top)
          const bawah = Math.min(r.bottom, k.bottom)
          if (bawah - atas < 2) continue
          const el = document.elementFromPoint(r.left + 20, (atas + bawah) / 2)
          if (!el || !kolom.contains(el)) hasil.push(`${geser}px: ${el?.tagName ?? 'tidak ada'}`)
        }
      }
      isi.scrollTop = awal + 200
      return hasil
    })
    expect(tertutup).toEqual([])
    await simpanTangkapan(halaman, 'spj-kepala-tabel.png')

    await halaman.getByRole('button', { name: 'Pratinjau Dokumen SPJ' }).click()
    const pratinjau = halaman.getByRole('region', { name: 'Pratinjau bundel SPJ' })
    await pratinjau.waitFor()
    // It is scrolled into view smoothly: wait until it has come to rest.
    await pratinjau.evaluate((el) => {
      const isi = el.closest('.isi') ?? document.scrollingElement!
      let akhir = isi.scrollTop
      return new Promise<void>((r) => {
        const cek = () => (isi.scrollTop === akhir ? r() : ((akhir = isi.scrollTop), requestAnimationFrame(() => requestAnimationFrame(cek))))
        requestAnimationFrame(() => requestAnimationFrame(cek))
      })
    })
    const kotak = (await pratinjau.boundingBox())!
    expect(kotak.y).toBeGreaterThanOrEqual(0)
    expect(kotak.y).toBeLessThan(200)
    await simpanTangkapan(halaman, 'spj-pratinjau.png')
    expect(masalah).toEqual([])
    await halaman.close()
  }, 60_000)
})
