import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { diJendelaDesktop, invoke } from '../api/jembatan'
import {
  cetakHtml,
  kertasDokumen,
  GAYA_FRAME_CETAK,
  JEDA_CEK_GAMBAR_MS,
  JEDA_SEBELUM_CETAK_MS,
  JEDA_SETELAH_CETAK_MS,
  PESAN_FRAME_GAGAL,
  pratinjauHtml,
} from './cetak'
import { gayaHalaman } from './gaya'

vi.mock('../api/jembatan', () => ({
  invoke: vi.fn(() => Promise.reject('Lumbira berjalan di luar aplikasi desktop.')),
  diJendelaDesktop: vi.fn(() => false),
}))
const invokeTiruan = vi.mocked(invoke)
const diJendelaTiruan = vi.mocked(diJendelaDesktop)

/** Runs `siapkan` on each frame as it is attached, before cetakHtml touches it. */
function sadapFrame(siapkan: (f: HTMLIFrameElement) => void) {
  const asli = document.body.appendChild.bind(document.body)
  vi.spyOn(document.body, 'appendChild').mockImplementation(<T extends Node>(n: T): T => {
    const hasil = asli(n)
    if (n instanceof HTMLIFrameElement) {
      n.contentWindow!.focus = () => {}
      siapkan(n)
    }
    return hasil
  })
}

function frameCetak(): HTMLIFrameElement | null {
  return document.querySelector('iframe')
}

type Keadaan = 'menunggu' | 'selesai' | 'gagal'
function pantau(p: Promise<unknown>) {
  const h: { keadaan: Keadaan; galat?: unknown } = { keadaan: 'menunggu' }
  p.then(
    () => (h.keadaan = 'selesai'),
    (e: unknown) => {
      h.keadaan = 'gagal'
      h.galat = e
    },
  )
  return h
}

