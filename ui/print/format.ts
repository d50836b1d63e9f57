// Date wording of printed documents, also used by the update dialog.

export const NAMA_BULAN = [
  'Januari', 'Februari', 'Maret', 'April', 'Mei', 'Juni',
  'Juli', 'Agustus', 'September', 'Oktober', 'November', 'Desember',
] as const

/** "2025-03-07" → "7 Maret 2025"; "2025" → "1 Januari 2025"; "" → "". */
export function formatTanggalPanjang(teks: string | null | undefined): string {
  if (!teks) return ''
  const [th, bl, hr] = teks.slice(0, 10).split('-')
  const tahun = Number(th)
  const bulan = bl ? Number(bl) : 1
  const hari = hr ? Number(hr) : 1
  // A local-time Date normalises days past the month's end the way the calendar does.
  const tanggal = new Date(tahun, bulan - 1, hari)
  if (Number.isNaN(tanggal.getTime())) return ''
  tanggal.setFullYear(tahun)
  return `${tanggal.getDate()} ${NAMA_BULAN[tanggal.getMonth()]} ${tanggal.getFullYear()}`
}
