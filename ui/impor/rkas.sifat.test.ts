// @vitest-environment node
/// <reference types="node" />
// Properties of the RKAS reader over plans drawn at random: a clean file reads back into
// exactly its plan's record; a file spoiled in what it draws or in its bytes is either
// read into a record whose every sum agrees with its rows, or refused with the reader's
// own error or pdf.js's refusal, in bounded time. A failure prints its seed and path:
// LUMBIRA_FC_BENIH=<seed> LUMBIRA_FC_JALUR=<path> npx vitest run impor/rkas.sifat
// replays it; LUMBIRA_FC_KALI=20 runs twenty times as many cases.
import fc from 'fast-check'
import { describe, expect, it } from 'vitest'
import { kodeSah } from '../api/kode'
import { bacaRkasArkas, type HasilBacaRkas } from './rkas'
import { buatPdfRkas, tanpaHalaman, type Gangguan, type ItemRencana, type JudulRencana, type RencanaRkas } from './uji/buatPdfRkas'
import { muatPdfJsNode } from './uji/pdfjsNode'
import { rencanaContoh } from './uji/rencanaContoh'
import {
  arbUbahByte,
  arbUbahIsi,
  aturan,
  bacaTerbatas,
  gambarUlang,
  tanpaKompresi,
  terapkanUbahByte,
  terapkanUbahIsi,
  type HalamanGambar,
} from './uji/ubahPdf'

const baca = (bytes: Uint8Array) => bacaRkasArkas(bytes, muatPdfJsNode)
const PESAN_SENDIRI = [/^Ukuran file lebih dari 20 MB\./, /^File berisi \d+ halaman — terlalu banyak\.$/]
const WAKTU_UJI = 120_000

// ─── Plans at random ─────────────────────────────────────────────────────────────────

// Words of real plans, and a few that are labels or figures elsewhere in the report.
const KATA = [
  'Belanja', 'alat', 'tulis', 'kantor', 'kertas', 'buku', 'honor', 'guru', 'kegiatan', 'sekolah', 'perawatan',
  'gedung', 'listrik', 'air', 'internet', 'pramuka', 'lomba', 'siswa', 'kelas', 'bahan', 'cetak', 'fotokopi',
  'ATK', 'jasa', 'servis', 'komputer', 'printer', 'tinta', 'meja', 'Pengadaan', 'dan', 'untuk', 'di', 'dari',
  'Jumlah', 'Tahap', 'Volume', 'Tarif', '2026', '1.000', 'No.', '(PAUD)', 'A4', '80', 'gram', 'Rp',
]
const arbTeks = (min: number, max: number) =>
  fc.array(fc.constantFrom(...KATA), { minLength: min, maxLength: max }).map((k) => k.join(' '))

const arbItem = fc.record({
  rekening: fc.constantFrom('5.1.02.01.01.0024', '5.1.02.01.01.0026', '5.1.02.02.01.0003', '5.1.02.03.02.0111', '5.2.02.10.01.0002'),
  uraian: arbTeks(1, 18),
  volume: fc.oneof(
    fc.integer({ min: 1, max: 999 }),
    fc.integer({ min: 1, max: 9_999 }).map((n) => n / 10),
    fc.integer({ min: 1, max: 9_999 }).map((n) => n / 100),
  ),
  satuan: fc.constantFrom('', 'Rim', 'Buah', 'OJ', 'OB', 'Paket', 'Eksemplar', 'Kali', 'm2'),
  tarif: fc.oneof(fc.integer({ min: 0, max: 999_999_999 }), fc.integer({ min: 1, max: 2_000 }).map((n) => n * 500)),
  bobot: fc.array(fc.nat(10), { minLength: 4, maxLength: 4 }),
})
const arbKegiatan = fc.record({ nama: arbTeks(1, 14), item: fc.array(arbItem, { maxLength: 4 }) })
const arbSub = fc.record({ nama: arbTeks(1, 8), kegiatan: fc.array(arbKegiatan, { minLength: 1, maxLength: 2 }) })
const arbProgram = fc.record({ nama: arbTeks(1, 8), sub: fc.array(arbSub, { minLength: 1, maxLength: 2 }) })

/** Splits a whole amount by weights; the last part takes what rounding leaves. */
function bagi(jumlah: number, bobot: readonly number[]): number[] {
  const total = bobot.reduce((s, b) => s + b, 0)
  if (total === 0) return bobot.map((_, k) => (k === 0 ? jumlah : 0))
  const hasil = bobot.map((b) => Math.floor((jumlah * b) / total))
  hasil[hasil.length - 1]! += jumlah - hasil.reduce((s, x) => s + x, 0)
  return hasil
}

const dua = (n: number) => String(n).padStart(2, '0')

