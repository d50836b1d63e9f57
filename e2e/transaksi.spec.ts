// The cash book as a treasurer keeps it, against a real back end: a month entered by hand
// on /transaksi (receipt, cash withdrawal, a spending with its tax collected and deposited,
// a cancelled row) whose running balances are the back end's, a refused save that keeps
// the form, a spending completed on Lengkapi SPJ and its optional blocks, the month's SPJ
// bundle and a combined receipt printed and logged, and both pages with a month of 40 rows.
import type { Browser, Page } from 'playwright-core'
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { BukuKas } from '../ui/api/transaksi'
import { bukaPeramban, contohSetupAwal, halamanBaru, mulaiJembatan, setelahDuaBingkai, simpanTangkapan, type Jembatan } from './bantuan'
import { frameTerisi } from './cetak'

const TAHUN = 2026
let peramban: Browser
let jembatan: Jembatan
let danaId: number

beforeAll(async () => {
  peramban = await bukaPeramban()
  jembatan = await mulaiJembatan()
  await jembatan.invoke('simpan_setup_awal', { data: contohSetupAwal(TAHUN) })
  danaId = await jembatan.invoke<number>('simpan_sumber_dana', {
    data: { tahun: TAHUN, nama: 'BOSP Reguler', jenis: 'bos', skema: 'reguler', pagu: 120_000_000, saldoAwalTunai: 250_000, saldoAwalBank: 4_000_000, aktif: true },
  })
  await jembatan.invoke('simpan_penyedia', {
    data: { nama: 'CV Sinar Pustaka', pemilik: 'Bambang Sutrisno', alamat: 'Jl. Merdeka 12', pkp: false, aktif: true },
  })
  await jembatan.invoke('simpan_pola_nomor', {
    tahun: TAHUN,
    data: [
      { jenisDokumen: 'kuitansi', pola: 'KW-{urut}/{tahun}', nomorTerakhir: 0 },
      { jenisDokumen: 'bkp', pola: 'BKP-{urut}/{tahun}', nomorTerakhir: 0 },
    ],
  })
})

afterAll(async () => {
  await jembatan?.berhenti()
  await peramban?.close()
})

/** Every document the page sends to the printer, read from the hidden frame at the print call. */
async function pantauCetak(halaman: Page) {
  await halaman.addInitScript(() => {
    const w = window as unknown as { __cetak: string[] }
    w.__cetak = []
    new MutationObserver((catatan) => {
      for (const c of catatan)
        c.addedNodes.forEach((n) => {
          if (!(n instanceof HTMLIFrameElement) || !(n.getAttribute('sandbox') ?? '').includes('allow-modals')) return
          const jendela = n.contentWindow
          if (jendela) jendela.print = () => void w.__cetak.push(n.contentDocument?.documentElement.outerHTML ?? '')
        })
    }).observe(document, { childList: true, subtree: true })
  })
}
const dicetak = (halaman: Page) => halaman.evaluate(() => (window as unknown as { __cetak: string[] }).__cetak)

