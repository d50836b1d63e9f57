// The SPJ tab of the Cetak Laporan page: a month's spending sorted into its three menus
// (goods, honor and services, activities), the transaction choices of each, the documents
// a choice offers and ticks, and the bundle of the chosen documents, each signed by the
// officials in office on its own date.
import type { CatatCetak } from '../../api/cetak'
import type { Pegawai } from '../../api/pegawai'
import type { Penyedia } from '../../api/penyedia'
import type { DataSPJ } from '../../api/spj'
import type { BarisBuku, BukuKas } from '../../api/transaksi'
import { labelPeriode } from '../../print/format'
import {
  adalahHonor,
  namaPenerimaHonor,
  ringkasKelompokHonor,
  susunDaftarHonor,
  susunKuitansiHonor,
  susunPenerimaHonor,
  type KelompokHonor,
} from '../../print/honor'
import { susunTransaksiSpj } from '../../print/transaksiSpj'
import { adaKegiatan, dokumenKegiatanTerpilih, periksaKegiatan, type PasanganKegiatan } from '../../print/kegiatan'
import { tabLaporan } from '../../print/mesin'
import { barisAktif, type Periode } from '../../print/periode'
import { ambilTemplat, semuaTemplat, type EntriBundel } from '../../print/template'
import { renderBundelBertanggal } from '../../print/template/spjCetak'
import { dokumenSpj, periksaPenyedia } from '../../print/template/spjPengadaan'
import { sumberKonteks } from '../../print/muatKonteks'
import type { Pratinjau } from './laporan'
import type { KonteksCetak } from '../../print/konteks'

export type MenuSpj = 'belanja' | 'honor-jasa' | 'kegiatan'

export const DAFTAR_MENU: readonly { readonly kunci: MenuSpj; readonly label: string }[] = [
  { kunci: 'belanja', label: 'SPJ Belanja' },
  { kunci: 'honor-jasa', label: 'SPJ Honorarium / Jasa' },
  { kunci: 'kegiatan', label: 'SPJ Kegiatan' },
]

export function menuDariQuery(q: unknown): MenuSpj {
  return DAFTAR_MENU.some((m) => m.kunci === q) ? (q as MenuSpj) : 'belanja'
}

export const SEMUA_HONOR = 'semua-honor'
export const SEMUA_KEGIATAN = 'semua-kegiatan'
export const DOKUMEN_HONOR = ['spj.kuitansi-honor', 'spj.daftar-honor']
const TERSEMBUNYI_BELANJA = ['spj.spk', 'spj.hasil-pemeriksaan', 'spj.daftar-upah']
const TERSEMBUNYI_JASA = ['spj.surat-pesanan', 'spj.surat-balasan', 'spj.ba-pemeriksaan-penerimaan', 'spj.faktur']
export const PESAN_SPJ_KOSONG = 'SPJ transaksi ini belum diisi.'

export interface BarisSpj {
  readonly baris: BarisBuku
  readonly spj: DataSPJ
}

export interface DaftarSpj {
  readonly barang: BarisSpj[]
  readonly jasa: BarisSpj[]
  readonly honor: BarisBuku[]
  readonly kegiatan: PasanganKegiatan[]
  readonly menunggu: BarisBuku[]
}

export const daftarKosong = (): DaftarSpj => ({ barang: [], jasa: [], honor: [], kegiatan: [], menunggu: [] })

/** Sorts the month's active spending; `spjPer` holds the SPJ of every row that has one. */
export function susunDaftarSpj(buku: BukuKas, spjPer: ReadonlyMap<number, DataSPJ | null>): DaftarSpj {
  const d = daftarKosong()
  for (const b of barisAktif(buku).filter((x) => x.jenis === 'belanja')) {
    if (adalahHonor(b)) d.honor.push(b)
    else if (!b.adaSpj) d.menunggu.push(b)
    else {
      const spj = spjPer.get(b.id) ?? null
      if (adaKegiatan(spj)) d.kegiatan.push({ transaksi: b, spj })
      else if (spj?.jenisPengadaan === 'barang') d.barang.push({ baris: b, spj })
      else if (spj) d.jasa.push({ baris: b, spj })
      else d.menunggu.push(b)
    }
  }
  return d
}

export function jumlahMenu(d: DaftarSpj, m: MenuSpj): number {
  return m === 'belanja' ? d.barang.length : m === 'honor-jasa' ? d.honor.length + d.jasa.length : d.kegiatan.length
}

/** The menu to show: the current one when it has something, else the first that has. */
export function menuBerisi(d: DaftarSpj, sekarang: MenuSpj): MenuSpj {
  const berisi = (m: MenuSpj) => jumlahMenu(d, m) > 0 || (m === 'belanja' && d.menunggu.length > 0)
  if (berisi(sekarang)) return sekarang
  return DAFTAR_MENU.find((m) => berisi(m.kunci))?.kunci ?? sekarang
}

