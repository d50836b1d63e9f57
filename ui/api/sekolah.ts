// Client of the school-profile commands the frame needs: the first-run status, the profile
// (for the theme and logo) and the school picture. Master Data and Setup Awal add theirs.
import { invoke } from './jembatan'

export interface StatusAplikasi {
  readonly sudahSetup: boolean
}

/** Only the two fields the frame reads are typed; the record carries 19 keys in all. */
export interface ProfilSekolah {
  readonly bentuk: string
  readonly logo: string | null
  readonly [kunci: string]: unknown
}

export function statusAplikasi(): Promise<StatusAplikasi> {
  return invoke<StatusAplikasi>('status_aplikasi')
}

export function ambilProfilSekolah(): Promise<ProfilSekolah | null> {
  return invoke<ProfilSekolah | null>('ambil_profil_sekolah')
}

export function ambilGambarSekolah(): Promise<string | null> {
  return invoke<string | null>('ambil_gambar_sekolah')
}

/** The first-run save; its record is defined by the setup page. */
export function simpanSetupAwal(data: unknown): Promise<null> {
  return invoke<null>('simpan_setup_awal', { data })
}
