// The statement of absolute responsibility and the local government's recognition forms:
// SPTJM, SP2B with its attachment, SPB and SP2T. The amounts are the summary of the period
// book; the numbers, dates and codes the education office and the treasurer fill by hand
// stay dotted blanks.
import type { BukuKas } from '../../api/transaksi'
import { badanBerpenutup, barisNomorKolom, blokTandaTangan, gambarLogo, identitasSekolah, judulDokumen, kopDinas, kopSurat, penandaPejabat, tabelInfo, type Penandatangan } from '../blok'
import { angkaRomawi, formatAngka, jumlahkan, teksRp, terbilang } from '../../format/angka'
import { namaBulan, tanggalPanjang } from '../../format/tanggal'
import { amanHtml, labelPeriode, utuh } from '../format'
import type { KonteksCetak } from '../konteks'
import { semuaPeriode, templat } from '../mesin'
import { barisAktif, type Periode } from '../periode'
import { ringkasBuku, type RingkasanBuku } from '../rekap'
import { catatanSisa, tahapTahun } from '../rekapBos'

export interface DataSPTJM {
  readonly periode: Periode
  readonly nomor?: string
  readonly tanggal: string
  readonly kegiatan: string
  readonly saldoAwal: number
  readonly penerimaan: readonly { readonly uraian: string; readonly nilai: number }[]
  readonly belanjaPegawai: number
  readonly belanjaBarangJasa: number
  readonly belanjaModal: number
  readonly sisa: { readonly tunai: number; readonly bank: number }
  readonly nomorDpa?: string
  readonly kodeKegiatan?: string
}

export interface BarisRincian {
  readonly kode: string
  readonly uraian: string
  readonly jumlah: number
}

export interface DataSP2B extends RingkasanBuku {
  readonly periode: Periode
  readonly tanggal: string
  readonly nomor: string
  readonly rincianPenerimaan: readonly BarisRincian[]
  readonly rincianBelanja: readonly BarisRincian[]
}

export interface DataSPB {
  readonly periode: Periode
  readonly tanggal: string
  readonly belanjaPegawai: number
  readonly belanjaBarangJasa: number
  readonly belanjaModal: number
  readonly saldoAkhir: number
  readonly nomor?: string
  readonly nomorSp2b?: string
  readonly tanggalSp2b?: string
  readonly kodeOrganisasi?: string
}

export interface DataSP2T {
  readonly periode: Periode
  readonly tanggal: string
  readonly kodeRekening?: string
  readonly jumlah: number
  readonly nomor?: string
}

export function jumlahJenis(buku: BukuKas, jenis: string): number {
  return jumlahkan(barisAktif(buku).filter((b) => b.jenis === jenis), (b) => b.nominal)
}

export function dataSptjm(buku: BukuKas, periode: Periode, sumber: { readonly nama: string }, nomor?: string): { data: DataSPTJM; catatan: string[] } {
  const r = ringkasBuku(buku)
  const terima = barisAktif(buku).filter((b) => b.jenis === 'penerimaan_dana')
  const penerimaan = tahapTahun(periode.tahun).map((t) => ({
    uraian: `Tahap ${angkaRomawi(t.ke)}`,
    nilai: jumlahkan(terima.filter((b) => b.tanggal >= t.mulai && b.tanggal <= t.selesai), (b) => b.nominal),
  }))
  const bunga = jumlahJenis(buku, 'bunga')
  if (bunga !== 0) penerimaan.push({ uraian: 'Bunga Bank/Jasa Giro', nilai: bunga })
  const no = nomor?.trim()
  const data: DataSPTJM = {
    periode,
    ...(no ? { nomor: no } : {}),
    tanggal: periode.selesai,
    kegiatan: `Dana ${sumber.nama}`,
    saldoAwal: r.saldoAwal,
    penerimaan,
    belanjaPegawai: r.belanjaPegawai,
    belanjaBarangJasa: r.belanjaBarangJasa,
    belanjaModal: r.belanjaModal,
    sisa: { tunai: buku.saldoAkhirTunai, bank: buku.saldoAkhirBank },
  }
  const hitung = r.saldoAwal + jumlahkan(penerimaan, (p) => p.nilai) - r.belanjaPegawai - r.belanjaBarangJasa - r.belanjaModal
  const nyata = buku.saldoAkhirTunai + buku.saldoAkhirBank
  return { data, catatan: hitung === nyata ? [] : [`${catatanSisa('SPTJM', hitung, nyata)} Sisa ditulis sesuai kas nyata.`] }
}

