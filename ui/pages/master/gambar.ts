// Image reduction before upload. The back end stores data URLs without decoding them and
// refuses anything over its limits (logo 500000 characters, picture 1500000), so the page
// shrinks and re-encodes every chosen file on a canvas first. Failures are thrown as the
// Indonesian message text the uploader shows.

export const BATAS_FILE_BYTE = 10 * 1024 * 1024
export const BATAS_LOGO = 500000
export const BATAS_GAMBAR = 1500000
export const JENIS_DITERIMA = 'image/png,image/jpeg,image/webp'
const JENIS = JENIS_DITERIMA.split(',')

export interface Ukuran {
  readonly lebar: number
  readonly tinggi: number
}

function skalakan(lebar: number, tinggi: number, skala: number): Ukuran {
  return { lebar: Math.max(1, Math.round(lebar * skala)), tinggi: Math.max(1, Math.round(tinggi * skala)) }
}

/** Logos fit a 400-pixel square; never enlarged. */
export function ukuranLogo(lebar: number, tinggi: number): Ukuran {
  return skalakan(lebar, tinggi, Math.min(1, 400 / Math.max(lebar, tinggi)))
}

/** Pictures are at most 1280 wide; their height is free (a tall photo stays tall). */
export function ukuranGambar(lebar: number, tinggi: number): Ukuran {
  return skalakan(lebar, tinggi, Math.min(1, 1280 / lebar))
}

function periksaFile(file: File) {
  if (!JENIS.includes(file.type)) throw 'Pilih gambar PNG, JPG, atau WebP.'
  if (file.size > BATAS_FILE_BYTE) throw 'Ukuran file gambar lebih dari 10 MB.'
}

/** Decodes the file, hands the image to `olah`, and revokes the object URL whatever happens. */
async function denganGambar<T>(file: File, olah: (img: HTMLImageElement) => T): Promise<T> {
  const url = URL.createObjectURL(file)
  try {
    const img = new Image()
    img.src = url
    try {
      await img.decode()
    } catch {
      throw 'Gambar tidak bisa dibaca.'
    }
    return olah(img)
  } finally {
    URL.revokeObjectURL(url)
  }
}

function kanvas(ukuran: Ukuran): [HTMLCanvasElement, CanvasRenderingContext2D] {
  const c = document.createElement('canvas')
  c.width = ukuran.lebar
  c.height = ukuran.tinggi
  const ctx = c.getContext('2d')
  if (!ctx) throw 'Gambar tidak bisa diproses.'
  ctx.imageSmoothingEnabled = true
  ctx.imageSmoothingQuality = 'high'
  return [c, ctx]
}

/** PNG (keeps transparency for the letterhead); WebP when the PNG is too long. */
export async function perkecilLogo(file: File): Promise<string> {
  periksaFile(file)
  return denganGambar(file, (img) => {
    const ukuran = ukuranLogo(img.naturalWidth, img.naturalHeight)
    const [c, ctx] = kanvas(ukuran)
    ctx.clearRect(0, 0, ukuran.lebar, ukuran.tinggi)
    ctx.drawImage(img, 0, 0, ukuran.lebar, ukuran.tinggi)
    const png = c.toDataURL('image/png')
    if (png.length <= BATAS_LOGO) return png
    const webp = c.toDataURL('image/webp', 0.9)
    // A browser without a WebP encoder answers PNG again; that is too long as well.
    if (webp.length <= BATAS_LOGO) return webp
    throw 'Logo terlalu rumit/besar. Coba gambar lain.'
  })
}

/** JPEG on white at falling quality until it fits. */
export async function perkecilGambar(file: File): Promise<string> {
  periksaFile(file)
  return denganGambar(file, (img) => {
    const ukuran = ukuranGambar(img.naturalWidth, img.naturalHeight)
    const [c, ctx] = kanvas(ukuran)
    ctx.fillStyle = '#fff'
    ctx.fillRect(0, 0, ukuran.lebar, ukuran.tinggi)
    ctx.drawImage(img, 0, 0, ukuran.lebar, ukuran.tinggi)
    for (const mutu of [0.85, 0.7, 0.55]) {
      const jpeg = c.toDataURL('image/jpeg', mutu)
      if (jpeg.length <= BATAS_GAMBAR) return jpeg
    }
    throw 'Gambar terlalu besar. Coba gambar lain.'
  })
}
