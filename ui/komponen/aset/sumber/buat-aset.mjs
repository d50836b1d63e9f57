// Draws the product artwork (application icon and the default school pictures of the
// themes) from the SVG sources beside this file, with the machine's chromium:
//   node ui/komponen/aset/sumber/buat-aset.mjs
// The results are committed; the build only copies them.
import { readFile, writeFile } from 'node:fs/promises'
import { fileURLToPath } from 'node:url'
import { chromium } from 'playwright-core'

const sini = fileURLToPath(new URL('.', import.meta.url))
const keluar = fileURLToPath(new URL('..', import.meta.url))

const pekerjaan = [
  { svg: 'ikon.svg', hasil: 'ikon-128.png', lebar: 128, tinggi: 128, jenis: 'image/png' },
  { svg: 'tema-paud.svg', hasil: 'tema-paud.webp', lebar: 612, tinggi: 362, jenis: 'image/webp' },
  { svg: 'tema-sd.svg', hasil: 'tema-sd.webp', lebar: 612, tinggi: 362, jenis: 'image/webp' },
  { svg: 'tema-smp.svg', hasil: 'tema-smp.webp', lebar: 612, tinggi: 362, jenis: 'image/webp' },
  { svg: 'tema-sma.svg', hasil: 'tema-sma.webp', lebar: 612, tinggi: 362, jenis: 'image/webp' },
]

const peramban = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true })
try {
  const halaman = await peramban.newPage()
  for (const p of pekerjaan) {
    const svg = await readFile(sini + p.svg, 'utf8')
    const dataUrl = await halaman.evaluate(
      async ({ svg, lebar, tinggi, jenis }) => {
        const gambar = new Image()
        gambar.src = 'data:image/svg+xml;base64,' + btoa(unescape(encodeURIComponent(svg)))
        await gambar.decode()
        const kanvas = document.createElement('canvas')
        kanvas.width = lebar
        kanvas.height = tinggi
        kanvas.getContext('2d').drawImage(gambar, 0, 0, lebar, tinggi)
        return kanvas.toDataURL(jenis, 0.86)
      },
      { svg, lebar: p.lebar, tinggi: p.tinggi, jenis: p.jenis },
    )
    const isi = Buffer.from(dataUrl.slice(dataUrl.indexOf(',') + 1), 'base64')
    await writeFile(keluar + p.hasil, isi)
    console.log(p.hasil, isi.length)
  }
} finally {
  await peramban.close()
}
