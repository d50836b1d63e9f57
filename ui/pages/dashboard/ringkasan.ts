// The Dashboard's figures, all computed here from the year's cash book, its RKAS and the
// print log; and the loader that reads them, where only the newest request may show.
import { markRaw } from 'vue'
import type { RiwayatCetak } from '../../api/cetak'
import type { DetailRkas, RingkasanRkas } from '../../api/rkas'
import { jenisTagihanDariKegiatan } from '../../api/spj'
import type { BarisBuku, BukuKas, SumberDana } from '../../api/transaksi'
import { waktuSingkat } from '../../format/tanggal'
import { labelPeriode } from '../../print/format'
import { adalahHonor } from '../../print/honor'
import { adalahAktif, buatPeriode, type Periode } from '../../print/periode'
import { hitungRealisasi, realisasiPenerimaanBelanja, rkasSumberDana } from '../../print/realisasi'
import { kelompokRekening, rekeningPerjalanan, type KelompokRekening } from '../../print/kelompokAkun'
import { lapBku, lapBukuPembantuBank, lapBukuPembantuKas } from '../../print/template/bku'
import { lapK7c } from '../../print/template/kas'
import { lapBukuPembantuPajak } from '../../print/template/pajak'
import { teksGalat } from '../../komponen/toast'
import { tandaiWaktu } from '../../komponen/waktuTergambar'

export interface PosBelanja {
  readonly uraian: string
  readonly anggaran: number | null
  readonly realisasi: number
}

export interface BelumLengkap {
  readonly id: number
  readonly noBukti: string | null
  readonly uraian: string
  readonly alasan: string
}

export interface StatusLaporan {
  readonly templateId: string
  readonly nama: string
  readonly dicetakPada: string | null
}

export interface Ringkasan {
  readonly sisaDana: number
  readonly saldoBank: number
  readonly saldoTunai: number
  readonly belanjaTahunIni: number
  readonly posBelanja: readonly PosBelanja[]
  readonly catatanBelanja: string | null
  readonly belumLengkap: readonly BelumLengkap[]
  readonly bulan: Periode
  readonly statusLaporan: readonly StatusLaporan[]
  readonly pajakBelumDisetor: number
}

/** The reports a month is closed with, in the order the panel lists them, by their template names. */
export const LAPORAN_INTI: readonly { readonly templateId: string; readonly nama: string }[] = [
  lapBku,
  lapBukuPembantuKas,
  lapBukuPembantuBank,
  lapBukuPembantuPajak,
  lapK7c,
].map((t) => ({ templateId: t.id, nama: t.nama }))

export const CATATAN_TANPA_KODE =
  'Ada belanja tanpa kode kegiatan atau rekening, sehingga belum bisa dibandingkan dengan RKAS. Lengkapi di halaman Transaksi.'
export const CATATAN_TANPA_RKAS = 'RKAS belum diimport, jadi anggaran belum bisa dibandingkan.'

const NAMA_KELOMPOK: readonly (readonly [KelompokRekening, string])[] = [
  ['pegawai', 'Belanja Pegawai'],
  ['barangJasa', 'Belanja Barang dan Jasa'],
  ['modal', 'Belanja Modal'],
]

/** The three spending groups without a budget; rows without an account code count nowhere. */
export function posPolos(belanja: readonly BarisBuku[]): PosBelanja[] {
  const realisasi: Record<KelompokRekening, number> = { pegawai: 0, barangJasa: 0, modal: 0 }
  for (const b of belanja) if (b.kodeRekening) realisasi[kelompokRekening(b.kodeRekening)] += b.nominal
  return NAMA_KELOMPOK.map(([k, uraian]) => ({ uraian, anggaran: null, realisasi: realisasi[k] }))
}

/**
 * The active rows' spending and its sum, and the taxes withheld less those paid in. A ten-year
 * school's year book has thousands of rows and the Dashboard waits for this on every start,
 * so the book is walked once.
 */
function pilahBuku(buku: BukuKas): { belanja: BarisBuku[]; jumlahBelanja: number; pajakBelumDisetor: number } {
  const belanja: BarisBuku[] = []
  let jumlahBelanja = 0
  let pajakBelumDisetor = 0
  for (const b of buku.baris) {
    if (!adalahAktif(b)) continue
    if (b.jenis === 'belanja') {
      belanja.push(b)
      jumlahBelanja += b.nominal
    } else if (b.jenis === 'pungut_pajak') pajakBelumDisetor += b.nominal
    else if (b.jenis === 'setor_pajak') pajakBelumDisetor -= b.nominal
  }
  return { belanja, jumlahBelanja, pajakBelumDisetor }
}

