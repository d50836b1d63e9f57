// The cash books and cash-closing documents as paper: each rendered from a year's book in
// Chromium's print engine on A4 and F4, its text read back from the PDF, its first page
// kept as a picture; a 200-row month paginates with the header on every page and no row
// cut.
import { execFile } from 'node:child_process'
import { promisify } from 'node:util'
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { Browser } from 'playwright-core'
import { konteksContoh, type KonteksCetak } from '../ui/print/konteks'
import { bukuCetak } from '../ui/print/periode'
import { renderBundel } from '../ui/print/template'
import { barisBuku, bukuTahunContoh, potongBuku, susunBuku } from '../ui/print/uji/buku'
import { bukaPeramban } from './bantuan'
import { cetakPdf, gambarHalaman, mmKePt, ukuranHalaman } from './cetak'
import { dokumenKas, maret } from './dokumenCetak'

let peramban: Browser

beforeAll(async () => {
  peramban = await bukaPeramban()
})
afterAll(async () => {
  await peramban?.close()
})

const tahun = bukuTahunContoh()
const bukuMaret = potongBuku(tahun, maret.mulai, maret.selesai)
const bukuSdMaret = potongBuku(tahun, '2026-01-01', maret.selesai)
const rp = (n: number) => n.toLocaleString('id-ID')

const saldoBkuMaret = bukuMaret.saldoAkhirTunai + bukuMaret.saldoAkhirBank
const dihitung = 562_000 + bukuSdMaret.saldoAkhirBank

const harapan: Record<string, (string | RegExp)[]> = {
  'lap.bku': [
    'BUKU KAS UMUM',
    'Dana BOSP Reguler',
    'Bulan Maret 2026 (1 Maret 2026 s.d. 31 Maret 2026)',
    /01-03-2026\s+Saldo awal\s+/,
    /Penarikan tunai\s+5\.000\.000/,
    /Pergeseran Uang di Bank\s+5\.000\.000/,
    /03\.03\.01\.\s+5\.1\.02\.01\.01\.0025\s+BKU-\d+\s+Kertas HVS 70 gram\s+1\.500\.000/,
    /03\.03\.01\.\s+5\.1\.02\.01\.01\.0026\s+BKU-\d+\s+Tinta printer\s+1\.200\.000/,
    'bulan Maret',
    new RegExp(`Jumlah periode ini\\s+[\\d.]+\\s+[\\d.]+\\s+${rp(saldoBkuMaret).replace(/\./g, '\\.')}`),
    `Rp ${rp(saldoBkuMaret)}`,
    'Empat Puluh Delapan Juta Dua Ratus Lima Puluh Dua Ribu Tiga Ratus Empat Puluh Lima Rupiah',
    `Rp ${rp(bukuMaret.saldoAkhirBank)}`,
    'Sukamulya, 31 Maret 2026',
    'Rina Contoh, S.Pd.',
    'Agus Contoh, S.Pd.',
    'NIP. 197505052000032005',
  ],
  'lap.buku-pembantu-kas': [
    'BUKU PEMBANTU KAS TUNAI',
    /Penarikan tunai\s+5\.000\.000/,
    /Belanja alat tulis kantor\s+1\.250\.000/,
    new RegExp(`Jumlah periode ini.*${rp(bukuMaret.saldoAkhirTunai).replace(/\./g, '\\.')}`),
    'Rina Contoh, S.Pd.',
    'Agus Contoh, S.Pd.',
  ],
  'lap.buku-pembantu-bank': [
    'BUKU PEMBANTU BANK',
    /Penarikan tunai\s+5\.000\.000/,
    /Belanja sesuai ARKAS\s+3\.500\.000/,
    new RegExp(`Jumlah periode ini.*${rp(bukuMaret.saldoAkhirBank).replace(/\./g, '\\.')}`),
    'Rekening: Bank Daerah Contoh No. 0012345678901 a.n. SD Negeri Contoh 1',
    'Agus Contoh, S.Pd.',
  ],
  'lap.buku-pembantu-pajak': [
    'BUKU PEMBANTU PAJAK',
    'Daerah',
    /Pungut PPh 21 honor\s+150\.000\s+150\.000\s+150\.000/,
    /Pungut pajak restoran\s+40\.000\s+40\.000\s+190\.000/,
    /Jumlah\s+0\s+300\.000\s+0\s+0\s+40\.000\s+190\.000\s+150\.000\s+40\.000/,
    'Rina Contoh, S.Pd.',
  ],
  'lap.k7b-register-penutupan-kas': [
    'REGISTER PENUTUPAN KAS',
    '(Format K7B)',
    /Tanggal penutupan kas\s+:\s+31 Maret 2026/,
    /Tanggal penutupan kas yang lalu\s+:\s+28 Februari 2026/,
    new RegExp(`Saldo kas\\s+:\\s+Rp ${rp(dihitung).replace(/\./g, '\\.')}`),
    /Rp 100\.000\s+5\s+500\.000/,
    /Rp 500\s+4\s+2\.000/,
    new RegExp(`Perbedaan \\(saldo buku − saldo kas\\)\\s+:\\s+Rp ${rp(saldoBkuMaret - dihitung).replace(/\./g, '\\.')}`),
    'Yang melakukan penutupan kas,',
    'Agus Contoh, S.Pd.',
  ],
  'lap.k7c-ba-pemeriksaan-kas': [
    'BERITA ACARA PEMERIKSAAN KAS',
    'Nomor: 900/017/SD/2026',
    'Selasa tanggal Tiga Puluh Satu bulan Maret tahun Dua Ribu Dua Puluh Enam',
    /a\. Uang kertas dan uang logam \(tunai\)\s+562\.000/,
    new RegExp(`\\(${rp(saldoBkuMaret - dihitung).replace(/\./g, '\\.')}\\)`),
    'Yang diperiksa,',
    'Yang memeriksa,',
    'Rina Contoh, S.Pd.',
  ],
}

