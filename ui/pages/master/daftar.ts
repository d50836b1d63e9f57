// The rows of a Master Data list: a search that waits for the typing to pause, a switch
// for inactive rows that reloads at once, and a guard so a slow earlier answer never
// overwrites the rows of a later search. A list without a search ignores both.
import { onBeforeUnmount, ref, watch, type Ref } from 'vue'
import { teksGalat } from '../../komponen/toast'

export const JEDA_CARI_MS = 300

export function pakaiDaftar<T>(ambil: (cari: string, termasukNonaktif: boolean) => Promise<T[]>) {
  const daftar = ref([]) as Ref<T[]>
  const cari = ref('')
  const termasukNonaktif = ref(false)
  const memuat = ref(true)
  const galat = ref('')
  let waktu: ReturnType<typeof setTimeout> | undefined
  let urutan = 0

  async function muat() {
    clearTimeout(waktu)
    const ke = ++urutan
    memuat.value = true
    try {
      const hasil = await ambil(cari.value, termasukNonaktif.value)
      if (ke === urutan) {
        daftar.value = hasil
        galat.value = ''
      }
    } catch (e) {
      // The previous rows stay on screen under the message.
      if (ke === urutan) galat.value = teksGalat(e)
    } finally {
      if (ke === urutan) memuat.value = false
    }
  }

  watch(cari, () => {
    clearTimeout(waktu)
    waktu = setTimeout(() => void muat(), JEDA_CARI_MS)
  })
  watch(termasukNonaktif, () => void muat())
  onBeforeUnmount(() => clearTimeout(waktu))

  return { daftar, cari, termasukNonaktif, memuat, galat, muat }
}