const arbRencana: fc.Arbitrary<RencanaRkas> = fc
  .record({
    jenis: fc.constantFrom('awal' as const, 'perubahan' as const),
    npsn: fc.integer({ min: 10_000_000, max: 99_999_999 }).map(String),
    namaSekolah: arbTeks(1, 5),
    tahun: fc.integer({ min: 2020, max: 2040 }),
    tahap: fc.constantFrom('I', 'II', 'I dan II', 'Tahap 1 dan 2'),
    jumlahTahap: fc.integer({ min: 1, max: 4 }),
    kodeProgram: fc.uniqueArray(fc.integer({ min: 1, max: 99 }), { minLength: 1, maxLength: 3 }),
    program: fc.array(arbProgram, { minLength: 3, maxLength: 3 }),
    penerimaan: fc.uniqueArray(
      fc.record({ kode: fc.constantFrom('4.3.1.01', '4.3.1.02', '4.3.2.01', '4.1.01'), uraian: arbTeks(1, 5), bobot: fc.nat(10) }),
      { minLength: 1, maxLength: 3, selector: (p) => p.kode },
    ),
    tempat: fc.option(fc.constantFrom('Bandung', 'Kab. Bandung', 'Kota Emas', 'Sukamaju'), { nil: null }),
    hari: fc.integer({ min: 0, max: 364 }),
  })
  .map((r) => {
    const baris: (JudulRencana | ItemRencana)[] = []
    let adaItem = false
    r.kodeProgram.forEach((kp, p) => {
      const program = r.program[p]!
      baris.push({ jenis: 'judul', kode: dua(kp), nama: program.nama })
      program.sub.forEach((sub, s) => {
        baris.push({ jenis: 'judul', kode: `${dua(kp)}.${dua(s + 1)}`, nama: sub.nama })
        sub.kegiatan.forEach((keg, k) => {
          baris.push({ jenis: 'judul', kode: `${dua(kp)}.${dua(s + 1)}.${dua(k + 1)}`, nama: keg.nama })
          for (const it of keg.item) {
            const jumlah = Math.round(it.volume * it.tarif)
            baris.push({ jenis: 'item', ...it, alokasi: bagi(jumlah, it.bobot.slice(0, r.jumlahTahap)) })
            adaItem = true
          }
        })
      })
    })
    // A plan has at least one item; one is added to the last activity when none was drawn.
    if (!adaItem) baris.push({ jenis: 'item', rekening: '5.1.02.01.01.0024', uraian: 'Kertas', volume: 1, satuan: 'Rim', tarif: 50_000, alokasi: bagi(50_000, [1, 1, 1, 1].slice(0, r.jumlahTahap)) })
    const total = baris.reduce((s, b) => s + (b.jenis === 'item' ? b.alokasi.reduce((x, a) => x + a, 0) : 0), 0)
    const terima = bagi(total, r.penerimaan.map((p) => p.bobot))
    const tanggal = new Date(Date.UTC(r.tahun, 0, 1 + r.hari)).toISOString().slice(0, 10)
    return {
      jenis: r.jenis,
      npsn: r.npsn,
      namaSekolah: r.namaSekolah,
      tahun: r.tahun,
      tahap: r.tahap,
      jumlahTahap: r.jumlahTahap,
      // The last receipt is left for the maker to fill with what the items need.
      penerimaan: r.penerimaan.map((p, i) => (i === r.penerimaan.length - 1 ? { kode: p.kode, uraian: p.uraian } : { kode: p.kode, uraian: p.uraian, jumlah: terima[i]! })),
      baris,
      tempat: r.tempat,
      tanggal: r.tempat === null ? null : tanggal,
    }
  })

/** Ways the same plan may be laid out: pages cut early, rows wrapped, lines a little off. */
const arbLetak: fc.Arbitrary<Gangguan> = fc.record(
  {
    barisPerHalaman: fc.integer({ min: 4, max: 40 }),
    halamanBaru: fc.array(fc.integer({ min: 2, max: 60 }), { maxLength: 3 }),
    getarY: fc.constantFrom(0.5, 0.95),
    lipatRekening: fc.array(fc.integer({ min: 1, max: 60 }), { maxLength: 4 }),
    lebarUraian: fc.integer({ min: 80, max: 230 }),
  },
  { requiredKeys: [] },
)

// ─── What an accepted record must satisfy ───────────────────────────────────────────

const rupiah = (n: number) => Number.isSafeInteger(n) && n >= 0

