// @vitest-environment node
/// <reference types="node" />
// The reader on PDFs made by the fixture maker: first that pdf.js gives back exactly what
// was placed, then the clean plan, the layout variations it must take in its stride, and
// every fault it must refuse with its own message.
import { execFileSync } from 'node:child_process'
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { PDFDocument, StandardFonts } from 'pdf-lib'
import { afterAll, describe, expect, it } from 'vitest'
import { bacaAngka, pesanGalatBaca, sidikFile } from './baca'
import { bacaBarisTeks, bacaRkasArkas, bacaTempatTanggal, susunBaris, susunDataRkas } from './rkas'
import emas from '../../tests/data/rkas-emas.json'
import { buatPdfRkas, rencanaDariData, tanpaHalaman, type Gangguan, type RencanaRkas } from './uji/buatPdfRkas'
import { muatPdfJsNode } from './uji/pdfjsNode'
import { rencanaContoh } from './uji/rencanaContoh'

const baca = (bytes: Uint8Array) => bacaRkasArkas(bytes, muatPdfJsNode)


async function galatDari(r: RencanaRkas, g: Gangguan): Promise<string> {
  const { bytes } = await buatPdfRkas(r, g)
  try {
    await baca(bytes)
  } catch (e) {
    return pesanGalatBaca(e)
  }
  throw new Error('the reader accepted a broken file')
}

const folder = mkdtempSync(join(tmpdir(), 'lumbira-rkas-'))
afterAll(() => rmSync(folder, { recursive: true, force: true }))

describe('the fixture maker', () => {
  it.each<[string, Gangguan]>([
    ['plain', {}],
    ['with y jitter and rows split over pages', { getarY: 0.95, barisPerHalaman: 6, lipatRekening: [9] }],
  ])('places text that pdf.js gives back item for item (%s)', async (_n, g) => {
    const { bytes, halaman } = await buatPdfRkas(rencanaContoh, g)
    const dibaca = await bacaBarisTeks(await muatPdfJsNode(), bytes)
    expect(dibaca).toHaveLength(halaman.length)
    const urut = (a: { teks: string; x: number; y: number }[]) =>
      a
        .map((i) => `${i.y.toFixed(2)}|${i.x.toFixed(2)}|${i.teks}`)
        .sort()
    dibaca.forEach((h, i) => {
      expect(urut(h.baris.flatMap((b) => b.potongan))).toEqual(urut([...halaman[i]!]))
    })
  })
})

