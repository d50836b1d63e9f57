// Signature blocks at any list length, as paper: every document with a list (every report
// and every SPJ document) is printed with its fixture list and with one more row, two more,
// … up to 30 more, on both papers, and no page after the first may hold only signatures, nor
// may a signature block start on one page and end on the next. Each document's lengths are
// printed as one bundle (each section starts its own page, as in a printed bundle) in which
// the signature blocks, the repeated table heads and the section marks are each set in a
// colour of their own that the eye cannot tell from black; the PDF's text is read back with
// its colours, so what each page holds is known without guessing from words.
import { execFile } from 'node:child_process'
import { mkdir, writeFile } from 'node:fs/promises'
import { join } from 'node:path'
import { promisify } from 'node:util'
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { Browser } from 'playwright-core'
import { konteksContoh, type KonteksCetak } from '../ui/print/konteks'
import { bungkusDokumen } from '../ui/print/mesin'
import { ambilTemplat } from '../ui/print/template'
import { buatPeriode } from '../ui/print/periode'
import { bukuPajak } from '../ui/print/template/pajak'
import { barisBuku, potongBuku, susunBuku } from '../ui/print/uji/buku'
import { tahunContoh } from '../ui/print/uji/tahun'
import { bukaPeramban } from './bantuan'
import { FOLDER_CETAK } from './cetak'
import { dokumenKas, dokumenLaporan, dokumenSpj, konteksDokumen, maret } from './dokumenCetak'

const jalankan = promisify(execFile)
const TAMBAH = 30

let peramban: Browser
beforeAll(async () => {
  peramban = await bukaPeramban()
})
afterAll(async () => {
  await peramban?.close()
})

const th = tahunContoh()
const bukuTahun = th.reguler.buku

/**
 * A January of a school that buys much from providers: every kind of tax, each line
 * described at length as the treasurers write them, so that each takes two lines.
 */
const JENIS_PAJAK = ['PPN', 'PPh 22', 'PPh 23', 'PPh 4(2)', 'Pajak Daerah', 'PPh 21'] as const
const pajakJanuari = bukuPajak(
  susunBuku(
    0,
    0,
    JENIS_PAJAK.map((jenisPajak, i) =>
      barisBuku({
        tanggal: `2026-01-${String(5 + 2 * i).padStart(2, '0')}`,
        jenis: 'pungut_pajak',
        nominal: 25_000 + i * 5_000,
        kas: 'tunai',
        jenisPajak,
        uraian: `Pungut ${jenisPajak} atas belanja bahan dan jasa pemeliharaan gedung sekolah pada CV Sinar Pustaka nomor ${i + 1}`,
      }),
    ),
  ),
  buatPeriode('bulan', 1, 2026),
)

const semua: readonly { id: string; data: unknown; swasta?: boolean }[] = [
  ...dokumenLaporan(th),
  ...dokumenKas({ maret: potongBuku(bukuTahun, maret.mulai, maret.selesai), sdMaret: potongBuku(bukuTahun, '2026-01-01', maret.selesai) }).filter(
    (d) => d.id !== 'lap.buku-pembantu-pajak',
  ),
  { id: 'lap.buku-pembantu-pajak', data: pajakJanuari },
  ...dokumenSpj(),
]

/**
 * The list that grows, where it is not the longest list of the record: the one the
 * document prints as its main table.
 */
const DAFTAR: Readonly<Record<string, string>> = {
  'lap.k7': 'rincian',
  'lap.rekap-belanja-bos': 'baris',
  'lap.rekap-pengeluaran-bos': 'rekap.baris',
  'lap.k7a': 'rekap.baris',
  'lap.bp-rop': 'bagian.0.transaksi',
  'lap.realisasi-pendapatan-belanja': 'belanja',
  'lap.rekap-belanja-modal-barjas': 'barangJasa',
  'lap.rkas-tahap': 'baris',
  'lap.rpu-tahap': 'baris',
  'lap.lampiran-sp2b': 'rincianBelanja',
  'spj.surat-tugas': 'perjalanan.peserta',
  'spj.sppd': 'perjalanan.peserta',
  'spj.rincian-tugas': 'perjalanan.peserta',
  'spj.rincian-tagihan': 'tagihan',
}

/**
 * Documents without a list that grows: a cover, the agreement, the statements of one amount
 * and the SP2B form (at most three spending kinds, signed in a cell of the form), the minutes
 * of fixed length, the twelve months of Form 1C, the fixed denominations of the cash count,
 * and the receipts, which print the total and not the goods.
 */
const TANPA_DAFTAR = new Set([
  'lap.cover-spj', 'lap.nphd', 'lap.spb', 'lap.sp2t', 'lap.sp2b', 'lap.ba-rekonsiliasi', 'lap.lampiran-ba-rekonsiliasi', 'lap.form-1c',
  'lap.k7b-register-penutupan-kas', 'lap.k7c-ba-pemeriksaan-kas', 'spj.kuitansi', 'spj.bukti-kas-pengeluaran', 'spj.kuitansi-honor',
])

