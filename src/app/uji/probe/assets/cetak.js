// Probe of printing through the real shell: a three-page document is
// written into a hidden, script-less frame exactly as the front end's print
// helper does it, and the frame's print() goes to GTK's print dialog, which
// the test build aims at a PDF file and accepts. Without a fragment the page
// names no paper; "#F4" and "#A4-mendatar" name theirs (and the margins) to
// the shell first,
// as the front end's print helper does.
const kirim = async (perintah, argumen = {}) =>
  JSON.parse(await window.webkit.messageHandlers.lumbira.postMessage(JSON.stringify({ perintah, argumen })))

const KERTAS = {
  '': { size: '210mm 297mm', margin: '20mm' },
  '#F4': { size: '215mm 330mm', margin: '12mm 15mm 12mm 20mm', kertas: 'F4', mendatar: false, tepi: [12, 15, 12, 20] },
  '#A4-mendatar': { size: '297mm 210mm', margin: '8mm 12mm 8mm 15mm', kertas: 'A4', mendatar: true, tepi: [8, 12, 8, 15] },
}
const k = KERTAS[location.hash] ?? KERTAS['']
const halaman = [1, 2, 3]
  .map((n) => `<section class="hal"><img src="/logo-tidak-ada.png" alt=""><h1>Dokumen Uji Cetak</h1><p>Halaman ${n} dari 3</p></section>`)
  .join('')
const html = `<!doctype html><html><head><meta charset="utf-8"><style>
  @page { size: ${k.size}; margin: ${k.margin}; }
  body { margin: 0; }
  h1 { margin: 0; }
  body { font-family: 'Liberation Serif', serif; font-size: 12pt; }
  .hal { break-after: page; }
  .hal:last-child { break-after: auto; }
</style></head><body>${halaman}</body></html>`

const frame = document.createElement('iframe')
frame.setAttribute('sandbox', 'allow-same-origin allow-modals')
frame.setAttribute('style', 'position:fixed;right:0;bottom:0;width:0;height:0;border:0;visibility:hidden')
document.body.appendChild(frame)
const doc = frame.contentDocument
doc.open()
doc.write(html)
doc.close()
// Listeners inside a script-less frame never run in WebKit, so completeness is polled.
while (!Array.from(doc.images).every((i) => i.complete)) await new Promise((r) => setTimeout(r, 50))
const kertas = k.kertas ? await kirim('plugin:cetak|kertas', { kertas: k.kertas, mendatar: k.mendatar, tepi: k.tepi }) : null
frame.contentWindow.focus()
await new Promise((r) => setTimeout(r, 300))
let galat = null
try {
  frame.contentWindow.print()
} catch (e) {
  galat = String(e)
}
await new Promise((r) => setTimeout(r, 1000))
frame.remove()
await kirim('uji_lapor_cetak', { galat, frameDilepas: !frame.isConnected, kertas })
