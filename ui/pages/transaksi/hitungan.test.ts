import { describe, expect, it } from 'vitest'
import {
  bulanDariQuery,
  formBaru,
  formDariBaris,
  isianDariForm,
  kasUntukJenis,
  kodeBaru,
  penghitungMuat,
  periksaForm,
  ringkasanBulan,
  saranDariBaris,
  teksUbah,
} from './hitungan'
import { barisBuku, bukuDari } from './uji/buku'

const tanpaSaran = { kegiatan: [], rekening: [] }

describe('the month of the page and its figures', () => {
  it.each([
    ['4', 4],
    ['13', 3],
    [undefined, 3],
    [['12'], 12],
    ['1.5', 3],
  ])('route query bulan %j selects month %i', (q, bulan) => {
    expect(bulanDariQuery(q, new Date(2026, 2, 15))).toBe(bulan)
  })

  it('counts neither cancelled rows nor transfers in Masuk and Keluar', () => {
    const buku = bukuDari([
      barisBuku({ id: 1, jenis: 'penerimaan_dana', kas: 'bank', nominal: 10_000_000 }),
      barisBuku({ id: 2, jenis: 'tarik_tunai', kas: null, nominal: 2_000_000 }),
      barisBuku({ id: 3, jenis: 'belanja', nominal: 500_000 }),
      barisBuku({ id: 4, jenis: 'belanja', nominal: 700_000, dibatalkanPada: '2026-03-03 10:00:00' }),
      barisBuku({ id: 5, jenis: 'pungut_pajak', nominal: 50_000 }),
      barisBuku({ id: 6, jenis: 'setor_pajak', nominal: 50_000 }),
    ])
    expect(ringkasanBulan(buku)).toEqual({ masuk: 10_050_000, keluar: 550_000 })
  })

  it('writes changes with a plus, a true minus sign, or nothing', () => {
    expect([teksUbah(0), teksUbah(1500), teksUbah(-1_250_000)]).toEqual(['', '+1.500', '\u22121.250.000'])
  })
})

describe('the entry form', () => {
  it('follows the kind with its cash side', () => {
    expect(kasUntukJenis('bunga', 'tunai')).toBe('bank')
    expect(kasUntukJenis('tarik_tunai', 'bank')).toBeNull()
    expect(kasUntukJenis('belanja', null)).toBe('tunai')
    expect(kasUntukJenis('setor_pajak', 'bank')).toBe('bank')
  })

  it('starts a new row today in the current month, else on the first of the shown month', () => {
    expect(formBaru(2026, 3, new Date(2026, 2, 9)).tanggal).toBe('2026-03-09')
    expect(formBaru(2026, 5, new Date(2026, 2, 9)).tanggal).toBe('2026-05-01')
  })

  it('collects every problem and asks a name for a code it does not know', () => {
    const f = { ...formBaru(2026, 3), tanggal: '2025-12-31', kodeKegiatan: '07.12.99', kodeRekening: '5.1.02.x' }
    expect(periksaForm(f, 2026, tanpaSaran)).toEqual({
      tanggal: 'Harus di tahun 2026',
      nominal: 'Nominal harus lebih dari 0',
      uraian: 'Uraian wajib diisi',
      kodeRekening: 'Angka dipisah titik, mis. 5.1.02.01.01.0024',
      namaKegiatan: 'Kode baru: isi nama kegiatan',
      namaRekening: 'Kode baru: isi nama rekening',
    })
    expect(periksaForm({ ...formBaru(2026, 3), jenis: 'pungut_pajak', nominal: 1, uraian: 'x' }, 2026, tanpaSaran)).toEqual({
      jenisPajak: 'Pilih jenis pajaknya',
    })
  })

  it('seeds an edit with the row’s own codes, so a stored code never counts as new', () => {
    const b = barisBuku({ id: 9, kodeKegiatan: '07.12.01', namaKegiatan: 'Honor', kodeRekening: '5.1.02.02.01.0013', namaRekening: 'Jasa' })
    const f = formDariBaris(b)
    expect(f.kodeKegiatan).toBe('07.12.01.')
    const saran = saranDariBaris(b)
    expect(kodeBaru(saran.kegiatan, f.kodeKegiatan) || kodeBaru(saran.rekening, f.kodeRekening)).toBe(false)
    expect(periksaForm(f, 2026, saran)).toEqual({})
  })

  it('sends a receipt with all four code fields null even when codes were typed before the kind changed', () => {
    const f = { ...formBaru(2026, 3), jenis: 'penerimaan_dana', kas: 'bank' as const, nominal: 5, uraian: 'Dana', kodeKegiatan: '07.12.01.', namaKegiatan: 'X' }
    expect(isianDariForm(f, 4, null)).toMatchObject({ sumberDanaId: 4, kodeKegiatan: null, namaKegiatan: null, kodeRekening: null, namaRekening: null, jenisPajak: null })
    expect(isianDariForm({ ...f, jenis: 'tarik_tunai' }, 4, null).kas).toBeNull()
  })

  it('sends the stored codes of an edited tax row whose kind stays, and clears them when the kind changes', () => {
    const b = barisBuku({ id: 12, jenis: 'pungut_pajak', asal: 'arkas', jenisPajak: 'PPh 21', kodeKegiatan: '07.12.01', kodeRekening: '5.1.02.02.01.0013' })
    const asal = { jenis: b.jenis, kodeKegiatan: b.kodeKegiatan, kodeRekening: b.kodeRekening }
    const f = { ...formDariBaris(b), jenisPajak: 'PPh 23' }
    expect(isianDariForm(f, 1, asal)).toMatchObject({ id: 12, jenisPajak: 'PPh 23', kodeKegiatan: '07.12.01', kodeRekening: '5.1.02.02.01.0013', namaKegiatan: null })
    expect(isianDariForm({ ...f, jenis: 'setor_pajak' }, 1, asal)).toMatchObject({ kodeKegiatan: null, kodeRekening: null })
  })

  it('keeps the line breaks of a multi-line description', () => {
    const f = { ...formBaru(2026, 3), nominal: 10, uraian: 'PPh 21 a\nPPh 21 b' }
    expect(isianDariForm(f, 1, null).uraian).toBe('PPh 21 a\nPPh 21 b')
  })
})

describe('numbered loads', () => {
  it('only the latest load is still valid', () => {
    const m = penghitungMuat()
    const a = m.mulai()
    const b = m.mulai()
    expect([m.masihBerlaku(a), m.masihBerlaku(b)]).toEqual([false, true])
  })
})
