// @vitest-environment node
import { readFileSync } from 'node:fs'
import { fileURLToPath } from 'node:url'
import { describe, expect, it } from 'vitest'

const css = readFileSync(fileURLToPath(new URL('./gaya.css', import.meta.url)), 'utf8')
const gambar = readFileSync(fileURLToPath(new URL('../komponen/aset/bayangan-kartu.png', import.meta.url)))

function potongan(png: Buffer) {
  const jenis: string[] = []
  for (let i = 8; i < png.length; ) {
    const panjang = png.readUInt32BE(i)
    jenis.push(png.toString('latin1', i + 4, i + 8))
    i += 12 + panjang
  }
  return jenis
}

describe('the cards\' shadow picture', () => {
  const aturan = /--bayangan-kartu:\s*url\('([^']+)'\)\s*([\d\s]+)\/([\d\spx]+)\/([\d\spx]+)\s+stretch;/.exec(css)
  const angka = (s: string | undefined) => (s ?? '').trim().split(/\s+/).map((v) => Number.parseInt(v, 10))

  it('has the size its border-image numbers cut into nine slices around one stretched row and column', () => {
    expect(aturan).not.toBeNull()
    const [, url, iris, lebarTepi, keluar] = aturan ?? []
    expect(url).toBe('../komponen/aset/bayangan-kartu.png')
    const sisi = angka(iris)
    expect(sisi).toHaveLength(4)
    const [atas = 0, kanan = 0, bawah = 0, kiri = 0] = sisi
    expect(angka(lebarTepi)).toEqual(sisi)
    expect(kiri + 1 + kanan).toBe(gambar.readUInt32BE(16))
    expect(atas + 1 + bawah).toBe(gambar.readUInt32BE(20))
    // The shadow reaches past the card by less than each slice, so the card's edge lies inside it.
    angka(keluar).forEach((o, i) => expect(o).toBeLessThan(sisi[i] ?? 0))
  })

  it('is 8-bit RGBA with no colour information, which would make WebKit shift its colours', () => {
    expect(gambar.subarray(1, 4).toString('latin1')).toBe('PNG')
    expect(gambar[24]).toBe(8)
    expect(gambar[25]).toBe(6)
    const jenis = potongan(gambar)
    for (const j of ['gAMA', 'iCCP', 'sRGB', 'cHRM']) expect(jenis).not.toContain(j)
  })
})
