// The plan reports: the RKAS per stage, the spending plan of one stage and the initial plan
// against the revised one, as laid out by the RKAS functions.
import { badanBerpenutup, barisNomorKolom, blokTandaTangan, identitasSekolah, judulDokumen, kopSurat, penandaPejabat, type Penandatangan } from '../blok'
import { angkaPersen, formatAngka, formatVolume, jumlahkan } from '../../format/angka'
import { amanHtml } from '../format'
import type { KonteksCetak } from '../konteks'
import { templat } from '../mesin'
import type { BarisRkas, bandingkanRkas, rkasSatuTahap, susunBarisRkas } from '../realisasi'
import { barisKepala, barisKosong } from './lapBos'

export type DataRkasTahap = ReturnType<typeof susunBarisRkas>
export type DataRpu = ReturnType<typeof rkasSatuTahap>
export type DataRkasPerbandingan = ReturnType<typeof bandingkanRkas>

function tigaPenanda(k: KonteksCetak): Penandatangan[] {
  return [
    k.ketuaKomite ? penandaPejabat(k.ketuaKomite) : { jabatan: 'Komite Sekolah', nama: '' },
    penandaPejabat(k.kepalaSekolah),
    penandaPejabat(k.bendahara),
  ]
}

const ttd = (k: KonteksCetak, penanda: Penandatangan[], tanggal: string | undefined, tahun: number) =>
  blokTandaTangan(k, penanda, { tanggal: tanggal ?? null, tahun })

function tabelPenerimaan(penerimaan: DataRkasTahap['penerimaan'], judulKode: string, judulTotal: string): string {
  return (
    '<p class="b">A. PENERIMAAN</p><table class="grid kecil" style="width: 60%"><thead>' +
    barisKepala([['No', '10mm'], [judulKode, '28mm'], ['Penerimaan'], ['Jumlah (Rp)', '32mm']]) +
    '</thead><tbody>' +
    penerimaan.map((p, i) => `<tr><td class="c">${i + 1}</td><td class="nw">${amanHtml(p.kode)}</td><td>${amanHtml(p.uraian)}</td><td class="r">${formatAngka(p.jumlah)}</td></tr>`).join('') +
    `<tr class="total"><td colspan="3">${amanHtml(judulTotal)}</td><td class="r">${formatAngka(jumlahkan(penerimaan, (p) => p.jumlah))}</td></tr>` +
    '</tbody></table>'
  )
}

function selRkas(b: BarisRkas, no: string): string {
  const judul = b.jenis === 'judul'
  return (
    `<td class="c">${amanHtml(no)}</td><td class="nw">${judul ? '' : amanHtml(b.kodeRekening)}</td><td class="nw">${amanHtml(b.kodeProgram)}</td>` +
    `<td>${amanHtml(b.uraian)}</td><td class="r">${b.volume !== undefined ? amanHtml(formatVolume(b.volume)) : ''}</td>` +
    `<td>${amanHtml(b.satuan ?? '')}</td><td class="r">${b.tarif !== undefined ? formatAngka(b.tarif) : ''}</td><td class="r">${formatAngka(b.jumlah)}</td>`
  )
}

const kelasBaris = (b: { jenis?: string; level: number }, judul: boolean) => (judul ? ` class="kelompok lv${b.level}"` : '')

export const lapRkasTahap = templat<DataRkasTahap>({
  id: 'lap.rkas-tahap',
  nama: 'Rincian RKAS Per Tahap',
  kode: 'RKAS',
  kategori: ['tahunan'],
  orientasi: 'landscape',
  butuh: 'DataRkasTahap',
  render: (k, d) => {
    const n = d.labelTahap.length
    const item = d.baris.filter((b) => b.jenis === 'item')
    const kepala =
      barisKepala([
        ['No. Urut', '9mm', 1, 2], ['Kode Rekening', '27mm', 1, 2], ['Kode Program', '18mm', 1, 2], ['Uraian', '', 1, 2],
        ['Rincian Perhitungan', '', 3], ['Jumlah (Rp)', '24mm', 1, 2], ['Alokasi (Rp)', '', n],
      ]) +
      barisKepala([['Volume', '12mm'], ['Satuan', '16mm'], ['Tarif Harga', '20mm'], ...d.labelTahap.map((l): [string, string] => [l, '22mm'])]) +
      barisNomorKolom(8 + n)
    const isi = d.baris.map(
      (b) => `<tr${kelasBaris(b, b.jenis === 'judul')}>${selRkas(b, String(b.noUrut))}${d.labelTahap.map((_, t) => `<td class="r">${formatAngka(b.alokasi[t] ?? 0)}</td>`).join('')}</tr>`,
    )
    const total =
      `<tr class="total"><td colspan="7">JUMLAH</td><td class="r">${formatAngka(jumlahkan(item, (b) => b.jumlah))}</td>` +
      d.labelTahap.map((_, t) => `<td class="r">${formatAngka(jumlahkan(item, (b) => b.alokasi[t] ?? 0))}</td>`).join('') +
      '</tr>'
    return (
      kopSurat(k) +
      judulDokumen(`Rincian Rencana Kegiatan dan Anggaran Sekolah (RKAS)${d.jenis === 'perubahan' ? ' Perubahan' : ''} Per Tahap`, { sub: `Tahun Anggaran ${d.tahun}` }) +
      identitasSekolah(k) +
      tabelPenerimaan(d.penerimaan, 'Kode', 'Total Penerimaan') +
      `<p class="b">B. BELANJA</p><table class="grid kecil rkas"><thead>${kepala}</thead>` +
      badanBerpenutup(8 + n, isi.length > 0 ? isi : [barisKosong(8 + n)], total, [ttd(k, tigaPenanda(k), d.tanggalTtd, d.tahun)]) +
      '</table>'
    )
  },
})

