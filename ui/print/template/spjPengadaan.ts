// The procurement documents of an SPJ (planning, order, reply, invoice, inspection and
// acceptance, work order, inspection report, handover) and the default document list of
// each SPJ. Each document is dated by its own document date and names the numbers the
// SPJ save assigned; a number not yet assigned prints as a dotted blank.
import { perjalananAtauTagihan } from '../../api/spj'
import { npwpTampil } from '../../api/penyedia'
import { badanBerpenutup, blokTandaTangan, judulDokumen, kopSurat, kopToko, kotakTerbilang, pengurusAtauBendahara, penandaPejabat, tabelInfo, type Penandatangan } from '../blok'
import { hitungTotalSpj, labelDana, labelKegiatan, labelRekening, penandaTanganPenyedia, tabelBarang, tanggalDokumen } from '../blokSpj'
import { formatVolume, teksRp, terbilang } from '../../format/angka'
import { tanggalKalimat, tanggalPanjang } from '../../format/tanggal'
import { amanHtml, utuh } from '../format'
import type { OrangCetak, TransaksiSPJ } from '../transaksiSpj'
import type { KonteksCetak } from '../konteks'
import { templat } from '../mesin'

const e = amanHtml
const titik = (n: number) => '.'.repeat(n)

/** A number cited in a sentence, or a dotted blank of the given length. */
const nomorAtau = (nomor: string | undefined, n: number) => (nomor ? utuh(nomor) : titik(n))

/** A count in words without unit, as in "14 (empat belas) hari". */
export const angkaKata = (n: number) => terbilang(n, '').trim().toLowerCase()

/** The documents a provider writes or signs, by the name a refusal gives them. */
const DOKUMEN_PENYEDIA: Readonly<Record<string, string>> = {
  'spj.surat-pesanan': 'Surat Pesanan Barang',
  'spj.surat-balasan': 'Surat Balasan',
  'spj.faktur': 'Faktur Barang',
  'spj.ba-pemeriksaan-penerimaan': 'Berita Acara Pemeriksaan dan Penerimaan Barang',
  'spj.spk': 'Surat Perintah Kerja',
  'spj.hasil-pemeriksaan': 'Surat Hasil Pemeriksaan',
  'spj.ba-serah-terima': 'Berita Acara Serah Terima',
}

/**
 * The documents a provider writes or signs are not printed for filing without one. The
 * templates themselves print an empty provider name, so a draft still previews while the
 * provider is being chosen; the routes that print for filing call this first.
 */
export function periksaPenyedia(spj: TransaksiSPJ, ids: readonly string[]): void {
  if (spj.penyedia.nama.trim()) return
  const id = ids.find((x) => x in DOKUMEN_PENYEDIA)
  if (id) throw new Error(`Penyedia SPJ ${spj.noBukti} belum dipilih (halaman Lengkapi SPJ), jadi ${DOKUMEN_PENYEDIA[id]} belum dapat dicetak.`)
}

const sekolah = (k: KonteksCetak) => k.sekolah.nama
const kepala = (k: KonteksCetak, label: string) => penandaPejabat(k.kepalaSekolah, label)

function namaBarisPenyedia(spj: TransaksiSPJ): string {
  const p = spj.penyedia
  return p.pemilik ? `${e(p.pemilik)} (${e(p.nama)})` : e(p.nama)
}

/** The examiners of the inspection documents; the goods administrator when none were entered. */
function pemeriksa(k: KonteksCetak, spj: TransaksiSPJ): Penandatangan[] {
  if (spj.pemeriksa && spj.pemeriksa.length > 0) {
    return spj.pemeriksa.map((o: OrangCetak) => ({ jabatan: o.jabatan, nama: o.nama, nip: o.nip || null }))
  }
  return [pengurusAtauBendahara(k)]
}

const jenisBarang = (spj: TransaksiSPJ) => spj.jenisPengadaan === 'barang'

// ─── Which documents an SPJ prints ───────────────────────────────────────────────────

export const REKENING_UPAH_KONSTRUKSI = '5.1.02.02.01.0016'

