import { mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import { nextTick } from 'vue'
import InputTanggal from './InputTanggal.vue'

function pasang(awal = '', tahun: number | null = 2026) {
  const nilai: string[] = []
  const w = mount(InputTanggal, {
    props: {
      modelValue: awal,
      label: 'Tanggal',
      tahun,
      'onUpdate:modelValue': (v: string) => {
        nilai.push(v)
        void w.setProps({ modelValue: v })
      },
    },
    attachTo: document.body,
  })
  const input = w.get<HTMLInputElement>('input[type=text]')
  return { w, input, nilai }
}

describe('InputTanggal', () => {
  it('shows the bound date day first and follows a value set by the page', async () => {
    const { w, input } = pasang('2026-03-10')
    expect(input.element.value).toBe('10-03-2026')
    expect(w.get('label').attributes('for')).toBe(input.attributes('id'))
    await w.setProps({ modelValue: '2026-12-01' })
    expect(input.element.value).toBe('01-12-2026')
    await w.setProps({ modelValue: '' })
    expect(input.element.value).toBe('')
    w.unmount()
  })

  it('keeps a half-typed date on screen, bound as empty until it is whole', async () => {
    const { w, input, nilai } = pasang('2026-01-05')
    for (const teks of ['1', '10', '10/', '10/3', '10/3/', '10/3/20', '10/3/2026']) {
      input.element.value = teks
      await input.trigger('input')
      await nextTick()
      expect(input.element.value).toBe(teks)
    }
    expect(nilai).toEqual(['', '2026-03-10'])
    await input.trigger('change')
    expect(input.element.value).toBe('10-03-2026')
    w.unmount()
  })

  it('finishes a short entry in the budget year and says so when the text is no date', async () => {
    const { w, input, nilai } = pasang()
    await input.setValue('5/1')
    expect(nilai.at(-1)).toBe('2026-01-05')
    expect(input.element.value).toBe('05-01-2026')
    await input.setValue('31/4')
    expect(nilai.at(-1)).toBe('')
    expect(input.classes()).toContain('salah')
    expect(w.get('[role=alert]').text()).toBe('Tanggal tidak dikenali: tulis hari-bulan-tahun, mis. 10-03-2026')
    // A message of the page takes the place of the field's own.
    await w.setProps({ salah: 'Harus di tahun 2026' })
    expect(w.find('[role=alert]').exists()).toBe(false)
    expect(w.get('.pesan-salah').text()).toBe('Harus di tahun 2026')
    w.unmount()
  })
})
