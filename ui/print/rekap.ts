// Spending recaps of a cash book by account group: the summary of a book, the recap per
// account, the monthly totals and the asset list from the items of capital spending.
// Spending without an account code cannot be grouped, so every recap refuses it by name.
import type { BarisBuku, BukuKas } from '../api/transaksi'
import { jumlahHarga, jumlahkan, teksRp } from '../format/angka'
import { tanggalAngka } from '../format/tanggal'
import { adalahPenerimaan, kelompokRekening, type KelompokRekening } from './kelompokAkun'
import { barisAktif, galatBaris, type Periode } from './periode'

// Reports that took the group rule from here keep their import.
export { kelompokRekening, type KelompokRekening }

/** The active spending rows; every one of them must carry an account code. */
export function belanjaBerkode(buku: BukuKas): BarisBuku[] {
  const belanja = barisAktif(buku).filter((b) => b.jenis === 'belanja')
  const tanpaKode = belanja.filter((b) => !b.kodeRekening)
  if (tanpaKode.length > 0) {
    throw galatBaris(
      `Kode rekening belum diisi pada ${tanpaKode.length} transaksi belanja berikut (buka halaman Transaksi → Ubah)`,
      tanpaKode,
    )
  }
  return belanja
}

export interface RingkasanBuku {
  readonly saldoAwal: number
  readonly penerimaan: number
  readonly belanjaPegawai: number
  readonly belanjaBarangJasa: number
  readonly belanjaModal: number
  readonly saldoAkhir: number
}

const jumlahNominal = (rows: readonly BarisBuku[]) => jumlahkan(rows, (b) => b.nominal)

/** Receipts and spending per group; taxes and refunds count in neither. */
export function ringkasBuku(buku: BukuKas): RingkasanBuku {
  const belanja = belanjaBerkode(buku)
  const per = (k: KelompokRekening) => jumlahNominal(belanja.filter((b) => kelompokRekening(b.kodeRekening!) === k))
  return {
    saldoAwal: buku.saldoAwalTunai + buku.saldoAwalBank,
    penerimaan: jumlahNominal(barisAktif(buku).filter(adalahPenerimaan)),
    belanjaPegawai: per('pegawai'),
    belanjaBarangJasa: per('barangJasa'),
    belanjaModal: per('modal'),
    saldoAkhir: buku.saldoAkhirTunai + buku.saldoAkhirBank,
  }
}

export interface BarisRekapRekening {
  readonly kodeRekening: string
  readonly uraian: string
  readonly nilai: { jumlah: number }
}

const URUT_KODE = new Intl.Collator('id-ID')

/** One recap row per exact account code, named after the first row of that account. */
export function rekapPerRekening(rows: readonly BarisBuku[]): BarisRekapRekening[] {
  const per = new Map<string, { kodeRekening: string; uraian: string; nilai: { jumlah: number } }>()
  for (const b of rows) {
    const kode = b.kodeRekening ?? ''
    let r = per.get(kode)
    if (!r) {
      r = { kodeRekening: kode, uraian: b.namaRekening || b.uraian, nilai: { jumlah: 0 } }
      per.set(kode, r)
    }
    r.nilai.jumlah += b.nominal
  }
  return [...per.values()].sort((a, b) => URUT_KODE.compare(a.kodeRekening, b.kodeRekening))
}

export interface DataRekapBelanja {
  readonly periode: Periode
  readonly barangJasa: BarisRekapRekening[]
  readonly modal: BarisRekapRekening[]
  readonly pegawai?: BarisRekapRekening[]
}

export function rekapBelanja(buku: BukuKas, periode: Periode): DataRekapBelanja {
  const belanja = belanjaBerkode(buku)
  const dari = (k: KelompokRekening) => rekapPerRekening(belanja.filter((b) => kelompokRekening(b.kodeRekening!) === k))
  const pegawai = dari('pegawai')
  return {
    periode,
    barangJasa: dari('barangJasa'),
    modal: dari('modal'),
    ...(pegawai.length > 0 ? { pegawai } : {}),
  }
}

export interface BulanRekap {
  penerimaan: number
  pegawai: number
  barangJasa: number
  modal: number
}

export interface DataForm1C {
  readonly periode: Periode
  readonly saldoAwal: number
  readonly bulan: BulanRekap[]
}