/** Lists of short rows that take more than 30 rows to reach the end of a page on both papers. */
const TAMBAH_LAIN: Readonly<Record<string, number>> = { 'lap.lampiran-sp2b': 45 }

type Objek = Record<string, unknown>
const objek = (x: unknown): x is Objek => typeof x === 'object' && x !== null && !Array.isArray(x) && !(x instanceof Map)

/** The dotted path of the longest list of records in `x`. */
function daftarTerpanjang(x: unknown, jalur = ''): { jalur: string; panjang: number } | null {
  let terbaik: { jalur: string; panjang: number } | null = null
  const coba = (c: { jalur: string; panjang: number } | null) => {
    if (c && (!terbaik || c.panjang > terbaik.panjang)) terbaik = c
  }
  if (Array.isArray(x)) {
    if (x.length > 0 && objek(x[0])) coba({ jalur, panjang: x.length })
    return terbaik
  }
  if (objek(x)) for (const [k, v] of Object.entries(x)) coba(daftarTerpanjang(v, jalur ? `${jalur}.${k}` : k))
  return terbaik
}

/** A copy of the record whose list at `jalur` has `n` more entries, copies of its last one told apart by their number. */
function tumbuh(data: unknown, jalur: string, n: number): unknown {
  const [kepala, ...sisa] = jalur.split('.')
  if (Array.isArray(data)) {
    const i = Number(kepala)
    if (sisa.length === 0) throw new Error('a path ends at a record')
    return data.map((v, j) => (j === i ? tumbuh(v, sisa.join('.'), n) : v))
  }
  const o = data as Objek
  const nilai = o[kepala!]
  if (sisa.length > 0) return { ...o, [kepala!]: tumbuh(nilai, sisa.join('.'), n) }
  const daftar = nilai as readonly Objek[]
  const akhir = daftar[daftar.length - 1]!
  const tambahan = Array.from({ length: n }, (_, j) => {
    const salin: Objek = { ...akhir }
    if (typeof salin['id'] === 'number') salin['id'] = (salin['id'] as number) * 1000 + j + 1
    for (const kunci of ['uraian', 'nama'] as const) if (typeof salin[kunci] === 'string' && salin[kunci] !== '') salin[kunci] = `${salin[kunci] as string} ${j + 2}`
    return salin
  })
  return { ...o, [kepala!]: [...daftar, ...tambahan] }
}

// The marks: nearly black, told apart in the PDF's text colours (which keep a channel to
// within 1 of 255); a signature block's number in steps of 10 of the blue and green.
const TTD = (i: number) => `rgb(40, ${10 * Math.floor(i / 20)}, ${10 * ((i % 20) + 1)})`
const KEPALA = 'rgb(0, 40, 0)'
const GAYA_TANDA =
  'table.ttd * { color: inherit !important; } ' +
  `table.grid > thead, table.grid > thead * { color: ${KEPALA} !important; } ` +
  '.tanda-uji { height: 0; overflow: visible; font-size: 1pt; line-height: 1pt; color: #fff; }'

