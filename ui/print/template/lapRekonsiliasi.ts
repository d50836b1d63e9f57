// The minutes of the balance reconciliation with the regional treasurer and their
// attachment: the movements of the period split into the Reguler and Kinerja schemes.
import type { BukuKas } from '../../api/transaksi'
import { barisNomorKolom, catatanKaki, judulDokumen, kopDinas, tabelInfo } from '../blok'
import { formatAngka, teksRp } from '../../format/angka'
import { tanggalKalimat } from '../../format/tanggal'
import { amanHtml, labelPeriode, utuh } from '../format'
import type { KonteksCetak, PejabatCetak } from '../konteks'
import { templat } from '../mesin'
import { barisAktif, type Periode } from '../periode'
import { kelompokRekening, ringkasBuku, type KelompokRekening } from '../rekap'
import { barisKepala } from './lapBos'
import { frasaPeriode, jumlahJenis } from './lapPernyataan'

export interface MutasiRekon {
  readonly saldoAwal: { readonly bank: number; readonly tunai: number }
  readonly alokasiReguler: number
  readonly alokasiKinerja: number
  readonly bunga: number
  readonly pungutanPajak: number
  readonly pegawaiReguler: number
  readonly pegawaiKinerja: number
  readonly barangJasaReguler: number
  readonly barangJasaKinerja: number
  readonly modalReguler: number
  readonly modalKinerja: number
  readonly setoranPajak: number
  readonly saldoAkhir: { readonly bank: number; readonly tunai: number }
}

export interface DataRekon {
  readonly periode: Periode
  readonly tanggal: string
  readonly nomorBA?: string
  readonly namaSekolah: string
  readonly mutasi: MutasiRekon
}

const tambahan = (m: MutasiRekon) => m.alokasiReguler + m.alokasiKinerja + m.bunga + m.pungutanPajak
const kurangan = (m: MutasiRekon) =>
  m.pegawaiReguler + m.pegawaiKinerja + m.barangJasaReguler + m.barangJasaKinerja + m.modalReguler + m.modalKinerja + m.setoranPajak

export function dataRekonsiliasi(
  buku: BukuKas,
  periode: Periode,
  sumber: { readonly nama: string; readonly skema: string },
  k: KonteksCetak,
): { data: DataRekon; catatan: string[] } {
  ringkasBuku(buku)
  const kinerja = sumber.skema === 'kinerja'
  const R = jumlahJenis(buku, 'penerimaan_dana')
  const belanja = barisAktif(buku).filter((b) => b.jenis === 'belanja')
  const G = (kel: KelompokRekening) => belanja.filter((b) => kelompokRekening(b.kodeRekening!) === kel).reduce((s, b) => s + b.nominal, 0)
  const slot = (n: number): [number, number] => (kinerja ? [0, n] : [n, 0])
  const [alokasiReguler, alokasiKinerja] = slot(R)
  const [pegawaiReguler, pegawaiKinerja] = slot(G('pegawai'))
  const [barangJasaReguler, barangJasaKinerja] = slot(G('barangJasa'))
  const [modalReguler, modalKinerja] = slot(G('modal'))
  const mutasi: MutasiRekon = {
    saldoAwal: { bank: buku.saldoAwalBank, tunai: buku.saldoAwalTunai },
    alokasiReguler,
    alokasiKinerja,
    bunga: jumlahJenis(buku, 'bunga'),
    pungutanPajak: jumlahJenis(buku, 'pungut_pajak'),
    pegawaiReguler,
    pegawaiKinerja,
    barangJasaReguler,
    barangJasaKinerja,
    modalReguler,
    modalKinerja,
    setoranPajak: jumlahJenis(buku, 'setor_pajak'),
    saldoAkhir: { bank: buku.saldoAkhirBank, tunai: buku.saldoAkhirTunai },
  }
  const catatan: string[] = []
  const hitung = mutasi.saldoAwal.bank + mutasi.saldoAwal.tunai + tambahan(mutasi) - kurangan(mutasi)
  const akhir = mutasi.saldoAkhir.bank + mutasi.saldoAkhir.tunai
  if (hitung !== akhir) {
    const kembali = jumlahJenis(buku, 'pengembalian')
    catatan.push(
      `Rekonsiliasi: saldo awal + penambahan − pengurangan = ${teksRp(hitung)}, saldo akhir BKU ${teksRp(akhir)}` +
        (kembali !== 0 ? ` (ada pengembalian dana ${teksRp(kembali)} yang tidak punya baris di format resmi — tulis di kolom catatan)` : '') +
        '.',
    )
  }
  if (sumber.skema !== 'reguler' && !kinerja)
    catatan.push(`Sumber dana "${sumber.nama}" berskema ${sumber.skema}; di Berita Acara ditulis pada kolom BOS Reguler.`)
  if (pegawaiKinerja !== 0)
    catatan.push(`Lampiran Berita Acara Rekonsiliasi: belanja pegawai BOS Kinerja ${teksRp(pegawaiKinerja)} tidak punya kolom di format resmi — tulis di kolom catatan.`)
  return { data: { periode, tanggal: '', namaSekolah: k.sekolah.nama, mutasi }, catatan }
}

