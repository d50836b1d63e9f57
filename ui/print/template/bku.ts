// The general cash book and the cash and bank sub-ledgers: one renderer, three documents.
import type { BarisBuku, BukuKas } from '../../api/transaksi'
import { badanBerpenutup, barisNomorKolom, identitasSekolah, judulDokumen, kopSurat, tabelInfo, ttdKepalaBendahara } from '../blok'
import { formatAngka, jumlahkan, teksRp, terbilang } from '../../format/angka'
import { tanggalAngka, tanggalKalimat } from '../../format/tanggal'
import { amanHtml, labelPeriode, labelRentang } from '../format'
import type { KonteksCetak } from '../konteks'
import { semuaPeriode, templat } from '../mesin'
import { barisAktif, type DataBuku, type Periode } from '../periode'

export interface OpsiBuku {
  readonly kolomKode?: boolean
  readonly ringkasanKas?: boolean
  /** A note line under the table, as HTML. */
  readonly catatan?: string
}

/** "Dana BOSP Reguler" and "Bulan Maret 2026 (1 Maret 2026 s.d. 31 Maret 2026)". */
export function subJudulPeriode(p: Periode): string {
  return `${labelPeriode(p)} (${labelRentang(p)})`
}

export function namaDana(k: KonteksCetak, bawaan = 'BOSP Reguler'): string {
  return k.pengaturan.sumberDana || bawaan
}

/** The header cells of a table: [text, width or ""]. */
export function kepalaTabel(kolom: readonly (readonly [string, string])[]): string {
  return `<tr>${kolom.map(([t, w]) => `<th${w ? ` style="width: ${w}"` : ''}>${amanHtml(t)}</th>`).join('')}</tr>`
}

export function renderBuku(k: KonteksCetak, data: DataBuku, judul: string, opsi: OpsiBuku = {}): string {
  const kode = opsi.kolomKode === true
  const u = kode ? 9 : 7
  const baris = data.buku.baris
  const D = jumlahkan(baris, (b) => b.penerimaan)
  const K = jumlahkan(baris, (b) => b.pengeluaran)
  const A = data.buku.saldoAwal + D - K
  const y = data.tanggalTtd || data.periode.selesai

  const kepala = kepalaTabel([
    ['No', '8mm'],
    ['Tanggal', '20mm'],
    ...(kode ? ([['Kode Kegiatan', '22mm'], ['Kode Rekening', '26mm']] as const) : []),
    ['No. Bukti', '22mm'],
    ['Uraian', ''],
    ['Penerimaan (Debet)', '28mm'],
    ['Pengeluaran (Kredit)', '28mm'],
    ['Saldo', '28mm'],
  ])
  const selKode = (a?: string, b?: string) => (kode ? `<td class="nw">${amanHtml(a)}</td><td class="nw">${amanHtml(b)}</td>` : '')

  let saldo = data.buku.saldoAwal
  const isi = baris.map((b, i) => {
    saldo = saldo + b.penerimaan - b.pengeluaran
    return (
      `<tr><td class="c">${i + 1}</td><td class="nw">${amanHtml(tanggalAngka(b.tanggal))}</td>` +
      selKode(b.kodeKegiatan, b.kodeRekening) +
      `<td>${amanHtml(b.noBukti)}</td><td class="pl">${amanHtml(b.uraian)}</td>` +
      `<td class="r">${formatAngka(b.penerimaan, true)}</td><td class="r">${formatAngka(b.pengeluaran, true)}</td>` +
      `<td class="r">${formatAngka(saldo)}</td></tr>`
    )
  })

  let ringkasan = ''
  if (opsi.ringkasanKas) {
    const tunai = data.saldoTunai ?? 0
    const bank = data.saldoBank ?? A - tunai
    ringkasan =
      '<div class="jaga mt">' +
      `<p>Pada hari ini, ${amanHtml(tanggalKalimat(y))}, ${amanHtml(judul)} ditutup dengan keadaan/posisi buku sebagai berikut:</p>` +
      tabelInfo(
        [
          ['Saldo Buku Kas Umum', `<span class="b">${amanHtml(teksRp(A))}</span> <span class="i">(${amanHtml(terbilang(A))})</span>`],
          ['Terdiri dari:', ''],
          ['a. Saldo Bank', amanHtml(teksRp(bank))],
          ['b. Saldo Tunai', amanHtml(teksRp(tunai))],
        ],
        '48mm',
      ) +
      '</div>'
  }

  const tabel =
    '<table class="grid kecil"><thead>' +
    kepala +
    barisNomorKolom(u) +
    '</thead>' +
    badanBerpenutup(
      u,
      [
        `<tr><td></td><td class="nw">${amanHtml(tanggalAngka(data.periode.mulai))}</td>${selKode()}<td></td>` +
          `<td class="b">Saldo awal</td><td></td><td></td><td class="r b">${formatAngka(data.buku.saldoAwal)}</td></tr>`,
        ...isi,
      ],
      `<tr class="total"><td colspan="${u - 3}" class="r">Jumlah periode ini</td>` +
        `<td class="r">${formatAngka(D)}</td><td class="r">${formatAngka(K)}</td><td class="r">${formatAngka(A)}</td></tr>`,
      [opsi.catatan ? `<p class="i" style="font-size: .85em">${opsi.catatan}</p>` : '', ringkasan, ttdKepalaBendahara(k, y, data.periode.tahun)],
    ) +
    '</table>'

  return kopSurat(k) + judulDokumen(judul, { sub: [`Dana ${namaDana(k)}`, subJudulPeriode(data.periode)] }) + identitasSekolah(k) + tabel
}

