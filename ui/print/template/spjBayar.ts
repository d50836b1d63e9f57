// The money side of an SPJ: the receipt, the cash-out voucher, the honorarium receipt and
// list of recipients, the wage list of a service and the detail list of a combined receipt.
// Whoever received more than 5.000.000 rupiah signs over a stamp-duty box.
import { perjalananAtauTagihan } from '../../api/spj'
import { badanBerpenutup, blokTandaTangan, judulDokumen, kopSurat, kotakTerbilang, pengurusAtauBendahara, penandaPejabat, tabelInfo, type Penandatangan } from '../blok'
import { hitungTotalSpj, labelRekening, penandaTanganPenyedia, tanggalDokumen } from '../blokSpj'
import { formatAngka, formatVolume, jumlahHarga, jumlahkan, teksRp, terbilang } from '../../format/angka'
import { amanHtml, utuh } from '../format'
import type { DaftarHonor, KuitansiHonor } from '../honor'
import type { TransaksiSPJ } from '../transaksiSpj'
import type { KonteksCetak } from '../konteks'
import { templat } from '../mesin'
import { judulJenisTagihan } from './spjPerjalanan'

const e = amanHtml
const titik = (n: number) => '.'.repeat(n)
const NBSP4 = '&nbsp;'.repeat(4)

/** Amounts above this are received over a stamp-duty box. */
export const BATAS_MATERAI = 5_000_000

const sekolah = (k: KonteksCetak) => k.sekolah.nama
const kepala = (k: KonteksCetak, label: string) => penandaPejabat(k.kepalaSekolah, label)
const bendahara = (k: KonteksCetak, label?: string) => penandaPejabat(k.bendahara, label)
const dana = (k: KonteksCetak, bawaan: string) => k.pengaturan.sumberDana || bawaan

const LABEL_PENERIMA = 'Yang menerima,'

/**
 * Whoever received the money: the named recipient; else on a trip the first traveller;
 * else the chosen provider's owner; else, on a bill paid with no provider chosen, the
 * utility that issued it, named by its customer number.
 */
export function penerimaUang(spj: TransaksiSPJ): Penandatangan {
  const r = spj.penerimaUang
  if (r) return { jabatan: r.jabatan, nama: r.nama, ...(r.nip ? { nip: r.nip } : {}), label: LABEL_PENERIMA }
  const pelaku = spj.perjalanan?.peserta[0]
  if (pelaku) return { jabatan: pelaku.jabatan ?? '', nama: pelaku.nama, ...(pelaku.nip ? { nip: pelaku.nip } : {}), label: LABEL_PENERIMA }
  const tagihan = spj.tagihan ?? []
  if (tagihan.length > 0 && !spj.penyedia.nama.trim()) {
    const pelanggan = [...new Set(tagihan.map((b) => b.idPelanggan).filter((x) => x.trim()))]
    const nama = pelanggan.length > 0 ? `ID Pelanggan ${pelanggan.join(', ')}` : ''
    return { jabatan: `Penyedia Layanan ${judulJenisTagihan(tagihan)}`, nama, label: LABEL_PENERIMA }
  }
  return penandaTanganPenyedia(spj.penyedia, LABEL_PENERIMA)
}

/** What the receipt's payment is backed by, as "sesuai … terlampir". */
function lampiranKuitansi(spj: TransaksiSPJ): string {
  if (spj.perjalanan) return 'rincian biaya perjalanan dinas'
  if ((spj.tagihan ?? []).length > 0) return 'rincian dan struk pembayaran tagihan'
  return spj.jenisPengadaan === 'barang' ? 'faktur/nota' : 'tanda terima'
}

/** The receipt signatures: dated over whoever received the money, stamped above the threshold. */
function ttdPenerima(k: KonteksCetak, penanda: readonly Penandatangan[], tanggal: string, jumlah: number): string {
  const slot = penanda.length - 1
  return blokTandaTangan(k, penanda, { tanggal, slotTanggal: slot, materai: jumlah > BATAS_MATERAI ? [slot] : [] })
}

const tarifTeks = (tarif: number | undefined) => (tarif !== undefined ? `${formatVolume(tarif)}%` : '')

// ─── Receipt ─────────────────────────────────────────────────────────────────────────

