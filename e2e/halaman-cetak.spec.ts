// The Cetak Laporan page against a real back end: every tab lists its registered reports,
// each report previews for every period kind its tab offers, printing calls the frame's
// print and logs one row per template, the marks follow the log, and the SPJ tab prints
// one transaction's documents and a whole month's honor.
import type { Browser, Page } from 'playwright-core'
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { RiwayatCetak } from '../ui/api/cetak'
import { konteksContoh } from '../ui/print/konteks'
import { laporanTab, type TabLaporan } from '../ui/pages/cetak/laporan'
import { bukaPeramban, halamanBaru, mulaiJembatan, simpanTangkapan, type Jembatan } from './bantuan'
import emas from '../tests/data/rkas-emas.json'
import { pratinjauSiap } from './cetak'
import { tanamBuku, type BukuTertanam } from './isiBuku'

let peramban: Browser
let jembatan: Jembatan
let buku: BukuTertanam

beforeAll(async () => {
  peramban = await bukaPeramban()
  jembatan = await mulaiJembatan()
  buku = await tanamBuku(jembatan)
  const penyediaId = await jembatan.invoke<number>('simpan_penyedia', {
    data: { nama: 'CV Pustaka Ceria', pemilik: 'Bambang', jabatanPemilik: 'Direktur', alamat: 'Jl. Buku 1', telepon: null, npwp: null, pkp: false, bank: null, noRekening: null, aktif: true },
  })
  await jembatan.invoke('simpan_spj', {
    data: {
      transaksiId: buku.belanja['BNU02'], jenisPengadaan: 'barang', penyediaId, viaSiplah: false, hargaTermasukPpn: false,
      tglPesanan: '2026-02-01', tglBayar: '2026-02-03',
      items: [{ nama: 'Buku cerita anak', volumeX100: 10000, satuan: 'Buku', hargaSatuan: 30_000 }],
      pajak: [], biayaLain: [], pemeriksa: [],
    },
  })
  await jembatan.invoke('simpan_spj', {
    data: {
      transaksiId: buku.belanja['BNU03'], jenisPengadaan: 'jasa', viaSiplah: false, hargaTermasukPpn: false, tglBayar: '2026-02-10',
      items: [], pajak: [], biayaLain: [], pemeriksa: [],
      tagihan: [{ jenis: 'listrik', idPelanggan: '532100123456', tarifDaya: 'R1/1300 VA', periode: '2026-01', standAwal: 1200, standAkhir: 1420, nominalTagihan: 347_500, biayaAdmin: 2_500, noRef: 'REF01' }],
    },
  })
  // Bills in the second and last quarters and a capital purchase in the second half, so every period has something of each.
  const tr = (isi: Record<string, unknown>) =>
    jembatan.invoke<number>('simpan_transaksi', { data: { sumberDanaId: buku.reguler, kas: 'bank', ...isi } })
  for (const [tanggal, bulan, noBukti] of [['2026-06-10', '2026-05', 'BNU06'], ['2026-11-10', '2026-10', 'BNU08']] as const) {
    const id = await tr({
      tanggal, jenis: 'belanja', nominal: 360_000, noBukti, uraian: `Tagihan listrik ${bulan}`, kodeKegiatan: '06.07.01', kodeRekening: '5.1.02.02.01.0061',
    })
    await jembatan.invoke('simpan_spj', {
      data: {
        transaksiId: id, jenisPengadaan: 'jasa', viaSiplah: false, hargaTermasukPpn: false, tglBayar: tanggal,
        items: [], pajak: [], biayaLain: [], pemeriksa: [],
        tagihan: [{ jenis: 'listrik', idPelanggan: '532100123456', periode: bulan, nominalTagihan: 357_500, biayaAdmin: 2_500 }],
      },
    })
  }
  const bukuOktober = await tr({
    tanggal: '2026-10-05', jenis: 'belanja', nominal: 600_000, noBukti: 'BNU07', uraian: 'Belanja buku bacaan',
    kodeKegiatan: '02.02.01', kodeRekening: '5.2.05.01.01.0001',
  })
  await jembatan.invoke('simpan_spj', {
    data: {
      transaksiId: bukuOktober, jenisPengadaan: 'barang', viaSiplah: false, hargaTermasukPpn: false,
      items: [{ nama: 'Buku bacaan', volumeX100: 2000, satuan: 'Buku', hargaSatuan: 30_000 }], pajak: [], biayaLain: [], pemeriksa: [],
    },
  })
  await jembatan.invoke('simpan_tim_bosp', {
    data: {
      tahun: 2026, nomorSk: '421.2/001/SD/2026', tanggalSk: '2026-01-02', menimbang: 'bahwa perlu dibentuk tim;', mengingat: 'UU 20/2003;',
      memperhatikan: null, tugas: 'menyusun RKAS;', anggota: [{ nama: 'Siti Aminah', nip: null, unsur: 'Kepala Sekolah', jabatanTim: 'Penanggung Jawab' }],
    },
  })
  // The revised plan of the same year, so the plan comparison has both.
  await jembatan.invoke('simpan_rkas', {
    data: { ...emas, sumberDanaId: buku.reguler, namaFile: 'rkas-perubahan.pdf', sha256: 'f'.repeat(64), kepala: { ...emas.kepala, jenis: 'perubahan' } },
  })
}, 60_000)
afterAll(async () => {
  await peramban?.close()
  await jembatan?.berhenti()
})

