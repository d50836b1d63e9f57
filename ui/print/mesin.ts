// The frame every report and document shares: the template record, the report tabs of the
// Cetak Laporan page and the wrapping of document sections into one printable page.
import { amanAtribut, amanHtml } from './format'
import { gayaHalaman } from './gaya'
import type { KonteksCetak } from './konteks'

export type KategoriTemplat = 'spj' | 'bulanan' | 'tahap' | 'triwulan' | 'semester' | 'tahunan'
export type Orientasi = 'portrait' | 'landscape'

export interface Templat<D = never> {
  readonly id: string
  readonly nama: string
  readonly kode?: string
  readonly kategori: readonly KategoriTemplat[]
  readonly orientasi: Orientasi
  readonly hanyaNegeri?: boolean
  readonly hanyaSwasta?: boolean
  /** The name of the data record `render` takes. */
  readonly butuh: string
  readonly render: (konteks: KonteksCetak, data: D) => string
}

/** Declares a template; the data type of `render` is checked where the template is written. */
export function templat<D>(t: Templat<D>): Templat<D> {
  return t
}

export const semuaPeriode: readonly KategoriTemplat[] = ['bulanan', 'tahap', 'triwulan', 'semester', 'tahunan']

export type KunciTab = 'spj' | 'bulanan' | 'tahap-triwulan' | 'semester' | 'tahunan'

/** The tabs of the Cetak Laporan page, each with its documents in page order. */
export const tabLaporan: Readonly<Record<KunciTab, { readonly judul: string; readonly templat: readonly string[] }>> = {
  spj: {
    judul: 'Daftar Lampiran SPJ',
    templat: [
      'spj.surat-pesanan', 'spj.surat-balasan', 'spj.ba-pemeriksaan-penerimaan', 'spj.faktur', 'spj.kuitansi',
      'spj.bukti-kas-pengeluaran', 'spj.spk', 'spj.hasil-pemeriksaan', 'spj.ba-serah-terima', 'spj.dokumen-perencanaan',
      'spj.kuitansi-honor', 'spj.daftar-honor', 'spj.daftar-upah', 'spj.surat-tugas', 'spj.sppd', 'spj.rincian-tugas',
      'spj.rincian-tagihan',
    ],
  },
  bulanan: {
    judul: 'Laporan Bulanan',
    templat: [
      'lap.pengantar-spj', 'lap.cover-spj', 'lap.sptjm', 'lap.sptjm-hibah', 'lap.bku', 'lap.buku-pembantu-kas',
      'lap.buku-pembantu-bank', 'lap.buku-pembantu-pajak', 'lap.k7b-register-penutupan-kas', 'lap.k7c-ba-pemeriksaan-kas',
      'lap.k7a', 'lap.rekap-belanja-modal-barjas', 'lap.sp2b', 'lap.spb', 'lap.sp2t', 'lap.realisasi-pendapatan-belanja',
      'lap.realisasi-rekening', 'lap.bp-rob', 'lap.bp-rop', 'spj.daftar-honor', 'lap.rekap-tagihan',
    ],
  },
  'tahap-triwulan': {
    judul: 'Laporan Tahap & Triwulan',
    templat: [
      'lap.pengantar-spj', 'lap.cover-spj', 'lap.sptjm', 'lap.sptjm-hibah', 'lap.laporan-hibah', 'lap.k7a', 'lap.k7',
      'lap.bku', 'lap.spb', 'lap.sp2b', 'lap.sp2t', 'lap.ba-rekonsiliasi', 'lap.lampiran-ba-rekonsiliasi',
      'lap.realisasi-pendapatan-belanja', 'lap.realisasi-rekening', 'lap.bp-rob', 'lap.bp-rop', 'lap.rpu-tahap',
      'lap.rekap-tagihan',
    ],
  },
  semester: {
    judul: 'Laporan Semester',
    templat: [
      'lap.pengantar-spj', 'lap.cover-spj', 'lap.sptjm', 'lap.sptjm-hibah', 'lap.laporan-hibah', 'lap.k7a', 'lap.k7',
      'lap.bku', 'lap.spb', 'lap.sp2b', 'lap.sp2t', 'lap.ba-rekonsiliasi', 'lap.lampiran-ba-rekonsiliasi',
      'lap.rekap-pembelian-bmd', 'lap.rekap-bmd-aset', 'lap.realisasi-pendapatan-belanja', 'lap.realisasi-rekening',
      'lap.bp-rob', 'lap.bp-rop', 'lap.rekap-tagihan',
    ],
  },
  tahunan: {
    judul: 'Laporan Tahunan',
    templat: [
      'lap.pengantar-spj', 'lap.cover-spj', 'lap.sk-tim-bosp', 'lap.nphd', 'lap.sptjm', 'lap.sptjm-hibah',
      'lap.laporan-hibah', 'lap.k7a', 'lap.k7', 'lap.bku', 'lap.rekap-pembelian-bmd', 'lap.rekap-bmd-aset', 'lap.k8',
      'lap.rekap-belanja-bos', 'lap.form-1c', 'lap.rekap-pengeluaran-bos', 'lap.rkas-tahap', 'lap.rkas-perbandingan',
      'lap.realisasi-pendapatan-belanja', 'lap.realisasi-rekening', 'lap.bp-rob', 'lap.bp-rop', 'lap.rekap-tagihan',
    ],
  },
}

export interface BagianDokumen {
  readonly html: string
  readonly orientasi: Orientasi
  /** The mark of the context this section was built on; absent takes the page's. */
  readonly watermark?: string
}

/** A section built on its own context, carrying that context's mark. */
export function bagianDokumen<D>(t: Templat<D>, k: KonteksCetak, data: D): BagianDokumen {
  return { html: t.render(k, data), orientasi: t.orientasi, watermark: k.pengaturan.watermark ?? '' }
}

/**
 * The context whose paper and letter size a bundle of sections takes: the first real one,
 * so a sample page standing in for one date does not turn the school's A4 bundle into F4.
 */
export function konteksHalaman(konteks: readonly KonteksCetak[]): KonteksCetak {
  const k = konteks.find((x) => !x.pengaturan.watermark) ?? konteks[0]
  if (!k) throw new Error('Tidak ada dokumen yang dipilih.')
  return k
}

/** One complete HTML page holding every section, each printed from a new page. */
export function bungkusDokumen(k: KonteksCetak, bagian: readonly BagianDokumen[], judul = 'Lumbira'): string {
  const tanda = (teks: string | undefined) => (teks ? `<div class="watermark"><span>${amanHtml(teks)}</span></div>` : '')
  const isi = bagian
    .map(
      (b) =>
        `<section class="doc${b.orientasi === 'landscape' ? ' landscape' : ''}">${tanda(b.watermark ?? k.pengaturan.watermark)}${b.html}</section>`,
    )
    .join('\n')
  return (
    '<!doctype html><html lang="id"><head><meta charset="utf-8">' +
    '<meta name="viewport" content="width=device-width, initial-scale=1">' +
    `<title>${amanAtribut(judul)}</title><style>${gayaHalaman(k.pengaturan.kertas, k.pengaturan.fontPt)}</style></head>` +
    `<body>${isi}</body></html>`
  )
}
