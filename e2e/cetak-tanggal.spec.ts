// Who signs what, on every page that prints: a new head of school takes office on 1 August,
// after the revised plan (15 July) and the planning letters of an August payment (July), so
// each document must carry the head in office on the date printed on it. Also the preview
// of a goods SPJ before its provider is chosen, the Cetak Laporan build that a change
// overtakes, and the receipt and voucher of a trip and of a bill as paper.
import type { Browser, Page } from 'playwright-core'
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { konteksContoh, type KonteksCetak } from '../ui/print/konteks'
import { ambilTemplat, renderBundel } from '../ui/print/template'
import { transaksiPerjalanan, transaksiTagihan } from '../ui/print/uji/spj'
import emas from '../tests/data/rkas-emas.json'
import { bukaPeramban, halamanBaru, mulaiJembatan, simpanTangkapan, type Jembatan } from './bantuan'
import { cetakPdf, frameTerisi, gambarHalaman, pratinjauSiap } from './cetak'
import { tanamBuku, type BukuTertanam } from './isiBuku'

const LAMA = 'Siti Aminah'
const BARU = 'Rahmat Hidayat'

let peramban: Browser
let jembatan: Jembatan
let buku: BukuTertanam
let belanjaAgustus: number
let tanpaSpj: number

beforeAll(async () => {
  peramban = await bukaPeramban()
  jembatan = await mulaiJembatan()
  buku = await tanamBuku(jembatan)
  await jembatan.invoke('tambah_pejabat', {
    data: { peran: 'kepala_sekolah', nama: BARU, nip: '197805052005011004', jabatan: 'Kepala Sekolah', berlakuMulai: '2026-08-01' },
  })
  await jembatan.invoke('simpan_rkas', {
    data: {
      ...emas, sumberDanaId: buku.reguler, namaFile: 'rkas-perubahan.pdf', sha256: 'e'.repeat(64),
      kepala: { ...emas.kepala, jenis: 'perubahan', tanggal: '2026-07-15' },
    },
  })
  const penyediaId = await jembatan.invoke<number>('simpan_penyedia', {
    data: { nama: 'CV Pustaka Ceria', pemilik: 'Bambang', jabatanPemilik: 'Direktur', alamat: 'Jl. Buku 1', telepon: null, npwp: null, pkp: false, bank: null, noRekening: null, aktif: true },
  })
  const tr = (isi: Record<string, unknown>) =>
    jembatan.invoke<number>('simpan_transaksi', { data: { sumberDanaId: buku.reguler, kas: 'bank', jenis: 'belanja', ...isi } })
  belanjaAgustus = await tr({
    tanggal: '2026-08-20', nominal: 600_000, noBukti: 'BNU10', uraian: 'Belanja buku bacaan', kodeKegiatan: '02.02.01', kodeRekening: '5.2.05.01.01.0001',
  })
  // Planned and ordered in July, under the old head; received and paid in August, under the new one.
  await jembatan.invoke('simpan_spj', {
    data: {
      transaksiId: belanjaAgustus, jenisPengadaan: 'barang', penyediaId, viaSiplah: false, hargaTermasukPpn: false,
      tglPerencanaan: '2026-07-20', tglPesanan: '2026-07-22', tglBalasan: '2026-07-23', tglFaktur: '2026-08-18',
      tglPemeriksaan: '2026-08-19', tglSerahTerima: '2026-08-19', tglBayar: '2026-08-20',
      items: [{ nama: 'Buku bacaan', volumeX100: 2000, satuan: 'Buku', hargaSatuan: 30_000 }],
      pajak: [], biayaLain: [], pemeriksa: [],
    },
  })
  tanpaSpj = await tr({
    tanggal: '2026-08-25', nominal: 200_000, noBukti: 'BNU11', uraian: 'Belanja alat tulis', kodeKegiatan: '03.03.01', kodeRekening: '5.1.02.01.01.0024',
  })
}, 60_000)
afterAll(async () => {
  await peramban?.close()
  await jembatan?.berhenti()
})

/** Which head signs each document section: the old one, the new one, or neither. */
function kepalaPerBagian(html: string): string[] {
  return html
    .split('<section class="doc')
    .slice(1)
    .map((b) => (b.includes(BARU) && !b.includes(LAMA) ? 'baru' : b.includes(LAMA) && !b.includes(BARU) ? 'lama' : b.includes(LAMA) ? 'keduanya' : '-'))
}

async function pilihSaja(h: Page, ids: readonly string[]) {
  const kotak = h.locator('.pilihan-laporan input[type="checkbox"]')
  for (let i = 0; i < (await kotak.count()); i++) {
    const c = kotak.nth(i)
    const mau = ids.includes(await c.getAttribute('value') ?? '')
    if ((await c.isChecked()) !== mau) await c.setChecked(mau)
  }
}

