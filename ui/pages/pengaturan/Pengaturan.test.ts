import { flushPromises, mount } from '@vue/test-utils'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { createMemoryHistory, createRouter } from 'vue-router'

const api = vi.hoisted(() => ({
  ambilPengaturan: vi.fn(),
  simpanPengaturan: vi.fn(),
  ambilProfilSekolah: vi.fn(),
  muatStatusKunci: vi.fn(),
}))
vi.mock('../../api/database', () => ({ diDalamAplikasi: true }))
vi.mock('../../api/kunci', () => ({ kunci: { pin: { aktif: false }, terkunci: false }, muatStatusKunci: api.muatStatusKunci }))
vi.mock('../../api/sekolah', () => ({ ambilProfilSekolah: api.ambilProfilSekolah }))
vi.mock('../../api/pengaturan', async (asli) => ({
  ...(await asli<typeof import('../../api/pengaturan')>()),
  ambilPengaturan: api.ambilPengaturan,
  simpanPengaturan: api.simpanPengaturan,
}))

const { default: Pengaturan } = await import('./Pengaturan.vue')

async function pasang() {
  const router = createRouter({ history: createMemoryHistory(), routes: [{ path: '/:p(.*)*', component: { template: '<div />' } }] })
  const w = mount(Pengaturan, { global: { plugins: [router] }, attachTo: document.body })
  await flushPromises()
  return w
}

function baris(w: ReturnType<typeof mount>, judul: string) {
  return w.findAll('.baris-pengaturan').find((b) => b.text().includes(judul))!
}

const tombolSimpan = () => [...document.querySelectorAll<HTMLButtonElement>('.modal-form button[type=submit]')][0]!

beforeEach(() => {
  for (const f of Object.values(api)) f.mockReset()
  api.muatStatusKunci.mockResolvedValue(undefined)
  api.simpanPengaturan.mockResolvedValue(null)
  document.body.innerHTML = ''
})

describe('document and print settings', () => {
  it('proposes the letterhead line of the school district and stores it with the other three keys', async () => {
    api.ambilPengaturan.mockResolvedValue({ kertas: 'F4', tempat_ttd: 'Woha', sumber_dana: 'BOS Reguler', tahun_aktif: '2026' })
    api.ambilProfilSekolah.mockResolvedValue({ kecamatan: 'Woha' })
    const w = await pasang()
    expect(baris(w, 'Koordinator Wilayah').text()).toContain('Ditampilkan')
    await baris(w, 'Kertas').trigger('click')
    const korwil = document.querySelector<HTMLInputElement>('#atur-korwil')!
    expect(korwil.value).toBe('KOORDINATOR WILAYAH PENDIDIKAN KECAMATAN WOHA')
    tombolSimpan().click()
    await flushPromises()
    expect(api.simpanPengaturan).toHaveBeenCalledWith({
      kertas: 'F4',
      tempat_ttd: 'Woha',
      sumber_dana: 'BOS Reguler',
      kop_korwil: 'KOORDINATOR WILAYAH PENDIDIKAN KECAMATAN WOHA',
    })
    w.unmount()
  })

  it('keeps a stored empty line empty and refuses a blank signing place in the page', async () => {
    api.ambilPengaturan.mockResolvedValue({ kertas: 'A4', tempat_ttd: 'Woha', sumber_dana: 'BOS', kop_korwil: '' })
    api.ambilProfilSekolah.mockResolvedValue({ kecamatan: 'Woha' })
    const w = await pasang()
    expect(baris(w, 'Koordinator Wilayah').text()).toContain('Tidak ada')
    await baris(w, 'Tempat Tanda Tangan').trigger('click')
    expect(document.querySelector<HTMLInputElement>('#atur-korwil')!.value).toBe('')
    const tempat = document.querySelector<HTMLInputElement>('#atur-tempat')!
    tempat.value = '   '
    tempat.dispatchEvent(new Event('input'))
    tombolSimpan().click()
    await flushPromises()
    expect(document.body.textContent).toContain('Wajib diisi')
    expect(api.simpanPengaturan).not.toHaveBeenCalled()
    w.unmount()
  })

  it('never saves empty fields over the stored ones after a failed read', async () => {
    api.ambilPengaturan.mockRejectedValueOnce('Aplikasi terkunci.')
    const w = await pasang()
    await baris(w, 'Sumber Dana').trigger('click')
    expect(document.body.textContent).toContain('Aplikasi terkunci.')
    expect(tombolSimpan().disabled).toBe(true)
    document.querySelector<HTMLFormElement>('.modal-form')!.dispatchEvent(new Event('submit'))
    await flushPromises()
    expect(api.simpanPengaturan).not.toHaveBeenCalled()

    // A later successful read fills the form and allows saving again.
    api.ambilPengaturan.mockResolvedValue({ kertas: 'A4', tempat_ttd: 'Bima', sumber_dana: 'BOS' })
    api.ambilProfilSekolah.mockResolvedValue({ kecamatan: 'Bolo' })
    ;[...document.querySelectorAll<HTMLButtonElement>('.muat-ulang button')][0]!.click()
    await flushPromises()
    expect(tombolSimpan().disabled).toBe(false)
    expect(document.querySelector<HTMLInputElement>('#atur-tempat')!.value).toBe('Bima')
    tombolSimpan().click()
    await flushPromises()
    expect(api.simpanPengaturan).toHaveBeenCalledWith({
      kertas: 'A4',
      tempat_ttd: 'Bima',
      sumber_dana: 'BOS',
      kop_korwil: 'KOORDINATOR WILAYAH PENDIDIKAN KECAMATAN BOLO',
    })
    w.unmount()
  })
})

describe('application rows', () => {
  it('"PIN Aplikasi" shows the PIN state and opens the PIN dialog', async () => {
    api.ambilPengaturan.mockResolvedValue({})
    api.ambilProfilSekolah.mockResolvedValue(null)
    const w = await pasang()
    expect(baris(w, 'PIN Aplikasi').text()).toContain('Mati')
    await baris(w, 'PIN Aplikasi').trigger('click')
    expect(document.querySelector('.modal-form h2')?.textContent).toBe('Aktifkan PIN')
    w.unmount()
  })
})
