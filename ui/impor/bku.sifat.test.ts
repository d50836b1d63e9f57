// @vitest-environment node
/// <reference types="node" />
// Properties of the cash-book reader over months drawn at random: a clean file reads back
// into exactly its month's import record, without a note; a file spoiled in what it draws
// (texts and boxes) or in its bytes is either read into a record whose every balance and
// total agrees with its rows, or refused with the reader's own error or pdf.js's refusal,
// in bounded time. A failure prints its seed and path:
// LUMBIRA_FC_BENIH=<seed> LUMBIRA_FC_JALUR=<path> npx vitest run impor/bku.sifat
// replays it; LUMBIRA_FC_KALI=20 runs twenty times as many cases.
import fc from 'fast-check'
import { describe, expect, it } from 'vitest'
import {
  bacaSelBku,
  susunUsulanBku,
  uraiTabelBku,
  type BarisAsli,
  type BkuTerurai,
  type HasilBacaBku,
  type JenisPajak,
  type UsulanTransaksi,
} from './bku'
import { buatPdfBku, rencanaDariData, type DataBulan } from './uji/buatPdfBku'
import { januariEmas } from './uji/bulanContoh'
import { muatPdfJsNode } from './uji/pdfjsNode'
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

/** The reader's three steps, kept apart so that the table they pass on can be checked too. */
async function baca(bytes: Uint8Array): Promise<{ tabel: BkuTerurai; hasil: HasilBacaBku }> {
  const tabel = uraiTabelBku(await bacaSelBku(await muatPdfJsNode(), bytes))
  return { tabel, hasil: susunUsulanBku(tabel) }
}
const PESAN_SENDIRI = [
  /^Ukuran file lebih dari 20 MB\./,
  /^File berisi \d+ halaman — terlalu banyak untuk BKU satu bulan\.$/,
  /^Tata letak PDF tidak dikenali \(bukan export BKU ARKAS\)\.$/,
]
const WAKTU_UJI = 120_000

// ─── Months at random ────────────────────────────────────────────────────────────────

const KATA = [
  'Kertas', 'HVS', 'A4', '80', 'gram', 'Spidol', 'Tinta', 'printer', 'hitam', 'Honor', 'pembina', 'pramuka',
  'Jasa', 'servis', 'Buku', 'bacaan', 'Sampul', 'plastik', 'Listrik', 'Air', 'Internet', 'bulan', 'Maret', 'untuk',
  'kelas', 'dan', 'Jumlah', 'Saldo', '2026', '1.000', '(PAUD)', 'Rp',
]
const arbNama = fc.array(fc.constantFrom(...KATA), { minLength: 1, maxLength: 4 }).map((k) => k.join(' '))
const arbEkor = fc.array(fc.constantFrom(...KATA), { maxLength: 16 }).map((k) => k.join(' '))

const KODE = [
  { kodeKegiatan: '02.02.01', kodeRekening: '5.1.02.01.01.0024' },
  { kodeKegiatan: '07.12.01', kodeRekening: '5.1.02.02.01.0003' },
  { kodeKegiatan: '03.03.02', kodeRekening: '5.1.02.03.02.0111' },
]
const PAJAK: { jenisPajak: JenisPajak; tarifX100: number; tertulis: string }[] = [
  { jenisPajak: 'PPN', tarifX100: 1100, tertulis: 'PPN 11%' },
  { jenisPajak: 'PPh 21', tarifX100: 500, tertulis: 'PPh 21 5%' },
  { jenisPajak: 'PPh 22', tarifX100: 150, tertulis: 'PPh 22 1,5%' },
  { jenisPajak: 'PPh 23', tarifX100: 200, tertulis: 'PPh 23 2%' },
  { jenisPajak: 'PPh 4(2)', tarifX100: 1000, tertulis: 'PPh 4(2) 10%' },
  { jenisPajak: 'Pajak Daerah', tarifX100: 1000, tertulis: 'Pajak Daerah 10%' },
]

type Langkah =
  | { readonly jenis: 'terima' | 'bunga'; readonly nominal: number; readonly maju: number }
  | { readonly jenis: 'tarik'; readonly bagian: number; readonly maju: number }
  | { readonly jenis: 'setor'; readonly maju: number }
  | {
      readonly jenis: 'belanja'
      readonly baris: readonly { readonly nama: string; readonly nominal: number }[]
      readonly ekor: string
      readonly kode: number
      readonly pajak: readonly number[]
      readonly setorSegera: boolean
      readonly maju: number
    }

