// Travel and utility-bill documents of an SPJ: the letter of assignment, the travel order
// (front and back per traveller), the travel cost list and the list of bills paid, plus the
// bill table that the bill recap shares.
import { badanBerpenutup, blokTandaTangan, judulDokumen, kopSurat, penandaPejabat, tabelInfo, type Penandatangan } from '../blok'
import { tanggalDokumen } from '../blokSpj'
import { formatAngka, jumlahkan, terbilang } from '../../format/angka'
import { bulanTampil, tanggalAngka, tanggalPanjang } from '../../format/tanggal'
import { amanHtml, utuh } from '../format'
import type { PerjalananCetak, TagihanCetak, TransaksiSPJ } from '../transaksiSpj'
import type { KonteksCetak } from '../konteks'
import { templat } from '../mesin'
import { angkaKata } from './spjPengadaan'

const e = amanHtml
const titik = (n: number) => '.'.repeat(n)
const NBSP4 = '&nbsp;'.repeat(4)

export function ambilPerjalanan(spj: TransaksiSPJ): PerjalananCetak {
  if (!spj.perjalanan) throw new Error(`Data perjalanan dinas ${spj.noBukti} belum diisi (halaman Lengkapi SPJ).`)
  return spj.perjalanan
}

const jabatanPemberiTugas = (k: KonteksCetak) => `Kepala ${k.sekolah.nama}`

export function kepalaPemberiTugas(k: KonteksCetak): Penandatangan {
  return { ...penandaPejabat(k.kepalaSekolah), jabatan: jabatanPemberiTugas(k) }
}

function hariUtc(tanggal: string): number {
  const [th, bl, hr] = tanggal.slice(0, 10).split('-').map(Number)
  return Date.UTC(th ?? 0, (bl ?? 1) - 1, hr ?? 1)
}

/** Days of a trip, both ends counted: the 3rd to the 5th is 3 days; at least 1. */
export function lamaPerjalanan(p: Pick<PerjalananCetak, 'tglBerangkat' | 'tglKembali'>): number {
  const hari = Math.round((hariUtc(p.tglKembali) - hariUtc(p.tglBerangkat)) / 86_400_000) + 1
  return Number.isFinite(hari) ? Math.max(1, hari) : 1
}

export function teksTanggalPerjalanan(p: Pick<PerjalananCetak, 'tglBerangkat' | 'tglKembali'>): string {
  const a = tanggalPanjang(p.tglBerangkat)
  return p.tglBerangkat === p.tglKembali ? a : `${a} s.d. ${tanggalPanjang(p.tglKembali)}`
}

export function gabungHalaman(bagian: readonly string[]): string {
  return bagian.join('<div class="pecah"></div>')
}

export const labelBulanTagihan = bulanTampil

export function labelJenisTagihan(jenis: string): string {
  return jenis === 'listrik' ? 'Listrik' : jenis === 'internet' ? 'Internet / Telepon' : jenis
}

export function pemakaianKwh(b: Pick<TagihanCetak, 'standAwal' | 'standAkhir'>): number | undefined {
  return b.standAwal !== undefined && b.standAkhir !== undefined ? b.standAkhir - b.standAwal : undefined
}

export function teksStandMeter(b: Pick<TagihanCetak, 'standAwal' | 'standAkhir'>): string {
  return b.standAwal !== undefined && b.standAkhir !== undefined ? `${formatAngka(b.standAwal)} – ${formatAngka(b.standAkhir)}` : ''
}

export function jumlahTagihan(b: Pick<TagihanCetak, 'nominalTagihan' | 'biayaAdmin'>): number {
  return jumlahkan([b.nominalTagihan, b.biayaAdmin], (n) => n)
}

export function penandaTanganMengetahui(k: KonteksCetak): Penandatangan {
  return penandaPejabat(k.kepalaSekolah, 'Mengetahui,')
}

export function judulJenisTagihan(tagihan: readonly Pick<TagihanCetak, 'jenis'>[]): string {
  const jenis = [...new Set(tagihan.map((b) => b.jenis))]
  return jenis.length === 1 ? labelJenisTagihan(jenis[0]!) : 'Listrik dan Internet'
}

