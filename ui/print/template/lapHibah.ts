// The grant documents of a private school: the grant agreement with its attachment, the
// report on the use of the grant and the grant variant of the statement of responsibility.
import type { DetailRkas } from '../../api/rkas'
import { badanBerpenutup, blokTandaTangan, judulDokumen, kopSurat, penandaPejabat, type Penandatangan } from '../blok'
import { formatAngka, jumlahkan, teksRp } from '../../format/angka'
import { tanggalPanjang } from '../../format/tanggal'
import { amanHtml, labelPeriode, utuh } from '../format'
import type { KonteksCetak } from '../konteks'
import { semuaPeriode, templat } from '../mesin'
import type { Periode } from '../periode'
import type { DataRealisasiPB } from './lapRealisasi'
import { isianTitik, renderSptjm, type DataSPTJM } from './lapPernyataan'

export const labelHibah = ['BOS Reguler', 'BOS Kinerja', 'BOP PAUD Reguler', 'BOP PAUD Kinerja', 'BOP Kesetaraan Reguler', 'BOP Kesetaraan Kinerja'] as const

export interface SumberHibah {
  readonly nama: string
  readonly jenis: string
  readonly skema: string
}

export interface IsianNphd {
  readonly nomor?: string
  readonly tanggal?: string
  readonly jumlahPesertaDidik?: number
  readonly alokasi?: number | null
}

export interface DataNphd {
  readonly tahun: number
  readonly nomor?: string
  readonly tanggal?: string
  readonly dana: string
  readonly sebutanSatdik: string
  readonly kepalaDaerah: string
  readonly alokasi: number
  readonly jumlahPesertaDidik?: number
}

export interface DataLaporanHibah {
  readonly periode: Periode
  readonly tanggal: string
  readonly jenis: string
  readonly penerimaan: { readonly anggaran: number; readonly realisasi: number }
  readonly belanja: readonly { readonly uraian: string; readonly anggaran: number; readonly realisasi: number }[]
}

export type DataSptjmHibah = DataSPTJM & { readonly nomorTanggalNphd?: string }

export function namaDanaHibah(s: SumberHibah): string {
  switch (s.jenis) {
    case 'bos':
      return 'Dana BOS'
    case 'bop_paud':
      return 'Dana BOP PAUD'
    case 'bop_kesetaraan':
      return 'Dana BOP Kesetaraan'
    default:
      return `Dana ${s.nama}`
  }
}

export function sebutanSatdikDana(s: SumberHibah, jenjang: string): string {
  if (s.jenis === 'bop_paud') return 'Satdik PAUD'
  if (s.jenis === 'bop_kesetaraan') return 'Satdik Kesetaraan'
  const j = jenjang.toUpperCase()
  if (j.includes('SLB')) return 'Satdiksus'
  if (j === 'SMA' || j === 'SMK' || j === 'MA') return 'Satdikmen'
  return 'Satdikdas'
}

const judulKata = (t: string) =>
  t
    .toLowerCase()
    .split(/\s+/)
    .filter(Boolean)
    .map((w) => w[0]!.toUpperCase() + w.slice(1))
    .join(' ')

export function sebutanKepalaDaerah(namaPemda: string): string {
  const nama = namaPemda.replace(/^pemerintah\s+/i, '').trim()
  const m = /^(kabupaten|kota|provinsi)\s+(.*)$/i.exec(nama)
  if (m) {
    const gelar = { kabupaten: 'Bupati', kota: 'Wali Kota', provinsi: 'Gubernur' }[m[1]!.toLowerCase() as 'kabupaten' | 'kota' | 'provinsi']
    return `${gelar} ${judulKata(m[2]!)}`
  }
  return `Kepala Daerah ${judulKata(nama)}`
}

