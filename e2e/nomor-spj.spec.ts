// An electricity bill completed on Lengkapi SPJ, against a real back end: its save numbers
// only the receipt and the voucher (the letters its bundle prints, dated by the payment),
// the page offers just those two number fields, and its receipt names the electricity
// activity that the activity code stands for.
import type { Browser } from 'playwright-core'
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { DataSPJ } from '../ui/api/spj'
import { bukaPeramban, halamanBaru, mulaiJembatan, simpanTangkapan, type Jembatan } from './bantuan'
import { simpanPola, tanamBuku, type BukuTertanam } from './isiBuku'

let peramban: Browser
let jembatan: Jembatan
let buku: BukuTertanam

const JENIS = ['perencanaan', 'pesanan', 'balasan', 'faktur', 'bapp', 'bast', 'kuitansi', 'bkp', 'spk', 'hasil_pemeriksaan']

beforeAll(async () => {
  peramban = await bukaPeramban()
  jembatan = await mulaiJembatan()
  buku = await tanamBuku(jembatan)
  await simpanPola(jembatan, JENIS, (j) => `{urut}/${j}/{romawi}/{tahun}`)
}, 60_000)
afterAll(async () => {
  await peramban?.close()
  await jembatan?.berhenti()
})

describe('SPJ tagihan listrik', () => {
  it('is numbered as its bundle prints and its receipt names the electricity activity', async () => {
    const spj = await jembatan.invoke<DataSPJ>('simpan_spj', {
      data: {
        transaksiId: buku.belanja['BNU03'], jenisPengadaan: 'barang', viaSiplah: false, hargaTermasukPpn: false, tglBayar: '2026-01-30',
        items: [{ nama: 'Tagihan listrik Januari 2026', volumeX100: 100, satuan: 'bulan', hargaSatuan: 350_000 }], pajak: [], biayaLain: [], pemeriksa: [],
        tagihan: [{ jenis: 'listrik', idPelanggan: '532100123456', tarifDaya: 'R1/1300 VA', periode: '2026-01', standAwal: 1200, standAkhir: 1420, nominalTagihan: 347_500, biayaAdmin: 2_500, noRef: 'REF01' }],
      },
    })
    // Paid on 30 January for a transaction booked on 10 February.
    expect([spj.noKuitansi, spj.noBkp]).toEqual(['001/kuitansi/I/2026', '001/bkp/I/2026'])
    expect([spj.noPerencanaan, spj.noPesanan, spj.noBalasan, spj.noFaktur, spj.noBapp, spj.noBast]).toEqual([null, null, null, null, null, null])

    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/transaksi?bulan=2`)
    await halaman.getByRole('row', { name: /Tagihan listrik Januari/ }).getByRole('link', { name: /Lengkapi|SPJ ✓/ }).click()
    const dokumen = halaman.getByRole('region', { name: 'Tanggal & Nomor Dokumen' })
    await dokumen.waitFor()
    await dokumen.getByLabel('Kuitansi', { exact: true }).waitFor()
    expect(await dokumen.getByLabel('Kuitansi', { exact: true }).inputValue()).toBe('001/kuitansi/I/2026')
    expect(await dokumen.getByLabel('Bukti Kas Pengeluaran').inputValue()).toBe('001/bkp/I/2026')
    expect(await dokumen.getByLabel('Surat Pesanan', { exact: true }).count()).toBe(0)
    expect(await dokumen.getByLabel('Dokumen Perencanaan', { exact: true }).count()).toBe(0)
    await dokumen.scrollIntoViewIfNeeded()
    await simpanTangkapan(halaman, 'spj-tagihan-nomor.png')

    await halaman.getByRole('button', { name: 'Pratinjau Dokumen SPJ' }).click()
    const frame = halaman.frameLocator('iframe[title="Pratinjau dokumen SPJ"]')
    const kalimat = frame.getByText(/pada kegiatan Pembayaran Langganan Listrik/).first()
    await kalimat.waitFor()
    await halaman.getByRole('region', { name: 'Pratinjau bundel SPJ' }).scrollIntoViewIfNeeded()
    await kalimat.scrollIntoViewIfNeeded()
    await simpanTangkapan(halaman, 'spj-tagihan-kuitansi.png')
    expect(masalah).toEqual([])
    await halaman.close()
  })
})
