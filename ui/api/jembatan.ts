// The one road from the page to the back end. Every client module under ui/api calls
// `invoke`; nothing else in the front end talks to the shell.
//
// Three ways the page can find itself:
//   webkit    inside the desktop window: the shell's script message handler `lumbira`
//             answers each postMessage with a JSON text {"hasil": …} or {"galat": …}
//   jembatan  in browser tests: lumbira-jembatan serves this page with a per-run token in
//             <meta name="lumbira-jembatan"> and answers POST /invoke with the same JSON
//   luar      a plain browser: no back end at all; every call is refused
// The choice is made once, when the module loads, because none of the three can change
// while the page lives.

export type Argumen = Record<string, unknown>

export type ModeJembatan =
  | { jenis: 'webkit'; kirim: (teks: string) => Promise<unknown> }
  | { jenis: 'jembatan'; token: string }
  | { jenis: 'luar' }

export const PESAN_LUAR_APLIKASI = 'Lumbira berjalan di luar aplikasi desktop.'
export const PESAN_JAWABAN_RUSAK = 'Jawaban aplikasi tidak terbaca.'
/** The back end's refusal of every guarded command while the application is locked. */
export const PESAN_TERKUNCI = 'Aplikasi terkunci. Masukkan PIN untuk membuka.'

interface PenanganPesan {
  postMessage(pesan: string): Promise<unknown>
}

declare global {
  interface Window {
    webkit?: { messageHandlers?: { lumbira?: PenanganPesan } }
    __lumbiraSaluran?: (id: number, pesan: unknown) => void
  }
}

/** Picks how this page reaches the back end; see the table at the top of the file. */
export function pilihMode(win: Window, doc: Document): ModeJembatan {
  const penangan = win.webkit?.messageHandlers?.lumbira
  if (penangan && typeof penangan.postMessage === 'function') {
    return { jenis: 'webkit', kirim: (teks) => penangan.postMessage(teks) }
  }
  const meta = doc.querySelector<HTMLMetaElement>('meta[name="lumbira-jembatan"]')
  const token = meta?.content?.trim() ?? ''
  if (token !== '') return { jenis: 'jembatan', token }
  return { jenis: 'luar' }
}

/**
 * Turns the shell's reply text into a value or a rejection. The rejection carries the raw
 * `galat` value (for our own commands the Indonesian message string), never an Error, so
 * pages can show it as it stands.
 */
export function bongkarJawaban(teks: unknown): unknown {
  let isi: unknown = teks
  if (typeof teks === 'string') {
    try {
      isi = JSON.parse(teks)
    } catch {
      throw PESAN_JAWABAN_RUSAK
    }
  }
  if (isi !== null && typeof isi === 'object' && !Array.isArray(isi)) {
    if (Object.prototype.hasOwnProperty.call(isi, 'galat')) throw (isi as { galat: unknown }).galat
    if (Object.prototype.hasOwnProperty.call(isi, 'hasil')) return (isi as { hasil: unknown }).hasil
  }
  throw PESAN_JAWABAN_RUSAK
}

function teksKegagalan(e: unknown): unknown {
  if (e instanceof Error) return e.message
  return e
}

// A command refused because the application is locked means the page is showing what it
// should not: whoever listens (the lock module) reads the lock status again.
const pendengarTerkunci = new Set<() => void>()

/** Calls `dengar` after every command answered with the locked refusal; returns the undo. */
export function saatTerkunci(dengar: () => void): () => void {
  pendengarTerkunci.add(dengar)
  return () => pendengarTerkunci.delete(dengar)
}

function beritahuBilaTerkunci(e: unknown) {
  if (e !== PESAN_TERKUNCI) return
  for (const dengar of pendengarTerkunci) dengar()
}

export function buatInvoke(mode: ModeJembatan, ambil: typeof fetch = (...a) => fetch(...a)) {
  const kirim = buatKirim(mode, ambil)
  return async function invoke<T = unknown>(perintah: string, argumen: Argumen = {}): Promise<T> {
    try {
      return await kirim<T>(perintah, argumen)
    } catch (e) {
      beritahuBilaTerkunci(e)
      throw e
    }
  }
}

function buatKirim(mode: ModeJembatan, ambil: typeof fetch) {
  return async function kirim<T>(perintah: string, argumen: Argumen): Promise<T> {
    const badan = JSON.stringify({ perintah, argumen })
    switch (mode.jenis) {
      case 'webkit': {
        let teks: unknown
        try {
          teks = await mode.kirim(badan)
        } catch (e) {
          throw teksKegagalan(e)
        }
        return bongkarJawaban(teks) as T
      }
      case 'jembatan': {
        let jawab: Response
        try {
          jawab = await ambil('/invoke', {
            method: 'POST',
            headers: { 'Content-Type': 'application/json', 'X-Lumbira-Token': mode.token },
            body: badan,
          })
        } catch (e) {
          throw teksKegagalan(e)
        }
        const teks = await jawab.text()
        if (!jawab.ok) {
          try {
            return bongkarJawaban(teks) as T
          } catch (e) {
            if (e !== PESAN_JAWABAN_RUSAK) throw e
            throw `Jembatan menolak permintaan (HTTP ${jawab.status}).`
          }
        }
        return bongkarJawaban(teks) as T
      }
      case 'luar':
        throw PESAN_LUAR_APLIKASI
    }
  }
}

const modeAktif: ModeJembatan =
  typeof window === 'undefined' ? { jenis: 'luar' } : pilihMode(window, document)

/** Sends one command. Resolves with `hasil`, rejects with `galat`. */
export const invoke = buatInvoke(modeAktif)

/** True inside the desktop window, whose shell prints documents itself. */
export function diJendelaDesktop(): boolean {
  return modeAktif.jenis === 'webkit'
}

/** True when a back end answers this page (the desktop window or the test bridge). */
export function diDalamShell(): boolean {
  return modeAktif.jenis !== 'luar'
}

// Streamed channels. The shell pushes ordered messages of a running task by calling
// window.__lumbiraSaluran(id, message); the page hands the id over as `saluran`.

const daftarSaluran = new Map<number, (pesan: unknown) => void>()
let saluranBerikut = 1

function pasangPenerimaSaluran(win: Window) {
  if (win.__lumbiraSaluran) return
  win.__lumbiraSaluran = (id: number, pesan: unknown) => {
    const terima = daftarSaluran.get(id)
    if (!terima) return
    let isi = pesan
    if (typeof pesan === 'string') {
      try {
        isi = JSON.parse(pesan)
      } catch {
        isi = pesan
      }
    }
    terima(isi)
  }
}

export class Saluran<T = unknown> {
  readonly id: number

  constructor(terima: (pesan: T) => void) {
    this.id = saluranBerikut++
    if (typeof window !== 'undefined') pasangPenerimaSaluran(window)
    daftarSaluran.set(this.id, terima as (pesan: unknown) => void)
  }

  tutup() {
    daftarSaluran.delete(this.id)
  }
}

/** A back-end resource the page holds by id (the updater's release handle). */
export function tutupSumberDaya(rid: number): Promise<null> {
  return invoke<null>('plugin:resources|close', { rid })
}
