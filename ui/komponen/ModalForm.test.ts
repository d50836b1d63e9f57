import { mount } from '@vue/test-utils'
import { afterEach, describe, expect, it } from 'vitest'
import ModalForm from './ModalForm.vue'
import ModalKonfirmasi from './ModalKonfirmasi.vue'
import Tombol from './Tombol.vue'

const terpasang: { unmount(): void }[] = []
afterEach(() => terpasang.splice(0).forEach((w) => w.unmount()))

function pasang<T>(w: T): T {
  terpasang.push(w as { unmount(): void })
  return w
}
const escape = () => window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' }))

describe('Tombol', () => {
  it('is disabled and reads Memproses… while busy', () => {
    const w = mount(Tombol, { props: { memuat: true }, slots: { default: 'Simpan' } })
    expect(w.text()).toBe('Memproses…')
    expect(w.attributes('disabled')).toBeDefined()
    expect(w.attributes('type')).toBe('button')
    expect(w.classes()).toEqual(['tombol', 'biasa'])
  })
})

describe('ModalForm', () => {
  it('emits batal on Escape only while open and not saving', async () => {
    const w = pasang(mount(ModalForm, { props: { terbuka: true, judul: 'Ubah' }, attachTo: document.body }))
    escape()
    expect(w.emitted('batal')).toHaveLength(1)
    await w.setProps({ menyimpan: true })
    escape()
    expect(w.emitted('batal')).toHaveLength(1)
    expect(document.querySelector<HTMLButtonElement>('button[aria-label="Tutup"]')!.disabled).toBe(true)
    expect(document.querySelector('button[type="submit"]')!.textContent!.trim()).toBe('Memproses…')
    await w.setProps({ menyimpan: false, terbuka: false })
    escape()
    expect(w.emitted('batal')).toHaveLength(1)
    expect(document.querySelector('form')).toBeNull()
  })

  it('keeps the line breaks of a back-end message', () => {
    pasang(mount(ModalForm, { props: { terbuka: true, judul: 'X', galat: 'Baris satu.\nBaris dua.' }, attachTo: document.body }))
    const galat = document.querySelector('.galat-modal')!
    expect(galat.textContent).toBe('Baris satu.\nBaris dua.')
    expect(galat.getAttribute('role')).toBe('alert')
  })

  it('emits simpan when the form is submitted', () => {
    const w = pasang(mount(ModalForm, { props: { terbuka: true, judul: 'X' }, attachTo: document.body }))
    document.querySelector('form')!.dispatchEvent(new Event('submit'))
    expect(w.emitted('simpan')).toHaveLength(1)
  })
})

describe('ModalKonfirmasi', () => {
  it('cancels on the backdrop but not inside the box, and not while busy', async () => {
    const w = pasang(mount(ModalKonfirmasi, { props: { terbuka: true, pesan: 'Hapus?' }, attachTo: document.body }))
    document.querySelector<HTMLElement>('.kotak-konfirmasi')!.click()
    expect(w.emitted('batal')).toBeUndefined()
    document.querySelector<HTMLElement>('.latar-konfirmasi')!.click()
    expect(w.emitted('batal')).toHaveLength(1)
    await w.setProps({ memuat: true })
    document.querySelector<HTMLElement>('.latar-konfirmasi')!.click()
    escape()
    expect(w.emitted('batal')).toHaveLength(1)
  })
})
