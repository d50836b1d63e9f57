// The BKU import page's steps against a fake wire: what each command receives, how the
// reader's notes and the preview combine, and what choosing, saving and cancelling leave.
import { flushPromises } from '@vue/test-utils'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import type { ImporBatch, PratinjauImpor } from '../../api/transaksi'
import { GalatImpor } from '../../impor/baca'
import type { CatatanBaca, HasilBacaBku } from '../../impor/bku'
import { januariEmas } from '../../impor/uji/bulanContoh'

const wire = vi.hoisted(() => ({ invoke: vi.fn(), diDalamShell: () => true }))
vi.mock('../../api/jembatan', () => wire)

const { pesanGalatBaca } = await import('../../impor/baca')
const {
  alatBawaan,
  batchBisaDibatalkan,
  bulanBerikut,
  buatHalamanImpor,
  ringkasJenis,
  susunDataImpor,
  teksKas,
  teksPajak,
  PESAN_BATAL_SUKSES,
  PESAN_BUKAN_PDF,
} = await import('./impor')
type Alat = Parameters<typeof buatHalamanImpor>[0]

const BOS = { id: 1, tahun: 2026, nama: 'BOSP Reguler', jenis: 'bos', skema: 'reguler', pagu: null, saldoAwalTunai: 0, saldoAwalBank: 0, aktif: true }
const KINERJA = { ...BOS, id: 2, nama: 'BOSP Kinerja' }
const LAMA = { ...BOS, id: 3, nama: 'Dana Komite', aktif: false }

function batch(id: number, bulan: number, lain: Partial<ImporBatch> = {}): ImporBatch {
  return {
    id, tahun: 2026, bulan, namaFile: `bku-${bulan}.pdf`, jumlahBaris: 10, jumlahTransaksi: 8, saldoAkhirBank: 1000, saldoAkhirTunai: 500,
    dibuatPada: '2026-02-03T04:05:06Z', dibatalkanPada: null, alasanBatal: null, ...lain,
  }
}

const hasilBersih: HasilBacaBku = { ...januariEmas, catatan: [] }
const tanpaMasalah: PratinjauImpor = { galat: [], peringatan: [], saldoAwalDb: { bank: 0, tunai: 0 }, bolehIsiSaldoAwalTahun: true }
const SIDIK = 'ab'.repeat(32)

let riwayat: Record<number, ImporBatch[]>
let pratinjau: (data: Record<string, unknown>) => PratinjauImpor
let baca: (bytes: Uint8Array) => Promise<HasilBacaBku>
let sukses: string[]
let gagal: string[]

function alat(): Alat {
  return {
    ...alatBawaan,
    muatPembaca: async () => ({ bacaBkuArkas: (b) => baca(b), sidikFile: async () => SIDIK, pesanGalatBaca }),
    sukses: (t) => sukses.push(t),
    gagal: (t) => gagal.push(t),
  }
}

function file(name: string) {
  return { name, arrayBuffer: async () => new Uint8Array([1, 2, 3]).buffer }
}

function panggilan(perintah: string) {
  return wire.invoke.mock.calls.filter((c) => c[0] === perintah).map((c) => c[1] as Record<string, unknown>)
}

beforeEach(() => {
  sukses = []
  gagal = []
  riwayat = { 1: [], 2: [] }
  pratinjau = () => tanpaMasalah
  baca = async () => hasilBersih
  wire.invoke.mockReset()
  wire.invoke.mockImplementation(async (perintah: string, a: Record<string, unknown>) => {
    switch (perintah) {
      case 'daftar_sumber_dana':
        return a['tahun'] === 2026 ? [BOS, KINERJA, LAMA] : []
      case 'daftar_impor':
        return riwayat[a['sumberDanaId'] as number] ?? []
      case 'pratinjau_impor':
        return pratinjau(a['data'] as Record<string, unknown>)
      case 'simpan_impor':
        return 7
      case 'batalkan_impor':
        return null
    }
    throw `unexpected ${perintah}`
  })
})

async function halamanSiap() {
  const h = buatHalamanImpor(alat(), 2026)
  await h.muat()
  return h
}

