import { describe, expect, it } from 'vitest'
import type { DataSPJ } from '../../api/spj'
import { konteksContoh, type KonteksCetak } from '../../print/konteks'
import { buatPeriode } from '../../print/periode'
import { barisBuku, susunBuku } from '../../print/uji/buku'
import { penyediaContoh, spjBarang, spjJasa, spjKegiatan } from '../../print/uji/spj'
import {
  PESAN_SPJ_KOSONG,
  SEMUA_HONOR,
  SEMUA_KEGIATAN,
  bangunSpj,
  daftarDokumen,
  dokumenBawaan,
  jumlahMenu,
  kandidat,
  menuBerisi,
  modusSpj,
  pilihKandidat,
  susunDaftarSpj,
  type KlienSpj,
} from './spj'

const ATK = { kodeKegiatan: '05.02.01', kodeRekening: '5.1.02.01.01.0024' }
const HONOR = { kodeKegiatan: '07.12.01', kodeRekening: '5.1.01.01.01.0001' }

function bulanContoh() {
  const barang = barisBuku({ tanggal: '2026-03-20', jenis: 'belanja', nominal: 500_000, noBukti: 'BPU041', adaSpj: true, ...ATK })
  const jasa = barisBuku({ tanggal: '2026-03-21', jenis: 'belanja', nominal: 300_000, noBukti: 'BPU052', adaSpj: true, ...ATK })
  const kegiatan1 = barisBuku({ tanggal: '2026-03-22', jenis: 'belanja', nominal: 1_800_000, noBukti: 'BPU096', adaSpj: true, kodeKegiatan: '06.01.02', kodeRekening: '5.1.02.02.01.0026' })
  const kegiatan2 = barisBuku({ tanggal: '2026-03-25', jenis: 'belanja', nominal: 1_800_000, noBukti: 'BPU097', adaSpj: true, kodeKegiatan: '06.01.02', kodeRekening: '5.1.02.02.01.0026' })
  const honor = barisBuku({ tanggal: '2026-03-10', jenis: 'belanja', nominal: 600_000, noBukti: 'BPU010', uraian: 'Bayar honor guru (Rina)', ...HONOR })
  const menunggu = barisBuku({ tanggal: '2026-03-05', jenis: 'belanja', nominal: 100_000, noBukti: 'BPU005', ...ATK })
  const batal = barisBuku({ tanggal: '2026-03-06', jenis: 'belanja', nominal: 100_000, noBukti: 'BPU006', ...ATK, dibatalkanPada: '2026-03-07T00:00:00Z' })
  const buku = susunBuku(0, 10_000_000, [barang, jasa, kegiatan1, kegiatan2, honor, menunggu, batal])
  const spj = new Map<number, DataSPJ | null>([
    [barang.id, { ...spjBarang, transaksiId: barang.id }],
    [jasa.id, { ...spjJasa, transaksiId: jasa.id }],
    [kegiatan1.id, { ...spjKegiatan, transaksiId: kegiatan1.id }],
    [kegiatan2.id, { ...spjKegiatan, transaksiId: kegiatan2.id, kegiatan: { ...spjKegiatan.kegiatan!, judul: 'Honor Workshop Kedua' } }],
  ])
  return { buku, spj, barang, jasa, kegiatan1, kegiatan2, honor, menunggu }
}

describe('SPJ tab listing', () => {
  it('sorts a month into goods, honor and services, activities and waiting rows', () => {
    const c = bulanContoh()
    const d = susunDaftarSpj(c.buku, c.spj)
    expect([d.barang, d.jasa].map((x) => x.map((b) => b.baris.noBukti))).toEqual([['BPU041'], ['BPU052']])
    expect(d.honor.map((b) => b.noBukti)).toEqual(['BPU010'])
    expect(d.kegiatan.map((p) => p.transaksi.noBukti)).toEqual(['BPU096', 'BPU097'])
    expect(d.menunggu.map((b) => b.noBukti)).toEqual(['BPU005'])
    expect(['belanja', 'honor-jasa', 'kegiatan'].map((m) => jumlahMenu(d, m as never))).toEqual([1, 2, 2])

    expect(kandidat(d, 'honor-jasa').map((k) => [k.grup, k.label])).toEqual([
      ['Honor', 'Semua honor bulan ini (1 bukti)'],
      ['Honor', 'BPU010 — Rina'],
      ['Jasa', 'BPU052 — Transaksi ' + c.jasa.id],
    ])
    expect(kandidat(d, 'kegiatan').at(-1)).toEqual({ nilai: SEMUA_KEGIATAN, label: 'Semua SPJ kegiatan bulan ini (2 bukti)' })
    expect(pilihKandidat(kandidat(d, 'honor-jasa'), String(c.honor.id), null)).toBe(String(c.honor.id))
    expect(pilihKandidat(kandidat(d, 'belanja'), '999', null)).toBe(String(c.barang.id))
    expect(modusSpj(d, 'honor-jasa', SEMUA_HONOR)).toBe('honor')
    expect(modusSpj(d, 'honor-jasa', String(c.jasa.id))).toBe('biasa')
  })

  it('opens on the waiting list when nothing has an SPJ, and on the first menu with something', () => {
    const menunggu = barisBuku({ tanggal: '2026-03-05', jenis: 'belanja', nominal: 1, ...ATK })
    const d = susunDaftarSpj(susunBuku(0, 0, [menunggu]), new Map())
    expect(menuBerisi(d, 'kegiatan')).toBe('belanja')
    const c = bulanContoh()
    const hanyaKegiatan = susunDaftarSpj(susunBuku(0, 0, [c.kegiatan1]), c.spj)
    expect(menuBerisi(hanyaKegiatan, 'belanja')).toBe('kegiatan')
  })

  it('offers the documents of the menu and the kind, ticking the SPJ defaults', () => {
    const barang = daftarDokumen('biasa', 'belanja', false).map((t) => t.id)
    expect(barang).toContain('spj.surat-pesanan')
    expect(barang).not.toContain('spj.spk')
    expect(barang).not.toContain('spj.kuitansi-honor')
    const jasa = daftarDokumen('biasa', 'honor-jasa', true).map((t) => t.id)
    expect(jasa).toContain('spj.spk')
    expect(jasa).not.toContain('spj.surat-pesanan')
    expect(daftarDokumen('kegiatan', 'kegiatan', false).map((t) => t.nama)).toEqual(['Kuitansi', 'Daftar Terima'])
    const c = bulanContoh()
    const d = susunDaftarSpj(c.buku, c.spj)
    expect(dokumenBawaan('biasa', d.barang[0]!)).toContain('spj.kuitansi')
    expect(dokumenBawaan('honor', null)).toEqual(['spj.kuitansi-honor', 'spj.daftar-honor'])
  })
})

