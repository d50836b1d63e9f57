import { flushPromises, mount } from '@vue/test-utils'
import { afterEach, describe, expect, it, vi } from 'vitest'
import { defineComponent } from 'vue'
import { daftarToast } from '../../komponen/toast'
import { pakaiLembar } from './lembar'

afterEach(() => {
  daftarToast.splice(0)
})

async function pasang(ambil: () => Promise<{ nama: string } | null>) {
  let api!: ReturnType<typeof pakaiLembar<{ nama: string }>>
  mount(defineComponent({ setup: () => ((api = pakaiLembar(ambil, 'Belum ada. Lakukan setup awal dulu.')), () => null) }))
  await flushPromises()
  return api
}

describe('one-record tab', () => {
  it('names a missing record and a load failure instead of a form', async () => {
    expect((await pasang(async () => null)).galat.value).toBe('Belum ada. Lakukan setup awal dulu.')
    const gagal = await pasang(async () => Promise.reject('Basis data terkunci'))
    expect([gagal.galat.value, gagal.data.value]).toEqual(['Basis data terkunci', null])
  })

  it('sends nothing while a field is wrong, keeps a failure above the button and tells a success', async () => {
    const l = await pasang(async () => ({ nama: '' }))
    const kirim = vi.fn<(d: { nama: string }) => Promise<string>>()
    const periksa = (d: { nama: string }): Record<string, string> => (d.nama ? {} : { nama: 'Nama wajib diisi' })
    await l.simpan(periksa, kirim)
    expect([kirim.mock.calls.length, l.salah.value]).toEqual([0, { nama: 'Nama wajib diisi' }])

    l.data.value!.nama = 'SD Negeri 1'
    kirim.mockRejectedValueOnce('NPSN sudah dipakai\nAlamat terlalu panjang').mockResolvedValueOnce('Tersimpan')
    await l.simpan(periksa, kirim)
    expect([l.salah.value, l.galat.value, l.sibuk.value]).toEqual([{}, 'NPSN sudah dipakai\nAlamat terlalu panjang', false])
    await l.simpan(periksa, kirim)
    expect(l.galat.value).toBe('')
    expect(daftarToast.map((t) => [t.jenis, t.teks])).toEqual([['sukses', 'Tersimpan']])
  })
})
