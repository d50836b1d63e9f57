import { flushPromises, mount } from '@vue/test-utils'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { createMemoryHistory, createRouter } from 'vue-router'

const server = vi.hoisted(() => ({
  invoke: vi.fn(),
  saatTerkunci: vi.fn(),
  diDalamShell: () => true,
  info: null as unknown,
  dialogSimpan: null as string | null,
  cetak: vi.fn(),
}))
vi.mock('../../api/jembatan', () => server)
vi.mock('../../print/cetak', () => ({ cetakHtml: server.cetak }))

const { default: Backup } = await import('./Backup.vue')
const { daftarToast } = await import('../../komponen/toast')

const KODE = 'ABCD-EFGH-JKMN-PQRS-TUVW-XYZ2'
function riwayat(lokasi: string) {
  return { id: 1, namaFile: 'a.lumbira', lokasi, ukuranByte: 2048, versiSkema: 18, dibuatPada: '2026-03-07T10:00:00Z' }
}

beforeEach(() => {
  daftarToast.splice(0)
  document.body.innerHTML = ''
  server.cetak.mockReset()
  server.cetak.mockResolvedValue(undefined)
  server.dialogSimpan = '/media/usb/cadangan.lumbira'
  server.info = { adaKode: true, kodeDibuatPada: '2026-03-01T08:00:00Z', riwayat: [], hariSejakTerakhir: null }
  server.invoke.mockReset()
  server.invoke.mockImplementation(async (n: string, a: Record<string, unknown>) => {
    switch (n) {
      case 'info_backup':
        return server.info
      case 'info_database':
        return { lokasi: 'C:\\Users\\TU\\AppData\\Roaming\\lumbira\\lumbira.db' }
      case 'buat_kode_pemulihan':
        return KODE
      case 'ambil_kode_pemulihan':
        return KODE
      case 'saran_backup':
        return { path: '/home/tu/Dokumen/Lumbira Backup/lumbira-20212345.lumbira', folder: '/home/tu/Dokumen/Lumbira Backup' }
      case 'plugin:dialog|save':
        return server.dialogSimpan
      case 'buat_backup':
        return riwayat(a['tujuan'] as string)
      case 'ambil_profil_sekolah':
        return { nama: 'SD <Negeri> 1', npsn: '20212345' }
      case 'plugin:dialog|open':
        return '/media/usb/a.lumbira'
      case 'periksa_backup':
        return {
          isi: { format: 1, versiSkema: 18, versiAplikasi: '0.1.5', npsn: null, namaSekolah: null, jumlahTransaksi: 3, dibuatPada: '2026-03-07T10:00:00Z' },
          galat: [],
          peringatan: [],
        }
      case 'pulihkan_backup':
        server.info = { ...(server.info as object), riwayat: [riwayat('/media/usb/a.lumbira')], hariSejakTerakhir: 0 }
        return ''
    }
    throw `tidak diharapkan: ${n}`
  })
})

async function pasang() {
  const router = createRouter({ history: createMemoryHistory(), routes: [{ path: '/:p(.*)*', component: Backup }] })
  const w = mount(Backup, { global: { plugins: [router] }, attachTo: document.body })
  await flushPromises()
  return w
}
const tombol = (teks: string) => [...document.querySelectorAll('button')].find((b) => b.textContent?.trim() === teks)!
const panggilan = (n: string) => server.invoke.mock.calls.filter((c) => c[0] === n)

