// Test fixture maker: lays out an ARKAS "Rincian RKAS Per Tahap" report from a plain
// description of a plan, the way the reader expects real exports to look: the column
// x positions, the table header repeated on every page, rows split across pages,
// "Halaman a dari b" footers and the place-and-date line. It computes every printed sum
// (item amounts, heading subtotals per stage, the total row, the receipts) itself, and
// can break the layout or the figures on purpose to exercise the reader's refusals.
//
// Items are spaced so that pdf.js hands each back as one text item: pdf.js glues
// neighbouring text together when the gap is below 0.6 × the font size, so every placed
// item keeps a wider gap from its left neighbour, and the maker refuses a layout that
// would not.
import { PDFDocument, StandardFonts, type PDFFont } from 'pdf-lib'
import { normalkanKode } from '../../api/kode'
import type { DataRkas, ItemImpor, JudulImpor, JenisRkas, PenerimaanRkas } from '../../api/rkas'
import type { HasilBacaRkas } from '../rkas'

export interface JudulRencana {
  readonly jenis: 'judul'
  readonly kode: string
  readonly nama: string
}

export interface ItemRencana {
  readonly jenis: 'item'
  /** The activity; by default the nearest three-part heading above the item. */
  readonly kegiatan?: string
  readonly rekening: string
  readonly uraian: string
  readonly volume: number
  readonly satuan: string
  readonly tarif: number
  /** The item's amount per stage; the item's amount is their sum. */
  readonly alokasi: readonly number[]
}

export interface RencanaRkas {
  readonly jenis: JenisRkas
  readonly npsn: string
  readonly namaSekolah: string
  readonly tahun: number
  readonly tahap: string
  readonly jumlahTahap: number
  /** A receipt without `jumlah` takes what the items need beyond the other receipts. */
  readonly penerimaan: readonly { kode: string; uraian: string; jumlah?: number }[]
  readonly baris: readonly (JudulRencana | ItemRencana)[]
  readonly tempat?: string | null
  /** The signature date, YYYY-MM-DD. */
  readonly tanggal?: string | null
}

export type KolomTimpa = 'no' | 'rekening' | 'volume' | 'tarif' | 'jumlah' | `tahap${number}`

export interface Gangguan {
  /** Row numbers from this row on are printed one higher, so this number is missing. */
  readonly lompatiNomor?: number
  /** Replaces the printed text of one cell; `no` 'jumlah' means the table's total row (its
   *  label is kolom 'no'). An empty text leaves the cell out. */
  readonly timpa?: readonly { readonly no: number | 'jumlah'; readonly kolom: KolomTimpa; readonly teks: string }[]
  /** Leaves this page (1-based) out of the file; the footers still count it. */
  readonly buangHalaman?: number
  /** This page's table header shows one stage number more than the plan has. */
  readonly tahapLebihDiHalaman?: number
  /** Rows (by their number) whose account code wraps after its fifth part. */
  readonly lipatRekening?: readonly number[]
  /** Moves every item up or down by up to this many points (deterministic). */
  readonly getarY?: number
  /** Lines of the table body per page; rows that do not fit go on, line by line, on the next page. */
  readonly barisPerHalaman?: number
  /** Rows (by their number) that open a new page. */
  readonly halamanBaru?: readonly number[]
  /** A description width in points; long descriptions wrap at it. */
  readonly lebarUraian?: number
  /** Texts left out wherever they were placed (a header label, a heading line, a value). */
  readonly buangTeks?: readonly string[]
  /** The printed figure of the "Total Penerimaan" line. */
  readonly timpaTotalPenerimaan?: string
  /** Extra lines in the table body, after the row of that number (0: before the first row). */
  readonly sisip?: readonly { readonly sesudahNo: number; readonly teks: string; readonly x: number }[]
  /** Leaves the table's total row out. */
  readonly tanpaBarisJumlah?: boolean
}

export interface ItemLetak {
  readonly teks: string
  readonly x: number
  readonly y: number
}

