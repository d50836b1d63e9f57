import { describe, expect, it } from 'vitest'
import type { PolaNomor } from '../../api/spj'
import {
  BENTUK_NOMOR,
  bukaPerDokumen,
  kenaliBentuk,
  kodeKosongDipakai,
  periksaSimpan,
  pratinjauPola,
  sisipkan,
  susunBentuk,
} from './penomoran'

const JENIS = ['perencanaan', 'pesanan', 'balasan', 'faktur', 'bapp', 'bast', 'kuitansi', 'bkp', 'spk', 'hasil_pemeriksaan']
const semua = (pola: string): PolaNomor[] => JENIS.map((jenisDokumen) => ({ jenisDokumen, pola, nomorTerakhir: 0 }))

describe('numbering forms', () => {
  it('recognise the common form and its prefix, or open the per-document section', () => {
    expect(kenaliBentuk(semua('027/{urut}/{kode}/{romawi}/{tahun}'))).toEqual({ bentuk: BENTUK_NOMOR[0], kodeDepan: '027' })
    expect(kenaliBentuk(semua(' {urut}/{kode}/{tahun} '))).toEqual({ bentuk: BENTUK_NOMOR[2], kodeDepan: '' })
    expect([kenaliBentuk(semua('')), bukaPerDokumen(semua(''))]).toEqual([{ bentuk: '', kodeDepan: '' }, false])
    const campur = semua('{urut}/{kode}/{tahun}')
    campur[3] = { ...campur[3]!, pola: 'F/{urut}' }
    expect([kenaliBentuk(campur).bentuk, bukaPerDokumen(campur)]).toEqual(['', true])
    expect(bukaPerDokumen(semua('X-{urut}'))).toBe(true)
  })

  it('compose with a prefix stripped of its outer slashes and preview the next number', () => {
    expect(susunBentuk(BENTUK_NOMOR[2], ' //421.2/ ')).toBe('421.2/{urut}/{kode}/{tahun}')
    expect(susunBentuk(BENTUK_NOMOR[2], '421.2')).toBe('421.2/{urut}/{kode}/{tahun}')
    expect(susunBentuk('', '421.2')).toBe('')
    const maret = new Date(2026, 2, 5)
    const sekolah = { kode: 'SDN1', npsn: '20212345' }
    expect(pratinjauPola('{urut}/{kode}/{romawi}/{bulan}/{tahun}/{npsn}', 13, 2027, sekolah, maret)).toBe('013/SDN1/III/03/2027/20212345')
    expect(pratinjauPola(BENTUK_NOMOR[0], 1, 2026, { kode: '', npsn: '' }, maret)).toBe('001//III/2026')
  })

  it('block a save before the form is applied or while a pattern lacks the sequence', () => {
    expect(periksaSimpan(semua(''), true, BENTUK_NOMOR[0])).toBe(
      'Bentuk nomor yang baru belum dipakai. Klik "Terapkan ke semua dokumen" dulu, lalu Simpan.',
    )
    const baris = semua('{urut}/{tahun}')
    baris[1] = { ...baris[1]!, pola: 'SP/{tahun}' }
    baris[6] = { ...baris[6]!, pola: 'KW' }
    expect(periksaSimpan(baris, false, '')).toBe('Nomor urut belum ada di: Surat Pesanan, Kuitansi. Klik kolomnya, lalu tombol Nomor Urut.')
    expect(periksaSimpan(semua(''), false, '')).toBeNull()
    expect(kodeKosongDipakai({ kode: ' ', npsn: '' }, '', semua('{urut}/{kode}'))).toBe(true)
    expect(kodeKosongDipakai({ kode: 'A', npsn: '' }, BENTUK_NOMOR[0], semua(''))).toBe(false)
  })

  it('insert a placeholder at the caret, replacing the selection', () => {
    expect(sisipkan('SP//2026', 3, 3, '{urut}')).toEqual({ teks: 'SP/{urut}/2026', caret: 9 })
    expect(sisipkan('SP/XX/2026', 3, 5, '{kode}')).toEqual({ teks: 'SP/{kode}/2026', caret: 9 })
  })
})
