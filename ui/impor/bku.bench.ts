// @vitest-environment node
// Reading a 20-page month against pdf.js's own floor: the same document opened with the
// same options and every page's operator list and text content taken once. What the reader
// adds on top (cells, placing each text, the table's arithmetic) should stay within 10%.
// The two are also timed in alternation first (rounds of floor, then reader), so that a
// busy machine slows both alike; the medians and their ratio are printed before the
// benchmark's own table. Run: npx vitest bench --run impor/bku.bench.ts
import { bench, describe } from 'vitest'
import { bacaBkuArkas, type UsulanTransaksi } from './bku'
import { bukaPdf } from './pdfjs'
import { buatPdfBku, rencanaDariData, type DataBulan } from './uji/buatPdfBku'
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

async function lantai() {
  const tugas = bukaPdf(pdfjs, bytes)
  const dokumen = await tugas.promise
  for (let n = 1; n <= dokumen.numPages; n++) {
    const page = await dokumen.getPage(n)
    await page.getOperatorList()
    await page.getTextContent()
    page.cleanup()
  }
  await tugas.destroy()
}

const RONDE = 15
const waktu = { lantai: [] as number[], pembaca: [] as number[] }
for (let i = 0; i < RONDE + 2; i++) {
  let t = performance.now()
  await lantai()
  const a = performance.now() - t
  t = performance.now()
  await bacaBkuArkas(bytes, muatPdfJsNode)
  const b = performance.now() - t
  // The first two rounds warm both paths up.
  if (i >= 2) {
    waktu.lantai.push(a)
    waktu.pembaca.push(b)
  }
}
const median = (x: number[]) => [...x].sort((p, q) => p - q)[x.length >> 1]!
console.log(
  `20 pages, ${RONDE} alternating rounds: pdf.js floor median ${median(waktu.lantai).toFixed(1)} ms ` +
    `(min ${Math.min(...waktu.lantai).toFixed(1)}), bacaBkuArkas median ${median(waktu.pembaca).toFixed(1)} ms ` +
    `(min ${Math.min(...waktu.pembaca).toFixed(1)}), ratio ${(median(waktu.pembaca) / median(waktu.lantai)).toFixed(3)}`,
)

describe('a 20-page BKU month', () => {
  bench('pdf.js getOperatorList + getTextContent', lantai, { time: 4000, warmupTime: 1000 })
  bench('bacaBkuArkas', () => bacaBkuArkas(bytes, muatPdfJsNode).then(() => undefined), { time: 4000, warmupTime: 1000 })
})
