// The two printing features of the Transaksi page over the shown month: the combined
// receipt of several payments to one recipient, and the bundle of every SPJ document of
// the month. Both build one HTML document and the print-log entries to record once it has
// been printed. A bundle built on the sample context is a preview only: the documents of
// a school whose profile or officials are incomplete must never reach paper or the log.
import type { CatatCetak } from '../../api/cetak'
import type { Pegawai } from '../../api/pegawai'
import type { Penyedia } from '../../api/penyedia'
import type { DataSPJ } from '../../api/spj'
import type { BarisBuku, BukuKas, DetailTransaksi } from '../../api/transaksi'
import { formatRibuan } from '../../format/angka'
import { adalahHonor, susunDaftarHonor, susunKuitansiHonor, susunPenerimaHonor } from '../../print/honor'
import { susunKuitansiGabungan, susunTransaksiSpj, type IsianKuitansiGabungan } from '../../print/transaksiSpj'
import { adaKegiatan, dokumenKegiatan, dokumenKegiatanTerpilih } from '../../print/kegiatan'
import { namaBulan } from '../../format/tanggal'
import type { KonteksCetak } from '../../print/konteks'
import { sumberKonteks } from '../../print/muatKonteks'
import { ambilTemplat, type EntriBundel } from '../../print/template'
import { renderBundelBertanggal } from '../../print/template/spjCetak'
import { dokumenSpj, periksaPenyedia } from '../../print/template/spjPengadaan'

export const PETUNJUK_GABUNG = {
  kurang: 'Pilih minimal 2 bukti untuk digabung menjadi satu kuitansi.',
  bisa: 'Gabungkan menjadi satu kuitansi.',
  tidak: 'Yang bisa digabung hanya honor, atau bukti dengan No. BPU yang sama.',
} as const

export const PESAN_ISIAN_GABUNGAN = 'Nama penerima, keperluan pembayaran, dan tanggal wajib diisi.'

const aktif = (b: BarisBuku) => !b.dibatalkanPada
const noBukti = (b: { noBukti: string | null }) => (b.noBukti ?? '').trim()

export function barisSpj(buku: BukuKas): BarisBuku[] {
  return buku.baris.filter((b) => b.jenis === 'belanja' && b.adaSpj && aktif(b) && !adalahHonor(b))
}

export function barisHonor(buku: BukuKas): BarisBuku[] {
  return buku.baris.filter((b) => aktif(b) && adalahHonor(b))
}

/** Receipt numbers carried by more than one active spending row; a row without one shares nothing. */
export function noBuktiBersama(buku: BukuKas): Set<string> {
  const hitung = new Map<string, number>()
  for (const b of buku.baris) {
    if (b.jenis !== 'belanja' || !aktif(b) || noBukti(b) === '') continue
    hitung.set(noBukti(b), (hitung.get(noBukti(b)) ?? 0) + 1)
  }
  return new Set([...hitung].filter(([, n]) => n > 1).map(([k]) => k))
}

export function bolehDipilih(b: BarisBuku, bersama: ReadonlySet<string>): boolean {
  if (b.jenis !== 'belanja' || !aktif(b)) return false
  return adalahHonor(b) || (noBukti(b) !== '' && bersama.has(noBukti(b)))
}

export function statusGabungan(dipilih: readonly BarisBuku[]): { bisa: boolean; petunjuk: string } {
  if (dipilih.length < 2) return { bisa: false, petunjuk: PETUNJUK_GABUNG.kurang }
  const semuaHonor = dipilih.every((b) => adalahHonor(b))
  const satuBukti = noBukti(dipilih[0]!) !== '' && dipilih.every((b) => noBukti(b) === noBukti(dipilih[0]!))
  return semuaHonor || satuBukti ? { bisa: true, petunjuk: PETUNJUK_GABUNG.bisa } : { bisa: false, petunjuk: PETUNJUK_GABUNG.tidak }
}

export function isianAwalGabungan(dipilih: readonly BarisBuku[]): { untuk: string; tanggal: string } {
  const nama = [...new Set(dipilih.map((b) => b.namaKegiatan).filter((n): n is string => !!n))]
  const untuk = nama.length === 1 ? `Pembayaran ${nama[0]}` : (dipilih[0]?.uraian ?? '')
  const tanggal = dipilih.reduce((m, b) => (b.tanggal > m ? b.tanggal : m), '')
  return { untuk, tanggal }
}

export function ringkasGabungan(dipilih: readonly BarisBuku[]): string {
  const nomor = dipilih.map((b) => noBukti(b) || b.tanggal).join(', ')
  const total = dipilih.reduce((s, b) => s + b.nominal, 0)
  return `${dipilih.length} bukti: ${nomor} — total ${formatRibuan(total)}`
}

// ─── Building ────────────────────────────────────────────────────────────────────────

/** Why a preview shows sample pages and cannot be printed, in the words of every printing route. */
export const peringatanContoh = (alasan: string) =>
  `Pratinjau memakai data contoh ("CONTOH") karena ${alasan} Lengkapi dulu profil sekolah dan pejabatnya; dokumen contoh tidak bisa dicetak.`

export interface HasilBundel {
  readonly judul: string
  readonly html: string
  readonly entri: readonly CatatCetak[]
  readonly jumlahTransaksi: number
  readonly selisih: readonly string[]
  readonly catatan: readonly string[]
  /** Set when built on the sample context: the panel previews it and never prints or logs it. */
  readonly alasanContoh: string | null
}

