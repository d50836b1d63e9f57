// The busy flag and error line of a cash-book dialog's one action: while the action runs
// the save button waits, and a failure stays in the open dialog as its message.
import { ref } from 'vue'
import { teksGalat } from '../../komponen/toast'

export function pakaiKerjaDialog() {
  const sibuk = ref(false)
  const galat = ref('')

  async function jalankan(kerja: () => Promise<void>) {
    galat.value = ''
    sibuk.value = true
    try {
      await kerja()
    } catch (e) {
      galat.value = teksGalat(e)
    } finally {
      sibuk.value = false
    }
  }

  return { sibuk, galat, jalankan }
}
