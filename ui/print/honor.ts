// Print records of the rows that pay honoraria (typically imported from ARKAS): split into
// recipients, matched with the employee master, grouped, and built into the honorarium
// receipts and lists. Pure functions: the pages pass in what they loaded.
import type { BukuKas } from '../api/transaksi'
import { kodeTampil, normalkanKode } from '../api/kode'
import type { Pegawai } from '../api/pegawai'
import { jumlahHarga, jumlahkan } from '../format/angka'
import { namaBulan } from '../format/tanggal'
import { labelPeriode, nipCetak } from './format'
import { rekeningPerjalanan } from './kelompokAkun'
import { barisAktif, rentangTahap, type Periode } from './periode'
import { nilaiBerbeda, rentangNoBukti, tanpaKosong, teksOpsional, type BarisTransaksi } from './transaksiSpj'

// ─── Records ─────────────────────────────────────────────────────────────────────────

export interface KuitansiHonor {
  readonly noBukti: string
  readonly kodeKegiatan?: string
  readonly kodeRekening?: string
  readonly tanggal: string
  readonly untukPembayaran: string
  readonly rincian: string
  readonly penerima: string
  /** Gross. */
  readonly total: number
  readonly pph21: number
}

export interface BarisDaftarHonor {
  readonly nama: string
  readonly nip?: string
  readonly jabatan?: string
  readonly volume: number
  readonly satuan: string
  readonly tarif: number
  readonly pph21: number
}

export interface DaftarHonor {
  readonly judul: string
  readonly bulan?: string
  readonly tahap?: number
  readonly kodeKegiatan: string
  readonly kodeRekening: string
  readonly noBukti?: string
  readonly tanggal: string
  readonly baris: readonly BarisDaftarHonor[]
}

export interface PenerimaHonor {
  readonly transaksi: BarisTransaksi
  readonly nama: string
  readonly nip?: string
  readonly jabatan?: string
  readonly kelompok?: string
  readonly volume: number
  readonly satuan: 'Bulan' | 'kali'
  readonly tarif: number
  readonly pph21: number
  readonly bulanDari: number
  readonly bulanSampai: number
}

export interface KelompokHonor {
  readonly kunci: string
  readonly judul: string
  readonly noBukti: string
  readonly nama: readonly string[]
}

// ─── Honorarium rows ─────────────────────────────────────────────────────────────────

export function adalahHonor(b: Pick<BarisTransaksi, 'jenis' | 'kodeKegiatan' | 'kodeRekening'>): boolean {
  return (
    b.jenis === 'belanja' &&
    normalkanKode(b.kodeKegiatan).split('.')[1] === '12' &&
    !rekeningPerjalanan(b.kodeRekening)
  )
}

/** The name a line pays: in the closing parentheses of "Bayar honor …", else the line less its count. */
export function namaDariBaris(uraian: string): string {
  const t = uraian.trim()
  if (/^bayar honor\b/i.test(t)) {
    const m = /\(([^()]*)\)\s*$/.exec(t)
    if (m) return m[1]!.trim()
  }
  return t.replace(/\s*\(\s*\d+\s*\)\s*$/, '').trim()
}

/** The key two spellings of one name share: before the first comma, capitals, letters and digits. */
export function kunciNama(nama: string): string {
  return nama
    .split(',')[0]!
    .toUpperCase()
    .replace(/[^A-Z0-9 ]/g, ' ')
    .replace(/ +/g, ' ')
    .trim()
}

function barisHonor(b: BarisTransaksi): { uraian: string; nominal: number }[] {
  return b.barisArkas && b.barisArkas.length > 0 ? [...b.barisArkas] : [{ uraian: b.uraian, nominal: b.nominal }]
}

export function namaPenerimaHonor(b: BarisTransaksi): string {
  const nama: string[] = []
  const kunci = new Set<string>()
  for (const l of barisHonor(b)) {
    const n = namaDariBaris(l.uraian)
    if (kunci.has(kunciNama(n))) continue
    kunci.add(kunciNama(n))
    nama.push(n)
  }
  return nama.join(', ')
}

