// The BOS realisation recaps as figures: spending by standard and component (K7A), per fund
// source (K7), budget against realisation by component (K8), per account and per kind of
// spending by stage, and the notes for a recap whose computed closing differs from the book.
// Templates print these records as they are; every sum is made here.
import type { BarisBuku, BukuKas } from '../api/transaksi'
import type { DetailRkas } from '../api/rkas'
import { angkaRomawi, jumlahkan, teksRp } from '../format/angka'
import { adalahPenerimaan, kelompokJudul, type KelompokRekening } from './kelompokAkun'
import { barisAktif, buatPeriode, jumlahTahapTahun, tolakTanpaKode, type Periode } from './periode'
import { golonganRekening } from './realisasi'
import { rekapBulanan, type DataForm1C } from './rekap'

export interface KodeNamaBos {
  readonly kode: string
  readonly nama: string
}

export interface Matriks {
  readonly baris: readonly KodeNamaBos[]
  readonly kolom: readonly KodeNamaBos[]
  readonly nilai: Readonly<Record<string, Readonly<Record<string, number>>>>
}

export interface DataMatriks {
  readonly periode: Periode
  readonly tanggalTtd?: string
  readonly labelBaris?: string
  readonly rekap: Matriks
}

export interface BarisK7 {
  readonly kodeRekening: string
  readonly uraian: string
  readonly level?: number
  readonly nilai: Readonly<Record<string, number>>
}

export interface DataK7 {
  readonly periode: Periode
  readonly tanggalTtd?: string
  readonly sumber: readonly KodeNamaBos[]
  readonly saldoAwal: Readonly<Record<string, number>>
  readonly penerimaan: Readonly<Record<string, number>>
  readonly rincian: readonly BarisK7[]
}

export interface BarisK8 {
  readonly kode: string
  readonly nama: string
  readonly anggaran: number
  readonly realisasi: readonly number[]
}

export interface DataK8 {
  readonly periode: Periode
  readonly tanggalTtd?: string
  readonly labelRealisasi: readonly string[]
  readonly baris: readonly BarisK8[]
}

export interface DataRekapPerPeriode {
  readonly periode: Periode
  readonly tanggalTtd?: string
  readonly kolom: readonly KodeNamaBos[]
  readonly baris: readonly BarisK7[]
}

export const daftarStandar: readonly KodeNamaBos[] = [
  { kode: '01', nama: 'Pengembangan Standar Kompetensi Lulusan' },
  { kode: '02', nama: 'Pengembangan Standar Isi' },
  { kode: '03', nama: 'Pengembangan Standar Proses' },
  { kode: '04', nama: 'Pengembangan Pendidik dan Tenaga Kependidikan' },
  { kode: '05', nama: 'Pengembangan Sarana dan Prasarana Sekolah' },
  { kode: '06', nama: 'Pengembangan Standar Pengelolaan' },
  { kode: '07', nama: 'Pengembangan Standar Pembiayaan' },
  { kode: '08', nama: 'Pengembangan dan Implementasi Sistem Penilaian' },
]

export const daftarKomponen: readonly KodeNamaBos[] = [
  { kode: '01', nama: 'Kegiatan Penerimaan Peserta Didik Baru' },
  { kode: '02', nama: 'Pengembangan Perpustakaan' },
  { kode: '03', nama: 'Kegiatan Pembelajaran dan Ekstrakurikuler' },
  { kode: '04', nama: 'Asesmen/Evaluasi Pembelajaran dan Ekstrakurikuler' },
  { kode: '05', nama: 'Administrasi Kegiatan Sekolah' },
  { kode: '06', nama: 'Pengembangan Profesi Guru dan Tenaga Kependidikan' },
  { kode: '07', nama: 'Langganan Daya dan Jasa' },
  { kode: '08', nama: 'Pemeliharaan dan Perawatan Sarana dan Prasarana Sekolah' },
  { kode: '09', nama: 'Penyediaan Alat Multi Media Pembelajaran' },
  { kode: '10', nama: 'Penyelenggaraan Kegiatan Peningkatan Kompetensi Keahlian' },
  { kode: '11', nama: 'Penyelenggaraan Kegiatan dalam Mendukung Keterserapan Lulusan' },
  { kode: '12', nama: 'Pembayaran Honor' },
]