export const spjKuitansi = templat<TransaksiSPJ>({
  id: 'spj.kuitansi',
  nama: 'Kuitansi Lengkap/Transaksi',
  kategori: ['spj'],
  orientasi: 'portrait',
  butuh: 'TransaksiSPJ',
  render(k, spj) {
    const T = hitungTotalSpj(spj)
    const untuk =
      spj.uraian + (spj.namaKegiatan ? ` pada kegiatan ${spj.namaKegiatan}` : '') + `, sesuai ${lampiranKuitansi(spj)} terlampir.`
    const pajak =
      spj.pajak.length > 0
        ? '<table class="grid kecil"><tbody>' +
          spj.pajak
            .map((p) => `<tr><td>${e(p.jenis)}${p.tarif !== undefined ? ` ${tarifTeks(p.tarif)}` : ''}</td><td class="r">${formatAngka(p.nominal)}</td></tr>`)
            .join('') +
          `<tr class="total"><td>Jumlah diterima</td><td class="r">${formatAngka(T.bersih)}</td></tr></tbody></table>`
        : ''
    return (
      '<div class="kotak-ganda">' +
      '<div style="display: grid; grid-template-columns: 1fr auto; align-items: center; gap: 6mm">' +
      '<div style="font-size: 1.9em; font-weight: bold; letter-spacing: 4px">KUITANSI</div>' +
      tabelInfo(
        [
          ['No. Bukti', e(spj.noBukti)],
          ['Kode Rekening', e(spj.kodeRekening)],
          ['Tahun Anggaran', e(spj.tanggal.slice(0, 4))],
        ],
        '28mm',
      ) +
      '</div><div class="mt">' +
      tabelInfo(
        [
          ['Sudah terima dari', e(`Bendahara Dana ${dana(k, 'BOSP')} ${sekolah(k)}`)],
          ['Uang sebanyak', kotakTerbilang(T.total)],
          ['Untuk pembayaran', e(untuk)],
        ],
        '36mm',
      ) +
      '</div>' +
      '<div style="display: grid; grid-template-columns: 1fr 1fr; align-items: end; gap: 6mm">' +
      `<div><span class="nominal-box">${teksRp(T.total)}</span></div><div>${pajak}</div></div>` +
      ttdPenerima(k, [kepala(k, 'Setuju dibayar,'), bendahara(k, 'Lunas dibayar,'), penerimaUang(spj)], tanggalDokumen(spj, 'bayar'), T.total) +
      '</div>'
    )
  },
})

// ─── Cash-out voucher ────────────────────────────────────────────────────────────────

