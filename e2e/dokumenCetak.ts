// The fixture documents of the print tests: every registered template with its data, as
// the Cetak Laporan page and the SPJ page assemble it from the fixture year, the fixture
// cash book and the fixture SPJ records. The paper specs check what each one says; the
// hostile-text spec runs all of them with their texts replaced.
import type { BukuKas } from '../ui/api/transaksi'
import { susunKuitansiGabungan } from '../ui/print/transaksiSpj'
import { susunDaftarKegiatan, susunKuitansiKegiatan } from '../ui/print/kegiatan'
import { konteksContoh, type KonteksCetak } from '../ui/print/konteks'
import { buatPeriode, bukuCetak } from '../ui/print/periode'
import { bagianRealisasiPenerimaan, bandingkanRkas, barisRealisasiBelanja, hitungRealisasi, rkasSatuTahap, susunBarisRkas, realisasiPerRekening, ringkasanPendapatanBelanja } from '../ui/print/realisasi'
import { dataForm1C, dataK7, dataK7a, dataK8, dataRekapBelanjaTahap, dataRekapPengeluaran } from '../ui/print/rekapBos'
import { dataAset, rekapBelanja } from '../ui/print/rekap'
import { bukuPembantuBank, bukuPembantuKas } from '../ui/print/template/bku'
import { dataPemeriksaanKas, pecahanKertas, pecahanLogam } from '../ui/print/template/kas'
import { dataRekapTagihan } from '../ui/print/template/lapAset'
import { dataLaporanHibah, dataNphd, dataSptjmHibah } from '../ui/print/template/lapHibah'
import { dataSp2b, dataSp2t, dataSpb, dataSptjm } from '../ui/print/template/lapPernyataan'
import { dataRekonsiliasi } from '../ui/print/template/lapRekonsiliasi'
import { dataCover, dataPengantar, isianSuratBawaan } from '../ui/print/template/lapSurat'
import { bukuPajak } from '../ui/print/template/pajak'
import { timBospUntukCetak } from '../ui/api/timBosp'
import { potongBuku } from '../ui/print/uji/buku'
import {
  baris, barisKegiatan, spjKegiatan,
  transaksiBarang, transaksiJasa, transaksiKonstruksi, transaksiPerjalanan, transaksiTagihan,
} from '../ui/print/uji/spj'
import { TAHUN, type TahunContoh } from '../ui/print/uji/tahun'

// ─── Reports of the fixture year ────────────────────────────────────────────────────

export const tahun = buatPeriode('tahun', 1, TAHUN)
export const semester2 = buatPeriode('semester', 2, TAHUN)
export const agustus = buatPeriode('bulan', 8, TAHUN)

export const swastaK: KonteksCetak = { ...konteksContoh, sekolah: { ...konteksContoh.sekolah, status: 'swasta', nama: 'SD Swasta Contoh' } }

/** The context a report entry prints in: a private school's for the entries marked `swasta`. */
export function konteksDokumen(d: { readonly swasta?: boolean }, k: KonteksCetak): KonteksCetak {
  return d.swasta ? { ...swastaK, pengaturan: k.pengaturan } : k
}

