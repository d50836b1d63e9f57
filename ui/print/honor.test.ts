import { describe, expect, it } from 'vitest'
import type { Pegawai } from '../api/pegawai'
import { buatPeriode } from './periode'
import {
  adalahHonor,
  daftarHonorPeriode,
  kunciNama,
  namaDariBaris,
  namaPenerimaHonor,
  ringkasKelompokHonor,
  susunDaftarHonor,
  susunKuitansiHonor,
  susunPenerimaHonor,
  tahapDariTanggal,
} from './honor'
import type { BarisTransaksi } from './transaksiSpj'
import { adaKegiatan, dokumenKegiatanTerpilih, kunciPenerimaKegiatan, penerimaBawaanKegiatan, periksaKegiatan, susunDaftarKegiatan, susunKuitansiKegiatan } from './kegiatan'
import { baris, barisKegiatan, barisPph, spjBarang, spjKegiatan } from './uji/spj'

const pegawai = (nama: string, isi: Partial<Pegawai> = {}): Pegawai => ({
  nama, nip: null, jabatan: null, golongan: null, npwp: null, bank: null, noRekening: null, aktif: true, kelompokHonor: null, ...isi,
})

const honor = (isi: Partial<BarisTransaksi> & Pick<BarisTransaksi, 'id' | 'tanggal' | 'nominal'>) =>
  baris({ kodeKegiatan: '07.12.01', namaKegiatan: 'Honor Guru Honorer', kodeRekening: '5.1.02.02.01.0013', namaRekening: 'Belanja Honor', ...isi })
const arkas = (uraian: string, nominal: number) => ({ uraian, nominal })

describe('honorarium rows and names', () => {
  it.each([
    [{ jenis: 'belanja', kodeKegiatan: '07.12.01', kodeRekening: '5.1.02.02.01.0013' }, true],
    [{ jenis: 'belanja', kodeKegiatan: '07.12.01.', kodeRekening: null }, true],
    [{ jenis: 'belanja', kodeKegiatan: '07.12.01', kodeRekening: '5.1.02.04.01.0001' }, false],
    [{ jenis: 'belanja', kodeKegiatan: '12.07.01', kodeRekening: '5.1.02.02.01.0013' }, false],
    [{ jenis: 'pungut_pajak', kodeKegiatan: '07.12.01', kodeRekening: '5.1.02.02.01.0013' }, false],
  ])('adalahHonor(%j) is %s', (b, hasil) => expect(adalahHonor(b)).toBe(hasil))

  it.each([
    ['Bayar honor guru Januari (Siti Aminah, S.Pd.)', 'Siti Aminah, S.Pd.'],
    ['BAYAR HONOR operator (Rudi)  ', 'Rudi'],
    ['Bayar honorarium (Rudi)', 'Bayar honorarium (Rudi)'],
    ['Honor Pak Rudi (3)', 'Honor Pak Rudi'],
    ['  Honor Pak Rudi ( 12 ) ', 'Honor Pak Rudi'],
  ])('namaDariBaris(%s) → %s', (uraian, nama) => expect(namaDariBaris(uraian)).toBe(nama))

  it.each([
    ['Siti Aminah, S.Pd.', 'SITI AMINAH'],
    ["Drs. H. Mu'min", 'DRS H MU MIN'],
    ['  rudi   hartono ', 'RUDI HARTONO'],
  ])('kunciNama(%s) → %s', (nama, kunci) => expect(kunciNama(nama)).toBe(kunci))

  it('lists the distinct names of the ARKAS lines', () => {
    const b = honor({ id: 1, tanggal: '2026-03-01', nominal: 3, barisArkas: [arkas('Bayar honor Jan (Siti, S.Pd.)', 1), arkas('Bayar honor Feb (SITI)', 1), arkas('Bayar honor (Rudi)', 1)] })
    expect(namaPenerimaHonor(b)).toBe('Siti, S.Pd., Rudi')
  })

  it.each([['2026-01-01', 1], ['2026-06-30', 1], ['2026-07-01', 2], ['2026-12-31', 2]])('tahapDariTanggal(%s) = %i', (t, n) => expect(tahapDariTanggal(t)).toBe(n))
})