function posBelanja(detail: DetailRkas | null, buku: BukuKas, tahun: number, belanja: readonly BarisBuku[]) {
  if (!detail) return { posBelanja: posPolos(belanja), catatanBelanja: CATATAN_TANPA_RKAS }
  try {
    const h = hitungRealisasi(detail, buku, buatPeriode('tahun', 1, tahun))
    const pos = realisasiPenerimaanBelanja(h)
      .belanja.filter((b) => b.kelompok)
      .map((b) => ({ uraian: b.uraian, anggaran: b.anggaran, realisasi: b.lalu + b.ini }))
    return { posBelanja: pos, catatanBelanja: null }
  } catch {
    return { posBelanja: posPolos(belanja), catatanBelanja: CATATAN_TANPA_KODE }
  }
}

function alasanBelumLengkap(b: BarisBuku): string {
  if (jenisTagihanDariKegiatan(b.kodeKegiatan)) return 'Rincian tagihan belum diisi'
  if (rekeningPerjalanan(b.kodeRekening)) return 'Data perjalanan dinas belum diisi'
  return 'Kelengkapan SPJ belum diisi'
}

/** Spending rows still waiting for their SPJ (honor payments have their own), newest first. */
export function daftarBelumLengkap(belanja: readonly BarisBuku[]): BelumLengkap[] {
  return belanja
    .filter((b) => !b.adaSpj && !adalahHonor(b))
    .sort((a, b) => (a.tanggal < b.tanggal ? 1 : a.tanggal > b.tanggal ? -1 : b.id - a.id))
    .map((b) => ({ id: b.id, noBukti: b.noBukti, uraian: b.uraian, alasan: alasanBelumLengkap(b) }))
}

/** This month in the current year; December of a past year; January of a future one. */
export function bulanLaporan(tahun: number, sekarang: Date): Periode {
  const th = sekarang.getFullYear()
  return buatPeriode('bulan', tahun === th ? sekarang.getMonth() + 1 : tahun < th ? 12 : 1, tahun)
}

/** The newest log row of each core report for the month; any fund's print counts. */
export function statusLaporan(riwayat: readonly RiwayatCetak[], bulan: Periode): StatusLaporan[] {
  const label = labelPeriode(bulan)
  return LAPORAN_INTI.map((l) => ({
    ...l,
    dicetakPada: riwayat.find((r) => r.templateId === l.templateId && r.periode === label)?.dicetakPada ?? null,
  }))
}

export function hitungRingkasan(
  tahun: number,
  buku: BukuKas,
  detail: DetailRkas | null,
  riwayat: readonly RiwayatCetak[],
  sekarang: Date,
): Ringkasan {
  const { belanja, jumlahBelanja, pajakBelumDisetor } = pilahBuku(buku)
  const bulan = bulanLaporan(tahun, sekarang)
  return {
    sisaDana: buku.saldoAkhirBank + buku.saldoAkhirTunai,
    saldoBank: buku.saldoAkhirBank,
    saldoTunai: buku.saldoAkhirTunai,
    belanjaTahunIni: jumlahBelanja,
    ...posBelanja(detail, buku, tahun, belanja),
    belumLengkap: daftarBelumLengkap(belanja),
    bulan,
    statusLaporan: statusLaporan(riwayat, bulan),
    pajakBelumDisetor,
  }
}

/** How a group's bar is drawn: full and in the danger colour once spending passes the budget. */
export function palangAnggaran(p: PosBelanja): { persen: number; lebih: boolean; selisih: number } {
  const lebih = p.anggaran !== null && p.realisasi > p.anggaran
  const persen = lebih ? 100 : p.anggaran ? Math.round((p.realisasi / p.anggaran) * 100) : 0
  return { persen, lebih, selisih: p.anggaran === null ? 0 : p.realisasi - p.anggaran }
}

// ─── Backup advice ───────────────────────────────────────────────────────────────────

export const BATAS_HARI_BACKUP = 7

export function peringatanBackup(hari: number | null | undefined, dimuat: boolean): boolean {
  return dimuat && (hari === null || hari === undefined || hari > BATAS_HARI_BACKUP)
}

export function teksBackup(dimuat: boolean, hari: number | null): string {
  if (!dimuat) return 'Memeriksa…'
  if (hari === null) return 'Data belum pernah di-backup. Bila komputer rusak, data hanya bisa dikembalikan dari file backup.'
  if (hari > BATAS_HARI_BACKUP) return `Backup terakhir ${hari} hari lalu. Sebaiknya backup ke flashdisk sekarang.`
  return hari === 0 ? 'Backup terakhir hari ini.' : `Backup terakhir ${hari} hari lalu.`
}

// ─── Times of the print log ──────────────────────────────────────────────────────────

/** The log stores UTC times as "YYYY-MM-DDTHH:MM:SSZ"; they are shown in local time. */
function bacaWaktu(teks: string): Date | null {
  if (!/^\d{4}-\d{2}-\d{2}[ T]\d{2}:\d{2}/.test(teks)) return null
  const d = new Date(teks.replace(' ', 'T'))
  return Number.isNaN(d.getTime()) ? null : d
}

