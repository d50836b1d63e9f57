// The Lengkapi SPJ form as data: its rows and optional blocks, filling it from a saved SPJ
// or from the ARKAS source lines, the checks the page runs before saving, and the DataSPJ
// it sends. Quantities and rates stay the text the user typed until they are sent.
import type { PajakTerkait, DetailTransaksi } from '../../api/transaksi'
import {
  jenisTagihanDariKegiatan,
  kolomNomor,
  type DataSPJ,
  type JenisDokumen,
  type PelangganTerakhir,
} from '../../api/spj'
import { bacaX100, jumlahHarga, teksX100 } from '../../format/angka'
import { rekeningPerjalanan } from '../../print/kelompokAkun'
import { labelBulanTagihan } from '../../print/template/spjPerjalanan'
import { periksaNip } from '../master/periksa'

export type KunciTgl = 'perencanaan' | 'pesanan' | 'balasan' | 'spk' | 'pemeriksaan' | 'serahTerima' | 'faktur' | 'bayar'
export const KUNCI_TGL: readonly KunciTgl[] = ['perencanaan', 'pesanan', 'balasan', 'spk', 'pemeriksaan', 'serahTerima', 'faktur', 'bayar']
const KOLOM_TGL: Readonly<Record<KunciTgl, keyof DataSPJ>> = {
  perencanaan: 'tglPerencanaan', pesanan: 'tglPesanan', balasan: 'tglBalasan', spk: 'tglSpk',
  pemeriksaan: 'tglPemeriksaan', serahTerima: 'tglSerahTerima', faktur: 'tglFaktur', bayar: 'tglBayar',
}
const JENIS_DOKUMEN = Object.keys(kolomNomor) as JenisDokumen[]

export interface BarisItem {
  nama: string; spesifikasi: string; volume: string; satuan: string; hargaSatuan: number | null
  merk: string; kodeBarang: string; keterangan: string; detail: boolean
}
export interface BarisPajak { jenis: string; tarif: string; nominal: number | null; ntpn: string; kodeBilling: string; tanggalSetor: string; detail: boolean }
export interface BarisBiaya { uraian: string; nominal: number | null }
export interface BarisPemeriksa { nama: string; nip: string; jabatan: string }

export interface FormSpj {
  jenisPengadaan: string
  viaSiplah: boolean
  metode: string
  penyediaId: number | null
  hargaTermasukPpn: boolean
  lokasiPekerjaan: string
  jangkaWaktuHari: number | null
  latarBelakang: string
  catatan: string
  penerimaNama: string
  penerimaNip: string
  penerimaJabatan: string
  tgl: Record<KunciTgl, string>
  no: Record<JenisDokumen, string>
  items: BarisItem[]
  pajak: BarisPajak[]
  biayaLain: BarisBiaya[]
  pemeriksa: BarisPemeriksa[]
}

export interface Pelaksana { nama: string; nip: string; jabatan: string; volume: string; satuan: string; tarif: number | null; pph21: number | null }
export interface BlokKegiatan { aktif: boolean; judul: string; pelaksana: Pelaksana[] }
export interface Peserta { nama: string; nip: string; pangkatGol: string; jabatan: string; biaya: number | null }
export interface BlokPerjalanan {
  aktif: boolean; maksud: string; alatAngkut: string; tempatBerangkat: string; tempatTujuan: string
  tglBerangkat: string; tglKembali: string; noSuratTugas: string; noSppd: string; keterangan: string; peserta: Peserta[]
}
export interface Tagihan {
  jenis: 'listrik' | 'internet'; idPelanggan: string; tarifDaya: string; periode: string; standAwal: string; standAkhir: string
  nominalTagihan: number | null; biayaAdmin: number | null; noRef: string
}
export interface BlokTagihan { aktif: boolean; tagihan: Tagihan[] }

export interface SemuaForm {
  form: FormSpj
  kegiatan: BlokKegiatan
  perjalanan: BlokPerjalanan
  tagihan: BlokTagihan
}

