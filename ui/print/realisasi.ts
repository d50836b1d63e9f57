// Figures computed from a stored RKAS and the cash book: the plan laid out as heading and
// item rows, the plan of one stage, the initial plan against the revised one, and the
// realisation of a period (budget, spent before the period, spent in it, remainder) per
// activity-and-account pair, per receipt, per account and per spending category. The
// budget page, the dashboard and the report templates all read these; nothing is stored.
//
// Codes are stored codes (already normalised); dates are YYYY-MM-DD texts compared as text.
import type { BarisBuku, BukuKas } from '../api/transaksi'
import { jumlahBagianKode, kodeTampil } from '../api/kode'
import type { DetailRkas, ItemRkas, JudulRkas, RingkasanRkas } from '../api/rkas'
import { angkaRomawi, jumlahkan } from '../format/angka'
import { tanggalAngka } from '../format/tanggal'
import { kategoriBelanja, kelompokRekening, type KategoriBelanja } from './kelompokAkun'
import { barisAktif, hariSebelum, jumlahTahapTahun, tolakTanpaKode, type Periode } from './periode'

export interface BarisRkas {
  readonly noUrut: number
  readonly jenis: 'judul' | 'item'
  readonly level: number
  readonly kodeProgram: string
  readonly kodeRekening?: string
  readonly uraian: string
  readonly volume?: number
  readonly satuan?: string
  readonly tarif?: number
  readonly jumlah: number
  readonly alokasi: number[]
}

export interface TransaksiRealisasi {
  readonly tanggal: string
  readonly noBukti: string | null
  readonly uraian: string
  readonly nominal: number
}

export interface KodeNama {
  readonly kode: string
  readonly nama: string
}

export interface AngkaRealisasi {
  anggaran: number
  lalu: number
  ini: number
  sisa: number
}

export interface RealisasiBelanja extends AngkaRealisasi {
  readonly kodeKegiatan: string
  readonly namaKegiatan: string
  readonly kodeRekening: string
  readonly namaRekening: string
  readonly program: KodeNama | null
  readonly subProgram: KodeNama | null
  readonly transaksi: TransaksiRealisasi[]
  readonly diLuarRkas: boolean
}

export interface RealisasiPenerimaan extends AngkaRealisasi {
  readonly kode: string
  readonly uraian: string
  readonly transaksi: TransaksiRealisasi[]
}

export interface HasilRealisasi {
  readonly periode: Periode
  readonly labelAnggaran: string
  readonly pembandingTahap: boolean
  readonly belanja: RealisasiBelanja[]
  readonly penerimaan: RealisasiPenerimaan[]
  readonly catatan: string[]
}

const labelTahap = (k: number) => `Tahap ${angkaRomawi(k)}`

/** The items under a heading: its own code or any code below it. */
function diBawah(kodeItem: string, kodeJudul: string): boolean {
  return kodeItem === kodeJudul || kodeItem.startsWith(`${kodeJudul}.`)
}

// ─── The plan as rows ────────────────────────────────────────────────────────────────

export function susunBarisRkas(detail: DetailRkas) {
  const n = detail.ringkas.jumlahTahap
  const judul: BarisRkas[] = detail.judul.map((j) => {
    const item = detail.item.filter((it) => diBawah(it.kodeKegiatan, j.kode))
    return {
      noUrut: j.noUrut,
      jenis: 'judul',
      level: jumlahBagianKode(j.kode),
      kodeProgram: kodeTampil(j.kode),
      uraian: j.nama,
      jumlah: jumlahkan(item, (it) => it.jumlah),
      alokasi: Array.from({ length: n }, (_, k) => jumlahkan(item, (it) => it.alokasi[k] ?? 0)),
    }
  })
  const item: BarisRkas[] = detail.item.map((it) => ({
    noUrut: it.noUrut,
    jenis: 'item',
    level: 3,
    kodeProgram: kodeTampil(it.kodeKegiatan),
    kodeRekening: it.kodeRekening,
    uraian: it.uraian,
    volume: it.volume,
    satuan: it.satuan,
    tarif: it.tarif,
    jumlah: it.jumlah,
    alokasi: [...it.alokasi],
  }))
  // Stable sort: at an equal number the headings, listed first, stay before the items.
  const baris = [...judul, ...item].sort((a, b) => a.noUrut - b.noUrut)
  return {
    tahun: detail.ringkas.tahun,
    jenis: detail.ringkas.jenis,
    labelTahap: Array.from({ length: n }, (_, k) => labelTahap(k + 1)),
    penerimaan: detail.penerimaan.map((p) => ({ kode: kodeTampil(p.kode), uraian: p.uraian, jumlah: p.jumlah })),
    baris,
    tanggalTtd: detail.ringkas.tanggalDokumen ?? undefined,
  }
}

