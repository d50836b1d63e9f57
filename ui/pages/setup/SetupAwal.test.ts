import { flushPromises, mount } from '@vue/test-utils'
import { describe, expect, it, vi } from 'vitest'
import { createMemoryHistory, createRouter } from 'vue-router'

const kirim = vi.hoisted(() => vi.fn())
vi.mock('../../api/database', () => ({ diDalamAplikasi: false }))
vi.mock('../../api/sekolah', () => ({ simpanSetupAwal: kirim, statusAplikasi: vi.fn(), ambilProfilSekolah: vi.fn(), ambilGambarSekolah: vi.fn() }))

const { default: SetupAwal } = await import('./SetupAwal.vue')

describe('Setup Awal outside the desktop shell', () => {
  it('says so on the last step and sends nothing', async () => {
    const router = createRouter({ history: createMemoryHistory(), routes: [{ path: '/:p(.*)*', component: SetupAwal }] })
    const w = mount(SetupAwal, { global: { plugins: [router] } })
    const vm = w.vm as unknown as {
      langkah: number
      j: ReturnType<typeof import('./wizard').jawabanAwal>
    }
    Object.assign(vm.j.sekolah, {
      npsn: '50201234', nama: 'SD', bentuk: 'SD', status: 'negeri',
      kodeProvinsi: '52', kodeKabkota: '52.06', kodeKecamatan: '52.06.03', alamat: 'Jl.',
    })
    Object.assign(vm.j.pemda, { tingkat: 'kabupaten', namaPemda: 'P', namaDinas: 'D', kotaTtd: 'Bima' })
    Object.assign(vm.j.pengaturan, { kertas: 'A4', tempatTtd: 'Woha', sumberDana: 'BOS Reguler' })
    vm.langkah = 4
    await flushPromises()
    await w.find('form').trigger('submit')
    await flushPromises()
    expect(w.text()).toContain('Halaman ini dibuka di browser biasa, data tidak bisa disimpan.')
    expect(kirim).not.toHaveBeenCalled()
  })
})
