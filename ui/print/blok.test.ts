import { describe, expect, it } from 'vitest'
import { badanBerpenutup, blokTandaTangan, judulDokumen, kopSurat, tempatTanggal, ukuranHurufAlamat } from './blok'
import { dok, teks } from './uji/dom'
import { konteksContoh, type KonteksCetak } from './konteks'

function denganSekolah(ubah: Partial<KonteksCetak['sekolah']>, pengaturan: Partial<KonteksCetak['pengaturan']> = {}): KonteksCetak {
  return { ...konteksContoh, sekolah: { ...konteksContoh.sekolah, ...ubah }, pengaturan: { ...konteksContoh.pengaturan, ...pengaturan } }
}

describe('school letterhead', () => {
  it.each([
    ['A'.repeat(40), 12],
    ['a1'.repeat(75), 7.3],
    ['a1'.repeat(200), 7],
    ['', 12],
    ['Jl. Merdeka No. 10 Desa Sukamaju Kec. Cileunyi Kab. Bandung', 12],
  ])('sizes the address %j at %d pt', (teks, pt) => {
    expect(ukuranHurufAlamat(teks)).toBe(pt)
  })

  it('shortens a leading Kabupaten in any case and keeps a city', () => {
    const kab = dok(kopSurat(denganSekolah({ kabupaten: 'KABUPATEN  Contoh', desa: undefined })))
    expect(kab.querySelector('.l4')!.textContent).toBe('Jl. Pendidikan No. 1 Kec. Sukamulya Kab. Contoh')
    const kota = dok(kopSurat(denganSekolah({ kabupaten: 'Kota Contoh' })))
    expect(kota.querySelector('.l4')!.textContent).toBe('Jl. Pendidikan No. 1 Desa Sukamekar Kec. Sukamulya Kota Contoh')
  })

  it('prints the coordinator line only when it holds more than spaces', () => {
    expect(dok(kopSurat(konteksContoh)).querySelectorAll('.l2')).toHaveLength(2)
    expect(dok(kopSurat(denganSekolah({}, { kopKorwil: '   ' }))).querySelectorAll('.l2')).toHaveLength(1)
    const tanpaLogo = dok(kopSurat(konteksContoh))
    expect(tanpaLogo.querySelectorAll('img')).toHaveLength(0)
    expect(tanpaLogo.querySelector('.kop')!.children).toHaveLength(4)
  })
})

describe('title block', () => {
  it('shows an empty number as 27 dots and no number line without the option', () => {
    expect(dok(judulDokumen('X', { nomor: '' })).querySelector('.nomor')!.textContent).toBe(`Nomor: ${'.'.repeat(27)}`)
    expect(dok(judulDokumen('X', { sub: ['a', 'b'] })).querySelector('.nomor')).toBeNull()
    expect(dok(judulDokumen('X', { sub: ['a', 'b'] })).querySelectorAll('.sub')).toHaveLength(2)
  })
})

