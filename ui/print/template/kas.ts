// The cash-closing documents: the register of the cash closing (K7B) and the minutes of the
// cash examination (K7C), both from the year-to-date book and the counted notes and coins.
import type { BukuKas } from '../../api/transaksi'
import { blokTandaTangan, judulDokumen, kopSurat, penandaPejabat, tabelInfo } from '../blok'
import { formatAngka, jumlahkan, teksRp } from '../../format/angka'
import { tanggalKalimat, tanggalPanjang } from '../../format/tanggal'
import { amanHtml, labelPeriode, utuh } from '../format'
import { templat } from '../mesin'
import { barisAktif, bukuCetak, hariSebelum, type Periode } from '../periode'
import { namaDana } from './bku'

export interface Pecahan {
  readonly nilai: number
  readonly lembar: number
}

export interface KasDiperiksa {
  readonly tanggal: string
  readonly saldoBku: number
  readonly saldoBank: number
  readonly uangKertas: readonly Pecahan[]
  readonly uangLogam: readonly Pecahan[]
  readonly totalPenerimaan: number
  readonly totalPengeluaran: number
  readonly bkuTerakhir?: { readonly tanggal: string; readonly noBukti: string }
  readonly nomorBA?: string
  readonly penjelasanSelisih?: string
  readonly tanggalPenutupanLalu?: string
}

export interface DataPemeriksaanKas {
  readonly periode: Periode
  readonly tanggalTtd?: string
  readonly kas: KasDiperiksa
}

/** The notes and coins the page offers for counting, in this order. */
export const pecahanKertas = [100000, 50000, 20000, 10000, 5000, 2000, 1000] as const
export const pecahanLogam = [1000, 500, 200, 100] as const

export interface IsianPemeriksaanKas {
  readonly nomorBA?: string
  readonly uangKertas: readonly Pecahan[]
  readonly uangLogam: readonly Pecahan[]
}

/** The cash figures from the year-to-date book (1 January to the period's last day). */
export function dataPemeriksaanKas(bukuTahun: BukuKas, periode: Periode, isian: IsianPemeriksaanKas): DataPemeriksaanKas {
  const cetak = bukuCetak(bukuTahun, periode)
  const berbukti = barisAktif(bukuTahun).filter((b) => b.noBukti)
  const terakhir = berbukti[berbukti.length - 1]
  const nomor = isian.nomorBA?.trim()
  return {
    periode,
    kas: {
      tanggal: periode.selesai,
      saldoBku: bukuTahun.saldoAkhirTunai + bukuTahun.saldoAkhirBank,
      saldoBank: bukuTahun.saldoAkhirBank,
      uangKertas: isian.uangKertas,
      uangLogam: isian.uangLogam,
      totalPenerimaan: jumlahkan(cetak.buku.baris, (b) => b.penerimaan),
      totalPengeluaran: jumlahkan(cetak.buku.baris, (b) => b.pengeluaran),
      ...(terakhir ? { bkuTerakhir: { tanggal: terakhir.tanggal, noBukti: terakhir.noBukti! } } : {}),
      ...(nomor ? { nomorBA: nomor } : {}),
    },
  }
}

const jumlahPecahan = (daftar: readonly Pecahan[]) => jumlahkan(daftar, (p) => p.nilai * p.lembar)

function tabelPecahan(judulKolom: string, daftar: readonly Pecahan[], satuan: string): string {
  return (
    '<table class="grid kecil" style="width: 85%; margin-left: 8mm"><thead><tr>' +
    `<th style="width: 9mm">No</th><th>${amanHtml(judulKolom)}</th><th style="width: 22mm">${amanHtml(satuan)}</th>` +
    '<th style="width: 34mm">Jumlah (Rp)</th></tr></thead><tbody>' +
    daftar
      .map(
        (p, i) =>
          `<tr><td class="c">${i + 1}</td><td>Rp ${formatAngka(p.nilai)}</td><td class="c">${formatAngka(p.lembar)}</td>` +
          `<td class="r">${formatAngka(p.nilai * p.lembar)}</td></tr>`,
      )
      .join('') +
    `<tr class="total"><td colspan="3" class="r">Sub jumlah</td><td class="r">${formatAngka(jumlahPecahan(daftar))}</td></tr>` +
    '</tbody></table>'
  )
}

const tebal = (t: string) => `<span class="b">${amanHtml(t)}</span>`

