// Rules of the PIN fields shared by the lock screen and the PIN dialog. PINs are text
// from the field to the back end: a number would lose a leading zero.

/** Keeps only the digits of a typed or pasted text, at most six. */
export function saringPin(teks: string): string {
  return teks.replace(/[^0-9]/g, '').slice(0, 6)
}

export const pinEnamDigit = (pin: string) => /^[0-9]{6}$/.test(pin)

/** Six equal digits, or six digits each one more (or one less) than the one before. */
export function pinTerlaluMudah(pin: string): boolean {
  if (!pinEnamDigit(pin)) return false
  const d = [...pin].map(Number)
  const selisih = d.slice(1).map((x, i) => x - d[i]!)
  return selisih.every((s) => s === 0) || selisih.every((s) => s === 1) || selisih.every((s) => s === -1)
}

export const PESAN_PIN_MUDAH = 'PIN terlalu mudah ditebak (mis. 111111 atau 123456). Pilih angka lain.'

/** The settings dialog's rule for a new PIN; the first failure, or null. */
export function periksaPinBaru(pin: string, ulang: string): string | null {
  if (!pinEnamDigit(pin)) return 'PIN baru harus 6 digit angka.'
  if (pin !== ulang) return 'Ulangi PIN tidak sama.'
  if (pinTerlaluMudah(pin)) return PESAN_PIN_MUDAH
  return null
}
