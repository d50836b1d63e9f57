// Printed documents as paper: an HTML document laid out by Chromium's print engine into a
// PDF (the page size comes from the document's own @page rules), its text per page read back
// with pdftotext and its pages turned into PNG with pdftoppm. Also the hostile-text check
// that every template must pass: text from the database is printed, never run.
import { execFile } from 'node:child_process'
import { mkdir, writeFile } from 'node:fs/promises'
import { join } from 'node:path'
import { promisify } from 'node:util'
import type { Browser, Page } from 'playwright-core'
import { AKAR, FOLDER_TANGKAPAN, tungguTenang } from './bantuan'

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

/**
 * Texts a name, a description or a setting may hold, each of which breaks a template that
 * pastes text into markup or lets it set the width of a cell: an image whose error handler
 * reports back, the end tags of the table around the text, entities and quotes that end an
 * attribute, a script and a style sheet, a word of 300 letters and a long Indonesian name.
 * `diracun` is defined by `periksaBundel`: any call means text ran as script.
 */
export const TEKS_BERBAHAYA = {
  gambar: `<img src=x onerror=diracun('img')>`,
  tabel: 'Akhir</td></tr></tbody></table></section><b>lepas</b>',
  entitas: 'Toko A & B &amp; &lt;b&gt; &#60;i&#62; &copy',
  kutip: `"Kutip" 'tunggal' " onmouseover="diracun('kutip2')" x=' onfocus='diracun('kutip1')' autofocus`,
  skrip: `<script>diracun('script')</script><style>*{display:none}</style>`,
  kataPanjang: 'Pertanggungjawaban'.repeat(17).slice(0, 300),
  namaPanjang: 'Prof. Dr. Ir. Raden Mas Muhammad Abdurrahman Kusumawardhana Wicaksono Hadiningrat Sastrodiharjo, S.Pd., M.Pd., M.Si.',
} as const

/** The plain text that stands in for the hostile one in the documents they are compared with. */
export const TEKS_POLOS = 'Teks Biasa Uji'

/**
 * Keys whose texts steer the layout instead of being printed as they are (dates, kinds,
 * paper), and the column labels the report builders word themselves: they keep their
 * values so the document still renders the hostile names.
 */
const KUNCI_TETAP = new Set(['jenis', 'arah', 'kas', 'asal', 'status', 'kertas', 'jenisPajak'])
/** Dates and months. */
const POLA_TANGGAL = /^\d{4}-\d{2}(-\d{2}|$)/
/** Account and activity codes, NIP, NPSN: only digits and dots get past the forms that save them. */
const POLA_KODE = /^\d+(\.\d+)*\.?$/
/** Free texts that only look like codes in the fixtures. */
const KUNCI_BEBAS = new Set(['kodeBarang', 'noRekening', 'kodeSurat'])

/** A deep copy with every free text replaced by `teks`; an empty text stays empty. */
export function racuni<T>(nilai: T, teks: string, kunci = ''): T {
  if (kunci.startsWith('label')) return nilai
  if (typeof nilai === 'string') {
    const tetap = nilai === '' || KUNCI_TETAP.has(kunci) || POLA_TANGGAL.test(nilai) || (POLA_KODE.test(nilai) && !KUNCI_BEBAS.has(kunci))
    return (tetap ? nilai : teks) as T
  }
  if (Array.isArray(nilai)) return nilai.map((v) => racuni(v, teks, kunci)) as T
  if (nilai instanceof Map) return new Map([...nilai].map(([k, v]) => [k, racuni(v, teks, kunci)])) as T
  if (nilai && typeof nilai === 'object') {
    return Object.fromEntries(Object.entries(nilai).map(([k, v]) => [k, racuni(v, teks, k)])) as T
  }
  return nilai
}

export interface BagianBerbahaya {
  /**
   * Tag names with their counts, in one line: equal to those of the same section with plain
   * text. The spans the escaping sets overlong runs in do not count.
   */
  readonly tag: string
  /** How often `teks` shows in the section's text, case and blanks aside. */
  readonly kemunculan: number
  /** Boxes and runs of text whose right edge passes the printable width of the page, and text set below 6 pt. */
  readonly lewatLebar: string[]
  /** How many pages the section takes in the printed PDF. */
  readonly halaman: number
}

export interface TemuanBerbahaya {
  /** Calls of `diracun` and dialogs: script that ran. */
  readonly skrip: string[]
  /** Attributes whose name starts with "on", anywhere in the document. */
  readonly atributOn: string[]
  /** What reaches past the widest printable page, which would make the print engine shrink every page. */
  readonly lewatDokumen: string[]
  /** Tag names with their counts over the whole document, head included. */
  readonly tagDokumen: string
  /** Per section, in bundle order. */
  readonly bagian: BagianBerbahaya[]
  /** The PDF's text, lower case without blanks. */
  readonly teksPdf: string
  readonly berkas: string
}

