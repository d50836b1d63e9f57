// What the budget page derives for display from the plan rows and the realisation: the
// rows left visible by the search and the collapsed groups, the spending pairs the plan
// does not have, and the error count of a capped preview list.
import { formatRibuan } from '../../format/angka'
import { tanggalAngka } from '../../format/tanggal'
import type { BarisRkas, HasilRealisasi } from '../../print/realisasi'

/** The first part of a display code: "02.02.01." → "02". */
export function kodeInduk(kodeProgram: string): string {
  return kodeProgram.split('.')[0] ?? ''
}

/**
 * Without search: every top-level heading, and the rows of groups that are open. With
 * search: the matching items and the headings above them, whatever is collapsed.
 */
export function barisTerlihat(baris: readonly BarisRkas[], cari: string, tertutup: ReadonlySet<string>): BarisRkas[] {
  const kata = cari.trim().toLowerCase()
  if (kata === '') return baris.filter((b) => (b.jenis === 'judul' && b.level === 1) || !tertutup.has(kodeInduk(b.kodeProgram)))
  const cocok = baris.filter(
    (b) =>
      b.jenis === 'item' &&
      (b.uraian.toLowerCase().includes(kata) ||
        (b.kodeRekening ?? '').toLowerCase().includes(kata) ||
        b.kodeProgram.toLowerCase().includes(kata)),
  )
  // Display codes end in a dot, so a plain prefix test compares whole parts: "02." is not a prefix of "020.01.01.".
  return baris.filter((b) => (b.jenis === 'item' ? cocok.includes(b) : cocok.some((c) => c.kodeProgram.startsWith(b.kodeProgram))))
}

/** One warning line per spending pair of the book that the plan does not have. */
export function barisDiLuarRkas(h: HasilRealisasi): string[] {
  return h.belanja
    .filter((e) => e.diLuarRkas)
    .map((e) => {
      const bukti = e.transaksi.map((t) => t.noBukti || tanggalAngka(t.tanggal)).join(', ')
      return `Keg. ${e.kodeKegiatan}. · Rek. ${e.kodeRekening} — ${formatRibuan(e.ini)} (${bukti})`
    })
}

/** Messages of a capped list: its kept lines plus the number its closing line counts. */
export function jumlahMasalah(galat: readonly string[]): number {
  const akhir = galat[galat.length - 1]
  const m = akhir === undefined ? null : /^… dan (\d+) masalah lain\.$/.exec(akhir)
  return m ? galat.length - 1 + Number(m[1]) : galat.length
}
