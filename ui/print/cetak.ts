// Printing and previewing an HTML document. Both frames are sandboxed without scripts:
// the documents carry names, descriptions and addresses from the database, and none of
// that text may ever run as script in the app's origin. The print frame also allows
// modals, because that is what lets the parent call the frame's print().
//
// A print, step by step:
//   frame created, hidden ── no document/window ──▶ reject "Gagal membuat frame cetak"
//   document written ──▶ every image complete (load or error) ──▶ focus
//   300 ms, and the shell told the paper (answered or refused) ──▶ print() (the web
//   view's print dialog; it reports no outcome)
//   afterprint of the frame, or 1000 ms after print() returned ──▶ frame removed, resolve
// Any exception on the way (writing, print()) removes the frame and rejects, so a
// print button never stays busy.

import { aturKertasCetak } from '../api/cetak'
import { ukuranKertas, type Kertas } from './gaya'

export const PESAN_FRAME_GAGAL = 'Gagal membuat frame cetak'
export const GAYA_FRAME_CETAK = 'position:fixed;right:0;bottom:0;width:0;height:0;border:0;visibility:hidden'
export const SANDBOX_CETAK = 'allow-same-origin allow-modals'
export const SANDBOX_PRATINJAU = 'allow-same-origin'
export const JEDA_SEBELUM_CETAK_MS = 300
export const JEDA_SETELAH_CETAK_MS = 1000
export const JEDA_CEK_GAMBAR_MS = 50

/**
 * Resolves once every image of the document is complete, broken ones included. Each image
 * counts on its load or error event; WebKit runs no listener inside a frame without
 * scripts, though, so completeness is also looked at every 50 ms from this side.
 */
function tungguGambar(doc: Document): Promise<void> {
  const sisa = new Set(Array.from(doc.images).filter((img) => !img.complete))
  if (sisa.size === 0) return Promise.resolve()
  return new Promise<void>((selesai) => {
    const cek = () => {
      for (const img of sisa) if (img.complete) sisa.delete(img)
      if (sisa.size > 0) return
      clearInterval(periksa)
      selesai()
    }
    for (const img of sisa) {
      const tiba = () => {
        sisa.delete(img)
        cek()
      }
      img.addEventListener('load', tiba, { once: true })
      img.addEventListener('error', tiba, { once: true })
    }
    const periksa = setInterval(cek, JEDA_CEK_GAMBAR_MS)
  })
}

export interface KertasDokumen {
  readonly kertas: Kertas
  readonly mendatar: boolean
  /** Top, right, bottom, left, in millimetres; none when the rule gives no margin in mm. */
  readonly tepi?: readonly [number, number, number, number]
}

// The body of the document's unnamed @page rule, and of the named page its landscape
// sections use, each up to its first brace.
const ATURAN_HALAMAN = /@page\s*\{([^}]*)/
const ATURAN_MENDATAR = /@page\s+landscape\s*\{([^}]*)/
const UKURAN_HALAMAN = /\bsize\s*:\s*([\d.]+)mm\s+([\d.]+)mm/
const TEPI_HALAMAN = /\bmargin\s*:\s*([^;{}]+)/

/** A CSS margin shorthand in millimetres ("12mm 15mm", "0"), as top, right, bottom, left. */
function tepiDari(teks: string): KertasDokumen['tepi'] {
  const mm = teks
    .trim()
    .split(/\s+/)
    .map((b) => /^([\d.]+)mm$/.exec(b)?.[1] ?? (b === '0' ? '0' : undefined))
  if (mm.length < 1 || mm.length > 4 || mm.some((v) => v === undefined || !Number.isFinite(Number(v)))) return undefined
  const [a, k = a, b = a, l = k] = mm.map(Number) as [number, number?, number?, number?]
  return [a, k, b, l] as [number, number, number, number]
}

/**
 * The page the document's first page is laid out on: F4 when its @page size is F4 either
 * way round, A4 otherwise; turned when that size is wider than tall or when the first
 * section is a landscape one (then with the margins of its named page); the rule's margins.
 */
