// Blocks of the SPJ documents: the totals of an SPJ, its goods table and the small labels
// the documents share. They read only the fields below of the SPJ print record.
import { badanBerpenutup, type Penandatangan } from './blok'
import { formatAngka, formatVolume, jumlahHarga, jumlahkan } from '../format/angka'
import { amanHtml } from './format'
import type { KonteksCetak } from './konteks'

export interface ItemSpjBlok {
  readonly nama: string
  readonly spesifikasi?: string
  readonly volume: number
  readonly satuan: string
  readonly hargaSatuan: number
  readonly keterangan?: string
}

export interface SpjBlok {
  readonly tanggal: string
  readonly uraian: string
  readonly kodeKegiatan?: string
  readonly namaKegiatan?: string
  readonly kodeRekening: string
  readonly namaRekening?: string
  readonly items: readonly ItemSpjBlok[]
  readonly biayaLain?: readonly { readonly uraian: string; readonly nominal: number }[]
  readonly pajak: readonly { readonly jenis: string; readonly tarif?: number; readonly nominal: number }[]
  readonly hargaTermasukPpn: boolean
  readonly tanggalDok?: Readonly<Partial<Record<string, string>>>
}

export interface TotalSpj {
  readonly subtotal: number
  readonly biayaLain: number
  readonly ppn: number
  readonly total: number
  readonly potongan: number
  readonly bersih: number
}

export function hitungTotalSpj(spj: SpjBlok): TotalSpj {
  const subtotal = jumlahkan(spj.items, (it) => jumlahHarga(it.volume, it.hargaSatuan))
  const biayaLain = jumlahkan(spj.biayaLain ?? [], (b) => b.nominal)
  const ppn = jumlahkan(spj.pajak.filter((p) => p.jenis === 'PPN'), (p) => p.nominal)
  // Summed through jumlahkan, so a total past the exact range fails instead of printing wrong.
  const total = jumlahkan([subtotal, biayaLain, spj.hargaTermasukPpn ? 0 : ppn], (n) => n)
  const potongan = jumlahkan(spj.pajak, (p) => p.nominal)
  return { subtotal, biayaLain, ppn, total, potongan, bersih: total - potongan }
}

export interface OpsiTabelBarang {
  readonly harga?: boolean
  readonly total?: boolean
  readonly kolomKondisi?: boolean
  readonly kolomKet?: string
  readonly ketDefault?: string
  readonly pajak?: boolean
  /** What follows the table to the end of the document, carried in its last body (`badanBerpenutup`). */
  readonly penutup?: readonly string[]
}

export function tabelBarang(spj: SpjBlok, opsi: OpsiTabelBarang = {}): string {
  const harga = opsi.harga !== false
  const kolom: [string, string][] = [['No', '9mm'], ['Nama Barang / Pekerjaan', ''], ['Volume', '15mm'], ['Satuan', '18mm']]
  if (harga) kolom.push(['Harga Satuan (Rp)', '28mm'], ['Jumlah (Rp)', '30mm'])
  if (opsi.kolomKondisi) kolom.push(['Kondisi', '22mm'])
  if (opsi.kolomKet !== undefined) kolom.push([opsi.kolomKet, '28mm'])
  const n = kolom.length

  const kepala = '<table class="grid"><thead><tr>' + kolom.map(([t, w]) => `<th${w ? ` style="width: ${w}"` : ''}>${amanHtml(t)}</th>`).join('') + '</tr></thead>'
  const baris = spj.items.map((it, i) => {
    let tr =
      `<tr><td class="c">${i + 1}</td><td>${amanHtml(it.nama)}` +
      (it.spesifikasi ? `<div class="i" style="font-size: .9em">${amanHtml(it.spesifikasi)}</div>` : '') +
      `</td><td class="c">${formatVolume(it.volume)}</td><td class="c">${amanHtml(it.satuan)}</td>`
    if (harga) tr += `<td class="r">${formatAngka(it.hargaSatuan)}</td><td class="r">${formatAngka(jumlahHarga(it.volume, it.hargaSatuan))}</td>`
    if (opsi.kolomKondisi) tr += '<td class="c">Baik</td>'
    if (opsi.kolomKet !== undefined) {
      const ket = it.keterangan || opsi.ketDefault || ''
      tr += `<td${it.keterangan ? '' : ' class="c"'}>${amanHtml(ket)}</td>`
    }
    return `${tr}</tr>`
  })

  let akhir = ''
  if (harga && opsi.total !== false) {
    const t = hitungTotalSpj(spj)
    const sisa = n > 6 ? `<td colspan="${n - 6}"></td>` : ''
    const total = (label: string, nilai: number, kelas = '') =>
      `<tr${kelas ? ` class="${kelas}"` : ''}><td colspan="5" class="r">${amanHtml(label)}</td><td class="r">${formatAngka(nilai)}</td>${sisa}</tr>`
    akhir += total('Jumlah', t.subtotal)
    for (const b of spj.biayaLain ?? []) akhir += total(b.uraian, b.nominal)
    if (t.ppn !== 0 && !spj.hargaTermasukPpn) akhir += total('PPN', t.ppn)
    if (t.ppn !== 0 && spj.hargaTermasukPpn) {
      akhir += `<tr><td colspan="${n}" class="r i">Harga sudah termasuk PPN ${formatAngka(t.ppn)}</td></tr>`
    }
    akhir += total('TOTAL', t.total, 'total')
    if (opsi.pajak) {
      for (const p of spj.pajak) {
        akhir += total(`Dipungut/dipotong ${p.jenis}${p.tarif !== undefined ? ` (${formatVolume(p.tarif)}%)` : ''}`, -p.nominal)
      }
      if (spj.pajak.length > 0) akhir += total('Jumlah diterima penyedia', t.bersih, 'total')
    }
  }
  if (opsi.penutup) return `${kepala}${badanBerpenutup(n, baris, akhir, opsi.penutup)}</table>`
  return `${kepala}<tbody>${baris.join('')}${akhir}</tbody></table>`
}

/** The date of one of the SPJ's documents, else the transaction date. */
export function tanggalDokumen(spj: SpjBlok, jenis: string): string {
  return spj.tanggalDok?.[jenis] || spj.tanggal
}

export interface PenyediaTtd {
  readonly nama: string
  readonly pemilik?: string
  readonly jabatanPemilik?: string
}

export function penandaTanganPenyedia(p: PenyediaTtd, label?: string): Penandatangan {
  return { jabatan: `${p.jabatanPemilik || 'Pemilik'} ${p.nama}`, nama: p.pemilik ?? '', ...(label ? { label } : {}) }
}

export function labelDana(k: KonteksCetak, spj: SpjBlok): string {
  return `Dana ${k.pengaturan.sumberDana || 'BOSP Reguler'} Tahun Anggaran ${spj.tanggal.slice(0, 4)}`
}

export function labelKegiatan(spj: SpjBlok): string {
  const ada = [spj.kodeKegiatan, spj.namaKegiatan].filter((t) => t)
  return amanHtml(ada.length > 0 ? ada.join(' — ') : spj.uraian)
}

export function labelRekening(spj: SpjBlok): string {
  return amanHtml([spj.kodeRekening, spj.namaRekening].filter((t) => t).join(' — '))
}

