// The report families as paper: each template rendered from the fixture year in Chromium's
// print engine on A4 and F4 in its own orientation, its figures and signers read back from
// the PDF, its first page kept as a picture, wide landscape tables inside the page width.
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { Browser } from 'playwright-core'
import { konteksContoh, type KonteksCetak } from '../ui/print/konteks'
import { ambilTemplat, renderBundel } from '../ui/print/template'
import { tahunContoh } from '../ui/print/uji/tahun'
import { bukaPeramban } from './bantuan'
import { cetakPdf, gambarHalaman, mmKePt, ukuranHalaman } from './cetak'
import { dokumenLaporan, konteksDokumen } from './dokumenCetak'

let peramban: Browser

beforeAll(async () => {
  peramban = await bukaPeramban()
})
afterAll(async () => {
  await peramban?.close()
})

const rp = (n: number) => n.toLocaleString('id-ID')
const th0 = tahunContoh()
const belanjaTahun = th0.reguler.buku.baris.filter((b) => b.jenis === 'belanja' && !b.dibatalkanPada).reduce((s, b) => s + b.nominal, 0)
const anggaran = th0.rkasPerubahan.item.reduce((s, i) => s + i.jumlah, 0)
/** The parts in this order, blanks between them, anything between parts joined by " .* ". */
const re = (t: string) =>
  new RegExp(t.split(' .* ').map((d) => d.replace(/[.()]/g, (c) => `\\${c}`).replace(/ /g, '\\s+')).join('[^\\n]*'))

const harapan: Record<string, (string | RegExp)[]> = {
  'lap.k7a': ['REKAPITULASI REALISASI PENGGUNAAN DANA', '(Format K7A)', 'Dana BOSP Reguler', re(`JUMLAH .* ${rp(belanjaTahun)}`), 'Keterangan kode kolom:'],
  'lap.k7': ['LAPORAN REALISASI PENGGUNAAN DANA TIAP SUMBER DANA', 'BOSP Kinerja', 'Belanja Pegawai', 'Belanja Lainnya', 'SISA DANA (I + II − III)'],
  'lap.k8': ['(Format K8)', 'Tahap I', 'Tahap II', re(`JUMLAH ${rp(anggaran)}`), '%'],
  'lap.rekap-belanja-bos': ['REKAPITULASI BELANJA DANA BOSP', '5.2.02.10.01.0002', re(`JUMLAH .* ${rp(belanjaTahun)}`)],
  'lap.form-1c': ['(Form 1C)', 'Januari', 'Desember', re(`JUMLAH ${rp(th0.reguler.buku.saldoAwalTunai + th0.reguler.buku.saldoAwalBank)}`)],
  'lap.rekap-pengeluaran-bos': ['REKAPITULASI PENGELUARAN DANA BOSP', 'Belanja Modal Peralatan dan Mesin (5.2.02)', re(`${rp(belanjaTahun)} 100`)],
  'lap.bp-rob': ['BUKU PEMBANTU RINCIAN OBJEK BELANJA', '5.1.02.01.01.0024 — Belanja Alat Tulis Kantor', 'Realisasi s.d. Bulan Lalu', 'JUMLAH BULAN INI'],
  'lap.bp-rop': ['BUKU PEMBANTU RINCIAN OBJEK PENERIMAAN', 'Bunga / jasa giro bank', re(`JUMLAH PERIODE INI ${rp(120_000_000)}`)],
  'lap.realisasi-rekening': ['LAPORAN REALISASI DANA BOSP REGULER', 'Per Kode Rekening Belanja', re(`JUMLAH ${rp(anggaran)}`)],
  'lap.pengantar-spj': ['SURAT PENGANTAR', 'Nomor: 421.2/015/SD', 'Format K7 Semester II Tahun 2026', 'Tembusan:', 'Kepala SD Negeri Contoh 1'],
  'lap.cover-spj': ['LAPORAN PERTANGGUNGJAWABAN', 'SEMESTER II', 'TAHUN ANGGARAN 2026', 'Diajukan oleh:'],
  'lap.sk-tim-bosp': ['KEPUTUSAN KEPALA SD NEGERI CONTOH 1', 'Nomor: 421.2/001/SD/2026', 'MEMUTUSKAN:', 'SUSUNAN TIM BOSP SD NEGERI CONTOH 1', 'Penanggung Jawab'],
  'lap.rekap-belanja-modal-barjas': ['REKAPITULASI BELANJA MODAL DAN BELANJA BARANG/JASA', 'Sub Jumlah Belanja Barang dan Jasa', 'TOTAL BELANJA'],
  'lap.rekap-bmd-aset': ['REKAPITULASI BARANG MILIK DAERAH (ASET)', 'Ensiklopedia', re(`JUMLAH ${rp(7_500_000 + 1_000 + 7_500_000 + 1_000_000)}`), 'Wati Contoh'],
  'lap.rekap-pembelian-bmd': ['Satdik Negeri', 'Laptop (Merek A)', re(`JUMLAH ${rp(7_500_000 + 1_000 + 7_500_000 + 1_000_000)}`)],
  'lap.rekap-tagihan': ['REKAP PEMBAYARAN TAGIHAN LISTRIK DAN INTERNET', 'ID Pelanggan 531000111', 'Juli 2026', 'Terbilang:'],
  'lap.nphd': ['NASKAH PERJANJIAN HIBAH DAERAH (NPHD) DANA BOS', 'Nomor: 045/NPHD/2026', 'PIHAK PERTAMA', 'Dr. Ahmad Contoh, M.Pd.', 'PEMBERI HIBAH,', 'SD Swasta Contoh'],
  'lap.laporan-hibah': ['LAPORAN PENGGUNAAN HIBAH', 'Dana BOS Reguler — Tahun Anggaran 2026', 'd. Belanja BOS Reguler', 'Kepala Satdik SD Swasta Contoh'],
  'lap.sptjm-hibah': ['TANGGUNG JAWAB MUTLAK HIBAH', '045/NPHD/2026 / 20 Januari 2026', '(Semester II Tahun 2026)'],
  'lap.rkas-tahap': ['PERUBAHAN PER TAHAP', 'Tahun Anggaran 2026', re(`JUMLAH ${rp(anggaran)}`), 'Hendra Contoh'],
  'lap.rpu-tahap': ['RENCANA PENGGUNAAN DANA BOS', 'Tahap II', 'Menyetujui,'],
  'lap.rkas-perbandingan': ['Sebelum dan Sesudah Perubahan', 'baru', re(`JUMLAH ${rp(th0.rkasAwal.item.reduce((s, i) => s + i.jumlah, 0))} ${rp(anggaran)}`)],
  'lap.sptjm': ['SURAT PERNYATAAN TANGGUNG JAWAB MUTLAK', 'Nomor: 900/12/SD/2026', 'pada semester II tahun anggaran 2026', re(`Tahap II Rp ${rp(60_000_000)}`)],
  'lap.sp2b': ['SURAT PERMINTAAN PENGESAHAN BELANJA (SP2B)', 'Untuk Semester II', 'Dr. Ahmad Contoh, M.Pd.'],
  'lap.lampiran-sp2b': ['LAMPIRAN SURAT PERMINTAAN PENGESAHAN BELANJA (SP2B)', 'Belanja Pegawai', 'Dr. Ahmad Contoh, M.Pd.'],
  'lap.spb': ['SURAT PENGESAHAN BELANJA (SPB)', 'LOGO DAERAH', 'Dewi Contoh, S.E., M.M.'],
  'lap.sp2t': ['SURAT PENGESAHAN PENDAPATAN', `Rp ${rp(60_000_000)}`, '(Enam Puluh Juta Rupiah)'],
  'lap.ba-rekonsiliasi': ['BERITA ACARA REKONSILIASI', 'Saldo BOSP Reguler Semester II', 'PETUGAS REKON', 'MENYETUJUI'],
  'lap.lampiran-ba-rekonsiliasi': ['LAMPIRAN BERITA ACARA REKONSILIASI', 'Semester II Tahun 2026', re(`20.000.000`), 'Belanja pegawai BOS Kinerja sebesar Rp 1.200.000'],
  'lap.realisasi-pendapatan-belanja': ['LAPORAN REALISASI PENERIMAAN DAN BELANJA', 'a. Belanja Pegawai', 'Kepala Satdik SD Negeri Contoh 1'],
}

