import { flushPromises, mount } from '@vue/test-utils'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, h, onMounted, Teleport } from 'vue'
import { createMemoryHistory, createRouter } from 'vue-router'

const api = vi.hoisted(() => ({
  infoDatabase: vi.fn(),
  versiAplikasi: vi.fn(),
  ambilPengaturan: vi.fn(),
  simpanPengaturan: vi.fn(),
  ambilProfilSekolah: vi.fn(),
  ambilGambarSekolah: vi.fn(),
  statusKunci: vi.fn(),
}))
vi.mock('../api/database', () => ({ diDalamAplikasi: true, infoDatabase: api.infoDatabase }))
vi.mock('../api/aplikasi', () => ({ versiAplikasi: api.versiAplikasi }))
vi.mock('../api/pengaturan', () => ({ ambilPengaturan: api.ambilPengaturan, simpanPengaturan: api.simpanPengaturan }))
vi.mock('../api/sekolah', () => ({
  ambilProfilSekolah: api.ambilProfilSekolah,
  ambilGambarSekolah: api.ambilGambarSekolah,
  statusAplikasi: vi.fn(),
  simpanSetupAwal: vi.fn(),
}))
const terkunci = vi.hoisted(() => ({ dengar: [] as (() => void)[] }))
vi.mock('../api/jembatan', () => ({
  saatTerkunci: (f: () => void) => terkunci.dengar.push(f),
  invoke: async (perintah: string) => {
    if (perintah === 'status_kunci') return api.statusKunci()
    if (perintah === 'kunci_sekarang') return null
    throw `tidak diharapkan: ${perintah}`
  },
}))

const { default: App } = await import('./App.vue')
const { kunci, muatStatusKunci } = await import('../api/kunci')
const { tahunAnggaranAktif } = await import('../komponen/tahunAnggaran')
const { daftarToast } = await import('../komponen/toast')
const { rute } = await import('./router')

function status(terkunci: boolean) {
  return { pin: { aktif: true, kunciOtomatisMenit: 0, tungguDetik: 0 }, terkunci }
}

async function pasang(path = '/anggaran') {
  const router = createRouter({ history: createMemoryHistory(), routes: rute })
  await router.push(path)
  const w = mount(App, { global: { plugins: [router] }, attachTo: document.body })
  await flushPromises()
  return w
}

beforeEach(() => {
  daftarToast.splice(0)
  kunci.terkunci = false
  kunci.pin.aktif = false
  tahunAnggaranAktif.value = 2026
  for (const f of Object.values(api)) f.mockReset()
  api.versiAplikasi.mockResolvedValue('0.1.5')
  api.infoDatabase.mockResolvedValue({})
  api.statusKunci.mockResolvedValue(status(false))
  api.ambilPengaturan.mockResolvedValue({ tahun_aktif: '2024' })
  api.ambilProfilSekolah.mockResolvedValue({ bentuk: 'SD', logo: null })
  api.ambilGambarSekolah.mockResolvedValue(null)
})