export const itemKosong = (): BarisItem => ({ nama: '', spesifikasi: '', volume: '', satuan: '', hargaSatuan: null, merk: '', kodeBarang: '', keterangan: '', detail: false })
export const pajakKosong = (): BarisPajak => ({ jenis: 'PPN', tarif: '', nominal: null, ntpn: '', kodeBilling: '', tanggalSetor: '', detail: false })
export const pelaksanaKosong = (): Pelaksana => ({ nama: '', nip: '', jabatan: '', volume: '1', satuan: 'OH', tarif: null, pph21: null })
export const pesertaKosong = (): Peserta => ({ nama: '', nip: '', pangkatGol: '', jabatan: '', biaya: null })
/**
 * An employee taken from the master fills the first blank row (no name and no amount, as a
 * card opens with), else a new row: a blank row left behind would refuse the save.
 */
export function isiDariMaster<T extends { nama: string }>(baris: T[], isi: Partial<T>, baru: () => T, jumlah: (x: T) => number | null): void {
  const kosong = baris.find((x) => x.nama.trim() === '' && jumlah(x) === null)
  if (kosong) Object.assign(kosong, isi)
  else baris.push({ ...baru(), ...isi })
}

export const tagihanKosong = (jenis: 'listrik' | 'internet', periode = ''): Tagihan => ({
  jenis, idPelanggan: '', tarifDaya: '', periode, standAwal: '', standAkhir: '', nominalTagihan: null, biayaAdmin: null, noRef: '',
})

export function formKosong(): FormSpj {
  return {
    jenisPengadaan: 'barang', viaSiplah: false, metode: '', penyediaId: null, hargaTermasukPpn: false,
    lokasiPekerjaan: '', jangkaWaktuHari: null, latarBelakang: '', catatan: '',
    penerimaNama: '', penerimaNip: '', penerimaJabatan: '',
    tgl: Object.fromEntries(KUNCI_TGL.map((k) => [k, ''])) as Record<KunciTgl, string>,
    no: Object.fromEntries(JENIS_DOKUMEN.map((k) => [k, ''])) as Record<JenisDokumen, string>,
    items: [], pajak: [], biayaLain: [], pemeriksa: [],
  }
}

export function semuaKosong(): SemuaForm {
  return {
    form: formKosong(),
    kegiatan: { aktif: false, judul: '', pelaksana: [] },
    perjalanan: {
      aktif: false, maksud: '', alatAngkut: 'Kendaraan umum', tempatBerangkat: '', tempatTujuan: '',
      tglBerangkat: '', tglKembali: '', noSuratTugas: '', noSppd: '', keterangan: '', peserta: [],
    },
    tagihan: { aktif: false, tagihan: [] },
  }
}

const t = (v: string | null | undefined) => v ?? ''

/** The main form as a saved SPJ holds it. */
export function formDariSpj(spj: DataSPJ): FormSpj {
  const f = formKosong()
  Object.assign(f, {
    jenisPengadaan: spj.jenisPengadaan, viaSiplah: spj.viaSiplah, metode: t(spj.metode), penyediaId: spj.penyediaId ?? null,
    hargaTermasukPpn: spj.hargaTermasukPpn, lokasiPekerjaan: t(spj.lokasiPekerjaan), jangkaWaktuHari: spj.jangkaWaktuHari ?? null,
    latarBelakang: t(spj.latarBelakang), catatan: t(spj.catatan),
    penerimaNama: t(spj.penerimaNama), penerimaNip: t(spj.penerimaNip), penerimaJabatan: t(spj.penerimaJabatan),
  })
  for (const k of KUNCI_TGL) f.tgl[k] = t(spj[KOLOM_TGL[k]] as string | null | undefined)
  for (const k of JENIS_DOKUMEN) f.no[k] = t(spj[kolomNomor[k]])
  f.items = spj.items.map((it) => ({
    nama: it.nama, spesifikasi: t(it.spesifikasi), volume: teksX100(it.volumeX100), satuan: it.satuan, hargaSatuan: it.hargaSatuan,
    merk: t(it.merk), kodeBarang: t(it.kodeBarang), keterangan: t(it.keterangan), detail: !!(it.merk || it.kodeBarang || it.keterangan),
  }))
  if (f.items.length === 0) f.items = [itemKosong()]
  f.pajak = spj.pajak.map((p) => ({
    jenis: p.jenis, tarif: p.tarifX100 === null || p.tarifX100 === undefined ? '' : teksX100(p.tarifX100), nominal: p.nominal,
    ntpn: t(p.ntpn), kodeBilling: t(p.kodeBilling), tanggalSetor: t(p.tanggalSetor), detail: !!(p.ntpn || p.kodeBilling || p.tanggalSetor),
  }))
  f.biayaLain = spj.biayaLain.map((b) => ({ uraian: b.uraian, nominal: b.nominal }))
  f.pemeriksa = spj.pemeriksa.map((p) => ({ nama: p.nama, nip: t(p.nip), jabatan: t(p.jabatan) }))
  return f
}