export function rkasSatuTahap(detail: DetailRkas, n: number) {
  const jumlahTahap = detail.ringkas.jumlahTahap
  if (n < 1 || n > jumlahTahap)
    throw new Error(`RKAS ini hanya punya ${jumlahTahap} tahap; Tahap ${angkaRomawi(n)} tidak ada.`)
  if (detail.penerimaan.length > 1)
    throw new Error('RKAS memiliki lebih dari satu sumber penerimaan; penerimaan per tahap tidak bisa dibagi otomatis.')
  const semua = susunBarisRkas(detail)
  const baris: BarisRkas[] = []
  for (const b of semua.baris) {
    const a = b.alokasi[n - 1] ?? 0
    if (!(a > 0)) continue
    if (b.jenis === 'judul') {
      baris.push({ ...b, jumlah: a, alokasi: [a] })
      continue
    }
    const tarif = b.tarif ?? 0
    // The stage's quantity is derived back from its amount; shown only when it is exact.
    const v = tarif === 0 ? Number.NaN : Math.round((a / tarif) * 100) / 100
    const pas = Number.isFinite(v) && Math.round(v * tarif) === a
    baris.push({
      ...b,
      jumlah: a,
      alokasi: [a],
      volume: pas ? v : undefined,
      satuan: pas ? b.satuan : undefined,
      tarif: pas ? b.tarif : undefined,
    })
  }
  const terima = detail.penerimaan[0]
  return {
    tahun: semua.tahun,
    labelTahap: labelTahap(n),
    penerimaan: terima
      ? [{ kode: kodeTampil(terima.kode), uraian: terima.uraian, jumlah: jumlahkan(baris.filter((b) => b.jenis === 'item'), (b) => b.jumlah) }]
      : [],
    baris,
    tanggalTtd: semua.tanggalTtd,
  }
}

/** The RKAS in force for a fund source: the revised one when there is one. */
export function pilihRkasBerlaku(daftar: readonly RingkasanRkas[], sumberDanaId: number): RingkasanRkas | null {
  const milik = daftar.filter((r) => r.sumberDanaId === sumberDanaId)
  return milik.find((r) => r.jenis === 'perubahan') ?? milik.find((r) => r.jenis === 'awal') ?? null
}