export function dokumenSpj(spj: Pick<TransaksiSPJ, 'viaSiplah' | 'perjalanan' | 'tagihan' | 'jenisPengadaan' | 'kodeRekening'>): string[] {
  if (spj.viaSiplah) return ['spj.dokumen-perencanaan', 'spj.bukti-kas-pengeluaran']
  if (perjalananAtauTagihan(spj)) {
    const rincian = spj.perjalanan ? ['spj.surat-tugas', 'spj.sppd', 'spj.rincian-tugas'] : ['spj.rincian-tagihan']
    return [...rincian, 'spj.kuitansi', 'spj.bukti-kas-pengeluaran']
  }
  if (spj.jenisPengadaan === 'jasa') return ['spj.kuitansi', 'spj.daftar-upah']
  if (spj.jenisPengadaan === 'barang') {
    return [
      'spj.dokumen-perencanaan', 'spj.surat-pesanan', 'spj.surat-balasan', 'spj.faktur',
      'spj.ba-pemeriksaan-penerimaan', 'spj.ba-serah-terima', 'spj.kuitansi', 'spj.bukti-kas-pengeluaran',
    ]
  }
  return [
    'spj.dokumen-perencanaan', 'spj.spk', 'spj.hasil-pemeriksaan', 'spj.ba-serah-terima',
    ...(spj.kodeRekening === REKENING_UPAH_KONSTRUKSI ? ['spj.daftar-upah'] : []),
    'spj.kuitansi', 'spj.bukti-kas-pengeluaran',
  ]
}

// ─── 1. Planning document ────────────────────────────────────────────────────────────

export const spjDokumenPerencanaan = templat<TransaksiSPJ>({
  id: 'spj.dokumen-perencanaan',
  nama: 'Dokumen Perencanaan',
  kategori: ['spj'],
  orientasi: 'portrait',
  butuh: 'TransaksiSPJ',
  render(k, spj) {
    const T = hitungTotalSpj(spj).total
    const jenis = spj.jenisPengadaan === 'barang' ? 'Barang' : spj.jenisPengadaan === 'jasa' ? 'Jasa Lainnya' : 'Pekerjaan Konstruksi'
    const latar =
      spj.latarBelakang ??
      `Dalam rangka mendukung kelancaran kegiatan ${spj.namaKegiatan ?? 'operasional sekolah'}, ${sekolah(k)} memerlukan pengadaan ${spj.uraian.toLowerCase()} sesuai Rencana Kegiatan dan Anggaran Sekolah (RKAS) yang telah disahkan.`
    const tgl = (jenis: string) => e(tanggalPanjang(tanggalDokumen(spj, jenis)))
    return (
      kopSurat(k) +
      judulDokumen('Dokumen Perencanaan Pengadaan', { sub: `Barang/Jasa Tahun Anggaran ${spj.tanggal.slice(0, 4)}`, nomor: spj.nomor.perencanaan ?? '' }) +
      '<p class="b">A. Identitas Kegiatan</p>' +
      tabelInfo(
        [
          ['Nama Paket', `<b>${e(spj.uraian)}</b>`],
          ['Kegiatan RKAS', labelKegiatan(spj)],
          ['Kode Rekening', labelRekening(spj)],
          ['Sumber Dana', e(labelDana(k, spj))],
          ['Jenis / Metode', `${jenis} — ${e(spj.metode ?? 'Pengadaan Langsung')}`],
          ['Pagu / HPS', `<b>${teksRp(T)}</b>`],
        ],
        '38mm',
      ) +
      '<p class="b" style="margin-top: 2.5mm">B. Latar Belakang &amp; Tujuan</p>' +
      `<p class="just pl">${e(latar)}</p>` +
      '<p class="b">C. Rincian Kebutuhan dan Harga Perkiraan</p>' +
      tabelBarang(spj, {
        penutup: [
          '<p class="b">D. Jadwal Pelaksanaan</p>' +
            '<div style="display: grid; grid-template-columns: 1fr 1fr; gap: 0 8mm">' +
      tabelInfo(
        [
          ['1. Perencanaan & HPS', tgl('perencanaan')],
          jenisBarang(spj) ? ['2. Pemesanan barang', tgl('pesanan')] : ['2. Penerbitan SPK', tgl('spk')],
        ],
        '44mm',
      ) +
      tabelInfo(
        [
          ['3. Pemeriksaan & serah terima', tgl('serahTerima')],
          ['4. Pembayaran', tgl('bayar')],
        ],
        '50mm',
      ) +
            '</div>',
          blokTandaTangan(k, [kepala(k, 'Menyetujui,'), { ...pengurusAtauBendahara(k), label: 'Disusun oleh,' }], {
            tanggal: tanggalDokumen(spj, 'perencanaan'),
          }),
        ],
      })
    )
  },
})

