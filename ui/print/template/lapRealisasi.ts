// The budget realisation reports: the sub-ledger of one spending object, the sub-ledger of
// the receipt objects, the realisation per account and the receipts and spending by kind.
// The figures are those of the realisation of the period; the ledgers only run them down.
import { badanBerpenutup, barisNomorKolom, blokTandaTangan, identitasSekolah, judulDokumen, kopSurat, penandaPejabat, tabelInfo, ttdKepalaBendahara } from '../blok'
import { formatAngka, jumlahkan } from '../../format/angka'
import { tanggalAngka } from '../../format/tanggal'
import { amanHtml, labelPeriode } from '../format'
import type { KonteksCetak } from '../konteks'
import { semuaPeriode, templat } from '../mesin'
import type { Periode } from '../periode'
import {
  bagianRealisasiPenerimaan,
  barisRealisasiBelanja,
  labelKolomRealisasi,
  realisasiPerRekening,
  ringkasanPendapatanBelanja,
  type AngkaRealisasi,
  type TransaksiRealisasi,
} from '../realisasi'
import { barisKepala, barisKosong, periodePenuh as labelPeriodePenuh } from './lapBos'

export type LabelRealisasi = ReturnType<typeof labelKolomRealisasi>
export type DataBPRob = ReturnType<typeof barisRealisasiBelanja>[number] & { readonly tanggalTtd?: string }
export type DataBPRop = ReturnType<typeof bagianRealisasiPenerimaan> & { readonly tanggalTtd?: string }
export type DataRealisasiRekening = ReturnType<typeof realisasiPerRekening> & { readonly tanggalTtd?: string }
export type DataRealisasiPB = ReturnType<typeof ringkasanPendapatanBelanja> & { readonly tanggalTtd?: string }

export { labelPeriodePenuh }

const r = (n: number) => `<td class="r">${formatAngka(n)}</td>`

export function selRealisasi(a: AngkaRealisasi): string {
  return r(a.anggaran) + r(a.lalu) + r(a.ini) + r(a.lalu + a.ini) + r(a.sisa)
}

export function kepalaKolomRealisasi(l: LabelRealisasi): [string, string][] {
  return [
    [`${l.anggaran} (Rp)`, '27mm'],
    [`Realisasi ${l.lalu} (Rp)`, '26mm'],
    [`Realisasi ${l.ini} (Rp)`, '26mm'],
    [`Realisasi ${l.sdIni} (Rp)`, '26mm'],
    [`${l.sisa} (Rp)`, '26mm'],
  ]
}

/** `penutup`: what follows the table to the end of the document, carried in its last body. */
export function tabelBukuObjek(l: LabelRealisasi, anggaran: number, awal: number, transaksi: readonly TransaksiRealisasi[], penutup: readonly string[] = []): string {
  const kepala =
    barisKepala([['No', '8mm'], ['Tanggal', '20mm'], ['No. Bukti', '20mm'], ['Uraian'], ['Realisasi (Rp)', '26mm'], ['Jumlah (Rp)', '26mm'], [`${l.sisa} (Rp)`, '26mm']]) +
    barisNomorKolom(7)
  const isi: string[] = []
  if (awal !== 0) isi.push(`<tr><td></td><td></td><td></td><td class="i">Realisasi ${amanHtml(l.lalu)}</td>${r(awal)}${r(awal)}${r(anggaran - awal)}</tr>`)
  let kumulatif = awal
  for (const [i, t] of transaksi.entries()) {
    kumulatif += t.nominal
    isi.push(
      `<tr><td class="c">${i + 1}</td><td class="nw">${amanHtml(tanggalAngka(t.tanggal))}</td><td>${amanHtml(t.noBukti)}</td>` +
        `<td>${amanHtml(t.uraian)}</td>${r(t.nominal)}${r(kumulatif)}${r(anggaran - kumulatif)}</tr>`,
    )
  }
  if (transaksi.length === 0) isi.push('<tr><td colspan="7" class="c i">Tidak ada realisasi pada periode ini</td></tr>')
  const S = jumlahkan(transaksi, (t) => t.nominal)
  const jumlah = `<tr class="total"><td colspan="4">JUMLAH ${amanHtml(l.ini.toUpperCase())}</td>${r(S)}${r(awal + S)}${r(anggaran - awal - S)}</tr>`
  return `<table class="grid kecil"><thead>${kepala}</thead>${badanBerpenutup(7, isi, jumlah, penutup)}</table>`
}

const ttd = (k: KonteksCetak, d: { periode: Periode; tanggalTtd?: string }) => ttdKepalaBendahara(k, d.tanggalTtd || d.periode.selesai, d.periode.tahun)

export const lapBpRob = templat<DataBPRob>({
  id: 'lap.bp-rob',
  nama: 'Buku Pembantu Rincian Objek Belanja',
  kategori: semuaPeriode,
  orientasi: 'portrait',
  butuh: 'DataBPRob',
  render: (k, d) =>
    kopSurat(k) +
    judulDokumen('Buku Pembantu Rincian Objek Belanja', { sub: labelPeriodePenuh(d.periode) }) +
    identitasSekolah(k) +
    tabelInfo(
      [
        ['Program', amanHtml(d.program)],
        ['Kegiatan', amanHtml(d.kegiatan)],
        ['Kode dan Nama Rekening', `${amanHtml(d.kodeRekening)} — ${amanHtml(d.namaRekening)}${d.diLuarRkas ? ' <span class="i">(di luar RKAS)</span>' : ''}`],
        [d.label.anggaran, `Rp ${formatAngka(d.anggaran)}`],
      ],
      '40mm',
    ) +
    tabelBukuObjek(d.label, d.anggaran, d.realisasiAwal, d.transaksi, [ttd(k, d)]),
})

