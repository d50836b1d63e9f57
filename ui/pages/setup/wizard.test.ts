import { describe, expect, it } from 'vitest'
import {
  bangunSetupAwal,
  infoPemda,
  jawabanAwal,
  periksaLangkah,
  terapkanUsulan,
  usulkan,
  usulkanNamaPemda,
  type MemoriUsulan,
} from './wizard'

const BIMA = { provinsi: 'Nusa Tenggara Barat', kabkota: 'Kabupaten Bima', kecamatan: 'Woha' }

function sdDiBima() {
  const j = jawabanAwal(2026)
  Object.assign(j.sekolah, {
    npsn: '50201234', nama: 'SD NEGERI 1 WOHA', bentuk: 'SD', status: 'negeri',
    kodeProvinsi: '52', kodeKabkota: '52.06', kodeKecamatan: '52.06.03', alamat: 'Jl. Lintas',
  })
  return j
}

describe('setup proposals', () => {
  it('follow the form and region while untouched and keep what the user typed', () => {
    const j = sdDiBima()
    const memori: MemoriUsulan = {}
    terapkanUsulan(j, memori, BIMA)
    expect(j.pemda).toMatchObject({ tingkat: 'kabupaten', namaPemda: 'PEMERINTAH KABUPATEN BIMA', kotaTtd: 'Bima' })
    expect(j.pejabat.kepala_sekolah.jabatan).toBe('Kepala Sekolah')
    expect(j.pengaturan).toMatchObject({ sumberDana: 'BOS Reguler', tempatTtd: 'Woha' })

    // The user types a signing town; back in step 2 the district changes.
    j.pengaturan.tempatTtd = 'Desa Naru'
    terapkanUsulan(j, memori, { ...BIMA, kecamatan: 'Bolo' })
    expect(j.pengaturan.tempatTtd).toBe('Desa Naru')

    // Untouched proposals follow a new region: now the city of Bima.
    j.sekolah.kodeKabkota = '52.72'
    terapkanUsulan(j, memori, { ...BIMA, kabkota: 'Kota Bima', kecamatan: 'Rasanae Barat' })
    expect(j.pemda).toMatchObject({ tingkat: 'kota', namaPemda: 'PEMERINTAH KOTA BIMA', kotaTtd: 'Bima' })
  })

  it('propose the province for upper-secondary schools and for the capital region', () => {
    const j = sdDiBima()
    j.sekolah.bentuk = 'SMA'
    terapkanUsulan(j, {}, BIMA)
    expect(j.pemda).toMatchObject({ tingkat: 'provinsi', namaPemda: 'PEMERINTAH PROVINSI NUSA TENGGARA BARAT', kotaTtd: 'Nusa Tenggara Barat' })

    const dki = sdDiBima()
    dki.sekolah.kodeProvinsi = '31'
    terapkanUsulan(dki, {}, { provinsi: 'Daerah Khusus Ibukota Jakarta', kabkota: 'Kota Administrasi Jakarta Pusat', kecamatan: 'Gambir' })
    expect(dki.pemda.tingkat).toBe('provinsi')
    expect(infoPemda('SD', '31')).toBe(
      'Dana BOS untuk SD dikelola oleh Pemerintah Provinsi (DKI Jakarta tidak memiliki pemda kabupaten/kota otonom) (Permendagri 3/2023 Pasal 2). Isian di bawah adalah saran dan boleh diubah.',
    )
    expect(infoPemda('SMK', '52')).toContain('dikelola oleh Pemerintah Provinsi (Permendagri')
    expect(infoPemda('KB', '52')).toMatch(/^Dana BOP PAUD untuk KB dikelola oleh Pemerintah Kabupaten\/Kota /)
  })

  it('name the head and the fund after the form', () => {
    for (const [bentuk, kepala, dana] of [
      ['PKBM', 'Ketua PKBM', 'BOP Kesetaraan Reguler'],
      ['TK', 'Kepala TK', 'BOP PAUD Reguler'],
      ['KB', 'Kepala KB', 'BOP PAUD Reguler'],
      ['SKB', 'Kepala SKB', 'BOP Kesetaraan Reguler'],
      ['SMP', 'Kepala Sekolah', 'BOS Reguler'],
    ]) {
      const j = sdDiBima()
      j.sekolah.bentuk = bentuk!
      terapkanUsulan(j, {}, BIMA)
      expect([j.pejabat.kepala_sekolah.jabatan, j.pengaturan.sumberDana], bentuk).toEqual([kepala, dana])
    }
  })

  it('propose the government name again for a level the user picks, unless the name was typed', () => {
    const j = sdDiBima()
    const memori: MemoriUsulan = {}
    terapkanUsulan(j, memori, BIMA)
    j.pemda.tingkat = 'provinsi'
    usulkanNamaPemda(j, memori, BIMA)
    expect(j.pemda.namaPemda).toBe('PEMERINTAH PROVINSI NUSA TENGGARA BARAT')
    j.pemda.namaPemda = 'PEMDA KHUSUS'
    j.pemda.tingkat = 'kabupaten'
    usulkanNamaPemda(j, memori, BIMA)
    expect(j.pemda.namaPemda).toBe('PEMDA KHUSUS')
    expect(usulkan({}, 'tingkat', '   ', 'kota')).toBe('kota')
  })
})