async function isiTransaksi(halaman: Page, isi: { jenis: string; tanggal: string; kas?: 'Tunai' | 'Bank'; nominal: string; noBukti?: string; uraian: string; pajak?: string; kegiatan?: [string, string]; rekening?: [string, string] }) {
  await halaman.getByRole('button', { name: '+ Tambah Transaksi' }).click()
  const d = halaman.getByRole('dialog')
  await d.getByRole('heading', { name: 'Tambah Transaksi' }).waitFor()
  await d.getByLabel('Jenis transaksi').selectOption({ label: isi.jenis })
  await d.getByLabel('Tanggal').fill(isi.tanggal)
  if (isi.kas) await d.getByRole('radio', { name: isi.kas }).check()
  await d.getByLabel('Nominal').fill(isi.nominal)
  if (isi.noBukti) await d.getByLabel('No. bukti').fill(isi.noBukti)
  if (isi.pajak) await d.getByLabel('Jenis pajak').selectOption(isi.pajak)
  await d.getByLabel('Uraian').fill(isi.uraian)
  if (isi.kegiatan) {
    await d.getByLabel('Kode kegiatan').fill(isi.kegiatan[0])
    await d.getByLabel('Nama kegiatan (kode baru)').fill(isi.kegiatan[1])
  }
  if (isi.rekening) {
    // Whether the code is new is known once the search for it is answered and shown.
    const cari = `"cari":${JSON.stringify(isi.rekening[0])}`
    const dicari = halaman.waitForEvent('requestfinished', (r) => (r.postData() ?? '').includes('"perintah":"cari_kode"') && (r.postData() ?? '').includes(cari))
    await d.getByLabel('Kode rekening').fill(isi.rekening[0])
    await dicari
    await setelahDuaBingkai(halaman)
    const nama = d.getByLabel('Nama rekening (kode baru)')
    if (await nama.count()) await nama.fill(isi.rekening[1])
  }
  await d.getByRole('button', { name: 'Simpan' }).click()
  await halaman.getByText('Transaksi disimpan').first().waitFor()
  await d.waitFor({ state: 'detached' })
}

const rp = (n: number) => n.toLocaleString('id-ID')

