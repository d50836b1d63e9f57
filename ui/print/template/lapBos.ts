// The BOS realisation recaps: K7A, K7, K8, Form 1C and the two stage recaps. Each prints a
// record assembled by the recap functions; the only arithmetic here is adding up the
// printed cells of a table, so that every total is the sum of what stands above it.
import { badanBerpenutup, barisNomorKolom, catatanKaki, identitasSekolah, judulDokumen, kopSurat, ttdKepalaBendahara } from '../blok'
import { angkaPersen, formatAngka, jumlahkan } from '../../format/angka'
import { namaBulan } from '../../format/tanggal'
import { amanAtribut, amanHtml, labelPeriode, labelRentang } from '../format'
import type { KonteksCetak } from '../konteks'
import { semuaPeriode, templat } from '../mesin'
import type { Periode } from '../periode'
import type { DataForm1C } from '../rekap'
import { selMatriks, type BarisK7, type DataK7, type DataK8, type DataMatriks, type DataRekapPerPeriode } from '../rekapBos'

/** A header cell: text, width ("" for none), column span, row span. */
export type SelKepala = readonly [string, string?, number?, number?]

export function barisKepala(sel: readonly SelKepala[]): string {
  return (
    '<tr>' +
    sel
      .map(([t, w, cs, rs]) => {
        const atr = (w ? ` style="width: ${w}"` : '') + (cs && cs > 1 ? ` colspan="${cs}"` : '') + (rs && rs > 1 ? ` rowspan="${rs}"` : '')
        return `<th${atr}>${amanHtml(t)}</th>`
      })
      .join('') +
    '</tr>'
  )
}

export const periodePenuh = (p: Periode) => `${labelPeriode(p)} (${labelRentang(p)})`

/** "Dana BOSP Reguler" and the period with its range. */
export function subJudulDana(k: KonteksCetak, p: Periode): string[] {
  return [`Dana ${k.pengaturan.sumberDana || 'BOSP Reguler'}`, periodePenuh(p)]
}

/** The row shown in place of an empty table's body. */
export function barisKosong(kolom: number): string {
  return `<tr><td colspan="${kolom}" class="c i">Belum ada data pada periode ini</td></tr>`
}

const td = (isi: string, kelas = '') => `<td${kelas ? ` class="${kelas}"` : ''}>${isi}</td>`
const angka = (n: number, kosong = true, tebal = false) => td(formatAngka(n, kosong), tebal ? 'r b' : 'r')

function awalLaporan(k: KonteksCetak, judul: string, sub: string[]): string {
  return kopSurat(k) + judulDokumen(judul, { sub }) + identitasSekolah(k)
}

const tandaTangan = (k: KonteksCetak, d: { periode: Periode; tanggalTtd?: string }) =>
  ttdKepalaBendahara(k, d.tanggalTtd || d.periode.selesai, d.periode.tahun)

/** Percent with two decimals and a decimal comma, "-" against a budget of 0. */
export function persenDua(nilai: number, anggaran: number): string {
  const p = angkaPersen(nilai, anggaran, 2)
  return p === null ? '-' : `${p}%`
}

/** A share with one decimal and a decimal comma, "0" of a total of 0. */
export function bagianSatu(nilai: number, total: number): string {
  return angkaPersen(nilai, total, 1) ?? '0'
}

// ─── K7A ────────────────────────────────────────────────────────────────────────────

/** The numbered rows of a matrix: name, cells, the row total in bold, and any further cells. */
function barisMatriks(d: DataMatriks, totalBaris: readonly number[], tambahan: (i: number) => string = () => ''): string[] {
  const { baris, kolom } = d.rekap
  return baris.map(
    (b, i) =>
      `<tr>${td(String(i + 1), 'c')}${td(amanHtml(b.nama))}` +
      kolom.map((c) => angka(selMatriks(d.rekap, b.kode, c.kode))).join('') +
      angka(totalBaris[i]!, true, true) +
      tambahan(i) +
      '</tr>',
  )
}

