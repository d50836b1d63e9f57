// The BKU import page's logic, apart from its components: the page state, what is derived
// from it, the one record the four import commands receive, and the steps of choosing,
// previewing, saving and cancelling. Every dependency arrives through `AlatImpor`, so the
// steps run the same against the real back end and against a test's fakes.
//
//   file ─▶ name ends in .pdf? ─▶ bytes ─▶ sidikFile ─▶ bacaBkuArkas ─▶ pratinjau_impor
//   ─▶ (no error line) "Simpan {n} Transaksi" ─▶ simpan_impor ─▶ history again
// A new file, "Batal" and a successful save clear the import; another fund or the
// opening-balance checkbox ask the preview again.
import { markRaw, reactive } from 'vue'
import {
  batalkanImpor,
  daftarImpor,
  daftarSumberDana,
  jenisTransaksi,
  pratinjauImpor,
  simpanImpor,
  type ArahTransaksi,
  type DataImpor,
  type ImporBatch,
  type PratinjauImpor,
  type SumberDana,
} from '../../api/transaksi'
import type { HasilBacaBku, UsulanTransaksi } from '../../impor/bku'
import { namaBulan } from '../../format/tanggal'
import { teksGalat } from '../../komponen/toast'

export const PESAN_BUKAN_PDF = 'Pilih file PDF hasil unduhan BKU dari ARKAS.'
export const PESAN_COCOK_FILE = 'Saldo setiap baris, baris Jumlah, dan penutupan kas di file cocok.'
export const PESAN_COCOK_DB = 'Cocok dengan data di Lumbira (sekolah, urutan bulan, saldo awal).'
export const PESAN_BATAL_SUKSES = 'Import dibatalkan. Transaksinya tidak lagi dihitung, data tetap tersimpan di riwayat.'

/** The reader module, loaded with pdf.js on the first file only. */
export interface PembacaBku {
  bacaBkuArkas(bytes: Uint8Array): Promise<HasilBacaBku>
  sidikFile(bytes: Uint8Array): Promise<string>
  pesanGalatBaca(e: unknown, dokumen: 'BKU'): string
}

/** The chosen file as the page needs it: a name and its bytes on demand. */
export interface FilePilihan {
  readonly name: string
  arrayBuffer(): Promise<ArrayBuffer>
}

export interface AlatImpor {
  daftarSumberDana(tahun: number): Promise<SumberDana[]>
  daftarImpor(sumberDanaId: number): Promise<ImporBatch[]>
  pratinjauImpor(data: DataImpor): Promise<PratinjauImpor>
  simpanImpor(data: DataImpor): Promise<number>
  batalkanImpor(id: number, alasan: string): Promise<null>
  muatPembaca(): Promise<PembacaBku>
  sukses(teks: string): void
  gagal(teks: string): void
}

export const alatBawaan: Omit<AlatImpor, 'sukses' | 'gagal'> = {
  daftarSumberDana,
  daftarImpor,
  pratinjauImpor,
  simpanImpor,
  batalkanImpor,
  muatPembaca: async () => {
    const [bku, baca] = await Promise.all([import('../../impor/bku'), import('../../impor/baca')])
    return { bacaBkuArkas: (b) => bku.bacaBkuArkas(b), sidikFile: baca.sidikFile, pesanGalatBaca: baca.pesanGalatBaca }
  },
}

export interface DialogBatal {
  batch: ImporBatch | null
  alasan: string
  sibuk: boolean
  galat: string
}

export interface KeadaanImpor {
  dimuat: boolean
  galatMuat: string
  tahun: number
  daftarDana: SumberDana[]
  danaTerpilih: number | null
  riwayat: ImporBatch[]
  membaca: boolean
  galat: string
  file: { nama: string; sidik: string } | null
  hasil: HasilBacaBku | null
  pratinjau: PratinjauImpor | null
  isiSaldoAwal: boolean
  menyimpan: boolean
  dialog: DialogBatal
}

// ─── Derived values ──────────────────────────────────────────────────────────────────

export function batchAktif(riwayat: readonly ImporBatch[]): ImporBatch[] {
  return riwayat.filter((b) => b.dibatalkanPada === null)
}

/** The month the back end will accept next: after the highest active one, else January. */
export function bulanBerikut(riwayat: readonly ImporBatch[]): number {
  return batchAktif(riwayat).reduce((m, b) => Math.max(m, b.bulan), 0) + 1
}

/** Only the latest active month can be cancelled; months go back one by one. */
export function batchBisaDibatalkan(riwayat: readonly ImporBatch[]): ImporBatch | null {
  let hasil: ImporBatch | null = null
  for (const b of batchAktif(riwayat)) if (!hasil || b.bulan > hasil.bulan) hasil = b
  return hasil
}

