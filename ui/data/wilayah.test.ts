import { describe, expect, it, vi } from 'vitest'
import { TEKS_KECAMATAN } from './kecamatanData'
import {
  aturPemuatKecamatan,
  daftarProvinsi,
  kabkotaDari,
  kelompokkanPerInduk,
  KETERANGAN_WILAYAH,
  muatKecamatan,
  namaKabkota,
} from './wilayah'

// Per province: regencies and cities, of them Kabupaten, Kota, and districts under them.
const HITUNGAN: Record<string, [string, number, number, number, number]> = {
  '11': ['Aceh', 23, 18, 5, 290],
  '12': ['Sumatera Utara', 33, 25, 8, 455],
  '13': ['Sumatera Barat', 19, 12, 7, 179],
  '14': ['Riau', 12, 10, 2, 172],
  '15': ['Jambi', 11, 9, 2, 144],
  '16': ['Sumatera Selatan', 17, 13, 4, 241],
  '17': ['Bengkulu', 10, 9, 1, 129],
  '18': ['Lampung', 15, 13, 2, 229],
  '19': ['Kepulauan Bangka Belitung', 7, 6, 1, 47],
  '21': ['Kepulauan Riau', 7, 5, 2, 80],
  '31': ['Daerah Khusus Ibukota Jakarta', 6, 1, 5, 44],
  '32': ['Jawa Barat', 27, 18, 9, 627],
  '33': ['Jawa Tengah', 35, 29, 6, 576],
  '34': ['Daerah Istimewa Yogyakarta', 5, 4, 1, 78],
  '35': ['Jawa Timur', 38, 29, 9, 666],
  '36': ['Banten', 8, 4, 4, 155],
  '51': ['Bali', 9, 8, 1, 57],
  '52': ['Nusa Tenggara Barat', 10, 8, 2, 117],
  '53': ['Nusa Tenggara Timur', 22, 21, 1, 315],
  '61': ['Kalimantan Barat', 14, 12, 2, 174],
  '62': ['Kalimantan Tengah', 14, 13, 1, 136],
  '63': ['Kalimantan Selatan', 13, 11, 2, 156],
  '64': ['Kalimantan Timur', 10, 7, 3, 105],
  '65': ['Kalimantan Utara', 5, 4, 1, 55],
  '71': ['Sulawesi Utara', 15, 11, 4, 171],
  '72': ['Sulawesi Tengah', 13, 12, 1, 177],
  '73': ['Sulawesi Selatan', 24, 21, 3, 313],
  '74': ['Sulawesi Tenggara', 17, 15, 2, 221],
  '75': ['Gorontalo', 6, 5, 1, 77],
  '76': ['Sulawesi Barat', 6, 6, 0, 69],
  '81': ['Maluku', 11, 9, 2, 119],
  '82': ['Maluku Utara', 10, 8, 2, 118],
  '91': ['Papua', 9, 8, 1, 105],
  '92': ['Papua Barat', 7, 7, 0, 91],
  '93': ['Papua Selatan', 4, 4, 0, 82],
  '94': ['Papua Tengah', 8, 8, 0, 131],
  '95': ['Papua Pegunungan', 8, 8, 0, 252],
  '96': ['Papua Barat Daya', 6, 5, 1, 132],
}