const tanpaTahun = (p: Periode) => labelPeriode(p).replace(/\s+Tahun(\s+Anggaran)?\s+\d+$/, '')
const nb = (n: number) => '&nbsp;'.repeat(n)
/** An undated minute leaves each part of the date to be written by hand. */
const TANGGAL_KOSONG = '………… tanggal ………… bulan ………… tahun …………'

export const lapBaRekonsiliasi = templat<DataRekon>({
  id: 'lap.ba-rekonsiliasi',
  nama: 'Berita Acara Rekonsiliasi',
  kategori: ['tahap', 'triwulan', 'semester'],
  orientasi: 'portrait',
  hanyaNegeri: true,
  butuh: 'DataRekon',
  render: (k, d) => {
    const dana = k.pengaturan.sumberDana || 'Dana BOSP'
    const m = d.mutasi
    const rp = (n: number) => `Rp ${formatAngka(n)}`
    const baris = (teks: string, nilai: number | null, tebal = false, ikut = false) =>
      `<tr${tebal ? ' class="kelompok"' : ''}${ikut ? ' style="break-before: avoid"' : ''}><td>${teks}</td><td class="r" style="width: 36mm">${nilai === null ? '' : rp(nilai)}</td><td style="width: 30mm"></td></tr>`
    const paraf = (judul: string, orang: readonly { jabatan: string; nama?: string }[]) =>
      `<tr><th>${amanHtml(judul)}</th><th colspan="2">PARAF</th></tr>` +
      orang
        .map(
          (o, i) =>
            `<tr style="height: 10mm"><td>${i + 1}. ${amanHtml(o.jabatan)}${o.nama ? `<br>${nb(3)}${amanHtml(o.nama)}` : ''}</td><td colspan="2">${i + 1}.</td></tr>`,
        )
        .join('')
    // The initialling rows are a table of their own, on the columns of the figures, so that
    // they move to the next page as one piece instead of splitting under a repeated header.
    const kolom = '<colgroup><col><col style="width: 36mm"><col style="width: 30mm"></colgroup>'
    const pejabat = (p: PejabatCetak | undefined, bawaan: string) => (p ? { jabatan: p.jabatan, nama: p.nama } : { jabatan: bawaan })
    const DANA = amanHtml(dana.toUpperCase())
    return (
      kopDinas(k) +
      judulDokumen('Berita Acara Rekonsiliasi', { sub: [`Saldo ${dana} ${tanpaTahun(d.periode)}`, `Tahun Anggaran ${d.periode.tahun}`], nomor: d.nomorBA ?? '' }) +
      tabelInfo([['SKPD', amanHtml(k.pemda.namaDinas)], ['Kab/Kota', amanHtml(k.sekolah.kabupaten)], ['Provinsi', amanHtml(k.sekolah.provinsi)]], '24mm') +
      `<p class="just">Pada hari ini ${d.tanggal ? amanHtml(tanggalKalimat(d.tanggal)) : TANGGAL_KOSONG} telah dilaksanakan Rekonsiliasi atas saldo awal dan saldo akhir ${amanHtml(dana)} untuk ${amanHtml(frasaPeriode(d.periode))} tahun ${d.periode.tahun}, dengan uraian sebagai berikut:</p>` +
      `<table class="grid kecil" style="width: 100%">${kolom}<thead><tr><th>URAIAN</th><th></th><th>CATATAN</th></tr></thead><tbody>` +
      baris(`SALDO AWAL ${DANA}`, null, true) +
      baris('1. Saldo Rekening Bank', m.saldoAwal.bank) +
      baris('2. Saldo Kas Tunai', m.saldoAwal.tunai) +
      baris('Jumlah Saldo Awal', m.saldoAwal.bank + m.saldoAwal.tunai, true) +
      baris(`MUTASI ${DANA}`, null, true) +
      baris('A. Mutasi Penambahan', null) +
      baris(`${nb(2)}1. Alokasi Dana BOS Reguler`, m.alokasiReguler) +
      baris(`${nb(2)}2. Alokasi Dana BOS Kinerja`, m.alokasiKinerja) +
      baris(`${nb(2)}3. Bunga Bank/Jasa Giro`, m.bunga) +
      baris(`${nb(2)}4. Potongan dan Pungutan Pajak`, m.pungutanPajak) +
      baris(`${nb(2)}Jumlah Mutasi Penambahan`, tambahan(m), true) +
      baris('B. Mutasi Pengurangan', null) +
      baris(`${nb(2)}1. Belanja Pegawai`, null) +
      baris(`${nb(4)}a. BOS Reguler`, m.pegawaiReguler) +
      baris(`${nb(4)}b. BOS Kinerja`, m.pegawaiKinerja) +
      baris(`${nb(2)}2. Belanja Barang dan Jasa`, null) +
      baris(`${nb(4)}a. BOS Reguler`, m.barangJasaReguler) +
      baris(`${nb(4)}b. BOS Kinerja`, m.barangJasaKinerja) +
      baris(`${nb(4)}c. Belanja Modal`, null) +
      baris(`${nb(4)}d. BOS Reguler`, m.modalReguler) +
      baris(`${nb(4)}e. BOS Kinerja`, m.modalKinerja) +
      baris(`${nb(2)}3. Setoran Pajak`, m.setoranPajak) +
      baris(`${nb(2)}Jumlah Mutasi Pengurangan`, kurangan(m), true) +
      baris(`SALDO AKHIR ${DANA}`, null, true) +
      // The closing balance stays in one piece and goes with the initialling table, so a
      // page the table moves to opens on figures.
      baris('1. Saldo Rekening Bank', m.saldoAkhir.bank, false, true) +
      baris('2. Saldo Kas Tunai', m.saldoAkhir.tunai, false, true) +
      baris('Jumlah Saldo Akhir', m.saldoAkhir.bank + m.saldoAkhir.tunai, true, true) +
      '<tr style="break-before: avoid"><td colspan="3" class="i">Rincian masing-masing Satdik terlampir yang merupakan bagian tidak terpisahkan dari berita acara ini.</td></tr>' +
      '</tbody></table>' +
      `<table class="grid kecil paraf" style="width: 100%">${kolom}<tbody>` +
      paraf('PETUGAS REKON', [
        pejabat(k.pemda.kuasaBud, 'Kuasa BUD'),
        pejabat(k.pemda.ppkSkpd, 'PPK-SKPD'),
        pejabat(k.pemda.bendaharaSkpd, 'Bendahara Pengeluaran SKPD'),
      ]) +
      paraf('MENYETUJUI', [pejabat(k.pemda.kepalaDinas, 'Kepala SKPD'), { jabatan: 'BUD' }]) +
      '</tbody></table>'
    )
  },
})