/** The section's HTML with its mark and each signature block in its own colour. */
function tandai(html: string, n: number): string {
  let i = 0
  return `<div class="tanda-uji">§${n}§</div>` + html.replace(/<table class="ttd/g, () => `<table style="color: ${TTD(i++)}" class="ttd`)
}

type Jenis = { jenis: 'isi' } | { jenis: 'kepala' } | { jenis: 'tanda' } | { jenis: 'ttd'; blok: number }

function jenisWarna(hex: string): Jenis {
  const [r, g, b] = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)) as [number, number, number]
  const dekat = (a: number, x: number) => Math.abs(a - x) <= 3
  if (r > 240 && g > 240 && b > 240) return { jenis: 'tanda' }
  if (dekat(r, 40) && b >= 7) return { jenis: 'ttd', blok: Math.round(g / 10) * 20 + Math.round(b / 10) - 1 }
  if (dekat(r, 0) && dekat(g, 40) && dekat(b, 0)) return { jenis: 'kepala' }
  return { jenis: 'isi' }
}

interface Teks {
  readonly teks: string
  readonly jenis: Jenis
}

const ENTITAS: Readonly<Record<string, string>> = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" }

/** The texts of each page with what they are, from poppler's XML of the PDF. */
async function bacaHalaman(berkas: string): Promise<Teks[][]> {
  const { stdout } = await jalankan('pdftohtml', ['-xml', '-i', '-q', '-stdout', berkas], { maxBuffer: 256 * 1024 * 1024 })
  const warna = new Map<string, string>()
  const halaman: Teks[][] = []
  for (const baris of stdout.split('\n')) {
    if (baris.startsWith('<page ')) halaman.push([])
    const f = /<fontspec id="(\d+)"[^>]*color="(#[0-9a-fA-F]{6})"/.exec(baris)
    if (f) warna.set(f[1]!, f[2]!)
    const t = /<text [^>]*font="(\d+)"[^>]*>(.*)<\/text>/.exec(baris)
    if (t) {
      const teks = t[2]!.replace(/<[^>]+>/g, '').replace(/&(\w+);/g, (m, e: string) => ENTITAS[e] ?? m).trim()
      if (teks !== '') halaman.at(-1)!.push({ teks, jenis: jenisWarna(warna.get(t[1]!) ?? '#000000') })
    }
  }
  return halaman
}

/** What is wrong with the pages of one document: pages after the first without anything but signatures, split blocks. */
function periksa(halaman: readonly (readonly Teks[])[]): string[] {
  const salah: string[] = []
  const halamanBlok = new Map<number, Set<number>>()
  halaman.forEach((isi, h) => {
    for (const t of isi) if (t.jenis.jenis === 'ttd') (halamanBlok.get(t.jenis.blok) ?? halamanBlok.set(t.jenis.blok, new Set()).get(t.jenis.blok)!).add(h + 1)
    if (h === 0) return
    if (!isi.some((t) => t.jenis.jenis === 'isi')) {
      const ttd = isi.filter((t) => t.jenis.jenis === 'ttd').map((t) => t.teks)
      salah.push(ttd.length > 0 ? `page ${h + 1} holds only signatures: ${ttd.join(' | ')}` : `page ${h + 1} is empty`)
    }
  })
  // Marks that went missing would leave nothing to check.
  if (halamanBlok.size === 0) salah.push('no signature block was found')
  for (const [blok, h] of halamanBlok) if (h.size > 1) salah.push(`signature block ${blok + 1} is split over pages ${[...h].join(', ')}`)
  return salah
}

const FOLDER = join(FOLDER_CETAK, 'ttd-baris')

describe.each(['A4', 'F4'] as const)('on %s paper', (kertas) => {
  const daftar = semua.filter((d) => !TANPA_DAFTAR.has(d.id))
  it.each(daftar.map((d) => [d.id, d] as const))('%s keeps its signatures whole and with what they sign at every list length', async (id, d) => {
    const { fontPt: _, ...pengaturan } = konteksContoh.pengaturan
    const k: KonteksCetak = { ...konteksDokumen(d, konteksContoh), pengaturan: { ...pengaturan, kertas } }
    const t = ambilTemplat(id)
    const tambah = TAMBAH_LAIN[id] ?? TAMBAH
    const jalur = DAFTAR[id] ?? daftarTerpanjang(d.data)?.jalur
    expect(jalur, `${id} has a list`).toBeDefined()
    const bagian = Array.from({ length: tambah + 1 }, (_, n) => ({ html: tandai(t.render(k, tumbuh(d.data, jalur!, n)), n), orientasi: t.orientasi }))
    const html = bungkusDokumen(k, bagian, id).replace('</style>', `${GAYA_TANDA}</style>`)

    const p = await peramban.newPage()
    let pdf: Buffer
    try {
      await p.setContent(html, { waitUntil: 'load' })
      await p.evaluate(() => document.fonts.ready)
      pdf = await p.pdf({ preferCSSPageSize: true, printBackground: true })
    } finally {
      await p.close()
    }
    await mkdir(FOLDER, { recursive: true })
    const berkas = join(FOLDER, `${id}-${kertas}.pdf`)
    await writeFile(berkas, pdf)

    const halaman = await bacaHalaman(berkas)
    const awal = Array.from({ length: tambah + 1 }, (_, n) => halaman.findIndex((isi) => isi.some((x) => x.jenis.jenis === 'tanda' && x.teks === `§${n}§`)))
    expect(awal.every((a, n) => a >= 0 && (n === 0 || a > awal[n - 1]!)), `every length of ${id} starts its own page`).toBe(true)
    const salah: string[] = []
    const jumlah: number[] = []
    for (let n = 0; n <= tambah; n++) {
      const miliknya = halaman.slice(awal[n], n < tambah ? awal[n + 1] : halaman.length)
      jumlah.push(miliknya.length)
      for (const s of periksa(miliknya)) salah.push(`${id} on ${kertas} with ${n} more rows (pages ${awal[n]! + 1}-${awal[n]! + miliknya.length} of ${berkas}): ${s}`)
    }
    // A list that never moved a page break would test nothing at its end.
    expect(new Set(jumlah).size, `${id}: the growing list moves the end of the document across a page break (pages per length: ${jumlah.join(' ')})`).toBeGreaterThan(1)
    expect(salah).toEqual([])
  }, 180_000)
})
