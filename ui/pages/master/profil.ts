// The school's identity and address as both the profile tab and the setup wizard ask for
// them, and the one set of checks over them. The two pages word two messages differently
// (the wizard names an empty NPSN and the full field label); everything else is shared.
import { KELOMPOK_SATUAN, kelompokDari } from '../../data/satuan'
import { bersihkanNomor, digitTepat, kosong } from './periksa'

/** Where the form stands: the profile tab's sheet, or a step of the first-run wizard. */
export type TataProfil = 'lembar' | 'setup'

/** The fields of the form; the region codes travel beside them (the tab keeps them apart). */
export interface IsianSekolah {
  npsn: string
  nama: string
  bentuk: string
  status: string
  desa: string | null
  alamat: string
  kodePos: string | null
  telepon: string | null
  email: string | null
}

export interface KodeWilayah {
  provinsi: string
  kabkota: string
  kecamatan: string
}

const PESAN: Readonly<Record<TataProfil, { npsnKosong: string; nama: string }>> = {
  lembar: { npsnKosong: 'NPSN harus 8 digit angka', nama: 'Nama wajib diisi' },
  setup: { npsnKosong: 'NPSN wajib diisi', nama: 'Nama satuan pendidikan wajib diisi' },
}

/** The messages of the identity fields, keyed by field; empty when they pass. */
export function periksaIdentitas(p: IsianSekolah, tata: TataProfil): Record<string, string> {
  const s: Record<string, string> = {}
  if (kosong(p.npsn)) s['npsn'] = PESAN[tata].npsnKosong
  else if (!digitTepat(bersihkanNomor(p.npsn), 8)) s['npsn'] = 'NPSN harus 8 digit angka'
  if (kosong(p.nama)) s['nama'] = PESAN[tata].nama
  if (!p.bentuk) s['bentuk'] = 'Pilih bentuk satuan pendidikan'
  if (!p.status) s['status'] = 'Pilih status'
  return s
}

/** The messages of the address fields; a postal code is optional but whole when given. */
export function periksaAlamat(p: IsianSekolah, kode: KodeWilayah): Record<string, string> {
  const s: Record<string, string> = {}
  if (!kode.provinsi) s['provinsi'] = 'Pilih provinsi'
  if (!kode.kabkota) s['kabkota'] = 'Pilih kabupaten/kota'
  if (!kode.kecamatan) s['kecamatan'] = 'Pilih kecamatan'
  if (kosong(p.alamat)) s['alamat'] = 'Alamat wajib diisi'
  const pos = bersihkanNomor(p.kodePos)
  if (pos !== '' && !digitTepat(pos, 5)) s['kodePos'] = 'Kode pos harus 5 digit angka'
  return s
}

/** The fund kind named under the form select. */
export function jenisDana(bentuk: string): string {
  return bentuk ? KELOMPOK_SATUAN[kelompokDari(bentuk)].dana : ''
}
