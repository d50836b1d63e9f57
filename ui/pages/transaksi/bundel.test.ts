import { describe, expect, it, vi } from 'vitest'
import type { DataSPJ } from '../../api/spj'
import type { DetailTransaksi } from '../../api/transaksi'
import { konteksContoh } from '../../print/konteks'
import { dataSpj, penyediaContoh, spjBarang, spjKegiatan } from '../../print/uji/spj'
import { bolehDipilih, isianAwalGabungan, noBuktiBersama, statusGabungan, susunGabungan, susunSemuaSpj, type SumberBundel } from './bundel'
import { barisBuku, bukuDari } from './uji/buku'

const honor = (id: number, noBukti: string) =>
  barisBuku({ id, noBukti, kodeKegiatan: '07.12.01', namaKegiatan: 'Honor Guru', kodeRekening: '5.1.02.02.01.0013', uraian: `Bayar honor (Guru ${id})` })

describe('choosing rows for a combined receipt', () => {
  const buku = bukuDari([
    barisBuku({ id: 1, noBukti: 'BPU010', namaKegiatan: 'Lomba', tanggal: '2026-03-04' }),
    barisBuku({ id: 2, noBukti: 'BPU010', namaKegiatan: 'Lomba', tanggal: '2026-03-09' }),
    barisBuku({ id: 3, noBukti: null }),
    barisBuku({ id: 4, noBukti: '  ' }),
    barisBuku({ id: 5, noBukti: 'BPU011', dibatalkanPada: '2026-03-05 08:00:00' }),
    barisBuku({ id: 6, noBukti: 'BPU011' }),
    honor(7, 'BPU020'),
  ])
  const bersama = noBuktiBersama(buku)

  it('only a receipt number carried twice is shared; rows without one never share', () => {
    expect([...bersama]).toEqual(['BPU010'])
    expect(buku.baris.map((b) => bolehDipilih(b, bersama))).toEqual([true, true, false, false, false, false, true])
  })

  it('combines two rows of one receipt number or honorarium rows only', () => {
    const [a, b, , , , , h] = buku.baris
    expect(statusGabungan([a!])).toEqual({ bisa: false, petunjuk: 'Pilih minimal 2 bukti untuk digabung menjadi satu kuitansi.' })
    expect(statusGabungan([a!, b!]).bisa).toBe(true)
    expect(statusGabungan([a!, h!])).toEqual({ bisa: false, petunjuk: 'Yang bisa digabung hanya honor, atau bukti dengan No. BPU yang sama.' })
    expect(statusGabungan([barisBuku({ id: 8 }), barisBuku({ id: 9 })]).bisa).toBe(false)
  })

  it('presets the purpose from one activity name, else the first description, and the latest date', () => {
    const [a, b] = buku.baris
    expect(isianAwalGabungan([a!, b!])).toEqual({ untuk: 'Pembayaran Lomba', tanggal: '2026-03-09' })
    expect(isianAwalGabungan([a!, { ...b!, namaKegiatan: 'Lain' }]).untuk).toBe('Baris 1')
  })

  it('a combined receipt is signed on its entered date, not on its rows\' dates', async () => {
    const [a, b] = buku.baris
    const muat = vi.fn(async () => konteksContoh)
    await susunGabungan([a!, b!], buku, { penerima: 'Ani', untuk: 'Lomba', tanggal: '2026-03-12' }, 3, muat)
    expect(muat.mock.calls).toEqual([['2026-03-12']])
  })

  it('a combined receipt on the sample context is marked as such', async () => {
    const [a, b] = buku.baris
    const hasil = await susunGabungan([a!, b!], buku, { penerima: 'Ani', untuk: 'Lomba', tanggal: '2026-03-09' }, 3, () => Promise.reject(new Error('Data pejabat sekolah belum lengkap.')))
    expect(hasil.alasanContoh).toBe('Data pejabat sekolah belum lengkap.')
    expect(hasil.html).toContain('CONTOH')
    expect(hasil.entri.map((e) => [e.templateId, e.periode])).toEqual([
      ['spj.kuitansi', 'SPJ BPU010'],
      ['spj.daftar-rincian-kuitansi', 'SPJ BPU010'],
    ])
    await expect(susunGabungan([a!, b!], buku, { penerima: ' ', untuk: 'x', tanggal: '2026-03-09' }, 3, async () => konteksContoh)).rejects.toThrow(
      'Nama penerima, keperluan pembayaran, dan tanggal wajib diisi.',
    )
  })
})

