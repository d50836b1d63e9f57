// Reader of the ARKAS report "Rincian RKAS Per Tahap". The back end never sees the PDF:
// this module turns the report's text into the RKAS record and refuses, with the page
// named, any file whose layout or figures it cannot account for. It reads only the text
// items and their positions; nothing is rendered and no drawn line is looked at.
//
// The road of a file:
//   bytes ─ bacaBarisTeks ─▶ pages of lines (items grouped by y, sorted by x)
//         ─ susunDataRkas ─▶ header (page 1), receipts, spending rows by column, totals
// The spending table's columns are told apart by the x of each item's left edge: three
// bounds are fixed, the others come from the table header found again on every page.
import { kodeSah, normalkanKode } from '../api/kode'
import type { ItemImpor, JenisRkas, JudulImpor, KepalaRkas, PenerimaanRkas } from '../api/rkas'
import { kelompokRibuan } from '../format/angka'
import { bacaAngka, dalamBatas, GalatImpor, periksaJumlahHalaman, rapikanSpasi } from './baca'
import { bukaPdf, muatPdfJs, type PdfJs } from './pdfjs'

export const BATAS_UKURAN_BYTE = 20 * 1024 * 1024
export const BATAS_HALAMAN = 200
/** Items whose baselines differ by at most this many points share a line. */
export const TOLERANSI_BARIS = 2

export interface ItemTeks {
  readonly x: number
  readonly y: number
  readonly teks: string
}

export interface BarisTeks {
  readonly y: number
  readonly potongan: ItemTeks[]
}

export interface HalamanTeks {
  readonly halaman: number
  readonly baris: BarisTeks[]
}

export interface KolomTabel {
  readonly volume: number
  readonly tarif: number
  readonly jumlah: number
  readonly tahap: number[]
}

/** A heading row as read, always with its page; it goes to the back end as it is. */
export interface JudulBaca extends JudulImpor {
  readonly halaman: number
  readonly alokasi: number[]
}

/** A spending row as read, always with its page; it goes to the back end as it is. */
export interface ItemBaca extends ItemImpor {
  readonly halaman: number
  readonly alokasi: number[]
}

export interface HasilBacaRkas {
  readonly kepala: KepalaRkas
  readonly penerimaan: PenerimaanRkas[]
  readonly judul: JudulBaca[]
  readonly item: ItemBaca[]
  readonly jumlahTahap: number
  readonly total: { readonly jumlah: number; readonly alokasi: number[] }
  readonly jumlahHalaman: number
}

// ─── Text ────────────────────────────────────────────────────────────────────────────

export function teksBaris(baris: BarisTeks): string {
  return rapikanSpasi(baris.potongan.map((p) => p.teks).join(' '))
}

/** Groups a page's text items into lines, top to bottom, each line left to right. */
export function susunBaris(item: ItemTeks[]): BarisTeks[] {
  const urut = [...item].sort((a, b) => b.y - a.y || a.x - b.x)
  const baris: BarisTeks[] = []
  for (const it of urut) {
    const akhir = baris[baris.length - 1]
    if (akhir && Math.abs(akhir.y - it.y) <= TOLERANSI_BARIS) akhir.potongan.push(it)
    else baris.push({ y: it.y, potongan: [it] })
  }
  for (const b of baris) b.potongan.sort((p, q) => p.x - q.x)
  return baris
}

export async function bacaBarisTeks(pdfjs: PdfJs, bytes: Uint8Array): Promise<HalamanTeks[]> {
  if (bytes.byteLength > BATAS_UKURAN_BYTE) throw new Error('Ukuran file lebih dari 20 MB. Pastikan ini file dari ARKAS.')
  const tugas = bukaPdf(pdfjs, bytes)
  try {
    const dokumen = await tugas.promise
    if (dokumen.numPages > BATAS_HALAMAN) throw new Error(`File berisi ${dokumen.numPages} halaman — terlalu banyak.`)
    const hasil: HalamanTeks[] = []
    for (let n = 1; n <= dokumen.numPages; n++) {
      const halaman = await dokumen.getPage(n)
      const isi = await halaman.getTextContent()
      const item: ItemTeks[] = []
      for (const it of isi.items) {
        if (!('str' in it) || typeof it.str !== 'string' || it.str.trim() === '') continue
        item.push({ x: it.transform[4] as number, y: it.transform[5] as number, teks: it.str.trim() })
      }
      halaman.cleanup()
      hasil.push({ halaman: n, baris: susunBaris(item) })
    }
    return hasil
  } finally {
    await tugas.destroy()
  }
}

