// The save and confirm steps the Master Data tabs share. A save failure stays inside the
// open dialog, next to the fields the user is about to correct; a failure of a confirmed
// row action (switch inactive, delete) has no dialog left to stand in, so it is a toast.
import { ref, type Ref } from 'vue'
import { teksGalat, useToast } from '../../komponen/toast'

export interface StatusDialog {
  terbuka: boolean
  menyimpan: boolean
  galat: string
}

/**
 * Sends the dialog's data; `kirim` answers the success message. On success the dialog
 * closes and the list reloads; on failure the dialog stays open with the message.
 */
export async function kirimDialog(
  dialog: Ref<StatusDialog>,
  kirim: () => Promise<string>,
  muat: () => Promise<void>,
): Promise<void> {
  const toast = useToast()
  dialog.value.menyimpan = true
  dialog.value.galat = ''
  try {
    const pesan = await kirim()
    dialog.value.terbuka = false
    toast.sukses(pesan)
    await muat()
  } catch (e) {
    dialog.value.galat = teksGalat(e)
  } finally {
    dialog.value.menyimpan = false
  }
}

/**
 * A row waiting for the user's yes in a confirmation dialog, and the busy flag of the
 * action it confirms. `jalankan` answers the success message; the row is let go either way.
 */
export function pakaiKonfirmasi<T>(muat: () => Promise<void>) {
  const toast = useToast()
  const sasaran = ref(null) as Ref<T | null>
  const sibuk = ref(false)

  async function jalankan(aksi: () => Promise<string>) {
    sibuk.value = true
    try {
      toast.sukses(await aksi())
      await muat()
    } catch (e) {
      toast.gagal(teksGalat(e))
    } finally {
      sibuk.value = false
      sasaran.value = null
    }
  }

  return { sasaran, sibuk, jalankan }
}