export const spjBuktiKasPengeluaran = templat<TransaksiSPJ>({
  id: 'spj.bukti-kas-pengeluaran',
  nama: 'Format Bukti Kas Pengeluaran (A2)',
  kode: 'A2',
  kategori: ['spj'],
  orientasi: 'portrait',
  butuh: 'TransaksiSPJ',
  render(k, spj) {
    const T = hitungTotalSpj(spj)
    const pajak =
      spj.pajak.length > 0
        ? spj.pajak
            .map(
              (p) =>
                `<tr><td>${e(p.jenis)}</td><td class="c">${p.tarif !== undefined ? tarifTeks(p.tarif) : '-'}</td>` +
                `<td class="r">${formatAngka(p.nominal)}</td><td>${e(p.ntpn ?? '')}</td></tr>`,
            )
            .join('')
        : '<tr><td colspan="4" class="c i">Tidak ada potongan pajak</td></tr>'
    return (
      '<div class="kotak">' +
      '<div style="display: grid; grid-template-columns: 1fr auto; gap: 4mm; border-bottom: 1pt solid var(--garis); padding-bottom: 2mm; margin-bottom: 2mm">' +
      `<div><div class="b">${e(k.pemda.namaPemda)}</div><div class="b">${e(sekolah(k))}</div>` +
      '<div style="font-size: 1.25em; font-weight: bold">BUKTI PENGELUARAN KAS</div></div>' +
      '<div style="border-left: 1pt solid var(--garis); padding-left: 3mm">' +
      tabelInfo(
        [
          ['Tahun Anggaran', e(spj.tanggal.slice(0, 4))],
          ['Nomor Bukti', utuh(spj.nomor.bkp ?? spj.noBukti)],
          ['Kode Kegiatan', e(spj.kodeKegiatan ?? '-')],
          ['Kode Rekening', e(spj.kodeRekening)],
          ['Sumber Dana', e(dana(k, 'BOSP Reguler'))],
        ],
        '30mm',
      ) +
      '</div></div>' +
      tabelInfo(
        [
          ['Sudah terima dari', e(`Bendahara Dana BOSP ${sekolah(k)}`)],
          ['Uang sebanyak', `<b>${teksRp(T.total)}</b>`],
          ['Terbilang', `<i>${e(terbilang(T.total))}</i>`],
          ['Untuk pembayaran', e(spj.uraian + (spj.namaKegiatan ? ` — ${spj.namaKegiatan}` : ''))],
          ['Rekening belanja', labelRekening(spj)],
        ],
        '36mm',
      ) +
      '<table class="grid kecil mt" style="width: 70%"><thead><tr><th>Uraian Pajak / Potongan</th><th style="width: 20mm">Tarif</th>' +
      '<th style="width: 30mm">Jumlah (Rp)</th><th style="width: 36mm">NTPN</th></tr></thead><tbody>' +
      pajak +
      `<tr class="total"><td colspan="2">Jumlah potongan</td><td class="r">${formatAngka(T.potongan)}</td><td></td></tr>` +
      `<tr class="total"><td colspan="2">Jumlah bersih dibayarkan</td><td class="r">${formatAngka(T.bersih)}</td><td></td></tr>` +
      '</tbody></table>' +
      ttdPenerima(
        k,
        [
          kepala(k, 'Setuju dibayar,'),
          bendahara(k, 'Lunas dibayar,'),
          ...(perjalananAtauTagihan(spj) ? [] : [{ ...pengurusAtauBendahara(k), label: 'Barang/pekerjaan telah diterima,' }]),
          penerimaUang(spj),
        ],
        tanggalDokumen(spj, 'bayar'),
        T.total,
      ) +
      '</div>'
    )
  },
})

// ─── Honorarium receipt ──────────────────────────────────────────────────────────────

export const spjKuitansiHonor = templat<KuitansiHonor>({
  id: 'spj.kuitansi-honor',
  nama: 'Kuitansi Honor',
  kategori: ['spj'],
  orientasi: 'portrait',
  butuh: 'KuitansiHonor',
  render(k, K) {
    const garis = (html: string) => `<div style="border-bottom: 1px dotted var(--garis); padding: 1.5mm 0">${html}</div>`
    return (
      '<div class="kotak-ganda">' +
      '<div style="display: grid; grid-template-columns: 1fr auto; align-items: center; gap: 4mm; border-bottom: 3px double var(--garis); padding-bottom: 2mm">' +
      '<div class="c" style="font-size: 1.15em">UNTUK PEMERINTAH</div>' +
      tabelInfo(
        [
          ['KODE KEGIATAN', e(K.kodeKegiatan ?? '-')],
          ['KODE REKENING', e(K.kodeRekening || '-')],
          ['TAHUN ANGGARAN', e(K.tanggal.slice(0, 4))],
          ['NOMOR BUKTI', e(K.noBukti)],
        ],
        '36mm',
      ) +
      '</div>' +
      '<div class="c" style="font-size: 1.9em; font-weight: bold; font-style: italic; letter-spacing: 6px; margin: 3mm 0">KWITANSI</div>' +
      tabelInfo(
        [
          ['Telah Terima Dari', e(`Bendahara ${sekolah(k)}`)],
          ['Banyaknya Uang', `<i>${e(terbilang(K.total))}</i>`],
          ['Untuk Pembayaran', garis(e(K.untukPembayaran))],
          ['RINCIAN', garis(`<i>${e(K.rincian)}</i>`)],
        ],
        '38mm',
      ) +
      '<div class="mt" style="display: flex; align-items: center; gap: 6mm">' +
      '<span class="b i" style="font-size: 1.15em">TERBILANG</span>' +
      `<span style="display: inline-block; border: 1.5pt solid var(--garis); padding: 1.5mm 5mm; transform: skewX(-20deg)"><span class="b i" style="display: inline-block; transform: skewX(20deg)">${teksRp(K.total)}</span></span>` +
      (K.pph21 > 0 ? `<span>PPh 21 ${teksRp(K.pph21)} · Diterima <b>${teksRp(K.total - K.pph21)}</b></span>` : '') +
      '</div>' +
      ttdPenerima(k, [kepala(k, 'Setuju Dibayar'), bendahara(k, 'Lunas Dibayar'), { jabatan: '', nama: K.penerima, label: 'Yang Menerima Uang' }], K.tanggal, K.total) +
      '</div>'
    )
  },
})

