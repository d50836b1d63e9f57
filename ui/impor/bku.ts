// Reader of the ARKAS monthly cash book ("Buku Kas Umum", BKU). The back end never sees the
// PDF: this module turns it into the parts of the import record plus the reader's own notes.
// Unlike the RKAS report, the BKU is a drawn table, so the reader trusts the cells and not
// the x of a text: every cell is a rectangle path of its own, and a text belongs to the
// smallest cell around it.
//
// The road of a file:
//   bytes ─ bacaSelBku ─────▶ rows of cells per page, each cell with its text lines,
//                              plus the texts that fell in no cell
//         ─ uraiTabelBku ───▶ header, dated table rows with their running balance checked,
//                              the "Jumlah" row and the closing block, all re-added
//         ─ susunUsulanBku ─▶ proposed transactions (spending groups, fund receipts, cash
//                              withdrawals, interest, taxes paired with their spending)
//                              and notes on what cannot become a transaction
// A layout or arithmetic fault stops the reading with one page-numbered GalatImpor; what
// can be read but not imported becomes a note, which the import page counts as an error
// ("galat") or shows as a warning ("peringatan").
import { kodeBertitikSah, normalkanKode } from '../api/kode'
import type { KepalaBku, Saldo } from '../api/transaksi'
import type { TextItem, TextMarkedContent } from 'pdfjs-dist/types/src/display/api'
import { kelompokRibuan as angka } from '../format/angka'
import { bacaAngka, GalatImpor, periksaJumlahHalaman, rapikanSpasi, singkatKata } from './baca'
import { bukaPdf, muatPdfJs, type PdfJs } from './pdfjs'

export type { KepalaBku, Saldo }

export const BATAS_UKURAN_BKU = 20 * 1024 * 1024
export const BATAS_HALAMAN_BKU = 50
/**
 * A full page of one-line rows holds some 330 cells and 380 texts. Every text is matched
 * against the cells of the rows around it, so a page far past these bounds (thousands of
 * overlapping boxes, say) is refused before that work rather than read for minutes.
 */
export const BATAS_SEL_HALAMAN = 1000
export const BATAS_TEKS_HALAMAN = 2000
/** A path narrower or lower than this is a rule line, not a cell. */
const SISI_MIN = 3
/** Pieces of a cell whose baselines differ by less than this share a text line. */
const TOLERANSI_BARIS = 2

// ─── Records ─────────────────────────────────────────────────────────────────────────

export interface SelBku {
  readonly x0: number
  readonly y0: number
  readonly x1: number
  readonly y1: number
  /** The cell's text lines, top to bottom. */
  readonly baris: string[]
}

export interface BarisSel {
  readonly halaman: number
  /** Left to right. */
  readonly sel: SelBku[]
}

export interface TeksLepas {
  readonly halaman: number
  readonly teks: string
}

export interface HasilSelBku {
  readonly jumlahHalaman: number
  readonly baris: BarisSel[]
  readonly teksLepas: TeksLepas[]
}

export interface BarisTabelBku {
  readonly nomor: number
  readonly halaman: number
  readonly tanggal: string
  readonly kodeKegiatan: string | null
  readonly kodeRekening: string | null
  readonly noBukti: string | null
  readonly uraian: string[]
  readonly penerimaan: number
  readonly pengeluaran: number
  readonly saldo: number
}

export interface BkuTerurai {
  readonly kepala: KepalaBku
  readonly baris: BarisTabelBku[]
  readonly jumlah: { readonly penerimaan: number; readonly pengeluaran: number; readonly saldo: number }
  readonly penutupan: { readonly saldoBku: number; readonly bank: number; readonly tunai: number }
  readonly jumlahHalaman: number
}

export type JenisImpor = 'penerimaan_dana' | 'belanja' | 'tarik_tunai' | 'pungut_pajak' | 'setor_pajak' | 'bunga'
export type JenisPajak = 'PPN' | 'PPh 21' | 'PPh 22' | 'PPh 23' | 'PPh 4(2)' | 'Pajak Daerah'

export interface BarisAsli {
  readonly urutan: number
  readonly uraian: string
  readonly nominal: number
  readonly kodeKegiatan: string | null
  readonly kodeRekening: string | null
  readonly halaman: number
}

/** One proposed cash-book transaction; `tarifX100` travels along for the page and is not stored. */
export interface UsulanTransaksi {
  readonly kunci: string
  readonly tanggal: string
  readonly jenis: JenisImpor
  readonly kas: 'tunai' | 'bank' | null
  readonly nominal: number
  readonly noBukti: string | null
  readonly uraian: string
  readonly kodeKegiatan: string | null
  readonly kodeRekening: string | null
  readonly jenisPajak: JenisPajak | null
  readonly tarifX100: number | null
  readonly indukKunci: string | null
  readonly baris: BarisAsli[]
}

export interface CatatanBaca {
  readonly tingkat: 'galat' | 'peringatan'
  readonly pesan: string
  /** Set only for a note about one table row. */
  readonly halaman: number | null
}

export interface HasilBacaBku {
  readonly kepala: KepalaBku
  readonly jumlahBaris: number
  readonly saldoAwal: Saldo
  /** The closing balances printed in the file; a different computed closing is a note. */
  readonly saldoAkhir: Saldo
  readonly transaksi: UsulanTransaksi[]
  readonly catatan: CatatanBaca[]
}

// ─── Small helpers ───────────────────────────────────────────────────────────────────



function setengah(n: number): number {
  return Math.round(n * 2) / 2
}