export interface HasilPdfRkas {
  readonly bytes: Uint8Array
  /** What was placed, page by page of the saved file, in drawing order. */
  readonly halaman: readonly ItemLetak[][]
  /** Numbers of the rows whose lines were split over two pages. */
  readonly barisTerbelah: readonly number[]
  /** The record the reader must give back for this plan (meaningful without faults). */
  readonly data: Omit<DataRkas, 'sumberDanaId' | 'namaFile' | 'sha256'>
}

// Column positions (PDF points from the left edge of an A4 landscape page).
export const X = {
  no: 30,
  rekening: 62,
  program: [119, 133, 147] as const,
  uraian: 168,
  labelVolume: 420,
  volume: 414,
  labelTarif: 470,
  kananTarif: 508,
  labelJumlah: 530,
  kananJumlah: 572,
  tahap: [600, 665, 730, 795] as const,
  lebarTahap: 40,
  kiriKepala: 40,
  titikDua: 130,
  nilaiKepala: 140,
  uraianTerima: 119,
  tanggal: 600,
} as const

const LEBAR = 842
const TINGGI = 595
const ATAS = 560
const BAWAH = 45
const KAKI = 25
const UKURAN = 6
const UKURAN_KEPALA = 8
const UKURAN_JUDUL = 10
const JARAK = 9

export const BULAN = [
  'Januari', 'Februari', 'Maret', 'April', 'Mei', 'Juni',
  'Juli', 'Agustus', 'September', 'Oktober', 'November', 'Desember',
]

export function angka(n: number): string {
  return new Intl.NumberFormat('id-ID', { maximumFractionDigits: 0 }).format(n)
}

function volumeTertulis(v: number): string {
  return String(v).replace('.', ',')
}

/** The record the plan stands for, with every sum computed from its items. */
export function dataDariRencana(r: RencanaRkas): HasilPdfRkas['data'] {
  const judul: JudulImpor[] = []
  const item: ItemImpor[] = []
  let kegiatan = ''
  r.baris.forEach((b, i) => {
    const noUrut = i + 1
    if (b.jenis === 'judul') {
      const kode = normalkanKode(b.kode)
      if (kode.split('.').length === 3) kegiatan = kode
      judul.push({ noUrut, kode, nama: b.nama, jumlah: 0, alokasi: [] })
    } else {
      const jumlah = b.alokasi.reduce((s, a) => s + a, 0)
      if (Math.round(b.volume * b.tarif) !== jumlah)
        throw new Error(`Rencana No. ${noUrut}: ${b.volume} × ${b.tarif} ≠ ${jumlah}`)
      if (b.alokasi.length !== r.jumlahTahap) throw new Error(`Rencana No. ${noUrut}: alokasi bukan ${r.jumlahTahap} tahap`)
      item.push({
        noUrut,
        kodeKegiatan: normalkanKode(b.kegiatan ?? kegiatan),
        kodeRekening: normalkanKode(b.rekening),
        uraian: b.uraian,
        volume: b.volume,
        satuan: b.satuan,
        tarif: b.tarif,
        jumlah,
        alokasi: [...b.alokasi],
      })
    }
  })
  const judulLengkap = judul.map((j) => {
    const tercakup = item.filter((it) => it.kodeKegiatan === j.kode || it.kodeKegiatan.startsWith(`${j.kode}.`))
    return {
      ...j,
      jumlah: tercakup.reduce((s, it) => s + it.jumlah, 0),
      alokasi: Array.from({ length: r.jumlahTahap }, (_, k) => tercakup.reduce((s, it) => s + (it.alokasi[k] ?? 0), 0)),
    }
  })
  const total = item.reduce((s, it) => s + it.jumlah, 0)
  const tertentu = r.penerimaan.reduce((s, p) => s + (p.jumlah ?? 0), 0)
  const penerimaan: PenerimaanRkas[] = r.penerimaan.map((p) => ({
    kode: normalkanKode(p.kode),
    uraian: p.uraian,
    jumlah: p.jumlah ?? total - tertentu,
  }))
  return {
    kepala: {
      npsn: r.npsn,
      namaSekolah: r.namaSekolah,
      tahun: r.tahun,
      tahap: r.tahap,
      jenis: r.jenis,
      tempat: r.tempat && r.tanggal ? r.tempat : null,
      tanggal: r.tempat && r.tanggal ? r.tanggal : null,
    },
    penerimaan,
    judul: judulLengkap,
    item,
    jumlahTahap: r.jumlahTahap,
  }
}