const maju = fc.nat(3)
const arbLangkah: fc.Arbitrary<Langkah> = fc.oneof(
  fc.record({ jenis: fc.constant('terima' as const), nominal: fc.integer({ min: 1, max: 10_000_000_000 }), maju }),
  fc.record({ jenis: fc.constant('bunga' as const), nominal: fc.integer({ min: 1, max: 100_000 }), maju }),
  fc.record({ jenis: fc.constant('tarik' as const), bagian: fc.integer({ min: 1, max: 100 }), maju }),
  fc.record({ jenis: fc.constant('setor' as const), maju }),
  {
    arbitrary: fc.record({
      jenis: fc.constant('belanja' as const),
      baris: fc.array(fc.record({ nama: arbNama, nominal: fc.integer({ min: 1_000, max: 50_000_000 }) }), { minLength: 1, maxLength: 3 }),
      ekor: arbEkor,
      kode: fc.nat(KODE.length - 1),
      pajak: fc.uniqueArray(fc.nat(PAJAK.length - 1), { maxLength: 2 }),
      setorSegera: fc.boolean(),
      maju,
    }),
    weight: 3,
  },
)

const TANPA_KODE = { kodeKegiatan: null, kodeRekening: null }
const BUKAN_PAJAK = { jenisPajak: null, tarifX100: null, indukKunci: null }
const dua = (n: number) => String(n).padStart(2, '0')

/** A month with its record, each source line holding its table row number where its page goes. */
interface BulanAcak {
  readonly data: DataBulan
  readonly barisSumber: number[][]
  readonly halamanBaru: number[]
}

const arbBulan: fc.Arbitrary<BulanAcak> = fc
  .record({
    npsn: fc.integer({ min: 10_000_000, max: 99_999_999 }).map(String),
    namaSekolah: fc.constantFrom('SD NEGERI EMAS 1', 'SMP NEGERI 2 SUKAMAJU', 'TK PERTIWI'),
    sumberDana: fc.constantFrom('BOSP Reguler', 'BOSP Kinerja', 'BOP PAUD'),
    bulan: fc.integer({ min: 1, max: 12 }),
    tahun: fc.integer({ min: 2024, max: 2030 }),
    bank: fc.integer({ min: 0, max: 10_000_000_000 }),
    tunai: fc.integer({ min: 0, max: 100_000_000 }),
    langkah: fc.array(arbLangkah, { maxLength: 24 }),
    halamanBaru: fc.array(fc.integer({ min: 3, max: 60 }), { maxLength: 3 }),
  })
  .map((m) => {
    const akhirBulan = new Date(Date.UTC(m.tahun, m.bulan, 0)).getUTCDate()
    let hari = 1
    const tanggal = () => `${m.tahun}-${dua(m.bulan)}-${dua(hari)}`
    let bank = m.bank
    let tunai = m.tunai
    let nomor = 2
    let bbu = 0
    let bpu = 0
    const transaksi: UsulanTransaksi[] = []
    const barisSumber: number[][] = []
    const tambah = (u: UsulanTransaksi, baris: number[]) => {
      transaksi.push(u)
      barisSumber.push(baris)
    }
    let tertunda: { u: UsulanTransaksi }[] = []
    const cadangan = () => tertunda.reduce((s, t) => s + t.u.nominal, 0)
    const setorSemua = () => {
      for (const { u } of tertunda) {
        nomor++
        const uraian = u.uraian.replace(/^Terima /gm, 'Setor ')
        tambah({ ...u, kunci: `baris-${nomor}`, tanggal: tanggal(), jenis: 'setor_pajak', uraian }, [nomor])
        tunai -= u.nominal
      }
      tertunda = []
    }
    const asli = (urutan: number, uraian: string, nominal: number, kode: Pick<BarisAsli, 'kodeKegiatan' | 'kodeRekening'>): BarisAsli => ({
      urutan, uraian, nominal, ...kode, halaman: 1,
    })
    for (const l of m.langkah) {
      hari = Math.min(akhirBulan, hari + l.maju)
      if (l.jenis === 'terima') {
        nomor++
        const no = `BBU${dua(++bbu)}`
        const uraian = `Terima Dana ${m.sumberDana} Tahap I Tahun ${m.tahun}`
        tambah({ kunci: no, tanggal: tanggal(), jenis: 'penerimaan_dana', kas: 'bank', nominal: l.nominal, noBukti: no, uraian, ...TANPA_KODE, ...BUKAN_PAJAK, baris: [asli(1, uraian, l.nominal, TANPA_KODE)] }, [nomor])
        bank += l.nominal
      } else if (l.jenis === 'bunga') {
        nomor++
        tambah({ kunci: `baris-${nomor}`, tanggal: tanggal(), jenis: 'bunga', kas: 'bank', nominal: l.nominal, noBukti: null, uraian: 'Bunga Bank', ...TANPA_KODE, ...BUKAN_PAJAK, baris: [asli(1, 'Bunga Bank', l.nominal, TANPA_KODE)] }, [nomor])
        bank += l.nominal
      } else if (l.jenis === 'tarik') {
        const n = Math.floor((bank * l.bagian) / 100)
        if (n < 1) continue
        nomor += 2
        tambah({ kunci: `baris-${nomor - 1}`, tanggal: tanggal(), jenis: 'tarik_tunai', kas: null, nominal: n, noBukti: null, uraian: 'Tarik Tunai', ...TANPA_KODE, ...BUKAN_PAJAK, baris: [asli(1, 'Tarik Tunai', n, TANPA_KODE)] }, [nomor - 1])
        bank -= n
        tunai += n
      } else if (l.jenis === 'setor') setorSemua()
      else if (l.jenis === 'belanja') {
        const total = l.baris.reduce((s, b) => s + b.nominal, 0)
        // Cash never runs out, the taxes awaiting their deposit included.
        if (total > tunai - cadangan()) continue
        const kode = KODE[l.kode]!
        const no = `BPU${dua(++bpu)}`
        // Names differ between receipts, so that each deposit finds the collection it belongs to.
        const nama = l.baris.map((b, k) => `${b.nama} ${no}${k + 1}`)
        const dipajaki = l.pajak.length > 0
        if (!dipajaki && l.ekor !== '') nama[0] = `${nama[0]} ${l.ekor}`
        const baris = l.baris.map((b, k) => asli(k + 1, nama[k]!, b.nominal, kode))
        tambah(
          { kunci: no, tanggal: tanggal(), jenis: 'belanja', kas: 'tunai', nominal: total, noBukti: no, uraian: nama.join(', '), ...kode, ...BUKAN_PAJAK, baris },
          baris.map(() => ++nomor),
        )
        tunai -= total
        for (const k of l.pajak) {
          const p = PAJAK[k]!
          const n = Math.round((total * p.tarifX100) / 10_000)
          if (n < 1) continue
          nomor++
          const u: UsulanTransaksi = {
            kunci: `baris-${nomor}`, tanggal: tanggal(), jenis: 'pungut_pajak', kas: 'tunai', nominal: n, noBukti: null,
            uraian: nama.map((x) => `Terima ${p.tertulis} ${x}`).join('\n'), ...kode,
            jenisPajak: p.jenisPajak, tarifX100: p.tarifX100, indukKunci: no,
            baris: [asli(1, nama.join('\n'), n, kode)],
          }
          tambah(u, [nomor])
          tunai += n
          tertunda.push({ u })
        }
        if (l.setorSegera) setorSemua()
      }
    }
    setorSemua()
    const data: DataBulan = {
      kepala: { npsn: m.npsn, namaSekolah: m.namaSekolah, sumberDana: m.sumberDana, bulan: m.bulan, tahun: m.tahun },
      jumlahBaris: nomor,
      saldoAwal: { bank: m.bank, tunai: m.tunai },
      saldoAkhir: { bank, tunai },
      transaksi,
    }
    return { data, barisSumber, halamanBaru: m.halamanBaru }
  })

