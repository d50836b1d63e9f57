// The papers that go with a bundle of reports: the covering letter listing what is sent, the
// cover of the accountability report and the head of school's decree forming the BOSP team.
import type { TimBospCetak } from '../../api/timBosp'
import { badanBerpenutup, blokTandaTangan, judulDokumen, kopSurat, penandaPejabat, tabelInfo } from '../blok'
import { tanggalPanjang } from '../../format/tanggal'
import { amanAtribut, amanHtml, labelPeriode, utuh } from '../format'
import type { KonteksCetak } from '../konteks'
import { semuaPeriode, templat } from '../mesin'
import type { Periode } from '../periode'

export interface IsianSurat {
  readonly nomor: string
  readonly kepada: string
  readonly cq: string
  readonly tempat: string
  readonly tembusan: string
}

export function isianSuratBawaan(k: KonteksCetak, pengaturan: Readonly<Record<string, string | undefined>>): IsianSurat {
  const isi = (kunci: string) => (pengaturan[kunci] ?? '').trim()
  return {
    nomor: '',
    kepada: isi('pengantar_kepada') || `Kepala ${k.pemda.namaDinas} ${k.sekolah.kabupaten}`,
    cq: pengaturan.pengantar_cq ?? '',
    tempat: isi('pengantar_tempat') || k.pemda.kotaTtd,
    tembusan: pengaturan.pengantar_tembusan ?? 'Arsip',
  }
}

export interface ItemKiriman {
  readonly jenis: string
  readonly banyak: string
  readonly keterangan: string
}

export interface DataPengantar {
  readonly periode: Periode
  readonly tanggal: string
  readonly nomor?: string
  readonly kepada: string
  readonly cq?: string
  readonly tempatTujuan: string
  readonly daftar: readonly ItemKiriman[]
  readonly tembusan: readonly string[]
}

export interface DataCover {
  readonly periode: Periode
  readonly kepada: string
  readonly cq?: string
}

export type DataSkTimBosp = TimBospCetak

export function dataPengantar(periode: Periode, isian: IsianSurat, templatLain: readonly string[], namaSumber: string): DataPengantar {
  const label = labelPeriode(periode)
  const jenis = templatLain.length > 0 ? templatLain.map((n) => `${n} ${label}`) : [`Laporan Pertanggungjawaban Penggunaan Dana ${namaSumber} ${label}`]
  const nomor = isian.nomor.trim()
  const cq = isian.cq.trim()
  return {
    periode,
    tanggal: periode.selesai,
    ...(nomor ? { nomor } : {}),
    kepada: isian.kepada.trim(),
    ...(cq ? { cq } : {}),
    tempatTujuan: isian.tempat.trim(),
    daftar: jenis.map((j, i) => ({
      jenis: j,
      banyak: '1 (satu) eksemplar',
      keterangan: i === 0 ? 'Disampaikan dengan hormat sebagai bahan laporan dan pertanggungjawaban' : '',
    })),
    tembusan: isian.tembusan
      .split('\n')
      .map((t) => t.trim())
      .filter((t) => t !== ''),
  }
}

export function dataCover(periode: Periode, isian: IsianSurat): DataCover {
  const cq = isian.cq.trim()
  return { periode, kepada: isian.kepada.trim(), ...(cq ? { cq } : {}) }
}

const kepalaSatdik = (k: KonteksCetak) => ({ ...penandaPejabat(k.kepalaSekolah), jabatan: `Kepala ${k.sekolah.nama}` })

export const lapPengantarSpj = templat<DataPengantar>({
  id: 'lap.pengantar-spj',
  nama: 'Surat Pengantar SPJ',
  kategori: semuaPeriode,
  orientasi: 'portrait',
  butuh: 'DataPengantar',
  render: (k, d) =>
    kopSurat(k) +
    `<p class="r">${amanHtml(k.pengaturan.tempatTtd)}, ${amanHtml(tanggalPanjang(d.tanggal))}</p>` +
    '<div style="margin-bottom: 4mm">' +
    tabelInfo(
      [
        ['Kepada', ''],
        ['Yth.', amanHtml(d.kepada)],
        ...(d.cq ? ([['', `Cq. ${amanHtml(d.cq)}`]] as const) : []),
        ['', 'di-'],
        ['', `&nbsp;&nbsp;&nbsp;${amanHtml(d.tempatTujuan)}`],
      ],
      '14mm',
    ) +
    '</div>' +
    judulDokumen('Surat Pengantar', { nomor: d.nomor ?? '' }) +
    '<table class="grid" style="width: 100%"><thead><tr><th style="width: 10mm">No</th><th>Jenis yang Dikirim</th>' +
    '<th style="width: 34mm">Banyaknya</th><th style="width: 58mm">Keterangan</th></tr></thead>' +
    badanBerpenutup(
      4,
      d.daftar.map((it, i) => `<tr><td class="c">${i + 1}</td><td>${amanHtml(it.jenis)}</td><td class="c">${amanHtml(it.banyak)}</td><td>${amanHtml(it.keterangan)}</td></tr>`),
      '',
      [blokTandaTangan(k, [kepalaSatdik(k)])],
    ) +
    '</table>' +
    (d.tembusan.length > 0
      ? `<p style="margin-top: 4mm">Tembusan:</p><ol>${d.tembusan.map((t) => `<li>${amanHtml(t)}</li>`).join('')}</ol>`
      : ''),
})

