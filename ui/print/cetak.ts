// Printing and previewing an HTML document. In the desktop window the shell prints: it
// gets the document's HTML (values already escaped, exactly what a print frame would
// get), lays it out with Chromium's paged-media engine (the engine the tests print with)
// and prints that PDF through the system's print dialog, each page on its own paper.
// WebKitGTK's own print is never used: it drops the documents' page rules. Elsewhere (the
// browser tests, a plain browser) a hidden frame's print() prints in the browser itself.
// Both frames are sandboxed without scripts: the documents carry names, descriptions and
// addresses from the database, and none of that text may ever run as script in the app's
// origin. The print frame also allows modals, because that is what lets the parent call
// the frame's print().
//
// A print in a frame, step by step:
//   frame created, hidden ── no document/window ──▶ reject "Gagal membuat frame cetak"
//   document written ──▶ every image complete (load or error) ──▶ focus
//   300 ms ──▶ print() (the browser's print dialog; it reports no outcome)
//   afterprint of the frame, or 1000 ms after print() returned ──▶ frame removed, resolve
// Any exception on the way (writing, print()) removes the frame and rejects, so a
// print button never stays busy.

import { cetakDiJendela, dicetakJendela } from '../api/cetak'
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

// The size of the document's unnamed @page rule, up to its first brace.
const ATURAN_HALAMAN = /@page\s*\{([^}]*)/
const UKURAN_HALAMAN = /\bsize\s*:\s*([\d.]+)mm\s+([\d.]+)mm/

/** The paper the print dialog offers for a document: F4 when its @page size is F4 either way round, A4 otherwise. */
export function kertasDokumen(html: string): Kertas {
  const m = UKURAN_HALAMAN.exec(ATURAN_HALAMAN.exec(html)?.[1] ?? '')
  const w = m ? Number(m[1]) : 0
  const h = m ? Number(m[2]) : 0
  const f4 = ukuranKertas.F4
  return Math.min(w, h) === f4.lebar && Math.max(w, h) === f4.tinggi ? 'F4' : 'A4'
}

/**
 * Prints the document. Resolves true once it went to the printer, false when the
 * treasurer closed the desktop print dialog without printing; a browser's print() tells
 * neither, and counts as printed.
 */
export function cetakHtml(html: string): Promise<boolean> {
  if (dicetakJendela()) return cetakDiJendela(html, kertasDokumen(html)).then((h) => h.dicetak)
  return cetakDiFrame(html).then(() => true)
}

function cetakDiFrame(html: string): Promise<void> {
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
      tungguGambar(doc).then(
        jaga(() => {
          // Removing the frame while print() is still on its stack is left to a later
          // turn. In WebKit the listener never runs (no scripts in the frame), and the
          // timer alone removes the frame.
          win.addEventListener('afterprint', () => setTimeout(() => akhiri(), 0), { once: true })
          win.focus()
          setTimeout(
            jaga(() => {
              win.print()
              if (!selesai) cadangan = setTimeout(() => akhiri(), JEDA_SETELAH_CETAK_MS)
            }),
            JEDA_SEBELUM_CETAK_MS,
          )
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