// ─── Small readers ───────────────────────────────────────────────────────────────────

function bacaTarif(teks: string, halaman: number): number {
  return /^\d+$/.test(teks) ? dalamBatas(Number(teks), teks, halaman) : bacaAngka(teks, halaman)
}

const BULAN = [
  'januari', 'februari', 'maret', 'april', 'mei', 'juni',
  'juli', 'agustus', 'september', 'oktober', 'november', 'desember',
]

/** "Bandung, 27 Juni 2026" → place and ISO date; nothing for anything else or a date the calendar lacks. */
export function bacaTempatTanggal(teks: string): { tempat: string; tanggal: string } | null {
  const m = /^(.+),\s*(\d{1,2})\s+([A-Za-z]+)\s+(\d{4})$/.exec(teks.trim())
  if (!m) return null
  const tempat = m[1]!.trim()
  const bulan = BULAN.indexOf(m[3]!.toLowerCase()) + 1
  const hari = Number(m[2])
  const tahun = Number(m[4])
  if (tempat === '' || bulan === 0 || hari < 1) return null
  const akhirBulan = new Date(Date.UTC(tahun, bulan, 0)).getUTCDate()
  if (hari > akhirBulan) return null
  return { tempat, tanggal: `${m[4]}-${String(bulan).padStart(2, '0')}-${String(hari).padStart(2, '0')}` }
}

// ─── The spending table's header and columns ─────────────────────────────────────────

/**
 * Finds the table header: the labels Rekening, Program, Volume, Tarif and Jumlah, then
 * the line of stage numbers 1, 2, … right of Jumlah. Their x values fix the columns.
 */
export function cariKepalaTabel(halaman: HalamanTeks): { kolom: KolomTabel; akhirJudul: number } | null {
  let volume: number | undefined
  let tarif: number | undefined
  let jumlah: number | undefined
  let rekening = false
  let program = false
  for (let i = 0; i < halaman.baris.length; i++) {
    const potongan = halaman.baris[i]!.potongan
    if (volume !== undefined && tarif !== undefined && jumlah !== undefined && rekening && program) {
      const batasJumlah = jumlah
      const nomorTahap =
        potongan.length > 0 && potongan.every((p, k) => p.teks === String(k + 1) && p.x > batasJumlah)
      if (nomorTahap) {
        if (!(volume < tarif && tarif < jumlah)) return null
        return { kolom: { volume, tarif, jumlah, tahap: potongan.map((p) => p.x) }, akhirJudul: i }
      }
    }
    for (const p of potongan) {
      if (p.teks.startsWith('Volume')) volume = p.x
      if (p.teks.startsWith('Tarif')) tarif = p.x
      if (p.teks === 'Jumlah' && p.x > 400) jumlah = p.x
      if (p.teks === 'Rekening' && p.x >= 55 && p.x <= 100) rekening = true
      if (p.teks === 'Program' && p.x >= 110 && p.x <= 150) program = true
    }
  }
  return null
}

export type KunciKolom = 'no' | 'rekening' | 'program' | 'uraian' | 'volume' | 'tarif' | 'jumlah' | `tahap${number}`

export function kolomDariX(x: number, kolom: KolomTabel): KunciKolom {
  if (x < 60) return 'no'
  if (x < 118) return 'rekening'
  if (x < 165) return 'program'
  if (x < kolom.volume - 10) return 'uraian'
  if (x < kolom.tarif) return 'volume'
  if (x < kolom.jumlah - 15) return 'tarif'
  const tahap = kolom.tahap
  if (tahap.length === 0 || x < tahap[0]! - 25) return 'jumlah'
  let k = 1
  for (let j = 0; j < tahap.length; j++) if (tahap[j]! - 25 <= x) k = j + 1
  return `tahap${k}`
}

// ─── Building the RKAS ───────────────────────────────────────────────────────────────

interface BarisTabel {
  readonly halaman: number
  readonly sel: Map<KunciKolom, string[]>
  readonly lipatan: { jenis: KunciKolom; teks: string }[]
}