/** Stage 1 is January to June, stage 2 July to December. */
export function tahapDariTanggal(tanggal: string): 1 | 2 {
  const bulan = Number(tanggal.slice(5, 7))
  return bulan >= rentangTahap[2]![0] ? 2 : 1
}

export const PESAN_BULAN_TERBALIK = 'Bulan awal honor tidak boleh setelah bulan akhir.'

/** "Januari", or "Januari s.d. Maret" (the receipts write " S/D "). */
export function labelRentangBulan(dari: number, sampai: number, antara = ' s.d. '): string {
  const a = namaBulan[dari - 1] ?? ''
  const b = namaBulan[sampai - 1] ?? ''
  return dari === sampai ? a : `${a}${antara}${b}`
}

export interface OpsiHonor {
  readonly dari?: number
  readonly sampai?: number
  readonly transaksiId?: number
}

/** A cash book, or just its rows. */
export type BukuHonor = { readonly baris: readonly BarisTransaksi[] } | Pick<BukuKas, 'baris'>

type PegawaiHonor = Pick<Pegawai, 'nama' | 'nip' | 'jabatan' | 'kelompokHonor'>

export function susunPenerimaHonor(
  buku: BukuHonor,
  pegawai: readonly PegawaiHonor[],
  opsi: OpsiHonor = {},
): { penerima: PenerimaHonor[]; catatan: string[] } {
  if (opsi.dari !== undefined && opsi.sampai !== undefined && opsi.dari > opsi.sampai) throw new Error(PESAN_BULAN_TERBALIK)
  const aktif = barisAktif(buku)
  const barisPajak = aktif.filter((b) => b.jenis === 'pungut_pajak')
  const honor = aktif.filter((b) => adalahHonor(b) && (opsi.transaksiId === undefined || b.id === opsi.transaksiId))
  const pegawaiPerKunci = new Map<string, PegawaiHonor[]>()
  for (const p of pegawai) {
    const k = kunciNama(p.nama)
    pegawaiPerKunci.set(k, [...(pegawaiPerKunci.get(k) ?? []), p])
  }

  const catatan: string[] = []
  const catat = (t: string) => {
    if (!catatan.includes(t)) catatan.push(t)
  }
  const penerima: PenerimaHonor[] = []

  for (const t of honor) {
    const pajak = barisPajak.filter(
      (p) => p.indukId === t.id || ((p.indukId === null || p.indukId === undefined) && !!t.noBukti && p.noBukti === t.noBukti && p.tanggal === t.tanggal),
    )
    const label = t.noBukti || t.tanggal
    const kelompok = new Map<string, { nama: string; nominal: number[] }>()
    for (const l of barisHonor(t)) {
      const nama = namaDariBaris(l.uraian)
      const k = kunciNama(nama)
      const g = kelompok.get(k)
      if (g) g.nominal.push(l.nominal)
      else kelompok.set(k, { nama, nominal: [l.nominal] })
    }
    if (kelompok.size > 1 && pajak.length > 0) {
      catat(`${label}: satu bukti berisi beberapa penerima, seluruh pajaknya tertulis pada penerima pertama. Periksa kembali.`)
    }
    const lain = pajak.filter((p) => p.jenisPajak !== 'PPh 21')
    if (lain.length > 0) {
      catat(`${label}: pajak ${lain.map((p) => p.jenisPajak || '?').join(', ')} pada honor tidak dimasukkan ke kolom PPh 21.`)
    }
    const pph21 = jumlahkan(pajak.filter((p) => p.jenisPajak === 'PPh 21'), (p) => p.nominal)

    let pertama = true
    for (const [k, g] of kelompok) {
      const cocok = pegawaiPerKunci.get(k) ?? []
      if (cocok.length > 1) catat(`${g.nama}: ada ${cocok.length} pegawai bernama sama di Master Pegawai, jadi NIP dan jabatan dikosongkan.`)
      if (cocok.length === 0) catat(`${g.nama} belum ada di Master Pegawai, jadi gelar, NIP, dan jabatan belum tercetak.`)
      const satu = cocok.length === 1 ? cocok[0]! : undefined

      const sama = g.nominal.every((n) => n === g.nominal[0])
      let volume: number
      let tarif: number
      if (sama) {
        volume = g.nominal.length
        tarif = g.nominal[0]!
      } else {
        catat(`${label}: nominal baris ${g.nama} berbeda-beda, jadi dicetak 1 kali sebesar totalnya.`)
        volume = 1
        tarif = jumlahkan(g.nominal, (n) => n)
      }
      const bulanSampai = opsi.sampai ?? Number(t.tanggal.slice(5, 7))
      const bulanDari = opsi.dari ?? Math.max(1, bulanSampai - volume + 1)
      if (bulanDari > bulanSampai) throw new Error(PESAN_BULAN_TERBALIK)
      if (sama && bulanSampai - bulanDari + 1 !== volume) {
        catat(`${label}: ${g.nama} dibayar ${volume} bulan, tetapi bulan honornya ${labelRentangBulan(bulanDari, bulanSampai)}. Periksa kembali.`)
      }
      penerima.push(
        tanpaKosong<PenerimaHonor>({
          transaksi: t,
          nama: satu ? satu.nama : g.nama,
          nip: nipCetak(satu?.nip),
          jabatan: teksOpsional(satu?.jabatan),
          kelompok: teksOpsional(satu?.kelompokHonor?.trim()),
          volume,
          satuan: sama ? 'Bulan' : 'kali',
          tarif,
          pph21: pertama ? pph21 : 0,
          bulanDari,
          bulanSampai,
        }),
      )
      pertama = false
    }
  }
  return { penerima, catatan }
}

