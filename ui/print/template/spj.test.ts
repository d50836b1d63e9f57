// The SPJ documents on fixture SPJs: which documents each SPJ prints, what each names, who
// signs on which date, and what a document with incomplete data says instead of blanks.
import { describe, expect, it, vi } from 'vitest'
import type { DaftarHonor } from '../honor'
import { susunKuitansiGabungan, susunTransaksiSpj, type TransaksiSPJ } from '../transaksiSpj'
import { konteksContoh, type KonteksCetak } from '../konteks'
import { susunDaftarKegiatan, susunKuitansiKegiatan } from '../kegiatan'
import {
  barisBarang, barisKegiatan, barisKonstruksi, barisPerjalanan, penyediaContoh, spjBarang, spjKegiatan, spjKonstruksi, spjPerjalanan,
  transaksiBarang, transaksiJasa, transaksiKonstruksi, transaksiPerjalanan, transaksiTagihan,
} from '../uji/spj'
import { ambilTemplat, semuaTemplat, templatTab } from './index'
import { dokumenSpj, periksaPenyedia } from './spjPengadaan'
import { konteksPerTanggal } from '../muatKonteks'
import { renderSpjBertanggal, tanggalTemplatSpj } from './spjCetak'
import {
  judulJenisTagihan, jumlahTagihan, labelBulanTagihan, labelJenisTagihan, lamaPerjalanan, pemakaianKwh, tabelTagihan,
  teksStandMeter, teksTanggalPerjalanan,
} from './spjPerjalanan'

const k = konteksContoh
const dok = (html: string) => new DOMParser().parseFromString(`<body>${html}</body>`, 'text/html').body
function teks(el: Element | null): string {
  if (!el) return ''
  const potongan: string[] = []
  const jalan = el.ownerDocument.createTreeWalker(el, NodeFilter.SHOW_TEXT)
  while (jalan.nextNode()) potongan.push(jalan.currentNode.textContent ?? '')
  return potongan.join(' ').replace(/\s+/g, ' ').trim()
}
const render = (id: string, data: unknown, konteks: KonteksCetak = k) => dok(ambilTemplat(id).render(konteks, data))
const isi = (id: string, data: unknown, konteks?: KonteksCetak) => teks(render(id, data, konteks))
/** The signer names of the first signature table, column by column. */
const ttd = (body: HTMLElement, n = 0) => [...body.querySelectorAll('table.ttd')[n]!.querySelectorAll('tr')].map((tr) => [...tr.children].map((td) => teks(td)))

const BARANG = [
  'spj.dokumen-perencanaan', 'spj.surat-pesanan', 'spj.surat-balasan', 'spj.faktur',
  'spj.ba-pemeriksaan-penerimaan', 'spj.ba-serah-terima', 'spj.kuitansi', 'spj.bukti-kas-pengeluaran',
]
const KONSTRUKSI = ['spj.dokumen-perencanaan', 'spj.spk', 'spj.hasil-pemeriksaan', 'spj.ba-serah-terima', 'spj.kuitansi', 'spj.bukti-kas-pengeluaran']
const PERJALANAN = ['spj.surat-tugas', 'spj.sppd', 'spj.rincian-tugas', 'spj.kuitansi', 'spj.bukti-kas-pengeluaran']
const TAGIHAN = ['spj.rincian-tagihan', 'spj.kuitansi', 'spj.bukti-kas-pengeluaran']
const SIPLAH = ['spj.dokumen-perencanaan', 'spj.bukti-kas-pengeluaran']