export const lapK7b = templat<DataPemeriksaanKas>({
  id: 'lap.k7b-register-penutupan-kas',
  nama: 'Register Penutupan Kas (K7B)',
  kode: 'K7B',
  kategori: ['bulanan'],
  orientasi: 'portrait',
  butuh: 'DataPemeriksaanKas',
  render: (k, data) => {
    const kas = data.kas
    const saldoKas = jumlahPecahan(kas.uangKertas) + jumlahPecahan(kas.uangLogam) + kas.saldoBank
    const beda = kas.saldoBku - saldoKas
    const lalu = kas.tanggalPenutupanLalu || hariSebelum(data.periode.mulai)
    return (
      kopSurat(k) +
      judulDokumen('Register Penutupan Kas', { sub: ['(Format K7B)', labelPeriode(data.periode)] }) +
      tabelInfo(
        [
          ['Tanggal penutupan kas', amanHtml(tanggalPanjang(kas.tanggal))],
          ['Nama penutup kas', `${amanHtml(k.bendahara.nama)} (${amanHtml(k.bendahara.jabatan)})`],
          ['Tanggal penutupan kas yang lalu', amanHtml(tanggalPanjang(lalu))],
          ['Jumlah total penerimaan', tebal(teksRp(kas.totalPenerimaan))],
          ['Jumlah total pengeluaran', tebal(teksRp(kas.totalPengeluaran))],
          ['Saldo buku', tebal(teksRp(kas.saldoBku))],
          ['Saldo kas', tebal(teksRp(saldoKas))],
        ],
        '62mm',
      ) +
      '<p class="b mt">Saldo kas tersebut terdiri dari:</p>' +
      '<p>a. Lembaran uang kertas</p>' +
      tabelPecahan('Pecahan Uang Kertas', kas.uangKertas, 'Lembar') +
      '<p>b. Keping uang logam</p>' +
      tabelPecahan('Pecahan Uang Logam', kas.uangLogam, 'Keping') +
      // The totals and the explanation go over a page break as one piece, so the
      // signatures that follow them never stand on a page without figures.
      '<div class="jaga">' +
      tabelInfo(
        [
          ['c. Saldo Bank', amanHtml(teksRp(kas.saldoBank))],
          ['d. Surat berharga dll', amanHtml(teksRp(0))],
          ['Jumlah (a + b + c + d)', tebal(teksRp(saldoKas))],
          ['Perbedaan (saldo buku − saldo kas)', tebal(teksRp(beda))],
        ],
        '62mm',
      ) +
      '<p class="mt">Penjelasan perbedaan: ' +
      (beda === 0
        ? '<span class="i">Tidak terdapat perbedaan antara saldo buku dan saldo kas.</span>'
        : amanHtml(kas.penjelasanSelisih || '.'.repeat(84))) +
      '</p></div>' +
      blokTandaTangan(
        k,
        [penandaPejabat(k.kepalaSekolah, 'Mengetahui,'), penandaPejabat(k.bendahara, 'Yang melakukan penutupan kas,')],
        { tanggal: kas.tanggal, tahun: data.periode.tahun },
      )
    )
  },
})

export const lapK7c = templat<DataPemeriksaanKas>({
  id: 'lap.k7c-ba-pemeriksaan-kas',
  nama: 'Berita Acara Pemeriksaan Kas (K7C)',
  kode: 'K7C',
  kategori: ['bulanan'],
  orientasi: 'portrait',
  butuh: 'DataPemeriksaanKas',
  render: (k, data) => {
    const kas = data.kas
    const tunai = jumlahPecahan(kas.uangKertas) + jumlahPecahan(kas.uangLogam)
    const J = tunai + kas.saldoBank
    const selisih = kas.saldoBku - J
    const identitas = (nama: string, nip: string | undefined, jabatan: string) =>
      tabelInfo([['Nama', tebal(nama)], ['NIP', utuh(nip || '-')], ['Jabatan', amanHtml(jabatan)]], '26mm')
    const rujukan = kas.bkuTerakhir
      ? ` (transaksi terakhir No. ${kas.bkuTerakhir.noBukti} tanggal ${tanggalPanjang(kas.bkuTerakhir.tanggal)})`
      : ''
    const baris = (label: string, nilai: string, kelas = '') =>
      `<tr${kelas ? ` class="${kelas}"` : ''}><td>${amanHtml(label)}</td><td class="r" style="width: 40mm">${nilai}</td></tr>`
    return (
      kopSurat(k) +
      judulDokumen('Berita Acara Pemeriksaan Kas', { sub: '(Format K7C)', nomor: kas.nomorBA ?? '' }) +
      `<p>Pada hari ini ${tebal(tanggalKalimat(kas.tanggal))}, yang bertanda tangan di bawah ini:</p>` +
      identitas(k.kepalaSekolah.nama, k.kepalaSekolah.nip, `Kepala ${k.sekolah.nama}`) +
      '<p class="mt">melakukan pemeriksaan setempat terhadap:</p>' +
      identitas(k.bendahara.nama, k.bendahara.nip, k.bendahara.jabatan) +
      '<p class="mt just">yang berdasarkan Surat Keputusan Kepala Sekolah ditugaskan dengan pengurusan uang Dana ' +
      `${amanHtml(namaDana(k, 'BOSP'))}. Berdasarkan pemeriksaan kas serta bukti-bukti dalam pengurusan itu, ` +
      'kami menemukan kenyataan sebagai berikut:</p>' +
      '<p>Jumlah uang yang dihitung di hadapan Kepala Sekolah adalah:</p>' +
      '<table class="grid" style="width: 92%; margin-left: 6mm"><tbody>' +
      baris('a. Uang kertas dan uang logam (tunai)', formatAngka(tunai)) +
      baris('b. Saldo Bank', formatAngka(kas.saldoBank)) +
      baris('c. Surat berharga dan lain-lain', '0') +
      baris('Jumlah', formatAngka(J), 'total') +
      baris(`Saldo uang menurut Buku Kas Umum${rujukan}`, formatAngka(kas.saldoBku)) +
      baris('Perbedaan positif/negatif antara saldo kas dan saldo buku', formatAngka(J - kas.saldoBku), 'total') +
      '</tbody></table>' +
      '<p class="mt">' +
      (selisih === 0
        ? 'Berdasarkan pemeriksaan tersebut, <span class="b">tidak terdapat selisih</span> antara saldo kas dan saldo Buku Kas Umum.'
        : `Penjelasan perbedaan: ${amanHtml(kas.penjelasanSelisih || '.'.repeat(56))}`) +
      '</p><p>Demikian berita acara ini dibuat dengan sebenarnya untuk dipergunakan sebagaimana mestinya.</p>' +
      blokTandaTangan(
        k,
        [penandaPejabat(k.bendahara, 'Yang diperiksa,'), penandaPejabat(k.kepalaSekolah, 'Yang memeriksa,')],
        { tanggal: kas.tanggal, tahun: data.periode.tahun },
      )
    )
  },
})
