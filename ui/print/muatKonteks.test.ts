import { beforeEach, describe, expect, it, vi } from 'vitest'
import type { KonteksDokumen } from '../api/cetak'
import type { Pejabat, PeranPejabat } from '../api/pejabat'

const wire = vi.hoisted(() => ({ invoke: vi.fn() }))
vi.mock('../api/jembatan', () => wire)

const { muatKonteksCetak, PESAN_PEJABAT_KURANG } = await import('./muatKonteks')

let id = 0
function pj(peran: PeranPejabat, nama: string, nip: string | null = null): Pejabat {
  return { id: ++id, peran, nama, nip, jabatan: `Jabatan ${nama}`, berlakuMulai: '2024-01-01' }
}

function dokumen(ubah: Partial<KonteksDokumen> = {}): KonteksDokumen {
  return {
    sekolah: {
      npsn: '20512345',
      nama: 'SD Negeri 1 Woha',
      bentuk: 'SD',
      status: 'negeri',
      alamat: 'Jl. Lintas Sumbawa No. 5',
      desa: null,
      kodeKecamatan: '52.06.04',
      kecamatan: 'Woha',
      kodeKabkota: '52.06',
      kabupaten: 'Kabupaten Bima',
      kodeProvinsi: '52',
      provinsi: 'Nusa Tenggara Barat',
      kodePos: null,
      telepon: null,
      email: 'sdn1woha@contoh.id',
      bank: 'Bank NTB Syariah',
      noRekening: '001-02.03',
      kodeSurat: null,
      logo: null,
    },
    pemda: {
      tingkat: 'kabupaten',
      kodeWilayah: '52.06',
      namaPemda: 'PEMERINTAH KABUPATEN BIMA',
      namaDinas: 'DINAS PENDIDIKAN',
      alamatDinas: null,
      namaBud: 'BPKAD',
      alamatBud: null,
      kotaTtd: 'Woha',
      logo: 'data:image/png;base64,AAAA',
    },
    pejabat: [pj('kepala_sekolah', 'Siti Aminah', '198001012005012001'), pj('bendahara', 'Budi Santoso')],
    pengaturan: { kertas: 'F4', tempat_ttd: 'Woha', sumber_dana: 'BOSP Reguler', tahun_aktif: '2026' },
    ...ubah,
  }
}

beforeEach(() => {
  wire.invoke.mockReset()
})

describe('muatKonteksCetak', () => {
  it('asks for the context of the date and maps it, with absent members instead of nulls', async () => {
    wire.invoke.mockResolvedValue(dokumen())
    const k = await muatKonteksCetak('2026-03-31')
    expect(wire.invoke).toHaveBeenCalledWith('ambil_konteks', { tanggal: '2026-03-31' })
    expect(k).toEqual({
      sekolah: {
        npsn: '20512345',
        nama: 'SD Negeri 1 Woha',
        status: 'negeri',
        jenjang: 'SD',
        alamat: 'Jl. Lintas Sumbawa No. 5',
        kecamatan: 'Woha',
        kabupaten: 'Kabupaten Bima',
        provinsi: 'Nusa Tenggara Barat',
        email: 'sdn1woha@contoh.id',
        logoPemda: 'data:image/png;base64,AAAA',
        bank: 'Bank NTB Syariah',
        noRekening: '001-02.03',
      },
      pemda: { namaPemda: 'PEMERINTAH KABUPATEN BIMA', namaDinas: 'DINAS PENDIDIKAN', namaBud: 'BPKAD', kotaTtd: 'Woha' },
      kepalaSekolah: { jabatan: 'Jabatan Siti Aminah', nama: 'Siti Aminah', nip: '198001012005012001' },
      bendahara: { jabatan: 'Jabatan Budi Santoso', nama: 'Budi Santoso' },
      pengaturan: {
        kertas: 'F4',
        tempatTtd: 'Woha',
        sumberDana: 'BOSP Reguler',
        kopKorwil: 'KOORDINATOR WILAYAH PENDIDIKAN KECAMATAN WOHA',
      },
    })
    for (const bagian of [k, k.sekolah, k.pemda, k.bendahara, k.pengaturan])
      expect(Object.values(bagian).some((v) => v === null || v === undefined)).toBe(false)
    expect('desa' in k.sekolah).toBe(false)
    expect('nip' in k.bendahara).toBe(false)
  })

  it.each([
    ['absent: the default line, district in capitals', {}, 'KOORDINATOR WILAYAH PENDIDIKAN KECAMATAN WOHA'],
    ['stored empty: no line', { kop_korwil: '' }, undefined],
    ['stored: as stored', { kop_korwil: 'KORWIL DIKBUD WOHA' }, 'KORWIL DIKBUD WOHA'],
  ])('coordinator line when the setting is %s', async (_n, atur, kop) => {
    wire.invoke.mockResolvedValue(dokumen({ pengaturan: { kertas: 'A4', tempat_ttd: '', ...atur } }))
    const k = await muatKonteksCetak('2026-03-31')
    expect(k.pengaturan.kopKorwil).toBe(kop)
    expect('kopKorwil' in k.pengaturan).toBe(kop !== undefined)
    expect(k.pengaturan.tempatTtd).toBe('')
    expect('sumberDana' in k.pengaturan).toBe(false)
  })

  it('places every role, takes the first of a role, and copies a watermark that is not empty', async () => {
    wire.invoke.mockResolvedValue(
      dokumen({
        pejabat: [
          pj('kepala_sekolah', 'Kepala'),
          pj('kepala_sekolah', 'Kepala Kedua'),
          pj('bendahara', 'Bendahara'),
          pj('pengurus_barang', 'Pengurus'),
          pj('ketua_komite', 'Komite'),
          pj('kepala_dinas', 'Kadis', '197001011995031001'),
          pj('ppk_skpd', 'PPK'),
          pj('bendahara_skpd', 'Bendahara SKPD'),
          pj('kuasa_bud', 'Kuasa BUD'),
        ],
      }),
    )
    const k = await muatKonteksCetak('2026-03-31', { watermark: 'CONTOH' })
    expect(k.kepalaSekolah.nama).toBe('Kepala')
    expect(k.pengurusBarang?.nama).toBe('Pengurus')
    expect(k.ketuaKomite?.nama).toBe('Komite')
    expect(k.pemda.kepalaDinas).toEqual({ jabatan: 'Jabatan Kadis', nama: 'Kadis', nip: '197001011995031001' })
    expect([k.pemda.ppkSkpd?.nama, k.pemda.bendaharaSkpd?.nama, k.pemda.kuasaBud?.nama]).toEqual([
      'PPK',
      'Bendahara SKPD',
      'Kuasa BUD',
    ])
    expect(k.pengaturan.watermark).toBe('CONTOH')
    wire.invoke.mockResolvedValue(dokumen())
    expect('watermark' in (await muatKonteksCetak('2026-03-31', { watermark: '' })).pengaturan).toBe(false)
  })

  it('passes the back end refusal on unchanged and refuses a context without both school officials', async () => {
    wire.invoke.mockRejectedValue('Profil sekolah belum diisi.')
    await expect(muatKonteksCetak('2026-03-31')).rejects.toBe('Profil sekolah belum diisi.')
    for (const pejabat of [[pj('kepala_sekolah', 'K')], [pj('bendahara', 'B')], []]) {
      wire.invoke.mockResolvedValue(dokumen({ pejabat }))
      await expect(muatKonteksCetak('2026-03-31')).rejects.toThrow(PESAN_PEJABAT_KURANG)
    }
  })
})