describe('cetakHtml', () => {
  let cetak: ReturnType<typeof vi.fn<() => void>>
  beforeEach(() => {
    vi.useFakeTimers()
    cetak = vi.fn<() => void>()
  })
  afterEach(() => {
    vi.useRealTimers()
    document.body.innerHTML = ''
  })

  it('prints from a hidden script-less frame after 300 ms and settles 1000 ms after print returns', async () => {
    sadapFrame((f) => {
      f.contentWindow!.print = cetak
    })
    const h = pantau(cetakHtml('<p>Isi <b>dokumen</b></p>'))
    const f = frameCetak()!
    expect(f.getAttribute('sandbox')).toBe('allow-same-origin allow-modals')
    expect(f.getAttribute('style')).toBe(GAYA_FRAME_CETAK)
    expect(f.contentDocument!.body.innerHTML).toBe('<p>Isi <b>dokumen</b></p>')
    await vi.advanceTimersByTimeAsync(JEDA_SEBELUM_CETAK_MS - 1)
    expect(cetak).not.toHaveBeenCalled()
    await vi.advanceTimersByTimeAsync(1)
    expect(cetak).toHaveBeenCalledOnce()
    await vi.advanceTimersByTimeAsync(JEDA_SETELAH_CETAK_MS - 1)
    expect(h.keadaan).toBe('menunggu')
    expect(frameCetak()).not.toBeNull()
    await vi.advanceTimersByTimeAsync(1)
    expect(h.keadaan).toBe('selesai')
    expect(frameCetak()).toBeNull()
  })

  it('removes the frame on afterprint without waiting for the fallback timer', async () => {
    sadapFrame((f) => {
      const w = f.contentWindow!
      w.print = () => void w.dispatchEvent(new Event('afterprint'))
    })
    const h = pantau(cetakHtml('<p>x</p>'))
    await vi.advanceTimersByTimeAsync(JEDA_SEBELUM_CETAK_MS + 1)
    expect(h.keadaan).toBe('selesai')
    expect(frameCetak()).toBeNull()
    expect(vi.getTimerCount()).toBe(0)
  })

  it('waits for every image, a broken logo included, before it prints', async () => {
    sadapFrame((f) => {
      f.contentWindow!.print = cetak
    })
    const h = pantau(cetakHtml('<img src="logo-rusak.png"><img src="lain.png">'))
    const [a, b] = Array.from(frameCetak()!.contentDocument!.images)
    await vi.advanceTimersByTimeAsync(5000)
    expect(cetak).not.toHaveBeenCalled()
    a!.dispatchEvent(new Event('error'))
    await vi.advanceTimersByTimeAsync(5000)
    expect(cetak).not.toHaveBeenCalled()
    b!.dispatchEvent(new Event('load'))
    await vi.advanceTimersByTimeAsync(JEDA_SEBELUM_CETAK_MS)
    expect(cetak).toHaveBeenCalledOnce()
    await vi.advanceTimersByTimeAsync(JEDA_SETELAH_CETAK_MS)
    expect(h.keadaan).toBe('selesai')
  })

  it('also sees images complete without their events, as in a script-less WebKit frame', async () => {
    sadapFrame((f) => {
      f.contentWindow!.print = cetak
    })
    pantau(cetakHtml('<img src="logo.png">'))
    const img = frameCetak()!.contentDocument!.images[0]!
    await vi.advanceTimersByTimeAsync(1000)
    expect(cetak).not.toHaveBeenCalled()
    Object.defineProperty(img, 'complete', { configurable: true, get: () => true })
    await vi.advanceTimersByTimeAsync(JEDA_CEK_GAMBAR_MS + JEDA_SEBELUM_CETAK_MS)
    expect(cetak).toHaveBeenCalledOnce()
  })

  it.each([
    [
      'print() throws',
      (f: HTMLIFrameElement) => {
        f.contentWindow!.print = () => {
          throw new Error('dialog tidak tersedia')
        }
      },
      'dialog tidak tersedia',
    ],
    [
      'writing the document throws',
      (f: HTMLIFrameElement) => {
        f.contentDocument!.write = () => {
          throw new Error('tulis gagal')
        }
      },
      'tulis gagal',
    ],
    [
      'the frame has no document',
      (f: HTMLIFrameElement) => {
        Object.defineProperty(f, 'contentDocument', { get: () => null })
      },
      PESAN_FRAME_GAGAL,
    ],
  ])('rejects and removes the frame when %s', async (_nama, rusak, pesan) => {
    sadapFrame(rusak)
    const h = pantau(cetakHtml('<p>x</p>'))
    await vi.advanceTimersByTimeAsync(JEDA_SEBELUM_CETAK_MS + JEDA_SETELAH_CETAK_MS + 10)
    expect(h.keadaan).toBe('gagal')
    expect((h.galat as Error).message).toBe(pesan)
    expect(frameCetak()).toBeNull()
  })

  it('in the desktop window hands the HTML and its paper to the shell, and makes no frame', async () => {
    diJendelaTiruan.mockReturnValue(true)
    try {
      const html = `<style>${gayaHalaman('F4')}</style><div class="doc">a &amp; b</div>`
      invokeTiruan.mockResolvedValueOnce({ dicetak: true })
      await expect(cetakHtml(html)).resolves.toBe(true)
      expect(invokeTiruan).toHaveBeenLastCalledWith('plugin:cetak|dokumen', { html, kertas: 'F4' })
      expect(frameCetak()).toBeNull()
      // A dialog closed without printing, and a shell that cannot print, each in its own way.
      invokeTiruan.mockResolvedValueOnce({ dicetak: false })
      await expect(cetakHtml('<p>x</p>')).resolves.toBe(false)
      expect(invokeTiruan).toHaveBeenLastCalledWith('plugin:cetak|dokumen', { html: '<p>x</p>', kertas: 'A4' })
      invokeTiruan.mockRejectedValueOnce('Chromium belum terpasang')
      await expect(cetakHtml('<p>x</p>')).rejects.toBe('Chromium belum terpasang')
      expect(cetak).not.toHaveBeenCalled()
    } finally {
      diJendelaTiruan.mockReturnValue(false)
    }
  })

  it('resolves a frame print as printed, without asking the shell', async () => {
    invokeTiruan.mockClear()
    sadapFrame((f) => {
      f.contentWindow!.print = cetak
    })
    const p = cetakHtml('<p>x</p>')
    await vi.advanceTimersByTimeAsync(JEDA_SEBELUM_CETAK_MS + JEDA_SETELAH_CETAK_MS)
    await expect(p).resolves.toBe(true)
    expect(invokeTiruan).not.toHaveBeenCalled()
  })

  it('gives every call its own frame', async () => {
    sadapFrame((f) => {
      f.contentWindow!.print = cetak
    })
    const a = pantau(cetakHtml('<p>a</p>'))
    const b = pantau(cetakHtml('<p>b</p>'))
    expect(document.querySelectorAll('iframe')).toHaveLength(2)
    await vi.advanceTimersByTimeAsync(JEDA_SEBELUM_CETAK_MS + JEDA_SETELAH_CETAK_MS)
    expect(cetak).toHaveBeenCalledTimes(2)
    expect([a.keadaan, b.keadaan]).toEqual(['selesai', 'selesai'])
    expect(document.querySelectorAll('iframe')).toHaveLength(0)
  })
})

