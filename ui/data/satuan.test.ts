import { describe, expect, it } from 'vitest'
import {
  BENTUK_SATUAN,
  GRUP_BENTUK,
  jabatanKepalaUntuk,
  jenisSumberDanaUntuk,
  kelompokDari,
  kotaTtdUntuk,
  namaPemdaUntuk,
  sumberDanaBawaan,
  tingkatPemdaUntuk,
} from './satuan'

describe('school-form tables', () => {
  it('list the fourteen forms in display order, grouped in the groups order', () => {
    expect(BENTUK_SATUAN.map((b) => b.kode)).toEqual([
      'TK', 'KB', 'TPA', 'SPS', 'SD', 'SMP', 'SMA', 'SMK', 'SLB', 'SDLB', 'SMPLB', 'SMALB', 'SKB', 'PKBM',
    ])
    expect(GRUP_BENTUK.map((g) => [g.label, g.bentuk.map((b) => b.kode).join(' ')])).toEqual([
      ['PAUD', 'TK KB TPA SPS'],
      ['Pendidikan Dasar', 'SD SMP'],
      ['Pendidikan Menengah', 'SMA SMK'],
      ['Pendidikan Khusus', 'SLB SDLB SMPLB SMALB'],
      ['Pendidikan Kesetaraan', 'SKB PKBM'],
    ])
    expect(kelompokDari('SMALB')).toBe('khusus')
  })

  it.each([
    ['SD', '31', 'Kota Administrasi Jakarta Pusat', 'provinsi'],
    ['SD', '31', 'Kabupaten Administrasi Kepulauan Seribu', 'provinsi'],
    ['SMK', '52', 'Kabupaten Bima', 'provinsi'],
    ['SLB', '52', 'Kota Bima', 'provinsi'],
    ['SD', '52', 'Kota Bima', 'kota'],
    ['SD', '52', '  kota bima', 'kota'],
    ['TK', '52', 'Kabupaten Bima', 'kabupaten'],
    ['PKBM', '96', 'Kota Sorong', 'kota'],
    ['SMP', '52', 'Kotawaringin', 'kabupaten'],
  ])('tingkatPemdaUntuk(%s, %s, %s) = %s', (bentuk, prov, kab, tingkat) => {
    expect(tingkatPemdaUntuk(bentuk, prov, kab)).toBe(tingkat)
  })

  it('names the local government, its signing town, the head and the fund', () => {
    expect(namaPemdaUntuk('kabupaten', 'Nusa Tenggara Barat', 'Kabupaten Bima')).toBe('PEMERINTAH KABUPATEN BIMA')
    expect(namaPemdaUntuk('kota', 'Nusa Tenggara Barat', 'Kota Bima')).toBe('PEMERINTAH KOTA BIMA')
    expect(namaPemdaUntuk('provinsi', 'Nusa Tenggara Barat', 'Kabupaten Bima')).toBe('PEMERINTAH PROVINSI NUSA TENGGARA BARAT')
    expect(kotaTtdUntuk('kabupaten', 'Nusa Tenggara Barat', 'Kabupaten Bima')).toBe('Bima')
    expect(kotaTtdUntuk('kota', 'Nusa Tenggara Barat', 'Kota Bima')).toBe('Bima')
    expect(kotaTtdUntuk('kota', 'X', 'KOTA  Bima')).toBe('Bima')
    expect(kotaTtdUntuk('provinsi', 'Nusa Tenggara Barat', 'Kota Bima')).toBe('Nusa Tenggara Barat')
    expect(
      Object.fromEntries(['PKBM', 'TK', 'KB', 'SKB', 'SMP', 'SD', 'SLB'].map((b) => [b, jabatanKepalaUntuk(b)])),
    ).toEqual({
      PKBM: 'Ketua PKBM',
      TK: 'Kepala TK',
      KB: 'Kepala KB',
      SKB: 'Kepala SKB',
      SMP: 'Kepala Sekolah',
      SD: 'Kepala Sekolah',
      SLB: 'Kepala Sekolah',
    })
    expect(['KB', 'SPS', 'PKBM', 'SD', 'SMA'].map(sumberDanaBawaan)).toEqual([
      'BOP PAUD Reguler', 'BOP PAUD Reguler', 'BOP Kesetaraan Reguler', 'BOS Reguler', 'BOS Reguler',
    ])
    expect(['TPA', 'SKB', 'SMK'].map(jenisSumberDanaUntuk)).toEqual(['bop_paud', 'bop_kesetaraan', 'bos'])
  })
})
