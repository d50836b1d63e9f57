import { describe, expect, it } from 'vitest'
import { periksaAlamat, periksaIdentitas, type IsianSekolah, type TataProfil } from './profil'

const SEKOLAH: IsianSekolah = {
  npsn: '50201234', nama: 'SD NEGERI 1 WOHA', bentuk: 'SD', status: 'negeri',
  desa: null, alamat: 'Jl. Lintas', kodePos: null, telepon: null, email: null,
}
const BIMA = { provinsi: '52', kabkota: '52.06', kecamatan: '52.06.03' }

describe('school form checks', () => {
  it.each<[TataProfil, Partial<IsianSekolah>, Record<string, string>]>([
    ['lembar', {}, {}],
    ['setup', { npsn: '5020 1234' }, {}],
    // The sheet asks for eight digits whether the box is empty or short; the wizard names an empty one.
    ['lembar', { npsn: ' ', nama: '  ' }, { npsn: 'NPSN harus 8 digit angka', nama: 'Nama wajib diisi' }],
    ['setup', { npsn: ' ', nama: '' }, { npsn: 'NPSN wajib diisi', nama: 'Nama satuan pendidikan wajib diisi' }],
    ['setup', { npsn: '5020123' }, { npsn: 'NPSN harus 8 digit angka' }],
    ['lembar', { npsn: '502012345', bentuk: '', status: '' }, {
      npsn: 'NPSN harus 8 digit angka', bentuk: 'Pilih bentuk satuan pendidikan', status: 'Pilih status',
    }],
  ])('%s identity %j', (tata, ubah, pesan) => {
    expect(periksaIdentitas({ ...SEKOLAH, ...ubah }, tata)).toEqual(pesan)
  })

  it.each<[Partial<IsianSekolah>, Partial<typeof BIMA>, Record<string, string>]>([
    [{}, {}, {}],
    // A postal code is checked as it is stored: separators go, nothing left is no code.
    [{ kodePos: '84 171' }, {}, {}],
    [{ kodePos: ' - ' }, {}, {}],
    [{ kodePos: '8417', alamat: ' ' }, { kecamatan: '' }, {
      kodePos: 'Kode pos harus 5 digit angka', alamat: 'Alamat wajib diisi', kecamatan: 'Pilih kecamatan',
    }],
    [{}, { provinsi: '', kabkota: '', kecamatan: '' }, {
      provinsi: 'Pilih provinsi', kabkota: 'Pilih kabupaten/kota', kecamatan: 'Pilih kecamatan',
    }],
  ])('address %j in %j', (ubah, kode, pesan) => {
    expect(periksaAlamat({ ...SEKOLAH, ...ubah }, { ...BIMA, ...kode })).toEqual(pesan)
  })
})
