// One school year for the report tests: two fund sources, an initial and a revised plan of
// the first, twelve months of books with taxes (one not yet deposited), interest, a refund,
// a cancelled row, spending outside the plan and outside the usual account groups, and SPJ
// goods of the capital purchases. Every report is checked against sums taken straight from
// these rows.
import type { DetailRkas, ItemRkas, JudulRkas } from '../../api/rkas'
import type { TagihanSPJ } from '../../api/spj'
import type { BarisBuku, BukuKas } from '../../api/transaksi'
import type { ItemAset } from '../rekap'
import { arkas, barisBuku, susunBuku } from './buku'

export const TAHUN = 2026
const dd = (n: number) => String(n).padStart(2, '0')
const tgl = (bulan: number, hari: number) => `${TAHUN}-${dd(bulan)}-${dd(hari)}`

const ATK = { kodeKegiatan: '02.02.01', kodeRekening: '5.1.02.01.01.0024', namaKegiatan: 'Pengadaan buku teks', namaRekening: 'Belanja Alat Tulis Kantor' }
const HONOR = { kodeKegiatan: '07.12.01', kodeRekening: '5.1.01.01.01.0001', namaKegiatan: 'Pembayaran honor', namaRekening: 'Honorarium Guru' }
const LISTRIK = { kodeKegiatan: '06.07.01', kodeRekening: '5.1.02.02.01.0061', namaKegiatan: 'Langganan listrik', namaRekening: 'Belanja Tagihan Listrik' }
const LAPTOP = { kodeKegiatan: '05.09.01', kodeRekening: '5.2.02.10.01.0002', namaKegiatan: 'Pengadaan laptop', namaRekening: 'Belanja Modal Laptop' }
const BUKU = { kodeKegiatan: '02.02.02', kodeRekening: '5.2.05.01.01.0001', namaKegiatan: 'Pengadaan buku perpustakaan', namaRekening: 'Belanja Modal Buku Umum' }

/** The rows of the capital purchases, by month, with the goods of their SPJ. */
const barangModal: Record<number, { kode: typeof LAPTOP | typeof BUKU; items: ItemAset[] }> = {
  3: { kode: LAPTOP, items: [{ kodeBarang: '1.3.2.10.01.02.001', nama: 'Laptop', merk: 'Merek A', spesifikasi: '14 inci', volumeX100: 100, satuan: 'unit', hargaSatuan: 7_500_000 }] },
  6: {
    kode: BUKU,
    items: [
      { nama: 'Buku cerita anak', volumeX100: 150, satuan: 'paket', hargaSatuan: 333 },
      { nama: 'Buku cerita rakyat', volumeX100: 150, satuan: 'paket', hargaSatuan: 333 },
    ],
  },
  9: { kode: LAPTOP, items: [{ kodeBarang: '1.3.2.10.01.02.001', nama: 'Laptop', merk: 'Merek B', volumeX100: 200, satuan: 'unit', hargaSatuan: 3_750_000 }] },
  12: { kode: BUKU, items: [{ nama: 'Ensiklopedia', volumeX100: 400, satuan: 'buku', hargaSatuan: 250_000, keterangan: 'Perpustakaan' }] },
}

export interface TahunContoh {
  readonly reguler: { readonly id: number; readonly nama: string; readonly buku: BukuKas }
  readonly kinerja: { readonly id: number; readonly nama: string; readonly buku: BukuKas }
  readonly rkasAwal: DetailRkas
  readonly rkasPerubahan: DetailRkas
  readonly spj: ReadonlyMap<number, SpjContoh>
}

export interface SpjContoh {
  readonly items: ItemAset[]
  readonly tagihan?: TagihanSPJ[]
  readonly tglBayar?: string
}