const POLA_HALAMAN = /Halaman (\d+) dari (\d+)$/
/** A footer's word lies within one text item; only lines holding it are joined and matched. */
function nomorHalaman(b: BarisTeks): RegExpExecArray | null {
  return b.potongan.some((p) => p.teks.includes('Halaman')) ? POLA_HALAMAN.exec(teksBaris(b)) : null
}
const POLA_JUDUL = /RENCANA KEGIATAN DAN ANGGARAN SEKOLAH \(RKAS\)\s+(?:PERUBAHAN\s+)?PER TAHAP/i
const POLA_KODE_TERIMA = /^\d+(\.\d+)*\.?$/
const KOLOM_LIPATAN: readonly KunciKolom[] = ['rekening', 'uraian', 'volume']

export function susunDataRkas(halaman: HalamanTeks[]): HasilBacaRkas {
  if (halaman.length === 0) throw new GalatImpor('File PDF kosong.')
  periksaNomorHalaman(halaman)
  const { kepala, penerimaan } = bacaKepala(halaman[0]!)
  const { baris, jumlahTahap, barisJumlah, tempat, tanggal } = bacaTabel(halaman)

  const judul: JudulBaca[] = []
  const item: ItemBaca[] = []
  baris.forEach((b, indeks) => susunBaris1(b, indeks + 1, jumlahTahap, judul, item))
  if (item.length === 0) throw new GalatImpor('Tabel belanja RKAS kosong.')

  const kodeJudul = new Set(judul.map((j) => j.kode))
  for (const it of item) {
    if (!kodeJudul.has(it.kodeKegiatan))
      throw new GalatImpor(`No. ${it.noUrut}: kegiatan ${it.kodeKegiatan} tidak punya baris judul.`, it.halaman)
  }

  // An item counts towards each heading whose code opens its own: "02", "02.02", "02.02.01".
  const rincian = new Map<string, { jumlah: number; alokasi: number[] }>()
  for (const it of item) {
    const bagian = it.kodeKegiatan.split('.')
    for (let n = 1; n <= bagian.length; n++) {
      const kode = bagian.slice(0, n).join('.')
      let r = rincian.get(kode)
      if (!r) rincian.set(kode, (r = { jumlah: 0, alokasi: Array<number>(jumlahTahap).fill(0) }))
      r.jumlah += it.jumlah
      for (let k = 0; k < jumlahTahap; k++) r.alokasi[k]! += it.alokasi[k] ?? 0
    }
  }
  for (const j of judul) {
    const r = rincian.get(j.kode)
    const jumlah = r?.jumlah ?? 0
    const cocokTahap = j.alokasi.every((a, k) => a === (r?.alokasi[k] ?? 0))
    if (jumlah !== j.jumlah || !cocokTahap)
      throw new GalatImpor(
        `Subtotal ${j.kode} ${j.nama.slice(0, 40)} di file ${kelompokRibuan(j.jumlah)}, jumlah rinciannya ${kelompokRibuan(jumlah)}.`,
        j.halaman,
      )
  }

  const total = {
    jumlah: item.reduce((s, it) => s + it.jumlah, 0),
    alokasi: Array.from({ length: jumlahTahap }, (_, k) => item.reduce((s, it) => s + (it.alokasi[k] ?? 0), 0)),
  }
  if (barisJumlah.jumlah !== total.jumlah)
    throw new GalatImpor(
      `Baris "Jumlah" (${kelompokRibuan(barisJumlah.jumlah)}) tidak sama dengan jumlah rincian belanja (${kelompokRibuan(total.jumlah)}).`,
      barisJumlah.halaman,
    )
  // A stage that is off names that stage and its own two figures.
  const tahapSelisih = barisJumlah.alokasi.findIndex((a, k) => a !== total.alokasi[k])
  if (tahapSelisih >= 0)
    throw new GalatImpor(
      `Baris "Jumlah" tahap ${tahapSelisih + 1} (${kelompokRibuan(barisJumlah.alokasi[tahapSelisih]!)}) tidak sama dengan ` +
        `jumlah rincian belanja tahap ${tahapSelisih + 1} (${kelompokRibuan(total.alokasi[tahapSelisih]!)}).`,
      barisJumlah.halaman,
    )
  const totalTerima = penerimaan.reduce((s, p) => s + p.jumlah, 0)
  if (total.jumlah !== totalTerima)
    throw new GalatImpor(`Total belanja ${kelompokRibuan(total.jumlah)} tidak sama dengan total penerimaan ${kelompokRibuan(totalTerima)}.`)

  return {
    kepala: { ...kepala, tempat, tanggal },
    penerimaan,
    judul,
    item,
    jumlahTahap,
    total,
    jumlahHalaman: halaman.length,
  }
}