/** The matrix with its legend and the closing signatures (`penutup`) in its last rows. */
export function tabelMatriks(d: DataMatriks, penutup: string): string {
  const { baris, kolom } = d.rekap
  const totalBaris = baris.map((b) => jumlahkan(kolom, (c) => selMatriks(d.rekap, b.kode, c.kode)))
  const kepala =
    barisKepala([['No', '8mm', 1, 2], [d.labelBaris || 'Standar / Program', '42mm', 1, 2], ['Komponen Penggunaan Dana (Rp)', '', kolom.length], ['Jumlah (Rp)', '26mm', 1, 2]]) +
    `<tr>${kolom.map((c) => `<th title="${amanAtribut(c.nama)}">${amanHtml(c.kode)}</th>`).join('')}</tr>` +
    barisNomorKolom(kolom.length + 3)
  const isi = barisMatriks(d, totalBaris)
  const total =
    '<tr class="total"><td colspan="2" class="c">JUMLAH</td>' +
    kolom.map((c) => angka(jumlahkan(baris, (b) => selMatriks(d.rekap, b.kode, c.kode)), false)).join('') +
    angka(jumlahkan(totalBaris, (n) => n), false) +
    '</tr>'
  return (
    `<table class="grid kecil"><thead>${kepala}</thead>` +
    badanBerpenutup(kolom.length + 3, isi, total, [
      catatanKaki(
        '<span class="b">Keterangan kode kolom:</span> ' +
          kolom.map((c) => `<span class="b">${amanHtml(c.kode)}</span> = ${amanHtml(c.nama)}`).join('; ') +
          '.',
      ),
      penutup,
    ]) +
    '</table>'
  )
}

export const lapK7a = templat<DataMatriks>({
  id: 'lap.k7a',
  nama: 'BOS K7A',
  kode: 'K7A',
  kategori: semuaPeriode,
  orientasi: 'landscape',
  butuh: 'DataMatriks',
  render: (k, d) =>
    awalLaporan(k, 'Rekapitulasi Realisasi Penggunaan Dana', ['(Format K7A)', ...subJudulDana(k, d.periode)]) +
    tabelMatriks(d, tandaTangan(k, d)),
})

// ─── K7 ─────────────────────────────────────────────────────────────────────────────

export const lapK7 = templat<DataK7>({
  id: 'lap.k7',
  nama: 'Format K7',
  kode: 'K7',
  kategori: ['tahap', 'triwulan', 'semester', 'tahunan'],
  orientasi: 'landscape',
  butuh: 'DataK7',
  render: (k, d) => {
    const kode = d.sumber.map((s) => s.kode)
    const akun = d.rincian.filter((r) => (r.level ?? 1) === 1)
    const belanja: Record<string, number> = {}
    const sisa: Record<string, number> = {}
    for (const s of kode) {
      belanja[s] = jumlahkan(akun, (r) => r.nilai[s] ?? 0)
      sisa[s] = (d.saldoAwal[s] ?? 0) + (d.penerimaan[s] ?? 0) - belanja[s]!
    }
    const sel = (nilai: Readonly<Record<string, number>>, tebal: boolean) =>
      kode.map((s) => angka(nilai[s] ?? 0, !tebal, tebal)).join('') + angka(jumlahkan(kode, (s) => nilai[s] ?? 0), false, true)
    const barisTebal = (no: string, uraian: string, nilai: Readonly<Record<string, number>>) =>
      `<tr class="kelompok">${td(no, 'c')}<td colspan="2" class="b">${amanHtml(uraian)}</td>${sel(nilai, true)}</tr>`
    const rinci = (r: BarisK7) => {
      const judul = (r.level ?? 1) === 0
      return `<tr${judul ? ' class="kelompok"' : ''}>${td('')}${td(amanHtml(r.kodeRekening), 'nw')}${td(amanHtml(r.uraian), judul ? 'b' : 'indent')}${sel(r.nilai, judul)}</tr>`
    }
    const kepala =
      barisKepala([['No', '8mm', 1, 2], ['Kode Rekening', '30mm', 1, 2], ['Uraian', '', 1, 2], ['Sumber Dana (Rp)', '', kode.length + 1]]) +
      barisKepala([...d.sumber.map((s): SelKepala => [s.nama, '26mm']), ['Jumlah', '28mm']]) +
      barisNomorKolom(3 + kode.length + 1)
    const kosong = `<td colspan="${kode.length + 1}"></td>`
    const isi = [
      barisTebal('I', 'SALDO AWAL', d.saldoAwal),
      barisTebal('II', 'PENERIMAAN', d.penerimaan),
      `<tr class="kelompok">${td('III', 'c')}<td colspan="2" class="b">PENGGUNAAN / BELANJA</td>${kosong}</tr>`,
      ...d.rincian.map(rinci),
    ]
    const total =
      `<tr class="total">${td('')}<td colspan="2">Jumlah Belanja</td>${sel(belanja, true)}</tr>` +
      `<tr class="total">${td('IV', 'c')}<td colspan="2">SISA DANA (I + II − III)</td>${sel(sisa, true)}</tr>`
    return (
      awalLaporan(k, 'Laporan Realisasi Penggunaan Dana Tiap Sumber Dana', ['(Format K7)', periodePenuh(d.periode)]) +
      `<table class="grid kecil"><thead>${kepala}</thead>${badanBerpenutup(3 + kode.length + 1, isi, total, [tandaTangan(k, d)])}</table>`
    )
  },
})