/** `penutup`: what follows the table to the end of the document, carried in its last body. */
export function tabelTagihan(tagihan: readonly TagihanCetak[], opsi: { bukti?: boolean; penutup?: readonly string[] } = {}): string {
  const bukti = !!opsi.bukti
  const E = tagihan.some((b) => b.jenis === 'listrik')
  const R = tagihan.some((b) => b.noRef)
  const kolom: [string, string][] = [['No', '8mm']]
  if (bukti) kolom.push(['Tanggal Bayar', '26mm'], ['No. Bukti', '20mm'])
  kolom.push(['Bulan Tagihan', ''])
  if (!bukti) kolom.push(['ID Pelanggan / No. Jastel', ''])
  if (E) {
    if (!bukti) kolom.push(['Tarif/Daya', ''])
    kolom.push(['Stand Meter', ''], ['Pemakaian (kWh)', '18mm'])
  }
  if (R) kolom.push(['No. Referensi', ''])
  kolom.push(['Tagihan (Rp)', '24mm'], ['Admin (Rp)', '18mm'], ['Jumlah (Rp)', '24mm'])
  const lebar = kolom.length - 3

  const baris = tagihan.map((b, i) => {
      let html = `<tr><td class="c">${i + 1}</td>`
      if (bukti) html += `<td class="c">${e(tanggalAngka(b.tanggalBayar))}</td><td class="c">${e(b.noBukti ?? '')}</td>`
      html += `<td class="nw">${e(labelBulanTagihan(b.periode))}</td>`
      if (!bukti) html += `<td class="c">${e(b.idPelanggan)}</td>`
      if (E) {
        if (!bukti) html += `<td class="c">${e(b.tarifDaya ?? '')}</td>`
        const kwh = pemakaianKwh(b)
        html += `<td class="c nw">${e(teksStandMeter(b))}</td><td class="r">${kwh ? formatAngka(kwh) : ''}</td>`
      }
      if (R) html += `<td class="c">${e(b.noRef ?? '')}</td>`
      html +=
        `<td class="r">${formatAngka(b.nominalTagihan)}</td><td class="r">${formatAngka(b.biayaAdmin, true)}</td>` +
        `<td class="r">${formatAngka(jumlahTagihan(b))}</td></tr>`
      return html
    })
  const total =
    `<tr class="total"><td colspan="${lebar}" class="c">JUMLAH</td>` +
    `<td class="r">${formatAngka(jumlahkan(tagihan, (b) => b.nominalTagihan))}</td>` +
    `<td class="r">${formatAngka(jumlahkan(tagihan, (b) => b.biayaAdmin))}</td>` +
    `<td class="r">${formatAngka(jumlahkan(tagihan, jumlahTagihan))}</td></tr>`
  // Up to ten columns on an upright page: set small, as the other wide lists are.
  return (
    '<table class="grid kecil"><thead><tr>' +
    kolom.map(([t, w]) => `<th${w ? ` style="width: ${w}"` : ''}>${e(t)}</th>`).join('') +
    '</tr></thead>' +
    (opsi.penutup ? badanBerpenutup(kolom.length, baris, total, opsi.penutup) : `<tbody>${baris.join('')}${total}</tbody>`) +
    '</table>'
  )
}

// ─── Letter of assignment ────────────────────────────────────────────────────────────

