// @vitest-environment node
/// <reference types="node" />
// The cash-book reader on PDFs made by the fixture maker: first that pdf.js gives back
// exactly the boxes and texts drawn, then the clean months, every fault it must refuse
// with its own message and page, and the notes on rows it can read but not import.
import { execFileSync } from 'node:child_process'
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { dirname, join } from 'node:path'
import { fileURLToPath } from 'node:url'
import { PDFDocument, rectangle, StandardFonts, stroke } from 'pdf-lib'
import { afterAll, describe, expect, it } from 'vitest'
import {
  bacaAngkaPenutupan,
  bacaBkuArkas,
  gabungBarisTeks,
  samaDaftarBarang,
  susunUsulanBku,
  uraiBarisPajak,
  uraiTabelBku,
  type BarisTabelBku,
  type BkuTerurai,
  type HasilSelBku,
  type UsulanTransaksi,
} from './bku'
import { bukaPdf } from './pdfjs'
import { bacaAngka, singkatKata } from './baca'
import { buatPdfBku, rencanaDariData, type DataBulan, type Gangguan, type RencanaBku } from './uji/buatPdfBku'
import { halamanBaruMaret, januariEmas, maretEmas } from './uji/bulanContoh'
import { muatPdfJsNode } from './uji/pdfjsNode'

const baca = (bytes: Uint8Array) => bacaBkuArkas(bytes, muatPdfJsNode)
const januari = rencanaDariData(januariEmas)
const maret = rencanaDariData(maretEmas)

async function galatDari(r: RencanaBku, g: Gangguan): Promise<unknown> {
  const { bytes } = await buatPdfBku(r, g)
  try {
    await baca(bytes)
  } catch (e) {
    return e
  }
  throw new Error('the reader accepted a broken file')
}

const folder = mkdtempSync(join(tmpdir(), 'lumbira-bku-'))
afterAll(() => rmSync(folder, { recursive: true, force: true }))

describe('singkatKata', () => {
  it.each([
    ['Terima Dana BOSP Reguler Tahap 1 Tahun 2026', 40, 'Terima Dana BOSP Reguler Tahap 1 Tahun…'],
    ['Tinta printer hitam dan / warna', 27, 'Tinta printer hitam dan…'],
    ['Spidol Whiteboard Penghapus', 17, 'Spidol Whiteboard…'],
    ['Spidol Whiteboard\nTerima PPN', 40, 'Spidol Whiteboard Terima PPN'],
    ['Satu-satunya-kata-yang-panjang', 10, 'Satu-satun…'],
  ])('%j in %i characters is %j', (teks, n, hasil) => {
    expect(singkatKata(teks, n)).toBe(hasil)
  })
})

describe('the fixture maker', () => {
  it.each([
    ['January', januari.rencana, { halamanBaru: januari.halamanBaru }],
    ['March over two pages', maret.rencana, { halamanBaru: halamanBaruMaret }],
  ] as const)('draws boxes and texts that pdf.js gives back one for one (%s)', async (_n, rencana, g) => {
    const { bytes, halaman } = await buatPdfBku(rencana, g)
    const pdfjs = await muatPdfJsNode()
    const dokumen = await bukaPdf(pdfjs, bytes).promise
    expect(dokumen.numPages).toBe(halaman.length)
    const cara = new Set(halaman.flatMap((h) => h.kotak.map((k) => k.cara)))
    expect([...cara].sort()).toEqual(['garis', 'isi', 'klip', 'tanpa'])
    for (let n = 1; n <= dokumen.numPages; n++) {
      const page = await dokumen.getPage(n)
      const ops = await page.getOperatorList()
      expect(ops.fnArray).not.toContain(pdfjs.OPS.transform)
      const kotak = ops.fnArray.flatMap((fn, i) => {
        const box = (ops.argsArray[i] as unknown[] | null)?.[2] as Float32Array | null | undefined
        return fn === pdfjs.OPS.constructPath && box ? [[...box]] : []
      })
      expect(kotak).toEqual(halaman[n - 1]!.kotak.map((k) => [k.x0, k.y0, k.x1, k.y1].map(Math.fround)))
      const isi = await page.getTextContent()
      const teks = isi.items.flatMap((it) =>
        'str' in it && it.str.trim() !== '' ? [`${it.transform[5].toFixed(2)}|${it.transform[4].toFixed(2)}|${it.str}`] : [],
      )
      const letak = halaman[n - 1]!.teks.map((t) => `${t.y.toFixed(2)}|${t.x.toFixed(2)}|${t.teks}`)
      expect(teks.sort()).toEqual(letak.sort())
    }
    await dokumen.destroy()
  })
})