/** Each template with its data from the fixture year, as the Cetak Laporan page assembles it. */
export function dokumenLaporan(th: TahunContoh) {
  const sdAgustus = potongBuku(th.reguler.buku, `${TAHUN}-01-01`, agustus.selesai)
  const hAgustus = hitungRealisasi(th.rkasPerubahan, sdAgustus, agustus)
  const hTahun = hitungRealisasi(th.rkasPerubahan, th.reguler.buku, tahun)
  const spj = th.spj
  const sem = [th.reguler, th.kinerja].map((s) => ({ ...s, buku: potongBuku(s.buku, semester2.mulai, semester2.selesai) }))
  return [
    { id: 'lap.k7a', data: dataK7a(th.reguler.buku, tahun) },
    { id: 'lap.k7', data: dataK7(sem, semester2).data },
    { id: 'lap.k8', data: dataK8(th.rkasPerubahan, th.reguler.buku, tahun) },
    { id: 'lap.rekap-belanja-bos', data: dataRekapBelanjaTahap(th.reguler.buku, tahun) },
    { id: 'lap.form-1c', data: dataForm1C(th.reguler.buku, tahun).data },
    { id: 'lap.rekap-pengeluaran-bos', data: dataRekapPengeluaran(th.reguler.buku, tahun) },
    { id: 'lap.bp-rob', data: barisRealisasiBelanja(hAgustus).find((o) => o.kodeRekening === '5.1.02.01.01.0024') ?? barisRealisasiBelanja(hAgustus)[0]! },
    { id: 'lap.bp-rop', data: bagianRealisasiPenerimaan(hTahun) },
    { id: 'lap.realisasi-rekening', data: realisasiPerRekening(hTahun) },
    { id: 'lap.realisasi-pendapatan-belanja', data: ringkasanPendapatanBelanja(hTahun) },
    { id: 'lap.pengantar-spj', data: dataPengantar(semester2, { ...isianSuratBawaan(konteksContoh, {}), nomor: '421.2/015/SD' }, ['Format K7', 'SPTJM'], th.reguler.nama) },
    { id: 'lap.cover-spj', data: dataCover(semester2, isianSuratBawaan(konteksContoh, {})) },
    {
      id: 'lap.sk-tim-bosp',
      data: timBospUntukCetak({
        tahun: TAHUN, nomorSk: '421.2/001/SD/2026', tanggalSk: `${TAHUN}-01-02`, menimbang: 'bahwa perlu dibentuk tim;\nbahwa perlu ditetapkan keputusan;',
        mengingat: 'Undang-Undang Nomor 20 Tahun 2003;', memperhatikan: null, tugas: 'menyusun RKAS;\nmelaporkan penggunaan dana.',
        anggota: [{ nama: 'Rina Contoh, S.Pd.', nip: '197505052000032005', unsur: 'Kepala Sekolah', jabatanTim: 'Penanggung Jawab' }, { nama: 'Agus Contoh, S.Pd.', nip: null, unsur: 'Guru', jabatanTim: 'Bendahara' }],
      }),
    },
    { id: 'lap.rekap-belanja-modal-barjas', data: rekapBelanja(potongBuku(th.reguler.buku, agustus.mulai, agustus.selesai), agustus) },
    { id: 'lap.rekap-bmd-aset', data: dataAset(th.reguler.buku, tahun, spj).data },
    { id: 'lap.rekap-pembelian-bmd', data: dataAset(th.reguler.buku, tahun, spj).data },
    { id: 'lap.rekap-tagihan', data: dataRekapTagihan(sem[0]!.buku, semester2, spj).data },
    { id: 'lap.nphd', data: dataNphd(swastaK, { nama: 'BOSP Reguler', jenis: 'bos', skema: 'reguler' }, TAHUN, { nomor: '045/NPHD/2026', tanggal: `${TAHUN}-01-20`, jumlahPesertaDidik: 180 }, th.rkasPerubahan), swasta: true },
    { id: 'lap.laporan-hibah', data: dataLaporanHibah(ringkasanPendapatanBelanja(hTahun), { nama: 'BOSP Reguler', jenis: 'bos', skema: 'reguler' }), swasta: true },
    { id: 'lap.sptjm-hibah', data: dataSptjmHibah(dataSptjm(sem[0]!.buku, semester2, th.reguler).data, { nomor: '045/NPHD/2026', tanggal: `${TAHUN}-01-20` }), swasta: true },
    { id: 'lap.rkas-tahap', data: susunBarisRkas(th.rkasPerubahan) },
    { id: 'lap.rpu-tahap', data: rkasSatuTahap(th.rkasPerubahan, 2) },
    { id: 'lap.rkas-perbandingan', data: bandingkanRkas(th.rkasAwal, th.rkasPerubahan) },
    { id: 'lap.sptjm', data: dataSptjm(sem[0]!.buku, semester2, th.reguler, '900/12/SD/2026').data },
    { id: 'lap.sp2b', data: dataSp2b(sem[0]!.buku, semester2, th.reguler, '4.2.01.01.01.') },
    { id: 'lap.lampiran-sp2b', data: dataSp2b(sem[0]!.buku, semester2, th.reguler, '4.2.01.01.01.') },
    { id: 'lap.spb', data: dataSpb(sem[0]!.buku, semester2) },
    { id: 'lap.sp2t', data: dataSp2t(sem[0]!.buku, semester2, '4.2.01.01.01.') },
    { id: 'lap.ba-rekonsiliasi', data: dataRekonsiliasi(sem[0]!.buku, semester2, { nama: th.reguler.nama, skema: 'reguler' }, konteksContoh).data },
    { id: 'lap.lampiran-ba-rekonsiliasi', data: dataRekonsiliasi(sem[1]!.buku, semester2, { nama: th.kinerja.nama, skema: 'kinerja' }, konteksContoh).data },
  ]
}