/** The active spending rows, every one with both codes, or the list of those without. */
export function belanjaLengkap(buku: BukuKas): BarisBuku[] {
  const belanja = barisAktif(buku).filter((b) => b.jenis === 'belanja')
  tolakTanpaKode(belanja)
  return belanja
}

/** The i-th dot-separated part of a code, empty when there is none. */
export function bagianKode(kode: string | null | undefined, i: number): string {
  return (kode ?? '').split('.')[i] ?? ''
}

/** The stages of a year, each as its period. */
export function tahapTahun(tahun: number): Periode[] {
  return Array.from({ length: jumlahTahapTahun }, (_, i) => buatPeriode('tahap', i + 1, tahun))
}

function tahapDari(tahap: readonly Periode[], tanggal: string): number {
  return tahap.findIndex((t) => tanggal >= t.mulai && tanggal <= t.selesai)
}

/** Code order as text, a dot sorting before any digit. */
export function urutKode(a: string, b: string): number {
  const x = a.replace(/\./g, '\u0001')
  const y = b.replace(/\./g, '\u0001')
  return x < y ? -1 : x > y ? 1 : 0
}

export function susunDaftarKode(
  tetap: readonly KodeNamaBos[],
  dipakai: ReadonlySet<string>,
  opsional: ReadonlySet<string>,
  namaLain: (kode: string) => string,
): KodeNamaBos[] {
  const hasil = tetap.filter((t) => !opsional.has(t.kode) || dipakai.has(t.kode))
  const ada = new Set(tetap.map((t) => t.kode))
  const lain = [...dipakai].filter((k) => !ada.has(k)).sort(urutKode)
  return [...hasil, ...lain.map((kode) => ({ kode, nama: namaLain(kode) }))]
}

/** A component written as a number without leading zeros: "07" and "7" are one component. */
export function nomorKomponen(kode: string): string {
  return /^\d+$/.test(kode) ? String(Number(kode)) : kode
}

/** A used code in the two-digit form of the fixed lists ("7" → "07"), others as they are. */
function kodeDuaDigit(kode: string): string {
  return /^\d+$/.test(kode) ? String(Number(kode)).padStart(2, '0') : kode
}

const tambahSel = (nilai: Record<string, Record<string, number>>, baris: string, kolom: string, n: number) => {
  const r = (nilai[baris] ??= {})
  r[kolom] = (r[kolom] ?? 0) + n
}

export function dataK7a(buku: BukuKas, periode: Periode): DataMatriks {
  const rows = belanjaLengkap(buku).filter((b) => b.tanggal >= periode.mulai && b.tanggal <= periode.selesai)
  const nilai: Record<string, Record<string, number>> = {}
  const standar = new Set<string>()
  const komponen = new Set<string>()
  for (const b of rows) {
    const s = kodeDuaDigit(bagianKode(b.kodeKegiatan, 0))
    const k = kodeDuaDigit(bagianKode(b.kodeKegiatan, 1))
    standar.add(s)
    komponen.add(k)
    tambahSel(nilai, s, nomorKomponen(k), b.nominal)
  }
  const baris = susunDaftarKode(daftarStandar, standar, new Set(['01']), (kode) => `Standar ${kode}`)
  const kolom = susunDaftarKode(daftarKomponen, komponen, new Set(['10', '11']), (kode) => `Komponen ${kode}`).map((k) => ({
    kode: nomorKomponen(k.kode),
    nama: k.nama,
  }))
  return { periode, labelBaris: 'Standar', rekap: { baris, kolom, nilai } }
}

/** One fund source's period book for K7. */
export interface SumberBuku {
  readonly id: number
  readonly nama: string
  readonly buku: BukuKas
}

const JUDUL_K7: readonly { kode: string; uraian: string; kelompok: KelompokRekening }[] = [
  { kode: '5.1.01', uraian: 'Belanja Pegawai', kelompok: 'pegawai' },
  { kode: '5.1', uraian: 'Belanja Barang dan Jasa', kelompok: 'barangJasa' },
  { kode: '5.2', uraian: 'Belanja Modal', kelompok: 'modal' },
]