function rincianBelanjaDari(r: { belanjaPegawai: number; belanjaBarangJasa: number; belanjaModal: number }): BarisRincian[] {
  return (
    [
      ['5.1.01', 'Belanja Pegawai', r.belanjaPegawai],
      ['5.1.02', 'Belanja Barang dan Jasa', r.belanjaBarangJasa],
      ['5.2', 'Belanja Modal', r.belanjaModal],
    ] as const
  )
    .filter(([, , n]) => n !== 0)
    .map(([kode, uraian, jumlah]) => ({ kode, uraian, jumlah }))
}

export function dataSp2b(buku: BukuKas, periode: Periode, sumber: { readonly nama: string }, kodePenerimaan = ''): DataSP2B {
  const r = ringkasBuku(buku)
  return {
    periode,
    tanggal: '',
    nomor: '',
    ...r,
    rincianPenerimaan: r.penerimaan !== 0 ? [{ kode: kodePenerimaan, uraian: `Dana ${sumber.nama}`, jumlah: r.penerimaan }] : [],
    rincianBelanja: rincianBelanjaDari(r),
  }
}

export function dataSpb(buku: BukuKas, periode: Periode): DataSPB {
  const r = ringkasBuku(buku)
  return { periode, tanggal: '', belanjaPegawai: r.belanjaPegawai, belanjaBarangJasa: r.belanjaBarangJasa, belanjaModal: r.belanjaModal, saldoAkhir: r.saldoAkhir }
}

export function dataSp2t(buku: BukuKas, periode: Periode, kodePenerimaan = ''): DataSP2T {
  return { periode, tanggal: '', ...(kodePenerimaan ? { kodeRekening: kodePenerimaan } : {}), jumlah: jumlahJenis(buku, 'penerimaan_dana') }
}

// ─── Print-side helpers ──────────────────────────────────────────────────────────────

export const isianTitik = (t: string | null | undefined, n = 14) => (t ? amanHtml(t) : '.'.repeat(n))
export const tanggalTitik = (t: string | null | undefined) => (t ? amanHtml(tanggalPanjang(t)) : '.'.repeat(16))

export function frasaPeriode(p: Periode): string {
  switch (p.jenis) {
    case 'bulan':
      return `bulan ${namaBulan[p.ke - 1] ?? ''}`
    case 'tahap':
    case 'triwulan':
    case 'semester':
      return `${p.jenis} ${angkaRomawi(p.ke)}`
    default:
      return ''
  }
}

export function kepalaDinasAtauBawaan(k: KonteksCetak): Penandatangan {
  return k.pemda.kepalaDinas ? penandaPejabat(k.pemda.kepalaDinas) : { jabatan: `Kepala ${k.pemda.namaDinas}`, nama: '', nip: '' }
}

export function kuasaBudAtauBawaan(k: KonteksCetak): Penandatangan {
  return k.pemda.kuasaBud ? penandaPejabat(k.pemda.kuasaBud) : { jabatan: 'Kuasa Bendahara Umum Daerah', nama: '', nip: '' }
}

/** Signed in the local government's town, not the school's. */
export function ttdPemda(k: KonteksCetak, penanda: readonly Penandatangan[], tanggal: string | null | undefined, tahun: number): string {
  const kPemda: KonteksCetak = { ...k, pengaturan: { ...k.pengaturan, tempatTtd: k.pemda.kotaTtd } }
  return blokTandaTangan(kPemda, penanda, { tanggal: tanggal || null, tahun })
}

export function logoDaerah(k: KonteksCetak): string {
  return k.sekolah.logoPemda
    ? `<div class="c" style="height: 18mm">${gambarLogo(k.sekolah.logoPemda).replace('<img', '<img style="height: 18mm"')}</div>`
    : '<div class="c b" style="margin: 6mm 0">LOGO DAERAH</div>'
}

const nbsp2 = '&nbsp;&nbsp;'
const rpSel = (n: number) => `<td class="r">Rp ${formatAngka(n)}</td>`