function bukuReguler(spj: Map<number, SpjContoh>): BukuKas {
  const rows: BarisBuku[] = []
  for (let m = 1; m <= 12; m++) {
    if (m === 1 || m === 7)
      rows.push(barisBuku({ tanggal: tgl(m, 10), jenis: 'penerimaan_dana', nominal: 60_000_000, uraian: `Penerimaan Dana BOSP Tahap ${m === 1 ? 'I' : 'II'}`, noBukti: null }))
    rows.push(barisBuku({ tanggal: tgl(m, 12), jenis: 'tarik_tunai', nominal: 2_000_000, uraian: 'Penarikan tunai' }))
    rows.push(barisBuku({ tanggal: tgl(m, 13), jenis: 'belanja', nominal: 500_000 + m * 10_000, kas: 'bank', uraian: `Belanja ATK bulan ${m}`, ...ATK }))
    rows.push(barisBuku({ tanggal: tgl(m, 14), jenis: 'belanja', nominal: 600_000, kas: 'tunai', uraian: `Honor guru bulan ${m}`, ...HONOR }))
    rows.push(barisBuku({ tanggal: tgl(m, 14), jenis: 'pungut_pajak', nominal: 30_000, kas: 'tunai', jenisPajak: 'PPh 21', uraian: `Pungut PPh 21 honor bulan ${m}` }))
    // December's tax is deposited in January of the next year: the year closes holding it.
    if (m < 12) rows.push(barisBuku({ tanggal: tgl(m, 20), jenis: 'setor_pajak', nominal: 30_000, kas: 'tunai', jenisPajak: 'PPh 21', uraian: `Setor PPh 21 bulan ${m}` }))
    const listrik = barisBuku({ tanggal: tgl(m, 22), jenis: 'belanja', nominal: 250_000 + m * 1_000, kas: 'bank', uraian: `Tagihan listrik bulan ${m}`, adaSpj: true, ...LISTRIK })
    // April's bill lines miss 500 of the book amount: printed as they are, with a note.
    const tagihan: TagihanSPJ = { jenis: 'listrik', idPelanggan: '531000111', tarifDaya: 'R1/1300 VA', periode: `${TAHUN}-${dd(m)}`, standAwal: 1000 + m * 100, standAkhir: 1100 + m * 100, nominalTagihan: 247_500 + m * 1_000 - (m === 4 ? 500 : 0), biayaAdmin: 2_500 }
    spj.set(listrik.id, { items: [], tagihan: [tagihan], tglBayar: tgl(m, 21) })
    rows.push(listrik)
    const modal = barangModal[m]
    if (modal) {
      const nominal = m === 6 ? 999 : modal.items.reduce((s, it) => s + Math.round((it.volumeX100 * it.hargaSatuan) / 100), 0)
      const b = barisBuku({ tanggal: tgl(m, 16), jenis: 'belanja', nominal, kas: 'bank', uraian: `Belanja modal bulan ${m}`, adaSpj: true, ...modal.kode })
      spj.set(b.id, { items: modal.items })
      rows.push(b)
    }
    rows.push(barisBuku({ tanggal: tgl(m, 28), jenis: 'bunga', nominal: 5_000 + m, kas: 'bank', uraian: `Jasa giro bulan ${m}`, noBukti: null }))
  }
  // Written "7": the same component as "07".
  rows.push(barisBuku({ tanggal: tgl(5, 6), jenis: 'belanja', nominal: 175_000, kas: 'bank', uraian: 'Langganan internet', kodeKegiatan: '06.7.02', kodeRekening: '5.1.02.02.01.0063', namaRekening: 'Belanja Internet' }))
  rows.push(barisBuku({ tanggal: tgl(4, 9), jenis: 'belanja', nominal: 900_000, kas: 'bank', uraian: 'Dibatalkan', ...ATK, dibatalkanPada: `${TAHUN}-04-10T01:00:00Z`, alasanBatal: 'Salah input' }))
  // Not in the plan.
  rows.push(barisBuku({ tanggal: tgl(8, 5), jenis: 'belanja', nominal: 420_000, kas: 'bank', uraian: 'Kertas ujian', kodeKegiatan: '03.04.09', kodeRekening: '5.1.02.01.01.0025', namaRekening: 'Belanja Kertas' }))
  // Outside 5.1 and 5.2.
  rows.push(barisBuku({ tanggal: tgl(10, 7), jenis: 'belanja', nominal: 300_000, kas: 'bank', uraian: 'Bantuan siswa', kodeKegiatan: '04.05.01', kodeRekening: '5.4.02.01.01.0001', namaRekening: 'Belanja Bantuan Sosial' }))
  rows.push(barisBuku({
    tanggal: tgl(9, 3),
    jenis: 'belanja',
    nominal: 1_500_000,
    kas: 'bank',
    uraian: 'Belanja sesuai ARKAS',
    ...ATK,
    barisArkas: [arkas(1, 'Kertas HVS', 900_000, ATK.kodeKegiatan, ATK.kodeRekening), arkas(2, 'Map', 600_000, ATK.kodeKegiatan, ATK.kodeRekening)],
  }))
  rows.push(barisBuku({ tanggal: tgl(11, 25), jenis: 'pengembalian', nominal: 100_000, kas: 'bank', uraian: 'Pengembalian sisa dana' }))
  rows.push(barisBuku({ tanggal: tgl(12, 30), jenis: 'setor_tunai', nominal: 1_000_000, uraian: 'Setor sisa tunai' }))
  return susunBuku(150_000, 2_350_000, rows)
}

