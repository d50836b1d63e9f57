// Theme module: the colour theme that follows the school's form, and the school's
// picture and logo for display. All three are mirrored into local storage so the next
// start paints them before the back end has answered anything.
import { ref, watch } from 'vue'
import { ambilGambarSekolah, ambilProfilSekolah } from '../api/sekolah'
import gambarPaud from './aset/tema-paud.webp'
import gambarSd from './aset/tema-sd.webp'
import gambarSmp from './aset/tema-smp.webp'
import gambarSma from './aset/tema-sma.webp'

export type KunciTema = 'bawaan' | 'paud' | 'sd' | 'smp' | 'sma' | 'smk'

export const KUNCI_TEMA = 'lumbira.tampilan.tema'
export const KUNCI_GAMBAR = 'lumbira.tampilan.gambar'
export const KUNCI_LOGO = 'lumbira.tampilan.logo'

const TEMA_SEKOLAH: readonly KunciTema[] = ['paud', 'sd', 'smp', 'sma', 'smk']

export const TEMA_PER_BENTUK: Readonly<Record<string, KunciTema>> = {
  TK: 'paud',
  KB: 'paud',
  TPA: 'paud',
  SPS: 'paud',
  SD: 'sd',
  SMP: 'smp',
  SMA: 'sma',
  SMK: 'smk',
}

export const GAMBAR_TEMA: Readonly<Partial<Record<KunciTema, string>>> = {
  paud: gambarPaud,
  sd: gambarSd,
  smp: gambarSmp,
  sma: gambarSma,
}

export const temaAktif = ref<KunciTema>('bawaan')
export const gambarSekolah = ref<string | null>(null)
export const logoSekolah = ref<string | null>(null)

// Local storage may be missing, full or refused; display keys are a convenience, so
// every failure is swallowed and the in-memory value still changes.
function tulisKunci(kunci: string, nilai: string | null) {
  try {
    if (nilai === null) localStorage.removeItem(kunci)
    else localStorage.setItem(kunci, nilai)
  } catch {
    /* silent by design */
  }
}

watch(gambarSekolah, (nilai) => tulisKunci(KUNCI_GAMBAR, nilai), { flush: 'sync' })
watch(logoSekolah, (nilai) => tulisKunci(KUNCI_LOGO, nilai), { flush: 'sync' })

export function temaDariBentuk(bentuk: string | null | undefined): KunciTema {
  if (!bentuk) return 'bawaan'
  return Object.prototype.hasOwnProperty.call(TEMA_PER_BENTUK, bentuk)
    ? (TEMA_PER_BENTUK[bentuk] as KunciTema)
    : 'bawaan'
}

export function terapkanTema(tema: KunciTema) {
  temaAktif.value = tema
  tulisKunci(KUNCI_TEMA, tema === 'bawaan' ? null : tema)
  const akar = document.documentElement
  if (tema === 'bawaan') akar.removeAttribute('data-tema')
  else akar.setAttribute('data-tema', tema)
}

/** What the previous run left in local storage; never fails. */
export function muatTemaTersimpan() {
  try {
    const tema = localStorage.getItem(KUNCI_TEMA)
    if (tema !== null && (TEMA_SEKOLAH as readonly string[]).includes(tema)) {
      terapkanTema(tema as KunciTema)
    }
    gambarSekolah.value = localStorage.getItem(KUNCI_GAMBAR)
    logoSekolah.value = localStorage.getItem(KUNCI_LOGO)
  } catch {
    /* silent by design */
  }
}

/** Theme, logo and picture of the school from the back end; never fails. */
export async function muatTemaSekolah() {
  try {
    const profil = await ambilProfilSekolah()
    terapkanTema(temaDariBentuk(profil?.bentuk))
    logoSekolah.value = profil?.logo ?? null
  } catch {
    /* the previous theme and logo stay */
  }
  try {
    gambarSekolah.value = (await ambilGambarSekolah()) ?? null
  } catch {
    /* the previous picture stays */
  }
}
