// The report tabs of the Cetak Laporan page: which reports a tab offers and chooses by
// default, the period they cover, the data each report is built from, and the preview
// bundle with its log entries. Nothing here touches the page; the loaders are passed in.
import type { CatatCetak, RiwayatCetak } from '../../api/cetak'
import type { Pegawai } from '../../api/pegawai'
import type { DataSPJ } from '../../api/spj'
import { timBospUntukCetak, type TimBosp } from '../../api/timBosp'
import type { DetailRkas, RingkasanRkas } from '../../api/rkas'
import type { BukuKas, SumberDana } from '../../api/transaksi'
import { teksWaktu } from '../../format/tanggal'
import { labelPeriode } from '../../print/format'
import { daftarHonorPeriode } from '../../print/honor'
import type { KonteksCetak } from '../../print/konteks'
import { bagianDokumen, bungkusDokumen, konteksHalaman, tabLaporan, type KunciTab } from '../../print/mesin'
import { buatPeriode, bukuCetak, jumlahTahapTahun, type Periode } from '../../print/periode'
import {
  bagianRealisasiPenerimaan,
  barisRealisasiBelanja,
  bandingkanRkas,
  hitungRealisasi,
  realisasiPerRekening,
  rkasSatuTahap,
  susunBarisRkas,
  ringkasanPendapatanBelanja,
  rkasSumberDana,
  type HasilRealisasi,
} from '../../print/realisasi'
import { dataAset, rekapBelanja } from '../../print/rekap'
import { dataForm1C, dataK7, dataK7a, dataK8, dataRekapBelanjaTahap, dataRekapPengeluaran } from '../../print/rekapBos'
import { ambilTemplat, templatTab } from '../../print/template'
import { bukuPembantuBank, bukuPembantuKas } from '../../print/template/bku'
import { dataRekapTagihan } from '../../print/template/lapAset'
import { dataLaporanHibah, dataNphd, dataSptjmHibah, type IsianNphd } from '../../print/template/lapHibah'
import { dataCover, dataPengantar, type IsianSurat } from '../../print/template/lapSurat'
import { dataPemeriksaanKas, pecahanKertas, pecahanLogam, type IsianPemeriksaanKas } from '../../print/template/kas'
import { dataSp2b, dataSp2t, dataSpb, dataSptjm } from '../../print/template/lapPernyataan'
import { dataRekonsiliasi } from '../../print/template/lapRekonsiliasi'
import { bukuPajak } from '../../print/template/pajak'
import { sumberKonteks } from '../../print/muatKonteks'
import { tanggalCetak, type EntriBertanggal } from '../../print/template/spjCetak'

export type TabLaporan = Exclude<KunciTab, 'spj'>

export const DAFTAR_TAB: readonly { readonly kunci: KunciTab; readonly label: string }[] = [
  { kunci: 'spj', label: 'SPJ' },
  { kunci: 'bulanan', label: 'Bulanan' },
  { kunci: 'tahap-triwulan', label: 'Tahap & Triwulan' },
  { kunci: 'semester', label: 'Semester' },
  { kunci: 'tahunan', label: 'Tahunan' },
]

export function tabDariQuery(q: unknown): KunciTab {
  return DAFTAR_TAB.some((t) => t.kunci === q) ? (q as KunciTab) : 'bulanan'
}

