// The documents the window test prints through the real shell and GTK's dialog: the
// default monthly bundle of Cetak Laporan (portrait and landscape documents together),
// a month's BKU and an SPJ bundle, on A4 and F4. Each is written as the HTML the print
// command gets and as the PDF Chromium's page.pdf lays out of it, which the printed PDF
// must match page for page (scripts/uji-jendela-xvfb). Run alone it writes them to
// build/cetak/jendela.
import { copyFile, mkdir, writeFile } from 'node:fs/promises'
import { join } from 'node:path'
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { Browser } from 'playwright-core'
import { konteksContoh, type KonteksCetak } from '../ui/print/konteks'
import { renderBundel } from '../ui/print/template'
import { bukuTahunContoh, potongBuku } from '../ui/print/uji/buku'
import { tahunContoh } from '../ui/print/uji/tahun'
import { laporanTab, pilihanBawaan } from '../ui/pages/cetak/laporan'
import { bukaPeramban } from './bantuan'
import { cetakPdf, FOLDER_CETAK, ukuranHalaman } from './cetak'
import { dokumenKas, dokumenLaporan, dokumenSpj, konteksDokumen, maret } from './dokumenCetak'

const KELUAR = process.env['LUMBIRA_UJI_DOKUMEN_KELUAR'] ?? join(FOLDER_CETAK, 'jendela')

let peramban: Browser
beforeAll(async () => {
  peramban = await bukaPeramban()
  await mkdir(KELUAR, { recursive: true })
  await mkdir(join(FOLDER_CETAK, 'jendela'), { recursive: true })
})
afterAll(async () => {
  await peramban?.close()
})

const buku = bukuTahunContoh()
const kas = dokumenKas({ maret: potongBuku(buku, maret.mulai, maret.selesai), sdMaret: potongBuku(buku, '2026-01-01', maret.selesai) })
const laporan = dokumenLaporan(tahunContoh())

/** The monthly tab's default choice, each report with its fixture data. */
function bundelBulanan(k: KonteksCetak): string {
  const data = new Map<string, { data: unknown; swasta?: boolean }>([...laporan, ...kas].map((d) => [d.id, d]))
  const ids = pilihanBawaan(laporanTab(k, 'bulanan'), { jenis: 'bos' }).filter((id) => data.has(id))
  // Contexts differ per document only for private schools; the monthly set has none.
  return renderBundel(konteksDokumen({}, k), ids.map((id) => ({ id, data: data.get(id)!.data })), 'Bundel Laporan Bulanan')
}

const BUNDEL: Record<string, (k: KonteksCetak) => string> = {
  bulanan: bundelBulanan,
  bku: (k) => renderBundel(k, [kas.find((d) => d.id === 'lap.bku')!], 'lap.bku'),
  spj: (k) => renderBundel(k, dokumenSpj().map((d) => ({ id: d.id, data: d.data })), 'SPJ'),
}

describe.each(['A4', 'F4'] as const)('on %s paper', (kertas) => {
  const { fontPt: _, ...pengaturan } = konteksContoh.pengaturan
  const k: KonteksCetak = { ...konteksContoh, pengaturan: { ...pengaturan, kertas } }

  it.each(Object.keys(BUNDEL))('%s', async (nama) => {
    const html = BUNDEL[nama]!(k)
    const berkas = `${nama}-${kertas}`
    await writeFile(join(KELUAR, `${berkas}.html`), html)
    const { berkas: pdf } = await cetakPdf(peramban, html, join('jendela', berkas))
    const ukuran = await ukuranHalaman(pdf)
    expect(ukuran.length).toBeGreaterThan(0)
    if (nama === 'bulanan') {
      // Both orientations in one bundle: the point of printing it through the dialog.
      expect(ukuran.some((u) => u.lebar > u.tinggi)).toBe(true)
      expect(ukuran.some((u) => u.lebar < u.tinggi)).toBe(true)
    }
    if (KELUAR !== join(FOLDER_CETAK, 'jendela')) await copyFile(pdf, join(KELUAR, `${berkas}.pdf`))
  }, 120_000)
})
