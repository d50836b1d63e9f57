import { describe, expect, it } from 'vitest'
import type { RiwayatCetak } from '../../api/cetak'
import type { BukuKas, SumberDana } from '../../api/transaksi'
import { buatPeriode } from '../../print/periode'
import { realisasiPenerimaanBelanja, hitungRealisasi } from '../../print/realisasi'
import { barisBuku, susunBuku } from '../../print/uji/buku'
import { TAHUN, tahunContoh } from '../../print/uji/tahun'
import {
  buatPemuat,
  bulanLaporan,
  CATATAN_TANPA_KODE,
  CATATAN_TANPA_RKAS,
  hitungRingkasan,
  keadaanAwal,
  palangAnggaran,
  peringatanBackup,
  statusLaporan,
  teksBackup,
  type KlienDashboard,
} from './ringkasan'

const MARET = new Date(TAHUN, 2, 15)
const ATK = { kodeKegiatan: '02.02.01', kodeRekening: '5.1.02.01.01.0024' }

describe('dashboard summary', () => {
  it('takes balances, spending and taxes from the active rows of the year book', () => {
    const t = tahunContoh()
    const buku = t.reguler.buku
    const r = hitungRingkasan(TAHUN, buku, t.rkasPerubahan, [], MARET)
    const aktif = buku.baris.filter((b) => !b.dibatalkanPada)
    const sum = (jenis: string) => aktif.filter((b) => b.jenis === jenis).reduce((s, b) => s + b.nominal, 0)
    expect(r.saldoBank).toBe(buku.saldoAkhirBank)
    expect(r.saldoTunai).toBe(buku.saldoAkhirTunai)
    expect(r.sisaDana).toBe(buku.saldoAkhirBank + buku.saldoAkhirTunai)
    expect(r.belanjaTahunIni).toBe(sum('belanja'))
    expect(r.pajakBelumDisetor).toBe(sum('pungut_pajak') - sum('setor_pajak'))
    expect(r.pajakBelumDisetor).toBe(30_000)
    // The groups are the report's own group rows, realisation over the whole year.
    const rep = realisasiPenerimaanBelanja(hitungRealisasi(t.rkasPerubahan, buku, buatPeriode('tahun', 1, TAHUN)))
    expect(r.posBelanja).toEqual(
      rep.belanja.filter((b) => b.kelompok).map((b) => ({ uraian: b.uraian, anggaran: b.anggaran, realisasi: b.lalu + b.ini })),
    )
    expect(r.catatanBelanja).toBeNull()
  })

  it('falls back to plain groups without an RKAS or when a spending row has no codes', () => {
    const buku = susunBuku(0, 1_000_000, [
      barisBuku({ tanggal: `${TAHUN}-02-01`, jenis: 'belanja', nominal: 100, ...ATK }),
      barisBuku({ tanggal: `${TAHUN}-02-02`, jenis: 'belanja', nominal: 200, kodeKegiatan: '05.09.01', kodeRekening: '5.2.02.10.01.0002' }),
      barisBuku({ tanggal: `${TAHUN}-02-03`, jenis: 'belanja', nominal: 400, kodeKegiatan: '07.12.01', kodeRekening: '5.1.01.01.01.0001' }),
      barisBuku({ tanggal: `${TAHUN}-02-04`, jenis: 'belanja', nominal: 800 }),
      barisBuku({ tanggal: `${TAHUN}-02-05`, jenis: 'belanja', nominal: 1600, ...ATK, dibatalkanPada: '2026-02-06T00:00:00Z' }),
    ])
    const polos = [
      { uraian: 'Belanja Pegawai', anggaran: null, realisasi: 400 },
      { uraian: 'Belanja Barang dan Jasa', anggaran: null, realisasi: 100 },
      { uraian: 'Belanja Modal', anggaran: null, realisasi: 200 },
    ]
    const tanpaRkas = hitungRingkasan(TAHUN, buku, null, [], MARET)
    expect(tanpaRkas.posBelanja).toEqual(polos)
    expect(tanpaRkas.catatanBelanja).toBe(CATATAN_TANPA_RKAS)
    expect(tanpaRkas.belanjaTahunIni).toBe(1500)
    const tanpaKode = hitungRingkasan(TAHUN, buku, tahunContoh().rkasAwal, [], MARET)
    expect(tanpaKode.posBelanja).toEqual(polos)
    expect(tanpaKode.catatanBelanja).toBe(CATATAN_TANPA_KODE)
  })

  it('lists spending without SPJ, newest first, without honor payments, with the reason', () => {
    const buku = susunBuku(0, 10_000_000, [
      barisBuku({ tanggal: `${TAHUN}-01-05`, jenis: 'belanja', nominal: 1, noBukti: 'BNU-1', ...ATK }),
      barisBuku({ tanggal: `${TAHUN}-03-05`, jenis: 'belanja', nominal: 1, noBukti: null, kodeKegiatan: '06.07.05', kodeRekening: '5.1.02.02.01.0063' }),
      barisBuku({ tanggal: `${TAHUN}-02-05`, jenis: 'belanja', nominal: 1, noBukti: 'BNU-3', kodeKegiatan: '03.01.01', kodeRekening: '5.1.02.04.01.0001' }),
      barisBuku({ tanggal: `${TAHUN}-04-05`, jenis: 'belanja', nominal: 1, noBukti: 'BNU-4', ...ATK, adaSpj: true }),
      barisBuku({ tanggal: `${TAHUN}-04-06`, jenis: 'belanja', nominal: 1, noBukti: 'BNU-5', kodeKegiatan: '07.12.01', kodeRekening: '5.1.01.01.01.0001' }),
      barisBuku({ tanggal: `${TAHUN}-04-07`, jenis: 'belanja', nominal: 1, noBukti: 'BNU-6', ...ATK, dibatalkanPada: '2026-04-08T00:00:00Z' }),
      barisBuku({ tanggal: `${TAHUN}-04-07`, jenis: 'pungut_pajak', nominal: 1 }),
    ])
    const r = hitungRingkasan(TAHUN, buku, null, [], MARET)
    expect(r.belumLengkap.map((b) => [b.noBukti, b.alasan])).toEqual([
      [null, 'Rincian tagihan belum diisi'],
      ['BNU-3', 'Data perjalanan dinas belum diisi'],
      ['BNU-1', 'Kelengkapan SPJ belum diisi'],
    ])
  })

  it('picks the report month by the year and finds the latest print of each core report', () => {
    expect(bulanLaporan(2026, MARET)).toMatchObject({ jenis: 'bulan', ke: 3, tahun: 2026 })
    expect(bulanLaporan(2025, MARET).ke).toBe(12)
    expect(bulanLaporan(2027, MARET).ke).toBe(1)
    const riwayat: RiwayatCetak[] = [
      { templateId: 'lap.bku', judul: 'BKU', periode: 'Bulan Maret 2026', dicetakPada: '2026-03-20T08:00:00Z' },
      { templateId: 'lap.bku', judul: 'BKU', periode: 'Bulan Maret 2026', dicetakPada: '2026-03-10T08:00:00Z' },
      { templateId: 'lap.buku-pembantu-kas', judul: 'BPK', periode: 'Bulan Februari 2026', dicetakPada: '2026-03-01T08:00:00Z' },
    ]
    const s = statusLaporan(riwayat, buatPeriode('bulan', 3, 2026))
    expect(s.map((l) => l.templateId)).toEqual([
      'lap.bku', 'lap.buku-pembantu-kas', 'lap.buku-pembantu-bank', 'lap.buku-pembantu-pajak', 'lap.k7c-ba-pemeriksaan-kas',
    ])
    expect(s.map((l) => l.dicetakPada)).toEqual(['2026-03-20T08:00:00Z', null, null, null, null])
  })

  it('draws budget bars and the backup advice at their edges', () => {
    expect(palangAnggaran({ uraian: 'x', anggaran: 0, realisasi: 0 })).toEqual({ persen: 0, lebih: false, selisih: 0 })
    expect(palangAnggaran({ uraian: 'x', anggaran: 0, realisasi: 5000 })).toEqual({ persen: 100, lebih: true, selisih: 5000 })
    expect(palangAnggaran({ uraian: 'x', anggaran: 3000, realisasi: 1000 }).persen).toBe(33)
    expect([0, 7, 8, null].map((h) => [peringatanBackup(h, true), teksBackup(true, h)])).toEqual([
      [false, 'Backup terakhir hari ini.'],
      [false, 'Backup terakhir 7 hari lalu.'],
      [true, 'Backup terakhir 8 hari lalu. Sebaiknya backup ke flashdisk sekarang.'],
      [true, 'Data belum pernah di-backup. Bila komputer rusak, data hanya bisa dikembalikan dari file backup.'],
    ])
    expect([peringatanBackup(null, false), teksBackup(false, null)]).toEqual([false, 'Memeriksa…'])
  })
})