// ─── List of honorarium recipients ───────────────────────────────────────────────────

export const spjDaftarHonor = templat<DaftarHonor>({
  id: 'spj.daftar-honor',
  nama: 'Daftar Terima Upah / Honor',
  kategori: ['spj', 'bulanan'],
  orientasi: 'landscape',
  butuh: 'DaftarHonor',
  render(k, H) {
    const bruto = H.baris.map((b) => jumlahHarga(b.volume, b.tarif))
    const G = jumlahkan(bruto, (n) => n)
    const P = jumlahkan(H.baris, (b) => b.pph21)
    const pakaiPph = P > 0
    const U = H.baris.every((b) => b.volume === 1)
    const tahun = H.tanggal.slice(0, 4)
    const F = dana(k, 'BOSP').toUpperCase()
    const sub = [
      `YANG DIBIAYAI DARI DANA ${F} ${sekolah(k).toUpperCase()}${H.tahap !== undefined ? ` TAHAP ${H.tahap}` : ''} TAHUN ${tahun}`,
      ...(H.bulan ? [`UNTUK BULAN ${H.bulan.toUpperCase()} TAHUN ${tahun}`] : []),
    ]
    const kepalaTabel =
      '<th style="width: 9mm">No.</th><th>Nama</th><th style="width: 36mm">NIP</th><th style="width: 38mm">Jabatan</th>' +
      '<th style="width: 16mm">Volume</th><th style="width: 24mm">Satuan</th>' +
      (pakaiPph ? '<th style="width: 24mm">Jumlah Bruto</th><th style="width: 20mm">PPh 21</th>' : '') +
      '<th style="width: 24mm">Yang Diterima</th><th colspan="2" style="width: 40mm">Tanda Tangan</th>'
    const baris = H.baris.map((b, i) => {
        const ttd = `${i + 1}. ${titik(11)}`
        return (
          `<tr style="height: 11mm"><td class="c">${i + 1}</td><td>${e(b.nama)}</td><td class="c">${utuh(b.nip || '-')}</td><td>${e(b.jabatan ?? '')}</td>` +
          `<td class="c">${formatVolume(b.volume)} ${e(b.satuan)}</td><td class="r">${teksRp(b.tarif)}</td>` +
          (pakaiPph ? `<td class="r">${teksRp(bruto[i])}</td><td class="r">${teksRp(b.pph21)}</td>` : '') +
          `<td class="r">${teksRp(bruto[i]! - b.pph21)}</td>` +
          (i % 2 === 0 ? `<td style="width: 20mm">${ttd}</td><td style="width: 20mm"></td>` : `<td style="width: 20mm"></td><td style="width: 20mm">${ttd}</td>`) +
          '</tr>'
        )
      })
    const total =
      '<tr class="total">' +
      (U
        ? `<td colspan="5" class="c i">JUMLAH</td><td class="r">${teksRp(jumlahkan(H.baris, (b) => b.tarif))}</td>`
        : '<td colspan="6" class="c i">JUMLAH</td>') +
      (pakaiPph ? `<td class="r">${teksRp(G)}</td><td class="r">${teksRp(P)}</td>` : '') +
      `<td class="r">${teksRp(G - P)}</td><td colspan="2"></td></tr>`
    return (
      judulDokumen(`DAFTAR TERIMA ${H.judul.toUpperCase()}`, { polos: true, sub }) +
      `<table class="grid"><thead><tr>${kepalaTabel}</tr></thead>` +
      badanBerpenutup(pakaiPph ? 11 : 9, baris, total, [blokTandaTangan(k, [kepala(k, 'Mengetahui,'), bendahara(k)], { tanggal: H.tanggal })]) +
      '</table>'
    )
  },
})

// ─── Wage list of a service ──────────────────────────────────────────────────────────

