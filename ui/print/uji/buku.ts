// Cash books for the print tests, with their running balances worked out the way the back
// end does: cancelled rows change nothing, transfers move money between cash and bank.
import type { BarisArkas, BarisBuku, BukuKas } from '../../api/transaksi'

export type IsianBaris = Partial<BarisBuku> & Pick<BarisBuku, 'tanggal' | 'jenis' | 'nominal'>

let nomor = 0

/** A book row with every field of the wire record; the rest of the fields as given. */
export function barisBuku(isi: IsianBaris): BarisBuku {
  nomor++
  return {
    id: nomor,
    kas: isi.jenis === 'tarik_tunai' || isi.jenis === 'setor_tunai' ? null : 'bank',
    noBukti: `BKU-${String(nomor).padStart(3, '0')}`,
    uraian: `Transaksi ${nomor}`,
    kodeKegiatan: null,
    namaKegiatan: null,
    kodeRekening: null,
    namaRekening: null,
    jenisPajak: null,
    asal: isi.barisArkas && isi.barisArkas.length > 0 ? 'arkas' : 'manual',
    dibatalkanPada: null,
    alasanBatal: null,
    adaSpj: false,
    indukId: null,
    barisArkas: [],
    ubahTunai: 0,
    ubahBank: 0,
    saldoTunai: 0,
    saldoBank: 0,
    ...isi,
  }
}

export function arkas(urutan: number, uraian: string, nominal: number, kodeKegiatan: string | null, kodeRekening: string | null): BarisArkas {
  return { urutan, uraian, nominal, kodeKegiatan, kodeRekening }
}

function perubahan(b: BarisBuku): [number, number] {
  if (b.dibatalkanPada) return [0, 0]
  const sisi = (d: number): [number, number] => (b.kas === 'tunai' ? [d, 0] : [0, d])
  switch (b.jenis) {
    case 'tarik_tunai':
      return [b.nominal, -b.nominal]
    case 'setor_tunai':
      return [-b.nominal, b.nominal]
    case 'penerimaan_dana':
    case 'pungut_pajak':
    case 'bunga':
      return sisi(b.nominal)
    default:
      return sisi(-b.nominal)
  }
}

/** The book of these rows (sorted by date, then id) from the given opening balances. */
export function susunBuku(saldoAwalTunai: number, saldoAwalBank: number, baris: readonly BarisBuku[]): BukuKas {
  let tunai = saldoAwalTunai
  let bank = saldoAwalBank
  const urut = [...baris].sort((a, b) => (a.tanggal < b.tanggal ? -1 : a.tanggal > b.tanggal ? 1 : a.id - b.id))
  const hasil = urut.map((b) => {
    const [ubahTunai, ubahBank] = perubahan(b)
    tunai += ubahTunai
    bank += ubahBank
    return { ...b, ubahTunai, ubahBank, saldoTunai: tunai, saldoBank: bank }
  })
  return { saldoAwalTunai, saldoAwalBank, baris: hasil, saldoAkhirTunai: tunai, saldoAkhirBank: bank }
}

/** The part of a book between two dates, its opening balances carried from the rows before. */
export function potongBuku(buku: BukuKas, mulai: string, selesai: string): BukuKas {
  const sebelum = buku.baris.filter((b) => b.tanggal < mulai)
  const dalam = buku.baris.filter((b) => b.tanggal >= mulai && b.tanggal <= selesai)
  const awalTunai = buku.saldoAwalTunai + sebelum.reduce((s, b) => s + b.ubahTunai, 0)
  const awalBank = buku.saldoAwalBank + sebelum.reduce((s, b) => s + b.ubahBank, 0)
  const akhir = dalam[dalam.length - 1]
  return {
    saldoAwalTunai: awalTunai,
    saldoAwalBank: awalBank,
    baris: dalam,
    saldoAkhirTunai: akhir ? akhir.saldoTunai : awalTunai,
    saldoAkhirBank: akhir ? akhir.saldoBank : awalBank,
  }
}

const atk = { kodeKegiatan: '02.02.01', kodeRekening: '5.1.02.01.01.0024', namaRekening: 'Belanja Alat Tulis Kantor' }

