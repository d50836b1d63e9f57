// pdf.js, loaded on the first file only. The library and its worker come from the app's
// own bundle (never from a CDN), and the build used is pdf.js's "legacy" one, which
// carries the few newest language features it relies on for older web views.
export type PdfJs = typeof import('pdfjs-dist/legacy/build/pdf.mjs')

let dimuat: Promise<PdfJs> | null = null

/** The pdf.js module with its worker address set; a failed load is tried again next time. */
export function muatPdfJs(): Promise<PdfJs> {
  dimuat ??= Promise.all([
    import('pdfjs-dist/legacy/build/pdf.mjs'),
    import('pdfjs-dist/legacy/build/pdf.worker.min.mjs?url'),
  ]).then(
    ([pdfjs, worker]) => {
      pdfjs.GlobalWorkerOptions.workerSrc = worker.default
      return pdfjs
    },
    (e: unknown) => {
      dimuat = null
      throw e
    },
  )
  return dimuat
}

/**
 * Opens a file the way every reader here does: from a copy of the bytes (pdf.js hands its
 * buffer to the worker, the copy keeps the caller's usable), with no font faces, system
 * fonts, XFA forms or eval, and only errors logged. The caller destroys the task.
 */
export function bukaPdf(pdfjs: PdfJs, bytes: Uint8Array) {
  return pdfjs.getDocument({
    data: bytes.slice(),
    disableFontFace: true,
    useSystemFonts: false,
    enableXfa: false,
    isEvalSupported: false,
    verbosity: pdfjs.VerbosityLevel.ERRORS,
  })
}
