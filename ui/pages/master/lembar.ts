// The one-record tabs (school profile, local government): the record is loaded once on
// entry, checked in the page and saved whole. A save failure stands above the button as
// the back end wrote it; a record that does not exist yet means setup was never finished.
import { onMounted, ref, type Ref } from 'vue'
import { teksGalat, useToast } from '../../komponen/toast'

export function pakaiLembar<T>(ambil: () => Promise<T | null>, pesanBelumAda: string) {
  const toast = useToast()
  const data = ref(null) as Ref<T | null>
  const salah = ref<Record<string, string>>({})
  const galat = ref('')
  const sibuk = ref(false)

  onMounted(async () => {
    try {
      const d = await ambil()
      if (!d) galat.value = pesanBelumAda
      else data.value = d
    } catch (e) {
      galat.value = teksGalat(e)
    }
  })

  /** `kirim` answers the success message; nothing is sent while a field is wrong. */
  async function simpan(periksa: (d: T) => Record<string, string>, kirim: (d: T) => Promise<string>) {
    const d = data.value
    if (!d || sibuk.value) return
    salah.value = periksa(d)
    if (Object.keys(salah.value).length > 0) return
    galat.value = ''
    sibuk.value = true
    try {
      toast.sukses(await kirim(d))
    } catch (e) {
      galat.value = teksGalat(e)
    } finally {
      sibuk.value = false
    }
  }

  return { data, salah, galat, sibuk, simpan }
}