export interface SumberBundel {
  readonly muatKonteks: (tanggal: string) => Promise<KonteksCetak>
  readonly ambilTransaksi: (id: number) => Promise<DetailTransaksi>
  readonly ambilSpj: (id: number) => Promise<DataSPJ | null>
  readonly daftarPenyedia: (cari: string, termasukNonaktif: boolean) => Promise<Penyedia[]>
  readonly daftarPegawai: (cari: string, termasukNonaktif: boolean) => Promise<Pegawai[]>
}

export interface PilihanBundel {
  readonly buku: BukuKas
  readonly selisihSpj: ReadonlyMap<number, number>
  readonly sumberDanaId: number
  readonly tahun: number
  readonly bulan: number
}

export const judulSemuaSpj = (bulan: number, tahun: number) => `Semua SPJ ${namaBulan[bulan - 1]} ${tahun}`

export async function susunSemuaSpj(p: PilihanBundel, s: SumberBundel): Promise<HasilBundel> {
  const spjBaris = barisSpj(p.buku)
  const honor = barisHonor(p.buku)
  if (spjBaris.length === 0 && honor.length === 0) throw new Error('Belum ada belanja ber-SPJ atau honor di bulan ini')
  const penyedia = await s.daftarPenyedia('', true)

  const dokumen: EntriBundel[] = []
  const entri: CatatCetak[] = []
  const selisih: string[] = []
  const catat = (templateId: string, periode: string) =>
    entri.push({ templateId, judul: ambilTemplat(templateId).nama, periode, sumberDanaId: p.sumberDanaId })

  for (const b of spjBaris) {
    const [detail, spj] = await Promise.all([s.ambilTransaksi(b.id), s.ambilSpj(b.id)])
    if (!spj) continue
    const label = noBukti(detail) || detail.tanggal
    if ((p.selisihSpj.get(b.id) ?? 0) !== 0) selisih.push(label)
    if (adaKegiatan(spj)) {
      // Paid to an activity's executors: its papers are their receipt and list, not a
      // goods receipt of the items derived from them.
      for (const d of dokumenKegiatanTerpilih([{ transaksi: detail, spj }], new Set(dokumenKegiatan))) dokumen.push(d)
      for (const id of dokumenKegiatan) catat(id, `SPJ ${label}`)
      continue
    }
    const data = susunTransaksiSpj(detail, spj, penyedia.find((x) => x.id === spj.penyediaId) ?? null)
    periksaPenyedia(data, dokumenSpj(data))
    for (const id of dokumenSpj(data)) {
      dokumen.push({ id, data })
      catat(id, `SPJ ${label}`)
    }
  }

  const catatan: string[] = []
  if (honor.length > 0) {
    const pegawai = await s.daftarPegawai('', true)
    const hasil = susunPenerimaHonor(p.buku, pegawai)
    catatan.push(...hasil.catatan)
    for (const d of susunKuitansiHonor(hasil.penerima)) dokumen.push({ id: 'spj.kuitansi-honor', data: d })
    for (const d of susunDaftarHonor(hasil.penerima)) dokumen.push({ id: 'spj.daftar-honor', data: d })
    const periode = `Honor ${namaBulan[p.bulan - 1]} ${p.tahun}`
    catat('spj.kuitansi-honor', periode)
    catat('spj.daftar-honor', periode)
  }
  if (dokumen.length === 0) throw new Error('Tidak ada dokumen SPJ untuk dicetak.')

  const judul = judulSemuaSpj(p.bulan, p.tahun)
  // Every SPJ of the month and each of its documents is signed on its own date.
  const konteks = sumberKonteks(s.muatKonteks)
  const html = await renderBundelBertanggal(konteks.muat, dokumen, judul)
  return { judul, html, entri, jumlahTransaksi: spjBaris.length + honor.length, selisih, catatan, alasanContoh: konteks.pesan() }
}

export async function susunGabungan(
  dipilih: readonly BarisBuku[],
  buku: BukuKas,
  isian: IsianKuitansiGabungan,
  sumberDanaId: number,
  muatKonteks: (tanggal: string) => Promise<KonteksCetak>,
): Promise<HasilBundel> {
  if (!isian.penerima.trim() || !isian.untuk.trim() || !isian.tanggal) throw new Error(PESAN_ISIAN_GABUNGAN)
  const pajak = buku.baris.filter((b) => aktif(b) && b.jenis === 'pungut_pajak')
  const data = susunKuitansiGabungan(dipilih, pajak, { ...isian, penerima: isian.penerima.trim(), untuk: isian.untuk.trim() })
  const ids = ['spj.kuitansi', 'spj.daftar-rincian-kuitansi']
  const judul = `Kuitansi ${data.noBukti}`
  const konteks = sumberKonteks(muatKonteks)
  const html = await renderBundelBertanggal(konteks.muat, ids.map((id) => ({ id, data })), judul)
  return {
    judul,
    html,
    entri: ids.map((id) => ({ templateId: id, judul: ambilTemplat(id).nama, periode: `SPJ ${data.noBukti}`, sumberDanaId })),
    jumlahTransaksi: dipilih.length,
    selisih: [],
    catatan: [],
    alasanContoh: konteks.pesan(),
  }
}

export function peringatanSelisih(daftar: readonly string[]): string {
  return ` Total rincian SPJ berikut belum sama dengan nominal BKU: ${daftar.join(', ')}. Samakan dulu lewat tombol "SPJ ✓" sebelum dokumen diserahkan. `
}
