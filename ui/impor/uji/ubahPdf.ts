// What the property tests of both PDF readers share: ways to spoil a generated file (in
// what it draws, and in its bytes), a redraw of what a fixture maker placed, and the read
// itself, bounded in time, with its failure sorted into the reader's own refusals and
// everything else.
/// <reference types="node" />
import { execFileSync } from 'node:child_process'
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import fc from 'fast-check'
import { PDFDocument, rectangle, setLineWidth, StandardFonts, stroke, type PDFOperator } from 'pdf-lib'
import { GalatImpor } from '../baca'

// ─── Runs ────────────────────────────────────────────────────────────────────────────

/**
 * Runs of each property: small enough for `make test` on a busy machine. LUMBIRA_FC_KALI
 * multiplies them for a longer hunt; a failure prints its seed and path, which
 * LUMBIRA_FC_BENIH and LUMBIRA_FC_JALUR replay.
 */
export function aturan<T>(kali: number): fc.Parameters<T> {
  const faktor = Number(process.env.LUMBIRA_FC_KALI ?? '1')
  const benih = process.env.LUMBIRA_FC_BENIH
  return {
    numRuns: Math.max(1, Math.round(kali * (Number.isFinite(faktor) && faktor > 0 ? faktor : 1))),
    ...(benih !== undefined ? { seed: Number(benih), path: process.env.LUMBIRA_FC_JALUR } : {}),
    // A failing read is shrunk, but not for longer than the suite may take.
    interruptAfterTimeLimit: 60_000,
    markInterruptAsFailure: false,
  }
}

// ─── Reading, bounded ────────────────────────────────────────────────────────────────

/** Per file, pdf.js and the reader together; the files here read in well under a second. */
export const BATAS_WAKTU_MS = 5_000

/** pdf.js's own kinds of failure, which the import page words for the treasurer. */
const GALAT_PDFJS = new Set([
  'InvalidPDFException',
  'PasswordException',
  'MissingPDFException',
  'UnexpectedResponseException',
  'ResponseException',
  'UnknownErrorException',
  'FormatError',
])

export type HasilBaca<T> = { readonly diterima: T } | { readonly ditolak: Error }

/**
 * Reads within the time bound. A refusal must be the reader's GalatImpor, one of its own
 * plain messages (`pesanSendiri`) or pdf.js's refusal of the file; anything else (a
 * TypeError, a RangeError, a read that never settles) fails the property.
 */
export async function bacaTerbatas<T>(baca: () => Promise<T>, pesanSendiri: readonly RegExp[]): Promise<HasilBaca<T>> {
  const mulai = performance.now()
  let jam: ReturnType<typeof setTimeout> | undefined
  const habis = new Promise<never>((_, tolak) => {
    jam = setTimeout(() => tolak(new Error(`pembacaan lebih dari ${BATAS_WAKTU_MS} ms`)), BATAS_WAKTU_MS)
  })
  let hasil: HasilBaca<T>
  try {
    hasil = { diterima: await Promise.race([baca(), habis]) }
  } catch (e) {
    if (!(e instanceof Error)) throw new Error(`the reader threw a non-Error: ${String(e)}`)
    const sah =
      e instanceof GalatImpor ||
      (GALAT_PDFJS.has(e.name) && e.message !== '') ||
      (e.constructor === Error && pesanSendiri.some((p) => p.test(e.message)))
    if (!sah) throw new Error(`the reader failed with ${e.name}: ${e.message}`, { cause: e })
    hasil = { ditolak: e }
  } finally {
    clearTimeout(jam)
  }
  // A read that blocks the thread is not cut short by the timer; it is caught here.
  const lama = performance.now() - mulai
  if (lama > BATAS_WAKTU_MS) throw new Error(`the read took ${lama.toFixed(0)} ms`)
  return hasil
}

// ─── Spoiling what a file draws ──────────────────────────────────────────────────────

export interface Kotak {
  readonly x0: number
  readonly y0: number
  readonly x1: number
  readonly y1: number
}