const tanpaTahun = (p: Periode) => labelPeriode(p).replace(/\s+Tahun(\s+Anggaran)?\s+\d+$/, '')

export const lapCoverSpj = templat<DataCover>({
  id: 'lap.cover-spj',
  nama: 'Cover SPJ',
  kategori: semuaPeriode,
  orientasi: 'portrait',
  butuh: 'DataCover',
  render: (k, d) => {
    const dana = (k.pengaturan.sumberDana || 'BOSP').toUpperCase()
    const logo = k.sekolah.logoSekolah || k.sekolah.logoPemda
    const s = k.sekolah
    const blok = (isi: string, gaya = '') => `<div style="margin-top: 3mm${gaya ? `; ${gaya}` : ''}">${isi}</div>`
    return (
      kopSurat(k) +
      '<div class="c" style="margin-top: 8mm">' +
      blok(`LAPORAN PERTANGGUNGJAWABAN<br>PENGGUNAAN DANA ${amanHtml(dana)}`, 'font-size: 1.6em; font-weight: bold; line-height: 1.25') +
      (d.periode.jenis === 'tahun' ? '' : blok(amanHtml(tanpaTahun(d.periode).toUpperCase()), 'font-size: 1.3em; font-weight: bold')) +
      blok(`TAHUN ANGGARAN ${d.periode.tahun}`, 'font-size: 1.25em; font-weight: bold') +
      (logo ? `<div style="margin: 3mm 0"><img src="${amanAtribut(logo)}" alt="" style="width: 38mm; height: 38mm; object-fit: contain"></div>` : '') +
      blok(`Ditujukan kepada:<br><span class="b">${amanHtml(d.kepada.toUpperCase())}</span>${d.cq ? `<br>Cq. ${amanHtml(d.cq.toUpperCase())}` : ''}`) +
      '</div>' +
      '<div style="margin-top: 3mm"><p class="b c">Diajukan oleh:</p>' +
      tabelInfo(
        [
          ['Nama Sekolah', amanHtml(s.nama)],
          ['NPSN', amanHtml(s.npsn)],
          ['Alamat', amanHtml(s.alamat)],
          ...(s.desa ? ([['Desa', amanHtml(s.desa)]] as const) : []),
          ['Kecamatan', amanHtml(s.kecamatan)],
          ['Kabupaten', amanHtml(s.kabupaten)],
          ['Provinsi', amanHtml(s.provinsi)],
        ],
        '32mm',
      ) +
      '</div>'
    )
  },
})

/** "a." … "z.", then "27." and on. */
export function penandaHuruf(i: number): string {
  return i < 26 ? `${String.fromCharCode(97 + i)}.` : `${i + 1}.`
}

function barisSk(label: string, teks: readonly string[], penanda: (i: number) => string): string {
  return teks
    .map(
      (t, i) =>
        `<tr><td style="width: 30mm">${i === 0 ? amanHtml(label) : ''}</td><td style="width: 4mm">${i === 0 ? ':' : ''}</td>` +
        `<td style="width: 7mm">${teks.length > 1 ? penanda(i) : ''}</td><td class="just">${amanHtml(t)}</td></tr>`,
    )
    .join('')
}

const spasi = '<tr><td colspan="4" style="height: 2mm"></td></tr>'

function penutupSk(k: KonteksCetak, d: DataSkTimBosp): string {
  return (
    '<div style="margin: 6mm 0 0 auto; width: 80mm">' +
    tabelInfo([['Ditetapkan di', amanHtml(k.pengaturan.tempatTtd)], ['Pada tanggal', d.tanggal ? amanHtml(tanggalPanjang(d.tanggal)) : '']], '28mm') +
    '</div>' +
    blokTandaTangan(k, [kepalaSatdik(k)])
  )
}

