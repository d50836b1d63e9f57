import { describe, expect, it } from 'vitest'
import type { Pejabat } from './pejabat'
import { anggotaBawaan, teksBawaanTimBosp, timBospUntukCetak } from './timBosp'

function pj(id: number, peran: Pejabat['peran'], nama: string, berlakuMulai: string, nip: string | null = null): Pejabat {
  return { id, peran, nama, nip, jabatan: 'x', berlakuMulai }
}

describe('BOSP team defaults', () => {
  it('name the school and the year in the considerations, and carry the fixed texts', () => {
    const t = teksBawaanTimBosp('SD Negeri 5 Woha', 2026)
    const menimbang = t.menimbang.split('\n')
    expect(menimbang).toHaveLength(2)
    expect(menimbang[0]).toBe(
      'bahwa dalam rangka tertib administrasi, transparansi, dan akuntabilitas pengelolaan Dana Bantuan Operasional Satuan Pendidikan (BOSP) di SD Negeri 5 Woha Tahun Anggaran 2026, perlu dibentuk Tim BOSP Satuan Pendidikan;',
    )
    expect(menimbang[1]).toBe(
      'bahwa berdasarkan pertimbangan sebagaimana dimaksud dalam huruf a, perlu menetapkan Keputusan Kepala SD Negeri 5 Woha tentang Pembentukan Tim BOSP SD Negeri 5 Woha Tahun Anggaran 2026;',
    )
    expect(t.mengingat.split('\n')).toHaveLength(4)
    expect(t.mengingat.split('\n')[3]).toMatch(/^Peraturan Menteri Pendidikan Dasar dan Menengah Nomor 8 Tahun 2026 .*Pendidikan\.$/)
    expect(t.memperhatikan).toBe('Hasil rapat kepala sekolah, dewan guru, dan komite sekolah.')
    const tugas = t.tugas.split('\n')
    expect(tugas).toHaveLength(9)
    expect(tugas[7]).toBe('menyampaikan laporan realisasi penggunaan Dana BOSP; dan')
    expect(tugas.every((b) => b === b.trim() && b !== '')).toBe(true)
  })

  it('take the officials in office on 31 December as members', () => {
    const pejabat = [
      pj(1, 'kepala_sekolah', 'Lama', '2020-01-01', '196801011990031001'),
      pj(2, 'kepala_sekolah', 'Baru', '2026-07-01'),
      pj(3, 'kepala_sekolah', 'Tahun Depan', '2027-01-01'),
      pj(4, 'bendahara', 'Bendahara', '2026-01-01'),
      pj(5, 'ketua_komite', 'Komite Nanti', '2027-02-01'),
    ]
    expect(anggotaBawaan(pejabat, 2026)).toEqual([
      { nama: 'Baru', nip: '', unsur: 'Kepala Sekolah', jabatanTim: 'Penanggung Jawab' },
      { nama: 'Bendahara', nip: '', unsur: 'Pendidik', jabatanTim: 'Bendahara' },
    ])
    // A decree dated before the new head took office names the one then in office.
    expect(anggotaBawaan(pejabat, 2026, '2026-03-02').map((a) => a.nama)).toEqual(['Lama', 'Bendahara'])
    expect(anggotaBawaan(pejabat, 2026, '2026-07-01').map((a) => a.nama)).toEqual(['Baru', 'Bendahara'])
    expect(anggotaBawaan(pejabat, 2025)).toEqual([
      { nama: 'Lama', nip: '196801011990031001', unsur: 'Kepala Sekolah', jabatanTim: 'Penanggung Jawab' },
    ])
    expect(anggotaBawaan([pj(9, 'ketua_komite', 'K', '2026-12-31')], 2026)).toEqual([
      { nama: 'K', nip: '', unsur: 'Komite Sekolah', jabatanTim: 'Anggota' },
    ])
    expect(anggotaBawaan([], 2026)).toEqual([{ nama: '', nip: '', unsur: '', jabatanTim: 'Anggota' }])
  })

  it('turn a stored decree into its print form with only the tidied non-empty lines', () => {
    const cetak = timBospUntukCetak({
      tahun: 2026,
      nomorSk: null,
      tanggalSk: '2026-01-05',
      menimbang: 'a\nb',
      mengingat: 'satu',
      memperhatikan: null,
      tugas: '  tugas satu  \n\n \r\ntugas dua\r\n',
      anggota: [
        { nama: 'A', nip: null, unsur: null, jabatanTim: 'Anggota' },
        { nama: 'B', nip: '196801011990031001', unsur: 'Pendidik', jabatanTim: 'Bendahara' },
      ],
    })
    expect(cetak).toEqual({
      tahun: 2026,
      tanggal: '2026-01-05',
      menimbang: ['a', 'b'],
      mengingat: ['satu'],
      memperhatikan: [],
      tugas: ['tugas satu', 'tugas dua'],
      anggota: [
        { nama: 'A', jabatanTim: 'Anggota' },
        { nama: 'B', nip: '196801011990031001', unsur: 'Pendidik', jabatanTim: 'Bendahara' },
      ],
    })
  })
})