export interface Teks {
  readonly teks: string
  readonly x: number
  readonly y: number
}

/** One page as drawn: its box paths in drawing order and its texts. */
export interface HalamanGambar {
  readonly kotak: readonly Kotak[]
  readonly teks: readonly Teks[]
}

/** Indices are taken modulo what is there when the change is applied. */
export type UbahIsi =
  | { readonly jenis: 'gantiTeks'; readonly h: number; readonly i: number; readonly teks: string }
  | { readonly jenis: 'buangTeks' | 'gandaTeks' | 'geserTeks'; readonly h: number; readonly i: number; readonly dx: number; readonly dy: number }
  | { readonly jenis: 'tukarTeks'; readonly h: number; readonly i: number; readonly j: number }
  /** A printed figure ("1.250.000", "Rp 750", ": 0") changed by `selisih`, its form kept. */
  | { readonly jenis: 'ubahAngka'; readonly h: number; readonly i: number; readonly selisih: number }
  /** Two figures of one printed line changed alike, as a row edited by hand keeps its own sum. */
  | { readonly jenis: 'ubahSepasang'; readonly h: number; readonly i: number; readonly j: number; readonly selisih: number }
  | { readonly jenis: 'buangKotak' | 'gandaKotak' | 'geserKotak' | 'lebarKotak'; readonly h: number; readonly i: number; readonly dx: number; readonly dy: number }
  | { readonly jenis: 'buangHalaman' | 'gandaHalaman'; readonly h: number }
  | { readonly jenis: 'tukarHalaman'; readonly h: number; readonly j: number }

const HURUF = 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,:;-()/%'

/** Texts a hostile or damaged file might show: figures near and past the limits, labels in the wrong place, noise. */
export const arbTeksAsing: fc.Arbitrary<string> = fc.oneof(
  fc.bigInt({ min: 0n, max: 10n ** 20n }).map((n) => n.toString().replace(/\B(?=(\d{3})+(?!\d))/g, '.')),
  fc.nat({ max: 10_000_000 }).map((n) => n.toLocaleString('id-ID')),
  fc.constantFrom(
    '9.007.199.254.740.991', '9.007.199.254.740.992', 'Rp 9.007.199.254.740.993', '-1.000', '1.000,00', '0',
    'Jumlah', 'Halaman 1 dari 1', 'Halaman 2 dari 1', '1.', '99.', '02.', 'BPU01', 'BBU01', 'Tarik Tunai',
    'Pergeseran Uang di Bank', 'Terima PPN 11% Kertas', 'Setor PPh 23 2% Jasa', 'Bunga Bank', '31-02-2026',
    '01-01-2026', 'TANGGAL', 'Volume', 'Tarif', 'Rekening', 'Program', 'B. BELANJA', 'A. PENERIMAAN', ':', 'x',
  ),
  fc.array(fc.constantFrom(...HURUF), { minLength: 1, maxLength: 30 }).map((c) => c.join('')),
)

const POLA_ANGKA = /^(:?\s*(?:Rp\.?\s*)?)(\d{1,3}(?:\.\d{3})*)$/

const geser = fc.integer({ min: -400, max: 400 }).map((n) => n / 2)