export function barisGalat(hasil: HasilBacaBku | null, pratinjau: PratinjauImpor | null): string[] {
  return [...(hasil?.catatan ?? []).filter((c) => c.tingkat === 'galat').map((c) => c.pesan), ...(pratinjau?.galat ?? [])]
}

export function barisPeringatan(hasil: HasilBacaBku | null, pratinjau: PratinjauImpor | null): string[] {
  return [...(hasil?.catatan ?? []).filter((c) => c.tingkat === 'peringatan').map((c) => c.pesan), ...(pratinjau?.peringatan ?? [])]
}

export function bolehSimpan(k: Pick<KeadaanImpor, 'hasil' | 'pratinjau'>): boolean {
  return k.hasil !== null && k.pratinjau !== null && barisGalat(k.hasil, k.pratinjau).length === 0
}

/**
 * The record both preview and save receive. The balances are the ones printed in the
 * file, the closing block included, so the back end checks its own closing against what
 * ARKAS printed rather than against the reader's sum.
 */
export function susunDataImpor(k: Pick<KeadaanImpor, 'hasil' | 'file' | 'danaTerpilih' | 'isiSaldoAwal'>): DataImpor | null {
  const { hasil, file, danaTerpilih } = k
  if (!hasil || !file || danaTerpilih === null) return null
  return {
    sumberDanaId: danaTerpilih,
    namaFile: file.nama,
    sha256: file.sidik,
    kepala: hasil.kepala,
    jumlahBaris: hasil.jumlahBaris,
    saldoAwal: hasil.saldoAwal,
    saldoAkhir: hasil.saldoAkhir,
    transaksi: hasil.transaksi,
    isiSaldoAwalTahun: k.isiSaldoAwal,
  }
}

export function namaBulanKe(bulan: number): string {
  return namaBulan[bulan - 1] ?? String(bulan)
}

export function infoJenis(jenis: string) {
  return jenisTransaksi.find((j) => j.kunci === jenis)
}

export function arahJenis(jenis: string): ArahTransaksi | null {
  return infoJenis(jenis)?.arah ?? null
}

/** "2 belanja, 1 pungut pajak", the kinds in the order they first occur. */
export function ringkasJenis(transaksi: readonly Pick<UsulanTransaksi, 'jenis'>[]): string {
  const hitung = new Map<string, number>()
  for (const t of transaksi) hitung.set(t.jenis, (hitung.get(t.jenis) ?? 0) + 1)
  return [...hitung].map(([jenis, n]) => `${n} ${(infoJenis(jenis)?.label ?? jenis).toLowerCase()}`).join(', ')
}

/** 150 → "1,5"; 1100 → "11". */
export function teksTarif(tarifX100: number): string {
  return String(tarifX100 / 100).replace('.', ',')
}

/** "PPh 22 1,5% atas BPU12" for a tax row; null for any other row. */
export function teksPajak(t: UsulanTransaksi, semua: readonly UsulanTransaksi[]): string | null {
  if (!t.indukKunci) return null
  let teks = t.jenisPajak ?? ''
  if (t.tarifX100 !== null) teks += ` ${teksTarif(t.tarifX100)}%`
  const induk = semua.find((u) => u.kunci === t.indukKunci)
  if (induk?.noBukti) teks += ` atas ${induk.noBukti}`
  return teks
}

export function teksKas(kas: string | null): string {
  if (kas === 'tunai') return 'Tunai'
  if (kas === 'bank') return 'Bank'
  return 'Bank → Tunai'
}

export function pesanSimpanSukses(hasil: HasilBacaBku): string {
  return `BKU ${namaBulanKe(hasil.kepala.bulan)} ${hasil.kepala.tahun} berhasil diimport (${hasil.transaksi.length} transaksi). Jangan lupa backup ke flashdisk.`
}

// ─── The page's steps ────────────────────────────────────────────────────────────────

function dialogKosong(): DialogBatal {
  return { batch: null, alasan: '', sibuk: false, galat: '' }
}

export function keadaanAwal(tahun: number): KeadaanImpor {
  return {
    dimuat: false,
    galatMuat: '',
    tahun,
    daftarDana: [],
    danaTerpilih: null,
    riwayat: [],
    membaca: false,
    galat: '',
    file: null,
    hasil: null,
    pratinjau: null,
    isiSaldoAwal: false,
    menyimpan: false,
    dialog: dialogKosong(),
  }
}