// ─── SPTJM ──────────────────────────────────────────────────────────────────────────

/** The grant variant of private schools: the agreement in place of the DPA, the period in brackets. */
export interface VarianHibah {
  readonly nomorTanggalNphd?: string
}

/** The period in brackets after "tahun anggaran {tahun}"; a whole year's label would only repeat it. */
function kurungPeriode(p: Periode): string {
  return p.jenis === 'tahun' ? '' : ` (${amanHtml(labelPeriode(p))})`
}

export function renderSptjm(k: KonteksCetak, d: DataSPTJM, hibah?: VarianHibah): string {
  const judul = hibah ? 'Surat Pernyataan Tanggung Jawab Mutlak Hibah' : 'Surat Pernyataan Tanggung Jawab Mutlak'
  const keg = amanHtml(d.kegiatan)
  const frasa = frasaPeriode(d.periode)
  const baris = (huruf: string, label: string, nilai: number | null, garis = false) =>
    `<tr><td style="width: 7mm">${huruf}</td><td>${label}</td><td class="r" style="width: 42mm${garis ? '; border-bottom: .75pt solid #000' : ''}">${nilai === null ? '' : `Rp ${formatAngka(nilai)}`}</td></tr>`
  const totalTerima = jumlahkan(d.penerimaan, (p) => p.nilai)
  const totalBelanja = d.belanjaPegawai + d.belanjaBarangJasa + d.belanjaModal
  // The statement and the remainder's formula name parts of the table by their letters, so
  // the letters come from the order of the parts and the texts read them from there.
  const saldo = { judul: `Saldo Awal ${keg}`, nilai: d.saldoAwal, rincian: '' }
  const penerimaan = {
    judul: `Penerimaan ${keg}`,
    nilai: null,
    rincian:
      d.penerimaan.map((p, i) => baris('', `${nbsp2}${i + 1}. ${amanHtml(p.uraian)}`, p.nilai, i === d.penerimaan.length - 1)).join('') +
      baris('', `${nbsp2}Jumlah Penerimaan`, totalTerima),
  }
  const pengeluaran = {
    judul: `Pengeluaran ${keg}`,
    nilai: null,
    rincian:
      baris('', `${nbsp2}1. Jenis Belanja Pegawai`, d.belanjaPegawai) +
      baris('', `${nbsp2}2. Jenis Belanja Barang dan Jasa`, d.belanjaBarangJasa) +
      baris('', `${nbsp2}3. Jenis Belanja Modal`, d.belanjaModal, true) +
      baris('', `${nbsp2}Jumlah`, totalBelanja),
  }
  const sisa = {
    judul: '',
    nilai: d.sisa.tunai + d.sisa.bank,
    rincian: baris('', `${nbsp2}Terdiri atas:`, null) + baris('', `${nbsp2}1. Sisa Kas Tunai`, d.sisa.tunai) + baris('', `${nbsp2}2. Sisa di Bank`, d.sisa.bank),
  }
  const bagian: readonly { judul: string; nilai: number | null; rincian: string }[] = [saldo, penerimaan, pengeluaran, sisa]
  const huruf = (b: (typeof bagian)[number]) => String.fromCharCode(65 + bagian.indexOf(b))
  sisa.judul = `Sisa ${keg}${hibah ? ` (${huruf(saldo)} + ${huruf(penerimaan)} − ${huruf(pengeluaran)})` : ''}`
  return (
    kopSurat(k) +
    judulDokumen(judul, { nomor: d.nomor ?? '' }) +
    '<table class="info">' +
    (hibah
      ? [
          ['1.', 'Nama Sekolah', amanHtml(k.sekolah.nama)],
          ['2.', 'NPSN', amanHtml(k.sekolah.npsn)],
          ['3.', 'Nomor/tanggal', isianTitik(hibah.nomorTanggalNphd, 30)],
        ]
      : [
          ['1.', 'Nama Sekolah', amanHtml(k.sekolah.nama)],
          ['2.', 'NPSN', amanHtml(k.sekolah.npsn)],
          ['3.', 'Nomor/tanggal DPA-SKPD', isianTitik(d.nomorDpa, 30)],
          ['4.', `Kegiatan ${keg}`, isianTitik(d.kodeKegiatan, 30)],
        ]
    )
      .map(([n, l, v]) => `<tr><td>${n}</td><td class="lbl" style="width: ${hibah ? 40 : 62}mm; white-space: normal">${l}</td><td class="tk">:</td><td>${v}</td></tr>`)
      .join('') +
    '</table>' +
    `<p class="just">Saya yang bertanda tangan dibawah ini menyatakan bahwa bertanggung jawab secara formal dan material atas kebenaran realisasi penerimaan dan pengeluaran ${keg} serta kebenaran perhitungan dan setoran pajak yang telah dipungut atas penggunaan ${keg} ${hibah ? `tahun anggaran ${d.periode.tahun}${kurungPeriode(d.periode)}` : `pada ${frasa ? `${amanHtml(frasa)} ` : ''}tahun anggaran ${d.periode.tahun}`} dengan rincian sebagai berikut:</p>` +
    '<table class="info" style="width: 100%">' +
    bagian.map((b) => baris(`${huruf(b)}.`, b.judul, b.nilai) + b.rincian).join('') +
    '</table>' +
    `<p class="just">Bukti-bukti atas belanja tersebut pada huruf ${huruf(pengeluaran)} disimpan pada Satdik ${amanHtml(k.sekolah.nama)} untuk kelengkapan ${hibah ? 'administrasi' : 'Administrasi'} dan keperluan pemeriksaan sesuai peraturan perundang-undangan. Apabila bukti-bukti tersebut tidak benar yang mengakibatkan kerugian daerah, saya ${hibah ? 'bertanggung jawab' : 'bertanggungjawab'} sepenuhnya atas kerugian daerah dimaksud sesuai kewenangan saya berdasarkan ketentuan peraturan perundang-undangan.</p>` +
    '<p>Demikian surat pernyataan ini dibuat dengan sebenarnya.</p>' +
    blokTandaTangan(k, [{ ...penandaPejabat(k.kepalaSekolah), jabatan: `Kepala Satdik ${k.sekolah.nama}` }], { tanggal: d.tanggal, tahun: d.periode.tahun })
  )
}