describe('derived values', () => {
  it('next month and the cancellable batch follow the active batches only', () => {
    expect(bulanBerikut([])).toBe(1)
    const r = [batch(1, 1), batch(2, 2), batch(3, 3, { dibatalkanPada: '2026-04-01T00:00:00Z', alasanBatal: 'salah' })]
    expect(bulanBerikut(r)).toBe(3)
    expect(batchBisaDibatalkan(r)?.id).toBe(2)
    expect(batchBisaDibatalkan([batch(9, 3, { dibatalkanPada: 'x' })])).toBeNull()
    expect(bulanBerikut(Array.from({ length: 12 }, (_, i) => batch(i + 1, i + 1)))).toBe(13)
  })

  it('writes the tax text with the rate and the parent receipt, and the kinds in first-seen order', () => {
    const induk = { ...januariEmas.transaksi[2]!, kunci: 'BPU12', noBukti: 'BPU12' }
    const pajak = { ...januariEmas.transaksi[3]!, jenisPajak: 'PPh 22' as const, tarifX100: 150, indukKunci: 'BPU12' }
    expect(teksPajak(pajak, [induk, pajak])).toBe('PPh 22 1,5% atas BPU12')
    expect(teksPajak({ ...pajak, tarifX100: null }, [{ ...induk, noBukti: null }, pajak])).toBe('PPh 22')
    expect(teksPajak(induk, [induk])).toBeNull()
    expect(ringkasJenis(januariEmas.transaksi)).toBe(
      '1 penerimaan dana (transfer), 1 tarik tunai (bank → kas), 3 belanja, 2 pungut pajak, 2 setor pajak, 1 bunga / jasa giro',
    )
    expect([teksKas('tunai'), teksKas('bank'), teksKas(null)]).toEqual(['Tunai', 'Bank', 'Bank → Tunai'])
  })

  it('sends the balances printed in the file, the closing block included, not a sum of the rows', () => {
    const dicetak = { ...hasilBersih, saldoAkhir: { bank: 1, tunai: 2 } }
    const data = susunDataImpor({ hasil: dicetak, file: { nama: 'a.pdf', sidik: SIDIK }, danaTerpilih: 2, isiSaldoAwal: true })
    expect(data).toEqual({
      sumberDanaId: 2, namaFile: 'a.pdf', sha256: SIDIK, kepala: januariEmas.kepala, jumlahBaris: 14,
      saldoAwal: januariEmas.saldoAwal, saldoAkhir: { bank: 1, tunai: 2 }, transaksi: januariEmas.transaksi, isiSaldoAwalTahun: true,
    })
    expect((data!.transaksi[3] as { tarifX100?: number }).tarifX100).toBe(1100)
    expect(susunDataImpor({ hasil: dicetak, file: null, danaTerpilih: 2, isiSaldoAwal: false })).toBeNull()
    expect(susunDataImpor({ hasil: dicetak, file: { nama: 'a.pdf', sidik: SIDIK }, danaTerpilih: null, isiSaldoAwal: false })).toBeNull()
  })
})

describe('loading', () => {
  it('keeps the active funds, selects the first, and keeps only the active year of its history', async () => {
    riwayat[1] = [batch(1, 12, { tahun: 2025 }), batch(2, 1)]
    const h = await halamanSiap()
    expect(h.keadaan.daftarDana.map((d) => d.id)).toEqual([1, 2])
    expect(h.keadaan.danaTerpilih).toBe(1)
    expect(h.keadaan.riwayat.map((b) => b.id)).toEqual([2])

    await h.pilihDana(2)
    await h.muat(2026)
    expect(h.keadaan.danaTerpilih).toBe(2)
    await h.muat(2027)
    expect(h.keadaan.daftarDana).toEqual([])
    expect(h.keadaan.danaTerpilih).toBeNull()
    expect(h.keadaan.riwayat).toEqual([])
  })

  it('shows a failed load as the load error', async () => {
    wire.invoke.mockRejectedValueOnce('Aplikasi terkunci.')
    const h = buatHalamanImpor(alat(), 2026)
    await h.muat()
    expect(h.keadaan.galatMuat).toBe('Aplikasi terkunci.')
    expect(h.keadaan.dimuat).toBe(true)
  })
})

