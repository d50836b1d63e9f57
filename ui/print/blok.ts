// Building blocks shared by the documents: letterheads, the title block, label tables, the
// school identity, the place-and-date line and the signature table. Each returns HTML
// text; every value from the context or the data is inserted through amanHtml.
import { npwpTampil } from '../api/penyedia'
import { terbilang } from '../format/angka'
import { tanggalPanjang } from '../format/tanggal'
import { amanAtribut, amanHtml, utuh } from './format'
import type { KonteksCetak, PejabatCetak } from './konteks'

/** A signer: `nip` present (even null) gives the NIP line; `label` a line above the position. */
export interface Penandatangan {
  readonly jabatan: string
  readonly nama: string
  readonly nip?: string | null
  readonly label?: string
}

export function gambarLogo(src: string | null | undefined): string {
  return src ? `<img src="${amanAtribut(src)}" alt="">` : '<span></span>'
}

/**
 * The address line's size in pt, so that it fits on one line of the letterhead; never below
 * 7 pt, to stay legible: a longer address wraps onto a second line.
 */
export function ukuranHurufAlamat(teks: string): number {
  let lebar = 0
  for (const c of teks) {
    if (c >= 'A' && c <= 'Z') lebar += 0.63
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) lebar += 0.44
    else lebar += 0.26
  }
  if (lebar === 0) return 12
  return Math.max(7, Math.min(12, Math.floor((485 / lebar) * 10) / 10))
}

function alamatSekolah(k: KonteksCetak): string {
  const s = k.sekolah
  return [
    s.alamat,
    s.desa ? `Desa ${s.desa}` : '',
    s.kecamatan ? `Kec. ${s.kecamatan}` : '',
    (s.kabupaten ?? '').replace(/^kabupaten\s*/i, 'Kab. '),
  ]
    .filter((t) => t && t.trim() !== '')
    .join(' ')
}

export function kopSurat(k: KonteksCetak): string {
  const alamat = alamatSekolah(k)
  const korwil = (k.pengaturan.kopKorwil ?? '').trim()
  return (
    '<div class="kop kop-sekolah">' +
    gambarLogo(k.sekolah.logoPemda) +
    '<div class="tengah">' +
    `<div class="l1">${amanHtml(k.pemda.namaPemda)}</div>` +
    `<div class="l2">${amanHtml(k.pemda.namaDinas)}</div>` +
    (korwil ? `<div class="l2">${amanHtml(korwil.toUpperCase())}</div>` : '') +
    `<div class="l3">${amanHtml(k.sekolah.nama.toUpperCase())}</div>` +
    '</div>' +
    gambarLogo(k.sekolah.logoSekolah) +
    `<div class="l4" style="font-size: ${ukuranHurufAlamat(alamat)}pt">${amanHtml(alamat)}</div>` +
    '</div><hr class="kop-garis">'
  )
}

export function kopDinas(k: KonteksCetak): string {
  return (
    '<div class="kop">' +
    gambarLogo(k.sekolah.logoPemda) +
    '<div class="tengah">' +
    `<div class="l1">${amanHtml(k.pemda.namaPemda)}</div>` +
    `<div class="l3">${amanHtml(k.pemda.namaDinas)}</div>` +
    (k.pemda.alamatDinas ? `<div class="l4">${amanHtml(k.pemda.alamatDinas)}</div>` : '') +
    '</div><span></span></div><hr class="kop-garis">'
  )
}

export interface PenyediaKop {
  readonly nama: string
  readonly alamat?: string | null
  readonly telepon?: string | null
  readonly npwp?: string | null
}

export function kopToko(p: PenyediaKop): string {
  const baris = [p.alamat ? amanHtml(p.alamat) : '', p.telepon ? `Telp/HP. ${amanHtml(p.telepon)}` : ''].filter(Boolean).join(' — ')
  return (
    '<div class="kop-toko">' +
    `<div class="nama">${amanHtml(p.nama)}</div>` +
    (baris ? `<div>${baris}</div>` : '') +
    (p.npwp ? `<div>NPWP: ${utuh(npwpTampil(p.npwp))}</div>` : '') +
    '</div><hr class="kop-garis">'
  )
}