export function dataNphd(k: KonteksCetak, sumber: SumberHibah, tahun: number, isian: IsianNphd, rkas: DetailRkas | null): DataNphd {
  const alokasi = isian.alokasi ?? (rkas ? jumlahkan(rkas.penerimaan, (p) => p.jumlah) : 0)
  if (!alokasi) throw new Error('Alokasi hibah belum ada. Isi kolom Alokasi di bawah, atau import RKAS dulu di menu Anggaran (RKAS).')
  if (!k.pemda.kepalaDinas) throw new Error('Kepala Dinas (Pihak Pertama NPHD) belum diisi. Isi di Master Data → Pejabat.')
  const nomor = isian.nomor?.trim()
  return {
    tahun,
    ...(nomor ? { nomor } : {}),
    ...(isian.tanggal ? { tanggal: isian.tanggal } : {}),
    dana: namaDanaHibah(sumber),
    sebutanSatdik: sebutanSatdikDana(sumber, k.sekolah.jenjang),
    kepalaDaerah: sebutanKepalaDaerah(k.pemda.namaPemda),
    alokasi,
    ...(isian.jumlahPesertaDidik && isian.jumlahPesertaDidik > 0 ? { jumlahPesertaDidik: isian.jumlahPesertaDidik } : {}),
  }
}

export function jenisHibah(s: SumberHibah): string {
  const dana = namaDanaHibah(s).replace(/^Dana /, '')
  const skema = s.skema === 'reguler' ? ' Reguler' : s.skema === 'kinerja' ? ' Kinerja' : ''
  const label = `${dana}${skema}`
  return (labelHibah as readonly string[]).includes(label) ? label : s.nama
}

export function dataLaporanHibah(r: DataRealisasiPB, sumber: SumberHibah): DataLaporanHibah {
  const grup = r.belanja.filter((b) => b.kelompok)
  return {
    periode: r.periode,
    tanggal: r.periode.selesai,
    jenis: jenisHibah(sumber),
    penerimaan: { anggaran: r.totalPendapatan.anggaran, realisasi: r.totalPendapatan.lalu + r.totalPendapatan.ini },
    belanja: grup.map((b) => ({ uraian: b.uraian, anggaran: b.anggaran, realisasi: b.lalu + b.ini })),
  }
}

export function dataSptjmHibah(sptjm: DataSPTJM, isian: IsianNphd): DataSptjmHibah {
  const bagian = [isian.nomor?.trim() ?? '', isian.tanggal ? tanggalPanjang(isian.tanggal) : ''].filter((t) => t !== '')
  return { ...sptjm, ...(bagian.length > 0 ? { nomorTanggalNphd: bagian.join(' / ') } : {}) }
}

// ─── NPHD ───────────────────────────────────────────────────────────────────────────

function kepalaDinas(k: KonteksCetak): Penandatangan {
  return k.pemda.kepalaDinas ? penandaPejabat(k.pemda.kepalaDinas) : { jabatan: `Kepala ${k.pemda.namaDinas}`, nama: '', nip: '' }
}

function ttdNphd(k: KonteksCetak): string {
  return blokTandaTangan(k, [
    { ...penandaPejabat(k.kepalaSekolah, 'PENERIMA HIBAH,'), jabatan: `Kepala ${k.sekolah.nama}` },
    { ...kepalaDinas(k), label: 'PEMBERI HIBAH,' },
  ])
}

const tabelButir = (butir: readonly string[], penanda: (i: number) => string) =>
  '<table class="info" style="width: 100%">' +
  butir.map((b, i) => `<tr><td style="width: 8mm">${penanda(i)}</td><td class="just">${b}</td></tr>`).join('') +
  '</table>'
const angka = (i: number) => `${i + 1})`
const huruf = (i: number) => `${String.fromCharCode(97 + i)}.`

function pasal(n: number, judul: string, isi: string): string {
  return `<div class="c b" style="margin-top: 3mm">Pasal ${n}${judul ? `<br>${amanHtml(judul.toUpperCase())}` : ''}</div>${isi}`
}