// ─── 2. Order letter ─────────────────────────────────────────────────────────────────

export const spjSuratPesanan = templat<TransaksiSPJ>({
  id: 'spj.surat-pesanan',
  nama: 'Surat Pesanan Barang',
  kategori: ['spj'],
  orientasi: 'portrait',
  butuh: 'TransaksiSPJ',
  render(k, spj) {
    const T = hitungTotalSpj(spj).total
    const n = spj.jangkaWaktuHari
    return (
      kopSurat(k) +
      judulDokumen('Surat Pesanan Barang', { nomor: spj.nomor.pesanan ?? '' }) +
      `<p>Kepada Yth.<br><b>${namaBarisPenyedia(spj)}</b><br>${e(spj.penyedia.alamat ?? '')}<br>di Tempat</p>` +
      `<p class="just">Dengan hormat,<br>Sehubungan dengan pelaksanaan kegiatan <b>${labelKegiatan(spj)}</b> yang dibiayai dari ${e(labelDana(k, spj))}, bersama ini kami bermaksud memesan barang dengan rincian sebagai berikut:</p>` +
      tabelBarang(spj, {
        penutup: [
          `<p>Terbilang: <i>${e(terbilang(T))}</i></p>` +
            `<p class="just">Barang agar dikirim ke ${e(sekolah(k))} dalam keadaan baik dan sesuai spesifikasi` +
      (n !== undefined ? ` paling lambat ${n} (${angkaKata(n)}) hari kalender sejak surat ini diterima` : '') +
      `. Pembayaran dilakukan setelah barang diterima dan diperiksa${spj.metode ? `, melalui ${e(spj.metode)}` : ''}.</p>` +
            '<p class="just">Demikian surat pesanan ini kami sampaikan. Atas perhatian dan kerja samanya kami ucapkan terima kasih.</p>',
          blokTandaTangan(k, [kepala(k, 'Pemesan,')], { tanggal: tanggalDokumen(spj, 'pesanan') }),
        ],
      })
    )
  },
})

// ─── 3. Reply letter (the provider's) ────────────────────────────────────────────────

export const spjSuratBalasan = templat<TransaksiSPJ>({
  id: 'spj.surat-balasan',
  nama: 'Surat Balasan',
  kategori: ['spj'],
  orientasi: 'portrait',
  butuh: 'TransaksiSPJ',
  render(k, spj) {
    const T = hitungTotalSpj(spj).total
    const n = spj.jangkaWaktuHari
    return (
      kopToko(spj.penyedia) +
      judulDokumen('Surat Balasan Kesanggupan', { nomor: spj.nomor.balasan ?? '' }) +
      `<p>Kepada Yth.<br><b>Kepala ${e(sekolah(k))}</b><br>${e(k.sekolah.alamat)}<br>di Tempat</p>` +
      `<p class="just">Dengan hormat,<br>Menindaklanjuti Surat Pesanan Barang Nomor <b>${nomorAtau(spj.nomor.pesanan, 20)}</b> tanggal ${e(tanggalPanjang(tanggalDokumen(spj, 'pesanan')))}, dengan ini kami menyatakan <b>sanggup</b> menyediakan barang sesuai pesanan dengan rincian dan harga sebagai berikut:</p>` +
      tabelBarang(spj, {
        penutup: [
          `<p>Terbilang: <i>${e(terbilang(T))}</i></p>` +
            `<p class="just">Barang akan kami serahkan dalam keadaan baik, baru, dan sesuai spesifikasi${n !== undefined ? ` dalam waktu ${n} hari kalender` : ''}. Harga tersebut sudah termasuk biaya pengiriman sampai di lokasi sekolah.</p>` +
            '<p class="just">Demikian surat ini kami sampaikan, atas kepercayaannya kami ucapkan terima kasih.</p>',
          blokTandaTangan(k, [penandaTanganPenyedia(spj.penyedia, 'Hormat kami,')], { tanggal: tanggalDokumen(spj, 'balasan') }),
        ],
      })
    )
  },
})