describe('signature block', () => {
  const kepala = { jabatan: 'Kepala Sekolah', nama: 'Rina', nip: '197505052000032005' }
  const bendahara = { jabatan: 'Bendahara', nama: 'Agus', nip: null }

  const sel = (html: string) => [...dok(html).querySelectorAll('tr')].map((tr) => [...tr.children].map((td) => td.textContent))

  it('sets one signer in the right column, or in the middle with tengah', () => {
    const kanan = dok(blokTandaTangan(konteksContoh, [kepala]))
    expect(kanan.querySelector('table')!.className).toBe('ttd k1')
    expect([...kanan.querySelectorAll('col')].map((c) => c.getAttribute('style'))).toEqual(['width: 50.00%', 'width: 50.00%'])
    expect(sel(blokTandaTangan(konteksContoh, [kepala]))[0]).toEqual(['', 'Kepala Sekolah'])
    const tengah = dok(blokTandaTangan(konteksContoh, [kepala], { tengah: true }))
    expect(tengah.querySelector('table')!.className).toBe('ttd k1 tengah')
    expect(sel(blokTandaTangan(konteksContoh, [kepala], { tengah: true }))[0]).toEqual(['', 'Kepala Sekolah', ''])
    expect(tengah.querySelectorAll('col')[0]!.getAttribute('style')).toBe('width: 33.33%')
  })

  it('leaves a missing signer empty, writes NIP lines only for signers with the key', () => {
    const rows = sel(blokTandaTangan(konteksContoh, [null, bendahara]))
    expect(rows.at(-1)).toEqual(['', 'NIP. -'])
    const tanpaKunci = sel(blokTandaTangan(konteksContoh, [{ jabatan: 'Ketua', nama: '' }, kepala]))
    expect(tanpaKunci.at(-2)).toEqual([`(${'.'.repeat(30)})`, 'Rina'])
    expect(tanpaKunci.at(-1)).toEqual(['', 'NIP. 197505052000032005'])
    expect(sel(blokTandaTangan(konteksContoh, [{ jabatan: 'A', nama: 'B' }])).length).toBe(3)
  })

  it('puts the place and date above the chosen signer and the stamp box where asked', () => {
    const rows = sel(blokTandaTangan(konteksContoh, [kepala, bendahara], { tanggal: '2026-03-31', materai: [0] }))
    expect(rows[0]).toEqual(['\u00a0', 'Sukamulya, 31 Maret 2026'])
    expect(rows[2]).toEqual(['MeteraiRp10.000', ''])
    const kiri = sel(blokTandaTangan(konteksContoh, [kepala, bendahara], { tanggal: '2026-03-31', slotTanggal: 0 }))
    expect(kiri[0]).toEqual(['Sukamulya, 31 Maret 2026', '\u00a0'])
  })

  it('prints the budget year of an undated document, never the clock year', () => {
    expect(tempatTanggal(konteksContoh, null, 2019)).toBe(`Sukamulya, ${'.'.repeat(22)} 2019`)
    expect(tempatTanggal(konteksContoh, '', 2031)).toBe(`Sukamulya, ${'.'.repeat(22)} 2031`)
    expect(tempatTanggal(konteksContoh, undefined)).toBe(`Sukamulya, ${'.'.repeat(22)} ......`)
    const rows = sel(blokTandaTangan(konteksContoh, [kepala, bendahara], { tanggal: null, tahun: 2019 }))
    expect(rows[0]![1]).toBe(`Sukamulya, ${'.'.repeat(22)} 2019`)
  })
})

describe('table closing its document', () => {
  const tabel = (baris: readonly string[], penutup: readonly string[]) =>
    dok(`<table class="grid">${badanBerpenutup(3, baris, '<tr class="total"><td colspan="3">Jumlah</td></tr>', penutup)}</table>`).querySelector('table')!
  const isiBadan = (t: HTMLTableElement) =>
    [...t.querySelectorAll(':scope > tbody')].map((b) => ({ kelas: b.className, baris: [...b.querySelectorAll(':scope > tr')].map((tr) => teks(tr)) }))
  const baris = (n: number) => Array.from({ length: n }, (_, i) => `<tr><td>${i + 1}</td><td></td><td></td></tr>`)

  it.each([
    ['a long list', 5, [{ kelas: '', baris: ['1', '2', '3'] }, { kelas: 'penutup', baris: ['4', '5', 'Jumlah', 'Catatan', 'TTD'] }]],
    ['a list of two rows', 2, [{ kelas: 'penutup', baris: ['1', '2', 'Jumlah', 'Catatan', 'TTD'] }]],
    ['an empty list', 0, [{ kelas: 'penutup', baris: ['Jumlah', 'Catatan', 'TTD'] }]],
  ] as const)('%s: the last two rows, the totals and the closing parts share the last body', (_, n, harapan) => {
    const t = tabel(baris(n), ['<p>Catatan</p>', '', '<p>TTD</p>'])
    expect(isiBadan(t)).toEqual(harapan)
    // Each closing part spans the table, empty parts leave no row.
    expect([...t.querySelectorAll('tr.baris-penutup > td')].map((td) => td.getAttribute('colspan'))).toEqual(['3', '3'])
  })
})
