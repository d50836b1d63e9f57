// Front-end build: the desktop shell embeds build/ui-dist and serves it under its own
// scheme with a strict content security policy, so the output must stay free of inline
// scripts and of anything fetched from the network (fonts come from node_modules).
import { fileURLToPath } from 'node:url'
import { defineConfig } from 'vitest/config'
import vue from '@vitejs/plugin-vue'

const akar = fileURLToPath(new URL('.', import.meta.url))

export default defineConfig({
  root: 'ui',
  base: '/',
  plugins: [vue()],
  resolve: {
    alias: {
      '@fontsource': `${akar}node_modules/@fontsource`,
    },
  },
  build: {
    outDir: '../build/ui-dist',
    emptyOutDir: true,
    // Every asset is a file of its own; nothing is inlined as a data URL behind the policy's back.
    assetsInlineLimit: 0,
    target: 'es2022',
    rolldownOptions: {
      output: {
        codeSplitting: {
          // The five modules the entry loads before the first screen, with all they
          // import, come as one file: a file per module costs the window a request
          // each, one after another, while the splash is up. Pages stay files of
          // their own, fetched on their first visit.
          groups: [
            // The loader of on-demand modules in a file of its own: the entry needs it, and
            // inside 'awal' it would make the entry wait for that whole file before it runs.
            { name: 'pemuat', test: /preload-helper/, priority: 1 },
            {
              name: 'awal',
              test: /[\\/]ui[\\/](shell[\\/](App\.vue|router\.ts)|api[\\/](database|kunci)\.ts)|[\\/]node_modules[\\/]vue[\\/]/,
            },
          ],
        },
      },
    },
  },
  test: {
    root: 'ui',
    environment: 'jsdom',
    include: ['**/*.test.ts'],
    restoreMocks: true,
    // Generous limits: a busy machine (several builds at once) must not turn
    // a slow module load into a failure.
    testTimeout: 20_000,
  },
})