describe('pratinjauHtml', () => {
  const pengamat: { target: Element[]; putus: boolean; panggil: () => void }[] = []
  beforeEach(() => {
    pengamat.length = 0
    vi.stubGlobal(
      'ResizeObserver',
      class {
        catatan: (typeof pengamat)[number]
        constructor(cb: () => void) {
          this.catatan = { target: [], putus: false, panggil: cb }
          pengamat.push(this.catatan)
        }
        observe(el: Element) {
          this.catatan.target.push(el)
        }
        disconnect() {
          this.catatan.putus = true
        }
      },
    )
  })
  afterEach(() => {
    vi.unstubAllGlobals()
    document.body.innerHTML = ''
  })

  function ukur(frame: HTMLIFrameElement, klien: number, gulir: number) {
    const akar = frame.contentDocument!.documentElement
    Object.defineProperty(akar, 'clientWidth', { configurable: true, get: () => klien })
    Object.defineProperty(akar, 'scrollWidth', { configurable: true, get: () => gulir })
  }

  it('shows the document in a script-less frame, zoomed to fit its width, unzoomed when widened', () => {
    const frame = document.createElement('iframe')
    document.body.appendChild(frame)
    pratinjauHtml(frame, '<p>F4 lanskap</p>')
    expect(frame.getAttribute('sandbox')).toBe('allow-same-origin')
    expect(frame.srcdoc).toBe('<p>F4 lanskap</p>')

    ukur(frame, 600, 1200)
    frame.onload!(new Event('load'))
    const akar = frame.contentDocument!.documentElement
    expect(akar.style.getPropertyValue('zoom')).toBe('0.5')

    // A wide frame: the document fits as it is, so the zoom goes.
    ukur(frame, 1300, 1300)
    pengamat[0]!.panggil()
    expect(akar.style.getPropertyValue('zoom')).toBe('')
    ukur(frame, 800, 1000)
    pengamat[0]!.panggil()
    expect(akar.style.getPropertyValue('zoom')).toBe('0.8')
    expect(pengamat[0]!.target).toEqual([frame])
  })

  it('keeps one observer per frame across previews', () => {
    const frame = document.createElement('iframe')
    document.body.appendChild(frame)
    pratinjauHtml(frame, '<p>satu</p>')
    frame.onload!(new Event('load'))
    pratinjauHtml(frame, '<p>dua</p>')
    expect(pengamat[0]!.putus).toBe(true)
    frame.onload!(new Event('load'))
    expect(frame.srcdoc).toBe('<p>dua</p>')
    expect(pengamat.filter((p) => !p.putus)).toHaveLength(1)
  })
})

describe('kertasDokumen', () => {
  it.each([
    [`<style>${gayaHalaman('A4')}</style>`, 'A4'],
    [`<style>${gayaHalaman('F4')}</style>`, 'F4'],
    ['<style>@page { size: 330mm 215mm; margin: 0 }</style>', 'F4'],
    ['<style>@page { margin: 10mm }</style>', 'A4'],
    ['<style>@page landscape { size: 330mm 215mm; margin: 5mm }</style>', 'A4'],
    ['<p>tanpa gaya</p>', 'A4'],
  ])('%s is printed on %s', (html, kertas) => {
    expect(kertasDokumen(html)).toBe(kertas)
  })
})