/** Items from the ARKAS source lines and taxes from the related tax rows, with the fill note. */
export function formDariArkas(trx: DetailTransaksi, pajakTerkait: readonly PajakTerkait[]): { form: FormSpj; catatan: string } {
  const f = formKosong()
  f.items = trx.barisArkas.map((l) => ({ ...itemKosong(), nama: l.uraian, volume: '1', hargaSatuan: l.nominal }))
  const kolam = pajakTerkait.filter((p) => p.jenis === 'setor_pajak')
  for (const p of pajakTerkait) {
    if (p.jenis !== 'pungut_pajak' || !p.jenisPajak) continue
    const tarif = /(\d+(?:[.,]\d{1,2})?)\s*%/.exec(p.uraian)?.[1]?.replace('.', ',') ?? ''
    const i = kolam.findIndex((s) => s.jenisPajak === p.jenisPajak && s.nominal === p.nominal)
    const setor = i >= 0 ? kolam.splice(i, 1)[0]! : null
    f.pajak.push({ ...pajakKosong(), jenis: p.jenisPajak, tarif, nominal: p.nominal, tanggalSetor: setor?.tanggal ?? '', detail: setor !== null })
  }
  let catatan = `Diisi dari BKU ARKAS: ${f.items.length} barang`
  if (f.pajak.length > 0) catatan += ` dan ${f.pajak.length} pajak`
  catatan += '. Lengkapi volume, satuan, dan harga satuan — jumlah tiap baris harus tetap sama dengan BKU.'
  return { form: f, catatan }
}

// ─── Optional blocks at the start of the page ────────────────────────────────────────

export function perjalananAwal(spj: DataSPJ | null, trx: DetailTransaksi): BlokPerjalanan {
  const b = semuaKosong().perjalanan
  const p = spj?.perjalanan
  if (p) {
    return {
      aktif: true, maksud: p.maksud, alatAngkut: p.alatAngkut, tempatBerangkat: p.tempatBerangkat, tempatTujuan: p.tempatTujuan,
      tglBerangkat: p.tglBerangkat, tglKembali: p.tglKembali, noSuratTugas: t(p.noSuratTugas), noSppd: t(p.noSppd), keterangan: t(p.keterangan),
      peserta: p.peserta.map((x) => ({ nama: x.nama, nip: t(x.nip), pangkatGol: t(x.pangkatGol), jabatan: t(x.jabatan), biaya: x.biaya })),
    }
  }
  if (!spj && rekeningPerjalanan(trx.kodeRekening)) {
    return { ...b, aktif: true, maksud: trx.uraian, tglBerangkat: trx.tanggal, tglKembali: trx.tanggal, peserta: [pesertaKosong()] }
  }
  return b
}

export function tagihanTersimpan(spj: DataSPJ): Tagihan[] {
  return (spj.tagihan ?? []).map((b) => ({
    jenis: b.jenis === 'internet' ? 'internet' : 'listrik', idPelanggan: b.idPelanggan, tarifDaya: t(b.tarifDaya), periode: b.periode,
    standAwal: b.standAwal === null || b.standAwal === undefined ? '' : String(b.standAwal),
    standAkhir: b.standAkhir === null || b.standAkhir === undefined ? '' : String(b.standAkhir),
    nominalTagihan: b.nominalTagihan, biayaAdmin: b.biayaAdmin, noRef: t(b.noRef),
  }))
}

