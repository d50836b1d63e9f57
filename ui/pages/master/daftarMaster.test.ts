import { mount } from '@vue/test-utils'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { defineComponent } from 'vue'
import { daftarToast } from '../../komponen/toast'
import { pakaiAturAktif, pakaiDaftarMaster } from './daftarMaster'

afterEach(() => {
  daftarToast.splice(0)
})

interface Form {
  nama: string
}

function pasang<T>(buat: () => T): T {
  let api!: T
  mount(defineComponent({ setup: () => ((api = buat()), () => null) }))
  return api
}

const periksa = (f: Form): Record<string, string> => (f.nama.trim() === '' ? { nama: 'Nama wajib diisi' } : {})

describe('master list dialog', () => {
  it('loads on entry, opens clean, sends nothing while a field is wrong, then saves and reloads', async () => {
    const muat = vi.fn(async () => {})
    const m = pasang(() => pakaiDaftarMaster({ muat, formAwal: { nama: '' }, dialogLain: { mode: 'ganti' as 'ganti' | 'perbaiki' } }))
    expect(muat).toHaveBeenCalledOnce()

    // A message left from the last opening and the tab's own fields start afresh.
    m.salah.value = { nama: 'lama' }
    m.buka({ nama: '' }, { mode: 'perbaiki' })
    expect([m.dialog.value, m.salah.value]).toEqual([{ terbuka: true, menyimpan: false, galat: '', mode: 'perbaiki' }, {}])
    const kirim = vi.fn(async (f: Form) => `${f.nama} tersimpan`)
    await m.simpan(periksa, kirim)
    expect([m.salah.value, kirim.mock.calls.length, m.dialog.value.terbuka]).toEqual([{ nama: 'Nama wajib diisi' }, 0, true])

    m.form.value.nama = 'Budi'
    await m.simpan(periksa, kirim)
    expect([m.salah.value, m.dialog.value.terbuka, muat.mock.calls.length]).toEqual([{}, false, 2])
    expect(daftarToast.map((t) => t.teks)).toEqual(['Budi tersimpan'])
    m.buka({ nama: 'Siti' })
    expect(m.dialog.value.mode).toBe('ganti')
  })

  it('ignores a second save while the first is on its way, and keeps a refusal in the dialog', async () => {
    const muat = vi.fn(async () => {})
    const m = pasang(() => pakaiDaftarMaster({ muat, formAwal: { nama: 'Budi' } }))
    m.buka({ nama: 'Budi' })
    let tolak!: (alasan: string) => void
    const kirim = vi.fn(() => new Promise<string>((_, gagal) => (tolak = gagal)))
    const pertama = m.simpan(periksa, kirim)
    await m.simpan(periksa, kirim)
    expect(kirim).toHaveBeenCalledOnce()
    tolak('Nama sudah dipakai')
    await pertama
    expect(m.dialog.value).toEqual({ terbuka: true, menyimpan: false, galat: 'Nama sudah dipakai' })
    expect(muat).toHaveBeenCalledOnce()
  })
})

describe('inactive switch', () => {
  it('sends the row id and names the row; a row never stored is left alone', async () => {
    const muat = vi.fn(async () => {})
    const atur = vi.fn(async () => null)
    const a = pakaiAturAktif<{ id?: number | null; nama: string; aktif: boolean }>(muat, atur)
    a.akanDinonaktifkan.value = { id: 7, nama: 'Toko Maju', aktif: true }
    await a.aturAktif(a.akanDinonaktifkan.value, false)
    await a.aturAktif({ id: 7, nama: 'Toko Maju', aktif: false }, true)
    await a.aturAktif({ id: null, nama: 'Baru', aktif: true }, false)
    expect(atur.mock.calls).toEqual([[7, false], [7, true]])
    expect(daftarToast.map((t) => t.teks)).toEqual(['Toko Maju dinonaktifkan', 'Toko Maju diaktifkan kembali'])
    expect([a.akanDinonaktifkan.value, a.sibuk.value, muat.mock.calls.length]).toEqual([null, false, 2])
  })
})