export const lapLampiranBaRekonsiliasi = templat<DataRekon>({
  id: 'lap.lampiran-ba-rekonsiliasi',
  nama: 'Lampiran Berita Acara Rekonsiliasi',
  kategori: ['tahap', 'triwulan', 'semester'],
  orientasi: 'landscape',
  hanyaNegeri: true,
  butuh: 'DataRekon',
  render: (k, d) => {
    const m = d.mutasi
    const sel = [
      m.saldoAwal.bank, m.saldoAwal.tunai, m.alokasiReguler, m.alokasiKinerja, m.bunga, m.pungutanPajak, m.pegawaiReguler,
      m.barangJasaReguler, m.barangJasaKinerja, m.modalReguler, m.modalKinerja, m.setoranPajak, m.saldoAkhir.bank, m.saldoAkhir.tunai,
    ]
    const kepala =
      barisKepala([['No', '7mm', 1, 3], ['Nama Sekolah', '', 1, 3], ['Saldo Awal', '', 2], ['Penambahan', '', 4], ['Pengurangan', '', 6], ['Saldo Akhir', '', 2]]) +
      barisKepala([
        ['Bank', '', 1, 2], ['Tunai', '', 1, 2], ['Alokasi BOS Reguler', '', 1, 2], ['Alokasi BOS Kinerja', '', 1, 2], ['Bunga Bank/ Jasa Giro', '', 1, 2],
        ['Diisi dengan Potongan dan Pungutan Pajak', '', 1, 2], ['Belanja Pegawai'], ['Belanja Barang dan Jasa', '', 2], ['Belanja Modal', '', 2],
        ['Setoran Pajak', '', 1, 2], ['Bank', '', 1, 2], ['Tunai', '', 1, 2],
      ]) +
      barisKepala([['BOS Reguler'], ['BOS Reguler'], ['BOS Kinerja'], ['BOS Reguler'], ['BOS Kinerja']]) +
      barisNomorKolom(16).replace('<td>1</td>', '<td></td>').replace(/<td>(\d+)<\/td>/g, (_, n: string) => `<td>${Number(n) - 1}</td>`)
    return (
      kopDinas(k) +
      judulDokumen('Lampiran Berita Acara Rekonsiliasi', { polos: true, sub: `${labelPeriode(d.periode)}${d.nomorBA ? ` — Nomor ${utuh(d.nomorBA)}` : ''}` }) +
      `<table class="grid kecil"><thead>${kepala}</thead><tbody><tr><td class="c">1</td><td>${amanHtml(d.namaSekolah)}</td>` +
      sel.map((n) => `<td class="r">${formatAngka(n)}</td>`).join('') +
      '</tr></tbody></table>' +
      (m.pegawaiKinerja !== 0
        ? catatanKaki(`Belanja pegawai BOS Kinerja sebesar ${amanHtml(teksRp(m.pegawaiKinerja))} tidak mempunyai kolom pada format ini dan tidak termasuk dalam angka di atas.`)
        : '')
    )
  },
})