describe('dokumenSpj, the default documents of each SPJ', () => {
  const konst = KONSTRUKSI.slice(0, 4).concat('spj.daftar-upah', KONSTRUKSI.slice(4))
  it.each([
    ['goods', transaksiBarang, BARANG],
    ['services', transaksiJasa, ['spj.kuitansi', 'spj.daftar-upah']],
    ['construction on the wage account', transaksiKonstruksi, konst],
    ['construction on another account', { ...transaksiKonstruksi, kodeRekening: '5.1.02.03.03.0001' }, KONSTRUKSI],
    ['construction on the wage account with a trailing dot', { ...transaksiKonstruksi, kodeRekening: '5.1.02.02.01.0016.' }, KONSTRUKSI],
    ['goods via SIPLah', { ...transaksiBarang, viaSiplah: true }, SIPLAH],
    ['services via SIPLah', { ...transaksiJasa, viaSiplah: true }, SIPLAH],
    ['construction via SIPLah', { ...transaksiKonstruksi, viaSiplah: true }, SIPLAH],
    ['a trip', transaksiPerjalanan, PERJALANAN],
    ['bills', transaksiTagihan, TAGIHAN],
    ['a trip with bills', { ...transaksiPerjalanan, tagihan: transaksiTagihan.tagihan }, PERJALANAN],
    ['goods with an empty bill list', { ...transaksiBarang, tagihan: [] }, BARANG],
  ])('%s', (_, spj, ids) => {
    expect(dokumenSpj(spj as TransaksiSPJ)).toEqual(ids)
  })

  it('every listed document is registered once, with its name and data record', () => {
    const spj = semuaTemplat.filter((t) => t.id.startsWith('spj.'))
    expect(spj.map((t) => t.id)).toEqual([
      'spj.dokumen-perencanaan', 'spj.surat-pesanan', 'spj.surat-balasan', 'spj.faktur', 'spj.ba-pemeriksaan-penerimaan',
      'spj.ba-serah-terima', 'spj.spk', 'spj.hasil-pemeriksaan', 'spj.kuitansi', 'spj.bukti-kas-pengeluaran', 'spj.kuitansi-honor',
      'spj.daftar-honor', 'spj.daftar-upah', 'spj.daftar-rincian-kuitansi', 'spj.surat-tugas', 'spj.sppd', 'spj.rincian-tugas',
      'spj.rincian-tagihan',
    ])
    expect(new Set(semuaTemplat.map((t) => t.id)).size).toBe(semuaTemplat.length)
    expect(ambilTemplat('spj.spk')).toMatchObject({ nama: 'Surat Perintah Kerja (SPK)', kode: 'SPK' })
    expect(ambilTemplat('spj.bukti-kas-pengeluaran')).toMatchObject({ kode: 'A2', butuh: 'TransaksiSPJ' })
    expect(ambilTemplat('spj.daftar-honor')).toMatchObject({ orientasi: 'landscape', kategori: ['spj', 'bulanan'], butuh: 'DaftarHonor' })
    expect(templatTab(k, 'spj')).toHaveLength(17)
  })
})

