import { describe, expect, it } from 'vitest'
import { jenisTransaksi } from '../api/transaksi'
import { adalahPenerimaan, kategoriBelanja, kelompokJudul, kelompokRekening, rekeningPerjalanan } from './kelompokAkun'
import { golonganRekening } from './realisasi'

describe('account groups', () => {
  // code, group, kind of spending, heading of a grouped recap, group code of the realisation
  it.each([
    ['5.2.02.10.01.0002', 'modal', 'peralatanMesin', 'modal', '5.2.02'],
    ['5.2.03.01.01.0001', 'modal', 'gedungBangunan', 'modal', '5.2.03'],
    ['5.2.04.01.01.0001', 'modal', 'jalanIrigasiJaringan', 'modal', '5.2.04'],
    ['5.2.05.01.01.0001', 'modal', 'asetTetapLainnya', 'modal', '5.2.05'],
    ['5.2', 'modal', 'asetTetapLainnya', 'modal', '5.2'],
    ['5.1.01.01.01.0001', 'pegawai', 'pegawai', 'pegawai', '5.1.01.01'],
    ['5.1.01', 'pegawai', 'pegawai', 'pegawai', '5.1.01'],
    ['5.1.02.01.01.0024', 'barangJasa', 'barangJasa', 'barangJasa', '5.1.02.01'],
    ['5.1.02.04.01.0001', 'barangJasa', 'barangJasa', 'barangJasa', '5.1.02.04'],
    // A plain text prefix: a longer part that begins like a group still belongs to it.
    ['5.1.010', 'pegawai', 'pegawai', 'pegawai', '5.1.010'],
    ['5.20.01.01', 'modal', 'asetTetapLainnya', null, '5.20.01'],
    // Outside the spending accounts: goods and services on the sums, apart on a headed recap.
    ['4.1.01.01', 'barangJasa', 'barangJasa', null, '4.1.01.01'],
    ['', 'barangJasa', 'barangJasa', null, ''],
  ])('%s', (kode, kelompok, kategori, judul, golongan) => {
    expect(kelompokRekening(kode)).toBe(kelompok)
    expect(kategoriBelanja(kode)).toBe(kategori)
    expect(kelompokJudul(kode)).toBe(judul)
    expect(golonganRekening(kode).kode).toBe(golongan)
  })

  it('counts fund transfers and interest as receipts, and no other kind', () => {
    const diterima = jenisTransaksi.map((j) => j.kunci).filter((jenis) => adalahPenerimaan({ jenis }))
    expect(diterima.sort()).toEqual(['bunga', 'penerimaan_dana'])
  })

  it.each([
    ['5.1.02.04.01.0001', true],
    [' 5.1.02.04.01.0001 ', true],
    ['5.1.02.04.', true],
    ['5.1.02.03.01.0001', false],
    ['5.1.02.0', false],
    [null, false],
  ])('treats %j as travel spending: %s', (kode, perjalanan) => {
    expect(rekeningPerjalanan(kode)).toBe(perjalanan)
  })
})
