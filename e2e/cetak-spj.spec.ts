// The SPJ documents as paper: each of them rendered from a fixture SPJ (goods, services,
// construction, a trip, bills, an activity with executors and a combined receipt) in
// Chromium's print engine on A4 and F4, its text read back from the PDF and its first page
// kept as a picture; long item lists run over pages with the table header repeated; and
// hostile names print as text.
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { Browser } from 'playwright-core'
import { susunKuitansiGabungan, susunTransaksiSpj } from '../ui/print/honor'
import { susunDaftarKegiatan, susunKuitansiKegiatan } from '../ui/print/kegiatan'
import { konteksContoh, type KonteksCetak } from '../ui/print/konteks'
import { renderBundel } from '../ui/print/template'
import {
  baris, barisBarang, barisKegiatan, penyediaContoh, spjBarang, spjKegiatan,
  transaksiBarang, transaksiJasa, transaksiKonstruksi, transaksiPerjalanan, transaksiTagihan,
} from '../ui/print/uji/spj'
import { bukaPeramban } from './bantuan'
import { cetakPdf, gambarHalaman, mmKePt, periksaTeksBerbahaya, racuni, ukuranHalaman } from './cetak'

let peramban: Browser

beforeAll(async () => {
  peramban = await bukaPeramban()
})
afterAll(async () => {
  await peramban?.close()
})

const kegiatan = { transaksi: barisKegiatan, spj: spjKegiatan }
const gabungan = susunKuitansiGabungan(
  [41, 42, 43].map((n) => baris({ id: n, tanggal: '2026-03-2' + (n - 40), nominal: n * 10_000, noBukti: `BPU0${n}`, uraian: `Konsumsi rapat ${n}`, kodeRekening: '5.1.02.01.01.0052' })),
  [],
  { penerima: 'Warung Bu Ina', jabatan: 'Pemilik warung', untuk: 'Konsumsi rapat guru Maret', tanggal: '2026-03-25' },
)

interface Dokumen {
  readonly id: string
  readonly data: unknown
  readonly landscape?: boolean
  /** Documents of several pages: the count, and a text that opens each page. */
  readonly halaman?: { readonly jumlah: number; readonly awal: RegExp }
  readonly harapan: readonly (string | RegExp)[]
}

const KEPALA = 'Rina Contoh, S.Pd.'
const BENDAHARA = 'Agus Contoh, S.Pd.'