/** The record with every source line on the page the maker put its row on. */
function denganHalaman(b: BulanAcak, halamanBaris: readonly number[]): DataBulan {
  return {
    ...b.data,
    transaksi: b.data.transaksi.map((u, i) => ({
      ...u,
      baris: u.baris.map((x, k) => ({ ...x, halaman: halamanBaris[b.barisSumber[i]![k]! - 1]! })),
    })),
  }
}

// ─── What an accepted record must satisfy ───────────────────────────────────────────

const rupiah = (n: number) => Number.isSafeInteger(n) && n >= 0

/** Every balance and total agrees with the rows, as the reader's own checks define them. */
function periksaKonsisten({ tabel, hasil }: { tabel: BkuTerurai; hasil: HasilBacaBku }, jumlahHalaman?: number) {
  let saldo = 0
  for (const r of tabel.baris) {
    expect([r.penerimaan, r.pengeluaran, r.saldo].every(rupiah), `baris ${r.nomor}`).toBe(true)
    expect(r.penerimaan > 0 && r.pengeluaran > 0).toBe(false)
    saldo += r.penerimaan - r.pengeluaran
    expect(r.saldo).toBe(saldo)
    expect(r.tanggal.startsWith(`${tabel.kepala.tahun}-${dua(tabel.kepala.bulan)}-`)).toBe(true)
    expect(r.halaman >= 1 && r.halaman <= tabel.jumlahHalaman).toBe(true)
  }
  const jumlahkan = (f: (r: BkuTerurai['baris'][number]) => number) => tabel.baris.reduce((s, r) => s + f(r), 0)
  expect(tabel.jumlah).toEqual({ penerimaan: jumlahkan((r) => r.penerimaan), pengeluaran: jumlahkan((r) => r.pengeluaran), saldo })
  const { saldoBku, bank, tunai } = tabel.penutupan
  expect([saldoBku, bank, tunai].every(rupiah)).toBe(true)
  expect(saldoBku).toBe(saldo)
  expect(bank + tunai).toBe(saldoBku)
  if (jumlahHalaman !== undefined) expect(tabel.jumlahHalaman).toBe(jumlahHalaman)

  expect(hasil.jumlahBaris).toBe(tabel.baris.length)
  expect(hasil.saldoAwal).toEqual({ bank: tabel.baris[0]!.penerimaan, tunai: tabel.baris[1]!.penerimaan })
  expect(hasil.saldoAkhir).toEqual({ bank, tunai })
  const kini = { ...hasil.saldoAwal }
  for (const u of hasil.transaksi) {
    expect(rupiah(u.nominal) && u.nominal > 0, u.kunci).toBe(true)
    if (u.jenis === 'belanja') expect(u.baris.reduce((s, b) => s + b.nominal, 0)).toBe(u.nominal)
    for (const b of u.baris) expect(b.halaman >= 1 && b.halaman <= tabel.jumlahHalaman).toBe(true)
    const arah = u.jenis === 'belanja' || u.jenis === 'setor_pajak' ? -1 : 1
    if (u.jenis === 'tarik_tunai') {
      kini.bank -= u.nominal
      kini.tunai += u.nominal
    } else kini[u.kas!] += arah * u.nominal
  }
  // The reader proposes what it can; a closing it cannot reach is its own error note.
  if (!hasil.catatan.some((c) => c.tingkat === 'galat' && c.pesan.startsWith('Saldo akhir hasil baca')))
    expect(kini).toEqual(hasil.saldoAkhir)
}