export const GRUP_REALISASI = ['lap.realisasi-pendapatan-belanja', 'lap.realisasi-rekening', 'lap.bp-rob', 'lap.bp-rop', 'lap.laporan-hibah']
export const GRUP_PENGAKUAN = ['lap.sp2b', 'lap.spb', 'lap.sp2t', 'lap.ba-rekonsiliasi', 'lap.lampiran-ba-rekonsiliasi']
export const GRUP_HANYA_BOS = ['lap.k7a', 'lap.k8']
const TIDAK_DIPILIH_BAWAAN = new Set([
  ...GRUP_PENGAKUAN,
  ...GRUP_REALISASI,
  'lap.pengantar-spj', 'lap.cover-spj', 'lap.rkas-tahap', 'lap.rkas-perbandingan', 'lap.rpu-tahap', 'spj.daftar-honor',
  'lap.rekap-tagihan', 'lap.sk-tim-bosp', 'lap.nphd', 'lap.k8', 'lap.rekap-bmd-aset', 'lap.rekap-pembelian-bmd',
])
const PAKAI_SPJ = new Set(['lap.rekap-bmd-aset', 'lap.rekap-pembelian-bmd', 'lap.rekap-tagihan'])
const BUTUH_RKAS = new Set(['lap.rkas-tahap', 'lap.rpu-tahap', 'lap.k8', 'lap.rkas-perbandingan', ...GRUP_REALISASI])

export const PESAN_HANYA_BOS =
  'K7A dan K8 disusun dari kode kegiatan ARKAS untuk dana BOS. Untuk BOP PAUD/Kesetaraan belum didukung — hilangkan centangnya.'
export const PESAN_RPU = 'Rencana Penggunaan Dana disusun per tahap. Pilih jenis periode "Tahap" atau hilangkan centangnya.'
export const PESAN_PERBANDINGAN = 'Perbandingan butuh RKAS awal dan RKAS Perubahan yang sudah diimport.'
export const pesanTanpaTim = (tahun: number) => `SK Tim BOSP tahun ${tahun} belum diisi. Isi dulu di Master Data → Tim BOSP.`
export const PESAN_TANPA_RKAS = 'RKAS untuk sumber dana ini belum diimport. Import dulu di menu Anggaran (RKAS).'
export const CATATAN_PENGAKUAN =
  'SP2B, SPB, SP2T, dan Berita Acara Rekonsiliasi mengikuti format lampiran Permendagri 3/2023. Nomor/tanggal surat, kode APBD, dan paraf diisi oleh dinas/BUD.'

/** The reports of a tab for the school's status, as {id, nama}. */
export function laporanTab(k: KonteksCetak, tab: TabLaporan): { id: string; nama: string }[] {
  return templatTab(k, tab).map((t) => ({ id: t.id, nama: t.nama }))
}

/**
 * The default choice: every report but those printed only on request. A fund that is not
 * BOS also leaves out the BOS-only reports, which would refuse it.
 */
export function pilihanBawaan(daftar: readonly { id: string }[], dana: Pick<SumberDana, 'jenis'> | null): string[] {
  const bukanBos = dana !== null && dana.jenis !== 'bos'
  return daftar.map((t) => t.id).filter((id) => !TIDAK_DIPILIH_BAWAAN.has(id) && !(bukanBos && GRUP_HANYA_BOS.includes(id)))
}

export interface IsianPeriode {
  bulan: number
  jenisPeriode: 'tahap' | 'triwulan'
  nomor: number
  semester: number
}

export function periodeTab(tab: KunciTab, isi: IsianPeriode, tahun: number): Periode {
  switch (tab) {
    case 'spj':
    case 'bulanan':
      return buatPeriode('bulan', isi.bulan, tahun)
    case 'tahap-triwulan':
      return buatPeriode(isi.jenisPeriode, isi.nomor, tahun)
    case 'semester':
      return buatPeriode('semester', isi.semester, tahun)
    case 'tahunan':
      return buatPeriode('tahun', 1, tahun)
  }
}

/** A stage number past the year's stages falls back to the first. */
export function nomorSah(isi: IsianPeriode): number {
  return isi.jenisPeriode === 'tahap' && isi.nomor > jumlahTahapTahun ? 1 : isi.nomor
}

export function isianKasKosong(): IsianPemeriksaanKas & { nomorBA: string } {
  return {
    nomorBA: '',
    uangKertas: pecahanKertas.map((nilai) => ({ nilai, lembar: 0 })),
    uangLogam: pecahanLogam.map((nilai) => ({ nilai, lembar: 0 })),
  }
}