export const spjSuratTugas = templat<TransaksiSPJ>({
  id: 'spj.surat-tugas',
  nama: 'Surat Tugas',
  kategori: ['spj'],
  orientasi: 'portrait',
  butuh: 'TransaksiSPJ',
  render(k, spj) {
    const j = ambilPerjalanan(spj)
    return gabungHalaman(
      j.peserta.map(
        (p) =>
          kopSurat(k) +
          judulDokumen('Surat Tugas', { nomor: j.noSuratTugas ?? '' }) +
          `<p class="just">${e(`Kepala ${k.sekolah.nama} Kecamatan ${k.sekolah.kecamatan} dengan ini menugaskan kepada:`)}</p>` +
          tabelInfo(
            [
              ['Nama', `<b>${e(p.nama)}</b>`],
              ['NIP', utuh(p.nip ?? '-')],
              ['Pangkat/Gol.', e(p.pangkatGol ?? '-')],
              ['Jabatan', e(p.jabatan ?? '-')],
            ],
            '32mm',
          ) +
          `<p class="just" style="margin-top: 4mm">Untuk melaksanakan <b>${e(j.maksud)}</b> ke ${e(j.tempatTujuan)} pada ${e(teksTanggalPerjalanan(j))}.</p>` +
          '<p class="just">Demikian surat tugas ini diberikan untuk dipergunakan sebagaimana mestinya.</p>' +
          blokTandaTangan(k, [kepalaPemberiTugas(k)], { tanggal: j.tglBerangkat }),
      ),
    )
  },
})

// ─── Travel order, front and back ────────────────────────────────────────────────────

function depanSppd(k: KonteksCetak, spj: TransaksiSPJ, j: PerjalananCetak, i: number): string {
  const p = j.peserta[i]!
  const A = e(jabatanPemberiTugas(k))
  const lama = lamaPerjalanan(j)
  const pengikut = j.peserta.filter((_, n) => n !== i).map((x) => x.nama)
  const br = (baris: readonly string[]) => baris.join('<br>')
  const rows: [string, string][] = [
    ['Pejabat yang memberi perintah', A],
    ['Nama pegawai yang diperintah', `<b>${e(p.nama)}</b>${p.nip ? `<br>NIP. ${utuh(p.nip)}` : ''}`],
    [br(['a. Pangkat dan golongan', 'b. Jabatan', 'c. Tingkat menurut peraturan perjalanan']), br([e(p.pangkatGol ?? '-'), e(p.jabatan ?? '-'), '-'])],
    ['Maksud perjalanan dinas', e(j.maksud)],
    ['Alat angkut yang dipergunakan', e(j.alatAngkut)],
    [br(['a. Tempat berangkat', 'b. Tempat tujuan']), br([e(j.tempatBerangkat), e(j.tempatTujuan)])],
    [
      br(['a. Lamanya perjalanan dinas', 'b. Tanggal berangkat', 'c. Tanggal harus kembali']),
      br([`${lama} (${angkaKata(lama)}) hari`, e(tanggalPanjang(j.tglBerangkat)), e(tanggalPanjang(j.tglKembali))]),
    ],
    ['Pengikut', pengikut.length > 0 ? e(pengikut.join(', ')) : '-'],
    [
      br(['Pembebanan anggaran', 'a. Instansi', 'b. Mata anggaran']),
      br(['', e(`${k.sekolah.nama} — Dana ${k.pengaturan.sumberDana || 'BOSP'}`), e(spj.kodeRekening)]),
    ],
    ['Keterangan lain-lain', e(j.keterangan ?? '')],
  ]
  return (
    kopSurat(k) +
    '<div style="display: flex; justify-content: flex-end"><div style="min-width: 70mm">' +
    tabelInfo(
      [
        ['Lembar ke', ''],
        ['Kode No', ''],
        ['Nomor', utuh(j.noSppd ?? '')],
      ],
      '22mm',
    ) +
    '</div></div>' +
    judulDokumen('Surat Perintah Perjalanan Dinas', { sub: '(SPPD)' }) +
    '<table class="grid"><tbody>' +
    rows.map(([l, v], n) => `<tr><td class="c" style="width: 8mm">${n + 1}</td><td style="width: 70mm">${l}</td><td>${v}</td></tr>`).join('') +
    '</tbody></table>' +
    // One signature table of two columns keeps the traveller and the head side by side at
    // full size; the place and date of issue stand over the head's column.
    '<div class="jaga" style="margin-top: 4mm">' +
    '<div style="display: grid; grid-template-columns: 1fr 1fr; gap: 6mm"><div></div><div>' +
    tabelInfo(
      [
        ['Dikeluarkan di', e(k.sekolah.kecamatan)],
        ['Pada tanggal', e(tanggalPanjang(j.tglBerangkat))],
      ],
      '28mm',
    ) +
    '</div></div>' +
    blokTandaTangan(k, [{ jabatan: 'Pegawai yang diberi perintah', nama: p.nama, nip: p.nip ?? null }, kepalaPemberiTugas(k)]) +
    '</div>'
  )
}

