// The moment a first screen is on screen, for the window's start-up benchmark
// (benchmarks/jendela-mulai): the frame that shows it is drawn before a task queued
// from that frame's animation callback runs. Written on the console (which the
// application shell copies to its standard output) as wall-clock milliseconds, which
// the benchmark compares with the moment it started the program.
import { diDalamAplikasi } from '../api/database'

const sudah = new Set<string>()

/** Once per page load and event, after the next frame is drawn; only inside the shell. */
export function catatTergambar(peristiwa: string): void {
  if (!diDalamAplikasi || sudah.has(peristiwa) || typeof requestAnimationFrame !== 'function') return
  sudah.add(peristiwa)
  requestAnimationFrame(() =>
    setTimeout(() => {
      console.info(`Waktu halaman: ${peristiwa} ${(performance.timeOrigin + performance.now()).toFixed(1)}`)
    }),
  )
}
