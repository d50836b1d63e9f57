// The bundled fonts, made ready before the first screen is laid out.

/** The longest the splash waits for the bundled fonts; they come from the app itself. */
export const BATAS_TUNGGU_HURUF_MS = 1000

/**
 * Loads every font face of the base stylesheet, so the first screen is laid out in the
 * bundled fonts. Laid out before they are ready, WebKitGTK walks the rest of the font
 * stack for a stand-in font, and on Linux, where the stack's system fonts are missing,
 * each miss costs a round of fontconfig matching for every size and weight on screen
 * (about 0.1 s before the first frame). A face that fails or hangs holds nothing up.
 */
export function muatHuruf(huruf: FontFaceSet | undefined, batasMs = BATAS_TUNGGU_HURUF_MS): Promise<void> {
  if (!huruf) return Promise.resolve()
  let jam: ReturnType<typeof setTimeout> | undefined
  const semua = Promise.allSettled(Array.from(huruf, (f) => f.load())).then(() => undefined)
  const batas = new Promise<void>((selesai) => (jam = setTimeout(selesai, batasMs)))
  return Promise.race([semua, batas]).finally(() => clearTimeout(jam))
}
