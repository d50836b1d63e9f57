// Signature pages as paper: a report whose last figures end near the foot of a page must not
// push its signatures onto a page without figures, and the initialling table of the
// reconciliation minutes must not be split under a repeated header. The letter size of the
// settings moves where each document ends: for every document and paper the size at which
// it grows by a page is searched out, and the pages just past it are read back.
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { Browser } from 'playwright-core'
import { konteksContoh, type KonteksCetak } from '../ui/print/konteks'
import { buatPeriode, bukuCetak } from '../ui/print/periode'
import { rkasSatuTahap } from '../ui/print/realisasi'
import { dataK7a, dataRekapBelanjaTahap } from '../ui/print/rekapBos'
import { dataPemeriksaanKas, pecahanKertas, pecahanLogam } from '../ui/print/template/kas'
import { dataRekonsiliasi } from '../ui/print/template/lapRekonsiliasi'
import { renderBundel } from '../ui/print/template'
import { potongBuku } from '../ui/print/uji/buku'
import { TAHUN, tahunContoh } from '../ui/print/uji/tahun'
import { bukaPeramban } from './bantuan'
import { cetakPdf, gambarHalaman } from './cetak'

let peramban: Browser

beforeAll(async () => {
  peramban = await bukaPeramban()
})
afterAll(async () => {
  await peramban?.close()
})

const HURUF = [9, 9.5, 10, 10.5, 11, 11.5, 12, 12.5, 13]
const th = tahunContoh()
const buku = th.reguler.buku
const januari = buatPeriode('bulan', 1, TAHUN)
const tahun = buatPeriode('tahun', 1, TAHUN)
const semester2 = buatPeriode('semester', 2, TAHUN)
const sampai = (p: { selesai: string }) => potongBuku(buku, `${TAHUN}-01-01`, p.selesai)
const kas = {
  uangKertas: pecahanKertas.map((nilai) => ({ nilai, lembar: nilai === 100000 ? 5 : 0 })),
  uangLogam: pecahanLogam.map((nilai) => ({ nilai, lembar: 0 })),
}

/** The fixture plan with each of its lines `n` times over. */
const rencana = (n: number) => ({
  ...th.rkasPerubahan,
  item: th.rkasPerubahan.item.flatMap((it) => Array.from({ length: n }, (_, j) => ({ ...it, id: it.id * 100 + j, uraian: `${it.uraian} ${j + 1}` }))),
})

/**
 * The documents, each with the values of what moves its end: the letter size in pt, or for
 * the plan the number of times each of its lines is repeated. The minutes have a fixed
 * length that no letter size takes across a page break; they are read at each size.
 */
const dokumen: readonly { nama: string; id: string; data: (n: number) => unknown; langkah: readonly number[]; cari?: 'huruf' | 'baris' }[] = [
  { nama: 'bku-januari', id: 'lap.bku', data: () => bukuCetak(potongBuku(buku, januari.mulai, januari.selesai), januari), langkah: HURUF, cari: 'huruf' },
  { nama: 'k7a-januari', id: 'lap.k7a', data: () => dataK7a(buku, januari), langkah: HURUF, cari: 'huruf' },
  { nama: 'k7a-tahun', id: 'lap.k7a', data: () => dataK7a(buku, tahun), langkah: HURUF, cari: 'huruf' },
  { nama: 'k7b-januari', id: 'lap.k7b-register-penutupan-kas', data: () => dataPemeriksaanKas(sampai(januari), januari, kas), langkah: HURUF, cari: 'huruf' },
  { nama: 'rekap-belanja-bos-tahun', id: 'lap.rekap-belanja-bos', data: () => dataRekapBelanjaTahap(buku, tahun), langkah: HURUF, cari: 'huruf' },
  { nama: 'rpu-tahap', id: 'lap.rpu-tahap', data: (n) => rkasSatuTahap(rencana(n), 2), langkah: [1, 2, 3, 4, 5, 6, 7, 8], cari: 'baris' },
  {
    nama: 'ba-rekonsiliasi',
    id: 'lap.ba-rekonsiliasi',
    data: () => dataRekonsiliasi(potongBuku(buku, semester2.mulai, semester2.selesai), semester2, { nama: th.reguler.nama, skema: 'reguler' }, konteksContoh).data,
    langkah: [9, 10.5, 11, 12, 13],
  },
]

/** The words of a text, blanks and punctuation aside. */
const kata = (t: string) => t.split(/[\s,.:;()]+/).filter((w) => w !== '')

interface Cetakan {
  readonly berkas: string
  readonly halaman: string[]
  /** Every word the signature blocks and the initialling table print. */
  readonly kataTtd: ReadonlySet<string>
}