describe('choosing a file', () => {
  it('reads a PDF (any case of the name), fingerprints it and asks the preview', async () => {
    const h = await halamanSiap()
    await h.pilihFile(file('BKU-JANUARI.PDF'))
    expect(h.keadaan.file).toEqual({ nama: 'BKU-JANUARI.PDF', sidik: SIDIK })
    expect(h.keadaan.hasil).toBe(hasilBersih)
    expect(h.keadaan.pratinjau).toBe(tanpaMasalah)
    expect(panggilan('pratinjau_impor')).toEqual([{ data: expect.objectContaining({ sumberDanaId: 1, namaFile: 'BKU-JANUARI.PDF', isiSaldoAwalTahun: false }) }])
  })

  it.each([
    ['a spreadsheet', 'bku.xlsx', null, PESAN_BUKAN_PDF],
    ['a reader refusal', 'a.pdf', new GalatImpor('Saldo baris tidak cocok', 2), 'Saldo baris tidak cocok (halaman 2)'],
    ['an invalid PDF', 'a.pdf', Object.assign(new Error('Invalid PDF structure.'), { name: 'InvalidPDFException' }), 'File ini bukan PDF yang sah atau rusak. Unduh ulang BKU dari ARKAS.'],
    ['a locked PDF', 'a.pdf', Object.assign(new Error('No password given'), { name: 'PasswordException' }), 'PDF ini dikunci kata sandi. Unduh ulang BKU dari ARKAS tanpa kata sandi.'],
    ['an oversized file', 'a.pdf', new Error('Ukuran file lebih dari 20 MB. Pastikan ini file BKU dari ARKAS.'), 'Ukuran file lebih dari 20 MB. Pastikan ini file BKU dari ARKAS.'],
  ])('drops the earlier result on %s and shows why', async (_, nama, galat, pesan) => {
    const h = await halamanSiap()
    await h.pilihFile(file('baik.pdf'))
    baca = async () => {
      throw galat
    }
    await h.pilihFile(file(nama))
    expect(h.keadaan.galat).toBe(pesan)
    expect([h.keadaan.hasil, h.keadaan.file, h.keadaan.pratinjau]).toEqual([null, null, null])
    expect(h.keadaan.membaca).toBe(false)
    expect(panggilan('pratinjau_impor')).toHaveLength(1)
  })

  it('shows reading while the file is read and reads the same file again when chosen twice', async () => {
    let selesai!: () => void
    baca = () => new Promise((r) => (selesai = () => r(hasilBersih)))
    const h = await halamanSiap()
    const jalan = h.pilihFile(file('a.pdf'))
    await flushPromises()
    expect(h.keadaan.membaca).toBe(true)
    selesai()
    await jalan
    expect(h.keadaan.membaca).toBe(false)
    baca = async () => hasilBersih
    await h.pilihFile(file('a.pdf'))
    expect(panggilan('pratinjau_impor')).toHaveLength(2)
  })

  it('keeps the last preview and shows the failure when the preview call fails', async () => {
    const h = await halamanSiap()
    await h.pilihFile(file('a.pdf'))
    pratinjau = () => {
      throw 'Aplikasi terkunci.'
    }
    await h.ubahIsiSaldoAwal(true)
    expect(h.keadaan.pratinjau).toBe(tanpaMasalah)
    expect(h.keadaan.galat).toBe('Aplikasi terkunci.')
  })
})

describe('the checks and the opening balance', () => {
  const galatBaca: CatatanBaca = { tingkat: 'galat', pesan: 'Saldo akhir hasil hitung berbeda dengan penutupan BKU.', halaman: null }
  const awasBaca: CatatanBaca = { tingkat: 'peringatan', pesan: 'Setoran pajak tanpa pungutan bulan ini.', halaman: 2 }

  it('puts the reader notes before the preview lines, and a reader error alone blocks the save', async () => {
    const { barisGalat, barisPeringatan, bolehSimpan } = await import('./impor')
    const hasil = { ...hasilBersih, catatan: [awasBaca, galatBaca] }
    const p = { ...tanpaMasalah, galat: ['Profil sekolah belum diisi.'], peringatan: ['Sumber dana di file berbeda.'] }
    expect(barisGalat(hasil, p)).toEqual([galatBaca.pesan, 'Profil sekolah belum diisi.'])
    expect(barisPeringatan(hasil, p)).toEqual([awasBaca.pesan, 'Sumber dana di file berbeda.'])
    expect(bolehSimpan({ hasil, pratinjau: tanpaMasalah })).toBe(false)
    expect(bolehSimpan({ hasil: { ...hasil, catatan: [awasBaca] }, pratinjau: tanpaMasalah })).toBe(true)
    expect(bolehSimpan({ hasil: hasilBersih, pratinjau: null })).toBe(false)
  })

  it('asks the preview again with the checkbox, and the opening-balance error goes when filling is allowed', async () => {
    pratinjau = (d) => (d['isiSaldoAwalTahun'] ? tanpaMasalah : { ...tanpaMasalah, galat: ['Saldo awal Januari di file … bisa diisi dari file ini.'] })
    const h = await halamanSiap()
    await h.pilihFile(file('a.pdf'))
    expect(h.keadaan.pratinjau?.galat).toHaveLength(1)
    await h.ubahIsiSaldoAwal(true)
    expect(h.keadaan.pratinjau?.galat).toEqual([])
    expect(panggilan('pratinjau_impor').map((a) => (a['data'] as { isiSaldoAwalTahun: boolean }).isiSaldoAwalTahun)).toEqual([false, true])
  })

  it('reloads the history and asks the preview for the new fund when the fund changes', async () => {
    riwayat[2] = [batch(5, 1)]
    const h = await halamanSiap()
    await h.pilihFile(file('a.pdf'))
    await h.pilihDana(2)
    expect(h.keadaan.riwayat.map((b) => b.id)).toEqual([5])
    expect(panggilan('pratinjau_impor').map((a) => (a['data'] as { sumberDanaId: number }).sumberDanaId)).toEqual([1, 2])
  })
})