/**
 * A new bill of a kind: the customer of the last bill of that kind in the list, else the
 * latest stored one, with its end reading as the new start reading.
 */
export async function tagihanBaru(
  daftar: readonly Tagihan[],
  jenis: 'listrik' | 'internet',
  periode: string,
  terakhir: (jenis: 'listrik' | 'internet') => Promise<PelangganTerakhir | null>,
): Promise<Tagihan> {
  const b = tagihanKosong(jenis, periode)
  const sebelum = [...daftar].reverse().find((x) => x.jenis === jenis && x.idPelanggan.trim() !== '')
  if (sebelum) return { ...b, idPelanggan: sebelum.idPelanggan, tarifDaya: sebelum.tarifDaya, standAwal: sebelum.standAkhir }
  try {
    const p = await terakhir(jenis)
    if (p) return { ...b, idPelanggan: p.idPelanggan, tarifDaya: p.tarifDaya ?? '', standAwal: p.standAkhir === null ? '' : String(p.standAkhir) }
  } catch {
    /* a new bill without a prefill is still a bill */
  }
  return b
}

export const jenisTagihanTransaksi = (trx: Pick<DetailTransaksi, 'kodeKegiatan'>) => jenisTagihanDariKegiatan(trx.kodeKegiatan)
export const bulanTransaksi = (trx: Pick<DetailTransaksi, 'tanggal'>) => trx.tanggal.slice(0, 7)

export function kegiatanAwal(spj: DataSPJ | null): BlokKegiatan {
  const k = spj?.kegiatan
  if (!k) return { aktif: false, judul: '', pelaksana: [] }
  return {
    aktif: true,
    judul: k.judul,
    pelaksana: k.pelaksana.map((p) => ({
      nama: p.nama, nip: t(p.nip), jabatan: t(p.jabatan), volume: teksX100(p.volumeX100), satuan: p.satuan, tarif: p.tarif, pph21: p.pph21 === 0 ? null : p.pph21,
    })),
  }
}

// ─── Amounts ─────────────────────────────────────────────────────────────────────────

export function jumlahBaris(volume: string, harga: number | null): number | null {
  const v = bacaX100(volume)
  return v === undefined || harga === null ? null : jumlahHarga(v / 100, harga)
}

const dihitung = (p: Pelaksana) => p.nama.trim() !== '' || p.tarif !== null
const dihitungPeserta = (p: Peserta) => p.nama.trim() !== '' || p.biaya !== null
const dihitungTagihan = (b: Tagihan) => b.idPelanggan.trim() !== '' || b.nominalTagihan !== null
const jumlah = (xs: readonly (number | null)[]) => xs.reduce<number>((s, x) => s + (x ?? 0), 0)

export const totalKegiatan = (k: BlokKegiatan) => jumlah(k.pelaksana.map((p) => jumlahBaris(p.volume, p.tarif)))
export const pph21Pelaksana = (k: BlokKegiatan) => jumlah(k.pelaksana.map((p) => p.pph21))
export const pph21Pajak = (f: FormSpj) => jumlah(f.pajak.filter((p) => p.jenis === 'PPh 21').map((p) => p.nominal))
export const totalPerjalanan = (p: BlokPerjalanan) => jumlah(p.peserta.map((x) => x.biaya))
export const totalTagihan = (b: BlokTagihan) => jumlah(b.tagihan.flatMap((x) => [x.nominalTagihan, x.biayaAdmin]))

const hanyaAngka = (s: string) => /^\d+$/.test(s.trim())
export function pemakaian(b: Tagihan): number | null {
  if (!hanyaAngka(b.standAwal) || !hanyaAngka(b.standAkhir)) return null
  const d = Number(b.standAkhir.trim()) - Number(b.standAwal.trim())
  return d >= 0 ? d : null
}

