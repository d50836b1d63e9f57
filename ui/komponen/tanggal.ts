// Reading a typed date, kept apart from the date field so it can be tested, and the check a
// form runs over all its date fields before it saves. Dates are typed day first, as every
// list and document of the program prints them.
import { inject, onBeforeUnmount, provide, ref, watch, type InjectionKey, type Ref } from 'vue'
import { bulanTampil, namaBulan, tanggalIso } from '../format/tanggal'

export { bulanTampil }

export const PESAN_TANGGAL_TIDAK_DIKENALI = 'Tanggal tidak dikenali: tulis hari-bulan-tahun, mis. 10-03-2026'

const duaDigit = (n: number) => String(n).padStart(2, '0')

/** A read of a typed date: the stored form ("" for nothing typed), or why it is none. */
export type BacaanTanggal = { nilai: string } | { pesan: string }

function iso(tahun: number, bulan: number, hari: number): BacaanTanggal {
  if (tahun < 1000) return { pesan: PESAN_TANGGAL_TIDAK_DIKENALI }
  // The calendar's own month lengths, leap years included.
  const d = new Date(Date.UTC(tahun, bulan - 1, hari))
  if (bulan < 1 || bulan > 12 || hari < 1 || d.getUTCMonth() !== bulan - 1)
    return { pesan: `Tanggal ${duaDigit(hari)}-${duaDigit(bulan)}-${tahun} tidak ada di kalender` }
  return { nilai: tanggalIso(tahun, bulan, hari) }
}

const PEMISAH = '[-/. ]'
const HARI_DULU = new RegExp(`^(\\d{1,2})${PEMISAH}(\\d{1,2})${PEMISAH}(\\d{4})$`)
const HARI_DULU_SINGKAT = new RegExp(`^(\\d{1,2})${PEMISAH}(\\d{1,2})(?:${PEMISAH}(\\d{2}))?$`)
const ISO = /^(\d{4})-(\d{1,2})-(\d{1,2})$/
const RAPAT = /^(\d{2})(\d{2})(\d{4})$/

/**
 * A typed date read whole: day, month, year ("10-03-2026", "10/3/2026", "10.03.2026",
 * "10032026"), the stored form ("2026-03-10", as pasted), a two-digit year ("10-03-26") or
 * no year at all ("10/3"), which is `tahun`'s: the field's budget year, else the caller's
 * current year. Nothing typed reads as "". A text that is no date, or a date the calendar
 * does not have (31-04-2026), gives the message the field shows.
 */
export function bacaTanggalUtuh(teks: string, tahun: number): BacaanTanggal {
  const t = teks.trim()
  if (t === '') return { nilai: '' }
  let m = HARI_DULU.exec(t) ?? RAPAT.exec(t)
  if (m) return iso(Number(m[3]), Number(m[2]), Number(m[1]))
  m = ISO.exec(t)
  if (m) return iso(Number(m[1]), Number(m[2]), Number(m[3]))
  m = HARI_DULU_SINGKAT.exec(t)
  if (m) return iso(m[3] !== undefined ? 2000 + Number(m[3]) : tahun, Number(m[2]), Number(m[1]))
  return { pesan: PESAN_TANGGAL_TIDAK_DIKENALI }
}

/**
 * A date being typed, as "YYYY-MM-DD" once it is whole and with its year, "" when nothing
 * is typed, null otherwise. The short forms wait for the entry to be finished: "10/3" is
 * on its way to "10/3/2026" and must not be taken for this year's 10 March.
 */
export function bacaTanggalKetik(teks: string): string | null {
  const t = teks.trim()
  if (t === '') return ''
  if (!HARI_DULU.test(t) && !RAPAT.test(t) && !ISO.test(t)) return null
  const baca = bacaTanggalUtuh(t, 0)
  return 'nilai' in baca ? baca.nilai : null
}

/**
 * The day the calendar opens on: the field's date, else today's day in the budget year
 * (the last of the month where that year's month is shorter), else none (today). The
 * desktop's calendar (WebKitGTK's) ignores min and max and would open on today, in
 * another year than the one the field keeps to.
 */
export function awalKalender(nilai: string, tahun: number | null, hariIni: Date): string {
  if (nilai) return nilai
  if (!tahun) return ''
  const bulan = hariIni.getMonth() + 1
  return tanggalIso(tahun, bulan, Math.min(hariIni.getDate(), new Date(Date.UTC(tahun, bulan, 0)).getUTCDate()))
}

// ─── Months ──────────────────────────────────────────────────────────────────────────

export const PESAN_BULAN_TIDAK_DIKENALI = 'Bulan tidak dikenali: tulis nama bulan dan tahun, mis. Maret 2026'

const NAMA_BULAN_KECIL = namaBulan.map((n) => n.toLowerCase())

/**
 * A typed month as "YYYY-MM": its Indonesian name or the name's first three letters and the
 * year ("Maret 2026", "mar 2026"), month and year in figures ("3/2026", "03-2026"), or the
 * stored form ("2026-03"); without a year it is `tahun`'s ("Maret", "3"). Nothing typed
 * reads as "".
 */