// ─── 4. Invoice (the provider's) ─────────────────────────────────────────────────────

export const spjFaktur = templat<TransaksiSPJ>({
  id: 'spj.faktur',
  nama: 'Faktur Barang',
  kategori: ['spj'],
  orientasi: 'portrait',
  butuh: 'TransaksiSPJ',
  render(k, spj) {
    const T = hitungTotalSpj(spj).total
    const p = spj.penyedia
    return (
      kopToko(p) +
      '<div style="display: grid; grid-template-columns: 1fr 1fr; gap: 6mm; align-items: start">' +
      '<div><div style="font-size: 1.6em; font-weight: bold; letter-spacing: 2px">FAKTUR</div>' +
      tabelInfo(
        [
          ['Nomor', utuh(spj.nomor.faktur ?? '')],
          ['Tanggal', e(tanggalPanjang(tanggalDokumen(spj, 'faktur')))],
        ],
        '18mm',
      ) +
      '</div>' +
      `<div class="kotak">Kepada Yth.<br><b>Bendahara BOSP ${e(sekolah(k))}</b><br>${e(`${k.sekolah.alamat}, ${k.sekolah.kecamatan}`)}</div>` +
      '</div>' +
      tabelBarang(spj, {
        penutup: [
          '<p class="mt">Terbilang:</p>' +
            kotakTerbilang(T) +
            (p.noRekening
              ? `<p style="font-size: .9em">Pembayaran melalui transfer ke rekening ${e(p.bank ?? '')} No. <b>${e(p.noRekening)}</b> a.n. ${e(p.pemilik ?? p.nama)}</p>`
              : ''),
          blokTandaTangan(
            k,
            [
              { jabatan: `Bendahara ${sekolah(k)}`, nama: k.bendahara.nama, nip: k.bendahara.nip ?? null, label: 'Penerima,' },
              penandaTanganPenyedia(p, 'Hormat kami,'),
            ],
            { tanggal: tanggalDokumen(spj, 'faktur'), slotTanggal: 1 },
          ),
        ],
      })
    )
  },
})

// ─── 5. Minutes of inspection and acceptance ─────────────────────────────────────────

function tabelPemeriksa(daftar: readonly Penandatangan[]): string {
  return (
    '<table class="grid kecil" style="width: auto; min-width: 70%; margin-left: 6mm"><thead><tr>' +
    '<th style="width: 8mm">No</th><th>Nama</th><th>NIP</th><th>Jabatan</th></tr></thead><tbody>' +
    daftar.map((p, i) => `<tr><td class="c">${i + 1}</td><td>${e(p.nama)}</td><td>${utuh(p.nip || '-')}</td><td>${e(p.jabatan)}</td></tr>`).join('') +
    '</tbody></table>'
  )
}

export const spjBaPemeriksaanPenerimaan = templat<TransaksiSPJ>({
  id: 'spj.ba-pemeriksaan-penerimaan',
  nama: 'Berita Acara Pemeriksaan dan Penerimaan Barang',
  kategori: ['spj'],
  orientasi: 'portrait',
  butuh: 'TransaksiSPJ',
  render(k, spj) {
    const daftar = pemeriksa(k, spj)
    const p = spj.penyedia
    return (
      kopSurat(k) +
      judulDokumen('Berita Acara Pemeriksaan dan Penerimaan Barang', { nomor: spj.nomor.bapp ?? '' }) +
      `<p class="just">Pada hari ini <b>${e(tanggalKalimat(tanggalDokumen(spj, 'pemeriksaan')))}</b>, kami yang bertanda tangan di bawah ini:</p>` +
      tabelPemeriksa(daftar) +
      `<p class="just">telah melakukan pemeriksaan atas barang yang diserahkan oleh <b>${e(p.nama)}</b>${p.alamat ? `, ${e(p.alamat)}` : ''}, berdasarkan Surat Pesanan Nomor ${nomorAtau(spj.nomor.pesanan, 10)} tanggal ${e(tanggalPanjang(tanggalDokumen(spj, 'pesanan')))}, dengan hasil sebagai berikut:</p>` +
      tabelBarang(spj, {
        harga: false,
        kolomKondisi: true,
        kolomKet: 'Keterangan',
        ketDefault: 'Sesuai',
        penutup: [
          '<p class="just">Berdasarkan hasil pemeriksaan tersebut, barang dinyatakan <b>baik, lengkap, dan sesuai</b> dengan pesanan, sehingga <b>DITERIMA</b> untuk selanjutnya dicatat dan dipergunakan sebagaimana mestinya.</p>' +
            '<p class="just">Demikian berita acara ini dibuat untuk dapat dipergunakan sebagaimana mestinya.</p>',
          blokTandaTangan(k, [penandaTanganPenyedia(p, 'Yang menyerahkan,'), { ...daftar[0]!, label: 'Yang memeriksa/menerima,' }]) +
            blokTandaTangan(k, [kepala(k, 'Mengetahui,')], { tengah: true }),
        ],
      })
    )
  },
})

