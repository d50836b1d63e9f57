// The test bridge itself: a browser that accepts compressed replies still gets every page,
// asset and command answer as it is, since compressing them costs far more than sending
// them over the loopback (a year's book took seconds at brotli's highest quality).
import type { Browser } from 'playwright-core'
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { bukaPeramban, halamanBaru, mulaiJembatan, type Jembatan } from './bantuan'

let peramban: Browser
let jembatan: Jembatan

beforeAll(async () => {
  peramban = await bukaPeramban()
  jembatan = await mulaiJembatan()
}, 60_000)
afterAll(async () => {
  await peramban?.close()
  await jembatan?.berhenti()
})

describe('lumbira-jembatan', () => {
  it('answers the page, its assets and its commands unencoded', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    const jawaban: { jalur: string; diminta: string; penyandian: string | null }[] = []
    const dibaca: Promise<void>[] = []
    halaman.on('response', (r) =>
      dibaca.push(
        (async () => {
          jawaban.push({
            jalur: new URL(r.url()).pathname,
            diminta: (await r.request().headerValue('accept-encoding')) ?? '',
            penyandian: await r.headerValue('content-encoding'),
          })
        })(),
      ),
    )
    await halaman.goto(jembatan.url)
    await halaman.getByRole('heading', { name: /Selamat datang di/ }).waitFor()
    await Promise.all(dibaca)
    expect(jawaban.some((j) => j.jalur === '/invoke')).toBe(true)
    expect(jawaban.some((j) => j.jalur.endsWith('.js'))).toBe(true)
    expect(jawaban.every((j) => j.diminta.includes('br'))).toBe(true)
    expect(jawaban.filter((j) => j.penyandian !== null)).toEqual([])
    expect(masalah).toEqual([])
  })
})