const sebagaiGambar = (halaman: Awaited<ReturnType<typeof buatPdfBku>>['halaman']): HalamanGambar[] =>
  halaman.map((h) => ({ kotak: h.kotak, teks: h.teks }))

// ─── Properties ──────────────────────────────────────────────────────────────────────

describe('the cash-book reader on months drawn at random', () => {
  it('reads a clean file, and the same file drawn again, into exactly its month without a note', async () => {
    await fc.assert(
      fc.asyncProperty(arbBulan, async (b) => {
        const { rencana } = rencanaDariData(b.data)
        const { bytes, halaman, halamanBaris } = await buatPdfBku(rencana, { halamanBaru: b.halamanBaru })
        const harus = denganHalaman(b, halamanBaris)
        for (const isi of [bytes, await gambarUlang(sebagaiGambar(halaman), 7)]) {
          const dibaca = await baca(isi)
          const { catatan, ...hasil } = dibaca.hasil
          expect(hasil).toEqual(harus)
          expect(catatan).toEqual([])
          periksaKonsisten(dibaca, halaman.length)
        }
      }),
      aturan(25),
    )
  }, WAKTU_UJI)

  it('reads a file spoiled in its texts and boxes into a consistent record, or refuses it', async () => {
    await fc.assert(
      fc.asyncProperty(arbBulan, fc.array(arbUbahIsi(true), { minLength: 1, maxLength: 3 }), async (b, ubah) => {
        const { halaman } = await buatPdfBku(rencanaDariData(b.data).rencana, { halamanBaru: b.halamanBaru })
        const rusak = terapkanUbahIsi(sebagaiGambar(halaman), ubah)
        const hasil = await bacaTerbatas(async () => baca(await gambarUlang(rusak, 7)), PESAN_SENDIRI)
        if ('diterima' in hasil) periksaKonsisten(hasil.diterima, rusak.length)
      }),
      aturan(80),
    )
  }, WAKTU_UJI)

  it('reads a file spoiled in its bytes into a consistent record, or refuses it', async () => {
    const asing = (await buatPdfBku(rencanaDariData(januariEmas).rencana)).bytes
    await fc.assert(
      fc.asyncProperty(arbBulan, fc.boolean(), fc.array(arbUbahByte, { minLength: 1, maxLength: 3 }), async (b, polos, ubah) => {
        const { bytes } = await buatPdfBku(rencanaDariData(b.data).rencana)
        const rusak = terapkanUbahByte(polos ? tanpaKompresi(bytes) : bytes, ubah, asing)
        const hasil = await bacaTerbatas(() => baca(rusak), PESAN_SENDIRI)
        if ('diterima' in hasil) periksaKonsisten(hasil.diterima)
      }),
      aturan(60),
    )
  }, WAKTU_UJI)
})
