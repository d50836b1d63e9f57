import { flushPromises, mount } from '@vue/test-utils'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

// A small back end: PIN "024680", recovery code "ABCD-EFGH-JKMN", the back-off of the
// real one in short (the fifth wrong entry waits 30 s).
const server = vi.hoisted(() => ({
  invoke: vi.fn(),
  saatTerkunci: vi.fn(),
  salah: 0,
  tunggu: 0,
  terkunci: true,
}))
vi.mock('../../api/jembatan', () => server)
vi.mock('../../api/database', () => ({ diDalamAplikasi: true }))

const { default: LayarKunci } = await import('./LayarKunci.vue')
const { kunci, muatStatusKunci } = await import('../../api/kunci')

function salahMasuk(awal: string) {
  if (server.tunggu > 0) throw `Terlalu banyak percobaan salah. Coba lagi dalam ${server.tunggu} detik.`
  server.salah++
  if (server.salah >= 5) {
    server.tunggu = server.salah === 5 ? 30 : 60
    throw `${awal}. Tunggu ${server.tunggu} detik sebelum mencoba lagi.`
  }
  throw `${awal}. Sisa ${5 - server.salah} kali percobaan sebelum harus menunggu.`
}

beforeEach(async () => {
  vi.useFakeTimers()
  server.salah = 0
  server.tunggu = 0
  server.terkunci = true
  server.invoke.mockReset()
  server.invoke.mockImplementation(async (n: string, a: Record<string, string>) => {
    switch (n) {
      case 'status_kunci':
        return { pin: { aktif: true, kunciOtomatisMenit: 0, tungguDetik: server.tunggu }, terkunci: server.terkunci }
      case 'buka_kunci':
        if (a['pin'] !== '024680') salahMasuk('PIN salah')
        server.terkunci = false
        return null
      case 'atur_ulang_pin':
        if (a['kode']!.replace(/[^a-z0-9]/gi, '').toUpperCase() !== 'ABCDEFGHJKMN') salahMasuk('Kode pemulihan salah')
        server.terkunci = false
        return 'NPQR-STUV-WXYZ'
    }
    throw `tidak diharapkan: ${n}`
  })
  await muatStatusKunci()
  document.body.innerHTML = ''
})

afterEach(() => {
  vi.useRealTimers()
})

async function pasang() {
  const w = mount(LayarKunci, { attachTo: document.body })
  await flushPromises()
  return w
}

async function ketik(w: ReturnType<typeof mount>, sel: string, teks: string) {
  const el = w.get(sel)
  ;(el.element as HTMLInputElement).value = teks
  await el.trigger('input')
  await flushPromises()
}

const pesan = (w: ReturnType<typeof mount>) => w.find('[role="alert"]').text()

describe('LayarKunci, PIN mode', () => {
  it('filters the field, submits itself at six digits and opens with the right PIN', async () => {
    const w = await pasang()
    await ketik(w, '#pin-kunci', '02a4')
    expect((w.get('#pin-kunci').element as HTMLInputElement).value).toBe('024')
    await ketik(w, '#pin-kunci', '02468099')
    expect(server.invoke).toHaveBeenCalledWith('buka_kunci', { pin: '024680' })
    expect(kunci.terkunci).toBe(false)
    expect(w.emitted('terbuka')).toHaveLength(1)
    w.unmount()
  })

  it('empties the field on a wrong PIN and counts down from the wait after the fifth', async () => {
    const w = await pasang()
    for (let i = 1; i <= 4; i++) {
      await ketik(w, '#pin-kunci', '111111')
      expect(pesan(w)).toBe(`PIN salah. Sisa ${5 - i} kali percobaan sebelum harus menunggu.`)
      expect((w.get('#pin-kunci').element as HTMLInputElement).value).toBe('')
    }
    await ketik(w, '#pin-kunci', '111111')
    expect(pesan(w)).toBe('PIN salah. Tunggu 30 detik sebelum mencoba lagi.')
    expect(w.get('#pin-kunci').attributes('disabled')).toBeDefined()
    await vi.advanceTimersByTimeAsync(3000)
    expect(pesan(w)).toBe('PIN salah. Tunggu 27 detik sebelum mencoba lagi.')
    server.tunggu = 0
    await vi.advanceTimersByTimeAsync(27000)
    expect(w.get('#pin-kunci').attributes('disabled')).toBeUndefined()
    // The wait is over: nothing still tells the user to wait.
    expect(w.find('[role="alert"]').exists()).toBe(false)
    w.unmount()
  })

  it('counts a wait found on opening in the general words', async () => {
    server.tunggu = 12
    await muatStatusKunci()
    const w = await pasang()
    expect(pesan(w)).toBe('Terlalu banyak percobaan salah. Coba lagi dalam 12 detik.')
    server.tunggu = 0
    await vi.advanceTimersByTimeAsync(12000)
    expect(w.find('[role="alert"]').exists()).toBe(false)
    w.unmount()
  })
})