describe('susunPenerimaHonor', () => {
  const siti = pegawai('Siti Aminah, S.Pd.', { nip: '198501012010012001', jabatan: 'Guru Kelas', kelompokHonor: ' Honor Guru ' })
  const tiga = (tanggal: string) =>
    honor({ id: 1, tanggal, nominal: 1_500_000, noBukti: 'BPU001', barisArkas: [1, 2, 3].map((n) => arkas(`Bayar honor guru bulan ${n} (Siti Aminah)`, 500_000)) })

  it.each([
    ['March: three equal months, January to March, no note', '2026-03-25', 1, 3, []],
    ['February: three months paid for two', '2026-02-25', 1, 2, ['BPU001: Siti Aminah dibayar 3 bulan, tetapi bulan honornya Januari s.d. Februari. Periksa kembali.']],
  ])('%s', (_, tanggal, dari, sampai, catatan) => {
    const h = susunPenerimaHonor({ baris: [tiga(tanggal)] }, [siti])
    expect(h.penerima).toHaveLength(1)
    expect(h.penerima[0]).toMatchObject({ nama: 'Siti Aminah, S.Pd.', nip: '198501012010012001', jabatan: 'Guru Kelas', kelompok: 'Honor Guru', volume: 3, satuan: 'Bulan', tarif: 500_000, bulanDari: dari, bulanSampai: sampai, pph21: 0 })
    expect(h.catatan).toEqual(catatan)
  })

  it('prints unequal lines once as their sum, and puts every PPh 21 on the first of two recipients', () => {
    const b = honor({ id: 5, tanggal: '2026-04-20', nominal: 900_000, noBukti: 'BPU005', barisArkas: [
      arkas('Bayar honor (Rudi)', 300_000), arkas('Bayar honor (Rudi)', 200_000), arkas('Bayar honor (Ani)', 400_000),
    ] })
    const h = susunPenerimaHonor({ baris: [b, barisPph(6, 5, 50_000), barisPph(7, 5, 4_000, 'PPh 23')] }, [])
    expect(h.penerima.map((p) => [p.nama, p.volume, p.satuan, p.tarif, p.pph21])).toEqual([
      ['Rudi', 1, 'kali', 500_000, 50_000],
      ['Ani', 1, 'Bulan', 400_000, 0],
    ])
    expect(h.catatan).toEqual([
      'BPU005: satu bukti berisi beberapa penerima, seluruh pajaknya tertulis pada penerima pertama. Periksa kembali.',
      'BPU005: pajak PPh 23 pada honor tidak dimasukkan ke kolom PPh 21.',
      'Rudi belum ada di Master Pegawai, jadi gelar, NIP, dan jabatan belum tercetak.',
      'BPU005: nominal baris Rudi berbeda-beda, jadi dicetak 1 kali sebesar totalnya.',
      'Ani belum ada di Master Pegawai, jadi gelar, NIP, dan jabatan belum tercetak.',
    ])
  })

  it('links unlinked taxes by receipt number and date, and blanks a name two employees share', () => {
    const b = honor({ id: 8, tanggal: '2026-03-10', nominal: 600_000, noBukti: 'BPU008', uraian: 'Honor Rudi (1)' })
    const h = susunPenerimaHonor({ baris: [b, barisPph(9, null, 30_000, 'PPh 21', { noBukti: 'BPU008' }), barisPph(10, null, 1, 'PPh 21', { noBukti: 'BPU008', tanggal: '2026-03-11' })] }, [
      pegawai('Honor Rudi', { nip: '1' }), pegawai('HONOR RUDI, S.Kom.', { nip: '2' }),
    ])
    expect(h.penerima[0]).toMatchObject({ nama: 'Honor Rudi', pph21: 30_000 })
    expect(h.penerima[0]).not.toHaveProperty('nip')
    expect(h.catatan).toEqual(['Honor Rudi: ada 2 pegawai bernama sama di Master Pegawai, jadi NIP dan jabatan dikosongkan.'])
  })

  it('takes only active honor rows, or the one asked for, and the months of the options', () => {
    const a = tiga('2026-03-25')
    const batal = { ...tiga('2026-03-25'), id: 2, dibatalkanPada: '2026-03-26' }
    const lain = baris({ id: 3, tanggal: '2026-03-01', nominal: 1, kodeKegiatan: '05.01.01' })
    expect(susunPenerimaHonor({ baris: [a, batal, lain] }, [siti]).penerima).toHaveLength(1)
    expect(susunPenerimaHonor({ baris: [a] }, [siti], { transaksiId: 99 }).penerima).toHaveLength(0)
    expect(susunPenerimaHonor({ baris: [a] }, [siti], { dari: 2, sampai: 4 }).penerima[0]).toMatchObject({ bulanDari: 2, bulanSampai: 4 })
  })

  it.each([
    [{ dari: 5, sampai: 3 }, '2026-03-25'],
    [{ dari: 5 }, '2026-03-25'],
  ])('refuses months that run backwards (%j)', (opsi, tanggal) => {
    expect(() => susunPenerimaHonor({ baris: [tiga(tanggal)] }, [siti], opsi)).toThrow('Bulan awal honor tidak boleh setelah bulan akhir.')
  })
})