/** `danaAwal`: the fund the page was opened for; kept when the year has it. */
export function buatHalamanImpor(alat: AlatImpor, tahun: number, danaAwal: number | null = null) {
  const k = reactive({ ...keadaanAwal(tahun), danaTerpilih: danaAwal }) as KeadaanImpor
  // Answers that arrive after the page moved on (another fund, another file) are dropped.
  let giliranPratinjau = 0
  let giliranRiwayat = 0

  function bersihkanImpor() {
    k.galat = ''
    k.file = null
    k.hasil = null
    k.pratinjau = null
    k.isiSaldoAwal = false
    giliranPratinjau++
  }

  async function muatRiwayat() {
    const giliran = ++giliranRiwayat
    const dana = k.danaTerpilih
    const tahunRiwayat = k.tahun
    const daftar = dana === null ? [] : await alat.daftarImpor(dana)
    if (giliran !== giliranRiwayat) return
    k.riwayat = daftar.filter((b) => b.tahun === tahunRiwayat)
  }

  async function laporMuat(kerja: () => Promise<void>) {
    try {
      await kerja()
      k.galatMuat = ''
    } catch (e) {
      k.galatMuat = teksGalat(e)
    } finally {
      k.dimuat = true
    }
  }

  /** At the start and whenever the active budget year changes. */
  async function muat(tahunBaru: number = k.tahun) {
    k.tahun = tahunBaru
    await laporMuat(async () => {
      const semua = await alat.daftarSumberDana(tahunBaru)
      k.daftarDana = semua.filter((d) => d.aktif)
      const tetap = k.daftarDana.some((d) => d.id === k.danaTerpilih)
      if (!tetap) k.danaTerpilih = k.daftarDana[0]?.id ?? null
      await Promise.all([muatRiwayat(), tetap ? null : mintaPratinjau()])
    })
  }

  async function mintaPratinjau() {
    const data = susunDataImpor(k)
    if (!data) return
    const giliran = ++giliranPratinjau
    try {
      const jawab = await alat.pratinjauImpor(data)
      if (giliran === giliranPratinjau) k.pratinjau = markRaw(jawab)
    } catch (e) {
      if (giliran === giliranPratinjau) k.galat = teksGalat(e)
    }
  }

  async function pilihDana(id: number | null) {
    if (id === k.danaTerpilih) return
    k.danaTerpilih = id
    await Promise.all([laporMuat(muatRiwayat), mintaPratinjau()])
  }

  async function pilihFile(file: FilePilihan) {
    bersihkanImpor()
    k.membaca = true
    let pembaca: PembacaBku | null = null
    try {
      if (!/\.pdf$/i.test(file.name)) throw new Error(PESAN_BUKAN_PDF)
      pembaca = await alat.muatPembaca()
      const bytes = new Uint8Array(await file.arrayBuffer())
      // Read before the fingerprint: the reader refuses an oversized file at once.
      const hasil = await pembaca.bacaBkuArkas(bytes)
      const sidik = await pembaca.sidikFile(bytes)
      k.file = { nama: file.name, sidik }
      // A month can hold thousands of rows that never change: no deep reactivity for them.
      k.hasil = markRaw(hasil)
    } catch (e) {
      k.hasil = null
      k.file = null
      k.galat = pembaca ? pembaca.pesanGalatBaca(e, 'BKU') : teksGalat(e)
      return
    } finally {
      k.membaca = false
    }
    await mintaPratinjau()
  }

  async function ubahIsiSaldoAwal(nilai: boolean) {
    k.isiSaldoAwal = nilai
    await mintaPratinjau()
  }

  async function simpan() {
    const data = susunDataImpor(k)
    if (!data || !k.hasil || !bolehSimpan(k) || k.menyimpan) return
    k.menyimpan = true
    try {
      await alat.simpanImpor(data)
      alat.sukses(pesanSimpanSukses(k.hasil))
      bersihkanImpor()
      await laporMuat(muatRiwayat)
    } catch (e) {
      alat.gagal(teksGalat(e))
      await mintaPratinjau()
    } finally {
      k.menyimpan = false
    }
  }

  function batal() {
    if (!k.menyimpan) bersihkanImpor()
  }

  function bukaBatal(batch: ImporBatch) {
    k.dialog = { ...dialogKosong(), batch }
  }

  function tutupBatal() {
    if (!k.dialog.sibuk) k.dialog = dialogKosong()
  }

  async function konfirmasiBatal() {
    const batch = k.dialog.batch
    if (!batch || k.dialog.sibuk) return
    if (k.dialog.alasan.trim() === '') {
      k.dialog.galat = 'Alasan wajib diisi'
      return
    }
    k.dialog.sibuk = true
    k.dialog.galat = ''
    try {
      await alat.batalkanImpor(batch.id, k.dialog.alasan)
    } catch (e) {
      k.dialog.galat = teksGalat(e)
      return
    } finally {
      k.dialog.sibuk = false
    }
    alat.sukses(PESAN_BATAL_SUKSES)
    k.dialog = dialogKosong()
    await Promise.all([laporMuat(muatRiwayat), mintaPratinjau()])
  }

  return { keadaan: k, muat, pilihDana, pilihFile, ubahIsiSaldoAwal, simpan, batal, bukaBatal, tutupBatal, konfirmasiBatal }
}

export type HalamanImpor = ReturnType<typeof buatHalamanImpor>