describe('the bundle of the month', () => {
  const barang = barisBuku({ id: 41, noBukti: 'BPU041', adaSpj: true, tanggal: '2026-03-20', nominal: 6_160_500 })
  const kegiatan = barisBuku({ id: 42, noBukti: null, adaSpj: true, tanggal: '2026-03-21', nominal: 1_800_000, kodeKegiatan: '05.03.01' })
  const hilang = barisBuku({ id: 43, noBukti: 'BPU043', adaSpj: true, tanggal: '2026-03-22' })
  const buku = bukuDari([barang, kegiatan, hilang, honor(50, 'BPU050')])
  const spj: Record<number, DataSPJ | null> = { 41: spjBarang, 42: dataSpj({ ...spjKegiatan, transaksiId: 42 }), 43: null }
  const sumber = (muat: SumberBundel['muatKonteks']): SumberBundel => ({
    muatKonteks: muat,
    ambilTransaksi: async (id) => ({ ...buku.baris.find((b) => b.id === id)!, sumberDanaId: 3, tahun: 2026 }) as DetailTransaksi,
    ambilSpj: async (id) => spj[id] ?? null,
    daftarPenyedia: vi.fn(async () => [penyediaContoh]),
    daftarPegawai: vi.fn(async () => []),
  })

  it('prints an activity SPJ as its honour receipt and list, leaves out a vanished SPJ, and names the differences', async () => {
    const s = sumber(async () => konteksContoh)
    const hasil = await susunSemuaSpj({ buku, selisihSpj: new Map([[42, 1500]]), sumberDanaId: 3, tahun: 2026, bulan: 3 }, s)
    expect(hasil.judul).toBe('Semua SPJ Maret 2026')
    expect(hasil.alasanContoh).toBeNull()
    expect(hasil.selisih).toEqual(['2026-03-21'])
    const perBaris = hasil.entri.map((e) => `${e.periode}:${e.templateId}`)
    expect(perBaris.filter((x) => x.startsWith('SPJ 2026-03-21'))).toEqual(['SPJ 2026-03-21:spj.kuitansi-honor', 'SPJ 2026-03-21:spj.daftar-honor'])
    expect(perBaris.filter((x) => x.startsWith('SPJ BPU041'))).toHaveLength(8)
    expect(perBaris.some((x) => x.startsWith('SPJ BPU043'))).toBe(false)
    expect(perBaris.slice(-2)).toEqual(['Honor Maret 2026:spj.kuitansi-honor', 'Honor Maret 2026:spj.daftar-honor'])
    expect(hasil.entri.every((e) => e.sumberDanaId === 3)).toBe(true)
    expect(s.daftarPenyedia).toHaveBeenCalledWith('', true)
    expect(hasil.html).toContain('Honor Narasumber Workshop Modul'.toUpperCase())
  })

  it('signs each document of each SPJ on its own date, asking once per date', async () => {
    // A new head from 10 March: the goods SPJ's planning and order letters predate it.
    const muat = vi.fn(async (t: string) => ({ ...konteksContoh, kepalaSekolah: { ...konteksContoh.kepalaSekolah, nama: t < '2026-03-10' ? 'Kepala Lama' : 'Kepala Baru' } }))
    const hasil = await susunSemuaSpj({ buku, selisihSpj: new Map(), sumberDanaId: 3, tahun: 2026, bulan: 3 }, sumber(muat))
    const bagian = hasil.html.split('<section class="doc').slice(1)
    const kepala = bagian.map((b) => (b.includes('Kepala Baru') ? 'baru' : b.includes('Kepala Lama') ? 'lama' : '-'))
    expect(kepala.slice(0, 8)).toEqual(['lama', 'lama', '-', '-', 'baru', 'baru', 'baru', 'baru'])
    const tanggal = muat.mock.calls.map(([t]) => t)
    expect(tanggal).toEqual([...new Set(tanggal)])
    expect(tanggal).toContain('2026-03-02')
  })

  it('marks every page built on the sample context, also among real ones, and says which date lacks officials', async () => {
    // The treasurer's record ends on 19 March: the goods SPJ's receipt and voucher (paid on the 20th) have no signer.
    const pesan = 'Belum ada Bendahara yang menjabat pada tanggal 2026-03-20. Periksa Master Data → Pejabat.'
    const muat = async (t: string) => {
      if (t >= '2026-03-20') throw new Error(pesan)
      return { ...konteksContoh, pengaturan: { ...konteksContoh.pengaturan, kertas: 'A4' } }
    }
    const hasil = await susunSemuaSpj({ buku: bukuDari([barang]), selisihSpj: new Map(), sumberDanaId: 3, tahun: 2026, bulan: 3 }, sumber(muat))
    const tanda = hasil.html
      .split('<section class="doc')
      .slice(1)
      .map((b) => b.includes('<div class="watermark"><span>CONTOH</span></div>'))
    expect(tanda).toEqual([false, false, false, false, false, false, true, true])
    expect(hasil.alasanContoh).toBe(pesan)
    // The school's paper, not the sample's F4.
    expect(hasil.html).toContain('size: 210mm 297mm')
  })

  it('falls back to the sample context with the reason when the real one cannot be built', async () => {
    const hasil = await susunSemuaSpj({ buku, selisihSpj: new Map(), sumberDanaId: 3, tahun: 2026, bulan: 3 }, sumber(() => Promise.reject('Profil sekolah belum diisi.')))
    expect(hasil.alasanContoh).toBe('Profil sekolah belum diisi.')
    expect(hasil.html).toContain('CONTOH')
  })
})
