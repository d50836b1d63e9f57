// Numbers as paper: a letter number, a NIP or an NPWP of realistic length is printed in one
// piece on both papers and at a large letter size, in the narrow boxes and table cells
// where the documents set them: split over two lines it reads as two numbers.
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { Browser } from 'playwright-core'
import { susunTransaksiSpj } from '../ui/print/transaksiSpj'
import { konteksContoh, type KonteksCetak } from '../ui/print/konteks'
import { renderBundel } from '../ui/print/template'
import { barisBarang, barisKonstruksi, barisPerjalanan, penyediaContoh, spjBarang, spjKonstruksi, spjPerjalanan } from '../ui/print/uji/spj'
import { bukaPeramban } from './bantuan'
import { cetakPdf, gambarHalaman } from './cetak'

let peramban: Browser

beforeAll(async () => {
  peramban = await bukaPeramban()
})
afterAll(async () => {
  await peramban?.close()
})

const NOMOR_SPPD = '090/046-SPPD/SDN1SKM/VII/2026'
const NOMOR_ST = '800/046-ST/SDN1SKM/VII/2026'
const NOMOR_SP = '027/002-SP/SDN1SKM/VII/2026'
const NIP = '198803032014022003'
const penyedia = { ...penyediaContoh, npwp: '012345678901000' }
const NPWP = '01.234.567.8-901.000'

const perjalanan = susunTransaksiSpj(
  barisPerjalanan,
  { ...spjPerjalanan, perjalanan: { ...spjPerjalanan.perjalanan!, noSppd: NOMOR_SPPD, noSuratTugas: NOMOR_ST } },
  null,
)
const barang = susunTransaksiSpj(barisBarang, { ...spjBarang, noPesanan: NOMOR_SP }, penyedia)
const konstruksi = susunTransaksiSpj(barisKonstruksi, spjKonstruksi, penyedia)

const kasus = [
  { id: 'spj.sppd', data: perjalanan, nomor: [NOMOR_SPPD, NIP] },
  { id: 'spj.surat-tugas', data: perjalanan, nomor: [NOMOR_ST, NIP] },
  { id: 'spj.surat-balasan', data: barang, nomor: [NOMOR_SP, NPWP] },
  { id: 'spj.ba-pemeriksaan-penerimaan', data: barang, nomor: [NOMOR_SP] },
  { id: 'spj.spk', data: konstruksi, nomor: [NPWP, konteksContoh.kepalaSekolah.nip!] },
] as const

describe.each([
  ['A4', undefined],
  ['F4', undefined],
  ['A4', 13],
] as const)('on %s paper at %s pt', (kertas, fontPt) => {
  it.each(kasus.map((c) => [c.id, c] as const))('%s prints its numbers whole', async (id, c) => {
    const { fontPt: _, ...pengaturan } = konteksContoh.pengaturan
    const k: KonteksCetak = { ...konteksContoh, pengaturan: { ...pengaturan, kertas, ...(fontPt ? { fontPt } : {}) } }
    const nama = `nomor-${id.slice(4)}-${kertas}${fontPt ? `-${fontPt}` : ''}`
    const { berkas, halaman } = await cetakPdf(peramban, renderBundel(k, [{ id, data: c.data }], id), nama)
    if (id === 'spj.sppd' || id === 'spj.surat-balasan') await gambarHalaman(berkas, nama)
    const semua = halaman.join('\n')
    for (const n of c.nomor) {
      expect(semua, `${n} printed`).toContain(n)
      // Every place it is printed: what is left once the whole ones are taken out holds no head of it.
      expect(semua.split(n).join(''), `${n} in one piece everywhere`).not.toContain(n.slice(0, 8))
    }
  })
})