export function kertasDokumen(html: string, doc: Document): KertasDokumen {
  const aturan = ATURAN_HALAMAN.exec(html)?.[1] ?? ''
  const m = UKURAN_HALAMAN.exec(aturan)
  const w = m ? Number(m[1]) : 0
  const h = m ? Number(m[2]) : 0
  const f4 = ukuranKertas.F4
  const kertas: Kertas = Math.min(w, h) === f4.lebar && Math.max(w, h) === f4.tinggi ? 'F4' : 'A4'
  const bagianMendatar = doc.querySelector('.doc')?.classList.contains('landscape') === true
  const mendatar = w > h || bagianMendatar
  const aturanTepi = (bagianMendatar ? ATURAN_MENDATAR.exec(html)?.[1] : undefined) ?? aturan
  const margin = TEPI_HALAMAN.exec(aturanTepi)?.[1]
  const tepi = margin === undefined ? undefined : tepiDari(margin)
  return tepi ? { kertas, mendatar, tepi } : { kertas, mendatar }
}

/**
 * Tells the desktop shell the paper and margins of the next print, because its web view
 * prints on the page it is given and ignores the document's @page size and margins. Outside the desktop the call is
 * refused, and a refusal never stops the print.
 */
function beritahuKertas(k: KertasDokumen): Promise<void> {
  return aturKertasCetak(k).then(
    () => undefined,
    () => undefined,
  )
}

export function cetakHtml(html: string): Promise<void> {
  return new Promise<void>((resolve, reject) => {
    const frame = document.createElement('iframe')
    frame.setAttribute('sandbox', SANDBOX_CETAK)
    frame.setAttribute('style', GAYA_FRAME_CETAK)
    frame.setAttribute('aria-hidden', 'true')
    frame.tabIndex = -1
    document.body.appendChild(frame)

    let selesai = false
    let cadangan: ReturnType<typeof setTimeout> | undefined
    const akhiri = (galat?: unknown) => {
      if (selesai) return
      selesai = true
      if (cadangan !== undefined) clearTimeout(cadangan)
      frame.remove()
      if (galat === undefined) resolve()
      else reject(galat instanceof Error ? galat : new Error(String(galat)))
    }
    const jaga =
      (langkah: () => void) =>
      (): void => {
        try {
          langkah()
        } catch (e) {
          akhiri(e)
        }
      }

    jaga(() => {
      const doc = frame.contentDocument
      const win = frame.contentWindow
      if (!doc || !win) throw new Error(PESAN_FRAME_GAGAL)
      doc.open()
      doc.write(html)
      doc.close()
      const kertasSiap = beritahuKertas(kertasDokumen(html, doc))
      tungguGambar(doc).then(
        jaga(() => {
          // Removing the frame while print() is still on its stack is left to a later
          // turn. In WebKit the listener never runs (no scripts in the frame), and the
          // timer alone removes the frame.
          win.addEventListener('afterprint', () => setTimeout(() => akhiri(), 0), { once: true })
          win.focus()
          setTimeout(() => {
            void kertasSiap.then(
              jaga(() => {
                win.print()
                if (!selesai) cadangan = setTimeout(() => akhiri(), JEDA_SETELAH_CETAK_MS)
              }),
            )
          }, JEDA_SEBELUM_CETAK_MS)
        }),
        (e: unknown) => akhiri(e),
      )
    })()
  })
}

interface FrameDipantau {
  pengamat: ResizeObserver
}
const pengamatFrame = new WeakMap<HTMLIFrameElement, FrameDipantau>()

/** Zooms the frame's document down to the frame's width when it is wider; never up. */
export function sesuaikanLebar(frame: HTMLIFrameElement): void {
  const akar = frame.contentDocument?.documentElement
  if (!akar) return
  akar.style.removeProperty('zoom')
  if (akar.scrollWidth > akar.clientWidth && akar.scrollWidth > 0) {
    akar.style.setProperty('zoom', String(akar.clientWidth / akar.scrollWidth))
  }
}

/** Shows the document in the page's preview frame, fitted to its width on every resize. */
export function pratinjauHtml(frame: HTMLIFrameElement, html: string): void {
  pengamatFrame.get(frame)?.pengamat.disconnect()
  pengamatFrame.delete(frame)
  frame.setAttribute('sandbox', SANDBOX_PRATINJAU)
  frame.onload = () => {
    sesuaikanLebar(frame)
    if (typeof ResizeObserver === 'undefined') return
    pengamatFrame.get(frame)?.pengamat.disconnect()
    const pengamat = new ResizeObserver(() => sesuaikanLebar(frame))
    pengamat.observe(frame)
    pengamatFrame.set(frame, { pengamat })
  }
  frame.srcdoc = html
}
