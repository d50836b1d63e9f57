// What the spending bought or paid: the recap by account group, the two lists of assets
// bought with capital spending and the recap of electricity and internet bills.
import type { DataSPJ } from '../../api/spj'
import { jenisTagihanDariKegiatan } from '../../api/spj'
import type { BarisBuku, BukuKas } from '../../api/transaksi'
import { badanBerpenutup, barisNomorKolom, blokTandaTangan, identitasSekolah, judulDokumen, kopSurat, penandaPejabat, tabelInfo, ttdKepalaBendahara, type Penandatangan } from '../blok'
import { formatAngka, formatVolume, jumlahkan, terbilang } from '../../format/angka'
import { tanggalAngka } from '../../format/tanggal'
import { amanHtml, labelPeriode } from '../format'
import type { TagihanCetak } from '../transaksiSpj'
import type { KonteksCetak } from '../konteks'
import { semuaPeriode, templat } from '../mesin'
import { barisAktif, type Periode } from '../periode'
import type { BarisAset, DataAset, DataRekapBelanja } from '../rekap'
import { barisKepala, periodePenuh, subJudulDana } from './lapBos'
import { jumlahTagihan, labelJenisTagihan, penandaTanganMengetahui, tabelTagihan } from './spjPerjalanan'

const ttd = (k: KonteksCetak, d: { periode: Periode; tanggalTtd?: string }) => ttdKepalaBendahara(k, d.tanggalTtd || d.periode.selesai, d.periode.tahun)

export const lapRekapBelanjaModalBarjas = templat<DataRekapBelanja & { readonly tanggalTtd?: string }>({
  id: 'lap.rekap-belanja-modal-barjas',
  nama: 'Rekap Belanja Modal dan Belanja Barang / Jasa',
  kategori: ['bulanan'],
  orientasi: 'portrait',
  butuh: 'DataRekapBelanja',
  render: (k, d) => {
    const grup: [string, typeof d.barangJasa][] = [
      ...(d.pegawai ? ([['Belanja Pegawai', d.pegawai]] as [string, typeof d.barangJasa][]) : []),
      ['Belanja Barang dan Jasa', d.barangJasa],
      ['Belanja Modal', d.modal],
    ]
    const jumlah = (rows: typeof d.barangJasa) => jumlahkan(rows, (r) => r.nilai?.jumlah ?? 0)
    const T = jumlahkan(grup, ([, rows]) => jumlah(rows))
    const isi = grup.flatMap(([judul, rows], g) => [
      `<tr class="kelompok"><td class="c">${'ABC'[g]}</td><td></td><td>${judul}</td><td></td></tr>`,
      ...rows.map((r, i) => `<tr><td class="c">${i + 1}</td><td class="nw">${amanHtml(r.kodeRekening)}</td><td class="indent">${amanHtml(r.uraian)}</td><td class="r">${formatAngka(r.nilai?.jumlah ?? 0)}</td></tr>`),
      `<tr class="total"><td colspan="3" class="r">Sub Jumlah ${judul}</td><td class="r">${formatAngka(jumlah(rows))}</td></tr>`,
    ])
    return (
      kopSurat(k) +
      judulDokumen('Rekapitulasi Belanja Modal dan Belanja Barang/Jasa', { sub: subJudulDana(k, d.periode) }) +
      identitasSekolah(k) +
      '<table class="grid kecil"><thead>' +
      barisKepala([['No', '9mm'], ['Kode Rekening', '32mm'], ['Uraian'], ['Jumlah (Rp)', '34mm']]) +
      `${barisNomorKolom(4)}</thead>` +
      badanBerpenutup(4, isi, `<tr class="total"><td colspan="3" class="c">TOTAL BELANJA</td><td class="r">${formatAngka(T)}</td></tr>`, [
        `<p>Terbilang: <span class="b i">${amanHtml(terbilang(T))}</span></p>`,
        ttd(k, d),
      ]) +
      '</table>'
    )
  },
})