export function bandingkanRkas(awal: DetailRkas, perubahan: DetailRkas) {
  const namaJudul = new Map<string, string>()
  for (const j of awal.judul) namaJudul.set(j.kode, j.nama)
  for (const j of perubahan.judul) namaJudul.set(j.kode, j.nama)

  type Pasangan = { kegiatan: string; rekening: string; nama: string; sebelum: number; sesudah: number }
  const pasangan = new Map<string, Pasangan>()
  const tambah = (it: ItemRkas, kolom: 'sebelum' | 'sesudah') => {
    const kunci = `${it.kodeKegiatan}|${it.kodeRekening}`
    let p = pasangan.get(kunci)
    if (!p) {
      p = { kegiatan: it.kodeKegiatan, rekening: it.kodeRekening, nama: it.namaRekening, sebelum: 0, sesudah: 0 }
      pasangan.set(kunci, p)
    }
    p[kolom] += it.jumlah
  }
  awal.item.forEach((it) => tambah(it, 'sebelum'))
  perubahan.item.forEach((it) => tambah(it, 'sesudah'))

  const awalan = new Set<string>()
  for (const p of pasangan.values()) {
    const bagian = p.kegiatan.split('.')
    for (let i = 1; i <= bagian.length; i++) awalan.add(bagian.slice(0, i).join('.'))
  }
  const baris: { level: number; kode: string; uraian: string; sebelum: number; sesudah: number }[] = []
  for (const kode of [...awalan].sort()) {
    const tercakup = [...pasangan.values()].filter((p) => diBawah(p.kegiatan, kode))
    baris.push({
      level: jumlahBagianKode(kode),
      kode: kodeTampil(kode),
      uraian: namaJudul.get(kode) ?? `Kegiatan ${kode}`,
      sebelum: jumlahkan(tercakup, (p) => p.sebelum),
      sesudah: jumlahkan(tercakup, (p) => p.sesudah),
    })
    if (jumlahBagianKode(kode) === 3) {
      const milik = [...pasangan.values()].filter((p) => p.kegiatan === kode).sort((a, b) => (a.rekening < b.rekening ? -1 : a.rekening > b.rekening ? 1 : 0))
      for (const p of milik) baris.push({ level: 4, kode: p.rekening, uraian: p.nama, sebelum: p.sebelum, sesudah: p.sesudah })
    }
  }
  return { tahun: perubahan.ringkas.tahun, baris, tanggalTtd: perubahan.ringkas.tanggalDokumen ?? undefined }
}

// ─── Realisation of a period ─────────────────────────────────────────────────────────

function transaksiDari(b: BarisBuku): TransaksiRealisasi {
  return { tanggal: b.tanggal, noBukti: b.noBukti ?? null, uraian: b.uraian, nominal: b.nominal }
}