describe('a clean RKAS', () => {
  it('reads the golden record of the back-end tests back from its layout, pages included', async () => {
    const { rencana, halamanBaru } = rencanaDariData(emas as unknown as Parameters<typeof rencanaDariData>[0])
    expect(halamanBaru).toEqual([11, 22])
    const { bytes } = await buatPdfRkas(rencana, { halamanBaru })
    const hasil = await baca(bytes)
    const { sumberDanaId: _s, namaFile: _n, sha256: _h, ...isi } = emas
    expect({ kepala: hasil.kepala, penerimaan: hasil.penerimaan, judul: hasil.judul, item: hasil.item, jumlahTahap: hasil.jumlahTahap }).toEqual(isi)
    expect(hasil.total).toEqual({ jumlah: 29_675_000, alokasi: [15_325_000, 14_350_000] })
    expect(hasil.jumlahHalaman).toBe(3)
  })

  it('reads into the record of the plan, sums and all', async () => {
    const { bytes, data } = await buatPdfRkas(rencanaContoh)
    const hasil = await baca(bytes)
    expect(tanpaHalaman(hasil)).toEqual(data)
    expect(hasil.kepala).toEqual({
      npsn: '20212345',
      namaSekolah: 'SD Negeri 1 Sukamaju',
      tahun: 2026,
      tahap: 'I dan II',
      jenis: 'awal',
      tempat: 'Bandung',
      tanggal: '2026-01-05',
    })
    expect(hasil.total).toEqual({ jumlah: 8_575_000, alokasi: [5_937_500, 2_637_500] })
    expect(hasil.item.find((i) => i.noUrut === 9)).toMatchObject({ volume: 2.5, satuan: 'OJ', tarif: 600000 })
    expect(hasil.item.find((i) => i.noUrut === 14)).toMatchObject({ volume: 1500, satuan: '' })
    // The long description wraps over two lines in the file and comes back as one text.
    expect(hasil.item.find((i) => i.noUrut === 5)!.uraian).toBe(rencanaContoh.baris[4]!.jenis === 'item' ? rencanaContoh.baris[4]!.uraian : '')
    expect(hasil.jumlahHalaman).toBe(1)
  })

  it.each<[string, Partial<RencanaRkas>, Gangguan]>([
    ['rows split over pages, with the header on every page', {}, { barisPerHalaman: 3 }],
    ['a wrapped account code', {}, { lipatRekening: [4, 10] }],
    ['y jitter within the line tolerance', {}, { getarY: 0.95 }],
    ['rates printed without grouping', {}, { timpa: [{ no: 4, kolom: 'tarif', teks: '55000' }] }],
    ['a revised plan', { jenis: 'perubahan' }, {}],
    ['three stages', { jumlahTahap: 3, baris: rencanaContoh.baris.map((b) => (b.jenis === 'item' ? { ...b, alokasi: [...b.alokasi, 0] } : b)) }, {}],
  ])('reads the same through %s', async (_n, ubah, g) => {
    const rencana = { ...rencanaContoh, ...ubah }
    const { bytes, data, barisTerbelah } = await buatPdfRkas(rencana, g)
    if (g.barisPerHalaman) expect(barisTerbelah.length).toBeGreaterThan(0)
    const hasil = await baca(bytes)
    expect(tanpaHalaman(hasil)).toEqual(data)
  })

  it('takes a description wrapped onto a line that reads only "Jumlah" for text, not for the total row', async () => {
    const nama = 'Belanja Belanja Belanja Belanja Belanja Jumlah'
    const rencana: RencanaRkas = {
      ...rencanaContoh,
      baris: rencanaContoh.baris.map((b, i) => (i === 0 && b.jenis === 'judul' ? { ...b, nama } : b)),
    }
    const { bytes, data, halaman } = await buatPdfRkas(rencana, { lebarUraian: 107 })
    expect(halaman[0]).toContainEqual(expect.objectContaining({ teks: 'Jumlah', x: 168 }))
    expect(tanpaHalaman(await baca(bytes))).toEqual(data)
  })

  it('keeps each row on the page where it starts', async () => {
    // Three body lines a page: heading 3 wraps, so its second line opens page 2.
    const { bytes, barisTerbelah } = await buatPdfRkas(rencanaContoh, { barisPerHalaman: 3 })
    expect(barisTerbelah).toContain(3)
    const hasil = await baca(bytes)
    expect(hasil.judul.find((j) => j.noUrut === 3)).toMatchObject({ halaman: 1, nama: rencanaContoh.baris[2]!.jenis === 'judul' ? rencanaContoh.baris[2]!.nama : '' })
    expect(hasil.item.find((i) => i.noUrut === 4)!.halaman).toBe(2)
    expect(hasil.item.at(-1)!.halaman).toBe(hasil.jumlahHalaman)
  })

  it('gives the same digest as any SHA-256', async () => {
    const { bytes } = await buatPdfRkas(rencanaContoh)
    const { createHash } = await import('node:crypto')
    expect(await sidikFile(bytes)).toBe(createHash('sha256').update(bytes).digest('hex'))
  })
})