export function judulDokumen(judul: string, opsi: { sub?: string | readonly string[]; nomor?: string; polos?: boolean } = {}): string {
  const sub = opsi.sub === undefined ? [] : typeof opsi.sub === 'string' ? [opsi.sub] : opsi.sub
  return (
    '<div class="judul">' +
    `<h1${opsi.polos ? ' class="polos"' : ''}>${amanHtml(judul)}</h1>` +
    sub.map((s) => `<div class="sub">${amanHtml(s)}</div>`).join('') +
    (opsi.nomor !== undefined ? `<div class="nomor">Nomor: ${opsi.nomor === '' ? '.'.repeat(27) : utuh(opsi.nomor)}</div>` : '') +
    '</div>'
  )
}

/** Label ":" value rows; the label is escaped, the value is HTML the caller built. */
export function tabelInfo(baris: readonly (readonly [string, string])[], lebarLabel?: string): string {
  const gaya = lebarLabel ? ` style="width: ${amanAtribut(lebarLabel)}"` : ''
  return (
    '<table class="info">' +
    baris.map(([label, nilai]) => `<tr><td class="lbl"${gaya}>${amanHtml(label)}</td><td class="tk">:</td><td>${nilai}</td></tr>`).join('') +
    '</table>'
  )
}

export function identitasSekolah(k: KonteksCetak, tambahan: readonly (readonly [string, string])[] = []): string {
  const s = k.sekolah
  const desaKec = [s.desa, s.kecamatan].filter((t) => t).join(' / ')
  return (
    '<div class="ident">' +
    tabelInfo([['Nama Sekolah', amanHtml(s.nama)], ['NPSN', amanHtml(s.npsn)], ...tambahan], '28mm') +
    tabelInfo([['Desa/Kecamatan', amanHtml(desaKec)], ['Kabupaten/Kota', amanHtml(`${s.kabupaten}, ${s.provinsi}`)]], '30mm') +
    '</div>'
  )
}

/**
 * "Place, 5 Januari 2026". An undated document leaves the day and month to be written by
 * hand and prints its budget year, never the year of the clock (a 2025 report printed in
 * 2026 is still a 2025 report).
 */
export function tempatTanggal(k: KonteksCetak, tanggal?: string | null, tahun?: number): string {
  const isi = tanggal ? tanggalPanjang(tanggal) : `${'.'.repeat(22)} ${tahun !== undefined ? tahun : '.'.repeat(6)}`
  return `${amanHtml(k.pengaturan.tempatTtd)}, ${amanHtml(isi)}`
}

export interface OpsiTandaTangan {
  /** Present (even empty) to print the place-and-date row. */
  readonly tanggal?: string | null
  /** The budget year of an undated document, for its dotted date line. */
  readonly tahun?: number
  readonly slotTanggal?: number
  readonly materai?: readonly number[]
  readonly tengah?: boolean
}

const SPASI = '&nbsp;'

export function blokTandaTangan(k: KonteksCetak, penanda: readonly (Penandatangan | null)[], opsi: OpsiTandaTangan = {}): string {
  const jumlah = Math.min(4, Math.max(1, penanda.length))
  let kolom: (Penandatangan | null)[]
  if (jumlah === 1) {
    const satu = penanda[0] ?? null
    kolom = opsi.tengah ? [null, satu, null] : [null, satu]
  } else {
    kolom = penanda.slice(0, 4)
  }
  const isiSlot = opsi.tengah && jumlah === 1 ? 1 : kolom.length - 1
  const lebar = (100 / kolom.length).toFixed(2)
  const baris = (isi: (p: Penandatangan, i: number) => string, kelas = '') =>
    `<tr${kelas ? ` class="${kelas}"` : ''}>${kolom.map((p, i) => `<td>${p ? isi(p, i) : ''}</td>`).join('')}</tr>`

  let html = `<table class="ttd k${jumlah}${opsi.tengah && jumlah === 1 ? ' tengah' : ''}"><colgroup>`
  html += kolom.map(() => `<col style="width: ${lebar}%">`).join('') + '</colgroup>'
  if (Object.hasOwn(opsi, 'tanggal')) {
    const slot = jumlah === 1 ? isiSlot : Math.min(opsi.slotTanggal ?? kolom.length - 1, kolom.length - 1)
    html += `<tr>${kolom.map((_, i) => `<td>${i === slot ? tempatTanggal(k, opsi.tanggal, opsi.tahun) : SPASI}</td>`).join('')}</tr>`
  }
  if (kolom.some((p) => p?.label)) html += baris((p) => (p.label ? amanHtml(p.label) : SPASI))
  html += baris((p) => amanHtml(p.jabatan), 'jab')
  html += `<tr class="ruang">${kolom
    .map((p, i) => `<td>${p && opsi.materai?.includes(i) ? '<span class="materai">Meterai<br>Rp10.000</span>' : ''}</td>`)
    .join('')}</tr>`
  html += baris((p) => `<span class="nama">${p.nama.trim() ? amanHtml(p.nama) : `(${'.'.repeat(30)})`}</span>`)
  if (kolom.some((p) => p && Object.hasOwn(p, 'nip'))) {
    html += baris((p) => (Object.hasOwn(p, 'nip') ? `NIP. ${p.nip ? utuh(p.nip) : '-'}` : ''))
  }
  return `${html}</table>`
}