describe('procurement documents', () => {
  const kosong = susunTransaksiSpj(barisBarang, {
    ...spjBarang,
    tglPerencanaan: null, tglPesanan: null, tglBalasan: null, tglPemeriksaan: null, tglSerahTerima: null, tglFaktur: null, tglBayar: null,
    noPerencanaan: null, noPesanan: null, noBalasan: null, noBapp: null, noFaktur: null, noKuitansi: null, noBkp: null, noBast: null,
  }, penyediaContoh)

  it('print the assigned numbers and each document on its own date', () => {
    expect(isi('spj.surat-pesanan', transaksiBarang)).toContain('Nomor: 027/02-SP/SD/2026')
    expect(isi('spj.surat-pesanan', transaksiBarang)).toContain('Sukamulya, 4 Maret 2026')
    const balasan = isi('spj.surat-balasan', transaksiBarang)
    expect(balasan).toContain('Surat Pesanan Barang Nomor 027/02-SP/SD/2026 tanggal 4 Maret 2026')
    expect(balasan).toContain('Sukamulya, 5 Maret 2026')
    expect(isi('spj.ba-pemeriksaan-penerimaan', transaksiBarang)).toContain('Pada hari ini Kamis tanggal Dua Belas bulan Maret tahun Dua Ribu Dua Puluh Enam')
    expect(isi('spj.ba-serah-terima', transaksiBarang)).toContain('Jumat tanggal Tiga Belas bulan Maret')
  })

  it('write a stored NPWP of 15 digits in its grouped form', () => {
    const angka = susunTransaksiSpj(barisBarang, spjBarang, { ...penyediaContoh, npwp: '012345678901000' })
    expect(isi('spj.surat-balasan', angka)).toContain('NPWP: 01.234.567.8-901.000')
    expect(isi('spj.spk', susunTransaksiSpj(barisKonstruksi, spjKonstruksi, { ...penyediaContoh, npwp: '012345678901000' }))).toContain('NPWP : 01.234.567.8-901.000')
  })

  it('without numbers and dates print dotted blanks and the transaction date', () => {
    expect(isi('spj.dokumen-perencanaan', kosong)).toContain(`Nomor: ${'.'.repeat(27)}`)
    expect(isi('spj.surat-balasan', kosong)).toContain(`Nomor ${'.'.repeat(20)} tanggal 20 Maret 2026`)
    expect(isi('spj.ba-pemeriksaan-penerimaan', kosong)).toContain(`Surat Pesanan Nomor ${'.'.repeat(10)} tanggal 20 Maret 2026`)
    expect(isi('spj.ba-serah-terima', kosong)).toContain(`sesuai Surat Pesanan Nomor ${'.'.repeat(10)} dalam`)
    expect(isi('spj.surat-pesanan', kosong)).toContain('Sukamulya, 20 Maret 2026')
    expect(isi('spj.faktur', kosong)).toContain('Tanggal : 20 Maret 2026')
  })

  it('the planning document states the kind, method, ceiling and schedule', () => {
    const t = isi('spj.dokumen-perencanaan', transaksiBarang)
    expect(t).toContain('Jenis / Metode : Barang — Pengadaan Langsung')
    expect(t).toContain('Pagu / HPS : Rp 6.160.500')
    expect(t).toContain('Dalam rangka mendukung kelancaran kegiatan Pengadaan ATK Sekolah, SD Negeri Contoh 1 memerlukan pengadaan belanja alat tulis kantor sesuai')
    expect(t).toContain('2. Pemesanan barang : 4 Maret 2026')
    expect(isi('spj.dokumen-perencanaan', transaksiKonstruksi)).toContain('2. Penerbitan SPK : 4 Mei 2026')
    expect(isi('spj.dokumen-perencanaan', transaksiKonstruksi)).toContain('Pekerjaan Konstruksi — Pengadaan Langsung')
  })

  it('without examiners the goods administrator examines, else the treasurer', () => {
    const tanpa = { ...transaksiBarang, pemeriksa: undefined }
    expect(isi('spj.ba-pemeriksaan-penerimaan', tanpa)).toContain('1 Wati Contoh 199007072019032007 Pengurus Barang')
    const { pengurusBarang: _, ...tanpaPengurus } = k
    expect(isi('spj.hasil-pemeriksaan', tanpa, tanpaPengurus)).toContain('masing-masing: Agus Contoh, S.Pd., NIP. 198506062010011006 — Bendahara BOSP telah')
  })

  it('the work order defaults to 14 days and the inspection report cites the SPK when it has one', () => {
    const t = isi('spj.spk', { ...transaksiKonstruksi, jangkaWaktuHari: undefined })
    expect(t).toContain('Jangka Waktu : 14 (empat belas) hari kalender')
    expect(t).toContain('dalam waktu 14 hari kalender terhitung')
    expect(isi('spj.hasil-pemeriksaan', transaksiKonstruksi)).toContain('berdasarkan Surat Perintah Kerja Nomor 027/06-SPK/SD/2026 tanggal 4 Mei 2026')
    expect(isi('spj.hasil-pemeriksaan', { ...transaksiBarang, nomor: { ...transaksiBarang.nomor, spk: 'SPK-1' } })).toContain('Surat Perintah Kerja Nomor SPK-1')
    expect(isi('spj.hasil-pemeriksaan', transaksiBarang)).toContain('berdasarkan Surat Pesanan Nomor 027/02-SP/SD/2026 tanggal 4 Maret 2026')
    // The stamp duty always on the provider's side of the letter, never on the attachment.
    const body = render('spj.spk', transaksiKonstruksi)
    expect(body.querySelectorAll('.materai')).toHaveLength(1)
    expect(body.querySelector('table.ttd .ruang td')!.querySelector('.materai')).not.toBeNull()
  })

  it('a provider without owner signs as a dotted name; documents without provider print an empty name, and are refused for filing', () => {
    const tanpaPemilik = { ...transaksiKonstruksi, penyedia: { nama: 'CV Tanpa Pemilik' } }
    const body = render('spj.ba-serah-terima', tanpaPemilik)
    expect(ttd(body).at(-2)).toEqual(['Rina Contoh, S.Pd.', `(${'.'.repeat(30)})`])
    expect(teks(body)).toContain('Jabatan : Pemilik CV Tanpa Pemilik')
    const tanpa = { ...transaksiBarang, penyedia: { nama: ' ' } }
    const milikPenyedia = ['spj.surat-pesanan', 'spj.surat-balasan', 'spj.faktur', 'spj.ba-pemeriksaan-penerimaan', 'spj.spk', 'spj.hasil-pemeriksaan', 'spj.ba-serah-terima']
    for (const id of milikPenyedia) {
      expect(() => render(id, tanpa), id).not.toThrow()
      expect(() => periksaPenyedia(tanpa, ['spj.kuitansi', id]), id).toThrow(/^Penyedia SPJ BPU041 belum dipilih \(halaman Lengkapi SPJ\)/)
    }
    expect(() => periksaPenyedia(tanpa, ['spj.dokumen-perencanaan', 'spj.kuitansi', 'spj.bukti-kas-pengeluaran'])).not.toThrow()
    expect(() => periksaPenyedia(transaksiBarang, milikPenyedia)).not.toThrow()
  })
})