async function cetak(html: string, nama: string): Promise<Cetakan> {
  const p = await peramban.newPage()
  let teksTtd: string[]
  try {
    await p.setContent(html, { waitUntil: 'load' })
    teksTtd = await p.evaluate(() => Array.from(document.querySelectorAll('table.ttd, table.paraf')).map((t) => (t as HTMLElement).innerText))
  } finally {
    await p.close()
  }
  const { berkas, halaman } = await cetakPdf(peramban, html, nama)
  return { berkas, halaman, kataTtd: new Set(teksTtd.flatMap(kata)) }
}

describe.each(['A4', 'F4'] as const)('on %s paper', (kertas) => {
  it.each(dokumen.map((d) => [d.nama, d] as const))('%s keeps its signatures with its figures', async (nama, d) => {
    const render = (x: number) => {
      const fontPt = d.cari === 'baris' ? undefined : x
      const { fontPt: _, ...pengaturan } = konteksContoh.pengaturan
      const k: KonteksCetak = { ...konteksContoh, pengaturan: { ...pengaturan, kertas, ...(fontPt !== undefined ? { fontPt } : {}) } }
      return renderBundel(k, [{ id: d.id, data: d.data(x) }], d.id)
    }
    const p = await peramban.newPage()
    const jumlahHalaman = async (x: number) => {
      await p.setContent(render(x), { waitUntil: 'load' })
      const pdf = (await p.pdf({ preferCSSPageSize: true, printBackground: true })).toString('latin1')
      return pdf.match(/\/Type\s*\/Page[^s]/g)?.length ?? 0
    }

    // The values at which the document grows by a page, a size to within 0.1 pt (the band
    // of sizes at which the signatures alone would overflow is wider than that), a count exactly.
    const tepat = d.cari === 'baris' ? 1 : 0.1
    const jumlah = []
    for (const x of d.langkah) jumlah.push(await jumlahHalaman(x))
    const batas: number[] = []
    if (d.cari) {
      for (let i = 1; i < d.langkah.length; i++) {
        if (jumlah[i] === jumlah[i - 1]) continue
        let [lo, hi] = [d.langkah[i - 1]!, d.langkah[i]!]
        while (hi - lo > tepat) {
          const mid = d.cari === 'baris' ? Math.floor((lo + hi) / 2) : (lo + hi) / 2
          if ((await jumlahHalaman(mid)) > jumlah[i - 1]!) hi = mid
          else lo = mid
        }
        batas.push(hi)
      }
      expect(batas.length, 'the values tried move the end of the document across a page break').toBeGreaterThan(0)
    }
    await p.close()

    // The settings' size (or the shortest plan) first, then the values just past each page break.
    const biasa = d.cari === 'baris' ? d.langkah[0]! : kertas === 'A4' ? 10.5 : 11
    const diperiksa = d.cari ? [biasa, ...batas.flatMap((b) => [b, b + tepat])] : d.langkah
    for (const [i, f] of diperiksa.entries()) {
      const c = await cetak(render(f), `ttd-${nama}-${kertas}`)
      if (i < 2) await gambarHalaman(c.berkas, `ttd-${nama}-${kertas}${i === 0 ? '' : '-batas'}`, c.halaman.length)
      c.halaman.forEach((teks, h) => {
        const isi = kata(teks)
        expect(isi.length, `${nama} at ${f.toFixed(2)}: page ${h + 1} is empty`).toBeGreaterThan(0)
        // Amounts (other than the signers' NIP and date): what the signatures sign. The one- and
        // two-digit numbers of a legend or a list are not.
        const angka = isi.filter((w) => !c.kataTtd.has(w) && /\d{3}/.test(w))
        expect(angka, `${nama} at ${f.toFixed(2)}: page ${h + 1} holds no figures besides the signatures:\n${teks}`).not.toEqual([])
      })
      if (d.id === 'lap.ba-rekonsiliasi') {
        const halamanDari = (re: RegExp) => c.halaman.findIndex((t) => re.test(t))
        const petugas = halamanDari(/PETUGAS REKON/)
        expect(petugas).toBeGreaterThanOrEqual(0)
        for (const re of [/Jumlah Saldo Akhir/, /PETUGAS REKON/, /Bendahara (Pengeluaran )?SKPD/, /MENYETUJUI/, /\b2\.\s+BUD\b/]) {
          expect(c.halaman.filter((t) => re.test(t)).length, `${String(re)} printed once`).toBe(1)
          expect(halamanDari(re), `${String(re)} on the page of PETUGAS REKON at ${f.toFixed(2)}`).toBe(petugas)
        }
      }
    }
  })
})
