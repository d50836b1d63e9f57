// pdf.js for Vitest under Node: the same legacy build the app ships, with its worker
// code run in-process (pdf.js looks for `globalThis.pdfjsWorker` before it starts one).
import type { PdfJs } from '../pdfjs'

export async function muatPdfJsNode(): Promise<PdfJs> {
  const g = globalThis as { pdfjsWorker?: unknown }
  // @ts-expect-error: the worker bundle ships without type declarations
  g.pdfjsWorker ??= await import('pdfjs-dist/legacy/build/pdf.worker.mjs')
  return import('pdfjs-dist/legacy/build/pdf.mjs')
}