function bukuKinerja(): BukuKas {
  return susunBuku(0, 0, [
    barisBuku({ tanggal: tgl(8, 1), jenis: 'penerimaan_dana', nominal: 20_000_000, uraian: 'Penerimaan BOSP Kinerja', noBukti: null }),
    barisBuku({ tanggal: tgl(8, 20), jenis: 'belanja', nominal: 4_000_000, kas: 'bank', uraian: 'Pelatihan guru', kodeKegiatan: '04.06.01', kodeRekening: '5.1.02.02.01.0003', namaRekening: 'Belanja Jasa Narasumber' }),
    barisBuku({ tanggal: tgl(9, 20), jenis: 'belanja', nominal: 1_200_000, kas: 'bank', uraian: 'Honor panitia', kodeKegiatan: '04.12.01', kodeRekening: '5.1.01.01.01.0002', namaRekening: 'Honor Panitia' }),
    barisBuku({ tanggal: tgl(10, 15), jenis: 'belanja', nominal: 6_000_000, kas: 'bank', uraian: 'Proyektor', kodeKegiatan: '05.09.02', kodeRekening: '5.2.02.05.01.0001', namaRekening: 'Belanja Modal Proyektor' }),
    barisBuku({ tanggal: tgl(10, 31), jenis: 'bunga', nominal: 2_500, kas: 'bank', uraian: 'Jasa giro', noBukti: null }),
  ])
}

const JUDUL: readonly JudulRkas[] = [
  { kode: '02', nama: 'Pengembangan Standar Isi', noUrut: 1 },
  { kode: '02.02', nama: 'Pengembangan Perpustakaan', noUrut: 2 },
  { kode: '02.02.01', nama: 'Pengadaan buku teks', noUrut: 3 },
  { kode: '02.02.02', nama: 'Pengadaan buku perpustakaan', noUrut: 5 },
  { kode: '05', nama: 'Pengembangan Sarana dan Prasarana Sekolah', noUrut: 7 },
  { kode: '05.09', nama: 'Penyediaan Alat Multi Media Pembelajaran', noUrut: 8 },
  { kode: '05.09.01', nama: 'Pengadaan laptop', noUrut: 9 },
  { kode: '06', nama: 'Pengembangan Standar Pengelolaan', noUrut: 11 },
  { kode: '06.07', nama: 'Langganan Daya dan Jasa', noUrut: 12 },
  { kode: '06.07.01', nama: 'Langganan listrik', noUrut: 13 },
  { kode: '07', nama: 'Pengembangan Standar Pembiayaan', noUrut: 15 },
  { kode: '07.12', nama: 'Pembayaran Honor', noUrut: 16 },
  { kode: '07.12.01', nama: 'Pembayaran honor', noUrut: 17 },
]