/** A list's total is the sum of the amounts it prints, never a product taken again. */
const totalAset = (aset: readonly BarisAset[]) => jumlahkan(aset, (a) => a.jumlahHarga)

export const lapRekapBmdAset = templat<DataAset & { readonly tanggalTtd?: string }>({
  id: 'lap.rekap-bmd-aset',
  nama: 'Rekap Barang Milik Daerah (Aset)',
  kategori: ['semester', 'tahunan'],
  orientasi: 'landscape',
  hanyaNegeri: false,
  butuh: 'DataAset',
  render: (k, d) => {
    const kepala =
      barisKepala([
        ['No', '8mm'], ['Kode Barang', '26mm'], ['Nama / Jenis Barang'], ['Merk / Type', '24mm'], ['Ukuran', '18mm'], ['Bahan', '16mm'], ['Tahun', '12mm'],
        ['No. Bukti / Tgl', '24mm'], ['Jml', '12mm'], ['Satuan', '14mm'], ['Harga Satuan', '24mm'], ['Jumlah Harga', '26mm'], ['Kondisi', '16mm'], ['Ket.', '20mm'],
      ]) + barisNomorKolom(14)
    const isi = d.aset.map(
        (a, i) =>
          `<tr><td class="c">${i + 1}</td><td class="c">${amanHtml(a.kodeBarang ?? '')}</td><td>${amanHtml(a.nama)}</td><td>${amanHtml(a.merk ?? '')}</td>` +
          `<td>${amanHtml(a.ukuran ?? '')}</td><td></td><td class="c">${a.tahunPerolehan}</td>` +
          `<td>${amanHtml(a.noBukti ?? '')}<br>${amanHtml(tanggalAngka(a.tanggal))}</td><td class="r">${amanHtml(formatVolume(a.jumlah))}</td>` +
          `<td>${amanHtml(a.satuan)}</td><td class="r">${formatAngka(a.hargaSatuan)}</td><td class="r">${formatAngka(a.jumlahHarga)}</td>` +
          `<td class="c">Baik</td><td>${amanHtml(a.keterangan ?? '')}</td></tr>`,
      )
    const penanda: Penandatangan[] = [
      penandaPejabat(k.kepalaSekolah, 'Mengetahui,'),
      ...(k.pengurusBarang ? [penandaPejabat(k.pengurusBarang)] : []),
      penandaPejabat(k.bendahara),
    ]
    return (
      kopSurat(k) +
      judulDokumen(d.periode.jenis === 'tahun' ? 'Rekapitulasi Barang Milik Daerah (Aset)' : 'Rekapitulasi Belanja Barang Milik Daerah (Aset)', {
        sub: [`Hasil Belanja Dana ${k.pengaturan.sumberDana || 'BOSP Reguler'}`, periodePenuh(d.periode)],
      }) +
      identitasSekolah(k) +
      `<table class="grid kecil"><thead>${kepala}</thead>` +
      badanBerpenutup(
        14,
        isi.length > 0 ? isi : ['<tr><td colspan="14" class="c i">Tidak ada belanja aset pada periode ini</td></tr>'],
        `<tr class="total"><td colspan="11" class="c">JUMLAH</td><td class="r">${formatAngka(totalAset(d.aset))}</td><td></td><td></td></tr>`,
        [blokTandaTangan(k, penanda, { tanggal: d.tanggalTtd || d.periode.selesai, tahun: d.periode.tahun })],
      ) +
      '</table>'
    )
  },
})