/** Counts the print calls of the hidden print frame instead of opening a dialog. */
async function pantauCetak(h: Page) {
  await h.addInitScript(() => {
    const asli = Object.getOwnPropertyDescriptor(HTMLIFrameElement.prototype, 'contentWindow')!.get!
    Object.defineProperty(HTMLIFrameElement.prototype, 'contentWindow', {
      get(this: HTMLIFrameElement) {
        const w = asli.call(this) as (Window & { __dipantau?: boolean }) | null
        if (w && !w.__dipantau) {
          w.__dipantau = true
          w.print = () => {
            const atas = window as unknown as { __cetak?: number }
            atas.__cetak = (atas.__cetak ?? 0) + 1
          }
        }
        return w
      },
    })
  })
}
const jumlahCetak = (h: Page) => h.evaluate(() => (window as unknown as { __cetak?: number }).__cetak ?? 0)

async function jumlahBagian(h: Page) {
  return h.locator('iframe[title="Pratinjau laporan"]').evaluate((f: HTMLIFrameElement) => f.srcdoc.match(/<section class="doc/g)?.length ?? 0)
}

/** The select of a panel field by its exact caption. */
const pilihan = (h: Page, label: string) =>
  h.locator('label.isian', { has: h.locator('span', { hasText: new RegExp(`^${label}$`) }) }).locator('select')

const PERIODE: Record<TabLaporan, { label: string; pilih?: (h: Page) => Promise<void> }[]> = {
  bulanan: [{ label: 'Februari' }],
  'tahap-triwulan': [
    { label: 'Tahap I' },
    { label: 'Tahap II', pilih: (h) => pilihan(h, 'Tahap').selectOption('2').then(() => undefined) },
    { label: 'Triwulan II', pilih: (h) => pilihan(h, 'Jenis periode').selectOption('triwulan').then(() => undefined) },
    { label: 'Triwulan IV', pilih: (h) => pilihan(h, 'Triwulan').selectOption('4').then(() => undefined) },
  ],
  semester: [
    { label: 'Semester I' },
    { label: 'Semester II', pilih: (h) => pilihan(h, 'Semester').selectOption('2').then(() => undefined) },
  ],
  tahunan: [{ label: 'Tahun' }],
}
const LABEL_TAB: Record<TabLaporan, string> = { bulanan: 'Bulanan', 'tahap-triwulan': 'Tahap & Triwulan', semester: 'Semester', tahunan: 'Tahunan' }

describe('Cetak Laporan', () => {
  it('lists every tab\'s reports and previews each report for each period kind', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/cetak?tab=bulanan&bulan=2`)
    const gagal: string[] = []
    for (const tab of Object.keys(PERIODE) as TabLaporan[]) {
      await halaman.getByRole('tab', { name: LABEL_TAB[tab], exact: true }).click()
      const daftar = laporanTab(konteksContoh, tab)
      const kotak = halaman.locator('.pilihan-laporan input[type="checkbox"]')
      await halaman.locator('.pilihan-laporan legend').waitFor()
      expect(await kotak.count(), tab).toBe(daftar.length)
      expect(await halaman.locator('.pilihan-laporan label > span').allInnerTexts()).toEqual(
        daftar.map((t) => expect.stringContaining(t.nama)),
      )
      expect(await pratinjauSiap(halaman), tab).toBeNull()
      await simpanTangkapan(halaman, `cetak-laporan-${tab}.png`)
      for (const p of PERIODE[tab]) {
        await p.pilih?.(halaman)
        for (let i = 0; i < daftar.length; i++) {
          // Each report alone, so an error names the one report.
          for (let j = 0; j < daftar.length; j++) {
            const c = kotak.nth(j)
            if ((await c.isChecked()) !== (i === j)) await c.setChecked(i === j)
          }
          const galat = await pratinjauSiap(halaman)
          const id = daftar[i]!.id
          // The spending plan is printed per stage only; on a quarter the page says so.
          if (id === 'lap.rpu-tahap' && p.label.startsWith('Triwulan')) {
            expect(galat).toBe('Rencana Penggunaan Dana disusun per tahap. Pilih jenis periode "Tahap" atau hilangkan centangnya.')
            continue
          }
          if (galat !== null || (await jumlahBagian(halaman)) === 0) gagal.push(`${tab} ${p.label} ${id}: ${galat}`)
        }
      }
    }
    expect(gagal).toEqual([])
    expect(masalah).toEqual([])
  }, 600_000)

  it('prints the monthly default choice, logs one row per template and marks it', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await pantauCetak(halaman)
    await halaman.goto(`${jembatan.url}#/cetak?tab=bulanan&bulan=2`)
    expect(await pratinjauSiap(halaman)).toBeNull()
    const dipilih = await halaman.locator('.pilihan-laporan input:checked').count()
    expect(dipilih).toBeGreaterThan(2)
    const sebelum = await jembatan.invoke<RiwayatCetak[]>('riwayat_cetak_terbaru', { batas: 200 })
    await halaman.getByRole('button', { name: `Cetak ${dipilih} Dokumen` }).click()
    await halaman.waitForFunction(() => (window as unknown as { __cetak?: number }).__cetak === 1)
    await halaman.locator('.pilihan-laporan .tanda').first().waitFor()
    const sesudah = await jembatan.invoke<RiwayatCetak[]>('riwayat_cetak_terbaru', { batas: 200 })
    const baru = sesudah.slice(0, sesudah.length - sebelum.length)
    expect(baru).toHaveLength(dipilih)
    expect(new Set(baru.map((r) => r.periode))).toEqual(new Set(['Bulan Februari 2026']))
    expect(await halaman.locator('.pilihan-laporan .tanda').count()).toBe(dipilih)
    expect(await jumlahCetak(halaman)).toBe(1)
    await simpanTangkapan(halaman, 'cetak-laporan-dicetak.png')
    expect(masalah).toEqual([])
  }, 60_000)

  it('prints one transaction\'s SPJ documents and a whole month\'s honor from the SPJ tab', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await pantauCetak(halaman)
    await halaman.goto(`${jembatan.url}#/cetak?tab=spj&bulan=2`)
    await halaman.getByRole('button', { name: 'SPJ Belanja (1)' }).waitFor()
    expect(await halaman.getByLabel('Transaksi belanja barang').inputValue()).toBe(String(buku.belanja['BNU02']))
    expect(await halaman.getByText('transaksi belanja bulan ini yang belum dilengkapi').count()).toBe(0)
    expect(await pratinjauSiap(halaman)).toBeNull()
    const dokumen = await halaman.locator('.dokumen input:checked').count()
    expect(dokumen).toBeGreaterThan(1)
    await simpanTangkapan(halaman, 'cetak-laporan-spj.png')
    await halaman.getByRole('button', { name: `Cetak ${dokumen} Dokumen` }).click()
    await halaman.waitForFunction(() => (window as unknown as { __cetak?: number }).__cetak === 1)
    await expect.poll(async () => (await jembatan.invoke<RiwayatCetak[]>('riwayat_cetak_terbaru', { batas: dokumen })).map((r) => r.periode)).toEqual(
      Array(dokumen).fill('SPJ BNU02'),
    )

    await halaman.getByRole('button', { name: 'SPJ Honorarium / Jasa (2)' }).click()
    expect(await halaman.getByLabel('Transaksi honor / jasa').inputValue()).toBe('semua-honor')
    expect(await pratinjauSiap(halaman)).toBeNull()
    expect(await jumlahBagian(halaman)).toBe(2)
    await simpanTangkapan(halaman, 'cetak-laporan-spj-honor.png')
    await halaman.getByRole('button', { name: 'Cetak 2 Dokumen' }).click()
    await halaman.waitForFunction(() => (window as unknown as { __cetak?: number }).__cetak === 2)
    await expect.poll(async () => (await jembatan.invoke<RiwayatCetak[]>('riwayat_cetak_terbaru', { batas: 2 })).map((r) => [r.templateId, r.periode])).toEqual([
      ['spj.daftar-honor', 'Honor Bulan Februari 2026'],
      ['spj.kuitansi-honor', 'Honor Bulan Februari 2026'],
    ])
    expect(masalah).toEqual([])
  }, 60_000)
})