describe('a broken RKAS', () => {
  it.each<[string, Partial<RencanaRkas>, Gangguan, string]>([
    ['a missing row number', {}, { lompatiNomor: 5 }, 'Nomor urut 6 tidak berurutan (seharusnya 5) — ada baris yang hilang? (halaman 1)'],
    ['an amount without thousands dots', {}, { timpa: [{ no: 4, kolom: 'jumlah', teks: '550000' }] }, 'Angka "550000" tidak dikenali (halaman 1)'],
    ['a stage amount without thousands dots', {}, { timpa: [{ no: 4, kolom: 'tahap2', teks: '275000' }] }, 'Angka "275000" tidak dikenali (halaman 1)'],
    [
      'stages that do not add up to the row',
      {},
      { timpa: [{ no: 4, kolom: 'tahap1', teks: '275.100' }] },
      'No. 4 (Kertas HVS A4 80 gram): jumlah per tahap 275.100 + 275.000 tidak sama dengan 550.000. (halaman 1)',
    ],
    [
      'volume × rate against the amount',
      {},
      { timpa: [{ no: 9, kolom: 'tarif', teks: '610.000' }] },
      'No. 9 (Honor narasumber pelatihan kurikulum): 2,5 × 610.000 = 1.525.000, tertulis 1.500.000. (halaman 1)',
    ],
    [
      'a heading subtotal',
      {},
      { timpa: [{ no: 8, kolom: 'jumlah', teks: '5.800.000' }, { no: 8, kolom: 'tahap1', teks: '3.700.000' }] },
      'Subtotal 07.12.01 Pembayaran Honor Guru/Pendidik di file 5.800.000, jumlah rinciannya 5.700.000. (halaman 1)',
    ],
    [
      'the table total',
      {},
      { timpa: [{ no: 'jumlah', kolom: 'tahap2', teks: '2.637.501' }] },
      'Baris "Jumlah" tahap 2 (2.637.501) tidak sama dengan jumlah rincian belanja tahap 2 (2.637.500). (halaman 1)',
    ],
    [
      'a table total whose amount is off',
      {},
      { timpa: [{ no: 'jumlah', kolom: 'jumlah', teks: '8.575.001' }] },
      'Baris "Jumlah" (8.575.001) tidak sama dengan jumlah rincian belanja (8.575.000). (halaman 1)',
    ],
    ['a Total Penerimaan that is not the sum of its rows', {}, { timpaTotalPenerimaan: '8.575.001' }, 'Total Penerimaan tidak sama dengan jumlah baris penerimaan di atasnya. (halaman 1)'],
    ['an incomplete header', {}, { buangTeks: ['20212345'] }, 'Kepala RKAS tidak lengkap (NPSN, nama sekolah, tahun anggaran, atau tahap tidak terbaca).'],
    ['a header without its year', {}, { buangTeks: ['TAHUN ANGGARAN : 2026'] }, 'Kepala RKAS tidak lengkap (NPSN, nama sekolah, tahun anggaran, atau tahap tidak terbaca).'],
    ['no "B. BELANJA" heading', {}, { buangTeks: ['B. BELANJA'] }, 'Bagian "B. BELANJA" tidak ditemukan di halaman 1.'],
    ['unreadable receipts', {}, { buangTeks: ['Total Penerimaan'] }, 'Bagian penerimaan (sumber dana & Total Penerimaan) tidak terbaca.'],
    ['no receipt rows', {}, { buangTeks: ['4.3.1.01.'] }, 'Bagian penerimaan (sumber dana & Total Penerimaan) tidak terbaca.'],
    ['a receipt amount without thousands dots', { penerimaan: [{ kode: '4.3.1.01', uraian: 'BOSP Reguler', jumlah: 8_575_000 }] }, { timpaTotalPenerimaan: '8575000' }, 'Angka "8575000" tidak dikenali (halaman 1)'],
    ['an unknown table header', {}, { buangTeks: ['Tarif'] }, 'Judul kolom tabel belanja tidak dikenali — tata letak bukan RKAS Per Tahap ARKAS. (halaman 1)'],
    ['stray text above the first row', {}, { sisip: [{ sesudahNo: 0, teks: 'Catatan bendahara', x: 62 }] }, 'Teks "Catatan bendahara" di atas baris pertama tabel. (halaman 1)'],
    ['stray text in a column that never wraps', {}, { sisip: [{ sesudahNo: 4, teks: '99.000', x: 560 }] }, 'Teks "99.000" di posisi yang tidak dikenali (sesudah No. 4.). (halaman 1)'],
    ['no total row', { tempat: null, tanggal: null }, { tanpaBarisJumlah: true }, 'Baris "Jumlah" di akhir tabel belanja tidak ditemukan.'],
    ['a total row without its amount', {}, { timpa: [{ no: 'jumlah', kolom: 'jumlah', teks: '' }] }, 'Baris "Jumlah" tanpa angka. (halaman 1)'],
    ['a total row without a stage amount', {}, { timpa: [{ no: 'jumlah', kolom: 'tahap2', teks: '' }] }, 'Baris "Jumlah" tanpa angka tahap 2. (halaman 1)'],
    ['a bad account code', {}, { timpa: [{ no: 4, kolom: 'rekening', teks: '5.1.02.01.01' }] }, 'No. 4: kode rekening "5.1.02.01.01" tidak dikenali. (halaman 1)'],
    ['volume and rate without an account code', {}, { timpa: [{ no: 4, kolom: 'rekening', teks: '' }] }, 'No. 4: baris tanpa kode rekening tetapi berisi volume/tarif. (halaman 1)'],
    ['volume 0', {}, { timpa: [{ no: 4, kolom: 'volume', teks: '0 Rim' }] }, 'No. 4: volume harus lebih dari 0. (halaman 1)'],
    ['an unreadable volume', {}, { timpa: [{ no: 4, kolom: 'volume', teks: 'sepuluh' }] }, 'No. 4: volume "sepuluh" tidak dikenali. (halaman 1)'],
    ['a missing rate', {}, { timpa: [{ no: 4, kolom: 'tarif', teks: '' }] }, 'No. 4: tarif kosong. (halaman 1)'],
    ['a row without its amount', {}, { timpa: [{ no: 4, kolom: 'jumlah', teks: '' }] }, 'No. 4: kolom Jumlah kosong. (halaman 1)'],
    ['a row without a stage amount', {}, { timpa: [{ no: 4, kolom: 'tahap2', teks: '' }] }, 'No. 4: kolom Tahap 2 kosong. (halaman 1)'],
    ['a row without a description', { baris: rencanaContoh.baris.map((b, i) => (i === 3 && b.jenis === 'item' ? { ...b, uraian: '' } : b)) }, {}, 'No. 4: uraian kosong. (halaman 1)'],
    ['a table without items', { baris: rencanaContoh.baris.filter((b) => b.jenis === 'judul') }, {}, 'Tabel belanja RKAS kosong.'],
    [
      'receipts that do not cover the spending',
      { penerimaan: [{ kode: '4.3.1.01', uraian: 'BOSP Reguler', jumlah: 10_000_000 }] },
      {},
      'Total belanja 8.575.000 tidak sama dengan total penerimaan 10.000.000.',
    ],
    ['a missing page', {}, { barisPerHalaman: 5, buangHalaman: 2 }, 'Jumlah halaman tidak lengkap: file berisi 3 halaman, tertulis "dari 4".'],
    ['another stage count on one page', {}, { barisPerHalaman: 5, tahapLebihDiHalaman: 2 }, 'Jumlah kolom tahap berbeda antarhalaman. (halaman 2)'],
    [
      'an item outside a level-3 activity',
      { baris: [...rencanaContoh.baris.slice(0, 2), { ...(rencanaContoh.baris[3] as object), jenis: 'item', kegiatan: '02.02' } as RencanaRkas['baris'][number], ...rencanaContoh.baris.slice(2)] },
      {},
      'No. 3: rincian belanja harus berada di kegiatan tingkat 3 (kode "02.02"). (halaman 1)',
    ],
    [
      'an item under an activity without heading',
      { baris: [...rencanaContoh.baris, { ...(rencanaContoh.baris[3] as object), jenis: 'item', kegiatan: '08.03.02' } as RencanaRkas['baris'][number]] },
      {},
      'No. 15: kegiatan 08.03.02 tidak punya baris judul. (halaman 1)',
    ],
  ])('refuses %s', async (_n, ubah, g, pesan) => {
    expect(await galatDari({ ...rencanaContoh, ...ubah }, g)).toBe(pesan)
  })

  it('refuses a rate past 2^53 − 1 rather than take it rounded into a matching product', async () => {
    // As Numbers, 0,5 × 9007199254740993 gives the printed 4.503.599.627.370.496; the true
    // product has half a rupiah more. The texts are swapped in after layout: a real rate
    // that long would not fit its column.
    const rencana: RencanaRkas = {
      ...rencanaContoh,
      penerimaan: [{ kode: '4.3.1.01', uraian: 'BOSP Reguler' }],
      baris: [
        { jenis: 'judul', kode: '02', nama: 'Pengembangan Standar Isi' },
        { jenis: 'judul', kode: '02.02', nama: 'Pengembangan Perpustakaan' },
        { jenis: 'judul', kode: '02.02.01', nama: 'Pemberdayaan Perpustakaan' },
        { jenis: 'item', rekening: '5.1.02.01.01.0024', uraian: 'Kertas', volume: 0.5, satuan: 'Rim', tarif: 14, alokasi: [7, 0] },
      ],
    }
    const { halaman } = await buatPdfRkas(rencana)
    const ganti: Record<string, string> = { '7': '4.503.599.627.370.496', '14': '9007199254740993' }
    const teks = halaman.map((h, i) => ({
      halaman: i + 1,
      baris: susunBaris(h.map((t) => ({ ...t, teks: ganti[t.teks] ?? t.teks }))),
    }))
    expect(() => susunDataRkas(teks)).toThrow('Nominal "9007199254740993" melebihi batas Rp 9.007.199.254.740.991. (halaman 1)')
  })

  it('refuses a PDF that is not an RKAS per stage', async () => {
    const doc = await PDFDocument.create()
    const font = await doc.embedFont(StandardFonts.Helvetica)
    doc.addPage().drawText('BUKU KAS UMUM', { x: 50, y: 700, size: 12, font })
    const bytes = await doc.save()
    await expect(baca(bytes)).rejects.toThrow('Jumlah halaman tidak lengkap: file berisi 1 halaman, tertulis "dari ?".')
    const bertomor = await PDFDocument.create()
    const f2 = await bertomor.embedFont(StandardFonts.Helvetica)
    const p = bertomor.addPage()
    p.drawText('BUKU KAS UMUM', { x: 50, y: 700, size: 12, font: f2 })
    p.drawText('Halaman 1 dari 1', { x: 400, y: 30, size: 8, font: f2 })
    await expect(baca(await bertomor.save())).rejects.toThrow('File ini bukan Rincian RKAS Per Tahap dari ARKAS.')
  })

  it('refuses a file that is not a PDF', async () => {
    const bytes = new TextEncoder().encode('PK\u0003\u0004 a spreadsheet, not a PDF')
    const e = await baca(bytes).catch((x: unknown) => x)
    expect(pesanGalatBaca(e)).toBe('File ini bukan PDF yang sah atau rusak. Unduh ulang RKAS dari ARKAS.')
  })

  it('words a file pdf.js finds damaged inside, not only one it cannot open, for the treasurer', async () => {
    // The last entry of the cross-reference table points at the file's first byte.
    const teks = new TextDecoder('latin1').decode((await buatPdfRkas(rencanaContoh)).bytes)
    const entri = [...teks.matchAll(/\d{10} \d{5} n/g)].at(-1)!.index
    const rusak = teks.slice(0, entri) + '0000000001' + teks.slice(entri + 10)
    const e = await baca(Uint8Array.from(rusak, (c) => c.charCodeAt(0))).catch((x: unknown) => x)
    expect(e).toMatchObject({ name: 'UnknownErrorException' })
    expect(pesanGalatBaca(e)).toBe('File ini bukan PDF yang sah atau rusak. Unduh ulang RKAS dari ARKAS.')
  })

  it('refuses a password-protected PDF', async () => {
    const { bytes } = await buatPdfRkas(rencanaContoh)
    const asal = join(folder, 'rkas.pdf')
    const terkunci = join(folder, 'rkas-terkunci.pdf')
    writeFileSync(asal, bytes)
    execFileSync('qpdf', ['--encrypt', 'rahasia', 'pemilik', '256', '--', asal, terkunci])
    const e = await baca(new Uint8Array(readFileSync(terkunci))).catch((x: unknown) => x)
    expect(pesanGalatBaca(e)).toBe('PDF ini dikunci kata sandi. Unduh ulang RKAS dari ARKAS tanpa kata sandi.')
  })

  it('refuses a file over 20 MB before pdf.js sees it', async () => {
    const e = await baca(new Uint8Array(20 * 1024 * 1024 + 1)).catch((x: unknown) => x)
    expect(pesanGalatBaca(e)).toBe('Ukuran file lebih dari 20 MB. Pastikan ini file dari ARKAS.')
  })

  it('refuses a file of more than 200 pages', async () => {
    const doc = await PDFDocument.create()
    for (let i = 0; i < 201; i++) doc.addPage([100, 100])
    const e = await baca(await doc.save()).catch((x: unknown) => x)
    expect(pesanGalatBaca(e)).toBe('File berisi 201 halaman — terlalu banyak.')
  })
})

