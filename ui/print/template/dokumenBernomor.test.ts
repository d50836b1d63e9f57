// The letters an SPJ save numbers are the numbered letters its bundle prints: one table
// (tests/data/dokumen-bernomor.json) drives this test and the back end's save test, so the
// front end's bundle rule, its mirror of the back end's list and the back end cannot drift.
import { describe, expect, it } from 'vitest'
import tabel from '../../../tests/data/dokumen-bernomor.json'
import { jenisDokumenBernomor, nomorDokumenDitampilkan, type DataSPJ, type JenisDokumen } from '../../api/spj'
import { susunTransaksiSpj } from '../transaksiSpj'
import { adaKegiatan, dokumenKegiatan } from '../kegiatan'
import { baris, dataSpj } from '../uji/spj'
import { dokumenSpj } from './spjPengadaan'

// The template that prints each kind's number.
const JENIS_TEMPLAT: Readonly<Record<string, JenisDokumen>> = {
  'spj.dokumen-perencanaan': 'perencanaan',
  'spj.surat-pesanan': 'pesanan',
  'spj.surat-balasan': 'balasan',
  'spj.faktur': 'faktur',
  'spj.ba-pemeriksaan-penerimaan': 'bapp',
  'spj.ba-serah-terima': 'bast',
  'spj.kuitansi': 'kuitansi',
  'spj.bukti-kas-pengeluaran': 'bkp',
  'spj.spk': 'spk',
  'spj.hasil-pemeriksaan': 'hasil_pemeriksaan',
}

const kasus = tabel.kasus.map((k) => ({ ...k, spj: dataSpj({ transaksiId: 1, ...(k.spj as Partial<DataSPJ>) }) }))

describe('nomor dokumen SPJ mengikuti bundelnya', () => {
  it.each(kasus)('$nama', ({ spj, bernomor }) => {
    const dicetak: readonly string[] = adaKegiatan(spj)
      ? dokumenKegiatan
      : dokumenSpj(susunTransaksiSpj(baris({ id: 1, tanggal: '2026-08-14', nominal: 450000 }), spj, null))
    const jenis = dicetak.map((id) => JENIS_TEMPLAT[id]).filter((j) => j !== undefined)
    expect(jenis).toEqual(bernomor)
    expect(jenisDokumenBernomor(spj)).toEqual(bernomor)
  })

  it('formulir menampilkan isian nomor yang akan diberi nomor', () => {
    const trip = kasus.find((k) => k.spj.perjalanan)!.spj
    expect(nomorDokumenDitampilkan(trip)).toEqual(['kuitansi', 'bkp'])
    // A SIPLah partner's own letters are copied in, so their fields show as well.
    expect(nomorDokumenDitampilkan({ ...trip, perjalanan: null, viaSiplah: true })).toEqual(['perencanaan', 'pesanan', 'faktur', 'kuitansi', 'bast', 'bkp'])
  })
})