/** The plan a record stands for, and the page breaks that put its rows on their pages. */
export function rencanaDariData(d: Omit<DataRkas, 'sumberDanaId' | 'namaFile' | 'sha256'>): {
  rencana: RencanaRkas
  halamanBaru: number[]
} {
  const baris = [
    ...d.judul.map((j) => ({ noUrut: j.noUrut, halaman: j.halaman ?? 1, b: { jenis: 'judul', kode: j.kode, nama: j.nama } as JudulRencana })),
    ...d.item.map((i) => ({
      noUrut: i.noUrut,
      halaman: i.halaman ?? 1,
      b: {
        jenis: 'item',
        kegiatan: i.kodeKegiatan,
        rekening: i.kodeRekening,
        uraian: i.uraian,
        volume: i.volume,
        satuan: i.satuan,
        tarif: i.tarif,
        alokasi: [...i.alokasi],
      } as ItemRencana,
    })),
  ].sort((a, b) => a.noUrut - b.noUrut)
  const halamanBaru = baris.filter((b, i) => i > 0 && b.halaman > baris[i - 1]!.halaman).map((b) => b.noUrut)
  return {
    rencana: {
      jenis: d.kepala.jenis,
      npsn: d.kepala.npsn,
      namaSekolah: d.kepala.namaSekolah,
      tahun: d.kepala.tahun,
      tahap: d.kepala.tahap,
      jumlahTahap: d.jumlahTahap,
      penerimaan: d.penerimaan.map((p) => ({ ...p })),
      baris: baris.map((b) => b.b),
      tempat: d.kepala.tempat,
      tanggal: d.kepala.tanggal,
    },
    halamanBaru,
  }
}

interface Teks {
  teks: string
  x: number
  tebal?: boolean
  ukuran?: number
}

/** One printed line of the table body: its items and the row it belongs to. */
interface BarisCetak {
  readonly no: number | null
  readonly item: Teks[]
  readonly awalBaris: boolean
}

export function pecahKata(teks: string, lebar: number, ukur: (t: string) => number): string[] {
  const hasil: string[] = []
  let kini = ''
  for (const kata of teks.split(/\s+/).filter(Boolean)) {
    const calon = kini === '' ? kata : `${kini} ${kata}`
    if (kini !== '' && ukur(calon) > lebar) {
      hasil.push(kini)
      kini = kata
    } else kini = calon
  }
  if (kini !== '') hasil.push(kini)
  return hasil
}