export const lapNphd = templat<DataNphd>({
  id: 'lap.nphd',
  nama: 'NPHD (Naskah Perjanjian Hibah Daerah)',
  kode: 'NPHD',
  kategori: ['tahunan'],
  orientasi: 'portrait',
  hanyaSwasta: true,
  butuh: 'DataNphd',
  render: (k, d) => {
    const dana = amanHtml(d.dana)
    const swasta = `${dana} Swasta`
    const satdik = amanHtml(d.sebutanSatdik)
    const daerah = k.pemda.namaPemda.replace(/^pemerintah\s+/i, '')
    const s = k.sekolah
    const alamat = [s.alamat, s.desa ? `Desa ${s.desa}` : '', `Kec. ${s.kecamatan}`, s.kabupaten].filter((t) => t).join(', ')
    const kd = kepalaDinas(k)
    const pihak = (baris: [string, string][]) =>
      '<table class="info" style="margin-left: 6mm; width: calc(100% - 6mm)">' +
      baris.map(([l, v]) => `<tr><td style="width: 22mm">${l}</td><td style="width: 4mm">:</td><td>${v}</td></tr>`).join('') +
      '</table>'
    const perjanjian =
      '<div class="c b" style="line-height: 1.45">' +
      `NASKAH PERJANJIAN HIBAH DAERAH (NPHD) ${amanHtml(d.dana.toUpperCase())}<br>` +
      `ANTARA KEPALA ${amanHtml(`${k.pemda.namaDinas} ${daerah}`.toUpperCase())}<br>` +
      `DENGAN KEPALA ${amanHtml(s.nama.toUpperCase())}<br>TAHUN ANGGARAN ${d.tahun}</div>` +
      `<p class="c">Nomor: ${isianTitik(d.nomor, 30)}</p>` +
      '<p>Yang bertanda tangan di bawah ini masing-masing, yaitu:</p><p>1.</p>' +
      pihak([
        ['Nama', `<span class="b">${amanHtml(kd.nama)}</span>`],
        ['NIP', utuh(kd.nip ?? '')],
        ['Jabatan', amanHtml(kd.jabatan)],
        ['Alamat', amanHtml(k.pemda.alamatDinas ?? '')],
      ]) +
      `<p class="just">dalam jabatan dan kedudukan sebagaimana tersebut di atas bertindak atas nama ${amanHtml(d.kepalaDaerah)} sebagai pemberi hibah, yang selanjutnya disebut <span class="b">PIHAK PERTAMA</span>.</p><p>2.</p>` +
      pihak([
        ['Nama', `<span class="b">${amanHtml(k.kepalaSekolah.nama)}</span>`],
        ['Jabatan', `Kepala ${amanHtml(s.nama)}`],
        ['Alamat', amanHtml(alamat)],
      ]) +
      '<p class="just">dalam jabatan dan kedudukan sebagaimana tersebut di atas bertindak sebagai penerima hibah, yang selanjutnya disebut <span class="b">PIHAK KEDUA</span>.</p>' +
      `<p class="just">Kedua belah pihak menyepakati pemberian hibah ${swasta} Tahun Anggaran ${d.tahun}, dengan ketentuan sebagai berikut:</p>` +
      pasal(1, `Tujuan Pemberian Hibah ${d.dana} Swasta`, `<p>Tujuan pemberian hibah ${swasta} adalah:</p>` +
        tabelButir([`Membantu biaya operasional ${satdik};`, 'Meningkatkan aksesibilitas satuan pendidikan; dan', 'Meningkatkan mutu pembelajaran bagi peserta didik.'], huruf)) +
      pasal(2, `Besaran Alokasi Anggaran Hibah ${d.dana} Swasta`, tabelButir([
        `PIHAK PERTAMA melakukan penandatanganan NPHD ${swasta} dengan PIHAK KEDUA setelah Kantor Pelayanan Perbendaharaan Negara menyalurkan ${dana} langsung kepada ${satdik} Swasta berupa uang dengan besaran alokasi sebesar <span class="b">${amanHtml(teksRp(d.alokasi))}</span> dengan rincian sebagaimana terlampir.`,
        'Besaran alokasi sebagaimana dimaksud pada ayat (1) dengan memperhitungkan sisa dana pada rekening Satdik.',
      ], angka)) +
      pasal(3, 'Hak dan Kewajiban Pemberi Hibah', tabelButir([
        `PIHAK PERTAMA menerima laporan realisasi penggunaan hibah ${dana} dari PIHAK KEDUA selaku penerima hibah.`,
        `PIHAK PERTAMA berhak melaksanakan monitoring, pengendalian dan pembinaan serta pengawasan atas penggunaan ${dana} yang telah diterima PIHAK KEDUA.`,
      ], angka)) +
      pasal(4, '', tabelButir([
        `PIHAK KEDUA selaku penerima hibah berhak menerima hibah ${dana} setiap tahap penyaluran sesuai ketentuan peraturan perundang-undangan dan melaporkan kepada PIHAK PERTAMA;`,
        'PIHAK KEDUA selaku penerima hibah berkewajiban:' +
          tabelButir([
            `menyusun dan menyampaikan RKAS hibah ${dana};`,
            `melaksanakan dan bertanggung jawab secara formal dan materiil atas penggunaan ${dana};`,
            `menyampaikan laporan telah menerima transfer ${dana} dari Kementerian Keuangan melalui KPPN kepada PPKD selaku BUD;`,
            `menyampaikan laporan rekapitulasi realisasi penggunaan hibah ${dana} setiap tahap penyaluran;`,
            `melaporkan realisasi penggunaan hibah ${dana};`,
            `mengawasi pelaksanaan anggaran hibah ${dana} yang menjadi tanggung jawabnya; dan`,
            'menyimpan dokumen bukti-bukti pengeluaran yang lengkap dan sah sesuai peraturan perundang-undangan.',
          ], huruf),
      ], angka)) +
      pasal(5, 'Penyaluran', `<p class="just">Penyaluran ${dana} dilakukan sesuai dengan ketentuan peraturan perundang-undangan.</p>`) +
      pasal(6, 'Tata Cara Pelaporan', tabelButir([
        `PIHAK KEDUA selaku penerima hibah melaporkan rekapitulasi realisasi penggunaan hibah ${dana} setiap tahap penyaluran.`,
        `Pelaporan rekapitulasi realisasi penggunaan hibah ${dana} setiap tahap penyaluran sebagaimana dimaksud pada ayat (1), merupakan dokumen penyaluran ${dana}.`,
        `Pelaporan penggunaan hibah ${dana} setiap tahap penyaluran sebagaimana dimaksud pada ayat (1), paling lambat tanggal 5 (lima) bulan berikutnya.`,
        `Berdasarkan laporan sebagaimana dimaksud pada ayat (1), PIHAK KEDUA melaporkan realisasi penggunaan hibah ${dana} kepada PIHAK PERTAMA.`,
        `Laporan realisasi penggunaan hibah ${dana} sebagaimana dimaksud pada ayat (4) paling lambat tanggal 10 bulan Januari tahun berikutnya.`,
      ], angka)) +
      pasal(7, 'Lain-lain', tabelButir([
        `Dalam hal terdapat perubahan jumlah peserta didik pada ${satdik} yang berpengaruh terhadap jumlah hibah, maka dilakukan penyesuaian jumlah ${dana} pada ${satdik} dimaksud.`,
        `Hal-hal lain yang belum tercantum dalam NPHD ${dana} ini dapat diatur lebih lanjut dalam perubahan NPHD ${dana}.`,
        `NPHD ${dana} ini dibuat paling sedikit rangkap 3 (tiga), lembar pertama dan kedua masing-masing bermeterai cukup sehingga mempunyai kekuatan hukum sama.`,
      ], angka)) +
      (d.tanggal ? `<p class="r" style="margin-top: 4mm">${amanHtml(k.pemda.kotaTtd)}, ${amanHtml(tanggalPanjang(d.tanggal))}</p>` : '') +
      ttdNphd(k)
    const lampiran =
      `<div class="c b" style="break-before: page">LAMPIRAN NASKAH PERJANJIAN HIBAH ${amanHtml(d.dana.toUpperCase())}<br>TAHUN ANGGARAN ${d.tahun}</div>` +
      '<table class="grid kecil" style="width: 100%; table-layout: fixed; overflow-wrap: anywhere"><thead><tr><th style="width: 7mm">No</th><th>Nama Satuan Pendidikan Penerima Hibah</th><th style="width: 16mm">Jumlah Peserta Didik</th>' +
      '<th style="width: 18mm">NPSN</th><th style="width: 16mm">Status Sekolah</th><th>Kabupaten/ Kota</th><th>Kecamatan</th><th>Alamat</th><th style="width: 24mm">Alokasi Dana (Rp)</th></tr></thead><tbody>' +
      `<tr><td class="c">1</td><td>${amanHtml(s.nama)}</td><td class="r">${d.jumlahPesertaDidik ? formatAngka(d.jumlahPesertaDidik) : ''}</td>` +
      `<td>${amanHtml(s.npsn)}</td><td>Swasta</td><td>${amanHtml(s.kabupaten)}</td><td>${amanHtml(s.kecamatan)}</td>` +
      `<td>${amanHtml([s.alamat, s.desa].filter(Boolean).join(', '))}</td><td class="r">${formatAngka(d.alokasi)}</td></tr></tbody></table>` +
      ttdNphd(k)
    return perjanjian + lampiran
  },
})

