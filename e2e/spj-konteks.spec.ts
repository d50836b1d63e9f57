// Lengkapi SPJ against a real back end: a service's save numbers its receipt and its
// voucher and shows both fields; the page follows its address from one transaction to
// another; a bundle whose planning date has no officials in office previews that page on
// the sample school, marked "CONTOH", says why and cannot be printed. Also the papers these
// changes show, printed by Chromium and kept as pictures: the mixed bundle, a service's
// receipt and voucher numbers, the grant agreement's signer, the annual grant statement and
// a travel order's NIPs.
import type { Browser, Page } from 'playwright-core'
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { DataSPJ } from '../ui/api/spj'
import type { DetailTransaksi } from '../ui/api/transaksi'
import { bangunLaporan, isianKasKosong, type KlienLaporan } from '../ui/pages/cetak/laporan'
import { konteksContoh, type KonteksCetak } from '../ui/print/konteks'
import { buatPeriode } from '../ui/print/periode'
import { renderBundel } from '../ui/print/template'
import { dataSptjmHibah } from '../ui/print/template/lapHibah'
import { dataSptjm } from '../ui/print/template/lapPernyataan'
import { susunTransaksiSpj } from '../ui/print/transaksiSpj'
import { potongBuku } from '../ui/print/uji/buku'
import { barisPerjalanan, spjPerjalanan } from '../ui/print/uji/spj'
import { TAHUN, tahunContoh } from '../ui/print/uji/tahun'
import { bukaPeramban, halamanBaru, mulaiJembatan, simpanTangkapan, type Jembatan } from './bantuan'
import { cetakPdf, gambarHalaman } from './cetak'
import { simpanPola, tanamBuku, type BukuTertanam } from './isiBuku'

let peramban: Browser
let jembatan: Jembatan
let buku: BukuTertanam

beforeAll(async () => {
  peramban = await bukaPeramban()
  jembatan = await mulaiJembatan()
  buku = await tanamBuku(jembatan)
  await simpanPola(jembatan, ['perencanaan', 'pesanan', 'balasan', 'faktur', 'bapp', 'bast', 'kuitansi', 'bkp'], (j) => `{urut}/${j.toUpperCase()}/{romawi}/{tahun}`)
}, 60_000)
afterAll(async () => {
  await peramban?.close()
  await jembatan?.berhenti()
})

const isiFrame = (h: Page) => h.locator('iframe[title="Pratinjau dokumen SPJ"]').evaluate((f: HTMLIFrameElement) => f.srcdoc)
const satuBaris = (t: string) => t.replace(/\s+/g, ' ')