export const lapRpuTahap = templat<DataRpu>({
  id: 'lap.rpu-tahap',
  nama: 'Rencana Penggunaan Dana BOS per Tahap',
  kode: 'RPU',
  kategori: ['tahap'],
  orientasi: 'landscape',
  butuh: 'DataRpu',
  render: (k, d) => {
    const item = d.baris.filter((b) => b.jenis === 'item')
    const kepala =
      barisKepala([['No', '9mm'], ['Kode Rekening', '27mm'], ['Kode Program', '18mm'], ['Uraian'], ['Volume', '13mm'], ['Satuan', '16mm'], ['Harga Satuan (Rp)', '22mm'], ['Jumlah Dana (Rp)', '26mm']]) +
      barisNomorKolom(8)
    const isi = d.baris.map((b, i) => `<tr${kelasBaris(b, b.jenis === 'judul')}>${selRkas(b, String(i + 1))}</tr>`)
    return (
      kopSurat(k) +
      judulDokumen('Rencana Penggunaan Dana BOS', { sub: [d.labelTahap, `Tahun Anggaran ${d.tahun}`] }) +
      identitasSekolah(k) +
      tabelPenerimaan(d.penerimaan, 'Kode Rekening', 'Jumlah') +
      `<p class="b">B. BELANJA</p><table class="grid kecil rkas"><thead>${kepala}</thead>` +
      badanBerpenutup(
        8,
        isi.length > 0 ? isi : [barisKosong(8)],
        `<tr class="total"><td colspan="7">JUMLAH</td><td class="r">${formatAngka(jumlahkan(item, (b) => b.jumlah))}</td></tr>`,
        [ttd(k, [penandaPejabat(k.kepalaSekolah, 'Menyetujui,'), penandaPejabat(k.bendahara)], d.tanggalTtd, d.tahun)],
      ) +
      '</table>'
    )
  },
})

/** The change from x to y in percent, "baru" for a new line, "-" for nothing at all. */
export function persenPerubahan(x: number, y: number): string {
  if (x === 0) return y !== 0 ? 'baru' : '-'
  return `${angkaPersen(y - x, x, 1)}%`
}

export const lapRkasPerbandingan = templat<DataRkasPerbandingan>({
  id: 'lap.rkas-perbandingan',
  nama: 'Perbandingan RKAS Sebelum dan Sesudah Perubahan',
  kategori: ['tahunan'],
  orientasi: 'landscape',
  butuh: 'DataRkasPerbandingan',
  render: (k, d) => {
    const akun = d.baris.filter((b) => b.level === 4)
    const B = jumlahkan(akun, (b) => b.sebelum)
    const S = jumlahkan(akun, (b) => b.sesudah)
    const kepala =
      barisKepala([['No', '9mm'], ['Kode', '30mm'], ['Uraian'], ['Sebelum Perubahan (Rp)', '28mm'], ['Sesudah Perubahan (Rp)', '28mm'], ['Tambah / (Kurang) (Rp)', '26mm'], ['%', '16mm']]) +
      barisNomorKolom(7)
    const isi = d.baris.map(
      (b, i) =>
        `<tr${kelasBaris(b, b.level <= 3)}><td class="c">${i + 1}</td><td class="nw">${amanHtml(b.kode)}</td>` +
        `<td style="padding-left: ${(b.level - 1) * 3 + 1}mm">${amanHtml(b.uraian)}</td><td class="r">${formatAngka(b.sebelum)}</td>` +
        `<td class="r">${formatAngka(b.sesudah)}</td><td class="r">${formatAngka(b.sesudah - b.sebelum)}</td><td class="r">${persenPerubahan(b.sebelum, b.sesudah)}</td></tr>`,
    )
    return (
      kopSurat(k) +
      judulDokumen('Perbandingan Rencana Kegiatan dan Anggaran Sekolah (RKAS)', { sub: ['Sebelum dan Sesudah Perubahan', `Tahun Anggaran ${d.tahun}`] }) +
      identitasSekolah(k) +
      `<table class="grid kecil rkas"><thead>${kepala}</thead>` +
      badanBerpenutup(
        7,
        isi.length > 0 ? isi : [barisKosong(7)],
        `<tr class="total"><td colspan="3">JUMLAH</td><td class="r">${formatAngka(B)}</td><td class="r">${formatAngka(S)}</td>` +
          `<td class="r">${formatAngka(S - B)}</td><td class="r">${persenPerubahan(B, S)}</td></tr>`,
        [ttd(k, tigaPenanda(k), d.tanggalTtd, d.tahun)],
      ) +
      '</table>'
    )
  },
})