const penerimaanBuku = (buku: BukuKas) => jumlahkan(barisAktif(buku).filter(adalahPenerimaan), (b) => b.nominal)

/**
 * Personnel spending heads its own rows, so that goods and services hold only their own; a
 * group under none of the headings is shown under "Belanja Lainnya", never dropped.
 */
export function dataK7(sumber: readonly SumberBuku[], periode: Periode): { data: DataK7; catatan: string[] } {
  const grup = new Map<string, { kodeRekening: string; uraian: string; level: number; nilai: Record<string, number> }>()
  const saldoAwal: Record<string, number> = {}
  const penerimaan: Record<string, number> = {}
  const catatan: string[] = []
  for (const s of sumber) {
    const kode = String(s.id)
    saldoAwal[kode] = s.buku.saldoAwalTunai + s.buku.saldoAwalBank
    penerimaan[kode] = penerimaanBuku(s.buku)
    const belanja = belanjaLengkap(s.buku)
    for (const b of belanja) {
      const g = golonganRekening(b.kodeRekening!)
      let r = grup.get(g.kode)
      if (!r) {
        r = { kodeRekening: g.kode, uraian: g.nama, level: 1, nilai: {} }
        grup.set(g.kode, r)
      }
      r.nilai[kode] = (r.nilai[kode] ?? 0) + b.nominal
    }
    const sisa = saldoAwal[kode]! + penerimaan[kode]! - jumlahkan(belanja, (b) => b.nominal)
    const nyata = s.buku.saldoAkhirTunai + s.buku.saldoAkhirBank
    if (sisa !== nyata) catatan.push(catatanSisa(`K7 ${s.nama}`, sisa, nyata))
  }
  const urut = [...grup.values()].sort((a, b) => urutKode(a.kodeRekening, b.kodeRekening))
  const rincian: BarisK7[] = []
  const terpakai = new Set<string>()
  const judulDengan = (kode: string, uraian: string, isi: typeof urut) => {
    if (isi.length === 0) return
    const nilai: Record<string, number> = {}
    for (const s of sumber) nilai[String(s.id)] = jumlahkan(isi, (r) => r.nilai[String(s.id)] ?? 0)
    rincian.push({ kodeRekening: kode, uraian, level: 0, nilai }, ...isi)
    isi.forEach((r) => terpakai.add(r.kodeRekening))
  }
  for (const j of JUDUL_K7) judulDengan(j.kode, j.uraian, urut.filter((r) => kelompokJudul(r.kodeRekening) === j.kelompok))
  judulDengan('', 'Belanja Lainnya', urut.filter((r) => !terpakai.has(r.kodeRekening)))
  return { data: { periode, sumber: sumber.map((s) => ({ kode: String(s.id), nama: s.nama })), saldoAwal, penerimaan, rincian }, catatan }
}

/** The note shown above the preview when a recap's computed rest is not the cash the book holds. */
export function catatanSisa(nama: string, hitung: number, nyata: number): string {
  return (
    `${nama}: saldo awal + penerimaan − pengeluaran = ${teksRp(hitung)}, sedangkan sisa kas nyata ${teksRp(nyata)} ` +
    `(selisih ${teksRp(hitung - nyata)} karena pajak belum disetor atau pengembalian dana).`
  )
}

/** Form 1C with the note for a December closing that differs from the book's. */
export function dataForm1C(bukuTahun: BukuKas, periode: Periode): { data: DataForm1C; catatan: string[] } {
  const data = rekapBulanan(bukuTahun, periode)
  const akhir =
    data.saldoAwal + jumlahkan(data.bulan, (b) => b.penerimaan) - jumlahkan(data.bulan, (b) => b.pegawai + b.barangJasa + b.modal)
  const nyata = bukuTahun.saldoAkhirTunai + bukuTahun.saldoAkhirBank
  return { data, catatan: akhir === nyata ? [] : [catatanSisa('Form 1C', akhir, nyata)] }
}