export function hitungRealisasi(detail: DetailRkas, buku: BukuKas, periode: Periode): HasilRealisasi {
  const jumlahTahap = detail.ringkas.jumlahTahap
  // The report stages are the two half-years; a plan of three or four stages allocates over
  // other months, so its stage n is not the half-year n and is compared with the year instead.
  const tahapSetengahTahun = jumlahTahap === jumlahTahapTahun
  const pembandingTahap = periode.jenis === 'tahap' && tahapSetengahTahun && periode.ke >= 1 && periode.ke <= jumlahTahap
  const anggaranItem = (it: ItemRkas) => (pembandingTahap ? (it.alokasi[periode.ke - 1] ?? 0) : it.jumlah)
  const labelAnggaran = pembandingTahap ? `Alokasi Tahap ${angkaRomawi(periode.ke)}` : 'Anggaran Setahun'
  const batas = hariSebelum(periode.mulai)
  const baris = barisAktif(buku).filter((b) => b.tanggal <= periode.selesai)
  const belanjaBuku = baris.filter((b) => b.jenis === 'belanja')
  tolakTanpaKode(belanjaBuku)

  const judul = new Map<string, JudulRkas>(detail.judul.map((j) => [j.kode, j]))
  const kodeNama = (kode: string): KodeNama | null => {
    const j = judul.get(kode)
    return j ? { kode: j.kode, nama: j.nama } : null
  }
  const bagianAwal = (kode: string, n: number) => kode.split('.').slice(0, n).join('.')
  const entri = new Map<string, RealisasiBelanja>()
  const buat = (keg: string, rek: string, namaKegiatan: string, namaRekening: string, diLuarRkas: boolean) => {
    const e: RealisasiBelanja = {
      kodeKegiatan: keg,
      namaKegiatan,
      kodeRekening: rek,
      namaRekening,
      program: kodeNama(bagianAwal(keg, 1)),
      subProgram: jumlahBagianKode(keg) >= 2 ? kodeNama(bagianAwal(keg, 2)) : null,
      anggaran: 0,
      lalu: 0,
      ini: 0,
      sisa: 0,
      transaksi: [],
      diLuarRkas,
    }
    entri.set(`${keg}|${rek}`, e)
    return e
  }
  for (const it of detail.item) {
    const e =
      entri.get(`${it.kodeKegiatan}|${it.kodeRekening}`) ??
      buat(it.kodeKegiatan, it.kodeRekening, judul.get(it.kodeKegiatan)?.nama ?? it.kodeKegiatan, it.namaRekening, false)
    e.anggaran += anggaranItem(it)
  }

  const diLuar: BarisBuku[] = []
  for (const b of belanjaBuku) {
    const keg = b.kodeKegiatan!
    const rek = b.kodeRekening!
    let e = entri.get(`${keg}|${rek}`)
    if (!e) {
      diLuar.push(b)
      e = buat(keg, rek, b.namaKegiatan || judul.get(keg)?.nama || keg, b.namaRekening || rek, true)
    } else if (e.diLuarRkas) diLuar.push(b)
    if (b.tanggal <= batas) e.lalu += b.nominal
    else {
      e.ini += b.nominal
      e.transaksi.push(transaksiDari(b))
    }
  }

  const catatan: string[] = []
  if (periode.jenis === 'tahap' && !tahapSetengahTahun)
    catatan.push(
      `RKAS ini terbagi ${jumlahTahap} tahap, tidak sama dengan tahap laporan (Januari–Juni dan Juli–Desember); realisasi dibandingkan dengan anggaran setahun.`,
    )
  if (diLuar.length > 0)
    catatan.push(
      [
        `${diLuar.length} belanja memakai pasangan kode kegiatan + rekening yang tidak ada di RKAS (ditampilkan sebagai "di luar RKAS"):`,
        ...diLuar.map(
          (b) => `${tanggalAngka(b.tanggal)} ${b.noBukti ?? ''} keg. ${b.kodeKegiatan} rek. ${b.kodeRekening} — ${b.uraian}`,
        ),
      ].join('\n'),
    )

  const hitungSisa = (a: AngkaRealisasi) => {
    a.sisa = pembandingTahap ? a.anggaran - a.ini : a.anggaran - (a.lalu + a.ini)
  }
  for (const e of entri.values()) hitungSisa(e)

  const terimaBuku = baris.filter((b) => b.jenis === 'penerimaan_dana')
  const bungaBuku = baris.filter((b) => b.jenis === 'bunga')
  const entriTerima = (kode: string, uraian: string, anggaran: number, rows: BarisBuku[]): RealisasiPenerimaan => {
    const e: RealisasiPenerimaan = {
      kode,
      uraian,
      anggaran,
      lalu: jumlahkan(rows.filter((b) => b.tanggal <= batas), (b) => b.nominal),
      ini: jumlahkan(rows.filter((b) => b.tanggal > batas), (b) => b.nominal),
      sisa: 0,
      transaksi: rows.filter((b) => b.tanggal > batas).map(transaksiDari),
    }
    hitungSisa(e)
    return e
  }
  const penerimaan: RealisasiPenerimaan[] = []
  if (detail.penerimaan.length === 1) {
    const p = detail.penerimaan[0]!
    const anggaran = pembandingTahap ? jumlahkan(detail.item, anggaranItem) : p.jumlah
    penerimaan.push(entriTerima(p.kode, p.uraian, anggaran, terimaBuku))
  } else {
    for (const p of detail.penerimaan) penerimaan.push(entriTerima(p.kode, p.uraian, p.jumlah, []))
    if (terimaBuku.length > 0) {
      penerimaan.push(entriTerima('', 'Penerimaan dana (belum dipetakan ke sumber penerimaan)', 0, terimaBuku))
      if (detail.penerimaan.length > 1)
        catatan.push('RKAS memiliki lebih dari satu sumber penerimaan; penerimaan dana di BKU belum bisa dipetakan per sumber.')
    }
  }
  if (bungaBuku.length > 0) penerimaan.push(entriTerima('', 'Bunga / jasa giro bank', 0, bungaBuku))

  return { periode, labelAnggaran, pembandingTahap, belanja: [...entri.values()], penerimaan, catatan }
}

export function labelKolomRealisasi(h: HasilRealisasi) {
  const bulan = h.periode.jenis === 'bulan'
  return {
    anggaran: h.labelAnggaran,
    lalu: bulan ? 's.d. Bulan Lalu' : 's.d. Periode Lalu',
    ini: bulan ? 'Bulan Ini' : 'Periode Ini',
    sdIni: bulan ? 's.d. Bulan Ini' : 's.d. Periode Ini',
    sisa: h.pembandingTahap ? `Sisa ${h.labelAnggaran}` : 'Sisa Anggaran',
  }
}