// ─── Grant report ───────────────────────────────────────────────────────────────────

export const lapLaporanHibah = templat<DataLaporanHibah>({
  id: 'lap.laporan-hibah',
  nama: 'Laporan Penggunaan Hibah',
  kategori: ['tahap', 'triwulan', 'semester', 'tahunan'],
  orientasi: 'portrait',
  hanyaSwasta: true,
  butuh: 'DataLaporanHibah',
  render: (k, d) => {
    const i = (labelHibah as readonly string[]).indexOf(d.jenis)
    const A = jumlahkan(d.belanja, (b) => b.anggaran)
    const R = jumlahkan(d.belanja, (b) => b.realisasi)
    const periode = labelPeriode(d.periode)
    const baris = (no: string, teks: string, angka?: { anggaran: number; realisasi: number }, opsi: { jumlah?: boolean; tebal?: boolean } = {}) =>
      `<tr${opsi.jumlah ? ' class="total"' : opsi.tebal ? ' class="kelompok"' : ''}><td class="c">${no}</td><td${opsi.jumlah ? ' class="r"' : ''}>${teks}</td>` +
      (angka
        ? `<td class="r">${formatAngka(angka.anggaran)}</td><td class="r">${formatAngka(angka.realisasi)}</td><td class="r">${formatAngka(angka.anggaran - angka.realisasi)}</td>`
        : '<td></td><td></td><td></td>') +
      '</tr>'
    const terima =
      i >= 0
        ? labelHibah.map((l) => baris('', amanHtml(l), l === d.jenis ? d.penerimaan : undefined)).join('')
        : baris('', amanHtml(d.jenis), d.penerimaan)
    return (
      kopSurat(k) +
      judulDokumen('Laporan Penggunaan Hibah', { sub: `Dana ${d.jenis} — ${periode}` }) +
      `<p class="just">Bersama ini kami laporkan realisasi atas penggunaan Dana ${amanHtml(d.jenis)} ${amanHtml(periode)} sebagai berikut:</p>` +
      '<table class="grid" style="width: 100%"><thead><tr><th style="width: 9mm">No.</th><th>Uraian</th><th style="width: 30mm">Jumlah Anggaran (Rp)</th>' +
      `<th style="width: 30mm">Realisasi TA ${d.periode.tahun} (Rp)</th><th style="width: 28mm">Selisih/ Kurang (Rp)</th></tr></thead>` +
      badanBerpenutup(
        5,
        [
          baris('1', 'Penerimaan', undefined, { tebal: true }),
          terima,
          baris('', 'Jumlah', d.penerimaan, { jumlah: true }),
          baris('2', 'Pengeluaran:', undefined, { tebal: true }),
          baris('', `${i >= 0 ? `${'defghi'[i]}. ` : ''}Belanja ${amanHtml(d.jenis)}`, { anggaran: A, realisasi: R }, { tebal: true }),
          ...d.belanja.map((b) => baris('', `&nbsp;&nbsp;${amanHtml(b.uraian)}`, b)),
        ],
        baris('', 'Jumlah', { anggaran: A, realisasi: R }, { jumlah: true }),
        [
          '<p class="just">Laporan realisasi yang disampaikan telah sesuai dengan sasaran penggunaan yang ditetapkan dengan peraturan perundang-undangan dan telah didukung oleh kelengkapan dokumen yang sah sesuai ketentuan yang berlaku dan bertanggung jawab atas kebenarannya.</p>' +
            '<p>Demikian laporan realisasi ini dibuat untuk digunakan sebagaimana mestinya.</p>',
          blokTandaTangan(k, [{ ...penandaPejabat(k.kepalaSekolah), jabatan: `Kepala Satdik ${k.sekolah.nama}` }], { tanggal: d.tanggal, tahun: d.periode.tahun }),
        ],
      ) +
      '</table>'
    )
  },
})

export const lapSptjmHibah = templat<DataSptjmHibah>({
  id: 'lap.sptjm-hibah',
  nama: 'SPTJM Hibah',
  kode: 'SPTJM',
  kategori: semuaPeriode,
  orientasi: 'portrait',
  hanyaSwasta: true,
  butuh: 'DataSptjmHibah',
  render: (k, d) => renderSptjm(k, d, d.nomorTanggalNphd ? { nomorTanggalNphd: d.nomorTanggalNphd } : {}),
})
