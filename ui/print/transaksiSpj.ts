// Print records of one SPJ as its templates read it, and of the combined receipt over several
// cash-book rows, which prints through the same templates. Pure functions: the pages pass in
// what they loaded.
import type { BarisArkas } from '../api/transaksi'
import type { Penyedia } from '../api/penyedia'
import type { DataSPJ, KunciTanggalSpj } from '../api/spj'
import { hitungTotalSpj, type TotalSpj } from './blokSpj'
import { jumlahkan } from '../format/angka'
import { nipCetak } from './format'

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

export type KunciTanggalDok = KunciTanggalSpj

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

// ─── One SPJ ─────────────────────────────────────────────────────────────────────────

/** A stored optional text as an optional field: null and empty text are both none. */
export function teksOpsional(v: string | null | undefined): string | undefined {
  return v === null || v === undefined || v === '' ? undefined : v
}

/** An object of the given entries without those whose value is none. */
export function tanpaKosong<T extends object>(o: T): T {
  return Object.fromEntries(Object.entries(o).filter(([, v]) => v !== undefined)) as T
}

export function penyediaCetak(p: Penyedia | null | undefined): PenyediaSPJ {
  if (!p) return { nama: '' }
  return tanpaKosong({
    nama: p.nama,
    pemilik: teksOpsional(p.pemilik),
    jabatanPemilik: teksOpsional(p.jabatanPemilik),
    alamat: teksOpsional(p.alamat),
    telepon: teksOpsional(p.telepon),
    npwp: teksOpsional(p.npwp),
    pkp: p.pkp,
    bank: teksOpsional(p.bank),
    noRekening: teksOpsional(p.noRekening),
  })
}

export function susunTransaksiSpj(t: BarisTransaksi, spj: DataSPJ, penyedia?: Penyedia | null): TransaksiSPJ {
  const orang = (o: { nama: string; nip?: string | null; jabatan?: string | null }): OrangCetak => ({
    nama: o.nama,
    nip: nipCetak(o.nip) ?? '',
    jabatan: o.jabatan ?? '',
  })
  const perjalanan = spj.perjalanan
  const tagihan = spj.tagihan ?? []
  return tanpaKosong<TransaksiSPJ>({
    tanggal: t.tanggal,
    noBukti: t.noBukti ?? '',
    kodeKegiatan: teksOpsional(t.kodeKegiatan),
    namaKegiatan: teksOpsional(t.namaKegiatan),
    kodeRekening: t.kodeRekening ?? '',
    namaRekening: teksOpsional(t.namaRekening),
    uraian: t.uraian,
    jenisPengadaan: spj.jenisPengadaan,
    viaSiplah: spj.viaSiplah,
    metode: teksOpsional(spj.metode),
    penyedia: penyediaCetak(penyedia),
    items: spj.items.map((it) =>
      tanpaKosong<ItemCetak>({
        nama: it.nama,
        spesifikasi: teksOpsional(it.spesifikasi),
        volume: it.volumeX100 / 100,
        satuan: it.satuan,
        hargaSatuan: it.hargaSatuan,
        merk: teksOpsional(it.merk),
        kodeBarang: teksOpsional(it.kodeBarang),
        keterangan: teksOpsional(it.keterangan),
      }),
    ),
    pajak: spj.pajak.map((p) =>
      tanpaKosong<PajakCetak>({
        jenis: p.jenis,
        tarif: p.tarifX100 === null || p.tarifX100 === undefined ? undefined : p.tarifX100 / 100,
        nominal: p.nominal,
        ntpn: teksOpsional(p.ntpn),
        kodeBilling: teksOpsional(p.kodeBilling),
        tanggalSetor: teksOpsional(p.tanggalSetor),
      }),
    ),
    biayaLain: spj.biayaLain.length > 0 ? spj.biayaLain.map((b) => ({ uraian: b.uraian, nominal: b.nominal })) : undefined,
    hargaTermasukPpn: spj.hargaTermasukPpn,
    nomor: tanpaKosong({
      perencanaan: teksOpsional(spj.noPerencanaan),
      pesanan: teksOpsional(spj.noPesanan),
      balasan: teksOpsional(spj.noBalasan),
      bapp: teksOpsional(spj.noBapp),
      faktur: teksOpsional(spj.noFaktur),
      kuitansi: teksOpsional(spj.noKuitansi),
      bkp: teksOpsional(spj.noBkp) ?? teksOpsional(t.noBukti),
      spk: teksOpsional(spj.noSpk),
      hasilPemeriksaan: teksOpsional(spj.noHasilPemeriksaan),
      bast: teksOpsional(spj.noBast),
    }),
    tanggalDok: tanpaKosong({
      perencanaan: teksOpsional(spj.tglPerencanaan),
      pesanan: teksOpsional(spj.tglPesanan),
      balasan: teksOpsional(spj.tglBalasan),
      spk: teksOpsional(spj.tglSpk),
      pemeriksaan: teksOpsional(spj.tglPemeriksaan),
      serahTerima: teksOpsional(spj.tglSerahTerima),
      faktur: teksOpsional(spj.tglFaktur),
      bayar: teksOpsional(spj.tglBayar),
    }),
    lokasiPekerjaan: teksOpsional(spj.lokasiPekerjaan),
    jangkaWaktuHari: spj.jangkaWaktuHari ?? undefined,
    latarBelakang: teksOpsional(spj.latarBelakang),
    catatan: teksOpsional(spj.catatan),
    pemeriksa: spj.pemeriksa.length > 0 ? spj.pemeriksa.map(orang) : undefined,
    penerimaUang: teksOpsional(spj.penerimaNama) ? orang({ nama: spj.penerimaNama!, nip: spj.penerimaNip, jabatan: spj.penerimaJabatan }) : undefined,
    perjalanan: perjalanan
      ? tanpaKosong<PerjalananCetak>({
          maksud: perjalanan.maksud,
          alatAngkut: perjalanan.alatAngkut,
          tempatBerangkat: perjalanan.tempatBerangkat,
          tempatTujuan: perjalanan.tempatTujuan,
          tglBerangkat: perjalanan.tglBerangkat,
          tglKembali: perjalanan.tglKembali,
          noSuratTugas: teksOpsional(perjalanan.noSuratTugas),
          noSppd: teksOpsional(perjalanan.noSppd),
          keterangan: teksOpsional(perjalanan.keterangan),
          peserta: perjalanan.peserta.map((p) =>
            tanpaKosong<PesertaCetak>({
              nama: p.nama,
              nip: nipCetak(p.nip),
              pangkatGol: teksOpsional(p.pangkatGol),
              jabatan: teksOpsional(p.jabatan),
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
              tarifDaya: teksOpsional(b.tarifDaya),
              periode: b.periode,
              standAwal: b.standAwal ?? undefined,
              standAkhir: b.standAkhir ?? undefined,
              nominalTagihan: b.nominalTagihan,
              biayaAdmin: b.biayaAdmin,
              noRef: teksOpsional(b.noRef),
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
export function nilaiBerbeda(nilai: readonly (string | null | undefined)[]): string[] {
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
    noBukti: rentangNoBukti(nilaiBerbeda(urut.map((b) => b.noBukti))),
    kodeKegiatan: kodeSama ? berkode[0]!.kodeKegiatan! : undefined,
    namaKegiatan: kodeSama ? teksOpsional(berkode[0]!.namaKegiatan) : undefined,
    kodeRekening: nilaiBerbeda(urut.map((b) => b.kodeRekening)).join(', '),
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
