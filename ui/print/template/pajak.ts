// The tax sub-ledger: tax collected and deposited per tax kind, with the tax still held
// carried over from the start of the year.
import type { BukuKas } from '../../api/transaksi'
import { badanBerpenutup, barisNomorKolom, identitasSekolah, judulDokumen, kopSurat, ttdKepalaBendahara } from '../blok'
import { formatAngka, jumlahkan } from '../../format/angka'
import { tanggalAngka } from '../../format/tanggal'
import { amanHtml } from '../format'
import { templat } from '../mesin'
import { barisAktif, galatBaris, type Periode } from '../periode'
import { subJudulPeriode } from './bku'

export type KunciPajak = 'ppn' | 'pph21' | 'pph22' | 'pph23' | 'pph4' | 'pajakDaerah'

export interface BarisPajak {
  readonly tanggal: string
  readonly noBukti?: string
  readonly uraian: string
  readonly arah: 'pungut' | 'setor'
  readonly ppn: number
  readonly pph21: number
  readonly pph22: number
  readonly pph23: number
  readonly pph4?: number
  readonly pajakDaerah?: number
}

export interface DataBukuPajak {
  readonly periode: Periode
  readonly tanggalTtd?: string
  readonly buku: { readonly saldoAwal: number; readonly baris: readonly BarisPajak[] }
}

const KUNCI_JENIS: Readonly<Record<string, KunciPajak>> = {
  PPN: 'ppn',
  'PPh 21': 'pph21',
  'PPh 22': 'pph22',
  'PPh 23': 'pph23',
  'PPh 4(2)': 'pph4',
  'Pajak Daerah': 'pajakDaerah',
}

/** From the year-to-date book: the tax held at the period's start and the period's tax lines. */
export function bukuPajak(bukuTahun: BukuKas, periode: Periode): DataBukuPajak {
  const pajak = barisAktif(bukuTahun).filter((b) => b.jenis === 'pungut_pajak' || b.jenis === 'setor_pajak')
  const tanpaJenis = pajak.filter((b) => !b.jenisPajak || !KUNCI_JENIS[b.jenisPajak])
  if (tanpaJenis.length > 0) {
    throw galatBaris(
      `Jenis pajak belum diisi pada ${tanpaJenis.length} transaksi berikut (buka halaman Transaksi → Ubah)`,
      tanpaJenis,
    )
  }
  const arah = (j: string) => (j === 'pungut_pajak' ? 1 : -1)
  const saldoAwal = jumlahkan(
    pajak.filter((b) => b.tanggal < periode.mulai),
    (b) => arah(b.jenis) * b.nominal,
  )
  const baris = pajak
    .filter((b) => b.tanggal >= periode.mulai)
    .map((b): BarisPajak => ({
      tanggal: b.tanggal,
      ...(b.noBukti ? { noBukti: b.noBukti } : {}),
      uraian: b.uraian,
      arah: b.jenis === 'pungut_pajak' ? 'pungut' : 'setor',
      ppn: 0,
      pph21: 0,
      pph22: 0,
      pph23: 0,
      [KUNCI_JENIS[b.jenisPajak!]!]: b.nominal,
    }))
  return { periode, buku: { saldoAwal, baris } }
}

const KOLOM_PAJAK: readonly (readonly [KunciPajak, string])[] = [
  ['ppn', 'PPN'],
  ['pph21', 'PPh 21'],
  ['pph22', 'PPh 22'],
  ['pph23', 'PPh 23'],
  ['pph4', 'PPh 4(2)'],
  ['pajakDaerah', 'Pajak Daerah'],
]

const nilai = (b: BarisPajak, kunci: KunciPajak) => b[kunci] ?? 0

export const lapBukuPembantuPajak = templat<DataBukuPajak>({
  id: 'lap.buku-pembantu-pajak',
  nama: 'Buku Pembantu Pajak',
  kategori: ['bulanan'],
  orientasi: 'landscape',
  butuh: 'DataBukuPajak',
  render: (k, data) => {
    const baris = data.buku.baris
    const kolom = KOLOM_PAJAK.filter(([kunci]) => (kunci !== 'pph4' && kunci !== 'pajakDaerah') || baris.some((b) => nilai(b, kunci) !== 0))
    const n = 4 + kolom.length + 3
    const c = (b: BarisPajak) => jumlahkan(KOLOM_PAJAK, ([kunci]) => nilai(b, kunci))
    const P = jumlahkan(baris.filter((b) => b.arah === 'pungut'), c)
    const S = jumlahkan(baris.filter((b) => b.arah === 'setor'), c)
    const y = data.tanggalTtd || data.periode.selesai

    const dua = 'rowspan="2"'
    const kepala =
      `<tr><th ${dua} style="width: 8mm">No</th><th ${dua} style="width: 20mm">Tanggal</th>` +
      `<th ${dua} style="width: 20mm">No. Bukti</th><th ${dua}>Uraian</th>` +
      `<th colspan="${kolom.length}">Jenis Pajak (Rp)</th>` +
      `<th ${dua} style="width: 24mm">Penerimaan (Dipungut)</th><th ${dua} style="width: 24mm">Pengeluaran (Disetor)</th>` +
      `<th ${dua} style="width: 22mm">Saldo</th></tr>` +
      `<tr>${kolom.map(([, nama]) => `<th style="width: 19mm">${amanHtml(nama)}</th>`).join('')}</tr>`

    const kosong = (m: number) => '<td></td>'.repeat(m)
    let saldo = data.buku.saldoAwal
    const isi = baris.map((b, i) => {
      const jumlah = c(b)
      saldo += b.arah === 'pungut' ? jumlah : -jumlah
      return (
        `<tr><td class="c">${i + 1}</td><td class="nw">${amanHtml(tanggalAngka(b.tanggal))}</td>` +
        `<td>${amanHtml(b.noBukti)}</td><td class="pl">${amanHtml(b.uraian)}</td>` +
        kolom.map(([kunci]) => `<td class="r">${formatAngka(nilai(b, kunci), true)}</td>`).join('') +
        `<td class="r">${b.arah === 'pungut' ? formatAngka(jumlah) : ''}</td>` +
        `<td class="r">${b.arah === 'setor' ? formatAngka(jumlah) : ''}</td>` +
        `<td class="r">${formatAngka(saldo)}</td></tr>`
      )
    })
    const jumlah =
      '<tr class="total"><td colspan="4" class="r">Jumlah</td>' +
      kolom.map(([kunci]) => `<td class="r">${formatAngka(jumlahkan(baris, (b) => nilai(b, kunci)))}</td>`).join('') +
      `<td class="r">${formatAngka(P)}</td><td class="r">${formatAngka(S)}</td>` +
      `<td class="r">${formatAngka(data.buku.saldoAwal + P - S)}</td></tr>`

    const tabel =
      '<table class="grid kecil"><thead>' +
      kepala +
      barisNomorKolom(n) +
      '</thead>' +
      badanBerpenutup(
        n,
        [`<tr>${kosong(3)}<td class="b">Saldo awal</td>${kosong(kolom.length + 2)}<td class="r b">${formatAngka(data.buku.saldoAwal)}</td></tr>`, ...isi],
        jumlah,
        [ttdKepalaBendahara(k, y, data.periode.tahun)],
      ) +
      '</table>'

    return kopSurat(k) + judulDokumen('Buku Pembantu Pajak', { sub: subJudulPeriode(data.periode) }) + identitasSekolah(k) + tabel
  },
})
