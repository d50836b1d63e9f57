// Entry module. The splash of index.html stays on screen until the frame knows which
// route the guard chose and whether the application is locked, so the first screen is
// already the right one (the lock screen, or Setup Awal for a new school). The bundled
// fonts load beside the frame's modules (see huruf.ts), and the first route's page
// beside the guard's question.
import { muatHuruf } from './huruf'
import type { Router } from 'vue-router'

function muatHalamanPertama(router: Router) {
  const jalur = window.location.hash.replace(/^#/, '') || '/'
  for (const r of router.resolve(jalur).matched) {
    const halaman = r.components?.default
    if (typeof halaman !== 'function') continue
    try {
      void Promise.resolve((halaman as () => unknown)()).catch(() => undefined)
    } catch {
      // Not a page loaded on demand: the router renders it as it stands.
    }
  }
}

async function mulai() {
  // The start-up marks come with the five modules, not before them: a static import would make
  // this file wait for their whole chunk, and the fonts would only be asked for after it.
  const [
    { createApp },
    { default: App },
    { router },
    { diDalamAplikasi },
    { muatStatusKunci },
    { setelahBingkai, tandaiWaktu },
  ] = await Promise.all([
    import('vue'),
    import('./App.vue'),
    import('./router'),
    import('../api/database'),
    import('../api/kunci'),
    import('../komponen/waktuTergambar'),
    muatHuruf(document.fonts),
  ])

  tandaiWaktu('modul')
  const app = createApp(App)
  // The first route's page is fetched while the guard still asks whether setup is
  // done; the router takes the same module when the guard lets it through.
  muatHalamanPertama(router)
  app.use(router)

  try {
    await router.isReady()
  } catch (e) {
    console.warn('Navigasi awal gagal:', e)
  }
  tandaiWaktu('rute')

  if (diDalamAplikasi) {
    try {
      await muatStatusKunci()
    } catch (e) {
      console.warn('Status PIN tidak terbaca:', e)
    }
  }

  app.mount('#app')
  tandaiWaktu('pasang')
  setelahBingkai(() => tandaiWaktu('bingkai'))
}

// A module that cannot be loaded leaves the splash on screen: there is nothing sensible
// to show without the frame.
mulai().catch((e) => console.error(e))