describe('saving', () => {
  it('saves, tells the month and count, clears the import and reloads the history', async () => {
    const h = await halamanSiap()
    await h.pilihFile(file('a.pdf'))
    riwayat[1] = [batch(7, 1)]
    await h.simpan()
    expect(panggilan('simpan_impor')).toEqual([{ data: expect.objectContaining({ sumberDanaId: 1, saldoAkhir: januariEmas.saldoAkhir }) }])
    expect(sukses).toEqual(['BKU Januari 2026 berhasil diimport (10 transaksi). Jangan lupa backup ke flashdisk.'])
    expect([h.keadaan.hasil, h.keadaan.file, h.keadaan.pratinjau]).toEqual([null, null, null])
    expect(h.keadaan.riwayat.map((b) => b.id)).toEqual([7])
    expect(bulanBerikut(h.keadaan.riwayat)).toBe(2)
  })

  it('keeps the file on a refused save, shows the failure and asks the preview again', async () => {
    const h = await halamanSiap()
    await h.pilihFile(file('a.pdf'))
    wire.invoke.mockImplementationOnce(async () => {
      throw 'BKU Januari 2026 sudah pernah diimport (file "a.pdf").\nFile yang sama persis sudah diimport sebagai BKU Januari 2026.'
    })
    await h.simpan()
    expect(gagal).toEqual(['BKU Januari 2026 sudah pernah diimport (file "a.pdf").\nFile yang sama persis sudah diimport sebagai BKU Januari 2026.'])
    expect(h.keadaan.hasil).toBe(hasilBersih)
    expect(h.keadaan.menyimpan).toBe(false)
    expect(panggilan('pratinjau_impor')).toHaveLength(2)
  })

  it('does not save while an error line is shown', async () => {
    pratinjau = () => ({ ...tanpaMasalah, galat: ['Profil sekolah belum diisi.'] })
    const h = await halamanSiap()
    await h.pilihFile(file('a.pdf'))
    await h.simpan()
    expect(panggilan('simpan_impor')).toEqual([])
  })
})

describe('cancelling', () => {
  it('needs a reason, sends it as typed, then reloads the history and the preview', async () => {
    riwayat[1] = [batch(1, 1), batch(2, 2)]
    const h = await halamanSiap()
    await h.pilihFile(file('a.pdf'))
    h.bukaBatal(h.keadaan.riwayat[1]!)
    h.keadaan.dialog.alasan = '   '
    await h.konfirmasiBatal()
    expect(h.keadaan.dialog.galat).toBe('Alasan wajib diisi')
    expect(panggilan('batalkan_impor')).toEqual([])

    h.keadaan.dialog.alasan = ' BKU direvisi '
    riwayat[1] = [batch(1, 1), batch(2, 2, { dibatalkanPada: '2026-03-01T00:00:00Z', alasanBatal: 'BKU direvisi' })]
    await h.konfirmasiBatal()
    expect(panggilan('batalkan_impor')).toEqual([{ id: 2, alasan: ' BKU direvisi ' }])
    expect(sukses).toEqual([PESAN_BATAL_SUKSES])
    expect(h.keadaan.dialog.batch).toBeNull()
    expect(bulanBerikut(h.keadaan.riwayat)).toBe(2)
    expect(panggilan('pratinjau_impor')).toHaveLength(2)
  })

  it('shows a refusal in the dialog and keeps it open', async () => {
    riwayat[1] = [batch(1, 1)]
    const h = await halamanSiap()
    h.bukaBatal(h.keadaan.riwayat[0]!)
    h.keadaan.dialog.alasan = 'salah file'
    wire.invoke.mockImplementationOnce(async () => {
      throw 'Import tidak bisa dibatalkan karena SPJ sudah dilengkapi untuk: BPU01.'
    })
    await h.konfirmasiBatal()
    expect(h.keadaan.dialog).toMatchObject({ galat: 'Import tidak bisa dibatalkan karena SPJ sudah dilengkapi untuk: BPU01.', sibuk: false })
    expect(h.keadaan.dialog.batch?.id).toBe(1)
    h.tutupBatal()
    expect(h.keadaan.dialog.batch).toBeNull()
  })
})
