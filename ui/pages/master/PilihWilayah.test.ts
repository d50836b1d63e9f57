import { flushPromises, mount } from '@vue/test-utils'
import { describe, expect, it, vi } from 'vitest'
import { defineComponent, h, ref } from 'vue'
import PilihWilayah, { type NamaWilayah } from './PilihWilayah.vue'

// The picker as a page uses it: codes bound both ways, names collected from the event.
function pasang(awal = { provinsi: '', kabkota: '', kecamatan: '' }) {
  const kode = ref({ ...awal })
  const nama: NamaWilayah[] = []
  const Induk = defineComponent(() => () =>
    h(PilihWilayah, {
      provinsi: kode.value.provinsi,
      kabkota: kode.value.kabkota,
      kecamatan: kode.value.kecamatan,
      'onUpdate:provinsi': (v: string) => (kode.value.provinsi = v),
      'onUpdate:kabkota': (v: string) => (kode.value.kabkota = v),
      'onUpdate:kecamatan': (v: string) => (kode.value.kecamatan = v),
      onNama: (n: NamaWilayah) => nama.push(n),
    }),
  )
  return { w: mount(Induk), kode, nama }
}

describe('region picker', () => {
  it('names exactly the codes just chosen, district included', async () => {
    const { w, kode, nama } = pasang()
    await w.find('#wilayah-provinsi').setValue('52')
    expect(nama.at(-1)).toEqual({ provinsi: 'Nusa Tenggara Barat', kabkota: '', kecamatan: '' })
    await w.find('#wilayah-kabkota').setValue('52.06')
    // The district module loads on first need.
    await vi.waitFor(() =>
      expect(nama.at(-1)).toEqual({ provinsi: 'Nusa Tenggara Barat', kabkota: 'Kabupaten Bima', kecamatan: '' }),
      { timeout: 10_000 },
    )
    await w.find('#wilayah-kecamatan').setValue('52.06.03')
    expect(nama.at(-1)).toEqual({ provinsi: 'Nusa Tenggara Barat', kabkota: 'Kabupaten Bima', kecamatan: 'Woha' })
    expect(kode.value).toEqual({ provinsi: '52', kabkota: '52.06', kecamatan: '52.06.03' })
  })

  it('clears the regency and district when the province changes, and shows a stored district on mount', async () => {
    const { w, kode, nama } = pasang({ provinsi: '52', kabkota: '52.06', kecamatan: '52.06.03' })
    await vi.waitFor(() => expect((w.find('#wilayah-kecamatan').element as HTMLSelectElement).value).toBe('52.06.03'), {
      timeout: 10_000,
    })
    await flushPromises()
    expect(nama).toEqual([])
    await w.find('#wilayah-provinsi').setValue('31')
    expect(kode.value).toEqual({ provinsi: '31', kabkota: '', kecamatan: '' })
    expect(w.find('#wilayah-kecamatan').attributes('disabled')).toBeDefined()
    expect(w.find('#wilayah-kecamatan option').text()).toBe('Pilih kabupaten/kota dulu')
  })
})