/** Positions rounded to the nearest 0.5, as a key: counted in halves, whole numbers print fastest. */
function kunciSetengah(a: number, b: number): string {
  return `${Math.round(a * 2)}|${Math.round(b * 2)}`
}

function teksSel(sel: SelBku): string {
  // Lines come tidied from the scan; most cells hold one.
  return sel.baris.length === 1 ? sel.baris[0]! : sel.baris.join(' ').trim()
}

const BULAN = [
  'JANUARI', 'FEBRUARI', 'MARET', 'APRIL', 'MEI', 'JUNI',
  'JULI', 'AGUSTUS', 'SEPTEMBER', 'OKTOBER', 'NOVEMBER', 'DESEMBER',
]

// ─── Page scan ───────────────────────────────────────────────────────────────────────

interface Potongan {
  readonly x: number
  readonly y: number
  readonly teks: string
}

/** A cell's pieces as text lines: top to bottom, each line left to right. */
export function gabungBarisTeks(potongan: readonly Potongan[]): string[] {
  if (potongan.length === 0) return []
  if (potongan.length === 1) return [rapikanSpasi(potongan[0]!.teks.trim())]
  const urut = [...potongan].sort((a, b) => b.y - a.y || a.x - b.x)
  const kelompok: Potongan[][] = []
  for (const p of urut) {
    const akhir = kelompok[kelompok.length - 1]
    if (akhir && Math.abs(akhir[0]!.y - p.y) < TOLERANSI_BARIS) akhir.push(p)
    else kelompok.push([p])
  }
  return kelompok.map((k) =>
    rapikanSpasi(
      k
        .sort((a, b) => a.x - b.x)
        .map((p) => p.teks.trim())
        .join(' '),
    ),
  )
}

interface SelMentah {
  readonly x0: number
  readonly y0: number
  readonly x1: number
  readonly y1: number
  readonly luas: number
  /** Drawing order: of two cells of equal area around a text, the first drawn takes it. */
  readonly urutan: number
  readonly isi: Potongan[]
}

/** The cells sharing their rounded bottom and top: one row of the page. */
interface Pita {
  readonly y0: number
  readonly y1: number
  /** The band's unrounded extent, to pass over it quickly when a text lies elsewhere. */
  bawah: number
  atas: number
  readonly sel: SelMentah[]
}

export async function bacaSelBku(pdfjs: PdfJs, bytes: Uint8Array): Promise<HasilSelBku> {
  if (bytes.byteLength > BATAS_UKURAN_BKU) throw new Error('Ukuran file lebih dari 20 MB. Pastikan ini file BKU dari ARKAS.')
  const tugas = bukaPdf(pdfjs, bytes)
  try {
    const dokumen = await tugas.promise
    const n = dokumen.numPages
    if (n > BATAS_HALAMAN_BKU) throw new Error(`File berisi ${n} halaman — terlalu banyak untuk BKU satu bulan.`)
    const baris: BarisSel[] = []
    const teksLepas: TeksLepas[] = []
    for (let h = 1; h <= n; h++) {
      const halaman = await dokumen.getPage(h)
      try {
        const ops = await halaman.getOperatorList()
        const isi = await halaman.getTextContent()
        const hasil = susunHalamanBku(pdfjs, h, ops, isi.items)
        baris.push(...hasil.baris)
        teksLepas.push(...hasil.teksLepas)
      } finally {
        halaman.cleanup()
      }
    }
    return { jumlahHalaman: n, baris, teksLepas }
  } finally {
    await tugas.destroy()
  }
}

/** One page's cells, each text placed in the smallest cell around its anchor, and the texts outside every cell. */
export function susunHalamanBku(
  pdfjs: PdfJs,
  halaman: number,
  ops: { readonly fnArray: number[]; readonly argsArray: unknown[] },
  item: readonly (TextItem | TextMarkedContent)[],
): { baris: BarisSel[]; teksLepas: TeksLepas[] } {
  const sel = selHalaman(pdfjs, ops.fnArray, ops.argsArray)
  if (sel.length > BATAS_SEL_HALAMAN)
    throw new GalatImpor(`Halaman berisi ${angka(sel.length)} kotak — terlalu banyak untuk tata letak BKU ARKAS.`, halaman)
  if (item.length > BATAS_TEKS_HALAMAN)
    throw new GalatImpor(`Halaman berisi ${angka(item.length)} potongan teks — terlalu banyak untuk tata letak BKU ARKAS.`, halaman)
  const pita = pitaHalaman(sel)
  const teksLepas: TeksLepas[] = []
  for (const it of item) {
    if (!('str' in it) || typeof it.str !== 'string' || it.str.trim() === '') continue
    const x = it.transform[4] as number
    const y = it.transform[5] as number
    const ax = x + it.width / 2
    const ay = y + 0.35 * it.height
    // Every cell around the anchor is looked at; the bands only skip whole rows that cannot hold it.
    let wadah: SelMentah | undefined
    for (const p of pita) {
      if (!(p.bawah < ay && ay < p.atas)) continue
      for (const s of p.sel) {
        if (!(s.x0 < ax && ax < s.x1 && s.y0 < ay && ay < s.y1)) continue
        if (!wadah || s.luas < wadah.luas || (s.luas === wadah.luas && s.urutan < wadah.urutan)) wadah = s
      }
    }
    if (wadah) wadah.isi.push({ x, y, teks: it.str })
    else teksLepas.push({ halaman, teks: it.str })
  }
  return { baris: barisHalaman(halaman, pita), teksLepas }
}