describe('Backup page', () => {
  it('shows the restored history at once after a restore', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout'] })
    try {
      const w = await pasang()
      tombol('Pilih File Backup…').click()
      await flushPromises()
      await w.get('#kode-pulih').setValue(KODE)
      tombol('Periksa Backup').click()
      await flushPromises()
      tombol('Pulihkan Data Ini').click()
      await flushPromises()
      tombol('Ya, Pulihkan').click()
      await flushPromises()
      expect(daftarToast.map((t) => t.teks)).toEqual(['Data berhasil dipulihkan dari backup.'])
      expect(panggilan('info_backup')).toHaveLength(2)
      expect(w.text()).toContain('/media/usb/a.lumbira')
      expect(tombol('Pulihkan Data Ini')).toBeUndefined()
      w.unmount()
    } finally {
      vi.useRealTimers()
    }
  })

  it('without a code: explains, offers to make one, and keeps "Backup Sekarang" off', async () => {
    server.info = { adaKode: false, kodeDibuatPada: null, riwayat: [], hariSejakTerakhir: null }
    const w = await pasang()
    expect(tombol('Backup Sekarang').disabled).toBe(true)
    expect(w.text()).toContain('Buat Kode Pemulihan dulu.')
    tombol('Buat Kode Pemulihan').click()
    await flushPromises()
    expect(panggilan('buat_kode_pemulihan')).toEqual([['buat_kode_pemulihan', { ganti: false }]])
    // A fresh code's dialog does not close before its box is ticked.
    tombol('Selesai').click()
    await flushPromises()
    expect(document.querySelector('[data-uji="kode"]')?.textContent).toBe(KODE)
    expect(daftarToast.map((t) => t.teks)).toEqual(['Centang dulu bahwa kode sudah dicatat atau dicetak.'])
    w.unmount()
  })

  it('a shown code closes at once, and its sheet is printed with the school line', async () => {
    const w = await pasang()
    tombol('Tampilkan & Cetak Kode').click()
    await flushPromises()
    tombol('Cetak Kode').click()
    await flushPromises()
    const html = server.cetak.mock.calls[0]![0] as string
    expect(html).toContain(KODE)
    expect(html).toContain('SD &lt;Negeri&gt; 1 (NPSN 20212345)')
    tombol('Selesai').click()
    await flushPromises()
    expect(document.querySelector('[data-uji="kode"]')).toBeNull()
    w.unmount()
  })

  it.each([
    [8, true],
    [7, false],
    [null, false],
  ])('advice after %s days: %s', async (hari, tampil) => {
    server.info = { adaKode: true, kodeDibuatPada: null, riwayat: [], hariSejakTerakhir: hari }
    const w = await pasang()
    expect(w.text().includes('Sebaiknya backup sekarang.')).toBe(tampil)
    w.unmount()
  })

  it.each([
    ['c:\\Backup\\a.lumbira', true],
    ['D:\\Backup\\a.lumbira', false],
  ])('same-disk warning for a last backup at %s: %s', async (lokasi, tampil) => {
    server.info = { adaKode: true, kodeDibuatPada: null, riwayat: [riwayat(lokasi)], hariSejakTerakhir: 0 }
    const w = await pasang()
    expect(w.text().includes('disk yang sama dengan data (C:)')).toBe(tampil)
    expect(w.text()).toContain('2 KB')
    w.unmount()
  })

  it('a cancelled save dialog writes nothing and says nothing', async () => {
    server.dialogSimpan = null
    const w = await pasang()
    tombol('Backup Sekarang').click()
    await flushPromises()
    expect(panggilan('buat_backup')).toEqual([])
    expect(daftarToast).toEqual([])
    w.unmount()
  })

  it('writes to the chosen file and loads the history again', async () => {
    const w = await pasang()
    tombol('Backup Sekarang').click()
    await flushPromises()
    expect(panggilan('buat_backup')).toEqual([['buat_backup', { tujuan: '/media/usb/cadangan.lumbira' }]])
    expect(daftarToast.map((t) => t.teks)).toEqual(['Backup tersimpan: /media/usb/cadangan.lumbira'])
    expect(panggilan('info_backup')).toHaveLength(2)
    w.unmount()
  })

  it('asks before writing under a name the extension rule changed', async () => {
    server.dialogSimpan = '/media/usb/data.db'
    const w = await pasang()
    tombol('Backup Sekarang').click()
    await flushPromises()
    expect(panggilan('buat_backup')).toEqual([])
    expect(document.body.textContent).toContain('backup disimpan sebagai "data.lumbira"')
    tombol('Batal').click()
    await flushPromises()
    expect(panggilan('buat_backup')).toEqual([])
    tombol('Backup Sekarang').click()
    await flushPromises()
    tombol('Ya, Simpan').click()
    await flushPromises()
    expect(panggilan('buat_backup')).toEqual([['buat_backup', { tujuan: '/media/usb/data.lumbira' }]])
    w.unmount()
  })
})
