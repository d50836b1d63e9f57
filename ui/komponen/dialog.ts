// The Escape rule shared by both dialogs: a window key listener that exists exactly while
// the dialog is open (also when it is created open) and is gone when it closes or unmounts.
import { onBeforeUnmount, watch, type Ref } from 'vue'

export function pakaiEscape(terbuka: Ref<boolean>, saatEscape: () => void) {
  const dengar = (e: KeyboardEvent) => {
    if (e.key === 'Escape') saatEscape()
  }
  let terpasang = false
  const atur = (buka: boolean) => {
    if (buka && !terpasang) window.addEventListener('keydown', dengar)
    if (!buka && terpasang) window.removeEventListener('keydown', dengar)
    terpasang = buka
  }
  watch(terbuka, atur, { immediate: true })
  onBeforeUnmount(() => atur(false))
}