/** The page's drawn cells: one per distinct path box, in drawing order. */
function selHalaman(pdfjs: PdfJs, fnArray: number[], argsArray: unknown[]): SelMentah[] {
  const sel: SelMentah[] = []
  const kunci = new Set<string>()
  // Read once, not for each of the page's thousands of operators.
  const { transform, constructPath } = pdfjs.OPS
  for (let i = 0; i < fnArray.length; i++) {
    const fn = fnArray[i]
    // A transformed drawing would move the cells away from the texts' own coordinates.
    if (fn === transform) throw new Error('Tata letak PDF tidak dikenali (bukan export BKU ARKAS).')
    if (fn !== constructPath) continue
    const kotak = (argsArray[i] as unknown[] | null | undefined)?.[2] as ArrayLike<number> | null | undefined
    if (!kotak || kotak.length < 4) continue
    const [x0, y0, x1, y1] = [kotak[0]!, kotak[1]!, kotak[2]!, kotak[3]!]
    if (!(x1 - x0 > SISI_MIN && y1 - y0 > SISI_MIN)) continue
    const k = `${kunciSetengah(x0, y0)}|${kunciSetengah(x1, y1)}`
    if (kunci.has(k)) continue
    kunci.add(k)
    sel.push({ x0, y0, x1, y1, luas: (x1 - x0) * (y1 - y0), urutan: sel.length, isi: [] })
  }
  return sel
}

function pitaHalaman(sel: SelMentah[]): Pita[] {
  const peta = new Map<string, Pita>()
  for (const s of sel) {
    const k = kunciSetengah(s.y0, s.y1)
    let p = peta.get(k)
    if (!p) peta.set(k, (p = { y0: setengah(s.y0), y1: setengah(s.y1), bawah: s.y0, atas: s.y1, sel: [] }))
    p.bawah = Math.min(p.bawah, s.y0)
    p.atas = Math.max(p.atas, s.y1)
    p.sel.push(s)
  }
  return [...peta.values()]
}

/** Rows top down (larger y first, as PDF y grows upwards), cells left to right. */
function barisHalaman(halaman: number, pita: Pita[]): BarisSel[] {
  return [...pita]
    .sort((a, b) => b.y1 - a.y1 || b.y0 - a.y0)
    .map((p) => ({
      halaman,
      sel: [...p.sel]
        .sort((a, b) => a.x0 - b.x0)
        .map((s) => ({ x0: s.x0, y0: s.y0, x1: s.x1, y1: s.y1, baris: gabungBarisTeks(s.isi) })),
    }))
}

// ─── Small readers ───────────────────────────────────────────────────────────────────

/** "31-01-2026" → "2026-01-31", refused when the calendar lacks the day. */
export function bacaTanggalBku(teks: string, halaman: number): string {
  const m = /^(\d{2})-(\d{2})-(\d{4})$/.exec(teks)
  if (!m) throw new GalatImpor(`Tanggal "${teks}" tidak dikenali`, halaman)
  const iso = `${m[3]}-${m[2]}-${m[1]}`
  const d = new Date(`${iso}T00:00:00Z`)
  if (Number.isNaN(d.getTime()) || d.toISOString().slice(0, 10) !== iso)
    throw new GalatImpor(`Tanggal "${teks}" tidak ada di kalender`, halaman)
  return iso
}

export function bacaKodeBku(teks: string, jenis: 'kegiatan' | 'rekening', halaman: number): string | null {
  if (teks === '') return null
  const kode = normalkanKode(teks)
  if (!kodeBertitikSah(kode)) throw new GalatImpor(`Kode ${jenis} "${teks}" tidak dikenali`, halaman)
  return kode
}

/**
 * The closing block prints its amounts after a colon, with or without "Rp"
 * (": Rp 1.500.000", ": 1.500.000"); the shared amount reader takes the colon only before
 * "Rp", so a bare one is dropped here first.
 */
export function bacaAngkaPenutupan(teks: string, halaman: number): number {
  const tanpaTitikDua = teks.replace(/^:\s*/, '')
  try {
    return bacaAngka(tanpaTitikDua, halaman)
  } catch (e) {
    if (e instanceof GalatImpor) throw new GalatImpor(`Angka "${teks}" tidak dikenali`, halaman)
    throw e
  }
}

// ─── Layout and arithmetic of the table ──────────────────────────────────────────────

const KEPALA_TABEL = 'TANGGAL|KODE KEGIATAN|KODE REKENING|NO. BUKTI|URAIAN|PENERIMAAN|PENGELUARAN|SALDO'
const POLA_KAKI = /^Halaman (\d+) dari (\d+)$/
const POLA_BULAN = /^BULAN\s*:\s*([A-Za-z]+)\s+TAHUN\s*:\s*(\d{4})$/i
const POLA_TANGGAL = /^\d{2}-\d{2}-\d{4}$/
const POLA_ANGKA_BERTITIK = /^\d{1,3}(\.\d{3})+$/