// ─── Block actions ───────────────────────────────────────────────────────────────────

/** Replaces the PPh 21 tax rows by one row of the executors' PPh 21, keeping its deposit data. */
export function samakanPajak(f: FormSpj, k: BlokKegiatan): void {
  const lama = f.pajak.find((p) => p.jenis === 'PPh 21')
  f.pajak = f.pajak.filter((p) => p.jenis !== 'PPh 21')
  const n = pph21Pelaksana(k)
  if (n > 0) f.pajak.push({ ...(lama ?? pajakKosong()), jenis: 'PPh 21', nominal: n })
}

export function salinPerjalanan(p: BlokPerjalanan): BarisItem[] {
  const baris = p.peserta
    .filter((x) => x.nama.trim() !== '')
    .map((x) => ({ ...itemKosong(), nama: `Biaya perjalanan dinas — ${x.nama.trim()}`, volume: '1', satuan: 'orang', hargaSatuan: x.biaya ?? 0 }))
  return baris.length > 0 ? baris : [itemKosong()]
}

/** The bills with an amount as item rows priced bill + fee; none when no bill has an amount. */
export function salinTagihan(b: BlokTagihan): BarisItem[] | null {
  const ada = b.tagihan.filter((x) => x.nominalTagihan !== null && x.nominalTagihan !== 0)
  if (ada.length === 0) return null
  return ada.map((x) => ({
    ...itemKosong(),
    nama: `Tagihan ${x.jenis} ${x.periode ? labelBulanTagihan(x.periode) : ''} — ${x.jenis === 'listrik' ? 'IDPEL' : 'No.'} ${x.idPelanggan.trim()}`.replace(/\s+/g, ' '),
    volume: '1',
    satuan: 'bulan',
    hargaSatuan: (x.nominalTagihan ?? 0) + (x.biayaAdmin ?? 0),
  }))
}

// ─── Checks ──────────────────────────────────────────────────────────────────────────

export type Galat = Record<string, string>
export const PESAN_PERIKSA = 'Ada isian yang belum benar — periksa tanda merah di atas.'

const isi = (s: string) => s.trim() !== ''

