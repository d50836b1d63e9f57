// Test fixture maker: lays out an ARKAS monthly cash book ("Buku Kas Umum") from a plain
// list of its printed rows, drawn the way the reader expects real exports to be: every cell
// its own rectangle path (stroked body cells, filled-and-stroked header cells, borderless
// header and closing cells, the title and the footers as clipping paths), texts top-aligned
// in their cells, descriptions and codes wrapped over lines, the table header on every
// page, rows carried to the next page when they do not fit, the two opening rows, the
// "Jumlah" row and the closing block with its "Rp" forms. It computes the running balance,
// the totals and the closing sum itself, and can break the layout or the figures on purpose.
//
// All box coordinates are multiples of 0.5, so the boxes pdf.js hands back (as 32-bit
// floats) are exactly the ones drawn. Texts on one line keep a gap of at least 0.75 × the
// font size from their left neighbour, so that pdf.js never glues two cells' texts together.
import {
  clip,
  concatTransformationMatrix,
  endPath,
  fill,
  PDFDocument,
  PDFOperator,
  popGraphicsState,
  pushGraphicsState,
  rectangle,
  setFillingGrayscaleColor,
  setLineWidth,
  StandardFonts,
  stroke,
  type PDFFont,
} from 'pdf-lib'
import { kodeTampil } from '../../api/kode'
import { angka, BULAN, pecahKata } from './buatPdfRkas'
import type { HasilBacaBku, Saldo, UsulanTransaksi } from '../bku'

export interface BarisRencanaBku {
  /** YYYY-MM-DD */
  readonly tanggal: string
  /** Printed as given. */
  readonly kodeKegiatan?: string | null
  readonly kodeRekening?: string | null
  readonly noBukti?: string | null
  /** A text is wrapped to the column; a list is printed line for line. */
  readonly uraian: string | readonly string[]
  readonly penerimaan?: number
  readonly pengeluaran?: number
}

export interface RencanaBku {
  readonly npsn: string
  readonly namaSekolah: string
  readonly sumberDana: string
  readonly bulan: number
  readonly tahun: number
  readonly saldoAwal: Saldo
  /** The split printed in the closing block; bank + tunai must be the table's final balance. */
  readonly saldoAkhir: Saldo
  /** The table rows after the two opening rows. */
  readonly baris: readonly BarisRencanaBku[]
}

/**
 * Where a printed text is replaced: "{row}.{column}" for a table row (rows numbered from 1,
 * the opening rows included; columns tanggal, kegiatan, rekening, bukti, uraian,
 * penerimaan, pengeluaran, saldo), "jumlah.{penerimaan|pengeluaran|saldo}",
 * "penutupan.{saldoBku|bank|tunai}", "kepala.{npsn|namaSekolah|sumberDana}", "bulan"
 * (the month line) and "judul".
 */
export type TempatTeks = string

export interface Gangguan {
  readonly timpa?: Readonly<Record<TempatTeks, string>>
  /** Leaves these out: "judul", "bulan", "kepalaTabel", "jumlah", "kepala.{…}", "penutupan.{…}", "kaki.{page}" (the footer row). */
  readonly buang?: readonly TempatTeks[]
  /** Table rows (numbered as in `timpa`) that open a new page. */
  readonly halamanBaru?: readonly number[]
  /** Leaves this page (1-based) out of the file; the footers still count it. */
  readonly buangHalaman?: number
  /** Texts drawn outside every cell. */
  readonly teksLepas?: readonly { halaman: number; teks: string; x: number; y: number }[]
  /** Draws this page's cells through a transformation matrix. */
  readonly transformasiDiHalaman?: number
  /** Draws a frame around each page's content, so every text also lies in that big box. */
  readonly bingkai?: boolean
  /** Appends this many empty pages. */
  readonly halamanKosong?: number
}

export type CaraGambar = 'garis' | 'isi' | 'tanpa' | 'klip'