describe('region tables', () => {
  it('hold the 38 provinces in table order with their regencies, cities and districts', async () => {
    const provinsi = daftarProvinsi()
    expect(provinsi.map((p) => [p.kode, p.nama])).toEqual(Object.entries(HITUNGAN).map(([k, [n]]) => [k, n]))
    let semuaKab = 0
    let semuaKec = 0
    for (const p of provinsi) {
      const [, jumlah, kab, kota, kec] = HITUNGAN[p.kode]!
      const daftar = kabkotaDari(p.kode)
      expect(daftar.length, p.nama).toBe(jumlah)
      expect(daftar.filter((k) => k.nama.startsWith('Kabupaten ')).length, p.nama).toBe(kab)
      expect(daftar.filter((k) => k.nama.startsWith('Kota ')).length, p.nama).toBe(kota)
      expect([...daftar].map((k) => k.kode).sort(), p.nama).toEqual(daftar.map((k) => k.kode))
      let kecProvinsi = 0
      for (const k of daftar) {
        const kecamatan = await muatKecamatan(k.kode)
        expect(kecamatan.length, k.nama).toBeGreaterThanOrEqual(2)
        expect(kecamatan.length, k.nama).toBeLessThanOrEqual(51)
        expect(kecamatan.every((c) => c.kode.startsWith(`${k.kode}.`) && /^\d\d\.\d\d\.\d\d$/.test(c.kode))).toBe(true)
        kecProvinsi += kecamatan.length
      }
      expect(kecProvinsi, p.nama).toBe(kec)
      semuaKab += daftar.length
      semuaKec += kecProvinsi
    }
    expect([semuaKab, semuaKec]).toEqual([KETERANGAN_WILAYAH.jumlah.kabkota, KETERANGAN_WILAYAH.jumlah.kecamatan])
    expect(kelompokkanPerInduk([]).size).toBe(0)
    expect(TEKS_KECAMATAN.trim().split('\n')).toHaveLength(7285)
  })

  it('carry the sample rows with their exact names', async () => {
    expect(kabkotaDari('31')[0]).toEqual({ kode: '31.01', nama: 'Kabupaten Administrasi Kepulauan Seribu' })
    expect(kabkotaDari('31')).toHaveLength(6)
    for (const [kode, nama] of [
      ['11.01', 'Kabupaten Aceh Selatan'],
      ['31.71', 'Kota Administrasi Jakarta Pusat'],
      ['52.06', 'Kabupaten Bima'],
      ['52.72', 'Kota Bima'],
      ['96.71', 'Kota Sorong'],
    ]) {
      expect(namaKabkota(kode!)).toBe(nama)
    }
    const cari = async (kode: string) => (await muatKecamatan(kode.slice(0, 5))).find((k) => k.kode === kode)?.nama
    expect(await cari('11.01.01')).toBe('Bakongan')
    expect(await cari('31.71.01')).toBe('Gambir')
    expect(await cari('52.06.02')).toBe('Bolo')
    expect(await cari('52.06.03')).toBe('Woha')
    expect(await cari('96.71.10')).toBe('Maladum Mes')
    expect(kabkotaDari('91').map((k) => k.kode)).toEqual([
      '91.03', '91.05', '91.06', '91.10', '91.11', '91.15', '91.19', '91.20', '91.71',
    ])
  })

  it('give empty lists for codes outside the tables', async () => {
    expect(kabkotaDari('99')).toEqual([])
    expect(kabkotaDari('')).toEqual([])
    expect(await muatKecamatan('52.99')).toEqual([])
    expect(namaKabkota('52.99')).toBe('')
  })

  it('load the district module once, also for calls made while it loads', async () => {
    const modul = { TEKS_KECAMATAN: '52.06.03 Woha\n52.06.02 Bolo' }
    const pemuat = vi.fn(() => new Promise<typeof modul>((selesai) => setTimeout(() => selesai(modul), 5)))
    aturPemuatKecamatan(pemuat)
    const [a, b] = await Promise.all([muatKecamatan('52.06'), muatKecamatan('52.06')])
    await muatKecamatan('11.01')
    expect(pemuat).toHaveBeenCalledTimes(1)
    expect(a).toBe(b)
    expect(a.map((k) => k.nama)).toEqual(['Woha', 'Bolo'])
  })

  it('tries again after a failed load instead of keeping the failure', async () => {
    const pemuat = vi
      .fn<() => Promise<{ TEKS_KECAMATAN: string }>>()
      .mockRejectedValueOnce(new Error('jaringan'))
      .mockResolvedValue({ TEKS_KECAMATAN: '52.06.03 Woha' })
    aturPemuatKecamatan(pemuat)
    await expect(muatKecamatan('52.06')).rejects.toThrow('jaringan')
    expect((await muatKecamatan('52.06')).map((k) => k.nama)).toEqual(['Woha'])
    aturPemuatKecamatan(() => import('./kecamatanData'))
  })
})