function periksaNomorHalaman(halaman: HalamanTeks[]) {
  periksaJumlahHalaman(halaman.length, halaman.flatMap((h) => h.baris.map(nomorHalaman)))
}

function bacaKepala(halaman: HalamanTeks): {
  kepala: Omit<KepalaRkas, 'tempat' | 'tanggal'>
  penerimaan: PenerimaanRkas[]
} {
  let bagian: 'kepala' | 'penerimaan' | 'belanja' = 'kepala'
  let jenis: JenisRkas | null = null
  let tahun: number | null = null
  let npsn = ''
  let namaSekolah = ''
  let tahap = ''
  const penerimaan: PenerimaanRkas[] = []
  let totalPenerimaan: number | null = null

  for (const b of halaman.baris) {
    const teks = teksBaris(b)
    const p = b.potongan
    if (POLA_JUDUL.test(teks)) {
      jenis = /PERUBAHAN/i.test(teks) ? 'perubahan' : 'awal'
      continue
    }
    const mTahun = /^TAHUN ANGGARAN\s*:\s*(\d{4})$/i.exec(teks)
    if (mTahun) {
      tahun = Number(mTahun[1])
      continue
    }
    if (/^A\. PENERIMAAN$/i.test(teks)) {
      bagian = 'penerimaan'
      continue
    }
    if (/^B\. BELANJA$/i.test(teks)) {
      bagian = 'belanja'
      break
    }
    if (bagian === 'kepala') {
      if (p.length >= 2 && p[1]!.teks === ':') {
        const nilai = rapikanSpasi(p.slice(2).map((x) => x.teks).join(' '))
        const label = p[0]!.teks
        if (label === 'NPSN') npsn = nilai
        else if (label === 'Nama Sekolah') namaSekolah = nilai
        else if (label === 'Tahap') tahap = nilai
      }
    } else if (p.length > 0 && /^total penerimaan/i.test(p[0]!.teks)) {
      totalPenerimaan = bacaAngka(p[p.length - 1]!.teks, 1)
    } else if (p.length >= 3 && POLA_KODE_TERIMA.test(p[0]!.teks) && p[0]!.x < 100) {
      penerimaan.push({
        kode: normalkanKode(p[0]!.teks),
        uraian: rapikanSpasi(p.slice(1, -1).map((x) => x.teks).join(' ')),
        jumlah: bacaAngka(p[p.length - 1]!.teks, 1),
      })
    }
  }

  if (jenis === null) throw new GalatImpor('File ini bukan Rincian RKAS Per Tahap dari ARKAS.')
  if (npsn === '' || namaSekolah === '' || tahun === null || tahap === '')
    throw new GalatImpor('Kepala RKAS tidak lengkap (NPSN, nama sekolah, tahun anggaran, atau tahap tidak terbaca).')
  if (bagian !== 'belanja') throw new GalatImpor('Bagian "B. BELANJA" tidak ditemukan di halaman 1.')
  if (penerimaan.length === 0 || totalPenerimaan === null)
    throw new GalatImpor('Bagian penerimaan (sumber dana & Total Penerimaan) tidak terbaca.')
  if (penerimaan.reduce((s, x) => s + x.jumlah, 0) !== totalPenerimaan)
    throw new GalatImpor('Total Penerimaan tidak sama dengan jumlah baris penerimaan di atasnya.', 1)
  return { kepala: { npsn, namaSekolah, tahun, tahap, jenis }, penerimaan }
}

