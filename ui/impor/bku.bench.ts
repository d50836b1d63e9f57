// @vitest-environment node
// Reading a 20-page month against pdf.js's own floor: the same document opened with the
// same options and every page's operator list and text content taken once. What the reader
// adds on top (cells, placing each text, the table's arithmetic) should stay within 10%.
// The two are also timed in alternation first (their order swapped every round), so that
// a busy machine slows both alike, and the reader's own work is timed apart on pages
// fetched once; the figures and the summary line for `make bench` are printed before the
// benchmark's own table.
// Run: npx vitest bench --run impor/bku.bench.ts
import { bench, describe } from 'vitest'
import { bacaBkuArkas, susunHalamanBku, susunUsulanBku, uraiTabelBku, type UsulanTransaksi } from './bku'
import { bukaPdf } from './pdfjs'
import { buatPdfBku, rencanaDariData, type DataBulan } from './uji/buatPdfBku'
import { bandingkan, lantaiPdfJs, laporkan } from './uji/bandingPdf'
import { muatPdfJsNode } from './uji/pdfjsNode'

const KODE = { kodeKegiatan: '02.02.01', kodeRekening: '5.1.02.01.01.0024' }
const BARIS = 425

/** A month of spending receipts, one source line each, long enough for 20 pages. */
function bulanPanjang(): DataBulan {
  const transaksi: UsulanTransaksi[] = Array.from({ length: BARIS }, (_, i) => {
    const no = `BPU${i + 1}`
    const hari = String(1 + Math.floor((i * 28) / BARIS)).padStart(2, '0')
    const uraian = `Belanja alat tulis kantor nomor ${i + 1} untuk kegiatan pembelajaran`
    return {
      kunci: no, tanggal: `2026-03-${hari}`, jenis: 'belanja', kas: 'tunai', nominal: 10_000, noBukti: no, uraian, ...KODE,
      jenisPajak: null, tarifX100: null, indukKunci: null,
      baris: [{ urutan: 1, uraian, nominal: 10_000, ...KODE, halaman: 1 }],
    }
  })
  return {
    kepala: { npsn: '20231001', namaSekolah: 'SD NEGERI EMAS 1', sumberDana: 'BOSP Reguler', bulan: 3, tahun: 2026 },
    jumlahBaris: BARIS + 2,
    saldoAwal: { bank: 0, tunai: 5_000_000 },
    saldoAkhir: { bank: 0, tunai: 5_000_000 - BARIS * 10_000 },
    transaksi,
  }
}

const { bytes, halaman: dicetak } = await buatPdfBku(rencanaDariData(bulanPanjang()).rencana)
if (dicetak.length !== 20) throw new Error(`the long month has ${dicetak.length} pages, not 20`)
const pdfjs = await muatPdfJsNode()
const halaman = (await bacaBkuArkas(bytes, muatPdfJsNode)).transaksi.length
if (halaman !== BARIS) throw new Error('the long month did not read back')

const lantai = () => lantaiPdfJs(pdfjs, bytes, true)

const bacaPenuh = () => bacaBkuArkas(bytes, muatPdfJsNode)
const waktu = await bandingkan(lantai, bacaPenuh)

// The reader's own work on top of pdf.js: the same pages' operator lists and text
// contents fetched once, then only the cells, the placing of texts and the table's sums.
const tugas = bukaPdf(pdfjs, bytes)
const dokumen = await tugas.promise
const bahan: { ops: { fnArray: number[]; argsArray: unknown[] }; item: Awaited<ReturnType<Awaited<ReturnType<typeof dokumen.getPage>>['getTextContent']>>['items'] }[] = []
for (let n = 1; n <= dokumen.numPages; n++) {
  const page = await dokumen.getPage(n)
  bahan.push({ ops: await page.getOperatorList(), item: (await page.getTextContent()).items })
}
await tugas.destroy()
const sendiri = () => {
  const baris = bahan.flatMap((b, i) => susunHalamanBku(pdfjs, i + 1, b.ops, b.item).baris)
  susunUsulanBku(uraiTabelBku({ jumlahHalaman: bahan.length, baris, teksLepas: [] }))
}
for (let i = 0; i < 5; i++) sendiri()
const mulai = performance.now()
for (let i = 0; i < 20; i++) sendiri()
const kerjaSendiri = (performance.now() - mulai) / 20

laporkan(
  'pembaca PDF BKU (20 halaman)',
  waktu,
  1.1,
  `; the reader's own work ${kerjaSendiri.toFixed(1)} ms (${((100 * kerjaSendiri) / Math.min(...waktu.lantai)).toFixed(1)}% of the floor's minimum)`,
)

describe('a 20-page BKU month', () => {
  bench('pdf.js getOperatorList + getTextContent', lantai, { time: 4000, warmupTime: 1000 })
  bench('bacaBkuArkas', () => bacaBkuArkas(bytes, muatPdfJsNode).then(() => undefined), { time: 4000, warmupTime: 1000 })
})
