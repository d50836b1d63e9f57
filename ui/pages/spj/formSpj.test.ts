import { describe, expect, it, vi } from 'vitest'
import type { DetailTransaksi } from '../../api/transaksi'
import { dataSpj } from '../../print/uji/spj'
import {
  formDariArkas,
  formDariSpj,
  isiDariMaster,
  itemKosong,
  payload,
  pelaksanaKosong,
  periksa,
  perjalananAwal,
  pesertaKosong,
  salinTagihan,
  samakanPajak,
  semuaKosong,
  tagihanBaru,
  tagihanKosong,
} from './formSpj'

const trx = (isi: Partial<DetailTransaksi> = {}): DetailTransaksi => ({
  id: 5, sumberDanaId: 1, tahun: 2026, tanggal: '2026-04-10', jenis: 'belanja', kas: 'tunai', nominal: 300_000, noBukti: 'BPU005',
  uraian: 'Belanja ATK', kodeKegiatan: null, namaKegiatan: null, kodeRekening: null, namaRekening: null, asal: 'manual',
  dibatalkanPada: null, adaSpj: false, barisArkas: [], ...isi,
})

describe('the main form', () => {
  it('loads a saved volume of 1500 and sends it back unchanged; empty rows are dropped', () => {
    const s = semuaKosong()
    s.form = formDariSpj(dataSpj({ transaksiId: 5, items: [{ nama: 'Kertas', volumeX100: 150_000, satuan: 'Rim', hargaSatuan: 2 }] }))
    expect(s.form.items[0]!.volume).toBe('1500')
    s.form.items.push(itemKosong())
    expect(payload(5, s).items).toEqual([{ nama: 'Kertas', spesifikasi: null, volumeX100: 150_000, satuan: 'Rim', hargaSatuan: 2, merk: null, kodeBarang: null, keterangan: null }])
  })

  it('refuses unreadable volumes, missing units and an examiner with only a NIP', () => {
    const s = semuaKosong()
    s.form.items = [{ ...itemKosong(), nama: 'Kertas', volume: '2,555', hargaSatuan: 1 }]
    s.form.pemeriksa = [{ nama: '', nip: '1970', jabatan: '' }]
    s.form.pajak = [{ jenis: 'PPN', tarif: '11%', nominal: 0, ntpn: '', kodeBilling: '', tanggalSetor: '', detail: false }]
    expect(periksa(s)).toEqual({
      'item.0.volume': 'Angka, maks. 2 desimal (mis. 2,5)',
      'item.0.satuan': 'Wajib (mis. Rim)',
      'pajak.0.nominal': 'Nominal harus lebih dari 0',
      'pajak.0.tarif': 'Tarif tidak sah',
      'pemeriksa.0.nama': 'Nama wajib diisi',
    })
    // With SIPLah the taxes are neither checked nor sent, and prices include VAT.
    s.form.viaSiplah = true
    expect(Object.keys(periksa(s)).some((k) => k.startsWith('pajak'))).toBe(false)
    expect(payload(5, s)).toMatchObject({ pajak: [], hargaTermasukPpn: true })
  })

  it('fills from ARKAS lines; of two equal tax rows only the first gets the one deposit', () => {
    const t = trx({ asal: 'arkas', barisArkas: [1, 2, 3].map((u) => ({ urutan: u, uraian: `Baris ${u}`, nominal: 100_000, kodeKegiatan: null, kodeRekening: null })) })
    const pungut = (id: number) => ({ id, tanggal: '2026-04-10', jenis: 'pungut_pajak', jenisPajak: 'PPh 22', nominal: 1500, uraian: 'PPh 22 1.5 %' })
    const { form, catatan } = formDariArkas(t, [pungut(1), pungut(2), { id: 3, tanggal: '2026-04-12', jenis: 'setor_pajak', jenisPajak: 'PPh 22', nominal: 1500, uraian: 'Setor' }])
    expect(form.items.map((i) => [i.nama, i.volume, i.satuan, i.hargaSatuan])).toEqual([['Baris 1', '1', '', 100_000], ['Baris 2', '1', '', 100_000], ['Baris 3', '1', '', 100_000]])
    expect(form.pajak.map((p) => [p.tarif, p.tanggalSetor, p.detail])).toEqual([['1,5', '2026-04-12', true], ['1,5', '', false]])
    expect(catatan).toBe('Diisi dari BKU ARKAS: 3 barang dan 2 pajak. Lengkapi volume, satuan, dan harga satuan — jumlah tiap baris harus tetap sama dengan BKU.')
    const s = semuaKosong()
    s.form = form
    expect(periksa(s)['item.0.satuan']).toBe('Wajib (mis. Rim)')
  })
})

