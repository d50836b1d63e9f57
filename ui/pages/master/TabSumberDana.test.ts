// The fund-source tab against a fake wire: the list line, the automatic name of a new
// fund, the required name and what is sent.
import { flushPromises, mount } from '@vue/test-utils'
import { beforeEach, describe, expect, it, vi } from 'vitest'

const wire = vi.hoisted(() => ({ invoke: vi.fn(), diDalamShell: () => true }))
vi.mock('../../api/jembatan', () => wire)

const { default: TabSumberDana } = await import('./TabSumberDana.vue')
const { muatTahunAktif, tahunAnggaranAktif } = await import('../../komponen/tahunAnggaran')
// The frame has read the active year (none stored) before the page reads the year's data.
wire.invoke.mockResolvedValueOnce({})
await muatTahunAktif()

const BOS = { id: 1, tahun: 2026, nama: 'BOS Reguler', jenis: 'bos', skema: 'reguler', pagu: 150_000_000, saldoAwalTunai: 0, saldoAwalBank: 1_250_000, aktif: true }
const LAMA = { id: 2, tahun: 2026, nama: 'Dana Komite', jenis: 'lainnya', skema: 'lainnya', pagu: null, saldoAwalTunai: 0, saldoAwalBank: 0, aktif: false }

let bentuk = 'SD'
let daftar: unknown[] = []

beforeEach(() => {
  tahunAnggaranAktif.value = 2026
  bentuk = 'SD'
  daftar = [BOS, LAMA]
  wire.invoke.mockReset()
  wire.invoke.mockImplementation(async (perintah: string, args: Record<string, unknown>) => {
    if (perintah === 'daftar_sumber_dana') return args['tahun'] === 2026 ? daftar : []
    if (perintah === 'ambil_profil_sekolah') return { bentuk, logo: null }
    if (perintah === 'simpan_sumber_dana') return 3
    throw `unexpected ${perintah}`
  })
})

function pasang() {
  return mount(TabSumberDana, { attachTo: document.body })
}

describe('TabSumberDana', () => {
  it('lists the year with labels, grouped amounts and the inactive badge', async () => {
    const w = pasang()
    await flushPromises()
    const sel = w.findAll('tbody tr').map((tr) => tr.findAll('td').map((td) => td.text()))
    expect(sel[0]!.slice(0, 6)).toEqual(['BOS Reguler', 'BOS', 'Reguler', '150.000.000', '0', '1.250.000'])
    expect(sel[1]!.slice(0, 4)).toEqual(['Dana KomiteNonaktif', 'Lainnya', 'Lainnya', '—'])
    expect(w.find('tbody tr.nonaktif').exists()).toBe(true)
    tahunAnggaranAktif.value = 2031
    await flushPromises()
    expect(w.find('td.kosong').text()).toBe('Belum ada sumber dana untuk tahun 2031. Klik + Tambah Sumber Dana.')
    w.unmount()
  })

  it('names a new fund after its kind and scheme until the user types a name', async () => {
    bentuk = 'TK'
    const w = pasang()
    await flushPromises()
    await w.findAll('button').find((b) => b.text() === '+ Tambah Sumber Dana')!.trigger('click')
    await flushPromises()
    const nama = document.querySelector<HTMLInputElement>('#sd-nama')!
    const jenis = document.querySelector<HTMLSelectElement>('#sd-jenis')!
    const skema = document.querySelector<HTMLSelectElement>('#sd-skema')!
    expect(document.querySelector('h2')!.textContent).toBe('Tambah Sumber Dana')
    expect(jenis.value).toBe('bop_paud')
    expect(nama.value).toBe('BOP PAUD Reguler')
    jenis.value = 'bos'
    jenis.dispatchEvent(new Event('change'))
    await flushPromises()
    expect(nama.value).toBe('BOS Reguler')
    skema.value = 'kinerja'
    skema.dispatchEvent(new Event('change'))
    await flushPromises()
    expect(nama.value).toBe('BOS Kinerja')
    skema.value = 'afirmasi'
    skema.dispatchEvent(new Event('change'))
    await flushPromises()
    expect(nama.value).toBe('BOS Afirmasi')
    nama.value = 'Dana Komite'
    nama.dispatchEvent(new Event('input'))
    jenis.value = 'lainnya'
    jenis.dispatchEvent(new Event('change'))
    await flushPromises()
    expect(nama.value).toBe('Dana Komite')
    w.unmount()
  })

  it('wants a name, then sends the record without id and with no ceiling as null', async () => {
    const w = pasang()
    await flushPromises()
    await w.findAll('button').find((b) => b.text() === '+ Tambah Sumber Dana')!.trigger('click')
    await flushPromises()
    const nama = document.querySelector<HTMLInputElement>('#sd-nama')!
    nama.value = '   '
    nama.dispatchEvent(new Event('input'))
    document.querySelector('form')!.dispatchEvent(new Event('submit'))
    await flushPromises()
    expect(document.body.textContent).toContain('Nama wajib diisi')
    expect(wire.invoke).not.toHaveBeenCalledWith('simpan_sumber_dana', expect.anything())
    nama.value = 'BOS Reguler 2'
    nama.dispatchEvent(new Event('input'))
    document.querySelector('form')!.dispatchEvent(new Event('submit'))
    await flushPromises()
    expect(wire.invoke).toHaveBeenCalledWith('simpan_sumber_dana', {
      data: { tahun: 2026, nama: 'BOS Reguler 2', jenis: 'bos', skema: 'reguler', pagu: null, saldoAwalTunai: 0, saldoAwalBank: 0, aktif: true },
    })
    expect(document.querySelector('form')).toBeNull()
    w.unmount()
  })

  it('edits a copy of the row and keeps its name', async () => {
    const w = pasang()
    await flushPromises()
    await w.findAll('button').find((b) => b.text() === 'Ubah')!.trigger('click')
    await flushPromises()
    expect(document.querySelector('h2')!.textContent).toBe('Ubah Sumber Dana')
    const skema = document.querySelector<HTMLSelectElement>('#sd-skema')!
    skema.value = 'kinerja'
    skema.dispatchEvent(new Event('change'))
    await flushPromises()
    expect(document.querySelector<HTMLInputElement>('#sd-nama')!.value).toBe('BOS Reguler')
    document.querySelector('form')!.dispatchEvent(new Event('submit'))
    await flushPromises()
    expect(wire.invoke).toHaveBeenCalledWith('simpan_sumber_dana', { data: { ...BOS, skema: 'kinerja' } })
    w.unmount()
  })
})