export function dataK8(detail: DetailRkas, bukuTahun: BukuKas, periode: Periode): DataK8 {
  const tahap = tahapTahun(periode.tahun)
  const anggaran = new Map<string, number>()
  for (const it of detail.item) {
    const k = kodeDuaDigit(bagianKode(it.kodeKegiatan, 1))
    anggaran.set(k, (anggaran.get(k) ?? 0) + it.jumlah)
  }
  const realisasi = new Map<string, number[]>()
  for (const b of belanjaLengkap(bukuTahun)) {
    const t = tahapDari(tahap, b.tanggal)
    if (t < 0) continue
    const k = kodeDuaDigit(bagianKode(b.kodeKegiatan, 1))
    const r = realisasi.get(k) ?? tahap.map(() => 0)
    r[t]! += b.nominal
    realisasi.set(k, r)
  }
  const dipakai = new Set([...anggaran.keys(), ...realisasi.keys()])
  const baris = susunDaftarKode(daftarKomponen, dipakai, new Set(['10', '11']), (kode) => `Komponen ${kode}`).map((k) => ({
    kode: nomorKomponen(k.kode),
    nama: k.nama,
    anggaran: anggaran.get(k.kode) ?? 0,
    realisasi: realisasi.get(k.kode) ?? tahap.map(() => 0),
  }))
  return { periode, labelRealisasi: tahap.map((t) => `Tahap ${angkaRomawi(t.ke)}`), baris }
}

const kolomTahap = (tahun: number): KodeNamaBos[] => tahapTahun(tahun).map((t) => ({ kode: `t${t.ke}`, nama: `Tahap ${angkaRomawi(t.ke)}` }))

export function dataRekapBelanjaTahap(bukuTahun: BukuKas, periode: Periode): DataRekapPerPeriode {
  const tahap = tahapTahun(periode.tahun)
  const akun = new Map<string, { kodeRekening: string; uraian: string; level: number; nilai: Record<string, number> }>()
  for (const b of belanjaLengkap(bukuTahun)) {
    const t = tahapDari(tahap, b.tanggal)
    if (t < 0) continue
    let a = akun.get(b.kodeRekening!)
    if (!a) {
      a = { kodeRekening: b.kodeRekening!, uraian: b.namaRekening || b.kodeRekening!, level: 1, nilai: {} }
      akun.set(b.kodeRekening!, a)
    }
    const kode = `t${t + 1}`
    a.nilai[kode] = (a.nilai[kode] ?? 0) + b.nominal
  }
  const kolom = kolomTahap(periode.tahun)
  const urut = [...akun.values()].sort((a, b) => urutKode(a.kodeRekening, b.kodeRekening))
  const baris: BarisK7[] = []
  let kini: string | null = null
  for (const a of urut) {
    const g = golonganRekening(a.kodeRekening)
    if (g.kode !== kini) {
      kini = g.kode
      const isi = urut.filter((x) => golonganRekening(x.kodeRekening).kode === g.kode)
      const nilai: Record<string, number> = {}
      for (const k of kolom) nilai[k.kode] = jumlahkan(isi, (x) => x.nilai[k.kode] ?? 0)
      baris.push({ kodeRekening: g.kode, uraian: g.nama, level: 0, nilai })
    }
    baris.push(a)
  }
  return { periode, kolom, baris }
}

export function dataRekapPengeluaran(bukuTahun: BukuKas, periode: Periode): DataMatriks {
  const tahap = tahapTahun(periode.tahun)
  const nilai: Record<string, Record<string, number>> = {}
  const grup = new Map<string, KodeNamaBos>()
  for (const b of belanjaLengkap(bukuTahun)) {
    const t = tahapDari(tahap, b.tanggal)
    if (t < 0) continue
    const g = golonganRekening(b.kodeRekening!)
    grup.set(g.kode, { kode: g.kode, nama: `${g.nama} (${g.kode})` })
    tambahSel(nilai, g.kode, `t${t + 1}`, b.nominal)
  }
  const baris = [...grup.values()].sort((a, b) => urutKode(a.kode, b.kode))
  return { periode, labelBaris: 'Jenis Belanja', rekap: { baris, kolom: kolomTahap(periode.tahun), nilai } }
}

/** The sum of a matrix cell list; a missing cell counts 0. */
export function selMatriks(m: Matriks, baris: string, kolom: string): number {
  return m.nilai[baris]?.[kolom] ?? 0
}