/** Records each call of `diracun` for the test to read. */
const SKRIP_DIRACUN = 'window.diracunUji = []; function diracun(asal) { window.diracunUji.push(String(asal)) }'
const TANDA_BAGIAN = (i: number) => `§${i}§`
const lebarCetak = (kertas: 'A4' | 'F4', landscape: boolean) => {
  const [w, h] = kertas === 'A4' ? [210, 297] : [215, 330]
  // The paper less the @page margins of the print style sheet.
  return landscape ? h - 27 : w - 35
}
const rapat = (t: string) => t.toLowerCase().replace(/\s+/g, '')

/**
 * Loads a bundle of documents the way the print engine lays it out and reports, per
 * section, what the texts did: the scripts they ran, the elements they made, where they
 * show, what they pushed past the printable width, and how many pages the section prints
 * on. Each section is marked with an invisible number so its pages can be found in the PDF.
 */
export async function periksaBundel(peramban: Browser, html: string, teks: string, kertas: 'A4' | 'F4', nama: string): Promise<TemuanBerbahaya> {
  let n = 0
  const bertanda = html.replace('<head>', `<head><script>${SKRIP_DIRACUN}</script>`).replace(/<section class="doc[^"]*">/g, (m) => `${m}<div class="tanda-uji" style="height:0;font-size:1pt;line-height:1pt;color:#fff">${TANDA_BAGIAN(n++)}</div>`)
  const halaman = await peramban.newPage({ viewport: { width: 1400, height: 1000 } })
  const skrip: string[] = []
  halaman.on('dialog', (d) => {
    skrip.push(`dialog ${d.message()}`)
    void d.dismiss()
  })
  try {
    await halaman.setContent(bertanda, { waitUntil: 'load' })
    await halaman.evaluate(() => document.fonts.ready)
    // Error handlers of images run after load: wait until every image has loaded or
    // failed, then for the task its handler runs in.
    await halaman.evaluate(() =>
      Promise.all(
        Array.from(document.images).map((g) =>
          g.complete ? null : new Promise((r) => ['load', 'error'].forEach((e) => g.addEventListener(e, r, { once: true }))),
        ),
      ).then(() => new Promise((r) => setTimeout(r))),
    )
    const pdf = await halaman.pdf({ preferCSSPageSize: true, printBackground: true })
    await mkdir(FOLDER_CETAK, { recursive: true })
    const berkas = join(FOLDER_CETAK, `${nama}.pdf`)
    await writeFile(berkas, pdf)

    await halaman.emulateMedia({ media: 'print' })
    // The widest page is the landscape one: anything past it makes the print engine shrink every page.
    await halaman.setViewportSize({ width: Math.ceil((lebarCetak(kertas, true) * 96) / 25.4), height: 1000 })
    await halaman.addStyleTag({ content: `.doc { width: ${lebarCetak(kertas, false)}mm !important } .doc.landscape { width: ${lebarCetak(kertas, true)}mm !important }` })
    const dom = await halaman.evaluate((teksDicari) => {
      const rapat = (t: string) => t.toLowerCase().replace(/\s+/g, '')
      const dicari = rapat(teksDicari)
      const atributOn = Array.from(document.querySelectorAll('*')).flatMap((el) =>
        Array.from(el.attributes).filter((a) => a.name.toLowerCase().startsWith('on')).map((a) => `${el.tagName.toLowerCase()}[${a.name}]`),
      )
      const jelaskan = (el: Element) => `${el.tagName.toLowerCase()}${el.className && typeof el.className === 'string' ? '.' + el.className.trim().replace(/\s+/g, '.') : ''}`
      const bagian = Array.from(document.querySelectorAll('section.doc')).map((sec) => {
        const hitung = new Map<string, number>()
        for (const el of Array.from(sec.querySelectorAll(':not(span.putus)'))) hitung.set(el.tagName.toLowerCase(), (hitung.get(el.tagName.toLowerCase()) ?? 0) + 1)
        const tag = [...hitung].sort(([a], [b]) => a.localeCompare(b)).map(([t, c]) => `${t}:${c}`).join(' ')
        const isi = rapat(sec.textContent ?? '')
        const kemunculan = dicari === '' ? 0 : isi.split(dicari).length - 1
        const batas = sec.getBoundingClientRect().right + 0.5
        const lewatLebar: string[] = []
        const jalan = document.createTreeWalker(sec, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT, {
          // The watermark is drawn across the page on purpose, and clipped to it.
          acceptNode: (node) =>
            node instanceof Element && (node.classList.contains('watermark') || node.classList.contains('tanda-uji')) ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT,
        })
        for (let node = jalan.nextNode(); node; node = jalan.nextNode()) {
          if (node instanceof Element) {
            const r = node.getBoundingClientRect()
            if (r.width > 0 && r.right > batas) lewatLebar.push(`${jelaskan(node)} +${Math.round(r.right - batas)}px`)
          } else if (node.textContent?.trim()) {
            const rentang = document.createRange()
            rentang.selectNodeContents(node)
            const kanan = Math.max(...Array.from(rentang.getClientRects()).map((r) => r.right))
            // Shrunk to fit is no fit: below 6 pt nobody reads it.
            const huruf = parseFloat(getComputedStyle(node.parentElement!).fontSize)
            if (huruf < 8) lewatLebar.unshift(`text in ${jelaskan(node.parentElement!)} at ${huruf.toFixed(1)}px: ${node.textContent.trim().slice(0, 40)}`)
            if (kanan > batas) lewatLebar.unshift(`text in ${jelaskan(node.parentElement!)} (${getComputedStyle(node.parentElement!).whiteSpace}) +${Math.round(kanan - batas)}px: ${node.textContent.trim().slice(0, 40)}`)
          }
        }
        return { tag, kemunculan, lewatLebar }
      })
      const semua = new Map<string, number>()
      for (const el of Array.from(document.querySelectorAll(':not(span.putus)'))) semua.set(el.tagName.toLowerCase(), (semua.get(el.tagName.toLowerCase()) ?? 0) + 1)
      const tagDokumen = [...semua].sort(([a], [b]) => a.localeCompare(b)).map(([t, c]) => `${t}:${c}`).join(' ')
      const panggilan = (window as unknown as { diracunUji: string[] }).diracunUji
      const lewatDokumen = Array.from(document.querySelectorAll('body *'))
        .map((el) => ({ el, kanan: el.getBoundingClientRect().right }))
        .filter(({ el, kanan }) => kanan > window.innerWidth + 0.5 && !el.closest('.watermark'))
        .slice(-3)
        .map(({ el, kanan }) => `${jelaskan(el)} +${Math.round(kanan - window.innerWidth)}px`)
      if (document.documentElement.scrollWidth > window.innerWidth) lewatDokumen.push(`document +${document.documentElement.scrollWidth - window.innerWidth}px`)
      return { atributOn, bagian, tagDokumen, panggilan, lewatDokumen }
    }, teks)
    skrip.push(...dom.panggilan)

    const { stdout } = await jalankan('pdftotext', ['-enc', 'UTF-8', berkas, '-'], { maxBuffer: 64 * 1024 * 1024 })
    const halamanPdf = stdout.split('\f')
    if (halamanPdf.at(-1) === '') halamanPdf.pop()
    const awal = dom.bagian.map((_, i) => halamanPdf.findIndex((t) => t.includes(TANDA_BAGIAN(i))))
    const bagian = dom.bagian.map((b, i) => ({ ...b, halaman: awal[i]! < 0 ? 0 : (i + 1 < awal.length ? awal[i + 1]! : halamanPdf.length) - awal[i]! }))
    return { skrip, atributOn: dom.atributOn, lewatDokumen: dom.lewatDokumen, tagDokumen: dom.tagDokumen, bagian, teksPdf: rapat(stdout), berkas }
  } finally {
    await halaman.close()
  }
}