// ─── K8 ─────────────────────────────────────────────────────────────────────────────

export const lapK8 = templat<DataK8>({
  id: 'lap.k8',
  nama: 'BOS K8',
  kode: 'K8',
  kategori: ['tahunan'],
  orientasi: 'landscape',
  butuh: 'DataK8',
  render: (k, d) => {
    const n = d.labelRealisasi.length
    const kepala =
      barisKepala([
        ['No', '8mm', 1, 2], ['Kode', '14mm', 1, 2], ['Komponen Penggunaan', '', 1, 2], ['Anggaran (Rp)', '28mm', 1, 2],
        ['Realisasi (Rp)', '', n + 1], ['Sisa (Rp)', '26mm', 1, 2], ['%', '16mm', 1, 2],
      ]) +
      barisKepala([...d.labelRealisasi.map((l): SelKepala => [l, '24mm']), ['Jumlah', '26mm']]) +
      barisNomorKolom(4 + n + 3)
    const R = d.baris.map((b) => jumlahkan(b.realisasi, (x) => x))
    const isi = d.baris.map(
      (b, i) =>
        `<tr>${td(String(i + 1), 'c')}${td(amanHtml(b.kode), 'c')}${td(amanHtml(b.nama))}${angka(b.anggaran, false)}` +
        d.labelRealisasi.map((_, t) => angka(b.realisasi[t] ?? 0)).join('') +
        angka(R[i]!, false, true) +
        angka(b.anggaran - R[i]!, false) +
        td(persenDua(R[i]!, b.anggaran), 'r') +
        '</tr>',
    )
    const A = jumlahkan(d.baris, (b) => b.anggaran)
    const totR = jumlahkan(R, (x) => x)
    const total =
      `<tr class="total"><td colspan="3" class="c">JUMLAH</td>${angka(A, false)}` +
      d.labelRealisasi.map((_, t) => angka(jumlahkan(d.baris, (b) => b.realisasi[t] ?? 0), false)).join('') +
      angka(totR, false) +
      angka(A - totR, false) +
      td(persenDua(totR, A), 'r') +
      '</tr>'
    return (
      awalLaporan(k, 'Laporan Realisasi Anggaran dan Penggunaan Dana', ['(Format K8)', ...subJudulDana(k, d.periode)]) +
      `<table class="grid kecil"><thead>${kepala}</thead>${badanBerpenutup(4 + n + 3, isi, total, [tandaTangan(k, d)])}</table>`
    )
  },
})

// ─── Spending recap per account by stage ─────────────────────────────────────────────

export const lapRekapBelanjaBos = templat<DataRekapPerPeriode>({
  id: 'lap.rekap-belanja-bos',
  nama: 'Rekap Belanja Dana BOS',
  kategori: ['tahunan'],
  orientasi: 'landscape',
  butuh: 'DataRekapPerPeriode',
  render: (k, d) => {
    const kolom = d.kolom
    const akun = d.baris.filter((b) => (b.level ?? 1) === 1)
    const totalBaris = (b: BarisK7) => jumlahkan(kolom, (c) => b.nilai[c.kode] ?? 0)
    const kepala =
      barisKepala([['No', '8mm', 1, 2], ['Kode Rekening', '30mm', 1, 2], ['Uraian Belanja', '', 1, 2], ['Realisasi (Rp)', '', kolom.length], ['Jumlah (Rp)', '28mm', 1, 2]]) +
      barisKepala(kolom.map((c): SelKepala => [c.nama, '26mm'])) +
      barisNomorKolom(3 + kolom.length + 1)
    let no = 0
    const isi = d.baris.map((b) => {
        const grup = (b.level ?? 1) === 0
        const sel = kolom.map((c) => angka(b.nilai[c.kode] ?? 0)).join('') + angka(totalBaris(b), true, true)
        if (grup) return `<tr class="kelompok">${td('')}${td(amanHtml(b.kodeRekening), 'nw')}${td(amanHtml(b.uraian))}${sel}</tr>`
        no++
        return `<tr>${td(String(no), 'c')}${td(amanHtml(b.kodeRekening), 'nw')}${td(amanHtml(b.uraian), 'indent')}${sel}</tr>`
      })
    const total =
      '<tr class="total"><td colspan="3" class="c">JUMLAH</td>' +
      kolom.map((c) => angka(jumlahkan(akun, (b) => b.nilai[c.kode] ?? 0), false)).join('') +
      angka(jumlahkan(akun, totalBaris), false) +
      '</tr>'
    return (
      awalLaporan(k, 'Rekapitulasi Belanja Dana BOSP', subJudulDana(k, d.periode)) +
      `<table class="grid kecil"><thead>${kepala}</thead>` +
      badanBerpenutup(3 + kolom.length + 1, isi.length > 0 ? isi : [barisKosong(3 + kolom.length + 1)], total, [tandaTangan(k, d)]) +
      '</table>'
    )
  },
})