export const lapBpRop = templat<DataBPRop>({
  id: 'lap.bp-rop',
  nama: 'Buku Pembantu Rincian Objek Penerimaan',
  kategori: semuaPeriode,
  orientasi: 'portrait',
  butuh: 'DataBPRop',
  render: (k, d) =>
    kopSurat(k) +
    judulDokumen('Buku Pembantu Rincian Objek Penerimaan', { sub: labelPeriodePenuh(d.periode) }) +
    identitasSekolah(k) +
    (d.bagian.length === 0 ? ttd(k, d) : '') +
    d.bagian
      .map(
        (b, i) =>
          tabelInfo(
            [
              ['Kode dan Nama Rekening', `${b.kode ? `${amanHtml(b.kode)} — ` : ''}${amanHtml(b.uraian)}`],
              [`${d.label.anggaran} Penerimaan`, `Rp ${formatAngka(b.anggaran)}`],
            ],
            '48mm',
          ) + tabelBukuObjek(d.label, b.anggaran, b.realisasiAwal, b.transaksi, i === d.bagian.length - 1 ? [ttd(k, d)] : []),
      )
      .join(''),
})

export const lapRealisasiRekening = templat<DataRealisasiRekening>({
  id: 'lap.realisasi-rekening',
  nama: 'Laporan Realisasi Anggaran per Rekening',
  kategori: semuaPeriode,
  orientasi: 'landscape',
  butuh: 'DataRealisasiRekening',
  render: (k, d) => {
    const kepala = barisKepala([['No', '8mm'], ['Kode Rekening', '32mm'], ['Uraian'], ...kepalaKolomRealisasi(d.label)]) + barisNomorKolom(8)
    let no = 0
    const isi = d.baris.map((b) =>
      b.kelompok
        ? `<tr class="kelompok"><td></td><td class="nw">${amanHtml(b.kode)}</td><td>${amanHtml(b.uraian)}</td>${selRealisasi(b)}</tr>`
        : `<tr><td class="c">${++no}</td><td class="nw">${amanHtml(b.kode)}</td><td>${amanHtml(b.uraian)}</td>${selRealisasi(b)}</tr>`,
    )
    return (
      kopSurat(k) +
      judulDokumen(`Laporan Realisasi Dana ${k.pengaturan.sumberDana || 'BOSP'}`, { sub: ['Per Kode Rekening Belanja', labelPeriodePenuh(d.periode)] }) +
      identitasSekolah(k) +
      `<table class="grid kecil"><thead>${kepala}</thead>` +
      badanBerpenutup(8, isi.length > 0 ? isi : [barisKosong(8)], `<tr class="total"><td colspan="3" class="c">JUMLAH</td>${selRealisasi(d.total)}</tr>`, [ttd(k, d)]) +
      '</table>'
    )
  },
})

export const lapRealisasiPendapatanBelanja = templat<DataRealisasiPB>({
  id: 'lap.realisasi-pendapatan-belanja',
  nama: 'Laporan Realisasi Penerimaan dan Belanja',
  kategori: semuaPeriode,
  orientasi: 'portrait',
  butuh: 'DataRealisasiPB',
  render: (k, d) => {
    const dana = k.pengaturan.sumberDana || 'Dana BOSP'
    const kepala = barisKepala([['No.', '8mm'], ['Uraian'], ...kepalaKolomRealisasi(d.label)]) + barisNomorKolom(7)
    const bagian = (no: string, judul: string) => `<tr class="kelompok"><td class="c">${no}</td><td>${amanHtml(judul)}</td><td colspan="5"></td></tr>`
    const baris = (b: AngkaRealisasi & { kode: string; uraian: string; kelompok?: boolean }, geser: string) =>
      `<tr${b.kelompok ? ' class="kelompok"' : ''}><td></td><td style="padding-left: ${b.kelompok ? '1mm' : geser}">` +
      `${b.kode ? `${amanHtml(b.kode)} ` : ''}${amanHtml(b.uraian)}</td>${selRealisasi(b)}</tr>`
    const jumlah = (a: AngkaRealisasi) => `<tr class="total"><td></td><td class="r">Jumlah</td>${selRealisasi(a)}</tr>`
    return (
      kopSurat(k) +
      judulDokumen(`Laporan Realisasi Penerimaan dan Belanja ${dana}`, { sub: labelPeriodePenuh(d.periode) }) +
      `<p class="just">Bersama ini kami laporkan realisasi atas penggunaan ${amanHtml(dana)} untuk ${amanHtml(labelPeriode(d.periode))} sebagai berikut:</p>` +
      `<table class="grid kecil"><thead>${kepala}</thead>` +
      badanBerpenutup(
        7,
        [
          bagian('1', 'Penerimaan'),
          ...d.pendapatan.map((p) => baris(p, '5mm')),
          jumlah(d.totalPendapatan),
          bagian('2', 'Pengeluaran'),
          ...d.belanja.map((b) => baris(b, '5mm')),
        ],
        jumlah(d.totalBelanja),
        [
          '<p class="just">Laporan realisasi yang disampaikan telah sesuai dengan sasaran penggunaan yang ditetapkan dengan peraturan ' +
            'perundang-undangan dan telah didukung oleh kelengkapan dokumen yang sah sesuai ketentuan yang berlaku dan bertanggungjawab ' +
            'atas kebenarannya.</p><p>Demikian laporan realisasi ini dibuat untuk digunakan sebagaimana mestinya.</p>',
          blokTandaTangan(k, [{ ...penandaPejabat(k.kepalaSekolah), jabatan: `Kepala Satdik ${k.sekolah.nama}` }], {
            tanggal: d.tanggalTtd || d.periode.selesai,
            tahun: d.periode.tahun,
          }),
        ],
      ) +
      '</table>'
    )
  },
})