function belakangSppd(k: KonteksCetak, j: PerjalananCetak): string {
  const A = e(jabatanPemberiTugas(k))
  const berangkat = e(tanggalPanjang(j.tglBerangkat))
  const kembali = e(tanggalPanjang(j.tglKembali))
  const kepalaTtd = `<b class="u">${e(k.kepalaSekolah.nama)}</b>${k.kepalaSekolah.nip ? `<br>NIP. ${utuh(k.kepalaSekolah.nip)}` : ''}`
  const kotak = (html: string) => `<td style="height: 34mm; vertical-align: top">${html}</td>`
  const tiba = (no: string, tempat: string, tgl: string) =>
    `${no}. Tiba di : ${tempat}<br>${NBSP4}Pada tanggal : ${tgl}<br>${NBSP4}Kepala : ${titik(28)}`
  const pergi = (dari: string, ke: string, tgl: string) => `Berangkat dari : ${dari}<br>Ke : ${ke}<br>Pada tanggal : ${tgl}<br>Kepala : ${titik(28)}`
  return (
    '<table class="grid"><colgroup><col style="width: 50%"><col style="width: 50%"></colgroup><tbody>' +
    '<tr>' +
    kotak('') +
    kotak(
      `SPPD No. : ${utuh(j.noSppd ?? '')}<br>Berangkat dari (tempat kedudukan) : ${e(j.tempatBerangkat)}<br>Pada tanggal : ${berangkat}<br>` +
        `Ke : ${e(j.tempatTujuan)}<br><br>${A}<br><br><br>${kepalaTtd}`,
    ) +
    '</tr>' +
    `<tr>${kotak(tiba('I', e(j.tempatTujuan), berangkat))}${kotak(pergi(e(j.tempatTujuan), e(j.tempatBerangkat), kembali))}</tr>` +
    `<tr>${kotak(tiba('II', '', ''))}${kotak(pergi('', '', ''))}</tr>` +
    `<tr>${kotak(tiba('III', '', ''))}${kotak(pergi('', '', ''))}</tr>` +
    '<tr>' +
    kotak(`IV. Tiba kembali di : ${e(j.tempatBerangkat)}<br>${NBSP4}Pada tanggal : ${kembali}`) +
    kotak(
      'Telah diperiksa, dengan keterangan bahwa perjalanan tersebut di atas benar dilakukan atas perintahnya dan semata-mata untuk kepentingan jabatan dalam waktu yang sesingkat-singkatnya.' +
        `<br><br>${A}<br><br><br>${kepalaTtd}`,
    ) +
    '</tr>' +
    '<tr><td colspan="2">V. Catatan lain-lain</td></tr>' +
    '<tr><td colspan="2" class="just">VI. Pejabat yang berwenang menerbitkan SPPD, pegawai yang melakukan perjalanan dinas, para pejabat yang mengesahkan tanggal berangkat/tiba, serta bendahara bertanggung jawab berdasarkan peraturan keuangan negara apabila negara menderita rugi akibat kesalahan, kelalaian, dan kealpaannya.</td></tr>' +
    '</tbody></table>'
  )
}

export const spjSppd = templat<TransaksiSPJ>({
  id: 'spj.sppd',
  nama: 'SPPD (Depan & Belakang)',
  kategori: ['spj'],
  orientasi: 'portrait',
  butuh: 'TransaksiSPJ',
  render(k, spj) {
    const j = ambilPerjalanan(spj)
    return gabungHalaman(j.peserta.flatMap((_, i) => [depanSppd(k, spj, j, i), belakangSppd(k, j)]))
  },
})

// ─── Travel cost list ────────────────────────────────────────────────────────────────

