// The skeleton of the Master Data list tabs: rows read on entry, one dialog that adds or
// edits a row (checked in the page, sent, closed, rows read again) and, for the lists
// whose rows are never deleted, switching a row inactive after the user's yes or back
// again at once. Where the rows come from is the tab's: a search, a year, or all of them.
import { onMounted, ref, type Ref } from 'vue'
import { sediakanPeriksaTanggal, tanpaKunci } from '../../komponen/tanggal'
import { ikutiTahunAnggaran } from '../../komponen/tahunAnggaran'
import { kirimDialog, pakaiKonfirmasi, type StatusDialog } from './dialog'

export interface OpsiDaftarMaster<F, L> {
  /** Reads the rows again: on entry and after every save. */
  muat: () => Promise<void>
  /** The rows are the active year's: read once that year is known, and at each change of it. */
  ikutiTahun?: boolean
  /** The form behind the dialog before it is first opened. */
  formAwal: F
  /** The tab's own fields of the dialog state, with the values every opening starts from. */
  dialogLain?: L
}

export function pakaiDaftarMaster<F, L extends object = Record<never, never>>(opsi: OpsiDaftarMaster<F, L>) {
  const lain = (opsi.dialogLain ?? {}) as L
  const dialog = ref({ terbuka: false, menyimpan: false, galat: '', ...lain }) as Ref<StatusDialog & L>
  const form = ref(opsi.formAwal) as Ref<F>
  const salah = ref<Record<string, string>>({})
  const periksaTanggal = sediakanPeriksaTanggal()
  if (opsi.ikutiTahun) ikutiTahunAnggaran(() => void opsi.muat())
  else onMounted(opsi.muat)

  /** Opens the dialog on `isi` with no message left from the last time. */
  function buka(isi: F, ubahLain: Partial<L> = {}) {
    form.value = isi
    salah.value = {}
    dialog.value = { ...lain, ...ubahLain, terbuka: true, menyimpan: false, galat: '' }
  }

  /**
   * `periksa` answers the messages keyed by field; nothing is sent while one is left, nor
   * while a date field holds a text that is no date. `kirim` answers the success message.
   */
  async function simpan(periksa: (f: F) => Record<string, string>, kirim: (f: F) => Promise<string>) {
    if (dialog.value.menyimpan) return
    const f = form.value
    const tanggalSalah = periksaTanggal()
    salah.value = tanpaKunci(periksa(f), tanggalSalah)
    if (tanggalSalah.length > 0 || Object.keys(salah.value).length > 0) return
    await kirimDialog(dialog, () => kirim(f), opsi.muat)
  }

  return { dialog, form, salah, buka, simpan }
}

export interface BarisAktif {
  id?: number | null
  nama: string
  aktif: boolean
}

/** The inactive switch of a row: `akanDinonaktifkan` holds the row waiting for the yes. */
export function pakaiAturAktif<T extends BarisAktif>(muat: () => Promise<void>, atur: (id: number, aktif: boolean) => Promise<unknown>) {
  const { sasaran: akanDinonaktifkan, sibuk, jalankan } = pakaiKonfirmasi<T>(muat)

  async function aturAktif(baris: T, aktif: boolean) {
    const id = baris.id
    if (id === null || id === undefined) return
    await jalankan(async () => {
      await atur(id, aktif)
      return `${baris.nama}${aktif ? ' diaktifkan kembali' : ' dinonaktifkan'}`
    })
  }

  return { akanDinonaktifkan, sibuk, aturAktif }
}