/**
 * A year of one fund with every kind of row: a grant received, cash drawn and deposited,
 * spending by hand and imported with several ARKAS lines, taxes collected and paid, interest,
 * a refund and a cancelled row.
 */
export function bukuTahunContoh(): BukuKas {
  return susunBuku(250_000, 1_000_000, [
    barisBuku({ tanggal: '2026-01-15', jenis: 'penerimaan_dana', nominal: 60_000_000, uraian: 'Penerimaan Dana BOSP Tahap I' }),
    barisBuku({ tanggal: '2026-02-03', jenis: 'pungut_pajak', nominal: 110_000, kas: 'tunai', jenisPajak: 'PPN', uraian: 'Pungut PPN ATK' }),
    barisBuku({ tanggal: '2026-02-20', jenis: 'setor_pajak', nominal: 110_000, kas: 'tunai', jenisPajak: 'PPN', uraian: 'Setor PPN ATK' }),
    barisBuku({ tanggal: '2026-03-02', jenis: 'tarik_tunai', nominal: 5_000_000, uraian: 'Penarikan tunai' }),
    barisBuku({ tanggal: '2026-03-05', jenis: 'belanja', nominal: 1_250_000, kas: 'tunai', uraian: 'Belanja alat tulis kantor', ...atk }),
    barisBuku({
      tanggal: '2026-03-09',
      jenis: 'belanja',
      nominal: 3_500_000,
      kas: 'bank',
      uraian: 'Belanja sesuai ARKAS',
      kodeKegiatan: '03.03.01',
      kodeRekening: '5.1.02.01.01.0026',
      barisArkas: [
        arkas(1, 'Kertas HVS 70 gram', 1_500_000, '03.03.01', '5.1.02.01.01.0025'),
        arkas(2, 'Tinta printer', 1_200_000, null, null),
        arkas(3, 'Honor operator\nbulan Maret', 800_000, '07.12.01', '5.1.02.02.01.0013'),
      ],
    }),
    barisBuku({ tanggal: '2026-03-10', jenis: 'pungut_pajak', nominal: 150_000, kas: 'tunai', jenisPajak: 'PPh 21', uraian: 'Pungut PPh 21 honor' }),
    barisBuku({ tanggal: '2026-03-12', jenis: 'pungut_pajak', nominal: 40_000, kas: 'tunai', jenisPajak: 'Pajak Daerah', uraian: 'Pungut pajak restoran' }),
    barisBuku({ tanggal: '2026-03-14', jenis: 'belanja', nominal: 900_000, kas: 'tunai', uraian: 'Dibatalkan', ...atk, dibatalkanPada: '2026-03-15T01:00:00Z', alasanBatal: 'Salah input' }),
    barisBuku({ tanggal: '2026-03-16', jenis: 'belanja', nominal: 7_500_000, kas: 'bank', uraian: 'Belanja modal laptop', kodeKegiatan: '05.02.03', kodeRekening: '5.2.02.10.01.0002', namaRekening: 'Belanja Modal Laptop' }),
    barisBuku({ tanggal: '2026-03-18', jenis: 'belanja', nominal: 600_000, kas: 'tunai', uraian: 'Honor pembina ekstrakurikuler', kodeKegiatan: '07.12.01', kodeRekening: '5.1.01.01.01.0001', namaRekening: 'Honorarium' }),
    barisBuku({ tanggal: '2026-03-20', jenis: 'setor_pajak', nominal: 150_000, kas: 'tunai', jenisPajak: 'PPh 21', uraian: 'Setor PPh 21', noBukti: null }),
    barisBuku({ tanggal: '2026-03-25', jenis: 'setor_tunai', nominal: 1_000_000, uraian: 'Setor sisa tunai ke bank' }),
    barisBuku({ tanggal: '2026-03-28', jenis: 'pengembalian', nominal: 200_000, kas: 'bank', uraian: 'Pengembalian sisa dana' }),
    barisBuku({ tanggal: '2026-03-31', jenis: 'bunga', nominal: 12_345, kas: 'bank', uraian: 'Jasa giro Maret', noBukti: null }),
  ])
}