export interface IsianLaporan {
  readonly kas: IsianPemeriksaanKas & { readonly nomorBA: string }
  readonly nomorSptjm: string
  readonly surat?: IsianSurat
  readonly nphd?: IsianNphd
  /** The honor months; none is "Otomatis". */
  readonly honorDari?: number | null
  readonly honorSampai?: number | null
}

/** What the builders of a bundle read; the RKAS parts only when a chosen report needs them. */
export interface BahanLaporan {
  readonly konteks: KonteksCetak
  readonly dana: SumberDana
  readonly periode: Periode
  readonly bukuPeriode: BukuKas
  readonly bukuTahun: BukuKas
  readonly semuaBuku: readonly { id: number; nama: string; buku: BukuKas }[]
  readonly detail: DetailRkas | null
  /** Every employee, inactive ones included, when a honor list is chosen. */
  readonly pegawai?: readonly Pegawai[]
  /** The fund's initial RKAS, for the comparison with the revised one. */
  readonly detailAwal?: DetailRkas | null
  /** The SPJ of every active spending row of the period book that has one. */
  readonly spj?: ReadonlyMap<number, DataSPJ>
  readonly timBosp?: TimBosp | null
}

/** One entry, with its own date when the document carries one (the decree its decree date). */
export type EntriLaporan = EntriBertanggal