export function periksa(s: SemuaForm): Galat {
  const g: Galat = {}
  const { form: f, kegiatan: k, perjalanan: p, tagihan: tg } = s
  if (!k.aktif) {
    f.items.forEach((it, i) => {
      if (!isi(it.nama) && !isi(it.volume) && it.hargaSatuan === null) return
      if (!isi(it.nama)) g[`item.${i}.nama`] = 'Nama wajib diisi'
      if (bacaX100(it.volume) === undefined) g[`item.${i}.volume`] = 'Angka, maks. 2 desimal (mis. 2,5)'
      if (!isi(it.satuan)) g[`item.${i}.satuan`] = 'Wajib (mis. Rim)'
      if (it.hargaSatuan === null) g[`item.${i}.harga`] = 'Wajib diisi'
    })
  }
  if (!f.viaSiplah) {
    f.pajak.forEach((x, i) => {
      if (x.nominal === null || x.nominal <= 0) g[`pajak.${i}.nominal`] = 'Nominal harus lebih dari 0'
      if (isi(x.tarif) && bacaX100(x.tarif) === undefined) g[`pajak.${i}.tarif`] = 'Tarif tidak sah'
    })
  }
  f.biayaLain.forEach((b, i) => {
    if (!isi(b.uraian)) g[`biaya.${i}.uraian`] = 'Uraian wajib diisi'
    if (b.nominal === null || b.nominal <= 0) g[`biaya.${i}.nominal`] = 'Harus lebih dari 0'
  })
  f.pemeriksa.forEach((x, i) => {
    if ((isi(x.nip) || isi(x.jabatan)) && !isi(x.nama)) g[`pemeriksa.${i}.nama`] = 'Nama wajib diisi'
  })
  if (k.aktif) {
    if (!isi(k.judul)) g['kegiatan.judul'] = 'Wajib diisi'
    const hitung = k.pelaksana.filter(dihitung)
    if (hitung.length === 0) g['kegiatan.pelaksana'] = 'Isi minimal satu pelaksana'
    k.pelaksana.forEach((x, i) => {
      if (!dihitung(x)) return
      const m: string[] = []
      if (!isi(x.nama)) m.push('nama wajib diisi')
      const v = bacaX100(x.volume)
      if (v === undefined || v === 0) m.push('volume harus angka lebih dari 0')
      if (!isi(x.satuan)) m.push('satuan wajib diisi')
      if (x.tarif === null) m.push('tarif wajib diisi')
      const nip = periksaNip(x.nip)
      if (nip) m.push(nip)
      if (m.length > 0) g[`kegiatan.${i}`] = `Baris ${i + 1}: ${m.join(', ')}`
    })
  } else {
    if (p.aktif) {
      for (const kunci of ['maksud', 'tempatBerangkat', 'tempatTujuan', 'tglBerangkat'] as const) if (!isi(p[kunci])) g[`perjalanan.${kunci}`] = 'Wajib diisi'
      if (!isi(p.tglKembali)) g['perjalanan.tglKembali'] = 'Wajib diisi'
      else if (isi(p.tglBerangkat) && p.tglKembali < p.tglBerangkat) g['perjalanan.tglKembali'] = 'Sebelum tanggal berangkat'
      if (!p.peserta.some(dihitungPeserta)) g['perjalanan.peserta'] = 'Isi minimal satu pegawai'
      p.peserta.forEach((x, i) => {
        if ((x.biaya !== null || isi(x.nip)) && !isi(x.nama)) g[`perjalanan.${i}.nama`] = 'Nama wajib diisi'
      })
    }
    if (tg.aktif) {
      if (!tg.tagihan.some(dihitungTagihan)) g['tagihan.daftar'] = 'Isi minimal satu tagihan'
      tg.tagihan.forEach((b, i) => {
        if (!dihitungTagihan(b)) return
        const m: string[] = []
        if (!isi(b.idPelanggan)) m.push('ID pelanggan wajib diisi')
        if (!/^\d{4}-(0[1-9]|1[0-2])$/.test(b.periode)) m.push('bulan tagihan wajib diisi')
        if (b.nominalTagihan === null || b.nominalTagihan <= 0) m.push('tagihan harus lebih dari 0')
        if (isi(b.standAwal) && !hanyaAngka(b.standAwal)) m.push('stand awal hanya angka')
        if (isi(b.standAkhir) && !hanyaAngka(b.standAkhir)) m.push('stand akhir hanya angka')
        if (hanyaAngka(b.standAwal) && hanyaAngka(b.standAkhir) && Number(b.standAkhir) < Number(b.standAwal)) m.push('stand akhir lebih kecil dari stand awal')
        if (m.length > 0) g[`tagihan.${i}`] = m.join(', ')
      })
    }
  }
  return g
}

// ─── Payload ─────────────────────────────────────────────────────────────────────────

const n = (s: string): string | null => (s.trim() === '' ? null : s.trim())
const bukanBarang = (jenis: string) => jenis !== 'barang'