export const spjRincianTugas = templat<TransaksiSPJ>({
  id: 'spj.rincian-tugas',
  nama: 'Rincian Biaya Perjalanan Dinas',
  kategori: ['spj'],
  orientasi: 'portrait',
  butuh: 'TransaksiSPJ',
  render(k, spj) {
    const j = ambilPerjalanan(spj)
    const C = jumlahkan(j.peserta, (p) => p.biaya)
    return (
      kopSurat(k) +
      judulDokumen(j.maksud, { sub: `${j.tempatTujuan} — ${teksTanggalPerjalanan(j)}` }) +
      tabelInfo(
        [
          ['Nomor Bukti', e(spj.noBukti)],
          ['Kode Rekening', e(spj.kodeRekening)],
        ],
        '30mm',
      ) +
      '<table class="grid"><thead><tr><th style="width: 8mm">No</th><th>Nama</th><th style="width: 22mm">Gol./Ruang</th>' +
      '<th style="width: 30mm">Jabatan</th><th style="width: 26mm">Jumlah Biaya (Rp)</th><th style="width: 26mm">Jumlah yang Diterima (Rp)</th>' +
      '<th style="width: 22mm">Paraf</th></tr></thead>' +
      badanBerpenutup(
        7,
        j.peserta.map(
          (p, i) =>
            `<tr style="height: 10mm"><td class="c">${i + 1}</td><td>${e(p.nama)}</td><td class="c">${e(p.pangkatGol ?? '')}</td>` +
            `<td>${e(p.jabatan ?? '')}</td><td class="r">${formatAngka(p.biaya)}</td><td class="r">${formatAngka(p.biaya)}</td>` +
            `<td>${i + 1}. ${titik(6)}</td></tr>`,
        ),
        `<tr class="total"><td colspan="4" class="c">JUMLAH</td><td class="r">${formatAngka(C)}</td><td class="r">${formatAngka(C)}</td><td></td></tr>`,
        [
          `<p>Terbilang: <b><i>${e(terbilang(C))}</i></b></p>`,
          blokTandaTangan(k, [kepalaPemberiTugas(k), penandaPejabat(k.bendahara, 'Lunas dibayar,')], { tanggal: tanggalDokumen(spj, 'bayar') }),
        ],
      ) +
      '</table>'
    )
  },
})

// ─── Bills paid ──────────────────────────────────────────────────────────────────────

export const spjRincianTagihan = templat<TransaksiSPJ>({
  id: 'spj.rincian-tagihan',
  nama: 'Rincian Pembayaran Tagihan Listrik/Internet',
  kategori: ['spj'],
  orientasi: 'portrait',
  butuh: 'TransaksiSPJ',
  render(k, spj) {
    const tagihan = spj.tagihan ?? []
    if (tagihan.length === 0) throw new Error(`Rincian tagihan ${spj.noBukti} belum diisi (halaman Lengkapi SPJ).`)
    const B = jumlahkan(tagihan, jumlahTagihan)
    const bayar = tanggalDokumen(spj, 'bayar')
    return (
      kopSurat(k) +
      judulDokumen(`Rincian Pembayaran Tagihan ${judulJenisTagihan(tagihan)}`) +
      tabelInfo(
        [
          ['Nomor Bukti', e(spj.noBukti)],
          ['Tanggal Bayar', e(tanggalPanjang(bayar))],
          ['Uraian', e(spj.uraian)],
          ['Kode Rekening', e(spj.kodeRekening)],
        ],
        '30mm',
      ) +
      tabelTagihan(tagihan, {
        penutup: [
          `<p>Terbilang: <b><i>${e(terbilang(B))}</i></b></p>` +
            '<p class="i" style="margin-top: 4mm">Struk/bukti pembayaran asli dari loket/bank terlampir.</p>',
          blokTandaTangan(k, [penandaTanganMengetahui(k), penandaPejabat(k.bendahara)], { tanggal: bayar }),
        ],
      })
    )
  },
})

export const templatPerjalanan = [spjSuratTugas, spjSppd, spjRincianTugas, spjRincianTagihan] as const
