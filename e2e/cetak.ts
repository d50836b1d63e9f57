// Printed documents as paper: an HTML document laid out by Chromium's print engine into a
// PDF (the page size comes from the document's own @page rules), its text per page read back
// with pdftotext and its pages turned into PNG with pdftoppm. Also the hostile-text check
// that every template must pass: text from the database is printed, never run.
import { execFile } from 'node:child_process'
import { mkdir, writeFile } from 'node:fs/promises'
import { join } from 'node:path'
import { promisify } from 'node:util'
import type { Browser } from 'playwright-core'
import { AKAR, FOLDER_TANGKAPAN } from './bantuan'

const jalankan = promisify(execFile)

export const FOLDER_CETAK = join(AKAR, 'build', 'cetak')

export interface HasilPdf {
  readonly berkas: string
  /** The text of each page, in layout order. */
  readonly halaman: string[]
}

/** Prints the document to build/cetak/{nama}.pdf the way the print dialog lays it out. */
export async function cetakPdf(peramban: Browser, html: string, nama: string): Promise<HasilPdf> {
  await mkdir(FOLDER_CETAK, { recursive: true })
  const halaman = await peramban.newPage()
  try {
    await halaman.setContent(html, { waitUntil: 'load' })
    await halaman.evaluate(() => document.fonts.ready)
    const pdf = await halaman.pdf({ preferCSSPageSize: true, printBackground: true })
    const berkas = join(FOLDER_CETAK, `${nama}.pdf`)
    await writeFile(berkas, pdf)
    const { stdout } = await jalankan('pdftotext', ['-layout', '-enc', 'UTF-8', berkas, '-'], { maxBuffer: 64 * 1024 * 1024 })
    const teks = stdout.split('\f')
    // pdftotext ends the last page with a form feed too.
    if (teks.at(-1) === '') teks.pop()
    return { berkas, halaman: teks }
  } finally {
    await halaman.close()
  }
}

/** The page size of every page of a PDF, in points. */
export async function ukuranHalaman(berkas: string): Promise<{ lebar: number; tinggi: number }[]> {
  const { stdout } = await jalankan('pdfinfo', ['-f', '1', '-l', '9999', berkas])
  return [...stdout.matchAll(/Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts/g)].map((m) => ({ lebar: Number(m[1]), tinggi: Number(m[2]) }))
}

/** Turns one page of the PDF into build/screenshots/{nama}.png, to be looked at. */
export async function gambarHalaman(berkas: string, nama: string, halaman = 1): Promise<string> {
  await mkdir(FOLDER_TANGKAPAN, { recursive: true })
  const awalan = join(FOLDER_TANGKAPAN, nama)
  await jalankan('pdftoppm', ['-png', '-r', '80', '-singlefile', '-f', String(halaman), '-l', String(halaman), berkas, awalan])
  return `${awalan}.png`
}

/** Millimetres as points (1 pt = 1/72 in). */
export const mmKePt = (mm: number) => (mm / 25.4) * 72

// ─── Hostile text ────────────────────────────────────────────────────────────────────

/** Markup, an event handler and every character that has to be escaped in HTML. */
export const TEKS_BERBAHAYA = `<img src=x onerror=alert(1)>&"'`

/**
 * Keys whose texts steer the layout instead of being printed as they are (dates, kinds,
 * paper): they keep their values so the document still renders the hostile names.
 */
const KUNCI_TETAP = new Set(['jenis', 'arah', 'kas', 'asal', 'status', 'kertas', 'jenisPajak'])
const POLA_TANGGAL = /^\d{4}-\d{2}-\d{2}/

/** A deep copy with every free text replaced by the hostile text. */
export function racuni<T>(nilai: T, kunci = ''): T {
  if (typeof nilai === 'string') {
    return (KUNCI_TETAP.has(kunci) || POLA_TANGGAL.test(nilai) ? nilai : TEKS_BERBAHAYA) as T
  }
  if (Array.isArray(nilai)) return nilai.map((v) => racuni(v, kunci)) as T
  if (nilai && typeof nilai === 'object') {
    return Object.fromEntries(Object.entries(nilai).map(([k, v]) => [k, racuni(v, k)])) as T
  }
  return nilai
}

export interface TemuanBerbahaya {
  /** Elements the hostile text would have created (img with src x, script). */
  readonly elemenSusupan: number
  /** Attributes whose name starts with "on", anywhere in the document. */
  readonly atributOn: string[]
  /** Dialogs opened by script while the document loaded. */
  readonly dialog: string[]
  /** How often the hostile text shows as plain text. */
  readonly kemunculanTeks: number
}

/**
 * Loads a document whose texts were all replaced by TEKS_BERBAHAYA (see `racuni`) and
 * reports what it made of them. A sound template shows the text and creates nothing:
 * elemenSusupan 0, atributOn [], dialog [] and kemunculanTeks > 0.
 */
export async function periksaTeksBerbahaya(peramban: Browser, html: string): Promise<TemuanBerbahaya> {
  const halaman = await peramban.newPage()
  const dialog: string[] = []
  halaman.on('dialog', (d) => {
    dialog.push(d.message())
    void d.dismiss()
  })
  try {
    await halaman.setContent(html, { waitUntil: 'load' })
    await halaman.waitForTimeout(100)
    return {
      ...(await halaman.evaluate((racun) => {
        const elemen = Array.from(document.querySelectorAll('*'))
        const atributOn = elemen.flatMap((el) =>
          Array.from(el.attributes).filter((a) => a.name.toLowerCase().startsWith('on')).map((a) => `${el.tagName.toLowerCase()}[${a.name}]`),
        )
        const elemenSusupan =
          document.querySelectorAll('script').length +
          Array.from(document.querySelectorAll('img')).filter((img) => /^x$/i.test(img.getAttribute('src') ?? '')).length
        const kemunculanTeks = document.body.textContent!.split(racun).length - 1
        return { atributOn, elemenSusupan, kemunculanTeks }
      }, TEKS_BERBAHAYA)),
      dialog,
    }
  } finally {
    await halaman.close()
  }
}
