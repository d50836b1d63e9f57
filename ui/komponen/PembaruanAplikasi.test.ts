import { flushPromises, mount } from '@vue/test-utils'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

// The dialog is driven through the real update client; only the wire is replaced.
const wire = vi.hoisted(() => {
  const saluran: { terima: (p: unknown) => void }[] = []
  class Saluran {
    id: number
    terima: (p: unknown) => void
    constructor(terima: (p: unknown) => void) {
      this.terima = terima
      this.id = saluran.push(this)
    }
    tutup() {}
  }
  return { invoke: vi.fn(), Saluran, saluran, tutupSumberDaya: vi.fn() }
})
vi.mock('../api/jembatan', () => wire)

const { default: PembaruanAplikasi } = await import('./PembaruanAplikasi.vue')

const RILIS = {
  rid: 7,
  available: true,
  currentVersion: '0.1.5',
  version: '0.2.0',
  date: '2025-03-07T08:00:00Z',
  body: 'Perbaikan cetak.\nImport lebih cepat.',
  rawJson: {},
}

type Jawab = (args: Record<string, unknown>) => unknown
let jawaban: Record<string, Jawab>

beforeEach(() => {
  wire.saluran.length = 0
  jawaban = { 'plugin:app|version': () => '0.1.5' }
  wire.invoke.mockReset()
  wire.invoke.mockImplementation(async (perintah: string, args: Record<string, unknown> = {}) => {
    const j = jawaban[perintah]
    if (!j) throw `tidak diharapkan: ${perintah}`
    return j(args)
  })
})

let terpasang: { unmount(): void } | null = null
afterEach(() => {
  terpasang?.unmount()
  terpasang = null
})

async function buka() {
  const w = mount(PembaruanAplikasi, { attachTo: document.body })
  terpasang = w
  await flushPromises()
  return w
}
const teks = () => document.body.textContent ?? ''
const tombolUtama = () => document.querySelector<HTMLButtonElement>('button[type="submit"]')!
async function kirim() {
  document.querySelector('form')!.dispatchEvent(new Event('submit'))
  await flushPromises()
}