export const lapSptjm = templat<DataSPTJM>({
  id: 'lap.sptjm',
  nama: 'SPTJM',
  kode: 'SPTJM',
  kategori: semuaPeriode,
  orientasi: 'portrait',
  hanyaNegeri: true,
  butuh: 'DataSPTJM',
  render: (k, d) => renderSptjm(k, d),
})

// ─── SP2B ───────────────────────────────────────────────────────────────────────────

function untukPeriode(p: Periode): string {
  const label = p.jenis === 'bulan' ? `Bulan ${namaBulan[p.ke - 1] ?? ''}` : labelPeriode(p).replace(/\s+Tahun(\s+Anggaran)?\s+\d+$/, '')
  return `Untuk ${amanHtml(label)} &nbsp; Tahun Anggaran ${p.tahun}`
}

export const lapSp2b = templat<DataSP2B>({
  id: 'lap.sp2b',
  nama: 'SP2B',
  kode: 'SP2B',
  kategori: ['bulanan', 'tahap', 'triwulan', 'semester'],
  orientasi: 'portrait',
  hanyaNegeri: true,
  butuh: 'DataSP2B',
  render: (k, d) => {
    const dana = k.pengaturan.sumberDana || 'Dana BOSP'
    const belanja = d.belanjaPegawai + d.belanjaBarangJasa + d.belanjaModal
    const ringkas =
      '<table class="info" style="width: 100%">' +
      [
        ['1.', 'Saldo Awal', d.saldoAwal],
        ['2.', 'Penerimaan', d.penerimaan],
        ['3.', 'Belanja', belanja],
        ['', `${nbsp2}a) Belanja Pegawai`, d.belanjaPegawai],
        ['', `${nbsp2}b) Belanja Barang dan Jasa`, d.belanjaBarangJasa],
        ['', `${nbsp2}c) Belanja Modal`, d.belanjaModal],
        ['4.', 'Saldo Akhir', d.saldoAkhir],
      ]
        .map(([n, l, v]) => `<tr><td style="width: 7mm">${n}</td><td>${l}</td><td class="r" style="width: 45mm">Rp ${formatAngka(v)}</td></tr>`)
        .join('') +
      '</table>'
    const n = Math.max(1, d.rincianPenerimaan.length, d.rincianBelanja.length)
    const rincian = Array.from({ length: n }, (_, i) => {
      const p = d.rincianPenerimaan[i]
      const b = d.rincianBelanja[i]
      return (
        '<tr>' +
        (p ? `<td>${p.kode ? `${amanHtml(p.kode)} ` : ''}${amanHtml(p.uraian)}</td>${rpSel(p.jumlah)}` : '<td></td><td></td>') +
        (b ? `<td>${amanHtml(b.kode)} ${amanHtml(b.uraian)}</td>${rpSel(b.jumlah)}` : '<td></td><td></td>') +
        '</tr>'
      )
    }).join('')
    const kd = kepalaDinasAtauBawaan(k)
    const jabatan = kd.jabatan.startsWith('Kepala') ? kd.jabatan : `Kepala SKPD ${k.pemda.namaDinas}`
    const ttd =
      `${amanHtml(k.pemda.kotaTtd)}, tanggal seperti di atas<br>${amanHtml(jabatan)}<br><br><br><br>` +
      `<span class="b" style="text-decoration: underline">${kd.nama ? amanHtml(kd.nama) : `(${'.'.repeat(30)})`}</span><br>NIP. ${kd.nip ? utuh(kd.nip) : '.'.repeat(20)}`
    const penuh = (isi: string, kelas = '') => `<tr><td colspan="4"${kelas ? ` class="${kelas}"` : ''}>${isi}</td></tr>`
    return (
      '<table class="grid" style="width: 100%">' +
      penuh(
        `<span class="b">SKPD ${amanHtml(k.pemda.namaDinas)}</span><br><span class="b">SURAT PERMINTAAN PENGESAHAN BELANJA (SP2B)</span><br>` +
          `Tanggal: ${tanggalTitik(d.tanggal)} Nomor: ${isianTitik(d.nomor, 20)}`,
        'c',
      ) +
      penuh(`Kepala SKPD ${amanHtml(k.pemda.namaDinas)} memohon kepada:`) +
      penuh('<span class="b">Bendahara Umum Daerah selaku PPKD</span>') +
      penuh(`agar mengesahkan dan membukukan penerimaan dan belanja ${amanHtml(dana)} sejumlah`) +
      penuh(ringkas) +
      penuh(untukPeriode(d.periode)) +
      `<tr><td colspan="2">Dasar Pengesahan: ${'.'.repeat(20)}</td><td>Urusan ${'.'.repeat(10)}</td><td>Organisasi ${'.'.repeat(10)}</td></tr>` +
      penuh(`Program, Kegiatan: ${'.'.repeat(6)} ${'.'.repeat(6)}`, 'c') +
      '<tr><th colspan="2">PENERIMAAN</th><th colspan="2">BELANJA</th></tr>' +
      '<tr><th>Kode Rekening</th><th>Jumlah</th><th>Kode Rekening</th><th>Jumlah</th></tr>' +
      rincian +
      `<tr class="total"><td>Jumlah Penerimaan</td>${rpSel(jumlahkan(d.rincianPenerimaan, (p) => p.jumlah))}<td>Jumlah Belanja</td>${rpSel(jumlahkan(d.rincianBelanja, (b) => b.jumlah))}</tr>` +
      `<tr><td colspan="2"></td><td colspan="2" class="c">${ttd}</td></tr>` +
      '</table>'
    )
  },
})

