// Builds the print context of a document date from the back end's document context.
// The back end writes null for every absent value; templates get absent members instead,
// so `if (k.sekolah.desa)` and spreading stay simple and no "null" can reach the paper.
import type { KonteksDokumen } from '../api/cetak'
import type { Pejabat, PeranPejabat } from '../api/pejabat'
import { ambilKonteks, kopKorwilBerlaku } from '../api/pengaturan'
import { teksGalat } from '../komponen/toast'
import { konteksContoh, type KonteksCetak } from './konteks'
import { nipCetak } from './format'

type PejabatCetak = KonteksCetak['kepalaSekolah']

export type MuatKonteks = (tanggal: string) => Promise<KonteksCetak>

export const PESAN_PEJABAT_KURANG = 'Data pejabat sekolah belum lengkap.'

export interface OpsiKonteks {
  /** Printed across every page, e.g. "CONTOH"; an empty text prints nothing. */
  readonly watermark?: string
}

/** An object of the pairs whose value is neither null nor undefined. */
function tanpaNull<T extends object>(pasangan: readonly (readonly [string, unknown])[]): T {
  const hasil: Record<string, unknown> = {}
  for (const [kunci, nilai] of pasangan) if (nilai !== null && nilai !== undefined) hasil[kunci] = nilai
  return hasil as T
}

function pejabatCetak(p: Pejabat): PejabatCetak {
  return tanpaNull<PejabatCetak>([
    ['jabatan', p.jabatan],
    ['nama', p.nama],
    ['nip', nipCetak(p.nip)],
  ])
}

export async function muatKonteksCetak(tanggal: string, opsi: OpsiKonteks = {}): Promise<KonteksCetak> {
  const k = await ambilKonteks<KonteksDokumen>(tanggal)
  const pemegang = (peran: PeranPejabat) => {
    const p = k.pejabat.find((x) => x.peran === peran)
    return p ? pejabatCetak(p) : undefined
  }
  const kepalaSekolah = pemegang('kepala_sekolah')
  const bendahara = pemegang('bendahara')
  if (!kepalaSekolah || !bendahara) throw new Error(PESAN_PEJABAT_KURANG)

  const s = k.sekolah
  const d = k.pemda
  const atur = k.pengaturan
  const kopKorwil = kopKorwilBerlaku(atur, s.kecamatan)
  return tanpaNull<KonteksCetak>([
    [
      'sekolah',
      tanpaNull([
        ['npsn', s.npsn],
        ['nama', s.nama],
        ['status', s.status],
        ['jenjang', s.bentuk],
        ['alamat', s.alamat],
        ['desa', s.desa],
        ['kecamatan', s.kecamatan],
        ['kabupaten', s.kabupaten],
        ['provinsi', s.provinsi],
        ['kodePos', s.kodePos],
        ['telepon', s.telepon],
        ['email', s.email],
        ['logoSekolah', s.logo],
        ['logoPemda', d.logo],
        ['bank', s.bank],
        ['noRekening', s.noRekening],
        ['kodeSurat', s.kodeSurat],
      ]),
    ],
    [
      'pemda',
      tanpaNull([
        ['namaPemda', d.namaPemda],
        ['namaDinas', d.namaDinas],
        ['alamatDinas', d.alamatDinas],
        ['namaBud', d.namaBud],
        ['alamatBud', d.alamatBud],
        ['kotaTtd', d.kotaTtd],
        ['kepalaDinas', pemegang('kepala_dinas')],
        ['ppkSkpd', pemegang('ppk_skpd')],
        ['bendaharaSkpd', pemegang('bendahara_skpd')],
        ['kuasaBud', pemegang('kuasa_bud')],
      ]),
    ],
    ['kepalaSekolah', kepalaSekolah],
    ['bendahara', bendahara],
    ['pengurusBarang', pemegang('pengurus_barang')],
    ['ketuaKomite', pemegang('ketua_komite')],
    [
      'pengaturan',
      tanpaNull([
        ['kertas', atur['kertas'] ?? ''],
        ['tempatTtd', atur['tempat_ttd'] ?? ''],
        ['sumberDana', atur['sumber_dana']],
        ['kopKorwil', kopKorwil === '' ? undefined : kopKorwil],
        ['watermark', opsi.watermark ? opsi.watermark : undefined],
      ]),
    ],
  ])
}

/** A context loader that asks once per date; a failed load is asked again next time. */
export function konteksPerTanggal(muat: MuatKonteks): MuatKonteks {
  const simpanan = new Map<string, Promise<KonteksCetak>>()
  return (tanggal) => {
    let k = simpanan.get(tanggal)
    if (!k) {
      k = muat(tanggal)
      simpanan.set(tanggal, k)
      k.catch(() => simpanan.delete(tanggal))
    }
    return k
  }
}

/** The contexts of one bundle, by the date each document is signed on. */
export interface SumberKonteks {
  /** The context of a date: loaded once per date, the sample one when it cannot be built. */
  readonly muat: MuatKonteks
  /** Why the real context could not be built (the first reason met); null while it always could. */
  pesan(): string | null
}

/** Marks every page built on the sample context, which is never the school's paper. */
export const WATERMARK_CONTOH = 'CONTOH'

/** The sample context as it stands in for a real one: marked on every page it builds. */
export const konteksContohBertanda: KonteksCetak = {
  ...konteksContoh,
  pengaturan: { ...konteksContoh.pengaturan, watermark: WATERMARK_CONTOH },
}

/**
 * Every document of a bundle is signed by the officials in office on its own date, so a
 * bundle asks for a context per distinct date, once. When a real context cannot be built
 * the marked sample one stands in for that date and the reason is kept, so the bundle can
 * be previewed but never printed or logged as the school's paper. A bundle can then mix
 * real and sample pages: each section carries the mark of its own context.
 */
export function sumberKonteks(muat: MuatKonteks = (t) => muatKonteksCetak(t)): SumberKonteks {
  const perTanggal = konteksPerTanggal(muat)
  const contoh = konteksContohBertanda
  let pesan: string | null = null
  return {
    async muat(tanggal) {
      try {
        return await perTanggal(tanggal)
      } catch (e) {
        pesan ??= teksGalat(e)
        return contoh
      }
    },
    pesan: () => pesan,
  }
}