describe('SPJ tab bundle', () => {
  function klien(c: ReturnType<typeof bulanContoh>, pejabat: Record<string, string> = {}): KlienSpj & { tanggal: string[] } {
    const tanggal: string[] = []
    return {
      tanggal,
      async muatKonteks(t) {
        tanggal.push(t)
        const nama = pejabat[t]
        return (nama ? { ...konteksContoh, kepalaSekolah: { ...konteksContoh.kepalaSekolah, nama } } : konteksContoh) as KonteksCetak
      },
      bukuPeriode: async () => c.buku,
      daftarPegawai: async () => [],
      daftarPenyedia: async () => [penyediaContoh],
    }
  }
  const maret = buatPeriode('bulan', 3, 2026)

  it('signs each document with the head in office on its own date, loading each date once', async () => {
    const c = bulanContoh()
    const d = susunDaftarSpj(c.buku, c.spj)
    const spj = d.barang[0]!.spj
    const tglPesanan = spj.tglPesanan
    const tglBayar = spj.tglBayar!
    expect(tglPesanan).toBe('2026-03-04')
    expect(tglPesanan).not.toBe(tglBayar)
    const k = klien(c, { [tglPesanan!]: 'Kepala Lama', [tglBayar]: 'Kepala Baru' })
    const h = await bangunSpj(
      { daftar: d, menu: 'belanja', pilihan: String(c.barang.id), dipilih: ['spj.kuitansi', 'spj.surat-pesanan', 'spj.bukti-kas-pengeluaran'], bulan: maret, danaId: 3, penerima: new Map() },
      k,
    )
    const bagian = h!.html.split('<section class="doc').slice(1)
    expect(bagian[0]).toContain('Kepala Lama') // the order letter comes first in the list
    expect(bagian[1]).toContain('Kepala Baru')
    expect(new Set(k.tanggal).size).toBe(k.tanggal.length)
    expect(h!.log.map((l) => [l.templateId, l.periode, l.sumberDanaId])).toEqual([
      ['spj.surat-pesanan', 'SPJ BPU041', 3],
      ['spj.kuitansi', 'SPJ BPU041', 3],
      ['spj.bukti-kas-pengeluaran', 'SPJ BPU041', 3],
    ])
  })

  it('puts all receipts before all lists for every activity, and refuses a row without SPJ', async () => {
    const c = bulanContoh()
    const d = susunDaftarSpj(c.buku, c.spj)
    const h = await bangunSpj(
      { daftar: d, menu: 'kegiatan', pilihan: SEMUA_KEGIATAN, dipilih: ['spj.kuitansi-honor', 'spj.daftar-honor'], bulan: maret, danaId: 3, penerima: new Map() },
      klien(c),
    )
    expect(h!.html.match(/<section class="doc/g)).toHaveLength(4)
    expect(h!.html).toContain('<title>SPJ Kegiatan Bulan Maret 2026</title>')
    expect(h!.log.map((l) => l.judul)).toEqual(['Kuitansi', 'Daftar Terima'])
    await expect(
      bangunSpj({ daftar: d, menu: 'belanja', pilihan: String(c.menunggu.id), dipilih: ['spj.kuitansi'], bulan: maret, danaId: 3, penerima: new Map() }, klien(c)),
    ).rejects.toThrow(PESAN_SPJ_KOSONG)
    expect(await bangunSpj({ daftar: d, menu: 'belanja', pilihan: String(c.barang.id), dipilih: [], bulan: maret, danaId: 3, penerima: new Map() }, klien(c))).toBeNull()
  })

  it('builds honor receipts from the month book and logs nothing on the sample context', async () => {
    const c = bulanContoh()
    const d = susunDaftarSpj(c.buku, c.spj)
    const h = await bangunSpj(
      { daftar: d, menu: 'honor-jasa', pilihan: SEMUA_HONOR, dipilih: ['spj.kuitansi-honor', 'spj.daftar-honor'], bulan: maret, danaId: 3, penerima: new Map() },
      { ...klien(c), muatKonteks: () => Promise.reject(new Error('Data pejabat sekolah belum lengkap.')) },
    )
    expect(h!.kelompokHonor.length).toBe(1)
    expect(h!.html).toContain('Rina')
    expect(h!.pesanKonteks).toBe('Data pejabat sekolah belum lengkap.')
    expect(h!.log).toEqual([])
  })
})