// ─── Groups, receipts and lists ──────────────────────────────────────────────────────

interface Kelompok {
  readonly kunci: string
  readonly judul: string
  readonly anggota: PenerimaHonor[]
}

function kunciKelompok(p: PenerimaHonor): string {
  return p.kelompok ? p.kelompok.toUpperCase() : `${normalkanKode(p.transaksi.kodeKegiatan)}|${p.tarif}`
}

function judulKelompok(p: PenerimaHonor): string {
  if (p.kelompok) return p.kelompok
  if (p.transaksi.namaKegiatan) return `Honorarium ${p.transaksi.namaKegiatan}`
  return `Kegiatan ${kodeTampil(p.transaksi.kodeKegiatan)}`
}

function kelompokkan(penerima: readonly PenerimaHonor[]): Kelompok[] {
  const hasil = new Map<string, Kelompok>()
  for (const p of penerima) {
    const k = kunciKelompok(p)
    const g = hasil.get(k)
    if (g) g.anggota.push(p)
    else hasil.set(k, { kunci: k, judul: judulKelompok(p), anggota: [p] })
  }
  return [...hasil.values()]
}

function transaksiKelompok(g: Kelompok): BarisTransaksi[] {
  const dilihat = new Set<number>()
  return g.anggota.map((p) => p.transaksi).filter((t) => !dilihat.has(t.id) && (dilihat.add(t.id), true))
}

/** What the receipt and the list of one group share. */
function ringkasan(g: Kelompok) {
  const transaksi = transaksiKelompok(g)
  const tanggal = transaksi.map((t) => t.tanggal).reduce((a, b) => (b > a ? b : a))
  return {
    transaksi,
    tanggal,
    noBukti: rentangNoBukti(transaksi.map((t) => t.noBukti ?? '').filter((n) => n !== '')),
    kodeRekening: nilaiBerbeda(transaksi.map((t) => t.kodeRekening)).join(', '),
    dari: Math.min(...g.anggota.map((p) => p.bulanDari)),
    sampai: Math.max(...g.anggota.map((p) => p.bulanSampai)),
  }
}