describe('App', () => {
  it('loads year and theme after the database check and shows the version', async () => {
    const w = await pasang()
    expect(tahunAnggaranAktif.value).toBe(2024)
    expect(document.documentElement.getAttribute('data-tema')).toBe('sd')
    expect(w.text()).toContain('Versi 0.1.5')
    expect(w.get('h1').text()).toBe('Anggaran (RKAS)')
    w.unmount()
  })

  it('replaces only the content with the error card and loads nothing further', async () => {
    api.infoDatabase.mockRejectedValue('Database tidak bisa dibuka: file is not a database')
    const w = await pasang()
    const kartu = w.get('[role="alert"]')
    expect(kartu.text()).toContain('Data tidak bisa dibuka')
    expect(kartu.text()).toContain('Database tidak bisa dibuka: file is not a database')
    expect(w.find('nav').exists()).toBe(true)
    expect(w.find('select').exists()).toBe(true)
    expect(api.statusKunci).not.toHaveBeenCalled()
    expect(api.ambilPengaturan).not.toHaveBeenCalled()
    expect(api.ambilProfilSekolah).not.toHaveBeenCalled()
    // The way out of a damaged or missing data file: the restore form, from the card.
    expect(w.text()).not.toContain('Pilih File Backup…')
    const buka = w.findAll('button').find((b) => b.text() === 'Pulihkan dari Backup')!
    await buka.trigger('click')
    await flushPromises()
    expect(w.text()).toContain('Pilih File Backup…')
    expect(w.findAll('button').some((b) => b.text() === 'Pulihkan dari Backup')).toBe(false)
    w.unmount()
  })

  it('shows only the lock screen while locked and reloads the year once unlocked', async () => {
    api.statusKunci.mockResolvedValue(status(true))
    const w = await pasang()
    expect(w.find('.layar-kunci').exists()).toBe(true)
    expect(w.find('nav').exists()).toBe(false)
    expect(api.ambilPengaturan).not.toHaveBeenCalled()
    kunci.terkunci = false
    await flushPromises()
    expect(w.find('nav').exists()).toBe(true)
    expect(api.ambilPengaturan).toHaveBeenCalledTimes(1)
    expect(api.ambilProfilSekolah).toHaveBeenCalledTimes(1)
    w.unmount()
  })

  it('puts the selector back and says why when a year is refused', async () => {
    api.simpanPengaturan.mockRejectedValue('Aplikasi terkunci.')
    const w = await pasang()
    const pilih = w.get('select')
    ;(pilih.element as HTMLSelectElement).value = '2025'
    await pilih.trigger('change')
    await flushPromises()
    expect(tahunAnggaranAktif.value).toBe(2024)
    expect((pilih.element as HTMLSelectElement).value).toBe('2024')
    expect(daftarToast.map((t) => [t.jenis, t.teks])).toEqual([['gagal', 'Aplikasi terkunci.']])
    w.unmount()
  })

  it('toasts a year it could not read', async () => {
    api.ambilPengaturan.mockRejectedValue('Aplikasi terkunci.')
    const w = await pasang()
    expect(daftarToast.map((t) => t.teks)).toEqual(['Tahun anggaran tidak terbaca: Aplikasi terkunci.'])
    w.unmount()
  })

  it('shows the lock button only while a PIN is set', async () => {
    const w = await pasang()
    expect(w.find('.tombol-kunci').attributes('title')).toBe('Kunci aplikasi sekarang')
    w.unmount()
    api.statusKunci.mockResolvedValue({ pin: { aktif: false, kunciOtomatisMenit: 0, tungguDetik: 0 }, terkunci: false })
    const tanpaPin = await pasang()
    expect(tanpaPin.find('.tombol-kunci').exists()).toBe(false)
    tanpaPin.unmount()
  })

  it('fails closed: an unreadable lock status shows the lock screen with the reason', async () => {
    api.statusKunci.mockRejectedValue('Gagal membaca status PIN: disk I/O error')
    const w = await pasang()
    expect(w.find('.layar-kunci').exists()).toBe(true)
    expect(w.find('nav').exists()).toBe(false)
    expect(document.body.textContent).toContain('Gagal membaca status PIN: disk I/O error')
    expect(api.ambilPengaturan).not.toHaveBeenCalled()
    // Reading it again once it answers opens the frame.
    api.statusKunci.mockResolvedValue(status(false))
    const ulang = w.findAll('button').find((b) => b.text() === 'Baca ulang status kunci')!
    await ulang.trigger('click')
    await flushPromises()
    expect(w.find('nav').exists()).toBe(true)
    w.unmount()
  })

  it('gives way to the data card when the data turns out damaged behind the lock screen', async () => {
    api.statusKunci.mockResolvedValue(status(true))
    const w = await pasang()
    expect(w.find('.layar-kunci').exists()).toBe(true)
    const rusak = 'Database tidak bisa dibuka: File data lumbira.db rusak (database disk image is malformed).'
    api.statusKunci.mockRejectedValue(rusak)
    // As the lock screen reads the status again after a refused PIN.
    await muatStatusKunci().catch(() => undefined)
    await flushPromises()
    expect(w.find('.layar-kunci').exists()).toBe(false)
    expect(w.get('[role="alert"]').text()).toContain(rusak)
    expect(w.findAll('button').map((b) => b.text())).toContain('Mulai dengan Data Kosong')
    w.unmount()
  })

  it('shows the data card, not a lock screen, when the data could not be opened', async () => {
    kunci.terkunci = true // as the start-up read leaves it when every command fails
    api.infoDatabase.mockRejectedValue('Database tidak bisa dibuka: file is not a database')
    const w = await pasang()
    expect(w.find('.layar-kunci').exists()).toBe(false)
    expect(w.get('[role="alert"]').text()).toContain('Data tidak bisa dibuka')
    w.unmount()
  })

  it('drops the page from the document while locked and mounts it afresh after unlocking', async () => {
    let dimuat = 0
    const Halaman = defineComponent({
      setup() {
        onMounted(() => dimuat++)
        return () => [
          h('p', 'Kas tunai Rp 12.500.000'),
          h(Teleport, { to: 'body' }, [h('div', { class: 'modal-uji' }, 'SD Negeri Rahasia')]),
        ]
      },
    })
    const router = createRouter({
      history: createMemoryHistory(),
      routes: [
        { path: '/', component: Halaman, meta: { judul: 'Uji' } },
        { path: '/:lain(.+)', component: { render: () => null } },
      ],
    })
    await router.push('/')
    const w = mount(App, { global: { plugins: [router] }, attachTo: document.body })
    await flushPromises()
    expect(document.body.textContent).toContain('SD Negeri Rahasia')
    expect(dimuat).toBe(1)

    // A command refused as locked makes the lock module read the status again.
    api.statusKunci.mockResolvedValue(status(true))
    for (const f of terkunci.dengar) f()
    await flushPromises()
    expect(w.find('.layar-kunci').exists()).toBe(true)
    expect(document.body.textContent).not.toContain('SD Negeri Rahasia')
    expect(document.body.textContent).not.toContain('12.500.000')

    kunci.terkunci = false
    await flushPromises()
    expect(document.body.textContent).toContain('SD Negeri Rahasia')
    expect(dimuat).toBe(2)
    w.unmount()
  })
})
