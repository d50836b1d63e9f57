// @vitest-environment node
import { readFileSync } from 'node:fs'
import { fileURLToPath } from 'node:url'
import { describe, expect, it } from 'vitest'

const css = readFileSync(fileURLToPath(new URL('./gaya.css', import.meta.url)), 'utf8')
const baca = (url: string) => readFileSync(fileURLToPath(new URL(url, import.meta.url)))

function potongan(png: Buffer) {
  const jenis: string[] = []
  for (let i = 8; i < png.length; ) {
    const panjang = png.readUInt32BE(i)
    jenis.push(png.toString('latin1', i + 4, i + 8))
    i += 12 + panjang
  }
  return jenis
}

const angka = (s: string | undefined) => (s ?? '').trim().split(/\s+/).map((v) => Number.parseInt(v, 10))

// Each block of the root's tokens (the base look, then each theme) with its shadow picture rule.
const blok = [...css.matchAll(/^(:root(?:\[data-tema='(\w+)'\])?) \{([^}]*)\}/gm)].map((m) => ({
  nama: m[2] ?? 'dasar',
  isi: m[3] ?? '',
  aturan: /--bayangan-kartu:\s*url\('([^']+)'\)\s*([\d\s]+)\/([\d\spx]+)\/([\d\spx]+)\s+stretch;/.exec(m[3] ?? ''),
}))

describe("the cards' shadow pictures", () => {
  it('are one a theme wherever a theme changes the colours they are made for', () => {
    expect(blok.map((b) => b.nama)).toContain('dasar')
    for (const b of blok)
      if (b.nama === 'dasar' || /--(latar|sidebar|permukaan):/.test(b.isi)) expect(b.aturan, b.nama).not.toBeNull()
    const berkas = blok.flatMap((b) => (b.aturan ? [b.aturan[1]] : []))
    expect(new Set(berkas).size).toBe(berkas.length)
  })

  it.each(blok.filter((b) => b.aturan))(
    '$nama: has the size its border-image numbers cut into nine slices around one stretched row and column',
    ({ aturan }) => {
      const [, url = '', iris, lebarTepi, keluar] = aturan ?? []
      const gambar = baca(url)
      const sisi = angka(iris)
      expect(sisi).toHaveLength(4)
      const [atas = 0, kanan = 0, bawah = 0, kiri = 0] = sisi
      expect(angka(lebarTepi)).toEqual(sisi)
      expect(kiri + 1 + kanan).toBe(gambar.readUInt32BE(16))
      expect(atas + 1 + bawah).toBe(gambar.readUInt32BE(20))
      // The shadow reaches past the card by less than each slice, so the card's edge lies inside it.
      angka(keluar).forEach((o, i) => expect(o).toBeLessThan(sisi[i] ?? 0))
      // 8-bit RGBA, and no colour information, which would make WebKit shift its colours.
      expect(gambar.subarray(1, 4).toString('latin1')).toBe('PNG')
      expect([gambar[24], gambar[25]]).toEqual([8, 6])
      for (const j of ['gAMA', 'iCCP', 'sRGB', 'cHRM']) expect(potongan(gambar)).not.toContain(j)
    },
  )
})
