import { flushPromises, mount } from '@vue/test-utils'
import { describe, expect, it, vi } from 'vitest'
import { h } from 'vue'
import KolomUnggah from './KolomUnggah.vue'

function pasang(olah: (file: File) => Promise<void>) {
  const sibuk: boolean[] = []
  const w = mount(KolomUnggah, {
    props: { judul: 'Logo', olah, sibuk: false, 'onUpdate:sibuk': (v: boolean) => sibuk.push(v) },
    slots: { keterangan: () => 'PNG', default: ({ pilihBerkas }: { pilihBerkas: () => void }) => h('button', { onClick: pilihBerkas }, 'Pilih') },
  })
  return { w, sibuk }
}

async function pilihFile(w: ReturnType<typeof pasang>['w'], file: File | null) {
  const el = w.find('input[type=file]').element as HTMLInputElement
  Object.defineProperty(el, 'files', { value: file ? [file] : [], configurable: true })
  await w.find('input[type=file]').trigger('change')
  await flushPromises()
}

describe('upload column', () => {
  it('hands the chosen file on, shows its failure under the buttons and clears it on the next choice', async () => {
    const olah = vi.fn<(file: File) => Promise<void>>().mockRejectedValueOnce(new Error('Berkas bukan gambar'))
    const { w, sibuk } = pasang(olah)
    const file = new File(['x'], 'logo.png', { type: 'image/png' })
    await pilihFile(w, file)
    expect(olah).toHaveBeenCalledWith(file)
    expect(w.find('[role=alert]').text()).toBe('Berkas bukan gambar')
    expect(sibuk).toEqual([true, false])
    await pilihFile(w, file)
    expect(w.find('[role=alert]').exists()).toBe(false)
    expect(olah).toHaveBeenCalledTimes(2)
  })

  it('ignores a dialog closed without a file, and the slot button opens the file field', async () => {
    const olah = vi.fn(async () => {})
    const { w, sibuk } = pasang(olah)
    await pilihFile(w, null)
    expect([olah.mock.calls.length, sibuk.length]).toEqual([0, 0])
    const klik = vi.spyOn(w.find('input[type=file]').element as HTMLInputElement, 'click')
    await w.find('button').trigger('click')
    expect(klik).toHaveBeenCalledOnce()
  })
})