export function bacaBulanKetik(teks: string, tahun: number): BacaanTanggal {
  const t = teks.trim().toLowerCase().replace(/\s+/g, ' ')
  if (t === '') return { nilai: '' }
  let bulan = 0
  let th = tahun
  let m = /^(\d{4})-(\d{1,2})$/.exec(t)
  if (m) {
    th = Number(m[1])
    bulan = Number(m[2])
  } else if ((m = /^(\d{1,2})(?:[-/. ](\d{4}))?$/.exec(t))) {
    bulan = Number(m[1])
    if (m[2]) th = Number(m[2])
  } else if ((m = /^([a-z]+)\.?(?:[ -/](\d{4}))?$/.exec(t))) {
    const kata = m[1]!
    const i = kata.length >= 3 ? NAMA_BULAN_KECIL.findIndex((n) => n.startsWith(kata)) : -1
    // "Agu", "Agt" and "Ags" all stand for Agustus.
    bulan = i >= 0 ? i + 1 : ['agt', 'ags'].includes(kata) ? 8 : 0
    if (m[2]) th = Number(m[2])
  }
  if (bulan < 1 || bulan > 12 || th < 1000) return { pesan: PESAN_BULAN_TIDAK_DIKENALI }
  return { nilai: `${th}-${duaDigit(bulan)}` }
}

// ─── The form's check of its date fields ─────────────────────────────────────────────

/** One date field as the form's check sees it. */
export interface IsianTanggalTerdaftar {
  /** Finishes the entry (a short form becomes its date) and answers whether the text is a date. */
  selesaikan(): boolean
  /** The page's key of the field's messages, when the page has one. */
  readonly kunci: string | undefined
  fokus(): void
}

const KUNCI_PERIKSA: InjectionKey<Set<IsianTanggalTerdaftar>> = Symbol('periksaTanggal')

/**
 * Called by a form before it saves: finishes every date field inside it, and answers the
 * fields whose text is no date, by their key ("" for one without a key). Each of those
 * shows its own message and the first takes the focus; the form must then save nothing,
 * and a message of its own for the same key is dropped, since the field's says what is
 * wrong with the text on screen. Without this, a text that is no date would leave the
 * field's last date in the form, or none.
 */
export type PeriksaTanggal = () => string[]

export function sediakanPeriksaTanggal(): PeriksaTanggal {
  const isian = new Set<IsianTanggalTerdaftar>()
  provide(KUNCI_PERIKSA, isian)
  return () => {
    const salah = [...isian].filter((i) => !i.selesaikan())
    salah[0]?.fokus()
    return salah.map((i) => i.kunci ?? '')
  }
}

/** Enters a date field in the check of the form around it, for as long as it is shown. */
export function daftarkanIsianTanggal(i: IsianTanggalTerdaftar): void {
  const isian = inject(KUNCI_PERIKSA, null)
  if (!isian) return
  isian.add(i)
  onBeforeUnmount(() => isian.delete(i))
}

/** The page's messages without those of the fields that show their own. */
export function tanpaKunci<T extends Record<string, string | undefined>>(galat: T, kunci: readonly string[]): T {
  for (const k of kunci) delete galat[k]
  return galat
}

/**
 * The text of a date or month field, read when the entry is finished: `baca` reads a text,
 * `tampil` writes a value. A text that is no value keeps `nilai` as it was and sets the
 * message (`pesan`), which goes once the text is put right; the field is entered in the
 * check of its form. A value set by the page replaces the text unless the text already
 * reads as that value.
 */
export function pakaiTeksIsian(o: {
  nilai: Ref<string>
  baca: (teks: string) => BacaanTanggal
  tampil: (nilai: string) => string
  kunci: () => string | undefined
  nonaktif?: () => boolean
}) {
  const teks = ref(o.tampil(o.nilai.value))
  const pesan = ref('')
  const kolom = ref<HTMLInputElement | null>(null)

  function selesaikan(): boolean {
    if (o.nonaktif?.()) return true
    const baca = o.baca(teks.value)
    if ('pesan' in baca) {
      pesan.value = baca.pesan
      return false
    }
    pesan.value = ''
    o.nilai.value = baca.nilai
    teks.value = o.tampil(baca.nilai)
    return true
  }

  /** The text as typed; a message goes at the first key that puts it right. */
  function ubahTeks(baru: string) {
    teks.value = baru
    if (pesan.value && 'nilai' in o.baca(baru)) pesan.value = ''
  }

  daftarkanIsianTanggal({
    selesaikan,
    get kunci() {
      return o.kunci()
    },
    fokus: () => kolom.value?.focus(),
  })

  watch(o.nilai, (baru) => {
    const baca = o.baca(teks.value)
    if ('nilai' in baca && baca.nilai === baru) return
    teks.value = o.tampil(baru)
    pesan.value = ''
  })

  return { teks, pesan, kolom, selesaikan, ubahTeks }
}