describe('optional blocks', () => {
  it('opens a new travel SPJ with the travel block from the account code', () => {
    expect(perjalananAwal(null, trx({ kodeRekening: '5.1.02.04.01.0001', uraian: 'Perjalanan ke dinas' }))).toMatchObject({
      aktif: true, maksud: 'Perjalanan ke dinas', tglBerangkat: '2026-04-10', tglKembali: '2026-04-10',
    })
    expect(perjalananAwal(null, trx()).aktif).toBe(false)
  })

  it('a second bill of a kind copies the first one’s customer and takes its end reading as start', async () => {
    const terakhir = vi.fn().mockResolvedValue({ idPelanggan: '999', tarifDaya: null, periode: '2026-03', standAkhir: 100 })
    const pertama = await tagihanBaru([], 'listrik', '2026-04', terakhir)
    expect(pertama).toMatchObject({ idPelanggan: '999', standAwal: '100', periode: '2026-04' })
    const kedua = await tagihanBaru([{ ...pertama, tarifDaya: 'R1/900 VA', standAkhir: '180' }], 'listrik', '', terakhir)
    expect(kedua).toMatchObject({ idPelanggan: '999', tarifDaya: 'R1/900 VA', standAwal: '180' })
    expect(terakhir).toHaveBeenCalledTimes(1)
    expect(await tagihanBaru([], 'internet', '', () => Promise.reject(new Error('x')))).toEqual(tagihanKosong('internet'))
  })

  it('refuses bill readings that go backwards or carry a thousands point', () => {
    const s = semuaKosong()
    s.tagihan.aktif = true
    s.tagihan.tagihan = [
      { ...tagihanKosong('listrik', '2026-04'), idPelanggan: '1', nominalTagihan: 10, standAwal: '200', standAkhir: '150' },
      { ...tagihanKosong('listrik', '2026-04'), idPelanggan: '1', nominalTagihan: 10, standAwal: '1.200' },
    ]
    expect(periksa(s)).toMatchObject({ 'tagihan.0': 'stand akhir lebih kecil dari stand awal', 'tagihan.1': 'stand awal hanya angka' })
  })

  it('copies bills with an amount to items priced bill plus fee', () => {
    const rows = salinTagihan({
      aktif: true,
      tagihan: [
        { ...tagihanKosong('listrik', '2026-04'), idPelanggan: '5311', nominalTagihan: 200_000, biayaAdmin: 2500 },
        { ...tagihanKosong('internet', '2026-04'), idPelanggan: '0227', nominalTagihan: 300_000, biayaAdmin: 3000 },
        { ...tagihanKosong('internet', ''), idPelanggan: '0228' },
      ],
    })!
    expect(rows.map((r) => [r.nama, r.hargaSatuan, r.satuan])).toEqual([
      ['Tagihan listrik April 2026 — IDPEL 5311', 202_500, 'bulan'],
      ['Tagihan internet April 2026 — No. 0227', 303_000, 'bulan'],
    ])
  })

  it('an activity sends its executors as items, no travel or bills, and checks each executor', () => {
    const s = semuaKosong()
    s.perjalanan.aktif = true
    s.tagihan.aktif = true
    s.kegiatan = { aktif: true, judul: 'Lomba', pelaksana: [{ ...pelaksanaKosong(), nama: 'Ani', nip: '1970 0101.1995-03 1 002', tarif: 100_000, pph21: 15_000 }] }
    expect(periksa(s)).toEqual({})
    const d = payload(5, s)
    expect(d).toMatchObject({ perjalanan: null, tagihan: [], hargaTermasukPpn: true, items: [{ nama: 'Lomba — Ani', volumeX100: 100, satuan: 'OH', hargaSatuan: 100_000 }] })
    s.kegiatan.pelaksana.push({ ...pelaksanaKosong(), nama: 'Budi', volume: '0', tarif: 1 })
    expect(periksa(s)['kegiatan.1']).toBe('Baris 2: volume harus angka lebih dari 0')
    s.form.pajak = [{ jenis: 'PPh 21', tarif: '5', nominal: 10_000, ntpn: 'N1', kodeBilling: '', tanggalSetor: '', detail: true }, { jenis: 'PPN', tarif: '', nominal: 1, ntpn: '', kodeBilling: '', tanggalSetor: '', detail: false }]
    samakanPajak(s.form, s.kegiatan)
    expect(s.form.pajak.map((p) => [p.jenis, p.nominal, p.ntpn])).toEqual([['PPN', 1, ''], ['PPh 21', 15_000, 'N1']])
  })
})

describe('an employee from the master', () => {
  const ani = { nama: 'Ani Suryani', nip: '198803032014022003', pangkatGol: 'III/b', jabatan: 'Guru Kelas' }
  it('fills the blank first traveller the card opened with, then adds rows', () => {
    const s = semuaKosong()
    s.perjalanan = { ...s.perjalanan, aktif: true, maksud: 'KKG', tempatBerangkat: 'A', tempatTujuan: 'B', tglBerangkat: '2026-04-10', tglKembali: '2026-04-10', peserta: [pesertaKosong()] }
    isiDariMaster(s.perjalanan.peserta, ani, pesertaKosong, (x) => x.biaya)
    expect(s.perjalanan.peserta).toEqual([{ ...ani, biaya: null }])
    isiDariMaster(s.perjalanan.peserta, { ...ani, nama: 'Budi' }, pesertaKosong, (x) => x.biaya)
    expect(s.perjalanan.peserta.map((x) => x.nama)).toEqual(['Ani Suryani', 'Budi'])
    expect(payload(5, s).perjalanan!.peserta.map((x) => x.nama)).toEqual(['Ani Suryani', 'Budi'])
  })

  it('keeps a row that has an amount though no name yet', () => {
    const baris = [{ ...pelaksanaKosong(), tarif: 50_000 }]
    isiDariMaster(baris, { nama: 'Rina' }, pelaksanaKosong, (x) => x.tarif)
    expect(baris.map((x) => [x.nama, x.tarif])).toEqual([['', 50_000], ['Rina', null]])
  })
})