/**
 * A closing part of a document (a legend, a closing sentence, the signature block) as a
 * borderless full-width row of the table it closes.
 */
function barisPenutup(kolom: number, html: string): string {
  return `<tr class="baris-penutup"><td colspan="${kolom}">${html}</td></tr>`
}

/** How many of a list's last rows go along with what closes it. */
const BARIS_EKOR = 2

/**
 * The body of a table that ends its document: its rows, then a last body that is never
 * split, holding the last rows of the list, the rows that close the table (`akhir`, the
 * totals) and what follows the table (`penutup`: a legend, a closing sentence, the
 * signatures) as borderless rows. Signatures that would not fit under the table take the
 * last rows with them onto the next page, so no page holds signatures alone and no block is
 * cut in two. The print engine keeps an unbreakable body whole on any page of a table, the
 * turned pages of a landscape section too; it does not reliably move a table's rows along
 * for a block after the table that must not open a page, and then cuts that block instead.
 * The rows given must not span rows across the cut.
 */
export function badanBerpenutup(kolom: number, baris: readonly string[], akhir: string, penutup: readonly string[]): string {
  const potong = Math.max(0, baris.length - BARIS_EKOR)
  const awal = baris.slice(0, potong).join('')
  return (
    (awal ? `<tbody>${awal}</tbody>` : '') +
    `<tbody class="penutup">${baris.slice(potong).join('')}${akhir}` +
    penutup
      .filter((h) => h !== '')
      .map((h) => barisPenutup(kolom, h))
      .join('') +
    '</tbody>'
  )
}

/** A context official as a signer: the NIP line always, "-" when the official has none. */
export function penandaPejabat(p: PejabatCetak, label?: string): Penandatangan {
  return { jabatan: p.jabatan, nama: p.nama, nip: p.nip ?? null, ...(label ? { label } : {}) }
}

/** The head of school ("Mengetahui,") on the left, the treasurer dated on the right. */
export function ttdKepalaBendahara(k: KonteksCetak, tanggal: string | null | undefined, tahun?: number): string {
  return blokTandaTangan(k, [penandaPejabat(k.kepalaSekolah, 'Mengetahui,'), penandaPejabat(k.bendahara)], {
    tanggal: tanggal ?? null,
    ...(tahun !== undefined ? { tahun } : {}),
  })
}

export function barisNomorKolom(n: number): string {
  return `<tr class="nomor-kolom">${Array.from({ length: n }, (_, i) => `<td>${i + 1}</td>`).join('')}</tr>`
}

export function catatanKaki(html: string): string {
  return `<div class="catatan-kaki">${html}</div>`
}

/** The goods administrator when there is one, else the treasurer. */
export function pengurusAtauBendahara(k: KonteksCetak): Penandatangan {
  return penandaPejabat(k.pengurusBarang ?? k.bendahara)
}

export function kotakTerbilang(nilai: number): string {
  return `<div class="terbilang-box">## ${amanHtml(terbilang(nilai))} ##</div>`
}