/** The entries of the chosen reports (in the tab's order) and the notes of their builders. */
export function susunEntri(ids: readonly string[], b: BahanLaporan, isi: IsianLaporan): { entri: EntriLaporan[]; catatan: string[] } {
  const entri: EntriLaporan[] = []
  const catatan: string[] = []
  if (ids.some((id) => GRUP_PENGAKUAN.includes(id))) catatan.push(CATATAN_PENGAKUAN)
  const perluRkas = (): DetailRkas => {
    if (!b.detail) throw new Error(PESAN_TANPA_RKAS)
    return b.detail
  }
  let realisasi: HasilRealisasi | null = null
  const hasilRealisasi = () => {
    const detail = perluRkas()
    if (!realisasi) {
      realisasi = hitungRealisasi(detail, b.bukuTahun, b.periode)
      catatan.push(...realisasi.catatan)
    }
    return realisasi
  }
  const surat = (): IsianSurat => isi.surat ?? { nomor: '', kepada: '', cq: '', tempat: '', tembusan: '' }
  const kas: IsianPemeriksaanKas = isi.kas.nomorBA.trim() ? isi.kas : { uangKertas: isi.kas.uangKertas, uangLogam: isi.kas.uangLogam }
  const dengan = <T>(h: { data: T; catatan: string[] }) => {
    catatan.push(...h.catatan)
    return h.data
  }
  const sptjm = () => dengan(dataSptjm(b.bukuPeriode, b.periode, b.dana, isi.nomorSptjm.trim() || undefined))
  for (const id of ids) {
    const p = b.periode
    const tambah = (data: unknown) => entri.push({ id, data })
    switch (id) {
      case 'lap.bku':
        tambah(bukuCetak(b.bukuPeriode, p))
        break
      case 'lap.buku-pembantu-kas':
        tambah(bukuPembantuKas(b.bukuPeriode, p))
        break
      case 'lap.buku-pembantu-bank':
        tambah(bukuPembantuBank(b.bukuPeriode, p))
        break
      case 'lap.buku-pembantu-pajak':
        tambah(bukuPajak(b.bukuTahun, p))
        break
      case 'lap.k7b-register-penutupan-kas':
      case 'lap.k7c-ba-pemeriksaan-kas':
        tambah(dataPemeriksaanKas(b.bukuTahun, p, kas))
        break
      case 'lap.k7a':
        tambah(dataK7a(b.bukuTahun, p))
        break
      case 'lap.k7':
        tambah(dengan(dataK7(b.semuaBuku, p)))
        break
      case 'lap.k8':
        tambah(dataK8(perluRkas(), b.bukuTahun, p))
        break
      case 'lap.form-1c':
        tambah(dengan(dataForm1C(b.bukuTahun, p)))
        break
      case 'lap.rekap-belanja-bos':
        tambah(dataRekapBelanjaTahap(b.bukuTahun, p))
        break
      case 'lap.rekap-pengeluaran-bos':
        tambah(dataRekapPengeluaran(b.bukuTahun, p))
        break
      case 'lap.realisasi-pendapatan-belanja':
        tambah(ringkasanPendapatanBelanja(hasilRealisasi()))
        break
      case 'lap.realisasi-rekening':
        tambah(realisasiPerRekening(hasilRealisasi()))
        break
      case 'lap.bp-rob':
        for (const objek of barisRealisasiBelanja(hasilRealisasi())) tambah(objek)
        break
      case 'lap.bp-rop':
        tambah(bagianRealisasiPenerimaan(hasilRealisasi()))
        break
      case 'lap.sptjm':
        tambah(sptjm())
        break
      case 'lap.sp2b':
      case 'lap.lampiran-sp2b':
        tambah(dataSp2b(b.bukuPeriode, p, b.dana))
        break
      case 'lap.spb':
        tambah(dataSpb(b.bukuPeriode, p))
        break
      case 'lap.sp2t':
        tambah(dataSp2t(b.bukuPeriode, p))
        break
      case 'lap.ba-rekonsiliasi':
      case 'lap.lampiran-ba-rekonsiliasi':
        tambah(dengan(dataRekonsiliasi(b.bukuPeriode, p, b.dana, b.konteks)))
        break
      case 'lap.pengantar-spj': {
        const lain = ids.filter((x) => x !== 'lap.pengantar-spj' && x !== 'lap.cover-spj').map((x) => ambilTemplat(x).nama)
        tambah(dataPengantar(p, surat(), lain, b.dana.nama))
        break
      }
      case 'lap.cover-spj':
        tambah(dataCover(p, surat()))
        break
      case 'lap.sk-tim-bosp': {
        if (!b.timBosp) throw new Error(pesanTanpaTim(p.tahun))
        const data = timBospUntukCetak(b.timBosp)
        entri.push({ id, data, ...(b.timBosp.tanggalSk ? { tanggal: b.timBosp.tanggalSk } : {}) })
        break
      }
      case 'lap.nphd': {
        // Signed on its own date, by the head (PIHAK KEDUA) in office then.
        const data = dataNphd(b.konteks, b.dana, p.tahun, isi.nphd ?? {}, b.detail)
        entri.push({ id, data, ...(data.tanggal ? { tanggal: data.tanggal } : {}) })
        break
      }
      case 'lap.laporan-hibah':
        tambah(dataLaporanHibah(ringkasanPendapatanBelanja(hasilRealisasi()), b.dana))
        break
      case 'lap.sptjm-hibah':
        tambah(dataSptjmHibah(sptjm(), isi.nphd ?? {}))
        break
      case 'lap.rkas-tahap':
        tambah(susunBarisRkas(perluRkas()))
        break
      case 'lap.rpu-tahap':
        if (p.jenis !== 'tahap') throw new Error(PESAN_RPU)
        tambah(rkasSatuTahap(perluRkas(), p.ke))
        break
      case 'lap.rkas-perbandingan':
        if (!b.detail || !b.detailAwal || b.detail.ringkas.jenis !== 'perubahan') throw new Error(PESAN_PERBANDINGAN)
        tambah(bandingkanRkas(b.detailAwal, b.detail))
        break
      case 'lap.rekap-belanja-modal-barjas':
        tambah(rekapBelanja(b.bukuPeriode, p))
        break
      case 'lap.rekap-bmd-aset':
      case 'lap.rekap-pembelian-bmd':
        tambah(dengan(dataAset(b.bukuPeriode, p, b.spj ?? new Map())))
        break
      case 'lap.rekap-tagihan':
        tambah(dengan(dataRekapTagihan(b.bukuPeriode, p, b.spj ?? new Map())))
        break
      case 'spj.daftar-honor': {
        const h = daftarHonorPeriode(b.bukuPeriode, p, b.pegawai ?? [], {
          ...(isi.honorDari ? { dari: isi.honorDari } : {}),
          ...(isi.honorSampai ? { sampai: isi.honorSampai } : {}),
        })
        if ('error' in h) throw new Error(h.error)
        for (const d of dengan(h)) tambah(d)
        break
      }
      default:
        throw new Error(`Data "${ambilTemplat(id).nama}" belum bisa disusun dari halaman ini.`)
    }
  }
  return { entri, catatan: [...new Set(catatan)] }
}