export function uraiTabelBku(scan: HasilSelBku): BkuTerurai {
  periksaHalaman(scan)

  let judul = false
  let kepalaTabel = false
  let bulan: number | null = null
  let tahun: number | null = null
  let npsn = ''
  let namaSekolah = ''
  let sumberDana = ''
  const penutupan: { saldoBku?: number; bank?: number; tunai?: number } = {}
  let jumlah: BkuTerurai['jumlah'] | null = null
  const baris: BarisTabelBku[] = []
  let saldo = 0

  for (const b of scan.baris) {
    const sel = b.sel
    const hal = b.halaman
    const teks = sel.map(teksSel)
    if (sel.length === 1 && teks[0]!.replace(/\s/g, '') === 'BUKUKASUMUM') {
      judul = true
      continue
    }
    if (sel.length === 1) {
      const m = POLA_BULAN.exec(teks[0]!)
      if (m) {
        const nama = m[1]!.toUpperCase()
        const k = BULAN.indexOf(nama)
        if (k < 0) throw new GalatImpor(`Nama bulan "${m[1]}" tidak dikenali`, hal)
        bulan = k + 1
        tahun = Number(m[2])
        continue
      }
    }
    if (POLA_KAKI.test(teks[teks.length - 1] ?? '')) continue
    if (sel.length === 2) {
      const [label, nilai] = teks as [string, string]
      const isi = nilai.replace(/^:\s*/, '').trim()
      if (label === 'NPSN') npsn = isi
      else if (label === 'Nama Sekolah') namaSekolah = isi
      else if (label === 'Sumber Dana') sumberDana = isi
      else if (label === 'Saldo Buku Kas Umum') penutupan.saldoBku = bacaAngkaPenutupan(nilai, hal)
      else if (label === '- Saldo Bank') penutupan.bank = bacaAngkaPenutupan(nilai, hal)
      else if (label === '- Saldo Kas Tunai') penutupan.tunai = bacaAngkaPenutupan(nilai, hal)
      continue
    }
    if (sel.length === 8) {
      if (teks[0] === 'TANGGAL' && teks.join('|') === KEPALA_TABEL) {
        kepalaTabel = true
        continue
      }
      if (teks[0] === '1' && teks.join(' ') === '1 2 3 4 5 6 7 8') continue
      const r = barisTabel(sel, teks, baris.length + 1, hal)
      saldo += r.penerimaan - r.pengeluaran
      if (saldo !== r.saldo)
        throw new GalatImpor(
          `Saldo baris ${r.nomor} (${r.tanggal}) di file ${angka(r.saldo)}, seharusnya ${angka(saldo)}. File mungkin rusak atau sudah diubah.`,
          hal,
        )
      baris.push(r)
      continue
    }
    if (sel.length === 4 && teks[0] === 'Jumlah') {
      jumlah = {
        penerimaan: bacaAngka(teks[1]!, hal),
        pengeluaran: bacaAngka(teks[2]!, hal),
        saldo: bacaAngka(teks[3]!, hal),
      }
    }
  }

  if (!judul || !kepalaTabel) throw new GalatImpor('File ini bukan Buku Kas Umum (BKU) dari ARKAS.')
  if (npsn === '' || namaSekolah === '' || sumberDana === '' || bulan === null || tahun === null)
    throw new GalatImpor(
      'Kepala BKU tidak lengkap (NPSN, nama sekolah, sumber dana, atau bulan/tahun tidak terbaca).',
    )
  const lepas = scan.teksLepas.find((t) => {
    const isi = t.teks.trim()
    return POLA_TANGGAL.test(isi) || POLA_ANGKA_BERTITIK.test(isi)
  })
  if (lepas) throw new GalatImpor(`Ada teks "${lepas.teks.trim()}" di luar tabel — tata letak tidak dikenali`, lepas.halaman)
  if (baris.length === 0) throw new GalatImpor('Tabel BKU kosong.')
  const awalBulan = `${String(tahun).padStart(4, '0')}-${String(bulan).padStart(2, '0')}-`
  const luar = baris.find((r) => !r.tanggal.startsWith(awalBulan))
  if (luar)
    throw new GalatImpor(`Baris ${luar.nomor} bertanggal ${luar.tanggal}, di luar ${BULAN[bulan - 1]} ${tahun}`, luar.halaman)
  if (!jumlah) throw new GalatImpor('Baris "Jumlah" di akhir tabel tidak ditemukan.')
  const terima = baris.reduce((s, r) => s + r.penerimaan, 0)
  const keluar = baris.reduce((s, r) => s + r.pengeluaran, 0)
  if (jumlah.penerimaan !== terima || jumlah.pengeluaran !== keluar || jumlah.saldo !== saldo)
    throw new GalatImpor('Baris "Jumlah" tidak sama dengan jumlah baris-baris di atasnya. File mungkin rusak atau sudah diubah.')
  const { saldoBku, bank, tunai } = penutupan
  if (saldoBku === undefined || bank === undefined || tunai === undefined)
    throw new GalatImpor('Blok penutupan BKU (Saldo Bank / Saldo Kas Tunai) tidak ditemukan.')
  if (saldoBku !== saldo || bank + tunai !== saldoBku)
    throw new GalatImpor(
      'Penutupan BKU tidak cocok: Saldo BKU harus sama dengan saldo akhir tabel dan Saldo Bank + Saldo Kas Tunai.',
    )

  return {
    kepala: { npsn, namaSekolah, sumberDana, bulan, tahun },
    baris,
    jumlah,
    penutupan: { saldoBku, bank, tunai },
    jumlahHalaman: scan.jumlahHalaman,
  }
}

/** The page footer stands in a row's last cell. */
function periksaHalaman(scan: HasilSelBku) {
  periksaJumlahHalaman(
    scan.jumlahHalaman,
    scan.baris.map((b) => {
      const akhir = b.sel[b.sel.length - 1]
      return akhir ? POLA_KAKI.exec(teksSel(akhir)) : null
    }),
  )
}