function dokumen(): Dokumen[] {
  return [
    { id: 'spj.dokumen-perencanaan', data: transaksiBarang, harapan: ['DOKUMEN PERENCANAAN PENGADAAN', 'Nomor: 027/01-PRC/SD/2026', 'Pagu / HPS', 'Rp 6.160.500', 'Kertas HVS A4 70 gram', /TOTAL\s+6\.160\.500/, 'Sukamulya, 2 Maret 2026', KEPALA, 'Wati Contoh'] },
    { id: 'spj.surat-pesanan', data: transaksiBarang, harapan: ['SURAT PESANAN BARANG', 'Nomor: 027/02-SP/SD/2026', 'Bambang Sutrisno (CV Sinar Pustaka)', 'Enam Juta Seratus Enam Puluh Ribu Lima Ratus Rupiah', 'paling lambat 7 (tujuh) hari kalender', 'Sukamulya, 4 Maret 2026', KEPALA] },
    { id: 'spj.surat-balasan', data: transaksiBarang, harapan: ['CV Sinar Pustaka', 'NPWP: 01.234.567.8-901.000', 'SURAT BALASAN KESANGGUPAN', 'Nomor: 12/SP-SPT/III/2026', 'Nomor 027/02-SP/SD/2026 tanggal 4 Maret 2026', 'Sukamulya, 5 Maret 2026', 'Bambang Sutrisno', 'Direktur CV Sinar Pustaka'] },
    { id: 'spj.faktur', data: transaksiBarang, harapan: ['FAKTUR', 'INV-2026-0311', '12 Maret 2026', 'Bendahara BOSP SD Negeri Contoh 1', '## Enam Juta Seratus Enam Puluh Ribu Lima Ratus Rupiah ##', 'No. 0098765432', BENDAHARA, 'Bambang Sutrisno'] },
    { id: 'spj.ba-pemeriksaan-penerimaan', data: transaksiBarang, harapan: ['BERITA ACARA PEMERIKSAAN DAN PENERIMAAN BARANG', 'Nomor: 027/03-BAPP/SD/2026', 'Kamis tanggal Dua Belas bulan Maret tahun Dua Ribu Dua Puluh Enam', 'Dedi Pemeriksa', 'DITERIMA', /Baik\s+Sesuai/, 'Yang memeriksa/menerima,', KEPALA] },
    { id: 'spj.ba-serah-terima', data: transaksiBarang, harapan: ['BERITA ACARA SERAH TERIMA', 'Nomor: 027/05-BAST/SD/2026', 'Jumat tanggal Tiga Belas bulan Maret', 'PIHAK PERTAMA', 'Rp 6.160.500', 'NIP : 197505052000032005', 'Bambang Sutrisno', KEPALA] },
    { id: 'spj.spk', data: transaksiKonstruksi, halaman: { jumlah: 2, awal: /PEMERINTAH KABUPATEN CONTOH|LAMPIRAN SURAT PERINTAH KERJA/ }, harapan: ['SURAT PERINTAH KERJA (SPK)', 'Nomor: 027/06-SPK/SD/2026', 'Rp 12.500.000', 'Dua Belas Juta Lima Ratus Ribu Rupiah', 'Ruang kelas 4', 'Meterai', 'LAMPIRAN SURAT PERINTAH KERJA', 'Nomor: 027/06-SPK/SD/2026 — Tanggal 4 Mei 2026', 'Sukamulya, 4 Mei 2026', 'Bambang Sutrisno'] },
    { id: 'spj.hasil-pemeriksaan', data: transaksiKonstruksi, harapan: ['SURAT HASIL PEMERIKSAAN', 'Pekerjaan: Rehab ringan atap ruang kelas', 'Nomor: 027/07-HP/SD/2026', 'Surat Perintah Kerja Nomor 027/06-SPK/SD/2026 tanggal 4 Mei 2026', 'Sri Wahyuni', 'Tim Pemeriksa:', 'Sukamulya, 19 Mei 2026', KEPALA] },
    { id: 'spj.kuitansi', data: transaksiBarang, harapan: [/K\s*U\s*I\s*T\s*A\s*N\s*S\s*I/, 'BPU041', 'Bendahara Dana BOSP Reguler SD Negeri Contoh 1', '## Enam Juta Seratus Enam Puluh Ribu Lima Ratus Rupiah ##', 'Rp 6.160.500', /PPh 22 1,5%\s+83\.250/, /Jumlah diterima\s+5\.466\.750/, 'Meterai', 'Sukamulya, 20 Maret 2026', KEPALA, BENDAHARA, 'Bambang Sutrisno'] },
    { id: 'spj.bukti-kas-pengeluaran', data: transaksiBarang, harapan: ['BUKTI PENGELUARAN KAS', 'PEMERINTAH KABUPATEN CONTOH', 'BKP-041', 'Rp 6.160.500', 'Enam Juta Seratus Enam Puluh Ribu Lima Ratus Rupiah', 'A1B2C3D4E5F6G7H8', /Jumlah bersih dibayarkan\s+5\.466\.750/, 'Wati Contoh', 'Sukamulya, 20 Maret 2026', 'Bambang Sutrisno'] },
    { id: 'spj.kuitansi-honor', data: susunKuitansiKegiatan([kegiatan])[0], harapan: ['UNTUK PEMERINTAH', /K\s*W\s*I\s*T\s*A\s*N\s*S\s*I/, 'BPU096', 'Satu Juta Delapan Ratus Ribu Rupiah', 'Bayar Honor Narasumber Workshop Modul', 'Rp 1.800.000', 'PPh 21 Rp 45.000 · Diterima Rp 1.755.000', 'Sukamulya, 16 September 2026', 'Dr. Hadi Narasumber'] },
    { id: 'spj.daftar-honor', data: susunDaftarKegiatan([kegiatan])[0], landscape: true, harapan: ['DAFTAR TERIMA HONOR NARASUMBER WORKSHOP MODUL', 'YANG DIBIAYAI DARI DANA BOSP REGULER SD NEGERI CONTOH 1 TAHAP 2 TAHUN 2026', 'Dr. Hadi Narasumber', /3 Jam\s+Rp 300\.000\s+Rp 900\.000\s+Rp 45\.000\s+Rp 855\.000/, /JUMLAH\s+Rp 1\.800\.000\s+Rp 45\.000\s+Rp 1\.755\.000/, 'Sukamulya, 16 September 2026', KEPALA, BENDAHARA] },
    { id: 'spj.daftar-upah', data: transaksiJasa, harapan: ['DAFTAR TERIMA UPAH', 'No. Bukti BPU052', 'Slamet Riyadi', /2,5 Hari\s+200\.000\s+500\.000/, /JUMLAH\s+1\.250\.000/, 'Satu Juta Dua Ratus Lima Puluh Ribu Rupiah', 'Sukamulya, 10 April 2026', KEPALA, BENDAHARA] },
    { id: 'spj.daftar-rincian-kuitansi', data: gabungan, harapan: ['KONSUMSI RAPAT GURU MARET', 'BPU041 – BPU043', /BPU042\s+Konsumsi rapat 42\s+420\.000/, /JUMLAH\s+1\.260\.000/, 'Sukamulya, 25 Maret 2026', KEPALA, BENDAHARA] },
    { id: 'spj.surat-tugas', data: transaksiPerjalanan, halaman: { jumlah: 3, awal: /PEMERINTAH KABUPATEN CONTOH/ }, harapan: ['SURAT TUGAS', 'Nomor: 800/09-ST/SD/2026', 'Kepala SD Negeri Contoh 1 Kecamatan Sukamulya dengan ini menugaskan kepada:', 'Citra Lestari', 'Mengikuti KKG Kurikulum Merdeka', '3 Juni 2026 s.d. 5 Juni 2026', 'Sukamulya, 3 Juni 2026', KEPALA] },
    { id: 'spj.sppd', data: transaksiPerjalanan, halaman: { jumlah: 6, awal: /PEMERINTAH KABUPATEN CONTOH|SPPD No\./ }, harapan: ['SURAT PERINTAH PERJALANAN DINAS', '090/10-SPPD/SD/2026', '3 (tiga) hari', 'Budi Hartono, Citra Lestari', 'SD Negeri Contoh 1 — Dana BOSP Reguler', '5.1.02.04.01.0001', 'Tiba kembali di : Sukamulya', 'VI. Pejabat yang berwenang', KEPALA] },
    { id: 'spj.rincian-tugas', data: transaksiPerjalanan, harapan: ['MENGIKUTI KKG KURIKULUM MERDEKA', 'Kota Contoh — 3 Juni 2026 s.d. 5 Juni 2026', 'BPU074', /Budi Hartono\s+III\/a/, /JUMLAH\s+2\.250\.000\s+2\.250\.000/, 'Dua Juta Dua Ratus Lima Puluh Ribu Rupiah', 'Sukamulya, 8 Juni 2026', KEPALA, BENDAHARA] },
    { id: 'spj.rincian-tagihan', data: transaksiTagihan, harapan: ['RINCIAN PEMBAYARAN TAGIHAN LISTRIK DAN INTERNET', '11 Agustus 2026', /Juli 2026\s+532110012345\s+S2\/3500[^\n]*10\.250 – 10\.980\s+730/, /612\.000\s+2\.500\s+614\.500/, /JUMLAH\s+1\.260\.000\s+2\.500\s+1\.262\.500/, 'Satu Juta Dua Ratus Enam Puluh Dua Ribu Lima Ratus Rupiah', 'Struk/bukti pembayaran asli', KEPALA, BENDAHARA] },
  ]
}

