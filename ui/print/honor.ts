// Print records of the SPJ documents: one SPJ as its templates read it, the combined receipt
// over several cash-book rows, and the honorarium receipts and lists of rows that pay
// honoraria (typically imported from ARKAS), split into recipients, matched with the
// employee master and grouped. Pure functions: the pages pass in what they loaded.
import type { BarisArkas, BukuKas } from '../api/transaksi'
import { kodeTampil, normalkanKode } from '../api/kode'
import type { Pegawai } from '../api/pegawai'
import type { Penyedia } from '../api/penyedia'
import type { DataSPJ } from '../api/spj'
import { hitungTotalSpj, type TotalSpj } from './blokSpj'
import { jumlahHarga, jumlahkan } from '../format/angka'
import { namaBulan } from '../format/tanggal'
import { labelPeriode } from './format'
import { rentangTahap, type Periode } from './periode'

// ─── Records ─────────────────────────────────────────────────────────────────────────

export interface PenyediaSPJ {
  readonly nama: string
  readonly pemilik?: string
  readonly jabatanPemilik?: string
  readonly alamat?: string
  readonly telepon?: string
  readonly npwp?: string
  readonly pkp?: boolean
  readonly bank?: string
  readonly noRekening?: string
}

export interface ItemCetak {
  readonly nama: string
  readonly spesifikasi?: string
  readonly volume: number
  readonly satuan: string
  readonly hargaSatuan: number
  readonly merk?: string
  readonly kodeBarang?: string
  readonly keterangan?: string
}

export interface PajakCetak {
  readonly jenis: string
  readonly tarif?: number
  readonly nominal: number
  readonly ntpn?: string
  readonly kodeBilling?: string
  readonly tanggalSetor?: string
}

export interface OrangCetak {
  readonly nama: string
  readonly nip: string
  readonly jabatan: string
}

export interface PesertaCetak {
  readonly nama: string
  readonly nip?: string
  readonly pangkatGol?: string
  readonly jabatan?: string
  readonly biaya: number
}

export interface PerjalananCetak {
  readonly maksud: string
  readonly alatAngkut: string
  readonly tempatBerangkat: string
  readonly tempatTujuan: string
  readonly tglBerangkat: string
  readonly tglKembali: string
  readonly noSuratTugas?: string
  readonly noSppd?: string
  readonly keterangan?: string
  readonly peserta: readonly PesertaCetak[]
}

export interface TagihanCetak {
  readonly jenis: string
  readonly idPelanggan: string
  readonly tarifDaya?: string
  readonly periode: string
  readonly standAwal?: number
  readonly standAkhir?: number
  readonly nominalTagihan: number
  readonly biayaAdmin: number
  readonly noRef?: string
  /** Only in the bill recap. */
  readonly tanggalBayar?: string
  readonly noBukti?: string
}

export type KunciNomor =
  | 'perencanaan' | 'pesanan' | 'balasan' | 'bapp' | 'faktur'
  | 'kuitansi' | 'bkp' | 'spk' | 'hasilPemeriksaan' | 'bast'

export type KunciTanggalDok = 'perencanaan' | 'pesanan' | 'balasan' | 'spk' | 'pemeriksaan' | 'serahTerima' | 'faktur' | 'bayar'

/** One SPJ as its documents read it; optional fields are absent, never null. */
export interface TransaksiSPJ {
  readonly tanggal: string
  readonly noBukti: string
  readonly kodeKegiatan?: string
  readonly namaKegiatan?: string
  readonly kodeRekening: string
  readonly namaRekening?: string
  readonly uraian: string
  readonly jenisPengadaan: string
  readonly viaSiplah: boolean
  readonly metode?: string
  readonly penyedia: PenyediaSPJ
  readonly items: readonly ItemCetak[]
  readonly pajak: readonly PajakCetak[]
  readonly biayaLain?: readonly { readonly uraian: string; readonly nominal: number }[]
  readonly hargaTermasukPpn: boolean
  readonly nomor: Readonly<Partial<Record<KunciNomor, string>>>
  readonly tanggalDok: Readonly<Partial<Record<KunciTanggalDok, string>>>
  readonly lokasiPekerjaan?: string
  readonly jangkaWaktuHari?: number
  readonly latarBelakang?: string
  readonly catatan?: string
  readonly pemeriksa?: readonly OrangCetak[]
  readonly penerimaUang?: OrangCetak
  readonly perjalanan?: PerjalananCetak
  readonly tagihan?: readonly TagihanCetak[]
}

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