export interface Kandidat {
  readonly nilai: string
  readonly label: string
  readonly grup?: 'Honor' | 'Jasa'
}

const bukti = (b: { noBukti: string | null; tanggal: string }) => b.noBukti || b.tanggal

export function kandidat(d: DaftarSpj, m: MenuSpj): Kandidat[] {
  const biasa = (x: BarisSpj, grup?: 'Jasa'): Kandidat => ({ nilai: String(x.baris.id), label: `${bukti(x.baris)} — ${x.baris.uraian}`, ...(grup ? { grup } : {}) })
  if (m === 'belanja') return d.barang.map((x) => biasa(x))
  if (m === 'kegiatan') {
    const satu = d.kegiatan.map((p) => ({ nilai: String(p.transaksi.id), label: `${bukti(p.transaksi)} — ${p.spj.kegiatan?.judul ?? ''}` }))
    return d.kegiatan.length >= 2 ? [...satu, { nilai: SEMUA_KEGIATAN, label: `Semua SPJ kegiatan bulan ini (${d.kegiatan.length} bukti)` }] : satu
  }
  const honor: Kandidat[] = d.honor.map((b) => ({ nilai: String(b.id), label: `${bukti(b)} — ${namaPenerimaHonor(b)}`, grup: 'Honor' }))
  const semua: Kandidat[] = d.honor.length > 0 ? [{ nilai: SEMUA_HONOR, label: `Semua honor bulan ini (${d.honor.length} bukti)`, grup: 'Honor' }] : []
  return [...semua, ...honor, ...d.jasa.map((x) => biasa(x, 'Jasa'))]
}

/** The query's transaction when offered, else the current one when still offered, else the first. */
export function pilihKandidat(daftar: readonly Kandidat[], query: string | null, sekarang: string | null): string | null {
  const ada = (v: string | null) => v !== null && daftar.some((k) => k.nilai === v)
  if (ada(query)) return query
  if (ada(sekarang)) return sekarang
  return daftar[0]?.nilai ?? null
}

export type ModusSpj = 'honor' | 'kegiatan' | 'biasa'

export function modusSpj(d: DaftarSpj, m: MenuSpj, pilihan: string | null): ModusSpj {
  if (m === 'kegiatan') return 'kegiatan'
  if (m === 'honor-jasa' && (pilihan === SEMUA_HONOR || d.honor.some((b) => String(b.id) === pilihan))) return 'honor'
  return 'biasa'
}

const namaTemplat = new Map(semuaTemplat.map((t) => [t.id, t.nama]))
const LABEL_KEGIATAN: Readonly<Record<string, string>> = { 'spj.kuitansi-honor': 'Kuitansi', 'spj.daftar-honor': 'Daftar Terima' }

/** The documents a choice offers, with their checklist labels. */
export function daftarDokumen(modus: ModusSpj, m: MenuSpj, jasa: boolean): { id: string; nama: string }[] {
  if (modus === 'honor') return DOKUMEN_HONOR.filter((id) => namaTemplat.has(id)).map((id) => ({ id, nama: namaTemplat.get(id)! }))
  if (modus === 'kegiatan') return DOKUMEN_HONOR.map((id) => ({ id, nama: LABEL_KEGIATAN[id]! }))
  const sembunyi = [...DOKUMEN_HONOR, ...(m === 'belanja' ? TERSEMBUNYI_BELANJA : []), ...(jasa ? TERSEMBUNYI_JASA : [])]
  return tabLaporan.spj.templat
    .filter((id) => namaTemplat.has(id) && !sembunyi.includes(id))
    .map((id) => ({ id, nama: namaTemplat.get(id)! }))
}

export function barisTerpilih(d: DaftarSpj, pilihan: string | null): BarisSpj | null {
  return [...d.barang, ...d.jasa].find((x) => String(x.baris.id) === pilihan) ?? null
}

/** The documents ticked when a transaction is chosen: the SPJ's own default list. */
export function dokumenBawaan(modus: ModusSpj, x: BarisSpj | null): string[] {
  if (modus !== 'biasa') return [...DOKUMEN_HONOR]
  return x ? dokumenSpj(susunTransaksiSpj(x.baris, x.spj, null)) : []
}

// ─── The bundle ──────────────────────────────────────────────────────────────────────

export interface KlienSpj {
  muatKonteks(tanggal: string): Promise<KonteksCetak>
  bukuPeriode(dana: number, mulai: string, selesai: string): Promise<BukuKas>
  daftarPegawai(cari: string, termasukNonaktif: boolean): Promise<Pegawai[]>
  daftarPenyedia(cari: string, termasukNonaktif: boolean): Promise<Penyedia[]>
}