function barisTabel(sel: SelBku[], teks: string[], nomor: number, hal: number): BarisTabelBku {
  if (!POLA_TANGGAL.test(teks[0]!))
    throw new GalatImpor(`Baris tabel tanpa tanggal yang benar: "${singkatKata(teks.join(' | '), 80)}"`, hal)
  const noBukti = teks[3] === '' ? null : teks[3]!
  if (noBukti !== null && !/^[A-Z]{2,5}[0-9]+$/.test(noBukti))
    throw new GalatImpor(`Nomor bukti "${noBukti}" tidak dikenali (baris ${nomor})`, hal)
  const tanggal = bacaTanggalBku(teks[0]!, hal)
  const kodeKegiatan = bacaKodeBku(teks[1]!.replace(/\s/g, ''), 'kegiatan', hal)
  const kodeRekening = bacaKodeBku(sel[2]!.baris.join(''), 'rekening', hal)
  const uraian = sel[4]!.baris
  const penerimaan = bacaAngka(teks[5]!, hal)
  const pengeluaran = bacaAngka(teks[6]!, hal)
  const saldo = bacaAngka(teks[7]!, hal)
  if (uraian.length === 0) throw new GalatImpor(`Uraian kosong (baris ${nomor})`, hal)
  if (penerimaan > 0 && pengeluaran > 0)
    throw new GalatImpor(`Baris ${nomor} berisi penerimaan dan pengeluaran sekaligus`, hal)
  return { nomor, halaman: hal, tanggal, kodeKegiatan, kodeRekening, noBukti, uraian, penerimaan, pengeluaran, saldo }
}

// ─── Tax lines ───────────────────────────────────────────────────────────────────────

export interface BarisPajak {
  readonly arah: 'terima' | 'setor'
  readonly jenisPajak: JenisPajak
  readonly tarifX100: number | null
  readonly barang: string[]
}

const POLA_ITEM_PAJAK =
  /^(terima|setor)\s+(pph\s*(2[123])|pph\s*4\s*\(\s*2\s*\)|ppn|pajak\s+daerah)(?:\s*(\d+(?:[.,]\d{1,2})?)\s*%)?\s+(.+)$/i

function jenisPajakDari(tertulis: string, angkaPph: string | undefined): JenisPajak {
  const kecil = tertulis.toLowerCase()
  if (kecil === 'ppn') return 'PPN'
  if (kecil.startsWith('pajak')) return 'Pajak Daerah'
  return angkaPph ? (`PPh ${angkaPph}` as JenisPajak) : 'PPh 4(2)'
}

/** A row's description lines as tax lines ("Terima PPh 23 2% Jasa servis"), or null when they are not. */
export function uraiBarisPajak(baris: readonly string[]): BarisPajak | null {
  const awal = /^(terima|setor)\s/i
  if (baris.length === 0 || !awal.test(baris[0]!)) return null
  const item: string[] = []
  for (const b of baris) {
    if (awal.test(b) || item.length === 0) item.push(b)
    else item[item.length - 1] = `${item[item.length - 1]} ${b}`
  }
  let hasil: BarisPajak | null = null
  const barang: string[] = []
  for (const mentah of item) {
    const m = POLA_ITEM_PAJAK.exec(rapikanSpasi(mentah))
    if (!m) return null
    const arah = m[1]!.toLowerCase() as 'terima' | 'setor'
    const jenisPajak = jenisPajakDari(m[2]!, m[3])
    const tarifX100 = m[4] === undefined ? null : Math.round(Number(m[4].replace(',', '.')) * 100)
    if (hasil && (hasil.arah !== arah || hasil.jenisPajak !== jenisPajak || hasil.tarifX100 !== tarifX100)) return null
    hasil ??= { arah, jenisPajak, tarifX100, barang }
    barang.push(m[5]!)
  }
  return hasil
}

/** Two lists of item names hold the same names, ignoring case and spacing. */
export function samaDaftarBarang(a: readonly string[], b: readonly string[]): boolean {
  if (a.length !== b.length) return false
  const sisa = new Map<string, number>()
  const kunci = (s: string) => rapikanSpasi(s).toLowerCase()
  for (const s of b) sisa.set(kunci(s), (sisa.get(kunci(s)) ?? 0) + 1)
  for (const s of a) {
    const n = sisa.get(kunci(s)) ?? 0
    if (n === 0) return false
    sisa.set(kunci(s), n - 1)
  }
  return true
}

// ─── Proposed transactions ───────────────────────────────────────────────────────────

interface PungutanTerbuka {
  readonly usulan: UsulanTransaksi
  readonly induk: UsulanTransaksi
  readonly barang: string[]
}

/** What the reading of the rows carries from one row to the next. */
interface Susunan {
  readonly baris: readonly BarisTabelBku[]
  readonly catatan: CatatanBaca[]
  readonly transaksi: UsulanTransaksi[]
  bank: number
  tunai: number
  /** The last spending, which a tax collected right after it belongs to. */
  belanjaTerakhir: UsulanTransaksi | null
  sesudahBelanja: boolean
  /** Taxes collected and not yet paid over. */
  terbuka: PungutanTerbuka[]
  readonly bpuTerlihat: Set<string>
}

type IsiUsulan = Omit<UsulanTransaksi, 'jenisPajak' | 'tarifX100' | 'indukKunci'> & Partial<UsulanTransaksi>

function catat(s: Susunan, tingkat: CatatanBaca['tingkat'], r: BarisTabelBku | null, pesan: string) {
  s.catatan.push(
    r ? { tingkat, pesan: `Baris ${r.nomor} (${r.tanggal}): ${pesan}`, halaman: r.halaman } : { tingkat, pesan, halaman: null },
  )
}

