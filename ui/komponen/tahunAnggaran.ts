// Budget-year module: the active year that every year-bound page follows. It lives in the
// settings table (`tahun_aktif`), not in local storage; until it has been read, the
// calendar year stands in.
import { computed, onBeforeUnmount, ref, watch } from 'vue'
import { diDalamAplikasi } from '../api/database'
import { ambilPengaturan, simpanPengaturan } from '../api/pengaturan'

export const tahunAnggaranAktif = ref<number>(new Date().getFullYear())

/** False until the stored year has been asked for (at once outside the shell). */
export const tahunDiketahui = ref<boolean>(!diDalamAplikasi)
let umumkanTahun: () => void = () => {}
/** Settles once the stored year has been asked for, whatever the answer. */
export const tahunSiap: Promise<void> = diDalamAplikasi
  ? new Promise<void>((r) => (umumkanTahun = r))
  : Promise.resolve()

/**
 * For a page that reads the active year's data: `muat` runs with the year once the stored
 * year is known, and again whenever it changes. The page mounts with the frame and may ask
 * what does not depend on the year meanwhile; its year's reads wait here, so none is made
 * for the stand-in calendar year only to be made again a moment later.
 */
export function ikutiTahunAnggaran(muat: (tahun: number) => void): void {
  let dimuat: number | null = null
  let hidup = true
  onBeforeUnmount(() => {
    hidup = false
  })
  watch(tahunAnggaranAktif, (t) => {
    if (dimuat === null || t === dimuat) return
    dimuat = t
    muat(t)
  })
  void tahunSiap.then(() => {
    if (!hidup) return
    dimuat = tahunAnggaranAktif.value
    muat(dimuat)
  })
}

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
    // A year that cannot be read leaves the calendar's: the pages still load.
    tahunDiketahui.value = true
    umumkanTahun()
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
