// Probe of printing through the real shell, the way the front end's print helper does it
// in the window: the document's HTML and the dialog's paper go to plugin:cetak|dokumen,
// the shell lays it out with Chromium and GTK's print dialog, which the test build aims
// at a PDF file and accepts, prints it.
//   #A4, #F4, #A4-mendatar   a three-page test document on that paper, with a box of a
//                            known size to measure the scale by
//   #berkas-A4, #berkas-F4   the document the window test wrote (/uji-dokumen.html)
const kirim = async (perintah, argumen = {}) =>
  JSON.parse(await window.webkit.messageHandlers.lumbira.postMessage(JSON.stringify({ perintah, argumen })))

const KERTAS = {
  '#A4': { size: '210mm 297mm', margin: '20mm', kertas: 'A4' },
  '#F4': { size: '215mm 330mm', margin: '12mm 15mm 12mm 20mm', kertas: 'F4' },
  '#A4-mendatar': { size: '297mm 210mm', margin: '8mm 12mm 8mm 15mm', kertas: 'A4' },
}

async function dokumen() {
  const berkas = /^#berkas-(A4|F4)$/.exec(location.hash)
  if (berkas) return { html: await (await fetch('/uji-dokumen.html')).text(), kertas: berkas[1] }
  const k = KERTAS[location.hash] ?? KERTAS['#A4']
  // "Kotak" starts at the left edge of a 100 mm × 50 mm box, "Ujung" right after its right edge.
  const halaman = [1, 2, 3]
    .map(
      (n) =>
        `<section class="hal"><h1>Dokumen Uji Cetak</h1><p>Halaman ${n} dari 3</p>` +
        '<div class="kotak"><span>Kotak</span></div><span class="ujung">Ujung</span></section>',
    )
    .join('')
  const html = `<!doctype html><html><head><meta charset="utf-8"><style>
    @page { size: ${k.size}; margin: ${k.margin}; }
    body { margin: 0; font-family: 'Liberation Serif', serif; font-size: 12pt; }
    h1 { margin: 0; }
    .kotak { width: 100mm; height: 50mm; outline: 0.3mm solid black; position: relative; }
    .kotak span { position: absolute; left: 0; top: 0; }
    .ujung { display: block; margin-left: 100mm; }
    .hal { break-after: page; }
    .hal:last-child { break-after: auto; }
  </style></head><body>${halaman}</body></html>`
  return { html, kertas: k.kertas }
}

const { html, kertas } = await dokumen()
const mulai = performance.now()
let cetak
try {
  cetak = await kirim('plugin:cetak|dokumen', { html, kertas })
} catch (e) {
  cetak = { galat: String(e) }
}
await kirim('uji_lapor_cetak', { cetak, ms: Math.round(performance.now() - mulai) })