/** A cash-book row as the helpers read it: a book row or a loaded transaction. */
export interface BarisTransaksi {
  readonly id: number
  readonly tanggal: string
  readonly jenis: string
  readonly noBukti: string | null
  readonly uraian: string
  readonly nominal: number
  readonly kodeKegiatan: string | null
  readonly namaKegiatan: string | null
  readonly kodeRekening: string | null
  readonly namaRekening: string | null
  readonly jenisPajak?: string | null
  readonly indukId?: number | null
  readonly dibatalkanPada?: string | null
  readonly barisArkas?: readonly Pick<BarisArkas, 'uraian' | 'nominal'>[]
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

// ─── One SPJ ─────────────────────────────────────────────────────────────────────────

/** A stored optional text as an optional field: null and empty text are both none. */
function teks(v: string | null | undefined): string | undefined {
  return v === null || v === undefined || v === '' ? undefined : v
}

/** An object of the given entries without those whose value is none. */
function tanpaKosong<T extends object>(o: T): T {
  return Object.fromEntries(Object.entries(o).filter(([, v]) => v !== undefined)) as T
}

export function penyediaCetak(p: Penyedia | null | undefined): PenyediaSPJ {
  if (!p) return { nama: '' }
  return tanpaKosong({
    nama: p.nama,
    pemilik: teks(p.pemilik),
    jabatanPemilik: teks(p.jabatanPemilik),
    alamat: teks(p.alamat),
    telepon: teks(p.telepon),
    npwp: teks(p.npwp),
    pkp: p.pkp,
    bank: teks(p.bank),
    noRekening: teks(p.noRekening),
  })
}

export function susunTransaksiSpj(t: BarisTransaksi, spj: DataSPJ, penyedia?: Penyedia | null): TransaksiSPJ {
  const orang = (o: { nama: string; nip?: string | null; jabatan?: string | null }): OrangCetak => ({
    nama: o.nama,
    nip: o.nip ?? '',
    jabatan: o.jabatan ?? '',
  })
  const perjalanan = spj.perjalanan
  const tagihan = spj.tagihan ?? []
  return tanpaKosong<TransaksiSPJ>({
    tanggal: t.tanggal,
    noBukti: t.noBukti ?? '',
    kodeKegiatan: teks(t.kodeKegiatan),
    namaKegiatan: teks(t.namaKegiatan),
    kodeRekening: t.kodeRekening ?? '',
    namaRekening: teks(t.namaRekening),
    uraian: t.uraian,
    jenisPengadaan: spj.jenisPengadaan,
    viaSiplah: spj.viaSiplah,
    metode: teks(spj.metode),
    penyedia: penyediaCetak(penyedia),
    items: spj.items.map((it) =>
      tanpaKosong<ItemCetak>({
        nama: it.nama,
        spesifikasi: teks(it.spesifikasi),
        volume: it.volumeX100 / 100,
        satuan: it.satuan,
        hargaSatuan: it.hargaSatuan,
        merk: teks(it.merk),
        kodeBarang: teks(it.kodeBarang),
        keterangan: teks(it.keterangan),
      }),
    ),
    pajak: spj.pajak.map((p) =>
      tanpaKosong<PajakCetak>({
        jenis: p.jenis,
        tarif: p.tarifX100 === null || p.tarifX100 === undefined ? undefined : p.tarifX100 / 100,
        nominal: p.nominal,
        ntpn: teks(p.ntpn),
        kodeBilling: teks(p.kodeBilling),
        tanggalSetor: teks(p.tanggalSetor),
      }),
    ),
    biayaLain: spj.biayaLain.length > 0 ? spj.biayaLain.map((b) => ({ uraian: b.uraian, nominal: b.nominal })) : undefined,
    hargaTermasukPpn: spj.hargaTermasukPpn,
    nomor: tanpaKosong({
      perencanaan: teks(spj.noPerencanaan),
      pesanan: teks(spj.noPesanan),
      balasan: teks(spj.noBalasan),
      bapp: teks(spj.noBapp),
      faktur: teks(spj.noFaktur),
      kuitansi: teks(spj.noKuitansi),
      bkp: teks(spj.noBkp) ?? teks(t.noBukti),
      spk: teks(spj.noSpk),
      hasilPemeriksaan: teks(spj.noHasilPemeriksaan),
      bast: teks(spj.noBast),
    }),
    tanggalDok: tanpaKosong({
      perencanaan: teks(spj.tglPerencanaan),
      pesanan: teks(spj.tglPesanan),
      balasan: teks(spj.tglBalasan),
      spk: teks(spj.tglSpk),
      pemeriksaan: teks(spj.tglPemeriksaan),
      serahTerima: teks(spj.tglSerahTerima),
      faktur: teks(spj.tglFaktur),
      bayar: teks(spj.tglBayar),
    }),
    lokasiPekerjaan: teks(spj.lokasiPekerjaan),
    jangkaWaktuHari: spj.jangkaWaktuHari ?? undefined,
    latarBelakang: teks(spj.latarBelakang),
    catatan: teks(spj.catatan),
    pemeriksa: spj.pemeriksa.length > 0 ? spj.pemeriksa.map(orang) : undefined,
    penerimaUang: teks(spj.penerimaNama) ? orang({ nama: spj.penerimaNama!, nip: spj.penerimaNip, jabatan: spj.penerimaJabatan }) : undefined,
    perjalanan: perjalanan
      ? tanpaKosong<PerjalananCetak>({
          maksud: perjalanan.maksud,
          alatAngkut: perjalanan.alatAngkut,
          tempatBerangkat: perjalanan.tempatBerangkat,
          tempatTujuan: perjalanan.tempatTujuan,
          tglBerangkat: perjalanan.tglBerangkat,
          tglKembali: perjalanan.tglKembali,
          noSuratTugas: teks(perjalanan.noSuratTugas),
          noSppd: teks(perjalanan.noSppd),
          keterangan: teks(perjalanan.keterangan),
          peserta: perjalanan.peserta.map((p) =>
            tanpaKosong<PesertaCetak>({
              nama: p.nama,
              nip: teks(p.nip),
              pangkatGol: teks(p.pangkatGol),
              jabatan: teks(p.jabatan),
              biaya: p.biaya,
            }),
          ),
        })
      : undefined,
    tagihan:
      tagihan.length > 0
        ? tagihan.map((b) =>
            tanpaKosong<TagihanCetak>({
              jenis: b.jenis,
              idPelanggan: b.idPelanggan,
              tarifDaya: teks(b.tarifDaya),
              periode: b.periode,
              standAwal: b.standAwal ?? undefined,
              standAkhir: b.standAkhir ?? undefined,
              nominalTagihan: b.nominalTagihan,
              biayaAdmin: b.biayaAdmin,
              noRef: teks(b.noRef),
            }),
          )
        : undefined,
  })
}

const TRANSAKSI_KOSONG: BarisTransaksi = {
  id: 0, tanggal: '', jenis: 'belanja', noBukti: null, uraian: '', nominal: 0,
  kodeKegiatan: null, namaKegiatan: null, kodeRekening: null, namaRekening: null,
}

/** The totals of an SPJ as its documents will print them. */
export function totalDataSpj(spj: DataSPJ): TotalSpj {
  return hitungTotalSpj(susunTransaksiSpj(TRANSAKSI_KOSONG, spj, null))
}

// ─── Combined receipt ────────────────────────────────────────────────────────────────

/** BPU041, BPU042, BPU043 → "BPU041 – BPU043"; numbers out of one run are listed. */
export function rentangNoBukti(nomor: readonly string[]): string {
  if (nomor.length === 0) return ''
  if (nomor.length === 1) return nomor[0]!
  const pola = /^([A-Z]+)(\d+)$/
  const awal = pola.exec(nomor[0]!)
  const urut =
    awal !== null &&
    nomor.every((n, i) => {
      const m = pola.exec(n)
      // BigInt: a long run of digits stays exact.
      return m !== null && m[1] === awal[1] && BigInt(m[2]!) === BigInt(awal[2]!) + BigInt(i)
    })
  return urut ? `${nomor[0]} – ${nomor[nomor.length - 1]}` : nomor.join(', ')
}

const URUT_ID = new Intl.Collator('id', { numeric: true })

function urutTanggalBukti<T extends { tanggal: string; noBukti: string | null }>(baris: readonly T[]): T[] {
  return [...baris].sort((a, b) => (a.tanggal < b.tanggal ? -1 : a.tanggal > b.tanggal ? 1 : URUT_ID.compare(a.noBukti ?? '', b.noBukti ?? '')))
}

export interface IsianKuitansiGabungan {
  readonly penerima: string
  readonly jabatan?: string
  readonly untuk: string
  readonly tanggal: string
}

/** Distinct non-empty values in order of first appearance. */
function berbeda(nilai: readonly (string | null | undefined)[]): string[] {
  return [...new Set(nilai.filter((v): v is string => !!v))]
}

export function susunKuitansiGabungan(
  baris: readonly BarisTransaksi[],
  barisPajak: readonly BarisTransaksi[],
  isian: IsianKuitansiGabungan,
): TransaksiSPJ {
  const urut = urutTanggalBukti(baris)
  const berkode = urut.filter((b) => b.kodeKegiatan)
  const kodeSama = berkode.length > 0 && berkode.every((b) => b.kodeKegiatan === berkode[0]!.kodeKegiatan && b.namaKegiatan === berkode[0]!.namaKegiatan)
  const id = new Set(urut.map((b) => b.id))
  const pajak = new Map<string, number>()
  for (const p of barisPajak) {
    if (p.indukId === null || p.indukId === undefined || !id.has(p.indukId)) continue
    const jenis = p.jenisPajak || 'PPh 21'
    pajak.set(jenis, jumlahkan([pajak.get(jenis) ?? 0, p.nominal], (n) => n))
  }
  return tanpaKosong<TransaksiSPJ>({
    tanggal: isian.tanggal,
    noBukti: rentangNoBukti(berbeda(urut.map((b) => b.noBukti))),
    kodeKegiatan: kodeSama ? berkode[0]!.kodeKegiatan! : undefined,
    namaKegiatan: kodeSama ? teks(berkode[0]!.namaKegiatan) : undefined,
    kodeRekening: berbeda(urut.map((b) => b.kodeRekening)).join(', '),
    uraian: isian.untuk,
    jenisPengadaan: 'jasa',
    viaSiplah: false,
    penyedia: { nama: isian.penerima },
    items: urut.map((b) => ({ nama: b.uraian, spesifikasi: b.noBukti ?? '', volume: 1, satuan: 'bukti', hargaSatuan: b.nominal })),
    pajak: [...pajak].map(([jenis, nominal]) => ({ jenis, nominal })),
    hargaTermasukPpn: true,
    nomor: {},
    tanggalDok: { bayar: isian.tanggal },
    penerimaUang: { nama: isian.penerima, nip: '', jabatan: isian.jabatan?.trim() || 'Penerima' },
  })
}

// ─── Honorarium rows ─────────────────────────────────────────────────────────────────

export function adalahHonor(b: Pick<BarisTransaksi, 'jenis' | 'kodeKegiatan' | 'kodeRekening'>): boolean {
  return (
    b.jenis === 'belanja' &&
    normalkanKode(b.kodeKegiatan).split('.')[1] === '12' &&
    !normalkanKode(b.kodeRekening).startsWith('5.1.02.04')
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
  const aktif = buku.baris.filter((b) => !b.dibatalkanPada)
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
          nip: teks(satu?.nip),
          jabatan: teks(satu?.jabatan),
          kelompok: teks(satu?.kelompokHonor?.trim()),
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
    kodeRekening: berbeda(transaksi.map((t) => t.kodeRekening)).join(', '),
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
    const kodeKegiatan = berbeda(r.transaksi.map((t) => kodeTampil(t.kodeKegiatan))).join(', ')
    const untuk = berbeda(r.transaksi.map((t) => t.namaRekening)).join(', ') || berbeda(r.transaksi.map((t) => t.namaKegiatan)).join(', ') || 'Pembayaran Honor'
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