/** The text as one run: wrapped paragraphs read through. */
const satuBaris = (t: string) => t.replace(/\s+/g, ' ')

describe.each(['A4', 'F4'] as const)('on %s paper', (kertas) => {
  const { fontPt: _, ...pengaturan } = konteksContoh.pengaturan
  const k: KonteksCetak = { ...konteksContoh, pengaturan: { ...pengaturan, kertas } }
  const ukuran = kertas === 'A4' ? { w: 210, h: 297 } : { w: 215, h: 330 }

  it.each(dokumen().map((d) => [d.id, d] as const))('%s', async (id, d) => {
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

describe('hostile names and descriptions', () => {
  it.each(dokumen().map((d) => [d.id, d] as const))('%s prints them as text and runs nothing', async (id, d) => {
    const k = racuni(konteksContoh)
    const html = renderBundel(k, [{ id, data: racuni(d.data) }], racuni('judul'))
    const temuan = await periksaTeksBerbahaya(peramban, html)
    expect(temuan.elemenSusupan).toBe(0)
    expect(temuan.atributOn).toEqual([])
    expect(temuan.dialog).toEqual([])
    expect(temuan.kemunculanTeks).toBeGreaterThan(0)
    if (id === 'spj.kuitansi') {
      const { berkas, halaman } = await cetakPdf(peramban, html, 'spj.kuitansi-berbahaya')
      expect(halaman.join('\n')).toContain('<img src=x onerror=alert(1)>&"\'')
      await gambarHalaman(berkas, 'cetak-kuitansi-berbahaya')
    }
  })
})