export const lapLampiranSp2b = templat<DataSP2B>({
  id: 'lap.lampiran-sp2b',
  nama: 'Lampiran SP2B',
  kategori: ['tahap', 'triwulan', 'semester'],
  orientasi: 'portrait',
  hanyaNegeri: true,
  butuh: 'DataSP2B',
  render: (k, d) =>
    kopDinas(k) +
    judulDokumen('Lampiran Surat Permintaan Pengesahan Belanja (SP2B)', { polos: true, sub: labelPeriode(d.periode) }) +
    identitasSekolah(k) +
    '<table class="grid kecil"><thead><tr><th style="width: 9mm">No</th><th style="width: 36mm">Kode Rekening</th><th>Uraian</th><th style="width: 36mm">Jumlah (Rp)</th></tr>' +
    `${barisNomorKolom(4)}</thead>` +
    badanBerpenutup(
      4,
      d.rincianBelanja.map((b, i) => `<tr><td class="c">${i + 1}</td><td class="nw">${amanHtml(b.kode)}</td><td>${amanHtml(b.uraian)}</td><td class="r">${formatAngka(b.jumlah)}</td></tr>`),
      '',
      [ttdPemda(k, [kepalaDinasAtauBawaan(k)], d.tanggal, d.periode.tahun)],
    ) +
    '</table>',
})