export function arbUbahIsi(denganKotak: boolean): fc.Arbitrary<UbahIsi> {
  const h = fc.nat(50)
  const i = fc.nat(5_000)
  // Most changes touch one text; a page-level change spoils the footers and says little more.
  const teks: fc.WeightedArbitrary<UbahIsi>[] = [
    { arbitrary: fc.record({ jenis: fc.constant('gantiTeks' as const), h, i, teks: arbTeksAsing }), weight: 4 },
    {
      arbitrary: fc.record({ jenis: fc.constantFrom('buangTeks' as const, 'gandaTeks' as const, 'geserTeks' as const), h, i, dx: geser, dy: geser }),
      weight: 4,
    },
    {
      arbitrary: fc.record({ jenis: fc.constant('ubahSepasang' as const), h, i, j: i, selisih: fc.integer({ min: -1_000_000, max: 1_000_000 }) }),
      weight: 3,
    },
    { arbitrary: fc.record({ jenis: fc.constant('tukarTeks' as const), h, i, j: i }), weight: 2 },
    {
      arbitrary: fc.record({
        jenis: fc.constant('ubahAngka' as const),
        h,
        i,
        selisih: fc.oneof(fc.constantFrom(-1, 1, -1_000, 1_000), fc.integer({ min: -10_000_000, max: 10_000_000 })),
      }),
      weight: 4,
    },
    { arbitrary: fc.record({ jenis: fc.constantFrom('buangHalaman' as const, 'gandaHalaman' as const), h }), weight: 1 },
    { arbitrary: fc.record({ jenis: fc.constant('tukarHalaman' as const), h, j: h }), weight: 1 },
  ]
  const kotak = fc.record({
    jenis: fc.constantFrom('buangKotak' as const, 'gandaKotak' as const, 'geserKotak' as const, 'lebarKotak' as const),
    h,
    i,
    dx: geser,
    dy: geser,
  })
  return fc.oneof(...teks, ...(denganKotak ? [{ arbitrary: kotak, weight: 3 }] : []))
}

/** The pages with the changes made, in order; a change finding nothing to change does nothing. */
export function terapkanUbahIsi(halaman: readonly HalamanGambar[], ubah: readonly UbahIsi[]): HalamanGambar[] {
  let hasil = halaman.map((p) => ({ kotak: [...p.kotak], teks: [...p.teks] }))
  for (const u of ubah) {
    if (hasil.length === 0) break
    const h = u.h % hasil.length
    const p = hasil[h]!
    switch (u.jenis) {
      case 'buangHalaman':
        if (hasil.length > 1) hasil = hasil.filter((_, k) => k !== h)
        break
      case 'gandaHalaman':
        hasil.splice(h, 0, { kotak: [...p.kotak], teks: [...p.teks] })
        break
      case 'tukarHalaman': {
        const j = u.j % hasil.length
        ;[hasil[h], hasil[j]] = [hasil[j]!, p]
        break
      }
      case 'ubahAngka':
      case 'ubahSepasang': {
        const angka = p.teks.flatMap((t, k) => (POLA_ANGKA.test(t.teks) ? [k] : []))
        if (angka.length === 0) break
        const k = angka[u.i % angka.length]!
        const ubahSatu = (di: number) => {
          const t = p.teks[di]!
          const [, awalan, isi] = POLA_ANGKA.exec(t.teks)!
          const baru = Math.max(0, Number(isi!.replace(/\./g, '')) + u.selisih)
          p.teks[di] = { ...t, teks: `${awalan}${String(baru).replace(/\B(?=(\d{3})+(?!\d))/g, '.')}` }
        }
        if (u.jenis === 'ubahSepasang') {
          const y = p.teks[k]!.y
          const sebaris = angka.filter((a) => a !== k && Math.abs(p.teks[a]!.y - y) <= 2)
          if (sebaris.length === 0) break
          ubahSatu(sebaris[u.j % sebaris.length]!)
        }
        ubahSatu(k)
        break
      }
      case 'gantiTeks':
      case 'buangTeks':
      case 'gandaTeks':
      case 'geserTeks':
      case 'tukarTeks': {
        if (p.teks.length === 0) break
        const i = u.i % p.teks.length
        const t = p.teks[i]!
        if (u.jenis === 'gantiTeks') p.teks[i] = { ...t, teks: u.teks }
        else if (u.jenis === 'buangTeks') p.teks.splice(i, 1)
        else if (u.jenis === 'gandaTeks') p.teks.push({ ...t, x: t.x + u.dx, y: t.y + u.dy })
        else if (u.jenis === 'geserTeks') p.teks[i] = { ...t, x: t.x + u.dx, y: t.y + u.dy }
        else if (u.jenis === 'tukarTeks') {
          const j = u.j % p.teks.length
          p.teks[i] = { ...t, teks: p.teks[j]!.teks }
          p.teks[j] = { ...p.teks[j]!, teks: t.teks }
        }
        break
      }
      default: {
        if (p.kotak.length === 0) break
        const i = u.i % p.kotak.length
        const k = p.kotak[i]!
        if (u.jenis === 'buangKotak') p.kotak.splice(i, 1)
        else if (u.jenis === 'gandaKotak') p.kotak.push({ x0: k.x0 + u.dx, y0: k.y0 + u.dy, x1: k.x1 + u.dx, y1: k.y1 + u.dy })
        else if (u.jenis === 'geserKotak') p.kotak[i] = { x0: k.x0 + u.dx, y0: k.y0 + u.dy, x1: k.x1 + u.dx, y1: k.y1 + u.dy }
        else p.kotak[i] = { ...k, x1: k.x1 + u.dx, y1: k.y1 + u.dy }
      }
    }
  }
  return hasil
}

