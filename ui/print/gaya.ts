// The one style sheet of every printed document. Pages are laid out by CSS paged media, so
// what the print dialog prints is what the preview and the tests render: portrait sections
// on the paper of the settings, landscape sections on a named page of the same paper turned.

export type Kertas = 'A4' | 'F4'

export const ukuranKertas: Readonly<Record<Kertas, { readonly lebar: number; readonly tinggi: number }>> = {
  A4: { lebar: 210, tinggi: 297 },
  F4: { lebar: 215, tinggi: 330 },
}

/** The paper of the settings; anything else prints on A4. */
export function kertasDari(teks: string | null | undefined): Kertas {
  return teks === 'F4' ? 'F4' : 'A4'
}

export function ukuranHurufDasar(kertas: Kertas, fontPt?: number): number {
  return fontPt !== undefined && Number.isFinite(fontPt) && fontPt > 0 ? fontPt : kertas === 'F4' ? 11 : 10.5
}

// Empty margin boxes keep the web view from printing its own header and footer text.
const KOTAK_TEPI_KOSONG = '@top-center { content: ""; } @bottom-center { content: ""; }'

export function gayaHalaman(kertas: string, fontPt?: number): string {
  const k = kertasDari(kertas)
  const { lebar: w, tinggi: h } = ukuranKertas[k]
  const W = `${w}mm`
  const H = `${h}mm`
  return `
@page { size: ${W} ${H}; margin: 12mm 15mm 12mm 20mm; ${KOTAK_TEPI_KOSONG} }
@page landscape { size: ${H} ${W}; margin: 8mm 12mm 8mm 15mm; ${KOTAK_TEPI_KOSONG} }
:root {
  --font: "Times New Roman", "Liberation Serif", Times, serif;
  --font-sans: Arial, "Liberation Sans", Helvetica, sans-serif;
  --tinta: #000; --garis: #000; --abu: #f0f0f0; --huruf-dasar: ${ukuranHurufDasar(k, fontPt)}pt;
}
* { box-sizing: border-box; }
html, body { margin: 0; padding: 0; }
body {
  font-family: var(--font); font-size: ${ukuranHurufDasar(k, fontPt)}pt; line-height: 1.28; color: var(--tinta);
  background: #8a8f98; print-color-adjust: exact; -webkit-print-color-adjust: exact;
}
@media screen {
  .doc { background: #fff; width: ${W}; min-height: ${H}; margin: 12px auto; padding: 15mm 15mm 15mm 20mm;
    box-shadow: 0 2px 10px rgba(0,0,0,.25); position: relative; }
  .doc.landscape { width: ${H}; min-height: ${W}; padding: 12mm 12mm 12mm 15mm; }
}
@media print {
  body { background: #fff; }
  .doc { width: auto; min-height: 0; margin: 0; padding: 0; box-shadow: none; }
  .doc.landscape { page: landscape; width: auto; min-height: 0; padding: 0; }
  .doc + .doc { break-before: page; }
  .no-print { display: none !important; }
  .watermark { position: fixed; }
}
.kop { display: grid; grid-template-columns: 22mm 1fr 22mm; align-items: center; gap: 4mm; }
.kop img { width: 20mm; height: 20mm; object-fit: contain; }
.kop .tengah { text-align: center; line-height: 1.2; text-wrap: balance; }
.kop .l1 { font-size: 1.15em; font-weight: bold; letter-spacing: .3px; }
.kop .l2 { font-size: 1.15em; font-weight: bold; }
.kop .l3 { font-size: 1.45em; font-weight: bold; letter-spacing: .5px; }
.kop .l4 { font-size: .9em; }
.kop-garis { border: 0; border-top: 3px solid var(--garis); border-bottom: 1px solid var(--garis); height: 3px; margin: 2mm 0 3mm; }
.kop-toko { text-align: center; line-height: 1.25; }
.kop-toko .nama { font-family: var(--font-sans); font-size: 1.6em; font-weight: bold; letter-spacing: 1px; }
.judul { text-align: center; margin: 1mm 0 4mm; }
.judul h1 { font-size: 1.15em; margin: 0; text-transform: uppercase; text-decoration: underline; letter-spacing: .3px; }
.judul h1.polos { text-decoration: none; }
.judul .sub { font-weight: bold; margin-top: 1mm; }
.judul .nomor { margin-top: 1mm; }
table { border-collapse: collapse; width: 100%; }
table.grid { margin: 2mm 0; font-size: .92em; }
table.grid td, table.grid th { border: .75pt solid var(--garis); padding: .9mm 1.6mm; vertical-align: top; }
table.grid th { background: var(--abu); text-align: center; vertical-align: middle; font-weight: bold; }
table.grid thead { display: table-header-group; }
table.grid tr { break-inside: avoid; }
table.grid .nomor-kolom td { text-align: center; font-style: italic; font-size: .85em; background: #fafafa; padding: .6mm; }
table.grid tfoot td, table.grid tr.total td { font-weight: bold; background: var(--abu); }
table.grid tr.kelompok td { font-weight: bold; }
table.grid table.info td, table.grid table.ttd td { border: 0; padding: .3mm 1mm; background: none; }
table.kecil { font-size: .82em; }
table.kecil td, table.kecil th { padding: .8mm 1mm; }
table.rapat td, table.rapat th { padding: .4mm 1mm; }
table.rkas tr.lv1 td { background: var(--abu); }
table.rkas tr.lv3 td { font-weight: normal; font-style: italic; }
table.info td { padding: .5mm 1mm; vertical-align: top; }
table.info td.lbl { width: 42mm; white-space: nowrap; }
table.info td.tk { width: 4mm; text-align: center; }
.ident { display: grid; grid-template-columns: 1fr 1fr; gap: 0 8mm; margin-bottom: 2mm; }
.r { text-align: right; }
/* Amounts stay on one line; a line of text set to the right may wrap. */
td.r, th.r { white-space: nowrap; }
.c { text-align: center; }
.l { text-align: left; }
.b { font-weight: bold; }
.i { font-style: italic; }
.u { text-decoration: underline; }
.nw { white-space: nowrap; }
/* A run of text longer than any word (see amanHtml) may break between any two characters. */
.putus { overflow-wrap: anywhere; }
.pl { white-space: pre-line; }
.indent { padding-left: 6mm !important; }
.just { text-align: justify; }
table.sk td { vertical-align: top; padding: .5mm 0; }
.mt { margin-top: 4mm; }
.mt2 { margin-top: 8mm; }
.mb { margin-bottom: 4mm; }
p { margin: 0 0 2.5mm; }
ol, ul { margin: 0 0 2.5mm; padding-left: 7mm; }
/* A signature block never opens a page of its own: the break goes before the closing text or
   the last rows above it, so the signatures stay on the page of what they sign. A table that
   ends its document carries them in its last body (badanBerpenutup), which is never split. */
table.ttd { width: 100%; margin-top: 4mm; break-inside: avoid; break-before: avoid; table-layout: fixed; }
table.grid tbody.penutup { break-inside: avoid; }
table.grid tr.baris-penutup > td { border: 0; padding: 0; background: none; font-size: var(--huruf-dasar); }
/* The gap the table's own margin kept between its last row and what follows it. */
table.grid tr:not(.baris-penutup) + tr.baris-penutup > td { padding-top: 2mm; }
table.ttd td { text-align: center; vertical-align: top; padding: 0 2mm; line-height: 1.2; }
table.ttd tr.ruang td { height: 16mm; vertical-align: middle; }
table.ttd .nama { font-weight: bold; text-decoration: underline; }
table.ttd.k4 { font-size: .86em; }
table.ttd.k4 td { padding: 0 1mm; }
table.ttd .materai { display: inline-block; border: .75pt dashed #777; color: #777; font-size: .7em; padding: 1.5mm 3mm; }
.kotak { border: 1pt solid var(--garis); padding: 3mm 4mm; }
.kotak-ganda { border: 3px double var(--garis); padding: 4mm 5mm; }
.terbilang-box { background: var(--abu); border: .75pt solid var(--garis); padding: 1.5mm 3mm; font-style: italic; font-weight: bold; }
.nominal-box { display: inline-block; border: 1.5pt solid var(--garis); padding: 1.5mm 5mm; font-weight: bold; font-size: 1.15em; }
.watermark { position: absolute; inset: 0; overflow: hidden; display: flex; align-items: center; justify-content: center; pointer-events: none; z-index: 9; }
.watermark span { font-family: var(--font-sans); font-size: 110pt; font-weight: bold; color: rgba(200,0,0,.10);
  transform: rotate(-35deg); white-space: nowrap; letter-spacing: 8px; }
.doc.landscape .kop { grid-template-columns: 16mm 1fr 16mm; }
.doc.landscape .kop img { width: 15mm; height: 15mm; }
.doc.landscape .kop .l1, .doc.landscape .kop .l2 { font-size: 1em; }
.doc.landscape .kop .l3 { font-size: 1.25em; }
.doc.landscape .kop .l4 { font-size: .8em; }
.doc.landscape .kop-garis { margin: 1.5mm 0 2mm; }
.doc.landscape .judul { margin: 0 0 2.5mm; }
.doc.landscape .judul .sub { margin-top: .3mm; }
.doc.landscape table.info td { padding: .2mm 1mm; }
.doc.landscape table.ttd { margin-top: 2mm; font-size: .95em; }
.doc.landscape table.ttd tr.ruang td { height: 12mm; }
.doc.landscape .catatan-kaki { margin-top: 2mm; }
.kop.kop-sekolah, .doc.landscape .kop.kop-sekolah { grid-template-columns: 20mm 1fr 23mm; gap: 0 1mm; align-items: start; margin: 0 1.2mm 0 -3.8mm; }
.kop.kop-sekolah > img, .doc.landscape .kop.kop-sekolah > img { width: 20mm; height: 24mm; }
.kop.kop-sekolah > :nth-child(3), .doc.landscape .kop.kop-sekolah > :nth-child(3) { width: 23mm; height: 23mm; }
.kop.kop-sekolah .tengah { line-height: 1.35; }
.kop.kop-sekolah .l1, .doc.landscape .kop.kop-sekolah .l1 { font-size: 14pt; letter-spacing: 0; }
.kop.kop-sekolah .l2, .doc.landscape .kop.kop-sekolah .l2 { font-size: 12pt; }
.kop.kop-sekolah .l3, .doc.landscape .kop.kop-sekolah .l3 { font-size: 16pt; letter-spacing: 0; }
.kop.kop-sekolah .l4, .doc.landscape .kop.kop-sekolah .l4 { grid-column: 1 / -1; padding-right: 3mm; text-align: center; line-height: 1.35;
  font-style: italic; text-wrap: balance; }
.kop-sekolah + .kop-garis { border-top-width: 6pt; border-bottom: 0; height: 0; margin: .5mm 0 2mm; }
.doc.landscape .kop-sekolah + .kop-garis { margin: .5mm 0 1mm; }
.catatan-kaki { font-size: .8em; color: #333; margin-top: 4mm; border-top: .5pt solid #999; padding-top: 1.5mm; }
.pecah { break-before: page; }
.jaga { break-inside: avoid; }
/* An initialling table is signed as a whole and follows the figures it initials. */
table.paraf { break-inside: avoid; break-before: avoid; }
`
}