export interface Kotak {
  readonly x0: number
  readonly y0: number
  readonly x1: number
  readonly y1: number
}

export interface ItemLetak {
  readonly teks: string
  readonly x: number
  readonly y: number
}

export interface HasilPdfBku {
  readonly bytes: Uint8Array
  /** What was drawn, page by page of the saved file: every box path in drawing order, every text. */
  readonly halaman: readonly { readonly kotak: readonly (Kotak & { cara: CaraGambar })[]; readonly teks: readonly ItemLetak[] }[]
  /** The page of each table row, the opening rows included. */
  readonly halamanBaris: readonly number[]
}

// Column edges on an A4 landscape page, in PDF points.
export const KOLOM = [30, 80, 130, 180, 222, 532, 622, 712, 812] as const
const LEBAR = 842
const TINGGI = 595
const ATAS = 565
const BAWAH = 50
const UKURAN = 7
const JARAK_BARIS = 8.5
const PAD = 3
/** From a cell's top to its first baseline. */
const TURUN = 8

function tanggalCetak(iso: string): string {
  const [t, b, h] = iso.split('-')
  return `${h}-${b}-${t}`
}

/** Codes wrap after a dot, the way ARKAS breaks a long account code. */
function pecahKode(kode: string, lebar: number, ukur: (t: string) => number): string[] {
  const bagian = kode.split(/(?<=\.)/)
  const hasil: string[] = []
  let kini = ''
  for (const b of bagian) {
    if (kini !== '' && ukur(kini + b) > lebar) {
      hasil.push(kini)
      kini = b
    } else kini += b
  }
  if (kini !== '') hasil.push(kini)
  return hasil
}

/** One cell to draw: its box, how it is drawn, and its text lines (left or right aligned). */
interface SelCetak {
  readonly x0: number
  readonly x1: number
  readonly cara: CaraGambar
  readonly baris: readonly string[]
  readonly kanan?: boolean
  readonly tebal?: boolean
}

interface BarisCetak {
  readonly sel: SelCetak[]
  readonly tinggi: number
  /** Space left under the row. */
  readonly jeda?: number
}

interface BarisHalaman {
  readonly y1: number
  readonly baris: BarisCetak
}