describe('a clean month', () => {
  it('reads January with the year opening into its import record, without a note', async () => {
    const { bytes } = await buatPdfBku(januari.rencana, { halamanBaru: januari.halamanBaru })
    expect(await baca(bytes)).toEqual({ ...januariEmas, catatan: [] })
  })

  it('reads a busy March over a page break into its record and its warnings', async () => {
    const { bytes, halamanBaris } = await buatPdfBku(maret.rencana, { halamanBaru: halamanBaruMaret })
    // The cash withdrawal's two rows stand on either side of the break.
    expect(halamanBaris.slice(9, 11)).toEqual([1, 2])
    const hasil = await baca(bytes)
    expect(hasil).toEqual({
      ...maretEmas,
      catatan: [
        {
          tingkat: 'peringatan',
          pesan:
            'Baris 3 (2026-03-02): Setor pajak "Setor PPh 23 2% Jasa servis printer" tidak punya pasangan "Terima" di bulan ini — dicatat sebagai setoran dari kas tunai tanpa kaitan ke bukti belanja.',
          halaman: 1,
        },
        {
          tingkat: 'peringatan',
          pesan:
            'Baris 7 (2026-03-03): PPh 22 bukti BPU01 di BKU Rp 22.000, sedangkan 1.5% × Rp 1.500.000 = Rp 22.500. Pajak tetap diambil sesuai BKU.',
          halaman: 1,
        },
        {
          tingkat: 'peringatan',
          pesan:
            'Baris 15 (2026-03-12): Nama barang di baris pajak tidak sama dengan isi bukti BPU03. Pajak tetap dicatat ke BPU03 sesuai urutan di BKU ARKAS. Periksa kembali saat melengkapi SPJ.',
          halaman: 2,
        },
        { tingkat: 'peringatan', pesan: 'PPh 22 Rp 22.000 (2026-03-03) dipungut tetapi belum disetor di bulan ini.', halaman: null },
        { tingkat: 'peringatan', pesan: 'PPh 21 Rp 52.500 (2026-03-12) dipungut tetapi belum disetor di bulan ini.', halaman: null },
      ],
    })
  })

  // The back end's golden import record: printed by the fixture maker, it must read back whole.
  const emas = join(dirname(fileURLToPath(import.meta.url)), '../../tests/data/impor-bku-emas.json')
  it('reads the golden import record of the back-end tests back from its layout', async () => {
    const { sumberDanaId: _s, namaFile: _n, sha256: _h, isiSaldoAwalTahun: _i, ...isi } = JSON.parse(readFileSync(emas, 'utf8'))
    const kosong = { kas: null, noBukti: null, kodeKegiatan: null, kodeRekening: null, jenisPajak: null, indukKunci: null }
    const data = {
      ...isi,
      transaksi: (isi.transaksi as Record<string, unknown>[]).map((t) => ({
        ...kosong,
        tarifX100: null,
        ...t,
        baris: (t.baris as Record<string, unknown>[]).map((b) => ({ kodeKegiatan: null, kodeRekening: null, ...b })),
      })),
    } as unknown as DataBulan
    const { rencana, halamanBaru } = rencanaDariData(data)
    const hasil = await baca((await buatPdfBku(rencana, { halamanBaru })).bytes)
    // The record on the wire need not carry the rates; the reader always does.
    const punyaTarif = (isi.transaksi as object[]).some((t) => 'tarifX100' in t)
    const tanpaTarif = (x: { transaksi: UsulanTransaksi[] }) =>
      punyaTarif ? x.transaksi : x.transaksi.map(({ tarifX100: _t, ...t }) => t)
    // Warnings never block a save; the golden month must leave no error.
    expect(hasil.catatan.filter((c) => c.tingkat === 'galat')).toEqual([])
    expect({ ...hasil, catatan: undefined, transaksi: tanpaTarif(hasil) }).toEqual({ ...data, catatan: undefined, transaksi: tanpaTarif(data) })
  })

  it('reads a spending receipt whose lines run over a page break, each line with its page', async () => {
    // From BPU01's second line (table row 7) on, everything stands on page 2.
    const dariBpu = januariEmas.transaksi.findIndex((t) => t.kunci === 'BPU01')
    const terbelah = {
      ...januariEmas,
      transaksi: januariEmas.transaksi.map((t, i) => ({
        ...t,
        baris: t.baris.map((b) => ({ ...b, halaman: i > dariBpu || (i === dariBpu && b.urutan > 1) ? 2 : 1 })),
      })),
    }
    const { rencana, halamanBaru } = rencanaDariData(terbelah)
    expect(halamanBaru).toEqual([7])
    const { bytes, halaman } = await buatPdfBku(rencana, { halamanBaru })
    expect(halaman).toHaveLength(2)
    expect(await baca(bytes)).toEqual({ ...terbelah, catatan: [] })
  })

  it('puts each text in the smallest box around it, so a frame around the page changes nothing', async () => {
    const { bytes } = await buatPdfBku(januari.rencana, { bingkai: true })
    expect(await baca(bytes)).toEqual({ ...januariEmas, catatan: [] })
  })

  it('carries the closing block as printed when the computed split differs, with a note', async () => {
    // The closing block moves 1.000 from cash to bank: the sum still matches the table.
    const rencana = { ...januari.rencana, saldoAkhir: { bank: 40_272_350, tunai: 6_769_000 } }
    const hasil = await baca((await buatPdfBku(rencana)).bytes)
    expect(hasil.saldoAkhir).toEqual({ bank: 40_272_350, tunai: 6_769_000 })
    expect(hasil.catatan).toEqual([
      {
        tingkat: 'galat',
        pesan:
          'Saldo akhir hasil baca (bank Rp 40.271.350, tunai Rp 6.770.000) tidak sama dengan penutupan BKU (bank Rp 40.272.350, tunai Rp 6.769.000).',
        halaman: null,
      },
    ])
  })
})