function bacaTabel(halaman: HalamanTeks[]) {
  const baris: BarisTabel[] = []
  let jumlahTahap: number | null = null
  let barisJumlah: { halaman: number; jumlah: number; alokasi: number[] } | null = null
  let tempat: string | null = null
  let tanggal: string | null = null

  for (const h of halaman) {
    const kepala = cariKepalaTabel(h)
    if (!kepala) {
      if (barisJumlah) break
      throw new GalatImpor('Judul kolom tabel belanja tidak dikenali — tata letak bukan RKAS Per Tahap ARKAS.', h.halaman)
    }
    const { kolom, akhirJudul } = kepala
    if (jumlahTahap !== null && kolom.tahap.length !== jumlahTahap)
      throw new GalatImpor('Jumlah kolom tahap berbeda antarhalaman.', h.halaman)
    jumlahTahap = kolom.tahap.length

    for (const b of h.baris.slice(akhirJudul + 1)) {
      if (nomorHalaman(b)) continue
      if (barisJumlah) {
        if (tempat === null) {
          const tt = bacaTempatTanggal(teksBaris(b))
          if (tt) ({ tempat, tanggal } = tt)
        }
        continue
      }
      const awal = b.potongan[0]!
      // The total row carries its figures; a description wrapped onto a line of its own
      // that happens to read "Jumlah" carries nothing else.
      if (awal.teks === 'Jumlah' && awal.x < kolom.volume && b.potongan.length > 1) {
        const sel = new Map<KunciKolom, string>()
        for (const p of b.potongan.slice(1)) sel.set(kolomDariX(p.x, kolom), p.teks)
        const nilaiJumlah = sel.get('jumlah')
        if (nilaiJumlah === undefined) throw new GalatImpor('Baris "Jumlah" tanpa angka.', h.halaman)
        const alokasi: number[] = []
        for (let k = 1; k <= jumlahTahap; k++) {
          const v = sel.get(`tahap${k}`)
          if (v === undefined) throw new GalatImpor(`Baris "Jumlah" tanpa angka tahap ${k}.`, h.halaman)
          alokasi.push(bacaAngka(v, h.halaman))
        }
        barisJumlah = { halaman: h.halaman, jumlah: bacaAngka(nilaiJumlah, h.halaman), alokasi }
      } else if (/^\d+\.$/.test(awal.teks) && awal.x < 60) {
        const sel = new Map<KunciKolom, string[]>()
        for (const p of b.potongan) {
          const k = kolomDariX(p.x, kolom)
          const isi = sel.get(k)
          if (isi) isi.push(p.teks)
          else sel.set(k, [p.teks])
        }
        baris.push({ halaman: h.halaman, sel, lipatan: [] })
      } else {
        const akhir = baris[baris.length - 1]
        if (!akhir) throw new GalatImpor(`Teks "${teksBaris(b).slice(0, 60)}" di atas baris pertama tabel.`, h.halaman)
        for (const p of b.potongan) {
          const jenis = kolomDariX(p.x, kolom)
          if (!KOLOM_LIPATAN.includes(jenis))
            throw new GalatImpor(
              `Teks "${p.teks}" di posisi yang tidak dikenali (sesudah No. ${akhir.sel.get('no')?.[0] ?? '?'}).`,
              h.halaman,
            )
          akhir.lipatan.push({ jenis, teks: p.teks })
        }
      }
    }
  }
  if (jumlahTahap === null) throw new GalatImpor('Tabel belanja tidak ditemukan.')
  if (!barisJumlah) throw new GalatImpor('Baris "Jumlah" di akhir tabel belanja tidak ditemukan.')
  return { baris, jumlahTahap, barisJumlah, tempat, tanggal }
}