describe('the small readers', () => {
  it('reads grouped amounts, with or without Rp', () => {
    expect(['0', '750', '1.250.000', 'Rp 1.250.000', 'Rp. 500', 'rp: 12.000'].map((t) => bacaAngka(t, 3))).toEqual([
      0, 750, 1250000, 1250000, 500, 12000,
    ])
    for (const t of ['1250000', '1.25.000', '1,250,000', '', '-500'])
      expect(() => bacaAngka(t, 3), t).toThrow(`Angka "${t}" tidak dikenali (halaman 3)`)
  })

  it('refuses an amount past 2^53 − 1 rather than rounding it', () => {
    expect(bacaAngka('Rp 9.007.199.254.740.991', 1)).toBe(Number.MAX_SAFE_INTEGER)
    for (const t of ['9.007.199.254.740.992', '9.007.199.254.740.993', 'Rp 100.000.000.000.000.000.000'])
      expect(() => bacaAngka(t, 2), t).toThrow(`Nominal "${t}" melebihi batas Rp 9.007.199.254.740.991. (halaman 2)`)
  })

  it('reads the place and date only when the date exists', () => {
    expect(bacaTempatTanggal('Bandung, 27 Juni 2026')).toEqual({ tempat: 'Bandung', tanggal: '2026-06-27' })
    expect(bacaTempatTanggal('Kab. Bandung,5 JANUARI 2026')).toEqual({ tempat: 'Kab. Bandung', tanggal: '2026-01-05' })
    expect(bacaTempatTanggal('Bandung, 31 Juni 2026')).toBeNull()
    expect(bacaTempatTanggal('Bandung, 29 Februari 2025')).toBeNull()
    expect(bacaTempatTanggal('Bandung, 5 Sasih 2026')).toBeNull()
    expect(bacaTempatTanggal('Kepala Sekolah Bendahara')).toBeNull()
  })
})