let idItem = 0
function item(noUrut: number, kode: { kodeKegiatan: string; kodeRekening: string; namaRekening: string }, uraian: string, volume: number, tarif: number, alokasi: [number, number]): ItemRkas {
  idItem++
  return { id: idItem, noUrut, kodeKegiatan: kode.kodeKegiatan, kodeRekening: kode.kodeRekening, namaRekening: kode.namaRekening, uraian, volume, satuan: 'paket', tarif, jumlah: volume * tarif, alokasi }
}

function rkas(id: number, jenis: 'awal' | 'perubahan', items: ItemRkas[]): DetailRkas {
  const total = items.reduce((s, it) => s + it.jumlah, 0)
  return {
    ringkas: {
      id,
      sumberDanaId: 1,
      namaSumberDana: 'BOSP Reguler',
      tahun: TAHUN,
      jenis,
      tahapDokumen: 'Tahap II',
      jumlahTahap: 2,
      tempatDokumen: 'Sukamulya',
      tanggalDokumen: jenis === 'awal' ? `${TAHUN}-01-05` : `${TAHUN}-07-01`,
      namaFile: `rkas-${jenis}.pdf`,
      terkunci: false,
      jumlahItem: items.length,
      total,
      totalPerTahap: [items.reduce((s, it) => s + (it.alokasi[0] ?? 0), 0), items.reduce((s, it) => s + (it.alokasi[1] ?? 0), 0)],
      dibuatPada: `${TAHUN}-01-05T00:00:00Z`,
    },
    penerimaan: [{ kode: '4.2.01.01.01', uraian: 'Dana BOSP Reguler', jumlah: total }],
    judul: JUDUL,
    item: items,
  }
}

export function tahunContoh(): TahunContoh {
  const spj = new Map<number, SpjContoh>()
  const reguler = bukuReguler(spj)
  const awal = rkas(1, 'awal', [
    item(4, ATK, 'Alat tulis kantor', 12, 600_000, [3_600_000, 3_600_000]),
    item(6, BUKU, 'Buku perpustakaan', 1, 1_001_000, [1_000, 1_000_000]),
    item(10, LAPTOP, 'Laptop', 2, 7_500_000, [7_500_000, 7_500_000]),
    item(14, LISTRIK, 'Tagihan listrik', 12, 260_000, [1_560_000, 1_560_000]),
    item(18, HONOR, 'Honor guru', 12, 600_000, [3_600_000, 3_600_000]),
  ])
  const perubahan = rkas(2, 'perubahan', [
    item(4, ATK, 'Alat tulis kantor', 12, 700_000, [4_200_000, 4_200_000]),
    item(6, BUKU, 'Buku perpustakaan', 1, 1_001_000, [1_000, 1_000_000]),
    item(10, LAPTOP, 'Laptop', 2, 7_500_000, [7_500_000, 7_500_000]),
    item(14, LISTRIK, 'Tagihan listrik', 12, 260_000, [1_560_000, 1_560_000]),
    item(18, HONOR, 'Honor guru', 12, 600_000, [3_600_000, 3_600_000]),
    item(19, { kodeKegiatan: '06.07.01', kodeRekening: '5.1.02.02.01.0063', namaRekening: 'Belanja Internet' }, 'Internet', 1, 500_000, [0, 500_000]),
  ])
  return {
    reguler: { id: 1, nama: 'BOSP Reguler', buku: reguler },
    kinerja: { id: 2, nama: 'BOSP Kinerja', buku: bukuKinerja() },
    rkasAwal: awal,
    rkasPerubahan: perubahan,
    spj,
  }
}
