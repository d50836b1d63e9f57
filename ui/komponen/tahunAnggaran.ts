// Budget-year module: the active year that every year-bound page follows. It lives in the
// settings table (`tahun_aktif`), not in local storage; until it has been read, the
// calendar year stands in.
import { computed, ref } from 'vue'
import { diDalamAplikasi } from '../api/database'
import { ambilPengaturan, simpanPengaturan } from '../api/pengaturan'

export const tahunAnggaranAktif = ref<number>(new Date().getFullYear())

/**
 * False until the stored year has been asked for. The frame shows no page before, so no
 * page reads a book of the stand-in year only to read it again a moment later.
 */
export const tahunDiketahui = ref<boolean>(!diDalamAplikasi)

/** The calendar year's neighbours plus the active year, ascending. */
export function hitungTahunPilihan(sekarang: number, aktif: number): number[] {
  const daftar = [sekarang - 2, sekarang - 1, sekarang, sekarang + 1]
  if (!daftar.includes(aktif)) daftar.push(aktif)
  return daftar.sort((a, b) => a - b)
}

export const daftarTahunPilihan = computed(() =>
  hitungTahunPilihan(new Date().getFullYear(), tahunAnggaranAktif.value),
)

export async function muatTahunAktif(): Promise<void> {
  if (!diDalamAplikasi) return
  try {
    const pengaturan = await ambilPengaturan()
    const teks = pengaturan['tahun_aktif']
    if (teks === undefined || teks === null) return
    const tahun = Number(teks)
    if (Number.isInteger(tahun) && tahun > 0) tahunAnggaranAktif.value = tahun
  } finally {
    // A year that cannot be read leaves the calendar's: the pages still open.
    tahunDiketahui.value = true
  }
}

/** Switches at once so pages follow; rolls back when the save is refused. */
export async function pilihTahunAnggaran(tahun: number): Promise<void> {
  const sebelumnya = tahunAnggaranAktif.value
  tahunAnggaranAktif.value = tahun
  if (!diDalamAplikasi) return
  try {
    await simpanPengaturan({ tahun_aktif: String(tahun) })
  } catch (e) {
    tahunAnggaranAktif.value = sebelumnya
    throw e
  }
}