describe('a broken cash book', () => {
  const j = januari.rencana
  it.each<[string, RencanaBku, Gangguan, string]>([
    ['a page left out', maret.rencana, { halamanBaru: halamanBaruMaret, buangHalaman: 2 }, 'Jumlah halaman tidak lengkap: file berisi 1 halaman, tertulis "dari 2".'],
    // Both pages are there and the last footer counts them: only the numbers tell.
    ['a page without its footer', maret.rencana, { halamanBaru: halamanBaruMaret, buang: ['kaki.1'] }, 'Jumlah halaman tidak lengkap: file berisi 2 halaman, tertulis "dari 2".'],
    ['a page number given twice', maret.rencana, { halamanBaru: halamanBaruMaret, timpa: { 'kaki.2': 'Halaman 1 dari 2' } }, 'Jumlah halaman tidak lengkap: file berisi 2 halaman, tertulis "dari 2".'],
    ['an unknown month name', j, { timpa: { bulan: 'BULAN : JANUARY TAHUN : 2026' } }, 'Nama bulan "JANUARY" tidak dikenali (halaman 1)'],
    ['no title', j, { buang: ['judul'] }, 'File ini bukan Buku Kas Umum (BKU) dari ARKAS.'],
    ['no table header', j, { buang: ['kepalaTabel'] }, 'File ini bukan Buku Kas Umum (BKU) dari ARKAS.'],
    [
      'a header without its fund',
      j,
      { buang: ['kepala.sumberDana'] },
      'Kepala BKU tidak lengkap (NPSN, nama sekolah, sumber dana, atau bulan/tahun tidak terbaca).',
    ],
    [
      'a row without a proper date',
      j,
      { timpa: { '12.tanggal': '22/01/2026' } },
      'Baris tabel tanpa tanggal yang benar: "22/01/2026 | 02.02.01. | 5.1.02.01.01. 0024 | BPU03 | Buku bacaan cerita rakyat…" (halaman 1)',
    ],
    ['a date the calendar lacks', j, { timpa: { '14.tanggal': '31-02-2026' } }, 'Tanggal "31-02-2026" tidak ada di kalender (halaman 1)'],
    ['an unknown receipt number', j, { timpa: { '3.bukti': 'BBU-01' } }, 'Nomor bukti "BBU-01" tidak dikenali (baris 3) (halaman 1)'],
    ['a broken activity code', j, { timpa: { '6.kegiatan': '02..02.01' } }, 'Kode kegiatan "02..02.01" tidak dikenali (halaman 1)'],
    ['a broken account code', j, { timpa: { '6.rekening': '5.1.02.A' } }, 'Kode rekening "5.1.02.A" tidak dikenali (halaman 1)'],
    ['an amount without thousands dots', j, { timpa: { '6.pengeluaran': '550000' } }, 'Angka "550000" tidak dikenali (halaman 1)'],
    ['an empty description', j, { timpa: { '14.uraian': '' } }, 'Uraian kosong (baris 14) (halaman 1)'],
    ['a row with both amounts', j, { timpa: { '14.pengeluaran': '1' } }, 'Baris 14 berisi penerimaan dan pengeluaran sekaligus (halaman 1)'],
    [
      'a running balance one rupiah off',
      j,
      { timpa: { '6.saldo': '50.050.001' } },
      'Saldo baris 6 (2026-01-12) di file 50.050.001, seharusnya 50.050.000. File mungkin rusak atau sudah diubah. (halaman 1)',
    ],
    [
      'a total drawn without a box',
      j,
      { teksLepas: [{ halaman: 1, teks: '47.041.350', x: 450, y: 40 }] },
      'Ada teks "47.041.350" di luar tabel — tata letak tidak dikenali (halaman 1)',
    ],
    [
      'a date drawn without a box',
      maret.rencana,
      { halamanBaru: halamanBaruMaret, teksLepas: [{ halaman: 2, teks: '31-03-2026', x: 450, y: 40 }] },
      'Ada teks "31-03-2026" di luar tabel — tata letak tidak dikenali (halaman 2)',
    ],
    ['a row of another month', j, { timpa: { '14.tanggal': '01-02-2026' } }, 'Baris 14 bertanggal 2026-02-01, di luar JANUARI 2026 (halaman 1)'],
    ['no totals row', j, { buang: ['jumlah'] }, 'Baris "Jumlah" di akhir tabel tidak ditemukan.'],
    [
      'a totals row that does not add up',
      j,
      { timpa: { 'jumlah.pengeluaran': '13.712.801' } },
      'Baris "Jumlah" tidak sama dengan jumlah baris-baris di atasnya. File mungkin rusak atau sudah diubah.',
    ],
    ['no cash line in the closing block', j, { buang: ['penutupan.tunai'] }, 'Blok penutupan BKU (Saldo Bank / Saldo Kas Tunai) tidak ditemukan.'],
    [
      'a closing block that does not add up',
      j,
      { timpa: { 'penutupan.bank': ': Rp. 40.271.351' } },
      'Penutupan BKU tidak cocok: Saldo BKU harus sama dengan saldo akhir tabel dan Saldo Bank + Saldo Kas Tunai.',
    ],
    [
      'a closing amount with decimals',
      j,
      { timpa: { 'penutupan.tunai': ': 6.770.000,00' } },
      'Angka ": 6.770.000,00" tidak dikenali (halaman 1)',
    ],
    [
      'a first row that is not the bank opening',
      j,
      { timpa: { '1.uraian': 'Saldo Awal Bank' } },
      'Baris saldo awal "Saldo Bank Bulan …" tidak ditemukan di awal tabel.',
    ],
    [
      'a second row that is not the cash opening',
      j,
      { timpa: { '2.uraian': 'Saldo Kas Bulan Desember 2025' } },
      'Baris saldo awal "Saldo Tunai Bulan …" tidak ditemukan di awal tabel.',
    ],
    ['cells drawn through a transformation', j, { transformasiDiHalaman: 1 }, 'Tata letak PDF tidak dikenali (bukan export BKU ARKAS).'],
    ['more than 50 pages', j, { halamanKosong: 50 }, 'File berisi 51 halaman — terlalu banyak untuk BKU satu bulan.'],
  ])('refuses %s', async (_n, r, g, pesan) => {
    const e = await galatDari(r, g)
    expect((e as Error).message).toBe(pesan)
  })

  it('names the page of a fault in its GalatImpor', async () => {
    const e = await galatDari(maret.rencana, { halamanBaru: halamanBaruMaret, timpa: { '14.saldo': '1' } })
    expect(e).toMatchObject({ name: 'GalatImpor', halaman: 2 })
  })

  it('refuses a table without rows', () => {
    const sel = (...teks: string[][]) => teks.map((baris) => ({ x0: 0, y0: 0, x1: 1, y1: 1, baris }))
    const scan: HasilSelBku = {
      jumlahHalaman: 1,
      teksLepas: [],
      baris: [
        { halaman: 1, sel: sel(['BUKU KAS UMUM']) },
        { halaman: 1, sel: sel(['BULAN : MARET TAHUN : 2026']) },
        { halaman: 1, sel: sel(['NPSN'], [': 20231001']) },
        { halaman: 1, sel: sel(['Nama Sekolah'], [': SD NEGERI EMAS 1']) },
        { halaman: 1, sel: sel(['Sumber Dana'], [': BOSP Reguler']) },
        { halaman: 1, sel: sel(['TANGGAL'], ['KODE', 'KEGIATAN'], ['KODE REKENING'], ['NO. BUKTI'], ['URAIAN'], ['PENERIMAAN'], ['PENGELUARAN'], ['SALDO']) },
        { halaman: 1, sel: sel(['Dicetak dari ARKAS'], ['Halaman 1 dari 1']) },
      ],
    }
    expect(() => uraiTabelBku(scan)).toThrow('Tabel BKU kosong.')
  })

  it('refuses a file that is not a PDF, with pdf.js\'s own error', async () => {
    const e = await baca(new TextEncoder().encode('PK\u0003\u0004 a spreadsheet, not a PDF')).catch((x: unknown) => x)
    expect(e).toMatchObject({ name: 'InvalidPDFException' })
  })

  it('refuses a password-protected PDF, with pdf.js\'s own error', async () => {
    const { bytes } = await buatPdfBku(januari.rencana)
    const asal = join(folder, 'bku.pdf')
    const terkunci = join(folder, 'bku-terkunci.pdf')
    writeFileSync(asal, bytes)
    execFileSync('qpdf', ['--encrypt', 'rahasia', 'pemilik', '256', '--', asal, terkunci])
    const e = await baca(new Uint8Array(readFileSync(terkunci))).catch((x: unknown) => x)
    expect(e).toMatchObject({ name: 'PasswordException' })
  })

  it('refuses a file over 20 MB before pdf.js sees it', async () => {
    const e = await baca(new Uint8Array(20 * 1024 * 1024 + 1)).catch((x: unknown) => x)
    expect((e as Error).message).toBe('Ukuran file lebih dari 20 MB. Pastikan ini file BKU dari ARKAS.')
  })

  it('refuses a month whose figures all agree past 2^53 − 1, rather than read them rounded', async () => {
    // Every figure says 9.007.199.254.740.993; as Numbers each rounds to 2^53, so the
    // running balance, the totals and the closing block would all agree one rupiah off.
    const besar = '9.007.199.254.740.993'
    const r: RencanaBku = {
      ...januari.rencana,
      saldoAwal: { bank: 0, tunai: 0 },
      saldoAkhir: { bank: 0, tunai: 0 },
      baris: [{ tanggal: '2026-01-08', noBukti: 'BBU01', uraian: 'Terima Dana BOSP Reguler Tahap I', penerimaan: 0 }],
    }
    const timpa = Object.fromEntries(
      ['3.penerimaan', '3.saldo', 'jumlah.penerimaan', 'jumlah.saldo'].map((k) => [k, besar]),
    )
    const e = await galatDari(r, { timpa: { ...timpa, 'penutupan.saldoBku': `: Rp ${besar}`, 'penutupan.bank': `: Rp. ${besar}` } })
    expect(e).toMatchObject({ name: 'GalatImpor', message: `Nominal "${besar}" melebihi batas Rp 9.007.199.254.740.991. (halaman 1)` })
  })

  it.each([
    ['thousands of overlapping boxes', 1001, 10, 'Halaman berisi 1.001 kotak — terlalu banyak untuk tata letak BKU ARKAS. (halaman 2)'],
    ['thousands of texts inside a box', 10, 2001, 'Halaman berisi 2.001 potongan teks — terlalu banyak untuk tata letak BKU ARKAS. (halaman 2)'],
  ])('refuses a page of %s before placing its texts', async (_n, kotak, teks, pesan) => {
    // Every text lies in every box: placing them one by one is boxes × texts of work.
    const doc = await PDFDocument.create()
    const font = await doc.embedFont(StandardFonts.Helvetica)
    doc.addPage([842, 595])
    const page = doc.addPage([842, 595])
    page.pushOperators(
      ...Array.from({ length: kotak }, (_, i) => [rectangle(5 + (i % 40) * 0.5, 5 + Math.floor(i / 40) * 0.5, 800, 500), stroke()]).flat(),
    )
    for (let i = 0; i < teks; i++) page.drawText('x', { x: 40 + (i % 700), y: 40 + ((Math.floor(i / 700) * 7) % 450), size: 5, font })
    await expect(baca(await doc.save())).rejects.toMatchObject({ name: 'GalatImpor', message: pesan })
  })
})