describe('PembaruanAplikasi', () => {
  it('opens at the start state with the installed version', async () => {
    const w = await buka()
    expect(teks()).toContain('Versi terpasang: 0.1.5')
    expect(teks()).toContain('Butuh internet. Data sekolah tidak berubah saat aplikasi diperbarui.')
    expect(tombolUtama().textContent?.trim()).toBe('Periksa Pembaruan')
  })

  it('shows a dash when the version cannot be read', async () => {
    delete jawaban['plugin:app|version']
    const w = await buka()
    expect(teks()).toContain('Versi terpasang: —')
  })

  it('turns any check failure into the connection message and returns to the start', async () => {
    jawaban['plugin:updater|check'] = () => {
      throw 'error sending request: timed out'
    }
    const w = await buka()
    await kirim()
    expect(teks()).toContain('Tidak bisa memeriksa pembaruan. Periksa koneksi internet, lalu coba lagi.')
    expect(teks()).not.toContain('timed out')
    expect(tombolUtama().textContent?.trim()).toBe('Periksa Pembaruan')
  })

  it('says it is up to date and offers to check again, with the 30 s time-out', async () => {
    jawaban['plugin:updater|check'] = () => null
    const w = await buka()
    await kirim()
    expect(teks()).toContain('Lumbira sudah versi terbaru.')
    expect(tombolUtama().textContent?.trim()).toBe('Periksa Lagi')
    expect(wire.invoke).toHaveBeenCalledWith('plugin:updater|check', { timeout: 30000 })
  })

  it('describes a release with its long date and notes', async () => {
    jawaban['plugin:updater|check'] = () => RILIS
    const w = await buka()
    await kirim()
    expect(teks()).toContain('Versi 0.2.0 tersedia · 7 Maret 2025')
    expect(document.querySelector('.catatan')!.textContent).toBe('Perbaikan cetak.\nImport lebih cepat.')
    expect(tombolUtama().textContent?.trim()).toBe('Unduh & Pasang')
  })

  it('shows no date part for a release without one', async () => {
    jawaban['plugin:updater|check'] = () => ({ ...RILIS, date: null, body: null })
    const w = await buka()
    await kirim()
    expect(teks()).toContain('Versi 0.2.0 tersedia')
    expect(teks()).not.toContain(' · ')
    expect(document.querySelector('.catatan')).toBeNull()
  })

  it('reports progress, capped at 100, and a missing size as no percentage', async () => {
    jawaban['plugin:updater|check'] = () => RILIS
    let selesai!: () => void
    jawaban['plugin:updater|download_and_install'] = () => new Promise((r) => (selesai = () => r(null)))
    jawaban['plugin:process|restart'] = () => new Promise(() => {})
    const w = await buka()
    await kirim()
    await kirim()
    const kemajuan = () => document.querySelector('.kemajuan')!.textContent!
    const args = wire.invoke.mock.calls.find((c) => c[0] === 'plugin:updater|download_and_install')![1]
    expect(args.rid).toBe(7)
    const s = wire.saluran[args.saluran - 1]!

    s.terima({ event: 'Started', data: {} })
    s.terima({ event: 'Progress', data: { chunkLength: 500 } })
    await flushPromises()
    expect(kemajuan()).toBe('Mengunduh & memasang… ')
    s.terima({ event: 'Finished' })
    await flushPromises()
    expect(kemajuan()).toBe('Mengunduh & memasang… 100%')

    // Received bytes keep counting from the start of the install: 500 + 333 of 1000.
    s.terima({ event: 'Started', data: { contentLength: 1000 } })
    s.terima({ event: 'Progress', data: { chunkLength: 333 } })
    await flushPromises()
    expect(kemajuan()).toBe('Mengunduh & memasang… 83%')
    s.terima({ event: 'Progress', data: { chunkLength: 5000 } })
    await flushPromises()
    expect(kemajuan()).toBe('Mengunduh & memasang… 100%')

    // Busy: cancelling and the close cross do nothing while installing.
    window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' }))
    expect(w.emitted('tutup')).toBeUndefined()
    expect(tombolUtama().disabled).toBe(true)
    selesai()
    await flushPromises()
    expect(wire.invoke).toHaveBeenCalledWith('plugin:process|restart')
  })

  it('offers a retry after a failed install', async () => {
    jawaban['plugin:updater|check'] = () => RILIS
    jawaban['plugin:updater|download_and_install'] = () => {
      throw 'signature verification failed'
    }
    const w = await buka()
    await kirim()
    await kirim()
    expect(teks()).toContain('Pembaruan gagal diunduh atau dipasang. Data Anda tidak berubah. Coba lagi nanti.')
    expect(tombolUtama().textContent?.trim()).toBe('Unduh & Pasang')
  })

  it('tells the user to reopen when only the restart failed', async () => {
    jawaban['plugin:updater|check'] = () => RILIS
    jawaban['plugin:updater|download_and_install'] = () => null
    jawaban['plugin:process|restart'] = () => {
      throw 'restart refused'
    }
    const w = await buka()
    await kirim()
    await kirim()
    expect(teks()).toContain('Pembaruan sudah terpasang. Tutup dan buka lagi Lumbira.')
    expect(teks()).not.toContain('Pembaruan gagal diunduh atau dipasang.')
    expect(tombolUtama().textContent?.trim()).toBe('Tutup')
    const pasangSebelum = wire.invoke.mock.calls.filter((c) => c[0] === 'plugin:updater|download_and_install').length
    await kirim()
    expect(w.emitted('tutup')).toHaveLength(1)
    expect(wire.invoke.mock.calls.filter((c) => c[0] === 'plugin:updater|download_and_install')).toHaveLength(pasangSebelum)
  })

  it('closes on cancel when idle', async () => {
    const w = await buka()
    window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' }))
    expect(w.emitted('tutup')).toHaveLength(1)
  })
})