// ─── SPB and SP2T ───────────────────────────────────────────────────────────────────

function formulirBud(k: KonteksCetak, judul: string, tanggal: string, nomor: string | undefined, tahun: number, kiri: string, isi: string): string {
  return (
    '<table class="grid" style="width: 100%">' +
    `<tr><td style="width: 50%">${logoDaerah(k)}</td><td rowspan="2"><span class="b">${judul}</span>` +
    tabelInfo(
      [
        ['Nama BUD', amanHtml(k.pemda.kuasaBud?.nama ?? '')],
        ['Tanggal', tanggalTitik(tanggal)],
        ['Nomor', isianTitik(nomor)],
        ['Tahun Anggaran', String(tahun)],
      ],
      '30mm',
    ) +
    `</td></tr><tr><td>${kiri}</td></tr>` +
    `<tr><td colspan="2">${isi}</td></tr>` +
    `<tr><td colspan="2">${ttdPemda(k, [kuasaBudAtauBawaan(k)], tanggal, tahun)}</td></tr>` +
    '</table>'
  )
}

export const lapSpb = templat<DataSPB>({
  id: 'lap.spb',
  nama: 'SPB',
  kode: 'SPB',
  kategori: ['bulanan', 'tahap', 'triwulan', 'semester'],
  orientasi: 'portrait',
  hanyaNegeri: true,
  butuh: 'DataSPB',
  render: (k, d) =>
    formulirBud(
      k,
      `SURAT PENGESAHAN BELANJA (SPB) ${amanHtml(k.pemda.namaDinas)}`,
      d.tanggal,
      d.nomor,
      d.periode.tahun,
      tabelInfo(
        [
          ['Nomor SP2B Dinas Pendidikan', isianTitik(d.nomorSp2b, 14)],
          ['Tanggal', d.tanggalSp2b ? tanggalTitik(d.tanggalSp2b) : '.'.repeat(16)],
          ['Kode Organisasi', isianTitik(d.kodeOrganisasi, 14)],
        ],
        '48mm',
      ),
      'Telah disahkan belanja sejumlah :' +
        '<table class="info" style="margin-left: 40%; width: 58%"><tr><td colspan="2">Belanja:</td></tr>' +
        [
          ['Belanja Pegawai', d.belanjaPegawai],
          ['Belanja Barang dan Jasa', d.belanjaBarangJasa],
          ['Belanja Modal', d.belanjaModal],
          ['Saldo Akhir', d.saldoAkhir],
        ]
          .map(([l, v]) => `<tr><td>${l}</td>${rpSel(v as number)}</tr>`)
          .join('') +
        '</table>',
    ),
})

export const lapSp2t = templat<DataSP2T>({
  id: 'lap.sp2t',
  nama: 'SP2T',
  kode: 'SP2T',
  kategori: ['bulanan', 'tahap', 'triwulan', 'semester'],
  orientasi: 'portrait',
  hanyaNegeri: true,
  butuh: 'DataSP2T',
  render: (k, d) =>
    formulirBud(
      k,
      'SURAT PENGESAHAN PENDAPATAN TRANSFER (SP2T)',
      d.tanggal,
      d.nomor,
      d.periode.tahun,
      tabelInfo([['Kode Rekening', isianTitik(d.kodeRekening)]], '30mm'),
      `Telah disahkan pendapatan transfer sejumlah : <span class="b" style="float: right">${amanHtml(teksRp(d.jumlah))}</span><br><br>` +
        `<span class="i">(${amanHtml(terbilang(d.jumlah))})</span>`,
    ),
})
