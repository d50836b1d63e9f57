// The SPJ documents as paper: each of them rendered from a fixture SPJ (goods, services,
// construction, a trip, bills, an activity with executors and a combined receipt) in
// Chromium's print engine on A4 and F4, its text read back from the PDF and its first page
// kept as a picture; long item lists run over pages with the table header repeated.
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { Browser } from 'playwright-core'
import { susunTransaksiSpj } from '../ui/print/transaksiSpj'
import { susunDaftarKegiatan } from '../ui/print/kegiatan'
import { konteksContoh, type KonteksCetak } from '../ui/print/konteks'
import { renderBundel } from '../ui/print/template'
import { barisBarang, penyediaContoh, spjBarang } from '../ui/print/uji/spj'
import { bukaPeramban } from './bantuan'
import { cetakPdf, gambarHalaman, mmKePt, ukuranHalaman } from './cetak'
import { BENDAHARA, dokumenSpj, kegiatan } from './dokumenCetak'

let peramban: Browser

beforeAll(async () => {
  peramban = await bukaPeramban()
})
afterAll(async () => {
  await peramban?.close()
})

/** The text as one run: wrapped paragraphs read through. */
const satuBaris = (t: string) => t.replace(/\s+/g, ' ')

describe.each(['A4', 'F4'] as const)('on %s paper', (kertas) => {
  const { fontPt: _, ...pengaturan } = konteksContoh.pengaturan
  const k: KonteksCetak = { ...konteksContoh, pengaturan: { ...pengaturan, kertas } }
  const ukuran = kertas === 'A4' ? { w: 210, h: 297 } : { w: 215, h: 330 }

  it.each(dokumenSpj().map((d) => [d.id, d] as const))('%s', async (id, d) => {
    const { berkas, halaman } = await cetakPdf(peramban, renderBundel(k, [{ id, data: d.data }], id), `${id}-${kertas}`)
    const semua = halaman.join('\n')
    for (const h of d.harapan) {
      if (typeof h === 'string') expect(satuBaris(semua), h).toContain(h)
      else expect(semua, String(h)).toMatch(h)
    }
    if (d.halaman) {
      expect(halaman).toHaveLength(d.halaman.jumlah)
      for (const teks of halaman) expect(teks.trimStart().slice(0, 200)).toMatch(d.halaman.awal)
    } else {
      expect(halaman).toHaveLength(1)
    }
    const [lebar, tinggi] = d.landscape ? [ukuran.h, ukuran.w] : [ukuran.w, ukuran.h]
    for (const u of await ukuranHalaman(berkas)) {
      expect(u.lebar).toBeCloseTo(mmKePt(lebar), 0)
      expect(u.tinggi).toBeCloseTo(mmKePt(tinggi), 0)
    }
    await gambarHalaman(berkas, `cetak-${id.slice(4)}-${kertas}`)
    if (id === 'spj.sppd') await gambarHalaman(berkas, `cetak-sppd-belakang-${kertas}`, 2)
  })

  it('runs a 70-line order over pages with the table header on every page and no line twice', async () => {
    const items = Array.from({ length: 70 }, (_, i) => ({
      nama: `Barang nomor ${String(i + 1).padStart(2, '0')}`, spesifikasi: i % 5 === 0 ? `Spesifikasi panjang barang ${i + 1}` : null,
      volumeX100: 100 + i * 10, satuan: 'Buah', hargaSatuan: 10_000 + i,
    }))
    const t = susunTransaksiSpj(barisBarang, { ...spjBarang, items, pajak: [] }, penyediaContoh)
    for (const id of ['spj.surat-pesanan', 'spj.faktur']) {
      const { berkas, halaman } = await cetakPdf(peramban, renderBundel(k, [{ id, data: t }], id), `${id}-70-${kertas}`)
      expect(halaman.length, id).toBeGreaterThan(1)
      const dilihat = new Set<string>()
      halaman.forEach((teks, p) => {
        const baris = [...teks.matchAll(/Barang nomor (\d{2})/g)].map((m) => m[1]!)
        if (baris.length === 0) return
        expect(teks, `${id} page ${p + 1}`).toMatch(/Nama Barang \/ Pekerjaan/)
        expect(teks, `${id} page ${p + 1}`).toMatch(/Harga Satuan/)
        expect(teks, `${id} page ${p + 1}`).toMatch(/Volume\s+Satuan/)
        for (const n of baris) {
          expect(dilihat.has(n), `${id} line ${n} twice`).toBe(false)
          dilihat.add(n)
        }
      })
      expect(dilihat.size).toBe(70)
      expect(halaman.join('\n')).toMatch(/TOTAL\s+[\d.]+/)
      if (kertas === 'A4') await gambarHalaman(berkas, `cetak-${id.slice(4)}-70-hal2-${kertas}`, 2)
    }
  })

  it('runs a 40-row honor list over landscape pages with the header repeated', async () => {
    const daftar = {
      ...susunDaftarKegiatan([kegiatan])[0]!,
      baris: Array.from({ length: 40 }, (_, i) => ({ nama: `Penerima ${String(i + 1).padStart(2, '0')}`, volume: 2, satuan: 'Jam', tarif: 100_000, pph21: i % 3 === 0 ? 10_000 : 0 })),
    }
    const { berkas, halaman } = await cetakPdf(peramban, renderBundel(k, [{ id: 'spj.daftar-honor', data: daftar }]), `spj.daftar-honor-40-${kertas}`)
    expect(halaman.length).toBeGreaterThan(1)
    const dilihat = new Set<string>()
    for (const teks of halaman) {
      const baris = [...teks.matchAll(/Penerima (\d{2})/g)].map((m) => m[1]!)
      if (baris.length === 0) continue
      expect(teks).toMatch(/No\.\s+Nama\s+NIP\s+Jabatan\s+Volume\s+Satuan/)
      expect(teks).toMatch(/Tanda Tangan/)
      for (const n of baris) dilihat.add(n)
    }
    expect(dilihat.size).toBe(40)
    expect(satuBaris(halaman.at(-1)!)).toContain(BENDAHARA)
    if (kertas === 'A4') await gambarHalaman(berkas, `cetak-daftar-honor-40-hal2-${kertas}`, 2)
  })
})