// ─── 6. Work order ───────────────────────────────────────────────────────────────────

export const spjSpk = templat<TransaksiSPJ>({
  id: 'spj.spk',
  nama: 'Surat Perintah Kerja (SPK)',
  kode: 'SPK',
  kategori: ['spj'],
  orientasi: 'portrait',
  butuh: 'TransaksiSPJ',
  render(k, spj) {
    const T = hitungTotalSpj(spj).total
    const D = spj.jangkaWaktuHari ?? 14
    const p = spj.penyedia
    const tglSpk = tanggalDokumen(spj, 'spk')
    const penanda = [penandaTanganPenyedia(p, 'PIHAK KEDUA,'), kepala(k, 'PIHAK PERTAMA,')]
    const pasal = [
      'PIHAK KEDUA wajib melaksanakan pekerjaan sesuai rincian terlampir, dengan mutu yang baik dan memenuhi spesifikasi.',
      `Pekerjaan diselesaikan dalam waktu ${D} hari kalender terhitung sejak tanggal SPK ini ditandatangani.`,
      'Pembayaran dilakukan sekaligus setelah pekerjaan selesai 100% dan dinyatakan baik melalui Berita Acara Serah Terima, dengan cara transfer ke rekening PIHAK KEDUA' +
        (p.noRekening ? ` (${p.bank ?? ''} No. ${p.noRekening})` : '') +
        '.',
      'Nilai pekerjaan sudah termasuk keuntungan, biaya umum, dan pajak-pajak yang berlaku. Pajak dipotong/dipungut oleh bendahara sesuai ketentuan perpajakan.',
      'Keterlambatan penyelesaian dikenakan denda 1/1000 (satu per seribu) dari nilai pekerjaan untuk setiap hari keterlambatan.',
      'Hal-hal yang belum diatur akan diselesaikan secara musyawarah oleh kedua belah pihak.',
    ]
    return (
      kopSurat(k) +
      judulDokumen('Surat Perintah Kerja (SPK)', { nomor: spj.nomor.spk ?? '' }) +
      tabelInfo(
        [
          ['Paket Pekerjaan', `<b>${e(spj.uraian)}</b>`],
          ['Kegiatan', labelKegiatan(spj)],
          ['Kode Rekening', labelRekening(spj)],
          ['Sumber Dana', e(labelDana(k, spj))],
          ['Nilai Pekerjaan', `<b>${teksRp(T)}</b> (<i>${e(terbilang(T))}</i>)`],
          ['Jangka Waktu', `${D} (${angkaKata(D)}) hari kalender`],
          ['Lokasi', e(spj.lokasiPekerjaan ?? sekolah(k))],
        ],
        '36mm',
      ) +
      '<p class="just mt">Yang bertanda tangan di bawah ini:</p>' +
      tabelInfo(
        [
          ['Nama', `<b>${e(k.kepalaSekolah.nama)}</b>`],
          ['Jabatan', e(`Kepala ${sekolah(k)}`)],
          ['Alamat', e(k.sekolah.alamat)],
        ],
        '30mm',
      ) +
      '<p>selanjutnya disebut <b>PIHAK PERTAMA</b>, memerintahkan kepada:</p>' +
      tabelInfo(
        [
          ['Nama', `<b>${e(p.pemilik ?? '')}</b>`],
          ['Jabatan', e(`${p.jabatanPemilik ?? 'Pemilik'} ${p.nama}`)],
          ['Alamat', e(p.alamat ?? '')],
          ['NPWP', p.npwp ? utuh(npwpTampil(p.npwp)) : '-'],
        ],
        '30mm',
      ) +
      '<p>selanjutnya disebut <b>PIHAK KEDUA</b>, untuk melaksanakan pekerjaan tersebut di atas dengan ketentuan:</p>' +
      `<ol class="just">${pasal.map((t) => `<li>${e(t)}</li>`).join('')}</ol>` +
      blokTandaTangan(k, penanda, { tanggal: tglSpk, materai: [0] }) +
      '<div class="pecah"></div>' +
      judulDokumen('Lampiran Surat Perintah Kerja', { polos: true, sub: `Nomor: ${spj.nomor.spk ?? titik(10)} — Tanggal ${tanggalPanjang(tglSpk)}` }) +
      tabelInfo(
        [
          ['Paket Pekerjaan', `<b>${e(spj.uraian)}</b>`],
          ['Penyedia', e(p.nama)],
        ],
        '36mm',
      ) +
      '<p class="b mt">Rincian Pekerjaan dan Harga:</p>' +
      tabelBarang(spj, { penutup: [`<p>Terbilang: <i>${e(terbilang(T))}</i></p>`, blokTandaTangan(k, penanda)] })
    )
  },
})