export interface PermintaanSpj {
  readonly daftar: DaftarSpj
  readonly menu: MenuSpj
  readonly pilihan: string | null
  readonly dipilih: readonly string[]
  readonly bulan: Periode
  readonly danaId: number
  readonly honorDari?: number
  readonly honorSampai?: number
  /** Typed recipients by receipt group or activity key. */
  readonly penerima: ReadonlyMap<string, string>
}

export interface HasilSpj extends Pratinjau {
  readonly kelompokHonor: readonly KelompokHonor[]
}

export async function bangunSpj(r: PermintaanSpj, klien: KlienSpj): Promise<HasilSpj | null> {
  if (r.pilihan === null || r.dipilih.length === 0) return null
  const modus = modusSpj(r.daftar, r.menu, r.pilihan)
  const konteks = sumberKonteks(klien.muatKonteks)
  const log = (judul: (id: string) => string, periode: string, ids: readonly string[]): CatatCetak[] =>
    ids.map((id) => ({ templateId: id, judul: judul(id), periode, sumberDanaId: r.danaId }))
  const selesai = async (entri: EntriBundel[], judul: string, catatan: string[], catat: CatatCetak[], kelompokHonor: KelompokHonor[] = []) => {
    if (entri.length === 0) return null
    const html = await renderBundelBertanggal(konteks.muat, entri, judul)
    const pesan = konteks.pesan()
    return { html, log: pesan ? [] : catat, catatan, pesanKonteks: pesan, kelompokHonor }
  }

  if (modus === 'honor') {
    const [buku, pegawai] = await Promise.all([
      klien.bukuPeriode(r.danaId, r.bulan.mulai, r.bulan.selesai),
      klien.daftarPegawai('', true),
    ])
    const { penerima, catatan } = susunPenerimaHonor(buku, pegawai, {
      ...(r.honorDari !== undefined ? { dari: r.honorDari } : {}),
      ...(r.honorSampai !== undefined ? { sampai: r.honorSampai } : {}),
      ...(r.pilihan !== SEMUA_HONOR ? { transaksiId: Number(r.pilihan) } : {}),
    })
    const kelompok = ringkasKelompokHonor(penerima)
    if (penerima.length === 0) return null
    const entri: EntriBundel[] = [
      ...(r.dipilih.includes('spj.kuitansi-honor') ? susunKuitansiHonor(penerima, r.penerima).map((data) => ({ id: 'spj.kuitansi-honor', data })) : []),
      ...(r.dipilih.includes('spj.daftar-honor') ? susunDaftarHonor(penerima).map((data) => ({ id: 'spj.daftar-honor', data })) : []),
    ]
    const judul = `Honor ${labelPeriode(r.bulan)}`
    const ids = DOKUMEN_HONOR.filter((id) => r.dipilih.includes(id))
    return selesai(entri, judul, catatan, log((id) => ambilTemplat(id).nama, judul, ids), kelompok)
  }

  if (modus === 'kegiatan') {
    const semua = r.pilihan === SEMUA_KEGIATAN
    const pasangan = semua ? r.daftar.kegiatan : r.daftar.kegiatan.filter((p) => String(p.transaksi.id) === r.pilihan)
    if (pasangan.length === 0) return null
    const entri = dokumenKegiatanTerpilih(pasangan, new Set(r.dipilih), r.penerima)
    const judul = semua ? `SPJ Kegiatan ${labelPeriode(r.bulan)}` : `SPJ ${bukti(pasangan[0]!.transaksi)}`
    const ids = DOKUMEN_HONOR.filter((id) => r.dipilih.includes(id))
    return selesai([...entri], judul, periksaKegiatan(pasangan), log((id) => LABEL_KEGIATAN[id]!, judul, ids))
  }

  const x = barisTerpilih(r.daftar, r.pilihan)
  if (!x) throw new Error(PESAN_SPJ_KOSONG)
  const penyedia = x.spj.penyediaId ? (await klien.daftarPenyedia('', true)).find((p) => p.id === x.spj.penyediaId) ?? null : null
  const rekaman = susunTransaksiSpj(x.baris, x.spj, penyedia)
  const urutan = daftarDokumen('biasa', r.menu, x.spj.jenisPengadaan !== 'barang').map((t) => t.id)
  const ids = urutan.filter((id) => r.dipilih.includes(id))
  periksaPenyedia(rekaman, ids)
  const label = `SPJ ${bukti(x.baris)}`
  return selesai(
    ids.map((id) => ({ id, data: rekaman })),
    `${label} - ${x.baris.uraian}`,
    [],
    log((id) => ambilTemplat(id).nama, label, ids),
  )
}