/** The image of the PDF page that names `teks` (its first or last one), to be looked at. */
async function gambarHalamanDengan(html: string, nama: string, teks: string, yang: 'awal' | 'akhir' = 'akhir') {
  const { berkas, halaman } = await cetakPdf(peramban, html, nama)
  const ada = (t: string) => t.toLowerCase().includes(teks.toLowerCase())
  const i = yang === 'awal' ? halaman.findIndex(ada) : halaman.length - 1 - [...halaman].reverse().findIndex(ada)
  expect(halaman.some(ada), teks).toBe(true)
  return gambarHalaman(berkas, nama, i + 1)
}

describe('signers of the date printed on each document', () => {
  it('Cetak Laporan signs the plan reports on the plan date and the cash book on the period end', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/cetak?tab=tahunan&dokumen=lap.bku`)
    await halaman.locator('.pilihan-laporan legend').waitFor()
    await pilihSaja(halaman, ['lap.bku', 'lap.rkas-tahap', 'lap.rkas-perbandingan'])
    expect(await pratinjauSiap(halaman)).toBeNull()
    const html = await frameTerisi(halaman, 'iframe[title="Pratinjau laporan"]')
    expect(kepalaPerBagian(html)).toEqual(['baru', 'lama', 'lama'])
    expect(html).toContain('15 Juli 2026')
    await simpanTangkapan(halaman, 'tanggal-ttd-cetak-tahunan.png')
    await gambarHalamanDengan(html, 'tanggal-ttd-rkas-perbandingan', LAMA)

    await halaman.getByRole('tab', { name: 'Tahap & Triwulan', exact: true }).click()
    await halaman.locator('.pilihan-laporan legend').waitFor()
    await halaman.locator('label.isian', { hasText: 'Tahap' }).last().locator('select').selectOption('2')
    await pilihSaja(halaman, ['lap.rpu-tahap', 'lap.bku'])
    expect(await pratinjauSiap(halaman)).toBeNull()
    const tahap = await frameTerisi(halaman, 'iframe[title="Pratinjau laporan"]')
    expect(kepalaPerBagian(tahap)).toEqual(['baru', 'lama'])
    await gambarHalamanDengan(tahap, 'tanggal-ttd-rpu-tahap', LAMA)
    expect(masalah).toEqual([])
  }, 120_000)

  // The goods bundle: planning, order, reply, invoice, inspection, handover, receipt, voucher.
  const KEPALA_BARANG = ['lama', 'lama', '-', '-', 'baru', 'baru', 'baru', 'baru']

  it('Lengkapi SPJ signs the July planning and order letters by the old head and the August receipt by the new one', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/transaksi/${belanjaAgustus}/spj`)
    await halaman.getByRole('button', { name: 'Pratinjau Dokumen SPJ' }).click()
    await halaman.getByRole('region', { name: 'Pratinjau bundel SPJ' }).waitFor()
    const html = await frameTerisi(halaman, 'iframe[title="Pratinjau dokumen SPJ"]')
    expect(kepalaPerBagian(html)).toEqual(KEPALA_BARANG)
    await halaman.getByRole('region', { name: 'Pratinjau bundel SPJ' }).scrollIntoViewIfNeeded()
    await simpanTangkapan(halaman, 'tanggal-ttd-lengkapi-spj.png')
    await gambarHalamanDengan(html, 'tanggal-ttd-dokumen-perencanaan', 'Dokumen Perencanaan', 'awal')
    expect(masalah).toEqual([])
  }, 60_000)

  it('Cetak Semua SPJ signs each document of the month on its own date', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/transaksi?bulan=8`)
    await halaman.getByRole('button', { name: 'Cetak Semua SPJ' }).click()
    const panel = halaman.getByRole('region', { name: 'Semua SPJ Agustus 2026' })
    await panel.waitFor()
    const html = await frameTerisi(halaman, '.panel-bundel iframe')
    expect(kepalaPerBagian(html)).toEqual(KEPALA_BARANG)
    await simpanTangkapan(halaman, 'tanggal-ttd-semua-spj.png')
    expect(masalah).toEqual([])
  }, 60_000)
})

describe('previews and builds that must not mislead', () => {
  it('previews a new goods SPJ before its provider is chosen, with an empty provider name', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/transaksi/${tanpaSpj}/spj`)
    await halaman.getByRole('button', { name: 'Pratinjau Dokumen SPJ' }).click()
    const kartu = halaman.getByRole('region', { name: 'Pratinjau bundel SPJ' })
    await kartu.waitFor()
    const html = await frameTerisi(halaman, 'iframe[title="Pratinjau dokumen SPJ"]')
    expect(html.match(/<section class="doc/g)).toHaveLength(8)
    expect(html).not.toContain('belum dipilih')
    expect(await halaman.locator('.toast').count()).toBe(0)
    await kartu.scrollIntoViewIfNeeded()
    await simpanTangkapan(halaman, 'spj-tanpa-penyedia-pratinjau.png')
    await gambarHalamanDengan(html, 'spj-tanpa-penyedia-surat-pesanan', 'Surat Pesanan', 'awal')
    expect(masalah).toEqual([])
  }, 60_000)

  it('Cetak Laporan never shows or prints the bundle of a choice that a change overtook', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    let aktif = false
    let ditahan = false
    let lepas: () => void = () => {}
    const tahan = new Promise<void>((r) => (lepas = r))
    await halaman.route('**/invoke', async (r) => {
      if (aktif && !ditahan && (r.request().postData() ?? '').includes('"perintah":"buku_periode"')) {
        ditahan = true
        await tahan
      }
      await r.continue()
    })
    await halaman.exposeFunction('lepasBuku', () => lepas())
    await halaman.goto(`${jembatan.url}#/cetak?tab=tahap-triwulan`)
    await halaman.locator('.pilihan-laporan legend').waitFor()
    expect(await pratinjauSiap(halaman)).toBeNull()
    const bawaan = await halaman.locator('.pilihan-laporan input:checked').count()
    expect(bawaan).toBeGreaterThan(1)

    // The stage changes: its build hangs on the cash book until the choice changed too.
    aktif = true
    await halaman.locator('label.isian', { hasText: 'Tahap' }).last().locator('select').selectOption('2')
    await expect.poll(() => ditahan, { timeout: 5000 }).toBe(true)
    // All ticks change at once and the held build is let go at once: it lands during the
    // wait before the build of the new choice, and must enable nothing. Printing becomes
    // possible again only with the new choice's one document in the frame.
    const bagianSaatBisaCetak = await halaman.evaluate(async () => {
      for (const c of Array.from(document.querySelectorAll<HTMLInputElement>('.pilihan-laporan input[type="checkbox"]'))) {
        if (c.checked === (c.value === 'lap.pengantar-spj')) continue
        c.click()
        // Let the page take each tick before the next, as a quick hand would.
        await new Promise((r) => setTimeout(r, 0))
      }
      await (window as unknown as { lepasBuku: () => Promise<void> }).lepasBuku()
      const bingkai = () => new Promise((r) => requestAnimationFrame(r))
      while (!document.querySelector('.aksi-cetak button:not([disabled])')) await bingkai()
      // The frame takes its document a frame after the page has it.
      await bingkai()
      await bingkai()
      return document.querySelector<HTMLIFrameElement>('iframe[title="Pratinjau laporan"]')!.srcdoc.match(/<section class="doc/g)?.length ?? 0
    })
    expect(bagianSaatBisaCetak).toBe(1)
    expect(await pratinjauSiap(halaman)).toBeNull()
    const html = await frameTerisi(halaman, 'iframe[title="Pratinjau laporan"]')
    expect(html.match(/<section class="doc/g)).toHaveLength(1)
    expect(await halaman.locator('.aksi-cetak button').innerText()).toBe('Cetak')
    await simpanTangkapan(halaman, 'cetak-laporan-pilihan-terbaru.png')
    expect(masalah).toEqual([])
  }, 60_000)
})