// ─── Rows read but not imported ──────────────────────────────────────────────────────

const KODE = { kodeKegiatan: '02.02.01', kodeRekening: '5.1.02.01.01.0024' }

/** A parsed cash book of the given rows after the two openings (bank 1.000.000, cash 500.000). */
function bkuDari(baris: Partial<BarisTabelBku>[], penutupan?: { bank: number; tunai: number }): BkuTerurai {
  const semua: Partial<BarisTabelBku>[] = [
    { uraian: ['Saldo Bank Bulan Februari 2026'], penerimaan: 1_000_000 },
    { uraian: ['Saldo Tunai Bulan Februari 2026'], penerimaan: 500_000 },
    ...baris,
  ]
  const rows = semua.map(
    (b, i): BarisTabelBku => ({
      nomor: i + 1,
      halaman: 1,
      tanggal: '2026-03-02',
      kodeKegiatan: null,
      kodeRekening: null,
      noBukti: null,
      uraian: ['?'],
      penerimaan: 0,
      pengeluaran: 0,
      saldo: 0,
      ...b,
    }),
  )
  return {
    kepala: { npsn: '20231001', namaSekolah: 'SD NEGERI EMAS 1', sumberDana: 'BOSP Reguler', bulan: 3, tahun: 2026 },
    baris: rows,
    jumlah: { penerimaan: 0, pengeluaran: 0, saldo: 0 },
    penutupan: { saldoBku: 0, ...(penutupan ?? { bank: 1_000_000, tunai: 500_000 }) },
    jumlahHalaman: 1,
  }
}