export function barisRealisasiBelanja(h: HasilRealisasi) {
  const label = labelKolomRealisasi(h)
  return h.belanja
    .filter((e) => e.anggaran !== 0 || e.lalu !== 0 || e.ini !== 0)
    .map((e) => ({
      periode: h.periode,
      label,
      program: [e.program, e.subProgram]
        .filter((p): p is KodeNama => p !== null)
        .map((p) => `${kodeTampil(p.kode)} ${p.nama}`)
        .join(' / '),
      kegiatan: `${kodeTampil(e.kodeKegiatan)} ${e.namaKegiatan}`,
      kodeRekening: e.kodeRekening,
      namaRekening: e.namaRekening,
      anggaran: e.anggaran,
      realisasiAwal: h.pembandingTahap ? 0 : e.lalu,
      transaksi: e.transaksi,
      diLuarRkas: e.diLuarRkas,
    }))
}

export function bagianRealisasiPenerimaan(h: HasilRealisasi) {
  return {
    periode: h.periode,
    label: labelKolomRealisasi(h),
    bagian: h.penerimaan.map((p) => ({
      kode: kodeTampil(p.kode),
      uraian: p.uraian,
      anggaran: p.anggaran,
      realisasiAwal: h.pembandingTahap ? 0 : p.lalu,
      transaksi: p.transaksi,
    })),
  }
}

const NAMA_KELOMPOK: Readonly<Record<string, string>> = {
  '5.1.02.01': 'Belanja Barang',
  '5.1.02.02': 'Belanja Jasa',
  '5.1.02.03': 'Belanja Pemeliharaan',
  '5.1.02.04': 'Belanja Perjalanan Dinas',
  '5.2.02': 'Belanja Modal Peralatan dan Mesin',
  '5.2.03': 'Belanja Modal Gedung dan Bangunan',
  '5.2.04': 'Belanja Modal Jalan, Irigasi, dan Jaringan',
  '5.2.05': 'Belanja Modal Aset Tetap Lainnya',
}

/** Capital accounts group by three parts, all others by four. */
export function golonganRekening(kode: string): KodeNama {
  const grup = kode
    .split('.')
    .slice(0, kelompokRekening(kode) === 'modal' ? 3 : 4)
    .join('.')
  return { kode: grup, nama: NAMA_KELOMPOK[grup] ?? `Kelompok ${grup}` }
}

const nol = (): AngkaRealisasi => ({ anggaran: 0, lalu: 0, ini: 0, sisa: 0 })
function tambahkan(ke: AngkaRealisasi, dari: AngkaRealisasi) {
  ke.anggaran += dari.anggaran
  ke.lalu += dari.lalu
  ke.ini += dari.ini
  ke.sisa += dari.sisa
}

export interface BarisPerRekening extends AngkaRealisasi {
  readonly kode: string
  readonly uraian: string
  readonly kelompok: boolean
}

export function realisasiPerRekening(h: HasilRealisasi) {
  const akun = new Map<string, { kode: string; uraian: string } & AngkaRealisasi>()
  for (const e of h.belanja) {
    let a = akun.get(e.kodeRekening)
    if (!a) {
      a = { kode: e.kodeRekening, uraian: e.namaRekening, ...nol() }
      akun.set(e.kodeRekening, a)
    }
    tambahkan(a, e)
  }
  const urut = [...akun.values()].sort((a, b) => (a.kode < b.kode ? -1 : a.kode > b.kode ? 1 : 0))
  const baris: BarisPerRekening[] = []
  const total = nol()
  let grupKini: string | null = null
  for (const a of urut) {
    const grup = golonganRekening(a.kode)
    if (grup.kode !== grupKini) {
      grupKini = grup.kode
      const isi = nol()
      for (const b of urut) if (golonganRekening(b.kode).kode === grup.kode) tambahkan(isi, b)
      baris.push({ kode: grup.kode, uraian: grup.nama, kelompok: true, ...isi })
    }
    baris.push({ ...a, kelompok: false })
    tambahkan(total, a)
  }
  return { periode: h.periode, label: labelKolomRealisasi(h), baris, total }
}