/** Turns one gathered table row into a heading or an item, checking its own figures. */
function susunBaris1(b: BarisTabel, i: number, jumlahTahap: number, judul: JudulBaca[], item: ItemBaca[]) {
  const hal = b.halaman
  const teksNo = b.sel.get('no')?.[0] ?? ''
  const n = teksNo.replace('.', '')
  if (Number(n) !== i) throw new GalatImpor(`Nomor urut ${n} tidak berurutan (seharusnya ${i}) — ada baris yang hilang?`, hal)

  const satu = (kunci: KunciKolom): string | undefined => {
    const isi = b.sel.get(kunci) ?? []
    if (isi.length > 1) throw new GalatImpor(`No. ${n}: kolom ${kunci} berisi lebih dari satu nilai.`, hal)
    return isi[0]
  }
  const lipatan = (jenis: KunciKolom) => b.lipatan.filter((l) => l.jenis === jenis).map((l) => l.teks)

  const program = b.sel.get('program') ?? []
  if (program.length < 1 || program.length > 3 || !program.every((t) => /^\d+\.$/.test(t)))
    throw new GalatImpor(`No. ${n}: kode program "${program.join('')}" tidak dikenali.`, hal)
  const kode = normalkanKode(program.join(''))

  const uraian = rapikanSpasi([...(b.sel.get('uraian') ?? []), ...lipatan('uraian')].join(' '))
  if (uraian === '') throw new GalatImpor(`No. ${n}: uraian kosong.`, hal)

  const teksJumlah = satu('jumlah')
  if (teksJumlah === undefined) throw new GalatImpor(`No. ${n}: kolom Jumlah kosong.`, hal)
  const jumlah = bacaAngka(teksJumlah, hal)

  const alokasi: number[] = []
  for (let k = 1; k <= jumlahTahap; k++) {
    const v = satu(`tahap${k}`)
    if (v === undefined) throw new GalatImpor(`No. ${n}: kolom Tahap ${k} kosong.`, hal)
    alokasi.push(bacaAngka(v, hal))
  }
  if (alokasi.reduce((s, a) => s + a, 0) !== jumlah)
    throw new GalatImpor(
      `No. ${n} (${uraian.slice(0, 40)}): jumlah per tahap ${alokasi.map(kelompokRibuan).join(' + ')} tidak sama dengan ${kelompokRibuan(jumlah)}.`,
      hal,
    )

  const rekening = satu('rekening')
  if (rekening === undefined) {
    if (satu('volume') !== undefined || satu('tarif') !== undefined || lipatan('rekening').length > 0)
      throw new GalatImpor(`No. ${n}: baris tanpa kode rekening tetapi berisi volume/tarif.`, hal)
    judul.push({ noUrut: i, halaman: hal, kode, nama: uraian, jumlah, alokasi })
    return
  }

  const kodeRekening = normalkanKode([rekening, ...lipatan('rekening')].join(''))
  if (!kodeSah(kodeRekening) || kodeRekening.split('.').length !== 6)
    throw new GalatImpor(`No. ${n}: kode rekening "${kodeRekening}" tidak dikenali.`, hal)
  if (kode.split('.').length !== 3)
    throw new GalatImpor(`No. ${n}: rincian belanja harus berada di kegiatan tingkat 3 (kode "${kode}").`, hal)

  const teksVolume = (b.sel.get('volume') ?? []).join(' ')
  const mVolume = /^(\d+(?:,\d+)?)(.*)$/s.exec(teksVolume)
  if (!mVolume)
    throw new GalatImpor(
      `No. ${n}: volume "${[...(b.sel.get('volume') ?? []), ...lipatan('volume')].join('')}" tidak dikenali.`,
      hal,
    )
  const volumeTertulis = mVolume[1]!
  const volume = Number(volumeTertulis.replace(',', '.'))
  const satuan = (mVolume[2]! + lipatan('volume').join('')).trim()

  const teksTarif = satu('tarif')
  if (teksTarif === undefined) throw new GalatImpor(`No. ${n}: tarif kosong.`, hal)
  const tarif = bacaTarif(teksTarif, hal)
  if (volume === 0) throw new GalatImpor(`No. ${n}: volume harus lebih dari 0.`, hal)
  const hasilKali = Math.round(volume * tarif)
  if (hasilKali !== jumlah)
    throw new GalatImpor(
      `No. ${n} (${uraian.slice(0, 40)}): ${volumeTertulis} × ${kelompokRibuan(tarif)} = ${kelompokRibuan(hasilKali)}, tertulis ${kelompokRibuan(jumlah)}.`,
      hal,
    )
  item.push({ noUrut: i, halaman: hal, kodeKegiatan: kode, kodeRekening, uraian, volume, satuan, tarif, jumlah, alokasi })
}

// ─── Entry points ────────────────────────────────────────────────────────────────────

/** Reads the PDF into the RKAS record, or rejects with the first problem found. */
export async function bacaRkasArkas(bytes: Uint8Array, muat: () => Promise<PdfJs> = muatPdfJs): Promise<HasilBacaRkas> {
  const pdfjs = await muat()
  const halaman = await bacaBarisTeks(pdfjs, bytes)
  return susunDataRkas(halaman)
}