/** Forms of the local government: signed or initialled by its officials, not the school. */
const DOKUMEN_PEMDA = new Set(['lap.cover-spj', 'lap.sp2b', 'lap.lampiran-sp2b', 'lap.spb', 'lap.sp2t', 'lap.ba-rekonsiliasi', 'lap.lampiran-ba-rekonsiliasi'])

const satuBaris = (t: string) => t.replace(/[ \t]+/g, ' ')

describe.each(['A4', 'F4'] as const)('on %s paper', (kertas) => {
  const { fontPt: _, ...pengaturan } = konteksContoh.pengaturan
  const k: KonteksCetak = { ...konteksContoh, pengaturan: { ...pengaturan, kertas } }
  const ukuran = kertas === 'A4' ? { w: 210, h: 297 } : { w: 215, h: 330 }

  it.each(dokumenLaporan(th0).map((d) => [d.id, d] as const))('%s', async (id, d) => {
    const landscape = ambilTemplat(id).orientasi === 'landscape'
    const html = renderBundel(konteksDokumen(d, k), [{ id, data: d.data }], id)
    const { berkas, halaman } = await cetakPdf(peramban, html, `${id}-${kertas}`)
    const semua = halaman.join('\n')
    for (const h of harapan[id] ?? []) {
      if (typeof h === 'string') expect(satuBaris(semua), h).toContain(h)
      else expect(semua, String(h)).toMatch(h)
    }
    expect(semua).not.toMatch(/NaN|Infinity|undefined|Dibatalkan/)
    if (!DOKUMEN_PEMDA.has(id)) expect(semua).toContain('Rina Contoh, S.Pd.')
    const [lebar, tinggi] = landscape ? [ukuran.h, ukuran.w] : [ukuran.w, ukuran.h]
    for (const u of await ukuranHalaman(berkas)) {
      expect(u.lebar).toBeCloseTo(mmKePt(lebar), 0)
      expect(u.tinggi).toBeCloseTo(mmKePt(tinggi), 0)
    }
    // Nothing wider than the printable width of its page.
    const [lebarKertas] = landscape ? [ukuran.h] : [ukuran.w]
    const isi = (lebarKertas - (landscape ? 27 : 35)) * (96 / 25.4)
    const p = await peramban.newPage({ viewport: { width: Math.floor(isi), height: 1000 } })
    try {
      await p.emulateMedia({ media: 'print' })
      await p.setContent(html, { waitUntil: 'load' })
      const lebarDok = await p.evaluate(() => Math.max(document.body.scrollWidth, ...Array.from(document.querySelectorAll('table')).map((t) => t.getBoundingClientRect().right)))
      expect(lebarDok).toBeLessThanOrEqual(Math.floor(isi) + 1)
    } finally {
      await p.close()
    }
    await gambarHalaman(berkas, `laporan-${id.slice(4)}-${kertas}`)
  })
})