// ─── Cash books of March ────────────────────────────────────────────────────────────

export const maret = buatPeriode('bulan', 3, 2026)

// 5 notes of 100.000, 3 of 20.000 and 4 coins of 500: 562.000 counted.
const isianKas = {
  nomorBA: '900/017/SD/2026',
  uangKertas: pecahanKertas.map((nilai) => ({ nilai, lembar: nilai === 100000 ? 5 : nilai === 20000 ? 3 : 0 })),
  uangLogam: pecahanLogam.map((nilai) => ({ nilai, lembar: nilai === 500 ? 4 : 0 })),
}

/** Each template with its data from the fixture book and what its paper must say. */
export function dokumenKas(buku: { maret: BukuKas; sdMaret: BukuKas }) {
  return [
    { id: 'lap.bku', data: bukuCetak(buku.maret, maret), landscape: true },
    { id: 'lap.buku-pembantu-kas', data: bukuPembantuKas(buku.maret, maret), landscape: true },
    { id: 'lap.buku-pembantu-bank', data: bukuPembantuBank(buku.maret, maret), landscape: true },
    { id: 'lap.buku-pembantu-pajak', data: bukuPajak(buku.sdMaret, maret), landscape: true },
    { id: 'lap.k7b-register-penutupan-kas', data: dataPemeriksaanKas(buku.sdMaret, maret, isianKas), landscape: false },
    { id: 'lap.k7c-ba-pemeriksaan-kas', data: dataPemeriksaanKas(buku.sdMaret, maret, isianKas), landscape: false },
  ]
}

// ─── SPJ documents ──────────────────────────────────────────────────────────────────

export const kegiatan = { transaksi: barisKegiatan, spj: spjKegiatan }
const gabungan = susunKuitansiGabungan(
  [41, 42, 43].map((n) => baris({ id: n, tanggal: '2026-03-2' + (n - 40), nominal: n * 10_000, noBukti: `BPU0${n}`, uraian: `Konsumsi rapat ${n}`, kodeRekening: '5.1.02.01.01.0052' })),
  [],
  { penerima: 'Warung Bu Ina', jabatan: 'Pemilik warung', untuk: 'Konsumsi rapat guru Maret', tanggal: '2026-03-25' },
)

export interface DokumenSpj {
  readonly id: string
  readonly data: unknown
  readonly landscape?: boolean
  /** Documents of several pages: the count, and a text that opens each page. */
  readonly halaman?: { readonly jumlah: number; readonly awal: RegExp }
  readonly harapan: readonly (string | RegExp)[]
}

const KEPALA = 'Rina Contoh, S.Pd.'
export const BENDAHARA = 'Agus Contoh, S.Pd.'

export function dokumenSpj(): DokumenSpj[] {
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
