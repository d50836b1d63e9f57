import { describe, expect, it, vi } from 'vitest'
import { perkecilGambar, perkecilLogo, ukuranGambar, ukuranLogo } from './gambar'

describe('image reduction', () => {
  it.each([
    [3000, 1000, 400, 133],
    [1000, 3000, 133, 400],
    [300, 200, 300, 200],
    [400, 400, 400, 400],
    [5000, 3, 400, 1],
  ])('logo %i × %i becomes %i × %i', (w, h, lw, lh) => {
    expect(ukuranLogo(w, h)).toEqual({ lebar: lw, tinggi: lh })
  })

  it.each([
    [4000, 6000, 1280, 1920],
    [1280, 5000, 1280, 5000],
    [800, 600, 800, 600],
  ])('picture %i × %i becomes %i × %i', (w, h, gw, gh) => {
    expect(ukuranGambar(w, h)).toEqual({ lebar: gw, tinggi: gh })
  })

  it('refuses a wrong type or an oversized file before decoding it', async () => {
    const buatUrl = vi.spyOn(URL, 'createObjectURL')
    const gif = new File([new Uint8Array(10)], 'a.gif', { type: 'image/gif' })
    const besar = new File([new Uint8Array(12 * 1024 * 1024)], 'a.png', { type: 'image/png' })
    await expect(perkecilLogo(gif)).rejects.toBe('Pilih gambar PNG, JPG, atau WebP.')
    await expect(perkecilGambar(gif)).rejects.toBe('Pilih gambar PNG, JPG, atau WebP.')
    await expect(perkecilLogo(besar)).rejects.toBe('Ukuran file gambar lebih dari 10 MB.')
    await expect(perkecilGambar(besar)).rejects.toBe('Ukuran file gambar lebih dari 10 MB.')
    expect(buatUrl).not.toHaveBeenCalled()
  })

  it('says the image cannot be read when decoding fails, and revokes its URL', async () => {
    const cabut = vi.fn()
    vi.stubGlobal('URL', { createObjectURL: () => 'blob:x', revokeObjectURL: cabut })
    Object.defineProperty(HTMLImageElement.prototype, 'decode', {
      value: () => Promise.reject(new Error('rusak')),
      configurable: true,
    })
    const png = new File([new Uint8Array(10)], 'a.png', { type: 'image/png' })
    await expect(perkecilLogo(png)).rejects.toBe('Gambar tidak bisa dibaca.')
    expect(cabut).toHaveBeenCalledWith('blob:x')
    vi.unstubAllGlobals()
    Reflect.deleteProperty(HTMLImageElement.prototype, 'decode')
  })
})