const satuBaris = (t: string) => t.replace(/[ \t]+/g, ' ')

describe.each(['A4', 'F4'] as const)('on %s paper', (kertas) => {
  // As the real context comes from the back end: the paper's own base size, no fontPt.
  const { fontPt: _, ...pengaturan } = konteksContoh.pengaturan
  const k: KonteksCetak = { ...konteksContoh, pengaturan: { ...pengaturan, kertas } }
  const ukuran = kertas === 'A4' ? { w: 210, h: 297 } : { w: 215, h: 330 }

  it.each(dokumenKas({ maret: bukuMaret, sdMaret: bukuSdMaret }).map((d) => [d.id, d] as const))('%s', async (id, d) => {
    const { berkas, halaman } = await cetakPdf(peramban, renderBundel(k, [{ id, data: d.data }], id), `${id}-${kertas}`)
    const semua = halaman.join('\n')
    for (const h of harapan[id]!) {
      if (typeof h === 'string') expect(satuBaris(semua), h).toContain(h)
      else expect(semua, String(h)).toMatch(h)
    }
    // Cancelled rows never reach paper.
    expect(semua).not.toContain('Dibatalkan')
    const [lebar, tinggi] = d.landscape ? [ukuran.h, ukuran.w] : [ukuran.w, ukuran.h]
    for (const u of await ukuranHalaman(berkas)) {
      expect(u.lebar).toBeCloseTo(mmKePt(lebar), 0)
      expect(u.tinggi).toBeCloseTo(mmKePt(tinggi), 0)
    }
    // The signatures stay together on the last page.
    expect(halaman.at(-1)).toMatch(/Rina Contoh, S\.Pd\.[^\n]*Agus Contoh, S\.Pd\.|Agus Contoh, S\.Pd\.[^\n]*Rina Contoh, S\.Pd\./)
    await gambarHalaman(berkas, `cetak-${id.slice(4)}-${kertas}`)
  })

  it('lays a 200-row month out with the header on every page and no row cut', async () => {
    const baris = Array.from({ length: 200 }, (_, i) => {
      const n = String(i + 1).padStart(3, '0')
      // Every seventh row has two lines, which a page break would split if it could.
      const uraian = i % 7 === 3 ? `Belanja rutin ${n}\nlanjutan ${n}` : `Belanja rutin ${n}`
      return barisBuku({ tanggal: `2026-03-${String(1 + Math.floor(i / 7)).padStart(2, '0')}`, jenis: 'belanja', nominal: 1000 + i, kas: 'bank', uraian, noBukti: `B-${n}`, kodeKegiatan: '02.02.01', kodeRekening: '5.1.02.01.01.0024' })
    })
    const buku = susunBuku(0, 50_000_000, baris)
    const html = renderBundel(k, [{ id: 'lap.bku', data: bukuCetak(buku, maret) }])
    const { berkas, halaman } = await cetakPdf(peramban, html, `lap.bku-200-${kertas}`)

    // The expected page count, from the printed heights of the parts of the document: rows go
    // on a page while they fit below the repeated header; the last body (the last rows, the
    // totals and the closing blocks) is never split.
    const diharapkan = await hitungHalaman(html, kertas)
    expect(halaman.length).toBe(diharapkan)
    expect(halaman.length).toBeGreaterThan(3)

    const halamanBaris = new Map<string, number>()
    halaman.forEach((teks, p) => {
      // The column header and the column numbers repeat at the top of every page.
      for (const kepala of [/Kode\s+Rekening/, /No\. Bukti/, /Uraian/, /Penerimaan/, /Pengeluaran/]) expect(teks, `page ${p + 1}`).toMatch(kepala)
      expect(teks, `page ${p + 1}`).toMatch(/\b1\s+2\s+3\s+4\s+5\s+6\s+7\s+8\s+9\b/)
      for (const m of teks.matchAll(/Belanja rutin (\d{3})/g)) {
        expect(halamanBaris.has(m[1]!), `row ${m[1]} twice`).toBe(false)
        halamanBaris.set(m[1]!, p)
      }
      for (const m of teks.matchAll(/lanjutan (\d{3})/g)) expect(halamanBaris.get(m[1]!), `row ${m[1]} cut`).toBe(p)
    })
    expect([...halamanBaris.keys()]).toEqual(baris.map((_, i) => String(i + 1).padStart(3, '0')))
    const akhir = halaman.at(-1)!
    expect(akhir).toContain('Jumlah periode ini')
    expect(akhir).toContain('Agus Contoh, S.Pd.')
    await gambarHalaman(berkas, `cetak-bku-200-${kertas}-hal2`, 2)
  })
})