describe('receipts and payment lists', () => {
  describe('of a trip or a bill, paid to whoever received the money and without goods wording', () => {
    const { penerimaUang: _, ...tagihanTanpaPenerima } = transaksiTagihan
    const { penerimaUang: __, ...perjalananTanpaPenerima } = transaksiPerjalanan
    const budi = { nama: 'Budi Hartono', nip: '', jabatan: 'Guru PJOK' }
    it.each([
      ['a trip: the first traveller', perjalananTanpaPenerima, ['Guru Kelas', 'Ani Suryani, S.Pd.', 'NIP. 198803032014022003'], 'rincian biaya perjalanan dinas'],
      ['a trip naming another recipient', { ...perjalananTanpaPenerima, penerimaUang: budi }, ['Guru PJOK', 'Budi Hartono'], 'rincian biaya perjalanan dinas'],
      ['a bill: the utility by its customer numbers', tagihanTanpaPenerima, ['Penyedia Layanan Listrik dan Internet', 'ID Pelanggan 532110012345, 0227654321'], 'rincian dan struk pembayaran tagihan'],
      ['a bill with a chosen provider: its owner', { ...tagihanTanpaPenerima, penyedia: { nama: 'CV Daya Contoh', pemilik: 'Dedi Contoh', jabatanPemilik: 'Direktur' } }, ['Direktur CV Daya Contoh', 'Dedi Contoh'], 'rincian dan struk pembayaran tagihan'],
    ])('%s', (_, spj, penerima, lampiran) => {
      const kuitansi = render('spj.kuitansi', spj)
      const bukti = render('spj.bukti-kas-pengeluaran', spj)
      expect(teks(kuitansi)).toContain(`, sesuai ${lampiran} terlampir.`)
      for (const body of [kuitansi, bukti]) {
        const kolomPenerima = ttd(body).map((r) => r.at(-1))
        expect(kolomPenerima).toEqual(expect.arrayContaining(['Yang menerima,', ...penerima]))
        for (const kata of ['Pemilik', 'faktur/nota', 'Barang/pekerjaan telah diterima']) expect(teks(body)).not.toContain(kata)
      }
      // Head, treasurer and recipient: nobody receives goods on a trip or a bill.
      expect(ttd(bukti).at(-2)).toHaveLength(3)
    })

    it('goods keep their invoice wording, the provider\'s owner and the store keeper', () => {
      const bukti = teks(render('spj.bukti-kas-pengeluaran', transaksiBarang))
      expect(bukti).toContain('Barang/pekerjaan telah diterima,')
      expect(isi('spj.kuitansi', transaksiBarang)).toContain('sesuai faktur/nota terlampir.')
    })
  })

  const pas = (nominal: number): TransaksiSPJ => ({ ...transaksiJasa, items: [{ nama: 'x', volume: 1, satuan: 'x', hargaSatuan: nominal }] })

  it.each([
    [5_000_000, 0],
    [5_000_001, 1],
  ])('a receipt of %i has %i stamp-duty box, over the recipient', (nominal, n) => {
    for (const id of ['spj.kuitansi', 'spj.bukti-kas-pengeluaran']) {
      const body = render(id, pas(nominal))
      expect(body.querySelectorAll('.materai').length, id).toBe(n)
      if (n) expect(body.querySelector('.ruang td:last-child .materai'), id).not.toBeNull()
    }
  })

  it('the receipt prints the receipt number, amount, words and taxes, signed by the payee or the owner', () => {
    const t = isi('spj.kuitansi', transaksiBarang)
    expect(t).toContain('No. Bukti : BPU041')
    expect(t).toContain('## Enam Juta Seratus Enam Puluh Ribu Lima Ratus Rupiah ##')
    expect(t).toContain('PPh 22 1,5% 83.250')
    expect(t).toContain('Jumlah diterima 5.466.750')
    expect(t).toContain('sesuai faktur/nota terlampir.')
    expect(ttd(render('spj.kuitansi', transaksiBarang)).slice(1, 3)).toEqual([
      ['Setuju dibayar,', 'Lunas dibayar,', 'Yang menerima,'],
      ['Kepala Sekolah', 'Bendahara BOSP', 'Direktur CV Sinar Pustaka'],
    ])
    expect(ttd(render('spj.kuitansi', transaksiJasa))[4]![2]).toBe('Slamet Riyadi')
    expect(render('spj.kuitansi', transaksiJasa).querySelector('table.grid')).toBeNull()
  })

  it('the voucher prints its own number, no-tax line and a net equal to the total', () => {
    expect(isi('spj.bukti-kas-pengeluaran', transaksiBarang)).toContain('Nomor Bukti : BKP-041')
    const t = isi('spj.bukti-kas-pengeluaran', transaksiJasa)
    expect(t).toContain('Nomor Bukti : BPU052')
    expect(t).toContain('Tidak ada potongan pajak Jumlah potongan 0 Jumlah bersih dibayarkan 1.250.000')
    expect(ttd(render('spj.bukti-kas-pengeluaran', transaksiJasa))[1]![2]).toBe('Barang/pekerjaan telah diterima,')
  })

  it('prices including PPN leave the PPN out of the amount and subtract every tax', () => {
    const termasuk = { ...transaksiBarang, hargaTermasukPpn: true }
    const t = isi('spj.kuitansi', termasuk)
    expect(t).toContain('Rp 5.550.000')
    expect(t).toContain('Jumlah diterima 4.856.250')
  })

  const honorList = (baris: DaftarHonor['baris'], bulan?: string): DaftarHonor => ({
    judul: 'Honor Guru', ...(bulan ? { bulan } : {}), tahap: 1, kodeKegiatan: '07.12.01.', kodeRekening: '5.1.02.02.01.0013', tanggal: '2026-03-25', baris,
  })

  it('the honor list shows gross and PPh 21 only with tax, and sums the rates when every volume is 1', () => {
    const satu = [
      { nama: 'A', volume: 1, satuan: 'Bulan', tarif: 500_000, pph21: 0 },
      { nama: 'B', volume: 1, satuan: 'Bulan', tarif: 300_000, pph21: 0 },
    ]
    const body = render('spj.daftar-honor', honorList(satu, 'Januari s.d. Maret'))
    expect([...body.querySelectorAll('thead th')].map((th) => teks(th))).not.toContain('PPh 21')
    const rows = [...body.querySelectorAll('table.grid tbody tr')].map((tr) => [...tr.children].map((td) => teks(td)))
    expect(rows[0]).toEqual(['1', 'A', '-', '', '1 Bulan', 'Rp 500.000', 'Rp 500.000', `1. ${'.'.repeat(11)}`, ''])
    expect(rows[1]!.slice(-2)).toEqual(['', `2. ${'.'.repeat(11)}`])
    expect(rows[2]).toEqual(['JUMLAH', 'Rp 800.000', 'Rp 800.000', ''])
    expect([...body.querySelectorAll('.sub')].map((s) => teks(s))).toEqual([
      'YANG DIBIAYAI DARI DANA BOSP REGULER SD NEGERI CONTOH 1 TAHAP 1 TAHUN 2026',
      'UNTUK BULAN JANUARI S.D. MARET TAHUN 2026',
    ])
    const pajak = render('spj.daftar-honor', honorList([{ nama: 'A', volume: 2, satuan: 'Bulan', tarif: 500_000, pph21: 50_000 }]))
    const r = [...pajak.querySelectorAll('table.grid tbody tr')].map((tr) => [...tr.children].map((td) => teks(td)))
    expect(r[1]).toEqual(['JUMLAH', 'Rp 1.000.000', 'Rp 50.000', 'Rp 950.000', ''])
    expect(pajak.querySelectorAll('.sub')).toHaveLength(1)
  })

  it('the honor receipt of an activity names the amount, tax and net', () => {
    const [kw] = susunKuitansiKegiatan([{ transaksi: barisKegiatan, spj: spjKegiatan }])
    const t = isi('spj.kuitansi-honor', kw)
    expect(t).toContain('NOMOR BUKTI : BPU096')
    expect(t).toContain('Banyaknya Uang : Satu Juta Delapan Ratus Ribu Rupiah')
    expect(t).toContain('PPh 21 Rp 45.000 · Diterima Rp 1.755.000')
    expect(t).toContain('Sukamulya, 16 September 2026')
    expect(render('spj.daftar-honor', susunDaftarKegiatan([{ transaksi: barisKegiatan, spj: spjKegiatan }])[0]).querySelectorAll('.sub')).toHaveLength(1)
  })

  it('the wage list and the combined-receipt details total their lines', () => {
    expect(isi('spj.daftar-upah', transaksiJasa)).toContain('JUMLAH 1.250.000')
    expect(isi('spj.daftar-upah', transaksiJasa)).toContain('2 Joko Purnomo Memangkas pohon 2,5 Hari 200.000 500.000')
    const g = susunKuitansiGabungan(
      [41, 42, 43].map((n) => ({ ...barisBarang, id: n, noBukti: `BPU0${n}`, nominal: n * 1000, uraian: `Baris ${n}` })),
      [],
      { penerima: 'Toko A', untuk: 'Belanja gabungan', tanggal: '2026-03-30' },
    )
    expect(isi('spj.kuitansi', g)).toContain('No. Bukti : BPU041 – BPU043')
    expect(isi('spj.daftar-rincian-kuitansi', g)).toContain('2 BPU042 Baris 42 42.000')
    expect(isi('spj.daftar-rincian-kuitansi', g)).toContain('JUMLAH 126.000')
  })
})