function usulan(s: Susunan, u: IsiUsulan): UsulanTransaksi {
  const lengkap: UsulanTransaksi = { jenisPajak: null, tarifX100: null, indukKunci: null, ...u }
  s.transaksi.push(lengkap)
  return lengkap
}

const uraianDari = (r: BarisTabelBku) => rapikanSpasi(r.uraian.join(' '))
const polos = (r: BarisTabelBku) => r.noBukti === null && r.kodeKegiatan === null && r.kodeRekening === null
const barisAsli = (r: BarisTabelBku, urutan: number, uraian: string): BarisAsli => ({
  urutan,
  uraian,
  nominal: r.penerimaan !== 0 ? r.penerimaan : r.pengeluaran,
  kodeKegiatan: r.kodeKegiatan,
  kodeRekening: r.kodeRekening,
  halaman: r.halaman,
})

// Step 1.
function saldoPembuka(baris: readonly BarisTabelBku[]): Saldo {
  const pembuka = (i: number, awalan: string, jenis: string) => {
    const r = baris[i]
    if (!r || !uraianDari(r).startsWith(awalan) || r.pengeluaran !== 0 || !polos(r))
      throw new GalatImpor(`Baris saldo awal "Saldo ${jenis} Bulan …" tidak ditemukan di awal tabel.`)
    return r.penerimaan
  }
  return { bank: pembuka(0, 'Saldo Bank Bulan ', 'Bank'), tunai: pembuka(1, 'Saldo Tunai Bulan ', 'Tunai') }
}

/**
 * One kind of row of step 2, given row i and its tidied description: null when the row is
 * not of its kind, else the last row it took (a spending over several rows, a withdrawal
 * with its bank shift).
 */
type PembacaBaris = (s: Susunan, i: number, uraian: string) => number | null

// Step 2a: the rows of one spending receipt, which follow each other.
const bacaBelanja: PembacaBaris = (s, i, uraian) => {
  const r = s.baris[i]!
  const no = r.noBukti
  if (no === null || !/^BPU[0-9]+$/.test(no)) return null
  if (s.bpuTerlihat.has(no)) catat(s, 'galat', r, `No. Bukti ${no} muncul lagi setelah terpisah baris lain — belum didukung.`)
  s.bpuTerlihat.add(no)
  let j = i
  while (j + 1 < s.baris.length && s.baris[j + 1]!.noBukti === no) j++
  const kelompok = s.baris.slice(i, j + 1)
  for (const k of kelompok) {
    if (k.penerimaan !== 0 || !(k.pengeluaran > 0)) catat(s, 'galat', k, `Bukti ${no} berisi penerimaan — belum didukung.`)
    if (k.tanggal !== r.tanggal) catat(s, 'galat', k, `Tanggal baris bukti ${no} berbeda-beda.`)
    if (k.kodeKegiatan !== r.kodeKegiatan || k.kodeRekening !== r.kodeRekening)
      catat(s, 'galat', k, `Bukti ${no} memakai kode kegiatan/rekening berbeda antar baris — belum didukung.`)
  }
  if (r.kodeKegiatan === null || r.kodeRekening === null) catat(s, 'galat', r, `Bukti ${no} tanpa kode kegiatan/rekening.`)
  const nominal = kelompok.reduce((jumlah, k) => jumlah + k.pengeluaran, 0)
  s.belanjaTerakhir = usulan(s, {
    kunci: no,
    tanggal: r.tanggal,
    jenis: 'belanja',
    kas: 'tunai',
    nominal,
    noBukti: no,
    uraian: kelompok.map(uraianDari).join(', '),
    kodeKegiatan: r.kodeKegiatan,
    kodeRekening: r.kodeRekening,
    baris: kelompok.map((k, n) => barisAsli(k, n + 1, uraianDari(k))),
  })
  s.tunai -= nominal
  s.sesudahBelanja = true
  return j
}

// Step 2b.
const bacaTerimaDana: PembacaBaris = (s, i, uraian) => {
  const r = s.baris[i]!
  const no = r.noBukti
  if (no === null || !/^BBU[0-9]+$/.test(no) || !(r.penerimaan > 0) || !/^terima dana /i.test(uraian)) return null
  usulan(s, {
    kunci: no,
    tanggal: r.tanggal,
    jenis: 'penerimaan_dana',
    kas: 'bank',
    nominal: r.penerimaan,
    noBukti: no,
    uraian,
    kodeKegiatan: r.kodeKegiatan,
    kodeRekening: r.kodeRekening,
    baris: [barisAsli(r, 1, uraian)],
  })
  s.bank += r.penerimaan
  s.sesudahBelanja = false
  return i
}

// Step 2c.
const bacaBuktiLain: PembacaBaris = (s, i, uraian) => {
  const r = s.baris[i]!
  if (r.noBukti === null) return null
  catat(
    s,
    'galat',
    r,
    `Bukti ${r.noBukti} ("${singkatKata(uraian, 50)}") belum bisa diimport — jenis bukti ini belum dikenali. Hubungi Rekanta dengan file BKU ini.`,
  )
  s.sesudahBelanja = false
  return i
}

