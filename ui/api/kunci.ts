// Lock module: the one lock status of the front end, a wrapper per PIN command and the
// idle auto-lock. The frame shows the lock screen while `kunci.terkunci` is true and the
// "Kunci" button while `kunci.pin.aktif` is true; nothing else decides either.
//
// Idle watch, re-armed by every muatStatusKunci:
//   PIN on, minutes > 0, not locked  → armed (listeners + 20 s interval); an already
//                                      armed watch keeps its last-activity time
//   anything else                    → disarmed (interval and listeners removed)
// A tick locks once now − last activity ≥ minutes × 60000 ms. Time is the page's
// monotonic clock (performance.now), so setting the wall clock back cannot delay a lock,
// and the check also runs when the page becomes visible again (hidden pages get their
// intervals throttled).
//
// Fail closed: a status that cannot be read counts as locked (the lock screen shows the
// failure and offers to read it again), and any command refused with the locked text
// reads the status again, so the frame never shows pages whose commands are all refused.
import { reactive, ref } from 'vue'
import { diDalamAplikasi } from './database'
import { invoke, saatTerkunci } from './jembatan'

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

/** Why the status could not be read at the last try; empty after a good answer. */
export const galatStatusKunci = ref('')

export const JEDA_CEK_DIAM_MS = 20000
export const PILIHAN_KUNCI_OTOMATIS = [0, 5, 10, 15, 30, 60] as const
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

const jamMonoton = () => performance.now()

function catatAktivitas() {
  aktivitasTerakhir = jamMonoton()
}

function periksaDiam() {
  const batas = kunci.pin.kunciOtomatisMenit * 60000
  if (batas > 0 && jamMonoton() - aktivitasTerakhir >= batas) {
    // A failed lock is retried by the next tick; there is no one to tell here.
    kunciAplikasi().catch(() => undefined)
  }
}

function saatTerlihat() {
  if (document.visibilityState === 'visible') periksaDiam()
}

function pasangPengawasDiam() {
  if (pengukurDiam !== null) return
  aktivitasTerakhir = jamMonoton()
  for (const nama of PERISTIWA_AKTIVITAS) {
    window.addEventListener(nama, catatAktivitas, { passive: true })
  }
  document.addEventListener('visibilitychange', saatTerlihat)
  pengukurDiam = setInterval(periksaDiam, JEDA_CEK_DIAM_MS)
}

function lepasPengawasDiam() {
  if (pengukurDiam !== null) {
    clearInterval(pengukurDiam)
    pengukurDiam = null
  }
  for (const nama of PERISTIWA_AKTIVITAS) {
    window.removeEventListener(nama, catatAktivitas)
  }
  document.removeEventListener('visibilitychange', saatTerlihat)
}

function aturPengawasDiam() {
  const menit = kunci.pin.aktif ? kunci.pin.kunciOtomatisMenit : 0
  if (menit > 0 && !kunci.terkunci) pasangPengawasDiam()
  else lepasPengawasDiam()
}

/** Whether the idle watch is armed (for the settings dialog's tests and the frame). */
export function pengawasDiamAktif(): boolean {
  return pengukurDiam !== null
}

function teks(e: unknown): string {
  if (typeof e === 'string') return e
  if (e instanceof Error) return e.message
  return String(e)
}

/**
 * Reads the lock status into `kunci`. A failure is passed on and leaves the store locked
 * (with the reason in `galatStatusKunci`): nothing behind the lock is shown on a guess.
 */
export async function muatStatusKunci(): Promise<StatusKunci> {
  if (diDalamAplikasi) {
    let status: StatusKunci
    try {
      status = await statusKunci()
    } catch (e) {
      kunci.terkunci = true
      galatStatusKunci.value = teks(e)
      aturPengawasDiam()
      throw e
    }
    kunci.pin.aktif = status.pin.aktif
    kunci.pin.kunciOtomatisMenit = status.pin.kunciOtomatisMenit
    kunci.pin.tungguDetik = status.pin.tungguDetik
    kunci.terkunci = status.terkunci
    galatStatusKunci.value = ''
  }
  aturPengawasDiam()
  return kunci
}

/** Locks now (a no-op on the back end without a PIN) and reads the status again. */
export async function kunciAplikasi(): Promise<void> {
  await kunciSekarang()
  await muatStatusKunci()
}

saatTerkunci(() => {
  // The failure, if any, is already in the store (locked, with its text).
  muatStatusKunci().catch(() => undefined)
})