describe('rows that can be read but not imported', () => {
  it('reports a spending receipt split by another row and still proposes both parts', () => {
    const h = susunUsulanBku(
      bkuDari(
        [
          { noBukti: 'BPU1', ...KODE, uraian: ['Kertas'], pengeluaran: 100_000 },
          { noBukti: 'BPU2', ...KODE, uraian: ['Spidol'], pengeluaran: 50_000 },
          { noBukti: 'BPU1', ...KODE, uraian: ['Map'], pengeluaran: 25_000 },
        ],
        { bank: 1_000_000, tunai: 325_000 },
      ),
    )
    expect(h.transaksi.map((t) => [t.kunci, t.nominal])).toEqual([['BPU1', 100_000], ['BPU2', 50_000], ['BPU1', 25_000]])
    expect(h.catatan).toEqual([
      { tingkat: 'galat', pesan: 'Baris 5 (2026-03-02): No. Bukti BPU1 muncul lagi setelah terpisah baris lain — belum didukung.', halaman: 1 },
    ])
  })

  it('links two collections after one spending to it, and refuses one after a fund receipt', () => {
    const h = susunUsulanBku(
      bkuDari(
        [
          { noBukti: 'BPU1', ...KODE, uraian: ['Kertas'], pengeluaran: 1_000_000 },
          { ...KODE, uraian: ['Terima PPN 11% Kertas'], penerimaan: 110_000 },
          { ...KODE, uraian: ['Terima PPh 22 1,5% Kertas'], penerimaan: 15_000 },
          { noBukti: 'BBU1', uraian: ['Terima Dana BOSP'], penerimaan: 2_000_000 },
          { ...KODE, uraian: ['Terima PPh 23 2% Jasa'], penerimaan: 4_000 },
        ],
        { bank: 3_000_000, tunai: -375_000 },
      ),
    )
    expect(h.transaksi.map((t) => [t.kunci, t.jenis, t.indukKunci, t.tarifX100])).toEqual([
      ['BPU1', 'belanja', null, null],
      ['baris-4', 'pungut_pajak', 'BPU1', 1100],
      ['baris-5', 'pungut_pajak', 'BPU1', 150],
      ['BBU1', 'penerimaan_dana', null, null],
    ])
    expect(h.catatan.map((c) => c.pesan)).toEqual([
      'Baris 7 (2026-03-02): Pajak "Terima PPh 23 2% Jasa" tidak bisa dikaitkan ke bukti belanja (harus tepat setelah baris belanjanya).',
      'PPN Rp 110.000 (2026-03-02) dipungut tetapi belum disetor di bulan ini.',
      'PPh 22 Rp 15.000 (2026-03-02) dipungut tetapi belum disetor di bulan ini.',
    ])
  })

  it('takes a deposit without codes and without its collection from the bank, the tax on interest', () => {
    const h = susunUsulanBku(
      bkuDari(
        [
          { uraian: ['Bunga Bank'], penerimaan: 12_540 },
          { uraian: ['Setor PPh 4(2) 20% Bunga Bank Maret 2026'], pengeluaran: 2_508 },
        ],
        { bank: 1_010_032, tunai: 500_000 },
      ),
    )
    expect(h.transaksi[1]).toMatchObject({ jenis: 'setor_pajak', kas: 'bank', jenisPajak: 'PPh 4(2)', tarifX100: 2000, indukKunci: null })
    expect(h.catatan).toEqual([
      {
        tingkat: 'peringatan',
        pesan:
          'Baris 4 (2026-03-02): Setor pajak "Setor PPh 4(2) 20% Bunga Bank Maret 2026" tidak punya pasangan "Terima" di bulan ini — dicatat sebagai setoran dari kas bank tanpa kaitan ke bukti belanja.',
        halaman: 1,
      },
    ])
  })

  // Each case with the closing block its table would print (default: the openings unchanged).
  const SAMA = { bank: 1_000_000, tunai: 500_000 }
  it.each<[string, Partial<BarisTabelBku>[], { bank: number; tunai: number }, string[]]>([
    ['interest of 0 and its tax of 0', [{ uraian: ['Bunga Bank'] }, { uraian: ['Pajak Bunga'] }], SAMA, []],
    [
      'interest tax with an amount',
      [{ uraian: ['Pajak Bunga'], pengeluaran: 2_000 }],
      { bank: 998_000, tunai: 500_000 },
      [
        'galat|Baris 3 (2026-03-02): "Pajak Bunga" sebesar Rp 2.000 belum bisa diimport — belum ada contoh dari ARKAS. Hubungi Rekanta dengan file BKU ini.',
        'galat|Saldo akhir hasil baca (bank Rp 1.000.000, tunai Rp 500.000) tidak sama dengan penutupan BKU (bank Rp 998.000, tunai Rp 500.000).',
      ],
    ],
    [
      'a cash withdrawal without its bank shift',
      [{ uraian: ['Tarik Tunai'], pengeluaran: 300_000 }, { uraian: ['Pergeseran Uang di Bank'], penerimaan: 200_000 }],
      { bank: 900_000, tunai: 500_000 },
      [
        'galat|Baris 3 (2026-03-02): "Tarik Tunai" tidak diikuti "Pergeseran Uang di Bank" dengan nominal yang sama.',
        'galat|Baris 4 (2026-03-02): Baris "Pergeseran Uang di Bank" belum dikenali. Hubungi Rekanta dengan file BKU ini.',
        'galat|Saldo akhir hasil baca (bank Rp 1.000.000, tunai Rp 500.000) tidak sama dengan penutupan BKU (bank Rp 900.000, tunai Rp 500.000).',
      ],
    ],
    [
      'a receipt of an unknown kind',
      [{ noBukti: 'BNU1', uraian: ['Pengembalian sisa uang muka kegiatan'], penerimaan: 0, pengeluaran: 0 }],
      SAMA,
      ['galat|Baris 3 (2026-03-02): Bukti BNU1 ("Pengembalian sisa uang muka kegiatan") belum bisa diimport — jenis bukti ini belum dikenali. Hubungi Rekanta dengan file BKU ini.'],
    ],
    [
      'a spending receipt with a receipt line, another date, other codes and no codes at first',
      [
        { noBukti: 'BPU1', uraian: ['Kertas'], pengeluaran: 10_000 },
        { noBukti: 'BPU1', uraian: ['Retur'], penerimaan: 5_000, tanggal: '2026-03-03', ...KODE },
      ],
      { bank: 1_000_000, tunai: 495_000 },
      [
        'galat|Baris 4 (2026-03-03): Bukti BPU1 berisi penerimaan — belum didukung.',
        'galat|Baris 4 (2026-03-03): Tanggal baris bukti BPU1 berbeda-beda.',
        'galat|Baris 4 (2026-03-03): Bukti BPU1 memakai kode kegiatan/rekening berbeda antar baris — belum didukung.',
        'galat|Baris 3 (2026-03-02): Bukti BPU1 tanpa kode kegiatan/rekening.',
        'galat|Saldo akhir hasil baca (bank Rp 1.000.000, tunai Rp 490.000) tidak sama dengan penutupan BKU (bank Rp 1.000.000, tunai Rp 495.000).',
      ],
    ],
    [
      'a tax row in the wrong column',
      [
        { noBukti: 'BPU1', ...KODE, uraian: ['Kertas'], pengeluaran: 100_000 },
        { ...KODE, uraian: ['Terima PPN Kertas'], pengeluaran: 11_000 },
      ],
      { bank: 1_000_000, tunai: 389_000 },
      [
        'galat|Baris 4 (2026-03-02): Baris terima pajak di kolom yang salah.',
        'galat|Saldo akhir hasil baca (bank Rp 1.000.000, tunai Rp 400.000) tidak sama dengan penutupan BKU (bank Rp 1.000.000, tunai Rp 389.000).',
      ],
    ],
    [
      'a collection dated after its spending',
      [
        { noBukti: 'BPU1', ...KODE, uraian: ['Kertas'], pengeluaran: 100_000 },
        { ...KODE, uraian: ['Terima PPN 11% Kertas'], penerimaan: 11_000, tanggal: '2026-03-04' },
        { ...KODE, uraian: ['Setor PPN 11% kertas'], pengeluaran: 11_000, tanggal: '2026-03-04' },
      ],
      { bank: 1_000_000, tunai: 400_000 },
      ['galat|Baris 4 (2026-03-04): Pajak tidak cocok dengan bukti BPU1 (tanggal atau kode berbeda).'],
    ],
    [
      'a row of no known kind',
      [{ uraian: ['Koreksi', 'saldo'], penerimaan: 0 }],
      SAMA,
      ['galat|Baris 3 (2026-03-02): Baris "Koreksi saldo" belum dikenali. Hubungi Rekanta dengan file BKU ini.'],
    ],
  ])('notes %s', (_n, baris, penutupan, catatan) => {
    const h = susunUsulanBku(bkuDari(baris, penutupan))
    expect(h.catatan.map((c) => `${c.tingkat}|${c.pesan}`)).toEqual(catatan)
  })
})