/**
 * The HTML of the preview frame `selektor`, once the page has put a document into it and
 * the frame has shown it.
 */
export async function frameTerisi(h: Page, selektor: string): Promise<string> {
  await h.waitForFunction((s) => {
    const f = document.querySelector<HTMLIFrameElement>(s)
    const doc = f?.contentDocument
    return !!f?.srcdoc.includes('<section class="doc') && doc?.readyState === 'complete' && !!doc.querySelector('section.doc')
  }, selektor)
  return h.locator(selektor).evaluate((f: HTMLIFrameElement) => f.srcdoc)
}

// ─── The Cetak Laporan page ──────────────────────────────────────────────────────────

/** On the Cetak Laporan page, waits for the build that follows the last change: an error, or a preview with the print button usable. */
export async function pratinjauSiap(h: Page) {
  const siap = () =>
    !!document.querySelector('.area-pratinjau[aria-busy="false"]') &&
    (!!document.querySelector('.area-pratinjau .galat') || !!document.querySelector('.aksi-cetak button:not([disabled])'))
  // The preview is busy from a change until the build of that change lands, but a change
  // that first reads something starts its build only once that read is answered: the
  // build shown is the last one when the preview is still done after the page's reads
  // have gone quiet.
  for (;;) {
    await h.waitForFunction(siap, undefined, { timeout: 20_000 })
    await tungguTenang(h)
    if (await h.evaluate(siap)) break
  }
  const galat = h.locator('.area-pratinjau .galat')
  return (await galat.count()) > 0 ? await galat.innerText() : null
}