describe('setup step checks', () => {
  it.each([
    [0, (j: ReturnType<typeof jawabanAwal>) => j, {
      npsn: 'NPSN wajib diisi', nama: 'Nama satuan pendidikan wajib diisi',
      bentuk: 'Pilih bentuk satuan pendidikan', status: 'Pilih status',
    }],
    [0, (j: ReturnType<typeof jawabanAwal>) => Object.assign(j.sekolah, { npsn: '1234567', nama: 'x', bentuk: 'SD', status: 'swasta' }) && j,
      { npsn: 'NPSN harus 8 digit angka' }],
    [1, (j: ReturnType<typeof jawabanAwal>) => Object.assign(j.sekolah, { kodePos: '8417' }) && j, {
      provinsi: 'Pilih provinsi', kabkota: 'Pilih kabupaten/kota', kecamatan: 'Pilih kecamatan',
      alamat: 'Alamat wajib diisi', kodePos: 'Kode pos harus 5 digit angka',
    }],
    [2, (j: ReturnType<typeof jawabanAwal>) => j, {
      tingkat: 'Pilih tingkat pemerintah daerah', namaPemda: 'Nama pemerintah daerah wajib diisi',
      namaDinas: 'Nama dinas wajib diisi', kotaTtd: 'Kota tanda tangan wajib diisi',
    }],
    [4, (j: ReturnType<typeof jawabanAwal>) => j, {
      kertas: 'Pilih ukuran kertas', tempatTtd: 'Tempat tanda tangan wajib diisi', sumberDana: 'Sumber dana wajib diisi',
    }],
  ])('step %i reports every problem at once', (langkah, siapkan, pesan) => {
    expect(periksaLangkah(langkah, siapkan(jawabanAwal(2026)))).toEqual(pesan)
  })

  it('checks the required officials always and the optional ones only when named', () => {
    const j = jawabanAwal(2026)
    j.pejabat.kepala_sekolah = { nama: 'Siti', nip: '', jabatan: '' }
    // The printed form of a NIP passes; a digit short does not, however it is written.
    j.pejabat.kepala_sekolah.nip = '19680412 199403 1 008'
    j.pejabat.bendahara = { nama: 'Budi', nip: '19680101.199003.1.00', jabatan: 'Bendahara BOSP' }
    j.pejabat.pengurus_barang = { nama: '', nip: '123', jabatan: 'Pengurus Barang' }
    j.pejabat.ketua_komite = { nama: 'Ani', nip: '', jabatan: ' ' }
    j.pengaturan.berlakuMulai = ''
    expect(periksaLangkah(3, j)).toEqual({
      'kepala_sekolah.jabatan': 'Jabatan wajib diisi',
      'bendahara.nip': 'NIP harus 18 digit angka',
      'ketua_komite.jabatan': 'Jabatan wajib diisi',
      berlakuMulai: 'Tanggal wajib diisi',
    })
  })
})

describe('the first-run record', () => {
  it('carries the region names, the level code and only the named officials', () => {
    const j = sdDiBima()
    terapkanUsulan(j, {}, BIMA)
    Object.assign(j.sekolah, { desa: '  ', kodePos: ' 84 171 ', email: 'sd@contoh.id' })
    j.pemda.namaDinas = 'DINAS PENDIDIKAN'
    j.pejabat.kepala_sekolah.nama = 'Siti'
    j.pejabat.kepala_sekolah.nip = ' 19680101 199003 1 001 '
    j.pejabat.bendahara.nama = 'Budi'
    j.sekolah.npsn = '5020-1234'
    j.pejabat.pengurus_barang.nama = '  '
    j.pengaturan.kertas = 'F4'
    const r = bangunSetupAwal(j, BIMA)!
    expect(r.sekolah).toEqual({
      npsn: '50201234', nama: 'SD NEGERI 1 WOHA', bentuk: 'SD', status: 'negeri', alamat: 'Jl. Lintas',
      kodePos: '84171', email: 'sd@contoh.id',
      kodeKecamatan: '52.06.03', kecamatan: 'Woha', kodeKabkota: '52.06', kabupaten: 'Kabupaten Bima',
      kodeProvinsi: '52', provinsi: 'Nusa Tenggara Barat',
    })
    expect(r.pemda).toEqual({
      tingkat: 'kabupaten', kodeWilayah: '52.06', namaPemda: 'PEMERINTAH KABUPATEN BIMA',
      namaDinas: 'DINAS PENDIDIKAN', kotaTtd: 'Bima',
    })
    expect(r.pejabat).toEqual([
      { peran: 'kepala_sekolah', nama: 'Siti', nip: '196801011990031001', jabatan: 'Kepala Sekolah', berlakuMulai: '2026-01-01' },
      { peran: 'bendahara', nama: 'Budi', jabatan: 'Bendahara BOSP', berlakuMulai: '2026-01-01' },
    ])
    expect(r.pengaturan).toEqual({ tahunAktif: 2026, kertas: 'F4', tempatTtd: 'Woha', sumberDana: 'BOS Reguler' })

    j.pemda.tingkat = 'provinsi'
    expect(bangunSetupAwal(j, BIMA)!.pemda.kodeWilayah).toBe('52')
    j.pengaturan.kertas = ''
    expect(bangunSetupAwal(j, BIMA)).toBeNull()
  })
})