/** "Dicetak 5 Mar". */
export function tanggalSingkat(teks: string): string {
  const d = bacaWaktu(teks)
  return d ? d.toLocaleDateString('id-ID', { day: 'numeric', month: 'short' }) : teks
}

/** "5 Mar 2026, 14.05"; a time that cannot be read is shown as stored. */
export function waktuLengkap(teks: string): string {
  const d = bacaWaktu(teks)
  return d ? waktuSingkat(d) : teks
}

// ─── Loading ─────────────────────────────────────────────────────────────────────────

export interface KlienDashboard {
  daftarSumberDana(tahun: number): Promise<SumberDana[]>
  bukuPeriode(dana: number, mulai: string, selesai: string): Promise<BukuKas>
  daftarRkas(tahun: number): Promise<RingkasanRkas[]>
  detailRkas(id: number): Promise<DetailRkas>
  ambilRiwayatCetak(batas: number): Promise<RiwayatCetak[]>
}

export interface KeadaanDashboard {
  sumberDana: SumberDana[]
  pilihan: number | null
  ringkasan: Ringkasan | null
  riwayat: RiwayatCetak[]
  galat: string
  memuat: boolean
}

export function keadaanAwal(): KeadaanDashboard {
  return { sumberDana: [], pilihan: null, ringkasan: null, riwayat: [], galat: '', memuat: false }
}

/**
 * Loads into `k` (a reactive object on the page). Loads may overlap when the year or the
 * fund changes quickly; each carries its number, and only the newest may set the summary,
 * the error or the loading flag. `muat` reads the year (its funds, its RKAS list and the
 * print log, which every fund of the year shares) and the chosen fund's figures;
 * `pilihDana` reads only what another fund changes: its book and its RKAS.
 */
export function buatPemuat(k: KeadaanDashboard, klien: KlienDashboard, sekarang: () => Date = () => new Date()) {
  let nomor = 0
  /** What the newest finished year load read, for a change of fund within that year. */
  let tahunan: { tahun: number; daftar: RingkasanRkas[]; riwayat: RiwayatCetak[] } | null = null

  async function jalankan(kerja: (terbaru: () => boolean) => Promise<void>): Promise<void> {
    const ini = ++nomor
    const terbaru = () => ini === nomor
    k.memuat = true
    k.galat = ''
    try {
      await kerja(terbaru)
    } catch (e) {
      if (terbaru()) {
        k.ringkasan = null
        k.galat = teksGalat(e)
      }
    } finally {
      if (terbaru()) k.memuat = false
    }
  }

  const bacaBuku = (tahun: number, dana: number) => klien.bukuPeriode(dana, `${tahun}-01-01`, `${tahun}-12-31`)
  function bacaDetail(daftar: readonly RingkasanRkas[], dana: number): Promise<DetailRkas | null> {
    const rkas = rkasSumberDana(daftar, dana)
    return rkas ? klien.detailRkas(rkas.id) : Promise.resolve(null)
  }

  function muat(tahun: number): Promise<void> {
    tahunan = null
    return jalankan(async (terbaru) => {
      const dana = (await klien.daftarSumberDana(tahun)).filter((s) => s.aktif)
      if (!terbaru()) return
      k.sumberDana = dana
      if (!dana.some((s) => s.id === k.pilihan)) k.pilihan = dana[0]?.id ?? null
      const pilihan = k.pilihan
      if (pilihan === null) {
        k.ringkasan = null
        return
      }
      // The book does not wait for the RKAS list; the RKAS detail waits only for it.
      const [buku, [daftar, riwayat, detail]] = await Promise.all([
        bacaBuku(tahun, pilihan),
        Promise.all([klien.daftarRkas(tahun), klien.ambilRiwayatCetak(200)]).then(
          async ([daftar, riwayat]) => [daftar, riwayat, await bacaDetail(daftar, pilihan)] as const,
        ),
      ])
      if (!terbaru()) return
      tandaiWaktu('data')
      tahunan = { tahun, daftar, riwayat }
      k.riwayat = riwayat
      // A summary is replaced whole, never changed in place, so the page need not watch
      // each of its rows (a busy year has thousands waiting for their SPJ).
      k.ringkasan = markRaw(hitungRingkasan(tahun, buku, detail, riwayat, sekarang()))
      tandaiWaktu('ringkasan')
    })
  }

  /** The user chose another fund of the shown year. */
  function pilihDana(dana: number, tahun: number): Promise<void> {
    k.pilihan = dana
    const t = tahunan
    if (!t || t.tahun !== tahun) return muat(tahun)
    return jalankan(async (terbaru) => {
      const [buku, detail] = await Promise.all([bacaBuku(tahun, dana), bacaDetail(t.daftar, dana)])
      if (terbaru()) k.ringkasan = markRaw(hitungRingkasan(tahun, buku, detail, t.riwayat, sekarang()))
    })
  }

  return { muat, pilihDana }
}
