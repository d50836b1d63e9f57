// The honorarium documents of an SPJ with an activity block: the executors entered on the
// Lengkapi SPJ page become one receipt and one list of recipients per SPJ, and are checked
// against the cash-book amount and the SPJ's PPh 21 lines.
import { kodeTampil } from '../api/kode'
import type { DataSPJ, KegiatanSPJ, PelaksanaKegiatan } from '../api/spj'
import { jumlahHarga, jumlahkan } from '../format/angka'
import { tahapDariTanggal, type DaftarHonor, type KuitansiHonor } from './honor'
import { nipCetak } from './format'
import type { BarisTransaksi } from './transaksiSpj'

export const dokumenKegiatan = ['spj.kuitansi-honor', 'spj.daftar-honor'] as const

export interface PasanganKegiatan {
  readonly transaksi: BarisTransaksi
  readonly spj: DataSPJ
}

export function adaKegiatan(spj: DataSPJ | null | undefined): spj is DataSPJ & { kegiatan: KegiatanSPJ } {
  return !!spj?.kegiatan
}

export function kunciPenerimaKegiatan(p: PasanganKegiatan): string {
  return `kegiatan-${p.transaksi.id}`
}

function pelaksana(p: PasanganKegiatan): readonly PelaksanaKegiatan[] {
  return p.spj.kegiatan?.pelaksana ?? []
}

const jumlahPelaksana = (x: PelaksanaKegiatan) => jumlahHarga(x.volumeX100 / 100, x.tarif)

function tanggalDokumenKegiatan(p: PasanganKegiatan): string {
  return p.spj.tglBayar || p.transaksi.tanggal
}

function judul(p: PasanganKegiatan): string {
  return p.spj.kegiatan?.judul ?? ''
}

export function penerimaBawaanKegiatan(p: PasanganKegiatan): string {
  return p.spj.penerimaNama?.trim() || pelaksana(p)[0]?.nama || ''
}

export function susunKuitansiKegiatan(pasangan: readonly PasanganKegiatan[], namaDiketik: ReadonlyMap<string, string> = new Map()): KuitansiHonor[] {
  return pasangan.map((p) => {
    const t = p.transaksi
    const kode = kodeTampil(t.kodeKegiatan)
    return {
      noBukti: t.noBukti ?? '',
      ...(kode ? { kodeKegiatan: kode } : {}),
      kodeRekening: t.kodeRekening ?? '',
      tanggal: tanggalDokumenKegiatan(p),
      untukPembayaran: t.namaRekening || t.namaKegiatan || t.uraian,
      rincian: `Bayar ${judul(p)}`,
      penerima: namaDiketik.get(kunciPenerimaKegiatan(p))?.trim() || penerimaBawaanKegiatan(p),
      total: jumlahkan(pelaksana(p), jumlahPelaksana),
      pph21: jumlahkan(pelaksana(p), (x) => x.pph21),
    }
  })
}

export function susunDaftarKegiatan(pasangan: readonly PasanganKegiatan[]): DaftarHonor[] {
  return pasangan.map((p) => {
    const t = p.transaksi
    const tanggal = tanggalDokumenKegiatan(p)
    return {
      judul: judul(p),
      tahap: tahapDariTanggal(tanggal),
      kodeKegiatan: kodeTampil(t.kodeKegiatan),
      kodeRekening: t.kodeRekening ?? '',
      ...(t.noBukti ? { noBukti: t.noBukti } : {}),
      tanggal,
      baris: pelaksana(p).map((x) => ({
        nama: x.nama,
        ...(nipCetak(x.nip) ? { nip: nipCetak(x.nip) } : {}),
        ...(x.jabatan ? { jabatan: x.jabatan } : {}),
        volume: x.volumeX100 / 100,
        satuan: x.satuan,
        tarif: x.tarif,
        pph21: x.pph21,
      })),
    }
  })
}

export function periksaKegiatan(pasangan: readonly PasanganKegiatan[]): string[] {
  const catatan: string[] = []
  for (const p of pasangan) {
    const label = p.transaksi.noBukti || p.transaksi.tanggal
    if (jumlahkan(pelaksana(p), jumlahPelaksana) !== p.transaksi.nominal) {
      catatan.push(`${label}: total pelaksana belum sama dengan nominal BKU. Periksa di Lengkapi SPJ.`)
    }
    const pphPajak = jumlahkan(p.spj.pajak.filter((x) => x.jenis === 'PPh 21'), (x) => x.nominal)
    if (jumlahkan(pelaksana(p), (x) => x.pph21) !== pphPajak) {
      catatan.push(`${label}: PPh 21 di daftar pelaksana berbeda dengan PPh 21 di bagian pajak. Periksa di Lengkapi SPJ.`)
    }
  }
  return catatan
}

export interface EntriDokumenKegiatan {
  readonly id: (typeof dokumenKegiatan)[number]
  readonly data: KuitansiHonor | DaftarHonor
}

export function dokumenKegiatanTerpilih(
  pasangan: readonly PasanganKegiatan[],
  dipilih: ReadonlySet<string>,
  namaDiketik: ReadonlyMap<string, string> = new Map(),
): EntriDokumenKegiatan[] {
  const hasil: EntriDokumenKegiatan[] = []
  if (dipilih.has('spj.kuitansi-honor')) for (const d of susunKuitansiKegiatan(pasangan, namaDiketik)) hasil.push({ id: 'spj.kuitansi-honor', data: d })
  if (dipilih.has('spj.daftar-honor')) for (const d of susunDaftarKegiatan(pasangan)) hasil.push({ id: 'spj.daftar-honor', data: d })
  return hasil
}