describe.each(['A4', 'F4'] as const)('receipt and voucher of a trip and a bill on %s', (kertas) => {
  const { fontPt: _, ...pengaturan } = konteksContoh.pengaturan
  const k: KonteksCetak = { ...konteksContoh, pengaturan: { ...pengaturan, kertas } }
  const { penerimaUang: _p, ...perjalanan } = transaksiPerjalanan
  const { penerimaUang: _t, ...tagihan } = transaksiTagihan

  it.each([
    ['perjalanan', perjalanan, ['Ani Suryani, S.Pd.', 'Guru Kelas', 'rincian biaya perjalanan dinas terlampir']],
    ['tagihan', tagihan, ['Penyedia Layanan Listrik dan Internet', 'ID Pelanggan 532110012345, 0227654321', 'struk pembayaran tagihan terlampir']],
    // A provider chosen for the bill signs through its owner.
    ['tagihan-penyedia', { ...tagihan, penyedia: { nama: 'CV Daya Contoh', pemilik: 'Dedi Contoh', jabatanPemilik: 'Direktur' } }, ['Direktur CV Daya Contoh', 'Dedi Contoh', 'struk pembayaran tagihan terlampir']],
  ] as const)('%s', async (nama, data, harapan) => {
    for (const id of ['spj.kuitansi', 'spj.bukti-kas-pengeluaran']) {
      const berkas = `${id.slice(4)}-${nama}-${kertas}`
      const { berkas: pdf, halaman } = await cetakPdf(peramban, renderBundel(k, [{ id, data }], ambilTemplat(id).nama), berkas)
      expect(halaman).toHaveLength(1)
      const teks = halaman[0]!.replace(/\s+/g, ' ')
      for (const h of harapan.slice(0, 2)) expect(teks, `${id}: ${h}`).toContain(h)
      if (id === 'spj.kuitansi') expect(teks).toContain(harapan[2])
      for (const kata of ['Pemilik', 'faktur/nota', 'Barang/pekerjaan telah diterima']) expect(teks, `${id}: ${kata}`).not.toContain(kata)
      await gambarHalaman(pdf, `cetak-${berkas}`)
    }
  })
})