export const lapRekapPembelianBmd = templat<DataAset & { readonly tanggalTtd?: string }>({
  id: 'lap.rekap-pembelian-bmd',
  nama: 'Rekapitulasi Pembelian Barang Milik Daerah',
  kategori: ['semester', 'tahunan'],
  orientasi: 'portrait',
  hanyaNegeri: true,
  butuh: 'DataAset',
  render: (k, d) => {
    const s = k.sekolah
    const desa = [s.desa ?? '', s.kecamatan ? `Kec. ${s.kecamatan}` : ''].filter(Boolean).join(', ')
    const isi = d.aset.map(
      (a, i) =>
        `<tr><td class="c">${i + 1}</td><td>${amanHtml(a.nama)}${a.merk ? ` (${amanHtml(a.merk)})` : ''}</td>` +
        `<td class="c">${amanHtml(`${formatVolume(a.jumlah)} ${a.satuan}`)}</td><td class="r">${formatAngka(a.hargaSatuan)}</td><td class="r">${formatAngka(a.jumlahHarga)}</td></tr>`,
    )
    return (
      kopSurat(k) +
      judulDokumen(`Rekapitulasi Pembelian Barang Milik Daerah dari Dana ${k.pengaturan.sumberDana || 'BOSP'} Satdik Negeri`, { sub: periodePenuh(d.periode) }) +
      tabelInfo([['Nama Sekolah', amanHtml(s.nama)], ['Desa/Kelurahan', amanHtml(desa)], ['Kabupaten/Kota', amanHtml(s.kabupaten)], ['Provinsi', amanHtml(s.provinsi)]], '34mm') +
      '<table class="grid"><thead>' +
      barisKepala([['No.', '10mm'], ['Nama Barang Milik Daerah'], ['Jumlah Unit', '20mm'], ['Harga Satuan (Rp)', '30mm'], ['Jumlah (Rp)', '32mm']]) +
      `${barisNomorKolom(5)}</thead>` +
      badanBerpenutup(
        5,
        isi.length > 0 ? isi : ['<tr><td colspan="5" class="c i">Tidak ada pembelian barang milik daerah pada periode ini</td></tr>'],
        `<tr class="total"><td colspan="4" class="c">JUMLAH</td><td class="r">${formatAngka(totalAset(d.aset))}</td></tr>`,
        [
          blokTandaTangan(
            k,
            [
              { ...penandaPejabat(k.kepalaSekolah, 'Mengetahui,'), jabatan: `Kepala Satdik Negeri ${s.nama}` },
              { ...penandaPejabat(k.bendahara), jabatan: `Bendahara ${k.pengaturan.sumberDana || 'Dana BOSP'}` },
            ],
            { tanggal: d.tanggalTtd || d.periode.selesai, tahun: d.periode.tahun },
          ),
        ],
      ) +
      '</table>'
    )
  },
})

// ─── Bills ──────────────────────────────────────────────────────────────────────────

export interface RekapTagihan {
  readonly periode: Periode
  readonly baris: readonly (TagihanCetak & { readonly tanggalBayar: string })[]
}

type SpjTagihan = Pick<DataSPJ, 'tagihan' | 'tglBayar'>

export function pembayaranTagihan(buku: BukuKas, spj: ReadonlyMap<number, SpjTagihan>): BarisBuku[] {
  return barisAktif(buku).filter(
    (b) => b.jenis === 'belanja' && (jenisTagihanDariKegiatan(b.kodeKegiatan) !== undefined || (spj.get(b.id)?.tagihan?.length ?? 0) > 0),
  )
}

const sebut = (b: BarisBuku) => `${tanggalAngka(b.tanggal)} ${b.noBukti || '(tanpa bukti)'} — ${b.uraian}`