describe('Lengkapi SPJ', () => {
  it('numbers a service\'s receipt and voucher, shows both fields and prints the voucher\'s number', async () => {
    const spj = await jembatan.invoke<DataSPJ>('simpan_spj', {
      data: {
        transaksiId: buku.belanja['BNU01'], jenisPengadaan: 'jasa', viaSiplah: false, hargaTermasukPpn: false, tglBayar: '2026-01-15',
        penerimaNama: 'Joko Servis', items: [{ nama: 'Servis printer', volumeX100: 100, satuan: 'kali', hargaSatuan: 400_000 }],
        pajak: [], biayaLain: [], pemeriksa: [],
      },
    })
    expect([spj.noKuitansi, spj.noBkp]).toEqual(['001/KUITANSI/I/2026', '001/BKP/I/2026'])

    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/transaksi/${buku.belanja['BNU01']}/spj`)
    const dokumen = halaman.getByRole('region', { name: 'Tanggal & Nomor Dokumen' })
    await dokumen.getByLabel('Bukti Kas Pengeluaran').waitFor()
    expect(await dokumen.getByLabel('Kuitansi', { exact: true }).inputValue()).toBe('001/KUITANSI/I/2026')
    expect(await dokumen.getByLabel('Bukti Kas Pengeluaran').inputValue()).toBe('001/BKP/I/2026')
    await dokumen.scrollIntoViewIfNeeded()
    await simpanTangkapan(halaman, 'spj-jasa-nomor.png')
    expect(masalah).toEqual([])
    await halaman.close()

    // The receipt prints the cash-book receipt number; the voucher, printed from Cetak
    // Laporan, its own number.
    const detail = await jembatan.invoke<DetailTransaksi>('ambil_transaksi', { id: buku.belanja['BNU01'] })
    const rekam = susunTransaksiSpj(detail, spj, null)
    const { fontPt: _, ...pengaturan } = konteksContoh.pengaturan
    const k: KonteksCetak = { ...konteksContoh, pengaturan: { ...pengaturan, kertas: 'A4' } }
    for (const [id, nomor] of [['spj.kuitansi', 'BNU01'], ['spj.bukti-kas-pengeluaran', '001/BKP/I/2026']] as const) {
      const { berkas, halaman: hal } = await cetakPdf(peramban, renderBundel(k, [{ id, data: rekam }], id), `jasa-${id}`)
      expect(hal.join('\n'), id).toContain(nomor)
      await gambarHalaman(berkas, `cetak-jasa-${id.slice(4)}`)
    }
  }, 60_000)

  it('follows its address from one transaction to another', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/transaksi/${buku.belanja['BNU01']}/spj`)
    await halaman.getByText('Belanja kertas HVS').first().waitFor()
    await halaman.evaluate((id) => (location.hash = `#/transaksi/${id}/spj`), buku.belanja['BNU02'])
    await halaman.getByText('Belanja buku perpustakaan').first().waitFor()
    expect(await halaman.getByText('Belanja kertas HVS').count()).toBe(0)
    // The form is the other row's: its service receipt number is gone.
    expect(await halaman.getByRole('region', { name: 'Tanggal & Nomor Dokumen' }).getByText('001/KUITANSI/I/2026').count()).toBe(0)
    expect(await halaman.getByRole('region', { name: 'Tanggal & Nomor Dokumen' }).getByLabel('Kuitansi', { exact: true }).inputValue()).toBe('')
    expect(masalah).toEqual([])
    await halaman.close()
  })

  it('marks the pages of a date without officials, says which date and does not print', async () => {
    // Planned on 29 December, before any official of the school took office (1 January).
    await jembatan.invoke('simpan_spj', {
      data: {
        transaksiId: buku.belanja['BNU02'], jenisPengadaan: 'barang', viaSiplah: false, hargaTermasukPpn: false,
        tglPerencanaan: '2025-12-29', tglPesanan: '2026-01-20', tglBalasan: '2026-01-21', tglFaktur: '2026-02-01',
        tglPemeriksaan: '2026-02-02', tglSerahTerima: '2026-02-02', tglBayar: '2026-02-03',
        items: [{ nama: 'Buku cerita anak', volumeX100: 10_000, satuan: 'Buku', hargaSatuan: 30_000 }], pajak: [], biayaLain: [], pemeriksa: [],
      },
    })
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/transaksi/${buku.belanja['BNU02']}/spj`)
    await halaman.getByRole('button', { name: 'Pratinjau Dokumen SPJ' }).click()
    const kartu = halaman.getByRole('region', { name: 'Pratinjau bundel SPJ' })
    const alasan = kartu.getByRole('alert')
    await alasan.waitFor()
    expect(await alasan.innerText()).toBe(
      'Pratinjau memakai data contoh ("CONTOH") karena Belum ada pimpinan satuan pendidikan dan bendahara yang menjabat pada tanggal 2025-12-29. ' +
        'Periksa Master Data → Pejabat. Lengkapi dulu profil sekolah dan pejabatnya; dokumen contoh tidak bisa dicetak.',
    )
    expect(await kartu.getByRole('button', { name: 'Cetak' }).isDisabled()).toBe(true)
    await kartu.scrollIntoViewIfNeeded()
    await simpanTangkapan(halaman, 'spj-contoh-campur.png')

    const html = await isiFrame(halaman)
    const tanda = html.split('<section class="doc').slice(1).map((b) => b.includes('<span>CONTOH</span>'))
    expect(tanda).toEqual([true, false, false, false, false, false, false, false])
    const { berkas, halaman: hal } = await cetakPdf(peramban, html, 'spj-contoh-campur')
    expect(hal[0]).toContain('CONTOH')
    expect(hal.slice(1).join('\n')).not.toContain('CONTOH')
    await gambarHalaman(berkas, 'cetak-spj-contoh-campur-1', 1)
    await gambarHalaman(berkas, 'cetak-spj-contoh-campur-2', 2)
    expect(masalah).toEqual([])
    await halaman.close()
  }, 60_000)
})

describe('papers of the changes', () => {
  const th = tahunContoh()
  const { fontPt: _, ...pengaturan } = konteksContoh.pengaturan
  const swasta: KonteksCetak = {
    ...konteksContoh,
    sekolah: { ...konteksContoh.sekolah, status: 'swasta', nama: 'SD Swasta Contoh' },
    pengaturan: { ...pengaturan, kertas: 'A4' },
  }
  const dana = { id: th.reguler.id, tahun: TAHUN, nama: th.reguler.nama, jenis: 'bos', skema: 'reguler', pagu: null, saldoAwalTunai: 0, saldoAwalBank: 0, aktif: true }

  it('the grant agreement dated 10 January is signed by the head in office then', async () => {
    const kepala = (t: string) => (t < `${TAHUN}-08-01` ? 'Hj. Kepala Lama, S.Pd.' : 'Kepala Baru, M.Pd.')
    const klien: KlienLaporan = {
      muatKonteks: async (t) => ({ ...swasta, kepalaSekolah: { ...swasta.kepalaSekolah, nama: kepala(t) } }),
      bukuPeriode: async (_id, mulai, selesai) => potongBuku(th.reguler.buku, mulai, selesai),
      daftarRkas: async () => [th.rkasAwal.ringkas, th.rkasPerubahan.ringkas],
      detailRkas: async (id) => (id === th.rkasPerubahan.ringkas.id ? th.rkasPerubahan : th.rkasAwal),
      daftarPegawai: async () => [],
      ambilSpj: async () => null,
      ambilTimBosp: async () => null,
    }
    const h = await bangunLaporan(
      {
        tab: 'tahunan', ids: ['lap.nphd'], periode: buatPeriode('tahun', 1, TAHUN), dana, semuaDana: [dana],
        isian: { kas: isianKasKosong(), nomorSptjm: '', nphd: { nomor: '045/NPHD/2026', tanggal: `${TAHUN}-01-10`, alokasi: 90_000_000 } },
      },
      klien,
    )
    const { berkas, halaman } = await cetakPdf(peramban, h!.html, 'nphd-penanda')
    const semua = satuBaris(halaman.join('\n'))
    expect(semua).toContain('Hj. Kepala Lama, S.Pd.')
    expect(semua).not.toContain('Kepala Baru')
    for (let i = 1; i <= halaman.length; i++) await gambarHalaman(berkas, `cetak-nphd-penanda-${i}`, i)
  }, 60_000)

  it('the annual grant statement names the year once', async () => {
    const s = dataSptjm(th.reguler.buku, buatPeriode('tahun', 1, TAHUN), th.reguler).data
    const { berkas, halaman } = await cetakPdf(peramban, renderBundel(swasta, [{ id: 'lap.sptjm-hibah', data: dataSptjmHibah(s, { nomor: '045/NPHD' }) }]), 'sptjm-hibah-tahunan')
    const semua = satuBaris(halaman.join('\n'))
    expect(semua).toContain(`tahun anggaran ${TAHUN} dengan rincian`)
    expect(semua).not.toContain(`(Tahun Anggaran ${TAHUN})`)
    await gambarHalaman(berkas, 'cetak-sptjm-hibah-tahunan')
  })

  it('a travel order prints the head\'s and a traveller\'s typed NIP in one form', async () => {
    const ketik = { ...spjPerjalanan, perjalanan: { ...spjPerjalanan.perjalanan!, peserta: [{ ...spjPerjalanan.perjalanan!.peserta[0]!, nip: '19880303 201402 2 003' }] } }
    const { berkas, halaman } = await cetakPdf(peramban, renderBundel(swasta, [{ id: 'spj.sppd', data: susunTransaksiSpj(barisPerjalanan, ketik, null) }]), 'sppd-nip')
    const semua = halaman.join('\n')
    expect(semua).toContain('NIP. 198803032014022003')
    expect(semua).toContain(`NIP. ${konteksContoh.kepalaSekolah.nip}`)
    expect(semua).not.toContain('19880303 201402')
    for (let i = 1; i <= halaman.length; i++) await gambarHalaman(berkas, `cetak-sppd-nip-${i}`, i)
  })
})