/**
 * Simulates the print engine's pagination from the heights the parts of the document take
 * in print media at the printed width. Each page's content box is the paper less the
 * landscape page's margins.
 */
async function hitungHalaman(html: string, kertas: 'A4' | 'F4'): Promise<number> {
  const [lebarMm, tinggiMm] = kertas === 'A4' ? [297, 210] : [330, 215]
  const pxPerMm = 96 / 25.4
  const lebar = (lebarMm - 12 - 15) * pxPerMm
  const tinggi = (tinggiMm - 8 - 8) * pxPerMm
  const halaman = await peramban.newPage({ viewport: { width: Math.round(lebar), height: 1000 } })
  try {
    await halaman.emulateMedia({ media: 'print' })
    await halaman.setContent(html, { waitUntil: 'load' })
    await halaman.evaluate(() => document.fonts.ready)
    const ukur = await halaman.evaluate(() => {
      const tabel = document.querySelector('table.grid')!
      const kepala = tabel.querySelector('thead')!.getBoundingClientRect()
      const baris = Array.from(tabel.querySelectorAll(':scope > tbody:not(.penutup) > tr')).map((tr) => tr.getBoundingClientRect().height)
      const penutup = tabel.querySelector(':scope > tbody.penutup')!.getBoundingClientRect().height
      return { atasTabel: kepala.top, tinggiKepala: kepala.height, baris, penutup, lebarDok: document.body.scrollWidth }
    })
    expect(ukur.lebarDok).toBeLessThanOrEqual(Math.round(lebar) + 1)
    let hal = 1
    let y = ukur.atasTabel + ukur.tinggiKepala
    for (const h of [...ukur.baris, ukur.penutup]) {
      if (y + h > tinggi + 0.5) {
        hal++
        y = ukur.tinggiKepala
      }
      y += h
    }
    return hal
  } finally {
    await halaman.close()
  }
}

describe('a bundle of both orientations', () => {
  it('turns the paper for landscape sections only, starts each on a new page and prints in Liberation fonts', async () => {
    const [bku, , , , k7b] = dokumenKas({ maret: bukuMaret, sdMaret: bukuSdMaret })
    const html = renderBundel(konteksContoh, [
      { id: 'lap.k7b-register-penutupan-kas', data: k7b!.data },
      { id: 'lap.bku', data: bku!.data },
    ])
    const { berkas, halaman } = await cetakPdf(peramban, html, 'bundel-F4')
    const ukuran = await ukuranHalaman(berkas)
    const tegak = ukuran.map((u) => u.tinggi > u.lebar)
    // K7B on upright F4, then the cash book on F4 turned, from a page of its own.
    expect(tegak[0]).toBe(true)
    expect(tegak.at(-1)).toBe(false)
    expect(tegak.indexOf(false)).toBeGreaterThan(0)
    expect(halaman[tegak.indexOf(false)]).toContain('BUKU KAS UMUM')
    expect(ukuran[0]!.lebar).toBeCloseTo(mmKePt(215), 0)
    const { stdout } = await promisify(execFile)('pdffonts', [berkas])
    expect(stdout).toMatch(/LiberationSerif/)
    expect(stdout).not.toMatch(/DejaVu/)
  })
})