// Step 2d: "Tarik Tunai" and the bank's "Pergeseran Uang di Bank" right after it.
const bacaTarikTunai: PembacaBaris = (s, i, uraian) => {
  const r = s.baris[i]!
  if (!polos(r) || uraian !== 'Tarik Tunai' || !(r.pengeluaran > 0)) return null
  const lanjut = s.baris[i + 1]
  if (
    !lanjut ||
    !polos(lanjut) ||
    uraianDari(lanjut) !== 'Pergeseran Uang di Bank' ||
    lanjut.penerimaan !== r.pengeluaran ||
    lanjut.tanggal !== r.tanggal
  ) {
    catat(s, 'galat', r, '"Tarik Tunai" tidak diikuti "Pergeseran Uang di Bank" dengan nominal yang sama.')
    return i
  }
  usulan(s, {
    kunci: `baris-${r.nomor}`,
    tanggal: r.tanggal,
    jenis: 'tarik_tunai',
    kas: null,
    nominal: r.pengeluaran,
    noBukti: null,
    uraian: 'Tarik Tunai',
    kodeKegiatan: null,
    kodeRekening: null,
    baris: [barisAsli(r, 1, 'Tarik Tunai')],
  })
  s.bank -= r.pengeluaran
  s.tunai += r.pengeluaran
  s.sesudahBelanja = false
  return i + 1
}

// Step 2e: interest, and the tax on it when ARKAS prints it under that name.
const bacaBunga: PembacaBaris = (s, i, uraian) => {
  const r = s.baris[i]!
  if (!polos(r) || (uraian !== 'Bunga Bank' && uraian !== 'Pajak Bunga')) return null
  if (r.penerimaan === 0 && r.pengeluaran === 0) return i
  if (uraian === 'Bunga Bank' && r.penerimaan > 0) {
    usulan(s, {
      kunci: `baris-${r.nomor}`,
      tanggal: r.tanggal,
      jenis: 'bunga',
      kas: 'bank',
      nominal: r.penerimaan,
      noBukti: null,
      uraian,
      kodeKegiatan: null,
      kodeRekening: null,
      baris: [barisAsli(r, 1, uraian)],
    })
    s.bank += r.penerimaan
  } else {
    catat(
      s,
      'galat',
      r,
      `"${uraian}" sebesar Rp ${angka(r.penerimaan || r.pengeluaran)} belum bisa diimport — belum ada contoh dari ARKAS. Hubungi Rekanta dengan file BKU ini.`,
    )
  }
  s.sesudahBelanja = false
  return i
}

// Step 2f, the spending a tax belongs to: a collection the spending right before it, a
// deposit the open collection of the same tax, rate, amount and items (which it closes).
function indukPajak(s: Susunan, pajak: BarisPajak, pungut: boolean, nominal: number): UsulanTransaksi | null {
  if (pungut) return s.sesudahBelanja ? s.belanjaTerakhir : null
  const k = s.terbuka.findIndex(
    (p) =>
      p.usulan.jenisPajak === pajak.jenisPajak &&
      p.usulan.tarifX100 === pajak.tarifX100 &&
      p.usulan.nominal === nominal &&
      samaDaftarBarang(p.barang, pajak.barang),
  )
  if (k < 0) return null
  const induk = s.terbuka[k]!.induk
  s.terbuka = s.terbuka.filter((_, n) => n !== k)
  return induk
}

// Step 2f, a collection against its spending: date and codes, items and rate.
function periksaPungutan(s: Susunan, r: BarisTabelBku, pajak: BarisPajak, nominal: number, induk: UsulanTransaksi) {
  if (r.tanggal !== induk.tanggal || r.kodeKegiatan !== induk.kodeKegiatan || r.kodeRekening !== induk.kodeRekening)
    catat(s, 'galat', r, `Pajak tidak cocok dengan bukti ${induk.noBukti} (tanggal atau kode berbeda).`)
  if (pajak.tarifX100 === null) return
  if (!samaDaftarBarang(pajak.barang, induk.baris.map((b) => b.uraian)))
    catat(
      s,
      'peringatan',
      r,
      `Nama barang di baris pajak tidak sama dengan isi bukti ${induk.noBukti}. Pajak tetap dicatat ke ${induk.noBukti} sesuai urutan di BKU ARKAS. Periksa kembali saat melengkapi SPJ.`,
    )
  const harus = Math.round((induk.nominal * pajak.tarifX100) / 10000)
  if (harus !== nominal)
    catat(
      s,
      'peringatan',
      r,
      `${pajak.jenisPajak} bukti ${induk.noBukti} di BKU Rp ${angka(nominal)}, sedangkan ${pajak.tarifX100 / 100}% × Rp ${angka(induk.nominal)} = Rp ${angka(harus)}. Pajak tetap diambil sesuai BKU.`,
    )
}