// ─── Form 1C ────────────────────────────────────────────────────────────────────────

export const lapForm1c = templat<DataForm1C & { readonly tanggalTtd?: string }>({
  id: 'lap.form-1c',
  nama: 'Form 1C',
  kode: '1C',
  kategori: ['tahunan'],
  orientasi: 'landscape',
  butuh: 'DataForm1C',
  render: (k, d) => {
    let saldo = d.saldoAwal
    const bulan = d.bulan.slice(0, 12)
    const isi = namaBulan.map((nama, i) => {
      const b = bulan[i] ?? { penerimaan: 0, pegawai: 0, barangJasa: 0, modal: 0 }
      const belanja = b.pegawai + b.barangJasa + b.modal
      const awal = saldo
      saldo = awal + b.penerimaan - belanja
      return (
        `<tr>${td(String(i + 1), 'c')}${td(amanHtml(nama))}${angka(awal, false)}${angka(b.penerimaan)}` +
        `${angka(b.pegawai)}${angka(b.barangJasa)}${angka(b.modal)}${angka(belanja, true, true)}${angka(saldo, false)}</tr>`
      )
    })
    const jumlah = (f: (b: (typeof bulan)[number]) => number) => jumlahkan(bulan, f)
    const kepala =
      barisKepala([['No', '8mm', 1, 2], ['Bulan', '', 1, 2], ['Saldo Awal', '28mm', 1, 2], ['Penerimaan', '28mm', 1, 2], ['Penggunaan / Belanja (Rp)', '', 4], ['Saldo Akhir', '28mm', 1, 2]]) +
      barisKepala([['Pegawai', '26mm'], ['Barang & Jasa', '26mm'], ['Modal', '26mm'], ['Jumlah', '28mm']]) +
      barisNomorKolom(9)
    const total =
      `<tr class="total"><td colspan="2" class="c">JUMLAH</td>${angka(d.saldoAwal, false)}${angka(jumlah((b) => b.penerimaan), false)}` +
      `${angka(jumlah((b) => b.pegawai), false)}${angka(jumlah((b) => b.barangJasa), false)}${angka(jumlah((b) => b.modal), false)}` +
      `${angka(jumlah((b) => b.pegawai + b.barangJasa + b.modal), false)}${angka(saldo, false)}</tr>`
    return (
      awalLaporan(k, 'Rekapitulasi Penerimaan dan Penggunaan Dana per Bulan', ['(Form 1C)', ...subJudulDana(k, d.periode)]) +
      `<table class="grid kecil rapat"><thead>${kepala}</thead>${badanBerpenutup(9, isi, total, [tandaTangan(k, d)])}</table>`
    )
  },
})

// ─── Spending recap by kind and stage ────────────────────────────────────────────────

export const lapRekapPengeluaranBos = templat<DataMatriks>({
  id: 'lap.rekap-pengeluaran-bos',
  nama: 'Rekapitulasi Pengeluaran Dana BOSP',
  kategori: ['tahunan'],
  orientasi: 'landscape',
  butuh: 'DataMatriks',
  render: (k, d) => {
    const { baris, kolom } = d.rekap
    const totalBaris = baris.map((b) => jumlahkan(kolom, (c) => selMatriks(d.rekap, b.kode, c.kode)))
    const G = jumlahkan(totalBaris, (n) => n)
    const kepala =
      barisKepala([['No', '8mm', 1, 2], [d.labelBaris || 'Komponen Penggunaan', '', 1, 2], ['Pengeluaran (Rp)', '', kolom.length], ['Jumlah (Rp)', '28mm', 1, 2], ['%', '14mm', 1, 2]]) +
      barisKepala(kolom.map((c): SelKepala => [c.nama, '24mm'])) +
      barisNomorKolom(kolom.length + 4)
    const isi = barisMatriks(d, totalBaris, (i) => td(bagianSatu(totalBaris[i]!, G), 'r'))
    const total =
      '<tr class="total"><td colspan="2" class="c">JUMLAH</td>' +
      kolom.map((c) => angka(jumlahkan(baris, (b) => selMatriks(d.rekap, b.kode, c.kode)), false)).join('') +
      angka(G, false) +
      td('100', 'r') +
      '</tr>'
    return (
      awalLaporan(k, 'Rekapitulasi Pengeluaran Dana BOSP', subJudulDana(k, d.periode)) +
      `<table class="grid kecil"><thead>${kepala}</thead>` +
      badanBerpenutup(kolom.length + 4, isi.length > 0 ? isi : [barisKosong(kolom.length + 4)], total, [tandaTangan(k, d)]) +
      '</table>'
    )
  },
})