/**
 * Draws the pages again: every box as a stroked path, then every text in Helvetica at its
 * baseline. Texts the font cannot encode are drawn as "?" so that the file still exists.
 */
export async function gambarUlang(halaman: readonly HalamanGambar[], ukuran: number): Promise<Uint8Array> {
  const doc = await PDFDocument.create()
  doc.setCreationDate(new Date(Date.UTC(2026, 0, 2)))
  doc.setModificationDate(new Date(Date.UTC(2026, 0, 2)))
  const font = await doc.embedFont(StandardFonts.Helvetica)
  for (const p of halaman) {
    const page = doc.addPage([842, 595])
    const op: PDFOperator[] = [setLineWidth(0.5)]
    for (const k of p.kotak) op.push(rectangle(k.x0, k.y0, k.x1 - k.x0, k.y1 - k.y0), stroke())
    page.pushOperators(...op)
    for (const t of p.teks) {
      if (t.teks === '') continue
      page.drawText(t.teks.replace(/[^\x20-\x7e]/g, '?'), { x: t.x, y: t.y, size: ukuran, font })
    }
  }
  return doc.save({ useObjectStreams: false })
}

// ─── Spoiling the bytes ──────────────────────────────────────────────────────────────

/** Positions are fractions of the file (or of its streams' count), applied in order. */
export type UbahByte =
  | { readonly jenis: 'potong'; readonly di: number }
  | { readonly jenis: 'balik'; readonly di: number; readonly xor: number }
  | { readonly jenis: 'salin'; readonly dari: number; readonly ke: number; readonly panjang: number; readonly buang: number }
  | { readonly jenis: 'aliranAsing'; readonly aliran: number; readonly asing: number }
  | { readonly jenis: 'xref'; readonly cara: 'startxref' | 'tanpaKata' | 'offset' | 'tanpaTrailer'; readonly nilai: number }

// Uniform over the file: fast-check's doubles lean towards the ends of their range.
const pecahan = fc.integer({ min: 0, max: 999_999 }).map((n) => n / 1_000_000)

export const arbUbahByte: fc.Arbitrary<UbahByte> = fc.oneof(
  fc.record({ jenis: fc.constant('potong' as const), di: pecahan }),
  fc.record({ jenis: fc.constant('balik' as const), di: pecahan, xor: fc.integer({ min: 1, max: 255 }) }),
  fc.record({ jenis: fc.constant('salin' as const), dari: pecahan, ke: pecahan, panjang: fc.integer({ min: 1, max: 4_000 }), buang: fc.nat(4_000) }),
  fc.record({ jenis: fc.constant('aliranAsing' as const), aliran: pecahan, asing: pecahan }),
  fc.record({
    jenis: fc.constant('xref' as const),
    cara: fc.constantFrom('startxref' as const, 'tanpaKata' as const, 'offset' as const, 'tanpaTrailer' as const),
    nilai: fc.nat(1_000_000),
  }),
)