export const lapSkTimBosp = templat<DataSkTimBosp>({
  id: 'lap.sk-tim-bosp',
  nama: 'SK Tim BOSP',
  kategori: ['tahunan'],
  orientasi: 'portrait',
  butuh: 'DataSkTimBosp',
  render: (k, d) => {
    const SEKOLAH = amanHtml(k.sekolah.nama.toUpperCase())
    const WILAYAH = amanHtml(`KECAMATAN ${k.sekolah.kecamatan} ${k.sekolah.kabupaten}`.toUpperCase())
    const perihal = `Pembentukan Tim BOSP ${k.sekolah.nama} Tahun Anggaran ${d.tahun}`
    const nama = amanHtml(k.sekolah.nama)
    const diktum = (label: string, isi: string) =>
      `<tr><td style="width: 30mm">${label}</td><td style="width: 4mm">:</td><td colspan="2" class="just">${isi}</td></tr>`
    const halaman1 =
      kopSurat(k) +
      '<div class="c b" style="line-height: 1.5; margin: 2mm 0 5mm">' +
      `KEPUTUSAN KEPALA ${SEKOLAH}<br><span style="font-weight: normal">Nomor: ${d.nomor ? amanHtml(d.nomor) : '.'.repeat(27)}</span><br><br>` +
      `TENTANG<br>PEMBENTUKAN TIM BOSP ${SEKOLAH}<br>${WILAYAH}<br>TAHUN ANGGARAN ${d.tahun}<br><br>KEPALA ${SEKOLAH},</div>` +
      '<table class="info" style="width: 100%">' +
      barisSk('Menimbang', d.menimbang, penandaHuruf) +
      spasi +
      barisSk('Mengingat', d.mengingat, (i) => `${i + 1}.`) +
      (d.memperhatikan.length > 0 ? spasi + barisSk('Memperhatikan', d.memperhatikan, (i) => `${i + 1}.`) : '') +
      '</table>' +
      '<p class="c b" style="margin: 4mm 0 3mm">MEMUTUSKAN:</p>' +
      '<table class="info" style="width: 100%">' +
      diktum('Menetapkan', `<span class="b">KEPUTUSAN KEPALA ${SEKOLAH} TENTANG ${amanHtml(perihal.toUpperCase())}.</span>`) +
      diktum('KESATU', `Membentuk Tim BOSP ${nama} Tahun Anggaran ${d.tahun}.`) +
      diktum('KEDUA', `Menunjuk anggota Tim BOSP ${nama} dengan susunan sebagaimana tercantum dalam Lampiran yang merupakan bagian tidak terpisahkan dari Keputusan ini.`) +
      diktum('KETIGA', 'Tim BOSP sebagaimana dimaksud dalam Diktum KEDUA mempunyai tugas:') +
      d.tugas.map((t, i) => `<tr><td></td><td></td><td style="width: 7mm">${penandaHuruf(i)}</td><td class="just">${amanHtml(t)}</td></tr>`).join('') +
      diktum('KEEMPAT', 'Segala biaya yang timbul akibat ditetapkannya Keputusan ini dibebankan pada anggaran yang sesuai.') +
      diktum('KELIMA', 'Keputusan ini berlaku sejak tanggal ditetapkan, dengan ketentuan apabila di kemudian hari terdapat kekeliruan akan diadakan perbaikan sebagaimana mestinya.') +
      '</table>' +
      penutupSk(k, d)
    const halaman2 =
      '<div style="break-before: page; margin-left: auto; width: 95mm; font-size: .92em">' +
      `LAMPIRAN<br>KEPUTUSAN KEPALA ${SEKOLAH}` +
      tabelInfo(
        [
          ['NOMOR', amanHtml(d.nomor ?? '')],
          ['TANGGAL', d.tanggal ? amanHtml(tanggalPanjang(d.tanggal)) : ''],
          ['TENTANG', amanHtml(perihal.toUpperCase())],
        ],
        '20mm',
      ) +
      '</div>' +
      `<div class="c b" style="line-height: 1.5; margin: 6mm 0 4mm">SUSUNAN TIM BOSP ${SEKOLAH}<br>${WILAYAH}<br>TAHUN ANGGARAN ${d.tahun}</div>` +
      '<table class="grid" style="width: 100%"><thead><tr><th style="width: 9mm">No</th><th>Nama / NIP</th><th style="width: 38mm">Unsur</th>' +
      '<th style="width: 38mm">Jabatan dalam Tim</th><th colspan="2" style="width: 30mm">Paraf</th></tr></thead>' +
      badanBerpenutup(
        6,
        d.anggota.map((a, i) => {
          const n = i + 1
          const paraf = `${n}. ....`
          return (
            `<tr style="height: 11mm"><td class="c">${n}</td><td><span class="b">${amanHtml(a.nama)}</span>${a.nip ? `<br>NIP. ${utuh(a.nip)}` : ''}</td>` +
            `<td>${amanHtml(a.unsur ?? '')}</td><td>${amanHtml(a.jabatanTim)}</td>` +
            `<td style="width: 15mm">${n % 2 === 1 ? paraf : ''}</td><td style="width: 15mm">${n % 2 === 0 ? paraf : ''}</td></tr>`
          )
        }),
        '',
        [penutupSk(k, d)],
      ) +
      '</table>'
    return halaman1 + halaman2
  },
})
