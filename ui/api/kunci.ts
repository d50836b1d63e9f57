// Lock module: the one lock status of the front end, a wrapper per PIN command and the
// idle auto-lock. The frame shows the lock screen while `kunci.terkunci` is true and the
// "Kunci" button while `kunci.pin.aktif` is true; nothing else decides either.
//
// Idle watch, re-armed by every muatStatusKunci:
//   PIN on, minutes > 0, not locked  → armed (listeners + 20 s interval); an already
//                                      armed watch keeps its last-activity time
//   anything else                    → disarmed (interval and listeners removed)
// A tick locks once now − last activity ≥ minutes × 60000 ms.
import { reactive } from 'vue'
import { diDalamAplikasi } from './database'
import { invoke } from './jembatan'

export interface StatusPin {
  aktif: boolean
  kunciOtomatisMenit: number
  tungguDetik: number
}

export interface StatusKunci {
  pin: StatusPin
  terkunci: boolean
}

export const kunci = reactive<StatusKunci>({
  pin: { aktif: false, kunciOtomatisMenit: 0, tungguDetik: 0 },
  terkunci: false,
})

export const JEDA_CEK_DIAM_MS = 20000
const PERISTIWA_AKTIVITAS = ['pointerdown', 'keydown', 'mousemove', 'wheel'] as const

export function statusKunci(): Promise<StatusKunci> {
  return invoke<StatusKunci>('status_kunci')
}
export function bukaKunci(pin: string): Promise<null> {
  return invoke<null>('buka_kunci', { pin })
}
export function aturUlangPin(kode: string, pinBaru: string): Promise<string> {
  return invoke<string>('atur_ulang_pin', { kode, pinBaru })
}
export function kunciSekarang(): Promise<null> {
  return invoke<null>('kunci_sekarang')
}
export function aktifkanPin(pin: string): Promise<string> {
  return invoke<string>('aktifkan_pin', { pin })
}
export function ubahPin(pinLama: string, pinBaru: string): Promise<null> {
  return invoke<null>('ubah_pin', { pinLama, pinBaru })
}
export function matikanPin(pin: string): Promise<null> {
  return invoke<null>('matikan_pin', { pin })
}
export function aturKunciOtomatis(menit: number): Promise<null> {
  return invoke<null>('atur_kunci_otomatis', { menit })
}

let aktivitasTerakhir = 0
let pengukurDiam: ReturnType<typeof setInterval> | null = null

function catatAktivitas() {
  aktivitasTerakhir = Date.now()
}

function pasangPengawasDiam() {
  if (pengukurDiam !== null) return
  aktivitasTerakhir = Date.now()
  for (const nama of PERISTIWA_AKTIVITAS) {
    window.addEventListener(nama, catatAktivitas, { passive: true })
  }
  pengukurDiam = setInterval(() => {
    const batas = kunci.pin.kunciOtomatisMenit * 60000
    if (batas > 0 && Date.now() - aktivitasTerakhir >= batas) {
      // A failed lock is retried by the next tick; there is no one to tell here.
      kunciAplikasi().catch(() => undefined)
    }
  }, JEDA_CEK_DIAM_MS)
}

function lepasPengawasDiam() {
  if (pengukurDiam !== null) {
    clearInterval(pengukurDiam)
    pengukurDiam = null
  }
  for (const nama of PERISTIWA_AKTIVITAS) {
    window.removeEventListener(nama, catatAktivitas)
  }
}

function aturPengawasDiam() {
  const menit = kunci.pin.aktif ? kunci.pin.kunciOtomatisMenit : 0
  if (menit > 0 && !kunci.terkunci) pasangPengawasDiam()
  else lepasPengawasDiam()
}

/** Reads the lock status into `kunci`; a failure leaves `kunci` as it was. */
export async function muatStatusKunci(): Promise<StatusKunci> {
  if (diDalamAplikasi) {
    const status = await statusKunci()
    kunci.pin.aktif = status.pin.aktif
    kunci.pin.kunciOtomatisMenit = status.pin.kunciOtomatisMenit
    kunci.pin.tungguDetik = status.pin.tungguDetik
    kunci.terkunci = status.terkunci
  }
  aturPengawasDiam()
  return kunci
}

/** Locks now (a no-op on the back end without a PIN) and reads the status again. */
export async function kunciAplikasi(): Promise<void> {
  await kunciSekarang()
  await muatStatusKunci()
}