export async function buatPdfBku(r: RencanaBku, g: Gangguan = {}): Promise<HasilPdfBku> {
  const doc = await PDFDocument.create()
  doc.setTitle('Buku Kas Umum')
  doc.setCreationDate(new Date(Date.UTC(r.tahun, r.bulan, 1)))
  doc.setModificationDate(new Date(Date.UTC(r.tahun, r.bulan, 1)))
  const biasa = await doc.embedFont(StandardFonts.Helvetica)
  const tebal = await doc.embedFont(StandardFonts.HelveticaBold)
  const font = (t: boolean | undefined): PDFFont => (t ? tebal : biasa)
  const ukur = (teks: string, t?: boolean) => font(t).widthOfTextAtSize(teks, UKURAN)
  const timpa = (di: TempatTeks, asli: string) => g.timpa?.[di] ?? asli
  const dibuang = (di: TempatTeks) => g.buang?.includes(di) ?? false
  const tinggiDari = (sel: SelCetak[]) => 2 * PAD + Math.max(1, ...sel.map((s) => s.baris.length)) * JARAK_BARIS - 2
  const baris = (sel: SelCetak[], jeda = 0): BarisCetak => ({ sel, tinggi: tinggiDari(sel), jeda })
  const lebarIsi = (k: number) => KOLOM[k + 1]! - KOLOM[k]! - 2 * PAD
  const pisah = (teks: string) => (teks === '' ? [] : [teks])

  // The table rows with their running balance: the two opening rows first.
  const bulanLalu = r.bulan === 1 ? `Desember ${r.tahun - 1}` : `${BULAN[r.bulan - 2]} ${r.tahun}`
  const awalBulan = `${r.tahun}-${String(r.bulan).padStart(2, '0')}-01`
  const semua: BarisRencanaBku[] = [
    { tanggal: awalBulan, uraian: `Saldo Bank Bulan ${bulanLalu}`, penerimaan: r.saldoAwal.bank },
    { tanggal: awalBulan, uraian: `Saldo Tunai Bulan ${bulanLalu}`, penerimaan: r.saldoAwal.tunai },
    ...r.baris,
  ]
  let saldo = 0
  let terima = 0
  let keluar = 0
  const badan: BarisCetak[] = semua.map((b, i) => {
    const no = i + 1
    const masuk = b.penerimaan ?? 0
    const kluar = b.pengeluaran ?? 0
    saldo += masuk - kluar
    terima += masuk
    keluar += kluar
    const uraian = timpa(`${no}.uraian`, typeof b.uraian === 'string' ? b.uraian : b.uraian.join('\n'))
    const barisUraian =
      typeof b.uraian === 'string' || g.timpa?.[`${no}.uraian`] !== undefined
        ? pecahKata(uraian, lebarIsi(4), (t) => ukur(t))
        : [...b.uraian]
    const kode = (di: string, teks: string, k: number) =>
      g.timpa?.[di] !== undefined ? pisah(g.timpa[di]) : pecahKode(teks, lebarIsi(k), (t) => ukur(t))
    return baris([
      { x0: KOLOM[0], x1: KOLOM[1], cara: 'garis', baris: pisah(timpa(`${no}.tanggal`, tanggalCetak(b.tanggal))) },
      { x0: KOLOM[1], x1: KOLOM[2], cara: 'garis', baris: kode(`${no}.kegiatan`, b.kodeKegiatan ?? '', 1) },
      { x0: KOLOM[2], x1: KOLOM[3], cara: 'garis', baris: kode(`${no}.rekening`, b.kodeRekening ?? '', 2) },
      { x0: KOLOM[3], x1: KOLOM[4], cara: 'garis', baris: pisah(timpa(`${no}.bukti`, b.noBukti ?? '')) },
      { x0: KOLOM[4], x1: KOLOM[5], cara: 'garis', baris: barisUraian },
      { x0: KOLOM[5], x1: KOLOM[6], cara: 'garis', baris: pisah(timpa(`${no}.penerimaan`, angka(masuk))), kanan: true },
      { x0: KOLOM[6], x1: KOLOM[7], cara: 'garis', baris: pisah(timpa(`${no}.pengeluaran`, angka(kluar))), kanan: true },
      { x0: KOLOM[7], x1: KOLOM[8], cara: 'garis', baris: pisah(timpa(`${no}.saldo`, angka(saldo))), kanan: true },
    ])
  })
  if (r.saldoAkhir.bank + r.saldoAkhir.tunai !== saldo)
    throw new Error(`Rencana: penutupan ${r.saldoAkhir.bank} + ${r.saldoAkhir.tunai} bukan saldo tabel ${saldo}`)

  const kepalaTabel = (): BarisCetak[] => {
    const label = ['TANGGAL', 'KODE KEGIATAN', 'KODE REKENING', 'NO. BUKTI', 'URAIAN', 'PENERIMAAN', 'PENGELUARAN', 'SALDO']
    return [
      baris(label.map((l, k) => ({ x0: KOLOM[k]!, x1: KOLOM[k + 1]!, cara: 'isi', tebal: true, baris: pecahKata(l, lebarIsi(k), (t) => ukur(t, true)) }))),
      baris(label.map((_, k) => ({ x0: KOLOM[k]!, x1: KOLOM[k + 1]!, cara: 'garis', baris: [String(k + 1)] }))),
    ]
  }
  const duaSel = (di: TempatTeks, label: string, nilai: string, x: readonly [number, number, number], jeda = 0): BarisCetak[] =>
    dibuang(di)
      ? []
      : [
          baris(
            [
              { x0: x[0], x1: x[1], cara: 'tanpa', baris: [label] },
              { x0: x[1], x1: x[2], cara: 'tanpa', baris: [timpa(di, nilai)] },
            ],
            jeda,
          ),
        ]

  const pembuka: BarisCetak[] = [
    ...(dibuang('judul') ? [] : [baris([{ x0: KOLOM[0], x1: KOLOM[8], cara: 'klip', tebal: true, baris: [timpa('judul', 'BUKU KAS UMUM')] }])]),
    ...(dibuang('bulan')
      ? []
      : [baris([{ x0: KOLOM[0], x1: KOLOM[8], cara: 'klip', baris: [timpa('bulan', `BULAN : ${BULAN[r.bulan - 1]!.toUpperCase()} TAHUN : ${r.tahun}`)] }], 6)]),
    ...duaSel('kepala.npsn', 'NPSN', `: ${r.npsn}`, [30, 130, 500]),
    ...duaSel('kepala.namaSekolah', 'Nama Sekolah', `: ${r.namaSekolah}`, [30, 130, 500]),
    ...duaSel('kepala.sumberDana', 'Sumber Dana', `: ${r.sumberDana}`, [30, 130, 500], 6),
  ]
  const penutup: BarisCetak[] = [
    ...(dibuang('jumlah')
      ? []
      : [
          baris(
            [
              { x0: KOLOM[0], x1: KOLOM[5], cara: 'garis', tebal: true, baris: ['Jumlah'] },
              { x0: KOLOM[5], x1: KOLOM[6], cara: 'garis', tebal: true, kanan: true, baris: [timpa('jumlah.penerimaan', angka(terima))] },
              { x0: KOLOM[6], x1: KOLOM[7], cara: 'garis', tebal: true, kanan: true, baris: [timpa('jumlah.pengeluaran', angka(keluar))] },
              { x0: KOLOM[7], x1: KOLOM[8], cara: 'garis', tebal: true, kanan: true, baris: [timpa('jumlah.saldo', angka(saldo))] },
            ],
            12,
          ),
        ]),
    // The three forms ARKAS prints its closing amounts in.
    ...duaSel('penutupan.saldoBku', 'Saldo Buku Kas Umum', `: Rp ${angka(saldo)}`, [30, 230, 400]),
    ...duaSel('penutupan.bank', '- Saldo Bank', `: Rp. ${angka(r.saldoAkhir.bank)}`, [30, 230, 400]),
    ...duaSel('penutupan.tunai', '- Saldo Kas Tunai', `: ${angka(r.saldoAkhir.tunai)}`, [30, 230, 400], 10),
  ]
  const tandaTangan = 70

  // Pages: rows go down from the top; a row that does not fit opens the next page, which
  // starts with the table header again.
  const halaman: BarisHalaman[][] = []
  let kini: BarisHalaman[] = []
  let y = ATAS
  const halamanBaris: number[] = []
  const taruh = (b: BarisCetak) => {
    kini.push({ y1: y, baris: b })
    y -= b.tinggi + (b.jeda ?? 0)
  }
  const bukaHalaman = () => {
    halaman.push(kini)
    kini = []
    y = ATAS
    if (!dibuang('kepalaTabel')) kepalaTabel().forEach(taruh)
  }
  pembuka.forEach(taruh)
  if (!dibuang('kepalaTabel')) kepalaTabel().forEach(taruh)
  badan.forEach((b, i) => {
    if (y - b.tinggi < BAWAH || (i > 0 && g.halamanBaru?.includes(i + 1))) bukaHalaman()
    taruh(b)
    halamanBaris.push(halaman.length + 1)
  })
  const tinggiPenutup = penutup.reduce((s, b) => s + b.tinggi + (b.jeda ?? 0), 0) + tandaTangan
  if (y - tinggiPenutup < BAWAH) bukaHalaman()
  penutup.forEach(taruh)
  const yTandaTangan = y - 8
  halaman.push(kini)

  const jumlahHalaman = halaman.length
  const hasil: { kotak: (Kotak & { cara: CaraGambar })[]; teks: ItemLetak[] }[] = []
  halaman.forEach((h, i) => {
    const nomor = i + 1
    if (g.buangHalaman === nomor) return
    const page = doc.addPage([LEBAR, TINGGI])
    const kotak: (Kotak & { cara: CaraGambar })[] = []
    const teks: ItemLetak[] = []
    // Texts are drawn after every cell, so that no shaded cell covers them.
    const tunda: (() => void)[] = []
    const tulis = (t: string, x: number, yy: number, tb?: boolean) => {
      const xx = Math.round(x * 1000) / 1000
      tunda.push(() => page.drawText(t, { x: xx, y: yy, size: UKURAN, font: font(tb) }))
      teks.push({ teks: t, x: xx, y: yy })
    }
    const op: PDFOperator[] = []
    if (g.transformasiDiHalaman === nomor) op.push(concatTransformationMatrix(1, 0, 0, 1, 0, 0))
    op.push(setLineWidth(0.5))
    if (g.bingkai) {
      op.push(rectangle(20, 12, LEBAR - 40, TINGGI - 22), stroke())
      kotak.push({ x0: 20, y0: 12, x1: LEBAR - 20, y1: TINGGI - 10, cara: 'garis' })
    }
    const gambar = (k: Kotak, cara: CaraGambar) => {
      const re = rectangle(k.x0, k.y0, k.x1 - k.x0, k.y1 - k.y0)
      if (cara === 'garis') op.push(re, stroke())
      else if (cara === 'tanpa') op.push(re, endPath())
      else if (cara === 'isi') {
        // A shaded header cell: its fill and its border are two paths of the same box.
        op.push(pushGraphicsState(), setFillingGrayscaleColor(0.85), re, fill(), popGraphicsState())
        op.push(rectangle(k.x0, k.y0, k.x1 - k.x0, k.y1 - k.y0), stroke())
        kotak.push({ ...k, cara })
      } else op.push(pushGraphicsState(), re, clip(), endPath(), popGraphicsState())
      kotak.push({ ...k, cara })
    }
    const kaki: BarisHalaman = {
      y1: 30,
      baris: baris([
        { x0: KOLOM[0], x1: 400, cara: 'klip', baris: ['Dicetak dari ARKAS'] },
        { x0: 400, x1: KOLOM[8], cara: 'klip', kanan: true, baris: [timpa(`kaki.${nomor}`, `Halaman ${nomor} dari ${jumlahHalaman}`)] },
      ]),
    }
    for (const { y1, baris: b } of dibuang(`kaki.${nomor}`) ? h : [...h, kaki]) {
      const y0 = y1 - b.tinggi
      let ujung = -Infinity
      for (const s of b.sel) {
        gambar({ x0: s.x0, y0, x1: s.x1, y1 }, s.cara)
        s.baris.forEach((t, n) => {
          const lebar = ukur(t, s.tebal)
          if (lebar > s.x1 - s.x0 - 2 * PAD + 0.01) throw new Error(`Teks "${t}" lebih lebar dari selnya`)
          const x = s.kanan ? s.x1 - PAD - lebar : s.x0 + PAD
          if (n === 0) {
            if (x - ujung < 0.75 * UKURAN) throw new Error(`Tata letak terlalu rapat di halaman ${nomor}: "${t}"`)
            ujung = x + lebar
          }
          tulis(t, x, y1 - TURUN - n * JARAK_BARIS, s.tebal)
        })
      }
    }
    if (nomor === jumlahHalaman) {
      const akhir = new Date(Date.UTC(r.tahun, r.bulan, 0)).getUTCDate()
      tulis(`Emas, ${akhir} ${BULAN[r.bulan - 1]} ${r.tahun}`, 600, yTandaTangan)
      tulis('Mengetahui,', 80, yTandaTangan)
      tulis('Kepala Sekolah', 80, yTandaTangan - 10)
      tulis('Bendahara', 600, yTandaTangan - 10)
      tulis('Siti Aminah', 80, yTandaTangan - 50, true)
      tulis('Budi Santoso', 600, yTandaTangan - 50, true)
      tulis('NIP. 19700101 199001 2 001', 80, yTandaTangan - 59)
    }
    for (const l of g.teksLepas ?? []) if (l.halaman === nomor) tulis(l.teks, l.x, l.y)
    page.pushOperators(...op)
    for (const t of tunda) t()
    hasil.push({ kotak, teks })
  })
  for (let i = 0; i < (g.halamanKosong ?? 0); i++) doc.addPage([LEBAR, TINGGI])
  const bytes = await doc.save({ useObjectStreams: false })
  return { bytes, halaman: hasil, halamanBaris }
}

