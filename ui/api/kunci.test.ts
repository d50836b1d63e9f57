import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

const wire = vi.hoisted(() => ({
  invoke: vi.fn(),
  saatTerkunci: vi.fn(),
}))
vi.mock('./jembatan', () => wire)
vi.mock('./database', () => ({ diDalamAplikasi: true }))

const { kunci, galatStatusKunci, muatStatusKunci, pengawasDiamAktif, aktifkanPin, ubahPin, JEDA_CEK_DIAM_MS } =
  await import('./kunci')
const dengarTerkunci = wire.saatTerkunci.mock.calls[0]![0] as () => void

function status(aktif: boolean, menit: number, terkunci: boolean) {
  return { pin: { aktif, kunciOtomatisMenit: menit, tungguDetik: 0 }, terkunci }
}

let sekarang: ReturnType<typeof status>

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval', 'setTimeout', 'clearTimeout', 'Date', 'performance'] })
  sekarang = status(false, 0, false)
  wire.invoke.mockReset()
  wire.invoke.mockImplementation(async (perintah: string) => {
    if (perintah === 'status_kunci') return structuredClone(sekarang)
    if (perintah === 'kunci_sekarang') {
      if (sekarang.pin.aktif) sekarang.terkunci = true
      return null
    }
    if (['aktifkan_pin', 'ubah_pin'].includes(perintah)) return null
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
  it('stores the answer', async () => {
    sekarang = status(true, 0, true)
    await muatStatusKunci()
    expect(kunci.terkunci).toBe(true)
    expect(kunci.pin.aktif).toBe(true)
  })

  it('fails closed: an unreadable status locks and keeps the reason until a good answer', async () => {
    await muatStatusKunci()
    expect(kunci.terkunci).toBe(false)
    wire.invoke.mockRejectedValueOnce('Gagal membaca PIN: disk I/O error')
    await expect(muatStatusKunci()).rejects.toBe('Gagal membaca PIN: disk I/O error')
    expect(kunci.terkunci).toBe(true)
    expect(galatStatusKunci.value).toBe('Gagal membaca PIN: disk I/O error')
    await muatStatusKunci()
    expect(kunci.terkunci).toBe(false)
    expect(galatStatusKunci.value).toBe('')
  })

  it('reads the status again when a command is refused as locked', async () => {
    await muatStatusKunci()
    sekarang = status(true, 0, true)
    dengarTerkunci()
    await vi.advanceTimersByTimeAsync(0)
    expect(kunci.terkunci).toBe(true)
  })
})

describe('PIN wrappers', () => {
  it('send PINs as text, leading zeros kept', async () => {
    await aktifkanPin('012345')
    await ubahPin('000123', '098765')
    expect(wire.invoke.mock.calls).toEqual([
      ['aktifkan_pin', { pin: '012345' }],
      ['ubah_pin', { pinLama: '000123', pinBaru: '098765' }],
    ])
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
    expect(pengawasDiamAktif()).toBe(false)
    await vi.advanceTimersByTimeAsync(10 * 60000)
    expect(jumlahKunci()).toBe(1)
  })

  it('measures with the monotonic clock: a wall clock set back does not delay the lock', async () => {
    sekarang = status(true, 5, false)
    await muatStatusKunci()
    await vi.advanceTimersByTimeAsync(2 * 60000)
    vi.setSystemTime(Date.now() - 3 * 3600_000)
    await vi.advanceTimersByTimeAsync(3 * 60000 + JEDA_CEK_DIAM_MS)
    expect(jumlahKunci()).toBe(1)
  })

  it('checks at once when the page becomes visible again', async () => {
    sekarang = status(true, 5, false)
    await muatStatusKunci()
    // A hidden page's interval may not fire at all; only the monotonic clock moves.
    vi.spyOn(performance, 'now').mockReturnValue(performance.now() + 6 * 60000)
    document.dispatchEvent(new Event('visibilitychange'))
    await vi.advanceTimersByTimeAsync(0)
    expect(jumlahKunci()).toBe(1)
    vi.mocked(performance.now).mockRestore()
  })

  it('stays off with the PIN off or no idle minutes, and turning either off disarms', async () => {
    sekarang = status(true, 5, false)
    await muatStatusKunci()
    expect(pengawasDiamAktif()).toBe(true)
    for (const s of [status(false, 5, false), status(true, 0, false)]) {
      sekarang = s
      await muatStatusKunci()
      expect(pengawasDiamAktif()).toBe(false)
      await vi.advanceTimersByTimeAsync(61 * 60000)
    }
    expect(jumlahKunci()).toBe(0)
  })
})
