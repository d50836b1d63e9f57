// State of the "Dokumen & Cetak" settings: what the page read, what the dialog proposes,
// and whether a save is safe. The dialog always sends all four keys, so saving after a
// failed read would write empty texts over the stored ones (and a stored empty letterhead
// line is final: no default is proposed again). Saving therefore waits for a good read.
import { kopKorwilBerlaku, type Pengaturan } from '../../api/pengaturan'

export const KUNCI_DOKUMEN = ['kertas', 'tempat_ttd', 'sumber_dana', 'kop_korwil'] as const
export type KunciDokumen = (typeof KUNCI_DOKUMEN)[number]
export type FormDokumen = Record<KunciDokumen, string>

export interface KeadaanPengaturan {
  pengaturan: Pengaturan
  kecamatan: string
  /** Both the settings and the school profile were read. */
  terbaca: boolean
  galatMuat: string
}

export function formDokumen(k: KeadaanPengaturan): FormDokumen {
  return {
    kertas: k.pengaturan['kertas'] ?? '',
    tempat_ttd: k.pengaturan['tempat_ttd'] ?? '',
    sumber_dana: k.pengaturan['sumber_dana'] ?? '',
    kop_korwil: kopKorwilBerlaku(k.pengaturan, k.kecamatan),
  }
}

export function periksaDokumen(f: FormDokumen): Partial<Record<KunciDokumen, string>> {
  const s: Partial<Record<KunciDokumen, string>> = {}
  if (f.kertas !== 'A4' && f.kertas !== 'F4') s.kertas = 'Pilih ukuran kertas'
  if (f.tempat_ttd.trim() === '') s.tempat_ttd = 'Wajib diisi'
  if (f.sumber_dana.trim() === '') s.sumber_dana = 'Wajib diisi'
  return s
}