describe('the small readers', () => {
  it('reads a closing amount after a bare colon, while the shared reader keeps its rule', () => {
    expect([': 6.770.000', ': Rp 6.770.000', ': Rp. 0', 'Rp 1.500', '750'].map((t) => bacaAngkaPenutupan(t, 2))).toEqual([
      6_770_000, 6_770_000, 0, 1_500, 750,
    ])
    expect(() => bacaAngka(': 6.770.000', 2)).toThrow('Angka ": 6.770.000" tidak dikenali (halaman 2)')
    for (const t of [':: 1.000', ': -1.000', ': 1000', ': Rp'])
      expect(() => bacaAngkaPenutupan(t, 2), t).toThrow(`Angka "${t}" tidak dikenali (halaman 2)`)
  })

  it.each<[string[], ReturnType<typeof uraiBarisPajak>]>([
    [['Terima PPh 23 2% Jasa servis'], { arah: 'terima', jenisPajak: 'PPh 23', tarifX100: 200, barang: ['Jasa servis'] }],
    [['setor pph21 1,5 % Honor', 'pembina'], { arah: 'setor', jenisPajak: 'PPh 21', tarifX100: 150, barang: ['Honor pembina'] }],
    [['Terima PPh 4 ( 2 ) 10% Sewa tenda'], { arah: 'terima', jenisPajak: 'PPh 4(2)', tarifX100: 1000, barang: ['Sewa tenda'] }],
    [['Setor Pajak Daerah Makan minum rapat'], { arah: 'setor', jenisPajak: 'Pajak Daerah', tarifX100: null, barang: ['Makan minum rapat'] }],
    [['Terima PPN 11% Kertas', 'Terima PPN 11% Tinta'], { arah: 'terima', jenisPajak: 'PPN', tarifX100: 1100, barang: ['Kertas', 'Tinta'] }],
    [['Terima PPN 11% Kertas', 'Setor PPN 11% Tinta'], null],
    [['Terima PPN 11% Kertas', 'Terima PPN 10% Tinta'], null],
    [['Terima Dana BOSP Reguler'], null],
    [['Terima PPN'], null],
    [['Penerimaan PPN 11% Kertas'], null],
  ])('reads the tax lines %j', (baris, hasil) => {
    expect(uraiBarisPajak(baris)).toEqual(hasil)
  })

  it('joins a cell\'s pieces into tidy lines, top down and left to right', () => {
    expect(gabungBarisTeks([{ x: 1, y: 1, teks: ' a  b\tc\u00a0d ' }])).toEqual(['a b c d'])
    expect(
      gabungBarisTeks([
        { x: 5, y: 1, teks: 'Tahap' },
        { x: 1, y: 2.9, teks: 'Terima Dana ' },
        { x: 1, y: 9, teks: 'Baris atas' },
        { x: 9, y: 1.5, teks: 'I' },
      ]),
    ).toEqual(['Baris atas', 'Terima Dana Tahap I'])
  })

  it('pairs item names ignoring case and spacing, each name once', () => {
    expect(samaDaftarBarang(['Jasa  servis', 'Kertas'], ['kertas', 'JASA SERVIS'])).toBe(true)
    expect(samaDaftarBarang(['Kertas', 'Kertas'], ['Kertas', 'Tinta'])).toBe(false)
    expect(samaDaftarBarang(['Kertas'], ['Kertas', 'Tinta'])).toBe(false)
  })
})