describe('groups, receipts and lists of honoraria', () => {
  const siti = pegawai('Siti', { nip: '1', kelompokHonor: 'Honor Guru' })
  const ani = pegawai('Ani', { nip: '2', kelompokHonor: 'HONOR GURU' })
  const rows = [
    honor({ id: 1, tanggal: '2026-02-25', nominal: 1_000_000, noBukti: 'BPU041', barisArkas: [arkas('Bayar honor (Siti)', 500_000), arkas('Bayar honor (Siti)', 500_000)] }),
    honor({ id: 2, tanggal: '2026-03-25', nominal: 600_000, noBukti: 'BPU042', uraian: 'Bayar honor (Ani)' }),
    honor({ id: 3, tanggal: '2026-03-26', nominal: 250_000, noBukti: 'BPU050', uraian: 'Bayar honor (Tono)', namaKegiatan: null, kodeKegiatan: '07.12.02' }),
    barisPph(4, 2, 30_000),
  ]
  const { penerima } = susunPenerimaHonor({ baris: rows }, [siti, ani])

  it('groups by honor group in any capitalisation, else by activity and rate', () => {
    expect(ringkasKelompokHonor(penerima)).toEqual([
      { kunci: 'HONOR GURU', judul: 'Honor Guru', noBukti: 'BPU041 – BPU042', nama: ['Siti', 'Ani'] },
      { kunci: '07.12.02|250000', judul: 'Kegiatan 07.12.02.', noBukti: 'BPU050', nama: ['Tono'] },
    ])
  })

  it('one receipt per group with its months, gross and PPh 21, signed by the typed name', () => {
    const [guru, tono] = susunKuitansiHonor(penerima, new Map([['HONOR GURU', '  Kepala Urusan  ']]))
    expect(guru).toEqual({
      noBukti: 'BPU041 – BPU042', kodeKegiatan: '07.12.01.', kodeRekening: '5.1.02.02.01.0013', tanggal: '2026-03-25',
      untukPembayaran: 'Belanja Honor', rincian: 'Bayar Honor Guru Untuk Bulan Januari S/D Maret 2026', penerima: 'Kepala Urusan',
      total: 1_600_000, pph21: 30_000,
    })
    expect(tono).toMatchObject({ penerima: 'Tono', rincian: 'Bayar Kegiatan 07.12.02. Untuk Bulan Maret 2026', total: 250_000 })
  })

  it('one list per group with the month range, stage and rows', () => {
    const [guru] = susunDaftarHonor(penerima)
    expect(guru).toMatchObject({ judul: 'Honor Guru', bulan: 'Januari s.d. Maret', tahap: 1, kodeKegiatan: '07.12.01.', noBukti: 'BPU041 – BPU042', tanggal: '2026-03-25' })
    expect(guru!.baris).toEqual([
      { nama: 'Siti', nip: '1', volume: 2, satuan: 'Bulan', tarif: 500_000, pph21: 0 },
      { nama: 'Ani', nip: '2', volume: 1, satuan: 'Bulan', tarif: 600_000, pph21: 30_000 },
    ])
  })

  it('a period without honor rows is refused with its label', () => {
    const maret = buatPeriode('bulan', 3, 2026)
    expect(daftarHonorPeriode({ baris: rows }, maret, [siti, ani])).toMatchObject({ data: [{ judul: 'Honor Guru' }, { judul: 'Kegiatan 07.12.02.' }] })
    expect(daftarHonorPeriode({ baris: [] }, maret, [])).toEqual({ error: 'Tidak ada pembayaran honor (komponen 12 "Pembayaran Honor") pada Bulan Maret 2026.' })
    expect(daftarHonorPeriode({ baris: rows }, maret, [], { dari: 4, sampai: 2 })).toEqual({ error: 'Bulan awal honor tidak boleh setelah bulan akhir.' })
  })
})