/** One log row per chosen template, never per entry. */
export function entriLog(ids: readonly string[], periode: Periode, danaId: number): CatatCetak[] {
  const label = labelPeriode(periode)
  return ids.map((id) => ({ templateId: id, judul: ambilTemplat(id).nama, periode: label, sumberDanaId: danaId }))
}

/** The newest print of each template for a period label, as a short local date and time. */
export function tandaCetakTerakhir(riwayat: readonly RiwayatCetak[], label: string): Record<string, string> {
  const tanda: Record<string, string> = {}
  for (const r of riwayat) {
    if (r.periode !== label || r.templateId in tanda) continue
    tanda[r.templateId] = teksWaktu(r.dicetakPada)
  }
  return tanda
}

// ─── Building a preview ──────────────────────────────────────────────────────────────

export interface KlienLaporan {
  muatKonteks(tanggal: string): Promise<KonteksCetak>
  bukuPeriode(dana: number, mulai: string, selesai: string): Promise<BukuKas>
  daftarRkas(tahun: number): Promise<RingkasanRkas[]>
  detailRkas(id: number): Promise<DetailRkas>
  ambilSpj(transaksiId: number): Promise<DataSPJ | null>
  ambilTimBosp(tahun: number): Promise<TimBosp | null>
  daftarPegawai(cari: string, termasukNonaktif: boolean): Promise<Pegawai[]>
}

export interface Pratinjau {
  readonly html: string
  readonly log: readonly CatatCetak[]
  readonly catatan: readonly string[]
  /** Set when the real print context could not be built: the bundle is a sample, not for paper. */
  readonly pesanKonteks: string | null
}

export interface PermintaanLaporan {
  readonly tab: TabLaporan
  readonly ids: readonly string[]
  readonly periode: Periode
  readonly dana: SumberDana
  readonly semuaDana: readonly SumberDana[]
  readonly isian: IsianLaporan
}