// ─── 7. Inspection report ────────────────────────────────────────────────────────────

export const spjHasilPemeriksaan = templat<TransaksiSPJ>({
  id: 'spj.hasil-pemeriksaan',
  nama: 'Surat Hasil Pemeriksaan',
  kategori: ['spj'],
  orientasi: 'portrait',
  butuh: 'TransaksiSPJ',
  render(k, spj) {
    const barang = jenisBarang(spj)
    const O = barang ? 'barang' : 'pekerjaan'
    const Ob = barang ? 'Barang' : 'Pekerjaan'
    const daftar = pemeriksa(k, spj)
    const dasar = spj.nomor.spk
      ? `Surat Perintah Kerja Nomor ${utuh(spj.nomor.spk)} tanggal ${e(tanggalPanjang(tanggalDokumen(spj, 'spk')))}`
      : `Surat Pesanan Nomor ${nomorAtau(spj.nomor.pesanan, 10)} tanggal ${e(tanggalPanjang(tanggalDokumen(spj, 'pesanan')))}`
    const tim = daftar.slice(0, 3).map((p, i) => (i === 0 ? { ...p, label: 'Tim Pemeriksa:' } : p))
    return (
      kopSurat(k) +
      judulDokumen('Surat Hasil Pemeriksaan', { sub: `${Ob}: ${spj.uraian}`, nomor: spj.nomor.hasilPemeriksaan ?? '' }) +
      `<p class="just">Pada hari ini <b>${e(tanggalKalimat(tanggalDokumen(spj, 'pemeriksaan')))}</b>, kami yang ditunjuk untuk memeriksa hasil ${O} pada ${e(sekolah(k))}, masing-masing:</p>` +
      `<ol>${daftar.map((p) => `<li>${e(p.nama)}${p.nip ? `, NIP. ${utuh(p.nip)}` : ''} — ${e(p.jabatan)}</li>`).join('')}</ol>` +
      `<p class="just">telah melakukan pemeriksaan terhadap ${O} yang dilaksanakan oleh <b>${e(spj.penyedia.nama)}</b> berdasarkan ${dasar}, dengan hasil:</p>` +
      '<table class="grid"><thead><tr>' +
      `<th style="width: 9mm">No</th><th>Uraian ${Ob}</th><th style="width: 16mm">Vol</th><th style="width: 18mm">Satuan</th>` +
      '<th style="width: 26mm">Progres</th><th style="width: 32mm">Hasil Pemeriksaan</th></tr></thead>' +
      badanBerpenutup(
        6,
        spj.items.map(
          (it, i) =>
            `<tr><td class="c">${i + 1}</td><td>${e(it.nama)}</td><td class="c">${formatVolume(it.volume)}</td><td class="c">${e(it.satuan)}</td>` +
            '<td class="c">100%</td><td class="c">Baik / Sesuai</td></tr>',
        ),
        '',
        [
          `<p class="just">Berdasarkan pemeriksaan tersebut, ${O} dinyatakan <b>telah selesai 100% dan sesuai</b> dengan ketentuan, sehingga dapat dilanjutkan dengan serah terima dan proses pembayaran.</p>` +
            '<p class="just">Demikian surat hasil pemeriksaan ini dibuat dengan sebenar-benarnya untuk dipergunakan sebagaimana mestinya.</p>',
          blokTandaTangan(k, tim, { tanggal: tanggalDokumen(spj, 'pemeriksaan') }) + blokTandaTangan(k, [kepala(k, 'Mengetahui,')], { tengah: true }),
        ],
      ) +
      '</table>'
    )
  },
})