export function dataRekapTagihan(buku: BukuKas, periode: Periode, spj: ReadonlyMap<number, SpjTagihan>): { data: RekapTagihan; catatan: string[] } {
  const P = pembayaranTagihan(buku, spj)
  if (P.length === 0) throw new Error(`Tidak ada pembayaran tagihan listrik/internet (kegiatan 06.07.01 / 06.07.05) pada ${labelPeriode(periode)}.`)
  const kurang = P.filter((b) => (spj.get(b.id)?.tagihan?.length ?? 0) === 0)
  if (kurang.length > 0)
    throw new Error(`Rincian tagihan belum diisi untuk ${kurang.length} pembayaran berikut (buka Transaksi → Lengkapi SPJ):\n${kurang.map(sebut).join('\n')}`)
  const catatan: string[] = []
  const baris: RekapTagihan['baris'][number][] = []
  for (const b of P) {
    const s = spj.get(b.id)!
    const tagihan = s.tagihan!
    const total = jumlahkan(tagihan, (t) => jumlahTagihan(t))
    if (total !== b.nominal) catatan.push(`${b.noBukti || tanggalAngka(b.tanggal)}: rincian tagihan ${formatAngka(total)} tidak sama dengan nominal BKU ${formatAngka(b.nominal)}.`)
    for (const t of tagihan)
      baris.push({
        jenis: t.jenis,
        idPelanggan: t.idPelanggan,
        ...(t.tarifDaya ? { tarifDaya: t.tarifDaya } : {}),
        periode: t.periode,
        ...(t.standAwal !== null && t.standAwal !== undefined ? { standAwal: t.standAwal } : {}),
        ...(t.standAkhir !== null && t.standAkhir !== undefined ? { standAkhir: t.standAkhir } : {}),
        nominalTagihan: t.nominalTagihan,
        biayaAdmin: t.biayaAdmin,
        ...(t.noRef ? { noRef: t.noRef } : {}),
        ...(b.noBukti ? { noBukti: b.noBukti } : {}),
        tanggalBayar: s.tglBayar || b.tanggal,
      })
  }
  return { data: { periode, baris }, catatan }
}

export const lapRekapTagihan = templat<RekapTagihan>({
  id: 'lap.rekap-tagihan',
  nama: 'Rekap Tagihan Listrik & Internet',
  kategori: semuaPeriode,
  orientasi: 'landscape',
  butuh: 'RekapTagihan',
  render: (k, d) => {
    const grup = new Map<string, RekapTagihan['baris'][number][]>()
    for (const b of d.baris) {
      const kunci = `${b.jenis}|${b.idPelanggan}`
      grup.set(kunci, [...(grup.get(kunci) ?? []), b])
    }
    const urut = [...grup.entries()].sort(([a, x], [b, y]) =>
      x[0]!.jenis !== y[0]!.jenis ? (x[0]!.jenis < y[0]!.jenis ? 1 : -1) : a < b ? -1 : a > b ? 1 : 0,
    )
    const G = jumlahkan(d.baris, (b) => jumlahTagihan(b))
    const penutup = [
      (urut.length > 1 ? `<p class="b">Jumlah seluruh tagihan: Rp ${formatAngka(G)}</p>` : '') +
        `<p>Terbilang: <span class="b i">${amanHtml(terbilang(G))}</span></p>`,
      blokTandaTangan(k, [penandaTanganMengetahui(k), penandaPejabat(k.bendahara)], { tanggal: d.periode.selesai, tahun: d.periode.tahun }),
    ]
    const isi = urut
      .map(([, rows], i) => {
        const satu = rows[0]!
        const sorted = [...rows].sort((a, b) => (a.periode !== b.periode ? (a.periode < b.periode ? -1 : 1) : a.tanggalBayar < b.tanggalBayar ? -1 : a.tanggalBayar > b.tanggalBayar ? 1 : 0))
        return (
          `<p class="b">${amanHtml(labelJenisTagihan(satu.jenis))} — ID Pelanggan ${amanHtml(satu.idPelanggan)}${satu.tarifDaya ? ` (${amanHtml(satu.tarifDaya)})` : ''}</p>` +
          tabelTagihan(sorted, { bukti: true, ...(i === urut.length - 1 ? { penutup } : {}) })
        )
      })
      .join('')
    return (
      kopSurat(k) +
      judulDokumen('Rekap Pembayaran Tagihan Listrik dan Internet', { sub: labelPeriode(d.periode) }) +
      (urut.length > 0 ? isi : penutup.join(''))
    )
  },
})