describe('activity executors', () => {
  const pasangan = { transaksi: barisKegiatan, spj: spjKegiatan }

  it('build one receipt and one list per SPJ, dated on the payment date', () => {
    expect(adaKegiatan(spjKegiatan)).toBe(true)
    expect(adaKegiatan(spjBarang)).toBe(false)
    expect(adaKegiatan(null)).toBe(false)
    expect(kunciPenerimaKegiatan(pasangan)).toBe('kegiatan-96')
    expect(susunKuitansiKegiatan([pasangan])).toEqual([{
      noBukti: 'BPU096', kodeKegiatan: '07.12.03.', kodeRekening: '5.1.02.02.01.0026', tanggal: '2026-09-16',
      untukPembayaran: 'Belanja Jasa Narasumber', rincian: 'Bayar Honor Narasumber Workshop Modul', penerima: 'Dr. Hadi Narasumber',
      total: 1_800_000, pph21: 45_000,
    }])
    const [d] = susunDaftarKegiatan([pasangan])
    expect(d).toMatchObject({ judul: 'Honor Narasumber Workshop Modul', tahap: 2, kodeKegiatan: '07.12.03.', noBukti: 'BPU096', tanggal: '2026-09-16' })
    expect(d).not.toHaveProperty('bulan')
    expect(d!.baris[2]).toEqual({ nama: 'Lina Notulis', volume: 1, satuan: 'Kegiatan', tarif: 400_000, pph21: 0 })
    expect(periksaKegiatan([pasangan])).toEqual([])
  })

  it.each([
    ['the typed name', new Map([['kegiatan-96', ' Ketua Panitia ']]), {}, 'Ketua Panitia'],
    ['the payee of the SPJ', new Map(), { penerimaNama: ' Bendahara Kegiatan ' }, 'Bendahara Kegiatan'],
    ['the first executor', new Map([['kegiatan-96', '   ']]), {}, 'Dr. Hadi Narasumber'],
    ['nobody', new Map(), { kegiatan: { judul: 'X', pelaksana: [] } }, ''],
  ])('the receipt is signed by %s', (_, nama, spj, penerima) => {
    const p = { transaksi: barisKegiatan, spj: { ...spjKegiatan, ...spj } }
    expect(susunKuitansiKegiatan([p], nama)[0]!.penerima).toBe(penerima)
    if (nama.size === 0) expect(penerimaBawaanKegiatan(p)).toBe(penerima)
  })

  it('note totals that differ from the cash book and from the tax lines, and still give the documents', () => {
    const p = { transaksi: { ...barisKegiatan, nominal: 1_700_000, noBukti: null }, spj: { ...spjKegiatan, pajak: [] } }
    expect(periksaKegiatan([p])).toEqual([
      '2026-09-15: total pelaksana belum sama dengan nominal BKU. Periksa di Lengkapi SPJ.',
      '2026-09-15: PPh 21 di daftar pelaksana berbeda dengan PPh 21 di bagian pajak. Periksa di Lengkapi SPJ.',
    ])
    const dua = { transaksi: { ...barisKegiatan, id: 97 }, spj: spjKegiatan }
    expect(dokumenKegiatanTerpilih([p, dua], new Set(['spj.kuitansi-honor', 'spj.daftar-honor'])).map((d) => d.id)).toEqual([
      'spj.kuitansi-honor', 'spj.kuitansi-honor', 'spj.daftar-honor', 'spj.daftar-honor',
    ])
    expect(dokumenKegiatanTerpilih([p], new Set(['spj.daftar-honor'])).map((d) => d.id)).toEqual(['spj.daftar-honor'])
  })
})
