import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

const wire = vi.hoisted(() => ({ invoke: vi.fn() }))
vi.mock('./jembatan', () => wire)
vi.mock('./database', () => ({ diDalamAplikasi: true }))

const { kunci, muatStatusKunci, JEDA_CEK_DIAM_MS } = await import('./kunci')

function status(aktif: boolean, menit: number, terkunci: boolean) {
  return { pin: { aktif, kunciOtomatisMenit: menit, tungguDetik: 0 }, terkunci }
}

let sekarang: ReturnType<typeof status>

beforeEach(() => {
  vi.useFakeTimers()
  sekarang = status(false, 0, false)
  wire.invoke.mockReset()
  wire.invoke.mockImplementation(async (perintah: string) => {
    if (perintah === 'status_kunci') return structuredClone(sekarang)
    if (perintah === 'kunci_sekarang') {
      if (sekarang.pin.aktif) sekarang.terkunci = true
      return null
    }
    throw `tidak diharapkan: ${perintah}`
  })
})

afterEach(async () => {
  sekarang = status(false, 0, false)
  await muatStatusKunci() // disarm between tests
  vi.useRealTimers()
})

const jumlahKunci = () => wire.invoke.mock.calls.filter((c) => c[0] === 'kunci_sekarang').length

describe('muatStatusKunci', () => {
  it('stores the answer; a failure leaves the store as it was', async () => {
    sekarang = status(true, 0, true)
    await muatStatusKunci()
    expect(kunci.terkunci).toBe(true)
    expect(kunci.pin.aktif).toBe(true)
    wire.invoke.mockRejectedValueOnce('Database tidak bisa dibuka: rusak')
    await expect(muatStatusKunci()).rejects.toBe('Database tidak bisa dibuka: rusak')
    expect(kunci.terkunci).toBe(true)
  })
})

describe('idle watch', () => {
  it('locks between the limit and the limit plus one check after the last activity', async () => {
    sekarang = status(true, 5, false)
    await muatStatusKunci()
    await vi.advanceTimersByTimeAsync(4 * 60000)
    window.dispatchEvent(new Event('mousemove'))
    await vi.advanceTimersByTimeAsync(5 * 60000 - JEDA_CEK_DIAM_MS)
    expect(jumlahKunci()).toBe(0)
    await vi.advanceTimersByTimeAsync(2 * JEDA_CEK_DIAM_MS)
    expect(jumlahKunci()).toBe(1)
    expect(kunci.terkunci).toBe(true)
    // Locked: disarmed, so no further lock calls pile up.
    await vi.advanceTimersByTimeAsync(10 * 60000)
    expect(jumlahKunci()).toBe(1)
  })

  it('stays off with the PIN off or no idle minutes', async () => {
    for (const s of [status(false, 5, false), status(true, 0, false)]) {
      sekarang = s
      await muatStatusKunci()
      await vi.advanceTimersByTimeAsync(61 * 60000)
    }
    expect(jumlahKunci()).toBe(0)
  })
})