describe('dashboard loader', () => {
  const dana = (id: number, aktif = true): SumberDana => ({
    id, tahun: TAHUN, nama: `Dana ${id}`, jenis: 'bos', skema: 'reguler', pagu: null, saldoAwalTunai: 0, saldoAwalBank: 0, aktif,
  })
  const bukuDengan = (bank: number): BukuKas => susunBuku(0, bank, [])

  function klienPalsu(tunda: Map<number, Promise<void>>, gagal?: number): KlienDashboard {
    return {
      daftarSumberDana: async () => [dana(1, false), dana(2), dana(3)],
      bukuPeriode: async (id) => {
        await tunda.get(id)
        if (id === gagal) throw 'Database terkunci.'
        return bukuDengan(id * 1000)
      },
      daftarRkas: async () => [],
      detailRkas: async () => {
        throw new Error('no RKAS here')
      },
      ambilRiwayatCetak: async () => [],
    }
  }

  it('selects the first active fund and lets only the newest load show', async () => {
    let lepas!: () => void
    const tunda = new Map([[2, new Promise<void>((r) => (lepas = r))]])
    const k = keadaanAwal()
    const p = buatPemuat(k, klienPalsu(tunda), () => MARET)
    const lama = p.muat(TAHUN)
    await Promise.resolve()
    await Promise.resolve()
    expect(k.pilihan).toBe(2)
    k.pilihan = 3
    await p.muat(TAHUN)
    expect(k.ringkasan?.saldoBank).toBe(3000)
    expect(k.memuat).toBe(false)
    lepas()
    await lama
    expect(k.ringkasan?.saldoBank).toBe(3000)
    expect(k.sumberDana.map((s) => s.id)).toEqual([2, 3])
  })

  it('shows a failure without a partial summary, and no summary without a fund', async () => {
    const k = keadaanAwal()
    await buatPemuat(k, klienPalsu(new Map(), 2), () => MARET).muat(TAHUN)
    expect(k.galat).toBe('Database terkunci.')
    expect(k.ringkasan).toBeNull()
    expect(k.memuat).toBe(false)

    const kosong = keadaanAwal()
    await buatPemuat(kosong, { ...klienPalsu(new Map()), daftarSumberDana: async () => [dana(1, false)] }).muat(TAHUN)
    expect([kosong.pilihan, kosong.ringkasan, kosong.galat]).toEqual([null, null, ''])
  })
})