describe('travel and bills', () => {
  it.each([
    [{ tglBerangkat: '2026-06-03', tglKembali: '2026-06-03' }, 1, '3 Juni 2026'],
    [{ tglBerangkat: '2026-06-03', tglKembali: '2026-06-05' }, 3, '3 Juni 2026 s.d. 5 Juni 2026'],
    [{ tglBerangkat: '2026-03-28', tglKembali: '2026-03-30' }, 3, '28 Maret 2026 s.d. 30 Maret 2026'],
    [{ tglBerangkat: '2026-06-05', tglKembali: '2026-06-03' }, 1, '5 Juni 2026 s.d. 3 Juni 2026'],
  ])('a trip %j lasts %i days', (p, hari, teksTgl) => {
    expect(lamaPerjalanan(p)).toBe(hari)
    expect(teksTanggalPerjalanan(p)).toBe(teksTgl)
  })

  it('three participants give three letters and six travel-order pages with the others as followers', () => {
    const surat = render('spj.surat-tugas', transaksiPerjalanan)
    expect(surat.querySelectorAll('.pecah')).toHaveLength(2)
    expect(teks(surat)).toContain('NIP : - Pangkat/Gol. : III/a')
    const sppd = render('spj.sppd', transaksiPerjalanan)
    expect(sppd.querySelectorAll('.pecah')).toHaveLength(5)
    const t = teks(sppd)
    expect(t).toContain('Pengikut Budi Hartono, Citra Lestari')
    expect(t).toContain('Pengikut Ani Suryani, S.Pd., Citra Lestari')
    expect(t).toContain('3 (tiga) hari')
    const satu = { ...transaksiPerjalanan, perjalanan: { ...transaksiPerjalanan.perjalanan!, peserta: [transaksiPerjalanan.perjalanan!.peserta[1]!] } }
    expect(isi('spj.sppd', satu)).toContain('Pengikut -')
    expect(isi('spj.sppd', satu)).not.toContain('NIP. III')
  })

  it('prints every NIP in one form, however it was typed', () => {
    const ketik = { ...spjPerjalanan, perjalanan: { ...spjPerjalanan.perjalanan!, peserta: [{ ...spjPerjalanan.perjalanan!.peserta[0]!, nip: ' 19880303 201402 2.003 ' }] } }
    const spj = susunTransaksiSpj(barisPerjalanan, ketik, null)
    for (const id of ['spj.surat-tugas', 'spj.sppd']) {
      const t = isi(id, spj)
      expect(t, id).toContain('198803032014022003')
      expect(t, id).not.toContain('19880303 ')
    }
    expect(isi('spj.sppd', spj)).toContain(`NIP. ${k.kepalaSekolah.nip}`)
  })

  it('the cost list totals the participants and is paid by the treasurer', () => {
    const t = isi('spj.rincian-tugas', transaksiPerjalanan)
    expect(t).toContain('JUMLAH 2.250.000 2.250.000')
    expect(t).toContain('Terbilang: Dua Juta Dua Ratus Lima Puluh Ribu Rupiah')
    expect(t).toContain('Sukamulya, 8 Juni 2026')
  })

  it.each([
    ['spj.surat-tugas', transaksiBarang, 'Data perjalanan dinas BPU041 belum diisi (halaman Lengkapi SPJ).'],
    ['spj.sppd', transaksiBarang, 'Data perjalanan dinas BPU041 belum diisi (halaman Lengkapi SPJ).'],
    ['spj.rincian-tugas', transaksiBarang, 'Data perjalanan dinas BPU041 belum diisi (halaman Lengkapi SPJ).'],
    ['spj.rincian-tagihan', transaksiBarang, 'Rincian tagihan BPU041 belum diisi (halaman Lengkapi SPJ).'],
  ])('%s without its data says what is missing', (id, data, pesan) => {
    expect(() => render(id, data)).toThrow(pesan)
  })

  it.each([
    ['2026-08', 'Agustus 2026'],
    ['2026-13', '2026-13'],
    ['2026-00', '2026-00'],
    ['Juli', 'Juli'],
  ])('labelBulanTagihan(%s) = %s', (p, label) => expect(labelBulanTagihan(p)).toBe(label))

  it('bill helpers', () => {
    expect(labelJenisTagihan('listrik')).toBe('Listrik')
    expect(labelJenisTagihan('internet')).toBe('Internet / Telepon')
    const b = { standAwal: 10_250, standAkhir: 10_980, nominalTagihan: 612_000, biayaAdmin: 2_500 }
    expect([pemakaianKwh(b), teksStandMeter(b), jumlahTagihan(b)]).toEqual([730, '10.250 – 10.980', 614_500])
    expect([pemakaianKwh({}), teksStandMeter({ standAwal: 1 })]).toEqual([undefined, ''])
    expect(judulJenisTagihan([{ jenis: 'listrik' }, { jenis: 'listrik' }])).toBe('Listrik')
    expect(judulJenisTagihan([{ jenis: 'internet' }])).toBe('Internet / Telepon')
    expect(judulJenisTagihan([{ jenis: 'internet' }, { jenis: 'listrik' }])).toBe('Listrik dan Internet')
  })

  const kolom = (html: string) => [...dok(html).querySelectorAll('thead th')].map((th) => teks(th))
  const barisTabel = (html: string) => [...dok(html).querySelectorAll('tbody tr')].map((tr) => [...tr.children].map((td) => [teks(td), td.getAttribute('colspan')]))

  it('the bill table shows the meter columns only with electricity and the reference only when one is set', () => {
    const internet = [{ jenis: 'internet', idPelanggan: '022', periode: '2026-07', nominalTagihan: 300_000, biayaAdmin: 0 }]
    expect(kolom(tabelTagihan(internet))).toEqual(['No', 'Bulan Tagihan', 'ID Pelanggan / No. Jastel', 'Tagihan (Rp)', 'Admin (Rp)', 'Jumlah (Rp)'])
    expect(barisTabel(tabelTagihan(internet))).toEqual([
      [['1', null], ['Juli 2026', null], ['022', null], ['300.000', null], ['', null], ['300.000', null]],
      [['JUMLAH', '3'], ['300.000', null], ['0', null], ['300.000', null]],
    ])
    const semua = transaksiTagihan.tagihan!
    expect(kolom(tabelTagihan(semua))).toEqual([
      'No', 'Bulan Tagihan', 'ID Pelanggan / No. Jastel', 'Tarif/Daya', 'Stand Meter', 'Pemakaian (kWh)', 'No. Referensi', 'Tagihan (Rp)', 'Admin (Rp)', 'Jumlah (Rp)',
    ])
    const rows = barisTabel(tabelTagihan(semua)).map((r) => r.map(([t]) => t))
    expect(rows[2]).toEqual(['3', 'Juli 2026', '0227654321', '', '', '', '', '308.000', '', '308.000'])
    expect(barisTabel(tabelTagihan(semua)).at(-1)![0]).toEqual(['JUMLAH', '7'])
    const bukti = semua.map((b) => ({ ...b, tanggalBayar: '2026-08-11', noBukti: 'BPU085' }))
    expect(kolom(tabelTagihan(bukti, { bukti: true }))).toEqual([
      'No', 'Tanggal Bayar', 'No. Bukti', 'Bulan Tagihan', 'Stand Meter', 'Pemakaian (kWh)', 'No. Referensi', 'Tagihan (Rp)', 'Admin (Rp)', 'Jumlah (Rp)',
    ])
    expect(barisTabel(tabelTagihan(bukti, { bukti: true })).at(-1)![0]).toEqual(['JUMLAH', '7'])
    expect(isi('spj.rincian-tagihan', transaksiTagihan)).toContain('Rincian Pembayaran Tagihan Listrik dan Internet')
  })
})

