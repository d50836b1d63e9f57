import { describe, expect, it } from 'vitest'
import { npwpTampil } from '../../api/penyedia'
import { daftarKelompokHonor, kelompokEfektif, LAINNYA, pilihanAwal } from './honor'

describe('honour groups', () => {
  const daftar = daftarKelompokHonor([
    { kelompokHonor: '  Honor Pelatih ' },
    { kelompokHonor: null },
    { kelompokHonor: 'Honor P3K PW' },
    { kelompokHonor: 'Honor Pelatih' },
    { kelompokHonor: 'Honor Satpam' },
  ])

  it('lists the built-in groups, then the used ones in list order without repeats', () => {
    expect(daftar).toEqual(['Honor P3K PW', 'Honor P3K Tehnis', 'Honor Guru Non ASN', 'Honor Pelatih', 'Honor Satpam'])
  })

  it('opens a listed group selected and any other as a typed name', () => {
    expect(pilihanAwal(null, daftar)).toEqual({ pilihan: '', lainnya: '' })
    expect(pilihanAwal(' Honor Satpam ', daftar)).toEqual({ pilihan: 'Honor Satpam', lainnya: '' })
    expect(pilihanAwal('Honor Kebun', daftar)).toEqual({ pilihan: LAINNYA, lainnya: 'Honor Kebun' })
  })

  it('saves a typed name as the listed group it equals regardless of case', () => {
    expect(kelompokEfektif(LAINNYA, '  honor guru non asn ', daftar)).toBe('Honor Guru Non ASN')
    expect(kelompokEfektif(LAINNYA, ' Honor Kebun ', daftar)).toBe('Honor Kebun')
    expect(kelompokEfektif('Honor P3K PW', 'abaikan', daftar)).toBe('Honor P3K PW')
    expect(kelompokEfektif('', '', daftar)).toBe('')
  })
})

describe('NPWP display form', () => {
  it.each([
    ['123456789012345', '12.345.678.9-012.345'],
    ['1234567890123456', '1234567890123456'],
    ['12345', '12345'],
    [null, ''],
  ])('%s → %s', (npwp, tampil) => {
    expect(npwpTampil(npwp)).toBe(tampil)
  })
})