export async function bangunLaporan(r: PermintaanLaporan, klien: KlienLaporan): Promise<Pratinjau | null> {
  const ids = laporanTabIds(r)
  if (ids.length === 0) return null
  const p = r.periode
  const bukanBos = r.dana.jenis !== 'bos'
  if (bukanBos && ids.some((id) => GRUP_HANYA_BOS.includes(id))) throw new Error(PESAN_HANYA_BOS)
  const sumber = sumberKonteks(klien.muatKonteks)
  const konteks = await sumber.muat(p.selesai)
  const danaId = r.dana.id!
  const [bukuPeriode, bukuTahun] = await Promise.all([
    klien.bukuPeriode(danaId, p.mulai, p.selesai),
    klien.bukuPeriode(danaId, `${p.tahun}-01-01`, p.selesai),
  ])
  const semuaBuku = ids.includes('lap.k7')
    ? await Promise.all(
        r.semuaDana.map(async (s) => ({ id: s.id!, nama: s.nama, buku: await klien.bukuPeriode(s.id!, p.mulai, p.selesai) })),
      )
    : []
  let detail: DetailRkas | null = null
  let detailAwal: DetailRkas | null = null
  if (ids.some((id) => BUTUH_RKAS.has(id) || id === 'lap.nphd')) {
    const daftar = await klien.daftarRkas(p.tahun)
    const rkas = rkasSumberDana(daftar, danaId)
    if (!rkas && ids.some((id) => BUTUH_RKAS.has(id))) throw new Error(PESAN_TANPA_RKAS)
    if (ids.includes('lap.rkas-perbandingan')) {
      const awal = daftar.find((x) => x.sumberDanaId === danaId && x.jenis === 'awal')
      if (!awal || rkas?.jenis !== 'perubahan') throw new Error(PESAN_PERBANDINGAN)
      detailAwal = await klien.detailRkas(awal.id)
    }
    if (rkas) detail = await klien.detailRkas(rkas.id)
  }
  const spj = new Map<number, DataSPJ>()
  if (ids.some((id) => PAKAI_SPJ.has(id))) {
    const punya = bukuPeriode.baris.filter((x) => x.jenis === 'belanja' && !x.dibatalkanPada && x.adaSpj)
    for (const [id, d] of await Promise.all(punya.map(async (x) => [x.id, await klien.ambilSpj(x.id)] as const))) if (d) spj.set(id, d)
  }
  const timBosp = ids.includes('lap.sk-tim-bosp') ? await klien.ambilTimBosp(p.tahun) : null
  const pegawai = ids.includes('spj.daftar-honor') ? await klien.daftarPegawai('', true) : []
  const { entri, catatan } = susunEntri(
    ids,
    { konteks, dana: r.dana, periode: p, bukuPeriode, bukuTahun, semuaBuku, detail, detailAwal, pegawai, spj, timBosp },
    r.isian,
  )
  // Each document is signed by whoever held office on the date printed on it: a plan on
  // its document date, a decree on its decree date, the rest on the period's last day.
  const konteksEntri = await Promise.all(entri.map((e) => sumber.muat(tanggalCetak(e, p.selesai))))
  const pesan = sumber.pesan()
  const bagian = entri.map((e, i) => bagianDokumen(ambilTemplat(e.id), konteksEntri[i]!, e.data))
  const judul = `${tabLaporan[r.tab].judul} ${labelPeriode(p)}`
  return { html: bungkusDokumen(konteksHalaman([konteks, ...konteksEntri]), bagian, judul), log: pesan ? [] : entriLog(ids, p, danaId), catatan, pesanKonteks: pesan }
}

/** The chosen ids in the order of the tab's list. */
function laporanTabIds(r: PermintaanLaporan): string[] {
  const urutan = tabLaporan[r.tab].templat
  return [...r.ids].sort((a, b) => urutan.indexOf(a) - urutan.indexOf(b))
}

/**
 * Builds run one after another as inputs change; a slower, older build must never replace
 * a newer one, so each result is kept only while its build is still the latest.
 */
export function buatPenjaga() {
  let nomor = 0
  return {
    mulai(): () => boolean {
      const ini = ++nomor
      return () => ini === nomor
    },
  }
}

export interface JadwalBangun {
  /** The inputs changed: what is shown or being built no longer matches them. */
  ubah(): void
  /** Nothing pending runs or lands any more. */
  hentikan(): void
}

/**
 * Runs one build `jeda` ms after the inputs settle. From a change until the build of that
 * change has landed the page is busy, so nothing can be printed; a build that started
 * before a change lands nothing, even when it finishes while the next one is still waiting.
 */
export function jadwalBangun<T>(o: {
  readonly jeda: number
  readonly bangun: () => Promise<T>
  readonly selesai: (hasil: T) => void
  readonly gagal: (e: unknown) => void
  readonly sibuk: (ya: boolean) => void
}): JadwalBangun {
  const penjaga = buatPenjaga()
  let tunda: ReturnType<typeof setTimeout> | undefined
  return {
    ubah() {
      const terbaru = penjaga.mulai()
      clearTimeout(tunda)
      o.sibuk(true)
      tunda = setTimeout(async () => {
        try {
          const hasil = await o.bangun()
          if (terbaru()) o.selesai(hasil)
        } catch (e) {
          if (terbaru()) o.gagal(e)
        } finally {
          if (terbaru()) o.sibuk(false)
        }
      }, o.jeda)
    },
    hentikan() {
      clearTimeout(tunda)
      penjaga.mulai()
    },
  }
}
