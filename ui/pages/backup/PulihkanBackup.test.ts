import { flushPromises, mount } from '@vue/test-utils'
import { beforeEach, describe, expect, it, vi } from 'vitest'

const server = vi.hoisted(() => ({ invoke: vi.fn(), saatTerkunci: vi.fn(), file: '/media/usb/LAMA.LUMBIRA' as unknown }))
vi.mock('../../api/jembatan', () => server)

const { default: PulihkanBackup } = await import('./PulihkanBackup.vue')

const HASIL = {
  isi: {
    format: 1,
    versiSkema: 18,
    versiAplikasi: '0.1.5',
    npsn: '20212345',
    namaSekolah: 'SD Negeri 1 Sukamaju',
    jumlahTransaksi: 42,
    dibuatPada: '2026-03-07T10:00:00Z',
  },
  galat: [] as string[],
  peringatan: ['Semua data di Lumbira saat ini (3 transaksi) akan diganti isi backup.'],
}

beforeEach(() => {
  document.body.innerHTML = ''
  server.file = '/media/usb/LAMA.LUMBIRA'
  server.invoke.mockReset()
  server.invoke.mockImplementation(async (n: string) => {
    if (n === 'plugin:dialog|open') return server.file
    if (n === 'periksa_backup') return structuredClone(HASIL)
    if (n === 'pulihkan_backup') return '/data/lumbira.db.sebelum-pulih-20260307-100000.bak'
    throw `tidak diharapkan: ${n}`
  })
})

async function pasang() {
  const w = mount(PulihkanBackup, { attachTo: document.body })
  await flushPromises()
  return w
}
const tombol = (teks: string) => [...document.querySelectorAll('button')].find((b) => b.textContent?.trim() === teks)!
async function klik(teks: string) {
  tombol(teks).click()
  await flushPromises()
}
async function ketikKode(w: ReturnType<typeof mount>, kode: string) {
  await w.get('#kode-pulih').setValue(kode)
  await flushPromises()
}

describe('PulihkanBackup', () => {
  it('checks a file with a capital extension and a code typed with spaces, then restores', async () => {
    const w = await pasang()
    expect(tombol('Periksa Backup').disabled).toBe(true)
    await klik('Pilih File Backup…')
    expect(w.text()).toContain('LAMA.LUMBIRA')
    await ketikKode(w, 'abcd efgh jkmn pqrs tuvw xyz2')
    await klik('Periksa Backup')
    expect(server.invoke).toHaveBeenCalledWith('periksa_backup', {
      path: '/media/usb/LAMA.LUMBIRA',
      kode: 'abcd efgh jkmn pqrs tuvw xyz2',
    })
    expect(w.text()).toContain('SD Negeri 1 Sukamaju')
    expect(w.text()).toContain('7 Maret 2026')
    expect(w.text()).toContain('42 transaksi')
    expect(w.text()).toContain('File asli (tidak diubah) dan Kode Pemulihan cocok.')
    await klik('Pulihkan Data Ini')
    await klik('Ya, Pulihkan')
    expect(server.invoke).toHaveBeenCalledWith('pulihkan_backup', { kode: 'abcd efgh jkmn pqrs tuvw xyz2' })
    expect(w.emitted('selesai')).toEqual([['/data/lumbira.db.sebelum-pulih-20260307-100000.bak']])
    // The checked copy went with the restore: nothing is left to restore again.
    expect(tombol('Pulihkan Data Ini')).toBeUndefined()
    expect(w.text()).not.toContain('42 transaksi')
    expect(tombol('Periksa Backup').disabled).toBe(true)
    w.unmount()
  })

  it('refuses another extension before asking, and a galat blocks the restore', async () => {
    server.file = '/media/usb/data.db'
    const w = await pasang()
    await klik('Pilih File Backup…')
    await ketikKode(w, 'ABCD-EFGH-JKMN-PQRS-TUVW-XYZ2')
    await klik('Periksa Backup')
    expect(w.get('[role="alert"]').text()).toBe('Pilih file backup Lumbira (berakhiran .lumbira).')
    expect(server.invoke).not.toHaveBeenCalledWith('periksa_backup', expect.anything())

    server.file = '/media/usb/lain.lumbira'
    HASIL.galat.push('Backup ini milik SD Lain (NPSN 1), bukan SD Sini (NPSN 2).')
    await klik('Pilih File Backup…')
    await klik('Periksa Backup')
    HASIL.galat.pop()
    expect(tombol('Pulihkan Data Ini').disabled).toBe(true)
    expect(w.text()).toContain('bukan SD Sini')
    w.unmount()
  })

  it('hides the result after another file or an edit of the code; a failed restore keeps the form', async () => {
    const w = await pasang()
    await klik('Pilih File Backup…')
    await ketikKode(w, 'ABCD-EFGH-JKMN-PQRS-TUVW-XYZ2')
    await klik('Periksa Backup')
    expect(w.find('.hasil-periksa').exists()).toBe(true)
    await ketikKode(w, 'ABCD-EFGH-JKMN-PQRS-TUVW-XYZ3')
    expect(w.find('.hasil-periksa').exists()).toBe(false)
    await klik('Periksa Backup')
    await klik('Pilih File Backup…')
    expect(w.find('.hasil-periksa').exists()).toBe(false)

    await klik('Periksa Backup')
    server.invoke.mockImplementationOnce(async () => {
      throw 'Backup ini dibuat oleh Lumbira versi yang lebih baru.\nPerbarui aplikasi dulu.'
    })
    await klik('Pulihkan Data Ini')
    await klik('Ya, Pulihkan')
    expect(w.get('[role="alert"]').text()).toContain('versi yang lebih baru')
    expect(document.body.textContent).not.toContain('Pulihkan dari backup?')
    expect(w.emitted('selesai')).toBeUndefined()
    w.unmount()
  })
})