export function ringkasKelompokHonor(penerima: readonly PenerimaHonor[]): KelompokHonor[] {
  return kelompokkan(penerima).map((g) => ({
    kunci: g.kunci,
    judul: g.judul,
    noBukti: ringkasan(g).noBukti,
    nama: g.anggota.map((p) => p.nama),
  }))
}

/** The sum of volume × rate over the recipients, exact or refused. */
function jumlahBruto(baris: readonly { volume: number; tarif: number }[]): number {
  return jumlahkan(baris, (b) => jumlahHarga(b.volume, b.tarif))
}

export function susunKuitansiHonor(penerima: readonly PenerimaHonor[], namaDiketik: ReadonlyMap<string, string> = new Map()): KuitansiHonor[] {
  return kelompokkan(penerima).map((g) => {
    const r = ringkasan(g)
    const kodeKegiatan = nilaiBerbeda(r.transaksi.map((t) => kodeTampil(t.kodeKegiatan))).join(', ')
    const untuk = nilaiBerbeda(r.transaksi.map((t) => t.namaRekening)).join(', ') || nilaiBerbeda(r.transaksi.map((t) => t.namaKegiatan)).join(', ') || 'Pembayaran Honor'
    const diketik = namaDiketik.get(g.kunci)?.trim()
    return tanpaKosong<KuitansiHonor>({
      noBukti: r.noBukti,
      kodeKegiatan: kodeKegiatan || undefined,
      kodeRekening: r.kodeRekening,
      tanggal: r.tanggal,
      untukPembayaran: untuk,
      rincian: `Bayar ${g.judul} Untuk Bulan ${labelRentangBulan(r.dari, r.sampai, ' S/D ')} ${r.tanggal.slice(0, 4)}`,
      penerima: diketik || g.anggota[0]!.nama,
      total: jumlahBruto(g.anggota),
      pph21: jumlahkan(g.anggota, (p) => p.pph21),
    })
  })
}

export function susunDaftarHonor(penerima: readonly PenerimaHonor[]): DaftarHonor[] {
  return kelompokkan(penerima).map((g) => {
    const r = ringkasan(g)
    return tanpaKosong<DaftarHonor>({
      judul: g.judul,
      bulan: labelRentangBulan(r.dari, r.sampai),
      tahap: tahapDariTanggal(r.tanggal),
      kodeKegiatan: kodeTampil(g.anggota[0]!.transaksi.kodeKegiatan),
      kodeRekening: r.kodeRekening,
      noBukti: r.noBukti,
      tanggal: r.tanggal,
      baris: g.anggota.map((p) =>
        tanpaKosong<BarisDaftarHonor>({ nama: p.nama, nip: p.nip, jabatan: p.jabatan, volume: p.volume, satuan: p.satuan, tarif: p.tarif, pph21: p.pph21 }),
      ),
    })
  })
}

export type HasilHonorPeriode = { data: DaftarHonor[]; catatan: string[] } | { error: string }

export function daftarHonorPeriode(
  buku: BukuHonor,
  periode: Periode,
  pegawai: readonly PegawaiHonor[],
  opsi: OpsiHonor = {},
): HasilHonorPeriode {
  let hasil: ReturnType<typeof susunPenerimaHonor>
  try {
    hasil = susunPenerimaHonor(buku, pegawai, opsi)
  } catch (e) {
    return { error: e instanceof Error ? e.message : String(e) }
  }
  if (hasil.penerima.length === 0) {
    return { error: `Tidak ada pembayaran honor (komponen 12 "Pembayaran Honor") pada ${labelPeriode(periode)}.` }
  }
  return { data: susunDaftarHonor(hasil.penerima), catatan: hasil.catatan }
}
