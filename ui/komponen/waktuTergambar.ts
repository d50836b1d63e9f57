// The moment a first screen is on screen, for the window's start-up benchmark
// (benchmarks/jendela-mulai): the frame that shows it is drawn before a task queued
// from that frame's animation callback runs. Written on the console (which the
// application shell copies to its standard output) as wall-clock milliseconds, which
// the benchmark compares with the moment it started the program. The steps of the
// start-up marked on the way (`tandaiWaktu`) are written on the same line, so the
// benchmark can show where the time went.
import { diDalamAplikasi } from '../api/database'

const sudah = new Set<string>()
const AWALAN_TANDA = 'lumbira:'

/** Marks a step of the start-up; a performance mark, nothing a user sees. */
export function tandaiWaktu(langkah: string): void {
  if (typeof performance !== 'undefined' && typeof performance.mark === 'function') performance.mark(AWALAN_TANDA + langkah)
}

/** "langkah ms langkah ms …" of the marks so far, in wall-clock milliseconds. */
export function teksTanda(): string {
  if (typeof performance === 'undefined' || typeof performance.getEntriesByType !== 'function') return ''
  return performance
    .getEntriesByType('mark')
    .filter((t) => t.name.startsWith(AWALAN_TANDA))
    .map((t) => `${t.name.slice(AWALAN_TANDA.length)} ${(performance.timeOrigin + t.startTime).toFixed(1)}`)
    .join(' ')
}

/** Runs `lalu` once the next frame is drawn. */
export function setelahBingkai(lalu: () => void): void {
  if (typeof requestAnimationFrame !== 'function') return
  requestAnimationFrame(() => setTimeout(lalu))
}

/** Once per page load and event, after the next frame is drawn; only inside the shell. */
export function catatTergambar(peristiwa: string): void {
  if (!diDalamAplikasi || sudah.has(peristiwa) || typeof requestAnimationFrame !== 'function') return
  sudah.add(peristiwa)
  setelahBingkai(() => {
    const tanda = teksTanda()
    console.info(
      `Waktu halaman: ${peristiwa} ${(performance.timeOrigin + performance.now()).toFixed(1)}` +
        (tanda ? ` (tanda: ${tanda})` : ''),
    )
  })
}
