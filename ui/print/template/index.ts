// The registry of every printable template: one table, in id order. A report or document
// becomes printable, and appears in its Cetak Laporan tabs, once its record is listed here.
import type { KonteksCetak } from '../konteks'
import { bungkusDokumen, tabLaporan, type BagianDokumen, type KunciTab, type Templat } from '../mesin'
import { lapBku, lapBukuPembantuBank, lapBukuPembantuKas } from './bku'
import { lapK7b, lapK7c } from './kas'
import { lapForm1c, lapK7, lapK7a, lapK8, lapRekapBelanjaBos, lapRekapPengeluaranBos } from './lapBos'
import { lapLampiranSp2b, lapSp2b, lapSp2t, lapSpb, lapSptjm } from './lapPernyataan'
import { lapBpRob, lapBpRop, lapRealisasiPendapatanBelanja, lapRealisasiRekening } from './lapRealisasi'
import { lapRkasPerbandingan, lapRkasTahap, lapRpuTahap } from './lapRkas'
import { lapRekapBelanjaModalBarjas, lapRekapBmdAset, lapRekapPembelianBmd, lapRekapTagihan } from './lapAset'
import { lapLaporanHibah, lapNphd, lapSptjmHibah } from './lapHibah'
import { lapCoverSpj, lapPengantarSpj, lapSkTimBosp } from './lapSurat'
import { lapBaRekonsiliasi, lapLampiranBaRekonsiliasi } from './lapRekonsiliasi'
import { lapBukuPembantuPajak } from './pajak'
import { templatBayar } from './spjBayar'
import { templatPengadaan } from './spjPengadaan'
import { templatPerjalanan } from './spjPerjalanan'

// Each template checks its own data type where it is declared; the registry only routes.
// eslint-disable-next-line @typescript-eslint/no-explicit-any
type TemplatApaSaja = Templat<any>

export const semuaTemplat: readonly TemplatApaSaja[] = [
  lapBaRekonsiliasi,
  lapBku,
  lapBpRob,
  lapBpRop,
  lapBukuPembantuBank,
  lapBukuPembantuKas,
  lapBukuPembantuPajak,
  lapCoverSpj,
  lapForm1c,
  lapK7,
  lapK7a,
  lapK7b,
  lapK7c,
  lapK8,
  lapLampiranBaRekonsiliasi,
  lapLampiranSp2b,
  lapLaporanHibah,
  lapNphd,
  lapPengantarSpj,
  lapRealisasiPendapatanBelanja,
  lapRealisasiRekening,
  lapRekapBelanjaBos,
  lapRekapBelanjaModalBarjas,
  lapRekapBmdAset,
  lapRekapPembelianBmd,
  lapRekapPengeluaranBos,
  lapRekapTagihan,
  lapRkasPerbandingan,
  lapRkasTahap,
  lapRpuTahap,
  lapSkTimBosp,
  lapSp2b,
  lapSp2t,
  lapSpb,
  lapSptjm,
  lapSptjmHibah,
  ...templatPengadaan,
  ...templatBayar,
  ...templatPerjalanan,
]

const perId = new Map(semuaTemplat.map((t) => [t.id, t]))

export function ambilTemplat(id: string): TemplatApaSaja {
  const t = perId.get(id)
  if (!t) throw new Error(`Template "${id}" tidak ditemukan`)
  return t
}

/**
 * The registered templates of a tab, in the tab's order, for the school's status. Ids of
 * the tab that are not registered yet are skipped, so a tab lists what can be printed.
 */
export function templatTab(k: KonteksCetak, tab: KunciTab): TemplatApaSaja[] {
  const swasta = k.sekolah.status === 'swasta'
  return tabLaporan[tab].templat
    .map((id) => perId.get(id))
    .filter((t): t is TemplatApaSaja => t !== undefined)
    .filter((t) => !(t.hanyaNegeri && swasta) && !(t.hanyaSwasta && !swasta))
}

export interface EntriBundel {
  readonly id: string
  readonly data: unknown
}

/** Every entry rendered in order into one document; an error of any template stops it all. */
export function renderBundel(k: KonteksCetak, entri: readonly EntriBundel[], judul = 'Bundel Laporan'): string {
  const bagian: BagianDokumen[] = entri.map((e) => {
    const t = ambilTemplat(e.id)
    return { html: t.render(k, e.data), orientasi: t.orientasi }
  })
  return bungkusDokumen(k, bagian, judul)
}


/** The documents of one SPJ in one bundle titled after its receipt number and description. */
export function renderBundelSpj(k: KonteksCetak, spj: { readonly noBukti: string; readonly uraian: string }, ids: readonly string[]): string {
  return renderBundel(
    k,
    ids.map((id) => ({ id, data: spj })),
    `SPJ ${spj.noBukti} - ${spj.uraian}`,
  )
}

/** A report of the Cetak Laporan page: one record, or one record per document (the object sub-ledgers). */
export interface EntriLaporan {
  readonly id: string
  readonly data: unknown
  readonly perDokumen?: boolean
}

/**
 * The ticked reports in one document, and the ids of those that rendered at least one
 * section: a report whose list of documents is empty prints nothing and is not logged.
 */
export function renderLaporan(k: KonteksCetak, entri: readonly EntriLaporan[], judul = 'Bundel Laporan'): { html: string; dicetak: string[] } {
  const bagian: EntriBundel[] = []
  const dicetak: string[] = []
  for (const e of entri) {
    const daftar = e.perDokumen ? (e.data as readonly unknown[]) : [e.data]
    if (daftar.length === 0) continue
    bagian.push(...daftar.map((data) => ({ id: e.id, data })))
    dicetak.push(e.id)
  }
  return { html: renderBundel(k, bagian, judul), dicetak }
}
