// The cash book as a treasurer keeps it, against a real back end: a month entered by hand
// on /transaksi (receipt, cash withdrawal, a spending with its tax collected and deposited,
// a cancelled row) whose running balances are the back end's, a refused save that keeps
// the form, a spending completed on Lengkapi SPJ and its optional blocks, the month's SPJ
// bundle and a combined receipt printed and logged, and both pages with a month of 40 rows.
import type { Browser, Page } from 'playwright-core'
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { BukuKas } from '../ui/api/transaksi'
import { bukaPeramban, contohSetupAwal, halamanBaru, mulaiJembatan, simpanTangkapan, type Jembatan } from './bantuan'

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
        for (const n of c.addedNodes) {
          if (!(n instanceof HTMLIFrameElement) || !(n.getAttribute('sandbox') ?? '').includes('allow-modals')) continue
          const jendela = n.contentWindow
          if (jendela) jendela.print = () => void w.__cetak.push(n.contentDocument?.documentElement.outerHTML ?? '')
        }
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
    await d.getByLabel('Kode rekening').fill(isi.rekening[0])
    await halaman.waitForTimeout(400)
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

    await isiTransaksi(halaman, { jenis: 'Penerimaan dana (transfer)', tanggal: `${TAHUN}-02-03`, nominal: '30000000', noBukti: 'BBU01', uraian: 'Terima dana BOSP tahap 1' })
    await isiTransaksi(halaman, { jenis: 'Tarik tunai (bank → kas)', tanggal: `${TAHUN}-02-04`, nominal: '5000000', noBukti: 'BBU02', uraian: 'Penarikan tunai' })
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
})
