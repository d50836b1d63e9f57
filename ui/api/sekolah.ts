// Client of the school-profile commands: the first-run status and save, the profile with
// its logo, and the school picture. Pages call these, never `invoke` itself.
import { invoke } from './jembatan'
import type { ProfilPemda } from './pemda'
import type { IsianPejabat } from './pejabat'

export interface StatusAplikasi {
  readonly sudahSetup: boolean
}

/** The school profile as the back end answers it: 18 texts and the logo, null for none. */
export interface ProfilSekolah {
  npsn: string
  nama: string
  bentuk: string
  status: string
  alamat: string
  desa: string | null
  kodeKecamatan: string | null
  kecamatan: string
  kodeKabkota: string | null
  kabupaten: string
  kodeProvinsi: string | null
  provinsi: string
  kodePos: string | null
  telepon: string | null
  email: string | null
  bank: string | null
  noRekening: string | null
  kodeSurat: string | null
  logo: string | null
}

/** The profile as the first-run page sends it: optional texts left out when blank. */
export type IsianProfilSekolah = Pick<
  ProfilSekolah,
  'npsn' | 'nama' | 'bentuk' | 'status' | 'alamat' | 'kecamatan' | 'kabupaten' | 'provinsi'
> &
  Partial<Omit<ProfilSekolah, 'logo'>>

export interface IsianPengaturanAwal {
  readonly tahunAktif: number
  readonly kertas: string
  readonly tempatTtd: string
  readonly sumberDana: string
}

/** The one record of the first-run save. */
export interface SetupAwal {
  readonly sekolah: IsianProfilSekolah
  readonly pemda: Omit<ProfilPemda, 'logo' | 'alamatDinas' | 'namaBud' | 'alamatBud'> & Partial<ProfilPemda>
  readonly pejabat: readonly IsianPejabat[]
  readonly pengaturan: IsianPengaturanAwal
}

export function statusAplikasi(): Promise<StatusAplikasi> {
  return invoke<StatusAplikasi>('status_aplikasi')
}

export function ambilProfilSekolah(): Promise<ProfilSekolah | null> {
  return invoke<ProfilSekolah | null>('ambil_profil_sekolah')
}

/** Keys the record does not define (the logo among them) are ignored by the back end. */
export function simpanProfilSekolah(data: IsianProfilSekolah): Promise<null> {
  return invoke<null>('simpan_profil_sekolah', { data })
}

/** A data URL sets the logo, null removes it. */
export function simpanLogoSekolah(logo: string | null): Promise<null> {
  return invoke<null>('simpan_logo_sekolah', { logo })
}

export function ambilGambarSekolah(): Promise<string | null> {
  return invoke<string | null>('ambil_gambar_sekolah')
}

/** A data URL sets the picture, null brings the built-in picture back. */
export function simpanGambarSekolah(gambar: string | null): Promise<null> {
  return invoke<null>('simpan_gambar_sekolah', { gambar })
}

export function simpanSetupAwal(data: SetupAwal | unknown): Promise<null> {
  return invoke<null>('simpan_setup_awal', { data })
}
