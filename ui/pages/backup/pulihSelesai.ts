// What the user is told once a restore succeeded, on the Backup page and on the "Data tidak
// bisa dibuka" card alike: a toast at once, then, because the window reloads to read every
// module afresh, a notice kept across that one reload that says what the restored data lacks.
const KUNCI_SESI = 'lumbira.pulih.selesai'

export const TEKS_SESUDAH_PULIH = 'Import ulang BKU dan lengkapi SPJ yang dikerjakan setelah tanggal backup.'

export function teksPulihSelesai(salinan: string): string {
  return salinan === ''
    ? 'Data berhasil dipulihkan dari backup.'
    : `Data berhasil dipulihkan. Salinan data sebelumnya: ${salinan}`
}

export interface PemberitahuanPulih {
  readonly judul: string
  readonly isi: string
}

/** Kept for the page that the reload brings. */
export function catatPulihSelesai(salinan: string): void {
  try {
    sessionStorage.setItem(KUNCI_SESI, salinan)
  } catch {
    /* storage off: the toast has said it */
  }
}

/** The notice of a restore just made, once: it is removed as it is read. */
export function ambilPemberitahuanPulih(): PemberitahuanPulih | null {
  let salinan: string | null = null
  try {
    salinan = sessionStorage.getItem(KUNCI_SESI)
    sessionStorage.removeItem(KUNCI_SESI)
  } catch {
    return null
  }
  if (salinan === null) return null
  return { judul: teksPulihSelesai(salinan), isi: TEKS_SESUDAH_PULIH }
}