export async function buatPdfRkas(r: RencanaRkas, g: Gangguan = {}): Promise<HasilPdfRkas> {
  const data = dataDariRencana(r)
  const doc = await PDFDocument.create()
  doc.setTitle('Rincian RKAS Per Tahap')
  doc.setCreationDate(new Date(Date.UTC(r.tahun, 0, 2)))
  doc.setModificationDate(new Date(Date.UTC(r.tahun, 0, 2)))
  const biasa = await doc.embedFont(StandardFonts.Helvetica)
  const tebal = await doc.embedFont(StandardFonts.HelveticaBold)
  const font = (t: Teks) => (t.tebal ? tebal : biasa)
  const lebarTeks = (t: Teks) => font(t).widthOfTextAtSize(t.teks, t.ukuran ?? UKURAN)
  const kanan = (teks: string, xKanan: number, tebal1 = false): Teks => {
    const t: Teks = { teks, x: 0, tebal: tebal1 }
    t.x = xKanan - lebarTeks(t)
    return t
  }
  const timpa = (no: number | 'jumlah', kolom: KolomTimpa, asli: string) =>
    g.timpa?.find((t) => t.no === no && t.kolom === kolom)?.teks ?? asli
  const lebarUraian = g.lebarUraian ?? X.labelVolume - 10 - X.uraian - 8

  // The table body as lines, before it is cut into pages.
  const badan: BarisCetak[] = []
  const sisipkan = (sesudahNo: number) => {
    for (const t of g.sisip ?? [])
      if (t.sesudahNo === sesudahNo) badan.push({ no: null, item: [{ teks: t.teks, x: t.x }], awalBaris: true })
  }
  sisipkan(0)
  const judulPerNo = new Map(data.judul.map((j) => [j.noUrut, j]))
  const itemPerNo = new Map(data.item.map((it) => [it.noUrut, it]))
  for (let no = 1; no <= r.baris.length; no++) {
    const judul = judulPerNo.get(no)
    const item = itemPerNo.get(no)
    const nomor = g.lompatiNomor !== undefined && no >= g.lompatiNomor ? no + 1 : no
    const kode = judul ? judul.kode : item!.kodeKegiatan
    const uraian = pecahKata(judul ? judul.nama : item!.uraian, lebarUraian, (t) => biasa.widthOfTextAtSize(t, UKURAN))
    const pertama: Teks[] = [{ teks: timpa(no, 'no', `${nomor}.`), x: X.no, tebal: !!judul }]
    const lipatan: Teks[][] = uraian.slice(1).map((u) => [{ teks: u, x: X.uraian }])
    if (item) {
      let rekening = timpa(no, 'rekening', item.kodeRekening)
      if (g.lipatRekening?.includes(no)) {
        const potong = rekening.split('.')
        const sisa = potong.pop()!
        rekening = `${potong.join('.')}.`
        if (!lipatan[0]) lipatan[0] = []
        lipatan[0].unshift({ teks: sisa, x: X.rekening })
      }
      pertama.push({ teks: rekening, x: X.rekening })
    }
    kode.split('.').forEach((bagian, i) => pertama.push({ teks: `${bagian}.`, x: X.program[i]!, tebal: !!judul }))
    if (uraian[0] !== undefined) pertama.push({ teks: uraian[0], x: X.uraian, tebal: !!judul })
    if (item) {
      const vol = timpa(no, 'volume', item.satuan === '' ? volumeTertulis(item.volume) : `${volumeTertulis(item.volume)} ${item.satuan}`)
      pertama.push({ teks: vol, x: X.volume })
      pertama.push(kanan(timpa(no, 'tarif', angka(item.tarif)), X.kananTarif))
    }
    const jumlah = judul ? judul.jumlah : item!.jumlah
    const alokasi = judul ? judul.alokasi : item!.alokasi
    pertama.push(kanan(timpa(no, 'jumlah', angka(jumlah)), X.kananJumlah, !!judul))
    alokasi.forEach((a, k) =>
      pertama.push(kanan(timpa(no, `tahap${k + 1}`, angka(a)), X.tahap[k]! + X.lebarTahap, !!judul)),
    )
    badan.push({ no, item: pertama, awalBaris: true })
    for (const l of lipatan) badan.push({ no, item: l, awalBaris: false })
    sisipkan(no)
  }
  const totalJumlah = data.item.reduce((s, it) => s + it.jumlah, 0)
  const totalTahap = Array.from({ length: r.jumlahTahap }, (_, k) => data.item.reduce((s, it) => s + it.alokasi[k]!, 0))
  const barisTotal: Teks[] = [
    { teks: timpa('jumlah', 'no', 'Jumlah'), x: X.no, tebal: true },
    kanan(timpa('jumlah', 'jumlah', angka(totalJumlah)), X.kananJumlah, true),
    ...totalTahap.map((a, k) => kanan(timpa('jumlah', `tahap${k + 1}`, angka(a)), X.tahap[k]! + X.lebarTahap, true)),
  ]

  // Pages: each a list of lines (y, items). Page 1 opens with the report's header.
  type BarisHalaman = { y: number; item: Teks[] }
  const halaman: BarisHalaman[][] = []
  let kini: BarisHalaman[] = []
  let y = ATAS
  const tulis = (item: Teks[], turun = JARAK) => {
    kini.push({ y, item })
    y -= turun
  }
  const kepalaTabel = (nomorHalaman: number) => {
    const lebih = g.tahapLebihDiHalaman === nomorHalaman ? 1 : 0
    tulis([
      { teks: 'No.', x: X.no, tebal: true },
      { teks: 'Kode', x: X.rekening, tebal: true },
      { teks: 'Kode', x: X.program[0], tebal: true },
      { teks: 'Uraian', x: X.uraian, tebal: true },
      { teks: 'Volume', x: X.labelVolume, tebal: true },
      { teks: 'Tarif', x: X.labelTarif, tebal: true },
      { teks: 'Jumlah', x: X.labelJumlah, tebal: true },
      { teks: 'Tahap', x: X.tahap[0], tebal: true },
    ])
    tulis([
      { teks: 'Rekening', x: X.rekening, tebal: true },
      { teks: 'Program', x: X.program[0], tebal: true },
    ])
    tulis(
      Array.from({ length: r.jumlahTahap + lebih }, (_, k) => ({ teks: String(k + 1), x: X.tahap[k]!, tebal: true })),
      JARAK + 3,
    )
  }
  const halamanBaru = () => {
    halaman.push(kini)
    kini = []
    y = ATAS
    kepalaTabel(halaman.length + 1)
  }

  tulis([{ teks: `RENCANA KEGIATAN DAN ANGGARAN SEKOLAH (RKAS) ${r.jenis === 'perubahan' ? 'PERUBAHAN ' : ''}PER TAHAP`, x: 220, tebal: true, ukuran: UKURAN_JUDUL }], 14)
  tulis([{ teks: `TAHUN ANGGARAN : ${r.tahun}`, x: 350, tebal: true, ukuran: UKURAN_KEPALA }], 20)
  const medan = (label: string, nilai: string) =>
    tulis(
      [
        { teks: label, x: X.kiriKepala, ukuran: UKURAN_KEPALA },
        { teks: ':', x: X.titikDua, ukuran: UKURAN_KEPALA },
        { teks: nilai, x: X.nilaiKepala, ukuran: UKURAN_KEPALA },
      ],
      11,
    )
  medan('NPSN', r.npsn)
  medan('Nama Sekolah', r.namaSekolah)
  medan('Alamat', 'Jl. Merdeka No. 10')
  medan('Tahap', r.tahap)
  y -= 6
  tulis([{ teks: 'A. PENERIMAAN', x: X.kiriKepala, tebal: true, ukuran: UKURAN_KEPALA }], 11)
  for (const p of data.penerimaan)
    tulis([
      { teks: `${p.kode}.`, x: X.kiriKepala },
      { teks: p.uraian, x: X.uraianTerima },
      kanan(angka(p.jumlah), X.kananJumlah),
    ])
  tulis(
    [
      { teks: 'Total Penerimaan', x: X.kiriKepala, tebal: true },
      kanan(g.timpaTotalPenerimaan ?? angka(data.penerimaan.reduce((s, p) => s + p.jumlah, 0)), X.kananJumlah, true),
    ],
    16,
  )
  tulis([{ teks: 'B. BELANJA', x: X.kiriKepala, tebal: true, ukuran: UKURAN_KEPALA }], 12)
  kepalaTabel(1)

  const terbelah = new Set<number>()
  let barisDiHalaman = 0
  for (const b of badan) {
    const penuh = g.barisPerHalaman !== undefined ? barisDiHalaman >= g.barisPerHalaman : y < BAWAH
    const dipaksa = b.awalBaris && b.no !== null && barisDiHalaman > 0 && !!g.halamanBaru?.includes(b.no)
    if (penuh || dipaksa) {
      halamanBaru()
      barisDiHalaman = 0
      if (!b.awalBaris && b.no !== null) terbelah.add(b.no)
    }
    tulis(b.item)
    barisDiHalaman++
  }
  // The total row and the signature block stay together on one page.
  const tandaTangan = r.tempat && r.tanggal
  const perlu = JARAK + (tandaTangan ? 70 : 0)
  if (y - perlu < BAWAH || (g.barisPerHalaman !== undefined && barisDiHalaman >= g.barisPerHalaman)) halamanBaru()
  if (!g.tanpaBarisJumlah) tulis(barisTotal, 22)
  if (tandaTangan) {
    const [th, bl, hr] = r.tanggal!.split('-').map(Number)
    tulis([{ teks: `${r.tempat}, ${hr} ${BULAN[bl! - 1]} ${th}`, x: X.tanggal, ukuran: UKURAN_KEPALA }], 11)
    tulis(
      [
        { teks: 'Kepala Sekolah', x: 100, ukuran: UKURAN_KEPALA },
        { teks: 'Bendahara', x: X.tanggal, ukuran: UKURAN_KEPALA },
      ],
      36,
    )
    tulis(
      [
        { teks: 'Siti Aminah', x: 100, tebal: true, ukuran: UKURAN_KEPALA },
        { teks: 'Budi Santoso', x: X.tanggal, tebal: true, ukuran: UKURAN_KEPALA },
      ],
    )
  }
  halaman.push(kini)

  // Footers count every page laid out; a dropped page is left out only when drawing.
  const jumlahHalaman = halaman.length
  halaman.forEach((h, i) =>
    h.push({
      y: KAKI,
      item: [
        { teks: 'Rincian RKAS Per Tahap', x: X.kiriKepala },
        { teks: `Halaman ${i + 1} dari ${jumlahHalaman}`, x: 740 },
      ],
    }),
  )

  let benih = 7
  const acak = () => {
    benih = (benih * 1103515245 + 12345) % 2147483648
    return benih / 2147483648
  }
  const hasilLetak: ItemLetak[][] = []
  halaman.forEach((h, i) => {
    if (g.buangHalaman === i + 1) return
    const page = doc.addPage([LEBAR, TINGGI])
    const letak: ItemLetak[] = []
    for (const barisAsli of h) {
      const baris = { ...barisAsli, item: barisAsli.item.filter((t) => t.teks !== '' && !g.buangTeks?.includes(t.teks)) }
      let ujungKiri = -Infinity
      for (const t of [...baris.item].sort((a, b) => a.x - b.x)) {
        const ukuran = t.ukuran ?? UKURAN
        if (t.x - ujungKiri < 0.75 * ukuran)
          throw new Error(`Tata letak terlalu rapat di halaman ${i + 1}: "${t.teks}" pada x ${t.x.toFixed(1)}`)
        ujungKiri = t.x + lebarTeks(t)
      }
      for (const t of baris.item) {
        const getar = g.getarY ? (acak() * 2 - 1) * g.getarY : 0
        const yy = Math.round((baris.y + getar) * 1000) / 1000
        const xx = Math.round(t.x * 1000) / 1000
        page.drawText(t.teks, { x: xx, y: yy, size: t.ukuran ?? UKURAN, font: font(t) })
        letak.push({ teks: t.teks, x: xx, y: yy })
      }
    }
    hasilLetak.push(letak)
  })
  const bytes = await doc.save({ useObjectStreams: false })
  return { bytes, halaman: hasilLetak, barisTerbelah: [...terbelah], data }
}

/** The reader's record as sent to the back end: its rows without their pages. */
export function tanpaHalaman(h: HasilBacaRkas) {
  return {
    kepala: h.kepala,
    penerimaan: h.penerimaan,
    judul: h.judul.map(({ halaman: _h, ...j }) => j),
    item: h.item.map(({ halaman: _h, ...i }) => i),
    jumlahTahap: h.jumlahTahap,
  }
}
