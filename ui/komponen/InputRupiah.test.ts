import { mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import { nextTick } from 'vue'
import InputRupiah from './InputRupiah.vue'
import { posisiSetelahDigit } from './rupiah'

function pasang(awal: number | null = null) {
  const w = mount(InputRupiah, {
    props: {
      modelValue: awal,
      label: 'Nominal',
      'onUpdate:modelValue': (v: number | null) => w.setProps({ modelValue: v }),
    },
    attachTo: document.body,
  })
  return w
}

async function ketik(w: ReturnType<typeof pasang>, teks: string) {
  const input = w.get('input')
  await input.setValue(teks)
  await nextTick()
  return input.element as HTMLInputElement
}

describe('InputRupiah', () => {
  it('shows a bound value grouped behind the Rp prefix', () => {
    const w = pasang(1234567)
    expect((w.get('input').element as HTMLInputElement).value).toBe('1.234.567')
    expect(w.get('.awalan').text()).toBe('Rp')
    expect(w.get('input').attributes('placeholder')).toBe('0')
    w.unmount()
  })

  // start value, typed text, model value, shown text
  it.each([
    [500, '007', 7, '7'],
    [500, '', null, ''],
    [500, '1.250,00', 125000, '125.000'],
    [500, '12345', 12345, '12.345'],
    // letters and the minus sign are ignored
    [2500, '-2.500x', 2500, '2.500'],
    // a number past the safe limit puts the previous text back
    [900719925474099, '9007199254740999', 900719925474099, '900.719.925.474.099'],
  ])('from %s, typing %j gives %s shown as %j', async (awal, teks, nilai, tampil) => {
    const w = pasang(awal)
    const el = await ketik(w, teks)
    expect(w.props('modelValue')).toBe(nilai)
    expect(el.value).toBe(tampil)
    w.unmount()
  })

  it('follows a new value from outside', async () => {
    const w = pasang(1)
    await w.setProps({ modelValue: 45000 })
    expect((w.get('input').element as HTMLInputElement).value).toBe('45.000')
    await w.setProps({ modelValue: null })
    expect((w.get('input').element as HTMLInputElement).value).toBe('')
    w.unmount()
  })

  it('marks the field wrong and shows the message', () => {
    const w = mount(InputRupiah, { props: { modelValue: null, salah: 'Nominal wajib diisi.', wajib: true, label: 'Nominal' } })
    expect(w.get('input').classes()).toContain('salah')
    expect(w.get('.pesan-salah').text()).toBe('Nominal wajib diisi.')
    expect(w.get('.wajib').text()).toBe('*')
  })
})

describe('posisiSetelahDigit', () => {
  it.each([
    ['1.234.567', 0, 0],
    ['1.234.567', 1, 1],
    ['1.234.567', 2, 3],
    ['1.234.567', 4, 5],
    ['1.234.567', 7, 9],
    ['7', 3, 1],
  ])('%j after %i digits → %i', (teks, digit, pos) => {
    expect(posisiSetelahDigit(teks, digit)).toBe(pos)
  })
})