describe('each document signed by the officials in office on its own date', () => {
  it('names each document date and loads one context per distinct date', async () => {
    expect(dokumenSpj(transaksiBarang).map((id) => tanggalTemplatSpj(id, transaksiBarang))).toEqual([
      '2026-03-02', '2026-03-04', '2026-03-05', '2026-03-12', '2026-03-12', '2026-03-13', '2026-03-20', '2026-03-20',
    ])
    expect(tanggalTemplatSpj('spj.sppd', transaksiPerjalanan)).toBe('2026-06-03')
    expect(tanggalTemplatSpj('spj.rincian-tugas', transaksiPerjalanan)).toBe('2026-06-08')

    // A new head took office on 10 March: the planning, order and reply letters carry the old one.
    const muat = vi.fn(async (tanggal: string): Promise<KonteksCetak> => ({
      ...k,
      kepalaSekolah: tanggal < '2026-03-10' ? { ...k.kepalaSekolah, nama: 'Kepala Lama' } : { ...k.kepalaSekolah, nama: 'Kepala Baru' },
    }))
    const html = await renderSpjBertanggal(konteksPerTanggal(muat), transaksiBarang, dokumenSpj(transaksiBarang))
    expect(muat).toHaveBeenCalledTimes(6)
    const bagian = [...dok(html).querySelectorAll('section.doc')]
    expect(bagian).toHaveLength(8)
    const kepala = (s: Element) => (teks(s).includes('Kepala Baru') ? 'baru' : teks(s).includes('Kepala Lama') ? 'lama' : '-')
    expect(bagian.map(kepala)).toEqual(['lama', 'lama', '-', '-', 'baru', 'baru', 'baru', 'baru'])
  })

  it('a failed context load is asked again on the next print', async () => {
    let gagal = true
    const muat = konteksPerTanggal(async () => {
      if (gagal) throw new Error('Tidak dapat membaca konteks')
      return k
    })
    await expect(muat('2026-01-01')).rejects.toThrow('Tidak dapat membaca konteks')
    gagal = false
    await expect(muat('2026-01-01')).resolves.toBe(k)
  })

  it('the construction bundle renders with every document dated', async () => {
    const t = susunTransaksiSpj(barisKonstruksi, spjKonstruksi, penyediaContoh)
    const html = await renderSpjBertanggal(async () => k, t, dokumenSpj(t))
    expect(dok(html).querySelectorAll('section.doc')).toHaveLength(7)
  })
})
