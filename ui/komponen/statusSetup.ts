// Whether the school's first-run setup is done, as last answered by the back end. The
// router's guard reads it before each navigation and the setup page marks it done after a
// successful save, so it sits below both.
import { ref } from 'vue'

/** The cached `sudahSetup`; the setup page sets it to true after a successful save. */
export const statusSetupAwal = ref<boolean | null>(null)