// ─── 8. Minutes of handover ──────────────────────────────────────────────────────────

export const spjBaSerahTerima = templat<TransaksiSPJ>({
  id: 'spj.ba-serah-terima',
  nama: 'Berita Acara Serah Terima',
  kode: 'BAST',
  kategori: ['spj'],
  orientasi: 'portrait',
  butuh: 'TransaksiSPJ',
  render(k, spj) {
    const T = hitungTotalSpj(spj).total
    const barang = jenisBarang(spj)
    const P = barang ? 'barang' : 'hasil pekerjaan'
    const p = spj.penyedia
    const dasar = spj.nomor.spk ? `sesuai SPK Nomor ${utuh(spj.nomor.spk)}` : `sesuai Surat Pesanan Nomor ${nomorAtau(spj.nomor.pesanan, 10)}`
    return (
      kopSurat(k) +
      judulDokumen('Berita Acara Serah Terima', { sub: barang ? 'Barang' : 'Hasil Pekerjaan', nomor: spj.nomor.bast ?? '' }) +
      `<p class="just">Pada hari ini <b>${e(tanggalKalimat(tanggalDokumen(spj, 'serahTerima')))}</b>, yang bertanda tangan di bawah ini:</p>` +
      '<ol><li>' +
      tabelInfo(
        [
          ['Nama', `<b>${e(p.pemilik ?? '')}</b>`],
          ['Jabatan', e(`${p.jabatanPemilik ?? 'Pemilik'} ${p.nama}`)],
          ['Alamat', e(p.alamat ?? '')],
        ],
        '24mm',
      ) +
      'selanjutnya disebut <b>PIHAK PERTAMA</b> (yang menyerahkan);</li><li class="mt">' +
      tabelInfo(
        [
          ['Nama', `<b>${e(k.kepalaSekolah.nama)}</b>`],
          ['NIP', utuh(k.kepalaSekolah.nip ?? '-')],
          ['Jabatan', e(`Kepala ${sekolah(k)}`)],
        ],
        '24mm',
      ) +
      'selanjutnya disebut <b>PIHAK KEDUA</b> (yang menerima).</li></ol>' +
      `<p class="just">PIHAK PERTAMA telah menyerahkan kepada PIHAK KEDUA, dan PIHAK KEDUA telah menerima dari PIHAK PERTAMA, ${P} ${dasar} dalam keadaan baik dan lengkap, dengan rincian:</p>` +
      tabelBarang(spj, {
        penutup: [
          `<p>Dengan nilai sebesar <b>${teksRp(T)}</b> (<i>${e(terbilang(T))}</i>).</p>` +
            `<p class="just">Dengan ditandatanganinya berita acara ini, maka tanggung jawab atas ${P} tersebut beralih dari PIHAK PERTAMA kepada PIHAK KEDUA. Berita acara ini dibuat rangkap secukupnya untuk dipergunakan sebagaimana mestinya.</p>`,
          blokTandaTangan(k, [kepala(k, 'PIHAK KEDUA,'), penandaTanganPenyedia(p, 'PIHAK PERTAMA,')]),
        ],
      })
    )
  },
})

export const templatPengadaan = [
  spjDokumenPerencanaan, spjSuratPesanan, spjSuratBalasan, spjFaktur,
  spjBaPemeriksaanPenerimaan, spjBaSerahTerima, spjSpk, spjHasilPemeriksaan,
] as const