export function rekapBulanan(buku: BukuKas, periode: Periode): DataForm1C {
  const belanja = belanjaBerkode(buku)
  const bulan: BulanRekap[] = Array.from({ length: 12 }, () => ({ penerimaan: 0, pegawai: 0, barangJasa: 0, modal: 0 }))
  const bulanDari = (b: BarisBuku) => bulan[Number(b.tanggal.slice(5, 7)) - 1]
  for (const b of barisAktif(buku).filter(adalahPenerimaan)) {
    const isi = bulanDari(b)
    if (isi) isi.penerimaan += b.nominal
  }
  for (const b of belanja) {
    const isi = bulanDari(b)
    if (isi) isi[kelompokRekening(b.kodeRekening!)] += b.nominal
  }
  return { periode, saldoAwal: buku.saldoAwalTunai + buku.saldoAwalBank, bulan }
}

/** Active spending rows in the capital group (rows without a code are not capital). */
export function belanjaModal(buku: BukuKas): BarisBuku[] {
  return barisAktif(buku).filter((b) => b.jenis === 'belanja' && !!b.kodeRekening && kelompokRekening(b.kodeRekening) === 'modal')
}

/** The SPJ item fields the asset list reads. */
export interface ItemAset {
  readonly kodeBarang?: string | null
  readonly nama: string
  readonly merk?: string | null
  readonly spesifikasi?: string | null
  readonly volumeX100: number
  readonly satuan: string
  readonly hargaSatuan: number
  readonly keterangan?: string | null
}

export interface BarisAset {
  readonly kodeBarang?: string
  readonly nama: string
  readonly merk?: string
  readonly ukuran?: string
  readonly tahunPerolehan: number
  readonly noBukti?: string
  readonly tanggal: string
  readonly jumlah: number
  readonly satuan: string
  readonly hargaSatuan: number
  /** The line amount as the SPJ itself totals it, in whole rupiah; lists print and sum this. */
  readonly jumlahHarga: number
  readonly kodeRekening: string
  readonly keterangan?: string
}

export interface DataAset {
  readonly periode: Periode
  readonly aset: BarisAset[]
}

/**
 * The assets bought in a book, one row per SPJ item of each capital purchase. Item totals
 * that differ from the book amount (tax or other costs not spread over the goods) are noted,
 * not corrected.
 */
export function dataAset(
  buku: BukuKas,
  periode: Periode,
  spjPerTransaksi: ReadonlyMap<number, { readonly items: readonly ItemAset[] }>,
): { data: DataAset; catatan: string[] } {
  const modal = belanjaModal(buku)
  const kurang = modal.filter((b) => (spjPerTransaksi.get(b.id)?.items.length ?? 0) === 0)
  if (kurang.length > 0) {
    throw galatBaris(
      `Rincian barang SPJ belum dilengkapi untuk ${kurang.length} belanja modal berikut (buka Transaksi → Lengkapi SPJ)`,
      kurang,
    )
  }
  const aset: BarisAset[] = []
  const catatan: string[] = []
  for (const b of modal) {
    let total = 0
    for (const it of spjPerTransaksi.get(b.id)!.items) {
      const jumlah = it.volumeX100 / 100
      const opsional = {
        ...(it.kodeBarang ? { kodeBarang: it.kodeBarang } : {}),
        ...(it.merk ? { merk: it.merk } : {}),
        ...(it.spesifikasi ? { ukuran: it.spesifikasi } : {}),
        ...(b.noBukti ? { noBukti: b.noBukti } : {}),
        ...(it.keterangan ? { keterangan: it.keterangan } : {}),
      }
      aset.push({
        ...opsional,
        nama: it.nama,
        tahunPerolehan: Number(b.tanggal.slice(0, 4)),
        tanggal: b.tanggal,
        jumlah,
        satuan: it.satuan,
        hargaSatuan: it.hargaSatuan,
        jumlahHarga: jumlahHarga(jumlah, it.hargaSatuan),
        kodeRekening: b.kodeRekening!,
      })
      total += jumlahHarga(jumlah, it.hargaSatuan)
    }
    if (total !== b.nominal) {
      catatan.push(
        `${b.noBukti || tanggalAngka(b.tanggal)}: jumlah rincian barang ${teksRp(total)}, nominal BKU ${teksRp(b.nominal)} (selisih PPN/biaya lain tidak dibagi ke barang).`,
      )
    }
  }
  return { data: { periode, aset }, catatan }
}