export function payload(transaksiId: number, s: SemuaForm): DataSPJ {
  const { form: f, kegiatan: k, perjalanan: p, tagihan: tg } = s
  const pelaksana = k.pelaksana.filter(dihitung)
  const data: DataSPJ = {
    transaksiId,
    jenisPengadaan: f.jenisPengadaan,
    viaSiplah: f.viaSiplah,
    metode: n(f.metode),
    penyediaId: f.penyediaId,
    hargaTermasukPpn: f.viaSiplah || k.aktif || f.hargaTermasukPpn,
    lokasiPekerjaan: bukanBarang(f.jenisPengadaan) ? n(f.lokasiPekerjaan) : null,
    jangkaWaktuHari: bukanBarang(f.jenisPengadaan) && f.jangkaWaktuHari !== null && Number.isFinite(f.jangkaWaktuHari) ? f.jangkaWaktuHari : null,
    latarBelakang: n(f.latarBelakang),
    catatan: n(f.catatan),
    penerimaNama: n(f.penerimaNama),
    penerimaNip: n(f.penerimaNip),
    penerimaJabatan: n(f.penerimaJabatan),
    items: k.aktif
      ? pelaksana.map((x) => ({
          nama: `${k.judul.trim()} — ${x.nama.trim()}`, spesifikasi: n(x.jabatan), volumeX100: bacaX100(x.volume) ?? 0, satuan: x.satuan.trim(),
          hargaSatuan: x.tarif ?? 0, merk: null, kodeBarang: null, keterangan: null,
        }))
      : f.items
          .filter((it) => isi(it.nama) || isi(it.volume) || it.hargaSatuan !== null)
          .map((it) => ({
            nama: it.nama.trim(), spesifikasi: n(it.spesifikasi), volumeX100: bacaX100(it.volume) ?? 0, satuan: it.satuan.trim(),
            hargaSatuan: it.hargaSatuan ?? 0, merk: n(it.merk), kodeBarang: n(it.kodeBarang), keterangan: n(it.keterangan),
          })),
    pajak: f.viaSiplah
      ? []
      : f.pajak.map((x) => ({
          jenis: x.jenis, tarifX100: isi(x.tarif) ? (bacaX100(x.tarif) ?? null) : null, nominal: x.nominal ?? 0,
          ntpn: n(x.ntpn), kodeBilling: n(x.kodeBilling), tanggalSetor: n(x.tanggalSetor),
        })),
    biayaLain: f.biayaLain.map((b) => ({ uraian: b.uraian.trim(), nominal: b.nominal ?? 0 })),
    pemeriksa: f.pemeriksa
      .filter((x) => isi(x.nama) || isi(x.nip) || isi(x.jabatan))
      .map((x) => ({ nama: x.nama.trim(), nip: n(x.nip), jabatan: n(x.jabatan) })),
    perjalanan:
      !k.aktif && p.aktif
        ? {
            maksud: p.maksud.trim(), alatAngkut: p.alatAngkut.trim(), tempatBerangkat: p.tempatBerangkat.trim(), tempatTujuan: p.tempatTujuan.trim(),
            tglBerangkat: p.tglBerangkat, tglKembali: p.tglKembali, noSuratTugas: n(p.noSuratTugas), noSppd: n(p.noSppd), keterangan: n(p.keterangan),
            peserta: p.peserta.filter(dihitungPeserta).map((x) => ({ nama: x.nama.trim(), nip: n(x.nip), pangkatGol: n(x.pangkatGol), jabatan: n(x.jabatan), biaya: x.biaya ?? 0 })),
          }
        : null,
    tagihan:
      !k.aktif && tg.aktif
        ? tg.tagihan.filter(dihitungTagihan).map((b) => ({
            jenis: b.jenis, idPelanggan: b.idPelanggan.trim(), tarifDaya: n(b.tarifDaya), periode: b.periode,
            standAwal: hanyaAngka(b.standAwal) ? Number(b.standAwal.trim()) : null, standAkhir: hanyaAngka(b.standAkhir) ? Number(b.standAkhir.trim()) : null,
            nominalTagihan: b.nominalTagihan ?? 0, biayaAdmin: b.biayaAdmin ?? 0, noRef: n(b.noRef),
          }))
        : [],
    kegiatan: k.aktif
      ? {
          judul: k.judul.trim(),
          pelaksana: pelaksana.map((x) => ({
            nama: x.nama.trim(), nip: n(x.nip), jabatan: n(x.jabatan), volumeX100: bacaX100(x.volume) ?? 0, satuan: x.satuan.trim(), tarif: x.tarif ?? 0, pph21: x.pph21 ?? 0,
          })),
        }
      : null,
  }
  for (const kk of KUNCI_TGL) (data as unknown as Record<string, unknown>)[KOLOM_TGL[kk]] = n(f.tgl[kk])
  for (const j of JENIS_DOKUMEN) data[kolomNomor[j]] = n(f.no[j])
  return data
}
