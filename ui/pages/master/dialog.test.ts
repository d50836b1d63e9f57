import { afterEach, describe, expect, it, vi } from 'vitest'
import { ref } from 'vue'
import { daftarToast } from '../../komponen/toast'
import { kirimDialog, pakaiKonfirmasi } from './dialog'

afterEach(() => {
  daftarToast.splice(0)
})

const terbuka = () => ref({ terbuka: true, menyimpan: false, galat: 'lama' })

describe('dialog save', () => {
  it('closes, tells and reloads on success; stays open with the message on failure', async () => {
    const muat = vi.fn(async () => {})
    const d = terbuka()
    await kirimDialog(d, async () => 'Tersimpan', muat)
    expect(d.value).toEqual({ terbuka: false, menyimpan: false, galat: '' })
    expect(daftarToast.map((t) => [t.jenis, t.teks])).toEqual([['sukses', 'Tersimpan']])
    expect(muat).toHaveBeenCalledOnce()

    const g = terbuka()
    await kirimDialog(g, async () => Promise.reject('Nama sudah dipakai'), muat)
    expect(g.value).toEqual({ terbuka: true, menyimpan: false, galat: 'Nama sudah dipakai' })
    expect(muat).toHaveBeenCalledOnce()
    expect(daftarToast).toHaveLength(1)
  })
})

describe('confirmed row action', () => {
  it('lets the row go and clears the busy flag whether the action succeeds or fails', async () => {
    const muat = vi.fn(async () => {})
    const k = pakaiKonfirmasi<string>(muat)
    k.sasaran.value = 'Budi'
    let selesai!: (pesan: string) => void
    const jalan = k.jalankan(() => new Promise<string>((ok) => (selesai = ok)))
    expect(k.sibuk.value).toBe(true)
    selesai('Budi dinonaktifkan')
    await jalan
    expect([k.sibuk.value, k.sasaran.value, muat.mock.calls.length]).toEqual([false, null, 1])

    k.sasaran.value = 'Siti'
    await k.jalankan(async () => {
      throw new Error('Basis data terkunci')
    })
    expect([k.sibuk.value, k.sasaran.value, muat.mock.calls.length]).toEqual([false, null, 1])
    expect(daftarToast.map((t) => [t.jenis, t.teks])).toEqual([
      ['sukses', 'Budi dinonaktifkan'],
      ['gagal', 'Basis data terkunci'],
    ])
  })
})
