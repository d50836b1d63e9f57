// Router module: the route table, the first-run guard and the sidebar menu.
//
// Guard, before every navigation:
//   answer false, target ≠ /setup  → /setup   (no school yet: nothing else makes sense)
//   answer true,  target = /setup  → /        (setup is done once)
//   otherwise (also no answer)     → go ahead
// Only a successful answer is kept; a failed question is asked again next time, so a
// passing hiccup of the back end does not lock the user out of setup or in it.
import { createRouter, createWebHashHistory, type RouteRecordRaw } from 'vue-router'
import { diDalamAplikasi } from '../api/database'
import { simpanSetupAwal as kirimSetupAwal, statusAplikasi } from '../api/sekolah'
import { statusSetupAwal } from '../komponen/statusSetup'

declare module 'vue-router' {
  interface RouteMeta {
    judul?: string
    tanpaLayout?: boolean
  }
}

export const rute: RouteRecordRaw[] = [
  { path: '/', component: () => import('../pages/dashboard/Dashboard.vue'), meta: { judul: 'Dashboard' } },
  { path: '/anggaran', component: () => import('../pages/anggaran/Anggaran.vue'), meta: { judul: 'Anggaran (RKAS)' } },
  { path: '/transaksi', component: () => import('../pages/transaksi/Transaksi.vue'), meta: { judul: 'Transaksi' } },
  { path: '/transaksi/impor', component: () => import('../pages/impor/ImporARKAS.vue'), meta: { judul: 'Import BKU ARKAS' } },
  { path: '/transaksi/:id(\\d+)/spj', component: () => import('../pages/spj/LengkapiSPJ.vue'), meta: { judul: 'Lengkapi SPJ' } },
  { path: '/cetak', component: () => import('../pages/cetak/CetakLaporan.vue'), meta: { judul: 'Cetak Laporan' } },
  { path: '/master', component: () => import('../pages/master/MasterData.vue'), meta: { judul: 'Master Data' } },
  { path: '/pengaturan', component: () => import('../pages/pengaturan/Pengaturan.vue'), meta: { judul: 'Pengaturan' } },
  { path: '/backup', component: () => import('../pages/backup/Backup.vue'), meta: { judul: 'Backup & Pulihkan' } },
  { path: '/setup', component: () => import('../pages/setup/SetupAwal.vue'), meta: { judul: 'Setup Awal', tanpaLayout: true } },
  { path: '/:pathMatch(.*)*', redirect: '/' },
]

export type GrupMenu = 'kerja' | 'kelola'
export type KunciIkon = 'beranda' | 'anggaran' | 'transaksi' | 'cetak' | 'master' | 'pengaturan'

export interface EntriMenu {
  readonly path: string
  readonly label: string
  readonly ikon: KunciIkon
  readonly grup: GrupMenu
}

export const MENU_SIDEBAR: readonly EntriMenu[] = [
  { path: '/', label: 'Dashboard', ikon: 'beranda', grup: 'kerja' },
  { path: '/anggaran', label: 'Anggaran (RKAS)', ikon: 'anggaran', grup: 'kerja' },
  { path: '/transaksi', label: 'Transaksi', ikon: 'transaksi', grup: 'kerja' },
  { path: '/cetak', label: 'Cetak Laporan', ikon: 'cetak', grup: 'kerja' },
  { path: '/master', label: 'Master Data', ikon: 'master', grup: 'kelola' },
  { path: '/pengaturan', label: 'Pengaturan', ikon: 'pengaturan', grup: 'kelola' },
]

export const GRUP_MENU: readonly { readonly grup: GrupMenu; readonly judul: string }[] = [
  { grup: 'kerja', judul: 'Pekerjaan' },
  { grup: 'kelola', judul: 'Kelola' },
]

export const IKON_MENU: Readonly<Record<KunciIkon, string>> = {
  beranda: 'M3 11l9-7 9 7v9a1 1 0 0 1-1 1h-5v-6h-6v6H4a1 1 0 0 1-1-1z',
  anggaran: 'M4 20V10M10 20V4M16 20v-7M22 20H2',
  transaksi: 'M4 5h16M4 10h16M4 15h10M4 20h7',
  cetak: 'M7 8V3h10v5M7 17H4v-7h16v7h-3M7 14h10v7H7z',
  master:
    'M4 6c0-1.7 3.6-3 8-3s8 1.3 8 3-3.6 3-8 3-8-1.3-8-3zm0 0v12c0 1.7 3.6 3 8 3s8-1.3 8-3V6M4 12c0 1.7 3.6 3 8 3s8-1.3 8-3',
  pengaturan:
    'M12 15a3 3 0 1 0 0-6 3 3 0 0 0 0 6zM19 12l2-1-1-3-2 .3-1.5-1.5L17 5l-3-1-1 2h-2L10 4 7 5l.5 2-1.5 1.5L4 8 3 11l2 1v0l-2 1 1 3 2-.3 1.5 1.5L7 19l3 1 1-2h2l1 2 3-1-.5-2 1.5-1.5 2 .3 1-3z',
}

/** Which menu entry is highlighted for a path. */
export function entriAktif(entri: string, pathSekarang: string): boolean {
  if (entri === '/') return pathSekarang === '/'
  if (entri === '/pengaturan') return pathSekarang.startsWith('/pengaturan') || pathSekarang === '/backup'
  return pathSekarang.startsWith(entri)
}

export function simpanSetupAwal(data: unknown): Promise<null> {
  return kirimSetupAwal(data)
}

export async function periksaSudahSetup(): Promise<boolean | null> {
  if (!diDalamAplikasi) return null
  if (statusSetupAwal.value !== null) return statusSetupAwal.value
  try {
    const status = await statusAplikasi()
    statusSetupAwal.value = status.sudahSetup
    return status.sudahSetup
  } catch {
    return null
  }
}

export function buatRouter() {
  const r = createRouter({ history: createWebHashHistory(), routes: rute })
  r.beforeEach(async (ke) => {
    const sudah = await periksaSudahSetup()
    if (sudah === false && ke.path !== '/setup') return '/setup'
    if (sudah === true && ke.path === '/setup') return '/'
    return true
  })
  return r
}

export const router = buatRouter()