/** The import record a month stands for, as the reader gives it back. */
export type DataBulan = Omit<HasilBacaBku, 'catatan'>

/**
 * The printed rows behind an import record, and the page breaks that put its source lines
 * on their pages: a spending prints one row per source line, a cash withdrawal its two
 * rows, a tax row its description lines as they are.
 */
export function rencanaDariData(d: DataBulan): { rencana: RencanaBku; halamanBaru: number[] } {
  const baris: BarisRencanaBku[] = []
  const halaman: number[] = [1, 1]
  const tambah = (b: BarisRencanaBku, hal: number) => {
    baris.push(b)
    halaman.push(hal)
  }
  const kode = (u: { kodeKegiatan: string | null; kodeRekening: string | null }) => ({
    kodeKegiatan: u.kodeKegiatan === null ? null : kodeTampil(u.kodeKegiatan),
    kodeRekening: u.kodeRekening,
  })
  for (const u of d.transaksi as readonly UsulanTransaksi[]) {
    const asli = u.baris[0]!
    const masuk = (n: number) => ({ penerimaan: n })
    const keluar = (n: number) => ({ pengeluaran: n })
    switch (u.jenis) {
      case 'belanja':
        for (const b of u.baris)
          tambah({ tanggal: u.tanggal, ...kode(b), noBukti: u.noBukti, uraian: b.uraian, ...keluar(b.nominal) }, b.halaman)
        break
      case 'penerimaan_dana':
      case 'bunga':
        tambah({ tanggal: u.tanggal, ...kode(u), noBukti: u.noBukti, uraian: u.uraian, ...masuk(u.nominal) }, asli.halaman)
        break
      case 'tarik_tunai':
        tambah({ tanggal: u.tanggal, uraian: 'Tarik Tunai', ...keluar(u.nominal) }, asli.halaman)
        tambah({ tanggal: u.tanggal, uraian: 'Pergeseran Uang di Bank', ...masuk(u.nominal) }, asli.halaman)
        break
      case 'pungut_pajak':
      case 'setor_pajak':
        tambah(
          {
            tanggal: u.tanggal,
            ...kode(u),
            uraian: u.uraian.split('\n'),
            ...(u.jenis === 'pungut_pajak' ? masuk(u.nominal) : keluar(u.nominal)),
          },
          asli.halaman,
        )
        break
    }
  }
  const halamanBaru = halaman.flatMap((h, i) => (i > 0 && h > halaman[i - 1]! ? [i + 1] : []))
  return {
    rencana: {
      npsn: d.kepala.npsn,
      namaSekolah: d.kepala.namaSekolah,
      sumberDana: d.kepala.sumberDana,
      bulan: d.kepala.bulan,
      tahun: d.kepala.tahun,
      saldoAwal: d.saldoAwal,
      saldoAkhir: d.saldoAkhir,
      baris,
    },
    halamanBaru,
  }
}
