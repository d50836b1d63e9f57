import { mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import { defineComponent, h, nextTick, ref } from 'vue'
import InputTanggal from './InputTanggal.vue'
import { sediakanPeriksaTanggal, type PeriksaTanggal } from './tanggal'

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

  it('keeps a half-typed or mistyped date on screen without touching the bound date', async () => {
    const { w, input, nilai } = pasang('2026-01-05')
    for (const teks of ['1', '10', '10/', '10/3', '10/3/', '10/3/20', '10/3/2026']) {
      input.element.value = teks
      await input.trigger('input')
      await nextTick()
      expect(input.element.value).toBe(teks)
    }
    expect(nilai).toEqual(['2026-03-10'])
    await input.trigger('change')
    expect(input.element.value).toBe('10-03-2026')
    await input.setValue('31/4/2026')
    expect(nilai).toEqual(['2026-03-10'])
    expect(input.classes()).toContain('salah')
    expect(w.get('[role=alert]').text()).toBe('Tanggal 31-04-2026 tidak ada di kalender')
    // Cleared on purpose is empty.
    await input.setValue('')
    expect(nilai.at(-1)).toBe('')
    w.unmount()
  })

  it('finishes a short entry in the budget year, else this year, and says why a text is no date', async () => {
    const { w, input, nilai } = pasang()
    await input.setValue('5/1')
    expect(nilai.at(-1)).toBe('2026-01-05')
    expect(input.element.value).toBe('05-01-2026')
    await input.setValue('5/1/2O26')
    expect(nilai.at(-1)).toBe('2026-01-05')
    expect(w.get('[role=alert]').text()).toBe('Tanggal tidak dikenali: tulis hari-bulan-tahun, mis. 10-03-2026')
    // The field's own message comes before the page's; it goes once the text is right.
    await w.setProps({ salah: 'Harus di tahun 2026' })
    expect(w.findAll('.pesan-salah')).toHaveLength(0)
    input.element.value = '6/1/2026'
    await input.trigger('input')
    expect(w.find('[role=alert]').exists()).toBe(false)
    expect(nilai.at(-1)).toBe('2026-01-06')
    w.unmount()

    const tanpaTahun = pasang('', null)
    await tanpaTahun.input.setValue('10/3')
    expect(tanpaTahun.nilai.at(-1)).toBe(`${new Date().getFullYear()}-03-10`)
    tanpaTahun.w.unmount()
  })

  it("shows the page's message until the field is changed", async () => {
    const { w, input } = pasang('2025-12-31')
    await w.setProps({ salah: 'Harus di tahun 2026' })
    expect(w.get('.pesan-salah').text()).toBe('Harus di tahun 2026')
    input.element.value = '01-01-2026'
    await input.trigger('input')
    expect(w.find('.pesan-salah').exists()).toBe(false)
    expect(input.classes()).not.toContain('salah')
    w.unmount()
  })

  it("lets the form's check finish every field, name the wrong ones and focus the first", async () => {
    let periksa: PeriksaTanggal = () => []
    const a = ref('2026-08-12')
    const b = ref('')
    const Form = defineComponent(() => {
      periksa = sediakanPeriksaTanggal()
      return () =>
        h('div', [
          h(InputTanggal, { modelValue: a.value, 'onUpdate:modelValue': (v: string) => (a.value = v), tahun: 2026, kunci: 'bayar' }),
          h(InputTanggal, { modelValue: b.value, 'onUpdate:modelValue': (v: string) => (b.value = v), tahun: 2026 }),
        ])
    })
    const w = mount(Form, { attachTo: document.body })
    const [ia, ib] = w.findAll<HTMLInputElement>('input[type=text]')
    ia!.element.value = '32/8/2026'
    await ia!.trigger('input')
    ib!.element.value = '10/3'
    await ib!.trigger('input')
    expect(periksa()).toEqual(['bayar'])
    await nextTick()
    expect(a.value).toBe('2026-08-12')
    expect(b.value).toBe('2026-03-10')
    expect(document.activeElement).toBe(ia!.element)
    expect(w.get('[role=alert]').text()).toBe('Tanggal 32-08-2026 tidak ada di kalender')
    ia!.element.value = '12/8/2026'
    await ia!.trigger('input')
    expect(periksa()).toEqual([])
    w.unmount()
  })
})
