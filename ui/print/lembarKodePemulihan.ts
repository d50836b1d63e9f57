// The printed sheet of the backup recovery code: one A4 page the school keeps apart from
// its backup flash drive. Every inserted value is escaped; the sheet is not recorded in
// the print log. The code never breaks across lines (a wrapped code is easily copied
// wrong): where the monospace face is wider than Consolas it reaches into the margin.
import { tanggalPanjang } from '../format/tanggal'
import { amanAtribut } from './format'

export interface IsiLembarKode {
  /** The backup recovery code in its grouped form. */
  readonly kode: string
  /** "{nama} (NPSN {npsn})", or empty without a school profile. */
  readonly sekolah: string
  /** The printing day, "YYYY-MM-DD". */
  readonly tanggal: string
}

export function htmlLembarKodePemulihan(isi: IsiLembarKode): string {
  return `<!doctype html>
<html lang="id">
<head>
<meta charset="utf-8">
<title>Kode Pemulihan Lumbira</title>
<style>
@page { size: A4; margin: 25mm; }
body { font-family: Arial, 'Liberation Sans', sans-serif; margin: 0; color: #000; }
h1 { font-size: 18pt; margin: 0 0 4mm; }
h2 { font-size: 13pt; margin: 8mm 0 2mm; }
.kode { font-family: Consolas, 'Liberation Mono', monospace; font-weight: bold; font-size: 22pt;
  letter-spacing: 2px; border: 2px solid #000; padding: 6mm; text-align: center; margin: 8mm auto;
  width: fit-content; white-space: nowrap; }
li { margin: 2mm 0; }
.dicetak { margin-top: 10mm; font-size: 10pt; }
</style>
</head>
<body>
<h1>Kode Pemulihan Backup Lumbira</h1>
<p>${amanAtribut(isi.sekolah)}</p>
<div class="kode">${amanAtribut(isi.kode)}</div>
<ul>
<li>Kode ini dibutuhkan untuk membuka file backup <b>.lumbira</b> di komputer mana pun (mis. setelah sistem operasi diinstal ulang atau ganti laptop).</li>
<li>Simpan kertas ini di tempat aman, terpisah dari flashdisk backup.</li>
<li>Kode hilang = file backup tidak bisa dibuka. Rekanta tidak menyimpan kode ini.</li>
<li>Kode ini <b>bukan</b> kode pemulihan PIN. PIN atau kode pemulihan PIN membuka kunci aplikasi; tanpa keduanya, data kembali hanya dari file backup yang dibuat sebelum PIN diaktifkan, dengan kode ini.</li>
</ul>
<h2>Bila komputer rusak</h2>
<ol>
<li>Pasang Lumbira di komputer lain.</li>
<li>Di layar Setup Awal, klik <b>Pindah dari komputer lama? Pulihkan dari file backup</b>.</li>
<li>Pilih file <b>.lumbira</b> dari flashdisk, lalu masukkan kode di atas.</li>
<li>Import ulang BKU dan lengkapi SPJ yang dikerjakan setelah tanggal backup.</li>
</ol>
<p class="dicetak">Dicetak: ${amanAtribut(tanggalPanjang(isi.tanggal))}</p>
</body>
</html>
`
}
