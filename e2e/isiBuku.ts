// A school year seeded through the bridge's public commands for the page tests: the
// first-run record, two fund sources, the golden RKAS of the first, and a cash book with
// receipts, a transfer, spending inside and outside the plan (one of it over its group's
// budget), a honor payment, an electricity bill, taxes collected and partly deposited,
// and one cancelled row.
import emas from '../tests/data/rkas-emas.json'
import { contohSetupAwal, type Jembatan } from './bantuan'

export const TAHUN_BUKU = 2026

export interface BukuTertanam {
  readonly reguler: number
  readonly kinerja: number
  /** Ids of the spending rows by their receipt number. */
  readonly belanja: Readonly<Record<string, number>>
}

export async function tanamBuku(j: Jembatan): Promise<BukuTertanam> {
  const setup = contohSetupAwal(TAHUN_BUKU)
  await j.invoke('simpan_setup_awal', {
    data: { ...setup, sekolah: { ...setup.sekolah, npsn: emas.kepala.npsn, nama: emas.kepala.namaSekolah } },
  })
  const dana = (nama: string, skema: string, saldoAwalBank: number) =>
    j.invoke<number>('simpan_sumber_dana', {
      data: { tahun: TAHUN_BUKU, nama, jenis: 'bos', skema, pagu: null, saldoAwalTunai: 0, saldoAwalBank },
    })
  const reguler = await dana('BOSP Reguler', 'reguler', 1_250_000)
  const kinerja = await dana('BOSP Kinerja', 'kinerja', 0)
  await j.invoke('simpan_rkas', { data: { ...emas, sumberDanaId: reguler } })

  const belanja: Record<string, number> = {}
  const tr = async (isi: Record<string, unknown>) => {
    const id = await j.invoke<number>('simpan_transaksi', { data: { sumberDanaId: reguler, kas: 'bank', noBukti: null, ...isi } })
    if (isi['jenis'] === 'belanja') belanja[String(isi['noBukti'] ?? `tanpa-${id}`)] = id
    return id
  }
  await tr({ tanggal: '2026-01-10', jenis: 'penerimaan_dana', nominal: 30_000_000, uraian: 'Penerimaan Dana BOSP Reguler Tahap I' })
  await tr({ tanggal: '2026-01-12', jenis: 'tarik_tunai', kas: null, nominal: 2_000_000, uraian: 'Penarikan tunai' })
  await tr({
    tanggal: '2026-01-15', jenis: 'belanja', kas: 'tunai', nominal: 400_000, noBukti: 'BNU01', uraian: 'Belanja kertas HVS',
    kodeKegiatan: '03.03.01', kodeRekening: '5.1.02.01.01.0024',
  })
  await tr({
    tanggal: '2026-02-03', jenis: 'belanja', nominal: 3_000_000, noBukti: 'BNU02', uraian: 'Belanja buku perpustakaan',
    kodeKegiatan: '02.02.01', kodeRekening: '5.2.05.01.01.0001',
  })
  await tr({
    tanggal: '2026-02-10', jenis: 'belanja', nominal: 350_000, noBukti: 'BNU03', uraian: 'Tagihan listrik Januari',
    kodeKegiatan: '06.07.01', kodeRekening: '5.1.02.02.01.0061',
  })
  await tr({
    tanggal: '2026-02-20', jenis: 'belanja', kas: 'tunai', nominal: 1_500_000, noBukti: 'BNU04', uraian: 'Bayar honor guru (Rina)',
    kodeKegiatan: '07.12.01', kodeRekening: '5.1.02.02.01.0013',
  })
  await tr({ tanggal: '2026-02-20', jenis: 'pungut_pajak', kas: 'tunai', nominal: 75_000, uraian: 'Pungut PPh 21 honor', jenisPajak: 'PPh 21' })
  await tr({ tanggal: '2026-02-25', jenis: 'setor_pajak', kas: 'tunai', nominal: 25_000, uraian: 'Setor PPh 21', jenisPajak: 'PPh 21' })
  const batal = await tr({
    tanggal: '2026-03-02', jenis: 'belanja', nominal: 900_000, noBukti: 'BNU05', uraian: 'Belanja salah catat',
    kodeKegiatan: '03.03.01', kodeRekening: '5.1.02.01.01.0025',
  })
  await j.invoke('batalkan_transaksi', { id: batal, alasan: 'Salah catat nominal' })
  await j.invoke('simpan_transaksi', {
    data: { sumberDanaId: kinerja, tanggal: '2026-03-05', jenis: 'penerimaan_dana', kas: 'bank', nominal: 5_000_000, noBukti: null, uraian: 'Penerimaan Dana BOSP Kinerja' },
  })
  return { reguler, kinerja, belanja }
}

/** A numbering pattern for each of the given letter kinds of the book's year. */
export function simpanPola(j: Jembatan, jenis: readonly string[], pola: (jenis: string) => string): Promise<unknown> {
  return j.invoke('simpan_pola_nomor', { tahun: TAHUN_BUKU, data: jenis.map((x) => ({ jenisDokumen: x, pola: pola(x), nomorTerakhir: 0 })) })
}
