// Pop-up messages shared by the whole front end. Failures stay twice as long as the rest
// because they usually carry a sentence the user has to read and act on.
import { reactive } from 'vue'

export type JenisToast = 'sukses' | 'gagal' | 'info'

export interface Toast {
  readonly id: number
  readonly jenis: JenisToast
  readonly teks: string
}

export const LAMA_TOAST_MS: Readonly<Record<JenisToast, number>> = {
  sukses: 3500,
  info: 3500,
  gagal: 7000,
}

export const daftarToast = reactive<Toast[]>([])
let idBerikut = 1

function tambah(jenis: JenisToast, teks: string) {
  const id = idBerikut++
  daftarToast.push({ id, jenis, teks })
  setTimeout(() => tutupToast(id), LAMA_TOAST_MS[jenis])
}

export function tutupToast(id: number) {
  const i = daftarToast.findIndex((t) => t.id === id)
  if (i >= 0) daftarToast.splice(i, 1)
}

/** Failure values from the back end are message strings, but anything may arrive. */
export function teksGalat(e: unknown): string {
  if (typeof e === 'string') return e
  if (e instanceof Error) return e.message
  try {
    return JSON.stringify(e) ?? String(e)
  } catch {
    return String(e)
  }
}

export function useToast() {
  return {
    sukses: (teks: string) => tambah('sukses', teks),
    gagal: (teks: string) => tambah('gagal', teks),
    info: (teks: string) => tambah('info', teks),
  }
}
