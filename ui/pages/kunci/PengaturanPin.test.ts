import { flushPromises, mount } from '@vue/test-utils'
import { beforeEach, describe, expect, it, vi } from 'vitest'

const server = vi.hoisted(() => ({ invoke: vi.fn(), saatTerkunci: vi.fn(), aktif: false, menit: 0 }))
vi.mock('../../api/jembatan', () => server)
vi.mock('../../api/database', () => ({ diDalamAplikasi: true }))

const { default: PengaturanPin } = await import('./PengaturanPin.vue')
const { muatStatusKunci, pengawasDiamAktif } = await import('../../api/kunci')
const { daftarToast } = await import('../../komponen/toast')

beforeEach(async () => {
  server.aktif = false
  server.menit = 0
  server.invoke.mockReset()
  server.invoke.mockImplementation(async (n: string, a: Record<string, unknown>) => {
    switch (n) {
      case 'status_kunci':
        return { pin: { aktif: server.aktif, kunciOtomatisMenit: server.menit, tungguDetik: 0 }, terkunci: false }
      case 'aktifkan_pin':
        server.aktif = true
        return 'ABCD-EFGH-JKMN'
      case 'ubah_pin':
        if (a['pinLama'] !== '024680') throw 'PIN salah. Sisa 4 kali percobaan sebelum harus menunggu.'
        return null
      case 'matikan_pin':
        server.aktif = false
        server.menit = 0
        return null
      case 'atur_kunci_otomatis':
        server.menit = a['menit'] as number
        return null
    }
    throw `tidak diharapkan: ${n}`
  })
  await muatStatusKunci()
  daftarToast.splice(0)
  document.body.innerHTML = ''
})

async function pasang() {
  const w = mount(PengaturanPin, { attachTo: document.body })
  await flushPromises()
  return w
}

const dok = () => document.body
const judul = () => dok().querySelector('.modal-form h2')?.textContent
async function isi(id: string, teks: string) {
  const el = dok().querySelector<HTMLInputElement>(`#${id}`)!
  el.value = teks
  el.dispatchEvent(new Event('input'))
  await flushPromises()
}
async function simpan() {
  dok().querySelector<HTMLFormElement>('.modal-form')!.dispatchEvent(new Event('submit'))
  await flushPromises()
}
const galat = () => dok().querySelector('.galat-modal')?.textContent
const tombol = (teks: string) => [...dok().querySelectorAll('button')].find((b) => b.textContent?.trim() === teks)!

describe('PengaturanPin', () => {
  it('turns the PIN on: refuses an easy PIN, then shows the code once and closes with a toast', async () => {
    const w = await pasang()
    expect(judul()).toBe('Aktifkan PIN')
    await isi('pin-baru', '123456')
    await isi('pin-ulang', '123456')
    await simpan()
    expect(galat()).toMatch(/^PIN terlalu mudah ditebak .*Pilih angka lain\.$/)
    expect(server.invoke).not.toHaveBeenCalledWith('aktifkan_pin', expect.anything())

    await isi('pin-baru', '048213')
    await isi('pin-ulang', '048213')
    await simpan()
    expect(server.invoke).toHaveBeenCalledWith('aktifkan_pin', { pin: '048213' })
    expect(dok().querySelector('.modal-form')).toBeNull() // hidden while the sheet shows
    expect(dok().querySelector('[data-uji="kode"]')?.textContent).toBe('ABCD-EFGH-JKMN')
    dok().querySelector<HTMLInputElement>('.lembar-kode input[type=checkbox]')!.click()
    await flushPromises()
    tombol('Selesai').click()
    await flushPromises()
    expect(daftarToast.map((t) => t.teks)).toEqual(['PIN aktif. Aplikasi akan meminta PIN setiap kali dibuka.'])
    expect(w.emitted('tutup')).toHaveLength(1)
    w.unmount()
  })

  it('opens on the menu when the PIN is on; auto-lock minutes arm and disarm the idle watch', async () => {
    server.aktif = true
    await muatStatusKunci()
    const w = await pasang()
    expect(judul()).toBe('PIN Aplikasi')
    const pilih = dok().querySelector<HTMLSelectElement>('#pin-otomatis')!
    expect([...pilih.options].map((o) => o.text)).toEqual(['Mati', '5 menit', '10 menit', '15 menit', '30 menit', '60 menit'])
    pilih.value = '15'
    pilih.dispatchEvent(new Event('change'))
    await flushPromises()
    expect(server.invoke).toHaveBeenCalledWith('atur_kunci_otomatis', { menit: 15 })
    expect(pengawasDiamAktif()).toBe(true)
    pilih.value = '0'
    pilih.dispatchEvent(new Event('change'))
    await flushPromises()
    expect(pengawasDiamAktif()).toBe(false)
    expect(daftarToast.map((t) => t.teks)).toEqual([
      'Aplikasi terkunci otomatis setelah 15 menit tidak dipakai',
      'Kunci otomatis dimatikan',
    ])
    w.unmount()
  })

  it('changes the PIN only with the current one, keeping its failure in the dialog', async () => {
    server.aktif = true
    await muatStatusKunci()
    const w = await pasang()
    tombol('Ubah PIN').click()
    await flushPromises()
    expect(judul()).toBe('Ubah PIN')
    await isi('pin-baru', '482916')
    await isi('pin-ulang', '482916')
    await simpan()
    expect(galat()).toBe('Masukkan PIN saat ini (6 digit).')
    await isi('pin-lama', '111111')
    await simpan()
    expect(galat()).toBe('PIN salah. Sisa 4 kali percobaan sebelum harus menunggu.')
    await isi('pin-lama', '024680')
    await simpan()
    expect(server.invoke).toHaveBeenCalledWith('ubah_pin', { pinLama: '024680', pinBaru: '482916' })
    expect(judul()).toBe('PIN Aplikasi')
    expect(daftarToast.map((t) => t.teks)).toContain('PIN berhasil diubah')
    w.unmount()
  })

  it('turns the PIN off, which also disarms the idle watch', async () => {
    server.aktif = true
    server.menit = 5
    await muatStatusKunci()
    expect(pengawasDiamAktif()).toBe(true)
    const w = await pasang()
    tombol('Matikan PIN').click()
    await flushPromises()
    expect(dok().textContent).toContain('Setelah dimatikan, aplikasi bisa dibuka tanpa PIN.')
    await isi('pin-lama', '024680')
    await simpan()
    expect(server.invoke).toHaveBeenCalledWith('matikan_pin', { pin: '024680' })
    expect(pengawasDiamAktif()).toBe(false)
    expect(w.emitted('tutup')).toHaveLength(1)
    w.unmount()
  })
})
