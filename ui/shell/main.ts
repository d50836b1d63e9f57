// Entry module. The splash of index.html stays on screen until the frame knows which
// route the guard chose and whether the application is locked, so the first screen is
// already the right one (the lock screen, or Setup Awal for a new school).
async function mulai() {
  const [{ createApp }, { default: App }, { router }, { diDalamAplikasi }, { muatStatusKunci }] =
    await Promise.all([
      import('vue'),
      import('./App.vue'),
      import('./router'),
      import('../api/database'),
      import('../api/kunci'),
    ])

  const app = createApp(App)
  app.use(router)

  try {
    await router.isReady()
  } catch (e) {
    console.warn('Navigasi awal gagal:', e)
  }

  if (diDalamAplikasi) {
    try {
      await muatStatusKunci()
    } catch (e) {
      console.warn('Status PIN tidak terbaca:', e)
    }
  }

  app.mount('#app')
}

// A module that cannot be loaded leaves the splash on screen: there is nothing sensible
// to show without the frame.
mulai().catch((e) => console.error(e))