const MODAL: readonly [KategoriBelanja, string][] = [
  ['peralatanMesin', 'Belanja Modal Peralatan dan Mesin'],
  ['asetTetapLainnya', 'Belanja Modal Aset Tetap Lainnya'],
  ['gedungBangunan', 'Belanja Modal Gedung dan Bangunan'],
  ['jalanIrigasiJaringan', 'Belanja Modal Jalan, Irigasi, dan Jaringan'],
]

export function ringkasanPendapatanBelanja(h: HasilRealisasi) {
  const pendapatan = h.penerimaan.map((p) => ({
    kode: kodeTampil(p.kode),
    uraian: p.uraian,
    anggaran: p.anggaran,
    lalu: p.lalu,
    ini: p.ini,
    sisa: p.sisa,
  }))
  const totalPendapatan = nol()
  pendapatan.forEach((p) => tambahkan(totalPendapatan, p))

  const perKategori = new Map<KategoriBelanja, AngkaRealisasi>()
  for (const e of h.belanja) {
    const k = kategoriBelanja(e.kodeRekening)
    const isi = perKategori.get(k) ?? nol()
    tambahkan(isi, e)
    perKategori.set(k, isi)
  }
  const ambil = (k: KategoriBelanja) => perKategori.get(k) ?? nol()
  const modalDipakai = MODAL.filter(([k]) => {
    if (k !== 'jalanIrigasiJaringan') return true
    const a = ambil(k)
    return a.anggaran !== 0 || a.lalu !== 0 || a.ini !== 0
  })
  const totalModal = nol()
  modalDipakai.forEach(([k]) => tambahkan(totalModal, ambil(k)))
  const belanja = [
    { kode: 'a.', uraian: 'Belanja Pegawai', kelompok: true, ...ambil('pegawai') },
    { kode: 'b.', uraian: 'Belanja Barang dan Jasa', kelompok: true, ...ambil('barangJasa') },
    { kode: 'c.', uraian: 'Belanja Modal', kelompok: true, ...totalModal },
    ...modalDipakai.map(([k, nama], i) => ({ kode: `${i + 1})`, uraian: nama, kelompok: false, ...ambil(k) })),
  ]
  const totalBelanja = nol()
  tambahkan(totalBelanja, ambil('pegawai'))
  tambahkan(totalBelanja, ambil('barangJasa'))
  tambahkan(totalBelanja, totalModal)
  return { periode: h.periode, label: labelKolomRealisasi(h), pendapatan, totalPendapatan, belanja, totalBelanja }
}

// ─── What the budget page shows ──────────────────────────────────────────────────────

const FORMAT_PERSEN = new Intl.NumberFormat('id-ID', { minimumFractionDigits: 1, maximumFractionDigits: 1 })

/** Absorption of an amount against a budget, "45,3%"; "–" against a budget of 0. */
export function serapan(jumlah: number, anggaran: number): string {
  if (anggaran === 0) return '–'
  return `${FORMAT_PERSEN.format((jumlah / anggaran) * 100)}%`
}

/** Spending within the period over every pair, planned or not. */
export function totalRealisasi(h: HasilRealisasi): number {
  return jumlahkan(h.belanja, (e) => e.ini)
}

/** Spending within the period under a heading code (its own activity code or any below it). */
export function realisasiJudul(h: HasilRealisasi, kode: string): number {
  return jumlahkan(h.belanja.filter((e) => diBawah(e.kodeKegiatan, kode)), (e) => e.ini)
}

// The names the report templates know these figures by.
export { kategoriBelanja, type KategoriBelanja }
export const rkasSumberDana = pilihRkasBerlaku
export const susunRkasTahap = susunBarisRkas
export const susunRpuTahap = rkasSatuTahap
export const jenisBelanjaRekening = kategoriBelanja
export const realisasiPenerimaanBelanja = ringkasanPendapatanBelanja
export const dataBpRob = barisRealisasiBelanja
export const dataBpRop = bagianRealisasiPenerimaan
