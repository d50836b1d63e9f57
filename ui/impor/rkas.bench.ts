// @vitest-environment node
// Reading a 20-page RKAS against pdf.js's own floor: the same document opened with the same
// options and every page's text content taken once (the reader asks pdf.js for nothing
// else). What the reader adds on top (lines, columns, each row's and heading's arithmetic)
// should stay within 10%. The two are timed in alternation, and the reader's own work
// apart on pages fetched once; the figures and the summary line for `make bench` are
// printed before the benchmark's own table.
// Run: npx vitest bench --run impor/rkas.bench.ts
import { bench, describe } from 'vitest'
import { bacaRkasArkas, susunBaris, susunDataRkas, type ItemTeks } from './rkas'
import { bukaPdf } from './pdfjs'
import { buatPdfRkas, type ItemRencana, type JudulRencana, type RencanaRkas } from './uji/buatPdfRkas'
import { bandingkan, lantaiPdfJs, laporkan } from './uji/bandingPdf'
import { muatPdfJsNode } from './uji/pdfjsNode'
import { rencanaContoh } from './uji/rencanaContoh'

const PROGRAM = 38
const ITEM = 22

/** A year's plan of many activities, each with its three headings and a run of items. */
function rencanaPanjang(): RencanaRkas {
  const baris: (JudulRencana | ItemRencana)[] = []
  for (let p = 1; p <= PROGRAM; p++) {
    const kode = String(p).padStart(2, '0')
    baris.push({ jenis: 'judul', kode, nama: `Program pengembangan sekolah nomor ${p}` })
    baris.push({ jenis: 'judul', kode: `${kode}.01`, nama: `Sub program ${p} pembinaan` })
    baris.push({ jenis: 'judul', kode: `${kode}.01.01`, nama: `Kegiatan ${p} pelaksanaan pembelajaran dan pembinaan peserta didik` })
    for (let i = 1; i <= ITEM; i++) {
      const volume = 1 + (i % 12)
      const tarif = 5_000 * (1 + ((p * i) % 40))
      const jumlah = volume * tarif
      const tahap1 = Math.floor(jumlah / 2)
      baris.push({
        jenis: 'item',
        rekening: '5.1.02.01.01.0024',
        uraian: i % 3 === 0 ? `Belanja alat tulis kantor nomor ${i} untuk kegiatan pembelajaran di kelas rendah dan kelas tinggi` : `Belanja bahan nomor ${i}`,
        volume,
        satuan: 'Buah',
        tarif,
        alokasi: [tahap1, jumlah - tahap1],
      })
    }
  }
  return { ...rencanaContoh, baris }
}

const { bytes, halaman: dicetak, data } = await buatPdfRkas(rencanaPanjang())
const HALAMAN = dicetak.length
if (HALAMAN < 20) throw new Error(`the long plan has ${HALAMAN} pages, not at least 20`)
const pdfjs = await muatPdfJsNode()
if ((await bacaRkasArkas(bytes, muatPdfJsNode)).item.length !== data.item.length) throw new Error('the long plan did not read back')

const lantai = () => lantaiPdfJs(pdfjs, bytes, false)

const waktu = await bandingkan(lantai, () => bacaRkasArkas(bytes, muatPdfJsNode))

// The reader's own work on top of pdf.js: the same pages' text contents fetched once, then
// only the lines, the columns and the sums.
const tugas = bukaPdf(pdfjs, bytes)
const dokumen = await tugas.promise
const bahan: ItemTeks[][] = []
for (let n = 1; n <= dokumen.numPages; n++) {
  const isi = await (await dokumen.getPage(n)).getTextContent()
  bahan.push(
    isi.items.flatMap((it) =>
      'str' in it && it.str.trim() !== '' ? [{ x: it.transform[4] as number, y: it.transform[5] as number, teks: it.str.trim() }] : [],
    ),
  )
}
await tugas.destroy()
const sendiri = () => susunDataRkas(bahan.map((item, i) => ({ halaman: i + 1, baris: susunBaris(item) })))
for (let i = 0; i < 5; i++) sendiri()
const mulai = performance.now()
for (let i = 0; i < 20; i++) sendiri()
const kerjaSendiri = (performance.now() - mulai) / 20

laporkan(
  `pembaca PDF RKAS (${HALAMAN} halaman)`,
  waktu,
  1.1,
  `; the reader's own work ${kerjaSendiri.toFixed(1)} ms (${((100 * kerjaSendiri) / Math.min(...waktu.lantai)).toFixed(1)}% of the floor's minimum)`,
)

describe(`a ${HALAMAN}-page RKAS`, () => {
  bench('pdf.js getTextContent', lantai, { time: 4000, warmupTime: 1000 })
  bench('bacaRkasArkas', () => bacaRkasArkas(bytes, muatPdfJsNode).then(() => undefined), { time: 4000, warmupTime: 1000 })
})