export const spjDaftarUpah = templat<TransaksiSPJ>({
  id: 'spj.daftar-upah',
  nama: 'Daftar Terima Upah (Jasa)',
  kategori: ['spj'],
  orientasi: 'portrait',
  butuh: 'TransaksiSPJ',
  render(k, spj) {
    const jumlah = spj.items.map((it) => jumlahHarga(it.volume, it.hargaSatuan))
    const W = jumlahkan(jumlah, (n) => n)
    const sub = [spj.uraian, spj.noBukti ? `No. Bukti ${spj.noBukti}` : '', spj.namaKegiatan ?? ''].filter((t) => t !== '')
    return (
      kopSurat(k) +
      judulDokumen('Daftar Terima Upah', { sub }) +
      '<table class="grid"><thead><tr><th style="width: 8mm">No</th><th>Nama</th><th style="width: 34mm">Pekerjaan</th>' +
      '<th style="width: 16mm">Hari</th><th style="width: 26mm">Upah/Hari (Rp)</th><th style="width: 28mm">Jumlah Diterima (Rp)</th>' +
      '<th style="width: 30mm">Paraf</th></tr></thead>' +
      badanBerpenutup(
        7,
        spj.items.map(
          (it, i) =>
            `<tr style="height: 10mm"><td class="c">${i + 1}</td><td>${e(it.nama)}</td><td>${e(it.spesifikasi ?? '')}</td>` +
            `<td class="c">${formatVolume(it.volume)} ${e(it.satuan)}</td><td class="r">${formatAngka(it.hargaSatuan)}</td>` +
            `<td class="r">${formatAngka(jumlah[i])}</td><td>${i % 2 === 1 ? NBSP4 : ''}${i + 1}. ${titik(8)}</td></tr>`,
        ),
        `<tr class="total"><td colspan="5" class="c">JUMLAH</td><td class="r">${formatAngka(W)}</td><td></td></tr>`,
        [
          `<p>Terbilang: <b><i>${e(terbilang(W))}</i></b></p>`,
          blokTandaTangan(k, [kepala(k, 'Mengetahui,'), bendahara(k, 'Lunas dibayar,')], { tanggal: tanggalDokumen(spj, 'bayar') }),
        ],
      ) +
      '</table>'
    )
  },
})

// ─── Detail list of a combined receipt ───────────────────────────────────────────────

export const spjDaftarRincianKuitansi = templat<TransaksiSPJ>({
  id: 'spj.daftar-rincian-kuitansi',
  nama: 'Daftar Rincian Kuitansi Gabungan',
  kategori: ['spj'],
  orientasi: 'portrait',
  butuh: 'TransaksiSPJ',
  render(k, spj) {
    const jumlah = spj.items.map((it) => jumlahHarga(it.volume, it.hargaSatuan))
    const S = jumlahkan(jumlah, (n) => n)
    return (
      kopSurat(k) +
      judulDokumen(spj.uraian, spj.namaKegiatan ? { sub: spj.namaKegiatan } : {}) +
      tabelInfo(
        [
          ['Nomor Bukti', e(spj.noBukti)],
          ['Kode Rekening', e(spj.kodeRekening)],
        ],
        '30mm',
      ) +
      '<table class="grid"><thead><tr><th style="width: 8mm">No</th><th style="width: 26mm">No. Bukti</th><th>Uraian</th>' +
      '<th style="width: 30mm">Jumlah (Rp)</th><th style="width: 28mm">Paraf</th></tr></thead>' +
      badanBerpenutup(
        5,
        spj.items.map(
          (it, i) =>
            `<tr style="height: 9mm"><td class="c">${i + 1}</td><td class="c">${e(it.spesifikasi ?? '')}</td><td>${e(it.nama)}</td>` +
            `<td class="r">${formatAngka(jumlah[i])}</td><td>${i + 1}. ${titik(8)}</td></tr>`,
        ),
        `<tr class="total"><td colspan="3" class="c">JUMLAH</td><td class="r">${formatAngka(S)}</td><td></td></tr>`,
        [blokTandaTangan(k, [kepala(k, 'Mengetahui,'), bendahara(k)], { tanggal: tanggalDokumen(spj, 'bayar') })],
      ) +
      '</table>'
    )
  },
})

export const templatBayar = [spjKuitansi, spjBuktiKasPengeluaran, spjKuitansiHonor, spjDaftarHonor, spjDaftarUpah, spjDaftarRincianKuitansi] as const