/** Every sum the reader reports agrees with its rows, as its own checks define them. */
function periksaKonsisten(h: HasilBacaRkas, jumlahHalaman?: number) {
  const jt = h.jumlahTahap
  expect(jt).toBeGreaterThanOrEqual(1)
  const jumlahkan = (a: readonly number[]) => a.reduce((s, x) => s + x, 0)
  for (const it of h.item) {
    expect(it.alokasi).toHaveLength(jt)
    expect([it.jumlah, it.tarif, ...it.alokasi].every(rupiah), `No. ${it.noUrut}`).toBe(true)
    expect(jumlahkan(it.alokasi)).toBe(it.jumlah)
    expect(it.volume).toBeGreaterThan(0)
    expect(Math.round(it.volume * it.tarif)).toBe(it.jumlah)
    expect(kodeSah(it.kodeRekening) && it.kodeRekening.split('.').length === 6).toBe(true)
    expect(it.kodeKegiatan.split('.')).toHaveLength(3)
    expect(h.judul.some((j) => j.kode === it.kodeKegiatan)).toBe(true)
  }
  for (const j of h.judul) {
    const tercakup = h.item.filter((it) => it.kodeKegiatan === j.kode || it.kodeKegiatan.startsWith(`${j.kode}.`))
    expect(j.alokasi).toHaveLength(jt)
    expect(j.jumlah).toBe(jumlahkan(tercakup.map((it) => it.jumlah)))
    j.alokasi.forEach((a, k) => expect(a).toBe(jumlahkan(tercakup.map((it) => it.alokasi[k]!))))
  }
  const nomor = [...h.judul, ...h.item].map((b) => b.noUrut).sort((a, b) => a - b)
  expect(nomor).toEqual(nomor.map((_, i) => i + 1))
  expect(h.item.length).toBeGreaterThan(0)
  expect(h.total.jumlah).toBe(jumlahkan(h.item.map((it) => it.jumlah)))
  expect(h.total.alokasi).toEqual(Array.from({ length: jt }, (_, k) => jumlahkan(h.item.map((it) => it.alokasi[k]!))))
  expect(h.penerimaan.every((p) => rupiah(p.jumlah))).toBe(true)
  expect(jumlahkan(h.penerimaan.map((p) => p.jumlah))).toBe(h.total.jumlah)
  expect(rupiah(h.total.jumlah)).toBe(true)
  if (jumlahHalaman !== undefined) expect(h.jumlahHalaman).toBe(jumlahHalaman)
  for (const b of [...h.judul, ...h.item]) expect(b.halaman >= 1 && b.halaman <= h.jumlahHalaman).toBe(true)
}


const sebagaiGambar = (halaman: readonly (readonly { teks: string; x: number; y: number }[])[]): HalamanGambar[] =>
  halaman.map((teks) => ({ kotak: [], teks }))

// ─── Properties ──────────────────────────────────────────────────────────────────────

describe('the RKAS reader on plans drawn at random', () => {
  it('reads a clean file, and the same file drawn again, into exactly its plan', async () => {
    await fc.assert(
      fc.asyncProperty(arbRencana, arbLetak, async (r, g) => {
        const { bytes, halaman, data } = await buatPdfRkas(r, g)
        for (const b of [bytes, await gambarUlang(sebagaiGambar(halaman), 6)]) {
          const hasil = await baca(b)
          expect(tanpaHalaman(hasil)).toEqual(data)
          periksaKonsisten(hasil, halaman.length)
        }
      }),
      aturan(25),
    )
  }, WAKTU_UJI)

  it('reads a file spoiled in what it draws into a consistent record, or refuses it', async () => {
    await fc.assert(
      fc.asyncProperty(arbRencana, arbLetak, fc.array(arbUbahIsi(false), { minLength: 1, maxLength: 3 }), async (r, g, ubah) => {
        const { halaman } = await buatPdfRkas(r, g)
        const rusak = terapkanUbahIsi(sebagaiGambar(halaman), ubah)
        const hasil = await bacaTerbatas(async () => baca(await gambarUlang(rusak, 6)), PESAN_SENDIRI)
        if ('diterima' in hasil) periksaKonsisten(hasil.diterima, rusak.length)
      }),
      aturan(80),
    )
  }, WAKTU_UJI)

  it('reads a file spoiled in its bytes into a consistent record, or refuses it', async () => {
    const asing = (await buatPdfRkas(rencanaContoh)).bytes
    await fc.assert(
      fc.asyncProperty(arbRencana, fc.boolean(), fc.array(arbUbahByte, { minLength: 1, maxLength: 3 }), async (r, polos, ubah) => {
        const { bytes } = await buatPdfRkas(r)
        const rusak = terapkanUbahByte(polos ? tanpaKompresi(bytes) : bytes, ubah, asing)
        const hasil = await bacaTerbatas(() => baca(rusak), PESAN_SENDIRI)
        if ('diterima' in hasil) periksaKonsisten(hasil.diterima)
      }),
      aturan(60),
    )
  }, WAKTU_UJI)
})
