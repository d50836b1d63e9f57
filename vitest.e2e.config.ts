// Browser tests: each spec starts its own lumbira-jembatan on a fresh data folder and
// drives Debian's chromium, so they run one file at a time with generous time-outs.
import { defineConfig } from 'vitest/config'

export default defineConfig({
  test: {
    root: '.',
    include: ['e2e/**/*.spec.ts'],
    environment: 'node',
    fileParallelism: false,
    testTimeout: 60_000,
    hookTimeout: 60_000,
    // A loaded machine can take seconds to write what a poll waits for.
    expect: { poll: { timeout: 10_000 } },
  },
})