const latin = (b: Uint8Array) => Buffer.from(b).toString('latin1')
const dariLatin = (s: string) => new Uint8Array(Buffer.from(s, 'latin1'))

function sambung(...bagian: Uint8Array[]): Uint8Array {
  const hasil = new Uint8Array(bagian.reduce((n, x) => n + x.length, 0))
  let di = 0
  for (const x of bagian) {
    hasil.set(x, di)
    di += x.length
  }
  return hasil
}

/** The byte ranges of every stream's data, between "stream" and "endstream". */
function rentangAliran(b: Uint8Array): [number, number][] {
  const s = latin(b)
  const hasil: [number, number][] = []
  const pola = /stream\r?\n/g
  for (let m = pola.exec(s); m; m = pola.exec(s)) {
    if (s.slice(m.index - 3, m.index) === 'end') continue
    const akhir = s.indexOf('endstream', pola.lastIndex)
    if (akhir < 0) break
    hasil.push([pola.lastIndex, akhir])
    pola.lastIndex = akhir + 9
  }
  return hasil
}

/** The bytes with the changes made; `asing` lends its streams to 'aliranAsing'. */
export function terapkanUbahByte(bytes: Uint8Array, ubah: readonly UbahByte[], asing: Uint8Array): Uint8Array {
  let b = bytes
  for (const u of ubah) {
    if (b.length === 0) break
    const pos = (f: number) => Math.min(b.length - 1, Math.floor(f * b.length))
    switch (u.jenis) {
      case 'potong':
        b = b.slice(0, pos(u.di))
        break
      case 'balik':
        b = b.slice()
        b[pos(u.di)]! ^= u.xor
        break
      case 'salin': {
        const dari = pos(u.dari)
        const potongan = b.slice(dari, dari + u.panjang)
        const ke = pos(u.ke)
        b = sambung(b.subarray(0, ke), potongan, b.subarray(Math.min(b.length, ke + u.buang)))
        break
      }
      case 'aliranAsing': {
        const milik = rentangAliran(b)
        const lain = rentangAliran(asing)
        if (milik.length === 0 || lain.length === 0) break
        const [a0, a1] = milik[Math.floor(u.aliran * milik.length)]!
        const [l0, l1] = lain[Math.floor(u.asing * lain.length)]!
        b = sambung(b.subarray(0, a0), asing.subarray(l0, l1), b.subarray(a1))
        break
      }
      case 'xref': {
        const s = latin(b)
        if (u.cara === 'startxref') b = dariLatin(s.replace(/startxref\s+\d+/, `startxref\n${u.nilai}`))
        else if (u.cara === 'tanpaKata') b = dariLatin(s.replace(/\bxref\b/g, 'xrfe'))
        else if (u.cara === 'tanpaTrailer') b = dariLatin(s.replace(/trailer[\s\S]*?>>/, ''))
        else {
          // One entry of the table pointing somewhere else, its width kept.
          const entri = [...s.matchAll(/\d{10} \d{5} n/g)]
          if (entri.length === 0) break
          const di = entri[u.nilai % entri.length]!.index
          b = dariLatin(s.slice(0, di) + String(u.nilai).padStart(10, '0') + s.slice(di + 10))
        }
        break
      }
    }
  }
  return b
}

/** The same document with its streams stored uncompressed (qpdf), so that a flipped byte can hit a figure. */
export function tanpaKompresi(bytes: Uint8Array): Uint8Array {
  const folder = mkdtempSync(join(tmpdir(), 'lumbira-sifat-'))
  try {
    writeFileSync(join(folder, 'a.pdf'), bytes)
    execFileSync('qpdf', ['--stream-data=uncompress', '--object-streams=disable', '--', join(folder, 'a.pdf'), join(folder, 'b.pdf')])
    return new Uint8Array(readFileSync(join(folder, 'b.pdf')))
  } finally {
    rmSync(folder, { recursive: true, force: true })
  }
}