// Step 2f: a tax collected ("Terima …") or paid over ("Setor …").
const bacaPajak: PembacaBaris = (s, i, uraian) => {
  const r = s.baris[i]!
  const pajak = uraiBarisPajak(r.uraian)
  if (!pajak) return null
  const pungut = pajak.arah === 'terima'
  const nominal = pungut ? r.penerimaan : r.pengeluaran
  const lain = pungut ? r.pengeluaran : r.penerimaan
  if (!(nominal > 0) || lain !== 0) {
    catat(s, 'galat', r, `Baris ${pajak.arah} pajak di kolom yang salah.`)
    return i
  }
  const induk = indukPajak(s, pajak, pungut, nominal)
  const dasar = {
    kunci: `baris-${r.nomor}`,
    tanggal: r.tanggal,
    jenis: pungut ? ('pungut_pajak' as const) : ('setor_pajak' as const),
    nominal,
    noBukti: null,
    uraian: r.uraian.map(rapikanSpasi).join('\n'),
    kodeKegiatan: r.kodeKegiatan,
    kodeRekening: r.kodeRekening,
    jenisPajak: pajak.jenisPajak,
    tarifX100: pajak.tarifX100,
    baris: [barisAsli(r, 1, pajak.barang.join('\n'))],
  }
  if (!induk && pungut) {
    catat(
      s,
      'galat',
      r,
      `Pajak "${singkatKata(uraian, 60)}" tidak bisa dikaitkan ke bukti belanja (harus tepat setelah baris belanjanya).`,
    )
    s.sesudahBelanja = false
    return i
  }
  if (!induk) {
    // A deposit without its collection (tax collected in an earlier month, or tax the
    // bank withholds) is taken by the back end without a spending, and the treasurer is
    // told why it stands alone. Tax rows of a spending carry its codes, and spending
    // from the BKU is always in cash; a deposit without codes stands with the bank's
    // own uncoded rows, as the tax on interest does.
    const kas = r.kodeKegiatan === null && r.kodeRekening === null ? 'bank' : 'tunai'
    catat(
      s,
      'peringatan',
      r,
      `Setor pajak "${singkatKata(uraian, 60)}" tidak punya pasangan "Terima" di bulan ini — dicatat sebagai setoran dari kas ${kas} tanpa kaitan ke bukti belanja.`,
    )
    usulan(s, { ...dasar, kas })
    if (kas === 'bank') s.bank -= nominal
    else s.tunai -= nominal
    s.sesudahBelanja = false
    return i
  }
  if (pungut) periksaPungutan(s, r, pajak, nominal, induk)
  const u = usulan(s, { ...dasar, kas: induk.kas, indukKunci: induk.kunci })
  const arah = pungut ? 1 : -1
  if (u.kas === 'bank') s.bank += arah * nominal
  else s.tunai += arah * nominal
  if (pungut) s.terbuka.push({ usulan: u, induk, barang: u.baris[0]!.uraian.split('\n') })
  return i
}

// Step 2g: whatever no reader above took.
const bacaTakDikenal: PembacaBaris = (s, i, uraian) => {
  const r = s.baris[i]!
  catat(s, 'galat', r, `Baris "${singkatKata(uraian, 60)}" belum dikenali. Hubungi Rekanta dengan file BKU ini.`)
  s.sesudahBelanja = false
  return i
}

/** The readers of step 2, tried in this order; the last takes any row. */
const PEMBACA_BARIS: readonly PembacaBaris[] = [
  bacaBelanja,
  bacaTerimaDana,
  bacaBuktiLain,
  bacaTarikTunai,
  bacaBunga,
  bacaPajak,
  bacaTakDikenal,
]

// Steps 3-4.
function periksaPenutup(s: Susunan, tutup: BkuTerurai['penutupan']) {
  for (const p of s.terbuka)
    catat(
      s,
      'peringatan',
      null,
      `${p.usulan.jenisPajak} Rp ${angka(p.usulan.nominal)} (${p.usulan.tanggal}) dipungut tetapi belum disetor di bulan ini.`,
    )
  if (s.bank !== tutup.bank || s.tunai !== tutup.tunai)
    catat(
      s,
      'galat',
      null,
      `Saldo akhir hasil baca (bank Rp ${angka(s.bank)}, tunai Rp ${angka(s.tunai)}) tidak sama dengan penutupan BKU (bank Rp ${angka(tutup.bank)}, tunai Rp ${angka(tutup.tunai)}).`,
    )
}

/**
 * The table's rows as proposed transactions, in steps:
 *   1. the two opening rows, bank then cash: the opening balance (missing: GalatImpor)
 *   2. each later row, by the first of these readers that takes it:
 *      a. spending receipt BPUn, with the rows of the same number right after it
 *      b. fund receipt BBUn ("Terima Dana …")
 *      c. any other receipt number: a note
 *      d. cash withdrawal with its bank shift
 *      e. bank interest (its tax under that name: a note)
 *      f. tax collected or paid over, tied to its spending
 *      g. anything else: a note
 *   3. taxes collected and never paid over: a warning each
 *   4. the computed closing balance against the file's closing block
 */
export function susunUsulanBku(bku: BkuTerurai): HasilBacaBku {
  const saldoAwal = saldoPembuka(bku.baris)
  const s: Susunan = {
    baris: bku.baris,
    catatan: [],
    transaksi: [],
    bank: saldoAwal.bank,
    tunai: saldoAwal.tunai,
    belanjaTerakhir: null,
    sesudahBelanja: false,
    terbuka: [],
    bpuTerlihat: new Set<string>(),
  }
  for (let i = 2; i < bku.baris.length; i++) {
    const uraian = uraianDari(bku.baris[i]!)
    for (const baca of PEMBACA_BARIS) {
      const akhir = baca(s, i, uraian)
      if (akhir !== null) {
        i = akhir
        break
      }
    }
  }
  const tutup = bku.penutupan
  periksaPenutup(s, tutup)
  return {
    kepala: bku.kepala,
    jumlahBaris: bku.baris.length,
    saldoAwal,
    // The back end compares its own closing with what ARKAS printed, so the file's block goes along.
    saldoAkhir: { bank: tutup.bank, tunai: tutup.tunai },
    transaksi: s.transaksi,
    catatan: s.catatan,
  }
}

// ─── Entry point ─────────────────────────────────────────────────────────────────────

/** Reads one month's BKU PDF into the import record's parts and the reader's notes. */
export async function bacaBkuArkas(bytes: Uint8Array, muat: () => Promise<PdfJs> = muatPdfJs): Promise<HasilBacaBku> {
  const pdfjs = await muat()
  const scan = await bacaSelBku(pdfjs, bytes)
  return susunUsulanBku(uraiTabelBku(scan))
}