/**
 * A sub-ledger: one line per active row that moves this side's balance, receipts and
 * spending read off the change itself.
 */
export function bukuPembantu(buku: BukuKas, periode: Periode, saldoAwal: number, ubah: (b: BarisBuku) => number): DataBuku {
  const baris = barisAktif(buku)
    .filter((b) => ubah(b) !== 0)
    .map((b) => {
      const d = ubah(b)
      return {
        tanggal: b.tanggal,
        ...(b.noBukti ? { noBukti: b.noBukti } : {}),
        uraian: b.uraian,
        penerimaan: d > 0 ? d : 0,
        pengeluaran: d < 0 ? -d : 0,
      }
    })
  return { periode, buku: { saldoAwal, baris } }
}

export const bukuPembantuKas = (buku: BukuKas, periode: Periode) => bukuPembantu(buku, periode, buku.saldoAwalTunai, (b) => b.ubahTunai)
export const bukuPembantuBank = (buku: BukuKas, periode: Periode) => bukuPembantu(buku, periode, buku.saldoAwalBank, (b) => b.ubahBank)

export const lapBku = templat<DataBuku>({
  id: 'lap.bku',
  nama: 'Buku Kas Umum (BKU)',
  kode: 'BKU',
  kategori: semuaPeriode,
  orientasi: 'landscape',
  butuh: 'DataBuku',
  render: (k, data) => renderBuku(k, data, 'Buku Kas Umum', { kolomKode: true, ringkasanKas: true }),
})

export const lapBukuPembantuKas = templat<DataBuku>({
  id: 'lap.buku-pembantu-kas',
  nama: 'Buku Pembantu Kas',
  kategori: ['bulanan'],
  orientasi: 'landscape',
  butuh: 'DataBuku',
  render: (k, data) => renderBuku(k, data, 'Buku Pembantu Kas Tunai'),
})

export const lapBukuPembantuBank = templat<DataBuku>({
  id: 'lap.buku-pembantu-bank',
  nama: 'Buku Pembantu Bank',
  kategori: ['bulanan'],
  orientasi: 'landscape',
  butuh: 'DataBuku',
  render: (k, data) => {
    const s = k.sekolah
    const catatan = s.noRekening
      ? `Rekening: ${amanHtml(s.bank ?? '')} No. ${amanHtml(s.noRekening)} a.n. ${amanHtml(s.nama)}`
      : undefined
    return renderBuku(k, data, 'Buku Pembantu Bank', catatan ? { catatan } : {})
  },
})
