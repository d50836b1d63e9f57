// The letters an SPJ save numbers are the numbered letters its bundle prints: one table
// (tests/data/dokumen-bernomor.json) drives this test and the back end's save test, so the
// front end's bundle rule, its mirror of the back end's list and the back end cannot drift.
import { describe, expect, it } from 'vitest'
import tabel from '../../../tests/data/dokumen-bernomor.json'
import { jenisDokumenBernomor, nomorDokumenDitampilkan, tanggalNomor, type DataSPJ } from '../../api/spj'
import { susunTransaksiSpj } from '../transaksiSpj'
import { adaKegiatan, dokumenKegiatan } from '../kegiatan'
import { baris, dataSpj } from '../uji/spj'
import { dokumenSpj } from './spjPengadaan'
import { TEMPLAT_NOMOR, tanggalTemplatSpj } from './spjCetak'
import { tabLaporan } from '../mesin'

const kasus = tabel.kasus.map((k) => ({ ...k, spj: dataSpj({ transaksiId: 1, ...(k.spj as Partial<DataSPJ>) }) }))

describe('nomor dokumen SPJ mengikuti bundelnya', () => {
  it.each(kasus)('$nama', ({ spj, bernomor }) => {
    const dicetak: readonly string[] = adaKegiatan(spj)
      ? dokumenKegiatan
      : dokumenSpj(susunTransaksiSpj(baris({ id: 1, tanggal: '2026-08-14', nominal: 450000 }), spj, null))
    const jenis = dicetak.map((id) => TEMPLAT_NOMOR[id]).filter((j) => j !== undefined)
    // A service's voucher is not in its default bundle, yet Cetak Laporan prints it: it is
    // numbered too. Any other letter numbered must be one of the bundle's.
    const terpisah = spj.jenisPengadaan === 'jasa' && !spj.viaSiplah && !adaKegiatan(spj) ? ['bkp'] : []
    expect([...jenis, ...terpisah.filter((j) => !jenis.includes(j as never))]).toEqual(bernomor)
    expect(jenisDokumenBernomor(spj)).toEqual(bernomor)
  })

  it('voucher jasa dicetak dari Cetak Laporan', () => {
    expect(tabLaporan.spj.templat).toContain('spj.bukti-kas-pengeluaran')
  })

  it('tiap surat bertanggal dan bernomor menurut tanggal yang sama dengan back end', () => {
    const kunci = (k: string) => `tgl${k[0]!.toUpperCase()}${k.slice(1)}`
    expect(Object.fromEntries(Object.entries(tanggalNomor).map(([j, k]) => [j, kunci(k)]))).toEqual(tabel.tanggalNomor)
    // Each letter's template prints the date that numbers it: the work order its SPK date,
    // the inspection report its inspection date.
    const tgl = { perencanaan: '2026-01-05', pesanan: '2026-02-05', balasan: '2026-03-05', faktur: '2026-04-05', pemeriksaan: '2026-05-05', serahTerima: '2026-06-05', bayar: '2026-07-05', spk: '2026-09-05' }
    const spj = { ...susunTransaksiSpj(baris({ id: 1, tanggal: '2026-11-14', nominal: 1 }), dataSpj({ transaksiId: 1 }), null), tanggalDok: tgl }
    for (const [id, jenis] of Object.entries(TEMPLAT_NOMOR)) expect(tanggalTemplatSpj(id, spj), id).toBe(tgl[tanggalNomor[jenis]])
  })

  it('formulir menampilkan isian nomor yang akan diberi nomor', () => {
    const trip = kasus.find((k) => k.spj.perjalanan)!.spj
    expect(nomorDokumenDitampilkan(trip)).toEqual(['kuitansi', 'bkp'])
    // A SIPLah partner's own letters are copied in, so their fields show as well.
    expect(nomorDokumenDitampilkan({ ...trip, perjalanan: null, viaSiplah: true })).toEqual(['perencanaan', 'pesanan', 'faktur', 'kuitansi', 'bast', 'bkp'])
  })
})