describe('LayarKunci, forgotten PIN', () => {
  async function keLupa() {
    const w = await pasang()
    await w.findAll('button').find((b) => b.text() === 'Lupa PIN?')!.trigger('click')
    return w
  }

  async function kodeSalah(w: ReturnType<typeof mount>) {
    await ketik(w, '#kode-lupa', 'XXXX-XXXX-XXXX')
    await ketik(w, '#pin-baru-lupa', '482916')
    await ketik(w, '#ulang-pin-lupa', '482916')
    await w.get('form').trigger('submit')
    await flushPromises()
  }

  it('checks code, new PIN and repetition in that order', async () => {
    const w = await keLupa()
    const kirim = () => w.get('form').trigger('submit')
    await kirim()
    expect(pesan(w)).toBe('Masukkan kode pemulihan PIN.')
    await ketik(w, '#kode-lupa', 'abcd efgh jkmn')
    await ketik(w, '#pin-baru-lupa', '12345')
    await kirim()
    expect(pesan(w)).toBe('PIN baru harus 6 digit angka.')
    await ketik(w, '#pin-baru-lupa', '123456')
    await ketik(w, '#ulang-pin-lupa', '123457')
    await kirim()
    expect(pesan(w)).toBe('Ulangi PIN baru tidak sama.')
    expect(server.invoke).not.toHaveBeenCalledWith('atur_ulang_pin', expect.anything())
    w.unmount()
  })

  it('takes any six digits, shows the new code, and opens only when the sheet is finished', async () => {
    const w = await keLupa()
    await ketik(w, '#kode-lupa', 'abcd efgh jkmn')
    await ketik(w, '#pin-baru-lupa', '111111')
    await ketik(w, '#ulang-pin-lupa', '111111')
    await w.get('form').trigger('submit')
    await flushPromises()
    expect(server.invoke).toHaveBeenCalledWith('atur_ulang_pin', { kode: 'abcd efgh jkmn', pinBaru: '111111' })
    expect(document.body.textContent).toContain('NPQR-STUV-WXYZ')
    expect(w.emitted('terbuka')).toBeUndefined()
    const selesai = [...document.querySelectorAll('button')].find((b) => b.textContent?.trim() === 'Selesai')!
    expect(selesai.disabled).toBe(true)
    const centang = document.querySelector<HTMLInputElement>('.lembar-kode input[type=checkbox]')!
    centang.click()
    await flushPromises()
    selesai.click()
    await flushPromises()
    expect(w.emitted('terbuka')).toHaveLength(1)
    expect(kunci.terkunci).toBe(false)
    w.unmount()
  })

  it('reports a wrong code in its own words and changing the mode clears the form', async () => {
    const w = await keLupa()
    await kodeSalah(w)
    expect(pesan(w)).toBe('Kode pemulihan salah. Sisa 4 kali percobaan sebelum harus menunggu.')
    await w.findAll('button').find((b) => b.text() === 'Kembali')!.trigger('click')
    await w.findAll('button').find((b) => b.text() === 'Lupa PIN?')!.trigger('click')
    expect((w.get('#kode-lupa').element as HTMLInputElement).value).toBe('')
    expect(w.find('[role="alert"]').exists()).toBe(false)
    w.unmount()
  })

  it('says a wrong code after a lockout was wrong, for as long as its wait runs', async () => {
    server.salah = 5
    const w = await keLupa()
    await kodeSalah(w)
    expect(pesan(w)).toBe('Kode pemulihan salah. Tunggu 60 detik sebelum mencoba lagi.')
    await vi.advanceTimersByTimeAsync(1000)
    expect(pesan(w)).toBe('Kode pemulihan salah. Tunggu 59 detik sebelum mencoba lagi.')
    server.tunggu = 0
    await vi.advanceTimersByTimeAsync(59000)
    expect(w.find('[role="alert"]').exists()).toBe(false)
    w.unmount()
  })
})