describe('Transaksi', () => {
  it('keeps a month by hand with the back end’s running balances', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/transaksi?bulan=2`)
    await halaman.getByText(`Belum ada transaksi di Februari ${TAHUN}.`).waitFor()

    await isiTransaksi(halaman, { jenis: 'Penerimaan dana (transfer)', tanggal: `03-02-${TAHUN}`, nominal: '30000000', noBukti: 'BBU01', uraian: 'Terima dana BOSP tahap 1' })
    await isiTransaksi(halaman, { jenis: 'Tarik tunai (bank → kas)', tanggal: `4/2/${TAHUN}`, nominal: '5000000', noBukti: 'BBU02', uraian: 'Penarikan tunai' })
    await isiTransaksi(halaman, {
      jenis: 'Belanja', tanggal: `${TAHUN}-02-05`, kas: 'Tunai', nominal: '1.100.000', noBukti: 'BPU001', uraian: 'Belanja kertas HVS\nF4 70 gram',
      kegiatan: ['05.02.01.', 'Pengadaan ATK'], rekening: ['5.1.02.01.01.0024', 'Belanja Alat Tulis Kantor'],
    })
    await isiTransaksi(halaman, { jenis: 'Pungut pajak', tanggal: `${TAHUN}-02-05`, kas: 'Tunai', nominal: '22000', noBukti: 'BPU001', uraian: 'Pungut PPh 22 1,5%', pajak: 'PPh 22' })
    await isiTransaksi(halaman, { jenis: 'Setor pajak', tanggal: `${TAHUN}-02-06`, kas: 'Tunai', nominal: '22000', noBukti: 'BPU001', uraian: 'Setor PPh 22', pajak: 'PPh 22' })
    await isiTransaksi(halaman, { jenis: 'Belanja', tanggal: `${TAHUN}-02-07`, kas: 'Tunai', nominal: '75000', noBukti: 'BPU002', uraian: 'Salah input dobel' })

    // The doubled row is cancelled: it stays, marked, and counts zero.
    const dobel = halaman.getByRole('row', { name: /Salah input dobel/ })
    await dobel.getByRole('button', { name: 'Batalkan transaksi' }).click()
    const d = halaman.getByRole('dialog')
    await d.getByRole('button', { name: 'Ya, Batalkan' }).click()
    await d.getByText('Alasan wajib diisi').waitFor()
    await d.getByLabel('Alasan pembatalan').fill('Dobel input')
    await d.getByRole('button', { name: 'Ya, Batalkan' }).click()
    await halaman.getByText('Transaksi dibatalkan. Data tetap tersimpan dan tercatat di riwayat.').waitFor()
    await halaman.getByText('Tampilkan 1 yang dibatalkan').click()
    await halaman.getByText('Dibatalkan: Dobel input').waitFor()

    const buku = await jembatan.invoke<BukuKas>('buku_bulan', { sumberDanaId: danaId, tahun: TAHUN, bulan: 2 })
    expect(buku.baris).toHaveLength(6)
    const ringkasan = halaman.getByRole('region', { name: 'Ringkasan bulan ini' })
    await ringkasan.getByText(rp(buku.saldoAkhirTunai + buku.saldoAkhirBank)).waitFor()
    expect(await ringkasan.textContent()).toContain(`Tunai ${rp(buku.saldoAkhirTunai)} · Bank ${rp(buku.saldoAkhirBank)}`)
    for (const b of buku.baris) {
      const baris = halaman.getByRole('row', { name: new RegExp(b.uraian.split('\n')[0]!) })
      expect(await baris.locator('td.saldo').innerText()).toBe(`Tunai ${rp(b.saldoTunai)}\nBank ${rp(b.saldoBank)}`)
    }
    expect(buku.saldoAkhirTunai).toBe(250_000 + 5_000_000 - 1_100_000)
    // The description kept its line break.
    expect(buku.baris[2]!.uraian).toBe('Belanja kertas HVS\nF4 70 gram')

    // A date outside the fund's year is refused before anything is sent.
    await halaman.getByRole('row', { name: /Penarikan tunai/ }).getByRole('button', { name: 'Ubah transaksi' }).click()
    await d.getByLabel('Tanggal').fill(`${TAHUN - 1}-12-30`)
    await d.getByRole('button', { name: 'Simpan' }).click()
    await d.getByText(`Harus di tahun ${TAHUN}`).waitFor()
    await d.getByRole('button', { name: 'Batal' }).click()

    expect(masalah).toEqual([])
    await halaman.close()
  })

  async function bukaSpj(halaman: Page, uraian: RegExp) {
    // A fresh load, so no toast of the previous form is still on screen.
    await halaman.goto('about:blank')
    await halaman.goto(`${jembatan.url}#/transaksi?bulan=2`)
    await halaman.getByRole('row', { name: uraian }).getByRole('link', { name: /Lengkapi|SPJ ✓/ }).click()
    await halaman.getByRole('region', { name: 'Pengadaan' }).waitFor()
  }
  const idBaris = async (uraian: string) =>
    (await jembatan.invoke<BukuKas>('buku_bulan', { sumberDanaId: danaId, tahun: TAHUN, bulan: 2 })).baris.find((b) => b.uraian.startsWith(uraian))!.id

  it('completes an SPJ from its spending row, numbers it, reopens and edits it; refused saves keep what was typed', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await bukaSpj(halaman, /Belanja kertas HVS/)
    await halaman.getByLabel('Penyedia (toko / CV)').selectOption({ label: 'CV Sinar Pustaka — Bambang Sutrisno' })
    await halaman.getByLabel('Nama barang baris 1').fill('Kertas HVS F4 70 gsm')
    await halaman.getByLabel('Volume baris 1').fill('20')
    await halaman.getByLabel('Satuan baris 1').fill('Rim')
    await halaman.getByRole('region', { name: 'Rincian Barang' }).locator('.harga input').fill('55000')
    await halaman.getByText('✓ Total sama dengan BKU').waitFor()
    const pajak = halaman.getByRole('region', { name: 'Pajak yang dipungut / dipotong' })
    await pajak.getByRole('button', { name: '+ Tambah Pajak' }).click()
    await pajak.getByLabel('Jenis pajak baris 1').selectOption('PPh 22')
    await pajak.getByLabel('Tarif pajak baris 1').fill('1,5')
    await pajak.locator('.wadah-rupiah input').fill('22000')
    await halaman.getByRole('button', { name: 'Simpan Kelengkapan SPJ' }).click()
    await halaman.getByText('Kelengkapan SPJ disimpan').waitFor()
    expect(await halaman.getByLabel('Kuitansi', { exact: true }).inputValue()).toBe(`KW-001/${TAHUN}`)
    expect(await halaman.getByLabel('Bukti Kas Pengeluaran').inputValue()).toBe(`BKP-001/${TAHUN}`)

    // Reopened, the SPJ comes back; an edit keeps the total and its numbers.
    await halaman.reload()
    await halaman.getByRole('region', { name: 'Pengadaan' }).waitFor()
    expect(await halaman.getByLabel('Volume baris 1').inputValue()).toBe('20')
    await halaman.getByLabel('Volume baris 1').fill('10')
    await halaman.getByRole('region', { name: 'Rincian Barang' }).locator('.harga input').fill('110000')
    await halaman.getByRole('button', { name: 'Simpan Kelengkapan SPJ' }).click()
    await halaman.getByText('Kelengkapan SPJ disimpan').waitFor()
    const id = await idBaris('Belanja kertas HVS')
    const spj = await jembatan.invoke<{ items: { volumeX100: number; hargaSatuan: number }[]; pajak: { jenis: string; tarifX100: number }[]; noKuitansi: string }>('ambil_spj', { transaksiId: id })
    expect(spj.items).toMatchObject([{ volumeX100: 1000, hargaSatuan: 110_000 }])
    expect(spj.pajak).toMatchObject([{ jenis: 'PPh 22', tarifX100: 150 }])
    expect(spj.noKuitansi).toBe(`KW-001/${TAHUN}`)

    // The back end refuses a service without a duration: the form stays as typed.
    await halaman.getByRole('radio', { name: 'Jasa' }).check()
    await halaman.getByLabel('Jangka waktu (hari)').fill('0')
    await halaman.getByLabel('Lokasi pekerjaan').fill('Ruang TU')
    await halaman.getByRole('button', { name: 'Simpan Kelengkapan SPJ' }).click()
    await halaman.getByRole('alert').getByText('Jangka waktu pekerjaan harus lebih dari 0 hari.').waitFor()
    expect(await halaman.getByLabel('Lokasi pekerjaan').inputValue()).toBe('Ruang TU')
    await simpanTangkapan(halaman, 'spj-simpan-ditolak.png')

    // On the cash book the row now reads "SPJ ✓"; its kind can no longer change.
    await halaman.goto(`${jembatan.url}#/transaksi?bulan=2`)
    const baris = halaman.getByRole('row', { name: /Belanja kertas HVS/ })
    await baris.getByRole('link', { name: 'SPJ ✓' }).waitFor()
    await baris.getByRole('button', { name: 'Ubah transaksi' }).click()
    const d = halaman.getByRole('dialog')
    await d.getByLabel('Jenis transaksi').selectOption({ label: 'Pengembalian dana' })
    await d.getByLabel('Uraian').fill('Belanja kertas HVS\nF4 70 gram (koreksi)')
    await d.getByRole('button', { name: 'Simpan' }).click()
    await d.getByRole('alert').getByText('Jenis transaksi tidak bisa diubah karena SPJ-nya sudah diisi.').waitFor()
    expect(await d.getByLabel('Uraian').inputValue()).toBe('Belanja kertas HVS\nF4 70 gram (koreksi)')
    await simpanTangkapan(halaman, 'transaksi-simpan-ditolak.png')
    await d.getByRole('button', { name: 'Batal' }).click()
    expect(masalah).toEqual([])
    await halaman.close()
  })

  it('saves and reads back travel, bills and an activity', async () => {
    const simpan = (uraian: string, nominal: number, lain: Record<string, unknown>) =>
      jembatan.invoke('simpan_transaksi', {
        data: { sumberDanaId: danaId, tanggal: `${TAHUN}-02-10`, jenis: 'belanja', kas: 'tunai', nominal, uraian, ...lain },
      })
    await simpan('Perjalanan dinas ke dinas pendidikan', 150_000, { noBukti: 'BPU010', kodeRekening: '5.1.02.04.01.0001', namaRekening: 'Belanja Perjalanan Dinas Biasa' })
    await simpan('Bayar listrik Februari', 202_500, { noBukti: 'BPU011', kodeKegiatan: '06.07.01', namaKegiatan: 'Pembayaran listrik' })
    await simpan('Transport pendamping lomba', 200_000, { noBukti: 'BPU012', kodeKegiatan: '05.03.01', namaKegiatan: 'Lomba siswa' })
    const { halaman, masalah } = await halamanBaru(peramban)

    await bukaSpj(halaman, /Perjalanan dinas ke dinas/)
    const jalan = halaman.getByRole('region', { name: 'Perjalanan Dinas' })
    expect(await jalan.getByLabel('Maksud perjalanan dinas').inputValue()).toBe('Perjalanan dinas ke dinas pendidikan')
    await jalan.getByLabel('Tempat berangkat').fill('SD Negeri 1 Sukamaju')
    await jalan.getByLabel('Tempat tujuan').fill('Dinas Pendidikan Kab. Bandung')
    await jalan.getByLabel('Nama pegawai 1').fill('Budi Santoso')
    await jalan.locator('.wadah-rupiah input').fill('150000')
    await jalan.getByRole('button', { name: 'Salin ke Rincian' }).click()
    await halaman.getByText('✓ Total sama dengan BKU').waitFor()
    await halaman.getByRole('button', { name: 'Simpan Kelengkapan SPJ' }).click()
    await halaman.getByText('Kelengkapan SPJ disimpan').waitFor()
    expect(await jembatan.invoke('ambil_spj', { transaksiId: await idBaris('Perjalanan dinas') })).toMatchObject({
      perjalanan: { tempatTujuan: 'Dinas Pendidikan Kab. Bandung', peserta: [{ nama: 'Budi Santoso', biaya: 150_000 }] },
      items: [{ nama: 'Biaya perjalanan dinas — Budi Santoso', hargaSatuan: 150_000 }],
    })

    await bukaSpj(halaman, /Bayar listrik/)
    const tagihan = halaman.getByRole('region', { name: 'Tagihan Listrik / Internet' })
    expect(await tagihan.getByLabel('Bulan tagihan').inputValue()).toBe(`Februari ${TAHUN}`)
    await tagihan.getByLabel('ID Pelanggan (IDPEL)').fill('531100223344')
    await tagihan.getByLabel('Stand meter awal').fill('1200')
    await tagihan.getByLabel('Stand meter akhir').fill('1350')
    await tagihan.getByText('· Pemakaian 150 kWh').waitFor()
    await tagihan.getByLabel('Nominal tagihan').fill('200000')
    await tagihan.getByLabel('Biaya admin').fill('2500')
    await tagihan.getByRole('button', { name: 'Salin ke Rincian' }).click()
    await halaman.getByText('✓ Total sama dengan BKU').waitFor()
    await halaman.getByRole('button', { name: 'Simpan Kelengkapan SPJ' }).click()
    await halaman.getByText('Kelengkapan SPJ disimpan').waitFor()
    expect(await jembatan.invoke('ambil_spj', { transaksiId: await idBaris('Bayar listrik') })).toMatchObject({
      tagihan: [{ jenis: 'listrik', idPelanggan: '531100223344', periode: `${TAHUN}-02`, standAwal: 1200, standAkhir: 1350, nominalTagihan: 200_000, biayaAdmin: 2500 }],
    })
    // The next electricity bill starts from this one's end reading.
    expect(await jembatan.invoke('pelanggan_terakhir', { jenis: 'listrik' })).toMatchObject({ idPelanggan: '531100223344', standAkhir: 1350 })

    await bukaSpj(halaman, /Transport pendamping/)
    const keg = halaman.getByRole('region', { name: 'SPJ Kegiatan' })
    await keg.getByText('Belanja ini dibayarkan ke pelaksana kegiatan').click()
    expect(await keg.getByLabel('Judul kegiatan').inputValue()).toBe('Transport pendamping lomba')
    expect(await halaman.getByRole('region', { name: 'Perjalanan Dinas' }).count()).toBe(0)
    await keg.getByLabel('Nama pelaksana 1').fill('Ani Lestari, S.Pd.')
    await keg.getByLabel('Volume pelaksana 1').fill('2')
    await keg.locator('.harga input').first().fill('100000')
    await halaman.getByText('✓ Total sama dengan BKU').waitFor()
    await halaman.getByRole('button', { name: 'Simpan Kelengkapan SPJ' }).click()
    await halaman.getByText('Kelengkapan SPJ disimpan').waitFor()
    expect(await jembatan.invoke('ambil_spj', { transaksiId: await idBaris('Transport pendamping') })).toMatchObject({
      jenisPengadaan: 'jasa',
      kegiatan: { judul: 'Transport pendamping lomba', pelaksana: [{ nama: 'Ani Lestari, S.Pd.', volumeX100: 200, satuan: 'OH', tarif: 100_000 }] },
      items: [{ nama: 'Transport pendamping lomba — Ani Lestari, S.Pd.' }],
      perjalanan: null,
      tagihan: [],
    })
    await halaman.reload()
    await halaman.getByRole('region', { name: 'SPJ Kegiatan' }).getByLabel('Nama pelaksana 1').waitFor()
    await halaman.getByRole('region', { name: 'SPJ Kegiatan' }).getByRole('heading', { name: 'Pelaksana kegiatan' }).scrollIntoViewIfNeeded()
    await simpanTangkapan(halaman, 'spj-kegiatan.png')
    expect(masalah).toEqual([])
    await halaman.close()
  })

  it('prints the month’s SPJ bundle and a combined receipt, each logged', async () => {
    for (const n of [1, 2]) {
      await jembatan.invoke('simpan_transaksi', {
        data: { sumberDanaId: danaId, tanggal: `${TAHUN}-02-1${n + 4}`, jenis: 'belanja', kas: 'tunai', nominal: 50_000 * n, noBukti: 'BPU090', uraian: `Konsumsi rapat bagian ${n}`, kodeKegiatan: '05.03.01' },
      })
    }
    const { halaman, masalah } = await halamanBaru(peramban)
    await pantauCetak(halaman)
    await halaman.goto(`${jembatan.url}#/transaksi?bulan=2`)
    await halaman.getByRole('button', { name: 'Cetak Semua SPJ' }).click()
    const panel = halaman.getByRole('region', { name: `Semua SPJ Februari ${TAHUN}` })
    await panel.getByText('4 transaksi · 18 jenis dokumen').waitFor()
    await frameTerisi(halaman, '.panel-bundel iframe')
    await simpanTangkapan(halaman, 'transaksi-semua-spj.png')
    await panel.getByRole('button', { name: 'Cetak' }).click()
    await halaman.waitForFunction(() => (window as unknown as { __cetak: string[] }).__cetak.length === 1)
    const [html] = await dicetak(halaman)
    const urutan = ['Kertas HVS F4 70 gsm', 'Budi Santoso', '531100223344', 'Ani Lestari, S.Pd.'].map((t) => html!.indexOf(t))
    expect(urutan.every((x) => x >= 0)).toBe(true)
    expect([...urutan].sort((a, b) => a - b)).toEqual(urutan)
    await expect.poll(async () => (await jembatan.invoke<unknown[]>('riwayat_cetak_terbaru', { batas: 50 })).length).toBe(18)
    const riwayat = await jembatan.invoke<{ templateId: string; periode: string }[]>('riwayat_cetak_terbaru', { batas: 50 })
    expect(riwayat.filter((r) => r.periode === 'SPJ BPU012').map((r) => r.templateId).sort()).toEqual(['spj.daftar-honor', 'spj.kuitansi-honor'])
    await panel.getByRole('button', { name: 'Tutup' }).click()

    // Two payments under one receipt number become one receipt.
    await halaman.getByLabel('Pilih BPU090').first().check()
    await halaman.getByText('Pilih minimal 2 bukti untuk digabung menjadi satu kuitansi.').waitFor()
    await halaman.getByLabel('Pilih BPU090').nth(1).check()
    await halaman.getByRole('button', { name: 'Kuitansi Gabungan' }).click()
    const d = halaman.getByRole('dialog')
    await d.getByText('2 bukti: BPU090, BPU090 — total 150.000').waitFor()
    expect(await d.getByLabel('Tanggal bayar').inputValue()).toBe(`16-02-${TAHUN}`)
    await d.getByLabel('Nama penerima uang').fill('Warung Bu Siti')
    await d.getByRole('button', { name: 'Buat Kuitansi' }).click()
    const kuitansi = halaman.getByRole('region', { name: 'Kuitansi BPU090' })
    await kuitansi.getByRole('button', { name: 'Cetak' }).click()
    await halaman.waitForFunction(() => (window as unknown as { __cetak: string[] }).__cetak.length === 2)
    expect((await dicetak(halaman))[1]).toContain('Warung Bu Siti')
    await expect.poll(async () => (await jembatan.invoke<unknown[]>('riwayat_cetak_terbaru', { batas: 50 })).length).toBe(20)
    // The print observer is injected into every frame; the sandboxed document frames refuse it, as they refuse any script.
    expect(masalah.filter((m) => !m.includes('Blocked script execution'))).toEqual([])
    await halaman.close()
  })

  it('shows a busy month of 40 rows', async () => {
    const jenis = ['belanja', 'belanja', 'pungut_pajak', 'setor_pajak', 'belanja']
    await jembatan.invoke('simpan_transaksi', {
      data: { sumberDanaId: danaId, tanggal: `${TAHUN}-03-01`, jenis: 'penerimaan_dana', kas: 'bank', nominal: 40_000_000, uraian: 'Terima dana BOSP', noBukti: 'BBU10' },
    })
    await jembatan.invoke('simpan_transaksi', {
      data: { sumberDanaId: danaId, tanggal: `${TAHUN}-03-01`, jenis: 'tarik_tunai', nominal: 10_000_000, uraian: 'Penarikan tunai', noBukti: 'BBU11' },
    })
    for (let i = 0; i < 38; i++) {
      const j = jenis[i % jenis.length]!
      await jembatan.invoke('simpan_transaksi', {
        data: {
          sumberDanaId: danaId, tanggal: `${TAHUN}-03-${String(2 + Math.floor(i / 2)).padStart(2, '0')}`, jenis: j, kas: i % 3 === 0 ? 'bank' : 'tunai',
          nominal: 25_000 * (i + 3), noBukti: `BPU${String(100 + i)}`, uraian: j === 'belanja' ? `Belanja bahan kegiatan ${i + 1}` : `PPh 23 jasa ${i + 1}`,
          ...(j === 'belanja' ? { kodeKegiatan: '05.02.01', kodeRekening: '5.1.02.01.01.0024' } : { jenisPajak: 'PPh 23' }),
        },
      })
    }
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/transaksi?bulan=3`)
    await halaman.getByText('BPU137').waitFor()
    expect(await halaman.locator('table.tabel-buku tbody tr').count()).toBe(40)
    await simpanTangkapan(halaman, 'transaksi-40-baris.png')
    await halaman.getByRole('row', { name: /Belanja bahan kegiatan 1\b/ }).getByRole('link', { name: 'Lengkapi' }).click()
    await halaman.getByRole('region', { name: 'Pengadaan' }).waitFor()
    await simpanTangkapan(halaman, 'spj-lengkapi.png')
    await halaman.getByRole('region', { name: 'Rincian Barang' }).scrollIntoViewIfNeeded()
    await simpanTangkapan(halaman, 'spj-rincian.png')
    expect(masalah).toEqual([])
    await halaman.close()
  })
})
